#pragma once

#include "NSmartPtrSharedPtr.h"

namespace NSmartPtr
{

// Shares an object of any class through a small counted holder, for classes
// that do not derive from RefCounted (stream writers, files, data buffers).
template <typename T>
class CGUIRefCntPtr
{
public:
    class Holder : public RefCounted
    {
    public:
        explicit Holder(T* pObject) : m_pObject(pObject) {}
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        ~Holder() override
        {
            delete m_pObject;
            m_pObject = nullptr;
        }

        T* Get() const { return m_pObject; }

    private:
        T* m_pObject;
    };

    CGUIRefCntPtr() = default;

    // Takes ownership. Should the holder not be allocated, the object is
    // deleted before the failure is thrown on, so it never leaks.
    explicit CGUIRefCntPtr(T* pObject)
    {
        if (pObject == nullptr)
            return;
        Holder* pHolder = nullptr;
        try
        {
            pHolder = new Holder(pObject);
        }
        catch (...)
        {
            delete pObject;
            throw;
        }
        m_Holder.Reset(pHolder);
    }

    void Reset() { m_Holder.Reset(); }

    T* Get() const { return m_Holder ? m_Holder->Get() : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

private:
    SharedPtr<Holder> m_Holder;
};

} // namespace NSmartPtr
