/*
 * Makes an empty window with its help link at construction and fills it when it is first shown.
 * OnShow calls BuildControls every time; the file field's presence in the client area marks the
 * work as done, so there is no separate flag. Browse and OK start with empty commands, while
 * Cancel can already hide the window.
 */
#include "ImportPSDFileDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "ImportWindow.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

qev::ImportPSDFileDialog::ImportPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/import_psd"));
}

qev::ImportPSDFileDialog::~ImportPSDFileDialog() = default;

void qev::ImportPSDFileDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // Without this test a second showing would add a second set of controls with the same IDs.
    if (pClient == nullptr || pClient->GetObjectByID(FILE_FIELD_ID, false) != nullptr)
        return;
    CGUIBaseTextField* pLabel =
        ControlHelpers::CreateTextField(pClient, 10.0f, ROW, 95.0f, ROW_HEIGHT, FILE_TEXT, false);
    pLabel->SetObjectID(LABEL_ID);
    // Without a project the field starts empty. The path is read only while building, so a later
    // change of the project's import path does not reach the field from here.
    const Workspace* pProject = ImportWindow::FindProject();
    // The row runs from label (10 to 105) over field (115 to 420) to button (430 to 455), with
    // gaps of 10.
    ControlHelpers::CreateInputField(pClient, 115.0f, ROW, 305.0f, FILE_FIELD_ID,
                                     pProject != nullptr ? pProject->GetSettings()->GetImportPath() : Qo_String());
    ControlHelpers::CreateButton(pClient, 430.0f, ROW, 25.0f, ROW_HEIGHT, ELLIPSIS_TEXT, BROWSE_BUTTON_ID, Qo_String(),
                                 ControlHelpers::Command_t());
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), OK_TEXT,
                                        CANCEL_TEXT);
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    for (ObjectHandle_t id : {FILE_FIELD_ID, BROWSE_BUTTON_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void qev::ImportPSDFileDialog::OnShow()
{
    BuildControls();
}
