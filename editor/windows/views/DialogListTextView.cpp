/*
 * Shows the project's dialogs as a two-column table, a start marker beside a name, and turns edits
 * and selections in it into actions on the dialogs. The constructor sets up the columns and hands
 * the view to the DialogListController, which does the renaming and switching. A changed name runs
 * through ItemEdited to the controller, then back into the name cells from the dialog manager.
 * When the renamed row led the selection, ItemEdited selects its new row and calls
 * SelectionChanged itself. SelectionChanged switches to a singly selected dialog and sets the
 * state of the start button.
 */
#include "DialogListTextView.h"

#include "CGUI.h"
#include "CGUIModelItem.h"
#include "CGUIProperties.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorImage.h"
#include "CGUIViewItemGeneratorText.h"
#include "ControlHelpers.h"
#include "DialogListController.h"
#include "QEVDialogManager.h"
#include "RenameDialogAction.h"
#include "UndoManager.h"
#include "Workspace.h"

#include <set>

namespace
{
constexpr FontResource_t DIALOG_LIST_TEXT_FONT = 5;
// The global colour properties of the names: standard, highlighted, grayed
// out, pressed, and selected.
constexpr int DIALOG_LIST_TEXT_COLOR_PROPERTIES[] = {27, 28, 29, 30};
constexpr int DIALOG_LIST_SELECTED_COLOR_PROPERTY = 26;
constexpr Qo_UByte DIALOG_LIST_MARKER_ALPHA = 255;
// A double or a long click edits a name.
constexpr Qo_UInt32 DIALOG_LIST_NAME_EDIT_TRIGGER =
    CGUITableView::TRIGGER_DOUBLE_CLICK | CGUITableView::TRIGGER_LONG_CLICK;

Qo_UInt32 DialogListTextColor(int iPropertyID)
{
    // Without a properties object the colour falls back to 0.
    CGUIProperties* pProperties = Properties();
    return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(iPropertyID) : 0);
}
} // namespace

qev::DialogListTextView::DialogListTextView(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight,
                                            const ObjectHandle_t& objectID)
    : CGUITableView(pParent, fX, fY, fWidth, fHeight, objectID)
{
    SetHeaderFont(DIALOG_LIST_TEXT_FONT);
    SetRowHeight(ROW_HEIGHT);
    // The last argument holds the edit triggers: 0 here, so a click on the marker starts no edit,
    // while the name column below passes its own.
    AddColumn(DialogListController::START_COLUMN, START_COLUMN_WIDTH, START_COLUMN_WIDTH, TRIGGER_CLICK, 0);
    SetColumnViewItemGenerator(0, new CGUIViewItemGeneratorImage(DIALOG_LIST_MARKER_ALPHA, false));
    AddColumn(DialogListController::NAME_COLUMN, NameColumnWidth(fWidth), NAME_COLUMN_MIN_WIDTH, TRIGGER_CLICK,
              DIALOG_LIST_NAME_EDIT_TRIGGER);
    auto* pNames = new CGUIViewItemGeneratorText();
    pNames->SetBackgroundColor(0);
    pNames->SetFont(DIALOG_LIST_TEXT_FONT);
    // The colours are read once, at construction; a property changed later does not reach this
    // generator from here.
    pNames->SetTextColors(DialogListTextColor(DIALOG_LIST_TEXT_COLOR_PROPERTIES[0]),
                          DialogListTextColor(DIALOG_LIST_TEXT_COLOR_PROPERTIES[1]),
                          DialogListTextColor(DIALOG_LIST_TEXT_COLOR_PROPERTIES[2]),
                          DialogListTextColor(DIALOG_LIST_TEXT_COLOR_PROPERTIES[3]));
    pNames->SetSelectedStyle(0, DialogListTextColor(DIALOG_LIST_SELECTED_COLOR_PROPERTY), DIALOG_LIST_TEXT_FONT);
    SetColumnViewItemGenerator(1, pNames);
    SetGridLines(false, false);
    SetHeaderHeight(0.0f);
    SetSelectionMode(SELECTION_SINGLE);
    if (ControlHelpers::HasControlSkins())
        ControlHelpers::SkinScrollView(this);
    // Comes last, so that the controller receives a view whose columns and generators are already
    // in place.
    if (DialogListController* pController = DialogListController::Find())
        pController->SetTextView(this);
}

qev::DialogListTextView::~DialogListTextView()
{
    // The controller's model outlives the view and must not keep it.
    SetModel(nullptr);
}

// What the scroll bar and the start column leave over: with a width of 200 and a bar of 16, the
// names get 184 less START_COLUMN_WIDTH. Without a bar nothing is taken off for it.
float qev::DialogListTextView::NameColumnWidth(float fWidth) const
{
    const CGUIScrollBar* pBar = GetVerticalScrollBar();
    return fWidth - (pBar != nullptr ? pBar->GetWidth() : 0.0f) - START_COLUMN_WIDTH;
}

void qev::DialogListTextView::SetWidth(const float& fWidth)
{
    CGUITableView::SetWidth(fWidth);
    SetColumnWidth(0, START_COLUMN_WIDTH, true);
    SetColumnWidth(1, NameColumnWidth(fWidth), true);
}

void qev::DialogListTextView::ItemEdited(const CGUIViewIndex& index, const CGUIValue& value)
{
    DialogListController* pController = DialogListController::Find();
    CGUITableModel* pModel = GetModel();
    // The edit arrives as a view index, so it is mapped to the model's before the old name is
    // looked up.
    const CGUIModelItem* pItem = pModel != nullptr ? pModel->GetItemAt(GetModelIndex(index)) : nullptr;
    if (index.column != DialogListController::NAME_COLUMN || pController == nullptr || pItem == nullptr)
    {
        CGUITableView::ItemEdited(index, value);
        return;
    }
    const Qo_String oldName = pItem->GetValue().ToString();
    const Qo_String newName = value.ToString();
    if (oldName == newName)
    {
        CGUITableView::ItemEdited(index, value);
        return;
    }
    // Taken before the rename, because the dialog may stand in another row afterwards.
    const bool bFirstSelectedRow = !GetSelection().empty() && GetSelection().front().row == index.row;
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    QEVDialogManager* pDialogs = pWorkspace->GetDialogManager();
    const int row = pController->RenameDialog(oldName, newName);
    // A refused rename (the controller has said why) is no step to undo.
    if (pDialogs->HasDialog(newName) && !pDialogs->HasDialog(oldName))
        pWorkspace->GetUndoManager()->AddUndoAction(new RenameDialogAction(oldName, newName));
    // A rename can shift other names too, so the column is rewritten from the manager's order: if
    // A, B, C becomes A, C, Z, rows 0 to 2 get those names. The base method is called because this
    // override would take the writes for further renames.
    for (Qo_UInt32 i = 0; i < GetRowCount() && i < pDialogs->GetNumberOfDialogs(); ++i)
        CGUITableView::ItemEdited(CGUIViewIndex(DialogListController::NAME_COLUMN, i),
                                  CGUIValue(pDialogs->GetDialogName(i), CGUIValue::STRING));
    pDialogs->UpdateDialogPreview(newName);
    // A negative row gives nothing to select; if another row led the selection, it stays as it is.
    if (!bFirstSelectedRow || row < 0)
        return;
    ClearSelection(false);
    AddToSelection(CGUIViewIndex(DialogListController::NAME_COLUMN, static_cast<Qo_UInt32>(row)));
    ScrollToLastSelected();
    SelectionChanged();
}

void qev::DialogListTextView::SelectionChanged()
{
    DialogListController* pController = DialogListController::Find();
    CGUITableModel* pModel = GetModel();
    if (pController == nullptr || pModel == nullptr)
        return;
    // Stays true for no row or several rows, so the start button is usable only with one dialog
    // selected that is not yet the start dialog.
    bool bGray = true;
    // A set, because cells of one row count once: columns 0 and 1 of row 2 give the single row 2.
    std::set<Qo_UInt32> rows;
    for (const CGUIViewIndex& index : GetSelection())
        rows.insert(index.row);
    if (rows.empty())
        pController->NotifyNoDialogSelected();
    else if (rows.size() == 1)
    {
        const CGUIModelItem* pItem =
            pModel->GetItemAt(GetModelIndex(CGUIViewIndex(DialogListController::NAME_COLUMN, *rows.begin())));
        const Qo_String name = pItem != nullptr ? pItem->GetValue().ToString() : Qo_String();
        bGray = name == pController->GetStartDialogName();
        if (name != pController->GetCurrentDialogName())
        {
            // Must precede the switch, while the controller still names the dialog being left.
            Workspace::GetOpenWorkspace()->GetDialogManager()->UpdateDialogToMemFile(
                pController->GetCurrentDialogName());
            pController->SwitchToDialog(name);
        }
        pController->NotifyDialogSelected();
    }
    if (CGUI* pApplication = CGUI::GetInstance())
        if (CGUIObject* pStart = pApplication->GetObjectByID(START_BUTTON_ID, false))
            pStart->SetGrayedOut(bGray);
}
