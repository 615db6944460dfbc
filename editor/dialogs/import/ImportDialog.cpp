/*
 * Creates the window for importing dialogs in two stages: the constructor makes the frame, and
 * OnShow() has BuildControls() fill it. Add, Remove and Cancel get commands here that know the
 * window by its dialog ID, while the browse and OK buttons start with empty ones for the show
 * command to replace.
 */
#include "ImportDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUIListBox.h"
#include "CGUIScrollBar.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "ImportAddDialogCmd.h"
#include "ImportRemoveDialogCmd.h"
#include "ImportWindow.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

qev::ImportDialog::ImportDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
}

qev::ImportDialog::~ImportDialog() = default;

void qev::ImportDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The path field doubles as the mark that the controls exist. Later calls return here, which
    // prevents a second set with the same IDs and keeps what the user entered.
    if (pClient == nullptr || pClient->GetObjectByID(PATH_FIELD_ID, false) != nullptr)
        return;
    const float fW = pClient->GetWidth();
    const Workspace* pProject = ImportWindow::FindProject();
    // The import path is read only during the build, so a later change of the setting does not
    // reach the field from here. Without a project the field starts empty.
    const Qo_String importPath = pProject != nullptr ? pProject->GetSettings()->GetImportPath() : Qo_String();

    // CreateTextField() is given no object ID, so the label gets its own afterwards.
    ControlHelpers::CreateTextField(pClient, 10.0f, 10.0f, 95.0f, 22.0f, PATH_TEXT, false)->SetObjectID(PATH_LABEL_ID);
    ControlHelpers::CreateInputField(pClient, 115.0f, 10.0f, 305.0f, PATH_FIELD_ID, importPath);
    ControlHelpers::CreateButton(pClient, 430.0f, 10.0f, 25.0f, 22.0f, ELLIPSIS_TEXT, BROWSE_BUTTON_ID, Qo_String(),
                                 ControlHelpers::Command_t());
    ControlHelpers::CreateTextField(pClient, 10.0f, 40.0f, 95.0f, 22.0f, DIALOG_NAME_TEXT, false);
    ControlHelpers::CreateInputField(pClient, 115.0f, 40.0f, 305.0f, DIALOG_NAME_FIELD_ID, Qo_String("dialog01"));
    ControlHelpers::CreateButton(pClient, 10.0f, 70.0f, 95.0f, 22.0f, ADD_TEXT, ADD_BUTTON_ID, Qo_String(),
                                 ControlHelpers::Command_t(new ImportAddDialogCmd(GetDialogID(), false)));

    // The width leaves a margin of 10 on both sides: a client area 400 wide gives a list of 380.
    // The list spans y 100 to 250, just above the Remove button at 258.
    auto* pList = new CGUIListBox(pClient, 10.0f, 100.0f, fW - 20.0f, 150.0f, CGUIListBox::VER_EXT, false,
                                  DIALOG_LIST_ID);
    ControlHelpers::SkinScrollView(pList);
    // Either scroll bar may be absent, so each is checked before it is moved 4 outwards, the
    // vertical one to the right and the horizontal one down.
    if (CGUIScrollBar* pBar = pList->GetVerticalScrollBar())
        pBar->SetXPos(pBar->GetXPos() + 4.0f);
    if (CGUIScrollBar* pBar = pList->GetHorizontalScrollBar())
        pBar->SetYPos(pBar->GetYPos() + 4.0f);
    pList->SetBackgroundColor(LIST_BACKGROUND);
    pList->SetUseKeyboard(true);

    ControlHelpers::CreateButton(pClient, 10.0f, 258.0f, 95.0f, 22.0f, REMOVE_TEXT, REMOVE_BUTTON_ID, Qo_String(),
                                 ControlHelpers::Command_t(new ImportRemoveDialogCmd(GetDialogID())));
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), OK_TEXT,
                                        CANCEL_TEXT);

    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    // The order of the IDs follows the window from top to bottom. The dialog list is not among
    // them, so it is no stop in this order.
    for (ObjectHandle_t id : {PATH_FIELD_ID, BROWSE_BUTTON_ID, DIALOG_NAME_FIELD_ID, ADD_BUTTON_ID, REMOVE_BUTTON_ID,
                              OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void qev::ImportDialog::OnShow()
{
    BuildControls();
}
