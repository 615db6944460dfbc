#ifndef CGUITREEVIEW_H
#define CGUITREEVIEW_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUITableView.h"
#include "Qo_String.h"

#include <vector>

// A table view that shows a model with levels as a tree. The tree column
// holds tree elements, indented by the row's level, that show whether a
// row has children and whether it is expanded; the rows under a collapsed
// row are hidden. A filter text shows only the rows whose first model
// column contains it, with their ancestors, all expanded. It streams as a
// table view.
class CGUITreeView : public CGUITableView
{
public:
    // The tree column (view column 0) gets a tree-element generator.
    CGUITreeView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID);
    ~CGUITreeView() override;

    // Both update the visibility of every row once the base succeeded.
    bool InsertColumn(Qo_UInt32 uiViewColumn, Qo_UInt32 uiModelColumn, float fWidth, float fMinWidth,
                      Qo_UInt32 uiSelectionTrigger, Qo_UInt32 uiEditTrigger) override;
    bool RemoveColumn(Qo_UInt32 uiViewColumn) override;
    // Cells of the tree column start further right by the row's level
    // times the indent; their right edge stays.
    void AdjustItemRect(CGUIRect& rect, CGUIViewItem* pItem) override;
    // Expanded; hidden when an ancestor of the new row is collapsed.
    RowInfo GetNewRowInfo(Qo_UInt32 uiRow) override;
    // Tree elements in the tree column, the generator's plain items
    // elsewhere.
    CGUIViewItem* CreateViewItem(const CGUIViewIndex& index) override;

    // False for a row that does not exist.
    bool IsRowExpanded(Qo_UInt32 uiRow) const;
    // Refused while a filter is set.
    void SetRowExpanded(Qo_UInt32 uiRow, bool bExpanded);
    // The row and every row of its branch.
    void CollapseBranch(Qo_UInt32 uiRow);
    void ExpandBranch(Qo_UInt32 uiRow);
    // Every row takes the expanded state at its index (rows beyond the list
    // keep theirs), then the tree is refreshed once: the end state of a
    // series of branch changes, without a refresh per branch.
    void SetExpandedStates(const std::vector<bool>& expanded);
    // Every tree element shows its model value again, then the rows'
    // visibility follows their expanded states.
    void RefreshTree();
    // A changed text is applied at once; the empty text shows every row.
    void SetFilter(const Qo_String& filter);
    Qo_String GetFilter() const { return m_Filter; }
    bool IsFiltered() const { return !m_Filter.IsEmpty(); }

    // The visibility of every row from the expanded states; the cells'
    // controls follow from the row on.
    void UpdateVisibility(Qo_UInt32 uiFirstRow);
    // The visibility of every row from the filter; every row is expanded.
    void ApplyFilter();

    Qo_UInt32 GetTreeColumn() const { return m_uiTreeColumn; }
    float GetIndentWidth() const { return m_fIndentWidth; }

private:
    void SetBranchExpanded(Qo_UInt32 uiRow, bool bExpanded);
    // The cells' controls of the rows from the row on show or hide by the
    // rows' visibility; then the rows are placed again.
    void ApplyRowVisibility(Qo_UInt32 uiFirstRow);

    Qo_UInt32 m_uiTreeColumn;
    float m_fIndentWidth;
    Qo_String m_Filter;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUITREEVIEW_H
