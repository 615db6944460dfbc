/*
 * Makes the window for changing an image and gives it its controls. The constructor creates just
 * the bare window; OnShow calls BuildControls on every show, and the rows are made when the client
 * area does not hold them yet. No input is read here: the chooser button, OK and Cancel carry
 * commands that do the work when they are used.
 */
#include "ChangeImageIDDialog.h"

#include "ChangeImageCmd.h"
#include "ChooseResourceFromFileDialogActionCmd.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "ExportConfiguration.h"
#include "HideModalDialogCmd.h"
#include "ResourceIDDialogControls.h"
#include "ShowChooseFileDlgCmd.h"
#include "Window.h"

namespace change_image_id_dialog
{
using Self = qev::ChangeImageIDDialog;
constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 TITLE_TEXT = 611;
constexpr Qo_Int32 TEXT_FILE = 612;
constexpr Qo_Int32 TEXT_OLD_ID = 613;
constexpr Qo_Int32 TEXT_NEW_ID = 593;
constexpr float ROW_FIELD_WIDTH = 410.0f;
constexpr ObjectHandle_t FOCUS_ORDER[] = {Self::FILE_FIELD, Self::CHOOSER_BUTTON, Self::NEW_ID_FIELD,
                                          Self::FORMAT_COMBO, Self::PERMANENT_BOX};
} // namespace change_image_id_dialog

qev::ChangeImageIDDialog::ChangeImageIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight,
                                              const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace change_image_id_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
}

qev::ChangeImageIDDialog::~ChangeImageIDDialog() = default;

void qev::ChangeImageIDDialog::BuildControls()
{
    using namespace change_image_id_dialog;
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The file field doubles as the mark that the rows exist: once it is found, a later show
    // returns here, so no control is made twice and what was entered stays. A window without a
    // client area ends here too.
    if (pClient == nullptr || pClient->GetObjectByID(FILE_FIELD, false) != nullptr)
        return;
    // The action gets both field IDs because a chosen file concerns the new ID name as well as the
    // path.
    NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
        new ChooseResourceFromFileDialogActionCmd(FILE_FIELD, NEW_ID_FIELD, Qo_String("IMG_")));
    ResourceIDDialogControls::CreateFileRow(
        pClient, 10.0f, TEXT_FILE, FILE_FIELD, ROW_FIELD_WIDTH, CHOOSER_BUTTON,
        ControlHelpers::Command_t(
            new ShowChooseFileDlgCmd(pAction, ResourceIDDialogControls::ImageFileTypes(), Qo_String(), 1, 0)));
    CGUIInputField* pOld = ResourceIDDialogControls::CreateLabelledField(pClient, 40.0f, TEXT_OLD_ID, OLD_ID_FIELD,
                                                                        ROW_FIELD_WIDTH);
    // The current name is for reading only; the new one is typed in the row below, at y 70.
    pOld->SetGrayedOut(true, true);
    ResourceIDDialogControls::CreateLabelledField(pClient, 70.0f, TEXT_NEW_ID, NEW_ID_FIELD, ROW_FIELD_WIDTH);
    ResourceIDDialogControls::CreateExportRow(pClient, 100.0f, FORMAT_COMBO, PERMANENT_BOX, MARKED_BOX,
                                              ExportConfiguration::GetImageExportFormatNames(true), Qo_String());
    // Cancel hides the window by the constant DIALOG_ID, not by the ID given to the constructor,
    // so the two have to be equal.
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON, CANCEL_BUTTON,
                                        ControlHelpers::Command_t(new ChangeImageCmd(false)),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(DIALOG_ID)), 6, 3);
    // Comes last, when the controls that FOCUS_ORDER names have been made.
    ControlHelpers::SetTabFocus(pClient, CANCEL_BUTTON, OK_BUTTON, FOCUS_ORDER);
}

void qev::ChangeImageIDDialog::OnShow()
{
    BuildControls();
}
