/*
 * Supplies the sound-specific parts of ChangeFileResourceCmd: a constant table of dialog IDs,
 * folder and names, handed over in the constructor, and three overrides that reach the sound
 * manager or build the conflict box. The workspace is looked up anew in each call that needs it,
 * so the command holds no pointer to it between calls.
 */
#include "ChangeSoundCmd.h"

#include "ChangeSoundIDDialog.h"
#include "EditorTexts.h"
#include "ManageSoundsDialog.h"
#include "MessageBoxCmd.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "SoundIDManager.h"
#include "Workspace.h"

namespace change_sound_cmd
{
using Change = qev::ChangeSoundIDDialog;
// The values are matched to Layout_t by position. Two swapped control IDs could still compile and
// would then address the wrong control, so keep the order of the struct's members.
constexpr qev::ChangeFileResourceCmd::Layout_t LAYOUT = {Change::DIALOG_ID,
                                                         "change sound dialog",
                                                         Change::OLD_ID_FIELD,
                                                         Change::NEW_ID_FIELD,
                                                         Change::FILE_FIELD,
                                                         Change::PERMANENT_BOX,
                                                         Change::MARKED_BOX,
                                                         qev::ManageSoundsDialog::DIALOG_ID,
                                                         qev::WORKSPACE_SOUNDS_FOLDER,
                                                         "ChangeSoundCmd",
                                                         "Sound"};

enum TextID_t : Qo_Int32
{
    TEXT_OVERWRITE = 8,
    TEXT_NO_CHANGE = 9,
    TEXT_FILES_EXIST_TITLE = 712,
};
} // namespace change_sound_cmd

qev::ChangeSoundCmd::ChangeSoundCmd(bool bOverwrite)
    : ChangeFileResourceCmd(change_sound_cmd::LAYOUT, bOverwrite, false)
{
}

qev::ChangeSoundCmd::~ChangeSoundCmd() = default;

// Null when no workspace is found; callers have to test for it.
qev::IDManager* qev::ChangeSoundCmd::FindManager() const
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetSoundIDM() : nullptr;
}

// False covers two cases, no workspace and a change the sound manager refused; the first test
// keeps the second from using a null pointer.
bool qev::ChangeSoundCmd::ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetSoundIDM()->ChangeSound(name, path, bPermanent, bMarked);
}

// Returns a newly allocated box and keeps no pointer to it. The overwrite answer holds a new
// command with the flag set, the other answer an empty pointer and so no command to run.
CGUICommand* qev::ChangeSoundCmd::CreateConflictQuestion() const
{
    using namespace change_sound_cmd;
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    return new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, TEXT_FILES_EXIST_TITLE,
                             EditorText(EditorTextID::CHANGE_FILE_OVERWRITE_QUESTION),
                             {{TEXT_OVERWRITE, Command_t(new ChangeSoundCmd(true))}, {TEXT_NO_CHANGE, Command_t()}});
}
