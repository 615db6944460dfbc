/*
 * Checks that each undo action can reverse and repeat its step on a real project. MakeProject
 * builds and saves a small project, a test performs a step by hand, and the matching action is
 * then passed to the undo manager or called directly. The main test saves after the do, the undo
 * and the redo and compares all project files, so state that is lost or left behind shows as a
 * differing file. The other tests look at the objects in memory: which dialog the list and the
 * view show, what is selected, what is locked. An action is built after its step, but the values
 * it needs from before must be taken first.
 */
#include "AddDialogAction.h"
#include "AttributeManager.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CommonHelpers.h"
#include "DialogListController.h"
#include "ExportConfiguration.h"
#include "HierarchyManager.h"
#include "LockObjectAction.h"
#include "ModifyDialogAction.h"
#include "ModifySettingsAction.h"
#include "ObjectIDManager.h"
#include "OpenEditorTestSupport.h"

#include "FontIDManager.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "RemoveDialogAction.h"
#include "RenameDialogAction.h"
#include "SwitchDialogAction.h"
#include "UndoManager.h"
#include "WorkspaceController.h"
#include "WorkspaceSettings.h"
#include "ZoomDialogAction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{

using ProjectFiles = std::map<std::string, std::string>;

// A saved project "Demo" with the dialogs A (shown, the start dialog) and B,
// each holding a panel with a button.
class DialogUndoActionsTest : public OpenEditorTest
{
protected:
    // The base class leaves a workspace open. It is closed here because each test creates its own,
    // and the selection is dropped so that the attribute manager starts with no object.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        m_pGui->GetQEVController()->GetAttributeManager()->SelectObject(nullptr);
    }
    // These calls need the GUI and the workspace that the base class provides, so they run before
    // its TearDown. Deselecting comes first, while the selected object may still exist.
    void TearDown() override
    {
        m_pGui->GetQEVController()->GetAttributeManager()->SelectObject(nullptr);
        Undo().SetRecording(false);
        Undo().ClearUndoList(true);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        OpenEditorTest::TearDown();
    }

    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    qev::WorkspaceController& View() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }

    // A new project in its own folder; returns the project folder.
    std::string MakeProject(const std::string& folder, const std::vector<std::string>& dialogs)
    {
        MakeFolder(folder);
        Workspace().Create(TextOf(folder), Utf8Text("Demo"));
        for (const std::string& name : dialogs)
        {
            // The dialog shown so far is closed before the next is added; in the first round it is
            // the state that Create left.
            Dialogs().CloseCurrentDialog();
            EXPECT_TRUE(Dialogs().AddDialog(Utf8Text(name), 400.0f, 300.0f, 0)) << name;
            auto* pDialog = static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
            // The parent given to the constructor takes the new object as its child, so nothing is
            // deleted here. Later tests rely on these positions: panel x 10 and button y 6 are
            // what an undo has to bring back.
            auto* pPanel = new CGUICompositeObject(pDialog, 10.0f, 20.0f, 200.0f, 100.0f, NewID(name + "_panel"));
            new CGUIObject(pPanel, 5.0f, 6.0f, 50.0f, 30.0f, NewID(name + "_button"));
        }
        Dialogs().CloseCurrentDialog();
        Dialogs().ShowDialog(Utf8Text(dialogs.front()));
        // Sets the state that a later ModifyDialogAction is compared with. That action takes no
        // arguments, so without this call it would have no matching before state.
        Undo().StoreDialogState();
        Workspace().Save(Qo_String(), Qo_String());
        // Create put the project into a subfolder named after it, so folder p gives p/Demo.
        return PathOf(folder + "/Demo");
    }
    // Registers the name and returns its handle. The registration outlives an undo, which is why
    // some cases keep a changed ObjectHandles.xml.
    ObjectHandle_t NewID(const std::string& name)
    {
        return Workspace().GetObjectIDM()->GenerateObjectID(Utf8Text(name), false, false, false);
    }
    CGUICompositeObject* Current() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    // The panel is looked up anew on each call, because an undo or redo can replace the children
    // of a dialog. Needs a current dialog with at least one child.
    CGUICompositeObject* Panel() { return static_cast<CGUICompositeObject*>(Current()->GetChild(0)); }

    // Maps each file's path relative to the folder to its content. Relative paths let two readings
    // of a project be compared by key.
    static ProjectFiles FilesOf(const std::string& folder)
    {
        ProjectFiles files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        {
            if (!entry.is_regular_file())
                continue;
            // Binary mode keeps line ends as they are, as the comparison is byte for byte.
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }
    ProjectFiles SaveAndRead(const std::string& folder)
    {
        // Without the save the files would still show the state before the last step.
        Workspace().Save(Qo_String(), Qo_String());
        return FilesOf(folder);
    }
    // The names of the files that differ, or are only on one side.
    static std::vector<std::string> Differences(const ProjectFiles& expected, const ProjectFiles& actual)
    {
        std::vector<std::string> names;
        for (const auto& entry : expected)
            if (actual.count(entry.first) == 0 || actual.at(entry.first) != entry.second)
                names.push_back(entry.first);
        for (const auto& entry : actual)
            if (expected.count(entry.first) == 0)
                names.push_back(entry.first);
        return names;
    }
};

// Runs each kind of step on a fresh project through do, undo and redo. Undo must give back the
// files from before except for the kept ones, and redo the files from after the do.
TEST_F(DialogUndoActionsTest, UndoAndRedoGiveBackTheFilesByteForByte)
{
    struct Case
    {
        const char* name;
        // Performs the step and returns the action that describes it, not yet handed to the undo
        // manager.
        std::function<qev::UndoAction*()> doIt;
        // Files the do may change for good: the IDs it registered.
        std::vector<std::string> kept;
        // False for steps that only change what is shown, such as switching and zooming.
        bool bChangesFiles;
    };
    const std::vector<Case> cases = {
        {"add dialog",
         [this]() -> qev::UndoAction* {
             // Snapshot and previous name are taken before the dialog is closed and the new one
             // added, as both steps can alter them.
             const qev::AttributeVector before = qev::UndoAction::TakeSettingsSnapshot();
             const Qo_String previous = Dialogs().GetCurrentDialogName();
             Dialogs().CloseCurrentDialog();
             EXPECT_TRUE(Dialogs().AddDialog(Utf8Text("C"), 320.0f, 240.0f, 0));
             return new qev::AddDialogAction(previous, Utf8Text("C"), 320.0f, 240.0f,
                                             Dialogs().GetCurrentDialog()->GetObjectID(), before);
         },
         {"ObjectHandles.xml"},
         true},
        {"remove the start dialog",
         [this]() -> qev::UndoAction* {
             const qev::AttributeVector before = qev::UndoAction::TakeSettingsSnapshot();
             CGUIObject* pDialog = Current();
             // Size and ID are read now, because pDialog must not be used once RemoveDialog has
             // run.
             const float fWidth = pDialog->GetWidth();
             const float fHeight = pDialog->GetHeight();
             const ObjectHandle_t id = pDialog->GetObjectID();
             // The action receives name, size and ID but none of the children, so the dialog's
             // content has to be stored while it still exists.
             Undo().StoreDialogState();
             EXPECT_TRUE(Dialogs().RemoveDialog(Utf8Text("A")));
             Dialogs().ShowDialog(Utf8Text("B"));
             return new qev::RemoveDialogAction(Utf8Text("A"), fWidth, fHeight, id, Utf8Text("B"), before);
         },
         {},
         true},
        {"rename dialog",
         [this]() -> qev::UndoAction* {
             Dialogs().RenameDialog(Utf8Text("A"), Utf8Text("Z"));
             return new qev::RenameDialogAction(Utf8Text("A"), Utf8Text("Z"));
         },
         {},
         true},
        {"modify dialog",
         [this]() -> qev::UndoAction* {
             // Moves the button from x 5 to 77 and adds an object, so the undo must both restore
             // an attribute and remove a child.
             Panel()->GetChild(0)->SetXPos(77.0f);
             new CGUIObject(Panel(), 1.0f, 1.0f, 5.0f, 5.0f, NewID("extra"));
             return new qev::ModifyDialogAction();
         },
         {"ObjectHandles.xml"},
         true},
        {"modify settings",
         [this]() -> qev::UndoAction* {
             const qev::AttributeVector before = qev::UndoAction::TakeSettingsSnapshot();
             // Changes one value of the settings and one of the active export configuration, so
             // the snapshots have to cover both.
             Workspace().GetSettings()->SetExportPath(Utf8Text("elsewhere"));
             Workspace().GetSettings()->GetActiveExportConfiguration().SetScreenWidth(1024);
             return new qev::ModifySettingsAction(before, qev::UndoAction::TakeSettingsSnapshot());
         },
         {},
         true},
        {"lock",
         [this]() -> qev::UndoAction* {
             // The object is named by its UUID, which stays valid when the object itself is made
             // anew.
             const UUID_t uuid = Panel()->GetChild(0)->GetUUID();
             Workspace().GetHierarchyManager()->SetObjectLocked(uuid, true, true);
             return new qev::LockObjectAction(uuid, true);
         },
         {},
         true},
        {"switch dialog",
         [this]() -> qev::UndoAction* {
             Undo().StoreDialogState();
             Dialogs().CloseCurrentDialog();
             Dialogs().ShowDialog(Utf8Text("B"));
             return new qev::SwitchDialogAction(Utf8Text("A"), Utf8Text("B"));
         },
         {},
         false},
        {"zoom",
         [this]() -> qev::UndoAction* {
             // The dialog's UUID is where the undo returns to.
             const UUID_t from = Current()->GetUUID();
             // Shown on its own, the panel is lent out of its dialog.
             CGUICompositeObject* pPanel = Panel();
             View().SetCurrentDialog(pPanel, true);
             return new qev::ZoomDialogAction(from, pPanel->GetUUID());
         },
         {},
         false},
    };
    int folder = 0;
    for (const Case& c : cases)
    {
        // A folder of its own for each case, p0, p1 and so on, keeps files of earlier cases out of
        // the comparison.
        const std::string project = MakeProject("p" + std::to_string(folder++), {"A", "B"});
        const ProjectFiles before = FilesOf(project);
        Undo().AddUndoAction(c.doIt());
        // An action that the manager rejected would leave nothing to undo, and the checks below
        // would mean nothing.
        ASSERT_EQ(Undo().GetStackSize(), 1u) << c.name;
        const ProjectFiles after = SaveAndRead(project);
        // Guards the test itself: a step meant to change files must do so, or the undo check would
        // pass without proving anything.
        EXPECT_EQ(Differences(before, after).empty(), !c.bChangesFiles) << c.name;

        Undo().Undo(true);
        const ProjectFiles undone = SaveAndRead(project);
        std::vector<std::string> differences = Differences(before, undone);
        // For most cases kept is empty, so no file may differ. For the others exactly the listed
        // files must.
        EXPECT_EQ(differences, c.kept) << c.name;
        for (const std::string& kept : c.kept)
            EXPECT_EQ(undone.at(kept), after.at(kept)) << c.name << " " << kept;

        Undo().Redo(true);
        // Redo is measured against the state after the do, including the kept files.
        EXPECT_EQ(Differences(after, SaveAndRead(project)), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{}) << c.name;
        m_Log.lines.clear();
        Undo().ClearUndoList(true);
        // The undo list is emptied before the project it refers to is closed.
        Workspace().Close(false);
    }
}

// With no other dialog left, the removal leaves nothing to show, and the undo has to set both the
// dialog list and the view again.
TEST_F(DialogUndoActionsTest, UndoingTheRemovalOfTheLastDialogRestoresItWhole)
{
    const std::string project = MakeProject("p", {"Only"});
    const ObjectHandle_t id = Current()->GetObjectID();
    const UUID_t buttonUUID = Panel()->GetChild(0)->GetUUID();
    const ProjectFiles before = FilesOf(project);
    const qev::AttributeVector settings = qev::UndoAction::TakeSettingsSnapshot();
    // Compared after each undo, to show that restoring the dialog neither loses an ID nor
    // registers a further one.
    const unsigned registeredIDs = Workspace().GetObjectIDM()->GetNumberOfUserIDs();

    Undo().StoreDialogState();
    ASSERT_TRUE(Dialogs().RemoveDialog(Utf8Text("Only")));
    // The empty name stands for the dialog shown after the removal: there is none.
    Undo().AddUndoAction(new qev::RemoveDialogAction(Utf8Text("Only"), 400.0f, 300.0f, id, Qo_String(), settings));
    EXPECT_EQ(Dialogs().GetCurrentDialog(), nullptr);

    // The second round undoes a removal that was made by Redo and not by the test, so the action
    // must be able to restore the dialog more than once.
    for (int round = 0; round < 2; ++round)
    {
        Undo().Undo(true);
        // Ends the test here if nothing was restored, as the lines below use the dialog.
        ASSERT_NE(Current(), nullptr) << round;
        EXPECT_EQ(ToUtf8(Dialogs().GetCurrentDialogName()), "Only") << round;
        EXPECT_EQ(Current()->GetObjectID(), id) << round;
        EXPECT_EQ(View().GetCurrentDialog(), Current()) << round;
        // The action was given no children, so finding the button by its old UUID shows that the
        // content came back with its identity.
        EXPECT_NE(CommonHelpers::FindObjectByUUID(buttonUUID, Current()), nullptr) << round;
        EXPECT_EQ(Workspace().GetObjectIDM()->GetNumberOfUserIDs(), registeredIDs) << round;
        EXPECT_EQ(Differences(before, SaveAndRead(project)), std::vector<std::string>{}) << round;

        Undo().Redo(true);
        EXPECT_EQ(Dialogs().GetCurrentDialog(), nullptr) << round;
        EXPECT_EQ(View().GetCurrentDialog(), nullptr) << round;
        EXPECT_EQ(Workspace().GetDialogManager()->GetNumberOfDialogs(), 0u) << round;
    }
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// Such actions would be steps in the undo list that do nothing when undone.
TEST_F(DialogUndoActionsTest, ActionsThatChangeNothingAreNotKept)
{
    MakeProject("p", {"A", "B"});
    struct Case
    {
        const char* name;
        std::function<qev::UndoAction*()> make;
    };
    const Case cases[] = {
        {"rename to its own name", [] { return new qev::RenameDialogAction(Utf8Text("A"), Utf8Text("A")); }},
        {"switch to itself", [] { return new qev::SwitchDialogAction(Utf8Text("A"), Utf8Text("A")); }},
        {"an edit that left every attribute", [] { return new qev::ModifyDialogAction(); }},
    };
    for (const Case& c : cases)
    {
        qev::UndoAction* pAction = c.make();
        // Asked before the action is handed over; the pointer is not used after that.
        EXPECT_FALSE(pAction->HasEffect()) << c.name;
        Undo().AddUndoAction(pAction);
        EXPECT_EQ(Undo().GetStackSize(), 0u) << c.name;
    }
}

// The description and the two flags are read from actions that are never run, so made-up sizes and
// IDs do no harm.
TEST_F(DialogUndoActionsTest, TheDescriptionsNameTheirDialogs)
{
    MakeProject("p", {"A", "B"});
    const qev::AttributeVector settings = qev::UndoAction::TakeSettingsSnapshot();
    struct Case
    {
        std::function<qev::UndoAction*()> make;
        const char* description;
        bool bModifies;
    };
    const Case cases[] = {
        {[&] { return new qev::RenameDialogAction(Utf8Text("A"), Utf8Text("N")); }, "Rename: A -> N", true},
        {[] { return new qev::SwitchDialogAction(Utf8Text("A"), Utf8Text("B")); }, "Dialog: A -> B", false},
        // No object of the dialog has a null UUID: the view shows the dialog.
        {[] { return new qev::ZoomDialogAction(UUID_t(), UUID_t()); }, "Dialog: A", false},
        {[&] { return new qev::ModifySettingsAction(settings, settings); }, "Settings", true},
        {[] { return new qev::LockObjectAction(UUID_t(), true); }, "Lock", true},
        {[&] { return new qev::AddDialogAction(Qo_String(), Utf8Text("A"), 1.0f, 1.0f, 1, settings); },
         "New Dialog: A", true},
        {[&] { return new qev::RemoveDialogAction(Utf8Text("B"), 1.0f, 1.0f, 1, Utf8Text("A"), settings); },
         "Remove Dialog: B", true},
    };
    for (const Case& c : cases)
    {
        // These actions never reach the undo manager, so the test owns them.
        std::unique_ptr<qev::UndoAction> pAction(c.make());
        EXPECT_EQ(ToUtf8(pAction->GetDescription()), c.description);
        EXPECT_EQ(pAction->ModifiesProject(), c.bModifies) << c.description;
        EXPECT_TRUE(pAction->HasEffect()) << c.description;
    }
}

// The list holds the switch at index 0 and the edit at index 1. An edit belongs to the dialog it
// was made on, whichever is shown when it is undone or redone.
TEST_F(DialogUndoActionsTest, AnEditOfOneDialogIsUndoneOnThatDialog)
{
    MakeProject("p", {"A", "B"});
    // Switching from A to B, editing B: undoing twice gives B its state back
    // first and then shows A.
    Undo().StoreDialogState();
    Dialogs().CloseCurrentDialog();
    Dialogs().ShowDialog(Utf8Text("B"));
    Undo().AddUndoAction(new qev::SwitchDialogAction(Utf8Text("A"), Utf8Text("B")));
    Panel()->SetXPos(99.0f);
    Undo().AddUndoAction(new qev::ModifyDialogAction());
    ASSERT_EQ(Undo().GetStackSize(), 2u);

    Undo().Undo(true);
    // 10 is the panel position from MakeProject.
    EXPECT_FLOAT_EQ(Panel()->GetXPos(), 10.0f);
    Undo().Undo(true);
    EXPECT_EQ(ToUtf8(Dialogs().GetCurrentDialogName()), "A");

    // A redo of the edit while A is shown shows B first, and changes A not.
    Dialogs().CloseCurrentDialog();
    Dialogs().ShowDialog(Utf8Text("A"));
    // The index names the last action that is done, so 1 redoes the switch and then the edit.
    Undo().SetUndoIndex(1);
    EXPECT_EQ(ToUtf8(Dialogs().GetCurrentDialogName()), "B");
    EXPECT_FLOAT_EQ(Panel()->GetXPos(), 99.0f);
    EXPECT_FLOAT_EQ(Workspace().GetDialogManager()->GetDialog(Utf8Text("A"))->GetXPos(), 0.0f);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});

    // With B gone the edit cannot be redone anywhere.
    Undo().SetUndoIndex(0);
    ASSERT_TRUE(Dialogs().RemoveDialog(Utf8Text("B")));
    Dialogs().ShowDialog(Utf8Text("A"));
    m_Log.lines.clear();
    Undo().Redo(true);
    // Only the last line is checked, as the failing step may log lines of its own before it.
    EXPECT_EQ(m_Log.lines.back(), "ERROR: error during redo\n");
}

// Calls the actions directly, without the undo manager, to see their return values.
TEST_F(DialogUndoActionsTest, ZoomAndLockStepsFollowTheirRules)
{
    MakeProject("p", {"A", "B"});
    CGUIObject* pButton = Panel()->GetChild(0);
    struct Case
    {
        const char* name;
        UUID_t to;
        bool bRedone;
        // What the view shows after Redo. Current() is the dialog of the dialog list, which stays
        // the same while the view is zoomed into the panel.
        CGUIObject* pShown;
    };
    // An object that is no container counts as done but shows the whole dialog, while a UUID
    // without an object makes Redo return false.
    const Case cases[] = {
        {"into a container", Panel()->GetUUID(), true, Panel()},
        {"onto an object that is no container", pButton->GetUUID(), true, Current()},
        {"onto an object that is gone", UUID_t(), false, Current()},
    };
    for (const Case& c : cases)
    {
        qev::ZoomDialogAction action(Current()->GetUUID(), c.to);
        EXPECT_EQ(action.Redo(), c.bRedone) << c.name;
        EXPECT_EQ(View().GetCurrentDialog(), c.pShown) << c.name;
        // Undo succeeds even after the failed Redo, since it only needs the dialog it started
        // from.
        EXPECT_TRUE(action.Undo()) << c.name;
        EXPECT_EQ(View().GetCurrentDialog(), Current()) << c.name;
    }

    // Undoing a lock sets the opposite of the stored state, whatever the
    // object's state is then.
    const UUID_t uuid = pButton->GetUUID();
    // The stored state is false, an unlock. Undo therefore locks, and a second undo leaves the
    // object locked, where a toggle would have unlocked it. Redo sets the stored false again.
    qev::LockObjectAction lock(uuid, false);
    Workspace().SetObjectLocked(uuid, false);
    EXPECT_TRUE(lock.Undo());
    EXPECT_TRUE(Workspace().IsObjectLocked(pButton, false));
    EXPECT_TRUE(lock.Undo());
    EXPECT_TRUE(Workspace().IsObjectLocked(pButton, false));
    EXPECT_TRUE(lock.Redo());
    EXPECT_FALSE(Workspace().IsObjectLocked(pButton, false));
}

// Undo and redo replace the children of a dialog, so a selected object's pointer would dangle
// unless the manager looks it up again.
TEST_F(DialogUndoActionsTest, TheAttributeManagerNeverKeepsAReplacedObject)
{
    MakeProject("p", {"A", "B"});
    CGUIObject* pButton = Panel()->GetChild(0);
    // Kept because pButton must not be used after the first undo.
    const UUID_t uuid = pButton->GetUUID();
    Attributes().SelectObject(pButton);
    pButton->SetYPos(42.0f);
    Undo().AddUndoAction(new qev::ModifyDialogAction());
    ASSERT_EQ(Undo().GetStackSize(), 1u);

    for (int step = 0; step < 2; ++step)
    {
        if (step == 0)
            Undo().Undo(true);
        else
            Undo().Redo(true);
        // The children were made anew; the manager shows the new one of the
        // same UUID and reads it.
        CGUIObject* pShown = Attributes().GetObject();
        ASSERT_NE(pShown, nullptr) << step;
        EXPECT_EQ(pShown, CommonHelpers::FindObjectByUUID(uuid, Current())) << step;
        // y is 6 from MakeProject after the undo and 42 from the edit after the redo.
        EXPECT_FLOAT_EQ(pShown->GetYPos(), step == 0 ? 6.0f : 42.0f) << step;
    }

    // A removed dialog takes the shown object with it.
    Attributes().SelectObject(Panel()->GetChild(0));
    Undo().StoreDialogState();
    ASSERT_TRUE(Dialogs().RemoveDialog(Utf8Text("A")));
    EXPECT_EQ(Attributes().GetObject(), nullptr);
}

} // namespace
