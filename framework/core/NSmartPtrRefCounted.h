#pragma once

#include "Qo_Atomic.h"

namespace NSmartPtr
{

template <typename T>
class SharedPtr;

// Intrusive reference count. A class may inherit it as a secondary base: the
// virtual destructor lets the last release delete the complete object
// through this base.
class RefCounted
{
public:
    RefCounted() : m_iRefCount(0) {}
    // A copy is a new object that nobody holds yet.
    RefCounted(const RefCounted&) : m_iRefCount(0) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

private:
    template <typename T>
    friend class SharedPtr;

    void AddReference() { Qo_AtomicIncrement(&m_iRefCount); }

    // Deletes the object when this was the last reference.
    void ReleaseReference()
    {
        if (Qo_AtomicDecrement(&m_iRefCount) == 0)
            delete this;
    }

    volatile int m_iRefCount;
};

} // namespace NSmartPtr
