/*
 * Drives the editor's table views with mouse events and direct edits and compares what they show
 * with what the project stores. The base fixture creates an empty project and provides the
 * clicking and reading helpers; the fixture of each view adds its data, shows the matching dialog,
 * finds or builds the view in it and empties the command queue, so that Queued() tells of the
 * test's own doings. Selections come from clicks sent through the event handler, edits from calls
 * of ItemEdited. Table rebuilds and double-click commands wait in the queue, so their effect shows
 * only after Process().
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIButton.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIDataPool.h"
#include "CGUIEventHandler.h"
#include "CGUIModelItem.h"
#include "CGUIMouseEvent.h"
#include "CGUIProperties.h"
#include "CGUITableModel.h"
#include "CGUIViewItem.h"
#include "DataPoolIDManager.h"
#include "DataPoolValueView.h"
#include "DialogListController.h"
#include "DialogManager.h"
#include "HierarchyManager.h"
#include "IDNotFoundException.h"
#include "KeyboardEditorDialog.h"
#include "KeyboardEditorView.h"
#include "PropertyIDManager.h"
#include "PropertyView.h"
#include "QEVController.h"
#include "QEVTableView.h"
#include "TextIDManager.h"
#include "TextTruncationView.h"
#include "TranslationView.h"
#include "ViewItemGeneratorText.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

// Goes into a mouse event as its modifiers: such a click adds a row to the selection, or takes a
// selected row off it.
constexpr int CONTROL_KEY = 2;
constexpr Qo_UInt32 CLICK = CGUITableView::TRIGGER_CLICK;
// Triggers are bits, so a column given this mask reacts to either of the two gestures.
constexpr Qo_UInt32 DOUBLE_OR_LONG_CLICK = CGUITableView::TRIGGER_DOUBLE_CLICK | CGUITableView::TRIGGER_LONG_CLICK;

// Counts its runs.
class CountingCmd : public CGUICommand
{
public:
    explicit CountingCmd(int& runs) : CGUICommand(0, 0, true), m_Runs(runs) {}
    void Do() override { ++m_Runs; }

private:
    // The counter belongs to the test, so it must be alive for as long as the command can still be
    // run.
    int& m_Runs;
};

// A project "Proj" whose resource dialogs are shown one at a time, modal at
// the top left of a 1000 x 800 editor, with a view built in the dialog's
// client area as the dialog lays it out; events go through the framework's
// event handler.
class ResourceTableViewTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        m_pGui->SetWidth(1000.0f);
        m_pGui->SetHeight(800.0f);
        // Closed first, so that "Proj" is a project of its own in the folder "base", the one
        // SavedProject() reads back.
        Workspace().Close(false);
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Proj"));
        // Emptied last, so that messages from closing and creating projects do not mix with those
        // a test compares.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // Has to run while the base fixture is still set up, hence ahead of its TearDown().
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    static CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    // A command waits in the handler's queue.
    static bool Queued() { return Handler().GetNextDueTime() < 1000u; }
    qev::DialogManager& Dialogs() { return *m_pGui->GetDialogManager(); }
    qev::TextIDManager& Texts() { return *Workspace().GetTextIDM(); }
    qev::PropertyIDManager& Properties() { return *Workspace().GetPropertyIDM(); }

    // The registered dialog shown modal at the top left; its client area.
    CGUICompositeObject& ShowClient(ObjectHandle_t dialogID)
    {
        Dialogs().ShowDialog(dialogID, qev::DialogManager::POSITION_TOP_LEFT, 1, 0);
        auto* pWindow = dynamic_cast<qev::Window*>(Dialogs().GetDialogWindow(dialogID));
        EXPECT_NE(pWindow, nullptr) << dialogID;
        return *pWindow->GetClientArea();
    }

    void Send(CGUIEvent& event)
    {
        // The layout is brought up to date before the event goes out, so that it meets the objects
        // where they are now.
        m_pGui->UpdateGeometryRecursive();
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
    }
    void Mouse(int iType, float fX, float fY, int iModifiers)
    {
        // The event takes whole pixels, so a position of 12.5 becomes 12; aiming at the centre of
        // a cell leaves room for that.
        CGUIMouseEvent event(iType, iModifiers, static_cast<int>(fX), static_cast<int>(fY),
                             iType == CGUIEvent::LBUTTON_DOWN, false);
        Send(event);
    }
    // The absolute centre of the cell as it is on screen now.
    void CentreOf(CGUITableView& view, Qo_UInt32 column, Qo_UInt32 row, float& fX, float& fY)
    {
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect cell = view.GetCellRect(CGUIViewIndex(column, row));
        // The cell's rectangle is measured from the table's body, so the body's position is added:
        // with the body at x 20 and a cell from 0 to 80 the centre is at 20 + 40 = 60.
        fX = view.GetBody()->GetCurrentAbsXPos() + (cell.x1 + cell.x2) / 2.0f;
        fY = view.GetBody()->GetCurrentAbsYPos() + (cell.y1 + cell.y2) / 2.0f;
    }
    // The cell scrolled into sight, the pointer moves onto it and clicks it,
    // far enough from the click before not to make a double click. (The
    // first event gives a window without focus its focus, which scrolls to
    // the focussed cell: the scrolling comes after that.)
    void ClickCell(CGUITableView& view, Qo_UInt32 column, Qo_UInt32 row, int iModifiers = 0)
    {
        m_pEditor->Clock().Advance(1000);
        float fX = 0.0f, fY = 0.0f;
        CentreOf(view, column, row, fX, fY);
        Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, iModifiers);
        // A cell without a view item offers nothing to scroll to and is clicked where it lies.
        if (CGUIViewItem* pItem = view.GetViewItem(CGUIViewIndex(column, row)))
            view.ScrollToObject(pItem->GetObject());
        // The focus and the scrolling may have moved the cell, so the centre measured above is out
        // of date and is taken again.
        CentreOf(view, column, row, fX, fY);
        Mouse(CGUIEvent::MOUSE_MOVE, fX, fY, iModifiers);
        Mouse(CGUIEvent::LBUTTON_DOWN, fX, fY, iModifiers);
        Mouse(CGUIEvent::LBUTTON_UP, fX, fY, iModifiers);
    }
    void DoubleClickCell(CGUITableView& view, Qo_UInt32 column, Qo_UInt32 row)
    {
        // The first click is a whole ClickCell() with its scrolling. The second press follows at
        // the same cell without the clock being advanced, and that makes the two a double click.
        ClickCell(view, column, row);
        float fX = 0.0f, fY = 0.0f;
        CentreOf(view, column, row, fX, fY);
        Mouse(CGUIEvent::LBUTTON_DOWN, fX, fY, 0);
        Mouse(CGUIEvent::LBUTTON_UP, fX, fY, 0);
    }

    // Takes the cell as displayed and looks it up through the model index, so a test need not know
    // the model's column order; in the property table, for one, view column 1 shows model column
    // 2. Without a model or a valid index the result is "?".
    static std::string Cell(const CGUITableView& view, Qo_UInt32 column, Qo_UInt32 row)
    {
        CGUITableModel* pModel = view.GetModel();
        const CGUITableModelIndex index = view.GetModelIndex(CGUIViewIndex(column, row));
        return pModel != nullptr && index.IsValid() ? ToUtf8(pModel->GetItemAt(index)->GetValue().ToString()) : "?";
    }
    // Keeps the order of the names and puts one blank between two of them, none at the end; no
    // names give an empty text. A whole selection can so be compared with one literal.
    static std::string Names(const std::vector<Qo_String>& names)
    {
        std::string text;
        for (const Qo_String& name : names)
            text += (text.empty() ? "" : " ") + ToUtf8(name);
        return text;
    }
    // Every file of the saved project, one after the other.
    std::string SavedProject()
    {
        // Each call writes the project first, so the files read below hold the edits made up to
        // now.
        Workspace().Save(Qo_String(), Qo_String());
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Dir / "base" / "Proj"))
        {
            if (!entry.is_regular_file())
                continue;
            // The files are read byte for byte. The directory walk has no fixed order, so callers
            // can search the result for a part but not compare it as a whole.
            std::ifstream in(entry.path(), std::ios::binary);
            text += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return text;
    }
    // Finds the part anywhere, also inside a longer word. A test that expects a text to be absent
    // therefore needs one that occurs nowhere else in the project.
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// --- the editor's look ------------------------------------------------------------

TEST_F(ResourceTableViewTest, EveryEditorTableHasTheDarkHeaderAndTallRowsWithoutGridLines)
{
    // A local object under the dialog's client area, so it is destroyed at the end of the test,
    // before the fixture's tear-down begins.
    qev::QEVTableView view(&ShowClient(592), 0.0f, 0.0f, 200.0f, 100.0f, 1);
    EXPECT_EQ(view.GetHeaderFont(), 5);
    EXPECT_EQ(view.GetHeaderTextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(view.GetHeaderColor(), 0xFF535353u);
    EXPECT_EQ(view.GetGridLineColor(), 0xFF3B3B3Bu);
    EXPECT_EQ(view.GetRowHeight(), 28.0f);
    EXPECT_EQ(view.GetViewItemsGapVertical(), 2.0f);
    EXPECT_FALSE(view.HasHorizontalGridLines());
    EXPECT_FALSE(view.HasVerticalGridLines());
}

// --- the translation table ----------------------------------------------------------

// The text dialog's translation table over two texts of the project (rows 2
// and 3 after the built-in rows 0 and 1), with its remove button.
class TranslationViewTest : public ResourceTableViewTest
{
protected:
    void SetUp() override
    {
        ResourceTableViewTest::SetUp();
        // The texts are added and the table is rebuilt before the dialog is shown. With the names
        // in order behind the built-in ones, row 2 is TXT_HELLO and row 3 TXT_WORLD, and the tests
        // count on these numbers.
        Texts().AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
        Texts().AddText(Utf8Text("World"), Utf8Text("TXT_WORLD"));
        Texts().UpdateTranslationTable();
        // The text dialog's own table and remove button.
        CGUICompositeObject& client = ShowClient(592);
        m_pView = dynamic_cast<qev::TranslationView*>(client.GetObjectByID(605, false));
        m_pRemove = dynamic_cast<CGUIButton*>(client.GetObjectByID(qev::TranslationView::REMOVE_BUTTON_ID, false));
        ASSERT_NE(m_pView, nullptr);
        ASSERT_NE(m_pRemove, nullptr);
        // A known start for the tests: the button is grayed and, after the next line, no command
        // is waiting, so any change comes from the test.
        m_pRemove->SetGrayedOut(true);
        Handler().RemoveAllCommands();
    }

    // Both pointers are borrowed: the objects are part of the dialog and are looked up by id in
    // SetUp().
    qev::TranslationView* m_pView = nullptr;
    CGUIButton* m_pRemove = nullptr;
};

// A single built-in row in the selection grays the button, whatever else is selected with it. The
// names come in the order of the clicks, not of the rows, so clicking 3 and then 2 gives TXT_WORLD
// first.
TEST_F(TranslationViewTest, TheRemoveButtonIsGrayedOutWhileNothingOrABuiltInTextIsSelected)
{
    struct Case
    {
        const char* description;
        std::vector<Qo_UInt32> rows; // the first clicked, the others with Control
        bool bGrayedOut;
        std::string names;
    };
    const Case cases[] = {
        {"a text", {2}, false, "TXT_HELLO"},
        {"two texts, in the order clicked", {3, 2}, false, "TXT_WORLD TXT_HELLO"},
        {"the first built-in text", {0}, true, "text string"},
        {"the second built-in text", {1}, true, "DUMMY_TEXT"},
        {"both built-in texts", {0, 1}, true, "text string DUMMY_TEXT"},
        {"a built-in text among texts", {2, 1, 3}, true, "TXT_HELLO DUMMY_TEXT TXT_WORLD"},
        {"a text clicked off again", {2, 2}, true, ""},
    };
    for (const Case& c : cases)
    {
        // Set to the opposite of what the case expects, so the check passes only if the clicks
        // really changed the button.
        m_pRemove->SetGrayedOut(!c.bGrayedOut);
        // The first click has no modifier and replaces the selection left by the case before; the
        // others use Control. For the rows {2, 2} the second click takes row 2 off again and
        // nothing stays selected.
        for (size_t i = 0; i < c.rows.size(); ++i)
            ClickCell(*m_pView, 0, c.rows[i], i == 0 ? 0 : CONTROL_KEY);
        EXPECT_EQ(m_pRemove->IsGrayedOut(), c.bGrayedOut) << c.description;
        EXPECT_EQ(Names(m_pView->GetSelectedIDNames()), c.names) << c.description;
    }
}

// The selection is held by cell but the names are given by row: the click selects two cells of row
// 3, and TXT_WORLD must still come once.
TEST_F(TranslationViewTest, ARowOfSeveralSelectedCellsGivesItsNameOnce)
{
    ClickCell(*m_pView, 1, 3);
    // Both selectable cells of the row are selected.
    ASSERT_EQ(m_pView->GetSelection().size(), 2u);
    EXPECT_EQ(Names(m_pView->GetSelectedIDNames()), "TXT_WORLD");
    EXPECT_FALSE(m_pRemove->IsGrayedOut());
}

// ItemEdited is called directly, in place of an editor opened in the cell. The cell changes at
// once, while the rebuild that sorts the rows waits in the queue until Process().
TEST_F(TranslationViewTest, AnAcceptedRenameOrTextChangeIsStoredAndRebuildsTheTable)
{
    m_pView->ItemEdited(CGUIViewIndex(0, 3), CGUIValue(Utf8Text("TXT_ABOUT"), CGUIValue::STRING));
    EXPECT_TRUE(Texts().HasName(Utf8Text("TXT_ABOUT")));
    EXPECT_FALSE(Texts().HasName(Utf8Text("TXT_WORLD")));
    EXPECT_EQ(Cell(*m_pView, 0, 3), "TXT_ABOUT");
    // The rebuilt table lists the names in their order.
    Handler().Process();
    // TXT_ABOUT sorts before TXT_HELLO, so the rebuild swaps the two: the renamed text moves from
    // row 3 up to row 2.
    EXPECT_EQ(Cell(*m_pView, 0, 2), "TXT_ABOUT");
    EXPECT_EQ(Cell(*m_pView, 0, 3), "TXT_HELLO");

    // Row 3 is TXT_HELLO since the rebuild, so this edit goes to that text and not to the renamed
    // one.
    m_pView->ItemEdited(CGUIViewIndex(2, 3), CGUIValue(Utf8Text("Good day"), CGUIValue::STRING));
    EXPECT_EQ(ToUtf8(Texts().GetIDProperties(Utf8Text("TXT_HELLO")).GetText()), "Good day");
    EXPECT_EQ(Cell(*m_pView, 2, 3), "Good day");
    Handler().Process();
    EXPECT_EQ(Cell(*m_pView, 2, 3), "Good day");

    // The files are checked as well: the new name must have replaced the old one there, not joined
    // it.
    const std::string saved = SavedProject();
    EXPECT_TRUE(Holds(saved, "TXT_ABOUT"));
    EXPECT_FALSE(Holds(saved, "TXT_WORLD"));
    EXPECT_TRUE(Holds(saved, "Good day"));
}

// Column 0 holds the names, column 1 the reference text and column 2 the translation. A refused
// edit must leave no trace in the cell, in the queue, in the manager or in the saved files.
TEST_F(TranslationViewTest, EveryOtherEditIsRefusedAndTheCellKeepsItsText)
{
    struct Case
    {
        const char* description;
        Qo_UInt32 column;
        Qo_UInt32 row;
        const char* edit;
    };
    const Case cases[] = {
        {"a name that is no C identifier", 0, 2, "9abc"},
        {"a name in use", 0, 2, "TXT_WORLD"},
        {"a built-in text's name", 0, 1, "NEW_NAME"},
        {"the reference text", 1, 2, "Other"},
        {"the first built-in text", 2, 0, "Other"},
        {"the second built-in text", 2, 1, "Other"},
    };
    for (const Case& c : cases)
    {
        const std::string before = Cell(*m_pView, c.column, c.row);
        m_pView->ItemEdited(CGUIViewIndex(c.column, c.row), CGUIValue(Utf8Text(c.edit), CGUIValue::STRING));
        EXPECT_EQ(Cell(*m_pView, c.column, c.row), before) << c.description;
        // An accepted edit would have queued a rebuild. SetUp() emptied the queue and none of the
        // cases may add to it, so a waiting command points to the case just run.
        EXPECT_FALSE(Queued()) << c.description << ": nothing is queued";
    }
    EXPECT_TRUE(Texts().HasName(Utf8Text("TXT_HELLO")));
    EXPECT_TRUE(Texts().HasName(Utf8Text("DUMMY_TEXT")));
    EXPECT_FALSE(Texts().HasName(Utf8Text("NEW_NAME")));
    EXPECT_EQ(ToUtf8(Texts().GetIDProperties(Utf8Text("TXT_HELLO")).GetText()), "Hello");
    // Three of the cases tried to store "Other"; none of them may have reached the files.
    EXPECT_FALSE(Holds(SavedProject(), "Other"));
}

// --- the property table -------------------------------------------------------------

// The property dialog's table (name, type, value as the dialog shows them)
// over the standard properties -18 to 0 and two of the project, with its
// remove and change buttons.
class PropertyViewTest : public ResourceTableViewTest
{
protected:
    void SetUp() override
    {
        ResourceTableViewTest::SetUp();
        // The editor names the standard properties at start-up; those it
        // does not name get a name here.
        for (int id = -18; id <= 0; ++id)
            if (!Properties().HasID(id))
                Properties().AddProperty(Utf8Text("STANDARD_" + std::to_string(-id)), id);
        // PROP_A starts as a number and PROP_B as a string. The edit test relies on the first to
        // see the type change, the rename test on the "b" of the second to see the value move
        // along.
        Properties().AddProperty(CGUIValue(7), Utf8Text("PROP_A"));
        Properties().AddProperty(CGUIValue(Utf8Text("b"), CGUIValue::STRING), Utf8Text("PROP_B"));
        // Rebuilt before the view gets the model below, so the two new rows are in it from the
        // start.
        Properties().UpdatePropertyTable();
        CGUICompositeObject& client = ShowClient(645);
        m_pView = new qev::PropertyView(&Properties(), &client, 10.0f, 10.0f, 650.0f, 300.0f, 655);
        m_pView->SetModel(Properties().GetPropertyTableModel());
        // The first argument names the model column, so view columns 1 and 2 show model columns 2
        // and 1; the tests address the cells by view column. A click selects in all three, and the
        // double or long click is set for the names alone.
        m_pView->AddColumn(0, 300.0f, 200.0f, CLICK, DOUBLE_OR_LONG_CLICK);
        m_pView->AddColumn(2, 150.0f, 100.0f, CLICK, 0);
        m_pView->AddColumn(1, 150.0f, 100.0f, CLICK, 0);
        // The dialog's own remove and change buttons, which the view grays
        // out.
        for (ObjectHandle_t id : {qev::PropertyView::REMOVE_BUTTON_ID, qev::PropertyView::CHANGE_BUTTON_ID})
        {
            auto* pButton = dynamic_cast<CGUIButton*>(client.GetObjectByID(id, false));
            EXPECT_NE(pButton, nullptr) << id;
            // The order of the ids above is the order in which ButtonStates() reports: remove
            // first, then change.
            m_Buttons.push_back(pButton);
        }
        Handler().RemoveAllCommands();
    }
    // The row of a name in the table.
    Qo_UInt32 RowOf(const std::string& name)
    {
        // The table is sorted by name and rebuilt after a rename, so a row is looked up by its
        // name; a number taken earlier holds only until the next rebuild.
        for (Qo_UInt32 row = 0; row < m_pView->GetRowCount(); ++row)
            if (Cell(*m_pView, 0, row) == name)
                return row;
        // The helper has to return some row, so the failure is noted and row 0 given back; later
        // checks of the same test may then fail as a consequence.
        ADD_FAILURE() << "no row " << name;
        return 0;
    }
    // A blank follows each word, the last one too, so the expected texts end in a blank: "enabled
    // grayed " would mean remove enabled and change grayed.
    std::string ButtonStates() const
    {
        std::string states;
        for (const CGUIButton* pButton : m_Buttons)
            states += pButton->IsGrayedOut() ? "grayed " : "enabled ";
        return states;
    }

    qev::PropertyView* m_pView = nullptr;
    std::vector<CGUIButton*> m_Buttons;
};

TEST_F(PropertyViewTest, RemoveAndChangeAreGrayedOutWhileNothingOrAStandardPropertyIsSelected)
{
    const Qo_UInt32 a = RowOf("PROP_A");
    const Qo_UInt32 b = RowOf("PROP_B");
    // The first row holds a standard property.
    const std::string standard = Cell(*m_pView, 0, 0);
    struct Case
    {
        const char* description;
        std::vector<Qo_UInt32> rows;
        std::string states;
        std::string names;
    };
    const Case cases[] = {
        {"a project property", {a}, "enabled enabled ", "PROP_A"},
        {"two project properties", {b, a}, "enabled enabled ", "PROP_B PROP_A"},
        {"a standard property", {0}, "grayed grayed ", standard},
        {"a standard property among others", {a, 0}, "grayed grayed ", "PROP_A " + standard},
        {"a property clicked off again", {a, a}, "grayed grayed ", ""},
    };
    for (const Case& c : cases)
    {
        // The buttons are not preset here. In the last two cases the first click on PROP_A enables
        // them, as the first case shows, so the grayed state can come only from the second click.
        for (size_t i = 0; i < c.rows.size(); ++i)
            ClickCell(*m_pView, 0, c.rows[i], i == 0 ? 0 : CONTROL_KEY);
        EXPECT_EQ(ButtonStates(), c.states) << c.description;
        EXPECT_EQ(Names(m_pView->GetSelectedIDNames()), c.names) << c.description;
    }
}

// The names are walked in the order of the clicks. PROP_A is found, then the unknown name raises
// an exception before the buttons are touched, so they keep the state that the click on PROP_A
// gave them.
TEST_F(PropertyViewTest, ANameThatTheManagerDoesNotKnowEndsTheSelectionWalkAndLeavesTheButtons)
{
    CGUITableModel& table = *Properties().GetPropertyTableModel();
    // Put straight into the model and not through the manager, so the table shows a name for which
    // the manager has no id.
    const Qo_UInt32 row = table.AddRow();
    table.SetItem(row, 0, new CGUIModelItem(CGUIValue(Utf8Text("UNKNOWN"), CGUIValue::STRING), true, true));
    ClickCell(*m_pView, 0, RowOf("PROP_A"));
    ASSERT_EQ(ButtonStates(), "enabled enabled ");
    m_Log.lines.clear();
    // The exception leaves the event handling and comes out of ClickCell(), so the rest of that
    // click, such as a later release of the button, may not have been sent.
    EXPECT_THROW(ClickCell(*m_pView, 0, row, CONTROL_KEY), qev::IDNotFoundException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'UNKNOWN' found.\n"});
    EXPECT_EQ(ButtonStates(), "enabled enabled ");
}

// PROP_A was created with the number 7. After the edit both the project's record and the global
// property must hold the string "42", so the type changes along with the value.
TEST_F(PropertyViewTest, AnEditedValueIsStoredAsTextInTheActiveSetAndTheGlobalProperty)
{
    const Qo_UInt32 a = RowOf("PROP_A");
    // Global properties are looked up by id and not by name, so the id is fetched for the
    // comparison below.
    const int id = Properties().GetID(Utf8Text("PROP_A"), true);
    m_pView->ItemEdited(CGUIViewIndex(1, a), CGUIValue(Utf8Text("42"), CGUIValue::STRING));
    qev::PropertyResourceProperties record;
    ASSERT_TRUE(Properties().GetProperty(Utf8Text("PROP_A"), record));
    EXPECT_EQ(record.GetValue().GetType(), CGUIValue::STRING);
    EXPECT_EQ(ToUtf8(record.GetValue().ToString()), "42");
    const CGUIValue& global = CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalProperty(id);
    EXPECT_EQ(global.GetType(), CGUIValue::STRING);
    EXPECT_EQ(ToUtf8(global.ToString()), "42");
    EXPECT_FALSE(Queued()) << "a value change rebuilds nothing";
}

TEST_F(PropertyViewTest, ARenameIsStoredAndRebuildsTheTableARefusedOneKeepsTheCell)
{
    const Qo_UInt32 b = RowOf("PROP_B");
    m_pView->ItemEdited(CGUIViewIndex(0, b), CGUIValue(Utf8Text("9abc"), CGUIValue::STRING));
    EXPECT_EQ(Cell(*m_pView, 0, b), "PROP_B");
    EXPECT_TRUE(Properties().HasName(Utf8Text("PROP_B")));
    EXPECT_FALSE(Queued()) << "a refused rename queues nothing";

    m_pView->ItemEdited(CGUIViewIndex(0, b), CGUIValue(Utf8Text("PROP_0"), CGUIValue::STRING));
    // The rebuild is still waiting, so the new name stands in the old row b for now.
    EXPECT_EQ(Cell(*m_pView, 0, b), "PROP_0");
    EXPECT_FALSE(Properties().HasName(Utf8Text("PROP_B")));
    // The value went with the name, and the rebuilt table sorts the name in.
    qev::PropertyResourceProperties record;
    ASSERT_TRUE(Properties().GetProperty(Utf8Text("PROP_0"), record));
    EXPECT_EQ(ToUtf8(record.GetValue().ToString()), "b");
    Handler().Process();
    // A digit sorts before a letter, so PROP_0 comes ahead of PROP_A although PROP_B stood behind
    // it. The rows are looked up again because the rebuild moved them.
    EXPECT_LT(RowOf("PROP_0"), RowOf("PROP_A"));

    const std::string saved = SavedProject();
    EXPECT_TRUE(Holds(saved, "PROP_0"));
    EXPECT_FALSE(Holds(saved, "PROP_B"));
}

// The command goes from the view into the handler's queue and runs with Process(), so each count
// is read after that call, apart from the one check that it has not run early.
TEST_F(PropertyViewTest, ADoubleClickRunsTheDoubleClickCommandThroughTheHandler)
{
    int first = 0, second = 0;
    // No command is set yet; a double click must then pass without any effect.
    DoubleClickCell(*m_pView, 0, RowOf("PROP_A"));
    Handler().Process();
    m_pView->SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand>(new CountingCmd(first)));
    DoubleClickCell(*m_pView, 0, RowOf("PROP_A"));
    EXPECT_EQ(first, 0) << "queued, not run at once";
    Handler().Process();
    EXPECT_EQ(first, 1);
    // Takes the place of the first command and is not added to it: the next double click raises
    // only the second count, and the first stays at 1.
    m_pView->SetDoubleClickCommand(NSmartPtr::SharedPtr<CGUICommand>(new CountingCmd(second)));
    DoubleClickCell(*m_pView, 0, RowOf("PROP_A"));
    Handler().Process();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// --- the data-pool value table ---------------------------------------------------------

// The data-pool dialog's value table of an entry of 2 columns and 4 rows:
// view column 0 numbers the rows, view columns 1 and 2 show the values.
class DataPoolValueViewTest : public ResourceTableViewTest
{
protected:
    void SetUp() override
    {
        ResourceTableViewTest::SetUp();
        qev::DataPoolIDManager& pool = *Workspace().GetDataPoolIDM();
        for (const char* name : {"DP_A", "DP_B", "DP_C", "DP_D"})
            m_Entry = pool.AddDataPoolEntry(Utf8Text(name), Utf8Text(""));
        // The loop overwrites m_Entry, so it ends as the id of DP_D. The test's cases write that
        // id out as 5, hence the fatal check.
        ASSERT_EQ(m_Entry, 5);
        CGUIDataPool::SetMaxSize(m_Entry, 2, 4, false);
        // The size is set before the values. All eight places are filled with 0, so Pool() starts
        // as "0,0;0,0;0,0;0,0;".
        for (unsigned x = 0; x < 2; ++x)
            for (unsigned y = 0; y < 4; ++y)
                CGUIDataPool::Set(m_Entry, CGUIValue(0), x, y);
        // The leading column for the row numbers shifts the values by one: view column 1 belongs
        // to column 0 of the entry, view column 2 to its column 1.
        for (const char* name : {"#", "0", "1"})
            m_Model.AddColumn(Qo_String(name));
        for (int row = 0; row < 4; ++row)
        {
            m_Model.AddRow();
            m_Model.SetItem(static_cast<Qo_UInt32>(row), 0, new CGUIModelItem(CGUIValue(row), true, false));
            for (Qo_UInt32 column = 1; column <= 2; ++column)
                m_Model.SetItem(static_cast<Qo_UInt32>(row), column, new CGUIModelItem(CGUIValue(0), true, false));
        }
        m_pView = new qev::DataPoolValueView(&ShowClient(876), 10.0f, 10.0f, 400.0f, 200.0f, 885);
        m_pView->SetModel(&m_Model);
        // No trigger for selecting and a single click for editing, the reverse of the other tables
        // built here.
        for (Qo_UInt32 column = 0; column <= 2; ++column)
            m_pView->AddColumn(column, 80.0f, 50.0f, 0, CLICK);
        Handler().RemoveAllCommands();
    }
    void TearDown() override
    {
        // The model is a member of this fixture and is destroyed before the members of the base
        // fixtures, so the view has to let go of it while both still exist.
        m_pView->SetModel(nullptr);
        ResourceTableViewTest::TearDown();
    }
    // Writes the entry row by row, a comma between the two values and a semicolon after each row.
    // With just the second value of the last row at 7 it reads "0,0;0,0;0,0;0,7;".
    std::string Pool()
    {
        std::string text;
        for (unsigned y = 0; y < 4; ++y)
            for (unsigned x = 0; x < 2; ++x)
            {
                CGUIValue value;
                CGUIDataPool::Get(m_Entry, value, x, y);
                text += ToUtf8(value.ToString()) + (x == 1 ? ";" : ",");
            }
        return text;
    }

    CGUITableModel m_Model;
    qev::DataPoolValueView* m_pView = nullptr;
    int m_Entry = 0;
};

TEST_F(DataPoolValueViewTest, AnEditGoesIntoTheModelAndIntoTheBoundEntryAtItsPlace)
{
    struct Case
    {
        const char* description;
        DataPoolResource_t bound;
        Qo_UInt32 column;
        Qo_UInt32 row;
        std::string pool;
    };
    // The entry is not reset between the cases, so the expected texts build up: the 7 of the
    // second case is still there in the third. Unbound, the edit changes the model alone, and so
    // does an edit of the row numbers while an entry is bound.
    const Case cases[] = {
        {"unbound", 0, 2, 3, "0,0;0,0;0,0;0,0;"},
        {"bound, the second value column", 5, 2, 3, "0,0;0,0;0,0;0,7;"},
        {"bound, the first value column", 5, 1, 0, "7,0;0,0;0,0;0,7;"},
        {"bound, the row numbers", 5, 0, 2, "7,0;0,0;0,0;0,7;"},
    };
    for (const Case& c : cases)
    {
        m_pView->SetDataPoolID(c.bound);
        m_pView->ItemEdited(CGUIViewIndex(c.column, c.row), CGUIValue(7));
        EXPECT_EQ(Cell(*m_pView, c.column, c.row), "7") << c.description;
        EXPECT_EQ(Pool(), c.pool) << c.description;
    }
}

// --- the truncation table ----------------------------------------------------------

// The truncation window's table over a project of two dialogs: "Main" holds
// a plain object and the panel P with its child C, "Other" one object; the
// table lists a text of C, a text of "Other" itself and a row without path.
class TextTruncationViewTest : public ResourceTableViewTest
{
protected:
    void SetUp() override
    {
        ResourceTableViewTest::SetUp();
        ASSERT_TRUE(List().AddDialog(Utf8Text("Main"), 400.0f, 300.0f, 0));
        // Takes place 0 among the dialog's children, so the panel is child 1 and the object inside
        // it is that panel's child 0. This is why the path {1, 0} leads to m_pC.
        new CGUIObject(Shown(), 0.0f, 0.0f, 20.0f, 20.0f, 0);
        m_pP = new CGUICompositeObject(Shown(), 50.0f, 50.0f, 100.0f, 100.0f, 0);
        m_pC = new CGUIObject(m_pP, 0.0f, 0.0f, 20.0f, 20.0f, 0);
        List().CloseCurrentDialog();
        ASSERT_TRUE(List().AddDialog(Utf8Text("Other"), 400.0f, 300.0f, 0));
        // Shown() gives the dialog that is current at the call, so from here on it is "Other" and
        // no longer "Main".
        m_pOther = Shown();
        // With a child in "Other", selecting the dialog itself by the empty path can be told from
        // selecting something inside it.
        new CGUIObject(m_pOther, 0.0f, 0.0f, 20.0f, 20.0f, 0);
        m_pView = new qev::TextTruncationView(&ShowClient(607), 10.0f, 10.0f, 590.0f, 250.0f, 608);
        for (const char* dialog : {"Main", "Other", "Main"})
        {
            CGUITableModel& model = *m_pView->GetModel();
            const Qo_UInt32 row = model.AddRow();
            model.SetItem(row, 0, new CGUIModelItem(CGUIValue(Utf8Text(dialog), CGUIValue::STRING), false, true));
            for (Qo_UInt32 column = 1; column < 5; ++column)
                model.SetItem(row, column, new CGUIModelItem(CGUIValue(Utf8Text("x"), CGUIValue::STRING), false, true));
        }
        // Two paths for three rows: row 0 gets {1, 0}, row 1 the empty path, and row 2 has none.
        // An empty path and no path are different cases.
        std::vector<qev::TextTruncationView::ObjectPath_t> paths{{1, 0}, {}};
        m_pView->SetObjectPaths(paths);
        Handler().RemoveAllCommands();
    }

    qev::DialogListController& List() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    CGUICompositeObject* Shown() { return static_cast<CGUICompositeObject*>(List().GetCurrentDialog()); }
    // Null means that nothing or more than one object is selected, so a match with an object
    // proves that it is selected alone.
    CGUIObject* Selected()
    {
        const auto& selection = Workspace().GetHierarchyManager()->GetSelection();
        return selection.GetCount() == 1 ? selection.GetFirstNode()->m_Element : nullptr;
    }

    qev::TextTruncationView* m_pView = nullptr;
    CGUICompositeObject* m_pP = nullptr;
    CGUIObject* m_pC = nullptr;
    CGUICompositeObject* m_pOther = nullptr;
};

TEST_F(TextTruncationViewTest, TheTableShowsItsOwnFiveColumnsInTheirWidths)
{
    const char* names[] = {"Dialog", "Class name", "Object ID", "Text ID", "Contained text"};
    // The text column takes the width the others leave.
    const float widths[] = {80.0f, 150.0f, 140.0f, 100.0f, m_pView->GetColumnWidth(4)};
    // Fatal, because the loops below index the two arrays of five with the column number.
    ASSERT_EQ(m_pView->GetColumnCount(), 5u);
    for (Qo_UInt32 column = 0; column < 5; ++column)
    {
        EXPECT_EQ(ToUtf8(m_pView->GetModel()->GetColumnName(column)), names[column]);
        const CGUITableView::ColumnInfo& info = *m_pView->GetColumnInfo(column);
        EXPECT_EQ(info.modelColumn, column);
        EXPECT_EQ(info.width, widths[column]) << names[column];
        EXPECT_EQ(info.minWidth, 0.0f);
        EXPECT_EQ(info.selectionTrigger, CLICK);
        EXPECT_EQ(info.editTrigger, 0u);
    }
    auto* pGenerator = dynamic_cast<qev::ViewItemGeneratorText*>(m_pView->GetGenerators().GetDefaultGenerator());
    ASSERT_NE(pGenerator, nullptr);
    EXPECT_EQ(pGenerator->GetFont(), 5);
    EXPECT_EQ(m_pView->GetHeaderFont(), 5);
    EXPECT_EQ(m_pView->GetSelectionMode(), static_cast<Qo_UInt32>(CGUITableView::SELECTION_ROWS));
    EXPECT_TRUE(m_pView->HasHorizontalGridLines());
    EXPECT_FALSE(m_pView->HasVerticalGridLines());
    // Of the 100 added here the first four columns get nothing and the last one gets all.
    m_pView->SetWidth(m_pView->GetWidth() + 100.0f);
    m_pGui->UpdateGeometryRecursive();
    for (Qo_UInt32 column = 0; column < 4; ++column)
        EXPECT_EQ(m_pView->GetColumnWidth(column), widths[column]) << names[column];
    EXPECT_EQ(m_pView->GetColumnWidth(4), widths[4] + 100.0f);
}

TEST_F(TextTruncationViewTest, SelectingARowShowsItsDialogAndSelectsTheObjectAtTheEndOfItsPath)
{
    struct Case
    {
        const char* description;
        Qo_UInt32 row;
        int iModifiers;
        const char* shown;
        CGUIObject* selected;
    };
    // The cases build on each other. Row 0 shows "Main" and row 1 "Other". Row 2 names "Main" in
    // the table but has no path, so the shown dialog and the selected object stay as row 1 left
    // them, and clicking the row off again changes neither.
    const Case cases[] = {
        {"the child of the panel in the other dialog", 0, 0, "Main", m_pC},
        {"the dialog itself, by the empty path", 1, 0, "Other", m_pOther},
        {"a row without path", 2, 0, "Other", m_pOther},
        {"the row clicked off, no row selected", 2, CONTROL_KEY, "Other", m_pOther},
    };
    for (const Case& c : cases)
    {
        ClickCell(*m_pView, 0, c.row, c.iModifiers);
        EXPECT_EQ(ToUtf8(List().GetCurrentDialogName()), c.shown) << c.description;
        EXPECT_EQ(Selected(), c.selected) << c.description;
    }
    // The last click emptied the table's own selection, while the object in the dialog remained
    // selected.
    EXPECT_TRUE(m_pView->GetSelection().empty());
}

TEST_F(TextTruncationViewTest, TheViewTakesOverThePathsAndARefreshEmptiesTheTableAndStartsTheCheck)
{
    std::vector<qev::TextTruncationView::ObjectPath_t> paths{{3}, {0, 1, 2}, {}};
    // The call empties the vector it is given, so a caller that still needs the paths must keep a
    // copy.
    m_pView->SetObjectPaths(paths);
    EXPECT_TRUE(paths.empty());
    ASSERT_EQ(m_pView->GetObjectPaths().size(), 3u);
    EXPECT_EQ(m_pView->GetObjectPaths()[1], (qev::TextTruncationView::ObjectPath_t{0, 1, 2}));

    m_pView->Refresh();
    EXPECT_EQ(m_pView->GetModel()->GetRowCount(), 0u);
    EXPECT_EQ(m_pView->GetRowCount(), 0u);
    EXPECT_TRUE(m_pView->GetObjectPaths().empty());
    // Refresh() clears the rows and paths at once but leaves the check itself to queued commands,
    // so right after it the table is empty and work is waiting.
    EXPECT_TRUE(Queued());
    // The check takes one dialog per turn, and one turn to end.
    for (int turn = 0; turn < 10 && Queued(); ++turn)
        Handler().Process();
    // Two dialogs and the closing turn make three. The loop stops after ten, so a check that kept
    // queueing itself would fail here and not hang the test.
    EXPECT_FALSE(Queued());
    // The dialogs hold plain objects and a panel without any text, so the check has nothing to
    // list.
    EXPECT_EQ(m_pView->GetModel()->GetRowCount(), 0u);
}

// --- the keyboard layout tree ----------------------------------------------------------

// Notes every element the tree hands over.
class RecordingKeyboardEditorDialog : public qev::KeyboardEditorDialog
{
public:
    RecordingKeyboardEditorDialog(CGUICompositeObject* pParent, std::vector<std::string>& notes)
        : KeyboardEditorDialog(pParent, 0.0f, 0.0f, 500.0f, 400.0f, DIALOG_ID), m_Notes(notes)
    {
    }
    // Replaces the base's handling and does not call it. The element must be null or point to an
    // int, as the fixture's rows do; null is noted as -1.
    void SelectElement(Qo_UInt32 uiLevel, void* pElement, const CGUITableModelIndex& index) override
    {
        m_Notes.push_back("level " + std::to_string(uiLevel) + " element " +
                          std::to_string(static_cast<int*>(pElement) != nullptr ? *static_cast<int*>(pElement) : -1) +
                          " row " + std::to_string(index.row) + " column " + std::to_string(index.column));
    }
    static constexpr ObjectHandle_t DIALOG_ID = 3552;

private:
    // Belongs to the fixture, so it must be alive for as long as the dialog can be told of a
    // selection.
    std::vector<std::string>& m_Notes;
};

// A keyboard editor of its own with the tree of a layout: its root, a page,
// a row of the page and twelve keys of the row; each row holds its element
// (a number here) in model column 1. The tree shows five rows at a time.
class KeyboardEditorViewTest : public ResourceTableViewTest
{
protected:
    void SetUp() override
    {
        ResourceTableViewTest::SetUp();
        auto* pDialog = new RecordingKeyboardEditorDialog(m_pGui.get(), m_Notes);
        // Registered under its id, because ShowClient() finds the dialog through the manager by
        // that id.
        Dialogs().AddDialog(RecordingKeyboardEditorDialog::DIALOG_ID, pDialog, false);
        for (int i = 0; i < 15; ++i)
            m_Elements[i] = 100 + i;
        m_Model.AddColumn(Qo_String("Layout"));
        m_Model.AddColumn(Qo_String("Element"));
        // The argument of AddChildRow is the row of the parent, so the order matters: the root is
        // row 0, the page row 1 and the line row 2. The twelve keys under row 2 follow as rows 3
        // to 14, at depth 3. The root has no element.
        Add(m_Model.AddRow(), "Layout", nullptr);
        Add(m_Model.AddChildRow(0u), "Page", &m_Elements[0]);
        Add(m_Model.AddChildRow(1u), "Line", &m_Elements[1]);
        for (int key = 0; key < 12; ++key)
            Add(m_Model.AddChildRow(2u), "Key", &m_Elements[2 + key]);
        m_pView = new qev::KeyboardEditorView(&ShowClient(RecordingKeyboardEditorDialog::DIALOG_ID), 10.0f, 10.0f,
                                              450.0f, 5 * 30.0f, 555, pDialog);
        m_pView->SetModel(&m_Model);
        m_pView->AddColumn(0, 400.0f, 400.0f, CLICK, 0);
        Handler().RemoveAllCommands();
    }
    void TearDown() override
    {
        // The view must drop the model before this fixture's members are destroyed, as the dialog
        // with the view belongs to the longer-lived editor.
        m_pView->SetModel(nullptr);
        ResourceTableViewTest::TearDown();
    }
    // Fills both model columns of a row. The view is given column 0 alone, so the element's
    // address in column 1 travels with the row without being displayed.
    void Add(Qo_UInt32 row, const char* text, int* pElement)
    {
        m_Model.SetItem(row, 0, new CGUIModelItem(CGUIValue(Utf8Text(text), CGUIValue::STRING), false, true));
        m_Model.SetItem(row, 1, new CGUIModelItem(CGUIValue(static_cast<void*>(pElement)), false, false));
    }

    std::vector<std::string> m_Notes;
    // The model keeps addresses into this array, so the elements must stay in place while the
    // model is in use.
    int m_Elements[15] = {};
    CGUITableModel m_Model;
    qev::KeyboardEditorView* m_pView = nullptr;
};

TEST_F(KeyboardEditorViewTest, TheTreeIsASingleSelectionWithoutGridLinesThatTakesNoFocus)
{
    EXPECT_EQ(m_pView->GetSelectionMode(), static_cast<Qo_UInt32>(CGUITableView::SELECTION_SINGLE));
    EXPECT_FALSE(m_pView->HasHorizontalGridLines());
    EXPECT_FALSE(m_pView->HasVerticalGridLines());
    EXPECT_FALSE(m_pView->IsFocussable());
    // The view must hand back the dialog it was constructed with, the same one the manager has
    // under this id.
    EXPECT_EQ(m_pView->GetKeyboardEditorDialog(),
              Dialogs().GetDialog(RecordingKeyboardEditorDialog::DIALOG_ID));
}

// The clicks visit all four depths out of order, so a depth cannot be mistaken for a count of
// clicks. Row 2 is the line with element 101 at level 2, row 3 the first key with 102 at level 3.
TEST_F(KeyboardEditorViewTest, ASelectedRowHandsItsDepthElementAndModelIndexToTheDialog)
{
    ClickCell(*m_pView, 0, 0);
    ClickCell(*m_pView, 0, 2);
    ClickCell(*m_pView, 0, 3);
    ClickCell(*m_pView, 0, 1);
    EXPECT_EQ(m_Notes, (std::vector<std::string>{
                           "level 0 element -1 row 0 column 0", "level 2 element 101 row 2 column 0",
                           "level 3 element 102 row 3 column 0", "level 1 element 100 row 1 column 0"}));
    // Clicked off, no row is selected: the dialog hears nothing.
    m_Notes.clear();
    ClickCell(*m_pView, 0, 1, CONTROL_KEY);
    EXPECT_TRUE(m_pView->GetSelection().empty());
    EXPECT_TRUE(m_Notes.empty());
}

TEST_F(KeyboardEditorViewTest, ARowSelectedOutOfSightIsScrolledIntoTheView)
{
    m_pGui->UpdateGeometryRecursive();
    const CGUIRect shown = m_pView->GetClippingContainer()->GetCurrentAbsRect();
    // Row 14 is the last key: root, page and line take rows 0 to 2, the twelve keys rows 3 to 14.
    CGUIObject* pLast = m_pView->GetViewItem(CGUIViewIndex(0, 14))->GetObject();
    // The row has to start below the visible part, or the checks after the selection would prove
    // nothing.
    ASSERT_GT(pLast->GetCurrentAbsRect().y1, shown.y2);
    // Selected by a call and not with ClickCell(), which would itself scroll the row into sight
    // before the click.
    m_pView->SelectItem(CGUIViewIndex(0, 14));
    m_pGui->UpdateGeometryRecursive();
    const CGUIRect last = pLast->GetCurrentAbsRect();
    EXPECT_GE(last.y1, shown.y1);
    EXPECT_LE(last.y2, shown.y2);
    // The twelfth key is m_Elements[2 + 11], which holds 100 + 13 = 113. A selection made by a
    // call reaches the dialog just as a click does, and once.
    EXPECT_EQ(m_Notes, std::vector<std::string>{"level 3 element 113 row 14 column 0"});
}

} // namespace
