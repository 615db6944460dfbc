#include "CSafeGUIObjectPtr.h"

#include "Qo_TListDoubleLinked.h"

namespace
{
// Created on first use and never destroyed: holders in static storage may be
// constructed before and destroyed after any other static list.
Qo_TListDoubleLinked<CSafeGUIObjectPtr*>& Holders()
{
    static auto* pHolders = new Qo_TListDoubleLinked<CSafeGUIObjectPtr*>();
    return *pHolders;
}
} // namespace

CSafeGUIObjectPtr::CSafeGUIObjectPtr() : CSafeGUIObjectPtr(nullptr)
{
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr(CGUIObject* pObject) : m_pObject(pObject)
{
    Holders().AddAtEnd(this);
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr(const CSafeGUIObjectPtr& other) : CSafeGUIObjectPtr(other.m_pObject)
{
}

CSafeGUIObjectPtr& CSafeGUIObjectPtr::operator=(const CSafeGUIObjectPtr& other)
{
    m_pObject = other.m_pObject;
    return *this;
}

CSafeGUIObjectPtr& CSafeGUIObjectPtr::operator=(CGUIObject* pObject)
{
    m_pObject = pObject;
    return *this;
}

CSafeGUIObjectPtr::~CSafeGUIObjectPtr()
{
    m_pObject = nullptr;
    // Remove takes the first node from the head that holds this address.
    Holders().Remove(this);
}

void CSafeGUIObjectPtr::ClearPointersTo(const CGUIObject* pObject)
{
    for (auto* pNode = Holders().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element->m_pObject == pObject)
            pNode->m_Element->m_pObject = nullptr;
    }
}
