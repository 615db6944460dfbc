/*
 * Gives the editor's tables their common look and the steps that derived views share when they
 * edit resources. A view runs a change through ManagerAccepts and, when the answer is false, calls
 * RestoreCell. On a selection change it collects the names of the selected rows and passes the
 * result to GrayOutButton.
 */
#include "QEVTableView.h"

#include "CGUI.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "IDManager.h"
#include "IDNotFoundException.h"
#include "InvalidIDException.h"
#include "InvalidSetNameException.h"

namespace
{
constexpr FontResource_t QEV_TABLE_HEADER_FONT = 5;
constexpr Qo_UInt32 QEV_TABLE_HEADER_TEXT_COLOR = 0xFFFFFFFFu;
constexpr Qo_UInt32 QEV_TABLE_HEADER_COLOR = 0xFF535353u;
constexpr Qo_UInt32 QEV_TABLE_GRID_LINE_COLOR = 0xFF3B3B3Bu;
constexpr float QEV_TABLE_ROW_HEIGHT = 28.0f;
constexpr float QEV_TABLE_VERTICAL_GAP = 2.0f;
} // namespace

namespace qev
{

QEVTableView::QEVTableView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                           const float& fHeight, const ObjectHandle_t& objectID)
    : CGUITableView(pParent, fX, fY, fWidth, fHeight, objectID)
{
    SetHeaderFont(QEV_TABLE_HEADER_FONT);
    SetHeaderTextColor(QEV_TABLE_HEADER_TEXT_COLOR);
    SetHeaderColor(QEV_TABLE_HEADER_COLOR);
    SetGridLineColor(QEV_TABLE_GRID_LINE_COLOR);
    SetRowHeight(QEV_TABLE_ROW_HEIGHT);
    SetViewItemsGapVertical(QEV_TABLE_VERTICAL_GAP);
    SetGridLines(false, false);
}

QEVTableView::~QEVTableView() = default;

Qo_String QEVTableView::GetRowName(Qo_UInt32 uiRow) const
{
    CGUITableModel* pModel = GetModel();
    if (pModel == nullptr || uiRow >= pModel->GetRowCount() || pModel->GetColumnCount() == 0)
        return Qo_String();
    return pModel->GetItemAt(pModel->GetIndex(uiRow, 0))->GetValue().ToString();
}

bool QEVTableView::CollectSelectedIDNames(const IDManager& manager, std::vector<Qo_String>& names) const
{
    names.clear();
    bool bBuiltIn = false;
    // Starts as an invalid row, so that the first selected row is not taken for a repeat.
    Qo_UInt32 uiPreviousRow = CGUIViewIndex::INVALID;
    for (const CGUIViewIndex& cell : GetSelection())
    {
        // The selection holds cells, not rows, and only the row before is compared. Cells in rows
        // 2, 2, 2, 5, 5 give two names; this relies on the cells of a row standing next to each
        // other.
        if (cell.row == uiPreviousRow)
            continue;
        uiPreviousRow = cell.row;
        const Qo_String name = GetRowName(cell.row);
        names.push_back(name);
        // One built-in ID settles the result, but the loop goes on so that the list of names is
        // complete.
        if (manager.GetID(name, true) <= 0)
            bBuiltIn = true;
    }
    return names.empty() || bBuiltIn;
}

// Calls the change at once, so a lambda may capture locals by reference. Only the three ID manager
// exceptions count as a refusal; others pass through to the caller.
bool QEVTableView::ManagerAccepts(const std::function<bool()>& change)
{
    try
    {
        return change();
    }
    catch (const IDNotFoundException&)
    {
    }
    catch (const InvalidIDException&)
    {
    }
    catch (const InvalidSetNameException&)
    {
    }
    return false;
}

void QEVTableView::RestoreCell(const CGUIViewIndex& index)
{
    // A cell without a view item has nothing to refresh, but editing ends all the same.
    if (CGUIViewItem* pItem = GetViewItem(index))
        pItem->UpdateFromModel();
    EndEditing(false);
}

void QEVTableView::GrayOutButton(ObjectHandle_t buttonID, const char* pName, bool bGrayedOut)
{
    if (CGUI* pRoot = CGUI::GetInstance())
        pRoot->GetAndCheckObjectByID(buttonID, Qo_String(pName))->SetGrayedOut(bGrayedOut);
}

} // namespace qev
