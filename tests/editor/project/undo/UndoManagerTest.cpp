/*
 * Drives the workspace's undo manager through adding, undoing, redoing, jumping, trimming and
 * clearing, and compares what it does with recorded strings. Actions write their steps and their
 * deletion to one vector, the stack observer and the project-state observer write to two others,
 * and a list box under the manager's own ID shows the rows. The fixture wires these together
 * before each test, so a test mostly adds actions, steps, and compares. The undo index used
 * throughout counts the actions that are done, so the selected row is the index minus one.
 * Teardown empties the history while the vectors still exist, because deleted actions write to
 * them.
 */
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "ChangeStateManager.h"
#include "ModelProjectTestSupport.h"
#include "QEVDialogManager.h"
#include "UndoAction.h"
#include "UndoManager.h"
#include "UndoStackObserver.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// An action that notes its steps; its undo or redo can be made to fail.
class UndoManagerTestAction : public qev::UndoAction
{
public:
    // The vector is held by reference and written to even by the destructor, so it must outlive
    // the action, whenever the undo manager deletes it.
    UndoManagerTestAction(std::vector<std::string>& notes, const std::string& name, bool bModifies = true,
                          bool bHasEffect = true)
        : m_Notes(notes), m_Name(name)
    {
        m_Description = Qo_String(name.c_str());
        m_bModifiesProject = bModifies;
        m_bHasEffect = bHasEffect;
    }
    // This note is how the tests see that the manager, which owns added actions, has disposed of
    // one.
    ~UndoManagerTestAction() override { m_Notes.push_back("delete " + m_Name); }

    bool Undo() override
    {
        // Noted before the result is decided, so a failing undo leaves its note too.
        m_Notes.push_back("undo " + m_Name);
        return !bFailUndo;
    }
    bool Redo() override
    {
        m_Notes.push_back("redo " + m_Name);
        return true;
    }

    // Read when Undo() runs, so a test can still set it after the action was handed to the
    // manager.
    bool bFailUndo = false;

private:
    std::vector<std::string>& m_Notes;
    std::string m_Name;
};

// Turns both kinds of notification into strings in one vector, so that their order relative to
// each other can be compared as well.
class UndoManagerTestStackObserver : public qev::UndoStackObserver
{
public:
    explicit UndoManagerTestStackObserver(std::vector<std::string>& notes) : m_Notes(notes) {}
    void OnUndoPossible(bool bPossible) override { m_Notes.push_back(bPossible ? "undo on" : "undo off"); }
    void OnRedoPossible(bool bPossible) override { m_Notes.push_back(bPossible ? "redo on" : "redo off"); }

private:
    std::vector<std::string>& m_Notes;
};

class UndoManagerTest : public ModelProjectTest
{
protected:
    void SetUp() override
    {
        ModelProjectTest::SetUp();
        // The test's own list stands in for the project history window's,
        // which is renumbered so that the undo manager finds this one and no
        // window reacts to its selection.
        if (CGUIObject* pWindowList = m_pGui->GetObjectByID(qev::UndoManager::UNDO_LIST_BOX_ID, false))
            pWindowList->SetObjectID(0);
        // The rows are later expected to fill this width of 340.
        m_pListBox = new CGUIListBox(m_pGui.get(), 0.0f, 0.0f, 340.0f, 200.0f, CGUIListBox::VER_EXT, false,
                                     qev::UndoManager::UNDO_LIST_BOX_ID);
        // Without recording, AddUndoAction() deletes an action at once instead of keeping it.
        Undo().SetRecording(true);
        // Both observers are registered by address and are members of the fixture, so the history
        // must be done with them before the fixture ends.
        Undo().AddUndoStackObserver(&m_StackObserver);
        Undo().AddProjectStateObserver(&m_StateObserver);
        // Registered twice, told once.
        Undo().AddProjectStateObserver(&m_StateObserver);
    }
    void TearDown() override
    {
        // The history goes before the observers that its end would tell.
        Undo().SetRecording(false);
        // Deletes the actions that are left. Their destructors write to m_ActionNotes, so this has
        // to happen here, while that member is alive.
        Undo().ClearUndoList(true);
        m_Notes.clear();
        ModelProjectTest::TearDown();
    }

    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }

    // The manager takes ownership. The returned pointer is valid only until the manager drops the
    // action, for example as part of a redo tail or beyond the maximum.
    UndoManagerTestAction* Add(const std::string& name, bool bModifies = true)
    {
        auto* pAction = new UndoManagerTestAction(m_ActionNotes, name, bModifies);
        Undo().AddUndoAction(pAction);
        return pAction;
    }
    // The last project-state notification, or "" when none came.
    std::string LastState() const { return m_States.empty() ? std::string() : m_States.back(); }
    // Lists the labels from top to bottom, which is oldest action first.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (Qo_UInt32 i = 0; i < m_pListBox->GetNumberOfItems(); ++i)
            rows.push_back(ToUtf8(m_pListBox->GetItem(i)->GetLabel()->GetText()));
        return rows;
    }
    // The row must exist, undone rows included; the manager marks a row as done or undone through
    // this colour.
    Qo_UInt32 RowTextColor(Qo_UInt32 uiRow) const
    {
        return m_pListBox->GetItem(uiRow)->GetLabel()->GetColor(CGUIText::TEXT_COLOR_STANDARD);
    }

    CGUIListBox* m_pListBox = nullptr;
    std::vector<std::string> m_ActionNotes;
    std::vector<std::string> m_Notes;
    std::vector<std::string> m_States;
    // Members are built in declaration order and destroyed in reverse, so with the vectors above
    // the observers these references hold for the observers' whole life.
    UndoManagerTestStackObserver m_StackObserver{m_Notes};
    RecordingProjectStateObserver m_StateObserver{m_States};
};

// Ownership passes to the manager even when it does not keep the action: the "delete a" note has
// to come from within AddUndoAction().
TEST_F(UndoManagerTest, ActionsThatAreNotKeptAreDeletedAndTellNobody)
{
    struct Case
    {
        const char* name;
        bool bRecording;
        bool bHasEffect;
    };
    const Case cases[] = {{"recording off", false, true}, {"without effect", true, false}};
    for (const Case& c : cases)
    {
        // The second case needs recording back on, so that the missing effect is the one reason
        // left for dropping the action.
        Undo().SetRecording(c.bRecording);
        m_ActionNotes.clear();
        Undo().AddUndoAction(new UndoManagerTestAction(m_ActionNotes, "a", true, c.bHasEffect));
        EXPECT_EQ(m_ActionNotes, std::vector<std::string>{"delete a"}) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), 0u) << c.name;
        EXPECT_EQ(m_pListBox->GetNumberOfItems(), 0u) << c.name;
        EXPECT_TRUE(m_Notes.empty()) << c.name;
        EXPECT_TRUE(m_States.empty()) << c.name;
    }
    // Recording is still on from the last case, so it is the null pointer itself that is ignored
    // here.
    Undo().AddUndoAction(nullptr);
    EXPECT_TRUE(m_Notes.empty());
}

TEST_F(UndoManagerTest, ActionsAreListedAndStepThroughOneAtATime)
{
    Add("a");
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"redo off", "undo on"}));
    EXPECT_EQ(LastState(), "modified");
    Add("b");
    Add("c");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(m_pListBox->GetItem(2)->GetWidth(), 340.0f);
    EXPECT_FLOAT_EQ(m_pListBox->GetItem(2)->GetHeight(), 16.0f);
    // Three actions are done, so the index is 3 and the newest row, 2, is selected.
    EXPECT_EQ(m_pListBox->GetSelectedIndex(), 2u);

    m_Notes.clear();
    Undo().Undo(true);
    Undo().Undo(true);
    EXPECT_EQ(m_ActionNotes, (std::vector<std::string>{"undo c", "undo b"}));
    // Three added and two undone leaves 1: row 0 is done and selected, rows 1 and 2 are undone but
    // stay listed.
    EXPECT_EQ(Undo().GetUndoIndex(), 1u);
    EXPECT_EQ(RowTextColor(1), qev::UndoManager::UNDONE_TEXT_COLOR);
    EXPECT_EQ(RowTextColor(2), qev::UndoManager::UNDONE_TEXT_COLOR);
    EXPECT_EQ(m_pListBox->GetSelectedIndex(), 0u);
    // Every single step tells both values, even when neither has changed since the step before;
    // two undos therefore give four notes.
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"redo on", "undo on", "redo on", "undo on"}));

    Undo().Redo(true);
    EXPECT_EQ(m_ActionNotes.back(), "redo b");
    EXPECT_EQ(RowTextColor(1), qev::UndoManager::DONE_TEXT_COLOR);
    EXPECT_EQ(m_pListBox->GetSelectedIndex(), 1u);

    // A new action drops the redo tail.
    m_ActionNotes.clear();
    Add("d");
    // The index was 2 with "c" undone, so "c" could no longer follow once "d" takes its place at
    // row 2.
    EXPECT_EQ(m_ActionNotes, std::vector<std::string>{"delete c"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(m_Notes.back(), "undo on");
    EXPECT_EQ(m_Notes[m_Notes.size() - 2], "redo off");
}

TEST_F(UndoManagerTest, NothingToStepOverOnlyLogs)
{
    struct Case
    {
        const char* name;
        bool bUndo;
        const char* message;
    };
    const Case cases[] = {{"undo", true, "ERROR: UndoManager::Undo: No operations to be undone.\n"},
                          {"redo", false, "ERROR: UndoManager::Redo: No operations to be redone.\n"}};
    // Neither observer may hear of a step that did not happen; the log line is the only trace.
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        if (c.bUndo)
            Undo().Undo(true);
        else
            Undo().Redo(true);
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.message}) << c.name;
        EXPECT_TRUE(m_Notes.empty()) << c.name;
        EXPECT_TRUE(m_States.empty()) << c.name;
    }
    // With one action done, the index is already at the top, so a redo has nothing ahead although
    // the history is not empty.
    Add("a");
    m_Notes.clear();
    m_Log.lines.clear();
    Undo().Redo(true);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: UndoManager::Redo: No operations to be redone.\n"});
    EXPECT_TRUE(m_Notes.empty());
}

TEST_F(UndoManagerTest, AFailedUndoIsLoggedAndCountsAsUndone)
{
    Add("a")->bFailUndo = true;
    m_Log.lines.clear();
    Undo().Undo(true);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: error during undo\n"});
    // The index falls from 1 to 0 although the action reported failure, so the manager does not
    // offer the same undo again.
    EXPECT_EQ(Undo().GetUndoIndex(), 0u);
    EXPECT_EQ(m_Notes.back(), "undo off");
}

TEST_F(UndoManagerTest, TheHistoryKeepsAtMostTheMaximum)
{
    // Adds a0 to a100, one more than the default maximum of 100. The oldest, a0, is deleted, and
    // the index stays at 100 because one done action went and one came.
    for (int i = 0; i < 101; ++i)
        Add("a" + std::to_string(i));
    EXPECT_EQ(Undo().GetStackSize(), 100u);
    EXPECT_EQ(Undo().GetUndoIndex(), 100u);
    ASSERT_EQ(m_pListBox->GetNumberOfItems(), 100u);
    EXPECT_EQ(Rows().front(), "a1");
    EXPECT_EQ(Rows().back(), "a100");
    EXPECT_EQ(m_ActionNotes.front(), "delete a0");
    EXPECT_EQ(m_pListBox->GetSelectedIndex(), 99u);

    // A smaller maximum below the index drops the oldest, one above it the
    // redo tail.
    for (int i = 0; i < 3; ++i)
        Undo().Undo(true);
    // Three undos put the index at 97. Cutting 100 actions to 99 leaves room above the index, so
    // a100 goes from the redo tail and the index does not move.
    Undo().SetMaxUndoActions(99);
    EXPECT_EQ(Undo().GetStackSize(), 99u);
    EXPECT_EQ(Undo().GetUndoIndex(), 97u);
    EXPECT_EQ(Rows().back(), "a99");
    // Rebuilt rows above the index are marked as the redo tail.
    EXPECT_EQ(m_pListBox->GetItem(98)->GetBackgroundColor(), qev::UndoManager::REDO_TAIL_BACKGROUND_COLOR);
    // Row 96 is the last done action; with the index at 97 the tail consists of rows 97 and 98.
    EXPECT_NE(m_pListBox->GetItem(96)->GetBackgroundColor(), qev::UndoManager::REDO_TAIL_BACKGROUND_COLOR);

    // A maximum of zero empties done and undone actions alike.
    Undo().SetMaxUndoActions(0);
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    EXPECT_EQ(Undo().GetUndoIndex(), 0u);
    EXPECT_EQ(m_pListBox->GetNumberOfItems(), 0u);
}

TEST_F(UndoManagerTest, TheSavePointFollowsNonModifyingActions)
{
    struct Step
    {
        const char* what;
        const char* expected;
    };
    // Saved with nothing done; a zoom keeps the project unmodified.
    Undo().SetSavePoint();
    Add("zoom", false);
    EXPECT_EQ(LastState(), "unmodified");
    Undo().Undo(true);
    EXPECT_EQ(LastState(), "unmodified");
    Undo().Redo(true);
    EXPECT_EQ(LastState(), "unmodified");
    Add("edit");
    EXPECT_EQ(LastState(), "modified");

    // Saved after the edit: undoing it modifies, redoing it does not.
    Undo().SetSavePoint();
    // The steps build on each other. The save was made at index 2, so undoing the edit leads to 1
    // and away from it, and redoing leads back.
    const Step steps[] = {{"undo", "modified"}, {"redo", "unmodified"}, {"undo", "modified"}};
    for (const Step& step : steps)
    {
        if (std::string(step.what) == "undo")
            Undo().Undo(true);
        else
            Undo().Redo(true);
        EXPECT_EQ(LastState(), step.expected) << step.what;
    }
}

TEST_F(UndoManagerTest, TheSavePointCoversTheNonModifyingActionsBelowTheIndex)
{
    // Four actions and one undo put the save at index 3. Undoing the zooms leads to 2 and then 1
    // without touching an edit, so all three positions match the saved project. Undoing "edit"
    // leads to 0 and leaves that range.
    Add("edit");
    Add("zoom 1", false);
    Add("zoom 2", false);
    Add("edit 2");
    Undo().Undo(true);
    // Saved with "edit 2" undone: the two zooms lie directly below.
    Undo().SetSavePoint();
    Undo().Undo(true);
    Undo().Undo(true);
    EXPECT_EQ(LastState(), "unmodified");
    EXPECT_EQ(Undo().GetUndoIndex(), 1u);
    Undo().Undo(true);
    EXPECT_EQ(LastState(), "modified");
}

TEST_F(UndoManagerTest, DroppingTheSavedStateKeepsTheProjectModified)
{
    // The save is made at the empty start. Adding "c" exceeds the maximum of two and drops "a",
    // whose change can no longer be undone. Index 0 now means "a" is done, so it must not pass for
    // the saved state.
    Undo().SetMaxUndoActions(2);
    Undo().SetSavePoint();
    Add("a");
    Add("b");
    Add("c");
    Undo().Undo(true);
    Undo().Undo(true);
    EXPECT_EQ(Undo().GetUndoIndex(), 0u);
    EXPECT_EQ(LastState(), "modified");
}

TEST_F(UndoManagerTest, ClearingCountsAsSavedOnlyWhenAskedOrAlreadySaved)
{
    struct Case
    {
        const char* name;
        bool bSavedBefore;
        bool bCountsAsSaved;
        const char* expected;
    };
    const Case cases[] = {{"modified, not counted", false, false, "modified"},
                          {"modified, counted", false, true, "unmodified"},
                          {"saved, not counted", true, false, "unmodified"}};
    for (const Case& c : cases)
    {
        Add("a");
        if (c.bSavedBefore)
            Undo().SetSavePoint();
        // Emptied so that the check below sees what the clearing itself told, not the notification
        // from Add() or the save before it.
        m_States.clear();
        Undo().ClearUndoList(c.bCountsAsSaved);
        EXPECT_EQ(LastState(), c.expected) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), 0u) << c.name;
        EXPECT_EQ(m_pListBox->GetNumberOfItems(), 0u) << c.name;
        // Modified stays until the next save.
        Add("b");
        // Leads back to index 0, the state right after the clearing, and so shows whether the
        // manager took that state as saved.
        Undo().Undo(true);
        EXPECT_EQ(LastState(), c.expected) << c.name;
        // Counts as saved, so that a case that ended as modified does not carry over into the next
        // one.
        Undo().ClearUndoList(true);
    }
    m_States.clear();
    m_Notes.clear();
    // The history is already empty and saved, so there is no change to tell.
    Undo().ClearUndoList(false);
    EXPECT_TRUE(m_States.empty());
    EXPECT_TRUE(m_Notes.empty());
}

TEST_F(UndoManagerTest, JumpingToARowStepsOneActionAtATime)
{
    Add("a");
    Add("b");
    Add("c");
    m_Notes.clear();
    // Neither call may step: NO_ROW names no row, and row 2 is the current one, as the index is 3.
    Undo().SetUndoIndex(qev::UndoManager::NO_ROW);
    Undo().SetUndoIndex(2);
    EXPECT_TRUE(m_Notes.empty());

    m_ActionNotes.clear();
    // Row 0 becomes the last done action, so the index goes from 3 to 1 and the newest action is
    // undone first.
    Undo().SetUndoIndex(0);
    EXPECT_EQ(m_ActionNotes, (std::vector<std::string>{"undo c", "undo b"}));
    // The stack observer is told once for the whole jump, unlike separate Undo() calls, which tell
    // it at each step.
    EXPECT_EQ(m_Notes, (std::vector<std::string>{"redo on", "undo on"}));
    EXPECT_EQ(m_pListBox->GetSelectedIndex(), 0u);
    EXPECT_FALSE(m_pListBox->IsGrayedOut());

    m_ActionNotes.clear();
    Undo().SetUndoIndex(2);
    EXPECT_EQ(m_ActionNotes, (std::vector<std::string>{"redo b", "redo c"}));
    EXPECT_EQ(Undo().GetUndoIndex(), 3u);

    // The selection the manager makes itself does not move the history.
    m_ActionNotes.clear();
    // Row 2 is current, so following this selection would undo "c" and "b".
    m_pListBox->SelectItem(0);
    EXPECT_TRUE(m_ActionNotes.empty());
}

TEST_F(UndoManagerTest, SwitchingRecordingOnEmptiesTheHistory)
{
    Add("a");
    Undo().SetRecording(false);
    // Switching recording off keeps what was recorded; it is switching it on that deletes it.
    EXPECT_EQ(Undo().GetStackSize(), 1u);
    m_States.clear();
    Undo().SetRecording(true);
    EXPECT_EQ(m_ActionNotes.back(), "delete a");
    EXPECT_EQ(Undo().GetStackSize(), 0u);
    // The history starts anew as saved, although the deleted action was a modifying one.
    EXPECT_EQ(LastState(), "unmodified");
    EXPECT_EQ(m_pListBox->GetNumberOfItems(), 0u);
}

TEST_F(UndoManagerTest, TheHistoryWorksWithoutTheListBox)
{
    // SetUp() took the ID away from the window's list, so no list box is left for the manager to
    // show rows in. Adding and jumping must work on the history alone.
    delete m_pListBox;
    m_pListBox = nullptr;
    Add("a");
    Add("b");
    Undo().SetUndoIndex(0);
    EXPECT_EQ(Undo().GetUndoIndex(), 1u);
    EXPECT_EQ(m_ActionNotes.back(), "undo b");
}

TEST_F(UndoManagerTest, TheDialogStateIsTheShownDialogsRecords)
{
    auto* pDialog = new CGUICompositeObject(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, 5);
    Workspace().GetDialogManager()->AddDialog(pDialog, Utf8Text("Main"));
    // No dialog shown: the old state stays.
    Undo().SetAttribute(Qo_String("Old"), Qo_String("1"), qev::ATTRIBUTE_INT);
    Undo().StoreDialogState();
    // The one record set above is still there, which tells a kept state from one that was
    // replaced.
    ASSERT_EQ(Undo().GetDialogState().size(), 1u);

    // Now the records come from the dialog. They replace the old ones instead of being appended,
    // so "Old" must not be in front.
    DialogList().ShowDialog(Utf8Text("Main"));
    Undo().StoreDialogState();
    const qev::AttributeVector& state = Undo().GetDialogState();
    ASSERT_FALSE(state.empty());
    EXPECT_NE(ToUtf8(state.front().tag), "Old");
    for (const qev::AttributeRecord& record : state)
        EXPECT_EQ(record.index, -1) << ToUtf8(record.tag);
    bool bHasObjectID = false;
    // Searches all records, so the test does not depend on where the dialog puts its ID.
    for (const qev::AttributeRecord& record : state)
        bHasObjectID = bHasObjectID || ToUtf8(record.tag) == "ObjectID";
    EXPECT_TRUE(bHasObjectID);
}

} // namespace
