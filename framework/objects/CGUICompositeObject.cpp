#include "CGUICompositeObject.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIServices.h"
#include "CGUIGroupLayouter.h"
#include "CGUILayouter.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingControlException.h"
#include "CGUITrace.h"
#include "Qo_String.h"
#include "Qo_TListNode.h"
#include "Qo_TSafeIterator.h"

#include <cmath>
#include <cstddef>
#include <typeinfo>

namespace
{
// Stream identity of the class.
constexpr int COMPOSITE_CLASS_ID = -21;
constexpr unsigned COMPOSITE_CLASS_VERSION = 1;

using ChildIterator = Qo_TSafeIterator<CGUIObject*>;

// Deleting a dialog that no longer fits the caches would wait for memory at each child. While one child goes,
// the next child's object and the list node after it are fetched; a prefetch is only a hint and never faults, so
// this changes nothing but the time.
void FetchAheadOfDeletion(const Qo_TListNode<CGUIObject*>* pNext)
{
    if (pNext == nullptr)
        return;
    const char* pObject = reinterpret_cast<const char*>(pNext->m_Element);
    constexpr size_t kLine = 64;
    for (size_t offset = 0; offset < sizeof(CGUIObject); offset += kLine)
        __builtin_prefetch(pObject + offset, 1);
    __builtin_prefetch(pObject + sizeof(CGUIObject) - 1, 1);
    if (pNext->m_pNext != nullptr)
        __builtin_prefetch(pNext->m_pNext, 1);
}

CGUICompositeObject* AsComposite(CGUIObject* pObject)
{
    return pObject != nullptr && pObject->IsComposite() ? static_cast<CGUICompositeObject*>(pObject) : nullptr;
}

// Appends the list's objects, in list order, to a container.
template <typename Container>
void AppendInOrder(const Qo_TListDoubleLinked<CGUIObject*>& list, Container& into)
{
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        into.push_back(pNode->m_Element);
}

} // namespace

// --- construction --------------------------------------------------------------

CGUICompositeObject::CGUICompositeObject()
    : CGUIObject(), m_bFocusWrap(false), m_bDeferLayout(false), m_bLayoutDue(false), m_bReadSubtreeSettles(false),
      m_pCheckedChild(nullptr), m_bCheckedChildSettles(false),
      m_bLaidOutAtReadEnd(false), m_bReadChildrenUnplaced(false), m_pLastJoinedLaidOut(nullptr)
{
    InitComposite();
}

CGUICompositeObject::CGUICompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                         const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID), m_bFocusWrap(false), m_bDeferLayout(false),
      m_bLayoutDue(false), m_bReadSubtreeSettles(false), m_pCheckedChild(nullptr), m_bCheckedChildSettles(false),
      m_bLaidOutAtReadEnd(false), m_bReadChildrenUnplaced(false), m_pLastJoinedLaidOut(nullptr)
{
    InitComposite();
}

CGUICompositeObject::CGUICompositeObject(CGUICompositeObject* pParent, const CGUIRect& rect,
                                         const ObjectHandle_t& objectID)
    : CGUIObject(pParent, rect, objectID), m_bFocusWrap(false), m_bDeferLayout(false), m_bLayoutDue(false),
      m_bReadSubtreeSettles(false), m_pCheckedChild(nullptr), m_bCheckedChildSettles(false),
      m_bLaidOutAtReadEnd(false), m_bReadChildrenUnplaced(false), m_pLastJoinedLaidOut(nullptr)
{
    InitComposite();
}

void CGUICompositeObject::InitComposite()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUICompositeObject");
    SetClassTagName(ClassTagName);
    m_bFocusWrap = false;
    SetFocussable(false, false);
}

CGUICompositeObject::~CGUICompositeObject()
{
    DeleteChildren();
}

// --- adding and removing -----------------------------------------------------------

bool CGUICompositeObject::AddObject(CGUIObject* pObject)
{
    if (pObject == nullptr || pObject == this)
        return false;

    bool bAdopted = false;
    // Adopting an ancestor would close a loop in the tree; the own parent is
    // the nearest such case.
    if (pObject->m_pParent != this && !IsDescendantOf(this, pObject))
    {
        // A child with which the layout would not settle ends the waiting
        // before it joins: the layout catches up with the children before
        // it, so that the child finds the composite as a layout after each
        // child leaves it, and from here on each child is laid out as it
        // comes.
        if (m_bDeferLayout && pObject != m_pCheckedChild &&
            !(SettlesWithChild(this, pObject, GetChildCount() == 0) && SubtreeSettles(pObject)))
            EndDeferredLayout(true);
        m_Children.AddAtEnd(pObject);
        if (m_bChildrenInOrderValid)
            m_pChildrenInOrder->push_back(pObject);
        else if (m_Children.GetCount() == kChildrenKeptInOrderFrom)
            KeepChildrenInOrder();
        m_ZOrder.AddAtEnd(pObject);
        // Moving in lays the child out, and ApplyLayout does so again at
        // once; where that layout settles, it runs once.
        pObject->ChangeParent(this, false, !LaysOutOnceOnJoining(pObject));
        // From here on the child tells this composite when it gets a layouter.
        if (pObject->m_pLayouter != nullptr)
            m_bChildMayHaveLayouter = true;
        const bool bJoinedLaidOut = JoinsLaidOut(pObject);
        if (!bJoinedLaidOut)
            pObject->ApplyLayout(LAYOUT_ALL);
        // A child joins laid out only when its class is this one.
        m_pLastJoinedLaidOut =
            bJoinedLaidOut && static_cast<const CGUICompositeObject*>(pObject)->m_bReadChildrenUnplaced ? pObject
                                                                                                        : nullptr;
        bAdopted = true;
    }
    if (m_bDeferLayout)
        m_bLayoutDue = true;
    else
        ApplyLayout(LAYOUT_ALL);
    return bAdopted;
}

bool CGUICompositeObject::RemoveObject(CGUIObject* pObject)
{
    if (pObject == nullptr || !m_Children.Remove(pObject))
        return false;
    DropChildrenInOrder();
    m_ZOrder.Remove(pObject);
    pObject->ChangeParent(nullptr, true);
    return true;
}

bool CGUICompositeObject::InsertObjectAt(const Qo_UInt32& uiIndex, CGUIObject* pObject)
{
    if (pObject == nullptr || uiIndex > GetChildCount())
        return false;
    AddObject(pObject);
    if (pObject->m_pParent != this)
        return false;
    MoveToPosition(m_Children, pObject, uiIndex);
    DropChildrenInOrder();
    MoveToPosition(m_ZOrder, pObject, uiIndex);
    return true;
}

void CGUICompositeObject::BringToFront(CGUIObject* pObject)
{
    // An object that is not a child is ignored, as SendToBack does.
    if (pObject == nullptr || m_ZOrder.GetCount() == 0 || m_ZOrder.GetLast() == pObject)
        return;
    if (!m_ZOrder.Remove(pObject))
        return;
    m_ZOrder.AddAtEnd(pObject);
    pObject->InvalidateArea();
}

bool CGUICompositeObject::SendToBack(CGUIObject* pObject)
{
    if (pObject == nullptr || m_ZOrder.GetCount() == 0 || m_ZOrder.GetFirst() == pObject)
        return false;
    if (!m_ZOrder.Remove(pObject))
        return false;
    m_ZOrder.AddAtBegin(pObject);
    pObject->InvalidateArea();
    return true;
}

void CGUICompositeObject::SetZOrderAbove(CGUIObject* pObject, CGUIObject* pReference)
{
    if (pObject == nullptr || IndexIn(m_Children, pObject) == NO_CHILD_INDEX)
        return;
    if (pReference != this && IndexIn(m_Children, pReference) == NO_CHILD_INDEX)
        return;
    m_ZOrder.Remove(pObject);
    if (pReference == this)
    {
        m_ZOrder.AddAtBegin(pObject);
        return;
    }
    const Qo_UInt32 uiReference = IndexIn(m_ZOrder, pReference);
    if (uiReference == NO_CHILD_INDEX)
        m_ZOrder.AddAtEnd(pObject);
    else
        MoveToPosition(m_ZOrder, pObject, uiReference + 1);
}

Qo_UInt32 CGUICompositeObject::IndexIn(const Qo_TListDoubleLinked<CGUIObject*>& list, const CGUIObject* pObject)
{
    Qo_UInt32 uiIndex = 0;
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++uiIndex)
    {
        if (pNode->m_Element == pObject)
            return uiIndex;
    }
    return NO_CHILD_INDEX;
}

void CGUICompositeObject::MoveToPosition(Qo_TListDoubleLinked<CGUIObject*>& list, CGUIObject* pObject,
                                         Qo_UInt32 uiIndex)
{
    // A child is in the list once. One that has just been added is the last:
    // it is taken from the end instead of being looked for from the start.
    if (list.GetLast() == pObject)
        list.RemoveNode(list.GetLastNode());
    else
        list.Remove(pObject);
    auto* pNode = list.GetFirstNode();
    for (Qo_UInt32 i = 0; i < uiIndex && pNode != nullptr; ++i)
        pNode = pNode->m_pNext;
    // In front of the element now at the index, or at the end.
    list.InsertBefore(pNode, pObject);
}

// --- access ------------------------------------------------------------------------

CGUIObject* CGUICompositeObject::GetChild(const Qo_UInt32& uiIndex) const
{
    if (uiIndex >= m_Children.GetCount())
        return nullptr;
    // A composite of many children takes the child from its copy of the
    // list: a walk by index would otherwise follow the links to every child
    // from the first, the square of the children for the whole walk.
    if (!m_bChildrenInOrderValid && m_Children.GetCount() >= kChildrenKeptInOrderFrom)
        KeepChildrenInOrder();
    if (m_bChildrenInOrderValid)
        return (*m_pChildrenInOrder)[uiIndex];
    auto* pNode = m_Children.GetFirstNode();
    for (Qo_UInt32 i = 0; pNode != nullptr && i < uiIndex; ++i)
        pNode = pNode->m_pNext;
    return pNode != nullptr ? pNode->m_Element : nullptr;
}

std::vector<CGUIObject*> CGUICompositeObject::GetChildrenInOrder() const
{
    if (!m_bChildrenInOrderValid && m_Children.GetCount() >= kChildrenKeptInOrderFrom)
        KeepChildrenInOrder();
    if (m_bChildrenInOrderValid)
        return std::vector<CGUIObject*>(m_pChildrenInOrder->begin(), m_pChildrenInOrder->end());
    std::vector<CGUIObject*> children;
    children.reserve(m_Children.GetCount());
    AppendInOrder(m_Children, children);
    return children;
}

void CGUICompositeObject::KeepChildrenInOrder() const
{
    if (m_pChildrenInOrder == nullptr)
        m_pChildrenInOrder = std::make_unique<std::deque<CGUIObject*>>();
    AppendInOrder(m_Children, *m_pChildrenInOrder);
    m_bChildrenInOrderValid = true;
}

void CGUICompositeObject::DropChildrenInOrder()
{
    if (m_pChildrenInOrder != nullptr)
        m_pChildrenInOrder->clear();
    m_bChildrenInOrderValid = false;
}

Qo_UInt32 CGUICompositeObject::GetChildIndex(const CGUIObject* pObject) const
{
    return IndexIn(m_Children, pObject);
}

CGUIObject* CGUICompositeObject::GetObjectByID(const ObjectHandle_t& objectID, const bool& bSkipInvisible)
{
    if (objectID == 0)
        return nullptr;
    if (m_ObjectID == objectID && !(bSkipInvisible && m_bInvisible))
        return this;
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIObject* pChild = pNode->m_Element;
        if (bSkipInvisible && pChild->m_bInvisible)
            continue;
        if (CGUIObject* pFound = pChild->FindObjectByID(objectID, bSkipInvisible))
            return pFound;
    }
    return nullptr;
}

CGUIObject* CGUICompositeObject::GetAndCheckObjectByID(const ObjectHandle_t& objectID, const Qo_String& name)
{
    CGUIObject* pFound = GetObjectByID(objectID, false);
    if (pFound != nullptr)
        return pFound;
    const Qo_String message = Qo_String(
                                  "CGUICompositeObject::GetAndCheckObjectByID: The pointer of the object with ID ") +
                              Qo_String(static_cast<int>(objectID)) + " (" + name + ") is NULL.\n";
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
    throw CGUIException();
}

bool CGUICompositeObject::ContainsObject(const CGUIObject* pObject) const
{
    return pObject != nullptr && (pObject == this || IsDescendantOf(pObject, this));
}

// --- subtree operations ---------------------------------------------------------------

void CGUICompositeObject::InvalidateChildren()
{
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->InvalidateArea();
}

void CGUICompositeObject::DeleteChildren()
{
    // Each child's destructor takes it out of both lists while we walk.
    ChildIterator it(m_Children);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        if (it.GetNode() == nullptr)
            continue;
        FetchAheadOfDeletion(it.GetNode()->m_pNext);
        delete *it;
    }
    m_Children.RemoveAll();
    m_ZOrder.RemoveAll();
    DropChildrenInOrder();
}

void CGUICompositeObject::UpdateGeometryRecursive()
{
    UpdateGeometry();
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (CGUICompositeObject* pComposite = AsComposite(pNode->m_Element))
            pComposite->UpdateGeometryRecursive();
        else
            pNode->m_Element->UpdateGeometry();
    }
}

// --- geometry and layout -----------------------------------------------------------------

void CGUICompositeObject::SetWidth(const float& fWidth)
{
    const float fOld = m_fWidth;
    CGUIObject::SetWidth(fWidth);
    // Only a value the object took moves the children.
    if (m_fWidth != fOld)
        ApplyLayout(LAYOUT_WIDTH);
}

void CGUICompositeObject::SetHeight(const float& fHeight)
{
    const float fOld = m_fHeight;
    CGUIObject::SetHeight(fHeight);
    if (m_fHeight != fOld)
        ApplyLayout(LAYOUT_HEIGHT);
}

void CGUICompositeObject::ApplyLayout(const int& iReason)
{
    LayOutLeavingOut(iReason, nullptr);
}

void CGUICompositeObject::LayOutLeavingOut(const int& iReason, const CGUIObject* pLeftOut)
{
    if (m_pLayouter != nullptr && !m_pLayouter->IsDrivenByParent())
        m_pLayouter->DoLayout(iReason);
    if (!m_bChildMayHaveLayouter)
        return;
    bool bFound = false;
    ChildIterator it(m_Children);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        if (it.GetNode() == nullptr || (*it)->m_pLayouter == nullptr)
            continue;
        bFound = true;
        if (*it != pLeftOut)
            (*it)->m_pLayouter->DoLayout(iReason);
    }
    // Nothing ran during a walk that found no layouter, so nothing can have
    // given a child one behind it.
    if (!bFound)
        m_bChildMayHaveLayouter = false;
}

void CGUICompositeObject::MirrorInParent(CGUIObject* pObject, float fParentWidth, float fParentHeight,
                                         bool bHorizontal)
{
    if (bHorizontal)
        pObject->SetXPos(fParentWidth - (pObject->m_fXPos + pObject->m_fWidth));
    else
        pObject->SetYPos(fParentHeight - (pObject->m_fYPos + pObject->m_fHeight));
    pObject->InvalidateArea();
}

void CGUICompositeObject::MirrorLayout(const bool& bHorizontal)
{
    if (m_pParent != nullptr)
        MirrorInParent(this, m_pParent->m_fWidth, m_pParent->m_fHeight, bHorizontal);
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (CGUICompositeObject* pComposite = AsComposite(pNode->m_Element))
            pComposite->MirrorLayout(bHorizontal);
        else
            MirrorInParent(pNode->m_Element, m_fWidth, m_fHeight, bHorizontal);
    }
}

void CGUICompositeObject::RotateInParent(CGUIObject* pObject, float fParentWidth, float fParentHeight, int iAngle,
                                         bool bPlace)
{
    const float fX1 = pObject->m_fXPos;
    const float fY1 = pObject->m_fYPos;
    const float fX2 = fX1 + pObject->m_fWidth;
    const float fY2 = fY1 + pObject->m_fHeight;
    const float fOldWidth = pObject->m_fWidth;
    const float fOldHeight = pObject->m_fHeight;
    pObject->SetWidth(fOldHeight);
    pObject->SetHeight(fOldWidth);
    if (bPlace)
    {
        if (iAngle == 90)
        {
            pObject->SetXPos(fParentWidth - fY2);
            pObject->SetYPos(fX1);
        }
        else
        {
            pObject->SetXPos(fY1);
            pObject->SetYPos(fParentHeight - fX2);
        }
    }
    pObject->InvalidateArea();
}

void CGUICompositeObject::RotateLayout(const int& iAngle, const bool& bKeepOwnPosition)
{
    if (iAngle == 180)
    {
        MirrorLayout(false);
        MirrorLayout(true);
        return;
    }
    if (iAngle != 90 && iAngle != 270)
        return;

    const bool bPlace = !bKeepOwnPosition && m_pParent != nullptr;
    RotateInParent(this, bPlace ? m_pParent->m_fWidth : 0.0f, bPlace ? m_pParent->m_fHeight : 0.0f, iAngle,
                   bPlace);
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (CGUICompositeObject* pComposite = AsComposite(pNode->m_Element))
            pComposite->RotateLayout(iAngle, false);
        else
            RotateInParent(pNode->m_Element, m_fWidth, m_fHeight, iAngle, true);
    }
}

// --- flags --------------------------------------------------------------------------------

void CGUICompositeObject::SetGrayedOut(const bool& bGrayedOut)
{
    CGUIObject::SetGrayedOut(bGrayedOut);
}

void CGUICompositeObject::SetInvisible(const bool& bInvisible)
{
    CGUIObject::SetInvisible(bInvisible);
}

void CGUICompositeObject::SetDisabled(const bool& bDisabled)
{
    CGUIObject::SetDisabled(bDisabled);
}

void CGUICompositeObject::SetFocussable(const bool& bFocussable)
{
    CGUIObject::SetFocussable(bFocussable);
}

void CGUICompositeObject::SetSubtreeFlag(SubtreeSetter pSubtreeSetter, FlagSetter pFlagSetter, const bool& bOwn,
                                         const bool& bChildren)
{
    ChildIterator it(m_Children);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        if (it.GetNode() == nullptr)
            continue;
        if (CGUICompositeObject* pComposite = AsComposite(*it))
            (pComposite->*pSubtreeSetter)(bChildren, bChildren);
        else
            pFlagSetter(**it, bChildren);
    }
    pFlagSetter(*this, bOwn);
}

void CGUICompositeObject::SetDisabled(const bool& bOwn, const bool& bChildren)
{
    SetSubtreeFlag(&CGUICompositeObject::SetDisabled, [](CGUIObject& o, const bool& b) { o.SetDisabled(b); }, bOwn,
                   bChildren);
}

void CGUICompositeObject::SetInvisible(const bool& bOwn, const bool& bChildren)
{
    SetSubtreeFlag(&CGUICompositeObject::SetInvisible, [](CGUIObject& o, const bool& b) { o.SetInvisible(b); },
                   bOwn, bChildren);
}

void CGUICompositeObject::SetGrayedOut(const bool& bOwn, const bool& bChildren)
{
    SetSubtreeFlag(&CGUICompositeObject::SetGrayedOut, [](CGUIObject& o, const bool& b) { o.SetGrayedOut(b); },
                   bOwn, bChildren);
}

void CGUICompositeObject::SetFocussable(const bool& bOwn, const bool& bChildren)
{
    SetSubtreeFlag(&CGUICompositeObject::SetFocussable, [](CGUIObject& o, const bool& b) { o.SetFocussable(b); },
                   bOwn, bChildren);
}

void CGUICompositeObject::SetClickThrough(const bool& bOwn, const bool& bChildren)
{
    // Plain objects have no setter of their own for the flag.
    SetSubtreeFlag(&CGUICompositeObject::SetClickThrough,
                   [](CGUIObject& o, const bool& b) { o.m_bClickThrough = b; }, bOwn, bChildren);
}

void CGUICompositeObject::SetClickThrough(const bool& bClickThrough)
{
    m_bClickThrough = bClickThrough;
}

bool CGUICompositeObject::IsComposite() const
{
    return true;
}

// --- hit test and painting ------------------------------------------------------------------

CGUIObject* CGUICompositeObject::GetObjectAt(const float& fX, const float& fY)
{
    const CGUIRect rect = GetCurrentAbsRect();
    if (!rect.valid || !(rect.x1 <= fX && fX < rect.x2 && rect.y1 <= fY && fY < rect.y2))
        return nullptr;
    // The top-most child first.
    for (auto* pNode = m_ZOrder.GetLastNode(); pNode != nullptr; pNode = pNode->m_pPrevious)
    {
        CGUIObject* pChild = pNode->m_Element;
        if (pChild->m_bInvisible)
            continue;
        if (CGUIObject* pHit = pChild->GetObjectAt(fX, fY))
            return pHit;
    }
    return m_bInvisible || m_bClickThrough ? nullptr : this;
}

void CGUICompositeObject::Paint(const CGUIRect& clip)
{
    CGUIRect area;
    if (!BeginPaint(clip, area))
        return;
    // The alpha of the composite multiplies into every child's, so it is
    // restored only after the children.
    PaintAlphaScope alphaScope(*this);
    if (m_bUseOwnPlane)
    {
        DrawFromOwnPlane();
        return;
    }
    DoDraw();
    ChildIterator it(m_ZOrder);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        if (it.GetNode() != nullptr)
            (*it)->Paint(area);
    }
    SetPaintClip(area);
    DoPostDraw();
}

bool CGUICompositeObject::DoPostDraw()
{
    return false;
}

// --- focus --------------------------------------------------------------------------------

bool CGUICompositeObject::RequestFocusRecursive()
{
    if (RequestFocus())
        return true;
    ChildIterator it(m_Children);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        if (it.GetNode() != nullptr && (*it)->RequestFocusRecursive())
            return true;
    }
    return false;
}

bool CGUICompositeObject::CheckFocusCandidate(const Qo_UInt32& uiDirection)
{
    if (CGUIObject::CheckFocusCandidate(uiDirection))
        return true;
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element->CheckFocusCandidate(uiDirection))
            return true;
    }
    return false;
}

CGUICompositeObject::FocusStep_t CGUICompositeObject::CheckAndTryFocus()
{
    if (IsFocussed())
        return FOCUS_STEP_GO_ON;
    if (!PassFocusCycleCheck())
        return FOCUS_STEP_CYCLE_ENDED;
    return RequestFocus() ? FOCUS_STEP_TAKEN : FOCUS_STEP_GO_ON;
}

bool CGUICompositeObject::EnterFocus(bool bForward)
{
    return bForward ? FocusFirst() : FocusLast();
}

bool CGUICompositeObject::LeaveFocus(bool bForward)
{
    return bForward ? m_pParent->FocusNext(this, true) : m_pParent->FocusPrevious(this, true);
}

bool CGUICompositeObject::TryFocusThen(bool (CGUICompositeObject::*pNext)(bool), bool bForward)
{
    const FocusStep_t step = CheckAndTryFocus();
    if (step != FOCUS_STEP_GO_ON)
        return step == FOCUS_STEP_TAKEN;
    return (this->*pNext)(bForward);
}

bool CGUICompositeObject::TryFocusLast()
{
    if (IsFocussed() || !PassFocusCycleCheck())
        return false;
    return RequestFocus();
}

bool CGUICompositeObject::FocusNext(CGUIObject* pFromChild, const bool& bContinue)
{
    return WalkFocus(pFromChild, bContinue, true);
}

bool CGUICompositeObject::FocusPrevious(CGUIObject* pFromChild, const bool& bContinue)
{
    return WalkFocus(pFromChild, bContinue, false);
}

bool CGUICompositeObject::WalkFocus(CGUIObject* pFromChild, bool bContinue, bool bForward)
{
    const bool bScope = GetFocusScope() == this;

    if (pFromChild == nullptr)
    {
        // The start of a walk on the focussed composite.
        SetFocusCycleStart(nullptr);
        CGUIObject* pFocussed = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
        if (pFocussed == nullptr)
        {
            CGUI* pRoot = CGUI::GetInstance();
            return pRoot != nullptr && pRoot->RequestFocusRecursive();
        }
        if (pFocussed != this)
            return false;
        SetFocusScope(FindFocusScope());
        if (GetChildCount() > 0)
            return EnterFocus(bForward);
        if (m_pParent == nullptr)
        {
            if (!CanGetFocus())
                CGUIComponentRegistry::GetInstance()->GetEventHandler()->ReleaseFocus();
            return false;
        }
        if (!m_bFocusWrap && !m_bFocusBoundary)
            return LeaveFocus(bForward);
        return false;
    }

    if (GetChildCount() > 0)
    {
        auto* pNode = m_Children.GetFirstNode();
        while (pNode != nullptr && pNode->m_Element != pFromChild)
            pNode = pNode->m_pNext;
        if (pNode == nullptr)
            return false;
        // Entering and passing on go through the virtual operations, so that
        // containers with walks of their own take part.
        if (!bContinue)
            return bForward ? pFromChild->FocusFirst() : pFromChild->FocusLast();
        auto* pSibling = bForward ? pNode->m_pNext : pNode->m_pPrevious;
        if (pSibling != nullptr)
            return bForward ? FocusNext(pSibling->m_Element, false) : FocusPrevious(pSibling->m_Element, false);

        // The walk leaves the composite past its end.
        if ((bScope && m_bFocusWrap) || m_pParent == nullptr)
            return TryFocusThen(&CGUICompositeObject::EnterFocus, bForward);
        if (!bScope || !m_bFocusBoundary)
            return TryFocusThen(&CGUICompositeObject::LeaveFocus, bForward);
        // The scope is a boundary without wrap: the walk ends here.
        return TryFocusLast();
    }

    // An empty composite reached like a leaf.
    if (!bScope || (!m_bFocusWrap && !m_bFocusBoundary))
        return m_pParent != nullptr && TryFocusThen(&CGUICompositeObject::LeaveFocus, bForward);
    return TryFocusLast();
}

bool CGUICompositeObject::EnterSubtree(bool bForward)
{
    if (GetChildCount() > 0)
        return bForward ? m_Children.GetFirst()->FocusFirst() : m_Children.GetLast()->FocusLast();
    return m_pParent != nullptr && TryFocusThen(&CGUICompositeObject::LeaveFocus, bForward);
}

bool CGUICompositeObject::FocusFirst()
{
    return EnterSubtree(true);
}

bool CGUICompositeObject::FocusLast()
{
    return EnterSubtree(false);
}

// --- streaming ------------------------------------------------------------------------------

void CGUICompositeObject::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", COMPOSITE_CLASS_ID, COMPOSITE_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("Children");
    pWriter->WriteInt(static_cast<int32_t>(GetChildCount()), "ChildCount");
    for (auto* pNode = m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_Element->WriteToStream(true);
    CGUIStreamWriter::GetInstance()->WriteCommentTag("/Children");
    WriteClassFooter(bWriteClassID);
}

void CGUICompositeObject::ReadFromStream()
{
    // A read that ends early leaves no layout to rely on.
    m_bLaidOutAtReadEnd = false;
    m_bReadChildrenUnplaced = false;
    // The version is checked before the present children go, so a stream
    // this build cannot read leaves the composite as it was.
    ReadAndCheckClassVersion(COMPOSITE_CLASS_VERSION, 0);
    DeleteChildren();
    CGUIObject::ReadFromStream();

    CGUIStreamReader::GetInstance()->DeleteCommentTag("Children");
    const int32_t iChildCount = CGUIStreamReader::GetInstance()->ReadInt("ChildCount");
    CGUIFactoryManager* pFactoryManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    // The flags must not outlive the read, whichever way it ends.
    struct DeferredLayoutScope
    {
        CGUICompositeObject& composite;
        ~DeferredLayoutScope()
        {
            composite.m_pCheckedChild = nullptr;
            composite.m_bCheckedChildSettles = false;
            composite.EndDeferredLayout(false);
            composite.m_pLastJoinedLaidOut = nullptr;
        }
    } deferredLayout{*this};
    m_bReadSubtreeSettles = false;
    m_bDeferLayout = CanDeferLayout();
    m_bLayoutDue = false;
    m_pLastJoinedLaidOut = nullptr;
    bool bChildrenSettle = true;
    bool bChildAlignsToParent = false;
    bool bChildrenUnplaced = true;
    for (int32_t i = 0; i < iChildCount; ++i)
    {
        CGUIObject* pChild = nullptr;
        // What the next child's read runs might reach a child read before.
        m_pLastJoinedLaidOut = nullptr;
        try
        {
            // A binary stream reads on past its end as zeros: a count beyond
            // the data would be read out to its end.
            if (CGUIStreamReader::GetInstance()->IsAtEndOfData())
                RefuseMissingChildren(iChildCount, i);
            pChild = pFactoryManager->LoadDialogFromStream();
            if (pChild == nullptr)
                continue;
            // The child is checked here, with what its own read found, so
            // that AddObject need not walk its subtree.
            const bool bChildSettles =
                SettlesWithChild(this, pChild, GetChildCount() == 0) && ReadChildSettles(pChild);
            bChildrenSettle = bChildrenSettle && bChildSettles;
            bChildAlignsToParent = bChildAlignsToParent || AlignsToParent(pChild);
            if (m_bDeferLayout && !bChildSettles)
                EndDeferredLayout(true);
            m_pCheckedChild = pChild;
            m_bCheckedChildSettles = bChildSettles;
            const bool bAdopted = AddObject(pChild);
            m_pCheckedChild = nullptr;
            m_bCheckedChildSettles = false;
            if (!bAdopted && pChild->m_pParent == nullptr)
            {
                // Refused without an exception (a container that holds only
                // so many children): it belongs to nobody and is freed.
                delete pChild;
                continue;
            }
            pChild->ConnectToDataPool();
            if (pChild->m_pLayouter != nullptr)
                pChild->m_pLayouter->ObjectGeometryChanged(LAYOUT_ALL);
            bChildrenUnplaced = bChildrenUnplaced && pChild->m_pLayouter == nullptr;
        }
        catch (CGUIStreamingControlException& e)
        {
            // The tree read so far travels up with the exception: each
            // enclosing composite adopts the part below it.
            m_pCheckedChild = nullptr;
            if (pFactoryManager->IsBlockMissing() && !pFactoryManager->IsReadRefused())
                ReportMissingChildren(iChildCount, i);
            CGUIObject* pPart = e.GetStreamedObject();
            try
            {
                AddObject(pPart);
            }
            catch (...)
            {
                // A container that refuses the part cannot keep it; it is freed.
            }
            if (pPart != nullptr && pPart->m_pParent != this)
                delete pPart;
            // The tree read so far is laid out as if the read had ended here.
            EndDeferredLayout(true);
            e.SetStreamedObject(this);
            throw;
        }
        catch (...)
        {
            // The failed child is skipped. One that was read but refused
            // (a container that takes only certain children) belongs to
            // nobody and is freed.
            m_pCheckedChild = nullptr;
            if (pChild != nullptr && pChild->m_pParent != this)
                delete pChild;
        }
    }
    // The layout that ends the read follows at once when the composite lays itself out: a layout that
    // waited to the end settles, so one layout leaves what two give.
    const bool bLaysOutAtEnd = m_pLayouter != nullptr && !m_pLayouter->IsDrivenByParent();
    EndDeferredLayout(!bLaysOutAtEnd);
    m_bReadSubtreeSettles = bChildrenSettle && IsSettlingLayouter(m_pLayouter);
    m_bReadChildrenUnplaced = bChildrenUnplaced;
    if (bLaysOutAtEnd)
        ApplyLayout(LAYOUT_ALL);

    CGUIStreamReader::GetInstance()->DeleteCommentTag("/Children");
    ConnectToDataPool();
    // The layout at the end arranges the children within the composite's
    // own size (a group layouter that does not follow the parent), and the
    // children's layouters read no more than their parent's size, except
    // the one that aligns to the absolute position. A binding delivers its
    // value at once, and what that runs may change the tree: a composite
    // that got a connector is laid out again as it joins.
    m_bLaidOutAtReadEnd = bLaysOutAtEnd && m_bReadSubtreeSettles && !bChildAlignsToParent &&
                          m_pLayouter->IsGroupLayouter() && m_pDataPoolConnector == nullptr &&
                          typeid(*this) == typeid(CGUICompositeObject);
}

void CGUICompositeObject::ReportMissingChildren(const int32_t& iChildCount, const int32_t& iRead)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    LogError(GetTagName() + "::ReadFromStream: ChildCount is " + Qo_String(static_cast<int>(iChildCount)) +
             ", but the blocks of the children end after " + Qo_String(static_cast<int>(iRead)) + " at line " +
             Qo_String(static_cast<unsigned>(pReader->GetLineNumber())) + ".\n");
    CGUIComponentRegistry::GetInstance()->GetFactoryManager()->RefuseRead();
}

void CGUICompositeObject::RefuseMissingChildren(const int32_t& iChildCount, const int32_t& iRead)
{
    ReportMissingChildren(iChildCount, iRead);
    throw CGUIStreamingControlException(Qo_String(), static_cast<int>(CGUIStreamReader::GetInstance()->GetLineNumber()),
                                        Qo_String(), Qo_String(), nullptr);
}

bool CGUICompositeObject::AlignsToParent(const CGUIObject* pChild)
{
    return pChild->m_pLayouter != nullptr && typeid(*pChild->m_pLayouter) == typeid(CGUILayouterAlignToParent);
}

bool CGUICompositeObject::JoinsLaidOut(CGUIObject* pObject) const
{
    if (pObject != m_pCheckedChild || !m_bCheckedChildSettles || typeid(*pObject) != typeid(CGUICompositeObject))
        return false;
    auto* pComposite = static_cast<CGUICompositeObject*>(pObject);
    const bool bLaidOut = pComposite->m_bLaidOutAtReadEnd;
    pComposite->m_bLaidOutAtReadEnd = false;
    return bLaidOut;
}

bool CGUICompositeObject::IsSettlingLayouter(const CGUILayouter* pLayouter)
{
    if (pLayouter == nullptr)
        return true;
    const std::type_info& type = typeid(*pLayouter);
    return type == typeid(CGUILayouterAnchor) || type == typeid(CGUILayouterAlignToParent) ||
           type == typeid(CGUILayouterPercentage) || type == typeid(CGUILayouterGrid) ||
           type == typeid(CGUILayouterList) || type == typeid(CGUILayouterReposition);
}

bool CGUICompositeObject::SettlesWithChild(const CGUIObject* pObject, const CGUIObject* pChild, bool bFirst)
{
    const CGUILayouter* pLayouter = pObject->m_pLayouter;
    if (pLayouter == nullptr)
        return true;
    const std::type_info& type = typeid(*pLayouter);
    // A stack that resizes its composite to the children moves them on at
    // every layout when a child follows the composite's size; a child
    // without a layouter, or with one that arranges its own children within
    // its own size, does not. The sizes the stack sums up must stay finite,
    // too: a sum that is not keeps the size of the layout before.
    if (type == typeid(CGUILayouterReposition))
    {
        const auto* pStack = static_cast<const CGUILayouterReposition*>(pLayouter);
        if (!pStack->GetResizeObject())
            return true;
        constexpr float SafeSize = 1e20f;
        return !FollowsParentSize(pChild->m_pLayouter) && std::isfinite(pStack->GetGapBetweenChildren()) &&
               std::isfinite(pStack->GetBorderSpace()) && std::fabs(pChild->m_fWidth) <= SafeSize &&
               std::fabs(pChild->m_fHeight) <= SafeSize;
    }
    // Behind a hidden first child, a first shown child too large for the
    // list starts a line at its own edge, wherever the last layout left it,
    // and moves on with every layout.
    if (type == typeid(CGUILayouterList))
        return !bFirst || !pChild->m_bInvisible;
    return true;
}

bool CGUICompositeObject::FollowsParentSize(const CGUILayouter* pLayouter)
{
    if (pLayouter == nullptr)
        return false;
    const std::type_info& type = typeid(*pLayouter);
    if (type == typeid(CGUILayouterGrid) || type == typeid(CGUILayouterList) || type == typeid(CGUILayouterReposition))
        return static_cast<const CGUIGroupLayouter*>(pLayouter)->GetTakeOverParentLayout();
    return true;
}

bool CGUICompositeObject::SubtreeSettles(const CGUIObject* pObject)
{
    // A layout of the composite can change the size of a child, which lays
    // out the child's subtree in turn.
    if (!IsSettlingLayouter(pObject->m_pLayouter))
        return false;
    if (!pObject->IsComposite())
        return true;
    const auto* pComposite = static_cast<const CGUICompositeObject*>(pObject);
    for (auto* pNode = pComposite->m_Children.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIObject* pChild = pNode->m_Element;
        if (!SettlesWithChild(pObject, pChild, pNode->m_pPrevious == nullptr) || !SubtreeSettles(pChild))
            return false;
    }
    return true;
}

bool CGUICompositeObject::ReadChildSettles(const CGUIObject* pChild)
{
    // A composite of this class found it while it read its children; any
    // other class may have changed its subtree after that, or read it in
    // its own way.
    if (typeid(*pChild) == typeid(CGUICompositeObject))
        return static_cast<const CGUICompositeObject*>(pChild)->m_bReadSubtreeSettles;
    return SubtreeSettles(pChild);
}

bool CGUICompositeObject::LaysOutOnceOnJoining(const CGUIObject* pObject) const
{
    if (pObject != m_pCheckedChild || !m_bCheckedChildSettles || pObject->m_pLayouter == nullptr)
        return false;
    // Only the two classes whose ApplyLayout is known: it starts with the
    // object's own layouter unless a composite's layouter follows its parent.
    const std::type_info& type = typeid(*pObject);
    if (type == typeid(CGUIObject))
        return IsSettlingLayouter(pObject->m_pLayouter);
    return type == typeid(CGUICompositeObject) && IsSettlingLayouter(pObject->m_pLayouter) &&
           !pObject->m_pLayouter->IsDrivenByParent();
}

bool CGUICompositeObject::CanDeferLayout() const
{
    // The children are checked as they come (AddObject).
    return typeid(*this) == typeid(CGUICompositeObject) && IsSettlingLayouter(m_pLayouter);
}

void CGUICompositeObject::EndDeferredLayout(bool bLayOut)
{
    const bool bDue = m_bLayoutDue;
    m_bDeferLayout = false;
    m_bLayoutDue = false;
    if (!bLayOut || !bDue)
        return;
    // The last child read joined laid out; where no layouter of this
    // composite can change it first, its own layout would give the same.
    const bool bOwnLayouterRuns = m_pLayouter != nullptr && !m_pLayouter->IsDrivenByParent();
    if (m_pLastJoinedLaidOut != nullptr && !bOwnLayouterRuns && m_Children.GetCount() > 0 &&
        m_Children.GetLast() == m_pLastJoinedLaidOut)
        LayOutLeavingOut(LAYOUT_ALL, m_pLastJoinedLaidOut);
    else
        ApplyLayout(LAYOUT_ALL);
}
