#ifndef ANIMATIONLISTVIEW_H
#define ANIMATIONLISTVIEW_H

#include "AnimationListViewObservers.h"
#include "AnimationListViewRowObserver.h"
#include "AnimationModifierObserver.h"
#include "AnimationSelectionObserver.h"
#include "CGUICompositeObject.h"
#include "CGUIObserver.h"
#include "ObserverList.h"
#include "TimelineRangeObserver.h"

#include <vector>

class AnimationControlScrollView;
class CGUIGeometryObject;
class CGUIScrollBar;

namespace qev
{

class AnimationListViewRow;
class AnimationSelection;
class TimelineBar;
class TimelineRange;

// A vertical list of the animation editor's rows in a scroll view: it stacks
// its rows, keeps their selected flags, and lets the user lift rows by a
// vertical drag and drop them elsewhere, a marker showing where they will
// land. The rows are children of its rows container and are deleted by the
// list. Dragged rows float in a layer over the scroll view that never takes
// the pointer. GUI thread only.
class AnimationListView : public CGUICompositeObject, public AnimationListViewRowObserver
{
public:
    static constexpr float DRAG_THRESHOLD = 5.0f;
    static constexpr float MINIMUM_ROW_HEIGHT = 5.0f;
    static constexpr Qo_UInt32 DROP_MARKER_COLOR = 0xFFAAAAAA;
    static constexpr float DROP_MARKER_HEIGHT = 2.0f;
    static constexpr Qo_UByte DRAGGED_ALPHA = 200;

    AnimationListView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& objectID);
    AnimationListView(const AnimationListView&) = delete;
    AnimationListView& operator=(const AnimationListView&) = delete;
    ~AnimationListView() override;

    // The drag of rows; each is handled.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // What the scroll view or the rows container holds at the point; the
    // overlay and the dragged rows are never hit.
    CGUIObject* GetObjectAt(const float& fX, const float& fY) override;
    // The overlay follows.
    void SetHeight(const float& fHeight) override;

    // The list observes the row and the container adopts it.
    virtual void AddRow(AnimationListViewRow* pRow);
    // Deletes the row; nothing out of range.
    virtual void RemoveRow(unsigned uiIndex);
    // The rows at the indices (ascending) move to the gap, keeping their
    // order.
    virtual void ReorderRows(const std::vector<unsigned>& indices, unsigned uiTarget);
    // Stacks the rows from the top, each at least the minimum row height.
    virtual void Relayout();
    virtual void ShowDropMarker(unsigned uiGap);
    virtual void EndDrag();
    // Lifts the rows at the indices into the drag layer.
    virtual void BeginDrag(unsigned uiAnchorIndex, const std::vector<unsigned>& indices);
    // The anchor row at y, the other dragged rows attached above and below.
    virtual void MoveDraggedRows(float fY);
    virtual void BuildLayout();

    void InsertRowAt(AnimationListViewRow* pRow, unsigned uiIndex);
    void RemoveAllRows();
    const std::vector<AnimationListViewRow*>& GetRows() const { return m_Rows; }
    // The first row whose absolute rectangle holds the point, or the number
    // of rows.
    unsigned RowIndexAt(const float& fX, const float& fY) const;
    void SwapRows(unsigned uiFirst, unsigned uiSecond);
    // The first control row that shows the object (an animation or a
    // chain), or the number of rows.
    unsigned IndexOfRowFor(const CGUIObject* pObject) const;
    void RemoveRowFor(const CGUIObject* pObject);
    void SelectRowFor(const CGUIObject* pObject);
    // Every chain row learns whether it shows the chain.
    void MarkActiveChain(const CGUIObject* pChain);
    void DeselectAllRows();
    unsigned CountSelectedRows() const;

    // The gap nearest to the anchor row's centre: 0 above the first row, n
    // below the last.
    unsigned DropGap() const;

    AnimationControlScrollView* GetScrollView() const { return m_pScrollView; }
    CGUICompositeObject* GetOverlay() const { return m_pOverlay; }
    CGUIGeometryObject* GetDropMarker() const { return m_pDropMarker; }
    CGUICompositeObject* GetDragLayer() const { return m_pDragLayer; }
    CGUICompositeObject* GetRowsContainer() const { return m_pRowsContainer; }
    const std::vector<AnimationListViewRow*>& GetDraggedRows() const { return m_DraggedRows; }
    AnimationListViewRow* GetAnchorRow() const { return m_pAnchorRow; }
    float GetMinimumRowHeight() const { return m_fMinimumRowHeight; }
    CGUIScrollBar* GetVerticalScrollBar() const;
    CGUIScrollBar* GetHorizontalScrollBar() const;

protected:
    void StartDrag(float fY);
    // The rows' total height and, for the timeline list, no width step.
    float StackRows(bool bWidthStep);
    // The dragged rows go back into the container, opaque.
    void DropDraggedRows();
    void ClearDrag();

    AnimationControlScrollView* m_pScrollView;
    CGUICompositeObject* m_pOverlay;
    CGUIGeometryObject* m_pDropMarker;
    std::vector<AnimationListViewRow*> m_DraggedRows;
    AnimationListViewRow* m_pAnchorRow;
    CGUICompositeObject* m_pDragLayer;
    std::vector<unsigned> m_DragIndices;
    CGUICompositeObject* m_pRowsContainer;
    std::vector<AnimationListViewRow*> m_Rows;
    float m_fMinimumRowHeight;
    float m_fDragDistance;
    float m_fDragThreshold;
};

// The column of animation rows beside the timeline. It moves the linked
// timeline list's rows with its own while the user drags, and shows the
// animation selection.
class AnimationControlPane : public AnimationListView, public AnimationSelectionObserver
{
public:
    AnimationControlPane(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& objectID);
    ~AnimationControlPane() override;

    // The row under the point is reported; not handled over no row or over
    // a row whose name is being edited.
    bool DoClick(const float& fX, const float& fY) override;
    void OnRowClicked(AnimationListViewRow* pRow) override;
    void OnRowRenamed(AnimationListViewRow* pRow, const Qo_String& oldName) override;

    void BeginDrag(unsigned uiAnchorIndex, const std::vector<unsigned>& indices) override;
    void ShowDropMarker(unsigned uiGap) override;
    void EndDrag() override;
    void ReorderRows(const std::vector<unsigned>& indices, unsigned uiTarget) override;

    void OnAnimationSelectionChanged(AnimationSelection* pSelection) override;

    // Not owned; may be null.
    void SetLinkedList(AnimationListView* pList) { m_pLinkedList = pList; }
    AnimationListView* GetLinkedList() const { return m_pLinkedList; }
    void AddObserver(AnimationControlPaneObserver* pObserver) { m_Observers.Add(pObserver); }

private:
    AnimationListView* m_pLinkedList;
    ObserverList<AnimationControlPaneObserver> m_Observers;
};

// The chain list: a click selects one chain row alone.
class AnimationChainControlPane : public AnimationListView
{
public:
    static constexpr float CHAIN_ROW_HEIGHT = 28.0f;
    // The rows leave room for the vertical scroll bar.
    static constexpr float SCROLL_BAR_ROOM = 18.0f;

    AnimationChainControlPane(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                              const float& fHeight, const ObjectHandle_t& objectID);
    ~AnimationChainControlPane() override;

    void OnRowClicked(AnimationListViewRow* pRow) override;
    void EndDrag() override;
    void ReorderRows(const std::vector<unsigned>& indices, unsigned uiTarget) override;
    void Relayout() override;

    void AddObserver(AnimationChainControlPaneObserver* pObserver) { m_Observers.Add(pObserver); }

private:
    ObserverList<AnimationChainControlPaneObserver> m_Observers;
};

// The timeline rows, one per animation of the shown chain in the control
// pane's order. Its content is as wide as the range's scrollable length
// across the visible length, and its horizontal scroll bar and the range's
// visible window follow each other. It is dragged only through the control
// pane. It observes the range and the selection it is given and leaves them
// when it goes, so it must go before them.
class TimelineList : public AnimationListView,
                     public AnimationSelectionObserver,
                     public AnimationModifierObserver,
                     public CGUIObserver,
                     public TimelineRangeObserver
{
public:
    TimelineList(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID);
    ~TimelineList() override;

    // Only through the control pane.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;

    void RemoveRow(unsigned uiIndex) override;
    void Relayout() override;
    // The rows go back in their old order: the view reorders the model.
    void EndDrag() override;
    void BuildLayout() override;

    void OnRowClicked(AnimationListViewRow* pRow) override;
    void OnRowContentChanged(AnimationListViewRow* pRow) override;
    void OnRowSizeChanged(AnimationListViewRow* pRow) override;
    void OnAnimationSelectionChanged(AnimationSelection* pSelection) override;
    void OnTotalLengthChanged() override;
    void OnVisibleRangeChanged() override;
    // The horizontal scroll bar moved.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // Observed; the one before is left.
    void SetAnimationSelection(AnimationSelection* pSelection);
    void SetTimelineRange(TimelineRange* pRange);
    void AddObserver(TimelineListObserver* pObserver) { m_Observers.Add(pObserver); }

    // The row learns of the other rows' animations and they of its own, for
    // their overlap marks.
    void InsertRow(AnimationListViewRow* pRow, unsigned uiIndex);
    // The first timeline row of the animation, or the number of rows.
    unsigned FindRowIndex(const CGUIObject* pModifier) const;
    void RemoveRowFor(const CGUIObject* pModifier);

    void UpdateContentWidth();
    void UpdateScrollBarFromRange();
    float ContentWidth() const;
    const std::vector<TimelineBar*>& GetSelectedBars() const { return m_SelectedBars; }

private:
    ObserverList<TimelineListObserver> m_Observers;
    AnimationSelection* m_pSelection;
    TimelineRange* m_pRange;
    bool m_bScrollSync;
    std::vector<TimelineBar*> m_SelectedBars;
};

} // namespace qev

#endif
