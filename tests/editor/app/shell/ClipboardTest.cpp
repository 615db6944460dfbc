/*
 * Tests how controls are copied to the system clipboard as text, read back and pasted into a
 * dialog. A copy writes an object stream; a test then either reads it back as separate objects or
 * runs the PASTE command and inspects the children added at the end of the shown dialog. Objects
 * are compared by ID, width or UUID rather than by pointer, because each read and each paste makes
 * new ones. Undo history, log and clipboard text are shared by these steps, so the fixture brings
 * them to a known state before a test begins.
 */
#include "CGUIClipboard.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "Clipboard.h"
#include "ClipboardObserver.h"
#include "DialogListController.h"
#include "CommonHelpers.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "Workspace.h"
#include "SaveProjectCmd.h"
#include "QEVController.h"
#include "SelectionPane.h"
#include "Qo_TestClock.h"
#include "UndoManager.h"
#include "WorkspaceController.h"
#include "WorkspaceControllerCmd.h"

#include "../../project/OpenEditorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Keeps the flag of each notification in order, so that one comparison checks the values as well
// as the number of calls.
class ClipboardTestObserver : public qev::ClipboardObserver
{
public:
    void OnClipboardChanged(bool bHasContent) override { calls.push_back(bHasContent); }
    std::vector<bool> calls;
};

// A new project "Clip" whose shown dialog "Main" (200 x 100) holds a button
// "first" and a panel "second" with a child "inner".
class ClipboardTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        MakeFolder("clip");
        Workspace().Create(TextOf("clip"), Utf8Text("Clip"));
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 200.0f, 100.0f, 0));
        // The order of construction is the order of the children: "first" is child 0 and "second"
        // child 1, which a later test relies on when it fetches "second" by index.
        m_pFirst = new CGUIObject(Dialog(), 1.0f, 2.0f, 30.0f, 40.0f, NewID("first"));
        m_pSecond = new CGUICompositeObject(Dialog(), 5.0f, 6.0f, 70.0f, 80.0f, NewID("second"));
        new CGUIObject(m_pSecond, 7.0f, 8.0f, 9.0f, 10.0f, NewID("inner"));
        // Building the dialog must not count as an edit. The list is emptied before recording
        // starts, and the state stored next is the one that the undo of a first paste returns to,
        // with two children.
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        Undo().StoreDialogState();
        // The clipboard belongs to the component registry's single instance and not to the
        // fixture, so text from an earlier test could otherwise be read here.
        SystemClipboard().SetText(Qo_String());
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        // The canvas commands act only where a selection pane exists.
        m_pPane = std::make_unique<qev::SelectionPane>(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, nullptr, ObjectHandle_t(0));
        // The controller gets a plain pointer while the fixture owns the pane, so TearDown has to
        // withdraw the pointer before it frees the pane.
        View().SetSelectionPane(m_pPane.get());
        // Cleared last, so that a test which expects an empty log sees only its own lines and none
        // from the setup.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // Objects read from the clipboard have no dialog to delete them. They go first, while the
        // editor and its workspace still exist.
        for (CGUIObject* pObject : m_Taken)
            delete pObject;
        ForgetEditing();
        View().SetSelectionPane(nullptr);
        m_pPane.reset();
        OpenEditorTest::TearDown();
    }

    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    qev::WorkspaceController& View() { return *m_pGui->GetQEVController()->GetWorkspaceController(); }
    qev::Clipboard& Objects() { return *View().GetClipboard(); }
    static CGUIClipboard& SystemClipboard() { return *CGUIComponentRegistry::GetInstance()->GetClipboard(); }
    // Asked anew on each call, so it follows a switch to another dialog. Pointers to controls do
    // not, and have to be fetched again after a switch.
    CGUICompositeObject* Dialog() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    ObjectHandle_t NewID(const std::string& name)
    {
        return Workspace().GetObjectIDM()->GenerateObjectID(Utf8Text(name), false, false, false);
    }
    // The object IDs and widths of the objects, in order.
    static std::vector<std::pair<ObjectHandle_t, float>> Summary(const std::vector<CGUIObject*>& objects)
    {
        std::vector<std::pair<ObjectHandle_t, float>> summary;
        for (const CGUIObject* pObject : objects)
            summary.emplace_back(pObject->GetObjectID(), pObject->GetWidth());
        return summary;
    }
    // Reads the clipboard as a paste would, but adds nothing to the dialog. Each call makes new
    // objects that the caller has to own; m_Taken collects them for TearDown, so a test may drop
    // the returned vector and call this repeatedly.
    std::vector<CGUIObject*> TakeObjects()
    {
        std::vector<CGUIObject*> objects;
        Objects().GetObjects(objects);
        m_Taken.insert(m_Taken.end(), objects.begin(), objects.end());
        return objects;
    }

    // The wait after each change of the system clipboard runs on it.
    Qo_TestClock m_Clock;
    // The dialog is the parent of these two controls and the fixture does not delete them. They
    // point into the dialog that SetUp built, not into one opened later.
    CGUIObject* m_pFirst = nullptr;
    CGUICompositeObject* m_pSecond = nullptr;
    std::vector<CGUIObject*> m_Taken;
    std::unique_ptr<qev::SelectionPane> m_pPane;
};

TEST_F(ClipboardTest, CopyPutsAnObjectStreamOnTheSystemClipboard)
{
    ClipboardTestObserver observer;
    Objects().AddObserver(&observer);
    Objects().Copy({m_pFirst, m_pSecond});
    const std::string text = ToUtf8(SystemClipboard().GetText());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '<');
    // Told before the copy (still empty) and after it.
    EXPECT_EQ(observer.calls, (std::vector<bool>{false, true}));
    // Reading back keeps the order and the IDs, even though the originals still use those IDs:
    // clashes are settled by the paste, not by the read.
    EXPECT_EQ(Summary(TakeObjects()), Summary({m_pFirst, m_pSecond}));
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

TEST_F(ClipboardTest, CopyOfNothingChangesNothing)
{
    Objects().Copy({m_pFirst});
    const Qo_String before = SystemClipboard().GetText();
    Objects().Copy({});
    EXPECT_EQ(SystemClipboard().GetText(), before);
    // Counts the objects the clipboard itself holds, not the dialog's children: the one from the
    // first copy is still there.
    EXPECT_EQ(Objects().GetChildCount(), 1u);
}

TEST_F(ClipboardTest, UnreadableClipboardTextKeepsTheLastCopy)
{
    LoadNumberedTexts();
    Objects().Copy({m_pFirst, m_pSecond});
    // Taken while the clipboard still holds the valid stream, since each case below overwrites it.
    // The "cut short" case uses its first half.
    const std::string stream = ToUtf8(SystemClipboard().GetText());
    struct Case
    {
        const char* name;
        Qo_String text;
    };
    const Case cases[] = {
        {"ordinary text", Qo_String("some words")},
        {"empty", Qo_String()},
        {"not a stream", Qo_String("<html><body>hello</body></html>")},
        {"cut short", Qo_String(stream.substr(0, stream.size() / 2).c_str())},
        {"only wide characters", Qo_String(u"\u4E2D\u6587")},
    };
    for (const Case& c : cases)
    {
        SystemClipboard().SetText(c.text);
        // The read comes before the check of the boxes because it is what raises the message.
        // Exactly one box is expected per case, and the objects are those of the copy made before
        // the loop, although the clipboard text has been replaced.
        const std::vector<CGUIObject*> objects = TakeObjects();
        EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T750", "T920")}) << c.name;
        EXPECT_EQ(Summary(objects), Summary({m_pFirst, m_pSecond})) << c.name;
    }
}

TEST_F(ClipboardTest, WideCharactersInTheTextAreDropped)
{
    Objects().Copy({m_pFirst});
    // Characters from 256 up make the text longer than its 8-bit copy.
    Qo_String text(u"\u4E2D\u6587\u4E2D");
    // The stream now starts at index 3, behind three wide characters. Once they are dropped the
    // text begins with the stream again, unlike the case of only wide characters above, where
    // nothing is left to read.
    text += SystemClipboard().GetText();
    ASSERT_TRUE(SystemClipboard().SetText(text));
    EXPECT_EQ(Summary(TakeObjects()), Summary({m_pFirst}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ClipboardTest, PasteResolvesClashingIDsByGenerationMode)
{
    const ObjectHandle_t firstID = m_pFirst->GetObjectID();
    const ObjectHandle_t secondID = m_pSecond->GetObjectID();
    struct Case
    {
        int mode;
        bool same;    // the pasted objects keep their IDs
        bool cleared; // the pasted objects have ID 0
    };
    const Case cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    // Copied once and pasted in each of the three rounds. The originals stay in the dialog, so
    // their IDs clash every time, while the number of children grows from 2 to 4, 6 and 8.
    Objects().Copy({m_pFirst, m_pSecond});
    for (const Case& c : cases)
    {
        Workspace().GetObjectIDM()->SetIDGenerationMode(c.mode);
        // Also the index of the first pasted child: in the first round it is 2, so "second" lands
        // at 2 and "first" at 3.
        const Qo_UInt32 before = Dialog()->GetChildCount();
        qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE).Do();
        ASSERT_EQ(Dialog()->GetChildCount(), before + 2) << c.mode;
        // Added last first: the first copied object ends on top.
        CGUIObject* pPastedSecond = Dialog()->GetChild(before);
        CGUIObject* pPastedFirst = Dialog()->GetChild(before + 1);
        // The IDs may have changed, so the widths from SetUp, 30 and 70, tell which copy is which.
        EXPECT_EQ(pPastedFirst->GetWidth(), 30.0f) << c.mode;
        EXPECT_EQ(pPastedSecond->GetWidth(), 70.0f) << c.mode;
        const std::pair<CGUIObject*, ObjectHandle_t> pasted[] = {{pPastedFirst, firstID},
                                                                 {pPastedSecond, secondID}};
        for (const auto& [pObject, original] : pasted)
        {
            if (c.same)
                EXPECT_EQ(pObject->GetObjectID(), original) << c.mode;
            else if (c.cleared)
                EXPECT_EQ(pObject->GetObjectID(), ObjectHandle_t(0)) << c.mode;
            else
            {
                // A generated ID must differ from the original and from 0, so neither a kept nor a
                // cleared ID can pass for a new one.
                EXPECT_NE(pObject->GetObjectID(), original) << c.mode;
                EXPECT_NE(pObject->GetObjectID(), ObjectHandle_t(0)) << c.mode;
            }
        }
    }
}

TEST_F(ClipboardTest, PasteIsUndoneAndNeedsAShownDialogAndObjects)
{
    LoadNumberedTexts();
    // Nothing readable on the clipboard and nothing copied yet.
    SystemClipboard().SetText(Qo_String("words"));
    // With no readable text and no earlier copy to fall back on, the paste adds nothing and
    // reports it in one box.
    qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE).Do();
    EXPECT_EQ(Dialog()->GetChildCount(), 2u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T750", "T920")});

    Objects().Copy({m_pFirst});
    qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE).Do();
    ASSERT_EQ(Dialog()->GetChildCount(), 3u);
    Undo().Undo(true);
    EXPECT_EQ(Dialog()->GetChildCount(), 2u);

    Dialogs().CloseCurrentDialog();
    // An object is still on the clipboard, so only the lack of a shown dialog can stop this paste.
    // Its effect can be checked only after "Main" is shown again.
    View().Paste();
    Dialogs().ShowDialog(Utf8Text("Main"));
    EXPECT_EQ(Dialog()->GetChildCount(), 2u);
}

TEST_F(ClipboardTest, APasteInEachModeIsOneUndoStepWithNewUUIDsAndIsSavedWithItsDialog)
{
    // As the dialog list switches: the shown dialog is kept in its file
    // first.
    const auto switchTo = [&](const char* name) {
        Workspace().GetDialogManager()->UpdateDialogToMemFile(Dialogs().GetCurrentDialogName());
        Dialogs().SwitchToDialog(Utf8Text(name));
    };
    // Stores the controls that SetUp added before the dialog is closed, so that "Main" has them
    // when it is shown again.
    Workspace().GetDialogManager()->UpdateDialogToMemFile(Utf8Text("Main"));
    Dialogs().CloseCurrentDialog();
    for (const char* name : {"Other0", "Other1", "Other2"})
    {
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text(name), 200.0f, 100.0f, 0));
        Dialogs().CloseCurrentDialog();
    }
    switchTo("Main");
    // Fetched again because "Main" was closed and reopened since SetUp. The ID, name and UUIDs are
    // then kept as values, as every round below closes the whole project.
    m_pSecond = static_cast<CGUICompositeObject*>(Dialog()->GetChild(1));
    const ObjectHandle_t secondID = m_pSecond->GetObjectID();
    const std::string secondName = ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(secondID)));
    const Qo_String secondUUID = CommonHelpers::UUIDToString(m_pSecond->GetUUID());
    const Qo_String innerUUID = CommonHelpers::UUIDToString(m_pSecond->GetChild(0)->GetUUID());
    struct Case
    {
        int mode;
        const char* dialog;
        // The pasted object's ID: "same", "new" or "none".
        const char* id;
    };
    // Only a clash in the target dialog gives the mode its say: each of the
    // other dialogs is empty before its paste.
    const Case cases[] = {{0, "Main", "same"},   {1, "Main", "new"},    {2, "Main", "none"},
                          {0, "Other0", "same"}, {1, "Other1", "same"}, {2, "Other2", "same"}};
    // Each round leaves its paste in the saved project, so "Main" starts its three rounds with 2,
    // 3 and 4 children, while each other dialog is used once and starts with none.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " into " + c.dialog);
        Workspace().GetObjectIDM()->SetIDGenerationMode(c.mode);
        switchTo("Main");
        Objects().Copy({Dialog()->GetObjectByID(secondID, false)});
        switchTo(c.dialog);
        // Makes the dialog just switched to the state that the undo returns to.
        Undo().StoreDialogState();
        const Qo_UInt32 uiBefore = Dialog()->GetChildCount();
        const Qo_UInt32 uiSteps = Undo().GetUndoIndex();
        qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE).Do();
        ASSERT_EQ(Dialog()->GetChildCount(), uiBefore + 1);
        EXPECT_EQ(Undo().GetUndoIndex(), uiSteps + 1) << "one undo step";
        Undo().Undo(true);
        EXPECT_EQ(Dialog()->GetChildCount(), uiBefore) << "after the undo";
        Undo().Redo(true);
        ASSERT_EQ(Dialog()->GetChildCount(), uiBefore + 1) << "after the redo";
        // Fetched only after the redo, so that the checks apply to the object the redo brought
        // back and not to one the undo removed.
        auto* pPasted = dynamic_cast<CGUICompositeObject*>(Dialog()->GetChild(uiBefore));
        ASSERT_TRUE(pPasted != nullptr && pPasted->GetChildCount() == 1u);
        const std::string name =
            ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(pPasted->GetObjectID())));
        if (std::string(c.id) == "same")
            EXPECT_EQ(name, secondName);
        else if (std::string(c.id) == "none")
            EXPECT_EQ(pPasted->GetObjectID(), ObjectHandle_t(0));
        else
            EXPECT_TRUE(!name.empty() && name != secondName) << name;
        // The copy and its child are told apart from what they copy.
        EXPECT_NE(CommonHelpers::UUIDToString(pPasted->GetUUID()), secondUUID);
        EXPECT_NE(CommonHelpers::UUIDToString(pPasted->GetChild(0)->GetUUID()), innerUUID);

        // Saved and opened again: both are in the dialog, each with its ID.
        const std::string pastedUUID = ToUtf8(CommonHelpers::UUIDToString(pPasted->GetUUID()));
        // Kept as a value, like the UUID and the name, because closing the project ends the object
        // that pPasted points to.
        const ObjectHandle_t pastedID = pPasted->GetObjectID();
        qev::SaveProjectCmd().Do();
        Workspace().Close(false);
        OpenAll(PathOf("clip/Clip"), "Clip");
        ASSERT_FALSE(Workspace().IsUninitialized()) << ::testing::PrintToString(m_Log.lines);
        // The generation mode is saved with the project: it was set before the save and is not set
        // again before this check.
        EXPECT_EQ(Workspace().GetObjectIDM()->GetIDGenerationMode(), c.mode) << "the mode after the reopen";
        switchTo(c.dialog);
        ASSERT_EQ(Dialog()->GetChildCount(), uiBefore + 1) << "after the reopen";
        CGUIObject* pAgain = Dialog()->GetChild(uiBefore);
        EXPECT_EQ(ToUtf8(CommonHelpers::UUIDToString(pAgain->GetUUID())), pastedUUID) << "after the reopen";
        EXPECT_EQ(ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(pAgain->GetObjectID()))), name)
            << "after the reopen";
        // The number has to survive as well as the name, including 0 for the object whose ID was
        // cleared.
        EXPECT_EQ(pAgain->GetObjectID(), pastedID) << "after the reopen";
    }
}

} // namespace
