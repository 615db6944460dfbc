#pragma once

#include "Qo_TIterator.h"

template <typename T>
class Qo_TListDoubleLinked;

// Iterator that registers with its list. The list repairs every registered
// iterator on each insertion and removal, so a walk may add and remove
// elements (also the current one) without touching a freed node: the iterator
// remembers the neighbours of its node and moves on through them.
template <typename T>
class Qo_TSafeIterator : public Qo_TIterator<T>
{
public:
    Qo_TSafeIterator() : m_pList(nullptr), m_pNext(nullptr), m_pPrevious(nullptr) {}

    explicit Qo_TSafeIterator(Qo_TListDoubleLinked<T>& list) : Qo_TSafeIterator() { SetList(&list); }

    // A copy stands on the same node and registers with the same list, so the
    // list repairs it like the original.
    Qo_TSafeIterator(const Qo_TSafeIterator& other) : Qo_TSafeIterator() { *this = other; }

    Qo_TSafeIterator& operator=(const Qo_TSafeIterator& other)
    {
        if (this != &other)
        {
            SetList(other.m_pList);
            this->m_pCurrent = other.m_pCurrent;
            m_pNext = other.m_pNext;
            m_pPrevious = other.m_pPrevious;
        }
        return *this;
    }

    ~Qo_TSafeIterator() override { SetList(nullptr); }

    // Also true when the node the iterator stood on was the first of the list
    // and has been removed: the walk still has its next node ahead of it.
    bool IsValid() const override
    {
        return this->m_pCurrent != nullptr || (m_pNext != nullptr && m_pPrevious == nullptr);
    }

    // Leaves the list the iterator stood on and registers with the new one;
    // null only detaches. The iterator then stands on no node.
    void SetList(Qo_TListDoubleLinked<T>* pList)
    {
        if (m_pList != nullptr)
            m_pList->DetachIterator(this);
        m_pList = nullptr;
        Clear();
        if (pList != nullptr)
        {
            pList->AttachIterator(this);
            m_pList = pList;
        }
    }

    Qo_TListDoubleLinked<T>* GetList() const { return m_pList; }

    void IterateFromBegin() { MoveTo(m_pList != nullptr ? m_pList->GetFirstNode() : nullptr); }
    void IterateFromEnd() { MoveTo(m_pList != nullptr ? m_pList->GetLastNode() : nullptr); }

    void IterateFromBegin(Qo_TListDoubleLinked<T>& list)
    {
        if (m_pList != &list)
            SetList(&list);
        IterateFromBegin();
    }

    void IterateFromEnd(Qo_TListDoubleLinked<T>& list)
    {
        if (m_pList != &list)
            SetList(&list);
        IterateFromEnd();
    }

    // Moves through the remembered neighbour, which the list keeps up to date
    // also when the current node was removed meanwhile.
    void Next() { MoveTo(m_pNext); }
    void Previous() { MoveTo(m_pPrevious); }

    // Steps as a ring: from the last node to the first (or back); true when
    // it wrapped. An iterator that stands on no node stays there.
    bool NextCyclic()
    {
        if (this->m_pCurrent == nullptr)
            return false;
        Next();
        if (this->m_pCurrent != nullptr)
            return false;
        IterateFromBegin();
        return true;
    }
    bool PreviousCyclic()
    {
        if (this->m_pCurrent == nullptr)
            return false;
        Previous();
        if (this->m_pCurrent != nullptr)
            return false;
        IterateFromEnd();
        return true;
    }

    // Stands on the node, which must be one of the list's (null: on none).
    void IterateFrom(Qo_TListNode<T>* pNode) { MoveTo(pNode); }

private:
    friend class Qo_TListDoubleLinked<T>;

    void MoveTo(Qo_TListNode<T>* pNode)
    {
        this->m_pCurrent = pNode;
        m_pNext = pNode != nullptr ? pNode->m_pNext : nullptr;
        m_pPrevious = pNode != nullptr ? pNode->m_pPrevious : nullptr;
    }

    void Clear() { MoveTo(nullptr); }

    Qo_TListDoubleLinked<T>* m_pList;
    Qo_TListNode<T>* m_pNext;
    Qo_TListNode<T>* m_pPrevious;
};

#include "Qo_TListDoubleLinked.h"
