#pragma once

// One link of a Qo_TListDoubleLinked. The element is held by value; the list
// owns the node and the copy in it, never what a pointer element points to.
template <typename T>
struct Qo_TListNode
{
    Qo_TListNode* m_pNext;
    Qo_TListNode* m_pPrevious;
    T m_Element;

    explicit Qo_TListNode(const T& element) : m_pNext(nullptr), m_pPrevious(nullptr), m_Element(element) {}
};
