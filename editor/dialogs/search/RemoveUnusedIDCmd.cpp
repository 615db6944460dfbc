#include "RemoveUnusedIDCmd.h"

#include "ApplicationObjects.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIViewItem.h"
#include "FindUnusedResourcesCmd.h"
#include "FindUnusedResourcesTableView.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"

namespace remove_unused_id_cmd
{
constexpr ObjectHandle_t FIND_WINDOW_ID = 247;
constexpr ObjectHandle_t KIND_COMBO_ID = 226;
constexpr Qo_Int32 MODE_ROW_OF_BUTTON = 0;
constexpr Qo_Int32 MODE_SELECTED = 1;
constexpr Qo_UInt32 NAME_COLUMN = qev::FindUnusedResourcesTableView::NAME_COLUMN;

Qo_String TextOf(const CGUITableModel& model, const CGUITableModelIndex& index)
{
    const CGUIModelItem* pItem = model.GetItemAt(index);
    return pItem != nullptr ? pItem->GetValue().ToString() : Qo_String();
}

// Removes the ID of the name from the kind's manager; the managers log a
// name they refuse themselves.
void RemoveFromManager(qev::Workspace& workspace, Qo_Int32 iKind, const Qo_String& name)
{
    using Kind = qev::FindUnusedResourcesCmd;
    switch (iKind)
    {
    case Kind::KIND_OBJECT_IDS:
        workspace.GetObjectIDM()->RemoveObjectID(name);
        break;
    case Kind::KIND_IMAGES:
        workspace.GetImageIDM()->RemoveImage(name);
        break;
    case Kind::KIND_TEXTS:
        workspace.GetTextIDM()->RemoveText(name);
        break;
    case Kind::KIND_FONTS:
        workspace.GetFontIDM()->RemoveFont(name);
        break;
    case Kind::KIND_SOUNDS:
        workspace.GetSoundIDM()->RemoveSound(name);
        break;
    case Kind::KIND_GENERAL_RESOURCES:
        workspace.GetGenResIDM()->RemoveResource(name);
        break;
    case Kind::KIND_PROPERTIES:
        workspace.GetPropertyIDM()->RemoveProperty(name);
        break;
    default:
        LogError(Qo_String("RemoveUnusedIDCmd::Do: Unexpected index in OBJ_SEARCH_FOR_COMBO.\n"));
        break;
    }
}
} // namespace remove_unused_id_cmd

qev::RemoveUnusedIDCmd::RemoveUnusedIDCmd(CGUITableView* pTableView, CGUIViewItem* pItem, Qo_Int32 iMode)
    : CGUICommand(0, 0, true), m_pTableView(pTableView), m_pItem(pItem), m_iMode(iMode)
{
}

qev::RemoveUnusedIDCmd::~RemoveUnusedIDCmd() = default;

void qev::RemoveUnusedIDCmd::Do()
{
    if (m_pTableView == nullptr)
    {
        LogError(Qo_String("RemoveUnusedIDCmd::Do: NULL pointer. m_pkView was set to NULL.\n"));
        return;
    }
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    CGUITableModel* pModel = m_pTableView->GetModel();
    if (pWorkspace == nullptr || pModel == nullptr)
        return;
    auto* pWindow = ApplicationObjects::FindAs<CGUICompositeObject>(remove_unused_id_cmd::FIND_WINDOW_ID);

    Qo_String name;
    Qo_UInt32 uiRows = 0;
    const bool bRowOfButton = m_pItem != nullptr && m_iMode == remove_unused_id_cmd::MODE_ROW_OF_BUTTON;
    if (bRowOfButton)
    {
        const CGUITableModelIndex cell = m_pTableView->GetModelIndex(m_pItem->GetViewIndex());
        if (!cell.IsValid())
            return;
        name = remove_unused_id_cmd::TextOf(*pModel, cell);
        // The button and its cell go with the row: nothing of the item is
        // read from here on.
        pModel->RemoveRow(cell.row);
        uiRows = 1;
    }
    else
    {
        uiRows = pModel->GetRowCount();
        if (uiRows == 0)
            return;
    }

    if (pWindow == nullptr)
    {
        LogError(Qo_String("RemoveUnusedIDCmd::Do: NULL pointer. OBJ_WINDOW_FIND_UNUSED_RESOURCES was not found.\n"));
        return;
    }
    if (dynamic_cast<CGUIComboBox*>(pWindow->GetObjectByID(remove_unused_id_cmd::KIND_COMBO_ID, false)) == nullptr)
    {
        LogError(Qo_String("RemoveUnusedIDCmd::Do: NULL pointer. OBJ_SEARCH_FOR_COMBO was not found.\n"));
        return;
    }
    // The kind the rows were listed for: the combo box may show another one
    // by now, and its manager may hold an ID of the same name.
    auto* pListing = dynamic_cast<FindUnusedResourcesTableView*>(m_pTableView);
    const Qo_Int32 iKind = pListing != nullptr ? pListing->GetListedKind() : -1;

    for (Qo_UInt32 row = uiRows; row-- > 0;)
    {
        if (!bRowOfButton)
        {
            const CGUITableModelIndex cell = pModel->GetIndex(row, remove_unused_id_cmd::NAME_COLUMN);
            const bool bTaken =
                m_iMode != remove_unused_id_cmd::MODE_SELECTED || m_pTableView->IsSelected(m_pTableView->GetViewIndex(cell));
            name = bTaken ? remove_unused_id_cmd::TextOf(*pModel, cell) : Qo_String();
        }
        if (!name.IsEmpty())
            remove_unused_id_cmd::RemoveFromManager(*pWorkspace, iKind, name);
        if (!bRowOfButton && (m_iMode != remove_unused_id_cmd::MODE_SELECTED || !name.IsEmpty()))
            pModel->RemoveRow(row);
    }
    m_pTableView->InvalidateArea();
}
