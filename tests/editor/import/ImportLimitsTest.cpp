// Every importer holds what it brings into the project to the limits of the
// project's own readers (objects nested at most 256 levels deep, a value
// shorter than 16 MiB as stored, a file of at most 256 MiB), so that the
// project it leaves is one the editor opens again: each limit is tried at
// the limit and one beyond, and the project saved and opened again.

#include "DialogImportTest.h"
#include "PsdLayerObjectsTest.h"
#include "PsdTextLayer.h"
#include "TouchGfxImportTest.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "DialogImporterException.h"
#include "MemFile.h"
#include "NestedStreamText.h"
#include "ObjectIDManager.h"
#include "TextIDManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace import_limits_test
{

// The longest value the readers take back, in bytes as stored.
constexpr size_t LONGEST_VALUE = CGUIStreamReader::MaxValueSize - 1;

// How many composites deep the tree goes, the root counted.
unsigned CompositeDepth(const CGUIObject& object)
{
    const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(&object);
    if (pComposite == nullptr)
        return 0;
    unsigned deepest = 0;
    for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
        deepest = std::max(deepest, CompositeDepth(*pComposite->GetChild(i)));
    return deepest + 1;
}

bool HasLineWith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// What the project holds after it was saved, closed and opened again.
void SaveAndReopen(qev::Workspace& workspace)
{
    const Qo_String folder = workspace.GetWorkspaceDirectory();
    const Qo_String name = workspace.GetSettings()->GetWorkspaceName();
    workspace.Save(Qo_String(), Qo_String());
    workspace.Close(false);
    while (workspace.Open(folder, name, false))
    {
    }
}

class PsdLimitsTest : public PsdLayerObjectsTest
{
protected:
    // The groups nested depth deep, the top-level one "Main", the others
    // "G<level>"; the deepest holds a pixel layer, a radio button and an
    // input field, whose objects reach the furthest below their group.
    static std::vector<PsdFileLayer_t> NestedGroups(unsigned depth)
    {
        std::vector<PsdFileLayer_t> records = {SmallLayer("deep"), SmallLayer("pick_RAD"), SmallLayer("name_INP")};
        for (unsigned level = depth; level >= 1; --level)
        {
            records.insert(records.begin(), PsdEndOfGroup());
            records.push_back(PsdGroupLayer(level == 1 ? "Main" : "G" + std::to_string(level), 1));
        }
        return records;
    }

    // Reads the document and runs every step of the import into dialogs.
    void ImportAll(const std::vector<PsdFileLayer_t>& layers, bool bCreateTextIDs = false)
    {
        PsdFileDocument_t document;
        document.width = 320;
        document.height = 240;
        document.layers = layers;
        ASSERT_TRUE(ReadDocument(document));
        CPSDImporter& importer = Importer();
        importer.SetImportImages(false);
        importer.SetImportDialogs(true);
        importer.SetCreateControls(true);
        importer.SetCreateTextIDs(bCreateTextIDs);
        importer.GetRootLayer()->SetSelected(true);
        importer.SelectTopLevelEntry(0, true);
        while (importer.CreateLayerObjects())
        {
        }
        while (importer.CreateNextDialog())
        {
        }
    }
    CGUICompositeObject* Main() { return dynamic_cast<CGUICompositeObject*>(DialogList().GetDialog(Utf8Text("Main"))); }
    void ImportValue(const struct PsdValueCase_t& c);
};

// Groups deeper than the import keeps are flattened into the deepest one it
// keeps, which leaves the saved dialog within the streams' depth.
TEST_F(PsdLimitsTest, GroupsNestedDeeperThanTheLimitAreFlattenedAndTheDialogOpensAgain)
{
    const unsigned limit = CPSDImporter::MAX_GROUP_DEPTH;
    for (const unsigned depth : {limit, limit + 1, 3 * limit})
    {
        SCOPED_TRACE(depth);
        CPSDImporter::DeleteInstance();
        if (DialogList().HasDialog(Utf8Text("Main")))
            Dialogs().RemoveDialog(Utf8Text("Main"));
        m_Log.lines.clear();
        ImportAll(NestedGroups(depth));
        ASSERT_NE(Main(), nullptr);
        EXPECT_EQ(CompositeDepth(*Main()), limit + 1) << "the groups, and the radio button's group";
        const std::string flattened = "ERROR: CPSDImporter::BuildLayerTree: The group 'G" + std::to_string(limit + 1) +
                                      "' nests deeper than " + std::to_string(limit) +
                                      " levels: its layers and those of the groups in it are placed in the group 'G" +
                                      std::to_string(limit) + "'.\n";
        EXPECT_EQ(Errors(), depth > limit ? std::vector<std::string>{flattened} : std::vector<std::string>{});
        // The deepest layers are still there.
        EXPECT_NE(Main()->GetObjectByID(Workspace().GetObjectIDM()->GetID(Utf8Text("NAME_INP"), false), false),
                  nullptr);

        SaveAndReopen(Workspace());
        ASSERT_FALSE(Workspace().IsUninitialized());
        EXPECT_FALSE(DialogList().HasFailedDialogs());
        ASSERT_NE(Main(), nullptr);
        EXPECT_EQ(CompositeDepth(*Main()), limit + 1) << "the groups, and the radio button's group";
    }
}

// A name or a text longer than the project's files take is refused: the
// layer keeps its short name, the text layer gets no text.
struct PsdValueCase_t
{
    const char* name;
    size_t length; // as stored
    bool bText;
    bool bKept;
};

void PsdLimitsTest::ImportValue(const PsdValueCase_t& c)
{
    SCOPED_TRACE(c.name);
    CPSDImporter::DeleteInstance();
    if (DialogList().HasDialog(Utf8Text("Main")))
        Dialogs().RemoveDialog(Utf8Text("Main"));
    m_Log.lines.clear();
    PsdFileLayer_t layer = SmallLayer("short");
    // Each "&" of a text is stored as "&amp;": the limit counts the text as
    // the project's file holds it.
    const size_t units = c.bText ? c.length / 5 + c.length % 5 : c.length;
    if (c.bText)
    {
        EngineText_t engine;
        engine.text = std::u16string(c.length / 5, u'&') + std::u16string(c.length % 5, u'x');
        layer = TextLayer("words_TXT", engine);
    }
    else
    {
        layer.blocks.push_back(PsdUnicodeNameBlock(std::u16string(c.length, u'n')));
    }
    ImportAll(GroupOf("Main", {layer}), true);
    ASSERT_NE(Main(), nullptr);
    const std::string refusal = c.bText ? "' is longer than 16777215 bytes as stored: the layer gets no text.\n"
                                        : "' is longer than 16777215 bytes: the layer keeps its short name.\n";
    EXPECT_EQ(HasLineWith(Errors(), refusal), !c.bKept);
    SaveAndReopen(Workspace());
    ASSERT_FALSE(Workspace().IsUninitialized()) << ::testing::PrintToString(Errors()).substr(0, 2000);
    EXPECT_FALSE(DialogList().HasFailedDialogs());
    ASSERT_NE(Main(), nullptr);
    if (c.bText)
    {
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        const auto& set = texts.GetPropertyMap(texts.GetActiveSetName());
        const auto found = set.find(Utf8Text("TXTI_WORDS_TXT"));
        EXPECT_EQ(found != set.end() && found->second.GetText().GetLength() == units, c.bKept);
    }
    else
    {
        qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
        EXPECT_EQ(objects.HasName(Utf8Text(std::string(c.length, 'N'))), c.bKept);
        EXPECT_EQ(objects.HasName(Utf8Text("SHORT")), !c.bKept);
    }
}

TEST_F(PsdLimitsTest, ANameLongerThanTheProjectStoresIsRefusedAndTheProjectOpensAgain)
{
    for (const PsdValueCase_t& c : {PsdValueCase_t{"a name at the limit", LONGEST_VALUE, false, true},
                                    PsdValueCase_t{"a name beyond", LONGEST_VALUE + 1, false, false}})
        ImportValue(c);
}

TEST_F(PsdLimitsTest, ATextLongerThanTheProjectStoresIsRefusedAndTheProjectOpensAgain)
{
    for (const PsdValueCase_t& c : {PsdValueCase_t{"a text at the limit", LONGEST_VALUE, true, true},
                                    PsdValueCase_t{"a text beyond", LONGEST_VALUE + 1, true, false}})
        ImportValue(c);
}

class TouchGfxLimitsTest : public TouchGfxImportTest
{
protected:
    // The imported project "Lim", saved and opened again; false when it is
    // not there.
    bool ReopenImported()
    {
        if (Workspace().IsUninitialized() || OpenName() != "Lim")
            return false;
        SaveAndReopen(Workspace());
        return !Workspace().IsUninitialized() && OpenName() == "Lim";
    }
    void FreshImport()
    {
        std::filesystem::remove_all(ImportFolder());
        m_Log.lines.clear();
        m_Boxes.clear();
    }
};

const char* const TOUCHGFX_ERROR_BOX = "522 T750/T472";

// Objects nest in the project file at most 100 levels deep; the project
// made from that opens again, one level more is refused before the parse.
TEST_F(TouchGfxLimitsTest, TheProjectFileNestsAtMostAHundredLevels)
{
    for (const unsigned depth : {100u, 101u})
    {
        SCOPED_TRACE(depth);
        FreshImport();
        // The root and "Application" are two levels, each "X" one more.
        std::string json = R"({"Application": {"Name": "Lim", )";
        for (unsigned level = 3; level <= depth; ++level)
            json += R"("X": {)";
        json += R"("Y": 1)" + std::string(depth, '}');
        WriteProject(json);
        Import();
        if (depth == 100)
        {
            EXPECT_EQ(m_Boxes.size(), 1u);
            EXPECT_TRUE(ReopenImported());
        }
        else
        {
            EXPECT_EQ(m_Boxes, std::vector<std::string>{TOUCHGFX_ERROR_BOX});
            EXPECT_TRUE(HasLineWith(m_Log.lines, "the project file nests deeper than 100 levels"));
            EXPECT_FALSE(std::filesystem::exists(ImportFolder() / "Lim"));
        }
    }
}

// A name of the project file, with what its object ID adds, and a text of
// the text database, as the project's files store them, stay within the
// value the readers take; a longer name refuses the file before it is
// parsed, a longer text is left out.
TEST_F(TouchGfxLimitsTest, ANameOrATextLongerThanTheProjectStoresIsRefusedAndTheProjectOpensAgain)
{
    const size_t longestName = LONGEST_VALUE - 64;
    struct Case
    {
        const char* name;
        size_t nameLength;
        size_t textLength; // as stored
        bool bMade;
        bool bTextKept;
    };
    const Case cases[] = {
        {"a name at the limit", longestName, 4, true, true},
        {"a name beyond", longestName + 1, 4, false, false},
        {"a text at the limit", 4, LONGEST_VALUE, true, true},
        {"a text beyond", 4, LONGEST_VALUE + 1, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FreshImport();
        const std::string name(c.nameLength, 'b');
        // Each "&" of the text is stored as "&amp;".
        const std::string text = std::string(c.textLength / 5, '&') + std::string(c.textLength % 5, 'x');
        std::string escaped;
        for (const char character : text)
            escaped += character == '&' ? "&amp;" : std::string(1, character);
        WriteProject(R"({"Application": {"Name": "Lim", "Screens": [{"Name": "Start", "Components": [)"
                     R"({"Type": "Box", "Name": ")" +
                         name + R"(", "Width": 10, "Height": 10}]}]}})",
                     R"(<TextDatabase><Texts><Text Id="Words" TypographyId="Default">)"
                     R"(<Translation Language="GB">)" +
                         escaped + R"(</Translation></Text></Texts></TextDatabase>)");
        Import();
        if (!c.bMade)
        {
            EXPECT_EQ(m_Boxes, std::vector<std::string>{TOUCHGFX_ERROR_BOX});
            EXPECT_TRUE(HasLineWith(m_Log.lines, "the project file holds a string longer than 16777151 bytes"));
            EXPECT_FALSE(std::filesystem::exists(ImportFolder() / "Lim"));
            continue;
        }
        EXPECT_EQ(HasLineWith(m_Log.lines, "bytes as the project stores it: it is left out."), !c.bTextKept);
        ASSERT_TRUE(ReopenImported()) << ::testing::PrintToString(m_Log.lines).substr(0, 2000);
        EXPECT_FALSE(DialogList().HasFailedDialogs());
        EXPECT_TRUE(Workspace().GetObjectIDM()->HasName(Utf8Text("AID_" + std::string(c.nameLength, 'B'))));
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        ASSERT_EQ(texts.HasSet(Utf8Text("GB")), c.bTextKept);
        if (c.bTextKept)
        {
            const auto& set = texts.GetPropertyMap(Utf8Text("GB"));
            const auto found = set.find(Utf8Text("TXTI_WORDS"));
            EXPECT_TRUE(found != set.end() && found->second.GetText().GetLength() == text.size());
        }
    }
}

// A project file or a text database larger than the editor reads of a
// project's files is not read, with a line naming it.
TEST_F(TouchGfxLimitsTest, AFileLargerThanTheProjectsFilesIsNotRead)
{
    for (const char* pFile : {"tgfx/app.touchgfx", "tgfx/assets/texts/texts.xml"})
    {
        SCOPED_TRACE(pFile);
        FreshImport();
        WriteProject(R"({"Application": {"Name": "Lim"}})", "<TextDatabase/>");
        // Sparse: no disk space is taken, and nothing of it is read.
        std::filesystem::resize_file(m_Dir / pFile, qev::MemFile::MaxDiskFileSize + 1ull);
        Import();
        EXPECT_TRUE(HasLineWith(m_Log.lines, "ERROR: CTouchGfxImporter::Import: The file '" + PathOf(pFile) +
                                                 "' is larger than 268435456 bytes: it is not read.\n"))
            << ::testing::PrintToString(m_Log.lines);
        EXPECT_EQ(std::filesystem::exists(ImportFolder() / "Lim/Lim.qvp"), std::string(pFile).find("texts") != std::string::npos);
    }
}

class DialogImportLimitsTest : public DialogImportTest
{
protected:
    // Imports the dialog file of the export under the name; true when the
    // project lists it then.
    bool ImportOne(const std::string& file, const std::string& name)
    {
        qev::DialogImporter::DeleteInstance();
        m_Log.lines.clear();
        try
        {
            Importer().AddDialog(ExportText(file), Utf8Text(name));
            Prepare();
            Importer().ImportDialogs();
        }
        catch (const qev::DialogImporterException&)
        {
            // The command shows its failure box.
        }
        catch (const CGUIException&)
        {
            // So it does for a file it cannot open.
        }
        return DialogList().HasDialog(Utf8Text(name));
    }
    CGUICompositeObject* DialogOf(const std::string& name)
    {
        return dynamic_cast<CGUICompositeObject*>(DialogList().GetDialog(Utf8Text(name)));
    }
};

// The dialog import reads through the project's own readers: a dialog as
// deep as they read imports and opens again, a deeper one is refused.
TEST_F(DialogImportLimitsTest, ADialogNestedToTheLimitImportsAndOpensAgainAndADeeperOneIsRefused)
{
    for (const size_t depth : {size_t{256}, size_t{257}})
    {
        SCOPED_TRACE(depth);
        const std::string name = "Deep" + std::to_string(depth);
        MakeFile("export/" + name + ".xml", NestedCompositesFile<CGUIStreamWriterXML, CGUICompositeObject>(depth));
        const bool bImported = ImportOne(name + ".xml", name);
        EXPECT_EQ(bImported, depth == 256);
        EXPECT_EQ(HasLineWith(Errors(), "The blocks nest deeper than 256 levels"), depth != 256);
        if (!bImported)
            continue;
        EXPECT_EQ(CompositeDepth(*DialogOf(name)), depth);
        SaveAndReopen(Workspace());
        ASSERT_FALSE(Workspace().IsUninitialized());
        EXPECT_FALSE(DialogList().HasFailedDialogs());
        ASSERT_NE(DialogOf(name), nullptr);
        EXPECT_EQ(CompositeDepth(*DialogOf(name)), depth);
    }
}

// A text of the language file longer than the project's text file takes
// is not imported: the dialog's reference to it becomes the empty text.
TEST_F(DialogImportLimitsTest, ALanguageTextLongerThanTheProjectStoresIsNotImported)
{
    const std::string language = ReadFile("export/Default.lng");
    ASSERT_NE(language.find("Hello\r\n"), std::string::npos) << language;
    for (const size_t length : {LONGEST_VALUE, LONGEST_VALUE + 1})
    {
        SCOPED_TRACE(length);
        // Each "&" is stored as "&amp;".
        const std::string text = std::string(length / 5, '&') + std::string(length % 5, 'x');
        std::string changed = language;
        changed.replace(changed.find("Hello\r\n"), 5, text);
        MakeFile("export/Default.lng", changed);
        const std::string name = "Long" + std::to_string(length);
        ASSERT_TRUE(ImportOne("Main.xml", name));
        const bool bKept = length == LONGEST_VALUE;
        EXPECT_EQ(HasLineWith(Errors(), "bytes as the project stores it: it is not imported.\n"), !bKept);
        SaveAndReopen(Workspace());
        ASSERT_FALSE(Workspace().IsUninitialized());
        EXPECT_FALSE(DialogList().HasFailedDialogs());
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        bool bFound = false;
        for (const auto& entry : texts.GetPropertyMap(texts.GetActiveSetName()))
            bFound = bFound || entry.second.GetText().GetLength() == text.size();
        EXPECT_EQ(bFound, bKept);
    }
}

// A dialog file larger than the editor reads of a project's files is
// refused with a line naming it.
TEST_F(DialogImportLimitsTest, ADialogFileLargerThanTheProjectsFilesIsRefused)
{
    MakeFile("export/Big.xml", "");
    std::filesystem::resize_file(m_Dir / "export/Big.xml", qev::MemFile::MaxDiskFileSize + 1ull);
    EXPECT_FALSE(ImportOne("Big.xml", "Big"));
    EXPECT_TRUE(HasLineWith(Errors(), "ERROR: CommonHelpers::OpenFile: The file '" + Export("Big.xml") +
                                          "' is larger than 268435456 bytes: it is not read.\n"))
        << ::testing::PrintToString(Errors());
}

} // namespace import_limits_test
