#include "Qo_Random.h"

#include <cstdlib>

#include <stdlib.h>

namespace
{
// rand() without a call to srand() draws from seed 1 with the default state of
// 128 bytes; the reentrant form of the same generator keeps that state here.
constexpr unsigned INITIAL_SEED = 1;
constexpr size_t STATE_BYTES = 128;

struct ThreadSequence
{
    random_data data{};
    char state[STATE_BYTES]{};

    ThreadSequence() { initstate_r(INITIAL_SEED, state, sizeof(state), &data); }
    // The data points into the state: never copied or moved.
    ThreadSequence(const ThreadSequence&) = delete;
    ThreadSequence& operator=(const ThreadSequence&) = delete;
};
} // namespace

int Qo_Rand()
{
    thread_local ThreadSequence sequence;
    int32_t value = 0;
    random_r(&sequence.data, &value);
    return value;
}
