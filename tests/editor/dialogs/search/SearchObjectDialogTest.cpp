// The object-ID search window as the user meets it: opened from the search
// entry of an object-ID cell, the text typed and the scope chosen in its
// controls, Search pressed, the hits read off its table and rows clicked to
// write their ID into the attribute, which Cancel puts back.

#include "CGUIBaseRadioButton.h"
#include "CGUIInputField.h"
#include "ObjectIDAttributeTest.h"
#include "ProgressDialog.h"
#include "SearchObjectDialog.h"
#include "SearchObjectIdCmd.h"
#include "SearchObjectResultTableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace search_object_dialog_test
{

using qev::SearchObjectDialog;
// The window's own ID. NothingFoundShown uses it too, to confine its lookup to this window.
constexpr Qo_Int32 SEARCH_OBJECT_ID = 237;

// The base class supplies the objects. "Main" holds AID_BTN_1 and aid_btn_1; "Second", the dialog
// shown, holds PANEL, LONE and NO_HANDLE. In PANEL lie INNER_ONE and INNER_PANEL, and DEEP lies in
// INNER_PANEL. The expected rows below follow this tree, depth first.
class SearchObjectDialogTest : public ObjectIDAttributeTest
{
protected:
    // The search window for the object's object-ID attribute.
    void Open(const char* pTarget)
    {
        // The search entry belongs to the attribute cell of the selected object, so the selection
        // comes first. The same object is later the one that the selection scope and the third
        // column refer to.
        Select(&Object(pTarget));
        ChooseEntry(SEARCH_ENTRY_TEXT);
        ASSERT_TRUE(IsOpen(SEARCH_OBJECT_ID));
    }
    // The scope is one of three radio buttons and stays chosen from one search to the next, so
    // each call names the one it wants.
    void Search(const std::string& text, ObjectHandle_t scopeButtonID)
    {
        Control<CGUIInputField>(SearchObjectDialog::SEARCH_TEXT_FIELD_ID).SetText(Utf8Text(text));
        Click(scopeButtonID);
        Click(SearchObjectDialog::SEARCH_BUTTON_ID);
    }
    qev::SearchObjectResultTableView& Results()
    {
        return Control<qev::SearchObjectResultTableView>(SearchObjectDialog::RESULT_TABLE_ID);
    }
    // The command is the one the Search button holds, so scope, text and phase are read from the
    // object that a click runs. Another type of command makes the cast throw std::bad_cast.
    qev::SearchObjectIdCmd& Command()
    {
        return dynamic_cast<qev::SearchObjectIdCmd&>(
            *Control<CGUIBaseButton>(SearchObjectDialog::SEARCH_BUTTON_ID).GetCommand());
    }
    // "name dialog in-selection" per row.
    std::vector<std::string> Rows() { return RowTexts(*Results().GetModel(), 3); }
    // The search window of Edit > Find has a text of the same ID.
    bool NothingFoundShown()
    {
        // The lookup starts at this window's client area. Control is given nothing but the ID and
        // could return the text of the other window.
        return !ClientOf(SEARCH_OBJECT_ID).GetObjectByID(SearchObjectDialog::NOTHING_FOUND_ID, false)->IsInvisible();
    }
    static qev::ProgressDialog& Progress() { return *qev::ProgressDialog::Find(); }
};

TEST_F(SearchObjectDialogTest, TheSearchEntryOpensTheWindowWithItsControlsAndCancelAndEscapeCloseIt)
{
    Open("LONE");
    CGUICompositeObject& client = ClientOf(SEARCH_OBJECT_ID);
    // The controls begin at x 10, so taking off 20 leaves the same 10 on the right.
    const float fWidth = client.GetWidth() - 20.0f;
    const float fHeight = client.GetHeight();
    ExpectPlaced(client, {{SearchObjectDialog::SEARCH_TEXT_FIELD_ID, 10, 34, fWidth},
                          {SearchObjectDialog::RESULT_TABLE_ID, 10, 126, fWidth},
                          {SearchObjectDialog::NOTHING_FOUND_ID, 40, 206, 200},
                          {SearchObjectDialog::SEARCH_BUTTON_ID, 10, fHeight - 32, 110}});
    // The table starts at y 126, so this height ends it at fHeight - 35, three pixels above the
    // Search button at fHeight - 32.
    EXPECT_EQ(Results().GetHeight(), fHeight - 161);
    EXPECT_EQ(Control<CGUIObject>(SearchObjectDialog::SCOPE_GROUP_ID).GetWidth(), fWidth);
    EXPECT_TRUE(Control<CGUIBaseRadioButton>(SearchObjectDialog::ALL_DIALOGS_BUTTON_ID).IsSelected());
    EXPECT_EQ(Command().GetScope(), qev::SearchObjectIdCmd::SCOPE_ALL_DIALOGS);
    ExpectKeys(client, SearchObjectDialog::CANCEL_BUTTON_ID, SearchObjectDialog::SEARCH_BUTTON_ID,
               {238, 244, 245, 246});
    EXPECT_FALSE(NothingFoundShown());
    EXPECT_EQ(Results().GetModel()->GetColumnCount(), 3u);

    // The typed text and the scope reach the command.
    Control<CGUIInputField>(SearchObjectDialog::SEARCH_TEXT_FIELD_ID).SetText(Utf8Text("BTN"));
    // Read without pressing Search: the command follows the field, and below also the radio
    // buttons, as soon as they change.
    EXPECT_EQ(ToUtf8(Command().GetSearchText()), "BTN");
    Click(SearchObjectDialog::CURRENT_DIALOG_BUTTON_ID);
    EXPECT_EQ(Command().GetScope(), qev::SearchObjectIdCmd::SCOPE_CURRENT_DIALOG);
    Click(SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID);
    EXPECT_EQ(Command().GetScope(), qev::SearchObjectIdCmd::SCOPE_SELECTED_OBJECT);

    const std::string before = ObjectIDValue();
    Click(SearchObjectDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(SEARCH_OBJECT_ID));
    EXPECT_EQ(ObjectIDValue(), before);
    // The object is still selected, so the entry can be chosen again directly, without the
    // selection that Open would make.
    ChooseEntry(SEARCH_ENTRY_TEXT);
    ASSERT_TRUE(IsOpen(SEARCH_OBJECT_ID));
    // Text and scope stay from the last opening.
    EXPECT_EQ(ToUtf8(Control<CGUIInputField>(SearchObjectDialog::SEARCH_TEXT_FIELD_ID).GetText()), "BTN");
    EXPECT_TRUE(Control<CGUIBaseRadioButton>(SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID).IsSelected());
    Key(GK_ESCAPE);
    EXPECT_FALSE(IsOpen(SEARCH_OBJECT_ID));
    ChooseEntry(SEARCH_ENTRY_TEXT);
    // No row was clicked in this opening, and OK still closes the window.
    Click(SearchObjectDialog::OK_BUTTON_ID);
    EXPECT_FALSE(IsOpen(SEARCH_OBJECT_ID));
}

TEST_F(SearchObjectDialogTest, TheTextMatchesAnywhereInTheNameCaseSensitivelyInEveryDialog)
{
    Open("LONE");
    Search("BTN", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    // "BTN" stands in the middle of the name. The twin aid_btn_1 differs in case alone and must
    // stay out; the search for "btn" below turns this round.
    EXPECT_EQ(Rows(), std::vector<std::string>{"AID_BTN_1 Main false"});
    EXPECT_FALSE(NothingFoundShown());
    // One step per dialog, each named, and the window gone at the end.
    EXPECT_EQ(Progress().GetStepCount(), 2u);
    EXPECT_EQ(Progress().GetStepsDone(), 2u);
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), ToUtf8(qev::MessageBoxCmd::Text(868)) + "Second...");
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_EQ(Command().GetPhase(), qev::SearchObjectIdCmd::PHASE_IDLE);

    Search("btn", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    EXPECT_EQ(Rows(), std::vector<std::string>{"aid_btn_1 Main false"});
    Search("INNER", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"INNER_ONE Second false", "INNER_PANEL Second false"}));
    // Not in the current dialog.
    Search("BTN", SearchObjectDialog::CURRENT_DIALOG_BUTTON_ID);
    // The one name with "BTN" lies in "Main" while "Second" is shown, so the narrower scope turns
    // a hit into none.
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingFoundShown());
}

TEST_F(SearchObjectDialogTest, ADialogNameWithADotIsListedWhole)
{
    // A dialog's name is not a file name: nothing after its dot is cut.
    Dialogs().CloseCurrentDialog();
    AddDialogs({"Menu.Main"});
    Dialogs().ShowDialog(Utf8Text("Menu.Main"));
    NewButton(ShownDialog(), 10.0f, "MENU_BTN");
    Open("MENU_BTN");
    Search("MENU", SearchObjectDialog::CURRENT_DIALOG_BUTTON_ID);
    // Open selected this very button, and its own row still says false: the third column marks
    // what lies below the selection, not the selected object.
    EXPECT_EQ(Rows(), std::vector<std::string>{"MENU_BTN Menu.Main false"});
}

TEST_F(SearchObjectDialogTest, AnEmptyTextListsEveryObjectOfTheScopeAndRowsBelowTheSelectionAreMarked)
{
    Open("PANEL");
    Search("", SearchObjectDialog::CURRENT_DIALOG_BUTTON_ID);
    // PANEL is the selected object and therefore false. INNER_ONE, INNER_PANEL and DEEP lie below
    // it and are true, and LONE and NO_HANDLE lie beside it.
    const std::vector<std::string> current = {"PANEL Second false",       "INNER_ONE Second true",
                                              "INNER_PANEL Second true", "DEEP Second true",
                                              "LONE Second false",        "NO_HANDLE Second false"};
    EXPECT_EQ(Rows(), current);

    // The edits of the live dialog count; the other dialog is read from
    // its memory file, refreshed first.
    NewButton(&dynamic_cast<CGUICompositeObject&>(Object("INNER_PANEL")), 60.0f, "FRESH");
    Workspace().GetStateManager()->MarkModified();
    Search("", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    // The six rows from above with the two of "Main" in front and FRESH behind DEEP, its neighbour
    // in INNER_PANEL: nine rows in all.
    const std::vector<std::string> all = {"AID_BTN_1 Main false",    "aid_btn_1 Main false",
                                          "PANEL Second false",      "INNER_ONE Second true",
                                          "INNER_PANEL Second true", "DEEP Second true",
                                          "FRESH Second true",       "LONE Second false",
                                          "NO_HANDLE Second false"};
    EXPECT_EQ(Rows(), all);

    // Below the selected object: its descendants, all marked, not itself.
    Search("", SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"INNER_ONE Second true", "INNER_PANEL Second true",
                                                "DEEP Second true", "FRESH Second true"}));
    // The four names below PANEL all contain an E, so the filter removes none of them. PANEL
    // contains one too and is still left out, because the scope excludes it.
    Search("E", SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"INNER_ONE Second true", "INNER_PANEL Second true",
                                                "DEEP Second true", "FRESH Second true"}));
    Search("DEEP", SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID);
    EXPECT_EQ(Rows(), std::vector<std::string>{"DEEP Second true"});
}

TEST_F(SearchObjectDialogTest, BelowTheSelectionNeedsOneSelectedObject)
{
    Open("LONE");
    // A selected object without children: nothing below it.
    Search("", SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingFoundShown());
    // Having nothing below the selected object is an ordinary empty result and logs nothing,
    // unlike the missing selection further down.
    EXPECT_TRUE(m_Log.lines.empty());

    // Fills the table again, so that the empty table after the error shows that the old rows were
    // dropped. A search ended by Cancel keeps them instead.
    Search("", SearchObjectDialog::CURRENT_DIALOG_BUTTON_ID);
    ASSERT_FALSE(Rows().empty());
    // The selection is taken away while the window stays open, so the command has to look for it
    // when it runs and cannot rely on the opening.
    Workspace().GetHierarchyManager()->ClearSelection(true);
    Search("", SearchObjectDialog::SELECTED_OBJECT_BUTTON_ID);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Can't determine selected Object.\n"});
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(NothingFoundShown());
    EXPECT_TRUE(IsOpen(SEARCH_OBJECT_ID));
}

TEST_F(SearchObjectDialogTest, EachSelectedRowIsWrittenAtOnceAndCancelRestoresTheValueFromBefore)
{
    Open("LONE");
    const std::string before = ObjectIDValue();
    Search("", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    // Two rows from "Main" and six from "Second". The rows clicked below are AID_BTN_1, aid_btn_1
    // and INNER_ONE, so both dialogs supply an ID.
    ASSERT_EQ(Rows().size(), 8u);
    for (Qo_UInt32 row : {0u, 1u, 3u})
    {
        ClickCell(Results(), 0, row);
        // The name is the text before the first blank: "AID_BTN_1 Main false" gives "AID_BTN_1".
        const std::string name = Rows()[row].substr(0, Rows()[row].find(' '));
        // The attribute stores the ID as a decimal number, while its cell shows the name for it,
        // so both are checked.
        EXPECT_EQ(ObjectIDValue(), std::to_string(IDs().GetID(Utf8Text(name), false))) << name;
        EXPECT_EQ(ObjectIDCell(), name);
        EXPECT_TRUE(IsOpen(SEARCH_OBJECT_ID));
    }
    Click(SearchObjectDialog::CANCEL_BUTTON_ID);
    EXPECT_FALSE(IsOpen(SEARCH_OBJECT_ID));
    // Three rows were written one after the other. Cancel goes back to the value from before the
    // window was opened, not to the row before the last.
    EXPECT_EQ(ObjectIDValue(), before);
    EXPECT_EQ(ObjectIDCell(), "LONE");

    // OK keeps the last row's ID; the next opening starts without rows.
    ChooseEntry(SEARCH_ENTRY_TEXT);
    EXPECT_EQ(Results().GetModel()->GetRowCount(), 0u);
    Search("DEEP", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    // A click into the second column chooses the row just as one into the name does.
    ClickCell(Results(), 1, 0);
    Click(SearchObjectDialog::OK_BUTTON_ID);
    EXPECT_EQ(ObjectIDCell(), "DEEP");
    EXPECT_EQ(ObjectIDValue(), std::to_string(IDs().GetID(Utf8Text("DEEP"), false)));
}

TEST_F(SearchObjectDialogTest, CancelInTheProgressWindowEndsTheSearchWithABox)
{
    Open("LONE");
    Search("BTN", SearchObjectDialog::ALL_DIALOGS_BUTTON_ID);
    ASSERT_EQ(Rows().size(), 1u);
    // An empty text would list eight rows if this search came to its end. The single row expected
    // below therefore shows that it did not.
    Control<CGUIInputField>(SearchObjectDialog::SEARCH_TEXT_FIELD_ID).SetText(Utf8Text(""));
    // The command is run by hand and the queue is turned twice, which stops the search in the
    // middle. Click would run it to the end.
    Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(&Command()));
    Handler().Process();
    Handler().Process();
    EXPECT_EQ(Command().GetPhase(), qev::SearchObjectIdCmd::PHASE_READING);
    EXPECT_FALSE(Progress().IsHidden());
    m_Log.lines.clear();
    Progress().Cancel();
    // Gives the command its turn to act on the cancel; the box, the hidden window and the idle
    // phase are checked after that.
    RunQueued();
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{Box(0, 835)});
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_EQ(Command().GetPhase(), qev::SearchObjectIdCmd::PHASE_IDLE);
    // The first dialog's hits were not shown yet: the rows stay.
    EXPECT_EQ(Rows(), std::vector<std::string>{"AID_BTN_1 Main false"});
    EXPECT_TRUE(IsOpen(SEARCH_OBJECT_ID));
}

} // namespace search_object_dialog_test
