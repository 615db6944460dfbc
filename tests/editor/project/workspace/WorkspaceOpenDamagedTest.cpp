/*
 * Damages the sample project on disk, opens it and checks what the user is told and what remains
 * of the project. SetUp has a separate program write a fresh sample into the test's folder; a test
 * then removes, edits or replaces files there and calls Open, which hands back the lines logged
 * during that open, while Boxes gives the message boxes. A missing or refused ID file leaves the
 * workspace uninitialized, whereas an unreadable dialog is dropped and the rest of the project
 * opens. The tests are built only where QEV_SAMPLE_PROGRAM is defined, since it gives the program
 * to run.
 */
#include "OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "ChangeStateManager.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "NestedStreamText.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_Process.h"
#include "SaveProjectCmd.h"
#include "ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifdef QEV_SAMPLE_PROGRAM

namespace
{

// The editor's sample project, written by its writer program, damaged as a
// disk, a hostile sender or another program could leave it, and opened as
// the project-loading command opens it.
class WorkspaceOpenDamagedTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        LoadProjectResources();
        // Keeps the writer program's configuration inside the test's folder instead of the user's
        // own; it has to be in place before the program starts, which inherits the environment.
        const ScopedEnvironmentVariable config("XDG_CONFIG_HOME", PathOf("config").c_str());
        // A nonzero exit code is a fatal failure in SetUp, so GoogleTest skips the test body
        // instead of running it without a sample.
        ASSERT_EQ(Qo_RunAndWaitForExitCode(QEV_SAMPLE_PROGRAM, m_Dir.string(), {m_Dir.string()}), 0);
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        Workspace().Close(false);
        OpenEditorTest::TearDown();
    }

    // Opens the sample; the lines logged meanwhile.
    std::vector<std::string> Open()
    {
        m_Log.lines.clear();
        OpenAll(PathOf("Sample"), "Sample");
        return m_Log.lines;
    }
    // Looks for a part of a line, so an expected text can stop before a piece that varies, such as
    // the number after "at line ".
    static bool Holds(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The bytes of a file of the test's folder, read in one piece (a
    // dialog nested deep is tens of megabytes).
    std::string Bytes(const std::string& name) const
    {
        std::ifstream in(m_Dir / name, std::ios::binary);
        // The string gets its full size first and is then filled by one read; binary mode keeps
        // the byte count equal to the file size.
        std::string bytes(std::filesystem::file_size(m_Dir / name), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    qev::DialogListController& DialogList() { return *m_pGui->GetQEVController()->GetDialogListController(); }
};

TEST_F(WorkspaceOpenDamagedTest, AProjectWithoutAFileItNeedsIsNotOpenedAndTheBoxAndTheLogNameTheFile)
{
    for (const char* pFile : {"ObjectHandles.xml", "TextProperties.xml"})
    {
        SCOPED_TRACE(pFile);
        const std::string path = PathOf(std::string("Sample/") + pFile);
        // Put back at the end of the round, so that the second round lacks just its own file.
        const std::string kept = ReadFile(std::string("Sample/") + pFile);
        std::filesystem::remove(path);
        const std::vector<std::string> lines = Open();
        EXPECT_TRUE(Workspace().IsUninitialized());
        EXPECT_TRUE(Holds(lines, "ERROR: Workspace::Open: The project file " + path + " could not be read.\n"))
            << ::testing::PrintToString(lines);
        EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T750", path + "\n \nT789")});
        MakeFile(std::string("Sample/") + pFile, kept);
    }
}

TEST_F(WorkspaceOpenDamagedTest, AHundredMegabyteValueRefusesItsFileWithOneLineAndTheBoxNamesIt)
{
    // 100u << 20 is 104857600 characters, more than six times the 16777216 bytes accepted for one
    // value. The line number expected below is where this ID stands in the sample, so it moves if
    // the sample's earlier entries change.
    ReplaceInFile("Sample/ObjectHandles.xml", "<ID>AID_SECOND_BADGE</ID>",
            "<ID>AID_" + std::string(100u << 20, 'X') + "</ID>");
    const std::vector<std::string> lines = Open();
    EXPECT_TRUE(Workspace().IsUninitialized());
    EXPECT_TRUE(Holds(lines, "ERROR: CGUIStreamReader: A value at line 28 is longer than 16777216 bytes. The stream "
                             "is refused.\n"))
        << ::testing::PrintToString(lines);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(PathOf("Sample/ObjectHandles.xml")), std::string::npos) << boxes[0];
}

TEST_F(WorkspaceOpenDamagedTest, ADialogThatCannotBeReadIsLeftOutAndTheProjectIsNotModifiedByIt)
{
    struct Case
    {
        const char* name;
        std::function<void()> damage;
        std::string line; // a line the open logs
    };
    // The undamaged text is written back at the start of each round, so the damages do not add up.
    const std::string second = ReadFile("Sample/Second.xml");
    // Three ways to fail: text that is no dialog, a count of 5 with two child blocks behind it,
    // and 100,000 levels where 256 are accepted.
    const Case cases[] = {
        {"corrupt", [&] { MakeFile("Sample/Second.xml", "garbage\n"); },
         "ERROR: DialogManager::CreateDialogViaFactory: Caught an exception while loading dialog from file.\n"},
        {"a child count beyond its file's end",
         [&] { ReplaceInFile("Sample/Second.xml", "<ChildCount>2</ChildCount>", "<ChildCount>5</ChildCount>"); },
         "ERROR: GUICompositeObject::ReadFromStream: ChildCount is 5, but the blocks of the children end after 2 at "
         "line "},
        {"nested 100,000 deep", [&] { MakeFile("Sample/Second.xml", NestedProjectDialog(second, 100000)); },
         "ERROR: CGUIFactoryManager::LoadDialogFromStream: The blocks nest deeper than 256 levels at line "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeFile("Sample/Second.xml", second);
        c.damage();
        // Taken after the damage and before the open, as the reference for the comparison after
        // the save.
        const std::string damaged = Bytes("Sample/Second.xml");
        const std::vector<std::string> lines = Open();
        ASSERT_FALSE(Workspace().IsUninitialized()) << ::testing::PrintToString(lines);
        EXPECT_TRUE(Holds(lines, c.line)) << ::testing::PrintToString(lines);
        // Giving up on a dialog must not bring follow-up errors about its controls.
        EXPECT_FALSE(Holds(lines, "Invalid control ID")) << ::testing::PrintToString(lines);
        EXPECT_EQ(Workspace().GetDialogManager()->GetDialog(Utf8Text("Second")), nullptr);
        EXPECT_NE(Workspace().GetDialogManager()->GetDialog(Utf8Text("Start")), nullptr);
        Boxes();
        // Left alone, it needs no save at the quit; a save keeps the file as
        // it is.
        EXPECT_FALSE(Workspace().GetStateManager()->IsModified());
        qev::SaveProjectCmd().Do();
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on a failure, and
        // the nested one is huge.
        EXPECT_TRUE(Bytes("Sample/Second.xml") == damaged);
        Workspace().Close(false);
    }
}

TEST_F(WorkspaceOpenDamagedTest, ADialogNestedToTheLimitIsShownCopiedSavedAndOpenedAgain)
{
    MakeFile("Sample/Second.xml",
             NestedProjectDialog(ReadFile("Sample/Second.xml"), CGUIFactoryManager::MaxNestingDepth));
    // The first round opens the generated file and saves it; the second opens what that save
    // wrote, so a writer that added a level or lost one would show there.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "as written" : "as the editor saved it");
        const std::vector<std::string> lines = Open();
        ASSERT_FALSE(Workspace().IsUninitialized());
        EXPECT_FALSE(Holds(lines, "ERROR: ")) << ::testing::PrintToString(lines);
        ASSERT_NE(Workspace().GetDialogManager()->GetDialog(Utf8Text("Second")), nullptr);
        // Shown with its hierarchy (the deepest object selected, its row's
        // ancestors expanded), copied and written: each walks the whole
        // depth.
        DialogList().CloseCurrentDialog();
        DialogList().ShowDialog(Utf8Text("Second"));
        qev::HierarchyManager& hierarchy = *Workspace().GetHierarchyManager();
        hierarchy.TriggerRebuild();
        Boxes();
        CGUIObject* pDeepest = Workspace().GetDialogManager()->GetDialog(Utf8Text("Second"));
        // Follows the first child down until an object has no children, which is the innermost
        // block of the nested dialog.
        while (pDeepest->IsComposite() && static_cast<CGUICompositeObject*>(pDeepest)->GetChildCount() > 0)
            pDeepest = static_cast<CGUICompositeObject*>(pDeepest)->GetChild(0);
        hierarchy.SelectObject(pDeepest);
        hierarchy.SyncViewSelection();
        Boxes();
        // Selecting the innermost object must leave the dialog it belongs to as the current one.
        ASSERT_EQ(DialogList().GetCurrentDialog(), Workspace().GetDialogManager()->GetDialog(Utf8Text("Second")));
        // Row 0 is the dialog, each level a row below the one above.
        EXPECT_EQ(hierarchy.FindRow(pDeepest), CGUIFactoryManager::MaxNestingDepth - 1);
        std::unique_ptr<CGUICompositeObject> pCopy(
            Workspace().GetDialogManager()->CreateDialogCopy(Utf8Text("Second")));
        EXPECT_NE(pCopy, nullptr);
        // Nothing was edited, so the change is declared by hand; the forced update then writes the
        // dialog objects out anew, and the save takes that text to the disk for the next round.
        Workspace().GetStateManager()->MarkModified();
        Workspace().GetDialogManager()->ForceUpdateDialogsToMemFile();
        qev::SaveProjectCmd().Do();
        Boxes();
        Workspace().Close(false);
    }
}

} // namespace

#endif
