/*
 * Lays out children of differing sizes in a row or column like a drum and brings one of them to a
 * snapping position. The state has two forms: a child index with turns and a rest, and a single
 * running position; EntryToPosition and PositionToEntry convert between them. Drags and animation
 * ticks change the position, turn it into a current child and an offset, and
 * AdjustNodesRelativePositions then places the children from these two. m_Current and
 * m_uiCurrentIndex must name the same child. A new index goes to the data pool at once, or when
 * the animation stops if one is running.
 */
#include "CGUIWheelContainer.h"

#include "CDataPoolConnector.h"
#include "CGUIComponentRegistry.h"
#include "CGUIControlFrame.h"
#include "CGUIEasing.h"
#include "CGUIEventHandler.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <cmath>
#include <cstdint>

namespace
{
// The version WriteToStream puts out. A field added to the stream needs a higher number here and a
// version check in ReadFromStream, as the drag distances have, or older streams are read out of
// step.
constexpr unsigned WHEEL_CONTAINER_CLASS_VERSION = 2;
constexpr unsigned WHEEL_CONTAINER_OLDEST_VERSION = 0;
// The drag distances are streamed from this version on.
constexpr unsigned WHEEL_CONTAINER_DISTANCES_VERSION = 2;
// Sets only how often DoAnimate is called. The progress comes from the clock, so another interval
// changes the smoothness and not the duration.
constexpr unsigned WHEEL_CONTAINER_ANIMATION_INTERVAL = 10;

Qo_UInt32 WheelContainerNow()
{
    return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
}

void LogWheelContainerWalkError()
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ", Qo_String("CGUIWheelContainer::AdjustNodesRelativePositions Iter OutOfRange!\n"), "", "");
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIWheelContainer::CGUIWheelContainer(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitContainer();
}

CGUIWheelContainer::CGUIWheelContainer() : CGUICompositeObject()
{
    InitContainer();
}

// Shared by both constructors. A container made for streaming therefore has valid defaults too,
// which matters for fields that an old stream lacks.
void CGUIWheelContainer::InitContainer()
{
    m_uiCurrentIndex = 0;
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
    m_uiStartIndex = 0;
    m_iStartTurns = 0;
    m_fStartOffset = 0.0f;
    m_uiTargetIndex = 0;
    m_iTargetTurns = 0;
    m_fTargetOffset = 0.0f;
    m_bCyclic = true;
    m_uiLastMoveTime = 0;
    m_uiButtonDownTime = 0;
    m_fButtonDownX = 0.0f;
    m_fButtonDownY = 0.0f;
    m_fDragDistance = 0.0f;
    m_uiOrientation = VERTICAL;
    m_iEasingType = CGUIEasing::EASE_OUT_EXPO;
    // In the unit of the timer's GetTime, since DoAnimate sets it against a difference of two such
    // times.
    m_fEasingDuration = 1500.0f;
    m_NinePatch = CGUINinePatch();
    m_fSnappingPosition = 0.0f;
    m_fMinimumDragDistance = 10.0f;
    m_fSwipeDistance = 20.0f;
    m_fPosition = 0.0f;
    m_bCenterChildren = true;
    m_bIndexHeldBack = false;
    m_Current.IterateFromBegin(Children());
    static const Qo_String& ClassTagName = MakeClassTagName("GUIWheelContainer");
    SetClassTagName(ClassTagName);
}

CGUIWheelContainer::~CGUIWheelContainer()
{
    // Only the timer is stopped here. StopAnimation would also publish a held back index, and so
    // notify observers with an object that is being destroyed.
    CGUIControlFrame::StopTimer(this);
    // The iterator leaves the child list before the composite deletes the
    // children.
    m_Current.SetList(nullptr);
}

Qo_TListDoubleLinked<CGUIObject*>& CGUIWheelContainer::Children()
{
    // Registering an iterator changes nothing of the list's contents.
    return const_cast<Qo_TListDoubleLinked<CGUIObject*>&>(GetChildList());
}

// --- settings --------------------------------------------------------------------------

void CGUIWheelContainer::SetOrientation(Qo_UInt32 uiOrientation)
{
    m_uiOrientation = uiOrientation;
    UpdateContainer();
}

// Keeps the current child and its offset and only places the others anew, unlike SetOrientation
// and SetSnappingPosition, which bring the current child back to the snapping position.
void CGUIWheelContainer::SetCyclic(bool bCyclic)
{
    m_bCyclic = bCyclic;
    AdjustNodesRelativePositions();
}

void CGUIWheelContainer::SetSnappingPosition(float fPosition)
{
    m_fSnappingPosition = fPosition;
    UpdateContainer();
}

void CGUIWheelContainer::SetCenterChildren(bool bCenter)
{
    m_bCenterChildren = bCenter;
    AdjustNodesRelativePositions();
}

void CGUIWheelContainer::SetDragDistances(float fMinimumDragDistance, float fSwipeDistance)
{
    m_fMinimumDragDistance = fMinimumDragDistance;
    m_fSwipeDistance = fSwipeDistance;
}

// DoAnimate reads both values at every tick, so a change also acts on an animation that is already
// running.
void CGUIWheelContainer::SetEasing(int iEasingType, float fDuration)
{
    m_iEasingType = iEasingType;
    m_fEasingDuration = fDuration;
}

// --- children --------------------------------------------------------------------------

float CGUIWheelContainer::ExtentOf(const CGUIObject* pChild) const
{
    return m_uiOrientation == HORIZONTAL ? pChild->GetWidth() : pChild->GetHeight();
}

float CGUIWheelContainer::GetTotalExtent() const
{
    // Summed anew at each call, so a child that changed its size counts with the new size at the
    // next layout or conversion.
    float fTotal = 0.0f;
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        fTotal += ExtentOf(pNode->m_Element);
    return fTotal;
}

CGUIObject* CGUIWheelContainer::ChildAt(Qo_UInt32 uiIndex) const
{
    return GetChild(uiIndex);
}

CGUIWheelContainer::ChildIterator CGUIWheelContainer::IteratorOn(const CGUIObject* pChild)
{
    ChildIterator iterator(Children());
    iterator.IterateFromBegin();
    while (iterator.GetNode() != nullptr && *iterator != pChild)
        iterator.Next();
    return iterator;
}

CGUIWheelContainer::ChildIterator CGUIWheelContainer::IteratorAt(Qo_UInt32 uiIndex)
{
    ChildIterator iterator(Children());
    iterator.IterateFrom(GetChildList().GetNodeAt(uiIndex));
    return iterator;
}

// Keeps the focus on the same child, not on the same index. If a child before the current one
// goes, index 2 becomes 1, and SetFocussedNode passes the new index on although the focussed child
// is unchanged.
void CGUIWheelContainer::RefocusAfterChange()
{
    CGUIObject* pCurrent = m_Current.GetNode() != nullptr ? *m_Current : ChildAt(0);
    SetFocussedNode(IteratorOn(pCurrent));
    AdjustNodesRelativePositions();
}

bool CGUIWheelContainer::AddObject(CGUIObject* pObject)
{
    const bool bAdded = CGUICompositeObject::AddObject(pObject);
    if (GetChildCount() != 0)
        RefocusAfterChange();
    return bAdded;
}

bool CGUIWheelContainer::RemoveObject(CGUIObject* pObject)
{
    const bool bRemoved = CGUICompositeObject::RemoveObject(pObject);
    if (GetChildCount() != 0)
        RefocusAfterChange();
    return bRemoved;
}

// --- focus -----------------------------------------------------------------------------

Qo_UInt32 CGUIWheelContainer::GetIndexOfNode(const ChildIterator& iterator) const
{
    unsigned uiIndex = 0;
    // The result 0 stands for the first child as well as for a node outside the list.
    // SetFocussedNode has to tell the two apart and therefore asks the list itself.
    return GetChildList().GetIndexOfNode(iterator.GetNode(), uiIndex) ? uiIndex : 0;
}

void CGUIWheelContainer::Publish()
{
    // Cleared before the observers are called, so that a StopAnimation reached from one of them
    // does not publish the same index again.
    m_bIndexHeldBack = false;
    if (m_pDataPoolConnector == nullptr)
        return;
    m_pDataPoolConnector->NotifyObservers(CGUIValue(m_uiCurrentIndex), this, 0, 0);
}

// Sets index and iterator together, which keeps them on the same child. An empty iterator changes
// nothing; a node from elsewhere puts the focus on the first child without publishing.
void CGUIWheelContainer::SetFocussedNode(const ChildIterator& iterator)
{
    if (iterator.GetNode() == nullptr)
        return;
    // Only a node of the child list is taken over.
    unsigned uiIndex = 0;
    if (!GetChildList().GetIndexOfNode(iterator.GetNode(), uiIndex))
    {
        m_uiCurrentIndex = 0;
        m_Current.IterateFromBegin(Children());
        return;
    }
    // The list keeps the iterator's neighbours current, so the same child
    // at the same index is the same focus.
    if (uiIndex == m_uiCurrentIndex && iterator.GetNode() == m_Current.GetNode())
        return;
    m_uiCurrentIndex = uiIndex;
    m_Current.SetList(&Children());
    m_Current.IterateFrom(iterator.GetNode());
    // An animation may pass many children on its way. Their indices are not published one by one;
    // the flag makes StopAnimation send the index that is current at the end.
    if (IsAnimating())
        m_bIndexHeldBack = true;
    else
        Publish();
}

void CGUIWheelContainer::SetCurrentIndex(Qo_UInt32 uiIndex)
{
    if (m_Current.GetNode() != nullptr && uiIndex == m_uiCurrentIndex)
        return;
    SetFocussedNode(IteratorAt(uiIndex));
}

Qo_UInt32 CGUIWheelContainer::GetCurrentIndex() const
{
    return m_uiCurrentIndex;
}

Qo_UInt32 CGUIWheelContainer::GetFocussedIndex() const
{
    return GetCurrentIndex();
}

CGUIWheelContainer::ChildIterator CGUIWheelContainer::GetFocussedIterator() const
{
    return m_Current;
}

void CGUIWheelContainer::GetNextNodeCyclic(ChildIterator& iterator, bool& bWrapped)
{
    bWrapped = iterator.NextCyclic();
}

void CGUIWheelContainer::GetPreviousNodeCyclic(ChildIterator& iterator)
{
    iterator.PreviousCyclic();
}

float CGUIWheelContainer::GetOffset() const
{
    return m_uiOrientation != HORIZONTAL ? m_fOffsetY : m_fOffsetX;
}

void CGUIWheelContainer::SetOffset(float fOffset)
{
    if (m_uiOrientation != HORIZONTAL)
        m_fOffsetY = fOffset;
    else
        m_fOffsetX = fOffset;
}

// Brings index, iterator, offset and position into line after a setting or a whole stream has
// changed. An index beyond the children wraps, so 7 with five children becomes 2. Both offsets are
// cleared first, because after a change of orientation the one across the wheel would still shift
// the children.
void CGUIWheelContainer::UpdateContainer()
{
    const Qo_UInt32 uiCount = GetChildCount();
    // A stream may name any index: it is taken round the children.
    if (uiCount != 0 && m_uiCurrentIndex >= uiCount)
        m_uiCurrentIndex %= uiCount;
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
    m_fPosition = EntryToPosition(static_cast<int>(m_uiCurrentIndex), 0, m_fSnappingPosition);
    // The layout starts from the current child, so that child stands at the
    // snapping position (and the next small drag starts from it).
    if (uiCount != 0)
    {
        ChildIterator current = IteratorAt(m_uiCurrentIndex);
        if (current.GetNode() != m_Current.GetNode())
        {
            m_Current = current;
            Publish();
        }
    }
    SetOffset(m_fSnappingPosition);
    AdjustNodesRelativePositions();
}

void CGUIWheelContainer::SetFocussedIndex(Qo_UInt32 uiIndex)
{
    if (uiIndex == GetFocussedIndex() && m_Current.GetNode() != nullptr)
        return;
    // Stopped before the index is set: SetFocussedNode then sees no animation and publishes the
    // new index directly. An index beyond the children also ends the animation but moves nothing.
    StopAnimation();
    if (uiIndex >= GetChildCount())
        return;
    SetCurrentIndex(uiIndex);
    SetOffset(m_fSnappingPosition);
    AdjustNodesRelativePositions();
}

// Records start and target for DoAnimate and leaves the current index to the ticks. A cyclic wheel
// takes the shorter way round, one with ends the direct way.
void CGUIWheelContainer::SetFocussedIndexAnimated(Qo_UInt32 uiIndex)
{
    const Qo_UInt32 uiCount = GetChildCount();
    if (uiCount == 0 || uiIndex >= uiCount)
        return;
    StopAnimation();
    if (uiIndex == m_uiCurrentIndex)
        return;
    const float fHalf = GetTotalExtent() * 0.5f;
    m_uiStartIndex = m_uiCurrentIndex;
    m_iStartTurns = 0;
    m_fStartOffset = GetOffset();
    float fStart = EntryToPosition(static_cast<int>(m_uiCurrentIndex), 0, GetOffset());
    // Positions fall as the index grows. With four children of 50 and a snapping position of 0,
    // child 3 stands at -150, below -100, and is counted one turn on at 50. The way to child 0 is
    // then -50, one child instead of three.
    if (fStart < -fHalf)
    {
        m_iStartTurns = 1;
        fStart += GetTotalExtent();
    }
    float fDistance = EntryToPosition(static_cast<int>(uiIndex), 0, m_fSnappingPosition) - fStart;
    // Half the total is the longest way needed on a cyclic wheel. With the same four children,
    // going from 0 to 3 gives -150, which becomes +50.
    if (m_bCyclic && std::fabs(fDistance) > fHalf)
        fDistance += fDistance > 0.0f ? -2.0f * fHalf : 2.0f * fHalf;
    int iTarget = 0;
    PositionToEntry(fStart + fDistance, iTarget, m_iTargetTurns, m_fTargetOffset);
    m_uiTargetIndex = static_cast<Qo_UInt32>(iTarget);
    // Without wrapping, start and target must lie in the same turn, or the animation would run
    // across the ends.
    if (!m_bCyclic)
    {
        m_iStartTurns = 0;
        m_iTargetTurns = 0;
    }
    StartAnimation();
}

// --- positions -------------------------------------------------------------------------

float CGUIWheelContainer::EntryToPosition(int iIndex, int iTurns, float fRest) const
{
    // Gives the position at which child iIndex stands fRest behind the origin. With extents 10, 20
    // and 30, index 2 with no turn and rest 5 gives 5 - 30 = -25.
    const int iCount = static_cast<int>(GetChildCount());
    int iInRange = iIndex;
    if (iInRange < 0)
        iInRange += iCount;
    else if (iInRange >= iCount)
        iInRange -= iCount;
    float fBefore = 0.0f;
    float fFromIndex = 0.0f;
    int k = 0;
    for (auto* pNode = GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++k)
    {
        const float fExtent = ExtentOf(pNode->m_Element);
        if (k < iInRange)
            fBefore += fExtent;
        if (k >= iIndex)
            fFromIndex += fExtent;
    }
    // A negative turn means that the child stands before the first one. Its position is the rest
    // plus all extents from the child to the end: index 2, turn -1 and rest 5 give 5 + 30 = 35.
    if (iTurns < 0)
        return fRest + fFromIndex;
    return fRest - fBefore + static_cast<float>(iTurns) * GetTotalExtent();
}

// Finds the child at or next after the origin and how far behind the origin it starts, the rest.
// The walk is needed because extents differ, so no division can give the index.
void CGUIWheelContainer::PositionToEntry(float fPosition, int& iIndex, int& iTurns, float& fRest) const
{
    const int iCount = static_cast<int>(GetChildCount());
    const float fTotal = GetTotalExtent();
    float a = fPosition;
    // Takes off one whole turn at most: with a total of 60, -70 becomes -10. The caller must not
    // be further out than that.
    if (a < -fTotal)
        a += fTotal;
    if (a > fTotal)
        a -= fTotal;
    iIndex = 0;
    iTurns = 0;
    if (a >= 0.0f)
    {
        // A position above 0 uncovers children from the end of the list. With extents 10, 20 and
        // 30, position 35 passes the last child and gives index 2, turn -1 and rest 5; position 5
        // passes none and stays at index 0.
        for (int k = iCount - 1; k >= 0; --k)
        {
            const float fExtent = ExtentOf(GetChild(static_cast<Qo_UInt32>(k)));
            if (a - fExtent < 0.0f)
                break;
            a -= fExtent;
            if (--iIndex < 0)
            {
                iIndex += iCount;
                --iTurns;
            }
        }
    }
    else
    {
        // Below 0, children are passed from the front until the rest is no longer negative. With
        // the same extents, -25 becomes -15 after child 0 and 5 after child 1, which gives index 2
        // and rest 5.
        for (int k = 0; k < iCount; ++k)
        {
            if (++iIndex >= iCount)
            {
                iIndex -= iCount;
                ++iTurns;
            }
            a += ExtentOf(GetChild(static_cast<Qo_UInt32>(k)));
            if (a >= 0.0f)
                break;
        }
    }
    fRest = a;
}

void CGUIWheelContainer::MoveToPosition()
{
    int iIndex = 0;
    int iTurns = 0;
    float fRest = 0.0f;
    PositionToEntry(m_fPosition, iIndex, iTurns, fRest);
    if (m_bCyclic || (iIndex >= 0 && iIndex < static_cast<int>(GetChildCount())))
    {
        SetCurrentIndex(static_cast<Qo_UInt32>(iIndex));
        SetOffset(fRest);
    }
    AdjustNodesRelativePositions();
}

// --- layout ----------------------------------------------------------------------------

void CGUIWheelContainer::AdjustNodesRelativePositions()
{
    // Places each child once, starting at the current one and following the list round. The order
    // of the steps matters, as each child's place is the sum of the extents laid out before it.
    const Qo_UInt32 uiCount = GetChildCount();
    if (uiCount == 0)
        return;
    const bool bHorizontal = m_uiOrientation == HORIZONTAL;
    const float fTotal = GetTotalExtent();
    ChildIterator iterator = m_Current;
    float fX = 0.0f;
    float fY = 0.0f;
    // A positive offset leaves a gap before the current child, which the previous one fills. With
    // heights of 50 and an offset of 15 it goes to -35 and the current child to 15. The first
    // child of a wheel with ends has no previous one, so the gap stays.
    if ((m_bCyclic || m_uiCurrentIndex != 0) && (m_fOffsetX > 0.0f || m_fOffsetY > 0.0f))
    {
        GetPreviousNodeCyclic(iterator);
        if (iterator.GetNode() == nullptr)
            LogWheelContainerWalkError();
        else if (bHorizontal)
            fX = -(*iterator)->GetWidth();
        else
            fY = -(*iterator)->GetHeight();
    }
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        if (iterator.GetNode() == nullptr)
        {
            LogWheelContainerWalkError();
            break;
        }
        CGUIObject* pChild = *iterator;
        pChild->SetXPos(fX + m_fOffsetX);
        pChild->SetYPos(fY + m_fOffsetY);
        if (m_bCenterChildren)
        {
            if (bHorizontal)
                pChild->SetYPos((GetHeight() - pChild->GetHeight()) * 0.5f);
            else
                pChild->SetXPos((GetWidth() - pChild->GetWidth()) * 0.5f);
        }
        if (bHorizontal)
            fX += pChild->GetWidth();
        else
            fY += pChild->GetHeight();
        bool bWrapped = false;
        GetNextNodeCyclic(iterator, bWrapped);
        // With ends, the children from the list's start belong before the current one and not
        // after the last. Four children of 50 with child 2 current at offset 0: children 2 and 3
        // go to 0 and 50, then 100 - 200 puts child 0 at -100 and child 1 at -50.
        if (bWrapped && !m_bCyclic)
        {
            if (bHorizontal)
                fX -= fTotal;
            else
                fY -= fTotal;
        }
    }
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIWheelContainer::DoButtonDown(const float& fX, const float& fY)
{
    if (GetChildCount() == 0)
        return false;
    if (IsAnimating())
    {
        // The run-out jumps to its end.
        StopAnimation();
        SetCurrentIndex(m_uiTargetIndex);
        SetOffset(m_fSnappingPosition);
        AdjustNodesRelativePositions();
    }
    m_fButtonDownX = fX;
    m_fButtonDownY = fY;
    m_uiButtonDownTime = WheelContainerNow();
    m_fDragDistance = 0.0f;
    // DoDrag adds its steps to this position, so it has to be set anew at every press.
    m_fPosition = EntryToPosition(static_cast<int>(m_uiCurrentIndex), 0, m_fSnappingPosition);
    return true;
}

bool CGUIWheelContainer::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    // Nothing to measure the clamp and the swipe by: the parents may take it.
    if (GetChildCount() == 0)
        return false;
    float fDelta = 0.0f;
    if (m_uiOrientation == HORIZONTAL)
    {
        // Measured from the press point at every step. Steps within the distance return false and
        // are not added to the position, so the children do not jump when the drag takes hold.
        if (std::fabs(m_fButtonDownX - fX) < m_fMinimumDragDistance)
            return false;
        fDelta = fDx;
    }
    else if (m_uiOrientation == VERTICAL)
    {
        if (std::fabs(m_fButtonDownY - fY) < m_fMinimumDragDistance)
            return false;
        fDelta = fDy;
    }
    else
    {
        return false;
    }
    m_uiLastMoveTime = WheelContainerNow();
    m_fPosition += fDelta;
    // The sign of this sum tells DoDragEnd which way the drag went. It also counts movement that
    // the clamp below takes off the position.
    m_fDragDistance += fDelta;
    const float fTotal = GetTotalExtent();
    if (!m_bCyclic)
    {
        // The position at which the last child stands at the snapping position. Four children of
        // 50 and a snapping position of 0 allow -150 to 0.
        const float fLowest = m_fSnappingPosition + ExtentOf(ChildAt(GetChildCount() - 1)) - fTotal;
        if (m_fPosition < fLowest)
            m_fPosition = fLowest;
        if (m_fPosition > m_fSnappingPosition)
            m_fPosition = m_fSnappingPosition;
    }
    else
    {
        // A whole turn gives the same picture, so the position is kept within one total on either
        // side of 0, the range PositionToEntry works in.
        if (m_fPosition < -fTotal)
            m_fPosition += fTotal;
        if (m_fPosition > fTotal)
            m_fPosition -= fTotal;
    }
    MoveToPosition();
    return true;
}

bool CGUIWheelContainer::DoDragEnd(const float&, const float&)
{
    const Qo_UInt32 uiCount = GetChildCount();
    if (uiCount == 0)
        return false;
    // Taken from the child and offset on display, so the animation starts exactly where the drag
    // left the children.
    const float fPosition = EntryToPosition(static_cast<int>(m_uiCurrentIndex), 0, GetOffset());
    m_uiStartIndex = m_uiCurrentIndex;
    m_iStartTurns = 0;
    m_fStartOffset = GetOffset();
    int iTarget = 0;
    PositionToEntry(fPosition, iTarget, m_iTargetTurns, m_fTargetOffset);
    const float fPast = m_fTargetOffset - m_fSnappingPosition;
    m_fTargetOffset = m_fSnappingPosition;
    const float fExtent = ExtentOf(ChildAt(m_uiCurrentIndex < uiCount ? m_uiCurrentIndex : 0));
    // With extents of 50, a swipe distance of 20 and a snapping position of 0, start at child 1.
    // Dragged by +25, the rest is 25 and child 0 becomes the target; by +15, child 1 stays.
    // Dragged by -25, child 2 is found with rest 25, and 50 - 25 is over 20, so it stays the
    // target; by -15, its rest is 35 and the target goes back to child 1.
    const bool bStays = m_fDragDistance > 0.0f ? fPast <= m_fSwipeDistance : fExtent - fPast > m_fSwipeDistance;
    if (!bStays)
    {
        // Going back from the first child leads to the last one a turn earlier, so that the
        // animation goes on in the direction of the drag and not through all children.
        if (--iTarget < 0)
        {
            iTarget = static_cast<int>(uiCount) - 1;
            --m_iTargetTurns;
        }
    }
    m_uiTargetIndex = static_cast<Qo_UInt32>(iTarget);
    if (!m_bCyclic)
        m_iTargetTurns = 0;
    StartAnimation();
    return true;
}

bool CGUIWheelContainer::IsDragObject() const
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasEventHandler())
        return false;
    // A press on a child makes the child the drag object; its drag steps
    // come up to the container all the same.
    const CGUIObject* pDragged = pRegistry->GetEventHandler()->GetDragObject();
    return pDragged == this || IsDescendantOf(pDragged, this);
}

bool CGUIWheelContainer::SetValue(const CGUIValue& value)
{
    // The finger decides while it drags the children.
    if (!IsDragObject())
        SetFocussedIndexAnimated(static_cast<Qo_UInt32>(value.ToInt()));
    return true;
}

// --- animation -------------------------------------------------------------------------

void CGUIWheelContainer::StartAnimation()
{
    // From here on this is the start time of the animation. The timer is started only if none
    // runs, but the time is set in either case.
    m_uiLastMoveTime = WheelContainerNow();
    if (!IsAnimating())
        CGUIControlFrame::StartTimer(this, WHEEL_CONTAINER_ANIMATION_INTERVAL);
}

void CGUIWheelContainer::StopAnimation()
{
    CGUIControlFrame::StopTimer(this);
    // However the run-out ends, the data pool learns where it left the
    // children.
    if (m_bIndexHeldBack)
        Publish();
}

void CGUIWheelContainer::DoAnimate(const float&)
{
    // The unsigned difference stays right when the clock runs over between start and tick.
    const Qo_UInt32 uiElapsed = WheelContainerNow() - m_uiLastMoveTime;
    const float fFrom = EntryToPosition(static_cast<int>(m_uiStartIndex), m_iStartTurns, m_fStartOffset);
    const float fTo = EntryToPosition(static_cast<int>(m_uiTargetIndex), m_iTargetTurns, m_fTargetOffset);
    CGUIEasing easing;
    m_fPosition = easing.Ease(static_cast<unsigned>(m_iEasingType), static_cast<float>(uiElapsed), fFrom, fTo - fFrom,
                              m_fEasingDuration);
    int iIndex = 0;
    int iTurns = 0;
    float fRest = 0.0f;
    PositionToEntry(m_fPosition, iIndex, iTurns, fRest);
    // On a wheel with ends, a position before the first child gives a turn of -1 and an index from
    // the end of the list. Taking that index would make the focus jump to the other end.
    if (m_bCyclic || iTurns == 0)
        SetCurrentIndex(static_cast<Qo_UInt32>(iIndex));
    SetOffset(fRest);
    AdjustNodesRelativePositions();
    // The comparison is strict: with a duration of 1500 the tick at 1500 goes on and the first
    // later one stops. It comes after the layout, so the index published by StopAnimation is the
    // one on display.
    if (static_cast<int64_t>(Qo_TruncateToInt(m_fEasingDuration)) < static_cast<int64_t>(uiElapsed))
        StopAnimation();
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIWheelContainer::DoDraw()
{
    // The object's alpha is the back end's current alpha while it paints.
    if (m_BackgroundImage.Get() != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(m_BackgroundImage.Get(), GetAbsRect(),
                                                                             m_NinePatch, 255);
    return false;
}

// --- streaming -------------------------------------------------------------------------

void CGUIWheelContainer::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_WHEELCONTAINER, WHEEL_CONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIWheelContainer");
    // ReadFromStream takes the fields in this very order, so both have to be changed together.
    pWriter->WriteUInt(m_uiOrientation, "Orientation");
    pWriter->WriteBool(m_bCyclic, "Cyclic");
    pWriter->WriteFloat(m_fSnappingPosition, "SnappingPosition");
    pWriter->WriteFloat(m_fMinimumDragDistance, "MinimumDragDistance");
    pWriter->WriteFloat(m_fSwipeDistance, "SwipeDistance");
    pWriter->WriteUInt(m_uiCurrentIndex, "CurrentIndex");
    pWriter->WriteBool(m_bCenterChildren, "CenterChildren");
    pWriter->WriteImageID(m_BackgroundImage.Get(), "BackgroundImageID");
    m_NinePatch.WriteToStream();
    pWriter->WriteInt(m_iEasingType, "EasingType");
    // Written as a whole number; a fraction of the duration is lost.
    pWriter->WriteInt(Qo_TruncateToInt(m_fEasingDuration), "EasingDuration");
    pWriter->WriteCommentTag("/GUIWheelContainer");
    WriteClassFooter(bWriteClassID);
}

void CGUIWheelContainer::ReadFromStream()
{
    m_Current.IterateFromBegin(Children());
    const ImageResource_t held = m_BackgroundImage.Get();
    m_BackgroundImage.Release();
    try
    {
        const uint32_t uiVersion =
            ReadAndCheckClassVersion(WHEEL_CONTAINER_CLASS_VERSION, WHEEL_CONTAINER_OLDEST_VERSION);
        CGUICompositeObject::ReadFromStream();
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        pReader->DeleteCommentTag("GUIWheelContainer");
        // Everything is read into locals first. If a read throws, the container's own settings are
        // still untouched.
        const Qo_UInt32 uiOrientation = pReader->ReadUInt("Orientation");
        const bool bCyclic = pReader->ReadBool("Cyclic");
        const float fSnappingPosition = pReader->ReadFloat("SnappingPosition");
        float fMinimumDragDistance = m_fMinimumDragDistance;
        float fSwipeDistance = m_fSwipeDistance;
        // Streams of versions 0 and 1 go straight on to the current index. For them the container
        // keeps the distances it has.
        if (uiVersion >= WHEEL_CONTAINER_DISTANCES_VERSION)
        {
            fMinimumDragDistance = pReader->ReadFloat("MinimumDragDistance");
            fSwipeDistance = pReader->ReadFloat("SwipeDistance");
        }
        const Qo_UInt32 uiCurrentIndex = pReader->ReadUInt("CurrentIndex");
        const bool bCenterChildren = pReader->ReadBool("CenterChildren");
        const ImageResource_t background = pReader->ReadImageID("BackgroundImageID");
        CGUINinePatch ninePatch;
        ninePatch.ReadFromStream();
        const int iEasingType = pReader->ReadInt("EasingType");
        const int iEasingDuration = pReader->ReadInt("EasingDuration");
        pReader->DeleteCommentTag("/GUIWheelContainer");

        m_uiOrientation = uiOrientation;
        m_bCyclic = bCyclic;
        m_fSnappingPosition = fSnappingPosition;
        m_fMinimumDragDistance = fMinimumDragDistance;
        m_fSwipeDistance = fSwipeDistance;
        m_uiCurrentIndex = uiCurrentIndex;
        m_bCenterChildren = bCenterChildren;
        m_NinePatch = ninePatch;
        m_iEasingType = iEasingType;
        m_fEasingDuration = static_cast<float>(iEasingDuration);
        m_BackgroundImage.Set(background);
    }
    catch (...)
    {
        // A refused stream keeps the image the container held.
        m_BackgroundImage.Set(held);
        throw;
    }
    // Comes last because the index from the stream was stored without its iterator. Only this call
    // fits it to the children, moves m_Current to the same child and lays them out.
    UpdateContainer();
}
