/*
 * Drives the text manager and its new-text window with simulated clicks, keys and commands, then
 * checks the table, the boxes told, the log and the text ID manager. The first fixture prepares
 * two texts in two languages and leaves opening to the tests, because some must set the reference
 * language beforehand. The second adds fonts and opens the manager at the end of its set-up. Table
 * cells are read as text: column 0 holds the name, column 1 the reference language and column 2
 * the active one. Queued commands take effect in Run(), and TakeBoxes() hands over the boxes since
 * its last call.
 */
#include "ResourceDialogTestSupport.h"

#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "EditorTexts.h"
#include "ShownTexts.h"
#include "CGUIComboBox.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIViewItem.h"
#include "CGUIViewItemGeneratorText.h"
#include "FontIDManager.h"
#include "ManageTextsDialog.h"
#include "ResourceSetKinds.h"
#include "NewTextIDDialog.h"
#include "SelectPreviewFontCmd.h"
#include "ShowTextManagementDialogCmd.h"
#include "TextIDManager.h"
#include "WorkspaceSettings.h"
#include "TranslationView.h"
#include "ViewItemGeneratorInputField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace manage_texts_dialog_test
{

using Texts = qev::ManageTextsDialog;
using New = qev::NewTextIDDialog;

// The text manager of the project "List", opened from the menu's command,
// over the texts TXT_HELLO ("Hello") and TXT_WORLD ("World") of the
// active language and the language "German", made empty, which then gets
// "Hallo" for TXT_HELLO.
class ManageTextsDialogTest : public ResourceDialogTest
{
protected:
    // SetText() writes to the active language, so German has to be selected before "Hallo" is
    // stored and the first language selected again afterwards. Without that last step the tests
    // would start with German active and columns 1 and 2 would hold other texts than expected.
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        Ids().AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
        Ids().AddText(Utf8Text("World"), Utf8Text("TXT_WORLD"));
        // Read before German is selected, as the name is needed to switch back.
        m_Active = ToUtf8(Ids().GetActiveSetName());
        ASSERT_TRUE(Ids().AddSet(Utf8Text("German"), Qo_String()));
        Ids().SelectSet(Utf8Text("German"));
        Ids().SetText(Utf8Text("TXT_HELLO"), Utf8Text("Hallo"));
        Ids().SelectSet(Utf8Text(m_Active));
    }
    qev::TextIDManager& Ids() { return *Workspace().GetTextIDM(); }
    void OpenManager()
    {
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowTextManagementDialogCmd()));
        Run();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on and its
        // later checks fail as well.
        ASSERT_TRUE(Shown(Texts::DIALOG_ID));
    }
    qev::TranslationView& Table() { return In<qev::TranslationView>(Texts::DIALOG_ID, Texts::TABLE); }
    // Goes from the view's cell to the model's item, so the result is the stored value and not
    // what is drawn. A cell without a valid index or item gives "", the same as an empty text;
    // check with RowOf() first that the row exists.
    std::string CellText(Qo_UInt32 column, Qo_UInt32 row)
    {
        const CGUITableModelIndex index = Table().GetModelIndex(CGUIViewIndex(column, row));
        CGUIModelItem* pItem = index.IsValid() ? Table().GetModel()->GetItemAt(index) : nullptr;
        return pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "";
    }
    // The names of the rows shown, from row 2 on (rows 0 and 1 are the
    // built-in texts).
    std::vector<std::string> ShownNames()
    {
        std::vector<std::string> names;
        // Filtered rows stay in the table and are only hidden, so the row count alone does not
        // tell what is shown. With two rows or fewer the loop does not run and the result is
        // empty.
        for (Qo_UInt32 row = 2; row < Table().GetRowCount(); ++row)
            if (!Table().IsRowHidden(row))
                names.push_back(CellText(0, row));
        return names;
    }
    // Searches hidden rows and the built-in ones too. An unknown name records a failure but does
    // not stop the test: row 0 is returned, so further failures about that row may follow from the
    // first.
    Qo_UInt32 RowOf(const std::string& name)
    {
        for (Qo_UInt32 row = 0; row < Table().GetRowCount(); ++row)
            if (CellText(0, row) == name)
                return row;
        ADD_FAILURE() << "no row " << name;
        return 0;
    }
    // The name cell of the row clicked as a user would.
    void ClickRow(const std::string& name)
    {
        // The row is looked up by name at the time of the click, since adding or removing texts
        // moves the rows.
        CGUIViewItem* pCell = Table().GetViewItem(CGUIViewIndex(0, RowOf(name)));
        ASSERT_NE(pCell, nullptr) << name;
        Refresh();
        const CGUIRect area = Table().GetCurrentAbsRect();
        // The pointer is moved to the middle of the table before the cell is scrolled into view,
        // and only then is the cell clicked; a cell outside the visible part could not be hit.
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>((area.x1 + area.x2) / 2),
                                static_cast<int>((area.y1 + area.y2) / 2), false, false));
        Table().ScrollToObject(pCell->GetObject());
        Click(*pCell->GetObject());
    }
    std::string ButtonLabel(ObjectHandle_t id)
    {
        return ToUtf8(In<CGUIButton>(Texts::DIALOG_ID, id).GetLabel()->GetText());
    }
    // Checks only that the window opened, not how OK ended. An accepted name closes the window,
    // while a refused one leaves it open over the manager, so the caller has to close it before
    // calling this again.
    void CreateThroughDialog(const std::string& name)
    {
        Click(In(Texts::DIALOG_ID, Texts::NEW_BUTTON));
        ASSERT_TRUE(Shown(New::DIALOG_ID));
        SetFieldText(New::DIALOG_ID, New::ID_FIELD, name);
        Click(In(New::DIALOG_ID, New::OK_BUTTON));
    }

    // The language active when the project was opened, whose texts are "Hello" and "World".
    std::string m_Active;
};

// With German as reference, TXT_HELLO must read "Hallo" in column 1 and "Hello" in column 2, which
// shows that the two languages are not swapped.
TEST_F(ManageTextsDialogTest, TheMenuShowsTheTranslationTableBesideTheReferenceLanguage)
{
    // Set before the manager opens, so that the table and the combo are filled with it from the
    // start.
    Ids().SetReferenceLanguage(Utf8Text("German"));
    OpenManager();
    EXPECT_FALSE(Visible(Texts::DIALOG_ID, Texts::OK_BUTTON));
    EXPECT_EQ(ButtonLabel(Texts::CANCEL_BUTTON), "T7");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"TXT_HELLO", "TXT_WORLD"}));
    EXPECT_EQ(CellText(1, RowOf("TXT_HELLO")), "Hallo");
    EXPECT_EQ(CellText(2, RowOf("TXT_HELLO")), "Hello");
    // A language made empty holds the default text.
    EXPECT_EQ(CellText(1, RowOf("TXT_WORLD")), "text not set");
    EXPECT_EQ(ToUtf8(In<CGUIComboBox>(Texts::DIALOG_ID, Texts::ACTIVE_LANGUAGE_COMBO).GetSelectionString()),
              m_Active);
    EXPECT_EQ(ToUtf8(In<CGUIComboBox>(Texts::DIALOG_ID, Texts::REFERENCE_LANGUAGE_COMBO).GetSelectionString()),
              "German");
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(Texts::DIALOG_ID));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(ManageTextsDialogTest, ANewTextGetsAnEmptyTextInTheActiveLanguageAndBadNamesAreRefused)
{
    OpenManager();
    // The window says what to type before its ID label and field.
    Click(In(Texts::DIALOG_ID, Texts::NEW_BUTTON));
    ASSERT_TRUE(Shown(New::DIALOG_ID));
    // The order of the labels matters here: the explanation has to come first and the ID label
    // second.
    const std::vector<std::string> labels = ShownLabels(&WindowOf(New::DIALOG_ID), false);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0], ToUtf8(qev::EditorText(qev::EditorTextID::NEW_TEXT_ID_EXPLANATION)));
    EXPECT_EQ(labels[1], "T593");
    Click(In(New::DIALOG_ID, New::CANCEL_BUTTON));
    struct Case
    {
        const char* what;
        std::string name;
        std::string box;
    };
    // A name in use has its own message, T595; the three malformed names share T729. Both messages
    // end with the typed name in parentheses, so the empty name gives "T729 ()".
    const Case refused[] = {
        {"a name in use", "TXT_HELLO", Box(521, "T594", "T595 (TXT_HELLO)")},
        {"a leading digit", "1TXT", Box(521, "T594", "T729 (1TXT)")},
        {"a blank", "TXT A", Box(521, "T594", "T729 (TXT A)")},
        {"no name", "", Box(521, "T594", "T729 ()")},
    };
    for (const Case& c : refused)
    {
        CreateThroughDialog(c.name);
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box}) << c.what;
        EXPECT_TRUE(Shown(New::DIALOG_ID)) << c.what;
        EXPECT_EQ(FieldText(New::DIALOG_ID, New::ID_FIELD), c.name) << c.what;
        // The refused window is still open and has to go before the next case presses the new-text
        // button.
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(New::DIALOG_ID)) << c.what;
    }
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"TXT_HELLO", "TXT_WORLD"}));

    CreateThroughDialog("TXT_NEW");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(New::DIALOG_ID));
    ASSERT_TRUE(Ids().HasName(Utf8Text("TXT_NEW")));
    // The new text is really empty in the active language, unlike the "text not set" that a
    // language made empty shows.
    EXPECT_EQ(ToUtf8(Ids().GetIDProperties(Utf8Text("TXT_NEW")).GetText()), "");
    // Rows stand in name order and not in order of creation: TXT_NEW, added last, comes between
    // the other two.
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"TXT_HELLO", "TXT_NEW", "TXT_WORLD"}));
    EXPECT_TRUE(Table().GetSelectedIDNames().empty());
    // Every way in opens the window with an empty name field, focused, so
    // that typing names the new text alone.
    struct Way
    {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"the new-text button", [this] { Click(In(Texts::DIALOG_ID, Texts::NEW_BUTTON)); }},
        {"the Insert key", [this] {
             // The window is opened and left once before the row is clicked, so Insert is pressed
             // with a table row clicked last and the window already used.
             Click(In(Texts::DIALOG_ID, Texts::NEW_BUTTON));
             Key(GK_ESCAPE);
             ClickRow("TXT_HELLO");
             Key(GK_INSERT);
         }},
    };
    for (const Way& way : ways)
    {
        // A leftover name is put into the field on purpose. Without it an empty field would prove
        // nothing, as it might simply never have been filled.
        SetFieldText(New::DIALOG_ID, New::ID_FIELD, "TXT_LEFT_OVER");
        if (Shown(New::DIALOG_ID))
            Key(GK_ESCAPE);
        way.open();
        Run();
        ASSERT_TRUE(Shown(New::DIALOG_ID)) << way.name;
        EXPECT_EQ(FieldText(New::DIALOG_ID, New::ID_FIELD), "") << way.name;
        // The focus may lie on the field itself or on an object inside it, so both are accepted.
        const CGUIObject* pFocus = CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject();
        EXPECT_TRUE(pFocus != nullptr && (pFocus == &In(New::DIALOG_ID, New::ID_FIELD) ||
                                          CGUIObject::IsDescendantOf(pFocus, &In(New::DIALOG_ID, New::ID_FIELD))))
            << way.name;
        Key(GK_ESCAPE);
    }
}

// The remove button follows the selection: grey with none, enabled after a row is clicked, and
// grey again once the selected text is gone.
TEST_F(ManageTextsDialogTest, TheSelectedTextsGoFromEveryLanguageAfterTheQuestion)
{
    OpenManager();
    EXPECT_TRUE(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON).IsGrayedOut());
    ClickRow("TXT_HELLO");
    EXPECT_FALSE(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON).IsGrayedOut());
    // The same question is expected from the button and from the Delete key, so it is built once.
    // The answer in m_iAnswer has to be set before either is used, because the box is answered as
    // soon as it appears.
    const std::string question = "box 523 " + ToUtf8(qev::EditorText(qev::EditorTextID::TEXTS_REMOVE_TITLE)) + "/" +
                                 ToUtf8(qev::EditorText(qev::EditorTextID::TEXTS_REMOVE_QUESTION)) + " [3] [6]";
    // Cancel first, then the Delete key asks again and OK removes.
    m_iAnswer = 0;
    Click(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    // After Cancel the text must still be there, and its row still selected, as the Delete key
    // below works on that selection without another click.
    EXPECT_TRUE(Ids().HasName(Utf8Text("TXT_HELLO")));
    // (The presenter answers at once: the key's release would reach the
    // manager again.)
    m_iAnswer = 1;
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DELETE));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
    EXPECT_FALSE(Ids().HasName(Utf8Text("TXT_HELLO")));
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"TXT_WORLD"});
    EXPECT_TRUE(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON).IsGrayedOut());
}

// A refresh shows the manager's languages and chooses none: at a project's
// close it ran the boxes' commands after the next project had opened, with a
// language of the closed one ("not present", and the choice of another).
TEST_F(ManageTextsDialogTest, ARefreshOfTheLanguagesIsNoChoiceOfOne)
{
    // Opened and closed once, so that the combos exist and hold the first language while the
    // dialog is hidden.
    OpenManager();
    Key(GK_ESCAPE);
    ASSERT_FALSE(Shown(Texts::DIALOG_ID));
    Ids().SelectSet(Utf8Text("German"));
    Ids().SetReferenceLanguage(Utf8Text("German"));
    // Refreshes the hidden dialog's combos too, which the next check shows. Run() is held back
    // until after the rename, so anything the refresh queued is still waiting.
    qev::ResourceSetKinds::RefreshAllKindDialogs();
    EXPECT_EQ(ToUtf8(In<CGUIComboBox>(Texts::DIALOG_ID, Texts::ACTIVE_LANGUAGE_COMBO).GetSelectionString()),
              "German");
    // The next project's languages, before anything queued runs.
    ASSERT_TRUE(Ids().RenameSet(Utf8Text("German"), Utf8Text("GB")));
    // Emptied here so that only what Run() causes is counted. A queued choice of "German" would
    // now name a language that no longer exists.
    m_Log.lines.clear();
    Run();
    EXPECT_EQ(ToUtf8(Ids().GetActiveSetName()), "GB");
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// The filter looks at the name and at both language columns, and a row is shown if one of them
// contains the typed part.
TEST_F(ManageTextsDialogTest, TheFilterMatchesNamesAndTextsInEitherCase)
{
    Ids().SetReferenceLanguage(Utf8Text("German"));
    OpenManager();
    struct Case
    {
        const char* filter;
        std::vector<std::string> shown;
    };
    // "hall" occurs only in the German "Hallo", so it proves that the reference column is
    // searched; "txt_" occurs only in the names. An empty filter shows both rows again.
    const Case cases[] = {
        {"world", {"TXT_WORLD"}},
        {"HELLO", {"TXT_HELLO"}},
        {"hall", {"TXT_HELLO"}},
        {"txt_", {"TXT_HELLO", "TXT_WORLD"}},
        {"nothing", {}},
        {"", {"TXT_HELLO", "TXT_WORLD"}},
    };
    for (const Case& c : cases)
    {
        SetFieldText(Texts::DIALOG_ID, Texts::FILTER_FIELD, c.filter);
        EXPECT_EQ(ShownNames(), c.shown) << c.filter;
    }
    // A rebuilt table is filtered again.
    SetFieldText(Texts::DIALOG_ID, Texts::FILTER_FIELD, "world");
    // Added directly to the manager, the text reaches the table only through UpdateTable().
    // Neither "Other" nor TXT_OTHER contains "world", so its row would show up if the rebuilt
    // table were not filtered.
    Ids().AddText(Utf8Text("Other"), Utf8Text("TXT_OTHER"));
    dynamic_cast<Texts*>(Registered().GetDialog(Texts::DIALOG_ID))->UpdateTable(false, -1);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"TXT_WORLD"});
}

TEST_F(ManageTextsDialogTest, TheLanguageButtonsExportALanguageAndImportItBack)
{
    // The import below writes into a language that already has texts, and the test expects it to
    // run without a box.
    Workspace().GetSettings()->SetOverwriteLanguages(true);
    OpenManager();
    constexpr Qo_Int32 EXPORT_ID = 297;
    constexpr Qo_Int32 IMPORT_ID = 288;
    Click(In(Texts::DIALOG_ID, Texts::EXPORT_BUTTON));
    ASSERT_TRUE(Shown(EXPORT_ID));
    EXPECT_TRUE(Registered().IsModal(EXPORT_ID));
    // The path is given without an ending; the file written is "active.lng".
    SetFieldText(EXPORT_ID, 302, PathOf("active"));
    Click(In(EXPORT_ID, 304));
    EXPECT_FALSE(Shown(EXPORT_ID));
    EXPECT_TRUE(Shown(Texts::DIALOG_ID));
    // The file starts with the UTF-8 byte order mark and holds one text per line, without names
    // and without the built-in texts. The escape \xBF ends before "Hello" only because H is no
    // hexadecimal digit; a text starting with A to F would have to be split off into its own
    // literal.
    EXPECT_EQ(ReadFile("active.lng"), "\xEF\xBB\xBFHello\r\nWorld\r\n");

    // Changed meanwhile, the texts come back from the file.
    Ids().SetText(Utf8Text("TXT_HELLO"), Utf8Text("Changed"));
    // Lines are matched to texts by position: the first goes to TXT_HELLO, the second to
    // TXT_WORLD. This file has no byte order mark and is read all the same.
    MakeFile("active.lng", "Hello again\r\nWorld\r\n");
    Click(In(Texts::DIALOG_ID, Texts::IMPORT_BUTTON));
    ASSERT_TRUE(Shown(IMPORT_ID));
    SetFieldText(IMPORT_ID, 292, PathOf("active.lng"));
    Click(In(IMPORT_ID, 295));
    EXPECT_FALSE(Shown(IMPORT_ID));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(ToUtf8(Ids().GetIDProperties(Utf8Text("TXT_HELLO")).GetText()), "Hello again");
    // The manager shows what was imported.
    EXPECT_TRUE(Shown(Texts::DIALOG_ID));
    EXPECT_EQ(CellText(2, RowOf("TXT_HELLO")), "Hello again");
}

// The fonts FNT_LARGE (20), FNT_MIDDLE (14), FNT_SMALL (12) and FNT_TINY
// (10) beside the standard ones; both languages preview in FNT_MIDDLE.
class PreviewFontTest : public ManageTextsDialogTest
{
protected:
    // The fonts and the stored choices have to be in place before OpenManager(), as the opened
    // dialog offers and selects them. Type 0 is the active language and type 1 the reference
    // language.
    void SetUp() override
    {
        ManageTextsDialogTest::SetUp();
        const struct
        {
            const char* name;
            unsigned size;
        } fonts[] = {{"FNT_LARGE", 20}, {"FNT_MIDDLE", 14}, {"FNT_SMALL", 12}, {"FNT_TINY", 10}};
        for (const auto& font : fonts)
            Workspace().GetFontIDM()->AddFont(Utf8Text(font.name), Utf8Text(std::string("/fonts/") + font.name + ".ttf"),
                                              0, font.size, false, false, 0);
        Ids().SetActiveFont(0, Utf8Text("FNT_MIDDLE"));
        Ids().SetActiveFont(1, Utf8Text("FNT_MIDDLE"));
        OpenManager();
    }
    // Any type other than 0 gives the reference combo, so an invalid type must not be passed here.
    CGUIComboBox& FontCombo(int iType)
    {
        return In<CGUIComboBox>(Texts::DIALOG_ID, iType == 0 ? Texts::ACTIVE_FONT_COMBO : Texts::REFERENCE_FONT_COMBO);
    }
    // The font picked from the list as the user picks it.
    void Choose(int iType, const std::string& name)
    {
        // A name that is not in the list gives a negative index and ends the helper before
        // anything is selected.
        const int iIndex = FontCombo(iType).GetItemIndex(Utf8Text(name));
        ASSERT_GE(iIndex, 0) << name;
        FontCombo(iType).SetSelection(iIndex);
        Run();
    }
    // Takes the column and not the language type, and the two run crosswise: column 1 shows type
    // 1, column 2 shows type 0. Row 2 is the first after the built-in texts. A result of -1000
    // means that the cell has no text generator.
    int ColumnFont(Qo_UInt32 column)
    {
        auto* pGenerator = dynamic_cast<CGUIViewItemGeneratorText*>(
            Table().GetGenerators().GetGenerator(CGUIViewIndex(column, 2)));
        return pGenerator != nullptr ? pGenerator->GetFont() : -1000;
    }
    int FontID(const std::string& name) { return Workspace().GetFontIDM()->GetID(Utf8Text(name), false); }
    bool LoggedFailure(const std::string& type)
    {
        // The line is looked for as a part of the logged ones, so text around it does not matter.
        const std::string line = "SelectPreviewFontCmd::Do: Set font for language type: '" + type + "' was not possible!";
        return std::any_of(m_Log.lines.begin(), m_Log.lines.end(),
                           [&](const std::string& logged) { return logged.find(line) != std::string::npos; });
    }
};

TEST_F(PreviewFontTest, TheListsOfferTheFontsButTheFirstWithTheStoredOnesChosen)
{
    std::vector<Qo_String> all;
    Workspace().GetFontIDM()->GetAllIDNames(all);
    // Guards the subtraction below: the size is unsigned, and an empty list minus 1 would become a
    // huge number.
    ASSERT_GT(all.size(), 1u);
    for (int type : {0, 1})
    {
        CGUIComboBox& combo = FontCombo(type);
        ASSERT_EQ(combo.GetNumberOfItems(), all.size() - 1) << type;
        // The list leaves out the first name, so entry i must be name i + 1; entry 0 is all[1].
        for (Qo_UInt32 i = 0; i < combo.GetNumberOfItems(); ++i)
            EXPECT_EQ(combo.GetItemIndex(all[i + 1]), static_cast<int>(i)) << type;
        EXPECT_EQ(ToUtf8(combo.GetSelectionString()), "FNT_MIDDLE") << type;
    }
    // The table keeps its cells until a font is picked.
    EXPECT_EQ(ColumnFont(2), 4);
    EXPECT_EQ(ColumnFont(1), 4);
}

TEST_F(PreviewFontTest, APickedFontDrawsItsLanguageColumnAndTheRowsFitTheLargerFont)
{
    struct Case
    {
        const char* reference;
        float fAfterReference;
        const char* active;
        float fAfterActive;
    };
    // Row height: the largest of 15 and the two fonts' sizes, plus 10.
    const Case cases[] = {
        {"FNT_SMALL", 25.0f, "FNT_LARGE", 30.0f},
        {"FNT_TINY", 30.0f, "FNT_SMALL", 25.0f},
        {"FNT_LARGE", 30.0f, "FNT_TINY", 30.0f},
        // A framework font has no size of its own in the project: 15.
        {"FNT_DEFAULT", 25.0f, "FNT_SMALL", 25.0f},
    };
    // The cases build on each other, because each pick leaves the other language's font as it was.
    // First FNT_SMALL (12) meets FNT_MIDDLE (14) from the set-up: 15 is largest, so 25. Then
    // FNT_LARGE (20) gives 30. In the second case FNT_TINY (10) still meets FNT_LARGE, so 30,
    // until FNT_SMALL brings it back to 25. Reordering the cases changes the expected heights.
    for (const Case& c : cases)
    {
        Choose(1, c.reference);
        EXPECT_EQ(Table().GetRowHeight(), c.fAfterReference) << c.reference;
        EXPECT_EQ(ColumnFont(1), FontID(c.reference)) << c.reference;
        EXPECT_EQ(ToUtf8(Ids().GetStoredFont(1)), c.reference);
        Choose(0, c.active);
        EXPECT_EQ(Table().GetRowHeight(), c.fAfterActive) << c.active;
        EXPECT_EQ(ColumnFont(2), FontID(c.active)) << c.active;
        EXPECT_EQ(ToUtf8(Ids().GetStoredFont(0)), c.active);
        // The active column still edits its texts in place.
        EXPECT_NE(dynamic_cast<qev::ViewItemGeneratorInputField*>(
                      Table().GetGenerators().GetGenerator(CGUIViewIndex(2, 2))),
                  nullptr);
    }
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

TEST_F(PreviewFontTest, TheSameFontChangesNothingAndTheStandardOrAnUnknownFontIsRefused)
{
    Choose(0, "FNT_LARGE");
    // No pick in this test can lead to 40, since the largest font, 20, gives 30. The height thus
    // shows whether a command has recalculated the rows.
    Table().SetRowHeight(40.0f);
    // Run by hand while the combo still shows FNT_LARGE, the font already stored; a selection in
    // the combo is not needed.
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::SelectPreviewFontCmd(0)));
    Run();
    EXPECT_EQ(Table().GetRowHeight(), 40.0f);

    // The framework's standard font, typed into the box: the previous one
    // comes back after a box.
    const Qo_String standard = Workspace().GetFontIDM()->GetIDName(0);
    // Without a name for font 0 the next step would type an empty text and test something else.
    ASSERT_FALSE(standard.IsEmpty());
    FontCombo(0).SetHeaderText(standard);
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::SelectPreviewFontCmd(0)));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Box(521, "T669", "T670")});
    // The refusal puts the stored font's name back into the box, so the box and the stored choice
    // agree again.
    EXPECT_EQ(ToUtf8(FontCombo(0).GetHeaderString()), "FNT_LARGE");
    EXPECT_EQ(ToUtf8(Ids().GetStoredFont(0)), "FNT_LARGE");
    EXPECT_EQ(Table().GetRowHeight(), 40.0f);

    struct Case
    {
        int iType;
        const char* logged;
    };
    // Type 7 is neither language and is logged as "unknown"; the other two fail because FNT_NONE
    // does not exist.
    const Case failures[] = {{0, "primary"}, {1, "reference"}, {7, "unknown"}};
    for (const Case& c : failures)
    {
        // Emptied for each case, so that a line from an earlier one cannot satisfy the check.
        m_Log.lines.clear();
        // Type 7 has no combo of its own, and FontCombo() would hand out the reference one.
        if (c.iType != 7)
            FontCombo(c.iType).SetHeaderText(Utf8Text("FNT_NONE"));
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::SelectPreviewFontCmd(c.iType)));
        Run();
        EXPECT_TRUE(LoggedFailure(c.logged)) << c.logged;
    }
    // The failed picks stored nothing: the active language keeps the font picked at the start, the
    // reference language the one from the set-up.
    EXPECT_EQ(ToUtf8(Ids().GetStoredFont(0)), "FNT_LARGE");
    EXPECT_EQ(ToUtf8(Ids().GetStoredFont(1)), "FNT_MIDDLE");
    EXPECT_EQ(Table().GetRowHeight(), 40.0f);
}

} // namespace manage_texts_dialog_test
