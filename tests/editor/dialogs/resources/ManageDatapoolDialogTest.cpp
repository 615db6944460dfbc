/*
 * Drives the data-pool dialog with simulated clicks, keys and typed text, then checks the outcome
 * in the dialog's controls, in the project's ID manager and in the running CGUIDataPool. The
 * fixture's helpers turn each of these into plain strings or lists of strings, so a test compares
 * whole states in one line. Entries a test needs beforehand are added straight to the ID manager
 * before Open(), because opening fills the list and selects the first entry. Where an action asks
 * a question, m_iAnswer has to be set before that action, and TakeBoxes() afterwards yields the
 * boxes shown since it was last called. The last test carries an entry through saving, export and
 * reopening of the project.
 */
#include "ResourceDialogTestSupport.h"

#include "CGUIComboBox.h"
#include "CGUIDataPool.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CGUIViewItem.h"
#include "DataPoolIDManager.h"
#include "DataPoolValueView.h"
#include "ManageDataPoolCmd.h"
#include "ManageDatapoolDialog.h"
#include "ObjectIDManager.h"
#include "ResourceExporter.h"
#include "TabFocusingBHVR.h"
#include "EditorTexts.h"
#include "ShownTexts.h"
#include "CGUIBaseButton.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace manage_datapool_dialog_test
{

using Pool = qev::ManageDatapoolDialog;
using Cmd = qev::ManageDataPoolCmd;
using Names = std::vector<std::string>;

// The data-pool dialog over the new project "List", opened from the menu's
// key; fields are edited as a user does: a click into the field, the text,
// and Tab, which takes the focus away and so commits it.
class ManageDatapoolDialogTest : public ResourceDialogTest
{
protected:
    qev::DataPoolIDManager& Ids() { return *Workspace().GetDataPoolIDM(); }
    // Goes straight to the ID manager and past the dialog, so a list that is already open is not
    // what this call works on.
    int Add(const std::string& name) { return Ids().AddDataPoolEntry(Utf8Text(name), Qo_String()); }
    int IdOf(const std::string& name) { return Ids().GetID(Utf8Text(name), false); }

    void Open()
    {
        Key(GK_D, CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_SHIFT);
        // A failed ASSERT leaves only this helper; the calling test runs on and reports its own
        // failures after it.
        ASSERT_TRUE(Shown(Pool::DIALOG_ID));
    }
    CGUIObject& Control(ObjectHandle_t id) { return In(Pool::DIALOG_ID, id); }
    CGUIListBox& List(ObjectHandle_t id) { return In<CGUIListBox>(Pool::DIALOG_ID, id); }
    qev::DataPoolValueView& Table() { return In<qev::DataPoolValueView>(Pool::DIALOG_ID, Pool::VALUE_TABLE); }
    std::string Field(ObjectHandle_t id) { return FieldText(Pool::DIALOG_ID, id); }
    bool Offered(ObjectHandle_t id) { return !Control(id).IsGrayedOut(); }
    static std::string Own(qev::EditorTextID id) { return ToUtf8(qev::EditorText(id)); }
    // The two questions, with the Cancel and OK buttons.
    static std::string ShrinkQuestion()
    {
        // The form in which TakeBoxes() reports a box: title and question parted by a slash, then
        // the buttons in order. m_iAnswer counts these buttons from 0, so 0 picks [3] and 1 picks
        // [6].
        return "box 523 " + Own(qev::EditorTextID::DATA_POOL_SHRINK_TITLE) + "/" +
               Own(qev::EditorTextID::DATA_POOL_SHRINK_QUESTION) + " [3] [6]";
    }
    static std::string RemovalQuestion()
    {
        return "box 523 " + Own(qev::EditorTextID::DATA_POOL_REMOVE_TITLE) + "/" +
               Own(qev::EditorTextID::DATA_POOL_REMOVE_QUESTION) + " [3] [6]";
    }

    static std::string TextOfItem(CGUIListItem* pItem)
    {
        // A missing item or label gives "?", so a comparison fails with a readable text instead of
        // following a null pointer.
        return pItem != nullptr && pItem->GetLabel() != nullptr ? ToUtf8(pItem->GetLabel()->GetText()) : "?";
    }
    Names Items(ObjectHandle_t list)
    {
        Names names;
        for (Qo_UInt32 i = 0; i < List(list).GetNumberOfItems(); ++i)
            names.push_back(TextOfItem(List(list).GetItem(i)));
        return names;
    }
    std::string Selected(ObjectHandle_t list = Pool::ENTRIES_LIST)
    {
        // Reads the selection through the command's own static function, so the tests and the
        // command agree on what counts as the selected name.
        return ToUtf8(Cmd::FirstSelectedName(List(list)));
    }
    void ClickItem(ObjectHandle_t list, const std::string& name)
    {
        // Looks the item up by its shown text and stops at the first match. Returning right after
        // the click also means the list is not walked any further once the click may have changed
        // it.
        for (Qo_UInt32 i = 0; i < List(list).GetNumberOfItems(); ++i)
            if (TextOfItem(List(list).GetItem(i)) == name)
            {
                Click(*List(list).GetItem(i));
                return;
            }
        // A non-fatal failure: the test goes on with the selection it had, so later mismatches may
        // just follow from this one.
        ADD_FAILURE() << "no item " << name;
    }
    Names ComboItems()
    {
        auto& combo = In<CGUIComboBox>(Pool::DIALOG_ID, Pool::OBJECT_COMBO);
        Names names;
        for (Qo_UInt32 i = 0; i < combo.GetNumberOfItems(); ++i)
            names.push_back(TextOfItem(combo.GetItem(i)));
        return names;
    }
    void Pick(const std::string& object)
    {
        auto& combo = In<CGUIComboBox>(Pool::DIALOG_ID, Pool::OBJECT_COMBO);
        // Sets the selection directly instead of opening the combo and clicking. Nothing is bound
        // by this; that takes a click on the bind button afterwards.
        combo.SetSelection(combo.GetItemIndex(Utf8Text(object)));
    }

    // A click into the field, the text, then Tab.
    void Commit(ObjectHandle_t id, const std::string& text)
    {
        // The click has to come first: Tab commits by taking the focus away, which needs the field
        // to have it.
        Click(Control(id));
        SetFieldText(Pool::DIALOG_ID, id, text);
        Key(GK_TAB);
    }

    // The value table's model, row by row: the row number and the values,
    // joined by blanks.
    Names TableRows()
    {
        // The model is fetched anew on each call, so the rows reflect whatever model the table
        // holds after a resize or a change of entry.
        const CGUITableModel& model = *Table().GetModel();
        Names rows;
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
        {
            std::string text;
            // Column 0 is the row number and gets no leading blank. A 1 x 1 entry holding 42 gives
            // "0 42"; with a second, empty column it would be "0 42 " with a blank at the end.
            for (Qo_UInt32 column = 0; column < model.GetColumnCount(); ++column)
                text += (column == 0 ? "" : " ") +
                        ToUtf8(model.GetItemAt(model.GetIndex(row, column))->GetValue().ToString());
            rows.push_back(text);
        }
        return rows;
    }
    // The first name belongs to the row-number column and is a single blank; the pool's columns
    // follow, named from "0".
    Names ColumnNames()
    {
        Names names;
        for (Qo_UInt32 column = 0; column < Table().GetModel()->GetColumnCount(); ++column)
            names.push_back(ToUtf8(Table().GetModel()->GetColumnName(column)));
        return names;
    }
    // Columns, then rows, as the data pool holds them.
    std::string PoolSize(int id)
    {
        // Both start at 0 so that the result is defined even if the call leaves them unwritten.
        unsigned columns = 0, rows = 0;
        CGUIDataPool::GetMaxSize(id, columns, rows);
        return std::to_string(columns) + "x" + std::to_string(rows);
    }
    // The size as the project's ID manager keeps it, apart from the running pool. The pair holds
    // rows first and columns second, so it is turned round here to read like PoolSize(): 3 rows
    // and 2 columns give "2x3" from both.
    std::string StoredSize(int id)
    {
        const auto size = Ids().GetSize(id);
        return std::to_string(size.second) + "x" + std::to_string(size.first);
    }
    // x is the pool's column and y its row, both from 0 and without the table's row-number column.
    // The table cell (2, 0) is therefore x = 1, y = 0 here.
    std::string Value(int id, unsigned x, unsigned y)
    {
        CGUIValue value;
        CGUIDataPool::Get(id, value, x, y);
        return ToUtf8(value.ToString());
    }
    Names Bound(int id)
    {
        Names names;
        // The list is held in a local for the whole walk, as the loop follows its nodes by
        // pointer. The names come out in the order of the list, which the binding test relies on.
        const Qo_TListDoubleLinked<ObjectHandle_t> objects = CGUIDataPool::GetRegisteredObjects(id);
        for (auto* pNode = objects.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            names.push_back(ToUtf8(Workspace().GetObjectIDM()->GetIDName(static_cast<int>(pNode->m_Element))));
        return names;
    }
    // A value typed into the table's cell as a user does: a click on the
    // cell opens its editor, which takes the text; Tab ends the edit.
    void EditCell(Qo_UInt32 column, Qo_UInt32 row, const std::string& text)
    {
        // The column is counted as the table shows it, with the row number as column 0. Pool
        // column 0 is thus edited with column 1, and a second pool column needs the size to be
        // grown first.
        CGUIViewItem* pItem = Table().GetViewItem(CGUIViewIndex(column, row));
        ASSERT_NE(pItem, nullptr) << column << "," << row;
        Click(*pItem->GetObject());
        CGUIObject* pFocus = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
        CGUIBaseInputField* pField = nullptr;
        // The focus may rest on a part inside the editor, so the search climbs from the focused
        // object through its parents to the first input field. With no focus at all the loop does
        // not run and the assertion below reports it.
        for (CGUIObject* pObject = pFocus; pObject != nullptr && pField == nullptr; pObject = pObject->GetParent())
            pField = dynamic_cast<CGUIBaseInputField*>(pObject);
        ASSERT_NE(pField, nullptr) << "no cell editor";
        pField->SetText(Utf8Text(text));
        Key(GK_TAB);
    }
    bool Logged(const std::string& line)
    {
        // Compares whole lines, so the expected text has to include the trailing blank and line
        // feed of the log line.
        for (const std::string& logged : m_Log.lines)
            if (logged == line)
                return true;
        return false;
    }
    bool LoggedError()
    {
        // rfind with position 0 can match at the start alone, so this is a prefix test; "ERROR: "
        // further inside a line does not count.
        for (const std::string& logged : m_Log.lines)
            if (logged.rfind("ERROR: ", 0) == 0)
                return true;
        return false;
    }
};

TEST_F(ManageDatapoolDialogTest, EveryCaptionAndButtonNamesWhatItStandsFor)
{
    Open();
    using qev::EditorTextID;
    const CGUIObject* pWindow = &WindowOf(Pool::DIALOG_ID);
    // Name, description, size with its rows and columns (the value table's
    // header and the title bar follow).
    Names captions = ShownLabels(pWindow, false);
    // Checked before the cut to five, because resize() on a shorter list would fill it up with
    // empty names and hide how many were found.
    ASSERT_GE(captions.size(), 5u);
    captions.resize(5);
    EXPECT_EQ(captions, (Names{"T552", Own(EditorTextID::DATA_POOL_DESCRIPTION), "T117",
                               Own(EditorTextID::DATA_POOL_ROWS), Own(EditorTextID::DATA_POOL_COLUMNS)}));
    // Pairs a button with the label expected on it; the button's ID is also printed with a failure
    // to tell the rounds apart.
    struct Case
    {
        ObjectHandle_t button;
        std::string label;
    };
    const Case cases[] = {
        {Pool::BIND_BUTTON, Own(EditorTextID::DATA_POOL_BIND_OBJECT)},
        {Pool::UNBIND_BUTTON, Own(EditorTextID::DATA_POOL_REMOVE_OBSERVERS)},
        {Pool::NEW_BUTTON, "T492"},
        {Pool::REMOVE_BUTTON, "T578"},
        {Pool::CLOSE_BUTTON, "T7"},
    };
    for (const Case& c : cases)
    {
        auto& button = In<CGUIBaseButton>(Pool::DIALOG_ID, c.button);
        // Fatal on purpose: the next line follows the label pointer.
        ASSERT_NE(button.GetLabel(), nullptr) << c.button;
        EXPECT_EQ(ToUtf8(button.GetLabel()->GetText()), c.label) << c.button;
    }
    // With nothing selected (no entry yet) the name field asks for one.
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new Cmd(Cmd::SHOW_DETAILS, 0)));
    Run();
    // The hint comes from running the SHOW_DETAILS command. A dialog just opened without entries
    // has an empty name field instead, as the next test checks.
    EXPECT_EQ(Field(Pool::NAME_FIELD), Own(EditorTextID::DATA_POOL_NO_ENTRY_HINT));
}

TEST_F(ManageDatapoolDialogTest, OpenedWithoutEntriesTheDetailsAreGrayedOutAndEscapeOrCloseEndsIt)
{
    Open();
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), Names{});
    EXPECT_TRUE(Control(Pool::DETAILS_PANEL).IsGrayedOut());
    EXPECT_TRUE(Control(Pool::OBJECT_COMBO).IsGrayedOut());
    EXPECT_TRUE(Control(Pool::OBSERVERS_LIST).IsGrayedOut());
    EXPECT_FALSE(Offered(Pool::UNBIND_BUTTON));
    // The fields as the dialog resets them when it is shown.
    EXPECT_EQ(Field(Pool::NAME_FIELD), "");
    EXPECT_EQ(Field(Pool::DESCRIPTION_FIELD), "");
    EXPECT_EQ(Field(Pool::ROWS_FIELD), "0");
    EXPECT_EQ(Field(Pool::COLUMNS_FIELD), "0");
    EXPECT_EQ(TableRows(), Names{});
    // Without an entry the table has no rows but keeps its row-number column.
    EXPECT_EQ(ColumnNames(), Names{" "});

    // Where the controls stand in a window of 715 x 500 pixels.
    auto& client = *dynamic_cast<qev::Window&>(WindowOf(Pool::DIALOG_ID)).GetClientArea();
    // The panel starts at 220, which is a margin of 10, the list's 200 and a gap of 10. Taking off
    // another 10 on the right leaves the client width less 230.
    const float fPanel = client.GetWidth() - 230.0f;
    const struct
    {
        ObjectHandle_t id;
        float fX, fWidth;
    } placed[] = {{Pool::ENTRIES_LIST, 10.0f, 200.0f},       {Pool::DETAILS_PANEL, 220.0f, fPanel},
                  {Pool::NAME_FIELD, 95.0f, fPanel - 95.0f}, {Pool::ROWS_FIELD, 200.0f, 60.0f},
                  {Pool::COLUMNS_FIELD, 375.0f, 60.0f},      {Pool::VALUE_TABLE, 0.0f, fPanel},
                  {Pool::OBJECT_COMBO, 0.0f, fPanel - 140.0f}, {Pool::BIND_BUTTON, fPanel - 130.0f, 130.0f},
                  {Pool::OBSERVERS_LIST, 0.0f, fPanel},      {Pool::UNBIND_BUTTON, 220.0f, 130.0f}};
    // Positions inside the details panel count from the panel's own edge: the name field starts at
    // 95 and is fPanel - 95 wide, so it ends flush with the panel. The combo ends at fPanel - 140,
    // 10 short of the bind button.
    for (const auto& p : placed)
    {
        EXPECT_EQ(Control(p.id).GetXPos(), p.fX) << p.id;
        EXPECT_EQ(Control(p.id).GetWidth(), p.fWidth) << p.id;
    }
    auto* pKeys = dynamic_cast<qev::TabFocusingBHVR*>(client.GetBehaviour());
    ASSERT_NE(pKeys, nullptr);
    // Escape is tied to the close button, so the key and the click below are two ways to the same
    // end.
    EXPECT_EQ(pKeys->GetCancelObjectID(), Pool::CLOSE_BUTTON);
    EXPECT_EQ(pKeys->GetConfirmObjectID(), 0);

    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Pool::DIALOG_ID));
    // Opening a second time also shows that the menu key still works after the dialog was ended
    // with Escape.
    Open();
    Click(Control(Pool::CLOSE_BUTTON));
    EXPECT_FALSE(Shown(Pool::DIALOG_ID));
    EXPECT_FALSE(LoggedError());
}

// With two entries there the first new name ends in 3, and each further one counts on. The number
// is part of the name only and is not the entry's numeric ID.
TEST_F(ManageDatapoolDialogTest, NewEntriesAreNumberedOnFromTheEntriesThereAndTheNewestIsSelected)
{
    Add("DP_A");
    Add("DP_B");
    Open();
    // Opening selects the first entry and shows it.
    EXPECT_EQ(Selected(), "DP_A");
    EXPECT_EQ(Field(Pool::NAME_FIELD), "DP_A");
    EXPECT_FALSE(Control(Pool::DETAILS_PANEL).IsGrayedOut());

    // The button, then the Insert key.
    Click(Control(Pool::NEW_BUTTON));
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), (Names{"DP_A", "DP_B", "DATAPOOL_ID3"}));
    EXPECT_EQ(Selected(), "DATAPOOL_ID3");
    Key(GK_INSERT);
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), (Names{"DP_A", "DP_B", "DATAPOOL_ID3", "DATAPOOL_ID4"}));
    EXPECT_EQ(Selected(), "DATAPOOL_ID4");
    // A new entry is 1 x 1 and has no description.
    const int id = IdOf("DATAPOOL_ID4");
    EXPECT_EQ(Field(Pool::NAME_FIELD), "DATAPOOL_ID4");
    EXPECT_EQ(Field(Pool::DESCRIPTION_FIELD), "");
    EXPECT_EQ(Field(Pool::ROWS_FIELD), "1");
    EXPECT_EQ(Field(Pool::COLUMNS_FIELD), "1");
    // The running pool and the stored project are separate places and both have to take the new
    // size, hence the two checks here and after each resize.
    EXPECT_EQ(PoolSize(id), "1x1");
    EXPECT_EQ(StoredSize(id), "1x1");
    EXPECT_EQ(TableRows().size(), 1u);
    // The table has to follow the selection: were it still tied to an earlier entry, values typed
    // next would land there.
    EXPECT_EQ(Table().GetDataPoolID(), id);

    // A name the project holds already is passed over.
    Add("DATAPOOL_ID5");
    // DATAPOOL_ID5 was added behind the dialog's back, so the next free name has to be looked up
    // among the project's names, not just counted on from the last one made.
    Click(Control(Pool::NEW_BUTTON));
    EXPECT_EQ(Selected(), "DATAPOOL_ID6");
    EXPECT_TRUE(Ids().HasName(Utf8Text("DATAPOOL_ID5")));
    EXPECT_EQ(TakeBoxes(), Names{});
    EXPECT_FALSE(LoggedError());
}

TEST_F(ManageDatapoolDialogTest, GrowingKeepsTheValuesAndShrinkingAsksFirst)
{
    Open();
    Click(Control(Pool::NEW_BUTTON));
    const int id = IdOf("DATAPOOL_ID1");
    // Guards the checks below, which all use this ID; it is above 1 although the name ends in 1.
    ASSERT_GT(id, 1);
    EditCell(1, 0, "42");
    EXPECT_EQ(Value(id, 0, 0), "42");

    // 1 x 1 to 3 rows, then 2 columns: no question.
    Commit(Pool::ROWS_FIELD, "3");
    Commit(Pool::COLUMNS_FIELD, "2");
    EXPECT_EQ(TakeBoxes(), Names{});
    EXPECT_EQ(PoolSize(id), "2x3");
    EXPECT_EQ(StoredSize(id), "2x3");
    EXPECT_EQ(ColumnNames(), (Names{" ", "0", "1"}));
    // Two pool columns and the row-number column. The view is checked besides the model because it
    // has to be refreshed after a resize as well.
    EXPECT_EQ(Table().GetColumnCount(), 3u);
    const Names grown = TableRows();
    ASSERT_EQ(grown.size(), 3u);
    // Five characters cover the row number, the kept value and the blank before the new column.
    // What the new cells show is left open, so only the start of each row is compared.
    EXPECT_EQ(grown[0].substr(0, 5), "0 42 ");
    EXPECT_EQ(grown[1].substr(0, 2), "1 ");
    EXPECT_EQ(grown[2].substr(0, 2), "2 ");
    EXPECT_EQ(Value(id, 0, 0), "42");

    // What the size fields refuse shows the size again and asks nothing.
    for (const char* refused : {"0", "", "abc", "-1", "1025", "99999999999"})
    {
        // Each round starts from 3 rows, which the checks below confirm; a refused text that did
        // get through would show up in the field, in the pool or as a question.
        Commit(Pool::ROWS_FIELD, refused);
        EXPECT_EQ(TakeBoxes(), Names{}) << refused;
        EXPECT_EQ(Field(Pool::ROWS_FIELD), "3") << refused;
        EXPECT_EQ(PoolSize(id), "2x3") << refused;
    }
    EXPECT_EQ(StoredSize(id), "2x3");

    // Fewer rows: the first button keeps the size and shows it again.
    m_iAnswer = 0;
    Commit(Pool::ROWS_FIELD, " +1");
    // " +1" is read as 1, since a leading blank and a plus sign are accepted. It is a valid size
    // below 3, so it asks instead of being refused.
    EXPECT_EQ(TakeBoxes(), Names{ShrinkQuestion()});
    EXPECT_EQ(Field(Pool::ROWS_FIELD), "3");
    EXPECT_EQ(PoolSize(id), "2x3");
    // The second button resizes.
    m_iAnswer = 1;
    Commit(Pool::ROWS_FIELD, "1");
    EXPECT_EQ(TakeBoxes(), Names{ShrinkQuestion()});
    // Only the row count changes; the two columns stay, so 2 x 3 becomes 2 x 1.
    EXPECT_EQ(PoolSize(id), "2x1");
    EXPECT_EQ(StoredSize(id), "2x1");
    EXPECT_EQ(TableRows().size(), 1u);
    EXPECT_EQ(TableRows()[0].substr(0, 5), "0 42 ");
    Commit(Pool::COLUMNS_FIELD, "1");
    // Fewer columns ask just like fewer rows. m_iAnswer is still 1 from above, so this question is
    // answered with the resizing button too.
    EXPECT_EQ(TakeBoxes(), Names{ShrinkQuestion()});
    EXPECT_EQ(ColumnNames(), (Names{" ", "0"}));
    EXPECT_EQ(Table().GetColumnCount(), 2u);
    // With one column left there is no second value and no blank after 42, so the whole row can be
    // compared.
    EXPECT_EQ(TableRows(), Names{"0 42"});
    EXPECT_FALSE(LoggedError());
}

// Reading skips leading blanks and one plus sign, then takes digits up to the first other
// character, so "\t7 rows" gives 7. Without a digit at that place, as in "+", "-3" or "x3", or
// outside 1 to 1024, the text is refused.
TEST_F(ManageDatapoolDialogTest, TheSizeFieldsTakeDecimalDigitsFrom1To1024)
{
    const struct
    {
        const char* text;
        bool bTaken;
        Qo_UInt32 value;
    } cases[] = {{"1", true, 1},      {"  +12", true, 12},  {"\t7 rows", true, 7}, {"1024", true, 1024},
                 {"1025", false, 0},  {"0", false, 0},      {"", false, 0},        {"+", false, 0},
                 {"-3", false, 0},    {"x3", false, 0},     {"00004", true, 4},    {"4294967297", false, 0}};
    for (const auto& c : cases)
    {
        // Reset for every text, so a refused one has to leave 0 and no partly read number.
        // 4294967297 is 2^32 + 1 and would pass as 1 if the digits were summed up in 32 bits
        // without a check.
        Qo_UInt32 value = 0;
        EXPECT_EQ(Cmd::ReadSize(Utf8Text(c.text), value), c.bTaken) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(ManageDatapoolDialogTest, EntriesAreRenamedDescribedAndRemoved)
{
    Add("DP_A");
    Add("DP_B");
    Open();
    ClickItem(Pool::ENTRIES_LIST, "DP_B");
    EXPECT_EQ(Field(Pool::NAME_FIELD), "DP_B");

    Commit(Pool::NAME_FIELD, "DP_SPEED");
    EXPECT_EQ(TakeBoxes(), Names{});
    // The renamed entry keeps its place and its selection, which the edits below depend on.
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), (Names{"DP_A", "DP_SPEED"}));
    EXPECT_EQ(Selected(), "DP_SPEED");
    // Not a C identifier: a warning, and the name stays; a name in use:
    // the name stays without a word.
    const struct
    {
        const char* name;
        Names boxes;
    } refused[] = {{"9abc", {Box(521, "T832", "T729")}}, {"DP_A", {}}};
    for (const auto& c : refused)
    {
        // Both names are refused, so the entry is still DP_SPEED when the next round starts.
        Commit(Pool::NAME_FIELD, c.name);
        EXPECT_EQ(TakeBoxes(), c.boxes) << c.name;
        EXPECT_EQ(Field(Pool::NAME_FIELD), "DP_SPEED") << c.name;
        EXPECT_EQ(Items(Pool::ENTRIES_LIST), (Names{"DP_A", "DP_SPEED"})) << c.name;
    }

    Commit(Pool::DESCRIPTION_FIELD, "the speed in km/h");
    EXPECT_EQ(ToUtf8(Ids().GetDescription(IdOf("DP_SPEED"))), "the speed in km/h");
    // Going to the other entry and back shows that the description belongs to the entry; otherwise
    // the text might just have been left standing in the field.
    ClickItem(Pool::ENTRIES_LIST, "DP_A");
    EXPECT_EQ(Field(Pool::DESCRIPTION_FIELD), "");
    ClickItem(Pool::ENTRIES_LIST, "DP_SPEED");
    EXPECT_EQ(Field(Pool::DESCRIPTION_FIELD), "the speed in km/h");

    // Delete asks; its first button keeps the entry, the second removes it
    // and the first entry left is selected. (The presenter answers at once:
    // the key's release would reach the dialog again, where the box would
    // have taken the focus.)
    m_iAnswer = 0;
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DELETE));
    EXPECT_EQ(TakeBoxes(), Names{RemovalQuestion()});
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), (Names{"DP_A", "DP_SPEED"}));
    m_iAnswer = 1;
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DELETE));
    EXPECT_EQ(TakeBoxes(), Names{RemovalQuestion()});
    // The name has to be gone from the project as well as from the list, since saving goes by the
    // project.
    EXPECT_FALSE(Ids().HasName(Utf8Text("DP_SPEED")));
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), Names{"DP_A"});
    EXPECT_EQ(Selected(), "DP_A");
    // The remove button removes without asking; then nothing is left.
    Click(Control(Pool::REMOVE_BUTTON));
    // m_iAnswer is still 1, so a question would be answered with removal and the entry would
    // vanish all the same; only the empty list of boxes shows that none was asked.
    EXPECT_EQ(TakeBoxes(), Names{});
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), Names{});
    EXPECT_TRUE(Control(Pool::DETAILS_PANEL).IsGrayedOut());
    EXPECT_FALSE(LoggedError());
}

TEST_F(ManageDatapoolDialogTest, ObjectsChosenInTheComboAreBoundAndThoseSelectedUnbound)
{
    Workspace().GetObjectIDM()->AddObjectID(Utf8Text("AID_B"), true);
    Workspace().GetObjectIDM()->AddObjectID(Utf8Text("AID_A"), true);
    Add("DP_A");
    Open();
    ClickItem(Pool::ENTRIES_LIST, "DP_A");
    const Names offered = ComboItems();
    // NO_HANDLE is a name of the ID manager that stands for no object, so it must not be offered
    // for binding.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "NO_HANDLE"), 0);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "AID_A"), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "AID_B"), offered.end());

    const int id = IdOf("DP_A");
    // AID_B comes round twice: binding an object that is already bound must not add it again.
    for (const char* object : {"AID_B", "AID_A", "AID_B"})
    {
        Pick(object);
        Click(Control(Pool::BIND_BUTTON));
    }
    // The order is that of the binding, not of the alphabet; the pool and the list in the dialog
    // have to agree on it.
    EXPECT_EQ(Bound(id), (Names{"AID_B", "AID_A"}));
    EXPECT_EQ(Items(Pool::OBSERVERS_LIST), (Names{"AID_B", "AID_A"}));
    // Objects are bound but none is selected in the list, and the button depends on the selection.
    EXPECT_FALSE(Offered(Pool::UNBIND_BUTTON));

    ClickItem(Pool::OBSERVERS_LIST, "AID_B");
    EXPECT_TRUE(Offered(Pool::UNBIND_BUTTON));
    Click(Control(Pool::UNBIND_BUTTON));
    EXPECT_EQ(Bound(id), Names{"AID_A"});
    EXPECT_EQ(Items(Pool::OBSERVERS_LIST), Names{"AID_A"});
    // The selected object has left the list and AID_A does not take over the selection, so the
    // button is grayed out again.
    EXPECT_FALSE(Offered(Pool::UNBIND_BUTTON));
    EXPECT_FALSE(LoggedError());
}

TEST_F(ManageDatapoolDialogTest, AnUnknownActionIsLoggedAndChangesNothing)
{
    Add("DP_A");
    Open();
    // Emptied so that the line found below can come only from the command and not from opening the
    // dialog.
    m_Log.lines.clear();
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new Cmd(9, 0)));
    Run();
    // The action 9 is none the command knows. The match is exact, including the blank and the line
    // feed at the end.
    EXPECT_TRUE(Logged("ERROR: ManageDataPoolCmd: Illegal CommandAction. \n"));
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), Names{"DP_A"});
    EXPECT_EQ(Selected(), "DP_A");
}

TEST_F(ManageDatapoolDialogTest, TheSavedProjectAndItsExportHoldTheEntriesMadeInTheDialog)
{
    Workspace().GetObjectIDM()->AddObjectID(Utf8Text("AID_GAUGE"), true);
    Open();
    Click(Control(Pool::NEW_BUTTON));
    Commit(Pool::NAME_FIELD, "DP_SPEED");
    Commit(Pool::DESCRIPTION_FIELD, "speed");
    Commit(Pool::COLUMNS_FIELD, "2");
    // Needs the column added just before: table column 2 is pool column 1, which a new 1 x 1 entry
    // lacks.
    EditCell(2, 0, "7");
    Pick("AID_GAUGE");
    Click(Control(Pool::BIND_BUTTON));
    // Checked before saving: the changes made through the dialog have to mark the project as
    // modified.
    EXPECT_TRUE(Workspace().GetStateManager()->IsModified());
    Key(GK_ESCAPE);
    EXPECT_EQ(TakeBoxes(), Names{});

    Workspace().Save(Qo_String(), Qo_String());
    MakeFolder("out");
    {
        // Lives in a block of its own, so the exporter is destroyed before its output is read.
        ResourceExporter exporter;
        ASSERT_TRUE(exporter.CommandLineExport(TextOf("out")));
    }
    const std::string exported = ReadFile("out/DataPool.xml");
    EXPECT_NE(exported.find("<ColumnCount>2</ColumnCount>"), std::string::npos) << exported;
    // Looks for the value as the whole text of an element, so a 7 inside a longer number does not
    // count.
    EXPECT_NE(exported.find(">7<"), std::string::npos) << exported;

    // Opened again, the project has the entry as it was made.
    Workspace().Close(false);
    // One step a turn, as the opening command runs it; the question
    // whether to trust the folder is answered in between.
    for (int turn = 0; turn < 200 && Workspace().Open(TextOf("list/List"), Utf8Text("List"), false); ++turn)
        Run();
    // The loop above gives up after 200 turns, so a project that never finishes loading ends here
    // as a failure and not as a hang.
    ASSERT_FALSE(Workspace().IsUninitialized());
    const int id = IdOf("DP_SPEED");
    ASSERT_GT(id, 1);
    EXPECT_EQ(ToUtf8(Ids().GetDescription(id)), "speed");
    EXPECT_EQ(PoolSize(id), "2x1");
    EXPECT_EQ(StoredSize(id), "2x1");
    // The cell edited as table column 2, row 0 before the project was closed.
    EXPECT_EQ(Value(id, 1, 0), "7");
    EXPECT_EQ(Bound(id), Names{"AID_GAUGE"});
    Open();
    EXPECT_EQ(Items(Pool::ENTRIES_LIST), Names{"DP_SPEED"});
    // Nothing is clicked here: opening selects the first entry, and its bound objects have to
    // appear with it.
    EXPECT_EQ(Items(Pool::OBSERVERS_LIST), Names{"AID_GAUGE"});
}

} // namespace manage_datapool_dialog_test
