/*
 * Checks how workspace XML streams turn resource references into IDs and back. The fixture
 * registers one or more names with each ID manager the tests use, then passes single elements
 * through an in-memory file: Read wraps a text in a tag and has a reader parse it, and Written
 * collects the bytes of one write. Each result is compared together with the log lines it caused,
 * so a fallback that goes unreported fails as surely as a wrong ID. The last test uses a reader
 * that also raises reference counts in the managers.
 */
#include "OpenEditorTestSupport.h"

#include "AnimationIDManager.h"
#include "AttributeManager.h"
#include "CGUIException.h"
#include "DataPoolIDManager.h"
#include "EnumValueManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MappingNotAvailableException.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "QEVController.h"
#include "RefCountStreamReaderXML.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "WorkspaceStreamReaderXML.h"
#include "WorkspaceStreamWriterXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using ReadID = int32_t (CGUIStreamReader::*)(const char*);
using WriteID = void (CGUIStreamWriter::*)(int32_t, const char*);

// Holds the registered names and the two helpers. The helpers work through the CGUIStreamReader
// and CGUIStreamWriter interfaces, so tables of member pointers can drive the workspace classes.
class WorkspaceStreamsTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        qev::Workspace& w = Workspace();
        // Unlike the other managers, this one is given no number. The tests expect AID_OK to be
        // 905, so another object ID registered before it could shift that value.
        w.GetObjectIDM()->AddObjectID(Qo_String("AID_OK"), false);
        w.GetImageIDM()->AddID(800, Qo_String("IMG_LOGO"), false);
        w.GetTextIDM()->AddID(930, Qo_String("TXT_HELLO"), false);
        w.GetFontIDM()->AddID(8, Qo_String("FNT_BODY"), false);
        w.GetSoundIDM()->AddID(3, Qo_String("SND_CLICK"), false);
        w.GetGenResIDM()->AddID(14, Qo_String("RES_DATA"), false);
        w.GetDataPoolIDM()->AddID(2, Qo_String("DP_SPEED"), false);
        w.GetPropertyIDM()->AddID(5, Qo_String("PROP_FIVE"), false);
        // The second property is there for the colour tests, which must tell property 60 from the
        // number 60.
        w.GetPropertyIDM()->AddID(60, Qo_String("COL_RED"), false);
        w.GetAnimationIDM()->AddID(1, Qo_String("ANI_FADE"), false);
        // Dropped last, so that anything logged during the set-up does not count in tests that
        // expect an empty log.
        m_Log.lines.clear();
    }

    // The value of one element read through the reader.
    template <typename TResult>
    TResult Read(CGUIStreamReader& reader, TResult (CGUIStreamReader::*read)(const char*), const std::string& tag,
                 const std::string& text)
    {
        // The same tag goes into the text and into the read call below, so the element is always
        // the one the reader asks for. An empty text gives an element without content.
        auto pFile = FileOf("<" + tag + ">" + text + "</" + tag + ">\n");
        reader.SetStreamingFile(pFile.get());
        // Called through a pointer to a base class member; the expected log lines show that the
        // WorkspaceStreamReaderXML override answers.
        const TResult result = (reader.*read)(tag.c_str());
        // The file dies with this call while the reader lives on for the next case, so it must not
        // keep the pointer.
        reader.ClearStreamingFile();
        return result;
    }

    // The bytes that one write of the writer gives.
    template <typename TWrite>
    std::string Written(TWrite write)
    {
        // Declared before the writer, so the file is destroyed after it.
        qev::MemFile file(Qo_String("out.xml"));
        qev::WorkspaceStreamWriterXML writer;
        writer.SetStreamingFile(&file);
        write(writer);
        writer.SetStreamingFile(nullptr);
        return BytesOf(file);
    }
};

// One table covers every kind of reference, as the kinds share the scheme but differ in whether
// old numbers are shifted. A reference that cannot be resolved gives 0 and one log line, and the
// read goes on.
TEST_F(WorkspaceStreamsTest, IDReferencesResolveByNameNumberOrOldNumber)
{
    struct Case
    {
        const char* kind;
        ReadID read;
        const char* text;
        int32_t expected;
        // The whole line including its line break, since it is compared for equality.
        const char* errorLine; // null: no line
    };
    // An old number below the start tag of its kind is moved up by that tag: objects 12 + 904 =
    // 916, images 764 + 765 = 1529, texts 12 + 926 = 938, fonts 6 + 7 = 13, properties 57 + 58 =
    // 115. The start tag itself is out of range, as 904 and 7 show. A number already held is taken
    // as it is, so image 0 stays 0 and does not become 765. Sounds, resources and animations show
    // no such shift: sound 12 falls back to 0.
    const Case cases[] = {
        {"object name", &CGUIStreamReader::ReadObjectID, "AID_OK", 905, nullptr},
        {"object number held", &CGUIStreamReader::ReadObjectID, "905", 905, nullptr},
        {"object unknown name", &CGUIStreamReader::ReadObjectID, "AID_GONE", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadObjectID: Unknown object ID AID_GONE, using NO_HANDLE instead.\n"},
        {"object old number", &CGUIStreamReader::ReadObjectID, "12", 916, nullptr},
        {"object old number with text", &CGUIStreamReader::ReadObjectID, "12abc", 916, nullptr},
        {"object last old number", &CGUIStreamReader::ReadObjectID, "903", 1807, nullptr},
        {"object start tag", &CGUIStreamReader::ReadObjectID, "904", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadObjectID: Unknown object ID 904, using NO_HANDLE instead.\n"},
        // The editor knows the standard objects from its start.
        {"object zero", &CGUIStreamReader::ReadObjectID, "0", 0, nullptr},
        {"object standard", &CGUIStreamReader::ReadObjectID, "-3", -3, nullptr},
        {"object negative", &CGUIStreamReader::ReadObjectID, "-9", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadObjectID: Unknown object ID -9, using NO_HANDLE instead.\n"},
        {"object empty", &CGUIStreamReader::ReadObjectID, "", 0, nullptr},
        {"image name", &CGUIStreamReader::ReadImageID, "IMG_LOGO", 800, nullptr},
        {"image old number", &CGUIStreamReader::ReadImageID, "764", 1529, nullptr},
        {"image held zero", &CGUIStreamReader::ReadImageID, "0", 0, nullptr},
        {"text old number", &CGUIStreamReader::ReadTextID, "12", 938, nullptr},
        {"text name", &CGUIStreamReader::ReadTextID, "TXT_HELLO", 930, nullptr},
        {"font old number", &CGUIStreamReader::ReadFontID, "6", 13, nullptr},
        {"font start tag", &CGUIStreamReader::ReadFontID, "7", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadFontID: Unknown font ID 7, using DUMMY_FONT instead.\n"},
        {"property old number", &CGUIStreamReader::ReadPropertyID, "57", 115, nullptr},
        {"sound name", &CGUIStreamReader::ReadSoundID, "SND_CLICK", 3, nullptr},
        {"sound no window", &CGUIStreamReader::ReadSoundID, "12", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadSoundID: Unknown sound ID 12, using DUMMY_SOUND instead.\n"},
        {"resource no window", &CGUIStreamReader::ReadGeneralResourceID, "2", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadGeneralResourceID: Unknown resource ID 2, using DUMMY_RESOURCE "
         "instead.\n"},
        {"data pool name", &CGUIStreamReader::ReadDatapoolID, "DP_SPEED", 2, nullptr},
        {"data pool unknown", &CGUIStreamReader::ReadDatapoolID, "DP_X", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadDatapoolID: Unknown datapool ID DP_X, using DUMMY_DATAPOOLRESOURCE "
         "instead.\n"},
        {"animation unknown", &CGUIStreamReader::ReadAnimationChainID, "5", 0,
         "ERROR: WorkspaceStreamReaderXML::ReadAnimationChainID: Unknown animation ID 5, using DUMMY_ANIMATION "
         "instead.\n"},
    };
    qev::WorkspaceStreamReaderXML reader;
    for (const Case& c : cases)
    {
        // Cleared for each case, as one reader and one log serve the whole table.
        m_Log.lines.clear();
        EXPECT_EQ(Read(reader, c.read, "Ref", c.text), c.expected) << c.kind;
        // Comparing the full list also catches a second, unexpected line.
        const std::vector<std::string> expectedLog =
            c.errorLine != nullptr ? std::vector<std::string>{c.errorLine} : std::vector<std::string>{};
        EXPECT_EQ(m_Log.lines, expectedLog) << c.kind;
    }
}

// A colour element holds either a hexadecimal value or a property reference, and the kind tells
// the two apart.
TEST_F(WorkspaceStreamsTest, ColoursReadAsPropertiesOrFixedValues)
{
    struct Case
    {
        const char* text;
        // 0 is a fixed colour, with value as its eight hex digits; 1 is a property, with value as
        // its ID.
        uint32_t kind;
        uint32_t value;
        bool bLogged;
    };
    // Hex digits may be in either case. The number 4 gives property 5 here, not 4 + 58 as
    // ReadPropertyID would shift it. The number 7 finds no property and stays of kind 1 with ID 0
    // and a log line, whereas the unknown word red becomes the fixed colour 0 without one.
    const Case cases[] = {
        {"0xFF00FF00", 0, 0xFF00FF00u, false},
        {"0x80ffffff", 0, 0x80FFFFFFu, false},
        {"COL_RED", 1, 60, false},
        {"4", 1, 5, false},
        {"7", 1, 0, true},
        {"red", 0, 0, false},
    };
    qev::WorkspaceStreamReaderXML reader;
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        const ColorOrProperty_t color = Read(reader, &CGUIStreamReader::ReadColor, "Color", c.text);
        EXPECT_EQ(color.kind, c.kind) << c.text;
        EXPECT_EQ(color.value, c.value) << c.text;
        const std::vector<std::string> expectedLog =
            c.bLogged ? std::vector<std::string>{std::string("ERROR: WorkspaceStreamReaderXML::ReadColor: Unknown "
                                                             "property ID ") +
                                                 c.text + ", using DUMMY_PROPERTY instead.\n"}
                      : std::vector<std::string>{};
        EXPECT_EQ(m_Log.lines, expectedLog) << c.text;
    }
}

// ReadInt accepts more than digits: property names, and enumeration names that depend on the tag.
TEST_F(WorkspaceStreamsTest, IntegersReadNumbersPropertiesAndEnumNames)
{
    // The mapping is filed under the tag KeyID, so GK_TAB means 12 in that element.
    m_pGui->GetQEVController()->GetAttributeManager()->GetEnumValueManager()->AddMapping(
        Qo_String("KeyID"), 12, Qo_String("GK_TAB"), true);
    struct Case
    {
        const char* tag;
        const char* text;
        int32_t expected;
    };
    // PROP_FIVE yields the property's ID, 5. Leading blanks are skipped, reading stops at the
    // first character that is no digit, so 7px is 7, and a text without digits is 0. None of these
    // is logged.
    const Case cases[] = {
        {"Width", "42", 42},       {"Width", " -7", -7},     {"Width", "PROP_FIVE", 5},
        {"KeyID", "GK_TAB", 12},   {"KeyID", "12", 12},      {"Width", "7px", 7},
        {"Width", "abc", 0},
    };
    qev::WorkspaceStreamReaderXML reader;
    for (const Case& c : cases)
        EXPECT_EQ(Read(reader, &CGUIStreamReader::ReadInt, c.tag, c.text), c.expected) << c.tag << " " << c.text;
    EXPECT_TRUE(m_Log.lines.empty());

    // A name that the tag's enumeration lacks ends the read.
    EXPECT_THROW(Read(reader, &CGUIStreamReader::ReadInt, "KeyID", "gk_tab"), qev::MappingNotAvailableException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: EnumValueManager::GetValue: Value gk_tab does not exist.\n"});
}

// Writing replaces the number by the registered name, so a project file does not depend on the
// numbers.
TEST_F(WorkspaceStreamsTest, IDsAreWrittenAsNamesAndReadBack)
{
    struct Case
    {
        const char* kind;
        WriteID write;
        ReadID read;
        int32_t id;
        const char* written;
    };
    const Case cases[] = {
        {"object", &CGUIStreamWriter::WriteObjectID, &CGUIStreamReader::ReadObjectID, 905, "AID_OK"},
        {"image", &CGUIStreamWriter::WriteImageID, &CGUIStreamReader::ReadImageID, 800, "IMG_LOGO"},
        {"text", &CGUIStreamWriter::WriteTextID, &CGUIStreamReader::ReadTextID, 930, "TXT_HELLO"},
        {"font", &CGUIStreamWriter::WriteFontID, &CGUIStreamReader::ReadFontID, 8, "FNT_BODY"},
        {"sound", &CGUIStreamWriter::WriteSoundID, &CGUIStreamReader::ReadSoundID, 3, "SND_CLICK"},
        {"resource", &CGUIStreamWriter::WriteGeneralResourceID, &CGUIStreamReader::ReadGeneralResourceID, 14,
         "RES_DATA"},
        {"data pool", &CGUIStreamWriter::WriteDatapoolID, &CGUIStreamReader::ReadDatapoolID, 2, "DP_SPEED"},
        {"property", &CGUIStreamWriter::WritePropertyID, &CGUIStreamReader::ReadPropertyID, 60, "COL_RED"},
        {"animation", &CGUIStreamWriter::WriteAnimationChainID, &CGUIStreamReader::ReadAnimationChainID, 1,
         "ANI_FADE"},
    };
    qev::WorkspaceStreamReaderXML reader;
    for (const Case& c : cases)
    {
        // The writer takes the value first and the tag second.
        const std::string bytes = Written([&](CGUIStreamWriter& w) { (w.*c.write)(c.id, "Ref"); });
        EXPECT_EQ(bytes, std::string("<Ref>") + c.written + "</Ref>\n") << c.kind;
        // Reads the name from the table; the line above has shown that it is what was written.
        EXPECT_EQ(Read(reader, c.read, "Ref", c.written), c.id) << c.kind;
    }
    EXPECT_TRUE(m_Log.lines.empty());

    // An ID no manager holds is an empty element, which reads back as 0,
    // NO_HANDLE.
    const std::string unknown = Written([](CGUIStreamWriter& w) { w.WriteObjectID(999, "Ref"); });
    EXPECT_EQ(unknown, "<Ref></Ref>\n");
    EXPECT_EQ(Read(reader, &CGUIStreamReader::ReadObjectID, "Ref", ""), 0);
    EXPECT_TRUE(m_Log.lines.empty());
}

// Fixes the exact text of values that are not plain ID references.
TEST_F(WorkspaceStreamsTest, ColoursIntegersAndUUIDsAreWrittenInTheProjectForm)
{
    // Fixed colours are padded to eight upper case digits, so 0 becomes 0x00000000.
    EXPECT_EQ(Written([](CGUIStreamWriter& w) { w.WriteColor({0, 0x80FFFFFFu}, "C"); }), "<C>0x80FFFFFF</C>\n");
    EXPECT_EQ(Written([](CGUIStreamWriter& w) { w.WriteColor({0, 0}, "C"); }), "<C>0x00000000</C>\n");
    EXPECT_EQ(Written([](CGUIStreamWriter& w) { w.WriteColor({1, 60}, "C"); }), "<C>COL_RED</C>\n");
    EXPECT_EQ(Written([](CGUIStreamWriter& w) { w.WriteInt(-42, "I"); }), "<I>-42</I>\n");
    // Checked before the next write, which logs an error on purpose.
    EXPECT_TRUE(m_Log.lines.empty());
    // Kind 2 is neither a fixed colour nor a property: no element at all is written, not even an
    // empty one.
    EXPECT_EQ(Written([](CGUIStreamWriter& w) { w.WriteColor({2, 1}, "C"); }), "");
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: WorkspaceStreamWriterXML::WriteColor: unknown color-type\n"});

    qev::WorkspaceStreamReaderXML reader;
    const ColorOrProperty_t back = Read(reader, &CGUIStreamReader::ReadColor, "C", "COL_RED");
    EXPECT_EQ(back.kind, 1u);
    EXPECT_EQ(back.value, 60u);

    // Every field has different digits, so swapped fields or a wrong byte order would show in the
    // text.
    UUID_t uuid;
    uuid.data1 = 0x0123ABCD;
    uuid.data2 = 0x4567;
    uuid.data3 = 0x89AB;
    uuid.data4 = 0xCDEF;
    const uint8_t bytes[6] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
    std::copy(bytes, bytes + 6, uuid.data5);
    const std::string text = Written([&](CGUIStreamWriter& w) { w.WriteUUID(uuid, "UUID"); });
    EXPECT_EQ(text, "<UUID>0123ABCD-4567-89AB-CDEF-0123456789AB</UUID>\n");
    EXPECT_TRUE(Read(reader, &CGUIStreamReader::ReadUUID, "UUID", "0123ABCD-4567-89AB-CDEF-0123456789AB") == uuid);
    // A malformed text gives the default UUID instead of an exception.
    EXPECT_TRUE(Read(reader, &CGUIStreamReader::ReadUUID, "UUID", "nonsense") == UUID_t());
}

// Counts rise only for some kinds of reference, and for the ID that the read ended with, not for
// the text it found.
TEST_F(WorkspaceStreamsTest, TheCountingReaderCountsResolvedReferences)
{
    qev::RefCountStreamReaderXML reader;
    qev::Workspace& w = Workspace();
    // The same name three times must give 3, as each read counts and not each distinct ID.
    for (int i = 0; i < 3; ++i)
        Read(reader, &CGUIStreamReader::ReadImageID, "ImageID", "IMG_LOGO");
    EXPECT_EQ(w.GetImageIDM()->GetReferenceCount(800), 3);
    // A fallback counts for ID 0, which the editor holds from its start.
    Read(reader, &CGUIStreamReader::ReadImageID, "ImageID", "IMG_GONE");
    EXPECT_EQ(w.GetImageIDM()->GetReferenceCount(0), 1);
    Read(reader, &CGUIStreamReader::ReadObjectID, "ObjectID", "AID_GONE");
    EXPECT_EQ(w.GetObjectIDM()->GetReferenceCount(0), 1);

    // These three resolve to registered IDs, yet their counts stay 0. PROP_FIVE is a property
    // reached through ReadInt, which is not counted, while ReadColor below is.
    Read(reader, &CGUIStreamReader::ReadDatapoolID, "D", "DP_SPEED");
    Read(reader, &CGUIStreamReader::ReadAnimationChainID, "A", "ANI_FADE");
    Read(reader, &CGUIStreamReader::ReadInt, "I", "PROP_FIVE");
    EXPECT_EQ(w.GetDataPoolIDM()->GetReferenceCount(2), 0);
    EXPECT_EQ(w.GetAnimationIDM()->GetReferenceCount(1), 0);
    EXPECT_EQ(w.GetPropertyIDM()->GetReferenceCount(5), 0);

    Read(reader, &CGUIStreamReader::ReadColor, "C", "COL_RED");
    // A fixed colour refers to no property, so the count of 60 stays at the 1 from the line
    // before.
    Read(reader, &CGUIStreamReader::ReadColor, "C", "0xFF000000");
    Read(reader, &CGUIStreamReader::ReadTextID, "T", "TXT_HELLO");
    EXPECT_EQ(w.GetPropertyIDM()->GetReferenceCount(60), 1);
    EXPECT_EQ(w.GetTextIDM()->GetReferenceCount(930), 1);

    // Its copies are plain workspace readers.
    std::unique_ptr<CGUIStreamReader> pCopy(reader.CreateInstance());
    // Both casts are needed: the first shows the copy is a workspace reader, the second that it is
    // not the counting kind.
    EXPECT_NE(dynamic_cast<qev::WorkspaceStreamReaderXML*>(pCopy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<qev::RefCountStreamReaderXML*>(pCopy.get()), nullptr);
}

} // namespace
