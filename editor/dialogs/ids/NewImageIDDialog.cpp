/*
 * Builds the dialog for new images in two stages. The constructor makes only the window; OnShow
 * first calls BuildControls, which fills the client area once, and then gives the chooser button a
 * fresh command. That order matters because the button must exist before its command can be set.
 * Unlike the font and sound dialogs, this one derives from Dialog directly and lays out its own
 * rows.
 */
#include "NewImageIDDialog.h"

#include "CGUIBaseButton.h"
#include "ChooseResourceFromFileDialogActionCmd.h"
#include "ControlHelpers.h"
#include "ExportConfiguration.h"
#include "HideModalDialogCmd.h"
#include "RegisterNewImageCmd.h"
#include "ResourceDialogAccess.h"
#include "ResourceIDDialogControls.h"
#include "ShowChooseFileDlgCmd.h"
#include "Window.h"
#include "Workspace.h"

namespace new_image_id_dialog
{
using Self = qev::NewImageIDDialog;
constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 TITLE_TEXT = 591;
constexpr Qo_Int32 TEXT_FILE = 592;
constexpr Qo_Int32 TEXT_ID = 593;
constexpr float ROW_FIELD_WIDTH = 340.0f;
constexpr int IMAGES_FOLDER = 18;
// The format combo comes before the permanent box. The marked-as-used box is not part of the
// order.
constexpr ObjectHandle_t FOCUS_ORDER[] = {Self::FILE_FIELD, Self::CHOOSER_BUTTON, Self::ID_FIELD, Self::FORMAT_COMBO,
                                          Self::PERMANENT_BOX};
} // namespace new_image_id_dialog

qev::NewImageIDDialog::NewImageIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace new_image_id_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
}

qev::NewImageIDDialog::~NewImageIDDialog() = default;

void qev::NewImageIDDialog::BuildControls()
{
    using namespace new_image_id_dialog;
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The file field serves as the mark that the controls exist: once it is found, nothing is
    // added again, so repeated showings make no duplicates and keep what was typed.
    if (pClient == nullptr || pClient->GetObjectByID(FILE_FIELD, false) != nullptr)
        return;
    // The chooser gets an empty command here, because its start folder depends on the open
    // project; OnShow sets the real one.
    ResourceIDDialogControls::CreateFileRow(pClient, 10.0f, TEXT_FILE, FILE_FIELD, ROW_FIELD_WIDTH, CHOOSER_BUTTON,
                                            ControlHelpers::Command_t());
    ResourceIDDialogControls::CreateLabelledField(pClient, 40.0f, TEXT_ID, ID_FIELD, ROW_FIELD_WIDTH);
    const std::vector<Qo_String> formats = ExportConfiguration::GetImageExportFormatNames(true);
    // The first name in the list is the one selected at first, so the list must hold at least one
    // entry.
    ResourceIDDialogControls::CreateExportRow(pClient, 70.0f, FORMAT_COMBO, PERMANENT_BOX, MARKED_BOX, formats,
                                              formats.front());
    // 6 and 3 are the text IDs of the OK and Cancel captions.
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON, CANCEL_BUTTON,
                                        ControlHelpers::Command_t(new RegisterNewImageCmd(false, false)),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(DIALOG_ID)), 6, 3);
    ControlHelpers::SetTabFocus(pClient, CANCEL_BUTTON, OK_BUTTON, FOCUS_ORDER);
}

void qev::NewImageIDDialog::OnShow()
{
    using namespace new_image_id_dialog;
    BuildControls();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWindow == nullptr)
        return;
    auto* pButton = dynamic_cast<CGUIBaseButton*>(
        pWindow->GetAndCheckObjectByID(CHOOSER_BUTTON, Qo_String("ellipsis button")));
    if (pButton == nullptr)
        return;
    Qo_String folder;
    // Without a workspace the folder stays empty and the chooser still gets its command.
    if (pWorkspace != nullptr)
        pWorkspace->GetPath(folder, IMAGES_FOLDER, true);
    // The action is told which two fields belong to the choice and the prefix for image IDs,
    // "IMG_".
    NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
        new ChooseResourceFromFileDialogActionCmd(FILE_FIELD, ID_FIELD, Qo_String("IMG_")));
    // Set anew at each showing, replacing the earlier command, so the folder follows the project
    // that is open now instead of the one open when the controls were made.
    pButton->SetCommand(ControlHelpers::Command_t(
        new ShowChooseFileDlgCmd(pAction, ResourceIDDialogControls::ImageFileTypes(), folder, 0, 0)));
}
