#include "CGUIEventHandler.h"

#include "CGUIBehaviourDecorator.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "Qo_TSafeIterator.h"

void CGUIEventHandler::CreateInstance()
{
    CGUIComponentRegistry::GetInstance()->SetEventHandler(new CGUIEventHandler());
}

CGUIEventHandler::CGUIEventHandler()
    : m_pPreviousObjectUnderPointer(nullptr), m_pFocussedObject(nullptr), m_pHighlightedObject(nullptr),
      m_pPressedObject(nullptr), m_pPressCandidate(nullptr), m_pDragObject(nullptr),
      m_pObjectUnderPointer(nullptr), m_pPropagationCursor(nullptr), m_pFocusNotifyCursor(nullptr),
      m_pFocusNotifyPrevious(nullptr), m_pLastClickObject(nullptr)
{
}

CGUIEventHandler::~CGUIEventHandler() = default;

void CGUIEventHandler::Invalidate(CGUIObject* pObject)
{
    if (pObject != nullptr)
        pObject->InvalidateArea();
}

void CGUIEventHandler::SetFocus(CGUIObject* pObject)
{
    if (pObject == m_pFocussedObject)
        return;
    m_PendingFocusRequests.AddAtEnd(pObject);
    // A change is already running further up the call stack; it takes this
    // request when it has told everybody of its own.
    if (m_PendingFocusRequests.GetCount() > 1)
        return;

    Qo_TSafeIterator<CGUIObject*> it(m_PendingFocusRequests);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        CGUIObject* pOld = m_pFocussedObject;
        Invalidate(pOld);
        m_pFocussedObject = *it;

        // Every object of each chain is told; ForgetObject clears the cursor
        // when an object dies in its callback, which ends that chain.
        m_pFocusNotifyPrevious = pOld;
        for (m_pFocusNotifyCursor = pOld; m_pFocusNotifyCursor != nullptr;)
        {
            CGUIObject* pCurrent = m_pFocusNotifyCursor;
            if (pCurrent->GetBehaviour() != nullptr)
                pCurrent->GetBehaviour()->LoseFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                pCurrent->LoseFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                m_pFocusNotifyCursor = pCurrent->GetParent();
        }

        Invalidate(m_pFocussedObject);
        for (m_pFocusNotifyCursor = m_pFocussedObject; m_pFocusNotifyCursor != nullptr;)
        {
            CGUIObject* pCurrent = m_pFocusNotifyCursor;
            if (pCurrent->GetBehaviour() != nullptr)
                pCurrent->GetBehaviour()->GetFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                pCurrent->GetFocus();
            if (m_pFocusNotifyCursor == pCurrent)
                m_pFocusNotifyCursor = pCurrent->GetParent();
        }
        m_pFocusNotifyPrevious = nullptr;
        m_PendingFocusRequests.RemoveAt(it);
    }
}

void CGUIEventHandler::SetHighlightedObject(CGUIObject* pObject)
{
    if (pObject == m_pHighlightedObject)
        return;
    Invalidate(m_pHighlightedObject);
    if (pObject != nullptr && pObject->IsInteractive() && IsObjectAccessible(pObject))
    {
        m_pHighlightedObject = pObject;
        Invalidate(pObject);
    }
    else
    {
        m_pHighlightedObject = nullptr;
    }
}

bool CGUIEventHandler::IsObjectAccessible(const CGUIObject* pObject) const
{
    return pObject != nullptr;
}

void CGUIEventHandler::ReleasePressedObject()
{
    Invalidate(m_pPressedObject);
    m_pPressCandidate = nullptr;
    m_pPressedObject = nullptr;
}

void CGUIEventHandler::ForgetObject(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    if (m_pHighlightedObject == pObject)
    {
        Invalidate(pObject);
        m_pHighlightedObject = nullptr;
    }
    if (m_pFocussedObject == pObject)
        m_pFocussedObject = nullptr;
    if (m_pPreviousObjectUnderPointer == pObject)
        m_pPreviousObjectUnderPointer = nullptr;
    if (m_pPressedObject == pObject)
        ReleasePressedObject();
    if (m_pObjectUnderPointer == pObject)
        m_pObjectUnderPointer = nullptr;
    if (m_pPropagationCursor == pObject)
        m_pPropagationCursor = nullptr;
    if (m_pFocusNotifyCursor == pObject)
        m_pFocusNotifyCursor = nullptr;
    if (m_pFocusNotifyPrevious == pObject)
        m_pFocusNotifyPrevious = nullptr;
    if (m_pDragObject == pObject)
    {
        Invalidate(pObject);
        m_pDragObject = nullptr;
    }
    if (m_pPressCandidate == pObject)
        m_pPressCandidate = nullptr;
    if (m_pLastClickObject == pObject)
        m_pLastClickObject = nullptr;
}

void CGUIEventHandler::HandleEvent(CGUIEvent* /*pEvent*/)
{
}

unsigned CGUIEventHandler::GetNextDueTime() const
{
    return 1000;
}
