#pragma once

#include "Qo_TListNode.h"

template <typename T>
class Qo_TListDoubleLinked;

// Plain iterator: follows the links of the node it stands on. It must not be
// used on a list that changes during the walk; Qo_TSafeIterator is for that.
template <typename T>
class Qo_TIterator
{
public:
    Qo_TIterator() : m_pCurrent(nullptr) {}
    virtual ~Qo_TIterator() = default;

    // True when the iterator stands on a node.
    virtual bool IsValid() const { return m_pCurrent != nullptr; }

    void IterateFromBegin(const Qo_TListDoubleLinked<T>& list) { m_pCurrent = list.GetFirstNode(); }
    void IterateFromEnd(const Qo_TListDoubleLinked<T>& list) { m_pCurrent = list.GetLastNode(); }

    void Next()
    {
        if (m_pCurrent != nullptr)
            m_pCurrent = m_pCurrent->m_pNext;
    }

    void Previous()
    {
        if (m_pCurrent != nullptr)
            m_pCurrent = m_pCurrent->m_pPrevious;
    }

    // Callers test IsValid first; standing on no node is a programming error
    // that the framework reports with the int 0.
    T& GetElement() const
    {
        if (m_pCurrent == nullptr)
            throw 0;
        return m_pCurrent->m_Element;
    }

    T& operator*() const { return GetElement(); }
    T* operator->() const { return &GetElement(); }

    Qo_TListNode<T>* GetNode() const { return m_pCurrent; }

protected:
    Qo_TListNode<T>* m_pCurrent;
};

#include "Qo_TListDoubleLinked.h"
