#pragma once

#include "NSmartPtrRefCounted.h"

namespace NSmartPtr
{

// Shared pointer to an object that derives from RefCounted. Copies and
// releases may happen on any thread; the last release deletes the object.
template <typename T>
class SharedPtr
{
public:
    SharedPtr() : m_pObject(nullptr) {}

    // Explicit: a raw pointer silently turned into a shared one would delete
    // its object at the end of the expression.
    explicit SharedPtr(T* pObject) : m_pObject(pObject) { AddReference(m_pObject); }

    SharedPtr(const SharedPtr& other) : m_pObject(other.m_pObject) { AddReference(m_pObject); }

    template <typename U>
    SharedPtr(const SharedPtr<U>& other) : m_pObject(other.Get())
    {
        AddReference(m_pObject);
    }

    ~SharedPtr() { Release(m_pObject); }

    // The new target is raised before the old one is released, so assigning
    // a pointer to itself keeps the object alive.
    SharedPtr& operator=(const SharedPtr& other)
    {
        Assign(other.m_pObject);
        return *this;
    }

    template <typename U>
    SharedPtr& operator=(const SharedPtr<U>& other)
    {
        Assign(other.Get());
        return *this;
    }

    void Reset() { Assign(nullptr); }
    void Reset(T* pObject) { Assign(pObject); }

    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }
    bool IsNull() const { return m_pObject == nullptr; }

private:
    void Assign(T* pObject)
    {
        AddReference(pObject);
        T* pOld = m_pObject;
        m_pObject = pObject;
        Release(pOld);
    }

    static void AddReference(T* pObject)
    {
        if (pObject != nullptr)
            static_cast<RefCounted*>(pObject)->AddReference();
    }

    static void Release(T* pObject)
    {
        if (pObject != nullptr)
            static_cast<RefCounted*>(pObject)->ReleaseReference();
    }

    T* m_pObject;
};

} // namespace NSmartPtr
