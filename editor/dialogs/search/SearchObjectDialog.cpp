/*
 * Builds and runs the window that finds an object ID for an attribute. The constructor makes only
 * the frame; OnAdd fills it with the search text, the scope buttons, the result table and the
 * search command, which is created with that table. Edits and scope choices arrive through the two
 * OnNotification overloads and are passed on to the command, which the search button holds.
 * SetParameter must come after OnAdd: it tells the table which attribute to write and remembers
 * the current value, which OnCancel writes back.
 */
#include "SearchObjectDialog.h"

#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIInputField.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "CancelDialogCmd.h"
#include "ConfirmDialogCmd.h"
#include "ControlHelpers.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "SearchObjectIdCmd.h"
#include "SearchObjectResultTableView.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
constexpr Qo_Int32 ID_SEARCH_TITLE_TEXT = 134;
constexpr Qo_Int32 SEARCH_TEXT_LABEL_TEXT = 135;
constexpr Qo_Int32 SCOPE_LABEL_TEXT = 136;
constexpr Qo_Int32 SCOPE_ALL_TEXT = 137;
constexpr Qo_Int32 SCOPE_CURRENT_TEXT = 138;
constexpr Qo_Int32 SCOPE_SELECTED_TEXT = 139;
constexpr Qo_Int32 NO_ID_FOUND_TEXT = 147;
constexpr Qo_Int32 FIND_IDS_TEXT = 132;
constexpr Qo_Int32 OK_BUTTON_TEXT = 6;
constexpr Qo_Int32 CANCEL_BUTTON_TEXT = 3;
// Movable, resizable, with close button.
constexpr Qo_UInt32 ID_SEARCH_WINDOW_FLAGS = 881;

// The rows stack downwards with a line height of 22: the label spans 10 to 32, the input field 34
// to 56, the scope label 64 to 86 and the radio buttons 88 to 110. The table starts at 126.
constexpr float MARGIN = 10.0f;
constexpr float LINE_HEIGHT = 22.0f;
constexpr float SCOPE_LABEL_WIDTH = 100.0f;
constexpr float SEARCH_TEXT_LABEL_TOP = 10.0f;
constexpr float SEARCH_TEXT_TOP = 34.0f;
constexpr float SCOPE_LABEL_TOP = 64.0f;
constexpr float SCOPE_TOP = 88.0f;
constexpr float TABLE_Y = 126.0f;
// The rows above the results and the buttons below them.
constexpr float TABLE_HEIGHT_RESERVE = 161.0f;
constexpr Qo_UInt32 TABLE_BACKGROUND_COLOR = 0xFF363636u;
constexpr float NO_ID_FOUND_X = 40.0f;
constexpr float NO_ID_FOUND_Y = 206.0f;
constexpr float NO_ID_FOUND_WIDTH = 200.0f;
constexpr float SEARCH_BUTTON_WIDTH = 110.0f;
constexpr float SEARCH_BUTTON_BOTTOM_DISTANCE = 32.0f;

qev::AttributeManager* AttributesOfSelection()
{
    return dynamic_cast<qev::MyGUI&>(*CGUI::GetInstance()).GetQEVController()->GetAttributeManager();
}

// AnchorObject takes the edges in the order top, bottom, left, right. With both left and right
// anchored, the control follows the window's width.
void AnchorTopLeftRight(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, true, false, true, true);
}

void AnchorAllEdges(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, true, true, true, true);
}
} // namespace

qev::SearchObjectDialog::SearchObjectDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pResultTable(nullptr),
      m_pSearchCommand(nullptr),
      m_bHasStartAttribute(false)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, ID_SEARCH_TITLE_TEXT, dialogID,
                                                 ID_SEARCH_WINDOW_FLAGS);
}

qev::SearchObjectDialog::~SearchObjectDialog() = default;

void qev::SearchObjectDialog::OnAdd()
{
    // A non-null table marks the controls as built, so a repeated call does not add a second set.
    if (m_pResultTable != nullptr)
        return;
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(m_pMainObject, GetWidth(), GetHeight());
    if (pClient == nullptr)
        return;
    const float fWidth = pClient->GetWidth() - 2.0f * MARGIN;
    const float fHeight = pClient->GetHeight();

    ControlHelpers::CreateTextField(pClient, MARGIN, SEARCH_TEXT_LABEL_TOP, fWidth, LINE_HEIGHT, SEARCH_TEXT_LABEL_TEXT,
                                    false);
    CGUIInputField* pSearchText =
        ControlHelpers::CreateInputField(pClient, MARGIN, SEARCH_TEXT_TOP, fWidth, SEARCH_TEXT_FIELD_ID, Qo_String());
    // Registered before the search command exists, which is why the notification handlers check
    // m_pSearchCommand for null.
    pSearchText->AddEditObserver(this);
    AnchorTopLeftRight(pSearchText);

    ControlHelpers::CreateTextField(pClient, MARGIN, SCOPE_LABEL_TOP, SCOPE_LABEL_WIDTH, LINE_HEIGHT,
                                    SCOPE_LABEL_TEXT, false);
    CGUICompositeObject* pScopeBox = ControlHelpers::CreateRadioGroup(
        pClient,
        {{SCOPE_ALL_TEXT, true, ALL_DIALOGS_BUTTON_ID},
         {SCOPE_CURRENT_TEXT, false, CURRENT_DIALOG_BUTTON_ID},
         {SCOPE_SELECTED_TEXT, false, SELECTED_OBJECT_BUTTON_ID}},
        MARGIN, SCOPE_TOP, fWidth, LINE_HEIGHT, false, SCOPE_GROUP_ID);
    AnchorTopLeftRight(pScopeBox);
    // CreateRadioGroup returns the surrounding box, so the group itself has to be looked up by its
    // ID before it can be observed.
    if (auto* pGroup = dynamic_cast<CGUIRadioButtonGroup*>(pScopeBox->GetObjectByID(SCOPE_GROUP_ID, false)))
    {
        pGroup->AddObserver(this);
        AnchorTopLeftRight(pGroup);
    }

    const float fResultsHeight = fHeight - TABLE_HEIGHT_RESERVE;
    // The background gets the same rectangle and the same anchors as the table, so the two stay
    // aligned when the window is resized.
    AnchorAllEdges(new CGUIGeometryObject(pClient, MARGIN, TABLE_Y, fWidth, fResultsHeight,
                                            TABLE_BACKGROUND_COLOR, CGUIGeometryObject::RECTANGLE, 0.0f, true, 0));
    CGUIBaseTextField* pNothingFound = ControlHelpers::CreateTextField(
        pClient, NO_ID_FOUND_X, NO_ID_FOUND_Y, NO_ID_FOUND_WIDTH, LINE_HEIGHT, NO_ID_FOUND_TEXT, false);
    pNothingFound->SetObjectID(NOTHING_FOUND_ID);
    // Starts hidden and is handed to the table view. Its position, 80 below the table's top edge,
    // lies within the table's area.
    pNothingFound->SetInvisible(true);
    m_pResultTable = new SearchObjectResultTableView(pClient, MARGIN, TABLE_Y, fWidth, fResultsHeight,
                                                     pNothingFound, RESULT_TABLE_ID);
    ControlHelpers::SkinScrollView(m_pResultTable);
    AnchorAllEdges(m_pResultTable);

    // Needs the finished table. The pointer kept here is a plain one: the button's Command_t keeps
    // the command alive, so it must not be deleted here.
    m_pSearchCommand = new SearchObjectIdCmd(m_pResultTable);
    CGUIButton* pSearch = ControlHelpers::CreateButton(
        pClient, MARGIN, fHeight - SEARCH_BUTTON_BOTTOM_DISTANCE, SEARCH_BUTTON_WIDTH, LINE_HEIGHT, FIND_IDS_TEXT,
        SEARCH_BUTTON_ID, Qo_String(), ControlHelpers::Command_t(m_pSearchCommand));
    // Anchored to the bottom and left edges only, so the button keeps its size and moves with the
    // window's lower edge.
    ControlHelpers::AnchorObject(pSearch, false, true, true, false);
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                                        ControlHelpers::Command_t(new ConfirmDialogCmd(GetDialogID())),
                                        ControlHelpers::Command_t(new CancelDialogCmd(GetDialogID())), OK_BUTTON_TEXT,
                                        CANCEL_BUTTON_TEXT);

    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, SEARCH_BUTTON_ID);
    // The scope buttons are not among the IDs given to the tab behaviour.
    for (ObjectHandle_t id : {SEARCH_TEXT_FIELD_ID, SEARCH_BUTTON_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void qev::SearchObjectDialog::OnShow()
{
    if (m_pResultTable == nullptr)
        return;
    if (CGUITableModel* pModel = m_pResultTable->GetModel())
        pModel->RemoveAllRows();
}

// Writes the value back whether or not a row was chosen. Without a handed-over attribute there is
// nothing to restore, and the object stays untouched.
void qev::SearchObjectDialog::OnCancel()
{
    if (!m_bHasStartAttribute)
        return;
    AttributeManager* pAttributes = AttributesOfSelection();
    pAttributes->ChangeAttribute(m_StartAttribute, m_StartValue);
    pAttributes->UpdateObject(true);
}

// Other names, other value kinds and calls before OnAdd are ignored without a message.
void qev::SearchObjectDialog::SetParameter(const Qo_String& name, const DialogValue_t& value)
{
    if (name != Qo_String("Attribute") || value.kind != DialogValue_t::KIND_ATTRIBUTE || m_pResultTable == nullptr)
        return;
    m_pResultTable->SetAttribute(value.attribute);
    // Read at the handover, before a selected row can overwrite the attribute; later it would no
    // longer be the value to go back to.
    m_StartValue = AttributesOfSelection()->GetAttributeByIndex(value.attribute.index).value;
    m_StartAttribute = value.attribute;
    m_bHasStartAttribute = true;
}

// Passes on each edit, so the command has the current text when the button is pressed. Other
// senders are filtered out by their ID.
void qev::SearchObjectDialog::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned, unsigned)
{
    if (m_pSearchCommand != nullptr && pSender != nullptr && pSender->GetObjectID() == SEARCH_TEXT_FIELD_ID)
        m_pSearchCommand->SetSearchText(value.ToString());
}

void qev::SearchObjectDialog::OnNotification(const CGUIObject* pObject)
{
    if (m_pSearchCommand == nullptr || pObject == nullptr || pObject->GetObjectID() != SCOPE_GROUP_ID)
        return;
    // The static cast relies on the ID check above: OnAdd registers this observer with the object
    // it found as a radio button group under SCOPE_GROUP_ID.
    const CGUIBaseRadioButton* pSelected = static_cast<const CGUIRadioButtonGroup*>(pObject)->GetSelectedButton();
    const ObjectHandle_t selected = pSelected != nullptr ? pSelected->GetObjectID() : 0;
    if (selected == CURRENT_DIALOG_BUTTON_ID)
        m_pSearchCommand->SetScope(SearchObjectIdCmd::SCOPE_CURRENT_DIALOG);
    else if (selected == SELECTED_OBJECT_BUTTON_ID)
        m_pSearchCommand->SetScope(SearchObjectIdCmd::SCOPE_SELECTED_OBJECT);
    else
        m_pSearchCommand->SetScope(SearchObjectIdCmd::SCOPE_ALL_DIALOGS);
}
