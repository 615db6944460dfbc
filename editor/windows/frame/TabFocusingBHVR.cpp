/*
 * Gives a dialog its keyboard control: Tab moves the focus, two keys click the cancel and confirm
 * objects, and space clicks the focussed one. AddObjectID fills the tab order, which holds IDs
 * instead of pointers, so each move looks the objects up again and skips those that are gone. With
 * an empty tab order the request goes to the focussed object instead.
 */
#include "TabFocusingBHVR.h"

#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIServices.h"

namespace
{
constexpr int TAB_SHIFT_ONLY = 1;
} // namespace

// Starts without an associated object; until one is set that is a composite, ClickByID and
// MoveFocus return false. An ID of 0 means there is no such button.
qev::TabFocusingBHVR::TabFocusingBHVR(const Qo_Int32& cancelObjectID, const Qo_Int32& confirmObjectID)
    : CGUIBehaviourDecorator(nullptr), m_CancelObjectID(cancelObjectID), m_ConfirmObjectID(confirmObjectID)
{
}

qev::TabFocusingBHVR::~TabFocusingBHVR() = default;

void qev::TabFocusingBHVR::AddObjectID(const ObjectHandle_t& objectID)
{
    // An ID must stand in the list once, because MoveFocus finds its position by the first match.
    // With 10, 20, 10, 30 a forward move from 10 would always lead to 20, and 30 would only follow
    // from the second 10.
    for (auto* pNode = m_TabOrder.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == objectID)
            return;
    }
    m_TabOrder.AddAtEnd(objectID);
}

bool qev::TabFocusingBHVR::ClickObject(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return false;
    // The behaviour gets the click first, and the object itself only if the behaviour did not
    // handle it. The position -1, -1 stands for a click without a pointer.
    if (pObject->GetBehaviour() != nullptr && pObject->GetBehaviour()->DoClick(-1.0f, -1.0f))
        return true;
    return pObject->DoClick(-1.0f, -1.0f);
}

bool qev::TabFocusingBHVR::DoKeyDown(const int& iKey, const int& iModifiers)
{
    CGUIEventHandler* pHandler = Registry()->GetEventHandler();
    if (pHandler->GetCurrentEvent() == nullptr)
        return false;
    switch (iKey)
    {
    case GK_TAB:
        // The modifiers are compared as a whole, so Tab together with any other modifier stays
        // unhandled.
        if (iModifiers == 0)
            return FocusNext(nullptr, true);
        if (iModifiers == TAB_SHIFT_ONLY)
            return FocusPrevious(nullptr, true);
        return false;
    case GK_ESCAPE:
        return ClickByID(m_CancelObjectID);
    case GK_ACTION:
        return ClickByID(m_ConfirmObjectID);
    case GK_SPACE:
        pHandler->SimulateClick(pHandler->GetFocussedObject());
        return true;
    default:
        return false;
    }
}

bool qev::TabFocusingBHVR::ClickByID(const Qo_Int32& objectID)
{
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(GetAssociatedObject());
    if (objectID == 0 || pDialog == nullptr)
        return false;
    CGUIObject* pObject = pDialog->GetObjectByID(objectID, false);
    // IsAccessible covers grayed out, invisible, disabled, an invisible
    // ancestor and the modal-dialog filter.
    if (pObject == nullptr || !pObject->IsAccessible())
        return false;
    // The key counts as used once an accessible object was found, whatever the click returns.
    ClickObject(pObject);
    return true;
}

bool qev::TabFocusingBHVR::FocusNext(CGUIObject* pFromChild, const bool& bContinue)
{
    // The two parameters matter only in this case; with a tab order, MoveFocus works from the
    // current focus alone.
    if (m_TabOrder.GetCount() == 0)
    {
        CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
        if (pFocussed == nullptr)
            return false;
        pFocussed->FocusNext(pFromChild, bContinue);
        return true;
    }
    return MoveFocus(true);
}

bool qev::TabFocusingBHVR::FocusPrevious(CGUIObject* pFromChild, const bool& bContinue)
{
    if (m_TabOrder.GetCount() == 0)
    {
        CGUIObject* pFocussed = Registry()->GetEventHandler()->GetFocussedObject();
        if (pFocussed == nullptr)
            return false;
        pFocussed->FocusPrevious(pFromChild, bContinue);
        return true;
    }
    return MoveFocus(false);
}

bool qev::TabFocusingBHVR::MoveFocus(bool bForward)
{
    CGUIObject* pAssociated = GetAssociatedObject();
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(pAssociated);
    if (pDialog == nullptr)
        return false;

    // The position is the first object with an ID from the focussed one up:
    // a control's unnamed parts stand for the control.
    ObjectHandle_t positionID = 0;
    for (CGUIObject* pObject = Registry()->GetEventHandler()->GetFocussedObject(); pObject != nullptr;
         pObject = pObject->GetParent())
    {
        if (pObject->GetObjectID() != 0)
        {
            positionID = pObject->GetObjectID();
            break;
        }
        // Tested after the ID, so the dialog's own ID can still be the position, but nothing above
        // the dialog can.
        if (pObject == pAssociated)
            break;
    }
    using Node = Qo_TListDoubleLinked<ObjectHandle_t>::Node;
    Node* pEntry = nullptr;
    // If the position is 0 or not in the list, pEntry stays null and the search below starts from
    // an end of the list.
    for (Node* pNode = m_TabOrder.GetFirstNode(); pNode != nullptr && positionID != 0; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == positionID)
        {
            pEntry = pNode;
            break;
        }
    }

    // One step per entry bounds the search to a single round. With 10, 20, 30 and the focus on 20,
    // a forward move tries 30, 10 and finally 20 again.
    for (unsigned uiStep = 0; uiStep < m_TabOrder.GetCount(); ++uiStep)
    {
        if (pEntry != nullptr)
            pEntry = bForward ? pEntry->m_pNext : pEntry->m_pPrevious;
        // Covers both the wrap at an end and a missing position: forward goes to the first entry,
        // backward to the last.
        if (pEntry == nullptr)
            pEntry = bForward ? m_TabOrder.GetFirstNode() : m_TabOrder.GetLastNode();
        CGUIObject* pCandidate = pDialog->GetObjectByID(pEntry->m_Element, false);
        if (pCandidate == nullptr)
            continue;
        // The first candidate that can take the focus ends the search, even if its request then
        // returns false.
        if (pCandidate->CanGetFocus())
            return pCandidate->RequestFocus();
        // A composite that cannot take the focus passes it to its first
        // child that can; the focus stays there and the answer is false.
        if (pCandidate->IsComposite() && pCandidate->RequestFocusRecursive())
            return pCandidate->RequestFocus();
    }
    return false;
}
