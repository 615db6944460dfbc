/*
 * Drives the editor's property dialogs with simulated clicks, keys and field texts, and checks
 * what the table, the message boxes, the log and the property manager hold afterwards. A test
 * first puts its properties straight into the manager of the workspace, then opens the managing
 * dialog or the selector through a command, and from there works on the controls by their IDs.
 * Table contents are read back as plain strings, with the project's own properties starting after
 * the fixed block of standard ones. The pointer helpers work from the table's layout at that
 * moment, so they refresh and measure again before they press. Where a test runs a list of cases,
 * the dialog has to be closed again at the end of each case, because the next one opens it from
 * the manager's button.
 */
#include "ResourceDialogTestSupport.h"

#include "../../attributes/model/ScriptedObject.h"
#include "AttributeManager.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIException.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUIViewItem.h"
#include "ChangePropertyIDDialog.h"
#include "FilterResourcesObserver.h"
#include "ManagePropertiesDialog.h"
#include "NewPropertyIDDialog.h"
#include "PropertyIDManager.h"
#include "PropertyResourceProperties.h"
#include "PropertyView.h"
#include "QEVController.h"
#include "SelectedAttribute.h"
#include "ShowChangePropertyWindowCmd.h"
#include "ShowPropertyManagementDialogCmd.h"
#include "ShowPropertySelectorCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace manage_properties_dialog_test
{

using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
using Manage = qev::ManagePropertiesDialog;
using New = qev::NewPropertyIDDialog;
using Change = qev::ChangePropertyIDDialog;

// The standard properties -18 to 0 come first in the table.
constexpr Qo_UInt32 STANDARD_ROWS = 19;

// The property dialogs over the new project "List", the standard
// properties named as the editor names them.
class PropertyManagerTest : public ResourceDialogTest
{
protected:
    qev::PropertyIDManager& Props() { return *Workspace().GetPropertyIDM(); }
    // Goes past the dialogs straight to the property manager and returns the new property's ID.
    // The tests call it before the manager dialog is opened, so that the table built on opening
    // lists the property already.
    int Add(const std::string& name, const std::string& value, const std::string& type = "STRING")
    {
        return static_cast<int>(
            Props().AddProperty(qev::PropertyIDManager::CreateValue(Utf8Text(value), Utf8Text(type)), Utf8Text(name)));
    }
    bool Has(const std::string& name) { return Props().HasName(Utf8Text(name)); }
    // The active set's value of the property: its type name and its text.
    std::string ValueOf(const std::string& name)
    {
        // A name that is not there gives "none" instead of an empty text, so it can't be mistaken
        // for a property with an empty value: an empty string property gives "STRING " with the
        // blank still at the end.
        qev::PropertyResourceProperties record;
        if (!Has(name) || !Props().GetProperty(Utf8Text(name), record))
            return "none";
        return ToUtf8(Props().GetTypeName(record.GetValue().GetType())) + " " + ToUtf8(record.GetValue().ToString());
    }

    void OpenManager()
    {
        // The command goes through the handler, and Run lets the dialog come up before the check.
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and fails again at its next step.
        Handler()->Execute(Command_t(new qev::ShowPropertyManagementDialogCmd()));
        Run();
        ASSERT_TRUE(Shown(Manage::DIALOG_ID));
    }
    CGUIObject& Control(ObjectHandle_t id) { return In(Manage::DIALOG_ID, id); }
    qev::PropertyView& Table() { return In<qev::PropertyView>(Manage::DIALOG_ID, Manage::TABLE); }
    // The keyboard focus is on the object or inside it.
    static bool HasFocus(const CGUIObject& object)
    {
        // Starts at the focussed object and climbs through the parents, because the focus may be
        // on a part inside the control that is asked about. With no focus at all the loop doesn't
        // run and the answer is false.
        for (CGUIObject* pObject = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
             pObject != nullptr; pObject = pObject->GetParent())
            if (pObject == &object)
                return true;
        return false;
    }
    bool Offered(ObjectHandle_t button) { return !Control(button).IsGrayedOut(); }
    std::string Label(Qo_Int32 dialogID, ObjectHandle_t button)
    {
        return ToUtf8(In<CGUIButton>(dialogID, button).GetLabel()->GetText());
    }
    std::string Cell(Qo_UInt32 column, Qo_UInt32 row)
    {
        // The view's column and row are turned into a model index first, since the item belongs to
        // the model. An index with no model entry gives "?", which shows up in a failed comparison
        // instead of stopping the test.
        const CGUITableModelIndex index = Table().GetModelIndex(CGUIViewIndex(column, row));
        return index.IsValid() ? ToUtf8(Table().GetModel()->GetItemAt(index)->GetValue().ToString()) : "?";
    }
    // Each row as "name type value"; the hidden ones left out when asked.
    std::vector<std::string> Rows(bool bShownOnly = false)
    {
        // Goes by the view's row numbers and joins columns 0, 1 and 2 with blanks, for example
        // "PROP_A INT 7". Hidden rows still count in GetRowCount, so they have to be asked for one
        // by one.
        std::vector<std::string> rows;
        for (Qo_UInt32 row = 0; row < Table().GetRowCount(); ++row)
            if (!bShownOnly || !Table().IsRowHidden(row))
                rows.push_back(Cell(0, row) + " " + Cell(1, row) + " " + Cell(2, row));
        return rows;
    }
    std::vector<std::string> ProjectRows(bool bShownOnly = false)
    {
        // Fetches the rows unfiltered even when only shown ones are wanted: the position in the
        // list must stay equal to the table's row number, or IsRowHidden would be asked about the
        // wrong row. With 21 rows in the table, rows 19 and 20 are returned.
        const std::vector<std::string> all = Rows();
        std::vector<std::string> rows;
        for (Qo_UInt32 row = STANDARD_ROWS; row < all.size(); ++row)
            if (!bShownOnly || !Table().IsRowHidden(row))
                rows.push_back(all[row]);
        return rows;
    }
    std::vector<std::string> Selected()
    {
        std::vector<std::string> names;
        for (const Qo_String& name : Table().GetSelectedIDNames())
            names.push_back(ToUtf8(name));
        return names;
    }
    Qo_UInt32 RowOf(const std::string& name)
    {
        for (Qo_UInt32 row = 0; row < Table().GetRowCount(); ++row)
            if (Cell(0, row) == name)
                return row;
        // There is no row number that could stand for "not found", so the failure is recorded with
        // the name and the exception then ends the test before a wrong row is clicked.
        ADD_FAILURE() << "no row " << name;
        throw std::runtime_error("missing row");
    }
    // The absolute centre of the row's name cell as it is on screen now.
    void CentreOf(Qo_UInt32 row, int& x, int& y)
    {
        // The refresh comes first so that the rectangle matches the present scroll position and
        // row order. The cell's rectangle is added to the absolute position of the table's body: a
        // cell from x 10 to 110 in a body at 200 gives 200 + 60 = 260.
        Refresh();
        const CGUIRect cell = Table().GetCellRect(CGUIViewIndex(0, row));
        x = static_cast<int>(Table().GetBody()->GetCurrentAbsXPos() + (cell.x1 + cell.x2) / 2.0f);
        y = static_cast<int>(Table().GetBody()->GetCurrentAbsYPos() + (cell.y1 + cell.y2) / 2.0f);
    }
    void Move(int x, int y, int iModifiers)
    {
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, iModifiers, x, y, false, false));
    }
    // The pointer moves onto the row's name cell, scrolled into sight, and
    // clicks it, far apart in time from the click before. (The first event
    // gives the window its focus, which scrolls to the focussed cell: the
    // scrolling comes after that.)
    void ClickRow(Qo_UInt32 row, int iModifiers = 0)
    {
        // The long step keeps this press from pairing with an earlier one into a double click;
        // DoubleClickRow moves the clock by only 50 for the opposite effect.
        m_pEditor->Clock().Advance(2000);
        int x = 0, y = 0;
        CentreOf(row, x, y);
        Move(x, y, iModifiers);
        // The view item can be null, and then the table is left where it is.
        if (CGUIViewItem* pItem = Table().GetViewItem(CGUIViewIndex(0, row)))
            Table().ScrollToObject(pItem->GetObject());
        // Measured a second time because the focus change and the scrolling may both have shifted
        // the row since the first measurement. Pressing at the old point could hit a different
        // row.
        CentreOf(row, x, y);
        Move(x, y, iModifiers);
        PressAt(x, y, iModifiers);
        Run();
    }
    void ClickRow(const std::string& name, int iModifiers = 0) { ClickRow(RowOf(name), iModifiers); }
    void DoubleClickRow(Qo_UInt32 row)
    {
        // The full click supplies the first press and brings the row into sight. Its centre is
        // then taken anew, and the second press follows after a short step of the clock with no
        // pointer movement in between.
        ClickRow(row);
        int x = 0, y = 0;
        CentreOf(row, x, y);
        m_pEditor->Clock().Advance(50);
        PressAt(x, y);
        Run();
    }
    void DoubleClickRow(const std::string& name) { DoubleClickRow(RowOf(name)); }
    void Filter(const std::string& text)
    {
        SetFieldText(Manage::DIALOG_ID, qev::FilterResourcesObserver::FILTER_FIELD_ID, text);
    }
    void PickType(Qo_Int32 dialogID, ObjectHandle_t comboID, const std::string& type)
    {
        // Sets the selection on the combo itself, by the item's text, without opening its list.
        CGUIComboBox& types = In<CGUIComboBox>(dialogID, comboID);
        types.SetSelection(types.GetItemIndex(Utf8Text(type)));
    }
    std::string PickedType(Qo_Int32 dialogID, ObjectHandle_t comboID)
    {
        return ToUtf8(In<CGUIComboBox>(dialogID, comboID).GetSelectedItemString());
    }

    // The new dialog from the manager's button, filled in and confirmed.
    void Create(const std::string& name, const std::string& value, const std::string& type)
    {
        // Whether the name is accepted is left to the caller: the dialog may have closed or may
        // still be open with a box reported. The manager has to be open before this is called.
        Click(Control(Manage::NEW_BUTTON));
        ASSERT_TRUE(Shown(New::DIALOG_ID));
        SetFieldText(New::DIALOG_ID, New::ID_FIELD, name);
        SetFieldText(New::DIALOG_ID, New::VALUE_FIELD, value);
        PickType(New::DIALOG_ID, New::TYPE_COMBO, type);
        Click(In(New::DIALOG_ID, New::OK_BUTTON));
    }
    // The change dialog of the selected row, filled in and confirmed.
    void ChangeSelected(const std::string& name, const std::string& value, const std::string& type)
    {
        // Needs a selected project property, since the button is greyed out with no selection or
        // with a standard property in it. All three inputs are overwritten, so a case that changes
        // only the value must still pass the old name and type.
        Click(Control(Manage::CHANGE_BUTTON));
        ASSERT_TRUE(Shown(Change::DIALOG_ID));
        SetFieldText(Change::DIALOG_ID, Change::NEW_ID_FIELD, name);
        SetFieldText(Change::DIALOG_ID, Change::VALUE_FIELD, value);
        PickType(Change::DIALOG_ID, Change::TYPE_COMBO, type);
        Click(In(Change::DIALOG_ID, Change::OK_BUTTON));
    }
};

TEST_F(PropertyManagerTest, TheTableListsTheStandardPropertiesThenTheActiveSetsWithTypeAndValue)
{
    // PROP_B goes in before PROP_A but is expected after it below, so the check also shows that
    // the rows don't simply follow the order of adding.
    Add("PROP_B", "text");
    Add("PROP_A", "7", "INT");
    OpenManager();
    // Managing: no select button, Cancel closes and has the focus.
    EXPECT_FALSE(Visible(Manage::DIALOG_ID, Manage::OK_BUTTON));
    // The same button carries a different text in the selector, "T3", where OK is visible as well.
    EXPECT_EQ(Label(Manage::DIALOG_ID, Manage::CANCEL_BUTTON), "T7");
    EXPECT_TRUE(HasFocus(Control(Manage::CANCEL_BUTTON)));
    ASSERT_EQ(Table().GetRowCount(), STANDARD_ROWS + 2u);
    // Row and ID differ by 18: row 0 is the property with ID -18 and row 18 the one with ID 0.
    for (Qo_UInt32 row = 0; row < STANDARD_ROWS; ++row)
        EXPECT_EQ(Cell(0, row), ToUtf8(Props().GetIDName(static_cast<int>(row) - 18))) << row;
    EXPECT_EQ(ProjectRows(), (std::vector<std::string>{"PROP_A INT 7", "PROP_B STRING text"}));
    // Nothing selected: nothing to change or remove.
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    EXPECT_FALSE(Offered(Manage::CHANGE_BUTTON));
    EXPECT_FALSE(Offered(Manage::REMOVE_BUTTON));
    EXPECT_TRUE(Offered(Manage::NEW_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});

    // Insert opens the new dialog with its name field focussed; Escape
    // closes it, then the manager.
    Key(GK_INSERT);
    ASSERT_TRUE(Shown(New::DIALOG_ID));
    EXPECT_TRUE(HasFocus(In(New::DIALOG_ID, New::ID_FIELD)));
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(New::DIALOG_ID));
    EXPECT_TRUE(Shown(Manage::DIALOG_ID));
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Manage::DIALOG_ID));
}

TEST_F(PropertyManagerTest, ANewPropertysValueIsWhatItsTextGivesInTheTypeChosen)
{
    OpenManager();
    // Opened once just to read the type list and the type picked at the start. It is closed again
    // before the cases run, because Create opens the dialog itself.
    Click(Control(Manage::NEW_BUTTON));
    ASSERT_TRUE(Shown(New::DIALOG_ID));
    CGUIComboBox& types = In<CGUIComboBox>(New::DIALOG_ID, New::TYPE_COMBO);
    std::vector<std::string> offered;
    for (Qo_UInt32 i = 0; i < types.GetNumberOfItems(); ++i)
        offered.push_back(ToUtf8(types.GetItem(i)->GetLabel()->GetText()));
    EXPECT_EQ(offered, (std::vector<std::string>{"BOOL", "BYTE", "UBYTE", "SHORT", "USHORT", "INT", "UINT", "FLOAT",
                                                 "STRING", "HEX"}));
    EXPECT_EQ(PickedType(New::DIALOG_ID, New::TYPE_COMBO), "BOOL");
    Key(GK_ESCAPE);

    struct Case
    {
        const char* name;
        const char* value;
        const char* type;
        std::string stored;
    };
    // Numbers are read from the front of the text as far as it goes, so "12abc" gives 12 and a
    // text without leading digits gives 0. A BYTE keeps only the low eight bits: 300 - 256 = 44. A
    // BOOL is true for the exact lower-case "true" here, while "True" and an empty text give
    // false. None of these inputs is refused.
    const Case cases[] = {
        {"INT_LEADING", "12abc", "INT", "INT 12"},
        {"INT_NONE", "abc", "INT", "INT 0"},
        {"INT_EMPTY", "", "INT", "INT 0"},
        {"BYTE_CUT", "300", "BYTE", "BYTE 44"},
        {"FLOAT_EMPTY", "", "FLOAT", "FLOAT 0.000000"},
        {"BOOL_TRUE", "true", "BOOL", "BOOL true"},
        {"BOOL_CAPITAL", "True", "BOOL", "BOOL false"},
        {"BOOL_EMPTY", "", "BOOL", "BOOL false"},
        {"STRING_EMPTY", "", "STRING", "STRING "},
        {"STRING_TEXT", "12abc", "STRING", "STRING 12abc"},
    };
    for (const Case& c : cases)
    {
        Create(c.name, c.value, c.type);
        EXPECT_FALSE(Shown(New::DIALOG_ID)) << c.name;
        EXPECT_EQ(ValueOf(c.name), c.stored) << c.name;
        // The dialog keeps what was entered.
        EXPECT_EQ(FieldText(New::DIALOG_ID, New::ID_FIELD), c.name);
        // Read after the dialog has closed; its controls still exist then and hold the last
        // entries.
        EXPECT_EQ(PickedType(New::DIALOG_ID, New::TYPE_COMBO), c.type);
    }
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    // The table shows the new ones, with nothing selected.
    EXPECT_EQ(ProjectRows().size(), std::size(cases));
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    // The framework's property has the value, and the saved project holds
    // the property.
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyInt(
                  Props().GetID(Utf8Text("INT_LEADING"), true)),
              12);
    Workspace().Save(Qo_String(), Qo_String());
    // All regular files below the project's directory are read into one string, so the check holds
    // no matter which of them stores the properties. Binary mode keeps the bytes as they are on
    // disk.
    std::string saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf("list")))
        if (entry.is_regular_file())
        {
            std::ifstream in(entry.path(), std::ios::binary);
            saved += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    EXPECT_NE(saved.find("BOOL_CAPITAL"), std::string::npos);
}

TEST_F(PropertyManagerTest, ANameInUseOrNoCIdentifierIsRefusedAndTheNewDialogStaysOpen)
{
    Add("PROP_A", "a");
    OpenManager();
    // Two kinds of refusal with the same title text and different messages: T595 for a name that
    // is taken, T729 for one that is empty, starts with a digit or contains a blank.
    const struct
    {
        const char* name;
        std::string box;
    } cases[] = {
        {"PROP_A", Box(521, "T594", "T595")},
        {"", Box(521, "T594", "T729")},
        {"9abc", Box(521, "T594", "T729")},
        {"with blank", Box(521, "T594", "T729")},
    };
    for (const auto& c : cases)
    {
        Create(c.name, "x", "STRING");
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box}) << c.name;
        EXPECT_TRUE(Shown(New::DIALOG_ID)) << c.name;
        // The refused dialog is still open, so it has to be closed before the next round can click
        // the manager's button.
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(New::DIALOG_ID));
    }
    // PROP_A was tried with the value "x"; its old value "a" shows that a refused creation doesn't
    // overwrite the property that has the name.
    EXPECT_EQ(ValueOf("PROP_A"), "STRING a");
    EXPECT_EQ(ProjectRows(), std::vector<std::string>{"PROP_A STRING a"});
}

TEST_F(PropertyManagerTest, TheChangeDialogShowsTheSelectedPropertyAndChangesItsValueTypeAndName)
{
    Add("PROP_A", "7", "INT");
    Add("PROP_B", "b");
    OpenManager();
    // The selection made here is what the change dialog fills its fields from.
    ClickRow("PROP_A");
    EXPECT_EQ(Selected(), std::vector<std::string>{"PROP_A"});
    EXPECT_TRUE(Offered(Manage::CHANGE_BUTTON));
    EXPECT_TRUE(Offered(Manage::REMOVE_BUTTON));
    Click(Control(Manage::CHANGE_BUTTON));
    ASSERT_TRUE(Shown(Change::DIALOG_ID));
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::OLD_ID_FIELD), "PROP_A");
    EXPECT_TRUE(In(Change::DIALOG_ID, Change::OLD_ID_FIELD).IsGrayedOut());
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::NEW_ID_FIELD), "PROP_A");
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::VALUE_FIELD), "7");
    EXPECT_EQ(PickedType(Change::DIALOG_ID, Change::TYPE_COMBO), "INT");
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Change::DIALOG_ID));

    struct Case
    {
        const char* what;
        const char* selected;
        const char* name;
        const char* value;
        const char* type;
        std::vector<std::string> boxes;
        bool bClosed;
        std::vector<std::string> rows;
        std::string selectedAfter;
    };
    // The cases build on one another and must stay in this order: PROP_A becomes a FLOAT, then is
    // renamed to PROP_0 with 3, and the later cases work on that name. In the third case the value
    // 4 is stored before the bad name is refused, but the table isn't rebuilt and still lists 3.
    // The fourth case closes normally, the table is rebuilt, and the 4 appears.
    const Case cases[] = {
        {"value and type only",
         "PROP_A",
         "PROP_A",
         "2.5",
         "FLOAT",
         {},
         true,
         {"PROP_A FLOAT 2.500000", "PROP_B STRING b"},
         "PROP_A"},
        {"a new name", "PROP_A", "PROP_0", "3", "INT", {}, true, {"PROP_0 INT 3", "PROP_B STRING b"}, "PROP_0"},
        {"a name that is no C identifier: the value is changed already",
         "PROP_0",
         "0bad",
         "4",
         "INT",
         {Box(521, "T832", "T729")},
         false,
         {"PROP_0 INT 3", "PROP_B STRING b"},
         "PROP_0"},
        {"another property's name: both keep theirs",
         "PROP_B",
         "PROP_0",
         "c",
         "STRING",
         {},
         true,
         {"PROP_0 INT 4", "PROP_B STRING c"},
         "PROP_B"},
        {"an empty value",
         "PROP_B",
         "PROP_B",
         "",
         "STRING",
         {Box(521, "T596", "T597")},
         false,
         {"PROP_0 INT 4", "PROP_B STRING c"},
         "PROP_B"},
        {"an empty new name",
         "PROP_B",
         "",
         "d",
         "STRING",
         {Box(521, "T596", "T597")},
         false,
         {"PROP_0 INT 4", "PROP_B STRING c"},
         "PROP_B"},
    };
    for (const Case& c : cases)
    {
        // Selects by name again in each round, since the row may have been renamed or moved by the
        // round before.
        ClickRow(c.selected);
        ChangeSelected(c.name, c.value, c.type);
        EXPECT_EQ(TakeBoxes(), c.boxes) << c.what;
        EXPECT_EQ(Shown(Change::DIALOG_ID), !c.bClosed) << c.what;
        if (!c.bClosed)
            Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(Change::DIALOG_ID)) << c.what;
        EXPECT_EQ(ProjectRows(), c.rows) << c.what;
        // The selection is compared only after a change that went through; for the refused cases
        // selectedAfter has no effect.
        if (c.bClosed)
        {
            EXPECT_EQ(Selected(), std::vector<std::string>{c.selectedAfter}) << c.what;
        }
    }
    // Trace of the fourth case: renaming PROP_B to the taken name PROP_0 raises no box, is only
    // logged, and leaves the new value "c" in place.
    EXPECT_NE(
        std::find(m_Log.lines.begin(), m_Log.lines.end(), "INFO: IDManager::RenameID: ID PROP_0 already exists.\n"),
        m_Log.lines.end());
    // The framework's property has the active set's value.
    const int id = Props().GetID(Utf8Text("PROP_0"), true);
    // The 4 comes from the case whose new name was refused, which confirms that the value had
    // reached the framework too.
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyInt(id), 4);
}

TEST_F(PropertyManagerTest, ChangingWithAnOldNameThatIsNoPropertyIsRefusedWithTheInputBox)
{
    Add("PROP_A", "a");
    OpenManager();
    ClickRow("PROP_A");
    Click(Control(Manage::CHANGE_BUTTON));
    ASSERT_TRUE(Shown(Change::DIALOG_ID));
    // Emptied just before the edit, so that the exact comparison below covers nothing but what OK
    // writes.
    m_Log.lines.clear();
    // The old name's field is greyed out for the user, so its text is set directly here to bring
    // about a name the manager doesn't know.
    SetFieldText(Change::DIALOG_ID, Change::OLD_ID_FIELD, "GONE");
    SetFieldText(Change::DIALOG_ID, Change::NEW_ID_FIELD, "PROP_NEW");
    Click(In(Change::DIALOG_ID, Change::OK_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T596", "T597")});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: IDManager::GetID: No ID for name 'GONE' found.\n"});
    EXPECT_TRUE(Shown(Change::DIALOG_ID));
    // The unknown old name stops the change before anything is stored: the selected property keeps
    // its value, and no property is made under the new name.
    EXPECT_EQ(ValueOf("PROP_A"), "STRING a");
    EXPECT_FALSE(Has("PROP_NEW"));
}

TEST_F(PropertyManagerTest, StandardPropertiesCanBeNeitherChangedNorRemoved)
{
    Add("PROP_A", "a");
    Add("PROP_B", "b");
    OpenManager();
    // bOne is what the change button must offer and bAny what the remove button must offer. The
    // row numbers are looked up once while the list is built, so the table has to be open already
    // and must not be rebuilt during the loop.
    const struct
    {
        const char* what;
        std::vector<Qo_UInt32> rows;
        bool bOne;
        bool bAny;
    } cases[] = {
        {"one project property", {RowOf("PROP_A")}, true, true},
        {"two project properties", {RowOf("PROP_A"), RowOf("PROP_B")}, true, true},
        {"a standard property", {0}, false, false},
        {"the last standard property", {STANDARD_ROWS - 1}, false, false},
        {"a project and a standard property", {RowOf("PROP_A"), 3}, false, false},
    };
    for (const auto& c : cases)
    {
        // The first row is clicked without a modifier, which drops the selection of the case
        // before; the others are added with Control held. One standard property in the selection
        // is enough to grey out both buttons.
        ClickRow(c.rows.front());
        for (size_t i = 1; i < c.rows.size(); ++i)
            ClickRow(c.rows[i], CGUIEvent::MOD_CONTROL);
        EXPECT_EQ(Selected().size(), c.rows.size()) << c.what;
        EXPECT_EQ(Offered(Manage::CHANGE_BUTTON), c.bOne) << c.what;
        EXPECT_EQ(Offered(Manage::REMOVE_BUTTON), c.bAny) << c.what;
    }
    // Two selected: the change command does nothing.
    ClickRow("PROP_A");
    ClickRow("PROP_B", CGUIEvent::MOD_CONTROL);
    // The button is offered even with two rows selected, so the single-selection rule is checked
    // on the command itself.
    Handler()->Execute(Command_t(new qev::ShowChangePropertyWindowCmd()));
    Run();
    EXPECT_FALSE(Shown(Change::DIALOG_ID));
    // A double click on a standard property is refused with a box.
    DoubleClickRow(2);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T669", "T670")});
    EXPECT_FALSE(Shown(Change::DIALOG_ID));
    // On a project property it opens the change dialog.
    DoubleClickRow("PROP_B");
    EXPECT_TRUE(Shown(Change::DIALOG_ID));
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::OLD_ID_FIELD), "PROP_B");
}

TEST_F(PropertyManagerTest, RemovingAsksAndTakesTheSelectedProperties)
{
    // PROP_B lies between the two that are removed, so taking a whole range of rows instead of the
    // two selected ones would be noticed.
    Add("PROP_A", "a");
    Add("PROP_B", "b");
    Add("PROP_C", "c");
    OpenManager();
    ClickRow("PROP_A");
    ClickRow("PROP_C", CGUIEvent::MOD_CONTROL);
    // Cancelled: nothing goes.
    m_iAnswer = 0;
    Click(Control(Manage::REMOVE_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"box 523 T710/T711 [3] [6]"});
    EXPECT_TRUE(Has("PROP_A"));
    // Confirmed by the Delete key: both go, the table is rebuilt.
    m_iAnswer = 1;
    // The key takes the same path as the button, with the same question first. The selection from
    // before the cancelled attempt must still be there, because no row is clicked again.
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DELETE));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"box 523 T710/T711 [3] [6]"});
    EXPECT_FALSE(Has("PROP_A"));
    EXPECT_FALSE(Has("PROP_C"));
    EXPECT_EQ(ProjectRows(), std::vector<std::string>{"PROP_B STRING b"});
    // Both selected names are gone, and the remaining row doesn't take over the selection, so the
    // remove button greys out.
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    EXPECT_FALSE(Offered(Manage::REMOVE_BUTTON));
}

TEST_F(PropertyManagerTest, TheFilterMatchesPropertyNamesInAnyCaseOnly)
{
    Add("PROP_APPLE", "x");
    // Has the word in its value but not in its name, so it would show up if values were searched
    // as well.
    Add("PROP_PEAR", "apple");
    OpenManager();
    Filter("Apple");
    EXPECT_EQ(Rows(true), std::vector<std::string>{"PROP_APPLE STRING x"});
    // The filter stays in force over a rebuilt table.
    Create("MY_APPLE_TOO", "1", "INT");
    // The new property matches the filter and is sorted in before PROP_APPLE. PROP_PEAR stays
    // hidden although the table was built anew in between.
    EXPECT_EQ(Rows(true), (std::vector<std::string>{"MY_APPLE_TOO INT 1", "PROP_APPLE STRING x"}));
    Filter("");
    // An empty filter hides nothing: 19 standard rows and three project rows make 22.
    EXPECT_EQ(Rows(true).size(), STANDARD_ROWS + 3u);
}

TEST_F(PropertyManagerTest, TheSetComboSwitchesTheListedValues)
{
    Add("PROP_A", "day");
    // The second set is made after PROP_A exists, and the property is found under the same name in
    // both sets below.
    ASSERT_TRUE(Props().AddSet(Utf8Text("Night"), Utf8Text("Default")));
    OpenManager();
    CGUIComboBox& sets = In<CGUIComboBox>(Manage::DIALOG_ID, Manage::SET_COMBO);
    EXPECT_EQ(ToUtf8(sets.GetSelectionString()), "Default");
    sets.SetSelection(sets.GetItemIndex(Qo_String("Night")));
    Run();
    // Picking a set in the combo changes the manager's active set and not just the listing, so the
    // change made next is stored in "Night".
    EXPECT_EQ(ToUtf8(Props().GetActiveSetName()), "Night");
    ClickRow("PROP_A");
    ChangeSelected("PROP_A", "night", "STRING");
    EXPECT_EQ(ProjectRows(), std::vector<std::string>{"PROP_A STRING night"});
    sets.SetSelection(sets.GetItemIndex(Qo_String("Default")));
    Run();
    // Back in the first set the old value is listed again: each set holds its own value for the
    // property.
    EXPECT_EQ(ProjectRows(), std::vector<std::string>{"PROP_A STRING day"});
}

TEST_F(PropertyManagerTest, RebuildingWithoutTheTableLogsItsLookupName)
{
    OpenManager();
    // Closing only hides the dialog. It stays registered, which is why it can still be fetched by
    // its ID further down.
    Key(GK_ESCAPE);
    // Takes the control away from under the dialog, so that its lookup by ID finds nothing when
    // the table is rebuilt. Table() can't be used after this.
    delete &Table();
    m_Log.lines.clear();
    auto* pDialog = dynamic_cast<Manage*>(Registered().GetDialog(Manage::DIALOG_ID));
    ASSERT_NE(pDialog, nullptr);
    // A missing table must end in an exception, after the lookup has logged the ID and the name it
    // was given.
    EXPECT_THROW(pDialog->UpdateTable(Manage::NO_PROPERTY), CGUIException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CGUICompositeObject::GetAndCheckObjectByID: The pointer "
                                                    "of the object with ID 655 (proerty table view) is NULL.\n"});
}

// The selector over an object with a property attribute.
TEST_F(PropertyManagerTest, TheSelectorPreselectsTheAttributesPropertyAndSelectWritesTheChosenOne)
{
    const int a = Add("PROP_A", "a");
    const int b = Add("PROP_B", "b");
    qev::AttributeManager& attributes = *m_pGui->GetQEVController()->GetAttributeManager();
    // The attribute stores the property as the decimal text of its ID, here that of PROP_B. The
    // comparisons below therefore use to_string of the IDs and not the names.
    ScriptedObject object("GUIButton", {qev::AttributeRecord{Qo_String("Pick"), Utf8Text(std::to_string(b)),
                                                             qev::ATTRIBUTE_PROPERTY_ID, -1}});
    const qev::AttributeIndex attribute = SelectedAttribute(attributes, &object, "Pick");
    // Each opening passes 0 as the given property, and the row selected then is the one whose ID
    // the attribute holds at that time.
    const auto openSelector = [&](Qo_Int32 given) {
        Handler()->Execute(Command_t(new qev::ShowPropertySelectorCmd(&attributes, attribute, given)));
        Run();
        ASSERT_TRUE(Shown(Manage::DIALOG_ID));
    };
    openSelector(0);
    EXPECT_EQ(Selected(), std::vector<std::string>{"PROP_B"});
    EXPECT_TRUE(Visible(Manage::DIALOG_ID, Manage::OK_BUTTON));
    EXPECT_EQ(Label(Manage::DIALOG_ID, Manage::OK_BUTTON), "T2");
    EXPECT_EQ(Label(Manage::DIALOG_ID, Manage::CANCEL_BUTTON), "T3");
    ClickRow("PROP_A");
    Click(Control(Manage::OK_BUTTON));
    EXPECT_FALSE(Shown(Manage::DIALOG_ID));
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(a));

    // Cancel changes nothing; a double click picks and closes.
    openSelector(0);
    // The preselection follows the value written by the first round, so the attribute is read
    // again on each opening.
    EXPECT_EQ(Selected(), std::vector<std::string>{"PROP_A"});
    ClickRow("PROP_B");
    Click(Control(Manage::CANCEL_BUTTON));
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(a));
    openSelector(0);
    DoubleClickRow("PROP_B");
    EXPECT_FALSE(Shown(Manage::DIALOG_ID));
    EXPECT_EQ(SelectedAttributeValue(attributes, attribute), std::to_string(b));
    // The pick has reached the record in the object's own script, not just the attribute manager's
    // view of it.
    EXPECT_EQ(ToUtf8(object.m_Script.front().value), std::to_string(b));

    // Managing again: OK hidden, a double click opens the change dialog.
    OpenManager();
    // Selector and manager are the same dialog, so opening it for managing has to undo what the
    // selector set up: the OK button, the preselected row and the meaning of a double click.
    EXPECT_FALSE(Visible(Manage::DIALOG_ID, Manage::OK_BUTTON));
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    DoubleClickRow("PROP_A");
    EXPECT_TRUE(Shown(Change::DIALOG_ID));
    EXPECT_EQ(FieldText(Change::DIALOG_ID, Change::OLD_ID_FIELD), "PROP_A");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    // The object lives on this test's stack, so the attribute manager must let go of it before it
    // is destroyed.
    attributes.SelectObject(nullptr);
}

} // namespace manage_properties_dialog_test
