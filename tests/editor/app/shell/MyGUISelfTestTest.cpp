/*
 * Runs the editor's self test against a home directory inside the test's folder and checks what it
 * leaves in memory, on disk and in the log. The fixture redirects the environment before an editor
 * starts and offers helpers that turn folders, names and log lines into comparable values. One
 * shared check describes a complete run and is applied to two runs in the same home. The remaining
 * tests cover the reuse of existing folders, a run that stops halfway for lack of sounds, and
 * starts that fail because the test workspace cannot be used.
 */
#include "MyGUITestSupport.h"

#include "CGUIException.h"
#include "DialogListController.h"
#include "EditorPaths.h"
#include "LogCapture.h"
#include "ObjectIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "QEVFixedNames.h"
#include "ScopedEnvironmentVariable.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// The self test with the user's home and settings in the test's folder.
class MyGUISelfTest : public MyGUITest
{
protected:
    // Below the test's folder.
    static inline const std::string PROJECT = "home/QEV_TestWorkspace/TestGUI";

    // The base set-up has to run first, because the lines after it already use m_pEditor and the
    // test's folder. The variables must be in place before a test calls Start.
    void SetUp() override
    {
        MyGUITest::SetUp();
        // The project's images get table entries of their own.
        m_pEditor->Gfx().growImageTable = true;
        m_pHome = std::make_unique<ScopedEnvironmentVariable>("HOME", PathOf("home").c_str());
        // By the XDG convention a set XDG_CONFIG_HOME takes precedence over .config below HOME, so
        // redirecting HOME alone could still reach the settings of the user who runs the tests.
        m_pConfig = std::make_unique<ScopedEnvironmentVariable>("XDG_CONFIG_HOME", PathOf("home/.config").c_str());
    }
    // The base class tears down while both variables still name the test's folder, so anything
    // written at that point stays inside it. The variables then go in the reverse order of their
    // creation.
    void TearDown() override
    {
        MyGUITest::TearDown();
        m_pConfig.reset();
        m_pHome.reset();
    }

    // A sorted set makes two snapshots comparable, since directory_iterator gives no fixed order.
    // Sub-folders are listed by name but not entered, and a missing folder throws.
    std::set<std::string> Files(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The project folder's sub-folder of the kind, below the test's folder.
    static std::string ProjectFolder(int kind) { return PROJECT + "/" + qev::WORKSPACE_FILE_NAMES[kind]; }

    // Keeps the order of the names, so comparisons with the result check the order as well.
    static std::vector<std::string> Texts(const std::vector<Qo_String>& names)
    {
        std::vector<std::string> texts;
        for (const Qo_String& name : names)
            texts.push_back(ToUtf8(name));
        return texts;
    }

    // Which of the dialogs the project folder has a file of.
    std::vector<std::string> DialogFiles() const
    {
        std::vector<std::string> names;
        // The result follows the order of this list, not that of the disk. "aaa" and
        // "removal_test" are probed so that a file left under either name shows up in the
        // comparison; a file with a name outside the list goes unnoticed.
        for (const char* name : {"HelloVeltra", "aaa", "removal_test", "test_dialog"})
            if (std::filesystem::is_regular_file(m_Dir / PROJECT / (std::string(name) + ".xml")))
                names.push_back(name);
        return names;
    }

    // The error lines of the run but those that every start-up and fresh
    // project of the tests logs: the requests of the editor's images that
    // are not registered yet, and the languages' preview fonts, which name
    // the standard font that is not registered either and then the last
    // font (there is none yet).
    std::vector<std::string> ErrorLines() const
    {
        std::vector<std::string> errors;
        // rfind with position 0 is a prefix test. The image message is matched by a part of it
        // because its ID varies, while the two font messages must match whole, so a failed lookup
        // of another name still counts as an error.
        for (const std::string& line : m_Log.lines)
            if (line.rfind("ERROR: ", 0) == 0 &&
                line.find("RequestImageResource: No path is set for image ID ") == std::string::npos &&
                line != "ERROR: IDManager::GetID: No ID for name 'FNT_DEFAULT' found.\n" &&
                line != "ERROR: IDManager::GetID: No ID for name '' found.\n")
                errors.push_back(line);
        return errors;
    }

    // What every run that reaches the end leaves: the project's IDs, sets,
    // dialogs and files.
    void ExpectTestProject(qev::MyGUI& gui, const std::string& run)
    {
        // The log must have been cleared before the run, or lines of an earlier run would be
        // judged here too. The ASSERT checks below leave just this function; the caller goes on.
        EXPECT_FALSE(Logged("ERROR: MyGUI::AddTestResources: Dialog renaming test failed.\n")) << run;
        EXPECT_FALSE(Logged("ERROR: MyGUI::AddTestResources: Dialog removal test failed.\n")) << run;
        EXPECT_FALSE(Logged("ERROR: Exception thrown\n")) << run;

        qev::Workspace& workspace = *gui.GetWorkspace();
        qev::QEVDialogManager* pList = workspace.GetDialogManager();
        EXPECT_EQ(Texts(pList->GetDialogNames()), (std::vector<std::string>{"HelloVeltra", "test_dialog"})) << run;
        qev::DialogListController* pDialogs = gui.GetQEVController()->GetDialogListController();
        EXPECT_EQ(ToUtf8(pDialogs->GetCurrentDialogName()), "test_dialog") << run;
        ASSERT_NE(pDialogs->GetCurrentDialog(), nullptr) << run;
        EXPECT_EQ(pDialogs->GetCurrentDialog()->GetWidth(), 600.0f) << run;
        EXPECT_EQ(pDialogs->GetCurrentDialog()->GetHeight(), 400.0f) << run;
        EXPECT_EQ(pDialogs->GetCurrentDialog()->GetObjectID(),
                  workspace.GetObjectIDM()->GetID(Qo_String("OBJ_TEST_DIALOG"), false))
            << run;

        struct Sets
        {
            qev::IDManagerKind_t kind;
            std::vector<const char*> names;
            const char* active;
        };
        const Sets sets[] = {
            {qev::KIND_IMAGE, {"Default", "SecondSet"}, "Default"},
            {qev::KIND_TEXT, {"English", "German"}, "English"},
            {qev::KIND_FONT, {"FreeTypeSet", "GDI", "GDISet2"}, "FreeTypeSet"},
            {qev::KIND_SOUND, {"Default", "sounds2"}, "Default"},
        };
        for (const Sets& s : sets)
        {
            // The kind selects the manager, so one loop covers the four kinds. The expected names
            // are turned into strings first, because comparing the char pointers would compare
            // addresses.
            const qev::IDManager* pManager = workspace.GetIDManager(s.kind);
            EXPECT_EQ(Texts(pManager->GetSetNames()), std::vector<std::string>(s.names.begin(), s.names.end()))
                << run << ", kind " << s.kind;
            EXPECT_EQ(ToUtf8(pManager->GetActiveSetName()), s.active) << run << ", kind " << s.kind;
        }
        const auto& german = workspace.GetTextIDM()->GetPropertyMap(Qo_String("German"));
        // Asserted before the lookup below, since at() throws on a missing key and the failure
        // would then lose its run label.
        ASSERT_EQ(german.count(Qo_String("TXT_QUIT")), 1u) << run;
        EXPECT_EQ(ToUtf8(german.at(Qo_String("TXT_QUIT")).GetText()), "Beenden") << run;

        // Added and removed again, or kept.
        struct Held
        {
            qev::IDManagerKind_t kind;
            const char* name;
            bool bHeld;
        };
        // Pairs such as OBJ_OBJECT1 (gone) and OBJ_OBJECT2 (kept) show that a removal takes out
        // the one name and leaves its neighbour.
        const Held ids[] = {
            {qev::KIND_OBJECT, "OBJ_OBJECT1", false},      {qev::KIND_OBJECT, "OBJ_OBJECT2", true},
            {qev::KIND_OBJECT, "OBJ_BTN_QUIT", true},      {qev::KIND_IMAGE, "IMG_IMAGE1", true},
            {qev::KIND_IMAGE, "IMG_IMAGE2", false},        {qev::KIND_IMAGE, "IMG_GLOGO", true},
            {qev::KIND_FONT, "FNT_FONT3_COND", false},     {qev::KIND_FONT, "FNT_FONT5_EL", true},
            {qev::KIND_FONT, "FNT_GOTHIC72", true},        {qev::KIND_TEXT, "TXT_REMOVE", false},
            {qev::KIND_TEXT, "TXT_HELLOVELTRA", true},     {qev::KIND_SOUND, "1", true},
        };
        for (const Held& id : ids)
            EXPECT_EQ(workspace.GetIDManager(id.kind)->HasName(Qo_String(id.name)), id.bHeld) << run << ", " << id.name;

        // The copies of the resources directory's files; the project is
        // saved with its two dialogs only.
        struct Copy
        {
            // Index into WORKSPACE_FILE_NAMES, resolved by ProjectFolder.
            int folderKind;
            const char* source; // below the resources directory
        };
        const Copy copies[] = {
            {qev::WORKSPACE_IMAGES_FOLDER, "Images/Default/Icons/MessageBox/x_shield.png"},
            {qev::WORKSPACE_IMAGES_FOLDER, "Images/Default/Icons/Icon_Bilder.png"},
            {qev::WORKSPACE_IMAGES_FOLDER, "Images/Default/Icons/Icon_Editor.png"},
            {qev::WORKSPACE_FONTS_FOLDER, "Fonts/Default/DejaVuSans.ttf"},
            {qev::WORKSPACE_FONTS_FOLDER, "Fonts/Default/DejaVuSans-Bold.ttf"},
            {qev::WORKSPACE_FONTS_FOLDER, "Fonts/Default/DejaVuSans-ExtraLight.ttf"},
            {qev::WORKSPACE_SOUNDS_FOLDER, "TestSounds/dog.wav"},
            {qev::WORKSPACE_SOUNDS_FOLDER, "TestSounds/catmeow.wav"},
        };
        const std::filesystem::path resources(ToUtf8(EditorPaths::GetResourcesDirectory()));
        for (const Copy& c : copies)
        {
            const std::filesystem::path source = resources / c.source;
            // The copy keeps just the file name: "Images/Default/Icons/MessageBox/x_shield.png" is
            // expected as "x_shield.png" directly in the project's images folder.
            const std::string copy = ProjectFolder(c.folderKind) + "/" + source.filename().string();
            std::ifstream in(source, std::ios::binary);
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // An unreadable source gives an empty string here, and an empty copy would then pass
            // as equal to it.
            EXPECT_FALSE(bytes.empty()) << run << ", " << c.source;
            EXPECT_EQ(ReadFile(copy), bytes) << run << ", " << copy;
        }
        EXPECT_EQ(DialogFiles(), (std::vector<std::string>{"HelloVeltra", "test_dialog"})) << run;
    }

    // Held by pointer so that SetUp and TearDown decide when each variable changes, not the
    // lifetime of the fixture.
    std::unique_ptr<ScopedEnvironmentVariable> m_pHome;
    std::unique_ptr<ScopedEnvironmentVariable> m_pConfig;
};

TEST_F(MyGUISelfTest, TheSelfTestSavesItsProjectAndASecondRunReusesTheFolders)
{
    // The self test does not start without an existing home directory, so the folder is made
    // beforehand.
    MakeFolder("home");
    qev::MyGUI& gui = Start({"selftest"});
    const std::string project = "home/QEV_TestWorkspace/TestGUI";
    ASSERT_TRUE(IsFolder(project));
    EXPECT_EQ(ToUtf8(gui.GetWorkspace()->GetWorkspaceDirectory()), PathOf(project) + "/");
    EXPECT_EQ(ToUtf8(gui.GetWorkspace()->GetSettings()->GetWorkspaceName()), "TestGUI");
    // Snapshot of the first run, compared with the folder after the second.
    const std::set<std::string> files = Files(project);
    for (const char* name : {"TestGUI.qvp", "TestGUI_data.xml", "TestGUI_dialogs.xml", "ExportConfig.xml",
                             "ObjectHandles.xml", "AnimationProperties.xml", "dialogs"})
        EXPECT_EQ(files.count(name), 1u) << name;

    // What the first run left stays; the project is written over.
    MakeFile("home/QEV_TestWorkspace/note.txt", "kept");
    // The name snapshot cannot tell a rewritten file from an untouched one; this content can, as
    // it must be gone after the second run.
    MakeFile(project + "/TestGUI.qvp", "older");
    // The reference to the first run's editor is not used beyond this start.
    Start({"selftest"});
    EXPECT_EQ(ReadFile("home/QEV_TestWorkspace/note.txt"), "kept");
    EXPECT_EQ(Files(project), files);
    EXPECT_NE(ReadFile(project + "/TestGUI.qvp"), "older");
}

TEST_F(MyGUISelfTest, TheSelfTestFillsItsProjectAndChecksTheDialogListAgainInTheSameHome)
{
    MakeFolder("home");
    // Nothing is removed between the runs, so the second one meets the complete project of the
    // first.
    for (const char* run : {"first run", "second run"})
    {
        m_Log.lines.clear();
        qev::MyGUI& gui = Start({"selftest"});
        ExpectTestProject(gui, run);
        // One failure per line that does not stop the test, so a single run reports the unexpected
        // errors together.
        for (const std::string& line : ErrorLines())
            ADD_FAILURE() << run << ": " << line;
    }
}

TEST_F(MyGUISelfTest, WithoutTestSoundsTheFillingStopsAtTheSoundsAndTheEditorGoesOn)
{
    MakeFolder("home");
    // A resources directory with the images and fonts but no test sounds.
    const std::filesystem::path resources(ToUtf8(EditorPaths::GetResourcesDirectory()));
    MakeFolder("resources");
    // Links to the real folders spare copying them; TestSounds is simply left out.
    for (const char* folder : {"Images", "Fonts"})
        std::filesystem::create_directory_symlink(resources / folder, m_Dir / "resources" / folder);
    // Started without the argument, so that Test can be called directly with a resources directory
    // of the test's choosing.
    qev::MyGUI& gui = Start();
    gui.Test(TextOf("resources"));

    EXPECT_TRUE(Logged("ERROR: Workspace::CopyWorkspaceFile: Source directory '" + PathOf("resources") +
                       "/TestSounds' not found.\n"));
    EXPECT_TRUE(Logged("ERROR: Exception thrown\n"));
    // The steps before the sounds ran, the later ones not: no sound, no
    // second dialog; the test dialog stays shown.
    qev::Workspace& workspace = *gui.GetWorkspace();
    EXPECT_TRUE(workspace.GetIDManager(qev::KIND_FONT)->HasName(Qo_String("FNT_GOTHIC72")));
    EXPECT_EQ(workspace.GetSoundIDM()->GetNumberOfUserIDs(), 0u);
    EXPECT_FALSE(workspace.GetSoundIDM()->HasSet(Qo_String("sounds2")));
    // A complete run also lists "HelloVeltra"; its absence shows that the filling stopped before
    // that dialog.
    EXPECT_EQ(Texts(workspace.GetDialogManager()->GetDialogNames()), std::vector<std::string>{"test_dialog"});
    EXPECT_EQ(ToUtf8(gui.GetQEVController()->GetDialogListController()->GetCurrentDialogName()), "test_dialog");
    // The project is saved as far as it was built, and the editor runs on.
    EXPECT_EQ(DialogFiles(), std::vector<std::string>{"test_dialog"});
    EXPECT_FALSE(workspace.IsUninitialized());
    EXPECT_NO_THROW(gui.RunOnce());
}

TEST_F(MyGUISelfTest, ASelfTestThatCannotUseItsFolderFailsTheStart)
{
    struct Case
    {
        const char* what;
        bool bHome;
        bool bFileInPlace;
        const char* logged;
    };
    const Case cases[] = {
        {"no home directory", false, false, "ERROR: MyGUI::Test: User's home directory does not exist.\n"},
        {"a file in the folder's place", true, true,
         "ERROR: MyGUI::Test: Could not change to test workspace directory.\n"},
    };
    for (const Case& c : cases)
    {
        // Each case builds its home from nothing. HOME keeps naming the same path, so in the first
        // case it points to a folder that does not exist.
        std::filesystem::remove_all(m_Dir / "home");
        if (c.bHome)
            MakeFolder("home");
        if (c.bFileInPlace)
            MakeFile("home/QEV_TestWorkspace", "a file");
        m_Log.lines.clear();
        // The exception has to leave Start itself, and the instance checked below must be gone, so
        // that the next case can start another editor.
        EXPECT_THROW(Start({"selftest"}), CGUIException) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_EQ(CGUI::GetInstance(), nullptr) << c.what;
        // A failed start must not create the missing home on its own: the folder exists afterwards
        // exactly if the case made it.
        EXPECT_EQ(IsFolder("home"), c.bHome) << c.what;
        if (c.bFileInPlace)
        {
            // The user's file in the way must survive with its content.
            EXPECT_EQ(ReadFile("home/QEV_TestWorkspace"), "a file") << c.what;
        }
    }
    // A new application object can be made.
    EXPECT_NO_THROW(Start());
}

} // namespace
