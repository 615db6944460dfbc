#pragma once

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

    void AddReference();
    // Deletes the object through the virtual destructor when this was the
    // last reference. Out of line, so that g++ does not devirtualise the
    // deletion where this base is not the first one and then warn that the
    // adjusted pointer is no heap block.
    void ReleaseReference();

    volatile int m_iRefCount;
};

} // namespace NSmartPtr
