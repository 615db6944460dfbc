/*
 * Checks how table cells that hold images, check boxes, buttons, combo boxes and text fields place
 * and show their control, and how values pass between that control and the model. Most tests fill
 * the fixture's m_Model, build a plain one-column view, give it a generator where the cell kind or
 * look matters, and attach the model last. They then fetch the control from its cell, change a
 * value on the model's side or the control's, and read the other. Mind the index order: the
 * model's calls take the row first, while CGUIViewIndex takes the column first.
 */
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUICommand.h"
#include "CGUIImage.h"
#include "CGUIViewItemButton.h"
#include "CGUIViewItemCheckBox.h"
#include "CGUIViewItemComboBox.h"
#include "CGUIViewItemGeneratorImage.h"
#include "CGUIViewItemImage.h"
#include "TableTestSupport.h"

namespace
{
// Check-box and button cells in the columns that ask for them.
class MixedGenerator : public CGUIViewItemGeneratorText
{
public:
    enum Kind
    {
        CHECK_BOX,
        BUTTON,
        COMBO_BOX
    };
    explicit MixedGenerator(Kind kind) : m_Kind(kind) {}
    CGUIViewItem* CreateViewItem(CGUITableView* pView, const CGUIViewIndex& index) override
    {
        if (m_Kind == CHECK_BOX)
            return new CGUIViewItemCheckBox(index, pView);
        if (m_Kind == COMBO_BOX)
            return new CGUIViewItemComboBox(index, pView);
        // BUTTON has no test of its own, so a kind added to the enum without a branch above would
        // also come out as a button cell.
        return new CGUIViewItemButton(index, pView);
    }

private:
    Kind m_Kind;
};

class ViewItemTest : public TableTest
{
protected:
    // One column 100 wide and rows 30 high, no gaps and no grid lines, so
    // that a cell is 100 x 30.
    CGUITableView& MakePlainView(Qo_UInt32 uiEditTrigger = 0)
    {
        // The view is made under the test root and kept in m_pView, so the fixture's helpers that
        // read m_pView work on it too. Call this once per test, as a second call would replace the
        // pointer.
        m_pView = new CGUITableView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        m_pView->SetGridLines(false, false);
        m_pView->SetViewItemsGap(0.0f);
        m_pView->SetRowHeight(30.0f);
        m_pView->AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, uiEditTrigger);
        return *m_pView;
    }

    // One editable combo-box cell showing the text; null when the view
    // made another kind of cell.
    CGUIViewItemComboBox* MakeComboCell(const char* text)
    {
        m_Model.AddColumn(Qo_String("Kind"));
        m_Model.AddRow();
        m_Model.SetValue(0, 0, CGUIValue(Qo_String(text), CGUIValue::STRING));
        CGUITableView& view = MakePlainView(CGUITableView::TRIGGER_CLICK);
        // The generator is in place before the model is attached, so that the cell fetched below
        // comes from it and the cast succeeds.
        view.SetColumnViewItemGenerator(0, new MixedGenerator(MixedGenerator::COMBO_BOX));
        view.SetModel(&m_Model);
        return dynamic_cast<CGUIViewItemComboBox*>(view.GetViewItem(CGUIViewIndex(0, 0)));
    }
};
} // namespace

TEST_F(ViewItemTest, ControlsAreFittedOrCentredInTheirCells)
{
    FillLetters(2);
    CGUITableView& view = MakePlainView();
    view.SetModel(&m_Model);
    // Column 0, row 1: the second row is used so that a vertical offset of 30 has to show up in
    // the results. The rectangle reads as left, top, right, bottom, while the geometries below
    // read as x, y, width, height.
    const CGUIRect cell = view.GetCellRect(CGUIViewIndex(0, 1));
    ASSERT_EQ(RectOf(cell), "0,30,100,60");

    // These two items are built on the stack for a cell where the view has its own text item. The
    // view did not make them, so the test has to clear up their controls itself.
    CGUIViewItemImage image(nullptr, CGUIViewIndex(0, 1), &view);
    CGUIViewItemCheckBox box(CGUIViewIndex(0, 1), &view);
    struct Case
    {
        const char* name;
        CGUIViewItem* item;
        float width;
        float height;
        std::string geometry;
    };
    // With the cell at y 30, the 20 x 20 image lands at x (100 - 20) / 2 = 40 and y 30 + (30 - 20)
    // / 2 = 35. An image 120 wide is cut to the cell's 100 and starts at x 0, still centred
    // vertically. The check box stays at the left with y 30 + (30 - 15) / 2 = 37.5. The text
    // ignores its size of 20 x 20 and takes the whole cell.
    const Case cases[] = {
        {"image 20 x 20, centred", &image, 20.0f, 20.0f, "40,35,20,20"},
        {"image wider than the cell, fitted", &image, 120.0f, 20.0f, "0,35,100,20"},
        {"check box 15 x 15, left and centred", &box, 15.0f, 15.0f, "0,37.5,15,15"},
        {"text, filling", view.GetViewItem(CGUIViewIndex(0, 1)), 20.0f, 20.0f, "0,30,100,30"},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pControl = c.item->CreateObject();
        ASSERT_NE(pControl, nullptr) << c.name;
        // The size has to be set before SetGeometry, because the image and check box cells work
        // out their position from it.
        pControl->SetWidth(c.width);
        pControl->SetHeight(c.height);
        c.item->SetGeometry(cell);
        EXPECT_EQ(GeometryOf(pControl), c.geometry) << c.name;
    }
    // The text cell is left out, as it came from the view. ForgetObject follows the delete at once
    // so that the item does not keep a pointer to a dead control.
    for (CGUIViewItem* pItem : {static_cast<CGUIViewItem*>(&image), static_cast<CGUIViewItem*>(&box)})
    {
        delete pItem->GetObject();
        pItem->ForgetObject();
    }
}

TEST_F(ViewItemTest, ImageCellsShowTheValueAsImageWithTheGeneratorsLook)
{
    m_Model.AddColumn(Qo_String("Icon"));
    m_Model.AddRow();
    m_Model.SetValue(0, 0, CGUIValue(-7));
    AddImage(-7, 10, 10);
    AddImage(-8, 10, 10);
    CGUITableView& view = MakePlainView();
    // The 128 must come back as the control's alpha below, which shows that the generator's look
    // reaches the image.
    view.SetColumnViewItemGenerator(0, new CGUIViewItemGeneratorImage(128, false));
    view.SetModel(&m_Model);
    auto* pImage = dynamic_cast<CGUIImage*>(view.GetViewItem(CGUIViewIndex(0, 0))->GetObject());
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetImage(), -7);
    EXPECT_EQ(pImage->GetAlpha(), 128);
    EXPECT_EQ(GeometryOf(pImage), "0,0,100,30");
    // The control fetched earlier is read again without a new lookup, so a changed value has to
    // update the existing image and not replace it.
    m_Model.SetValue(0, 0, CGUIValue(-8));
    EXPECT_EQ(pImage->GetImage(), -8);
    // Image cells offer no editor, even when asked with a valid item that has its control.
    EXPECT_EQ(view.GetGenerators().GetGenerator(CGUIViewIndex(0, 0))->CreateEditor(view.GetViewItem(CGUIViewIndex(0, 0))),
              nullptr);
}

TEST_F(ViewItemTest, CheckBoxCellsCarryTheValueBothWays)
{
    m_Model.AddColumn(Qo_String("On"));
    m_Model.AddRow();
    m_Model.AddRow();
    // Only the second row gets a value. The first stays as AddRow left it and must show as not
    // ticked.
    m_Model.SetValue(1, 0, CGUIValue(true));
    CGUITableView& view = MakePlainView(CGUITableView::TRIGGER_CLICK);
    view.SetColumnViewItemGenerator(0, new MixedGenerator(MixedGenerator::CHECK_BOX));
    view.SetModel(&m_Model);
    auto* pFirst = dynamic_cast<CGUICheckBox*>(view.GetViewItem(CGUIViewIndex(0, 0))->GetObject());
    auto* pSecond = dynamic_cast<CGUICheckBox*>(view.GetViewItem(CGUIViewIndex(0, 1))->GetObject());
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_FALSE(pFirst->IsSelected());
    EXPECT_TRUE(pSecond->IsSelected());
    EXPECT_EQ(GeometryOf(pSecond), "0,37.5,15,15");

    // First from the control to the model, then, with the other row, from the model to the
    // control.
    pFirst->SetSelected(true);
    EXPECT_TRUE(m_Model.GetItemAt(m_Model.GetIndex(0, 0))->GetValue().ToBool());
    m_Model.SetValue(1, 0, CGUIValue(false));
    EXPECT_FALSE(pSecond->IsSelected());

    // A cell that may not be edited goes back to the model's value.
    m_Model.SetItem(0, 0, new CGUIModelItem(CGUIValue(false), false, true));
    // The new item brought the value false in place of the true set earlier, so both the box and
    // the model must still say false after the refused tick.
    pFirst->SetSelected(true);
    EXPECT_FALSE(pFirst->IsSelected());
    EXPECT_FALSE(m_Model.GetItemAt(m_Model.GetIndex(0, 0))->GetValue().ToBool());
}

TEST_F(ViewItemTest, ButtonCellsShowTheValueAndHoldTheirCommand)
{
    // A command without effect is enough here, since the test compares only which object the cell
    // holds and never runs it.
    class NoCommand : public CGUICommand
    {
    public:
        NoCommand() : CGUICommand(0, 0, true) {}
        void Do() override {}
    };
    m_Model.AddColumn(Qo_String("Action"));
    m_Model.AddRow();
    m_Model.SetValue(0, 0, CGUIValue(Qo_String("Go"), CGUIValue::STRING));
    CGUITableView& view = MakePlainView();
    view.SetColumnViewItemGenerator(0, new MixedGenerator(MixedGenerator::BUTTON));
    view.SetModel(&m_Model);
    auto* pItem = dynamic_cast<CGUIViewItemButton*>(view.GetViewItem(CGUIViewIndex(0, 0)));
    ASSERT_NE(pItem, nullptr);
    auto* pButton = dynamic_cast<CGUIButton*>(pItem->GetObject());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "Go");
    EXPECT_EQ(GeometryOf(pButton), "0,0,100,30");
    EXPECT_TRUE(pItem->HandlesEditing());
    // The test keeps its own shared pointer, so the command is still alive for the comparison of
    // the raw pointers.
    NSmartPtr::SharedPtr<CGUICommand> pCommand(new NoCommand());
    pItem->SetCommand(pCommand);
    EXPECT_EQ(pItem->GetCommand().Get(), pCommand.Get());
    m_Model.SetValue(0, 0, CGUIValue(Qo_String("Stop"), CGUIValue::STRING));
    EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), "Stop");
}

TEST_F(ViewItemTest, ComboBoxCellsSelectTheModelsTextAndTakeNewTextsOnlyWhenInserting)
{
    CGUIViewItemComboBox* pItem = MakeComboCell("B");
    ASSERT_NE(pItem, nullptr);
    auto* pBox = dynamic_cast<CGUIComboBox*>(pItem->GetObject());
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(GeometryOf(pBox), "0,0,100,30");
    EXPECT_TRUE(pItem->HandlesEditing());
    // A searching combo box without items has nothing to select.
    ASSERT_EQ(pBox->GetInputActionType(), CGUIComboBox::INPUT_SEARCHED);
    EXPECT_EQ(pBox->GetSelection(), -1);
    ASSERT_TRUE(pItem->AddItem(Qo_String("A"), true));
    ASSERT_TRUE(pItem->AddItem(Qo_String("B"), true));
    // The cell got its text "B" while the list was still empty. Once the items are there it has to
    // look the text up again, and finds it at index 1.
    pItem->UpdateFromModel();
    EXPECT_EQ(pBox->GetSelection(), 1);
    EXPECT_EQ(ToUtf8(pBox->GetSelectionString()), "B");

    struct Case
    {
        const char* name;
        int inputAction;
        const char* value;
        int selection;
        Qo_UInt32 items;
    };
    // The cases build on each other and must keep their order. From "B" at index 1, "A" moves the
    // selection to 0, and "Z" is not found, so 0 stays. In inserting mode "Y" is appended as the
    // third item at index 2, and "B" is then found at 1 with the count still 3.
    const Case cases[] = {
        {"searching, a known text", CGUIComboBox::INPUT_SEARCHED, "A", 0, 2},
        {"searching, an unknown text keeps the selection", CGUIComboBox::INPUT_SEARCHED, "Z", 0, 2},
        {"inserting, an unknown text becomes an item", CGUIComboBox::INPUT_INSERTED, "Y", 2, 3},
        {"inserting, a known text is not added again", CGUIComboBox::INPUT_INSERTED, "B", 1, 3},
    };
    for (const Case& c : cases)
    {
        // The mode goes first, because it decides what the cell does with an unknown text when the
        // new value arrives.
        pBox->SetInputActionType(c.inputAction);
        m_Model.SetValue(0, 0, CGUIValue(Qo_String(c.value), CGUIValue::STRING));
        EXPECT_EQ(pBox->GetSelection(), c.selection) << c.name;
        EXPECT_EQ(pBox->GetNumberOfItems(), c.items) << c.name;
        // Showing the model's value is no edit of it.
        EXPECT_EQ(ModelTexts(0), c.value) << c.name;
    }
}

TEST_F(ViewItemTest, AComboBoxChoiceEditsTheCellUnlessTheCellIsLocked)
{
    CGUIViewItemComboBox* pItem = MakeComboCell("A");
    ASSERT_NE(pItem, nullptr);
    auto* pBox = static_cast<CGUIComboBox*>(pItem->GetObject());
    for (const char* text : {"A", "B", "C"})
        pItem->AddItem(Qo_String(text), true);
    pItem->UpdateFromModel();
    ASSERT_EQ(pBox->GetSelection(), 0);

    // The whole log line including its line break. It must be absent after the permitted choice
    // and present after the refused one, so the two checks together tie it to the lock.
    const std::string prohibited = "ERROR: CGUITableView::ItemEdited: Editing of this value is prohibited. "
                                   "Please check ModelItem and ViewColumn properties.\n";
    pBox->SetSelection(2);
    EXPECT_EQ(ModelTexts(0), "C");
    EXPECT_FALSE(Logged(prohibited));

    // The locked item carries the same text "C" as before, so only the permission to edit changes.
    m_Model.SetItem(0, 0, new CGUIModelItem(CGUIValue(Qo_String("C"), CGUIValue::STRING), false, true));
    // Choosing "B" at index 1 is refused: the model keeps "C", and the box goes back to index 2,
    // where "C" stands.
    pBox->SetSelection(1);
    EXPECT_EQ(ModelTexts(0), "C");
    EXPECT_EQ(pBox->GetSelection(), 2);
    EXPECT_EQ(ToUtf8(pBox->GetSelectionString()), "C");
    EXPECT_TRUE(Logged(prohibited));
}

TEST_F(ViewItemTest, TextCellsTakeTheGeneratorsStyleNormalAndSelected)
{
    FillLetters(1);
    auto* pGenerator = new CGUIViewItemGeneratorText();
    pGenerator->SetBackgroundColor(0xFF010101u);
    // Of the four colours the test reads back the first as the standard colour and the last as the
    // pressed one. The selected style has a single text colour, which must appear for both.
    pGenerator->SetTextColors(0xFF000011u, 0xFF000022u, 0xFF000033u, 0xFF000044u);
    pGenerator->SetFont(TEST_FONT);
    pGenerator->SetSelectedStyle(0xFF0000AAu, 0xFF0000BBu, 0);
    CGUITableView& view = MakePlainView();
    view.SetDefaultViewItemGenerator(pGenerator);
    view.SetModel(&m_Model);
    CGUIViewItem* pItem = view.GetViewItem(CGUIViewIndex(0, 0));
    auto* pField = static_cast<CGUIBaseTextField*>(pItem->GetObject());
    struct Case
    {
        bool selected;
        Qo_UInt32 background;
        Qo_UInt32 standard;
        Qo_UInt32 pressed;
        FontResource_t font;
    };
    // The third case repeats the first, to show that deselecting brings back the normal
    // background, colours and font after the selected style.
    const Case cases[] = {{false, 0xFF010101u, 0xFF000011u, 0xFF000044u, TEST_FONT},
                          {true, 0xFF0000AAu, 0xFF0000BBu, 0xFF0000BBu, 0},
                          {false, 0xFF010101u, 0xFF000011u, 0xFF000044u, TEST_FONT}};
    for (const Case& c : cases)
    {
        // When a fresh cell already has the normal background, the first round leaves SetSelected
        // out and so checks the style the cell was made with. In the third round the background is
        // still 0xFF0000AA, which differs from 0xFF010101, so the cell is deselected.
        if (c.selected || pField->GetBackgroundColor() != c.background)
            pItem->SetSelected(c.selected);
        EXPECT_EQ(pField->GetBackgroundColor(), c.background) << "selected " << c.selected;
        EXPECT_EQ(pField->GetLabel()->GetColor(CGUIText::TEXT_COLOR_STANDARD), c.standard) << "selected " << c.selected;
        EXPECT_EQ(pField->GetLabel()->GetColor(CGUIText::TEXT_COLOR_PRESSED), c.pressed) << "selected " << c.selected;
        EXPECT_EQ(pField->GetLabel()->GetFont(), c.font) << "selected " << c.selected;
    }
    EXPECT_EQ(pField->GetLabel()->GetVerticalAlignment(), CGUIText::V_CENTERED);
    EXPECT_TRUE(pField->IsFocussable());
}

TEST_F(ViewItemTest, TheTextEditorNeedsACellWithAControl)
{
    FillLetters(1);
    CGUITableView& view = MakePlainView();
    view.SetModel(&m_Model);
    // Declared before the item that points to it, so that it is destroyed after that item. It is
    // not handed to the view, which would otherwise hold a pointer to a stack object.
    CGUIViewItemGeneratorText generator;
    EXPECT_EQ(generator.CreateEditor(nullptr), nullptr);
    // The view has a finished cell at this index, but this separate item never had CreateObject
    // called on it, so there is no control to edit and the result must be null, just as for a null
    // item.
    CGUIViewItemText unmade(&generator, CGUIViewIndex(0, 0), &view);
    EXPECT_EQ(generator.CreateEditor(&unmade), nullptr);
}
