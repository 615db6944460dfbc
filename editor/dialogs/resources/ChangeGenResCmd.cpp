/*
 * Supplies the general-resource part of the shared change sequence: the dialog layout, the
 * manager, the record change and the conflict question. Name, path and the two flags go straight
 * from the base class to the manager, with no further values kept here. A conflict leads to a
 * second command of this class with the overwrite flag set.
 */
#include "ChangeGenResCmd.h"

#include "ChangeGeneralResourceIDDialog.h"
#include "GeneralResourceIDManager.h"
#include "ManageGeneralResourcesDialog.h"
#include "MessageBoxCmd.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace change_gen_res_cmd
{
using Change = qev::ChangeGeneralResourceIDDialog;
// Filled by position in the member order of Layout_t. The folder kind decides where the import
// puts the file, and the management dialog's ID which list is refreshed afterwards.
constexpr qev::ChangeFileResourceCmd::Layout_t LAYOUT = {Change::DIALOG_ID,
                                                         "change general resource dialog",
                                                         Change::OLD_ID_FIELD,
                                                         Change::NEW_ID_FIELD,
                                                         Change::FILE_FIELD,
                                                         Change::PERMANENT_BOX,
                                                         Change::MARKED_BOX,
                                                         qev::ManageGeneralResourcesDialog::DIALOG_ID,
                                                         qev::WORKSPACE_OTHER_RESOURCES_FOLDER,
                                                         "ChangeGenResCmd",
                                                         "General Resource"};

enum TextID_t : Qo_Int32
{
    TEXT_CANCEL = 3,
    TEXT_FILES_EXIST_TITLE = 712,
    TEXT_FILES_EXIST = 786,
    TEXT_OVERWRITE = 788,
};
} // namespace change_gen_res_cmd

// The base class always gets false for keeping an existing file, so a conflict can only be settled
// by overwriting.
qev::ChangeGenResCmd::ChangeGenResCmd(bool bOverwrite)
    : ChangeFileResourceCmd(change_gen_res_cmd::LAYOUT, bOverwrite, false)
{
}

qev::ChangeGenResCmd::~ChangeGenResCmd() = default;

qev::IDManager* qev::ChangeGenResCmd::FindManager() const
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetGenResIDM() : nullptr;
}

bool qev::ChangeGenResCmd::ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked)
{
    // Without a workspace this returns false, which the base class reports as a refused change.
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetGenResIDM()->ChangeResource(name, path, bPermanent, bMarked);
}

CGUICommand* qev::ChangeGenResCmd::CreateConflictQuestion() const
{
    using namespace change_gen_res_cmd;
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    // Two answers only: Overwrite starts the command again with the flag set, and Cancel has an
    // empty pointer, so the file in the folder and the record stay as they were.
    return new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, TEXT_FILES_EXIST_TITLE, TEXT_FILES_EXIST,
                             {{TEXT_OVERWRITE, Command_t(new ChangeGenResCmd(true))}, {TEXT_CANCEL, Command_t()}});
}
