/*
 * Sequentially consistent counter steps, built on the compiler's __atomic built-ins.
 */
#include "Qo_Atomic.h"

void Qo_AtomicIncrement(volatile int* pCounter)
{
    __atomic_add_fetch(pCounter, 1, __ATOMIC_SEQ_CST);
}

int Qo_AtomicDecrement(volatile int* pCounter)
{
    return __atomic_sub_fetch(pCounter, 1, __ATOMIC_SEQ_CST);
}
