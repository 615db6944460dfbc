/*
 * Runs one modal window with a table of the project's properties, used either to manage them or to
 * pick one. The constructor makes only the frame; BuildControls fills it on the first call that
 * finds a workspace, and m_bBuilt tells the other methods whether there are controls to work on.
 * OnShow, PrepareManaging and PrepareSelecting each build first and then refresh the table, and
 * the two Prepare methods go on to switch the same buttons and table between the two uses. The
 * PropertyIDManager supplies the table's model and the set names, and is looked up anew when
 * needed instead of being kept.
 */
#include "ManagePropertiesDialog.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGeometryObject.h"
#include "CGUIModelItem.h"
#include "CGUIProperties.h"
#include "CGUIScrollBar.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CGUIViewItemGeneratorText.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "DialogManager.h"
#include "DoubleClickBehaviour.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "ManagePropsFilterObserver.h"
#include "MessageBoxCmd.h"
#include "PropertyIDManager.h"
#include "PropertyView.h"
#include "RemoveSelectedPropertyCmd.h"
#include "ResourceDialogAccess.h"
#include "ResourceDialogRows.h"
#include "SelectTableViewItemCmd.h"
#include "ShowChangePropertyWindowCmd.h"
#include "ShowModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"

namespace manage_properties_dialog
{
using Self = qev::ManagePropertiesDialog;
using Command_t = Self::Command_t;

constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
constexpr float GAP = 10.0f;
constexpr float LABEL_WIDTH = 95.0f;
constexpr float MIN_HEIGHT = 410.0f;
constexpr Qo_UInt32 FRAME_FILL_COLOR = 0xFF434343u;
constexpr FontResource_t TABLE_FONT = 5;
constexpr ObjectHandle_t NEW_DIALOG = 332;
constexpr ObjectHandle_t NEW_DIALOG_FOCUS = 333;
constexpr char HELP_PATH[] = "qev-manual/resources/properties";

// The model's columns.
constexpr Qo_UInt32 NAME_COLUMN = 0;
// The table adds the type column before this one, so a model column's number is not its place in
// the order of the view.
constexpr Qo_UInt32 VALUE_COLUMN = 1;
constexpr Qo_UInt32 TYPE_COLUMN = 2;

// The framework's colours of the table's texts.
constexpr int COLOR_SELECTED = 26;
constexpr int COLOR_STANDARD = 27;
constexpr int COLOR_GRAYED_OUT = 29;
constexpr int COLOR_PRESSED = 30;

enum TextID_t : Qo_Int32
{
    TEXT_SELECT = 2,
    TEXT_CANCEL = 3,
    TEXT_OK = 6,
    TEXT_CLOSE = 7,
    TEXT_TITLE = 85,
    TEXT_NEW = 199,
    TEXT_SET = 395,
    TEXT_CHANGE = 575,
    TEXT_REMOVE = 578,
    TEXT_FILTER = 579,
    TEXT_REMOVE_TITLE = 710,
    TEXT_REMOVE_QUESTION = 711,
};

// Falls back to 0 when the framework has no properties object, so callers need no check.
Qo_UInt32 GlobalColor(int iPropertyID)
{
    CGUIProperties* pProperties = CGUIComponentRegistry::GetInstance()->GetProperties();
    return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(iPropertyID) : 0);
}

// The cells of a column: font 5 in the framework's table colours.
CGUIViewItemGeneratorText* CreateCells(bool bSelectedStyle)
{
    auto* pCells = new CGUIViewItemGeneratorText();
    pCells->SetBackgroundColor(0);
    pCells->SetFont(TABLE_FONT);
    pCells->SetTextColors(GlobalColor(COLOR_STANDARD), GlobalColor(COLOR_STANDARD), GlobalColor(COLOR_GRAYED_OUT),
                          GlobalColor(COLOR_PRESSED));
    if (bSelectedStyle)
        pCells->SetSelectedStyle(0, GlobalColor(COLOR_SELECTED), TABLE_FONT);
    return pCells;
}

// Makes a new command on each call, so the New button and the keyboard handling each get their
// own.
Command_t CreateShowNew()
{
    return Command_t(new qev::ShowModalDialogCmd(NEW_DIALOG, NEW_DIALOG_FOCUS, qev::DialogManager::POSITION_INTO_VIEW));
}
} // namespace manage_properties_dialog

// The filter observer is made here with the table's ID, before any table exists. BuildControls
// later hands it on as a plain pointer, so it must live as long as the controls that use it; the
// dialog owns it.
qev::ManagePropertiesDialog::ManagePropertiesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                    const float& fY, const float& fWidth, const float& fHeight,
                                                    const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pFilter(std::make_unique<ManagePropsFilterObserver>(TABLE)),
      m_bBuilt(false)
{
    using namespace manage_properties_dialog;
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TEXT_TITLE, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String(HELP_PATH));
}

qev::ManagePropertiesDialog::~ManagePropertiesDialog() = default;

// Null until BuildControls has succeeded, so callers must check the result.
qev::PropertyView* qev::ManagePropertiesDialog::GetTable() const
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    return m_bBuilt && pWindow != nullptr ? dynamic_cast<PropertyView*>(pWindow->GetObjectByID(TABLE, false))
                                          : nullptr;
}

// Null while there is no workspace. BuildControls then puts off its work, and the update methods
// do nothing.
qev::PropertyIDManager* qev::ManagePropertiesDialog::FindManager()
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetPropertyIDM() : nullptr;
}

CGUIObject* qev::ManagePropertiesDialog::Control(ObjectHandle_t id, const char* pName) const
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    return pWindow != nullptr ? pWindow->GetAndCheckObjectByID(id, Qo_String(pName)) : nullptr;
}

// The removal command hangs on the OK answer only; Cancel carries an empty command, so nothing is
// removed without a confirmation. Each call builds a separate question, one for the Remove button
// and one for the keys.
qev::ManagePropertiesDialog::Command_t qev::ManagePropertiesDialog::CreateRemoveQuestion() const
{
    using namespace manage_properties_dialog;
    return Command_t(
        new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, TEXT_REMOVE_TITLE, TEXT_REMOVE_QUESTION,
                          {{TEXT_CANCEL, Command_t()}, {TEXT_OK, Command_t(new RemoveSelectedPropertyCmd())}}));
}

// Creates the controls at most once. Each early return leaves m_bBuilt false, so a call made too
// soon does no harm and the next one tries again.
void qev::ManagePropertiesDialog::BuildControls()
{
    using namespace manage_properties_dialog;
    if (m_bBuilt)
        return;
    PropertyIDManager* pManager = FindManager();
    if (pManager == nullptr)
        return;
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), GetWidth(), MIN_HEIGHT);
    if (pClient == nullptr)
        return;
    const float fWidth = pClient->GetWidth();
    const float fHeight = pClient->GetHeight();
    // Set only after the last early return; from here on the build runs to its end.
    m_bBuilt = true;

    ResourceDialogRows::CreateTopRows(pClient, GetDialogID(),
                                      {LABEL_WIDTH, TEXT_SET, SET_COMBO, SETS_BUTTON, TEXT_FILTER}, m_pFilter.get());

    // The table on its frame, both growing with the window.
    const float fTableWidth = fWidth - 2.0f * GAP;
    // The 110 is the 70 above the table plus 40 kept free below it for the buttons. With a client
    // height of 410 the table is 300 high and ends at 370. A change to the top offset has to be
    // made here too, and in both the frame and the table.
    const float fTableHeight = fHeight - 110.0f;
    auto* pFrame = new CGUIGeometryObject(pClient, GAP, 70.0f, fTableWidth, fTableHeight, FRAME_FILL_COLOR,
                                          CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    ControlHelpers::AnchorObject(pFrame, true, true, true, true);
    auto* pTable = new PropertyView(pManager, pClient, GAP, 70.0f, fTableWidth, fTableHeight, TABLE);
    ControlHelpers::SkinScrollView(pTable);
    pTable->SetDoubleClickCommand(Command_t(new ShowChangePropertyWindowCmd()));
    ControlHelpers::AnchorObject(pTable, true, true, true, true);
    // The table shows the manager's own model, which is why UpdateTable can refresh the rows
    // through the manager.
    pTable->SetModel(pManager->GetPropertyTableModel());
    pTable->SetHeaderFont(TABLE_FONT);
    // Name, type, value; nothing is edited in place.
    const float fWide = (fWidth - 200.0f) / 2.0f;
    // Both values share out between two columns what a name column of 200 or 350 leaves. At a
    // client width of 700, fWide is (700 - 200) / 2 = 250 and fNarrow is (700 - 350) / 2 = 175.
    const float fNarrow = (fWidth - 350.0f) / 2.0f;
    pTable->AddColumn(NAME_COLUMN, 350.0f, 200.0f, CGUITableView::TRIGGER_CLICK, 0);
    pTable->AddColumn(TYPE_COLUMN, fWide, fNarrow, CGUITableView::TRIGGER_CLICK, 0);
    pTable->AddColumn(VALUE_COLUMN, fWide, fNarrow, CGUITableView::TRIGGER_CLICK, 0);
    for (const Qo_UInt32 column : {0u, 2u, 1u})
        pTable->AddAutoResizeColumn(column);
    // Each column gets a generator of its own, and only column 0, the name, gets the style for
    // selected cells.
    for (Qo_UInt32 column = 0; column < 3; ++column)
        pTable->SetColumnViewItemGenerator(column, CreateCells(column == 0));
    // This behaviour and the double-click command above are just the starting state; both Prepare
    // methods replace the two of them.
    pTable->SetBehaviour(new DoubleClickBehaviour(pTable, CHANGE_BUTTON));

    // The buttons below it.
    ResourceDialogRows::CreateButtonBar(pClient,
                                        {{NEW_BUTTON, TEXT_NEW, CreateShowNew()},
                                         {CHANGE_BUTTON, TEXT_CHANGE, Command_t(new ShowChangePropertyWindowCmd())},
                                         {REMOVE_BUTTON, TEXT_REMOVE, CreateRemoveQuestion()}});
    // Both buttons merely hide the dialog at first. PrepareSelecting gives OK a command that also
    // applies the choice.
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON, CANCEL_BUTTON, Command_t(new HideModalDialogCmd(DIALOG_ID)),
                                        Command_t(new HideModalDialogCmd(DIALOG_ID)), TEXT_OK, TEXT_CANCEL);
    ResourceDialogRows::AddKeys(GetMainObject(), GetDialogID(), CreateRemoveQuestion(), CreateShowNew());

    // Escape presses Cancel; Enter has no button of its own here.
    auto* pFocus = new TabFocusingBHVR(CANCEL_BUTTON, 0);
    for (const ObjectHandle_t id : {SET_COMBO, SETS_BUTTON, ManagePropsFilterObserver::FILTER_FIELD_ID, TABLE,
                                    NEW_BUTTON, CHANGE_BUTTON, REMOVE_BUTTON, OK_BUTTON, CANCEL_BUTTON})
        pFocus->AddObjectID(id);
    pClient->SetBehaviour(pFocus);
}

// If the build could not be done, both updates return at once and the window shows as a bare
// frame.
void qev::ManagePropertiesDialog::OnShow()
{
    BuildControls();
    UpdateTable(NO_PROPERTY);
    UpdateSetCombo();
}

// Refreshes the rows while keeping the scroll position and the typed filter. The old selection is
// dropped; the property with the given ID is selected instead, and an ID the manager does not know
// leaves nothing selected.
void qev::ManagePropertiesDialog::UpdateTable(int iIDToSelect)
{
    using namespace manage_properties_dialog;
    if (!m_bBuilt)
        return;
    auto* pTable = dynamic_cast<PropertyView*>(Control(TABLE, "proerty table view"));
    PropertyIDManager* pManager = FindManager();
    if (pTable == nullptr || pManager == nullptr)
        return;
    // Read before the rows are rebuilt, as the refresh may move the bar; the value is put back at
    // the end.
    CGUIScrollBar* pBar = pTable->GetVerticalScrollBar();
    const int iScroll = pBar != nullptr ? pBar->GetLastValue() : 0;
    pManager->UpdatePropertyTable();
    pTable->ClearSelection(false);
    pTable->SelectionChanged();
    CGUITableModel* pModel = pTable->GetModel();
    if (pModel != nullptr && pManager->HasID(iIDToSelect))
    {
        const Qo_String name = pManager->GetIDName(iIDToSelect);
        // The row is found by the property's name, since the name column holds text and not the
        // ID. The first match ends the search.
        for (Qo_UInt32 row = 0; row < pModel->GetRowCount(); ++row)
        {
            const CGUITableModelIndex index = pModel->GetIndex(row, NAME_COLUMN);
            if (!index.IsValid() || pModel->GetItemAt(index)->GetValue().ToString() != name)
                continue;
            // The command takes a row of the view, so the model's row is translated first. The two
            // numbers can differ, and the untranslated one could then select another property.
            ResourceDialogAccess::Queue(new SelectTableViewItemCmd(pTable, pTable->GetViewIndex(index).row, 1));
            break;
        }
    }
    // A filter typed before stays in force over the rebuilt rows.
    auto* pFilter =
        dynamic_cast<CGUIBaseInputField*>(Control(ManagePropsFilterObserver::FILTER_FIELD_ID, "filter input field"));
    if (pFilter != nullptr && !pFilter->GetText().IsEmpty())
        FilterTable(pFilter->GetText());
    // Comes last, because the refresh and the filter both affect which rows there are to scroll
    // over.
    if (pBar != nullptr)
        pBar->SetValue(CGUIValue(iScroll));
}

void qev::ManagePropertiesDialog::UpdateSetCombo()
{
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    PropertyIDManager* pManager = FindManager();
    if (!m_bBuilt || pWindow == nullptr || pManager == nullptr)
        return;
    ControlHelpers::ShowStateInComboBoxByID(pWindow, SET_COMBO, pManager->GetSetNames(), pManager->GetActiveSetName());
}

// Hides the rows whose name does not contain the text, ignoring case: "Wid" finds "minWidth",
// because "wid" occurs in "minwidth". Type and value are not searched. Rows are hidden in the view
// only, so the model keeps all of them.
void qev::ManagePropertiesDialog::FilterTable(const Qo_String& filter)
{
    using namespace manage_properties_dialog;
    PropertyView* pTable = GetTable();
    CGUITableModel* pModel = pTable != nullptr ? pTable->GetModel() : nullptr;
    if (pModel == nullptr)
        return;
    const Qo_String key = CommonHelpers::ToLower(filter);
    constexpr unsigned NOT_FOUND = 0xFFFFFFFFu;
    for (Qo_UInt32 row = 0; row < pModel->GetRowCount(); ++row)
    {
        const CGUITableModelIndex index = pModel->GetIndex(row, NAME_COLUMN);
        if (!index.IsValid())
            continue;
        // An empty filter shows each row, which also brings back those hidden by an earlier text.
        bool bShown = true;
        // A match at the very start gives position 0, so the result is compared with NOT_FOUND and
        // not tested for zero.
        if (!key.IsEmpty())
            bShown = CommonHelpers::ToLower(pModel->GetItemAt(index)->GetValue().ToString()).Find(key) != NOT_FOUND;
        pTable->HideRow(pTable->GetViewIndex(index).row, !bShown);
    }
}

// Sets the window up for editing the properties. The same controls serve PrepareSelecting, so
// whatever that method changes in the labels, visibility and double-click must be set back here,
// and the other way round.
void qev::ManagePropertiesDialog::PrepareManaging()
{
    using namespace manage_properties_dialog;
    BuildControls();
    UpdateTable(NO_PROPERTY);
    if (!m_bBuilt)
        return;
    // There is nothing to pick in this use, so OK goes and the remaining button reads as Close.
    if (CGUIObject* pOk = Control(OK_BUTTON, "ok button"))
        pOk->SetInvisible(true);
    if (auto* pCancel = dynamic_cast<CGUIBaseButton*>(Control(CANCEL_BUTTON, "cancel button")))
        pCancel->SetLabel(static_cast<int>(TEXT_CLOSE));
    for (const auto& button :
         {std::make_pair(NEW_BUTTON, "insert button"), std::make_pair(REMOVE_BUTTON, "delete button")})
        if (CGUIObject* pButton = Control(button.first, button.second))
            pButton->SetGrayedOut(false);
    if (auto* pTable = dynamic_cast<PropertyView*>(Control(TABLE, "property table view")))
    {
        pTable->SetDoubleClickCommand(Command_t(new ShowChangePropertyWindowCmd()));
        // Drops the behaviour that BuildControls or PrepareSelecting attached, which leaves the
        // command set above as the table's double-click action.
        pTable->SetBehaviour(nullptr);
    }
}

// Sets the window up for picking one property: OK becomes Select and runs the caller's command as
// well as closing the dialog. The ID given is the one selected beforehand. If the controls could
// not be built, the caller's command is not attached to anything.
void qev::ManagePropertiesDialog::PrepareSelecting(Command_t pApplySelection, int iIDToSelect)
{
    using namespace manage_properties_dialog;
    BuildControls();
    UpdateTable(iIDToSelect);
    if (!m_bBuilt)
        return;
    // A new command is made for each call, so the step of an earlier caller is replaced and does
    // not pile up. With an empty pApplySelection, Select just closes the dialog.
    Command_t pSelect(new HideModalDialogCmd(DIALOG_ID));
    if (pApplySelection.Get() != nullptr)
        pSelect->AddAdditionalCmd(pApplySelection, false);
    if (auto* pOk = dynamic_cast<CGUIBaseButton*>(Control(OK_BUTTON, "select button")))
    {
        pOk->SetCommand(pSelect);
        // PrepareManaging may have hidden this button during an earlier use of the window.
        pOk->SetInvisible(false);
        pOk->SetLabel(static_cast<int>(TEXT_SELECT));
    }
    if (auto* pCancel = dynamic_cast<CGUIBaseButton*>(Control(CANCEL_BUTTON, "cancel button")))
        pCancel->SetLabel(static_cast<int>(TEXT_CANCEL));
    if (auto* pTable = dynamic_cast<PropertyView*>(Control(TABLE, "property table view")))
    {
        // The behaviour now names the OK button in place of Change, and the table's own command is
        // emptied, so that a double-click while picking does not open the change window.
        pTable->SetBehaviour(new DoubleClickBehaviour(pTable, OK_BUTTON));
        pTable->SetDoubleClickCommand(Command_t());
    }
}
