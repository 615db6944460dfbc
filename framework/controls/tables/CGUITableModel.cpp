/*
 * Stores a table as columns plus a flat list of owned rows and reports changes to the attached
 * views. The rows also form a tree: each has a level, and the deeper rows directly behind a row
 * are its descendants, so parents, children and siblings are found by scanning levels. Each row is
 * kept at one item per column. Changes to rows and cells end in one of the Notify methods, which
 * pass on positions, with row ranges given as first and one past the last. Attaching and detaching
 * call the view's SetModel, so model and view point at each other.
 */
#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUITableModel.h"

#include "CGUIException.h"
#include "CGUIModelItem.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "Qo_TListDoubleLinked.h"
#include "TableLog.h"

#include <algorithm>

namespace
{
// The list's quicksort takes a plain comparison function, so the column
// and direction of the running sort live here; sorting is not reentrant.
Qo_UInt32 g_uiSortColumn = 0;

bool ComesBeforeAscending(CGUITableModel::CGUIModelRow* const& pA, CGUITableModel::CGUIModelRow* const& pB)
{
    if (g_uiSortColumn >= pA->GetItemCount() || g_uiSortColumn >= pB->GetItemCount())
        return false;
    // Only the greater-than operator is used, with the operands swapped for this direction. Equal
    // values give false both ways round.
    return pB->GetItem(g_uiSortColumn)->GetValue() > pA->GetItem(g_uiSortColumn)->GetValue();
}

bool ComesBeforeDescending(CGUITableModel::CGUIModelRow* const& pA, CGUITableModel::CGUIModelRow* const& pB)
{
    if (g_uiSortColumn >= pA->GetItemCount() || g_uiSortColumn >= pB->GetItemCount())
        return false;
    return pA->GetItem(g_uiSortColumn)->GetValue() > pB->GetItem(g_uiSortColumn)->GetValue();
}

// Past the end, other than 0, means the last one (NO_INDEX when empty).
Qo_UInt32 ClampToLast(Qo_UInt32 uiValue, Qo_UInt32 uiCount)
{
    // For 3 entries, 7 becomes 2. For none, 7 becomes 0 - 1, which wraps to the largest value,
    // while 0 stays 0; callers still have to check the range.
    return (uiValue != 0 && uiValue >= uiCount) ? uiCount - 1 : uiValue;
}
} // namespace

// --- CGUIModelRow ---------------------------------------------------------------

CGUITableModel::CGUIModelRow::CGUIModelRow(Qo_UInt32 uiColumnCount) : level(0)
{
    SetColumnCount(uiColumnCount);
}

CGUITableModel::CGUIModelRow::~CGUIModelRow() = default;

void CGUITableModel::CGUIModelRow::SetColumnCount(Qo_UInt32 uiCount)
{
    // Shrinking deletes the items cut off; growing adds null slots, which the loop fills with
    // default items so that readers need no null check.
    m_Items.resize(uiCount);
    for (std::unique_ptr<CGUIModelItem>& pItem : m_Items)
        if (pItem == nullptr)
            pItem = std::make_unique<CGUIModelItem>();
}

CGUIModelItem* CGUITableModel::CGUIModelRow::GetItem(Qo_UInt32 uiColumn) const
{
    if (uiColumn >= m_Items.size())
    {
        LogTableError("CGUIModelRow::GetItem: column index out of range.\n");
        throw CGUIException();
    }
    return m_Items[uiColumn].get();
}

void CGUITableModel::CGUIModelRow::ReplaceItem(Qo_UInt32 uiColumn, CGUIModelItem* pItem)
{
    // The row takes ownership and deletes the item it held, so pointers to the old item go stale.
    // A column out of range throws.
    m_Items.at(uiColumn).reset(pItem);
}

// --- CGUITableModel -------------------------------------------------------------

CGUITableModel::CGUITableModel() = default;

CGUITableModel::~CGUITableModel()
{
    for (CGUIModelRow* pRow : m_Rows)
        delete pRow;
    // Emptied before the views let go, so that a view asking for rows meanwhile finds none instead
    // of deleted ones.
    m_Rows.clear();
    // Each view detaches itself from the list while it lets go.
    const std::vector<CGUITableView*> views = m_Views;
    for (CGUITableView* pView : views)
        pView->SetModel(nullptr);
    m_Views.clear();
}

void CGUITableModel::AddColumn(ImageResource_t image)
{
    ColumnName column;
    column.image = image;
    m_ColumnNames.push_back(column);
    // Rows that already exist get a default item for the new column.
    SetColumnCountOfRows();
}

void CGUITableModel::AddColumn(TextID_t textID)
{
    ColumnName column;
    column.textID = static_cast<Qo_Int32>(textID);
    m_ColumnNames.push_back(column);
    SetColumnCountOfRows();
}

void CGUITableModel::AddColumn(const Qo_String& name)
{
    ColumnName column;
    column.name = name;
    m_ColumnNames.push_back(column);
    SetColumnCountOfRows();
}

bool CGUITableModel::RemoveColumn()
{
    if (m_ColumnNames.empty())
        return false;
    // Only the last column can go; its items are deleted from each row with it.
    m_ColumnNames.pop_back();
    SetColumnCountOfRows();
    return true;
}

Qo_UInt32 CGUITableModel::AddRow()
{
    return InsertRow(GetRowCount(), 0);
}

Qo_UInt32 CGUITableModel::InsertRow(Qo_UInt32 uiIndex, Qo_UInt32 uiLevel)
{
    // An index past the end appends: with 3 rows, 10 becomes 3.
    const Qo_UInt32 uiAt = std::min(uiIndex, GetRowCount());
    CGUIModelRow* pRow = new CGUIModelRow(GetColumnCount());
    pRow->level = uiLevel;
    m_Rows.insert(m_Rows.begin() + uiAt, pRow);
    // Sent once the row is in place with its level and items, so the views can read it.
    NotifyRowsInserted(uiAt, uiAt + 1);
    return uiAt;
}

Qo_UInt32 CGUITableModel::InsertRow(Qo_UInt32 uiIndex)
{
    return InsertRow(uiIndex, 0);
}

bool CGUITableModel::MoveRow(Qo_UInt32 uiFrom, Qo_UInt32 uiTo)
{
    if (uiFrom >= GetRowCount() || uiTo >= GetRowCount() || uiFrom == uiTo)
        return false;
    NotifyRowsRemoved(uiFrom, uiFrom + 1);
    CGUIModelRow* pRow = m_Rows[uiFrom];
    m_Rows.erase(m_Rows.begin() + uiFrom);
    // uiTo is the row's position after the move: in A B C D, moving 0 to 2 gives B C A D.
    m_Rows.insert(m_Rows.begin() + uiTo, pRow);
    NotifyRowsInserted(uiTo, uiTo + 1);
    return true;
}

bool CGUITableModel::MoveRows(Qo_UInt32 uiFirst, Qo_UInt32 uiLast, Qo_UInt32 uiTo)
{
    const Qo_UInt32 uiCount = GetRowCount();
    // A target inside the block itself is refused, as are reversed and out-of-range bounds.
    if (uiFirst > uiLast || (uiFirst <= uiTo && uiTo <= uiLast) || uiFirst >= uiCount || uiLast >= uiCount ||
        uiTo >= uiCount)
        return false;
    NotifyRowsRemoved(uiFirst, uiLast + 1);
    const std::vector<CGUIModelRow*> block(m_Rows.begin() + uiFirst, m_Rows.begin() + uiLast + 1);
    m_Rows.erase(m_Rows.begin() + uiFirst, m_Rows.begin() + uiLast + 1);
    // After the block left, the rows behind it moved up by its length.
    const Qo_UInt32 uiAt = uiTo > uiLast ? uiTo - (uiLast - uiFirst) : uiTo;
    // Moving down, the block's last row lands on uiTo; moving up, its first row does. In A B C D
    // E, moving rows 0 to 1 to 3 inserts at 3 - 1 = 2 and gives C D A B E.
    m_Rows.insert(m_Rows.begin() + uiAt, block.begin(), block.end());
    NotifyRowsInserted(uiAt, uiAt + (uiLast - uiFirst) + 1);
    return true;
}

bool CGUITableModel::RemoveRow(Qo_UInt32 uiIndex)
{
    return RemoveRows(uiIndex, uiIndex + 1);
}

bool CGUITableModel::RemoveRows(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd)
{
    const Qo_UInt32 uiCount = GetRowCount();
    if (uiFirst >= uiCount || uiFirst >= uiEnd)
        return false;
    // An end past the rows removes up to the last one.
    uiEnd = std::min(uiEnd, uiCount);
    // The lowest level in the range decides which rows behind it are descendants. With levels 0 1
    // 2 1 0, removing row 1 also takes row 2 and stops at row 3, whose level is 1 again; the views
    // are told 1 to 3.
    Qo_UInt32 uiMinLevel = m_Rows[uiFirst]->level;
    for (Qo_UInt32 i = uiFirst; i < uiEnd; ++i)
        uiMinLevel = std::min(uiMinLevel, m_Rows[i]->level);
    // The descendants of the removed rows go with them.
    while (uiEnd < uiCount && m_Rows[uiEnd]->level > uiMinLevel)
        ++uiEnd;
    for (Qo_UInt32 i = uiFirst; i < uiEnd; ++i)
        delete m_Rows[i];
    m_Rows.erase(m_Rows.begin() + uiFirst, m_Rows.begin() + uiEnd);
    NotifyRowsRemoved(uiFirst, uiEnd);
    return true;
}

bool CGUITableModel::RemoveAllRows()
{
    return RemoveRows(0, GetRowCount());
}

void CGUITableModel::RemoveAllColumns()
{
    while (RemoveColumn())
    {
    }
}

bool CGUITableModel::SetItem(Qo_UInt32 uiRow, Qo_UInt32 uiColumn, CGUIModelItem* pItem)
{
    CGUITableModelIndex index;
    index.model = this;
    // Positions past the end hit the last row or column here; the overload below does not clamp.
    index.row = ClampToLast(uiRow, GetRowCount());
    index.column = ClampToLast(uiColumn, GetColumnCount());
    return SetItem(index, pItem);
}

bool CGUITableModel::SetItem(const CGUITableModelIndex& index, CGUIModelItem* pItem)
{
    if (index.row >= GetRowCount())
    {
        LogTableError("CGUITableModel::SetItem: Invalid index.\n");
        return false;
    }
    // Whenever false is returned the item has not been taken over, and the caller still owns it.
    if (pItem == nullptr || index.column >= GetColumnCount())
        return false;
    m_Rows[index.row]->ReplaceItem(index.column, pItem);
    NotifyItemChanged(GetIndex(index.row, index.column));
    return true;
}

bool CGUITableModel::SetValue(Qo_UInt32 uiRow, Qo_UInt32 uiColumn, const CGUIValue& value)
{
    if (uiRow >= GetRowCount())
        return false;
    // A bad column throws here, whereas a bad row has just returned false.
    CGUIModelItem* pItem = m_Rows[uiRow]->GetItem(uiColumn);
    // A value of another kind differs even where a conversion would make it
    // equal: a text over the default integer 0 must not be dropped.
    if (pItem->GetValue().GetType() == value.GetType() && !(pItem->GetValue() != value))
        return true;
    // A read-only item keeps its value and the result is false. An equal value has already
    // returned true above, editable or not.
    const bool bStored = pItem->IsEditable();
    if (bStored)
        pItem->SetValue(value);
    // Also a refused value refreshes the views, which undoes what a view
    // showed of the edit.
    NotifyItemChanged(GetIndex(uiRow, uiColumn));
    return bStored;
}

bool CGUITableModel::SetValue(const CGUITableModelIndex& index, const CGUIValue& value)
{
    if (index.model != this)
        return false;
    return SetValue(index.row, index.column, value);
}

Qo_String CGUITableModel::GetColumnName(Qo_UInt32 uiColumn) const
{
    if (uiColumn < m_ColumnNames.size())
        return m_ColumnNames[uiColumn].name;
    LogTableError(Qo_String("CGUITableModel::GetColumnName: Invalid column index ") + Qo_String(uiColumn) +
                  ", returning empty string.\n");
    return Qo_String();
}

ImageResource_t CGUITableModel::GetColumnImage(Qo_UInt32 uiColumn) const
{
    if (uiColumn < m_ColumnNames.size())
        return m_ColumnNames[uiColumn].image;
    LogTableError(Qo_String("CGUITableModel::GetColumnImage: Invalid column index ") + Qo_String(uiColumn) +
                  ", returning no image.\n");
    return 0;
}

Qo_Int32 CGUITableModel::GetColumnTextID(Qo_UInt32 uiColumn) const
{
    if (uiColumn < m_ColumnNames.size())
        return m_ColumnNames[uiColumn].textID;
    LogTableError(Qo_String("CGUITableModel::GetColumnName: Invalid column index ") + Qo_String(uiColumn) +
                  ", returning DUMMY_TEXT.\n");
    return 0;
}

CGUIModelItem* CGUITableModel::GetItemAt(const CGUITableModelIndex& index) const
{
    // Throws instead of returning null, so callers use the result unchecked. Validity is tested
    // first because m_Rows is then indexed directly.
    if (index.model != this || !index.IsValid())
    {
        LogTableError("CGUITableModel::GetItemAt: Invalid index.\n");
        throw CGUIException();
    }
    return m_Rows[index.row]->GetItem(index.column);
}

CGUITableModelIndex CGUITableModel::GetIndex(Qo_UInt32 uiRow, Qo_UInt32 uiColumn) const
{
    CGUITableModelIndex index;
    // An index names the model it came from; through it the model can change.
    index.model = const_cast<CGUITableModel*>(this);
    // Clamped, not rejected: with 3 rows, row 9 yields an index to row 2.
    index.row = ClampToLast(uiRow, GetRowCount());
    index.column = ClampToLast(uiColumn, GetColumnCount());
    return index;
}

CGUITableModel::CGUIModelRow* CGUITableModel::GetRow(Qo_UInt32 uiRow) const
{
    return uiRow < m_Rows.size() ? m_Rows[uiRow] : nullptr;
}

Qo_UInt32 CGUITableModel::GetRowIndex(const CGUIModelRow* pRow) const
{
    const auto found = std::find(m_Rows.begin(), m_Rows.end(), pRow);
    // A row that is not in the model, null included, gives the row count. Callers compare with
    // that before they dereference the pointer. The search is linear.
    return static_cast<Qo_UInt32>(found - m_Rows.begin());
}

bool CGUITableModel::SetRowItem(CGUIModelRow* pRow, Qo_UInt32 uiColumn, CGUIModelItem* pItem)
{
    // On false the caller keeps the item. pRow has to be a row of this model, as its position is
    // looked up for the notification.
    if (pRow == nullptr || pItem == nullptr || uiColumn >= GetColumnCount())
        return false;
    pRow->ReplaceItem(uiColumn, pItem);
    const Qo_UInt32 uiRow = GetRowIndex(pRow);
    CGUITableModelIndex index;
    index.model = this;
    index.row = uiRow;
    index.column = uiColumn;
    NotifyItemChanged(index);
    return true;
}

void CGUITableModel::NotifyItemChanged(const CGUITableModelIndex& index)
{
    const CGUIModelItem* pItem = GetItemAt(index);
    // A copy, because a view may attach or detach during the call and change m_Views under the
    // loop. The other Notify methods do the same.
    const std::vector<CGUITableView*> views = m_Views;
    for (CGUITableView* pView : views)
        pView->ModelItemChanged(index, pItem->GetValue());
}

void CGUITableModel::AttachView(CGUITableView* pView)
{
    if (pView == nullptr || std::find(m_Views.begin(), m_Views.end(), pView) != m_Views.end())
        return;
    // Entered before SetModel, so that a call back into AttachView finds the view listed and
    // returns at once.
    m_Views.push_back(pView);
    pView->SetModel(this);
}

void CGUITableModel::DetachView(CGUITableView* pView)
{
    const auto found = std::find(m_Views.begin(), m_Views.end(), pView);
    if (found == m_Views.end())
        return;
    // Removed before SetModel for the same reason: a nested DetachView then finds nothing to do.
    m_Views.erase(found);
    pView->SetModel(nullptr);
}

CGUITableView* CGUITableModel::GetView(Qo_UInt32 uiIndex) const
{
    return uiIndex < m_Views.size() ? m_Views[uiIndex] : nullptr;
}

void CGUITableModel::SortByColumn(Qo_UInt32 uiColumn, bool bAscending)
{
    if (uiColumn == NO_INDEX)
        return;
    // Has to be set before Sort, as the comparison functions read the column from here.
    g_uiSortColumn = uiColumn;
    // The order of equal rows is the list quicksort's, whatever holds them.
    Qo_TListDoubleLinked<CGUIModelRow*> list;
    // Only pointers are reordered, so row pointers held elsewhere stay valid while row indices
    // change.
    for (CGUIModelRow* pRow : m_Rows)
        list.AddAtEnd(pRow);
    list.Sort(true, bAscending ? &ComesBeforeAscending : &ComesBeforeDescending);
    Qo_UInt32 i = 0;
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        m_Rows[i++] = pNode->m_Element;
    // The row count is unchanged, so the new order is reported cell by cell: 3 rows with 2 columns
    // make 6 notifications to each view.
    for (Qo_UInt32 uiRow = 0; uiRow < GetRowCount(); ++uiRow)
        for (Qo_UInt32 uiCol = 0; uiCol < GetColumnCount(); ++uiCol)
            NotifyItemChanged(GetIndex(uiRow, uiCol));
}

Qo_UInt32 CGUITableModel::GetLevel(Qo_UInt32 uiRow) const
{
    // Level 0 beyond the rows lets callers ask about the row after the last one without a check of
    // their own.
    return uiRow < m_Rows.size() ? m_Rows[uiRow]->level : 0;
}

bool CGUITableModel::HasChildren(Qo_UInt32 uiRow) const
{
    // NO_INDEX needs its own test, since adding 1 wraps it to 0 and would pass the first one.
    return uiRow + 1 < GetRowCount() && uiRow != NO_INDEX && GetLevel(uiRow + 1) > GetLevel(uiRow);
}

bool CGUITableModel::HasChildren(const CGUIModelRow* pRow) const
{
    const Qo_UInt32 i = GetRowIndex(pRow);
    // For the last row, and for a row not in the model, the right side is 0, so the result is
    // false.
    return GetLevel(i) < GetLevel(i + 1);
}

Qo_UInt32 CGUITableModel::GetBranchEnd(Qo_UInt32 uiRow) const
{
    const Qo_UInt32 uiLevel = GetLevel(uiRow);
    Qo_UInt32 uiEnd = uiRow;
    // The result is the last row of the branch itself, not one past it. With levels 0 1 2 0, row 0
    // gives 2, and a row without children gives its own index.
    while (uiEnd + 1 < GetRowCount() && m_Rows[uiEnd + 1]->level > uiLevel)
        ++uiEnd;
    return uiEnd;
}

Qo_UInt32 CGUITableModel::GetParentRowIndex(Qo_UInt32 uiRow) const
{
    const Qo_UInt32 uiLevel = GetLevel(uiRow);
    if (uiLevel == 0)
        return NO_INDEX;
    // The nearest row above with a lower level is the parent; siblings and their descendants in
    // between are skipped.
    for (Qo_UInt32 i = uiRow; i > 0; --i)
        if (m_Rows[i - 1]->level < uiLevel)
            return i - 1;
    return 0;
}

CGUITableModel::CGUIModelRow* CGUITableModel::GetFirstRow() const
{
    return GetRow(0);
}

CGUITableModel::CGUIModelRow* CGUITableModel::GetNextRow(const CGUIModelRow* pRow) const
{
    const Qo_UInt32 i = GetRowIndex(pRow);
    return i < GetRowCount() ? GetRow(i + 1) : nullptr;
}

CGUITableModel::CGUIModelRow* CGUITableModel::GetFirstChild(const CGUIModelRow* pRow) const
{
    const Qo_UInt32 i = GetRowIndex(pRow);
    if (i >= GetRowCount())
        return nullptr;
    // In the flat order a first child can only be the very next row, and only if it is deeper.
    CGUIModelRow* pNext = GetRow(i + 1);
    return pNext != nullptr && pNext->level > pRow->level ? pNext : nullptr;
}

CGUITableModel::CGUIModelRow* CGUITableModel::GetNextSibling(const CGUIModelRow* pRow) const
{
    const Qo_UInt32 i = GetRowIndex(pRow);
    for (Qo_UInt32 j = i + 1; j < GetRowCount(); ++j)
    {
        // Deeper rows are descendants of a sibling and are passed over; a shallower one ends the
        // parent's branch. With levels 1 2 2 1, row 0 finds row 3.
        if (m_Rows[j]->level == pRow->level)
            return m_Rows[j];
        if (m_Rows[j]->level < pRow->level)
            return nullptr;
    }
    return nullptr;
}

CGUITableModel::CGUIModelRow* CGUITableModel::GetPreviousSibling(const CGUIModelRow* pRow) const
{
    const Qo_UInt32 i = GetRowIndex(pRow);
    if (i >= GetRowCount())
        return nullptr;
    // The same scan upwards, where a shallower row is the parent and ends the search.
    for (Qo_UInt32 j = i; j > 0; --j)
    {
        if (m_Rows[j - 1]->level == pRow->level)
            return m_Rows[j - 1];
        if (m_Rows[j - 1]->level < pRow->level)
            return nullptr;
    }
    return nullptr;
}

Qo_UInt32 CGUITableModel::AddChildRow(Qo_UInt32 uiParentRow)
{
    // Behind the parent's whole branch, so the new row becomes its last child. With levels 0 1 2
    // 0, a child of row 0 goes in at index 3 with level 1.
    const Qo_UInt32 uiAt = uiParentRow < GetRowCount() ? GetBranchEnd(uiParentRow) + 1 : GetRowCount();
    return InsertRow(uiAt, GetLevel(uiParentRow) + 1);
}

CGUITableModel::CGUIModelRow* CGUITableModel::AddChildRow(const CGUIModelRow* pParent)
{
    const Qo_UInt32 i = GetRowIndex(pParent);
    if (i >= GetRowCount())
        return nullptr;
    return GetRow(AddChildRow(i));
}

CGUITableModel::CGUIModelRow* CGUITableModel::InsertRowBefore(const CGUIModelRow* pRow)
{
    const Qo_UInt32 i = GetRowIndex(pRow);
    // Null for the first row as well as for one not in the model.
    if (i == 0 || i >= GetRowCount())
        return nullptr;
    // The new row takes pRow's level and so becomes its previous sibling.
    return GetRow(InsertRow(i, pRow->level));
}

CGUITableModel::CGUIModelRow* CGUITableModel::CreateRow()
{
    return GetRow(AddRow());
}

void CGUITableModel::SetColumnCountOfRows()
{
    for (CGUIModelRow* pRow : m_Rows)
        pRow->SetColumnCount(GetColumnCount());
}

void CGUITableModel::NotifyRowsInserted(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd)
{
    const std::vector<CGUITableView*> views = m_Views;
    for (CGUITableView* pView : views)
        pView->ModelRowsInserted(uiFirst, uiEnd);
}

void CGUITableModel::NotifyRowsRemoved(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd)
{
    const std::vector<CGUITableView*> views = m_Views;
    for (CGUITableView* pView : views)
        pView->ModelRowsRemoved(uiFirst, uiEnd);
}

#endif // VELTRA_PLAYER_BUILD
