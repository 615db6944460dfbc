#pragma once

#include "Qo_TListNode.h"
#include "Qo_TArray.h"

template <typename T>
class Qo_TSafeIterator;

// Doubly linked list that keeps the safe iterators standing on it valid while
// it changes: every insertion and removal repairs all registered iterators,
// so observer walks, timer callbacks and queues may edit the list they walk.
template <typename T>
class Qo_TListDoubleLinked
{
public:
    using Node = Qo_TListNode<T>;
    // Answers whether the first argument is smaller than the second.
    using CompareFunc = bool (*)(const T&, const T&);

    Qo_TListDoubleLinked()
        : m_pFirst(nullptr), m_pLast(nullptr), m_uiCount(0), m_ppIterators(nullptr), m_uiIteratorCount(0),
          m_uiIteratorCapacity(0)
    {
    }

    // The copy holds copies of the elements; iterators stay with the source.
    Qo_TListDoubleLinked(const Qo_TListDoubleLinked& other) : Qo_TListDoubleLinked()
    {
        for (Node* pNode = other.m_pFirst; pNode != nullptr; pNode = pNode->m_pNext)
            AddAtEnd(pNode->m_Element);
    }

    // Assigning would have to decide what becomes of the registered iterators
    // of both lists; nothing needs it, so it is not offered.
    Qo_TListDoubleLinked& operator=(const Qo_TListDoubleLinked&) = delete;

    ~Qo_TListDoubleLinked()
    {
        RemoveAll();
        for (unsigned i = 0; i < m_uiIteratorCount; ++i)
            m_ppIterators[i]->m_pList = nullptr;
        delete[] m_ppIterators;
    }

    // A failed allocation throws (std::bad_alloc) before the list changes.
    Node* AddAtEnd(const T& element) { return InsertBetween(m_pLast, nullptr, element); }
    Node* AddAtBegin(const T& element) { return InsertBetween(nullptr, m_pFirst, element); }
    // Inserts in front of the node, or at the end for null.
    Node* InsertBefore(Node* pNode, const T& element)
    {
        return pNode == nullptr ? AddAtEnd(element) : InsertBetween(pNode->m_pPrevious, pNode, element);
    }

    // Removes the first element, from the head, that equals the value.
    bool Remove(const T& element)
    {
        for (Node* pNode = m_pFirst; pNode != nullptr; pNode = pNode->m_pNext)
        {
            if (pNode->m_Element == element)
                return RemoveNode(pNode);
        }
        return false;
    }

    // The node must be one of this list's.
    bool RemoveNode(Node* pNode)
    {
        if (pNode == nullptr || m_uiCount == 0)
            return false;
        if (pNode->m_pPrevious != nullptr)
            pNode->m_pPrevious->m_pNext = pNode->m_pNext;
        else
            m_pFirst = pNode->m_pNext;
        if (pNode->m_pNext != nullptr)
            pNode->m_pNext->m_pPrevious = pNode->m_pPrevious;
        else
            m_pLast = pNode->m_pPrevious;
        --m_uiCount;
        RepairAfterRemove(pNode);
        delete pNode;
        return true;
    }

    // Removes the node the iterator stands on; the iterator then stands
    // between that node's neighbours. An iterator of another list is refused,
    // since unlinking its node here would corrupt both lists.
    bool RemoveAt(Qo_TSafeIterator<T>& iterator)
    {
        if (iterator.m_pList != this || iterator.m_pCurrent == nullptr)
            return false;
        return RemoveNode(iterator.m_pCurrent);
    }

    // Frees every node; every registered iterator then stands on nothing and
    // has no neighbours, so a walk in progress ends at its next step.
    void RemoveAll()
    {
        Node* pNode = m_pFirst;
        m_pFirst = nullptr;
        m_pLast = nullptr;
        m_uiCount = 0;
        while (pNode != nullptr)
        {
            Node* pNext = pNode->m_pNext;
            delete pNode;
            pNode = pNext;
        }
        ClearIterators();
    }

    // quick: unstable quick sort; otherwise a stable merge sort. Without a
    // comparison the element type's operator> and operator== decide: smaller
    // means neither greater nor equal. A walk in progress ends.
    void Sort(bool quick, CompareFunc pCompare = nullptr)
    {
        if (m_uiCount < 2)
            return;
        Qo_TArray<Node*> nodes;
        nodes.SetSize(m_uiCount, false);
        unsigned index = 0;
        for (Node* pNode = m_pFirst; pNode != nullptr; pNode = pNode->m_pNext)
            nodes[index++] = pNode;

        if (quick)
        {
            QuickSort(nodes, 0, static_cast<int>(m_uiCount) - 1, pCompare);
        }
        else
        {
            Qo_TArray<Node*> scratch;
            scratch.SetSize(m_uiCount, false);
            MergeSort(nodes, scratch, 0, m_uiCount, pCompare);
        }

        for (unsigned i = 0; i < m_uiCount; ++i)
        {
            nodes[i]->m_pPrevious = i > 0 ? nodes[i - 1] : nullptr;
            nodes[i]->m_pNext = i + 1 < m_uiCount ? nodes[i + 1] : nullptr;
        }
        m_pFirst = nodes[0];
        m_pLast = nodes[m_uiCount - 1];
        ClearIterators();
    }

    unsigned GetCount() const { return m_uiCount; }

    // An empty list has no first or last element: int 0, as for an iterator
    // that stands on no node.
    T& GetFirst() const
    {
        if (m_pFirst == nullptr)
            throw 0;
        return m_pFirst->m_Element;
    }

    T& GetLast() const
    {
        if (m_pLast == nullptr)
            throw 0;
        return m_pLast->m_Element;
    }

    Node* GetFirstNode() const { return m_pFirst; }
    Node* GetLastNode() const { return m_pLast; }

    // The node at a position counted from the head; null at and beyond the
    // count.
    Node* GetNodeAt(unsigned index) const
    {
        Node* pNode = m_pFirst;
        for (unsigned i = 0; i < index && pNode != nullptr; ++i)
            pNode = pNode->m_pNext;
        return pNode;
    }

    // The node's position counted from the head; false (index untouched)
    // for null and for a node that is not one of this list's.
    bool GetIndexOfNode(const Node* pNode, unsigned& index) const
    {
        unsigned position = 0;
        for (const Node* pWalk = m_pFirst; pWalk != nullptr; pWalk = pWalk->m_pNext, ++position)
        {
            if (pWalk == pNode && pNode != nullptr)
            {
                index = position;
                return true;
            }
        }
        return false;
    }

private:
    friend class Qo_TSafeIterator<T>;

    static constexpr unsigned IteratorTableStep = 5;

    void AttachIterator(Qo_TSafeIterator<T>* pIterator)
    {
        if (m_uiIteratorCount == m_uiIteratorCapacity)
        {
            const unsigned newCapacity = m_uiIteratorCapacity + IteratorTableStep;
            Qo_TSafeIterator<T>** ppTable = new Qo_TSafeIterator<T>*[newCapacity];
            for (unsigned i = 0; i < m_uiIteratorCount; ++i)
                ppTable[i] = m_ppIterators[i];
            delete[] m_ppIterators;
            m_ppIterators = ppTable;
            m_uiIteratorCapacity = newCapacity;
        }
        m_ppIterators[m_uiIteratorCount++] = pIterator;
    }

    void DetachIterator(Qo_TSafeIterator<T>* pIterator)
    {
        for (unsigned i = 0; i < m_uiIteratorCount; ++i)
        {
            if (m_ppIterators[i] == pIterator)
            {
                for (unsigned j = i + 1; j < m_uiIteratorCount; ++j)
                    m_ppIterators[j - 1] = m_ppIterators[j];
                --m_uiIteratorCount;
                return;
            }
        }
    }

    void ClearIterators()
    {
        for (unsigned i = 0; i < m_uiIteratorCount; ++i)
            m_ppIterators[i]->Clear();
    }

    // pPrevious and pNext are adjacent nodes of this list, null at either end.
    Node* InsertBetween(Node* pPrevious, Node* pNext, const T& element)
    {
        Node* pNode = new Node(element);
        pNode->m_pPrevious = pPrevious;
        pNode->m_pNext = pNext;
        if (pPrevious != nullptr)
            pPrevious->m_pNext = pNode;
        else
            m_pFirst = pNode;
        if (pNext != nullptr)
            pNext->m_pPrevious = pNode;
        else
            m_pLast = pNode;
        ++m_uiCount;
        RepairAfterInsert(pNode);
        return pNode;
    }

    // N is unlinked but not yet freed: no iterator may keep pointing at it.
    void RepairAfterRemove(Node* pNode)
    {
        for (unsigned i = 0; i < m_uiIteratorCount; ++i)
        {
            Qo_TSafeIterator<T>& it = *m_ppIterators[i];
            if (it.m_pCurrent == pNode)
                it.m_pCurrent = nullptr;
            else if (it.m_pNext == pNode)
                it.m_pNext = pNode->m_pNext;
            else if (it.m_pPrevious == pNode)
                it.m_pPrevious = pNode->m_pPrevious;
        }
    }

    // N is linked. An iterator on one of its neighbours learns its new
    // neighbour; an iterator that stood exactly in the gap N filled moves
    // onto N.
    void RepairAfterInsert(Node* pNode)
    {
        for (unsigned i = 0; i < m_uiIteratorCount; ++i)
        {
            Qo_TSafeIterator<T>& it = *m_ppIterators[i];
            if (it.m_pCurrent != nullptr)
            {
                if (it.m_pCurrent == pNode->m_pNext)
                    it.m_pPrevious = pNode;
                else if (it.m_pCurrent == pNode->m_pPrevious)
                    it.m_pNext = pNode;
            }
            else if (it.m_pPrevious == pNode->m_pPrevious && it.m_pNext == pNode->m_pNext)
            {
                it.m_pCurrent = pNode;
            }
        }
    }

    static bool IsSmaller(const T& a, const T& b, CompareFunc pCompare)
    {
        if (pCompare != nullptr)
            return pCompare(a, b);
        if constexpr (requires { bool(a > b); bool(a == b); })
            return !(a > b) && !(a == b);
        else
            throw 0; // the element type has no ordering of its own: a comparison is required
    }

    // Hoare partitioning around the middle element. The scans are bounded by
    // the range, so a comparison that is no strict ordering cannot run them
    // off the array.
    static void QuickSort(Qo_TArray<Node*>& nodes, int low, int high, CompareFunc pCompare)
    {
        if (low >= high)
            return;
        const Node* pPivot = nodes[static_cast<unsigned>(low + (high - low) / 2)];
        int i = low;
        int j = high;
        while (i <= j)
        {
            while (i < high && IsSmaller(nodes[static_cast<unsigned>(i)]->m_Element, pPivot->m_Element, pCompare))
                ++i;
            while (j > low && IsSmaller(pPivot->m_Element, nodes[static_cast<unsigned>(j)]->m_Element, pCompare))
                --j;
            if (i <= j)
            {
                Node* pSwap = nodes[static_cast<unsigned>(i)];
                nodes[static_cast<unsigned>(i)] = nodes[static_cast<unsigned>(j)];
                nodes[static_cast<unsigned>(j)] = pSwap;
                ++i;
                --j;
            }
        }
        QuickSort(nodes, low, j, pCompare);
        QuickSort(nodes, i, high, pCompare);
    }

    // Sorts [begin, end): the first half holds n/2 elements. The second half's
    // element is taken only when strictly smaller, which keeps equal elements
    // in their order.
    static void MergeSort(Qo_TArray<Node*>& nodes, Qo_TArray<Node*>& scratch, unsigned begin, unsigned end,
                          CompareFunc pCompare)
    {
        const unsigned count = end - begin;
        if (count < 2)
            return;
        const unsigned middle = begin + count / 2;
        MergeSort(nodes, scratch, begin, middle, pCompare);
        MergeSort(nodes, scratch, middle, end, pCompare);

        unsigned left = begin;
        unsigned right = middle;
        unsigned out = begin;
        while (left < middle && right < end)
        {
            if (IsSmaller(nodes[right]->m_Element, nodes[left]->m_Element, pCompare))
                scratch[out++] = nodes[right++];
            else
                scratch[out++] = nodes[left++];
        }
        while (left < middle)
            scratch[out++] = nodes[left++];
        while (right < end)
            scratch[out++] = nodes[right++];
        for (unsigned i = begin; i < end; ++i)
            nodes[i] = scratch[i];
    }

    Node* m_pFirst;
    Node* m_pLast;
    unsigned m_uiCount;
    Qo_TSafeIterator<T>** m_ppIterators;
    unsigned m_uiIteratorCount;
    unsigned m_uiIteratorCapacity;
};

#include "Qo_TSafeIterator.h"
