// The search window as the user meets it: opened by the Find entry's
// command, the kind, value and scope chosen in its controls, Search pressed
// and the hits read off its result table, a row clicked to open its dialog
// and select the object.

#include "AttributeManager.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIStreamWriter.h"
#include "CGUITableModel.h"
#include "CGUIValue.h"
#include "ChangeStateManager.h"
#include "ControlAttributeManager.h"
#include "ControlClassID.h"
#include "DialogListController.h"
#include "DialogTestSupport.h"
#include "HierarchyManager.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "QEVController.h"
#include "SearchDialog.h"
#include "SearchInDialogsCmd.h"
#include "SearchResultTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace search_dialog_test
{

using qev::SearchDialog;
// SEARCH_ID names the window itself and is what IsOpen and ClientOf are asked with; the controls
// inside it have their IDs as constants of SearchDialog.
constexpr Qo_Int32 SEARCH_ID = 225;
// Open looks up this control, takes its command and runs it, so the control has to be a
// CGUIBaseButton.
constexpr ObjectHandle_t FIND_ENTRY_ID = 161;
// The kinds of the search-for combo box.
constexpr int ATTRIBUTE_NAME = 0;
// These numbers are positions in the combo box's list and go to SetSelection as they are. An entry
// inserted before one of them shifts it, and the tests would then search for another kind under
// the old name.
constexpr int OBJECT_ID = 1;
constexpr int CONTROL_CLASS = 9;
constexpr int STRING_VALUE = 13;
constexpr int INT_VALUE = 14;
constexpr int FLOAT_VALUE = 15;
constexpr int BOOL_VALUE = 16;
// A position in the scope combo box. The other position used here is 0, the current dialog, which
// is also what the window starts with.
constexpr int ALL_DIALOGS = 1;

// An object whose block names a class that no factory knows: a dialog that
// holds it does not load (unless corrupted data is skipped).
class UnknownClassObject : public CGUIObject
{
public:
    using CGUIObject::CGUIObject;
    // Replaces the inherited output with a block that holds nothing but a class ID, so the place,
    // size and object ID given to the constructor do not reach the file. The parameter is unnamed
    // because it makes no difference to this block.
    void WriteToStream(const bool&) override
    {
        CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
        pWriter->WriteCommentTag("UnknownClass");
        // 4711 merely has to stay a class ID without a factory. If a class were registered under
        // it, the dialog would load and the test with the dialog "Broken" would lose its case.
        pWriter->WriteInt(4711, "ControlClassID");
        pWriter->WriteCommentTag("/UnknownClass");
    }
};

// A project of two dialogs. "Main" holds the button OK_BUTTON (alpha 44,
// key code 44 in its keyboard behaviour), the panel PANEL with the button
// INNER_BUTTON (blit type 44) and the object PLAIN (alpha 44); "Second"
// holds the button SECOND_BUTTON and is shown.
class SearchDialogTest : public EditorDialogTest
{
protected:
    // Builds both dialogs out of live objects: add the dialog, show it, then create the children
    // with Shown() as parent. The constructor attaches an object to the parent passed first, so
    // the result of new is kept just where something more is set on it.
    void SetUp() override
    {
        EditorDialogTest::SetUp();
        AddDialogs({"Main"});
        // Shown() returns the current dialog, so the dialog must be shown before objects can be
        // put into it.
        Dialogs().ShowDialog(Utf8Text("Main"));
        CGUICompositeObject* pMain = Shown();
        auto* pOk = new CGUIButton(pMain, 10.0f, 10.0f, 80.0f, 30.0f, Utf8Text("OK"),
                                   NSmartPtr::SharedPtr<CGUICommand>(), NewID("OK_BUTTON"));
        // The number 44 is used for an alpha, a key code and a blit type, so that a search for one
        // value has to tell the attributes apart: alpha and blit type are hits of an int search
        // for 44, the key code is not.
        pOk->SetAlpha(44);
        pOk->SetBehaviour(new CGUIKeyboardBehaviour(44, 0));
        auto* pPanel = new CGUICompositeObject(pMain, 100.0f, 10.0f, 200.0f, 100.0f, NewID("PANEL"));
        auto* pInner = new CGUIButton(pPanel, 10.0f, 10.0f, 80.0f, 30.0f, Utf8Text("Inner"),
                                      NSmartPtr::SharedPtr<CGUICommand>(), NewID("INNER_BUTTON"));
        pInner->SetButtonBlitType(44);
        new CGUIObject(pMain, 10.0f, 150.0f, 20.0f, 20.0f, NewID("PLAIN"));
        // The object just made is fetched back as the last child, at index count - 1, which works
        // because a new child is appended behind the others.
        pMain->GetChild(pMain->GetChildCount() - 1)->SetAlpha(44);
        // Closing "Main" leaves it as the dialog that is not shown. The tests thus search one
        // dialog that is current and one that is not.
        Dialogs().CloseCurrentDialog();
        AddDialogs({"Second"});
        Dialogs().ShowDialog(Utf8Text("Second"));
        new CGUIButton(Shown(), 10.0f, 10.0f, 80.0f, 30.0f, Utf8Text("Two"), NSmartPtr::SharedPtr<CGUICommand>(),
                       NewID("SECOND_BUTTON"));
        // Edits the memory files do not hold yet.
        Workspace().GetStateManager()->MarkModified();
        // Some tests compare the log with an exact list of lines, so lines written while the
        // project was built must not remain in it.
        m_Log.lines.clear();
    }

    // Registers the name and returns the ID that belongs to it. Result rows show names, so an
    // object that a test expects in a row needs an ID made here.
    ObjectHandle_t NewID(const char* pName)
    {
        return static_cast<ObjectHandle_t>(Workspace().GetObjectIDM()->AddObjectID(Utf8Text(pName), true));
    }
    // The cast is unchecked. It holds only while a dialog is shown whose root is a composite
    // object.
    CGUICompositeObject* Shown() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }

    // Runs the entry's own command instead of showing the window directly, so the wiring of the
    // entry is covered too. A failed ASSERT_TRUE leaves this helper but not the test that called
    // it.
    void Open()
    {
        Run(Control<CGUIBaseButton>(FIND_ENTRY_ID).GetCommand());
        ASSERT_TRUE(IsOpen(SEARCH_ID));
    }
    // The kind chosen as the list would choose it: the window formats itself.
    void Choose(ObjectHandle_t comboID, int iIndex)
    {
        Control<CGUIComboBox>(comboID).SetSelection(iIndex);
        // The selection takes effect on the window when the queue runs. Without this, Search would
        // see the value controls as they were for the previous kind.
        RunQueued();
    }
    // Sets kind, value and scope and then presses the button. The kind must come first because it
    // decides which control takes the value: Search(OBJECT_ID, "PANEL") picks an item of the combo
    // box, Search(STRING_VALUE, "Inner") fills the input field. A value for the combo box has to
    // be one of its items.
    void Search(int iKind, const std::string& value, int iScope = ALL_DIALOGS)
    {
        Choose(SearchDialog::SEARCH_FOR_COMBO_ID, iKind);
        // Asking the field whether it is visible spares the helper a list of its own that says
        // which kinds are typed and which are picked.
        if (!Control<CGUIInputField>(SearchDialog::VALUE_FIELD_ID).IsInvisible())
            Control<CGUIInputField>(SearchDialog::VALUE_FIELD_ID).SetText(Utf8Text(value));
        else
            Control<CGUIComboBox>(SearchDialog::VALUE_COMBO_ID).SetSelection(ValueIndex(value));
        RunQueued();
        Choose(SearchDialog::SEARCH_IN_COMBO_ID, iScope);
        // When this returns the search is over: the callers read the rows and check for the idle
        // phase without running the queue again.
        Click(SearchDialog::SEARCH_BUTTON_ID);
    }
    // EXPECT_GE reports a missing item with its text but does not stop the test, so the negative
    // index is still returned to the caller.
    int ValueIndex(const std::string& value)
    {
        const int iIndex = Control<CGUIComboBox>(SearchDialog::VALUE_COMBO_ID).GetItemIndex(Utf8Text(value));
        EXPECT_GE(iIndex, 0) << value;
        return iIndex;
    }
    qev::SearchResultTableView& Results() { return Control<qev::SearchResultTableView>(SearchDialog::RESULT_TABLE_ID); }
    // "dialog object attribute" per row.
    std::vector<std::string> Rows() { return RowTexts(*Results().GetModel(), 3); }
    // Taken from the Search button, so phase and reader are those of the very object that a click
    // runs. The cast to a reference throws std::bad_cast if the button carries another command.
    qev::SearchInDialogsCmd& SearchCommand()
    {
        return dynamic_cast<qev::SearchInDialogsCmd&>(
            *Control<CGUIBaseButton>(SearchDialog::SEARCH_BUTTON_ID).GetCommand());
    }
    // The dereference needs a progress window that exists. Hidden is enough, as ExpectEnded looks
    // at the window after the search has put it away.
    static qev::ProgressDialog& Progress() { return *qev::ProgressDialog::Find(); }
    // The search has ended: the progress window is gone and no reader of
    // the search stays current.
    void ExpectEnded(const char* pName)
    {
        // A search can end with rows, without rows, by a refused number or by Cancel. Each of
        // these ways out has to clear the same three things, so the tests call this check after
        // all of them.
        EXPECT_TRUE(Progress().IsHidden()) << pName;
        EXPECT_EQ(SearchCommand().GetPhase(), qev::SearchInDialogsCmd::PHASE_IDLE) << pName;
        EXPECT_EQ(SearchCommand().GetReader(), nullptr) << pName;
    }
    // Every object of the dialog, the root first, depth first.
    void AllObjects(const std::string& dialog, CGUIObject& object, std::vector<std::string>& rows)
    {
        const Qo_String name = Workspace().GetObjectIDM()->GetIDName(static_cast<int>(object.GetObjectID()));
        // The text has the form that Rows() gives for three columns, with the attribute fixed, for
        // example "Main PANEL ObjectID". The two lists can therefore be compared directly.
        rows.push_back(dialog + " " + ToUtf8(name) + " ObjectID");
        // An object that is no composite gives null here, which ends the recursion. The parent was
        // pushed before its children, so PANEL comes before INNER_BUTTON.
        if (auto* pComposite = dynamic_cast<CGUICompositeObject*>(&object))
            for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
                AllObjects(dialog, *pComposite->GetChild(i), rows);
    }
    bool NothingFoundShown() { return !Control<CGUIObject>(SearchDialog::NOTHING_FOUND_ID).IsInvisible(); }
    // Null unless exactly one object is selected, so a test that compares the result also shows
    // that nothing else is selected along with it.
    CGUIObject* Selected()
    {
        const auto& selection = Workspace().GetHierarchyManager()->GetSelection();
        return selection.GetCount() == 1 ? selection.GetFirstNode()->m_Element : nullptr;
    }
    // Asks the editor for the name that goes with GUI_BUTTON instead of spelling it out. The same
    // name is the item that ValueIndex looks up for the kind CONTROL_CLASS.
    std::string ButtonClassName()
    {
        Qo_String name;
        EXPECT_TRUE(m_pGui->GetQEVController()->GetAttributeManager()->GetControlAttributeManager()->FindName(
            Qo_String(static_cast<int>(GUI_BUTTON)), name));
        return ToUtf8(name);
    }
};

TEST_F(SearchDialogTest, TheFindEntryOpensTheWindowWithItsControlsAndCancelAndEscapeCloseIt)
{
    Open();
    CGUIComboBox& kinds = Control<CGUIComboBox>(SearchDialog::SEARCH_FOR_COMBO_ID);
    // Index 16 exists and 17 does not, so the list has 17 kinds and BOOL_VALUE is the last. Adding
    // a kind changes both expectations.
    EXPECT_NE(kinds.GetItem(16), nullptr);
    EXPECT_EQ(kinds.GetItem(17), nullptr);
    EXPECT_EQ(kinds.GetSelection(), OBJECT_ID);
    EXPECT_EQ(Control<CGUIComboBox>(SearchDialog::SEARCH_IN_COMBO_ID).GetSelection(), 0);
    // Object IDs are chosen from the value combo box, the project's names.
    EXPECT_TRUE(Control<CGUIInputField>(SearchDialog::VALUE_FIELD_ID).IsInvisible());
    EXPECT_FALSE(Control<CGUIComboBox>(SearchDialog::VALUE_COMBO_ID).IsInvisible());
    EXPECT_FALSE(NothingFoundShown());
    CGUICompositeObject& client = ClientOf(SEARCH_ID);
    // An entry holds ID, x, y and width. The wide controls start at x 10 and are 20 narrower than
    // the client area, which leaves 10 free on the right as well.
    ExpectPlaced(client, {{SearchDialog::SEARCH_FOR_COMBO_ID, 10, 34, client.GetWidth() - 20},
                          {SearchDialog::VALUE_FIELD_ID, 10, 88, client.GetWidth() - 20},
                          {SearchDialog::RESULT_TABLE_ID, 10, 234, client.GetWidth() - 20},
                          {SearchDialog::NOTHING_FOUND_ID, 40, 314, 200}});
    ExpectKeys(client, SearchDialog::CANCEL_BUTTON_ID, 0, {226, 228, 229, 230, 232, 233, 234});

    // A string is typed, not picked, so this kind swaps the combo box for the field. It also
    // brings up the check box that limits hits to one attribute name.
    Choose(SearchDialog::SEARCH_FOR_COMBO_ID, STRING_VALUE);
    EXPECT_FALSE(Control<CGUIInputField>(SearchDialog::VALUE_FIELD_ID).IsInvisible());
    EXPECT_FALSE(Control<CGUIBaseCheckBox>(SearchDialog::MATCH_NAME_CHECK_BOX_ID).IsInvisible());
    Click(SearchDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(SEARCH_ID));
    Open();
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(SEARCH_ID));
}

TEST_F(SearchDialogTest, ClassesIDsAndValuesAreFoundInAllDialogsOrInTheCurrentOne)
{
    const std::string button = ButtonClassName();
    // One search per case, run one after the other in the same open window. A row left over from
    // the case before would therefore show up as a difference.
    struct Case
    {
        const char* name;
        int iKind;
        std::string value;
        int iScope;
        std::vector<std::string> rows;
    };
    // Rows are compared in order: dialog by dialog, and within a dialog a parent's earlier child
    // first, so OK_BUTTON precedes INNER_BUTTON. The values come from SetUp; 150, for instance, is
    // the y position given to PLAIN.
    const Case cases[] = {
        {"a button's class credits each button once",
         CONTROL_CLASS,
         button,
         ALL_DIALOGS,
         {"Main OK_BUTTON ControlClassID", "Main INNER_BUTTON ControlClassID", "Second SECOND_BUTTON ControlClassID"}},
        {"the class in the current dialog only",
         CONTROL_CLASS,
         button,
         0,
         {"Second SECOND_BUTTON ControlClassID"}},
        // The key code 44 is hexadecimal: found by its name only.
        {"byte and int values of 44", INT_VALUE, "44", ALL_DIALOGS,
         {"Main OK_BUTTON Alpha", "Main INNER_BUTTON ButtonBlitType", "Main PLAIN Alpha"}},
        {"an object ID", OBJECT_ID, "PANEL", ALL_DIALOGS, {"Main PANEL ObjectID"}},
        {"a hexadecimal attribute by its name", ATTRIBUTE_NAME, "KeyCode", ALL_DIALOGS, {"Main OK_BUTTON KeyCode"}},
        {"a string", STRING_VALUE, "Inner", ALL_DIALOGS, {"Main INNER_BUTTON Text"}},
        {"a float", FLOAT_VALUE, "150", ALL_DIALOGS, {"Main PLAIN YPos"}},
    };
    Open();
    for (const Case& c : cases)
    {
        Search(c.iKind, c.value, c.iScope);
        EXPECT_EQ(Rows(), c.rows) << c.name;
        EXPECT_FALSE(NothingFoundShown()) << c.name;
        ExpectEnded(c.name);
    }

    // A checked name filter without a name filters nothing.
    Control<CGUIBaseCheckBox>(SearchDialog::MATCH_NAME_CHECK_BOX_ID).SetSelected(true);
    // The check box stays checked for both searches that follow; the difference between them is
    // the name in the field beside it.
    Search(STRING_VALUE, "Inner");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Main INNER_BUTTON Text"});
    // "Inner" is held by the attribute Text, so the name "Label" excludes the one hit there was,
    // and the empty table brings up the nothing-found text.
    Control<CGUIInputField>(SearchDialog::ATTRIBUTE_NAME_FIELD_ID).SetText(Utf8Text("Label"));
    Search(STRING_VALUE, "Inner");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingFoundShown());
}

TEST_F(SearchDialogTest, TheAttributeObjectIDListsEveryObjectOfEveryDialogOnce)
{
    // The expected rows are collected from the live objects instead of being written out, which
    // includes the root object of each dialog. "Main" has to come before "Second" here, as the
    // search lists them in that order.
    std::vector<std::string> expected;
    for (const char* pDialog : {"Main", "Second"})
        AllObjects(pDialog, *DialogList().GetDialog(Utf8Text(pDialog)), expected);
    Open();
    // This is the kind ATTRIBUTE_NAME with the tag "ObjectID", not the kind OBJECT_ID: it asks
    // which objects have the attribute, whatever its value.
    Search(ATTRIBUTE_NAME, "ObjectID");
    EXPECT_EQ(Rows(), expected);
    // One step per dialog, each named.
    EXPECT_EQ(Progress().GetStepCount(), 2u);
    EXPECT_EQ(Progress().GetStepsDone(), 2u);
    // The text of the last step can still be read after the window was hidden: message 868, the
    // dialog's name and three dots.
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), ToUtf8(qev::MessageBoxCmd::Text(868)) + "Second...");
    ExpectEnded("object IDs");
}

TEST_F(SearchDialogTest, UnsavedEditsAreFoundAndARowOpensItsDialogAndSelectsTheObject)
{
    Open();
    const std::string button = ButtonClassName();
    Search(CONTROL_CLASS, button);
    // Three rows before the edit, so the fourth one below can come from nothing but the new
    // button.
    ASSERT_EQ(Rows().size(), 3u);
    auto* pNew = new CGUIButton(Shown(), 10.0f, 100.0f, 80.0f, 30.0f, Utf8Text("New"),
                                NSmartPtr::SharedPtr<CGUICommand>(), NewID("NEW_BUTTON"));
    // The button exists just in the live dialog so far. The mark tells the state manager that what
    // it holds is out of date.
    Workspace().GetStateManager()->MarkModified();
    Search(CONTROL_CLASS, button);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Main OK_BUTTON ControlClassID", "Main INNER_BUTTON ControlClassID",
                                                "Second SECOND_BUTTON ControlClassID",
                                                "Second NEW_BUTTON ControlClassID"}));

    // The two numbers are column and row, counted from 0, so this is the row "Main INNER_BUTTON".
    // "Second" is shown at this point, and the click has to change the dialog before it can select
    // the object.
    ClickCell(Results(), 0, 1);
    EXPECT_EQ(Shown(), DialogList().GetDialog(Utf8Text("Main")));
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(Selected()->GetObjectID()))),
              "INNER_BUTTON");
    // Row 3 is the new button, and a click into another column acts for the whole row. The pointer
    // is compared, so going back to "Second" has to bring up the same live objects and not a fresh
    // copy of them.
    ClickCell(Results(), 1, 3);
    EXPECT_EQ(Selected(), pNew);

    // The object is gone: the row tells so.
    m_Log.lines.clear();
    // RemoveObject only detaches the button, and deleting it is left to the caller. No search runs
    // afterwards, so the table still lists the row.
    Shown()->RemoveObject(pNew);
    delete pNew;
    // Row 3 is still selected from the click above. Going through row 2 makes the next click on
    // row 3 a new selection.
    ClickCell(Results(), 0, 2);
    ClickCell(Results(), 0, 3);
    // Stops the test if nothing was logged, because back() on an empty vector is undefined
    // behaviour.
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), Box(143, 144));
    EXPECT_TRUE(IsOpen(SEARCH_ID));
}

TEST_F(SearchDialogTest, ADialogThatDoesNotLoadGivesNoRowsAndADottedNameIsListedAndOpenedWhole)
{
    // "Broken" holds a button before an object that makes its load fail;
    // the load frees the button it read. "Menu.Main" is an ordinary dialog.
    CGUIComponentRegistry::GetInstance()->GetFactoryManager()->SetSkipCorruptedData(false);
    Dialogs().CloseCurrentDialog();
    AddDialogs({"Broken"});
    Dialogs().ShowDialog(Utf8Text("Broken"));
    new CGUIButton(Shown(), 10.0f, 10.0f, 80.0f, 30.0f, Utf8Text("Lost"), NSmartPtr::SharedPtr<CGUICommand>(),
                   NewID("BROKEN_BUTTON"));
    new UnknownClassObject(Shown(), 10.0f, 50.0f, 20.0f, 20.0f, 0);
    // Once closed, "Broken" has to be loaded from what was written for it, and that load is what
    // fails. A shown dialog is already there as live objects.
    Dialogs().CloseCurrentDialog();
    AddDialogs({"Menu.Main"});
    Dialogs().ShowDialog(Utf8Text("Menu.Main"));
    CGUIObject* pMenuButton = new CGUIButton(Shown(), 10.0f, 10.0f, 80.0f, 30.0f, Utf8Text("Menu"),
                                             NSmartPtr::SharedPtr<CGUICommand>(), NewID("MENU_BUTTON"));
    // Closing the dialog does not delete its objects: the pointer to the button is compared with
    // the selection further down.
    Dialogs().CloseCurrentDialog();
    Workspace().GetStateManager()->MarkModified();

    Open();
    Search(CONTROL_CLASS, ButtonClassName());
    // "Broken" adds no row, not even for the button that was read before the failure. The others
    // come as Main, Menu.Main, Second, which is not the order in which they were added.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Main OK_BUTTON ControlClassID", "Main INNER_BUTTON ControlClassID",
                                                "Menu.Main MENU_BUTTON ControlClassID",
                                                "Second SECOND_BUTTON ControlClassID"}));
    ExpectEnded("a dialog that does not load");

    m_Log.lines.clear();
    ClickCell(Results(), 0, 2);
    EXPECT_EQ(Shown(), DialogList().GetDialog(Utf8Text("Menu.Main")));
    EXPECT_EQ(Selected(), pMenuButton);
    // The part behind << is evaluated only when the expectation fails, that is when there is a
    // first line to show.
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
}

TEST_F(SearchDialogTest, NothingFoundNoNumberAndCancelShowNoResults)
{
    Open();
    Search(ATTRIBUTE_NAME, "NoSuchTag");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingFoundShown());
    ExpectEnded("nothing found");

    // A value that is no number asks and searches nothing.
    Search(ATTRIBUTE_NAME, "Alpha");
    // Fills the table with known rows, so that the refused and the cancelled searches below can be
    // seen to leave them alone. With an empty table that comparison would prove nothing.
    const std::vector<std::string> alphas = Rows();
    ASSERT_FALSE(alphas.empty());
    for (int iKind : {INT_VALUE, FLOAT_VALUE})
    {
        // Cleared in each pass, so the comparison below demands exactly one box per refused
        // search.
        m_Log.lines.clear();
        Search(iKind, "abc");
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(150, 151)}) << iKind;
        EXPECT_EQ(Rows(), alphas) << iKind;
        EXPECT_TRUE(IsOpen(SEARCH_ID));
        ExpectEnded("no number");
    }

    // Cancelled after the first dialog: the box, no results.
    Choose(SearchDialog::SEARCH_FOR_COMBO_ID, BOOL_VALUE);
    // Runs the button's command by hand, because Click would carry the search to its end. After
    // two turns of the queue the first dialog has been read and the command is still in its
    // reading phase.
    Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(&SearchCommand()));
    Handler().Process();
    Handler().Process();
    EXPECT_EQ(SearchCommand().GetPhase(), qev::SearchInDialogsCmd::PHASE_READING);
    EXPECT_NE(SearchCommand().GetReader(), nullptr);
    EXPECT_FALSE(Progress().IsHidden());
    m_Log.lines.clear();
    Progress().Cancel();
    // The command needs a turn of the queue to act on the cancel, so the checks for the box and
    // the idle state come after it.
    RunQueued();
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(0, 835)});
    EXPECT_EQ(Rows(), alphas);
    ExpectEnded("cancelled");

    // Cancel hides the nothing-found text with the window.
    Search(ATTRIBUTE_NAME, "NoSuchTag");
    // The text must be visible here, otherwise the last expectation of this test would hold
    // without Cancel doing anything.
    ASSERT_TRUE(NothingFoundShown());
    Click(SearchDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(SEARCH_ID));
    EXPECT_FALSE(NothingFoundShown());
}

TEST_F(SearchDialogTest, AProjectWithoutDialogsOpensAndClosesTheProgressWindowAndFindsNothing)
{
    // "Second" is the dialog shown at this moment, so the removal also covers the current dialog
    // and leaves none behind.
    for (const char* pDialog : {"Main", "Second"})
        ASSERT_TRUE(Dialogs().RemoveDialog(Utf8Text(pDialog))) << pDialog;
    Open();
    Search(ATTRIBUTE_NAME, "ObjectID");
    // With no step to take there is no dialog whose reading could end the search. The command
    // still has to come back to idle and hide the window.
    EXPECT_EQ(Progress().GetStepCount(), 0u);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingFoundShown());
    ExpectEnded("no dialogs");
}

} // namespace search_dialog_test
