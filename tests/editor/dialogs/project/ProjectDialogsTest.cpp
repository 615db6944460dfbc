/*
 * Tests the windows that create a project (679) and save the open one elsewhere (691), from
 * opening them to the files on the disk. The base fixture opens, fills and confirms the windows as
 * a user would; the derived one first gives the project images in two sets and a general resource,
 * so that a save has files to copy. Clicks and keys lead to queued commands, so results are
 * checked only after some turns of the command handler. Message boxes are noted in m_Boxes and
 * answered with m_iAnswer, which therefore has to be set before the button is pressed.
 */
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMouseEvent.h"
#include "ConfirmSaveProjectCmd.h"
#include "DialogManager.h"
#include "DialogWindowTest.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MessageBoxCmd.h"
#include "NewProjectCmd.h"
#include "NewProjectDialog.h"
#include "ProgressDialog.h"
#include "SaveProjectAsCmd.h"
#include "SaveProjectAsDialog.h"
#include "ShowModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "ToolTip.h"
#include "UserSettings.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace project_dialogs_test
{

namespace fs = std::filesystem;

constexpr Qo_Int32 NEW_PROJECT = 679;
constexpr Qo_Int32 SAVE_AS = 691;

// The editor with the open project "List" in "list", the user's default
// project path "projects" and its boxes noted.
class ProjectDialogsTest : public DialogWindowTest
{
protected:
    void SetUp() override
    {
        DialogWindowTest::SetUp();
        StartEditor();
        NoteBoxes();
        MakeFolder("projects");
        qev::UserSettings::GetInstance()->SetProjectPath(TextOf("projects"));
        // Cleared last, so that a test does not see lines logged by the start-up.
        m_Log.lines.clear();
    }
    // As the File menu opens them.
    void ShowNewProject()
    {
        // The new-project window is reached through the command that deals with unsaved changes
        // first, whereas ShowSaveAs() opens its window directly.
        qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_NEW_PROJECT).Do();
        Run();
        ASSERT_TRUE(IsOpen(NEW_PROJECT));
    }
    void ShowSaveAs()
    {
        qev::ShowModalDialogCmd(SAVE_AS, 0, 4).Do();
        Run();
        ASSERT_TRUE(IsOpen(SAVE_AS));
    }
    // Null when the control is absent or is no input field. Text() turns that into "<missing>" and
    // Type() into a fatal failure.
    CGUIBaseInputField* Field(Qo_Int32 window, ObjectHandle_t id)
    {
        return dynamic_cast<CGUIBaseInputField*>(Window(window).GetObjectByID(id, false));
    }
    std::string Text(Qo_Int32 window, ObjectHandle_t id)
    {
        CGUIBaseInputField* pField = Field(window, id);
        return pField != nullptr ? ToUtf8(pField->GetText()) : "<missing>";
    }
    // Replaces the whole text, so a second call in the same window does not append to the first
    // name.
    void Type(Qo_Int32 window, ObjectHandle_t id, const std::string& text)
    {
        CGUIBaseInputField* pField = Field(window, id);
        ASSERT_NE(pField, nullptr) << id;
        pField->SetText(Utf8Text(text));
    }
    // A click on the button of the window, then the queued commands.
    void Press(Qo_Int32 window, ObjectHandle_t id, int iTurns = 3)
    {
        // The number of turns decides how far the queued commands get: SaveAs() passes 1 to watch
        // the rest itself, and cases that end in a message box pass 4.
        CGUIObject* pButton = Window(window).GetObjectByID(id, false);
        ASSERT_NE(pButton, nullptr) << id;
        ClickAt(*pButton, iTurns);
    }
    void Key(Qo_Int32 window, int iKey, int iModifiers = 0) { KeyOn(window, iKey, iModifiers); }
    std::string OpenProject()
    {
        // Name and folder in one string, so that one comparison covers both. A closed workspace
        // gives "none" before its settings are asked for.
        const qev::Workspace& workspace = Workspace();
        return workspace.IsUninitialized() ? "none"
                                           : ToUtf8(workspace.GetSettings()->GetWorkspaceName()) + " in " +
                                                 ToUtf8(workspace.GetWorkspaceDirectory());
    }
    // The workspace reports its folder with a closing slash, which PathOf() does not add.
    std::string In(const std::string& folder) const { return PathOf(folder) + "/"; }
    bool Exists(const std::string& path) const { return fs::exists(m_Dir / path); }
    std::string Read(const std::string& path) const
    {
        // Binary mode keeps the bytes unchanged for the comparison. A file that cannot be opened
        // reads as an empty string, so the comparison with its expected content fails.
        std::ifstream in(m_Dir / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

};

// --- the windows ---------------------------------------------------------------------

TEST_F(ProjectDialogsTest, BothWindowsHoldTheirControlsAndKeys)
{
    // Both windows are open at the same time, and each is checked through its own id.
    ShowNewProject();
    ShowSaveAs();
    struct Case
    {
        Qo_Int32 window;
        ObjectHandle_t folder;
        ObjectHandle_t name;
        ObjectHandle_t label;
        bool bFolderTyped;
        Qo_Int32 cancel;
        Qo_Int32 confirm;
        std::vector<ObjectHandle_t> tabOrder;
    };
    // The new-project window only displays its folder: field 681 is disabled and absent from the
    // tab order. The save-as window lets the user type it, so field 693 is the first stop there.
    const Case cases[] = {
        {NEW_PROJECT, 681, 682, 683, false, 690, 689, {680, 682, 689, 690}},
        {SAVE_AS, 693, 694, 695, true, 697, 696, {693, 692, 694, 696, 697}},
    };
    for (const Case& c : cases)
    {
        // The default project path of the user settings, put there by SetUp(), is what both
        // windows propose.
        EXPECT_EQ(Text(c.window, c.folder), PathOf("projects")) << c.window;
        EXPECT_EQ(Text(c.window, c.name), "") << c.window;
        EXPECT_EQ(Window(c.window).GetObjectByID(c.folder, false)->IsDisabled(), !c.bFolderTyped) << c.window;
        EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(c.label), 572) << c.window;
        auto* pFrame = dynamic_cast<qev::Window*>(&Window(c.window));
        ASSERT_NE(pFrame, nullptr);
        auto* pKeys = dynamic_cast<qev::TabFocusingBHVR*>(pFrame->GetClientArea()->GetBehaviour());
        ASSERT_NE(pKeys, nullptr) << c.window;
        EXPECT_EQ(pKeys->GetCancelObjectID(), c.cancel);
        EXPECT_EQ(pKeys->GetConfirmObjectID(), c.confirm);
        std::vector<ObjectHandle_t> order;
        for (auto* pNode = pKeys->GetTabOrder().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            order.push_back(pNode->m_Element);
        EXPECT_EQ(order, c.tabOrder) << c.window;
    }
}

TEST_F(ProjectDialogsTest, CancelAndEscapeCloseEitherWindowWithoutChange)
{
    const std::string before = OpenProject();
    struct Case
    {
        Qo_Int32 window;
        ObjectHandle_t name;
        ObjectHandle_t cancel;
        bool bEscape;
    };
    // Each window is closed once by its button and once by Escape, as the two ways reach the
    // cancel action differently.
    const Case cases[] = {
        {NEW_PROJECT, 682, 690, false},
        {NEW_PROJECT, 682, 690, true},
        {SAVE_AS, 694, 697, false},
        {SAVE_AS, 694, 697, true},
    };
    for (const Case& c : cases)
    {
        if (c.window == NEW_PROJECT)
            ShowNewProject();
        else
            ShowSaveAs();
        // With a valid name in the field, a close that confirmed by mistake would leave the folder
        // projects/Fresh behind.
        Type(c.window, c.name, "Fresh");
        if (c.bEscape)
            Key(c.window, GK_ESCAPE);
        else
            Press(c.window, c.cancel);
        EXPECT_FALSE(IsOpen(c.window)) << c.window << (c.bEscape ? " Escape" : " Cancel");
        EXPECT_EQ(OpenProject(), before);
        EXPECT_FALSE(Exists("projects/Fresh"));
        EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    }
}

TEST_F(ProjectDialogsTest, TabWalksTheNewProjectWindowAndTheActionKeyConfirms)
{
    ShowNewProject();
    // Starts on the first stop of the order 680, 682, 689, 690; the steps below reach 682, then
    // 689, and go back to 682.
    Events().SetFocus(Window(NEW_PROJECT).GetObjectByID(680, false));
    Key(NEW_PROJECT, GK_TAB);
    EXPECT_EQ(Focussed(), 682);
    Key(NEW_PROJECT, GK_TAB);
    EXPECT_EQ(Focussed(), 689);
    Key(NEW_PROJECT, GK_TAB, 1);
    EXPECT_EQ(Focussed(), 682);
    Type(NEW_PROJECT, 682, "Keyed");
    // The focus is on the name field, not on OK, so the key has to reach button 689 through the
    // confirm id of the window's key handling.
    Key(NEW_PROJECT, GK_ACTION);
    Run();
    EXPECT_TRUE(Exists("projects/Keyed/Keyed.qvp"));
    EXPECT_FALSE(IsOpen(NEW_PROJECT));
}

// --- new project -----------------------------------------------------------------------

TEST_F(ProjectDialogsTest, OkCreatesTheProjectInTheFolderAndOpensIt)
{
    ShowNewProject();
    Type(NEW_PROJECT, 682, "Fresh");
    Press(NEW_PROJECT, 689);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    EXPECT_FALSE(IsOpen(NEW_PROJECT));
    // A project gets a folder of its own name below the chosen one: "projects" and "Fresh" give
    // projects/Fresh/Fresh.qvp.
    EXPECT_EQ(OpenProject(), "Fresh in " + In("projects/Fresh"));
    EXPECT_TRUE(Exists("projects/Fresh/Fresh.qvp"));
    const auto& recent = qev::UserSettings::GetInstance()->GetRecentProjects();
    ASSERT_FALSE(recent.empty());
    // The project opened last stands at the front of the recent list.
    EXPECT_EQ(ToUtf8(recent.front().name), "Fresh");
    // The list project stays as it was on the disk.
    EXPECT_TRUE(Exists("list/List/List.qvp"));
}

TEST_F(ProjectDialogsTest, AnExistingProjectIsReplacedOnlyWhenTheUserSaysSo)
{
    ShowNewProject();
    Type(NEW_PROJECT, 682, "Fresh");
    Press(NEW_PROJECT, 689);
    ASSERT_EQ(OpenProject(), "Fresh in " + In("projects/Fresh"));
    MakeFile("projects/Fresh/marker.txt", "kept");

    // Back to the list project, then the same name again.
    Workspace().Close(false);
    // Another project has to be open again, or OpenProject() could not tell a refused replacement
    // from a done one.
    Workspace().Create(TextOf("list"), Utf8Text("List"));
    // 0 has to come first: it leaves the list project open and Fresh on the disk, so the round
    // with 1 meets the same question again.
    for (int answer : {0, 1})
    {
        m_Boxes.clear();
        m_iAnswer = answer;
        ShowNewProject();
        Type(NEW_PROJECT, 682, "Fresh");
        Press(NEW_PROJECT, 689, 4);
        EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T751/T758 [9] [8]"}) << answer;
        if (answer == 0)
        {
            EXPECT_EQ(OpenProject(), "List in " + In("list/List"));
            EXPECT_TRUE(IsOpen(NEW_PROJECT));
            // After the refusal the window stays for another name; it is cancelled so that the
            // next round opens it afresh.
            Press(NEW_PROJECT, 690);
        }
        else
        {
            EXPECT_EQ(OpenProject(), "Fresh in " + In("projects/Fresh"));
            EXPECT_FALSE(IsOpen(NEW_PROJECT));
        }
    }
}

TEST_F(ProjectDialogsTest, ABadNameOrFolderIsRefusedWithItsMessage)
{
    struct Case
    {
        const char* folder; // below the test folder; "-" for none
        const char* name;
        std::string box;
        // Tells how far the creation got. A bad name is found while the old project is still open,
        // a bad folder only after that project has been closed.
        bool bOldProjectClosed;
    };
    // An empty name and names with a colon or a slash share one message. A missing folder is named
    // in its message and is not created.
    const Case cases[] = {
        {"projects", "", "522 T750/T757 [6]", false},
        {"projects", "a:b", "522 T750/T757 [6]", false},
        {"projects", "a/b", "522 T750/T757 [6]", false},
        {"missing", "Fresh", "522 T750/T763 \"" + PathOf("missing") + "\" T764 [6]", true},
        {"-", "Fresh", "522 T750/T765 [6]", true},
    };
    for (const Case& c : cases)
    {
        // The folder cases leave no project open, so the next round needs the list project back
        // before it can compare.
        if (Workspace().IsUninitialized())
            Workspace().Create(TextOf("list"), Utf8Text("List"));
        m_Boxes.clear();
        ShowNewProject();
        // Set directly, because a user cannot type into this disabled field.
        Field(NEW_PROJECT, 681)->SetText(std::string(c.folder) == "-" ? Qo_String() : TextOf(c.folder));
        Type(NEW_PROJECT, 682, c.name);
        Press(NEW_PROJECT, 689, 4);
        EXPECT_EQ(m_Boxes, std::vector<std::string>{c.box}) << c.name;
        EXPECT_TRUE(IsOpen(NEW_PROJECT)) << c.name;
        EXPECT_EQ(Workspace().IsUninitialized(), c.bOldProjectClosed) << c.name;
        // The name "a/b" must not be taken as a path, which would leave a folder "a" behind.
        EXPECT_FALSE(Exists("projects/a")) << c.name;
        EXPECT_FALSE(Exists("missing")) << c.name;
        Press(NEW_PROJECT, 690);
    }
}

// --- save as ---------------------------------------------------------------------------

// The list project with images in two image sets (one in a sub-folder of
// the images folder) and a general resource; "source" holds the files the
// project was given.
class SaveAsTest : public ProjectDialogsTest
{
protected:
    void SetUp() override
    {
        ProjectDialogsTest::SetUp();
        m_pEditor->Gfx().growImageTable = true;
        // An image loads exactly when its file exists, so plain text files can serve as bitmaps
        // and a missing one is still noticed.
        m_pEditor->Gfx().acceptLoad = [](const Qo_String& path) { return fs::exists(ToUtf8(path)); };
        MakeFolder("source");
        MakeFile("source/day.bmp", Bitmap(1));
        MakeFile("source/data.bin", "general");
        // The import leaves a copy of day.bmp in the project's images folder. The tests depend on
        // it, since a save copies only files below the project folder.
        ASSERT_NE(Workspace().AddImageFromFile(Utf8Text("IMG_SKY"), TextOf("source"), Utf8Text("day.bmp"), false,
                                               false, 0, false),
                  0);
        ASSERT_NE(Workspace().AddGeneralResourceFromFile(Utf8Text("RES_DATA"), TextOf("source"),
                                                         Utf8Text("data.bin"), false, false, false),
                  0);
        qev::ImageIDManager& images = *Workspace().GetImageIDM();
        ASSERT_TRUE(images.AddSet(Utf8Text("Night"), Utf8Text("Default")));
        MakeFolder("list/List/images/night");
        MakeFile("list/List/images/night/sky.bmp", Bitmap(2));
        // ChangeImage() works on the selected set. Selecting "Night" here and "Default" afterwards
        // lets the one id IMG_SKY stand for night/sky.bmp in the first set and day.bmp in the
        // second.
        images.SelectSet(Utf8Text("Night"));
        ASSERT_TRUE(images.ChangeImage(Utf8Text("IMG_SKY"), TextOf("list/List/images/night/sky.bmp"), false, false,
                                       0, false));
        images.SelectSet(Utf8Text("Default"));
        // Drops what the preparation has queued, so that the turns of a test run only its own
        // commands.
        Handler().RemoveAllCommands();
        m_Boxes.clear();
        m_Log.lines.clear();
    }
    static std::string Bitmap(int iColour)
    {
        // Content only: the test's back end takes any existing file.
        return "BM-" + std::to_string(iColour);
    }
    qev::ProgressDialog& Progress() { return *qev::ProgressDialog::Find(); }
    // Fills the window and presses OK; then the main loop's turns until the
    // save has ended (at most 30); the step count of the progress window
    // while it showed, 0 when it never did.
    unsigned SaveAs(const std::string& folder, const std::string& name)
    {
        ShowSaveAs();
        Type(SAVE_AS, 693, PathOf(folder));
        Type(SAVE_AS, 694, name);
        // One turn only, so that the loop below can see the progress window while the save is
        // still going on.
        Press(SAVE_AS, 696, 1);
        unsigned uiSteps = 0;
        for (int turn = 0; turn < 30; ++turn)
        {
            Handler().Process();
            // The window is hidden again once the save has ended, so its count is read during the
            // turns and the last value seen is kept.
            if (!Progress().IsHidden())
                uiSteps = Progress().GetStepCount();
        }
        return uiSteps;
    }
    std::string ImageFile(const char* pSet)
    {
        // Asks for the set by name instead of selecting it, so the active set stays as the save
        // left it and can still be checked.
        qev::ImageIDManager& images = *Workspace().GetImageIDM();
        return ToUtf8(images.GetPropertyMap(Utf8Text(pSet)).at(Utf8Text("IMG_SKY")).GetFileName());
    }
};

TEST_F(SaveAsTest, TheProjectGoesOnInTheNewFolderWithItsResourceFiles)
{
    MakeFolder("saved");
    // A count other than 0 also shows that the progress window was visible during the save.
    EXPECT_EQ(SaveAs("saved", "Copy"), 10u);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_FALSE(IsOpen(SAVE_AS));
    EXPECT_EQ(OpenProject(), "Copy in " + In("saved/Copy"));
    EXPECT_TRUE(Exists("saved/Copy/Copy.qvp"));
    // Files keep their place relative to the project folder: images/night/sky.bmp stays in its
    // sub-folder, and the general resource lies in other_resources.
    EXPECT_EQ(Read("saved/Copy/images/day.bmp"), Bitmap(1));
    EXPECT_EQ(Read("saved/Copy/images/night/sky.bmp"), Bitmap(2));
    EXPECT_EQ(Read("saved/Copy/other_resources/data.bin"), "general");
    // The records read back name the new folder's files; the set that was
    // active stays active.
    EXPECT_EQ(ImageFile("Default"), PathOf("saved/Copy/images/day.bmp"));
    EXPECT_EQ(ImageFile("Night"), PathOf("saved/Copy/images/night/sky.bmp"));
    EXPECT_EQ(ToUtf8(Workspace().GetImageIDM()->GetActiveSetName()), "Default");
    const auto& recent = qev::UserSettings::GetInstance()->GetRecentProjects();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(ToUtf8(recent.front().name), "Copy");
    EXPECT_EQ(ToUtf8(recent.front().path), In("saved/Copy"));
    // The old project is untouched.
    EXPECT_EQ(Read("list/List/images/night/sky.bmp"), Bitmap(2));
    EXPECT_TRUE(Exists("list/List/List.qvp"));
}

TEST_F(SaveAsTest, TheCopyKeepsTheTrustAnswerOfTheOldFolder)
{
    struct Case
    {
        const char* what;
        int answer;  // -1: none kept
        const char* stored;
    };
    // Three outcomes are told apart: a folder without an answer must not turn into one that was
    // refused.
    const Case cases[] = {
        {"trusted", 1, "trusted"},
        {"not trusted", 0, "not trusted"},
        {"never answered", -1, "none"},
    };
    qev::UserSettings& user = *qev::UserSettings::GetInstance();
    int folder = 0;
    for (const Case& c : cases)
    {
        // The copy holds the old folder's program code: it needs the same
        // answer, and a project that the user made here is trusted.
        if (c.answer < 0)
            user.ForgetProjectFolderTrust(Workspace().GetWorkspaceDirectory());
        else
            user.SetProjectFolderTrust(Workspace().GetWorkspaceDirectory(), c.answer == 1);
        // Each round needs a fresh target, because the copy becomes the open project. The second
        // round therefore starts from saved1/Copy and the third from saved2/Copy, and the answer
        // is set for that folder each time.
        const std::string target = "saved" + std::to_string(++folder);
        MakeFolder(target);
        SaveAs(target, "Copy");
        ASSERT_EQ(OpenProject(), "Copy in " + In(target + "/Copy")) << c.what;
        bool bTrusted = false;
        const bool bKept = user.FindProjectFolderTrust(Utf8Text(In(target + "/Copy")), bTrusted);
        // The return value tells whether an answer is kept at all; bTrusted counts only if it is
        // true.
        EXPECT_EQ(!bKept ? "none" : bTrusted ? "trusted" : "not trusted", std::string(c.stored)) << c.what;
    }
}

TEST_F(SaveAsTest, AnIdenticalFileStaysAndADifferentOneIsReplaced)
{
    // The target holds files but no Copy.qvp, so it is not taken for an existing project and
    // nobody is asked.
    MakeFolder("saved/Copy/images/night");
    MakeFile("saved/Copy/images/day.bmp", Bitmap(1));
    MakeFile("saved/Copy/images/night/sky.bmp", "something else");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
    // Writing the file again would give it a current time, so a time 48 hours back that survives
    // the save shows that the identical file was left alone.
    fs::last_write_time(m_Dir / "saved/Copy/images/day.bmp", old);
    SaveAs("saved", "Copy");
    EXPECT_EQ(fs::last_write_time(m_Dir / "saved/Copy/images/day.bmp"), old);
    EXPECT_EQ(Read("saved/Copy/images/night/sky.bmp"), Bitmap(2));
}

TEST_F(SaveAsTest, TheOwnFolderABadNameAndAnExistingProjectAreCheckedFirst)
{
    // The open project's own folder, written as the project names it.
    ShowSaveAs();
    // The folder "list" and the name "List" together give list/List, where the open project
    // already lies.
    Type(SAVE_AS, 693, PathOf("list"));
    Type(SAVE_AS, 694, "List");
    Press(SAVE_AS, 696, 4);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T759 [6]"});
    EXPECT_TRUE(IsOpen(SAVE_AS));
    EXPECT_EQ(OpenProject(), "List in " + In("list/List"));

    // The refused window is still open with its folder, so only the name changes from here on.
    for (const char* name : {"", "a:b"})
    {
        m_Boxes.clear();
        Type(SAVE_AS, 694, name);
        Press(SAVE_AS, 696, 4);
        EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T750/T757 [6]"}) << name;
        EXPECT_TRUE(IsOpen(SAVE_AS)) << name;
    }
    EXPECT_FALSE(Exists("list/a"));

    // Another project of that name: asked, and replaced only on the second
    // button.
    MakeFolder("other");
    MakeFolder("other/Copy");
    // The project file alone makes the folder count as an existing project; its content does not
    // matter to the question.
    MakeFile("other/Copy/Copy.qvp", "<project/>");
    // The answer 0 is tried first, as it leaves the list project open for the second try. After
    // the answer 1 the copy is the open project.
    for (int answer : {0, 1})
    {
        m_Boxes.clear();
        m_iAnswer = answer;
        SaveAs("other", "Copy");
        EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T751/T758 [9] [8]"}) << answer;
        EXPECT_EQ(OpenProject(), answer == 0 ? "List in " + In("list/List") : "Copy in " + In("other/Copy"));
        // The resource files must not arrive in the other project's folder before the user has
        // agreed.
        EXPECT_EQ(Exists("other/Copy/images/day.bmp"), answer == 1);
    }
}

TEST_F(SaveAsTest, OnlyFilesBelowTheOldFolderAreCopied)
{
    // A record that names a file outside the project.
    MakeFile("source/far.bmp", Bitmap(3));
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    images.SelectSet(Utf8Text("Night"));
    // Only the "Night" record points outside; "Default" still names day.bmp in the project, which
    // shows below that the other files are copied all the same.
    ASSERT_TRUE(images.ChangeImage(Utf8Text("IMG_SKY"), TextOf("source/far.bmp"), false, false, 0, false));
    images.SelectSet(Utf8Text("Default"));
    MakeFolder("saved");
    SaveAs("saved", "Copy");
    EXPECT_EQ(OpenProject(), "Copy in " + In("saved/Copy"));
    // The file must appear neither beside the project file nor in the images folder.
    EXPECT_FALSE(Exists("saved/Copy/far.bmp"));
    EXPECT_FALSE(Exists("saved/Copy/images/far.bmp"));
    const std::string line = "ERROR: SaveProjectAsCmd::Do: '" + PathOf("source/far.bmp") +
                             "' lies outside the project folder '" + In("list/List") + "' and is not copied.\n";
    // Searched for among all lines, since the save may log others. The skipped file is reported as
    // an error, yet the save goes on to its end.
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(), line), m_Log.lines.end())
        << ::testing::PrintToString(m_Log.lines);
    EXPECT_EQ(Read("saved/Copy/images/day.bmp"), Bitmap(1));
}

TEST_F(SaveAsTest, AFailedCopyEndsTheSaveAndTakesTheProgressWindowAway)
{
    // The project names a file of its own folder that is not there.
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    images.SelectSet(Utf8Text("Night"));
    // The record is accepted although the file is missing, so the failure first shows when the
    // save tries to copy it. Unlike a file outside the project, which is skipped, this one ends
    // the save.
    ASSERT_TRUE(images.ChangeImage(Utf8Text("IMG_SKY"), TextOf("list/List/images/gone.bmp"), false, false, 0,
                                   false));
    images.SelectSet(Utf8Text("Default"));
    MakeFolder("saved");
    SaveAs("saved", "Copy");
    EXPECT_TRUE(Progress().IsHidden());
    // Saved at the new place already; the window stays for another try.
    EXPECT_TRUE(Exists("saved/Copy/Copy.qvp"));
    EXPECT_TRUE(IsOpen(SAVE_AS));
    EXPECT_FALSE(Exists("saved/Copy/images/gone.bmp"));
    // Looks only for the command's class name, so the test does not depend on the wording of the
    // failure.
    const auto failed = std::find_if(m_Log.lines.begin(), m_Log.lines.end(), [](const std::string& line) {
        return line.find("(qev::SaveProjectAsCmd)") != std::string::npos;
    });
    EXPECT_NE(failed, m_Log.lines.end()) << ::testing::PrintToString(m_Log.lines);
    // Nothing is left in the queue to run again.
    m_Log.lines.clear();
    // A failed command that stayed in the queue would run in these turns and log its failure once
    // more.
    Run(5);
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
    // Cancel still has to work after the failure, or the user could not leave the window.
    Press(SAVE_AS, 697);
    EXPECT_FALSE(IsOpen(SAVE_AS));
}

} // namespace project_dialogs_test
