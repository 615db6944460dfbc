// The keyboard layout editor as the user meets it: the tree of the layout
// built with the add button, the attribute panels of pages and keys, the
// remove button and the layout files in both stream forms.

#include "CGUIButton.h"
#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUIViewItemQEVTreeElement.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUITreeModel.h"
#include "KeyboardEditorCmd.h"
#include "KeyboardEditorDialog.h"
#include "KeyboardEditorView.h"
#include "SettingsDialogTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace keyboard_editor_dialog_test
{

// Both the ID the dialog is opened with and the scope handed to the fixture helpers, so the
// control IDs in this file are looked up inside this dialog.
constexpr Qo_Int32 EDITOR = 552;
using Dialog_t = qev::KeyboardEditorDialog;

// Each test gets a freshly opened editor holding only the root row. The helpers drive it through
// its controls or its command, and the tests compare three things that must agree: the tree rows,
// the layout data behind them and the state of the panels. Rows are addressed by position, so in
// the small layout 0 is the layout, 1 the page, 2 the line, 3 the key and 4 the sub-key.
class KeyboardEditorDialogTest : public SettingsDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use the GUI it
        // provides.
        SettingsDialogTest::SetUp();
        qev::ShowModalDialogCmd(EDITOR, 0, 4).Do();
        Run();
        ASSERT_TRUE(IsOpen(EDITOR));
        m_pDialog = dynamic_cast<Dialog_t*>(m_pGui->GetDialogManager()->GetDialog(EDITOR));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(m_pDialog, nullptr);
    }
    // Flattens the model into one string per row, top to bottom, with one leading space per level.
    // A key sits at level 3 and so reads "   Key (...", which lets a single vector comparison
    // check order, nesting and text together.
    std::vector<std::string> Tree()
    {
        std::vector<std::string> rows;
        const CGUITableModel& model = *m_pDialog->GetModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
            rows.push_back(std::string(model.GetLevel(row), ' ') +
                           ToUtf8(model.GetItemAt(model.GetIndex(row, 0))->GetValue().ToString()));
        return rows;
    }
    void Select(Qo_UInt32 uiRow) { SelectRow(Dialog_t::TREE_ID, uiRow, EDITOR); }
    // What gets added depends on the selected row: the layout gains a page, a page a line, a line
    // a key and a key a sub-key. The parent row must therefore exist before the call.
    void Add(Qo_UInt32 uiRow)
    {
        Select(uiRow);
        Press(Dialog_t::ADD_BUTTON_ID, EDITOR);
    }
    // The panel's Apply button.
    void Apply(ObjectHandle_t panelID)
    {
        // Takes the first direct child that is a button, so a button placed ahead of Apply in the
        // panel's child order would be clicked instead. The assertion leaves only this helper; the
        // calling test carries on after a failure.
        auto* pPanel = As<CGUICompositeObject>(panelID, EDITOR);
        ASSERT_NE(pPanel, nullptr);
        for (Qo_UInt32 i = 0; i < pPanel->GetChildCount(); ++i)
            if (auto* pButton = dynamic_cast<CGUIButton*>(pPanel->GetChild(i)))
            {
                ClickAt(*pButton);
                return;
            }
        FAIL() << "no Apply button";
    }
    // The action as the dialog's buttons and file dialogs run it.
    void Do(Qo_Int32 iAction)
    {
        // Runs the command directly on the dialog, bypassing buttons and file dialogs, so the path
        // has to be in the path field beforehand.
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::KeyboardEditorCmd(m_pDialog, iAction)));
        Run();
    }
    // Layout, page, line, key 'A' and its sub-key 'b'.
    void BuildSmallLayout()
    {
        // Each call adds below the row made by the previous one, which puts the new key at row 3.
        Add(0);
        Add(1);
        Add(2);
        Select(3);
        Type(Dialog_t::KEY_STRING_FIELD_ID, "A", EDITOR);
        // With the code field emptied, the code follows from the string: "A" gives 0x41, and "b"
        // further down gives 0x62.
        Type(Dialog_t::KEY_CODE_FIELD_ID, "", EDITOR);
        Apply(Dialog_t::KEY_PANEL_ID);
        Add(3);
        Select(4);
        Type(Dialog_t::KEY_STRING_FIELD_ID, "b", EDITOR);
        Type(Dialog_t::KEY_CODE_FIELD_ID, "", EDITOR);
        Apply(Dialog_t::KEY_PANEL_ID);
    }
    // A missing control also yields false, so expecting true checks that the control exists as
    // well.
    bool GrayedOut(ObjectHandle_t id) { return Object(id, EDITOR) != nullptr && Object(id, EDITOR)->IsGrayedOut(); }

    // Fetched from the dialog manager in SetUp and never deleted here.
    Dialog_t* m_pDialog = nullptr;
};

TEST_F(KeyboardEditorDialogTest, TheAddButtonBuildsPagesRowsKeysAndSubKeys)
{
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Layout"}));
    // No row has been selected by the test yet, so there is no parent to add to.
    EXPECT_TRUE(GrayedOut(Dialog_t::ADD_BUTTON_ID));
    BuildSmallLayout();
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Layout", " Page (not set)", "  Line",
                                                "   Key (Normal, 'A', 0x00000041, 1)",
                                                "    Subkey (b, 0x00000062, 1)"}));
    EXPECT_TRUE(m_pDialog->IsModified());
    EXPECT_EQ(ToUtf8(static_cast<qev::Window&>(Window(EDITOR)).GetTitle()), "T490 (modified)");
    // Must stop the test on failure, because the next line indexes page 0.
    ASSERT_EQ(m_pDialog->GetLayout().GetPageCount(), 1u);
    EXPECT_EQ(m_pDialog->GetLayout().GetPage(0)->rows[0]->keys[0]->code, 0x41u);
}

TEST_F(KeyboardEditorDialogTest, ANewKeyReadsNormalAndTheCodeAndWeightFieldsAreParsed)
{
    Add(0);
    Add(1);
    Add(2);
    EXPECT_EQ(Tree()[3], "   Key (Normal, '', 0x00000000, 1)");
    struct Case
    {
        const char* code;
        const char* weight;
        const char* row;
    };
    // Hexadecimal and decimal input lead to the same code, 0x41 being 65. The weight keeps only
    // its low eight bits: 300 - 256 = 44.
    const Case cases[] = {
        {"0x41", "300", "   Key (Normal, 'A', 0x00000041, 44)"},
        {"65", "2", "   Key (Normal, 'A', 0x00000041, 2)"},
    };
    for (const Case& c : cases)
    {
        Select(3);
        // Emptying the string leaves the code as the only source of the label. The field then has
        // to read "A" again after Apply, which is checked at the end of each pass.
        Type(Dialog_t::KEY_STRING_FIELD_ID, "", EDITOR);
        Type(Dialog_t::KEY_CODE_FIELD_ID, c.code, EDITOR);
        Type(Dialog_t::KEY_WEIGHT_FIELD_ID, c.weight, EDITOR);
        Apply(Dialog_t::KEY_PANEL_ID);
        EXPECT_EQ(Tree()[3], c.row) << c.code;
        EXPECT_EQ(Text(Dialog_t::KEY_STRING_FIELD_ID, EDITOR), "A") << c.code;
    }
}

TEST_F(KeyboardEditorDialogTest, ASelectedSubKeyGraysOutTypeWeightAndAdd)
{
    BuildSmallLayout();
    Select(4);
    EXPECT_EQ(m_pDialog->GetSelection(), Dialog_t::SELECTED_SUB_KEY);
    EXPECT_TRUE(GrayedOut(Dialog_t::KEY_TYPE_COMBO_ID));
    EXPECT_TRUE(GrayedOut(Dialog_t::KEY_WEIGHT_FIELD_ID));
    // Although grayed out, the weight field still shows the sub-key's weight.
    EXPECT_EQ(Text(Dialog_t::KEY_WEIGHT_FIELD_ID, EDITOR), "1");
    EXPECT_TRUE(GrayedOut(Dialog_t::ADD_BUTTON_ID));
    EXPECT_FALSE(Object(Dialog_t::KEY_PANEL_ID, EDITOR)->IsInvisible());
    // Moving from a sub-key to a page has to swap the panels: the page panel appears and the key
    // panel goes.
    Select(1);
    EXPECT_FALSE(Object(Dialog_t::PAGE_PANEL_ID, EDITOR)->IsInvisible());
    EXPECT_TRUE(Object(Dialog_t::KEY_PANEL_ID, EDITOR)->IsInvisible());
}

TEST_F(KeyboardEditorDialogTest, DeletingTheOnlyPageSelectsTheRootAndMarksTheLayoutModified)
{
    Add(0);
    Select(1);
    Press(Dialog_t::REMOVE_BUTTON_ID, EDITOR);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Layout"}));
    EXPECT_EQ(m_pDialog->GetSelection(), Dialog_t::SELECTED_LAYOUT);
    EXPECT_EQ(m_pDialog->GetLayout().GetPageCount(), 0u);
    // The tree looks like a new one again, yet adding and removing still counts as a change.
    EXPECT_TRUE(m_pDialog->IsModified());
}

TEST_F(KeyboardEditorDialogTest, ASavedLayoutLoadsBackIntoTheSameTreeInBothForms)
{
    BuildSmallLayout();
    Select(1);
    // Gives the page a type other than "not set", so that the files have to carry this attribute
    // too.
    Choose(Dialog_t::PAGE_TYPE_COMBO_ID, "Uppercase", EDITOR);
    Apply(Dialog_t::PAGE_PANEL_ID);
    const std::vector<std::string> built = Tree();
    // The extension of the path selects the stream form, so the same steps cover both.
    for (const char* pName : {"layout.xml", "layout.bin"})
    {
        Type(Dialog_t::PATH_FIELD_ID, PathOf(pName), EDITOR);
        Do(qev::KeyboardEditorCmd::SAVE_LAYOUT);
        EXPECT_FALSE(m_pDialog->IsModified()) << pName;
        EXPECT_EQ(ToUtf8(m_pDialog->GetFileName()), PathOf(pName));
        // Emptying the editor between saving and loading makes sure the rows compared below come
        // from the file and are not left over. This action does not ask first, unlike ASK_FOR_NEW.
        Do(qev::KeyboardEditorCmd::NEW_LAYOUT);
        EXPECT_EQ(Tree(), (std::vector<std::string>{"Layout"})) << pName;
        // Typed again so that loading does not rely on what the new layout leaves in the field.
        Type(Dialog_t::PATH_FIELD_ID, PathOf(pName), EDITOR);
        Do(qev::KeyboardEditorCmd::LOAD_LAYOUT);
        EXPECT_EQ(Tree(), built) << pName;
        EXPECT_TRUE(m_Boxes.empty()) << pName;
    }
}

TEST_F(KeyboardEditorDialogTest, KeysLeftEmptyStayEmptyThroughApplyAndTheFiles)
{
    // A key and its sub-key applied as they come: empty string, code 0.
    Add(0);
    Add(1);
    Add(2);
    Add(3);
    for (Qo_UInt32 row : {4u, 3u})
    {
        Select(row);
        Apply(Dialog_t::KEY_PANEL_ID);
    }
    // With string and code both empty there is nothing to derive one from the other, so Apply must
    // keep the code at 0 and must not turn it into a character.
    const std::vector<std::string> built{"Layout", " Page (not set)", "  Line", "   Key (Normal, '', 0x00000000, 1)",
                                         "    Subkey (, 0x00000000, 1)"};
    EXPECT_EQ(Tree(), built);
    // Looks at the layout data itself, as a label could differ there while the row text looks the
    // same. The assertions leave only the lambda, and pWhen names the stage that failed.
    const auto expectEmptyLabels = [this](const char* pWhen) {
        ASSERT_EQ(m_pDialog->GetLayout().GetPageCount(), 1u) << pWhen;
        const CGUIOnscreenKeyboardLayout::Key_t& key = *m_pDialog->GetLayout().GetPage(0)->rows[0]->keys[0];
        // Checked before the sub-key list is dereferenced below.
        ASSERT_TRUE(key.subKeys) << pWhen;
        EXPECT_EQ(key.text.GetLength(), 0u) << pWhen;
        EXPECT_EQ(key.subKeys->keys[0]->text.GetLength(), 0u) << pWhen;
    };
    expectEmptyLabels("applied");
    for (const char* pName : {"empty.xml", "empty.bin"})
    {
        Type(Dialog_t::PATH_FIELD_ID, PathOf(pName), EDITOR);
        Do(qev::KeyboardEditorCmd::SAVE_LAYOUT);
        Do(qev::KeyboardEditorCmd::NEW_LAYOUT);
        Type(Dialog_t::PATH_FIELD_ID, PathOf(pName), EDITOR);
        Do(qev::KeyboardEditorCmd::LOAD_LAYOUT);
        EXPECT_EQ(Tree(), built) << pName;
        expectEmptyLabels(pName);
    }
}

TEST_F(KeyboardEditorDialogTest, TheTreeCellsShowTheEditorsArrowsAndFoldBranches)
{
    BuildSmallLayout();
    auto* pView = As<qev::KeyboardEditorView>(Dialog_t::TREE_ID, EDITOR);
    ASSERT_NE(pView, nullptr);
    // The view index takes the column first, while the model index used in Tree() takes the row
    // first. A cell of another type comes back as null.
    const auto cell = [pView](Qo_UInt32 row) {
        return dynamic_cast<qev::CGUIViewItemQEVTreeElement*>(pView->GetViewItem(CGUIViewIndex(0, row)));
    };
    for (Qo_UInt32 row = 0; row < 5; ++row)
    {
        SCOPED_TRACE(row);
        qev::CGUIViewItemQEVTreeElement* pCell = cell(row);
        ASSERT_NE(pCell, nullptr);
        CGUICheckBox* pBox = pCell->GetExpandBox();
        ASSERT_NE(pBox, nullptr);
        const CGUIObject* pObject = pCell->GetObject();
        // Only the sub-key's row has nothing to fold; its text takes the
        // whole of its indented row. Beside a box the text ends at the
        // cell's edge.
        const bool bBranch = row < 4;
        EXPECT_EQ(pBox->IsInvisible(), !bBranch);
        const CGUIRect rect = pView->GetCellRect(CGUIViewIndex(0, row));
        // The text field's position is relative to its cell, so the cell's own position is added
        // to get the right edge in the coordinates of the cell rectangle.
        EXPECT_FLOAT_EQ(pObject->GetXPos() + pCell->GetTextField()->GetXPos() + pCell->GetTextField()->GetWidth(),
                        rect.x2);
        if (!bBranch)
        {
            EXPECT_FLOAT_EQ(pCell->GetTextField()->GetWidth(), pObject->GetWidth());
        }
        // 70 % of 12 px, centred on the cell's height.
        EXPECT_NEAR(pBox->GetWidth(), 8.4f, 1e-4f);
        EXPECT_NEAR(pBox->GetHeight(), 8.4f, 1e-4f);
        EXPECT_NEAR(pBox->GetAbsYPos() + pBox->GetHeight() / 2.0f,
                    pObject->GetAbsYPos() + pObject->GetHeight() / 2.0f, 0.5f);
        EXPECT_EQ(pBox->GetCheckBoxLayout(), CGUIBaseCheckBox::ICON_LEFT_CENTERED);
        // Expanded shows the down arrow, collapsed the right one; the
        // pointer brightens either.
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::SELECTED_NORMAL), 28);
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::SELECTED_HIGHLIGHTED), 29);
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::NOT_SELECTED_NORMAL), 26);
        EXPECT_EQ(pBox->GetImage(CGUISelectableImages::NOT_SELECTED_HIGHLIGHTED), 27);
    }
    // A click on the line's arrow folds its key and sub-key away, a second
    // one brings them back.
    CGUICheckBox* pLineBox = cell(2)->GetExpandBox();
    EXPECT_TRUE(pLineBox->IsSelected());
    ClickAt(*pLineBox);
    EXPECT_FALSE(pView->IsRowExpanded(2));
    EXPECT_FALSE(pLineBox->IsSelected());
    EXPECT_TRUE(pView->IsRowHidden(3));
    // Folding reaches every level below the line: the sub-key is hidden although its own parent,
    // the key, was never folded.
    EXPECT_TRUE(pView->IsRowHidden(4));
    EXPECT_FALSE(pView->IsRowHidden(2));
    ClickAt(*pLineBox);
    EXPECT_TRUE(pView->IsRowExpanded(2));
    EXPECT_FALSE(pView->IsRowHidden(3));
    EXPECT_FALSE(pView->IsRowHidden(4));
}

TEST_F(KeyboardEditorDialogTest, OtherExtensionsNeitherWriteNorRead)
{
    // Leaves an unsaved page, which shows below that an ignored save keeps the modified mark and
    // an ignored load keeps the layout.
    Add(0);
    // Covers an existing file, whose content must survive, while new.txt covers one that must not
    // be created.
    MakeFile("keep.txt", "kept");
    Type(Dialog_t::PATH_FIELD_ID, PathOf("keep.txt"), EDITOR);
    Do(qev::KeyboardEditorCmd::SAVE_LAYOUT);
    Type(Dialog_t::PATH_FIELD_ID, PathOf("new.txt"), EDITOR);
    Do(qev::KeyboardEditorCmd::SAVE_LAYOUT);
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.txt")));
    std::ifstream kept(PathOf("keep.txt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_TRUE(m_pDialog->IsModified());
    // The extension is compared with regard to case, so the mixed spelling counts as a foreign
    // one: the page stays and no message box appears.
    Type(Dialog_t::PATH_FIELD_ID, PathOf("layout.Xml"), EDITOR);
    Do(qev::KeyboardEditorCmd::LOAD_LAYOUT);
    EXPECT_EQ(m_pDialog->GetLayout().GetPageCount(), 1u);
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(KeyboardEditorDialogTest, AnUnreadableFileSaysSoAndLeavesNoRowOfTheOldLayout)
{
    BuildSmallLayout();
    // The elements are never closed, so the reader fails partway through.
    MakeFile("broken.xml", "<KeyboardLayout><Version>2</Version><Pages>x");
    Type(Dialog_t::PATH_FIELD_ID, PathOf("broken.xml"), EDITOR);
    Do(qev::KeyboardEditorCmd::LOAD_LAYOUT);
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes[0], "522 T750/T508 [6]");
    EXPECT_EQ(m_pDialog->GetSelection(), Dialog_t::SELECTED_NOTHING);
    // One root row plus one per page the layout now holds, whatever number the failed read left.
    // Old rows would break the sum: with the old page still there it gives 2, while the old tree
    // had 5 rows.
    EXPECT_EQ(Tree().size(), 1u + m_pDialog->GetLayout().GetPageCount());
}

TEST_F(KeyboardEditorDialogTest, NewAsksBeforeDiscardingChanges)
{
    Add(0);
    // Answer 0 keeps the layout and its page; answer 1 further down discards them.
    m_iAnswer = 0;
    Do(qev::KeyboardEditorCmd::ASK_FOR_NEW);
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes[0], "523 T751/T507 [3] [6]");
    EXPECT_EQ(m_pDialog->GetLayout().GetPageCount(), 1u);
    m_iAnswer = 1;
    Do(qev::KeyboardEditorCmd::ASK_FOR_NEW);
    EXPECT_EQ(m_pDialog->GetLayout().GetPageCount(), 0u);
    EXPECT_FALSE(m_pDialog->IsModified());
    // Nothing changed: no question.
    Do(qev::KeyboardEditorCmd::ASK_FOR_NEW);
    // The first two requests each brought up a box, so an unchanged count of 2 proves the third
    // asked nothing.
    EXPECT_EQ(m_Boxes.size(), 2u);
}

TEST_F(KeyboardEditorDialogTest, EscapeClosesTheWindow)
{
    // The layout is untouched here, so this covers closing without unsaved changes only.
    Key(GK_ESCAPE, EDITOR);
    EXPECT_FALSE(IsOpen(EDITOR));
}

} // namespace keyboard_editor_dialog_test
