/*
 * Registers the files entered in the new-sound dialog as sounds of the open workspace. The shared
 * course of the command lies in the base class, which is driven by the constant table below and
 * calls back for what differs by kind: the sound ID manager, the adding of one sound, and the
 * follow-up command for an answered question. Nothing is stored here between those calls.
 */
#include "RegisterNewSoundCmd.h"

#include "IllegalResourceIDException.h"
#include "ManageSoundsDialog.h"
#include "NewSoundIDDialog.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "SoundIDManager.h"
#include "Workspace.h"

namespace register_new_sound_cmd
{
using New = qev::NewSoundIDDialog;
// Filled by position, so the order has to follow the fields of Layout_t. The control IDs come from
// the dialog class itself, which keeps the two in step when an ID changes.
constexpr qev::RegisterNewFileResourceCmd::Layout_t LAYOUT = {New::DIALOG_ID,
                                                              "new sound dialog",
                                                              New::ID_FIELD,
                                                              New::FILE_FIELD,
                                                              New::PERMANENT_BOX,
                                                              New::MARKED_BOX,
                                                              qev::ManageSoundsDialog::DIALOG_ID,
                                                              qev::ManageSoundsDialog::NO_SOUND,
                                                              qev::WORKSPACE_SOUNDS_FOLDER,
                                                              "RegisterNewSoundCmd",
                                                              true};
} // namespace register_new_sound_cmd

qev::RegisterNewSoundCmd::RegisterNewSoundCmd(bool bOverwrite, bool bKeepExisting)
    : RegisterNewFileResourceCmd(register_new_sound_cmd::LAYOUT, bOverwrite, bKeepExisting)
{
}

qev::RegisterNewSoundCmd::~RegisterNewSoundCmd() = default;

qev::IDManager* qev::RegisterNewSoundCmd::FindManager() const
{
    // Null without an open workspace; the lookup is repeated on each call because no pointer is
    // kept.
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetSoundIDM() : nullptr;
}

int qev::RegisterNewSoundCmd::AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return 0;
    // Turns the manager's exception into 0, so a caller has one failure value to test, whether the
    // file was refused or no workspace was there.
    try
    {
        return pWorkspace->GetSoundIDM()->AddSound(name, path, bPermanent, bMarked);
    }
    catch (const IllegalResourceIDException&)
    {
        // The manager has logged why it refused the file.
        return 0;
    }
}

qev::RegisterNewFileResourceCmd* qev::RegisterNewSoundCmd::CreateAnswer(bool bOverwrite, bool bKeepExisting) const
{
    // Has to be this same class, so that the answer is carried out for sounds too; the caller owns
    // the new command.
    return new RegisterNewSoundCmd(bOverwrite, bKeepExisting);
}
