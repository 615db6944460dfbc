// The editor's skinned table cells and their generators.

#include "ControlTestSupport.h"

#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListItem.h"
#include "CGUIModelItem.h"
#include "CGUIQuitCmd.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "RemoveUnusedIDCmd.h"
#include "ViewItemButton.h"
#include "ViewItemCheckBox.h"
#include "ViewItemComboBox.h"
#include "ViewItemGeneratorCheckBox.h"
#include "ViewItemGeneratorInputField.h"
#include "ViewItemGeneratorRemoveIDButton.h"
#include "ViewItemGeneratorText.h"
#include "ViewItemIconButton.h"
#include "ViewItemInputField.h"
#include "ViewItemText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Makes the cells that the generator-less items need.
class EditorViewItemTestGenerator : public CGUIViewItemGenerator
{
public:
    // Selects which cell CreateViewItem builds.
    enum Kind
    {
        BUTTON,
        COMBO_BOX
    };
    // The input action matters only for combo boxes; button cells ignore it, hence the default.
    EditorViewItemTestGenerator(Kind kind, Qo_Int32 iInputAction = 0) : m_Kind(kind), m_iInputAction(iInputAction) {}
    CGUIViewItem* CreateViewItem(CGUITableView* pView, const CGUIViewIndex& index) override
    {
        // Each button cell gets a command object of its own, held by a shared pointer that is
        // handed to the item.
        if (m_Kind == BUTTON)
            return new qev::ViewItemButton(index, pView, NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
        return new qev::ViewItemComboBox(index, pView, m_iInputAction);
    }
    CGUIObject* CreateEditor(CGUIViewItem* /*pItem*/) override { return nullptr; }

private:
    Kind m_Kind;
    Qo_Int32 m_iInputAction;
};

class EditorViewItemTest : public ControlTest
{
protected:
    // One column 100 wide, rows 20 high, each row's cell holding the value;
    // the column's cells come from the generator.
    CGUITableView& MakeView(CGUIViewItemGenerator* pGenerator, const std::vector<CGUIValue>& values)
    {
        // The rows are added in the order of the values, so row i holds values[i]. A further call
        // without Reset would add a second column to the same model and drop the pointer to the
        // earlier view.
        m_pModel->AddColumn(Qo_String("Value"));
        for (const CGUIValue& value : values)
            m_pModel->SetItem(m_pModel->AddRow(), 0, new CGUIModelItem(value, true, true));
        m_pView = new CGUITableView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        m_pView->SetRowHeight(20.0f);
        m_pView->AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, CGUITableView::TRIGGER_CLICK);
        // The generator is set before the model, so that the cells for the model's rows are made
        // by it.
        m_pView->SetColumnViewItemGenerator(0, pGenerator);
        m_pView->SetModel(m_pModel.get());
        return *m_pView;
    }
    // A fresh model, and no view.
    void Reset()
    {
        // The old model ends here, while its view still exists, because its end lets go of the
        // view. The view is deleted only afterwards.
        m_pModel = std::make_unique<CGUITableModel>();
        delete m_pView;
        // Clearing the pointer keeps a second Reset harmless, as deleting a null pointer does
        // nothing.
        m_pView = nullptr;
    }
    CGUITableView& MakeView(CGUIViewItemGenerator* pGenerator, const char* text)
    {
        // The braces make a vector with one value, which leads to the overload above and so to a
        // table with a single row.
        return MakeView(pGenerator, {CGUIValue(Qo_String(text), CGUIValue::STRING)});
    }
    template <class TItem>
    TItem* Cell(Qo_UInt32 uiRow = 0) const
    {
        // A view index takes the column first and the row second, the reverse of the model's
        // GetIndex in ModelText. Swapping the two would go unnoticed for row 0 and fail for row 1.
        return dynamic_cast<TItem*>(m_pView->GetViewItem(CGUIViewIndex(0, uiRow)));
    }
    std::string ModelText(Qo_UInt32 uiRow = 0) const
    {
        // Reads the stored item straight from the model, so a test can tell a value that arrived
        // there from one that is only shown in a control.
        return ToUtf8(m_pModel->GetItemAt(m_pModel->GetIndex(uiRow, 0))->GetValue().ToString());
    }
    // A null box gives an empty list instead of a crash, so a failed cast can be passed straight
    // in and shows up where texts are expected.
    static std::vector<std::string> Items(CGUIComboBox* pBox)
    {
        std::vector<std::string> texts;
        for (Qo_UInt32 i = 0; pBox != nullptr && i < pBox->GetNumberOfItems(); ++i)
            texts.push_back(ToUtf8(pBox->GetItem(i)->GetLabel()->GetText()));
        return texts;
    }

    // The model ends before the root: its end lets go of the view, which
    // still stands then.
    std::unique_ptr<CGUITableModel> m_pModel = std::make_unique<CGUITableModel>();
    CGUITableView* m_pView = nullptr;
};

// The rule tested: the names are sorted, but the given first name moves to the front if it is
// among them. Otherwise it is left out altogether.
TEST_F(EditorViewItemTest, ComboBoxItemsAreSortedBehindTheFirstName)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> names;
        const char* first;
        std::vector<std::string> added;
    };
    // For b, a, c with first name c the box lists c, a, b; with x it lists a, b, c and no x.
    // Sorting goes by character code, so capital B comes before small a, and a comes before ab,
    // which it begins.
    const Case cases[] = {
        {"first name among them", {"b", "a", "c"}, "c", {"c", "a", "b"}},
        {"first name not among them", {"b", "a", "c"}, "x", {"a", "b", "c"}},
        {"no first name", {"b", "a", "c"}, "", {"a", "b", "c"}},
        {"a single name", {"z"}, "y", {"z"}},
        {"byte order", {"b", "B", "ab", "a"}, "", {"B", "a", "ab", "b"}},
        {"no names", {}, "a", {}},
    };
    // The table only serves as the view that the items below refer to. Those are built by hand, so
    // that SetItems can be called on a fresh item for each case.
    MakeView(new EditorViewItemTestGenerator(EditorViewItemTestGenerator::COMBO_BOX, 1), "");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Input action 1 gives a box that does not take over the model's text, so the list holds
        // nothing but the names from SetItems.
        qev::ViewItemComboBox item(CGUIViewIndex(0, 0), m_pView, 1);
        std::vector<Qo_String> names;
        for (const char* name : c.names)
            names.push_back(Qo_String(name));
        item.SetItems(names, Qo_String(c.first));
        auto* pBox = dynamic_cast<CGUIComboBox*>(item.GetObject());
        EXPECT_EQ(Items(pBox), c.added);
        for (Qo_UInt32 i = 0; pBox != nullptr && i < pBox->GetNumberOfItems(); ++i)
            EXPECT_EQ(pBox->GetItem(i)->GetSelectedColor(), 0xFF363636u) << i;
        // As the table does: the item lets go of its control before the control goes.
        CGUIObject* pControl = item.GetObject();
        item.ForgetObject();
        delete pControl;
    }
}

// Of the tested input actions 1 makes a searching box, while 0 and 2 both make one that inserts
// what is typed.
TEST_F(EditorViewItemTest, TheComboBoxSearchesOrTakesTypedTexts)
{
    struct Case
    {
        Qo_Int32 iInputAction;
        int expected;
    };
    for (const Case c : {Case{1, CGUIComboBox::INPUT_SEARCHED}, Case{0, CGUIComboBox::INPUT_INSERTED},
                         Case{2, CGUIComboBox::INPUT_INSERTED}})
    {
        SCOPED_TRACE(c.iInputAction);
        MakeView(new EditorViewItemTestGenerator(EditorViewItemTestGenerator::COMBO_BOX, c.iInputAction), "typed");
        auto* pBox = dynamic_cast<CGUIComboBox*>(Cell<qev::ViewItemComboBox>()->GetObject());
        ASSERT_NE(pBox, nullptr);
        // A searching box stays empty until it is given items. An inserting one starts with one
        // entry, the text "typed" from the model.
        EXPECT_EQ(pBox->GetInputActionType(), c.expected);
        // Only a combo box that takes typed texts has the model's text.
        EXPECT_EQ(Items(pBox).size(), c.expected == CGUIComboBox::INPUT_INSERTED ? 1u : 0u);
        // Each case needs its own model and view, since the input action is passed on when the
        // cell is made.
        Reset();
    }
}

TEST_F(EditorViewItemTest, ASelectedTextCellHasTheDarkBackground)
{
    // The test keeps the generator's pointer although the view now uses it, because CreateEditor
    // is called on it further down.
    auto* pGenerator = new qev::ViewItemGeneratorText();
    pGenerator->SetFont(TEST_FONT);
    MakeView(pGenerator, {CGUIValue(Qo_String("first"), CGUIValue::STRING), CGUIValue(Qo_String("second"),
                                                                                         CGUIValue::STRING)});
    // Row 1 is used so that a cell wrongly bound to the first row would show "first" and fail.
    auto* pItem = Cell<qev::ViewItemText>(1);
    ASSERT_NE(pItem, nullptr);
    auto* pField = dynamic_cast<CGUIBaseTextField*>(pItem->GetObject());
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(ToUtf8(pField->GetLabel()->GetText()), "second");
    EXPECT_EQ(pField->GetLabel()->GetFont(), TEST_FONT);
    EXPECT_EQ(pField->GetLabel()->GetVerticalAlignment(), CGUIText::V_CENTERED);
    EXPECT_EQ(pField->GetLabel()->GetHorizontalAlignment(), CGUIText::H_LEFT);
    // Zero is the background of a cell that is not selected, and the colour it must return to once
    // the selection is cleared.
    EXPECT_EQ(pField->GetBackgroundColor(), 0u);

    // The selection is changed through the view, so the checks cover the way from the table to the
    // control that the cell already has.
    ASSERT_TRUE(m_pView->SelectRow(1));
    EXPECT_EQ(pField->GetBackgroundColor(), 0xFF363636u);
    m_pView->ClearSelection(true);
    EXPECT_EQ(pField->GetBackgroundColor(), 0u);
    // The cell is its own editor.
    EXPECT_TRUE(pItem->HandlesEditing());
    EXPECT_EQ(pGenerator->CreateEditor(pItem), nullptr);

    // Without a generator the cell still shows its value.
    qev::ViewItemText plain(nullptr, CGUIViewIndex(0, 0), m_pView);
    // Without a generator InitObject leaves the item with no control. The first SetValue makes
    // one, so a caller must expect null between the two calls.
    plain.InitObject();
    EXPECT_EQ(plain.GetObject(), nullptr);
    plain.SetValue(CGUIValue(Qo_String("shown"), CGUIValue::STRING));
    ASSERT_NE(plain.GetObject(), nullptr);
    EXPECT_EQ(ToUtf8(static_cast<CGUIBaseTextField*>(plain.GetObject())->GetLabel()->GetText()), "shown");
}

TEST_F(EditorViewItemTest, AnInputFieldCellEditsItsModelValue)
{
    auto* pGenerator = new qev::ViewItemGeneratorInputField();
    pGenerator->SetFont(TEST_FONT);
    MakeView(pGenerator, "old");
    auto* pItem = Cell<qev::ViewItemInputField>();
    ASSERT_NE(pItem, nullptr);
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pItem->GetObject());
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(ToUtf8(pField->GetText()), "old");
    EXPECT_EQ(pField->GetTextObject()->GetFont(), TEST_FONT);
    EXPECT_EQ(pGenerator->CreateEditor(pItem), nullptr);

    // The text is set on the control and then the focus is taken away, which ends the edit. The
    // model is read directly afterwards, so the new text must have travelled from the field back
    // to its item.
    pField->SetText(Qo_String("new"));
    pField->LoseFocus();
    EXPECT_EQ(ModelText(), "new");
}

// A number typed into a cell and taken with Return, which the model keeps
// with its decimals, as the attribute window does: the value, longer than
// its cell, shows from its start.
class DecimalsView : public CGUITableView
{
public:
    using CGUITableView::CGUITableView;
    void ItemEdited(const CGUIViewIndex& index, const CGUIValue& value) override
    {
        // The base class deals with the edit first. The item is then replaced by one with
        // decimals, so "5" would end up as "5.000000". In the other order the base's handling
        // could follow the replacement.
        CGUITableView::ItemEdited(index, value);
        GetModel()->SetItem(index.row, index.column,
                            new CGUIModelItem(CGUIValue(value.ToString() + Qo_String(".000000"), CGUIValue::STRING),
                                              true, true));
    }
};

TEST_F(EditorViewItemTest, ANumberTakenWithReturnShowsFromItsStartWhenLongerThanItsCell)
{
    m_pModel->AddColumn(Qo_String("Value"));
    m_pModel->SetItem(m_pModel->AddRow(), 0, new CGUIModelItem(CGUIValue(Qo_String("0"), CGUIValue::STRING), true, true));
    // The steps of MakeView are repeated here because that method creates a plain table view, and
    // this test needs the overridden ItemEdited.
    m_pView = new DecimalsView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
    m_pView->SetRowHeight(20.0f);
    m_pView->AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, CGUITableView::TRIGGER_CLICK);
    auto* pGenerator = new qev::ViewItemGeneratorInputField();
    pGenerator->SetFont(TEST_FONT);
    m_pView->SetColumnViewItemGenerator(0, pGenerator);
    m_pView->SetModel(m_pModel.get());
    auto* pItem = Cell<qev::ViewItemInputField>();
    ASSERT_NE(pItem, nullptr);
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pItem->GetObject());
    ASSERT_NE(pField, nullptr);
    // The events below are sent without naming a target, so the field has to be clicked first to
    // receive them.
    ClickCentre(*pField);
    // The field starts with "0" from the model; left in place, it would become part of the typed
    // number.
    pField->SetText(Qo_String());
    for (const char c : std::string("100000000"))
        Send(new CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, c, 0));
    // This key press stands for Return and makes the field hand over its text, which leads to
    // DecimalsView::ItemEdited.
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_ACTION));
    Refresh();
    // Nine digits, the point and six decimals make 16 characters. The model and the field must
    // both hold them before the position of the text says anything.
    ASSERT_EQ(ModelText(), "100000000.000000");
    ASSERT_EQ(ToUtf8(pField->GetText()), "100000000.000000");
    CGUIEditableText& text = *pField->GetEdit()->GetEditableText();
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    text.GetSingleLineSize(fWidth, fHeight);
    // A text that fits would begin at 0 anyway. Only one wider than the edit area can show whether
    // the view was left scrolled to its end.
    ASSERT_GT(fWidth, pField->GetEdit()->GetWidth()) << "the value fits its cell";
    // Zero means the text is not shifted, so its first digit is visible.
    EXPECT_EQ(text.GetTextXPos(), 0.0f);
}

// The flag given to the generator decides whether the box is disabled. In both cases the model's
// value must still show, so a disabled box is selected too.
TEST_F(EditorViewItemTest, ACheckBoxGeneratorMakesDisabledOrEnabledCells)
{
    for (const bool bDisabled : {true, false})
    {
        SCOPED_TRACE(bDisabled);
        MakeView(new qev::ViewItemGeneratorCheckBox(bDisabled), {CGUIValue(true)});
        auto* pItem = Cell<qev::ViewItemCheckBox>();
        ASSERT_NE(pItem, nullptr);
        auto* pBox = dynamic_cast<CGUICheckBox*>(pItem->GetObject());
        ASSERT_NE(pBox, nullptr);
        EXPECT_TRUE(pBox->IsSelected());
        EXPECT_EQ(pBox->IsDisabled(), bDisabled);
        Reset();
    }
}

// The label comes from the model's value and the command from the item. Button and item must point
// to the same command object, not to equal ones.
TEST_F(EditorViewItemTest, AButtonCellIsLabelledByItsValueAndCarriesItsCommand)
{
    MakeView(new EditorViewItemTestGenerator(EditorViewItemTestGenerator::BUTTON), "Remove");
    auto* pItem = Cell<qev::ViewItemButton>();
    ASSERT_NE(pItem, nullptr);
    auto* pButton = dynamic_cast<CGUIButton*>(pItem->GetObject());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "Remove");
    ASSERT_FALSE(pItem->GetCommand().IsNull());
    EXPECT_EQ(pButton->GetCommand(), pItem->GetCommand().Get());
}

TEST_F(EditorViewItemTest, EveryRemoveButtonRemovesTheIDOfItsOwnRow)
{
    // Two rows are needed: with one, a command bound to the wrong row could not be told from a
    // right one.
    MakeView(new qev::ViewItemGeneratorRemoveIDButton(), {CGUIValue(Qo_String("IMG_A"), CGUIValue::STRING),
                                                          CGUIValue(Qo_String("IMG_B"), CGUIValue::STRING)});
    for (Qo_UInt32 row = 0; row < 2; ++row)
    {
        SCOPED_TRACE(row);
        auto* pItem = Cell<qev::ViewItemIconButton>(row);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->GetIcon(), 520);
        auto* pCommand = dynamic_cast<qev::RemoveUnusedIDCmd*>(pItem->GetCommand().Get());
        ASSERT_NE(pCommand, nullptr);
        EXPECT_EQ(pCommand->GetTableView(), m_pView);
        // The command knows its row through the item it points to. Comparing it with the item
        // fetched for this row proves that the rows do not share a command.
        EXPECT_EQ(pCommand->GetItem(), pItem);
        EXPECT_EQ(pCommand->GetMode(), 0);
        auto* pButton = dynamic_cast<CGUIIconButton*>(pItem->GetObject());
        ASSERT_NE(pButton, nullptr);
        // The button must carry the very command checked above; otherwise a click would run
        // something else.
        EXPECT_EQ(pButton->GetCommand(), pCommand);
        // The icon alone: the row's name is not written over it.
        EXPECT_TRUE(pButton->GetLabel() == nullptr || pButton->GetLabel()->GetText().IsEmpty());
    }
}

} // namespace
