/*
 * Brings a chosen file into the open workspace's folder for one kind and sorts the workspace's
 * answer into three results. A true return is an import, a FileException a failure, and a plain
 * refusal either a conflict or, with bKeepExisting, the path of the file already there.
 */
#include "ResourceFileImport.h"

#include "CGUIFileSysWrapWin.h"
#include "FileException.h"
#include "MessageBoxCmd.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

qev::ResourceFileImport::Result_t qev::ResourceFileImport::Import(const Qo_String& file, int folderKind,
                                                                  bool bOverwrite, bool bKeepExisting, Qo_String& path)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return FAILED;
    try
    {
        // folderKind indexes the name table unchecked, so the caller must pass a valid one.
        if (pWorkspace->TryImportWorkspaceResourceFile(file, Qo_String(WORKSPACE_FILE_NAMES[folderKind]), path,
                                                       bOverwrite))
            return IMPORTED;
    }
    catch (const FileException& e)
    {
        ResourceDialogAccess::Queue(new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, e.GetDescription(), e.GetFileName(),
                                                      MessageBoxCmd::Text(MessageBoxCmd::OK_TEXT_ID),
                                                      NSmartPtr::SharedPtr<CGUICommand>()));
        return FAILED;
    }
    if (!bKeepExisting)
        return CONFLICT;
    // The workspace leaves the path alone when it refuses: the project's
    // file of that name is the one to keep.
    CGUIFileSysWrapWin* pFiles = CGUIFileSysWrapWin::GetInstance();
    Qo_String folder;
    pWorkspace->GetPath(folder, folderKind, true);
    // Nothing is put between the two parts, so the folder must already end in its separator.
    path = folder + pFiles->GetFileName(pFiles->MakePlatformPath(file));
    return IMPORTED;
}
