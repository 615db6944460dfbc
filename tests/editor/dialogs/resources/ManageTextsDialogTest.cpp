#include "ResourceDialogTestSupport.h"

#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUIViewItem.h"
#include "ManageTextsDialog.h"
#include "NewTextIDDialog.h"
#include "ShowTextManagementDialogCmd.h"
#include "TextIDManager.h"
#include "TranslationView.h"

#include <gtest/gtest.h>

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
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        Ids().AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO"));
        Ids().AddText(Utf8Text("World"), Utf8Text("TXT_WORLD"));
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
        ASSERT_TRUE(Shown(Texts::DIALOG_ID));
    }
    qev::TranslationView& Table() { return In<qev::TranslationView>(Texts::DIALOG_ID, Texts::TABLE); }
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
        for (Qo_UInt32 row = 2; row < Table().GetRowCount(); ++row)
            if (!Table().IsRowHidden(row))
                names.push_back(CellText(0, row));
        return names;
    }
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
        CGUIViewItem* pCell = Table().GetViewItem(CGUIViewIndex(0, RowOf(name)));
        ASSERT_NE(pCell, nullptr) << name;
        Refresh();
        const CGUIRect area = Table().GetCurrentAbsRect();
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>((area.x1 + area.x2) / 2),
                                static_cast<int>((area.y1 + area.y2) / 2), false, false));
        Table().ScrollToObject(pCell->GetObject());
        Click(*pCell->GetObject());
    }
    std::string ButtonLabel(ObjectHandle_t id)
    {
        return ToUtf8(In<CGUIButton>(Texts::DIALOG_ID, id).GetLabel()->GetText());
    }
    void CreateThroughDialog(const std::string& name)
    {
        Click(In(Texts::DIALOG_ID, Texts::NEW_BUTTON));
        ASSERT_TRUE(Shown(New::DIALOG_ID));
        SetFieldText(New::DIALOG_ID, New::ID_FIELD, name);
        Click(In(New::DIALOG_ID, New::OK_BUTTON));
    }

    std::string m_Active;
};

TEST_F(ManageTextsDialogTest, TheMenuShowsTheTranslationTableBesideTheReferenceLanguage)
{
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
    struct Case
    {
        const char* what;
        std::string name;
        std::string box;
    };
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
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(New::DIALOG_ID)) << c.what;
    }
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"TXT_HELLO", "TXT_WORLD"}));

    CreateThroughDialog("TXT_NEW");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(New::DIALOG_ID));
    ASSERT_TRUE(Ids().HasName(Utf8Text("TXT_NEW")));
    EXPECT_EQ(ToUtf8(Ids().GetIDProperties(Utf8Text("TXT_NEW")).GetText()), "");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"TXT_HELLO", "TXT_NEW", "TXT_WORLD"}));
    EXPECT_TRUE(Table().GetSelectedIDNames().empty());
    // The field keeps the name for the next use.
    Click(In(Texts::DIALOG_ID, Texts::NEW_BUTTON));
    EXPECT_EQ(FieldText(New::DIALOG_ID, New::ID_FIELD), "TXT_NEW");
}

TEST_F(ManageTextsDialogTest, TheSelectedTextsGoFromEveryLanguageAfterTheQuestion)
{
    OpenManager();
    EXPECT_TRUE(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON).IsGrayedOut());
    ClickRow("TXT_HELLO");
    EXPECT_FALSE(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON).IsGrayedOut());
    const std::string question = "box 523 T664/T155 [3] [6]";
    // Cancel first, then the Delete key asks again and OK removes.
    m_iAnswer = 0;
    Click(In(Texts::DIALOG_ID, Texts::REMOVE_BUTTON));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{question});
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

TEST_F(ManageTextsDialogTest, TheFilterMatchesNamesAndTextsInEitherCase)
{
    Ids().SetReferenceLanguage(Utf8Text("German"));
    OpenManager();
    struct Case
    {
        const char* filter;
        std::vector<std::string> shown;
    };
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
    Ids().AddText(Utf8Text("Other"), Utf8Text("TXT_OTHER"));
    dynamic_cast<Texts*>(Registered().GetDialog(Texts::DIALOG_ID))->UpdateTable(false, -1);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"TXT_WORLD"});
}

} // namespace manage_texts_dialog_test
