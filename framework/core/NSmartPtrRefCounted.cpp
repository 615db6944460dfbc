/*
 * Counts references atomically; the release that reaches zero deletes the object itself.
 */
#include "NSmartPtrRefCounted.h"

#include "Qo_Atomic.h"

namespace NSmartPtr
{

void RefCounted::AddReference()
{
    Qo_AtomicIncrement(&m_iRefCount);
}

void RefCounted::ReleaseReference()
{
    if (Qo_AtomicDecrement(&m_iRefCount) == 0)
        delete this;
}

} // namespace NSmartPtr
