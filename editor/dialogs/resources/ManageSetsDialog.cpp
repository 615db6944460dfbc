/*
 * Builds the window in which the sets of a resource kind are managed. The constructor makes just
 * the window; OnShow calls BuildControls, which fills the client area once and returns early on
 * later showings. The controls of all modes are made together, and those that belong to a mode
 * start hidden. Several share a place, so a mode is a choice of which controls are visible, and
 * they are told apart by their object IDs.
 */
#include "ManageSetsDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "CGUIListBox.h"
#include "CheckBoxManageSetWindowObserver.h"
#include "ComboSwitchSetsCmd.h"
#include "ControlHelpers.h"
#include "CreateRemoveRenameSetCmd.h"
#include "HelpLinkMap.h"
#include "Window.h"

namespace manage_sets_dialog
{
constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 TITLE_TEXT = 186;
constexpr float BUTTON_WIDTH = 95.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float CAPTION_WIDTH = 130.0f;
constexpr float FIELD_WIDTH = 130.0f;
constexpr float CHECK_BOX_WIDTH = 165.0f;
constexpr float LEFT = 10.0f;
constexpr float CAPTION_X = 130.0f;
constexpr float FIELD_X = 165.0f;
constexpr float CONFIRM_X = 155.0f;
constexpr float BOTTOM_ROW = 190.0f;
// The set list fills the place of the modes' fields, above the bottom row.
constexpr float SET_LIST_HEIGHT = 170.0f;
// In a client area 400 wide the set list gets 400 - 130 - 10 = 260.
constexpr float SET_LIST_RIGHT_MARGIN = 10.0f;
constexpr Qo_UInt32 LIST_SELECTION_COLOR = 0xFF363636u;
constexpr Qo_UInt32 SET_LIST_BACKGROUND = 0xFF434343u;

// One button of the window; bVisible is its state in the neutral mode, false for the confirm
// buttons.
struct Button_t
{
    ObjectHandle_t id;
    float fX;
    float fY;
    Qo_Int32 iTextID;
    bool bVisible;
};
// The left column, then the three confirm buttons that share one place.
constexpr Button_t BUTTONS[] = {
    {qev::ManageSetsDialog::NEW_SET_BUTTON, LEFT, 10.0f, 190, true},
    {qev::ManageSetsDialog::REMOVE_SET_BUTTON, LEFT, 40.0f, 191, true},
    {qev::ManageSetsDialog::RENAME_SET_BUTTON, LEFT, 70.0f, 192, true},
    {qev::ManageSetsDialog::CLOSE_BUTTON, LEFT, BOTTOM_ROW, 7, true},
    {qev::ManageSetsDialog::CREATE_BUTTON, CONFIRM_X, BOTTOM_ROW, 202, false},
    {qev::ManageSetsDialog::REMOVE_BUTTON, CONFIRM_X, BOTTOM_ROW, 203, false},
    {qev::ManageSetsDialog::RENAME_BUTTON, CONFIRM_X, BOTTOM_ROW, 204, false},
};

// One caption. Captions with the same fY lie on top of each other, so a mode must show no more
// than one of each group: two at 10 and three at 70.
struct Caption_t
{
    ObjectHandle_t id;
    float fY;
    Qo_Int32 iTextID;
};
constexpr Caption_t CAPTIONS[] = {
    {qev::ManageSetsDialog::CREATE_NAME_CAPTION, 10.0f, 189}, {qev::ManageSetsDialog::RENAME_NAME_CAPTION, 10.0f, 610},
    {qev::ManageSetsDialog::COPY_CAPTION, 70.0f, 208},        {qev::ManageSetsDialog::REMOVE_CAPTION, 70.0f, 188},
    {qev::ManageSetsDialog::RENAME_CAPTION, 70.0f, 193},
};
constexpr Qo_Int32 COPY_CHECK_BOX_TEXT = 194;

constexpr ObjectHandle_t FOCUS_ORDER[] = {
    qev::ManageSetsDialog::NEW_SET_BUTTON, qev::ManageSetsDialog::NAME_FIELD,
    qev::ManageSetsDialog::COPY_CHECK_BOX, qev::ManageSetsDialog::CREATE_BUTTON,
    qev::ManageSetsDialog::REMOVE_SET_BUTTON, qev::ManageSetsDialog::SET_COMBO,
    qev::ManageSetsDialog::REMOVE_BUTTON, qev::ManageSetsDialog::RENAME_SET_BUTTON,
    qev::ManageSetsDialog::RENAME_CAPTION, qev::ManageSetsDialog::RENAME_BUTTON,
    qev::ManageSetsDialog::CLOSE_BUTTON,
};
} // namespace manage_sets_dialog

qev::ManageSetsDialog::ManageSetsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace manage_sets_dialog;
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID,
                                                   WINDOW_FLAGS);
    // BuildControls later reaches this window through GetMainObject.
    m_pMainObject = pWindow;
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/resources/#resource-sets"));
}

qev::ManageSetsDialog::~ManageSetsDialog() = default;

void qev::ManageSetsDialog::OnShow()
{
    BuildControls();
}

void qev::ManageSetsDialog::BuildControls()
{
    using namespace manage_sets_dialog;
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The new-set button is the first entry of BUTTONS and so the first control made: once it is
    // found, the window is already filled. Without this test each showing would add a second set
    // of controls.
    if (pClient == nullptr || pClient->GetObjectByID(NEW_SET_BUTTON, false) != nullptr)
        return;

    for (const Button_t& button : BUTTONS)
    {
        // All seven buttons use the same command class; the button's own ID, given to the command,
        // tells it which one was pressed.
        CGUIButton* pButton = ControlHelpers::CreateButton(
            pClient, button.fX, button.fY, BUTTON_WIDTH, ROW_HEIGHT, button.iTextID, button.id, Qo_String(),
            ControlHelpers::Command_t(new CreateRemoveRenameSetCmd(DIALOG_ID, button.id)));
        pButton->SetInvisible(!button.bVisible);
    }
    for (const Caption_t& caption : CAPTIONS)
    {
        CGUIBaseTextField* pCaption = ControlHelpers::CreateTextField(pClient, CAPTION_X, caption.fY, CAPTION_WIDTH,
                                                                      ROW_HEIGHT, caption.iTextID, false);
        // The ID is set afterwards because the helper is not given one; without it the captions
        // could not be told apart by ID.
        pCaption->SetObjectID(caption.id);
        pCaption->SetInvisible(true);
    }
    // The rows interlock with the captions: the name field at 40 lies below the name captions at
    // 10, and the set combo at 100 below the set captions at 70. With rows 22 high that leaves 8
    // between a caption and its field.
    CGUIBaseInputField* pName =
        ControlHelpers::CreateInputField(pClient, FIELD_X, 40.0f, FIELD_WIDTH, NAME_FIELD, Qo_String("image set"));
    pName->SetInvisible(true);

    CGUIComboBox* pSets = ControlHelpers::CreateComboBox(pClient, FIELD_X, 100.0f, FIELD_WIDTH, SET_COMBO, true);
    if (CGUIListBox* pList = pSets->GetListBox())
        pList->SetSelectedColor(LIST_SELECTION_COLOR);
    // The command knows both controls by ID, the combo and the name field.
    pSets->SetCommand(ControlHelpers::Command_t(new ComboSwitchSetsCmd(SET_COMBO, NAME_FIELD)));
    pSets->SetInvisible(true);

    // Only shows the sets: a click selects nothing, so that no other set
    // seems chosen than the active one.
    auto* pList = new CGUIListBox(pClient, CAPTION_X, 10.0f, pClient->GetWidth() - CAPTION_X - SET_LIST_RIGHT_MARGIN,
                                  SET_LIST_HEIGHT, CGUIListBox::VER_EXT, false, SET_LIST);
    // The list covers 10 to 180 and so ends 10 above the bottom row. It shares its area with the
    // hidden fields and is the one control outside the left column that stays visible here, which
    // makes the neutral mode the starting state.
    ControlHelpers::SkinScrollView(pList);
    pList->SetBackgroundColor(SET_LIST_BACKGROUND);
    pList->SetSelectedColor(LIST_SELECTION_COLOR);
    pList->SetClickThrough(true);

    CGUICheckBox* pCopy = ControlHelpers::CreateCheckBox(pClient, CAPTION_X, 160.0f, CHECK_BOX_WIDTH,
                                                         COPY_CHECK_BOX_TEXT, COPY_CHECK_BOX, false);
    pCopy->AddSelectionObserver(new CheckBoxManageSetWindowObserver());
    pCopy->SetInvisible(true);

    // The focus order names the controls by ID, so it is set after all of them exist.
    ControlHelpers::SetTabFocus(pClient, CLOSE_BUTTON, 0, FOCUS_ORDER);
}
