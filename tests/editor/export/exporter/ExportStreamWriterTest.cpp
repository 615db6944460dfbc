/*
 * Checks the numbers that the XML and the binary export writer put into a stream for resource IDs
 * and colours. User IDs are renumbered from 1 without gaps within their kind, standard and
 * reserved IDs keep their value, and a standard resource whose export is switched off becomes 0
 * with an error line in the log. The fixture fills the open project's ID managers; a test sets the
 * modes in the active export configuration, runs a write through Written and compares the bytes
 * with Element or BigEndian. The result depends on the project's state at the time of the write,
 * so IDs and modes have to be set before it.
 */
#include "EditorFolderTest.h"
#include "ExportConfiguration.h"
#include "ExportStreamWriterBinary.h"
#include "ExportStreamWriterXML.h"
#include "HeadlessEditorTestSupport.h"
#include "IDManager.h"
#include "MemFile.h"
#include "MyGUI.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using qev::ExportConfiguration;
using qev::ExportStreamWriterBinary;
using qev::ExportStreamWriterXML;
using qev::IDManagerKind_t;

// The application object over the window-less start-up, whose open project
// the export writers number the IDs through. The project holds, per kind, a
// few user IDs with a gap and one standard ID.
class ExportStreamWriterTest : public EditorFolderTest
{
protected:
    // The order matters: the editor object exists before the GUI is built, and the managers are
    // reached through the GUI's workspace, so IDs can be added only after that.
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        // Fonts 8, 9 and 11 in use, 10 deleted.
        AddIDs(qev::KIND_FONT, {-2, 8, 9, 10, 11});
        // The ID is removed by name, which works because AddIDs registers under the same NameOf
        // text. It leaves 8, 9 and 11, which are then written as 1, 2 and 3.
        Manager(qev::KIND_FONT).RemoveID(NameOf(qev::KIND_FONT, 10), false);
        AddIDs(qev::KIND_IMAGE, {-5, 766, 768});
        AddIDs(qev::KIND_OBJECT, {-3, 42, 905, 906});
        AddIDs(qev::KIND_TEXT, {-1, 927, 929});
        AddIDs(qev::KIND_SOUND, {-1, 4});
        AddIDs(qev::KIND_GENERAL_RESOURCE, {-4, 14, 16});
        AddIDs(qev::KIND_DATAPOOL, {-1, 3});
        AddIDs(qev::KIND_PROPERTY, {-19, -3, 59, 61});
        AddIDs(qev::KIND_ANIMATION, {1, 5});
        // Whatever the start-up and the adding of IDs logged is dropped, so that a test can
        // compare the whole log with the lines its own writes cause.
        m_Log.lines.clear();
    }
    // Takes things down in the reverse order of SetUp: the GUI before the editor object it was
    // created under, and the base class last.
    void TearDown() override
    {
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    qev::IDManager& Manager(IDManagerKind_t kind) { return *m_pGui->GetWorkspace()->GetIDManager(kind); }
    // The configuration the writers consult. A mode set here stays for all later writes of the
    // same test, but not for the next test, whose SetUp builds a new GUI.
    ExportConfiguration& ActiveConfiguration()
    {
        return m_pGui->GetWorkspace()->GetSettings()->GetActiveExportConfiguration();
    }
    // The kind's number is part of the name, so equal IDs of two kinds, such as -1 for text and
    // for sound, still get different names.
    static Qo_String NameOf(IDManagerKind_t kind, int id)
    {
        return Utf8Text("ID_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(id));
    }
    // An ID the manager already holds is skipped, so its name need not be the one NameOf gives.
    // Tests that need a standard ID's name therefore ask the manager for it.
    void AddIDs(IDManagerKind_t kind, const std::vector<int>& ids)
    {
        // Standard IDs some managers make themselves are kept under their own names.
        for (const int id : ids)
            if (!Manager(kind).HasID(id))
                Manager(kind).AddID(id, NameOf(kind, id), false);
    }
    // The size is passed explicitly because binary output contains zero bytes: an ID written as 1
    // is 00 00 00 01, which would read as an empty text if taken as a C string.
    static std::string BytesOf(qev::MemFile& file)
    {
        return std::string(static_cast<const char*>(file.GetDataPtr()), file.GetFileSize());
    }

    // What the writer puts into a file while the write runs on the current
    // writer, as the streamed objects reach it.
    template <class TWriter, class TWrite>
    static std::string Written(TWrite write, const char* name = "Main")
    {
        // The file is declared before the writer and so outlives it, and it is detached from the
        // writer before its bytes are read. Each call makes a new file and writer, so nothing
        // carries over from an earlier write.
        qev::MemFile file(Qo_String("written"));
        TWriter writer{Qo_String(name)};
        writer.SetStreamingFile(&file);
        write(*CGUIStreamWriter::GetInstance());
        writer.SetStreamingFile(nullptr);
        return BytesOf(file);
    }

    static std::string Element(const std::string& tag, const std::string& value)
    {
        return "<" + tag + ">" + value + "</" + tag + ">\n";
    }
    // The casts keep the low eight bits of each shifted value, highest byte first: 0x000000AB
    // gives 00 00 00 AB, and -5, passed as 0xFFFFFFFB, gives FF FF FF FB.
    static std::string BigEndian(std::uint32_t value)
    {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                static_cast<char>(value)};
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

using IDWrite_t = void (CGUIStreamWriter::*)(int32_t, const char*);

// One call and the number expected from it. The method pointer is of the base class, so the same
// row runs on both writers.
struct IDCase
{
    const char* name;
    IDWrite_t write;
    int32_t id;
    int32_t expected;
};

// Standard resources of every kind are exported (mode 1, "All").
const IDCase ID_CASES[] = {
    {"font first user ID", &CGUIStreamWriter::WriteFontID, 8, 1},
    {"font second user ID", &CGUIStreamWriter::WriteFontID, 9, 2},
    {"font after a deleted ID", &CGUIStreamWriter::WriteFontID, 11, 3},
    {"font dummy", &CGUIStreamWriter::WriteFontID, 0, 0},
    {"font standard", &CGUIStreamWriter::WriteFontID, -2, -2},
    {"font reserved tag", &CGUIStreamWriter::WriteFontID, 7, 7},
    {"image first user ID", &CGUIStreamWriter::WriteImageID, 766, 1},
    {"image after a gap", &CGUIStreamWriter::WriteImageID, 768, 2},
    {"image standard", &CGUIStreamWriter::WriteImageID, -5, -5},
    {"object first user ID", &CGUIStreamWriter::WriteObjectID, 905, 1},
    {"object second user ID", &CGUIStreamWriter::WriteObjectID, 906, 2},
    {"object reserved", &CGUIStreamWriter::WriteObjectID, 42, 42},
    {"object standard", &CGUIStreamWriter::WriteObjectID, -3, -3},
    {"text first user ID", &CGUIStreamWriter::WriteTextID, 927, 1},
    {"text after a gap", &CGUIStreamWriter::WriteTextID, 929, 2},
    {"text standard", &CGUIStreamWriter::WriteTextID, -1, -1},
    {"sound after an unused ID", &CGUIStreamWriter::WriteSoundID, 4, 1},
    {"sound standard", &CGUIStreamWriter::WriteSoundID, -1, -1},
    {"general resource first user ID", &CGUIStreamWriter::WriteGeneralResourceID, 14, 1},
    {"general resource after a gap", &CGUIStreamWriter::WriteGeneralResourceID, 16, 2},
    {"general resource standard", &CGUIStreamWriter::WriteGeneralResourceID, -4, -4},
    {"data-pool entry after a gap", &CGUIStreamWriter::WriteDatapoolID, 3, 1},
    {"data-pool reserved tag", &CGUIStreamWriter::WriteDatapoolID, 1, 1},
    {"data-pool standard", &CGUIStreamWriter::WriteDatapoolID, -1, -1},
    {"property first user ID", &CGUIStreamWriter::WritePropertyID, 59, 1},
    {"property after a gap", &CGUIStreamWriter::WritePropertyID, 61, 2},
    {"property lowest standard", &CGUIStreamWriter::WritePropertyID, -19, -19},
    {"property standard", &CGUIStreamWriter::WritePropertyID, -3, -3},
    {"animation chain", &CGUIStreamWriter::WriteAnimationChainID, 5, 5},
    {"animation chain above every tag", &CGUIStreamWriter::WriteAnimationChainID, 905, 905},
};

// The expected number is the ID's place among the user IDs in use of its kind: images 766 and 768
// become 1 and 2, since the unused 767 takes no number. Object 42 is in use too, yet it stays 42
// and does not shift 905, which becomes 1. Animation chains are not renumbered at all. The four
// modes are set to 1 because in mode 0 the negative font, image, sound and general resource IDs
// would come out as 0.
TEST_F(ExportStreamWriterTest, EachKindsUserIDsAreWrittenDenselyFromOne)
{
    ActiveConfiguration().SetExportVeltraImages(1);
    ActiveConfiguration().SetExportVeltraFonts(1);
    ActiveConfiguration().SetExportVeltraSounds(1);
    ActiveConfiguration().SetExportVeltraGeneralResources(1);
    for (const IDCase& c : ID_CASES)
    {
        const auto write = [&c](CGUIStreamWriter& writer) { (writer.*c.write)(c.id, "ID"); };
        EXPECT_EQ(Written<ExportStreamWriterXML>(write), Element("ID", std::to_string(c.expected))) << c.name;
        EXPECT_EQ(Written<ExportStreamWriterBinary>(write), BigEndian(static_cast<std::uint32_t>(c.expected)))
            << c.name;
    }
    // The log is not cleared between the rows, so this covers the writes of both writers for the
    // whole table.
    EXPECT_TRUE(m_Log.lines.empty());
}

// With 8, 9 and 11 in use, 11 is the third font and is written as 3; once 9 is gone it is the
// second. The second write uses a new writer, so this shows the numbering following the project,
// not a writer that lives through the removal.
TEST_F(ExportStreamWriterTest, ADeletedIDMovesTheLaterOnesDown)
{
    const auto write = [](CGUIStreamWriter& writer) { writer.WriteFontID(11, "Font"); };
    ASSERT_EQ(Written<ExportStreamWriterXML>(write), Element("Font", "3"));
    Manager(qev::KIND_FONT).RemoveID(NameOf(qev::KIND_FONT, 9), true);
    EXPECT_EQ(Written<ExportStreamWriterXML>(write), Element("Font", "2"));
}

// A kind of resource whose standard IDs can be left out of the export. The kind finds the manager
// that knows the ID's name, setMode switches the export, and dummy is the name the log line gives
// for the 0 written instead.
struct DummyCase
{
    const char* name;
    IDWrite_t write;
    IDManagerKind_t kind;
    void (ExportConfiguration::*setMode)(Qo_Int32);
    int32_t id;
    const char* dummy;
};

const DummyCase DUMMY_CASES[] = {
    {"font", &CGUIStreamWriter::WriteFontID, qev::KIND_FONT, &ExportConfiguration::SetExportVeltraFonts, -2,
     "DUMMY_FONT"},
    {"image", &CGUIStreamWriter::WriteImageID, qev::KIND_IMAGE, &ExportConfiguration::SetExportVeltraImages, -5,
     "DUMMY_IMAGE"},
    {"sound", &CGUIStreamWriter::WriteSoundID, qev::KIND_SOUND, &ExportConfiguration::SetExportVeltraSounds, -1,
     "DUMMY_SOUND"},
    {"general resource", &CGUIStreamWriter::WriteGeneralResourceID, qev::KIND_GENERAL_RESOURCE,
     &ExportConfiguration::SetExportVeltraGeneralResources, -4, "DUMMY_RESOURCE"},
};

TEST_F(ExportStreamWriterTest, AStandardResourceNotExportedIsWrittenAsTheDummyWithOneErrorLine)
{
    for (const DummyCase& c : DUMMY_CASES)
    {
        (ActiveConfiguration().*c.setMode)(0);
        const auto write = [&c](CGUIStreamWriter& writer) { (writer.*c.write)(c.id, "Resource"); };
        // The editor knows the standard IDs by their own names.
        const std::string idName = ToUtf8(Manager(c.kind).GetIDName(c.id));
        // Guards the comparison below: an ID without a name would be logged as '' and the test
        // would no longer show that the real name appears.
        EXPECT_FALSE(idName.empty()) << c.name;
        const std::string rest = std::string(c.dummy) + " is used instead of '" + idName +
                                 "' since the export of standard resources is disabled.\n";

        // Cleared before each of the two writes, so comparing the whole log proves exactly one
        // line per write. The writers word it differently: XML puts a colon and a space after the
        // dialog's name, binary a line break.
        m_Log.lines.clear();
        EXPECT_EQ(Written<ExportStreamWriterXML>(write), Element("Resource", "0")) << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Exporting dialog 'Main': " + rest}) << c.name;

        m_Log.lines.clear();
        EXPECT_EQ(Written<ExportStreamWriterBinary>(write), BigEndian(0)) << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Exporting dialog 'Main'\n" + rest}) << c.name;
    }
}

// Both non-zero modes, 1 and 2, let the standard ID through unchanged. In mode 0 only standard IDs
// are replaced: font 9 is still written as 2, and image 0 stays 0 without a log line. The log is
// checked once at the end and so covers both halves.
TEST_F(ExportStreamWriterTest, ExportedStandardResourcesAndUserIDsNeedNoDummy)
{
    for (const Qo_Int32 mode : {1, 2})
    {
        for (const DummyCase& c : DUMMY_CASES)
        {
            (ActiveConfiguration().*c.setMode)(mode);
            const auto write = [&c](CGUIStreamWriter& writer) { (writer.*c.write)(c.id, "Resource"); };
            EXPECT_EQ(Written<ExportStreamWriterXML>(write), Element("Resource", std::to_string(c.id)))
                << c.name << " mode " << mode;
        }
    }
    // With the standard resources left out, user IDs and the dummy itself
    // are still written as numbered.
    for (const DummyCase& c : DUMMY_CASES)
        (ActiveConfiguration().*c.setMode)(0);
    const auto write = [](CGUIStreamWriter& writer)
    {
        writer.WriteFontID(9, "Font");
        writer.WriteImageID(0, "Image");
    };
    EXPECT_EQ(Written<ExportStreamWriterXML>(write), Element("Font", "2") + Element("Image", "0"));
    EXPECT_TRUE(m_Log.lines.empty());
}

// The name given to the writer is what the line shows after 'Exporting dialog', even when it is
// not a dialog's. An ID the manager has no name for is still replaced by 0 and reported, with
// nothing between the quotes.
TEST_F(ExportStreamWriterTest, TheLogLineNamesTheWriterAndAnUnknownIDByAnEmptyName)
{
    ActiveConfiguration().SetExportVeltraImages(0);
    // Beyond the standard images, which all have names.
    const auto write = [](CGUIStreamWriter& writer) { writer.WriteImageID(-78, "Image"); };
    EXPECT_EQ(Written<ExportStreamWriterXML>(write, "ImageList"), Element("Image", "0"));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Exporting dialog 'ImageList': DUMMY_IMAGE is used instead "
                                                    "of '' since the export of standard resources is disabled.\n"});
}

// A colour, its text in XML and its words in binary. In the colour, a first value of 1 marks the
// second as a property ID; with 0 or 2 the second is written as a fixed colour.
struct ColorCase
{
    const char* name;
    ColorOrProperty_t color;
    const char* xml;
    std::vector<std::uint32_t> binary;
};

const ColorCase COLOR_CASES[] = {
    {"property in use", {1, 59}, "1", {1, 1}},
    {"property after a gap", {1, 61}, "2", {1, 2}},
    {"standard property", {1, static_cast<std::uint32_t>(-3)}, "-3", {1, static_cast<std::uint32_t>(-3)}},
    {"opaque black", {0, 0xFF000000u}, "0xFF000000", {0, 0xFF000000u}},
    {"transparent zero", {0, 0}, "0x00000000", {0, 0}},
    {"small value keeps eight digits", {0, 0xABu}, "0x000000AB", {0, 0xABu}},
    {"another kind is a colour", {2, 59}, "0x0000003B", {2, 59}},
};

// XML writes only the second value, as a decimal exported ID or as 0x and eight digits. Binary
// writes both values as big-endian words, so property 61 becomes 1 and 2. The pair {2, 59} shows
// that only 1 leads to renumbering: 59 is a property in use, yet it is written as 0x0000003B.
TEST_F(ExportStreamWriterTest, ColoursWriteFixedValuesInHexAndPropertiesAsExportedIDs)
{
    for (const ColorCase& c : COLOR_CASES)
    {
        const auto write = [&c](CGUIStreamWriter& writer) { writer.WriteColor(c.color, "Color"); };
        EXPECT_EQ(Written<ExportStreamWriterXML>(write), Element("Color", c.xml)) << c.name;
        std::string expected;
        for (const std::uint32_t word : c.binary)
            expected += BigEndian(word);
        EXPECT_EQ(Written<ExportStreamWriterBinary>(write), expected) << c.name;
    }
}

TEST_F(ExportStreamWriterTest, TheBinaryWriterWritesNumberedIDsInTheChosenByteOrder)
{
    const auto write = [](CGUIStreamWriter& writer)
    {
        // The assertion leaves only this lambda when it fails; Written then returns no ID bytes,
        // so the comparison below fails as well.
        ASSERT_TRUE(writer.SetEndianness(1));
        writer.WriteFontID(11, "Font");
    };
    // Font 11 is written as 3, here with the lowest byte first. The length 4 is needed because the
    // literal holds zero bytes and would otherwise end after the first byte.
    EXPECT_EQ(Written<ExportStreamWriterBinary>(write), std::string("\x03\x00\x00\x00", 4));
}

} // namespace
