/*
 * Drives the generators of five class kinds, which write a header and a source file for one class,
 * and checks placeholder values, target folders, existing files and refused names. Each row of
 * GENERATED_KINDS carries a factory function, two template IDs and the strings needed to build the
 * expected text, so a single loop can cover the kinds. Templates reach a generator through the
 * general resource manager; a test that wants its own must call UseTemplate before GenerateFiles.
 * The files land in two folders below the simulator source path, which SetUp stores in the
 * workspace settings.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIResourceManager.h"
#include "QEVBehaviourExtensionGenerator.h"
#include "QEVCommandExtensionGenerator.h"
#include "QEVControlExtensionGenerator.h"
#include "QEVLayouterExtensionGenerator.h"
#include "QEVTextExtensionGenerator.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Relative to the test's folder. The closing slash is needed because Header and Source append the
// class name directly.
const char* const KIND_INCLUDE_FOLDER = "player/Include/CustomExtension/";
const char* const KIND_SOURCE_FOLDER = "player/Source/CustomExtension/";
const char* const KIND_MISSING_CLOSE_TAG =
    "ERROR: QEVExtensionGenerator::AddFileFromTemplate: Template data is of invalid content - missing close tag.\n";

using KindGeneratorPtr = std::unique_ptr<qev::QEVKindExtensionGenerator>;

// Each instance is a plain function with the same signature, so its address fits into
// GeneratedKind::make; the address of a constructor cannot be taken.
template <typename TGenerator>
KindGeneratorPtr MakeKindGenerator(const std::string& idName, const std::string& className, const std::string& id)
{
    return std::make_unique<TGenerator>(Qo_String(idName.c_str()), Qo_String(className.c_str()),
                                        Qo_String(id.c_str()));
}

// The five kinds as the editor knows them.
struct GeneratedKind
{
    const char* name;
    // Takes the ID name, the class name and the generated class ID, in this order. All three are
    // strings, so the compiler does not notice a swap.
    KindGeneratorPtr (*make)(const std::string&, const std::string&, const std::string&);
    // The two templates of a kind have neighbouring IDs, the header's being the odd one: 1 and 2
    // for the command, 9 and 10 for the text type.
    Qo_Int32 headerTemplate;
    Qo_Int32 sourceTemplate;
    // First part of the kind's placeholder names: "COMMAND" and "_CLASS_NAME" give
    // COMMAND_CLASS_NAME.
    const char* word;
    // Stands before the ID name in the class ID constant: "CMD_" and "MYCMD" give CMD_MYCMD_UID.
    const char* classIDPrefix;
    // What the shipped templates derive the class from.
    const char* baseClass;
};

const GeneratedKind GENERATED_KINDS[] = {
    {"command", &MakeKindGenerator<qev::QEVCommandExtensionGenerator>, 1, 2, "COMMAND", "CMD_", "CGUICommand"},
    {"layouter", &MakeKindGenerator<qev::QEVLayouterExtensionGenerator>, 3, 4, "LAYOUTER", "LYT_", "CGUILayouter"},
    {"behaviour", &MakeKindGenerator<qev::QEVBehaviourExtensionGenerator>, 5, 6, "BEHAVIOUR", "BHV_",
     "CGUIBehaviourDecorator"},
    {"control", &MakeKindGenerator<qev::QEVControlExtensionGenerator>, 7, 8, "CONTROL", "CTL_", "CGUIObject"},
    {"text type", &MakeKindGenerator<qev::QEVTextExtensionGenerator>, 9, 10, "TEXTTYPE", "TXT_", "CGUIText"},
};

// Holds the same words as GENERATED_KINDS. A new kind needs its word here as well, or its own
// values would not turn up in the expected text.
const char* const PLACEHOLDER_WORDS[] = {"COMMAND", "LAYOUTER", "BEHAVIOUR", "CONTROL", "TEXTTYPE"};
// The order counts: the expected text lists class name, ID constant, version constant, version and
// generated ID in just this sequence.
const char* const PLACEHOLDER_SUFFIXES[] = {"_CLASS_NAME", "_CLASS_ID_NAME", "_CLASS_VERSION_NAME", "_CLASS_VERSION",
                                "_CLASS_GENERATED_ID"};

const GeneratedKind& CommandGeneratedKind()
{
    // Relies on the command being the first row of the table.
    return GENERATED_KINDS[0];
}

// A project whose "SimulatorSourcePath" is the folder "player" with the
// player's two extension folders; the kinds' templates are files of the
// test's own unless a test keeps the editor's.
class QEVKindExtensionGeneratorTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().GetSettings()->SetSimulatorSourcePath(TextOf("player"));
        MakeFolder(KIND_INCLUDE_FOLDER);
        MakeFolder(KIND_SOURCE_FOLDER);
        MakeFolder("templates");
        // Cleared last, so that lines logged during the setup do not disturb the tests that expect
        // an empty log.
        m_Log.lines.clear();
    }

    // The template file becomes the general resource.
    void UseTemplate(Qo_Int32 id, const std::string& bytes)
    {
        const std::string name = "templates/" + std::to_string(id) + ".tpl";
        MakeFile(name, bytes);
        // Tests register the same ID again for their next case and expect the new file to count
        // from then on.
        Resources().RegisterGeneralResource(TextOf(name), id, false);
    }
    // No test creates this file. The ID is therefore registered, and the failure shows when
    // GenerateFiles asks for the template.
    void UseMissingTemplate(Qo_Int32 id)
    {
        Resources().RegisterGeneralResource(TextOf("templates/missing.tpl"), id, false);
    }
    static CGUIResourceManager& Resources() { return *CGUIComponentRegistry::GetInstance()->GetResourceManager(); }

    static std::string Header(const std::string& className) { return KIND_INCLUDE_FOLDER + className + ".h"; }
    static std::string Source(const std::string& className) { return KIND_SOURCE_FOLDER + className + ".cpp"; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
    // Every file below the folder, by its path in the folder.
    std::vector<std::string> FilesBelow(const std::string& folder) const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / folder))
        {
            // Folders do not count, so a project in which nothing was generated gives an empty
            // list even though SetUp created its two folders.
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), m_Dir).string());
        }
        return files;
    }
};

TEST_F(QEVKindExtensionGeneratorTest, FoldersFollowTheSimulatorSourcePath)
{
    struct Case
    {
        const char* setting;
        const char* include;
        const char* source;
    } const cases[] = {
        {"/work/player", "/work/player/Include/CustomExtension/", "/work/player/Source/CustomExtension/"},
        // As a project written on Windows names it.
        {"C:\\work\\player", "C:/work/player/Include/CustomExtension/", "C:/work/player/Source/CustomExtension/"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        // Set before the generator is made; the test does not tell whether an existing generator
        // would follow a later change. An empty setting has to give empty folders, since
        // "/Include/CustomExtension/" would lie at the root of the file system.
        Workspace().GetSettings()->SetSimulatorSourcePath(Qo_String(c.setting));
        const KindGeneratorPtr pGenerator = CommandGeneratedKind().make("MYCMD", "CMyCmd", "0x3732042B");
        EXPECT_EQ(ToUtf8(pGenerator->GetIncludeFolder()), c.include) << c.setting;
        EXPECT_EQ(ToUtf8(pGenerator->GetSourceFolder()), c.source) << c.setting;
    }
}

// For the command kind the five COMMAND lines become CMyCOMMAND, CMD_MYCOMMAND_UID,
// MYCOMMAND_VERSION, 1 and the class ID. A foreign name such as LAYOUTER_CLASS_NAME comes out as
// that name without its markers.
TEST_F(QEVKindExtensionGeneratorTest, EachKindFillsItsOwnPlaceholdersAndLeavesTheOthers)
{
    // Every placeholder name of every kind, one per line.
    std::string templateText = "<*>HEADER_DEFINE<*>\n";
    // Five words with five suffixes and HEADER_DEFINE make 26 lines.
    for (const char* word : PLACEHOLDER_WORDS)
        for (const char* suffix : PLACEHOLDER_SUFFIXES)
            templateText += std::string("<*>") + word + suffix + "<*>\n";

    for (const GeneratedKind& kind : GENERATED_KINDS)
    {
        const std::string idName = std::string("MY") + kind.word;
        const std::string className = std::string("CMy") + kind.word;
        const std::string id = ToUtf8(qev::QEVExtensionGenerator::GenerateClassID(Qo_String(className.c_str())));
        std::string expected = idName + "_H\n";
        for (const char* word : PLACEHOLDER_WORDS)
        {
            // The conversion to std::string makes this compare the characters; two const char
            // pointers would be compared by address.
            if (std::string(word) != kind.word)
            {
                for (const char* suffix : PLACEHOLDER_SUFFIXES)
                    expected += std::string(word) + suffix + "\n";
                continue;
            }
            expected += className + "\n" + kind.classIDPrefix + idName + "_UID\n" + idName + "_VERSION\n1\n" + id +
                        "\n";
        }
        UseTemplate(kind.headerTemplate, templateText);
        // The source asks for the class name alone, which shows that the second template is filled
        // by the same generator and goes to the other folder.
        UseTemplate(kind.sourceTemplate, std::string("#include \"<*>") + kind.word + "_CLASS_NAME<*>.h\"\n");

        const KindGeneratorPtr pGenerator = kind.make(idName, className, id);
        EXPECT_TRUE(pGenerator->GenerateFiles()) << kind.name;
        EXPECT_EQ(ReadFile(Header(className)), expected) << kind.name;
        EXPECT_EQ(ReadFile(Source(className)), "#include \"" + className + ".h\"\n") << kind.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

// Spells out one kind with literal results, independent of the table that the loop over the kinds
// builds its expectations from.
TEST_F(QEVKindExtensionGeneratorTest, TheCommandOfMyCmdGetsItsNamesAndVersionOne)
{
    UseTemplate(1, "#ifndef <*>HEADER_DEFINE<*>\n#define <*>COMMAND_CLASS_ID_NAME<*> <*>COMMAND_CLASS_GENERATED_ID<*>\n"
                   "#define <*>COMMAND_CLASS_VERSION_NAME<*> <*>COMMAND_CLASS_VERSION<*>\n");
    UseTemplate(2, "<*>COMMAND_CLASS_NAME<*>::<*>COMMAND_CLASS_NAME<*>()\n");
    const KindGeneratorPtr pGenerator = CommandGeneratedKind().make(
        "MYCMD", "CMyCmd", ToUtf8(qev::QEVExtensionGenerator::GenerateClassID(Qo_String("CMyCmd"))));
    // The same object answers false here and true after generating, so the answer is not fixed
    // when the generator is made.
    EXPECT_FALSE(pGenerator->FilesExist());
    EXPECT_TRUE(pGenerator->GenerateFiles());
    EXPECT_EQ(ReadFile(Header("CMyCmd")), "#ifndef MYCMD_H\n#define CMD_MYCMD_UID 0x3732042B\n#define MYCMD_VERSION 1\n");
    EXPECT_EQ(ReadFile(Source("CMyCmd")), "CMyCmd::CMyCmd()\n");
    EXPECT_TRUE(pGenerator->FilesExist());
}

TEST_F(QEVKindExtensionGeneratorTest, TemplatesAreReadAsUtf8)
{
    // The last character takes four bytes in UTF-8 and two units in 16-bit text, so the way in and
    // out must keep such pairs together.
    const std::string comment = "// Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80\n";
    UseTemplate(1, comment + "<*>COMMAND_CLASS_NAME<*>");
    UseTemplate(2, "\xEF\xBB\xBF" + comment);
    EXPECT_TRUE(CommandGeneratedKind().make("MYCMD", "CMyCmd", "0x3732042B")->GenerateFiles());
    // Each character once in UTF-8, and no byte-order mark.
    EXPECT_EQ(ReadFile(Header("CMyCmd")), comment + "CMyCmd");
    EXPECT_EQ(ReadFile(Source("CMyCmd")), comment);
}

// GenerateFiles tries both files and returns false as soon as one of them failed. A caller that
// gets false may therefore find one new file on disk.
TEST_F(QEVKindExtensionGeneratorTest, AFailedFileLeavesTheOtherOneToBeTried)
{
    const std::string good = "<*>COMMAND_CLASS_NAME<*>";
    struct Case
    {
        const char* name;
        // Null: the template resource's file is missing.
        const char* header;
        const char* source;
        // False leaves out the include folder, so the header has nowhere to go although its
        // template is fine.
        bool bHeaderFolder;
        bool bHeaderWritten;
        bool bSourceWritten;
        // The last line logged (after the resource managers' own); null for none.
        const char* lastLine;
    } const cases[] = {
        {"header template missing", nullptr, good.c_str(), true, false, true,
         "ERROR: CGUIGeneralResourceManager::ApplyInterpreter: Requested resource not found: 1. Failed to apply "
         "CGUIGeneralResourceInterpreter.\n"},
        {"source template missing", good.c_str(), nullptr, true, true, false,
         "ERROR: CGUIGeneralResourceManager::ApplyInterpreter: Requested resource not found: 2. Failed to apply "
         "CGUIGeneralResourceInterpreter.\n"},
        {"header template with a marker too many", "<*>COMMAND_CLASS_NAME<*> <*>", good.c_str(), true, false, true,
         KIND_MISSING_CLOSE_TAG},
        {"source template no UTF-8", good.c_str(), "\xFF\xFE", true, true, false,
         "ERROR: QEVExtensionGenerator::TemplateBuffer: Template resource 2 is no readable UTF-8 text.\n"},
        {"include folder missing", good.c_str(), good.c_str(), false, false, true, nullptr},
    };
    for (const Case& c : cases)
    {
        // Files of the previous case would pass for newly written ones, so the whole tree is built
        // anew.
        std::filesystem::remove_all(m_Dir / "player");
        MakeFolder(KIND_SOURCE_FOLDER);
        if (c.bHeaderFolder)
            MakeFolder(KIND_INCLUDE_FOLDER);
        c.header != nullptr ? UseTemplate(1, c.header) : UseMissingTemplate(1);
        c.source != nullptr ? UseTemplate(2, c.source) : UseMissingTemplate(2);
        m_Log.lines.clear();
        EXPECT_FALSE(CommandGeneratedKind().make("MYCMD", "CMyCmd", "0x3732042B")->GenerateFiles()) << c.name;
        EXPECT_EQ(Exists(Header("CMyCmd")), c.bHeaderWritten) << c.name;
        EXPECT_EQ(Exists(Source("CMyCmd")), c.bSourceWritten) << c.name;
        if (c.bHeaderWritten)
        {
            EXPECT_EQ(ReadFile(Header("CMyCmd")), "CMyCmd") << c.name;
        }
        if (c.bSourceWritten)
        {
            EXPECT_EQ(ReadFile(Source("CMyCmd")), "CMyCmd") << c.name;
        }
        if (c.lastLine == nullptr)
        {
            // A file that cannot be opened logs nothing; the false result is the sole sign of it.
            EXPECT_TRUE(m_Log.lines.empty()) << c.name;
        }
        else
        {
            ASSERT_FALSE(m_Log.lines.empty()) << c.name;
            EXPECT_EQ(m_Log.lines.back(), c.lastLine) << c.name;
            // Being last and occurring once means that the other, successful file added no line
            // and that the failure was not reported twice.
            EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(), c.lastLine), 1) << c.name;
        }
    }
}

// One of the two files is enough for a yes. GenerateFiles also succeeds when its files are already
// there, so asking FilesExist beforehand is up to the caller.
TEST_F(QEVKindExtensionGeneratorTest, OnlyFilesOfTheClassCountAsExisting)
{
    struct Case
    {
        const char* name;
        const char* existing;
        // True creates a folder under the name in "existing" instead of a file. A folder of that
        // name is no file of the class.
        bool bFolder;
        bool bExists;
    } const cases[] = {
        {"nothing", nullptr, false, false},
        {"the header alone", "player/Include/CustomExtension/CMyCmd.h", false, true},
        {"the source alone", "player/Source/CustomExtension/CMyCmd.cpp", false, true},
        {"another class", "player/Include/CustomExtension/COther.h", false, false},
        {"a folder of the header's name", "player/Include/CustomExtension/CMyCmd.h", true, false},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(m_Dir / "player");
        MakeFolder(KIND_INCLUDE_FOLDER);
        MakeFolder(KIND_SOURCE_FOLDER);
        if (c.existing != nullptr && c.bFolder)
            MakeFolder(c.existing);
        else if (c.existing != nullptr)
            MakeFile(c.existing, "// mine\n");
        EXPECT_EQ(CommandGeneratedKind().make("MYCMD", "CMyCmd", "0x3732042B")->FilesExist(), c.bExists) << c.name;
    }
}

TEST_F(QEVKindExtensionGeneratorTest, NamesThatAreNoIdentifiersWriteNothing)
{
    // Both templates are usable, so an empty player folder is down to the refused names and not to
    // a failed template.
    UseTemplate(1, "<*>COMMAND_CLASS_NAME<*>");
    UseTemplate(2, "<*>COMMAND_CLASS_NAME<*>");
    struct Case
    {
        const char* idName;
        const char* className;
        // The last row shows why the ID is checked too: filled in as it stands, its text would end
        // a statement and put an include line of its own into the header.
        const char* id;
        const char* line;
    } const cases[] = {
        {"MYCMD", "../../../escaped", "0x3732042B",
         "ERROR: QEVExtensionGenerator::GenerateFiles: The class name '../../../escaped' is not valid; no file is "
         "written.\n"},
        {"MYCMD", "", "0x3732042B",
         "ERROR: QEVExtensionGenerator::GenerateFiles: The class name '' is not valid; no file is written.\n"},
        {"MY CMD", "CMyCmd", "0x3732042B",
         "ERROR: QEVExtensionGenerator::GenerateFiles: The ID name 'MY CMD' is not valid; no file is written.\n"},
        {"1CMD", "CMyCmd", "0x3732042B",
         "ERROR: QEVExtensionGenerator::GenerateFiles: The ID name '1CMD' is not valid; no file is written.\n"},
        {"MYCMD", "CMyCmd", "0x1;\n#include <x>",
         "ERROR: QEVExtensionGenerator::GenerateFiles: The generated class ID '0x1;\n#include <x>' is not valid; no "
         "file is written.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_FALSE(CommandGeneratedKind().make(c.idName, c.className, c.id)->GenerateFiles()) << c.className;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.line}) << c.className;
        EXPECT_EQ(FilesBelow("player"), std::vector<std::string>{}) << c.className;
        // "../../../escaped" climbs from player/Include/CustomExtension/ three folders up to the
        // test's folder. A file written there would lie outside "player", where FilesBelow does
        // not see it.
        EXPECT_FALSE(Exists("escaped.h") || Exists("escaped.cpp")) << c.className;
    }
}

// The editor's own templates, general resources 1 to 10 as the editor
// registers them, give a class of each kind with its names; a second run
// writes the same files.
TEST_F(QEVKindExtensionGeneratorTest, TheShippedTemplatesGiveAClassOfEachKind)
{
    for (const GeneratedKind& kind : GENERATED_KINDS)
    {
        const std::string idName = std::string("MY") + kind.word;
        const std::string className = std::string("CMy") + kind.word;
        const std::string id = ToUtf8(qev::QEVExtensionGenerator::GenerateClassID(Qo_String(className.c_str())));
        // No UseTemplate call comes before this, so the templates the editor registers stay in
        // force.
        const KindGeneratorPtr pGenerator = kind.make(idName, className, id);
        ASSERT_TRUE(pGenerator->GenerateFiles()) << kind.name;
        const std::string header = ReadFile(Header(className));
        const std::string source = ReadFile(Source(className));
        // Searched for as whole pieces of text, with their line ends. The first spans two lines,
        // so the guard's #define must directly follow its #ifndef.
        const std::vector<std::string> headerLines = {
            "#ifndef " + idName + "_H\n#define " + idName + "_H\n",
            std::string("constexpr Qo_Int32 ") + kind.classIDPrefix + idName + "_UID = " + id + ";\n",
            "constexpr Qo_UInt32 " + idName + "_VERSION = 1;\n",
            "class " + className + " : public " + kind.baseClass + "\n",
        };
        for (const std::string& line : headerLines)
        {
            EXPECT_NE(header.find(line), std::string::npos) << kind.name << ": " << line;
        }
        EXPECT_NE(source.find("#include \"" + className + ".h\"\n"), std::string::npos) << kind.name;
        EXPECT_NE(source.find(className + "::" + className + "()"), std::string::npos) << kind.name;
        // A misspelt placeholder in a template would not be caught here, because an unknown name
        // loses its markers as well; it is the searches above that notice it.
        EXPECT_EQ(header.find("<*>"), std::string::npos) << kind.name;
        EXPECT_EQ(source.find("<*>"), std::string::npos) << kind.name;

        // Runs over the files just written. Equal content shows that nothing is appended and that
        // the text does not depend on the run.
        ASSERT_TRUE(pGenerator->GenerateFiles()) << kind.name;
        EXPECT_EQ(ReadFile(Header(className)), header) << kind.name;
        EXPECT_EQ(ReadFile(Source(className)), source) << kind.name;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
