/*
 * Builds the window that creates, removes and renames export configurations, with the controls of
 * all three forms in place from the start. Only the column of mode buttons is visible at first;
 * headings, name field, combo box, check box and action buttons start hidden and overlap in part.
 * Tables of places drive the creation of buttons and labels, and each button's object ID is also
 * the action that its command receives. The constructor chooses no form itself, so one appears
 * only when its controls are made visible later.
 */
#include "ManageExportConfigurationsDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "CGUIListBox.h"
#include "CheckBoxManageExportConfigurationsWindowObserver.h"
#include "ComboSwitchExportConfigurationCmd.h"
#include "ControlHelpers.h"
#include "DialogControlBuilder.h"
#include "ManageExportConfigurationsCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

#include <initializer_list>
#include <iterator>

namespace ManageExportConfigurationsDialogFile
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
using Cmd_t = qev::ManageExportConfigurationsCmd;

// A title bar with a close button that moves the window.
constexpr Qo_UInt32 MANAGER_WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 MANAGER_TEXT_TITLE = 198;
constexpr float MANAGER_BUTTON_WIDTH = 95.0f;
constexpr float MANAGER_LABEL_WIDTH = 130.0f;
constexpr float MANAGER_FIELD_WIDTH = 130.0f;
constexpr float MANAGER_CHECK_WIDTH = 165.0f;
// The mode buttons end at 10 + 95 = 105, so the forms start 25 further right. Name field and combo
// box (165 + 130) and check box (130 + 165) all end at 295.
constexpr float MANAGER_FORM_X = 130.0f;
constexpr float MANAGER_FIELD_X = 165.0f;
constexpr float MANAGER_ACTION_X = 155.0f;
constexpr Qo_UInt32 MANAGER_LIST_SELECTED_COLOR = 0xFF363636u;

// One control: its object ID, text and place.
struct Place_t
{
    // For buttons this is also the action number passed to the command, so it has to be one of the
    // command's ACTION values.
    ObjectHandle_t objectID;
    Qo_Int32 iTextID;
    float fX;
    float fY;
};
// The column of action buttons, always shown.
constexpr Place_t MANAGER_MODE_BUTTONS[] = {{Cmd_t::ACTION_CREATE_MODE, 199, 10.0f, 10.0f},
                                            {Cmd_t::ACTION_REMOVE_MODE, 200, 10.0f, 40.0f},
                                            {Cmd_t::ACTION_RENAME_MODE, 201, 10.0f, 70.0f},
                                            {Cmd_t::ACTION_CLOSE, 7, 10.0f, 190.0f}};
// The forms' headings and labels.
constexpr Place_t MANAGER_LABELS[] = {{272, 206, MANAGER_FORM_X, 10.0f}, {273, 207, MANAGER_FORM_X, 10.0f},
                                      {282, 208, MANAGER_FORM_X, 70.0f}, {283, 209, MANAGER_FORM_X, 70.0f},
                                      {284, 210, MANAGER_FORM_X, 70.0f}};
// The buttons that carry an action out; one shows at a time, so they share
// their place.
constexpr Place_t MANAGER_ACTION_BUTTONS[] = {{Cmd_t::ACTION_CREATE, 202, MANAGER_ACTION_X, 190.0f},
                                              {Cmd_t::ACTION_REMOVE, 203, MANAGER_ACTION_X, 190.0f},
                                              {Cmd_t::ACTION_RENAME, 204, MANAGER_ACTION_X, 190.0f}};
// These rows fit between the labels at 10 and 70 and the action buttons at 190, which share their
// row with the close button.
constexpr float MANAGER_NAME_Y = 40.0f;
constexpr float MANAGER_COMBO_Y = 100.0f;
constexpr float MANAGER_COPY_Y = 160.0f;
constexpr Qo_Int32 MANAGER_TEXT_COPY = 205;

void AddButtons(CGUICompositeObject* pClient, const Place_t* pBegin, const Place_t* pEnd, bool bInvisible,
                const qev::DialogControlBuilder& build)
{
    // pEnd lies one past the last place, as std::end gives it; an empty range adds nothing.
    for (const Place_t* pPlace = pBegin; pPlace != pEnd; ++pPlace)
    {
        // The command is bound to DIALOG_ID and not to the constructor's dialogID, so the window
        // has to be created with that same ID.
        CGUIButton* pButton =
            build.Button(pClient, pPlace->fX, pPlace->fY, MANAGER_BUTTON_WIDTH, pPlace->iTextID, pPlace->objectID,
                         Command_t(new Cmd_t(qev::ManageExportConfigurationsDialog::DIALOG_ID, pPlace->objectID)));
        pButton->SetInvisible(bInvisible);
    }
}
} // namespace ManageExportConfigurationsDialogFile

qev::ManageExportConfigurationsDialog::ManageExportConfigurationsDialog(CGUICompositeObject* const& pParent,
                                                                        const float& fX, const float& fY,
                                                                        const float& fWidth, const float& fHeight,
                                                                        const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace ManageExportConfigurationsDialogFile;
    Window* pWindow = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, MANAGER_TEXT_TITLE, dialogID,
                                                   MANAGER_WINDOW_FLAGS);
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    // The builder is only needed while the controls are made, so it lives no longer than the
    // constructor.
    const DialogControlBuilder build;

    AddButtons(pClient, std::begin(MANAGER_MODE_BUTTONS), std::end(MANAGER_MODE_BUTTONS), false, build);
    // The labels 272 and 273 share one place, and 282 to 284 another, so at most one of each group
    // may be visible at a time. Hiding them all here gives a clean start.
    for (const Place_t& place : MANAGER_LABELS)
        build.Label(pClient, place.fX, place.fY, MANAGER_LABEL_WIDTH, place.iTextID, place.objectID)
            ->SetInvisible(true);
    build.Input(pClient, MANAGER_FIELD_X, MANAGER_NAME_Y, MANAGER_FIELD_WIDTH, Cmd_t::NAME_FIELD_ID)
        ->SetInvisible(true);
    CGUIComboBox* pConfigurations = build.Combo(pClient, MANAGER_FIELD_X, MANAGER_COMBO_Y, MANAGER_FIELD_WIDTH,
                                                Cmd_t::CONFIGURATION_COMBO_BOX_ID);
    if (CGUIListBox* pList = pConfigurations->GetListBox())
        pList->SetSelectedColor(MANAGER_LIST_SELECTED_COLOR);
    // The command gets the IDs of both the combo box and the name field, so a choice in the list
    // can affect the field too.
    pConfigurations->SetCommand(Command_t(
        new ComboSwitchExportConfigurationCmd(Cmd_t::CONFIGURATION_COMBO_BOX_ID, Cmd_t::NAME_FIELD_ID)));
    pConfigurations->SetInvisible(true);
    CGUICheckBox* pCopy =
        build.Check(pClient, MANAGER_FORM_X, MANAGER_COPY_Y, MANAGER_CHECK_WIDTH, MANAGER_TEXT_COPY,
                    Cmd_t::COPY_CHECK_BOX_ID);
    pCopy->SetInvisible(true);
    // The observer is told of changes to the tick and gets no pointer or ID here.
    pCopy->AddSelectionObserver(new CheckBoxManageExportConfigurationsWindowObserver());
    // These start hidden because the three lie on top of each other at the same place.
    AddButtons(pClient, std::begin(MANAGER_ACTION_BUTTONS), std::end(MANAGER_ACTION_BUTTONS), true, build);

    // Escape triggers the close button, as the first ID names it.
    auto* pKeys = new TabFocusingBHVR(Cmd_t::ACTION_CLOSE, 0);
    // The tab order puts each mode button directly before controls of its form: create mode, name,
    // copy and create, then remove mode and remove, then rename mode and rename, with close at the
    // end. The name field is listed once, although its place in the window is not tied to one
    // form. A new control needs an entry here to become a tab stop.
    for (const ObjectHandle_t objectID : std::initializer_list<ObjectHandle_t>{
             Cmd_t::ACTION_CREATE_MODE, Cmd_t::NAME_FIELD_ID, Cmd_t::COPY_CHECK_BOX_ID, Cmd_t::ACTION_CREATE,
             Cmd_t::ACTION_REMOVE_MODE, Cmd_t::ACTION_REMOVE, Cmd_t::ACTION_RENAME_MODE, Cmd_t::ACTION_RENAME,
             Cmd_t::ACTION_CLOSE})
        pKeys->AddObjectID(objectID);
    pClient->SetBehaviour(pKeys);
}

qev::ManageExportConfigurationsDialog::~ManageExportConfigurationsDialog() = default;
