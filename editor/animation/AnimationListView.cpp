/*
 * Stacks rows in a container inside a scroll view and lets the user drag them to another place.
 * DoDrag starts a drag past a threshold, moves the dragged rows on an overlay and marks the
 * nearest gap; EndDrag puts them back and reorders m_Rows, which sets the stacking order. The
 * control pane repeats its drag steps on a linked list and reports them to observers, the chain
 * pane reports chain clicks and order, and the timeline list refuses drags of its own and ties its
 * width and horizontal bar to a TimelineRange.
 */
#include "AnimationListView.h"

#include "AnimationChainControl.h"
#include "AnimationControl.h"
#include "AnimationControlScrollView.h"
#include "AnimationListViewRow.h"
#include "AnimationModifier.h"
#include "AnimationSelection.h"
#include "AnimationTimelineRow.h"
#include "CGUIGeometryObject.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUISlider.h"
#include "CDataPoolConnector.h"
#include "CGUIValue.h"
#include "ControlHelpers.h"
#include "TimelineRange.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float SCROLLING_INERTIA = 40.0f;
constexpr float NO_DISTANCE = 65535.0f;

void AnchorAll(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, true, true, true, true);
}

float BarWidth(const CGUIScrollBar* pBar)
{
    return pBar != nullptr && !pBar->IsInvisible() ? pBar->GetWidth() : 0.0f;
}

float BarHeight(const CGUIScrollBar* pBar)
{
    return pBar != nullptr && !pBar->IsInvisible() ? pBar->GetHeight() : 0.0f;
}

// The model object a control row shows, or null for other rows.
const CGUIObject* ModelOf(const qev::AnimationListViewRow* pRow)
{
    if (const auto* pControl = dynamic_cast<const qev::AnimationControl*>(pRow))
        return pControl->GetModifier();
    if (const auto* pChain = dynamic_cast<const qev::AnimationChainControl*>(pRow))
        return pChain->GetChainModifier();
    // Rows of any other kind have no model here, and IndexOfRowFor passes over them.
    return nullptr;
}
} // namespace

namespace qev
{

// --- AnimationListView -------------------------------------------------------

AnimationListView::AnimationListView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                     const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pScrollView(nullptr), m_pOverlay(nullptr),
      m_pDropMarker(nullptr), m_pAnchorRow(nullptr), m_pDragLayer(nullptr), m_pRowsContainer(nullptr),
      m_fMinimumRowHeight(MINIMUM_ROW_HEIGHT), m_fDragDistance(0.0f), m_fDragThreshold(DRAG_THRESHOLD)
{
    // The qualified name makes plain that a constructor runs this class's own version;
    // TimelineList adds its part from its constructor.
    AnimationListView::BuildLayout();
}

AnimationListView::~AnimationListView()
{
    // The rows go first, while the observers they tell still exist.
    ClearDrag();
    for (AnimationListViewRow* pRow : m_Rows)
        delete pRow;
    m_Rows.clear();
}

void AnimationListView::BuildLayout()
{
    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    m_pScrollView = new AnimationControlScrollView(this, 0.0f, 0.0f, fWidth, fHeight, 0);
    ControlHelpers::SkinScrollView(m_pScrollView);
    m_pScrollView->SetScrollingInertia(SCROLLING_INERTIA);
    AnchorAll(m_pScrollView);

    m_pOverlay = new CGUICompositeObject(this, 0.0f, 0.0f, fWidth - BarWidth(GetVerticalScrollBar()), fHeight, 0);
    m_pOverlay->SetClickThrough(true);
    AnchorAll(m_pOverlay);

    m_pRowsContainer = new CGUICompositeObject(nullptr, 0.0f, 0.0f, m_pScrollView->GetWidth(), 0.0f, 0);
    m_pScrollView->AddObject(m_pRowsContainer);
    m_pRowsContainer->SetClickThrough(true);

    // Child of the rows container, so its y is in the same coordinates as the rows and it scrolls
    // with them.
    m_pDropMarker = new CGUIGeometryObject(m_pRowsContainer, 0.0f, 0.0f, m_pRowsContainer->GetWidth(),
                                           DROP_MARKER_HEIGHT, DROP_MARKER_COLOR, CGUIGeometryObject::RECTANGLE,
                                           1.0f, true, 0);
    m_pDropMarker->SetClickThrough(true);
    AnchorAll(m_pDropMarker);

    // Lies in the overlay beside the scroll view, not inside it, so dragged rows keep their place
    // when the list scrolls under them.
    m_pDragLayer = new CGUICompositeObject(m_pOverlay, 0.0f, 0.0f, m_pOverlay->GetWidth(), fHeight, 0);
    m_pDragLayer->SetClickThrough(true);
    AnchorAll(m_pDragLayer);
    m_pDropMarker->SetAlpha(0);
}

CGUIScrollBar* AnimationListView::GetVerticalScrollBar() const
{
    return m_pScrollView != nullptr ? m_pScrollView->GetVerticalScrollBar() : nullptr;
}

CGUIScrollBar* AnimationListView::GetHorizontalScrollBar() const
{
    return m_pScrollView != nullptr ? m_pScrollView->GetHorizontalScrollBar() : nullptr;
}

bool AnimationListView::DoButtonDown(const float& /*fX*/, const float& /*fY*/)
{
    m_fDragDistance = 0.0f;
    return true;
}

bool AnimationListView::DoDrag(const float& /*fDx*/, const float& fDy, const float& /*fX*/, const float& fY)
{
    // The distance is signed: 5 down and 5 up again add up to 0, so only a net vertical move past
    // the threshold starts a drag.
    m_fDragDistance += fDy;
    if (m_DraggedRows.empty() && std::fabs(m_fDragDistance) > m_fDragThreshold)
        StartDrag(fY);
    if (m_pAnchorRow != nullptr)
    {
        MoveDraggedRows(m_pAnchorRow->GetYPos() + fDy);
        ShowDropMarker(DropGap());
    }
    return true;
}

bool AnimationListView::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pAnchorRow != nullptr)
        EndDrag();
    return true;
}

void AnimationListView::StartDrag(float fY)
{
    m_DragIndices.clear();
    unsigned uiAnchor = 0;
    bool bAnchorSelected = false;
    // Indices are collected from top to bottom, so they ascend, which ReorderRows relies on.
    for (unsigned i = 0; i < m_Rows.size(); ++i)
    {
        AnimationListViewRow* pRow = m_Rows[i];
        const float fTop = pRow->GetAbsYPos();
        if (fTop <= fY && fY < fTop + pRow->GetHeight())
        {
            uiAnchor = i;
            bAnchorSelected = pRow->IsSelected();
            m_DragIndices.push_back(i);
        }
        else if (pRow->IsSelected())
        {
            m_DragIndices.push_back(i);
        }
    }
    // Grabbing an unselected row drags that row alone: with rows 1 and 3 selected, a drag on row 2
    // gives {2}, while one on row 3 gives {1, 3}.
    if (!bAnchorSelected)
        m_DragIndices.assign(1, uiAnchor);
    BeginDrag(uiAnchor, m_DragIndices);
}

void AnimationListView::BeginDrag(unsigned uiAnchorIndex, const std::vector<unsigned>& indices)
{
    m_DraggedRows.clear();
    m_pAnchorRow = nullptr;
    // StartDrag passes m_DragIndices itself, so this can be a self-assignment, which std::vector
    // allows. The indices are kept for EndDrag.
    m_DragIndices = indices;
    for (unsigned uiIndex : indices)
    {
        // An index past the end is skipped, so in an empty list m_pAnchorRow stays null and
        // nothing is moved.
        if (uiIndex >= m_Rows.size())
            continue;
        AnimationListViewRow* pRow = m_Rows[uiIndex];
        m_DraggedRows.push_back(pRow);
        if (uiIndex == uiAnchorIndex)
            m_pAnchorRow = pRow;
    }
    // Converts from container to drag-layer coordinates so that a row does not jump: in a list
    // scrolled by 100 the offset is -100, and a row at 300 gets y 200.
    const float fOffset = m_pRowsContainer->GetAbsYPos() - GetAbsYPos();
    for (AnimationListViewRow* pRow : m_DraggedRows)
    {
        const float fY = fOffset + pRow->GetYPos();
        m_pDragLayer->AddObject(pRow);
        pRow->SetAlpha(DRAGGED_ALPHA);
        pRow->SetYPos(fY);
    }
}

void AnimationListView::MoveDraggedRows(float fY)
{
    // The rows are first stacked from fY, then all lifted by the height above the anchor, so the
    // anchor itself lands on fY. Three rows of 24 with the second as anchor and fY 100 go to 100,
    // 124, 148 and then to 76, 100, 124.
    float fAbove = 0.0f;
    float fNext = fY;
    bool bBeforeAnchor = true;
    for (AnimationListViewRow* pRow : m_DraggedRows)
    {
        if (pRow == m_pAnchorRow)
            bBeforeAnchor = false;
        else if (bBeforeAnchor)
            fAbove += pRow->GetHeight();
        pRow->SetYPos(fNext);
        fNext += pRow->GetHeight();
    }
    for (AnimationListViewRow* pRow : m_DraggedRows)
        pRow->SetYPos(pRow->GetYPos() - fAbove);
}

unsigned AnimationListView::DropGap() const
{
    if (m_pAnchorRow == nullptr)
        return 0;
    const float fCentre = m_pAnchorRow->GetAbsYPos() + m_pAnchorRow->GetHeight() / 2.0f;
    const unsigned uiCount = static_cast<unsigned>(m_Rows.size());
    // Gap n is the top edge of row n, and the gap after the last row has the number m_Rows.size().
    // Dragged rows are still in m_Rows, so their old places count. With three rows of 24 from y 0
    // and a centre at 30, the distances are 30, 6 and 18, and gap 1 wins.
    float fGapY = m_pRowsContainer->GetAbsYPos();
    float fBest = NO_DISTANCE;
    unsigned uiBest = 0;
    for (unsigned uiGap = 0; uiGap <= uiCount; ++uiGap)
    {
        // The gap below the last row is tried only when the one above that row is the best so far;
        // gap positions rise downwards, so otherwise it could not be nearer.
        if (uiGap == uiCount && !(uiCount > 0 && uiBest == uiCount - 1))
            break;
        const float fDistance = std::fabs(fCentre - fGapY);
        // The strict comparison gives a tie to the upper gap.
        if (fDistance < fBest)
        {
            fBest = fDistance;
            uiBest = uiGap;
        }
        if (uiGap < uiCount)
            fGapY += m_Rows[uiGap]->GetHeight();
    }
    return uiBest;
}

void AnimationListView::ShowDropMarker(unsigned uiGap)
{
    if (m_pAnchorRow == nullptr)
        return;
    float fSum = 0.0f;
    for (unsigned i = 0; i < uiGap && i < m_Rows.size(); ++i)
        fSum += m_Rows[i]->GetHeight();
    const float fAnchorHeight = m_pAnchorRow->GetHeight();
    m_pDropMarker->SetAlpha(255);
    // Dropping at the gap above or below the anchor's own place would leave it there, so the
    // marker covers the whole row instead of showing a thin line; for the gap below, its top is
    // one row height up.
    if (uiGap < m_Rows.size() && m_Rows[uiGap] == m_pAnchorRow)
    {
        m_pDropMarker->SetHeight(fAnchorHeight);
    }
    else if (uiGap > 0 && uiGap < m_Rows.size() && m_Rows[uiGap - 1] == m_pAnchorRow)
    {
        m_pDropMarker->SetHeight(fAnchorHeight);
        fSum -= fAnchorHeight;
    }
    else
    {
        m_pDropMarker->SetHeight(DROP_MARKER_HEIGHT);
    }
    m_pDropMarker->SetYPos(fSum - 1.0f);

    CGUIScrollBar* pBar = GetVerticalScrollBar();
    if (pBar == nullptr || pBar->GetSlider() == nullptr)
        return;
    // The list scrolls just far enough to show half a row height on either side of the marker. At
    // position 100 in a view 200 high, a sum of 61 and a row of 40 give fTop 40 and iUp 60, so the
    // bar goes to 40.
    const int iPosition = pBar->GetRange().GetValue();
    const float fTop = fSum - 1.0f - fAnchorHeight / 2.0f;
    const float fBottom = fSum - 1.0f + fAnchorHeight / 2.0f;
    const int iUp = static_cast<int>(static_cast<float>(iPosition) - fTop);
    const int iDown = static_cast<int>(fBottom - (static_cast<float>(iPosition) + GetHeight()));
    // A marker that overruns at both ends, in a view lower than the dragged row, causes no
    // scrolling, which would otherwise swing back and forth.
    if (iUp > 0 && iDown < 0)
        pBar->SetValue(CGUIValue(iPosition - iUp));
    else if (iDown > 0 && iUp < 0)
        pBar->SetValue(CGUIValue(iPosition + iDown));
}

void AnimationListView::DropDraggedRows()
{
    m_pDropMarker->SetAlpha(0);
    for (AnimationListViewRow* pRow : m_DraggedRows)
    {
        m_pRowsContainer->AddObject(pRow);
        pRow->SetAlpha(255);
    }
}

void AnimationListView::ClearDrag()
{
    m_pAnchorRow = nullptr;
    m_DraggedRows.clear();
}

void AnimationListView::EndDrag()
{
    DropDraggedRows();
    const unsigned uiGap = DropGap();
    // Has to come before ClearDrag: AnimationControlPane reads m_DraggedRows in its ReorderRows to
    // tell its observers which rows are moved.
    ReorderRows(m_DragIndices, uiGap);
    Relayout();
    ClearDrag();
}

void AnimationListView::ReorderRows(const std::vector<unsigned>& indices, unsigned uiTarget)
{
    std::vector<AnimationListViewRow*> moved;
    unsigned uiBefore = 0;
    // Goes backwards so that erasing a row leaves the smaller indices still to come valid; this
    // needs ascending indices without duplicates.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
    {
        if (*it >= m_Rows.size())
            continue;
        moved.insert(moved.begin(), m_Rows[*it]);
        if (*it < uiTarget)
            ++uiBefore;
        m_Rows.erase(m_Rows.begin() + *it);
    }
    // The target counts gaps before anything was taken out, so the taken rows above it are
    // subtracted. For A B C D with indices {0, 2} and target 3, B D remain, uiAt is 3 - 2 = 1, and
    // the result is B A C D.
    const unsigned uiAt = std::min(static_cast<unsigned>(m_Rows.size()), uiTarget - uiBefore);
    m_Rows.insert(m_Rows.begin() + uiAt, moved.begin(), moved.end());
    Relayout();
}

float AnimationListView::StackRows(bool bWidthStep)
{
    // Starts from the list's width, so the rows container is never set narrower than the list
    // here.
    float fWidest = GetWidth();
    for (AnimationListViewRow* pRow : m_Rows)
    {
        pRow->GetPreferredHeight();
        fWidest = std::max(fWidest, pRow->GetWidth());
    }
    // TimelineList passes false because its container width comes from the range and not from the
    // rows.
    if (bWidthStep && fWidest != 0.0f)
        m_pRowsContainer->SetWidth(fWidest);
    float fY = 0.0f;
    for (AnimationListViewRow* pRow : m_Rows)
    {
        pRow->SetYPos(fY);
        const float fHeight = std::max(pRow->GetPreferredHeight(), m_fMinimumRowHeight);
        pRow->SetHeight(fHeight);
        fY += fHeight;
    }
    m_pRowsContainer->SetHeight(fY);
    m_pScrollView->AdjustScrollBars();
    return fY;
}

void AnimationListView::Relayout()
{
    StackRows(true);
}

void AnimationListView::AddRow(AnimationListViewRow* pRow)
{
    InsertRowAt(pRow, static_cast<unsigned>(m_Rows.size()));
}

// An index past the end appends. Nothing is laid out here; the new row gets its place with the
// next Relayout.
void AnimationListView::InsertRowAt(AnimationListViewRow* pRow, unsigned uiIndex)
{
    if (pRow == nullptr)
        return;
    pRow->AddObserver(this);
    m_pRowsContainer->AddObject(pRow);
    m_Rows.insert(m_Rows.begin() + std::min(uiIndex, static_cast<unsigned>(m_Rows.size())), pRow);
}

void AnimationListView::RemoveRow(unsigned uiIndex)
{
    if (uiIndex >= m_Rows.size())
        return;
    AnimationListViewRow* pRow = m_Rows[uiIndex];
    m_Rows.erase(m_Rows.begin() + uiIndex);
    // The drag state may still point to the row, so it is dropped from there before the delete.
    m_DraggedRows.erase(std::remove(m_DraggedRows.begin(), m_DraggedRows.end(), pRow), m_DraggedRows.end());
    if (m_pAnchorRow == pRow)
        m_pAnchorRow = nullptr;
    delete pRow;
    Relayout();
}

void AnimationListView::RemoveAllRows()
{
    while (!m_Rows.empty())
        RemoveRow(0);
}

// Returns m_Rows.size() when no row is hit, as IndexOfRowFor and FindRowIndex do, so callers
// compare with the size and RemoveRow ignores such an index.
unsigned AnimationListView::RowIndexAt(const float& fX, const float& fY) const
{
    for (unsigned i = 0; i < m_Rows.size(); ++i)
    {
        const CGUIRect rect = m_Rows[i]->GetAbsRect();
        // Half-open on both axes, so a point on the border of two rows belongs to the lower one
        // only.
        if (rect.x1 <= fX && fX < rect.x2 && rect.y1 <= fY && fY < rect.y2)
            return i;
    }
    return static_cast<unsigned>(m_Rows.size());
}

void AnimationListView::SwapRows(unsigned uiFirst, unsigned uiSecond)
{
    if (uiFirst < m_Rows.size() && uiSecond < m_Rows.size())
        std::swap(m_Rows[uiFirst], m_Rows[uiSecond]);
}

unsigned AnimationListView::IndexOfRowFor(const CGUIObject* pObject) const
{
    for (unsigned i = 0; i < m_Rows.size(); ++i)
    {
        if (pObject != nullptr && ModelOf(m_Rows[i]) == pObject)
            return i;
    }
    return static_cast<unsigned>(m_Rows.size());
}

void AnimationListView::RemoveRowFor(const CGUIObject* pObject)
{
    RemoveRow(IndexOfRowFor(pObject));
}

void AnimationListView::SelectRowFor(const CGUIObject* pObject)
{
    const unsigned uiIndex = IndexOfRowFor(pObject);
    if (uiIndex < m_Rows.size())
        m_Rows[uiIndex]->SetSelected(true);
}

void AnimationListView::MarkActiveChain(const CGUIObject* pChain)
{
    for (AnimationListViewRow* pRow : m_Rows)
    {
        if (auto* pChainRow = dynamic_cast<AnimationChainControl*>(pRow))
            pChainRow->SetActive(pChain != nullptr && pChainRow->IsControlOf(pChain));
    }
}

void AnimationListView::DeselectAllRows()
{
    for (AnimationListViewRow* pRow : m_Rows)
        pRow->Deselect();
}

unsigned AnimationListView::CountSelectedRows() const
{
    return static_cast<unsigned>(
        std::count_if(m_Rows.begin(), m_Rows.end(), [](const AnimationListViewRow* pRow) { return pRow->IsSelected(); }));
}

CGUIObject* AnimationListView::GetObjectAt(const float& fX, const float& fY)
{
    const CGUIRect rect = GetAbsRect();
    if (IsInvisible() || !rect.valid || !(rect.x1 <= fX && fX < rect.x2 && rect.y1 <= fY && fY < rect.y2))
        return nullptr;
    // Inside the scroll view its answer is final, even null; the rows container is asked only for
    // points the view does not cover.
    const CGUIRect view = m_pScrollView->GetAbsRect();
    if (view.valid && view.x1 <= fX && fX < view.x2 && view.y1 <= fY && fY < view.y2)
        return m_pScrollView->GetObjectAt(fX, fY);
    const CGUIRect rows = m_pRowsContainer->GetAbsRect();
    if (rows.valid && rows.x1 <= fX && fX < rows.x2 && rows.y1 <= fY && fY < rows.y2)
        return m_pRowsContainer->GetObjectAt(fX, fY);
    return nullptr;
}

void AnimationListView::SetHeight(const float& fHeight)
{
    CGUICompositeObject::SetHeight(fHeight);
    if (m_pOverlay != nullptr)
        m_pOverlay->SetHeight(fHeight);
}

// --- AnimationControlPane ----------------------------------------------------

AnimationControlPane::AnimationControlPane(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                           const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : AnimationListView(pParent, fX, fY, fWidth, fHeight, objectID), m_pLinkedList(nullptr)
{
}

AnimationControlPane::~AnimationControlPane() = default;

bool AnimationControlPane::DoClick(const float& fX, const float& fY)
{
    const unsigned uiIndex = RowIndexAt(fX, fY);
    if (uiIndex >= m_Rows.size())
        return false;
    AnimationListViewRow* pRow = m_Rows[uiIndex];
    // While the name is being edited the click belongs to the input, so the observers hear nothing
    // of it.
    if (const auto* pControl = dynamic_cast<const AnimationControl*>(pRow); pControl != nullptr && pControl->IsEditing())
        return false;
    m_Observers.ForEach([pRow](AnimationControlPaneObserver& observer) { observer.OnControlClicked(pRow); });
    return true;
}

void AnimationControlPane::OnRowClicked(AnimationListViewRow* pRow)
{
    m_Observers.ForEach([pRow](AnimationControlPaneObserver& observer) { observer.OnControlClicked(pRow); });
}

void AnimationControlPane::OnRowRenamed(AnimationListViewRow* pRow, const Qo_String& oldName)
{
    m_Observers.ForEach(
        [pRow, &oldName](AnimationControlPaneObserver& observer) { observer.OnControlRenamed(pRow, oldName); });
}

void AnimationControlPane::BeginDrag(unsigned uiAnchorIndex, const std::vector<unsigned>& indices)
{
    AnimationListView::BeginDrag(uiAnchorIndex, indices);
    // A copy, so an observer that changes the drag state does not alter the list being reported.
    const std::vector<AnimationListViewRow*> dragged = m_DraggedRows;
    m_Observers.ForEach([&dragged](AnimationControlPaneObserver& observer) { observer.OnControlsDragged(dragged); });
    // The linked list gets the same indices, so both lists must hold matching rows in the same
    // order.
    if (m_pLinkedList != nullptr)
        m_pLinkedList->BeginDrag(uiAnchorIndex, indices);
}

void AnimationControlPane::ShowDropMarker(unsigned uiGap)
{
    AnimationListView::ShowDropMarker(uiGap);
    if (m_pLinkedList != nullptr)
        m_pLinkedList->ShowDropMarker(uiGap);
}

void AnimationControlPane::EndDrag()
{
    AnimationListView::EndDrag();
    if (m_pLinkedList != nullptr)
        m_pLinkedList->EndDrag();
}

void AnimationControlPane::ReorderRows(const std::vector<unsigned>& indices, unsigned uiTarget)
{
    const std::vector<AnimationListViewRow*> dragged = m_DraggedRows;
    // Observers hear twice: which rows are moved, before the order changes, and then that it has
    // changed.
    m_Observers.ForEach([&dragged](AnimationControlPaneObserver& observer) { observer.OnControlsDragged(dragged); });
    AnimationListView::ReorderRows(indices, uiTarget);
    m_Observers.ForEach([](AnimationControlPaneObserver& observer) { observer.OnControlsReordered(); });
}

void AnimationControlPane::OnAnimationSelectionChanged(AnimationSelection* pSelection)
{
    // The marks are rebuilt from nothing on each change, so a null selection simply leaves no row
    // selected.
    DeselectAllRows();
    if (pSelection == nullptr)
        return;
    for (AnimationListViewRow* pRow : m_Rows)
    {
        if (auto* pControl = dynamic_cast<AnimationControl*>(pRow);
            pControl != nullptr && pSelection->Contains(pControl->GetModifier()))
            pControl->SetSelected(true);
    }
}

// --- AnimationChainControlPane -----------------------------------------------

AnimationChainControlPane::AnimationChainControlPane(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                                     const float& fWidth, const float& fHeight,
                                                     const ObjectHandle_t& objectID)
    : AnimationListView(pParent, fX, fY, fWidth, fHeight, objectID)
{
    m_fMinimumRowHeight = CHAIN_ROW_HEIGHT;
}

AnimationChainControlPane::~AnimationChainControlPane() = default;

void AnimationChainControlPane::OnRowClicked(AnimationListViewRow* pRow)
{
    // A click leaves at most one row selected, and observers are told once the selection stands.
    DeselectAllRows();
    if (pRow != nullptr)
        pRow->SetSelected(true);
    m_Observers.ForEach([pRow](AnimationChainControlPaneObserver& observer) { observer.OnControlClicked(pRow); });
}

void AnimationChainControlPane::EndDrag()
{
    // Observers are told of a click on the anchor first, because the base EndDrag clears
    // m_pAnchorRow; dropping a chain thereby also reports it as clicked.
    AnimationListViewRow* pAnchor = m_pAnchorRow;
    m_Observers.ForEach([pAnchor](AnimationChainControlPaneObserver& observer) { observer.OnControlClicked(pAnchor); });
    AnimationListView::EndDrag();
}

void AnimationChainControlPane::ReorderRows(const std::vector<unsigned>& indices, unsigned uiTarget)
{
    AnimationListView::ReorderRows(indices, uiTarget);
    m_Observers.ForEach([](AnimationChainControlPaneObserver& observer) { observer.OnControlsReordered(); });
}

void AnimationChainControlPane::Relayout()
{
    AnimationListView::Relayout();
    // Replaces the widest-row width that the base has just set, so long rows do not widen the
    // container.
    m_pRowsContainer->SetWidth(GetWidth() - SCROLL_BAR_ROOM);
}

// --- TimelineList ------------------------------------------------------------

TimelineList::TimelineList(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& objectID)
    : AnimationListView(pParent, fX, fY, fWidth, fHeight, objectID), m_pSelection(nullptr), m_pRange(nullptr),
      m_bScrollSync(true)
{
    TimelineList::BuildLayout();
}

TimelineList::~TimelineList()
{
    // The rows hold the selected-bars list and observe the range.
    ClearDrag();
    // Deleted here and not in the base destructor, because m_SelectedBars, which the rows point
    // to, is destroyed before that one runs; clearing m_Rows leaves it nothing to delete again.
    for (AnimationListViewRow* pRow : m_Rows)
        delete pRow;
    m_Rows.clear();
    if (m_pSelection != nullptr)
        m_pSelection->RemoveObserver(this);
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
}

void TimelineList::BuildLayout()
{
    m_pScrollView->SetHorizontalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    if (CGUIScrollBar* pBar = GetHorizontalScrollBar(); pBar != nullptr && pBar->GetSlider() != nullptr)
        pBar->GetSlider()->GetDataPoolConnector()->AddObserver(this);
}

bool TimelineList::DoButtonDown(const float& /*fX*/, const float& /*fY*/)
{
    // The list's own drag handling is switched off here; BeginDrag, ShowDropMarker and EndDrag
    // still work when called from outside.
    return false;
}

bool TimelineList::DoDrag(const float& /*fDx*/, const float& /*fDy*/, const float& /*fX*/, const float& /*fY*/)
{
    return false;
}

bool TimelineList::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    return false;
}

void TimelineList::SetAnimationSelection(AnimationSelection* pSelection)
{
    if (m_pSelection != nullptr)
        m_pSelection->RemoveObserver(this);
    m_pSelection = pSelection;
    if (m_pSelection != nullptr)
        m_pSelection->AddObserver(this);
}

void TimelineList::SetTimelineRange(TimelineRange* pRange)
{
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
    m_pRange = pRange;
    if (m_pRange != nullptr)
        m_pRange->AddObserver(this);
}

void TimelineList::InsertRow(AnimationListViewRow* pRow, unsigned uiIndex)
{
    if (pRow == nullptr)
        return;
    pRow->SetWidth(m_pRowsContainer->GetWidth());
    pRow->SetXPos(0.0f);
    if (auto* pNew = dynamic_cast<AnimationTimelineRow*>(pRow))
    {
        // The new row and each timeline row already here exchange modifiers. This runs before
        // InsertRowAt, so the new row is not yet in m_Rows and gets no overlap bar of itself.
        for (AnimationListViewRow* pExisting : m_Rows)
        {
            auto* pOld = dynamic_cast<AnimationTimelineRow*>(pExisting);
            if (pOld == nullptr)
                continue;
            pOld->AddOverlapBar(pNew->GetModifier());
            pNew->AddOverlapBar(pOld->GetModifier());
        }
        InsertRowAt(pRow, uiIndex);
        pNew->SetSharedList(&m_SelectedBars);
        return;
    }
    InsertRowAt(pRow, uiIndex);
}

unsigned TimelineList::FindRowIndex(const CGUIObject* pModifier) const
{
    for (unsigned i = 0; i < m_Rows.size(); ++i)
    {
        const auto* pRow = dynamic_cast<const AnimationTimelineRow*>(m_Rows[i]);
        if (pModifier != nullptr && pRow != nullptr && pRow->GetModifier() == pModifier)
            return i;
    }
    return static_cast<unsigned>(m_Rows.size());
}

void TimelineList::RemoveRowFor(const CGUIObject* pModifier)
{
    RemoveRow(FindRowIndex(pModifier));
}

void TimelineList::RemoveRow(unsigned uiIndex)
{
    if (uiIndex >= m_Rows.size())
        return;
    // The modifier is read from the row that is about to go, so the others drop their bars of it
    // before the base class deletes the row.
    if (const auto* pGone = dynamic_cast<const AnimationTimelineRow*>(m_Rows[uiIndex]))
    {
        for (unsigned i = 0; i < m_Rows.size(); ++i)
        {
            if (auto* pOther = dynamic_cast<AnimationTimelineRow*>(m_Rows[i]); pOther != nullptr && i != uiIndex)
                pOther->RemoveOverlapBars(pGone->GetModifier());
        }
    }
    AnimationListView::RemoveRow(uiIndex);
}

void TimelineList::Relayout()
{
    StackRows(false);
    UpdateScrollBarFromRange();
}

void TimelineList::EndDrag()
{
    // The row order stays as it is; only the rows' parent and opacity are put back.
    DropDraggedRows();
    ClearDrag();
}

void TimelineList::OnRowClicked(AnimationListViewRow* pRow)
{
    m_Observers.ForEach([pRow](TimelineListObserver& observer) { observer.OnTimelineRowClicked(pRow); });
}

void TimelineList::OnRowContentChanged(AnimationListViewRow* pRow)
{
    m_Observers.ForEach([pRow](TimelineListObserver& observer) { observer.OnTimelineRowChanged(pRow); });
}

void TimelineList::OnRowSizeChanged(AnimationListViewRow* /*pRow*/)
{
    Relayout();
}

void TimelineList::OnAnimationSelectionChanged(AnimationSelection* pSelection)
{
    DeselectAllRows();
    // Rows share this list by pointer, so it is cleared and refilled in place.
    m_SelectedBars.clear();
    if (pSelection == nullptr)
        return;
    for (AnimationModifier* pModifier : pSelection->GetSelectedModifiers())
    {
        for (AnimationListViewRow* pRow : m_Rows)
        {
            auto* pTimelineRow = dynamic_cast<AnimationTimelineRow*>(pRow);
            if (pTimelineRow == nullptr || pTimelineRow->GetModifier() != pModifier)
                continue;
            pTimelineRow->SetSelected(true);
            pTimelineRow->SetHighlightColor();
            if (pTimelineRow->GetBar() != nullptr)
                m_SelectedBars.push_back(pTimelineRow->GetBar());
        }
    }
}

void TimelineList::OnTotalLengthChanged()
{
    UpdateContentWidth();
}

void TimelineList::OnVisibleRangeChanged()
{
    UpdateContentWidth();
    UpdateScrollBarFromRange();
}

float TimelineList::ContentWidth() const
{
    const float fWidth = GetWidth() - BarWidth(GetVerticalScrollBar());
    // A visible length of 0 would divide by zero, so the content is then as wide as the view.
    if (m_pRange == nullptr || m_pRange->GetVisibleLength() == 0)
        return fWidth;
    // The content is wider than the view by the ratio of the two lengths: 800 wide with 1000 of
    // 5000 visible gives 4000.
    return fWidth * static_cast<float>(m_pRange->GetScrollLength()) /
           static_cast<float>(m_pRange->GetVisibleLength());
}

void TimelineList::UpdateContentWidth()
{
    const float fWidth = ContentWidth();
    // The resizing below can move the bar, and OnNotification would take that for a scroll by the
    // user and move the range. The old value is restored, not true, so a caller that switched the
    // flag off keeps it off.
    const bool bSync = m_bScrollSync;
    m_bScrollSync = false;
    m_pRowsContainer->SetWidth(fWidth);
    for (AnimationListViewRow* pRow : m_Rows)
        pRow->SetWidth(fWidth);
    m_pScrollView->AdjustScrollBars();
    m_bScrollSync = bSync;
    UpdateScrollBarFromRange();
}

void TimelineList::UpdateScrollBarFromRange()
{
    CGUIScrollBar* pBar = GetHorizontalScrollBar();
    if (pBar == nullptr || pBar->GetSlider() == nullptr || m_pRange == nullptr)
        return;
    const unsigned uiScroll = m_pRange->GetScrollLength();
    const unsigned uiVisible = m_pRange->GetVisibleLength();
    int iValue = 0;
    if (uiVisible < uiScroll)
    {
        // Share of the scrollable way already covered: origin 500, start 1500, lengths 5000 and
        // 1000 give 1000 / 4000 = 0.25, so a bar maximum of 3200 gives 800.
        const float fShare = static_cast<float>(m_pRange->GetVisibleStart() - m_pRange->GetOrigin()) /
                             static_cast<float>(uiScroll - uiVisible);
        iValue = static_cast<int>(static_cast<float>(pBar->GetRange().GetMaxValue()) * fShare);
    }
    const bool bSync = m_bScrollSync;
    m_bScrollSync = false;
    pBar->SetValue(CGUIValue(iValue));
    m_bScrollSync = bSync;
}

void TimelineList::OnNotification(const CGUIValue& value, const CGUIObject* /*pSender*/, unsigned /*x*/,
                                  unsigned /*y*/)
{
    CGUIScrollBar* pBar = GetHorizontalScrollBar();
    if (!m_bScrollSync || m_pRange == nullptr || pBar == nullptr || pBar->GetSlider() == nullptr)
        return;
    const int iMax = pBar->GetRange().GetMaxValue();
    const unsigned uiScroll = m_pRange->GetScrollLength();
    const unsigned uiVisible = m_pRange->GetVisibleLength();
    if (iMax <= 0 || uiVisible >= uiScroll)
        return;
    // The inverse of UpdateScrollBarFromRange: 800 of 3200, times 4000, plus the origin 500 gives
    // 1500 again.
    const float fStart = static_cast<float>(value.ToInt()) / static_cast<float>(iMax) *
                             static_cast<float>(uiScroll - uiVisible) +
                         static_cast<float>(m_pRange->GetOrigin());
    m_pRange->ScrollTo(static_cast<unsigned>(fStart));
}

void TimelineList::SetWidth(const float& fWidth)
{
    // The flag stays off through the whole resize, so the range keeps its visible start and the
    // bar is set from it.
    m_bScrollSync = false;
    CGUICompositeObject::SetWidth(fWidth);
    UpdateContentWidth();
    m_bScrollSync = false;
    UpdateScrollBarFromRange();
    m_bScrollSync = true;
}

void TimelineList::SetHeight(const float& fHeight)
{
    CGUICompositeObject::SetHeight(fHeight);
    // The overlay ends above the horizontal bar, which this list always shows.
    if (m_pOverlay != nullptr)
        m_pOverlay->SetHeight(fHeight - BarHeight(GetHorizontalScrollBar()));
}

} // namespace qev
