/*
 * Keeps an expanded and a visible flag in each row info of the base view and derives visibility
 * from the expanded flags or from a filter text. Row, branch and list changes of the expanded
 * flags end in UpdateVisibility, while a changed filter text goes to ApplyFilter, which expands
 * every row. Both then call ApplyRowVisibility, which passes the flags on to the cells' controls
 * and lays the rows out again. The hierarchy itself is not stored here: it is read from the
 * model's row levels.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUITreeView.h"

#include "CGUIModelItem.h"
#include "CGUIObject.h"
#include "CGUIRect.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CGUIViewItem.h"
#include "CGUIViewItemGenerator.h"
#include "CGUIViewItemGeneratorTreeElement.h"
#include "Qo_CaseMapping.h"

#include <algorithm>
#include <vector>

CGUITreeView::CGUITreeView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& objectID)
    : CGUITableView(pParent, fX, fY, fWidth, fHeight, objectID), m_uiTreeColumn(0), m_fIndentWidth(20.0f)
{
    // Column 0 matches the initial m_uiTreeColumn; the two have to agree, since CreateViewItem
    // asks the generator found for that column for a tree item.
    SetColumnViewItemGenerator(0, new CGUIViewItemGeneratorTreeElement());
}

CGUITreeView::~CGUITreeView() = default;

bool CGUITreeView::InsertColumn(Qo_UInt32 uiViewColumn, Qo_UInt32 uiModelColumn, float fWidth, float fMinWidth,
                                Qo_UInt32 uiSelectionTrigger, Qo_UInt32 uiEditTrigger)
{
    if (!CGUITableView::InsertColumn(uiViewColumn, uiModelColumn, fWidth, fMinWidth, uiSelectionTrigger,
                                     uiEditTrigger))
        return false;
    UpdateVisibility(0);
    return true;
}

bool CGUITreeView::RemoveColumn(Qo_UInt32 uiViewColumn)
{
    if (!CGUITableView::RemoveColumn(uiViewColumn))
        return false;
    UpdateVisibility(0);
    return true;
}

// With the indent of 20, a cell from x1 = 0 to x2 = 50 starts at 40 on level 2. On level 3 it
// would start at 60, past its right edge, so valid becomes false.
void CGUITreeView::AdjustItemRect(CGUIRect& rect, CGUIViewItem* pItem)
{
    if (pItem == nullptr || pItem->GetViewIndex().column != m_uiTreeColumn || GetModel() == nullptr)
        return;
    rect.x1 += static_cast<float>(GetModel()->GetLevel(pItem->GetViewIndex().row)) * m_fIndentWidth;
    rect.valid = rect.x1 < rect.x2 && rect.y1 < rect.y2;
}

CGUITableView::RowInfo CGUITreeView::GetNewRowInfo(Qo_UInt32 uiRow)
{
    RowInfo info;
    const CGUITableModel* pModel = GetModel();
    if (pModel == nullptr)
        return info;
    // Back over the rows above: each shallower row is the next ancestor,
    // and the first collapsed one hides the new row.
    Qo_UInt32 uiSearched = pModel->GetLevel(uiRow);
    // Take levels 0, 1, 1 above a new row 3 of level 1: rows 2 and 1 are not shallower and are
    // skipped, row 0 is the parent and its flag decides. A row of level 0 has no ancestor and
    // skips the loop.
    for (Qo_UInt32 r = uiRow; r > 0 && uiSearched > 0; --r)
    {
        const Qo_UInt32 uiLevel = pModel->GetLevel(r - 1);
        if (uiLevel >= uiSearched)
            continue;
        const RowInfo* pAncestor = GetRowInfo(r - 1);
        if (pAncestor != nullptr && !pAncestor->expanded)
        {
            info.visible = false;
            break;
        }
        uiSearched = uiLevel;
    }
    return info;
}

CGUIViewItem* CGUITreeView::CreateViewItem(const CGUIViewIndex& index)
{
    CGUIViewItemGenerator* pGenerator = GetGenerators().GetGenerator(index);
    if (index.column == m_uiTreeColumn)
        return pGenerator->CreateTreeViewItem(this, index);
    return pGenerator->CreateViewItem(this, index);
}

bool CGUITreeView::IsRowExpanded(Qo_UInt32 uiRow) const
{
    const RowInfo* pInfo = GetRowInfo(uiRow);
    return pInfo != nullptr && pInfo->expanded;
}

void CGUITreeView::SetRowExpanded(Qo_UInt32 uiRow, bool bExpanded)
{
    if (IsFiltered())
        return;
    RowInfo* pInfo = GetRowInfo(uiRow);
    if (pInfo == nullptr || pInfo->expanded == bExpanded)
        return;
    // The flag changes before the tree element is updated, so that the element can show the new
    // state.
    pInfo->expanded = bExpanded;
    if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(m_uiTreeColumn, uiRow)))
        pItem->UpdateFromModel();
    UpdateVisibility(uiRow);
}

void CGUITreeView::SetBranchExpanded(Qo_UInt32 uiRow, bool bExpanded)
{
    if (GetModel() == nullptr || uiRow >= GetRowCount())
        return;
    // The end row belongs to the branch. Nested rows change their flags too, so after a branch was
    // collapsed, expanding its top row alone brings back just the next level.
    const Qo_UInt32 uiEnd = GetModel()->GetBranchEnd(uiRow);
    for (Qo_UInt32 r = uiRow; r <= uiEnd; ++r)
        if (RowInfo* pInfo = GetRowInfo(r))
            pInfo->expanded = bExpanded;
    RefreshTree();
}

void CGUITreeView::CollapseBranch(Qo_UInt32 uiRow)
{
    SetBranchExpanded(uiRow, false);
}

void CGUITreeView::ExpandBranch(Qo_UInt32 uiRow)
{
    SetBranchExpanded(uiRow, true);
}

void CGUITreeView::SetExpandedStates(const std::vector<bool>& expanded)
{
    // The smaller count keeps the list index in range as well as the row info, which is used
    // without a null check: 5 rows and 3 states change rows 0 to 2.
    const Qo_UInt32 uiRows = std::min(GetRowCount(), static_cast<Qo_UInt32>(expanded.size()));
    for (Qo_UInt32 r = 0; r < uiRows; ++r)
        GetRowInfo(r)->expanded = expanded[r];
    RefreshTree();
}

void CGUITreeView::RefreshTree()
{
    for (Qo_UInt32 r = 0; r < GetRowCount(); ++r)
        if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(m_uiTreeColumn, r)))
            pItem->UpdateFromModel();
    UpdateVisibility(0);
}

void CGUITreeView::SetFilter(const Qo_String& filter)
{
    if (filter == m_Filter)
        return;
    // Stored first, because ApplyFilter reads the member. Clearing the text takes the same path
    // and leaves every row expanded; the earlier collapsed states are not kept.
    m_Filter = filter;
    ApplyFilter();
}

void CGUITreeView::UpdateVisibility(Qo_UInt32 uiFirstRow)
{
    const CGUITableModel* pModel = GetModel();
    if (pModel == nullptr)
        return;
    // A collapsed visible row hides what follows it up to the next row
    // that is not deeper than itself.
    bool bShowing = true;
    Qo_UInt32 uiLimit = 0;
    const Qo_UInt32 uiRows = std::min(GetRowCount(), pModel->GetRowCount());
    // Starts at row 0 whatever uiFirstRow is, because a row's visibility depends on the rows above
    // it. With levels 0, 1, 2, 1 and row 1 collapsed, the limit becomes 1, row 2 is hidden and row
    // 3 shows again. Hidden rows keep their own expanded flag for later.
    for (Qo_UInt32 r = 0; r < uiRows; ++r)
    {
        RowInfo* pInfo = GetRowInfo(r);
        const Qo_UInt32 uiLevel = pModel->GetLevel(r);
        if (!bShowing && uiLevel > uiLimit)
        {
            pInfo->visible = false;
            continue;
        }
        pInfo->visible = true;
        bShowing = pInfo->expanded;
        uiLimit = pInfo->expanded ? 0 : uiLevel;
    }
    ApplyRowVisibility(uiFirstRow);
}

void CGUITreeView::ApplyFilter()
{
    CGUITableModel* pModel = GetModel();
    if (pModel == nullptr || GetRowCount() == 0)
        return;
    // Each ancestor of the current row with its level and the count of
    // shown rows met at its level before it was entered. An ancestor that
    // did not match itself is shown when anything below it is.
    struct Ancestor
    {
        RowInfo* pInfo;
        Qo_UInt32 uiLevel;
        Qo_UInt32 uiCount;
    };
    std::vector<Ancestor> ancestors;
    Qo_UInt32 uiCount = 0;
    Qo_UInt32 uiCurrentLevel = 0;
    // Closes the innermost ancestor and passes its result up. With levels 0, 1, 2 and a match in
    // row 2 alone, the count is 1 when row 1 is left, so row 1 is shown and the count becomes 0 +
    // 1; row 0 is then shown the same way. Just whether the count is above zero matters.
    const auto leave = [&ancestors, &uiCount] {
        const Ancestor ancestor = ancestors.back();
        ancestors.pop_back();
        if (!ancestor.pInfo->visible)
            ancestor.pInfo->visible = uiCount > 0;
        uiCount = ancestor.uiCount + (uiCount > 0 ? 1 : 0);
    };

    const Qo_UInt32 uiRows = std::min(GetRowCount(), pModel->GetRowCount());
    for (Qo_UInt32 r = 0; r < uiRows; ++r)
    {
        RowInfo* pInfo = GetRowInfo(r);
        pInfo->expanded = true;
        const Qo_UInt32 uiLevel = pModel->GetLevel(r);
        if (uiLevel < uiCurrentLevel)
        {
            // By level rather than by steps, so that a jump back over
            // several levels leaves exactly the ancestors it passes.
            while (!ancestors.empty() && ancestors.back().uiLevel >= uiLevel)
                leave();
        }
        else if (uiLevel > uiCurrentLevel && r > 0)
        {
            // A deeper level makes the row just above the parent, even when the level rises by
            // more than one.
            ancestors.push_back(Ancestor{GetRowInfo(r - 1), pModel->GetLevel(r - 1), uiCount});
            uiCount = 0;
        }
        uiCurrentLevel = uiLevel;

        Qo_String text;
        if (pModel->GetColumnCount() > 0)
            text = Qo_ToLower(pModel->GetItemAt(pModel->GetIndex(r, 0))->GetValue().ToString());
        pInfo->visible = m_Filter.IsEmpty() || text.Find(m_Filter) != 0xFFFFFFFFu;
        if (pInfo->visible)
            ++uiCount;
    }
    // No shallower row follows the last rows to close their ancestors; without this, a match at
    // the very end would leave its unmatched parents hidden.
    while (!ancestors.empty())
        leave();
    // Every tree element shows its row expanded, once the rows' visibility
    // is settled: a view that makes controls in sight alone asks it of each.
    for (Qo_UInt32 r = 0; r < uiRows; ++r)
        if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(m_uiTreeColumn, r)))
            pItem->UpdateFromModel();
    ApplyRowVisibility(0);
}

void CGUITreeView::ApplyRowVisibility(Qo_UInt32 uiFirstRow)
{
    for (Qo_UInt32 c = 0; c < GetColumnCount(); ++c)
        for (Qo_UInt32 r = uiFirstRow; r < GetRowCount(); ++r)
            if (CGUIViewItem* pItem = GetViewItem(CGUIViewIndex(c, r)))
                if (CGUIObject* pControl = pItem->GetObject())
                    pControl->SetInvisible(!GetRowInfo(r)->visible);
    // Rows above uiFirstRow are not placed again, so a caller must pass a row at or above the
    // first one whose visibility changed.
    RelayoutRowsFrom(uiFirstRow);
    UpdateTableSize();
    ResizeAutoResizeColumns();
    InvalidateArea();
}

#endif // VELTRA_PLAYER_BUILD
