#ifndef CGUITABLEMODEL_H
#define CGUITABLEMODEL_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUITableModelIndex.h"
#include "ImageResource_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUIModelItem;
class CGUITableView;
class CGUIValue;

// The data behind table and tree views: rows of items, one item per column,
// and the names of the columns. A row's level makes the same list a tree in
// pre-order (each row followed by its deeper descendants). The model owns
// rows and items but not the views that show it; it tells every attached
// view of inserted, removed and changed rows, so that they keep their cells
// in step. Column changes are not told: views choose their columns.
class CGUITableModel
{
public:
    static constexpr Qo_UInt32 NO_INDEX = 0xFFFFFFFFu;

    class CGUIModelRow
    {
    public:
        // That many default items, level 0.
        explicit CGUIModelRow(Qo_UInt32 uiColumnCount);
        ~CGUIModelRow();
        CGUIModelRow(const CGUIModelRow&) = delete;
        CGUIModelRow& operator=(const CGUIModelRow&) = delete;

        // Deletes the items beyond the new count or appends default ones.
        void SetColumnCount(Qo_UInt32 uiCount);
        Qo_UInt32 GetItemCount() const { return static_cast<Qo_UInt32>(m_Items.size()); }
        // Logs and throws CGUIException for a column beyond the items.
        CGUIModelItem* GetItem(Qo_UInt32 uiColumn) const;
        // Deletes the item that was there; the row owns the new one.
        void ReplaceItem(Qo_UInt32 uiColumn, CGUIModelItem* pItem);

        Qo_UInt32 level;

    private:
        std::vector<std::unique_ptr<CGUIModelItem>> m_Items;
    };

    // Image IDs and text IDs are both 32-bit numbers; the text-ID form of
    // AddColumn takes its ID in this type so that the two forms differ.
    enum class TextID_t : Qo_Int32
    {
    };

    struct ColumnName
    {
        ImageResource_t image = 0;
        Qo_Int32 textID = 0;
        Qo_String name;
    };

    CGUITableModel();
    CGUITableModel(const CGUITableModel&) = delete;
    CGUITableModel& operator=(const CGUITableModel&) = delete;

    // --- virtual operations, in their fixed order ------------------------------

    // Deletes the rows, then lets every view go.
    virtual ~CGUITableModel();
    virtual void AddColumn(ImageResource_t image);
    virtual void AddColumn(TextID_t textID);
    virtual void AddColumn(const Qo_String& name);
    // The last column; false when there is none.
    virtual bool RemoveColumn();
    virtual Qo_UInt32 AddRow();
    // Before the row at the index; an index at or beyond the end appends.
    virtual Qo_UInt32 InsertRow(Qo_UInt32 uiIndex, Qo_UInt32 uiLevel);
    virtual Qo_UInt32 InsertRow(Qo_UInt32 uiIndex);
    virtual bool MoveRow(Qo_UInt32 uiFrom, Qo_UInt32 uiTo);
    // The rows first..last (inclusive) as one block.
    virtual bool MoveRows(Qo_UInt32 uiFirst, Qo_UInt32 uiLast, Qo_UInt32 uiTo);
    virtual bool RemoveRow(Qo_UInt32 uiIndex);
    // The rows first..end-1 and the descendants that follow them.
    virtual bool RemoveRows(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd);
    virtual bool RemoveAllRows();
    virtual void RemoveAllColumns();
    // Coordinates beyond the end (other than 0) name the last row or column.
    virtual bool SetItem(Qo_UInt32 uiRow, Qo_UInt32 uiColumn, CGUIModelItem* pItem);
    // The model owns the item once it was stored.
    virtual bool SetItem(const CGUITableModelIndex& index, CGUIModelItem* pItem);
    // A differing value is stored only in an editable item; the views are
    // refreshed either way, so that they show the model's value again.
    // False when the row does not exist or the item refused the value.
    virtual bool SetValue(Qo_UInt32 uiRow, Qo_UInt32 uiColumn, const CGUIValue& value);
    virtual bool SetValue(const CGUITableModelIndex& index, const CGUIValue& value);

    // --- columns ------------------------------------------------------------

    Qo_UInt32 GetRowCount() const { return static_cast<Qo_UInt32>(m_Rows.size()); }
    Qo_UInt32 GetColumnCount() const { return static_cast<Qo_UInt32>(m_ColumnNames.size()); }
    Qo_String GetColumnName(Qo_UInt32 uiColumn) const;
    ImageResource_t GetColumnImage(Qo_UInt32 uiColumn) const;
    Qo_Int32 GetColumnTextID(Qo_UInt32 uiColumn) const;

    // --- items and rows -------------------------------------------------------

    // Logs and throws CGUIException for an index that is not valid or names
    // another model.
    CGUIModelItem* GetItemAt(const CGUITableModelIndex& index) const;
    CGUITableModelIndex GetIndex(Qo_UInt32 uiRow, Qo_UInt32 uiColumn) const;
    CGUIModelRow* GetRow(Qo_UInt32 uiRow) const;
    // The row count for a row that is not in the model.
    Qo_UInt32 GetRowIndex(const CGUIModelRow* pRow) const;
    bool SetRowItem(CGUIModelRow* pRow, Qo_UInt32 uiColumn, CGUIModelItem* pItem);
    void NotifyItemChanged(const CGUITableModelIndex& index);

    // --- views --------------------------------------------------------------

    void AttachView(CGUITableView* pView);
    void DetachView(CGUITableView* pView);
    Qo_UInt32 GetViewCount() const { return static_cast<Qo_UInt32>(m_Views.size()); }
    // In the order they were attached; null beyond the last.
    CGUITableView* GetView(Qo_UInt32 uiIndex) const;

    // Quicksort, so rows that compare equal may change places; the views'
    // cells then take the values now at their positions.
    void SortByColumn(Qo_UInt32 uiColumn, bool bAscending);

    // --- tree -----------------------------------------------------------------

    // 0 for a row beyond the rows.
    Qo_UInt32 GetLevel(Qo_UInt32 uiRow) const;
    bool HasChildren(Qo_UInt32 uiRow) const;
    bool HasChildren(const CGUIModelRow* pRow) const;
    // The last row of the row's branch.
    Qo_UInt32 GetBranchEnd(Qo_UInt32 uiRow) const;
    // NO_INDEX for a top-level row.
    Qo_UInt32 GetParentRowIndex(Qo_UInt32 uiRow) const;
    CGUIModelRow* GetFirstRow() const;
    CGUIModelRow* GetNextRow(const CGUIModelRow* pRow) const;
    CGUIModelRow* GetFirstChild(const CGUIModelRow* pRow) const;
    CGUIModelRow* GetNextSibling(const CGUIModelRow* pRow) const;
    CGUIModelRow* GetPreviousSibling(const CGUIModelRow* pRow) const;
    // A new last row of the parent's subtree, one level deeper.
    Qo_UInt32 AddChildRow(Qo_UInt32 uiParentRow);
    CGUIModelRow* AddChildRow(const CGUIModelRow* pParent);
    // A new row at the row's place and level; null for row 0 or a stranger.
    CGUIModelRow* InsertRowBefore(const CGUIModelRow* pRow);
    CGUIModelRow* CreateRow();

private:
    void SetColumnCountOfRows();
    void NotifyRowsInserted(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd);
    void NotifyRowsRemoved(Qo_UInt32 uiFirst, Qo_UInt32 uiEnd);

    std::vector<CGUIModelRow*> m_Rows;
    std::vector<CGUITableView*> m_Views;
    std::vector<ColumnName> m_ColumnNames;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUITABLEMODEL_H
