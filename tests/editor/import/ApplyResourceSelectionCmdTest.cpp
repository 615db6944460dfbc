/*
 * Tests how a font, text or property picked in a selector dialog ends up in the selected attribute
 * of a text field. The fixture sets up a project with one resource of each kind and a field in the
 * dialog "Main". A test selects an attribute, opens the selector with a command, picks an entry by
 * simulated clicks, and then runs the apply command or clicks the dialog's own button. Results are
 * read from the attribute manager, and again after the field has been deselected and selected
 * anew. Run() follows the commands, so that their effects are there before the checks.
 */
#include "../dialogs/ResourceDialogTestSupport.h"

#include "ApplyResourceSelectionCmd.h"
#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUIMouseEvent.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIViewItem.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "DialogManager.h"
#include "FontIDManager.h"
#include "ManageResourcesListBox.h"
#include "PropertyIDManager.h"
#include "SelectedAttribute.h"
#include "ShowFontSelectorCmd.h"
#include "ShowPropertySelectorCmd.h"
#include "ShowTextSelectorCmd.h"
#include "TextIDManager.h"
#include "TranslationView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace apply_resource_selection_cmd_test
{

const char* const SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A text field in the dialog "Main", selected in the attribute window, and
// one project font, text and colour property to pick for it.
class ApplyResourceSelectionCmdTest : public ResourceDialogTest
{
protected:
    // The order counts: the base fixture provides the project, the resources are added next, and
    // the field comes last because it needs "Main" as its parent.
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        MakeFolder("list/List/fonts");
        std::filesystem::copy_file(SYSTEM_FONT, PathOf("list/List/fonts/Sans.ttf"));
        m_Font = Workspace().GetFontIDM()->AddFont(Utf8Text("FONT_A"), TextOf("list/List/fonts/Sans.ttf"), 0, 12,
                                                   false, false, 0);
        ASSERT_GT(m_Font, 0);
        m_StandardFont = Workspace().GetFontIDM()->GetID(Utf8Text("FNT_DEFAULT"), true);
        m_Text = static_cast<int>(Workspace().GetTextIDM()->AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO")));
        m_Property = static_cast<int>(
            Workspace().GetPropertyIDM()->AddProperty(CGUIValue(Qo_UInt32(0xFFFF0000u)), Utf8Text("PROP_RED")));
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        m_pField = new CGUITextField(static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()), 10.0f, 10.0f,
                                     120.0f, 30.0f, Utf8Text("field"), 0, 0);
        Run();
        // Drops what the setup itself logged, so that a test comparing the log with an empty list
        // sees its own lines alone.
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // Attributes() goes through the base fixture's m_pGui, so the field is deselected before
        // the base is torn down.
        Attributes().SelectObject(nullptr);
        ResourceDialogTest::TearDown();
    }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    // The attribute's value as the field streams it when it is selected
    // anew.
    std::string ValueOf(const char* tag)
    {
        // Without the deselection the manager could answer with the value it already holds, and a
        // value that missed the object would go unnoticed. The call replaces the current
        // selection, so the tests fetch a new AttributeIndex after it instead of going on with an
        // old one.
        Attributes().SelectObject(nullptr);
        const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, tag);
        return SelectedAttributeValue(Attributes(), attribute);
    }
    // The entry of the name in the selector's list, clicked as a user would.
    void Pick(Qo_Int32 dialogID, ObjectHandle_t listID, const std::string& name)
    {
        auto& list = In<qev::ManageResourcesListBox>(dialogID, listID);
        for (Qo_UInt32 i = 0; i < list.GetNumberOfItems(); ++i)
            if (ToUtf8(list.GetItem(i)->GetLabel()->GetText()) == name)
            {
                // The entry may lie outside the visible part of the list, so it is scrolled into
                // sight before the click.
                list.ScrollToObject(list.GetItem(i));
                Click(*list.GetItem(i));
                return;
            }
        // This failure does not end the test: the caller goes on without a pick, and its later
        // expectations are likely to fail too.
        ADD_FAILURE() << "no entry " << name << " in list " << listID;
    }
    // The name's row of the selector's table, its name cell clicked as a
    // user would: the pointer comes onto the table first, which gives the
    // window its focus (and scrolls to the focussed cell), then the cell is
    // scrolled into sight.
    void PickRow(Qo_Int32 dialogID, ObjectHandle_t viewID, const std::string& name)
    {
        auto& view = In<CGUITableView>(dialogID, viewID);
        CGUITableModel* pModel = view.GetModel();
        // A table without a model skips the loop and ends in the failure below, as does a name
        // that is not found.
        for (Qo_UInt32 row = 0; pModel != nullptr && row < view.GetRowCount(); ++row)
        {
            // Rows are counted in the view, while the text comes from the model, so the view's
            // position is translated into a model index first.
            const CGUITableModelIndex index = view.GetModelIndex(CGUIViewIndex(0, row));
            CGUIViewItem* pCell = view.GetViewItem(CGUIViewIndex(0, row));
            // The validity checks stand before the comparison because GetItemAt() must not be
            // asked with an invalid index.
            if (!index.IsValid() || pCell == nullptr ||
                ToUtf8(pModel->GetItemAt(index)->GetValue().ToString()) != name)
                continue;
            Refresh();
            const CGUIRect area = view.GetCurrentAbsRect();
            // The pointer goes to the middle of the table: for x1 = 100 and x2 = 300 that is x =
            // 200.
            Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>((area.x1 + area.x2) / 2),
                                    static_cast<int>((area.y1 + area.y2) / 2), false, false));
            view.ScrollToObject(pCell->GetObject());
            Click(*pCell->GetObject());
            return;
        }
        ADD_FAILURE() << "no row " << name << " in table " << viewID;
    }

    // The IDs are assigned in SetUp(), as they depend on what the project's managers hand out.
    int m_Font = 0;
    // A built-in font: it has an ID but no record in the set.
    int m_StandardFont = 0;
    int m_Text = 0;
    int m_Property = 0;
    // Created under the current dialog and not deleted by the fixture. It is set to null by the
    // test that closes the project.
    CGUITextField* m_pField = nullptr;
};

// Runs the whole path for a list selector and two table selectors. The font attribute comes twice,
// so the second pick has to replace FONT_A and also shows that a font without a record can be
// applied.
TEST_F(ApplyResourceSelectionCmdTest, ThePickedIDOfTheSelectorReachesTheAttributeAndTheObject)
{
    using Selector_t = std::function<CGUICommand*(qev::AttributeManager*, const qev::AttributeIndex&)>;
    struct Case
    {
        const char* tag;
        Qo_Int32 typeCode;
        Selector_t selector;
        Qo_Int32 dialogID;
        ObjectHandle_t listID;
        const char* name;
        int* pExpected;
        // Chooses the picking helper: PickRow() for the selectors with a table, Pick() for the
        // font list.
        bool bTable;
    };
    const Case cases[] = {
        {"TextFontID", qev::ATTRIBUTE_FONT_ID,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) { return new qev::ShowFontSelectorCmd(p, a, -3); },
         611, 621, "FONT_A", &m_Font, false},
        {"TextFontID", qev::ATTRIBUTE_FONT_ID,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) { return new qev::ShowFontSelectorCmd(p, a, -3); },
         611, 621, "FNT_DEFAULT", &m_StandardFont, false},
        {"TextID", qev::ATTRIBUTE_TEXT_ID,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) { return new qev::ShowTextSelectorCmd(p, a, 0); },
         592, 605, "TXT_HELLO", &m_Text, true},
        {"TextColorStandard", qev::ATTRIBUTE_COLOR,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) {
             return new qev::ShowPropertySelectorCmd(p, a, 0);
         },
         645, 655, "PROP_RED", &m_Property, true},
    };
    for (const Case& c : cases)
    {
        // Fetched anew in each round, because ValueOf() at the end of the previous round changed
        // the selection.
        const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, c.tag);
        ASSERT_EQ(attribute.type, c.typeCode) << c.tag;
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(c.selector(&Attributes(), attribute)));
        Run();
        ASSERT_TRUE(Shown(c.dialogID)) << c.tag;
        if (c.bTable)
            PickRow(c.dialogID, c.listID, c.name);
        else
            Pick(c.dialogID, c.listID, c.name);
        // The command is given the type code but not the picked entry, so it runs while the
        // selector is still open with the pick in it.
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::ApplyResourceSelectionCmd(&Attributes(), attribute, c.typeCode)));
        Run();
        // The first check reads the manager as the command left it, the second one the value that
        // the field streams after being selected again.
        EXPECT_EQ(SelectedAttributeValue(Attributes(), attribute), std::to_string(*c.pExpected)) << c.tag;
        EXPECT_EQ(ValueOf(c.tag), std::to_string(*c.pExpected)) << c.tag;
        // Closes the selector so that the next round's Shown() check proves a new showing. The
        // value was checked before this, so closing plays no part in it.
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(c.dialogID)) << c.tag;
    }
    // Asks the field's label directly, past the attribute manager. The colour round ran after the
    // text round and must have left the text alone.
    EXPECT_EQ(m_pField->GetLabel()->GetTextID(), m_Text);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(ApplyResourceSelectionCmdTest, WithNothingPickedOrAnotherTypeCodeTheAttributeStays)
{
    const std::string before = ValueOf("TextFontID");
    const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, "TextFontID");
    Handler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowFontSelectorCmd(&Attributes(), attribute, -3)));
    Run();
    struct Case
    {
        const char* what;
        bool bPicked;
        Qo_Int32 typeCode;
    };
    // The selector stays open over both rounds, so the round without a pick has to come first:
    // FONT_A would still be picked afterwards. The second round has a valid pick, but its type
    // code does not fit the font attribute.
    const Case cases[] = {
        {"nothing picked", false, qev::ATTRIBUTE_FONT_ID},
        {"a data-pool type code", true, qev::ATTRIBUTE_DATAPOOL_ID},
    };
    for (const Case& c : cases)
    {
        if (c.bPicked)
            Pick(611, 621, "FONT_A");
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::ApplyResourceSelectionCmd(&Attributes(), attribute, c.typeCode)));
        Run();
        EXPECT_EQ(SelectedAttributeValue(Attributes(), attribute), before) << c.what;
    }
    EXPECT_EQ(ValueOf("TextFontID"), before);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(ApplyResourceSelectionCmdTest, TheTablesShowTheProjectOpenWhenTheyAreShown)
{
    // The table of the first showing holds the managers of "List".
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowTextSelectorCmd(
        &Attributes(), SelectedAttribute(Attributes(), m_pField, "TextID"), 0)));
    Run();
    ASSERT_TRUE(Shown(592));
    Key(GK_ESCAPE);
    // The field goes with the project's dialog, so both the manager and the fixture let go of it
    // before the project is closed.
    Attributes().SelectObject(nullptr);
    m_pField = nullptr;
    Workspace().Close(false);
    MakeFolder("other");
    Workspace().Create(TextOf("other"), Utf8Text("Other"));
    Workspace().GetTextIDM()->AddText(Utf8Text("Bye"), Utf8Text("TXT_BYE"));
    // The dialog is shown directly by its ID, since the new project has no field whose attribute
    // could be handed to the selector command.
    Registered().ShowDialog(592, qev::DialogManager::POSITION_TOP_LEFT, 1, 0);
    Run();
    auto& view = In<CGUITableView>(592, 605);
    std::vector<std::string> names;
    for (Qo_UInt32 row = 0; row < view.GetRowCount(); ++row)
    {
        const CGUITableModelIndex index = view.GetModelIndex(CGUIViewIndex(0, row));
        names.push_back(ToUtf8(view.GetModel()->GetItemAt(index)->GetValue().ToString()));
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "TXT_BYE"), names.end());
    // TXT_HELLO was added to the first project, so finding it here would mean that the table still
    // reads the closed project's texts.
    EXPECT_EQ(std::find(names.begin(), names.end(), "TXT_HELLO"), names.end());
    PickRow(592, 605, "TXT_BYE");
    const std::vector<Qo_String>& picked = In<qev::TranslationView>(592, 605).GetSelectedIDNames();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(ToUtf8(picked.back()), "TXT_BYE");
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(592));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// Here the dialog's own button 603 writes the pick, and the test runs no apply command. The
// selector is opened with -1 as its last argument, and the button is expected to be visible.
TEST_F(ApplyResourceSelectionCmdTest, TheTextSelectorPreselectsTheAttributesTextAndSelectWritesThePick)
{
    // A second text beside TXT_HELLO makes sure that the later preselection has to find the right
    // one of two.
    const int bye = static_cast<int>(Workspace().GetTextIDM()->AddText(Utf8Text("Bye"), Utf8Text("TXT_BYE")));
    const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, "TextID");
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowTextSelectorCmd(&Attributes(), attribute, -1)));
    Run();
    ASSERT_TRUE(Shown(592));
    EXPECT_TRUE(Visible(592, 603));
    PickRow(592, 605, "TXT_BYE");
    Click(In(592, 603));
    EXPECT_FALSE(Shown(592));
    EXPECT_EQ(ValueOf("TextID"), std::to_string(bye));

    // Shown again, the attribute's text is the one selected.
    const qev::AttributeIndex again = SelectedAttribute(Attributes(), m_pField, "TextID");
    Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowTextSelectorCmd(&Attributes(), again, -1)));
    Run();
    // Nothing was clicked since this showing, so the one selected name can come only from the
    // attribute's value.
    const std::vector<Qo_String>& picked = In<qev::TranslationView>(592, 605).GetSelectedIDNames();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(ToUtf8(picked.back()), "TXT_BYE");
    // Leaving with Escape must keep the value that the button wrote earlier.
    Key(GK_ESCAPE);
    EXPECT_FALSE(Shown(592));
    EXPECT_EQ(ValueOf("TextID"), std::to_string(bye));
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
}

} // namespace apply_resource_selection_cmd_test
