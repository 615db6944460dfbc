/*
 * Supplies the sound-specific parts of the base dialog FileResourceIDDialog: a constant layout,
 * the WAV file types, a row with the flags and a play button, and the commands of OK and Cancel.
 * Both of those commands are wrapped by StopSoundPreviewCmd, since a preview started by the play
 * button could otherwise outlast the dialog. The file types and the flag row are public static
 * functions, so code outside this class can use them too.
 */
#include "NewSoundIDDialog.h"

#include "FileResourceIDRows.h"
#include "HideModalDialogCmd.h"
#include "PlaySoundPreviewCmd.h"
#include "QEVFixedNames.h"
#include "RegisterNewSoundCmd.h"
#include "StopSoundPreviewCmd.h"

namespace new_sound_id_dialog
{
using Self = qev::NewSoundIDDialog;
// Entries go by position in Layout_t. The file field's ID given here is also the one the play
// button's command receives.
constexpr Self::Layout_t LAYOUT = {Self::FILE_FIELD,
                                   Self::CHOOSER_BUTTON,
                                   Self::ID_FIELD,
                                   0,
                                   Self::PERMANENT_BOX,
                                   Self::MARKED_BOX,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   691, // title
                                   692, // sound file
                                   340.0f,
                                   qev::WORKSPACE_SOUNDS_FOLDER,
                                   "SND_"};
constexpr Qo_Int32 TEXT_WAV_SOUNDS = 798;
constexpr Qo_Int32 TEXT_ALL_FILES = 794;
} // namespace new_sound_id_dialog

qev::NewSoundIDDialog::NewSoundIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : FileResourceIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, new_sound_id_dialog::LAYOUT)
{
}

qev::NewSoundIDDialog::~NewSoundIDDialog() = default;

std::vector<qev::QEVFileDialog::FileType_t> qev::NewSoundIDDialog::SoundFileTypes()
{
    using namespace new_sound_id_dialog;
    // The order of the list is the order of the types, with WAV first.
    return {FileResourceIDRows::FileType(TEXT_WAV_SOUNDS, "*.wav"),
            FileResourceIDRows::FileType(TEXT_ALL_FILES, "*.*")};
}

void qev::NewSoundIDDialog::CreateFlagsAndPlayButton(CGUICompositeObject* pClient, float fY,
                                                     const FileResourceIDDialog& dialog)
{
    // The IDs are read from the layout of the dialog passed in and not from this class's
    // constants, so the row fits another dialog with its own control IDs.
    const Layout_t& layout = dialog.GetLayout();
    const float fX = FileResourceIDRows::CreateFlagBoxes(pClient, FileResourceIDRows::CAPTION_X, fY,
                                                         layout.permanentBox, layout.markedBox);
    // The command gets the ID of the file field and not a path, as the file to play is entered
    // only after the button is made. The x returned by the flag boxes plus a gap of 10 keeps the
    // button clear of the second box.
    FileResourceIDRows::CreatePlayButton(pClient, fX + FileResourceIDRows::GAP, fY, 0,
                                         ControlHelpers::Command_t(new PlaySoundPreviewCmd(layout.fileField)));
}

std::vector<qev::QEVFileDialog::FileType_t> qev::NewSoundIDDialog::FileTypes() const
{
    return SoundFileTypes();
}

void qev::NewSoundIDDialog::CreateKindRows(CGUICompositeObject* pClient, float fY)
{
    CreateFlagsAndPlayButton(pClient, fY, *this);
}

ControlHelpers::Command_t qev::NewSoundIDDialog::CreateOkCmd()
{
    return StopSoundPreviewCmd::After(new RegisterNewSoundCmd(false, false));
}

ControlHelpers::Command_t qev::NewSoundIDDialog::CreateCancelCmd()
{
    // Cancel needs the wrapper as much as OK does; a plain hide command would leave the preview
    // running. The dialog to hide is named by GetDialogID().
    return StopSoundPreviewCmd::After(new HideModalDialogCmd(GetDialogID()));
}
