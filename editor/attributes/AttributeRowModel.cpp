/*
 * Stores the table as rows in display order, with the tree expressed only by each row's level: a
 * branch is a row plus the deeper rows directly after it. AddRow and AddChildRow both go through
 * InsertRow, which together with AddColumn keeps one cell slot per column in every row. The cell
 * methods index on that rule after checking or clamping row and column.
 */
#include "AttributeRowModel.h"

#include <algorithm>

void qev::AttributeRowModel::AddColumn(int textID, const Qo_String& name)
{
    m_Columns.push_back(Column_t{textID, name});
    for (Row_t& row : m_Rows)
        row.cells.resize(m_Columns.size());
}

int qev::AttributeRowModel::GetColumnTextID(unsigned column) const
{
    return column < m_Columns.size() ? m_Columns[column].textID : 0;
}

unsigned qev::AttributeRowModel::AddRow()
{
    return InsertRow(GetRowCount(), 0);
}

unsigned qev::AttributeRowModel::AddChildRow(unsigned parentRow)
{
    if (parentRow >= m_Rows.size())
        return AddRow();
    const unsigned parentLevel = m_Rows[parentRow].level;
    unsigned position = parentRow + 1;
    // Skips the whole branch, grandchildren included. With levels 0, 1, 2, 0 and parent 0 it stops
    // at row 3, where the new level 1 row goes.
    while (position < m_Rows.size() && m_Rows[position].level > parentLevel)
        ++position;
    return InsertRow(position, parentLevel + 1);
}

unsigned qev::AttributeRowModel::GetLevel(unsigned row) const
{
    return row < m_Rows.size() ? m_Rows[row].level : 0;
}

void qev::AttributeRowModel::SetItem(unsigned row, unsigned column, const Cell_t& cell)
{
    // Must come first: the counts are unsigned, so 0 - 1 below would wrap and clamp nothing.
    if (m_Rows.empty() || m_Columns.empty())
        return;
    row = std::min(row, GetRowCount() - 1);
    column = std::min(column, GetColumnCount() - 1);
    m_Rows[row].cells[column] = std::make_unique<Cell_t>(cell);
}

const qev::AttributeRowModel::Cell_t* qev::AttributeRowModel::GetItemAt(unsigned row, unsigned column) const
{
    if (row >= m_Rows.size() || column >= m_Columns.size())
        return nullptr;
    return m_Rows[row].cells[column].get();
}

bool qev::AttributeRowModel::SetValue(unsigned row, unsigned column, const CGUIValue& value)
{
    if (row >= m_Rows.size() || column >= m_Columns.size())
        return false;
    Cell_t* pCell = m_Rows[row].cells[column].get();
    if (pCell == nullptr || !pCell->bEditable || pCell->value == value)
        return false;
    pCell->value = value;
    return true;
}

unsigned qev::AttributeRowModel::InsertRow(unsigned position, unsigned level)
{
    Row_t row;
    row.level = level;
    row.cells.resize(m_Columns.size());
    m_Rows.insert(m_Rows.begin() + position, std::move(row));
    return position;
}
