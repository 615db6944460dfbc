/*
 * Collects the paths of another project's resources in six equal rows of label, field and browse
 * button. The constructor makes only the window; the first OnShow fills it through BuildControls,
 * which stacks the rows with AddFileRow and gets the browse commands for the file rows from
 * ChooseFile. Nothing here reads the chosen paths: they stay in the input fields, to be found by
 * object ID. The OK button is built with an empty command.
 */
#include "ImportPrepareResourcesDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "FileDialogActionCmd.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "ShowChooseDirDlgCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

qev::ImportPrepareResourcesDialog::ImportPrepareResourcesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                                const float& fY, const float& fWidth,
                                                                const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    // The title number is 0 because the texts are set by the show command, not here.
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, 0, dialogID, WINDOW_FLAGS);
}

qev::ImportPrepareResourcesDialog::~ImportPrepareResourcesDialog() = default;

// Works only on its arguments. Since y is passed by reference, the order of the calls is the order
// of the rows on the screen.
void qev::ImportPrepareResourcesDialog::AddFileRow(CGUICompositeObject* pParent, float& fY, Qo_Int32 iLabelTextID,
                                                   ObjectHandle_t labelID, ObjectHandle_t fieldID,
                                                   ObjectHandle_t browseID,
                                                   const NSmartPtr::SharedPtr<CGUICommand>& pBrowseCommand)
{
    ControlHelpers::CreateTextField(pParent, 10.0f, fY, 130.0f, 22.0f, iLabelTextID, false)->SetObjectID(labelID);
    ControlHelpers::CreateInputField(pParent, 150.0f, fY, 270.0f, fieldID, Qo_String());
    ControlHelpers::CreateButton(pParent, 430.0f, fY, 25.0f, 22.0f, ELLIPSIS_TEXT, browseID, Qo_String(),
                                 pBrowseCommand);
    // A row of 22 and a gap of 8: the row after y = 10 starts at 40.
    fY += 30.0f;
}

// Two commands are nested: the button runs the outer one, which opens the chooser, and the inner
// one takes the choice to the field. The inner one knows field and dialog by ID, and its third
// argument is an empty command, so no further step follows the choice.
NSmartPtr::SharedPtr<CGUICommand> qev::ImportPrepareResourcesDialog::ChooseFile(ObjectHandle_t fieldID,
                                                                                Qo_Int32 iDescriptionTextID,
                                                                                const char* pPattern) const
{
    const std::vector<QEVFileDialog::FileType_t> types = {
        {MessageBoxCmd::Text(iDescriptionTextID), {Qo_String(pPattern)}}};
    NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
        new FileDialogActionCmd(fieldID, GetDialogID(), NSmartPtr::SharedPtr<CGUICommand>()));
    return NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseFileDlgCmd(pAction, types, Qo_String(), true, false));
}

void qev::ImportPrepareResourcesDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The root field stands for the whole set: once it exists, the controls have been built and
    // must not be added again.
    if (pClient == nullptr || pClient->GetObjectByID(ROOT_FIELD_ID, false) != nullptr)
        return;
    float fY = 10.0f;
    // Each row takes three consecutive object IDs, for label, field and button: 568, 569, 570
    // here, then 571, 572, 573, up to 583, 584, 585. The root is a folder, so its button gets the
    // directory chooser instead of a file pattern.
    AddFileRow(pClient, fY, 463, 568, ROOT_FIELD_ID, ROOT_BROWSE_ID,
               NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseDirDlgCmd(ROOT_FIELD_ID, Qo_String())));
    AddFileRow(pClient, fY, 464, 571, IMAGE_LIST_FIELD_ID, IMAGE_LIST_BROWSE_ID,
               ChooseFile(IMAGE_LIST_FIELD_ID, 800, "*.xml"));
    AddFileRow(pClient, fY, 465, 574, FONT_LIST_FIELD_ID, FONT_LIST_BROWSE_ID,
               ChooseFile(FONT_LIST_FIELD_ID, 801, "*.xml"));
    AddFileRow(pClient, fY, 466, 577, SOUND_LIST_FIELD_ID, SOUND_LIST_BROWSE_ID,
               ChooseFile(SOUND_LIST_FIELD_ID, 802, "*.xml"));
    AddFileRow(pClient, fY, 467, 580, RESOURCE_LIST_FIELD_ID, RESOURCE_LIST_BROWSE_ID,
               ChooseFile(RESOURCE_LIST_FIELD_ID, 803, "*.xml"));
    AddFileRow(pClient, fY, 468, 583, LANGUAGE_FIELD_ID, LANGUAGE_BROWSE_ID,
               ChooseFile(LANGUAGE_FIELD_ID, 804, "*.lng"));

    // The six rows start at 10, 40, 70, 100, 130 and 160, which leaves y at 190, the fixed
    // position used here. Another row would need this text moved down by 30. The text starts
    // empty.
    auto* pStatus =
        ControlHelpers::CreateTextField(pClient, 10.0f, 190.0f, pClient->GetWidth() - 20.0f, 90.0f, Qo_String(), true);
    pStatus->SetObjectID(STATUS_ID);
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), OK_TEXT,
                                        CANCEL_TEXT);

    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    for (ObjectHandle_t id : {ROOT_FIELD_ID, ROOT_BROWSE_ID, IMAGE_LIST_FIELD_ID, IMAGE_LIST_BROWSE_ID,
                              FONT_LIST_FIELD_ID, FONT_LIST_BROWSE_ID, SOUND_LIST_FIELD_ID, SOUND_LIST_BROWSE_ID,
                              RESOURCE_LIST_FIELD_ID, RESOURCE_LIST_BROWSE_ID, LANGUAGE_FIELD_ID, LANGUAGE_BROWSE_ID,
                              OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void qev::ImportPrepareResourcesDialog::OnShow()
{
    // Later showings find the controls in place, so this class leaves the paths entered before as
    // they are.
    BuildControls();
}
