#pragma once

#include <memory>

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIStackUnderflowException.h"
#include "CGUIStreamLog.h"
#include "Qo_String.h"

// A LIFO of pointers (not owned) that grows by five entries when it is full,
// keeping its contents. Reading the top of, or popping, an empty stack throws
// CGUIStackUnderflowException; the stream classes test the count first.
template <class T>
class CGUIPointerStack
{
public:
    static constexpr unsigned GrowthStep = 5;

    CGUIPointerStack() = default;
    virtual ~CGUIPointerStack() = default;
    CGUIPointerStack(const CGUIPointerStack&) = delete;
    CGUIPointerStack& operator=(const CGUIPointerStack&) = delete;

    void Push(T* p)
    {
        if (m_Count == m_Capacity)
        {
            std::unique_ptr<T*[]> grown(new T*[m_Capacity + GrowthStep]);
            for (unsigned i = 0; i < m_Count; ++i)
                grown[i] = m_Entries[i];
            m_Entries = std::move(grown);
            m_Capacity += GrowthStep;
        }
        m_Entries[m_Count++] = p;
        TopChanged();
    }

    T* Pop()
    {
        if (m_Count == 0)
            throw CGUIStackUnderflowException();
        T* p = m_Entries[--m_Count];
        TopChanged();
        return p;
    }

    T* Top() const
    {
        if (m_Count == 0)
            throw CGUIStackUnderflowException();
        return m_Entries[m_Count - 1];
    }

    unsigned GetCount() const { return m_Count; }
    unsigned GetCapacity() const { return m_Capacity; }
    bool IsEmpty() const { return m_Count == 0; }

    // Takes p off the stack. Returns true when p was the top, the expected
    // case. Otherwise the entries above p are lifted off and put back in
    // their order without p (nothing changes when p is not on the stack),
    // and the result is false so that the caller can report the misuse.
    bool PopOrRemove(T* p)
    {
        if (m_Count != 0 && Top() == p)
        {
            Pop();
            return true;
        }
        std::unique_ptr<T*[]> kept(new T*[m_Count == 0 ? 1 : m_Count]);
        unsigned keptCount = 0;
        while (m_Count != 0)
        {
            T* entry = Pop();
            if (entry == p)
                break;
            kept[keptCount++] = entry;
        }
        while (keptCount != 0)
            Push(kept[--keptCount]);
        return false;
    }

    // The top, for the current reader or writer. Asking an empty stack is a
    // programming error: it is logged with emptyMessage and answered with a
    // plain CGUIException.
    T* GetCurrent(const char* emptyMessage) const
    {
        if (IsEmpty())
        {
            LogStreamError(Qo_String(emptyMessage));
            throw CGUIException();
        }
        return Top();
    }

    // Takes p off the stack when it ends; a p that was not on top is logged
    // with notOnTopMessage, since readers and writers should end in LIFO order.
    void Withdraw(T* p, const char* notOnTopMessage)
    {
        if (!PopOrRemove(p))
            LogStreamError(Qo_String(notOnTopMessage));
    }

protected:
    // Called after every push and pop, for a stack whose top others follow.
    virtual void TopChanged() {}

private:
    std::unique_ptr<T*[]> m_Entries;
    unsigned m_Capacity = 0;
    unsigned m_Count = 0;
};

// The registry's stack of the given kind, created empty and registered on
// first use. It is never deleted: readers and writers may be destroyed after
// every other service is gone.
template <class TStack>
TStack* GetOrCreateRegisteredStack(TStack* (CGUIComponentRegistry::*get)(),
                                   void (CGUIComponentRegistry::*set)(TStack*))
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    TStack* pStack = (pRegistry->*get)();
    if (pStack == nullptr)
    {
        pStack = new TStack();
        (pRegistry->*set)(pStack);
    }
    return pStack;
}
