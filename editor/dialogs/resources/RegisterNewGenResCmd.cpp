/*
 * Registers the files entered in the new-resource dialog as general resources of the open
 * workspace. The base class gets the dialog's control IDs, folder and names from a constant table;
 * this class supplies the steps that depend on the kind: finding the ID manager, adding one file,
 * and making the command that runs after a question has been answered. It keeps no state of its
 * own.
 */
#include "RegisterNewGenResCmd.h"

#include "GeneralResourceIDManager.h"
#include "IllegalResourceIDException.h"
#include "ManageGeneralResourcesDialog.h"
#include "NewGeneralResourceIDDialog.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace register_new_gen_res_cmd
{
using New = qev::NewGeneralResourceIDDialog;
// The values are matched to the fields of Layout_t by position, so a field added or moved there
// has to be followed here. The table has static storage and outlives every command built on it.
constexpr qev::RegisterNewFileResourceCmd::Layout_t LAYOUT = {New::DIALOG_ID,
                                                              "new resource dialog",
                                                              New::ID_FIELD,
                                                              New::FILE_FIELD,
                                                              New::PERMANENT_BOX,
                                                              New::MARKED_BOX,
                                                              qev::ManageGeneralResourcesDialog::DIALOG_ID,
                                                              qev::ManageGeneralResourcesDialog::NO_RESOURCE,
                                                              qev::WORKSPACE_OTHER_RESOURCES_FOLDER,
                                                              "RegisterNewGenResCmd",
                                                              false};
} // namespace register_new_gen_res_cmd

qev::RegisterNewGenResCmd::RegisterNewGenResCmd(bool bOverwrite, bool bKeepExisting)
    : RegisterNewFileResourceCmd(register_new_gen_res_cmd::LAYOUT, bOverwrite, bKeepExisting)
{
}

qev::RegisterNewGenResCmd::~RegisterNewGenResCmd() = default;

qev::IDManager* qev::RegisterNewGenResCmd::FindManager() const
{
    // Looked up on each call and not stored, so a command that waited in the queue works with the
    // workspace of the moment it runs.
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetGenResIDM() : nullptr;
}

int qev::RegisterNewGenResCmd::AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return 0;
    // A refusal must not leave this method as an exception: it becomes 0, the same result as
    // without a workspace.
    try
    {
        return pWorkspace->GetGenResIDM()->AddResource(name, path, bPermanent, bMarked);
    }
    catch (const IllegalResourceIDException&)
    {
        // The manager has logged why it refused the file.
        return 0;
    }
}

qev::RegisterNewFileResourceCmd* qev::RegisterNewGenResCmd::CreateAnswer(bool bOverwrite, bool bKeepExisting) const
{
    // A fresh command that nothing here holds on to, so it belongs to the caller.
    return new RegisterNewGenResCmd(bOverwrite, bKeepExisting);
}
