#ifndef ATTRIBUTEROWMODEL_H
#define ATTRIBUTEROWMODEL_H

#include "CGUIValue.h"
#include "Qo_String.h"

#include <memory>
#include <vector>

namespace qev
{

// The rows of the attribute tree: a two-level table whose rows carry a level
// and whose cells hold a value with two flags (editable, selectable). It
// keeps the operations of the framework's tree model that the attribute
// manager uses, so that the attribute view can show it. GUI thread only.
class AttributeRowModel
{
public:
    struct Cell_t
    {
        CGUIValue value;
        bool bEditable = false;
        bool bSelectable = false;
    };

    // A column headed by an interface text (0: none) or a caption.
    void AddColumn(int textID, const Qo_String& name);
    unsigned GetColumnCount() const { return static_cast<unsigned>(m_Columns.size()); }
    int GetColumnTextID(unsigned column) const;

    unsigned GetRowCount() const { return static_cast<unsigned>(m_Rows.size()); }
    // An empty top-level row at the end; its index.
    unsigned AddRow();
    // An empty row one level below the parent, after the parent's branch (the
    // rows after it whose level is above the parent's); its index. A parent
    // that is no row gets a top-level row at the end.
    unsigned AddChildRow(unsigned parentRow);
    unsigned GetLevel(unsigned row) const;
    void RemoveAllRows() { m_Rows.clear(); }

    // Places the cell, replacing the one there; row and column are clamped to
    // the last existing ones; nothing without rows or columns.
    void SetItem(unsigned row, unsigned column, const Cell_t& cell);
    // Null for an empty cell and outside the table.
    const Cell_t* GetItemAt(unsigned row, unsigned column) const;
    // Copies the value into the cell when the cell is editable and holds
    // another value; true when it did.
    bool SetValue(unsigned row, unsigned column, const CGUIValue& value);

private:
    struct Column_t
    {
        int textID;
        Qo_String name;
    };
    struct Row_t
    {
        unsigned level = 0;
        std::vector<std::unique_ptr<Cell_t>> cells;
    };

    unsigned InsertRow(unsigned position, unsigned level);

    std::vector<Column_t> m_Columns;
    std::vector<Row_t> m_Rows;
};

} // namespace qev

#endif
