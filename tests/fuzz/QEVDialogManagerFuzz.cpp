// The project's dialog list file, read as a project opening reads it, and the dialogs it names loaded
// one per call (the names that are no file names never reach the disk).

#include "FuzzTarget.h"

#include "CGUIException.h"
#include "FuzzEditorProject.h"
#include "QEVDialogManager.h"
#include "WorkspaceStreamReaderXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qev::QEVDialogManager* pDialogs = FuzzEditorWorkspace().GetDialogManager();
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
    folder.Write("fuzz_dialogs.xml", data, size);
    pDialogs->Clear();
    qev::WorkspaceStreamReaderXML reader;
    try
    {
        pDialogs->ReadDialogList(folder.Text(), Qo_String("fuzz_dialogs.xml"));
    }
    catch (CGUIException&)
    {
        // The refusal of a malformed list, after its log line; the names read so far stay.
    }
    Qo_String loading;
    while (!pDialogs->LoadNextDialog(loading))
    {
    }
    pDialogs->Clear();
    FuzzForgetQueuedCommands();
    return 0;
}
