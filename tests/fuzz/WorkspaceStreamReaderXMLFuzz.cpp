// A dialog file of a project: every resource reference a name that the open project's ID managers
// resolve, read through the project's stream reader.

#include "FuzzTarget.h"

#include "FuzzDialogFile.h"
#include "FuzzEditorProject.h"
#include "WorkspaceStreamReaderXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEditorWorkspace();
    FuzzDialogFile<qev::WorkspaceStreamReaderXML>(data, size, "input.xml");
    FuzzForgetQueuedCommands();
    return 0;
}
