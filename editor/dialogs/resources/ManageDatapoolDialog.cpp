/*
 * Builds the data-pool dialog's window and controls and puts them back to a blank state at each
 * showing. The constructor makes the window, the value model and the observers; the controls
 * follow at the first OnShow, through BuildControls, BuildDetailsPanel and BuildValueTable in
 * turn. From then on buttons and keys run ManageDataPoolCmd objects, while list selections and
 * field commits go to the observers the dialog owns. The value table draws from a model that also
 * belongs to the dialog, so both must outlast the controls that hold bare pointers to them.
 * NextEntryName stands apart and hands out names for new entries.
 */
#include "ManageDatapoolDialog.h"

#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGeometryObject.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListBox.h"
#include "CGUIProperties.h"
#include "CGUITableModel.h"
#include "CGUIViewItemGeneratorText.h"
#include "CManageDataPoolListObserver.h"
#include "CUpdateDataPoolDescriptionObserver.h"
#include "CUpdateDataPoolNameObserver.h"
#include "CUpdateDataPoolSizeObserver.h"
#include "ControlHelpers.h"
#include "DataPoolValueView.h"
#include "EditorTexts.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "IDManager.h"
#include "ManageDataPoolCmd.h"
#include "ManageResourcesListBox.h"
#include "MessageBoxCmd.h"
#include "Window.h"

namespace manage_datapool_dialog
{
using Self = qev::ManageDatapoolDialog;
using Command_t = ControlHelpers::Command_t;

constexpr Qo_UInt32 WINDOW_FLAGS = 0x371;
constexpr float MIN_WIDTH = 640.0f;
constexpr float MIN_HEIGHT = 200.0f;
constexpr float GAP = 10.0f;
constexpr float ROW_GAP = 8.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float LIST_WIDTH = 200.0f;
// Follows from the list: GAP 10 + LIST_WIDTH 200 + another 10 between list and panel. Change one
// and the others have to follow, as do the bare 230 and 220 in BuildControls.
constexpr float PANEL_X = 220.0f;
constexpr float LABEL_WIDTH = 95.0f;
constexpr float NUMBER_WIDTH = 60.0f;
constexpr float TABLE_HEIGHT = 200.0f;
constexpr float BIND_BUTTON_WIDTH = 130.0f;
constexpr Qo_UInt32 LIST_BACKGROUND = 0xFF434343u;
constexpr Qo_UInt32 SELECTED_ITEM_COLOR = 0xFF363636u;
constexpr Qo_UInt32 TABLE_BACKDROP = 0xFF434343u;
constexpr FontResource_t TABLE_FONT = 5;
constexpr float ROW_NUMBER_WIDTH = 50.0f;
constexpr char HELP_PATH[] = "qev-manual/resources/datapool";

// The framework's colours of the table's texts.
constexpr Qo_Int32 COLOR_SELECTED = 26;
constexpr Qo_Int32 COLOR_STANDARD = 27;
constexpr Qo_Int32 COLOR_GRAYED_OUT = 29;
constexpr Qo_Int32 COLOR_PRESSED = 30;

// Numbers of the framework's own texts; texts that belong to the editor come from EditorText
// instead. TEXT_TITLE has the same value as DIALOG_ID, but it is passed as a text and not as an
// object.
enum TextID_t : Qo_Int32
{
    TEXT_CANCEL = 3,
    TEXT_OK = 6,
    TEXT_CLOSE = 7,
    TEXT_SIZE = 117,
    TEXT_NEW = 492,
    TEXT_NAME = 552,
    TEXT_REMOVE = 578,
    TEXT_TITLE = 876,
};

constexpr ObjectHandle_t FOCUS_ORDER[] = {Self::ENTRIES_LIST,   Self::DESCRIPTION_FIELD, Self::ROWS_FIELD,
                                          Self::COLUMNS_FIELD,  Self::OBJECT_COMBO,      Self::BIND_BUTTON,
                                          Self::OBSERVERS_LIST, Self::NEW_BUTTON,        Self::REMOVE_BUTTON,
                                          Self::UNBIND_BUTTON,  Self::CLOSE_BUTTON};

// The property is a signed int, but the cast keeps its bits, so a colour with a high top byte
// survives: -1 becomes 0xFFFFFFFF. Without the framework's properties the colour is 0.
Qo_UInt32 GlobalColor(Qo_Int32 iPropertyID)
{
    CGUIProperties* pProperties = CGUIComponentRegistry::GetInstance()->GetProperties();
    return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(iPropertyID) : 0);
}

// Makes a fresh command at each call. The entry ID is 0 because the actions used in this dialog's
// buttons look up their entry in the controls; SHOW_DETAILS, which needs an ID, is not started
// from here.
Command_t Action(Qo_Int32 iAction)
{
    return Command_t(new qev::ManageDataPoolCmd(iAction, 0));
}

// The question the Delete key asks before the selected entries go.
Command_t RemovalQuestion()
{
    // Cancel carries an empty command, so it does nothing beyond answering the box; OK carries the
    // removal. The remove button of the bottom bar runs the same action directly, without this
    // question.
    return Command_t(new qev::MessageBoxCmd(
        qev::MessageBoxCmd::QUESTION_ICON, qev::EditorText(qev::EditorTextID::DATA_POOL_REMOVE_TITLE),
        qev::EditorText(qev::EditorTextID::DATA_POOL_REMOVE_QUESTION),
        {{TEXT_CANCEL, Command_t()}, {TEXT_OK, Action(qev::ManageDataPoolCmd::REMOVE_SELECTED)}}));
}

// A list of the dialog's own look: its background, the scroll bars skinned.
qev::ManageResourcesListBox* CreateList(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                                        bool bMultiSelection, ObjectHandle_t id, CGUIObserver* pObserver)
{
    auto* pList = new qev::ManageResourcesListBox(pParent, fX, fY, fWidth, fHeight, CGUIListBox::VER_EXT,
                                                  bMultiSelection, id);
    pList->SetBackgroundColor(LIST_BACKGROUND);
    ControlHelpers::SkinScrollView(pList);
    // The list gets a bare pointer. The observer stays the property of the dialog's unique_ptr
    // member.
    pList->AddSelectionObserver(pObserver);
    return pList;
}
} // namespace manage_datapool_dialog

// The observers exist before there is a control to register them with. The two lists have one
// instance each of the same observer class, and so have the rows and columns fields.
qev::ManageDatapoolDialog::ManageDatapoolDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pValueModel(std::make_unique<CGUITableModel>()),
      m_pEntriesObserver(std::make_unique<CManageDataPoolListObserver>()),
      m_pObserversObserver(std::make_unique<CManageDataPoolListObserver>()),
      m_pNameObserver(std::make_unique<CUpdateDataPoolNameObserver>()),
      m_pDescriptionObserver(std::make_unique<CUpdateDataPoolDescriptionObserver>()),
      m_pRowsObserver(std::make_unique<CUpdateDataPoolSizeObserver>()),
      m_pColumnsObserver(std::make_unique<CUpdateDataPoolSizeObserver>()),
      m_iNameCounter(-1),
      m_bBuilt(false)
{
    using namespace manage_datapool_dialog;
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TEXT_TITLE, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String(HELP_PATH));
    // Column 0 numbers the rows; the value columns follow the entry shown.
    m_pValueModel->AddColumn(Qo_String(" "));
}

// Defaulted here because the header only forward-declares the classes behind the unique_ptr
// members, and deleting them needs the complete types included above.
qev::ManageDatapoolDialog::~ManageDatapoolDialog() = default;

void qev::ManageDatapoolDialog::BuildControls()
{
    using namespace manage_datapool_dialog;
    if (m_bBuilt)
        return;
    // The client area is brought to its minimum size first, since the positions below are computed
    // from the width and height it has afterwards.
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_WIDTH, MIN_HEIGHT);
    if (pClient == nullptr)
        return;
    // Set only once a client area was found: after a failed attempt the flag is still false, and
    // the next OnShow tries again.
    m_bBuilt = true;
    const float fWidth = pClient->GetWidth();
    const float fHeight = pClient->GetHeight();

    // Starts at 10 and is 50 shorter than the client area, which leaves 8 above the button bar. At
    // a height of 600 the list runs from 10 to 560 and the bar from 568 to 590. Single selection,
    // because the panel shows the details of one entry.
    ManageResourcesListBox* pEntries = CreateList(pClient, GAP, GAP, LIST_WIDTH, fHeight - 50.0f, false, ENTRIES_LIST,
                                                  m_pEntriesObserver.get());
    pEntries->SetHorizontalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    pEntries->SetVerticalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    ControlHelpers::AnchorObject(pEntries, true, true, true, false);

    // 230 is PANEL_X plus a gap of 10 at the right edge: in a client area 640 wide the panel is
    // 410 wide and ends at 630.
    BuildDetailsPanel(pClient, fWidth - 230.0f, fHeight - 50.0f);

    // The bar along the bottom edge, and the close button at its right end.
    auto* pBar = new CGUICompositeObject(pClient, 0.0f, fHeight - 32.0f, fWidth, ROW_HEIGHT, 0);
    ControlHelpers::AnchorObject(pBar, false, true, true, false);
    // A button has either a framework text ID or, with ID 0, a label of its own. The positions add
    // up from widths and gaps: 10 + 95 + 10 = 115, then 115 + 95 + 10 = 220, which puts the unbind
    // button in line with the left edge of the details panel.
    const struct
    {
        float fX;
        float fWidth;
        Qo_Int32 iTextID;
        Qo_String label;
        ObjectHandle_t id;
        Qo_Int32 iAction;
    } buttons[] = {
        {GAP, LABEL_WIDTH, TEXT_NEW, Qo_String(), NEW_BUTTON, ManageDataPoolCmd::CREATE},
        {115.0f, LABEL_WIDTH, TEXT_REMOVE, Qo_String(), REMOVE_BUTTON, ManageDataPoolCmd::REMOVE_SELECTED},
        {220.0f, BIND_BUTTON_WIDTH, 0, EditorText(EditorTextID::DATA_POOL_REMOVE_OBSERVERS), UNBIND_BUTTON,
         ManageDataPoolCmd::UNBIND_SELECTED},
    };
    for (const auto& button : buttons)
    {
        CGUIButton* pButton = ControlHelpers::CreateButton(pBar, button.fX, 0.0f, button.fWidth, ROW_HEIGHT,
                                                           button.iTextID, button.id, button.label, Action(button.iAction));
        pButton->SetFocussable(false);
    }
    // The observers list has just been made and is empty, so there is nothing to unbind yet.
    if (CGUIObject* pUnbind = pBar->GetObjectByID(UNBIND_BUTTON, false))
        pUnbind->SetGrayedOut(true);
    // Closing hides the window and keeps the controls for the next showing. This command and the
    // Delete key below use the constant DIALOG_ID, so the dialog has to be constructed with that
    // same ID to be reached by them.
    ControlHelpers::CreateAnchoredButton(pClient, CLOSE_BUTTON, Command_t(new HideModalDialogCmd(DIALOG_ID)),
                                         TEXT_CLOSE);

    // Insert presses the new button: a command of the key's own would run
    // at its release too and make a second entry. The question of Delete
    // takes the focus before the release comes.
    auto* pKeys = new CGUIHotkeysBehaviour();
    pKeys->AddKeyMapping(GK_DELETE, 0, false, DIALOG_ID, true, RemovalQuestion(), true);
    pKeys->AddKeyMapping(GK_INSERT, 0, false, NEW_BUTTON, false, Command_t(), true);
    GetMainObject()->SetBehaviour(pKeys);
    ControlHelpers::SetTabFocus(pClient, CLOSE_BUTTON, 0, FOCUS_ORDER);
}

// Stacks the panel's rows from top to bottom, each placed from the one above it, and gives the
// bound-objects list whatever height remains. Positions are relative to the panel, not to the
// window.
CGUIObject* qev::ManageDatapoolDialog::BuildDetailsPanel(CGUICompositeObject* pClient, float fWidth, float fHeight)
{
    using namespace manage_datapool_dialog;
    auto* pPanel = new CGUICompositeObject(pClient, PANEL_X, GAP, fWidth, fHeight, DETAILS_PANEL);
    ControlHelpers::AnchorObject(pPanel, true, true, true, true);

    // The name, and the description below it.
    ControlHelpers::CreateTextField(pPanel, 0.0f, 0.0f, LABEL_WIDTH, ROW_HEIGHT, TEXT_NAME, false);
    CGUIInputField* pName =
        ControlHelpers::CreateInputField(pPanel, LABEL_WIDTH, 0.0f, fWidth - LABEL_WIDTH, NAME_FIELD, Qo_String());
    pName->AddCommitObserver(m_pNameObserver.get());
    ControlHelpers::AnchorObject(pName, true, false, true, true);
    // Input fields are created without a height, so the next row is placed from the height the
    // field really has rather than from ROW_HEIGHT.
    const float fRow2 = pName->GetYPos() + pName->GetHeight() + ROW_GAP;
    ControlHelpers::CreateTextField(pPanel, 0.0f, fRow2, LABEL_WIDTH, ROW_HEIGHT,
                                    EditorText(EditorTextID::DATA_POOL_DESCRIPTION), false);
    CGUIInputField* pDescription = ControlHelpers::CreateInputField(pPanel, LABEL_WIDTH, fRow2, fWidth - LABEL_WIDTH,
                                                                    DESCRIPTION_FIELD, Qo_String());
    pDescription->AddCommitObserver(m_pDescriptionObserver.get());
    ControlHelpers::AnchorObject(pDescription, true, false, true, true);

    // The size: rows, then columns.
    const float fRow3 = pDescription->GetYPos() + pDescription->GetHeight() + ROW_GAP;
    ControlHelpers::CreateTextField(pPanel, 0.0f, fRow3, LABEL_WIDTH, ROW_HEIGHT, TEXT_SIZE, false);
    ControlHelpers::CreateTextField(pPanel, LABEL_WIDTH, fRow3, LABEL_WIDTH, ROW_HEIGHT,
                                    EditorText(EditorTextID::DATA_POOL_ROWS), false);
    // The row is laid out with gaps of 10: label 95 to 190, field 200 to 260, second label 270 to
    // 365, second field 375 to 435. OnShow replaces the initial "1" with "0" right after building.
    ControlHelpers::CreateInputField(pPanel, 200.0f, fRow3, NUMBER_WIDTH, ROWS_FIELD, Qo_String("1"))
        ->AddCommitObserver(m_pRowsObserver.get());
    ControlHelpers::CreateTextField(pPanel, 270.0f, fRow3, LABEL_WIDTH, ROW_HEIGHT,
                                    EditorText(EditorTextID::DATA_POOL_COLUMNS), false);
    ControlHelpers::CreateInputField(pPanel, 375.0f, fRow3, NUMBER_WIDTH, COLUMNS_FIELD, Qo_String("1"))
        ->AddCommitObserver(m_pColumnsObserver.get());

    const float fRow4 = fRow3 + ROW_HEIGHT + ROW_GAP;
    BuildValueTable(pPanel, fRow4, fWidth);

    // The object to bind and the objects bound.
    const float fRow5 = fRow4 + TABLE_HEIGHT + ROW_GAP;
    // 140 is the bind button's width plus a gap of 10. In a panel 410 wide the combo box ends at
    // 270 and the button runs from 280 to 410.
    CGUIComboBox* pObjects = ControlHelpers::CreateComboBox(pPanel, 0.0f, fRow5, fWidth - 140.0f, OBJECT_COMBO, true);
    if (CGUIListBox* pDropDown = pObjects->GetListBox())
        pDropDown->SetSelectedColor(SELECTED_ITEM_COLOR);
    pObjects->SetHeaderFocussable(true);
    pObjects->SetInputActionType(1);
    ControlHelpers::AnchorObject(pObjects, true, false, true, true);
    CGUIButton* pBind =
        ControlHelpers::CreateButton(pPanel, fWidth - BIND_BUTTON_WIDTH, fRow5, BIND_BUTTON_WIDTH, ROW_HEIGHT, 0,
                                     BIND_BUTTON, EditorText(EditorTextID::DATA_POOL_BIND_OBJECT),
                                     Action(ManageDataPoolCmd::BIND_OBJECT));
    // Held at the right edge but not at the left, so it moves along with the window's width while
    // the combo box beside it stretches.
    ControlHelpers::AnchorObject(pBind, true, false, false, true);
    // 30 is the combo row's height of 22 plus ROW_GAP.
    const float fListY = fRow5 + 30.0f;
    // Several objects can be selected here, since UNBIND_SELECTED works on the whole selection.
    ManageResourcesListBox* pBound = CreateList(pPanel, 0.0f, fListY, fWidth, fHeight - fListY, true, OBSERVERS_LIST,
                                                m_pObserversObserver.get());
    pBound->SetVerticalScrollbarPolicy(CGUIScrollView::AUTOMATIC);
    ControlHelpers::AnchorObject(pBound, true, true, true, true);
    return pPanel;
}

void qev::ManageDatapoolDialog::BuildValueTable(CGUICompositeObject* pPanel, float fY, float fWidth)
{
    using namespace manage_datapool_dialog;
    // Covers the same rectangle as the table and is made before it, so the table is the later
    // child of the panel. Both have the same anchors and stay congruent when the window is
    // resized.
    auto* pBackdrop = new CGUIGeometryObject(pPanel, 0.0f, fY, fWidth, TABLE_HEIGHT, TABLE_BACKDROP,
                                             CGUIGeometryObject::RECTANGLE, 0.0f, true, 0);
    pBackdrop->SetBorderColor(0xFF000000u);
    ControlHelpers::AnchorObject(pBackdrop, true, false, true, true);
    auto* pTable = new DataPoolValueView(pPanel, 0.0f, fY, fWidth, TABLE_HEIGHT, VALUE_TABLE);
    ControlHelpers::SkinScrollView(pTable);
    pTable->SetModel(m_pValueModel.get());
    pTable->SetHeaderFont(TABLE_FONT);
    // The view gets its row-number column only; the model's matching column 0 was added in the
    // constructor.
    pTable->AddColumn(0, ROW_NUMBER_WIDTH, ROW_NUMBER_WIDTH, 0, CGUITableView::TRIGGER_CLICK);
    auto* pNumbers = new CGUIViewItemGeneratorText();
    pNumbers->SetBackgroundColor(0);
    pNumbers->SetFont(TABLE_FONT);
    pNumbers->SetTextColors(GlobalColor(COLOR_STANDARD), GlobalColor(COLOR_STANDARD), GlobalColor(COLOR_GRAYED_OUT),
                            GlobalColor(COLOR_PRESSED));
    pNumbers->SetSelectedStyle(0, GlobalColor(COLOR_SELECTED), TABLE_FONT);
    pTable->SetColumnViewItemGenerator(0, pNumbers);
    ControlHelpers::AnchorObject(pTable, true, false, true, true);
}

void qev::ManageDatapoolDialog::OnShow()
{
    BuildControls();
    // Also left when building failed, as there are no controls to reset then.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (!m_bBuilt || pWindow == nullptr)
        return;
    const struct
    {
        // The size fields show "0" while no entry is displayed. It cannot pass for a real size,
        // because ManageDataPoolCmd::ReadSize refuses 0.
        ObjectHandle_t id;
        const char* pText;
    } fields[] = {{NAME_FIELD, ""}, {DESCRIPTION_FIELD, ""}, {ROWS_FIELD, "0"}, {COLUMNS_FIELD, "0"}};
    // A field that is not found is passed over without an error, unlike in the commands, which
    // throw for a missing control.
    for (const auto& field : fields)
        if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(field.id, false)))
            pField->SetText(Qo_String(field.pText));
    if (auto* pObjects = dynamic_cast<CGUIComboBox*>(pWindow->GetObjectByID(OBJECT_COMBO, false)))
        pObjects->SetHeaderText(Qo_String());
    // Takes away the rows only; columns left from the entry shown last stay in the model.
    m_pValueModel->RemoveAllRows();
}

Qo_String qev::ManageDatapoolDialog::NextEntryName(const IDManager& manager)
{
    // The manager's count is taken once. Later calls go on from the stored number, even for
    // another manager, so removing an entry does not make its number come round again.
    if (m_iNameCounter < 0)
        m_iNameCounter = static_cast<int>(manager.GetNumberOfUserIDs());
    Qo_String name;
    // The number goes up before it is used: with 3 entries at the first call, DATAPOOL_ID4 is
    // tried first, and if that name is taken, DATAPOOL_ID5. The next call then starts at 6.
    do
        name = Qo_String("DATAPOOL_ID") + Qo_String(++m_iNameCounter);
    while (manager.HasName(name));
    return name;
}
