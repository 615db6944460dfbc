// The block of the user settings file that keeps the answers whether a project folder is trusted,
// read as the settings reader reads it and written back.

#include "FuzzTarget.h"

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "FuzzEditorProject.h"
#include "MemFile.h"
#include "UserSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEditorWorkspace();
    qev::UserSettings* pSettings = qev::UserSettings::GetInstance();
    qev::MemFile input(Qo_String("UserSettings.xml"));
    input.Write(data, static_cast<unsigned>(size));
    input.Rewind();
    {
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(&input);
        // A malformed block is refused inside: nothing is thrown.
        pSettings->ReadProjectFolderTrust();
        reader.ClearStreamingFile();
    }
    {
        qev::MemFile output(Qo_String("UserSettings.xml"));
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&output);
        pSettings->WriteProjectFolderTrust();
    }
    FuzzForgetQueuedCommands();
    return 0;
}
