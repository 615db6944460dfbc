// The project's settings file and its export configuration list, each read as a project opening
// reads it: the same bytes go to both readers.

#include "FuzzTarget.h"

#include "CGUIException.h"
#include "FuzzEditorProject.h"
#include "MemFile.h"
#include "WorkspaceSettings.h"
#include "WorkspaceStreamReaderXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qev::Workspace& workspace = FuzzEditorWorkspace();
    qev::MemFile file(Qo_String("ExportConfig.xml"));
    file.Write(data, static_cast<unsigned>(size));
    file.Rewind();
    qev::WorkspaceStreamReaderXML reader;
    try
    {
        workspace.GetSettings()->ReadExportConfigurations(&file);
    }
    catch (CGUIException&)
    {
        // The refusal of a malformed list, after its log line.
    }
    workspace.ResetSettings();
    file.Rewind();
    reader.SetStreamingFile(&file);
    try
    {
        workspace.GetSettings()->ReadFromStream();
    }
    catch (CGUIException&)
    {
        // The refusal of a malformed settings file, after its log line.
    }
    reader.ClearStreamingFile();
    workspace.ResetSettings();
    FuzzForgetQueuedCommands();
    return 0;
}
