/*
 * Checks how the change state manager decides whether a project has unsaved work, from what the
 * undo history, the ID managers and direct marks tell it. GetState() follows the last
 * notification, while IsModified() also remembers changes the history knows nothing of, so the two
 * can disagree. The fixture registers the manager with the workspace, the undo manager and the
 * object ID manager, so that calls on those reach it as they do in the editor. The recorded window
 * title and a menu entry show the outcome, and Save() ends changes of both kinds.
 */
#include "ChangeStateManager.h"
#include "MenuStateManager.h"
#include "OpenEditorTestSupport.h"
#include "UndoAction.h"
#include "UndoManager.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Both steps succeed and do nothing, since these tests look only at the state the history reports
// after a step.
class ChangeStateTestAction : public qev::UndoAction
{
public:
    // An action that does not modify the project stands for a switch to
    // another dialog.
    explicit ChangeStateTestAction(bool bModifiesProject = true) { m_bModifiesProject = bModifiesProject; }
    bool Undo() override { return true; }
    bool Redo() override { return true; }
};

// Keeps the last window title.
class ChangeStateTitleGfxWrap : public RecordingGfxWrap
{
public:
    void SetWindowTitle(const Qo_String& title) override { windowTitle = title; }
    Qo_String windowTitle;
};

// The workspace's change state, wired as start-up wires it; the title
// shows its state.
class ChangeStateManagerTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        // The application over a back end that keeps the title.
        m_pGui.reset();
        // The GUI goes before the editor, and both are rebuilt the other way round, so the new GUI
        // finds the new back end.
        m_pEditor.reset();
        m_pGfx = new ChangeStateTitleGfxWrap();
        m_pEditor = std::make_unique<HeadlessEditor>(m_pGfx);
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        Workspace().CreateFolders(FolderText(), Utf8Text("demo"));
        // Drops what the rebuild and the folder creation may have logged.
        m_Log.lines.clear();
        m_pState = Workspace().GetStateManager();
        Workspace().AddProjectStateObserver(m_pState);
        Workspace().GetUndoManager()->AddProjectStateObserver(m_pState);
        // Only the object IDs are wired here; changes of other kinds, such as fonts and images,
        // are played in the tests by calling OnIDManagerChanged() directly.
        Workspace().GetObjectIDM()->AddObserver(m_pState);
    }
    void TearDown() override
    {
        Workspace().GetUndoManager()->SetRecording(false);
        // Clearing can tell the observers a new state, so it is done while the workspace and the
        // state manager still exist.
        Workspace().GetUndoManager()->ClearUndoList(true);
        Workspace().GetObjectIDM()->RemoveObserver(m_pState);
        OpenEditorTest::TearDown();
    }

    std::string Title() const { return ToUtf8(m_pGfx->windowTitle); }
    // Looks for the ending " *", as in "demo *". The length is tested first, because for a shorter
    // title size() - 2 would wrap round and compare() would throw.
    bool TitleMarked() const
    {
        const std::string title = Title();
        return title.size() >= 2 && title.compare(title.size() - 2, 2, " *") == 0;
    }
    // What a save tells: the save point, then the workspace's notification.
    void Save()
    {
        Workspace().GetUndoManager()->SetSavePoint();
        Workspace().NotifyProjectStateObservers();
    }

    qev::ChangeStateManager* m_pState = nullptr;
    // Owned by the registry.
    ChangeStateTitleGfxWrap* m_pGfx = nullptr;
};

TEST_F(ChangeStateManagerTest, EveryNotificationSetsTheStateAndTheTitle)
{
    using C = qev::ChangeStateManager;
    struct Case
    {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*notify)(C&);
        int state;
        bool bModified;
    };
    const Case cases[] = {
        {"opened", [](C& c) { c.OnProjectOpened(); }, C::STATE_OPENED, false},
        {"modified", [](C& c) { c.OnProjectModified(); }, C::STATE_MODIFIED, true},
        {"unmodified", [](C& c) { c.OnProjectUnmodified(); }, C::STATE_UNMODIFIED, false},
        {"closed", [](C& c) { c.OnProjectClosed(); }, C::STATE_UNMODIFIED, false},
        {"mark modified", [](C& c) { c.MarkModified(); }, C::STATE_MODIFIED, true},
        {"ID added", [](C& c) { c.OnIDManagerChanged(qev::KIND_FONT, qev::CHANGE_ID_ADDED); }, C::STATE_MODIFIED,
         true},
        {"set renamed", [](C& c) { c.OnIDManagerChanged(qev::KIND_TEXT, qev::CHANGE_SET_RENAMED); },
         C::STATE_MODIFIED, true},
    };
    for (const Case& c : cases)
    {
        // Resets the state but not a change remembered from outside the history. The cases that
        // expect an unmodified project therefore have to stand before the ID changes in the table.
        m_pState->OnProjectUnmodified();
        c.notify(*m_pState);
        EXPECT_EQ(m_pState->GetState(), c.state) << c.name;
        EXPECT_EQ(m_pState->IsModified(), c.bModified) << c.name;
        EXPECT_EQ(TitleMarked(), c.bModified) << c.name << ": " << Title();
    }
}

// Uses a state manager of its own with a recorder in the menu's place, so the notes hold just what
// is passed on. OnProjectModified() and MarkModified() stop at the state manager, while
// MarkChanged() and the ID changes listed here go on to the menu as "modified".
TEST(ChangeStateMenuTest, ChangesBesideTheSendersReachTheMenuState)
{
    using C = qev::ChangeStateManager;
    struct Case
    {
        const char* name;
        void (*notify)(C&);
        bool bMenuTold;
    };
    const Case cases[] = {
        {"modified", [](C& c) { c.OnProjectModified(); }, false},
        {"mark modified", [](C& c) { c.MarkModified(); }, false},
        {"mark changed", [](C& c) { c.MarkChanged(); }, true},
        {"IDs dropped", [](C& c) { c.OnIDManagerChanged(qev::KIND_FONT, qev::CHANGE_ID_REMOVED); }, true},
        {"ID renamed", [](C& c) { c.OnIDManagerChanged(qev::KIND_FONT, qev::CHANGE_ID_MODIFIED); }, true},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> notes;
        RecordingProjectStateObserver menu(notes);
        // Keeps a pointer to the recorder, which is declared first and so outlives it.
        C state(&menu);
        c.notify(state);
        EXPECT_EQ(notes, c.bMenuTold ? std::vector<std::string>{"modified"} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(ChangeStateManagerTest, DialogSelectionAndUnknownChangesLeaveTheState)
{
    m_pState->OnProjectUnmodified();
    m_pState->OnDialogSelected();
    m_pState->OnNoDialogSelected();
    // A change code that the manager does not act on is ignored, not counted as a modification.
    m_pState->OnIDManagerChanged(qev::KIND_FONT, static_cast<qev::IDManagerChange_t>(6));
    EXPECT_EQ(m_pState->GetState(), qev::ChangeStateManager::STATE_UNMODIFIED);
}

// The ID managers keep no undo history: a change of theirs stays unsaved
// work when the history says "at the save point" next (a switch to another
// dialog), and so do the save entries of the menus; a save ends it.
TEST_F(ChangeStateManagerTest, AnIDChangeOutlivesTheHistorysUnmodifiedUntilTheSave)
{
    qev::MenuStateManager& menu = *Workspace().GetMenuStateManager();
    // The menu is given only the number 4711, so the object has to carry the same ID for its
    // grayed-out state to follow.
    CGUIObject* pEntry = new CGUIObject(m_pGui.get(), 0.0f, 0.0f, 10.0f, 10.0f, 4711);
    menu.RegisterSaveEntry(4711, nullptr);
    Save();
    m_pState->OnIDManagerChanged(qev::KIND_IMAGE, qev::CHANGE_ID_ADDED);
    Workspace().GetUndoManager()->SetRecording(true);
    // The action does not modify, so the history reports "unmodified" right after the ID change
    // was told. That report must not hide the change.
    Workspace().GetUndoManager()->AddUndoAction(new ChangeStateTestAction(false));
    EXPECT_EQ(m_pState->GetState(), qev::ChangeStateManager::STATE_UNMODIFIED) << "the history is at its save point";
    EXPECT_TRUE(m_pState->IsModified());
    EXPECT_TRUE(TitleMarked()) << Title();
    EXPECT_FALSE(pEntry->IsGrayedOut());
    // Nothing is left to save after this, so the entry is grayed out.
    Save();
    EXPECT_FALSE(m_pState->IsModified());
    EXPECT_TRUE(pEntry->IsGrayedOut());
}

TEST_F(ChangeStateManagerTest, DroppedIDsAreRememberedUntilReset)
{
    // A removal sets two things: the flag for dropped IDs and the modified state.
    m_pState->OnIDManagerChanged(qev::KIND_IMAGE, qev::CHANGE_ID_REMOVED);
    EXPECT_TRUE(m_pState->GetIDsChanged());
    EXPECT_TRUE(m_pState->IsModified());
    m_pState->ResetIDsChanged();
    EXPECT_FALSE(m_pState->GetIDsChanged());
    // Sets the flag again, as otherwise the check after closing would only see the earlier reset.
    m_pState->OnIDManagerChanged(qev::KIND_IMAGE, qev::CHANGE_ID_REMOVED);
    m_pState->OnProjectClosed();
    EXPECT_FALSE(m_pState->GetIDsChanged());
}

TEST_F(ChangeStateManagerTest, ARenameModifiesAndRenamingBackDoesNotUndoIt)
{
    qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
    // Adding an ID is itself a change, so the save that follows makes the rename the first unsaved
    // one.
    const int id = objects.AddObjectID(Utf8Text("AID_ONE"), true);
    Save();
    EXPECT_FALSE(m_pState->IsModified());
    ASSERT_TRUE(objects.RenameID(id, Utf8Text("AID_TWO")));
    EXPECT_TRUE(m_pState->IsModified());
    // The name is the saved one again, but names are not compared with the saved ones: each rename
    // counts as a change.
    ASSERT_TRUE(objects.RenameID(id, Utf8Text("AID_ONE")));
    EXPECT_TRUE(m_pState->IsModified());
}

TEST_F(ChangeStateManagerTest, AChangeOutsideTheHistoryOutlivesTheSavePoint)
{
    qev::UndoManager& undo = *Workspace().GetUndoManager();
    undo.SetRecording(true);
    Save();
    EXPECT_FALSE(m_pState->IsModified());
    EXPECT_FALSE(TitleMarked());

    undo.AddUndoAction(new ChangeStateTestAction());
    EXPECT_TRUE(m_pState->IsModified());
    // Marks a change that no undo step can take back.
    m_pState->MarkChanged();
    undo.Undo(true);
    // The undo returned the history to its save point, so the state alone would call the project
    // unmodified.
    EXPECT_EQ(m_pState->GetState(), qev::ChangeStateManager::STATE_UNMODIFIED);
    EXPECT_TRUE(m_pState->IsModified());
    EXPECT_TRUE(TitleMarked());
    // Leaving the save point and coming back once more must not clear the mark either.
    undo.Redo(true);
    undo.Undo(true);
    EXPECT_TRUE(m_pState->IsModified());

    Save();
    EXPECT_FALSE(m_pState->IsModified());
    EXPECT_FALSE(TitleMarked());
}

} // namespace
