#ifndef HIERARCHYVIEW_H
#define HIERARCHYVIEW_H

#include "HierarchyManagerViews.h"
#include "QEVTreeView.h"

class CGUIViewItem;
struct CGUIViewIndex;

namespace qev
{
class HierarchyManager;

// The tree of the edited dialog's objects in the object hierarchy window,
// over the hierarchy manager's model: view columns 0 to 5 show model columns
// 0 to 5 (name, visible, locked, and the command, behaviour and layouter
// columns, which start with width 0). Its row selection becomes the
// manager's selection. The visible and locked boxes change the objects, a
// double click zooms the canvas into a composite (or back out), and rows
// dragged onto a composite's row move their objects into it. The view keeps
// no object of its own: every action reads the row's object from the model
// at that moment. The manager and the drag label are not owned.
class HierarchyView : public QEVTreeView, public HierarchyTableView
{
public:
    HierarchyView(HierarchyManager* pManager, CGUICompositeObject* pParent, const float& fX, const float& fY,
                  const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID);
    ~HierarchyView() override;

    // The visible and locked columns apply the value their box has just
    // stored, each as one undo step; then the table's own click handling.
    bool DoClick(const float& fX, const float& fY) override;
    // On the one selected cell: the object the canvas shows goes back to the
    // whole dialog, another composite is zoomed into; then the table's own
    // handling.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // Places the drag label above the pointer; never handles the event.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Shows and moves the drag label while name cells are dragged; nothing
    // while a filter is set.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    // Dropped on a composite's name cell, the selected rows' objects move
    // into it, one undo step for all; never handles the event.
    bool DoDragEnd(const float& fX, const float& fY) override;

    // The objects of the selected rows, in the view's selection order, go to
    // the manager; the view scrolls to the last selected cell. Selections the
    // manager makes itself are not handed back.
    void SelectionChanged() override;

    // The command, behaviour and layouter columns have cells only while they
    // are seen: with width 0 they show nothing, and their three check boxes
    // cost a row more than all its other cells.
    CGUIViewItem* CreateViewItem(const CGUIViewIndex& index) override;
    // Those columns' cells are made or let go for their new widths, each in
    // its row's visibility.
    void DetailColumnsChanged() override;

    HierarchyManager* GetHierarchyManager() const override { return m_pManager; }
    // The manager calls it with null when it goes before the view.
    void SetHierarchyManager(HierarchyManager* pManager) override { m_pManager = pManager; }
    void SetDragLabel(CGUIObject* pLabel) { m_pDragLabel = pLabel; }
    CGUIObject* GetDragLabel() const { return m_pDragLabel; }
    bool IsDragMoved() const { return m_bDragMoved; }

private:
    // The object of the cell's row (model column 6); null for none.
    CGUIObject* RowObject(const CGUIViewIndex& cell) const;
    // A drag of rows starts at an object of the cells, neither in the header
    // nor a composite.
    bool IsRowDragSource(const CGUIObject* pObject) const;
    void HideDragLabel();
    // Applies the visible box of the row to its object.
    void ApplyVisibility(CGUIObject* pObject, bool bVisible);
    // Moves the selected rows' objects into the target; true when one moved.
    bool MoveSelectionInto(CGUICompositeObject* pTarget);

    CGUIObject* m_pDragLabel;
    HierarchyManager* m_pManager;
    bool m_bDragMoved;
};

} // namespace qev

#endif
