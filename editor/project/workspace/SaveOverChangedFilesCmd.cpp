#include "SaveOverChangedFilesCmd.h"

#include "Workspace.h"

namespace qev
{

SaveOverChangedFilesCmd::SaveOverChangedFilesCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("SaveOverChangedFilesCmd"));
}

void SaveOverChangedFilesCmd::Do()
{
    // The project the question was about may have gone meanwhile.
    Workspace* pWorkspace = Workspace::FindOpenWorkspace();
    if (pWorkspace != nullptr && !pWorkspace->IsUninitialized())
        pWorkspace->SaveOverChangedFiles();
}

} // namespace qev
