// The player's sample project: writes a small exported project into the given
// folder, as the editor's export would, through the framework's own XML
// writer: the player configuration "RavelrunConfig.xml", the start dialog
// "Start.xml" and the data-pool file "datapool.xml". Run "ravelrun" in that
// folder to play it.
//   ravelrun_sample <folder>
#include "CGUICompositeObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIValue.h"
#include "Qo_File.h"
#include "Qo_String.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace
{
const int SCREEN_WIDTH = 480;
const int SCREEN_HEIGHT = 320;

// Writes one file of the project; false when it cannot be made.
bool WriteFile(const Qo_String& path, const std::function<void(CGUIStreamWriterXML&)>& body)
{
    std::unique_ptr<Qo_File> pFile(CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(path, Qo_File::MODE_WRITE));
    if (pFile == nullptr || !pFile->IsOpen())
        return false;
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(pFile.get());
    body(writer);
    return pFile->GetErrorCode() == Qo_File::ERROR_NONE;
}

// Configuration version 6: the screen, no further layers, the project's
// files (lists without kind prefix: none are used), the background, XML
// streams, no profiling.
void WriteConfiguration(CGUIStreamWriterXML& writer)
{
    writer.WriteCommentTag("Configuration");
    writer.WriteStreamingFileHeader(6);
    writer.WriteCommentTag("Display");
    writer.WriteInt(SCREEN_WIDTH, "ScreenWidth");
    writer.WriteInt(SCREEN_HEIGHT, "ScreenHeight");
    writer.WriteBool(false, "Resizable");
    writer.WriteCommentTag("/Display");
    writer.WriteCommentTag("Layers");
    writer.WriteUInt(0, "LayerCount");
    writer.WriteCommentTag("/Layers");
    writer.WriteString(Qo_String(), "ResourcePathPrefix");
    writer.WriteCommentTag("Resources");
    for (const char* pTag : {"Animations", "Images", "Fonts", "Sounds", "GeneralResources"})
        writer.WriteString(Qo_String(), pTag);
    // From version 4 on the player adds the reader's suffix: "datapool.xml".
    writer.WriteString(Qo_String("datapool"), "DataPool");
    writer.WriteString(Qo_String(), "Properties");
    writer.WriteString(Qo_String(), "Language");
    writer.WriteCommentTag("/Resources");
    writer.WriteBool(true, "BackgroundEnabled");
    writer.WriteHex(0xFF203040u, "BackgroundColor");
    writer.WriteString(Qo_String("Start"), "Dialog");
    writer.WriteInt(0, "StreamingMode");
    writer.WriteBool(false, "ProfilingActive");
    writer.WriteUInt(1, "GfxWrap");
    writer.WriteUInt(0, "FntWrap");
    writer.WriteUInt(16384, "FTCacheSize");
    writer.WriteUInt(10, "FTMaxFaces");
    writer.WriteCommentTag("/Configuration");
}

// A panel with a few shapes over the background.
void WriteStartDialog(CGUIStreamWriterXML& writer)
{
    CGUICompositeObject panel(nullptr, 40, 40, 400, 240, 100);
    new CGUIGeometryObject(&panel, 0, 0, 400, 240, 0xFFE0E0E0u, CGUIGeometryObject::RECTANGLE, 2.0f, true, 101);
    new CGUIGeometryObject(&panel, 30, 30, 160, 100, 0xFFD04030u, CGUIGeometryObject::RECTANGLE, 0.0f, true, 102);
    new CGUIGeometryObject(&panel, 220, 30, 140, 140, 0xFF3070C0u, CGUIGeometryObject::ELLIPSE, 0.0f, true, 103);
    new CGUIGeometryObject(&panel, 30, 170, 160, 40, 0xC040A040u, CGUIGeometryObject::RECTANGLE, 0.0f, true, 104);
    new CGUIGeometryObject(&panel, 30, 220, 340, 1, 0xFF202020u, CGUIGeometryObject::HORIZONTAL_LINE, 1.0f, false,
                           105);
    writer.WriteCommentTag("Dialog");
    writer.WriteStreamingFileHeader(1);
    panel.WriteToStream(true);
    writer.WriteCommentTag("/Dialog");
}

// One entry (ID 1) bound to the panel, with a 2 x 1 grid of values.
void WriteDataPool(CGUIStreamWriterXML& writer)
{
    writer.WriteCommentTag("DataPool");
    writer.WriteStreamingFileHeader(3);
    writer.WriteInt(1, "IDofFirstEntry");
    writer.WriteInt(1, "NumberOfEntries");
    writer.WriteCommentTag("DataPoolEntry");
    writer.WriteInt(1, "NumberOfObservers");
    writer.WriteCommentTag("Observers");
    writer.WriteObjectID(100, "ObserverObjectID");
    writer.WriteCommentTag("/Observers");
    writer.WriteUInt(1, "RowCount");
    writer.WriteUInt(2, "ColumnCount");
    for (int iValue : {1, 2})
    {
        CGUIValue value(iValue);
        value.WriteToStream(false);
    }
    writer.WriteCommentTag("/DataPoolEntry");
    writer.WriteCommentTag("/DataPool");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: ravelrun_sample <folder>\n");
        return 2;
    }
    const Qo_String folder = CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(
        Qo_String(argv[1], 0, Qo_String::ENCODING_UTF8));
    const struct
    {
        const char* pName;
        void (*pWrite)(CGUIStreamWriterXML&);
    } files[] = {
        {"RavelrunConfig.xml", WriteConfiguration},
        {"Start.xml", WriteStartDialog},
        {"datapool.xml", WriteDataPool},
    };
    for (const auto& file : files)
    {
        if (!WriteFile(folder + file.pName, file.pWrite))
        {
            std::fprintf(stderr, "ravelrun_sample: cannot write %s into %s\n", file.pName, argv[1]);
            return 1;
        }
    }
    return 0;
}
