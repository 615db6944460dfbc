// The docking block of the user settings file, read as the settings reader reads it, then the tree
// built from it as at start-up with the editor's tool windows, written back, and taken apart again
// so that every input starts from floating windows.

#include "FuzzTarget.h"

#include "CGUI.h"
#include "CGUIException.h"
#include "CGUISplitContainer.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "DockingManager.h"
#include "FuzzEditorProject.h"
#include "MemFile.h"
#include "MyGUI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEditorWorkspace();
    auto* pEditor = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::DockingManager* pManager = pEditor != nullptr ? pEditor->GetDockingManager() : nullptr;
    if (pManager == nullptr)
        return 0;
    qev::MemFile input(Qo_String("UserSettings.xml"));
    input.Write(data, static_cast<unsigned>(size));
    input.Rewind();
    {
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(&input);
        try
        {
            pManager->ReadFromStream();
        }
        catch (CGUIException&)
        {
            // The refusal of a malformed block; the layout read before stays.
        }
        reader.ClearStreamingFile();
    }
    pManager->BuildDockLayout();
    {
        qev::MemFile output(Qo_String("UserSettings.xml"));
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&output);
        pManager->WriteToStream(false);
    }
    // Every window floats again; what is left of the tree holds no window.
    pManager->UndockAll();
    while (CGUISplitContainer* pRoot = pManager->GetRootContainer())
        delete pRoot;
    for (Qo_UInt32 i = pManager->GetChildCount(); i > 0; --i)
    {
        CGUIObject* pChild = pManager->GetChild(i - 1);
        if (pManager->IsPlaceholder(pChild))
            delete pChild;
    }
    FuzzForgetQueuedCommands();
    return 0;
}
