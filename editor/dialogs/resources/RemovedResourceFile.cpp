/*
 * Decides whether the file of a removed resource is deleted or kept, and logs the reason when it
 * is kept. The resource's ID must be removed before the call, or its own record would count as
 * another user.
 */
#include "RemovedResourceFile.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

void qev::RemovedResourceFile::Delete(const Qo_String& path, int folderKind, const char* pKindWord,
                                      const IsStillUsed_t& isStillUsed, const char* pCommandName)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (path.IsEmpty() || pWorkspace == nullptr)
        return;
    Qo_String folder;
    pWorkspace->GetPath(folder, folderKind, true);
    const Qo_String normalised = CommonHelpers::NormalisedPath(path);
    Qo_String reason;
    // The folder kind also indexes the table of folder names, so it must be a valid index there.
    // The folder itself counts as outside.
    if (folder.IsEmpty() || !CommonHelpers::IsInsideFolder(normalised, folder) ||
        CommonHelpers::NormalisedPath(folder) == normalised)
        reason = Qo_String("' lies outside the ") + WORKSPACE_FILE_NAMES[folderKind] + " folder";
    else if (isStillUsed && isStillUsed(normalised))
        reason = Qo_String("' is still used by another ") + pKindWord;
    if (!reason.IsEmpty())
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("INFO: "), Qo_String(pCommandName) + "::Do: The file '" + path + reason + " and is kept.\n",
            Qo_String(), Qo_String());
        return;
    }
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    if (pFiles->Exists(normalised) && pFiles->IsFile(normalised))
        pFiles->RemoveFile(normalised);
}
