/*
 * Runs whole TouchGFX imports inside the editor and compares what they leave behind: the open
 * project, the message boxes, the log lines, the files on disk and the text, font and export
 * settings. A test writes a small project with WriteProject, starts the import through Import or
 * through the File > Open dialog, lets the command handler work off its queue and then reads the
 * workspace. Boxes and log lines gather in the fixture's m_Boxes and m_Log, so a test that imports
 * repeatedly clears them before comparing. The import folder also outlasts a single import, and a
 * project name already taken there gets a numbered suffix.
 */
#include "TouchGfxImportTest.h"

#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "CTouchGfxImporter.h"
#include "ConfirmSaveProjectCmd.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "QEVFileDialogLayout.h"
#include "ShownFileDialog.h"
#include "TextIDManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace touchgfx_import_test
{

// The error box and the success box with its folder, as noted.
const char* const ERROR_BOX = "522 T750/T472";
// The folder follows the message text with nothing between and ends in a slash: "/h/App" gives
// "521 T719/T471/h/App/".
std::string SuccessBox(const std::filesystem::path& folder)
{
    return "521 T719/T471" + folder.string() + "/";
}

std::string TextIn(qev::TextIDManager& texts, const char* pSet, const char* pName)
{
    const auto& set = texts.GetPropertyMap(Qo_String(pSet));
    const auto found = set.find(Qo_String(pName));
    return found == set.end() ? std::string("<none>") : ToUtf8(found->second.GetText());
}

// Keeps the order in which the manager hands out the names; callers compare whole vectors, so a
// change of order fails them too.
std::vector<std::string> SetNames(qev::TextIDManager& texts)
{
    std::vector<std::string> names;
    for (const Qo_String& name : texts.GetSetNames())
        names.push_back(ToUtf8(name));
    return names;
}

// The library's own text for what it makes of the bytes.
std::string LibraryError(const std::string& json)
{
    // The expected log line is built from the message that the linked library throws for the same
    // bytes, so the test does not depend on the wording or position details of its parse errors.
    try
    {
        nlohmann::json value;
        std::istringstream in(json);
        in >> value;
    }
    catch (const nlohmann::json::exception& e)
    {
        return e.what();
    }
    // Reached only when the bytes do parse; there is then no message to compare with.
    return std::string();
}

using TouchGfxImportDriverTest = TouchGfxImportTest;

TEST_F(TouchGfxImportDriverTest, AMissingProjectFileDoesNothingAtAll)
{
    Import("tgfx/missing.touchgfx");
    EXPECT_EQ(OpenName(), "List");
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    // The import folder must not appear as a side effect: a missing file is noticed before
    // anything is created.
    EXPECT_FALSE(std::filesystem::exists(ImportFolder()));
}

// Files that make no project leave the open one open, untouched, and say so.
TEST_F(TouchGfxImportDriverTest, FilesThatMakeNoProjectShowTheErrorBox)
{
    struct Case
    {
        const char* name;
        std::string json;
        std::string line; // the log line
    };
    // Shared by three cases, since only an "Application" that is an object and a direct member of
    // the root counts. One nested in "Project", one that is a string, and one inside a root array
    // all end with this line.
    const std::string noApplication = "ERROR: CTouchGfxImporter::Import: '" + PathOf("tgfx/app.touchgfx") +
                                      "' holds no \"Application\" object.\n";
    // The 200 opening brackets are never closed. The limit of 100 levels is passed long before the
    // text ends, so the depth error is logged and not a complaint about the missing ends.
    std::string deep = "{\"Application\": {\"Name\": \"Deep\", \"Screens\": ";
    for (int i = 0; i < 200; ++i)
        deep += "[";
    const Case cases[] = {
        {"not JSON", "this is no JSON", "ERROR: parsing exception: " + LibraryError("this is no JSON") + "\n"},
        {"Width a string", R"({"Application": {"Name": "App", "Width": "480", "Height": 272}})",
         "ERROR: parsing exception: [json.exception.type_error.302] type must be number, but is string\n"},
        {"Name a number", R"({"Application": {"Name": 7}})",
         "ERROR: parsing exception: [json.exception.type_error.302] type must be string, but is number\n"},
        {"no Application", R"({"Project": {"Application": {"Name": "Inner"}}})", noApplication},
        {"Application no object", R"({"Application": "App"})", noApplication},
        {"an array", R"([{"Application": {"Name": "App"}}])", noApplication},
        {"too deep", deep,
         "ERROR: parsing exception: [json.exception.out_of_range.406] the project file nests deeper than 100 "
         "levels\n"},
    };
    for (const Case& c : cases)
    {
        // Both lists are compared whole below, so entries left from the case before would make
        // this one fail.
        m_Log.lines.clear();
        m_Boxes.clear();
        WriteProject(c.json);
        Import();
        EXPECT_EQ(OpenName(), "List") << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.line}) << c.name;
        EXPECT_EQ(m_Boxes, std::vector<std::string>{ERROR_BOX}) << c.name;
        // Nothing removes this folder between the cases, so it must stay absent through all of
        // them.
        EXPECT_FALSE(std::filesystem::exists(ImportFolder())) << c.name;
    }
}

TEST_F(TouchGfxImportDriverTest, AnApplicationBecomesASavedProjectInTheImportFolder)
{
    // The lines joined without their ends; what follows the first value is
    // not read.
    WriteProject("{\"Application\":\r\n {\"Width\": 480,\n \"Height\": 272}}\n trailing text", "<TextDatabase/>");
    Import();
    // The JSON has no "Name", so the project takes this default for its name, its folder and its
    // .qvp file.
    const std::filesystem::path folder = ImportFolder() / "name not set";
    EXPECT_EQ(OpenName(), "name not set");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "name not set.qvp"));
    EXPECT_EQ(ToUtf8(Workspace().GetWorkspaceDirectory()), folder.string() + "/");
    EXPECT_EQ(m_Boxes, std::vector<std::string>{SuccessBox(folder)});
    EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << ::testing::PrintToString(m_Log.lines);
    qev::ExportConfiguration& configuration = Workspace().GetSettings()->GetActiveExportConfiguration();
    EXPECT_EQ(configuration.GetScreenWidth(), 480);
    EXPECT_EQ(configuration.GetScreenHeight(), 272);

    // Again: the first import's folder, with what the user changed there,
    // stays as it is; the project goes into a folder of a new name beside
    // it, and the project open goes unasked.
    MakeFile("home/workspace_import/name not set/mine.txt", "the user's");
    // Taken before the imports are repeated and compared at the end, to show that the first
    // project's file keeps its content while its neighbours are made.
    const std::string settings = ReadFile("home/workspace_import/name not set/name not set.qvp");
    m_Boxes.clear();
    // The number is the first one free: the second import finds the plain name taken and uses _2,
    // the third finds _2 taken as well and uses _3. The project's name and its .qvp file carry the
    // suffix, not just the folder.
    for (const char* pAgain : {"name not set_2", "name not set_3"})
    {
        Import();
        EXPECT_EQ(OpenName(), pAgain);
        EXPECT_TRUE(std::filesystem::is_regular_file(ImportFolder() / pAgain / (std::string(pAgain) + ".qvp")));
        EXPECT_EQ(m_Boxes, std::vector<std::string>{SuccessBox(ImportFolder() / pAgain)});
        m_Boxes.clear();
    }
    EXPECT_EQ(ReadFile("home/workspace_import/name not set/mine.txt"), "the user's");
    EXPECT_EQ(ReadFile("home/workspace_import/name not set/name not set.qvp"), settings);
    EXPECT_FALSE(LinesStartingWith("INFO: CTouchGfxImporter::Import: '" + folder.string() +
                                   "' exists: the project is imported into '" + folder.string() + "_2'.\n")
                     .empty())
        << ::testing::PrintToString(m_Log.lines);
}

// File > Open goes by the file's extension, whatever file type the chooser
// shows: a ".touchgfx" file typed, or chosen from the list that a typed
// filter shows, while the type is still "QEV Projects", is imported.
TEST_F(TouchGfxImportDriverTest, FileOpenImportsATouchGfxFileWhileTheTypeIsStillQevProjects)
{
    struct Case
    {
        const char* name;
        const char* pProject;
        bool bChosenFromTheList;
    };
    const Case cases[] = {{"the whole path typed", "Typed", false}, {"chosen from the list", "Chosen", true}};
    for (const Case& c : cases)
    {
        // The two cases use different names, so neither gets a numbered folder, and the name of
        // the project open from the first case cannot pass for the second's.
        WriteProject(std::string("{\"Application\": {\"Name\": \"") + c.pProject + "\", \"Width\": 320, \"Height\": 240}}",
                     "<TextDatabase/>");
        m_Boxes.clear();
        qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_OPEN_PROJECT).Do();
        // The dialog comes up through the command queue, so it can be looked up only after these
        // turns.
        for (int turn = 0; turn < 2; ++turn)
            Handler().Process();
        qev::QEVFileDialog* pDialog = LastShownFileDialog(CGUI::GetInstance());
        ASSERT_NE(pDialog, nullptr) << c.name;
        ASSERT_NE(pDialog->GetLayout(), nullptr) << c.name;
        // Confirms the premise of the test: the first file type is still selected when the
        // .touchgfx file is opened.
        EXPECT_EQ(pDialog->GetLayout()->GetFileTypeComboBox()->GetSelection(), 0) << c.name;
        CGUIInputField& name = *pDialog->GetLayout()->GetFileNameField();
        if (c.bChosenFromTheList)
        {
            // The order matters. The folder comes first, then the "*" filter that brings the
            // .touchgfx file into the list, then the selection. UpdateNameField last puts the
            // chosen file's name into the field, which until then holds the typed "*".
            pDialog->ChangeDirectory(TextOf("tgfx"));
            name.SetText(Utf8Text("*"));
            ASSERT_TRUE(pDialog->ApplyTypedFilter()) << c.name;
            pDialog->SetSelection({Utf8Text("app.touchgfx")});
            pDialog->UpdateNameField();
        }
        else
        {
            name.SetText(TextOf("tgfx/app.touchgfx"));
        }
        EXPECT_TRUE(pDialog->DoClick()) << c.name;
        // The click only starts the import; what it queues needs further turns, the same number as
        // the fixture's Import gives it.
        for (int turn = 0; turn < 40; ++turn)
            Handler().Process();
        EXPECT_EQ(OpenName(), c.pProject) << c.name;
        EXPECT_EQ(m_Boxes, std::vector<std::string>{SuccessBox(ImportFolder() / c.pProject)}) << c.name;
    }
}

// File > Open with the path of a file that is not there says so, and the
// name field keeps the name typed; nothing is imported.
TEST_F(TouchGfxImportDriverTest, FileOpenWithATypedPathToAMissingFileSaysItIsMissing)
{
    // A valid project lies beside the missing one. Were it opened by mistake, the open name would
    // be "There" and an import folder would exist.
    WriteProject(R"({"Application": {"Name": "There", "Width": 320, "Height": 240}})");
    const std::string missing = PathOf("tgfx/missing.touchgfx");
    qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_OPEN_PROJECT).Do();
    for (int turn = 0; turn < 2; ++turn)
        Handler().Process();
    qev::QEVFileDialog* pDialog = LastShownFileDialog(CGUI::GetInstance());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->GetLayout(), nullptr);
    CGUIInputField& name = *pDialog->GetLayout()->GetFileNameField();
    name.SetText(Utf8Text(missing));
    EXPECT_TRUE(pDialog->DoClick());
    // Runs the command handler and the GUI in turn, so that the box is shown and the dialog has
    // had the chance to react before its state is read.
    for (int turn = 0; turn < 4; ++turn)
    {
        Handler().Process();
        m_pGui->RunOnce();
    }
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T908" + missing});
    EXPECT_EQ(LastShownFileDialog(CGUI::GetInstance()), pDialog);
    // Only the file name stays in the field; the folder part of the typed path is gone from it.
    EXPECT_EQ(ToUtf8(name.GetText()), "missing.touchgfx");
    EXPECT_EQ(OpenName(), "List");
    EXPECT_FALSE(std::filesystem::exists(ImportFolder()));
}

TEST_F(TouchGfxImportDriverTest, TheApplicationsSettingsGoIntoTheExportConfiguration)
{
    struct Case
    {
        const char* application;
        int iWidth;
        int iHeight;
        const char* prefix;
    };
    // The application's own Width and Height win when both are there: 800 by 480 despite a
    // Resolution. With Height missing, Resolution supplies both values, and 240.9 is cut to 240.
    // With neither pair complete the size is 0 by 0, even though Height says 480. UIPath gets a
    // closing slash unless it has one.
    const Case cases[] = {
        {R"("Width": 800, "Height": 480, "Resolution": {"Width": 1, "Height": 2})", 800, 480, ""},
        {R"("Width": 800, "Resolution": {"Width": 320, "Height": 240.9})", 320, 240, ""},
        // Beyond the range: the nearest limit, as every member reads.
        {R"("Width": 4294967296, "Height": 1e300})", 2147483647, 2147483647, ""},
        {R"("Height": 480, "UIPath": "ui")", 0, 0, "ui/"},
        {R"("UIPath": "gui/")", 0, 0, "gui/"},
    };
    for (const Case& c : cases)
    {
        // The cases share one project name. Without this the second would be imported as
        // "Settings_2" and the name check would stop the test.
        std::filesystem::remove_all(ImportFolder());
        WriteProject(std::string(R"({"Application": {"Name": "Settings", )") + c.application + "}}");
        Import();
        ASSERT_EQ(OpenName(), "Settings") << c.application;
        qev::ExportConfiguration& configuration = Workspace().GetSettings()->GetActiveExportConfiguration();
        EXPECT_EQ(configuration.GetScreenWidth(), c.iWidth) << c.application;
        EXPECT_EQ(configuration.GetScreenHeight(), c.iHeight) << c.application;
        EXPECT_EQ(ToUtf8(configuration.GetResourcePathPrefix()), c.prefix) << c.application;
    }
}

// Nothing is written outside the import folder: such a name is refused as
// an empty one is, after the open project was closed.
TEST_F(TouchGfxImportDriverTest, ANameThatIsNoFolderNameIsRefused)
{
    // The third name passes through two levels of escaping: the C++ literal yields two
    // backslashes, which JSON reads as one, so the importer sees a, a single backslash and b.
    const char* const names[] = {"../Escaped", "a/b", "a\\\\b", "..", "."};
    for (const char* pName : names)
    {
        m_Log.lines.clear();
        m_Boxes.clear();
        WriteProject(std::string(R"({"Application": {"Name": ")") + pName + R"("}})");
        Import();
        EXPECT_TRUE(Workspace().IsUninitialized()) << pName;
        EXPECT_TRUE(m_Boxes.empty()) << pName;
        EXPECT_EQ(LinesStartingWith("ERROR: CTouchGfxImporter::Import: The application name '").size(), 1u)
            << pName << ::testing::PrintToString(m_Log.lines);
        // The folder itself is made before the name is refused, so the check is that it is empty,
        // not that it is absent.
        EXPECT_TRUE(std::filesystem::is_empty(ImportFolder())) << pName;
        // Where "../Escaped" would end up if it were joined to the import folder unchecked.
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "home/Escaped")) << pName;
    }
    // An empty name is the workspace's to refuse.
    m_Log.lines.clear();
    WriteProject(R"({"Application": {"Name": ""}})");
    Import();
    EXPECT_TRUE(Workspace().IsUninitialized());
    EXPECT_EQ(LinesStartingWith("ERROR: Workspace::Create: Path or name is empty.").size(), 1u)
        << ::testing::PrintToString(m_Log.lines);
    // Not cleared since the loop, whose last round already left it empty.
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(TouchGfxImportDriverTest, TheEasingTableMapsTouchGfxEasings)
{
    const CTouchGfxImporter importer;
    struct Case
    {
        const char* easing;
        const char* option;
        int iType;
    };
    // An option that is none of In, Out and InOut gives 0, as "OutIn" and the empty one show.
    const Case cases[] = {
        {"Back", "InOut", 36}, {"Sine", "In", 2},     {"Bounce", "InOut", 40}, {"Cubic", "InOut", 12},
        {"Linear", "Out", 1},  {"Quad", "OutIn", 0},  {"Elastic", "", 0},      {"", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(importer.GetEasingType(c.easing, c.option), c.iType) << c.easing << c.option;
}

// --- texts, translations, languages and fonts -------------------------------

using TouchGfxImportTextsTest = TouchGfxImportTest;

TEST_F(TouchGfxImportTextsTest, TranslationsBecomeTextIDsInASetPerLanguage)
{
    WriteProject(R"({"Application": {"Name": "Texts", "SelectedStartupLanguage": ""}})",
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                 "<TextDatabase>\n"
                 "  <Translation Language=\"fr\">dropped: no text before it</Translation>\n"
                 "  <Texts><TextGroup Id=\"Group\">\n"
                 "    <Text Id=\"T1\" TypographyId=\"Default\">\n"
                 "      <Translation Language=\"fr\">un</Translation>\n"
                 "    </Text>\n"
                 "    <Text Id=\"T2\" TypographyId=\"Large\">\n"
                 "      <Translation Language=\"fr\">deux</Translation>\n"
                 "      <Translation Language=\"DE\">zwei</Translation>\n"
                 "    </Text>\n"
                 "    <Text Id=\"Lines\"><Translation Language=\"fr\">a&#13;&#10;b\r\nc</Translation></Text>\n"
                 "    <Text Id=\"Last\"><Translation Language=\"fr\"> kept <!--the comment--></Translation></Text>\n"
                 "    <Text Id=\"caf\xC3\xA9\"><Translation Language=\"fr\">caf\xC3\xA9</Translation></Text>\n"
                 "    <Text Id=\"Untranslated\"/>\n"
                 "  </TextGroup></Texts>\n"
                 "</TextDatabase>\n");
    Import();
    // Stops the test on any other name, because the managers read below belong to whichever
    // project is open.
    ASSERT_EQ(OpenName(), "Texts");
    qev::TextIDManager& texts = *Workspace().GetTextIDM();
    // The translation placed before the first Text creates no ID; the sets come from the languages
    // of those inside a Text.
    EXPECT_EQ(SetNames(texts), (std::vector<std::string>{"DE", "fr"}));
    EXPECT_EQ(TextIn(texts, "fr", "TXTI_T1"), "un");
    // DE came after T1's ID was made.
    EXPECT_EQ(TextIn(texts, "DE", "TXTI_T1"), "text not set");
    EXPECT_EQ(TextIn(texts, "fr", "TXTI_T2"), "deux");
    EXPECT_EQ(TextIn(texts, "DE", "TXTI_T2"), "zwei");
    // An XML reader turns a raw CR LF into a single LF but keeps one written as character
    // references. The first break therefore stays \r\n and the second becomes \n, both stored as
    // backslash escapes.
    EXPECT_EQ(TextIn(texts, "fr", "TXTI_LINES"), "a\\r\\nb\\nc");
    EXPECT_EQ(TextIn(texts, "fr", "TXTI_LAST"), "the comment");
    // IDs are upper-cased, and each byte outside the plain letters becomes an underscore: the
    // accented letter is two bytes in UTF-8, hence two underscores. The text itself keeps its
    // bytes.
    EXPECT_EQ(TextIn(texts, "fr", "TXTI_CAF__"), "caf\xC3\xA9");
    EXPECT_EQ(TextIn(texts, "fr", "TXTI_UNTRANSLATED"), "<none>");
    // The first language in byte order, upper case first.
    EXPECT_EQ(ToUtf8(texts.GetReferenceLanguage()), "DE");
    EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << ::testing::PrintToString(m_Log.lines);
    // Read back from disk, to show that the language was saved with the project and not merely set
    // in memory.
    const std::string configuration = ReadFile("home/workspace_import/Texts/ExportConfig.xml");
    EXPECT_NE(configuration.find("<Language>DE</Language>"), std::string::npos) << configuration;
}

TEST_F(TouchGfxImportTextsTest, WithoutTranslationsTheProjectKeepsItsDefaultLanguage)
{
    // Three ways to end up without translations: no database file at all, since WriteProject
    // writes none for an empty string; a text with no translation; and XML whose Text element is
    // not closed.
    const std::string databases[] = {
        "",
        "<TextDatabase><Texts><Text Id=\"T1\"/></Texts></TextDatabase>",
        "<TextDatabase><Texts><Text Id=\"T1\"></TextDatabase>",
    };
    for (const std::string& database : databases)
    {
        // WriteProject does not delete an older texts.xml, so a case without a database needs the
        // source folder emptied first.
        std::filesystem::remove_all(m_Dir / "tgfx");
        std::filesystem::remove_all(ImportFolder());
        WriteProject(R"({"Application": {"Name": "Plain", "SelectedStartupLanguage": "fr"}})", database);
        Import();
        ASSERT_EQ(OpenName(), "Plain") << database;
        qev::TextIDManager& texts = *Workspace().GetTextIDM();
        // The startup language "fr" in the project file does not create a set by itself.
        EXPECT_EQ(SetNames(texts), std::vector<std::string>{"Default"}) << database;
        EXPECT_EQ(ToUtf8(texts.GetReferenceLanguage()), "Default") << database;
        const std::string configuration = ReadFile("home/workspace_import/Plain/ExportConfig.xml");
        EXPECT_NE(configuration.find("<Language>Default</Language>"), std::string::npos) << configuration;
    }
}

// A text database that cannot be read is named in the result box and the
// log, as an unreadable workbook is: the project is made without its texts.
TEST_F(TouchGfxImportTextsTest, AnUnreadableTextDatabaseIsNamedInTheResultBoxAndTheLog)
{
    WriteProject(R"({"Application": {"Name": "Broken"}})", "<TextDatabase><Texts><Text Id=\"T1\"></TextDatabase>");
    Import();
    ASSERT_EQ(OpenName(), "Broken");
    const std::string database = PathOf("tgfx/assets/texts/texts.xml");
    // The usual success text comes first; the note on the database follows on a new line with its
    // full path.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{SuccessBox(ImportFolder() / "Broken") + "\nT756" + database});
    const std::vector<std::string> errors = LinesStartingWith("ERROR: ");
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(m_Log.lines);
    // Compares only the start of the line; what follows the colon is the reason given for the
    // failure and is left open.
    EXPECT_EQ(errors[0].rfind("ERROR: CTouchGfxImporter::Import: The text database '" + database + "' cannot be read: ", 0),
              0u)
        << errors[0];
}

TEST_F(TouchGfxImportTextsTest, TypographiesBecomeFontIDsWithTheirFilesCopied)
{
    CopyFont("DejaVuSans.ttf");
    // The source sits in a subfolder, while the copy is expected directly in the project's fonts
    // folder, without "sub".
    CopyFont("sub/Bold.ttf", "DejaVuSans-Bold.ttf");
    MakeFile("outside.ttf", "not a font");
    WriteProject(R"({"Application": {"Name": "Fonts"}})",
                 "<TextDatabase><Typographies>\n"
                 "  <Typography Id=\"Default\" Font=\"DejaVuSans.ttf\" Size=\" 20px\"/>\n"
                 "  <Typography Id=\"Large\" Font=\"DejaVuSans.ttf\" Size=\"0x30\"/>\n"
                 "  <Typography Id=\"Bold\" Font=\"sub/Bold.ttf\" Size=\"-\"/>\n"
                 "  <Typography Id=\"NoFont\" Size=\"12\"/>\n"
                 "  <Typography Id=\"Up\" Font=\"../../outside.ttf\" Size=\"12\"/>\n"
                 "  <Typography Id=\"Root\" Font=\"/etc/hostname\" Size=\"12\"/>\n"
                 "  <Typography Id=\"Gone\" Font=\"missing.ttf\" Size=\"12\"/>\n"
                 "</Typographies></TextDatabase>");
    Import();
    ASSERT_EQ(OpenName(), "Fonts");
    qev::FontIDManager& fonts = *Workspace().GetFontIDM();
    struct Case
    {
        const char* name;
        bool bExists;
        unsigned uiSize;
    };
    // A size is read as leading digits after any blanks: " 20px" gives 20, "0x30" stops at the x
    // and gives 0, and "-" has no digits and gives 0. A size of 0 does not prevent the ID, but a
    // font file that cannot be imported does. A typography without a Font makes no ID either, and
    // logs no error.
    const Case cases[] = {
        {"FNTI_DEFAULT", true, 20}, {"FNTI_LARGE", true, 0}, {"FNTI_BOLD", true, 0},  {"FNTI_NOFONT", false, 0},
        {"FNTI_UP", false, 0},      {"FNTI_ROOT", false, 0}, {"FNTI_GONE", false, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(fonts.HasName(Qo_String(c.name)), c.bExists) << c.name;
        qev::FontResourceProperties record;
        if (c.bExists && fonts.GetFontProperties(Qo_String(c.name), record))
        {
            EXPECT_EQ(record.GetSize(), c.uiSize) << c.name;
        }
    }
    const std::filesystem::path projectFonts = ImportFolder() / "Fonts/fonts";
    EXPECT_TRUE(std::filesystem::is_regular_file(projectFonts / "DejaVuSans.ttf"));
    EXPECT_TRUE(std::filesystem::is_regular_file(projectFonts / "Bold.ttf"));
    EXPECT_FALSE(std::filesystem::exists(projectFonts / "outside.ttf"));
    EXPECT_FALSE(std::filesystem::exists(projectFonts / "hostname"));
    // Paths that leave the fonts folder fail as a missing file does.
    EXPECT_EQ(LinesStartingWith("ERROR: exception thrown during font-import of"),
              (std::vector<std::string>{"ERROR: exception thrown during font-import of../../outside.ttf\n",
                                        "ERROR: exception thrown during font-import of/etc/hostname\n",
                                        "ERROR: exception thrown during font-import ofmissing.ttf\n"}));
    // The project is made all the same.
    EXPECT_EQ(m_Boxes, std::vector<std::string>{SuccessBox(ImportFolder() / "Fonts")});
}

} // namespace touchgfx_import_test
