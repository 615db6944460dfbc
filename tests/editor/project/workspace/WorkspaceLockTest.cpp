// A project open in one editor is marked in its folder; a second editor that
// opens it is told and opens it read-only or not at all, a mark its editor
// left when it ended is taken over only when the user says so, and no save
// writes over a file another program changed without asking first.

#include "OpenEditorTestSupport.h"

#include "CGUICommandHandler.h"
#include "EditorTexts.h"
#include "FileNotWritableException.h"
#include "MessageBoxCmd.h"
#include "ProjectLock.h"
#include "Qo_Process.h"
#include "QEVDialogManager.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// The mark of a process that has ended: a child made and reaped here.
unsigned long EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<unsigned long>(child);
}

std::string MarkOf(unsigned long processID, const std::string& host)
{
    return "QEV project lock\nprocess " + std::to_string(processID) + "\nhost " + host + "\n";
}

class WorkspaceLockTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        LoadNumberedTexts();
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Demo"));
        Workspace().Close(false);
        Boxes();
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        Workspace().Close(false);
        OpenEditorTest::TearDown();
    }

    // Boxes are answered with the slot given (-1 none) and noted as
    // "<title>/<message>".
    void AnswerWith(int iSlot)
    {
        qev::MessageBoxCmd::SetPresenter([this, iSlot](const qev::MessageBoxCmd& box) {
            m_Shown.push_back(ToUtf8(box.GetTitle()) + "/" + ToUtf8(box.GetMessage()));
            return iSlot;
        });
    }
    // Opens "base/Demo" as the project-loading command does, one step and
    // the queued commands per turn.
    void OpenDemo()
    {
        CGUICommandHandler& handler = *CGUIComponentRegistry::GetInstance()->GetCommandHandler();
        for (int turn = 0; turn < 200 && Workspace().Open(TextOf("base/Demo"), Utf8Text("Demo"), false); ++turn)
            handler.Process();
        handler.Process();
    }
    std::string Mark() const
    {
        const std::filesystem::path mark = m_Dir / "base/Demo" / qev::ProjectLock::FILE_NAME;
        return std::filesystem::exists(mark) ? ReadFile(std::string("base/Demo/") + qev::ProjectLock::FILE_NAME)
                                             : std::string("<none>");
    }
    void SetMark(const std::string& text) const
    {
        MakeFile(std::string("base/Demo/") + qev::ProjectLock::FILE_NAME, text);
    }
    static std::string Title(qev::EditorTextID id) { return ToUtf8(qev::EditorText(id)); }

    std::vector<std::string> m_Shown;
};

TEST_F(WorkspaceLockTest, TheOpenMarksTheFolderAndTheCloseRemovesTheMark)
{
    OpenDemo();
    ASSERT_FALSE(Workspace().IsUninitialized());
    EXPECT_FALSE(Workspace().IsReadOnly());
    EXPECT_EQ(Mark(), MarkOf(Qo_GetProcessID(), Qo_GetHostName()));
    Workspace().Close(false);
    EXPECT_EQ(Mark(), "<none>");
    // A mark of this editor's own is no other editor's.
    SetMark(MarkOf(Qo_GetProcessID(), Qo_GetHostName()));
    AnswerWith(-1);
    OpenDemo();
    EXPECT_TRUE(m_Shown.empty()) << ::testing::PrintToString(m_Shown);
    EXPECT_FALSE(Workspace().IsReadOnly());
}

// Every kind of mark another editor may have left, and every answer.
TEST_F(WorkspaceLockTest, AProjectAnotherEditorHasOpenIsOpenedReadOnlyOrNotAtAllAsTheUserSays)
{
    const unsigned long running = static_cast<unsigned long>(getppid());
    const unsigned long ended = EndedProcess();
    const std::string held = MarkOf(running, Qo_GetHostName());
    const std::string elsewhere = MarkOf(running, "elsewhere.example");
    const std::string stale = MarkOf(ended, Qo_GetHostName());
    const std::string ours = MarkOf(Qo_GetProcessID(), Qo_GetHostName());
    struct Case
    {
        const char* name;
        std::string mark;
        int iAnswer;
        const char* title;
        bool bOpen;
        bool bReadOnly;
        std::string markAfter; // while the project is open
    };
    const std::string heldTitle = Title(qev::EditorTextID::PROJECT_LOCK_HELD_TITLE);
    const std::string staleTitle = Title(qev::EditorTextID::PROJECT_LOCK_STALE_TITLE);
    const Case cases[] = {
        {"running here, read-only", held, 0, heldTitle.c_str(), true, true, held},
        {"running here, cancelled", held, 1, heldTitle.c_str(), false, false, held},
        {"running here, the box closed", held, -1, heldTitle.c_str(), false, false, held},
        {"on another machine, read-only", elsewhere, 0, heldTitle.c_str(), true, true, elsewhere},
        {"ended, taken over", stale, 0, staleTitle.c_str(), true, false, ours},
        {"ended, read-only", stale, 1, staleTitle.c_str(), true, true, stale},
        {"ended, the box closed", stale, -1, staleTitle.c_str(), true, true, stale},
        {"no mark of an editor", "garbage", 0, staleTitle.c_str(), true, false, ours},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Workspace().Close(false);
        SetMark(c.mark);
        m_Shown.clear();
        AnswerWith(c.iAnswer);
        OpenDemo();
        ASSERT_EQ(m_Shown.size(), 1u) << ::testing::PrintToString(m_Shown);
        EXPECT_EQ(m_Shown[0].rfind(std::string(c.title) + "/", 0), 0u) << m_Shown[0];
        EXPECT_NE(m_Shown[0].find(PathOf("base/Demo")), std::string::npos) << m_Shown[0];
        EXPECT_EQ(!Workspace().IsUninitialized(), c.bOpen);
        EXPECT_EQ(Workspace().IsReadOnly(), c.bReadOnly);
        EXPECT_EQ(Mark(), c.markAfter);
        // Closed, the other editor's mark stays.
        Workspace().Close(false);
        EXPECT_EQ(Mark(), c.markAfter == ours ? std::string("<none>") : c.markAfter);
    }
}

// With nobody to ask (no window), another editor's project opens read-only
// and says so in the log.
TEST_F(WorkspaceLockTest, WithNobodyToAskTheProjectOpensReadOnly)
{
    for (const std::string& mark :
         {MarkOf(static_cast<unsigned long>(getppid()), Qo_GetHostName()), MarkOf(EndedProcess(), Qo_GetHostName())})
    {
        Workspace().Close(false);
        SetMark(mark);
        m_Log.lines.clear();
        OpenDemo();
        ASSERT_FALSE(Workspace().IsUninitialized());
        EXPECT_TRUE(Workspace().IsReadOnly());
        EXPECT_TRUE(std::any_of(m_Log.lines.begin(), m_Log.lines.end(), [](const std::string& line) {
            return line.find("; it is open read-only.\n") != std::string::npos;
        })) << ::testing::PrintToString(m_Log.lines);
        EXPECT_EQ(Mark(), mark);
    }
}

// A project opened read-only is not saved in place: nothing is written and
// a box says why; saved under a new name it takes the new folder.
TEST_F(WorkspaceLockTest, AReadOnlyProjectIsSavedOnlyUnderANewName)
{
    const std::string held = MarkOf(static_cast<unsigned long>(getppid()), Qo_GetHostName());
    SetMark(held);
    AnswerWith(0);
    OpenDemo();
    ASSERT_TRUE(Workspace().IsReadOnly());
    const std::string settings = ReadFile("base/Demo/Demo.qvp");
    Workspace().GetSettings()->SetExportPath(Utf8Text("changed"));
    m_Shown.clear();
    EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), FileNotWritableException);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    ASSERT_EQ(m_Shown.size(), 1u) << ::testing::PrintToString(m_Shown);
    EXPECT_EQ(m_Shown[0].rfind(Title(qev::EditorTextID::SAVE_READ_ONLY_TITLE) + "/", 0), 0u) << m_Shown[0];
    EXPECT_EQ(ReadFile("base/Demo/Demo.qvp"), settings);
    EXPECT_EQ(Mark(), held);

    MakeFolder("copy");
    Workspace().Save(TextOf("copy"), Utf8Text("Mine"));
    EXPECT_FALSE(Workspace().IsReadOnly());
    EXPECT_EQ(ReadFile(std::string("copy/Mine/") + qev::ProjectLock::FILE_NAME),
              MarkOf(Qo_GetProcessID(), Qo_GetHostName()));
    EXPECT_NE(ReadFile("copy/Mine/Mine.qvp").find("<ExportPath>changed</ExportPath>"), std::string::npos);
    EXPECT_EQ(Mark(), held);
    EXPECT_EQ(ReadFile("base/Demo/Demo.qvp"), settings);

    // Nor does it go into a folder another editor has open.
    MakeFolder("other/Theirs");
    MakeFile(std::string("other/Theirs/") + qev::ProjectLock::FILE_NAME, held);
    m_Shown.clear();
    EXPECT_THROW(Workspace().Save(TextOf("other"), Utf8Text("Theirs")), FileNotWritableException);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    ASSERT_EQ(m_Shown.size(), 1u) << ::testing::PrintToString(m_Shown);
    EXPECT_EQ(m_Shown[0].rfind(Title(qev::EditorTextID::PROJECT_LOCK_HELD_TITLE) + "/", 0), 0u) << m_Shown[0];
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "other/Theirs/Theirs.qvp"));
    EXPECT_EQ(ToUtf8(Workspace().GetWorkspaceDirectory()), PathOf("copy/Mine") + "/");
}

// Another program writes a project file while it is open: the save asks
// before it writes over it, and writes nothing unless the user says so. A
// file whose time alone changed, or one that is gone, is no reason to ask.
TEST_F(WorkspaceLockTest, ASaveAsksBeforeItWritesOverAFileThatChangedOnDisk)
{
    OpenDemo();
    ASSERT_FALSE(Workspace().IsUninitialized());
    CGUICommandHandler& handler = *CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    const std::string theirs = "<!-- written by another editor -->\n";
    struct Case
    {
        const char* name;
        int iAnswer;
        bool bSaved;
    };
    const Case cases[] = {{"cancelled", 1, false}, {"the box closed", -1, false}, {"saved over", 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFile("base/Demo/Demo.qvp", theirs);
        Workspace().GetSettings()->SetExportPath(Utf8Text(c.name));
        m_Shown.clear();
        AnswerWith(c.iAnswer);
        EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), FileNotWritableException);
        handler.Process();
        handler.Process();
        ASSERT_EQ(m_Shown.size(), 1u) << ::testing::PrintToString(m_Shown);
        EXPECT_EQ(m_Shown[0].rfind(Title(qev::EditorTextID::SAVE_CHANGED_FILES_TITLE) + "/", 0), 0u) << m_Shown[0];
        EXPECT_NE(m_Shown[0].find(PathOf("base/Demo/Demo.qvp")), std::string::npos) << m_Shown[0];
        EXPECT_EQ(ReadFile("base/Demo/Demo.qvp") == theirs, !c.bSaved);
    }
    EXPECT_NE(ReadFile("base/Demo/Demo.qvp").find("<ExportPath>saved over</ExportPath>"), std::string::npos);

    // Its own save is no change: the next one does not ask; nor after a
    // new time alone, nor for a file that is gone.
    m_Shown.clear();
    Workspace().GetSettings()->SetExportPath(Utf8Text("again"));
    Workspace().Save(Qo_String(), Qo_String());
    std::filesystem::last_write_time(m_Dir / "base/Demo/Demo.qvp",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::filesystem::remove(m_Dir / "base/Demo/ObjectHandles.xml");
    Workspace().GetSettings()->SetExportPath(Utf8Text("once more"));
    Workspace().Save(Qo_String(), Qo_String());
    handler.Process();
    EXPECT_TRUE(m_Shown.empty()) << ::testing::PrintToString(m_Shown);
    EXPECT_NE(ReadFile("base/Demo/Demo.qvp").find("<ExportPath>once more</ExportPath>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "base/Demo/ObjectHandles.xml"));

    // A dialog file another program wrote is asked about too.
    Workspace().GetDialogManager()->CreateDialog(100.0f, 100.0f, Utf8Text("Main"), 0);
    Workspace().Save(Qo_String(), Qo_String());
    MakeFile("base/Demo/Main.xml", theirs);
    Workspace().GetSettings()->SetExportPath(Utf8Text("dialog"));
    AnswerWith(1);
    EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), FileNotWritableException);
    handler.Process();
    ASSERT_EQ(m_Shown.size(), 1u) << ::testing::PrintToString(m_Shown);
    EXPECT_NE(m_Shown[0].find(PathOf("base/Demo/Main.xml")), std::string::npos) << m_Shown[0];
    EXPECT_EQ(ReadFile("base/Demo/Main.xml"), theirs);
}

} // namespace
