// The cells that only the attribute view uses: the group expander, the
// colour setting and the buttons of a repeated entry.

#include "ControlTestSupport.h"

#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIInputField.h"
#include "CGUIModelItem.h"
#include "CGUIQuitCmd.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIViewItemGenerator.h"
#include "CGUIText.h"
#include "ToolTip.h"
#include "ViewItemColorSetting.h"
#include "ViewItemRepetitionControlContainer.h"
#include "ViewItemTreeControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace attribute_cell_item_test
{
using Command_t = NSmartPtr::SharedPtr<CGUICommand>;

// Makes every cell of the column with the given maker.
class CellMaker : public CGUIViewItemGenerator
{
public:
    using Make_t = std::function<CGUIViewItem*(CGUITableView*, const CGUIViewIndex&)>;
    // The maker is moved in and kept as long as the generator lives, so whatever a lambda captures
    // by reference must still exist whenever the view asks for a cell.
    explicit CellMaker(Make_t make) : m_Make(std::move(make)) {}
    CGUIViewItem* CreateViewItem(CGUITableView* pView, const CGUIViewIndex& index) override
    {
        return m_Make(pView, index);
    }
    // The cells tested here work through the control they hold, so no separate editor object is
    // offered.
    CGUIObject* CreateEditor(CGUIViewItem* /*pItem*/) override { return nullptr; }

private:
    Make_t m_Make;
};

class AttributeCellItemTest : public ControlTest
{
protected:
    static constexpr float COLUMN_WIDTH = 120.0f;
    static constexpr float ROW_HEIGHT = 28.0f;

    // One column 120 wide and one row 28 high holding the value.
    CGUITableView& MakeView(CellMaker::Make_t make, const CGUIValue& value)
    {
        // The column comes first because the item goes into column 0. AddRow then yields the
        // number of the new row, which SetItem takes directly as its row.
        m_pModel->AddColumn(Qo_String("Value"));
        m_pModel->SetItem(m_pModel->AddRow(), 0, new CGUIModelItem(value, true, true));
        // The fixture keeps the view by raw pointer and has no destructor that deletes it; the
        // view is made as a child of the root object. A test that needs a second view must delete
        // this one itself.
        m_pView = new CGUITableView(Root(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        m_pView->SetRowHeight(ROW_HEIGHT);
        m_pView->AddColumn(0, COLUMN_WIDTH, 10.0f, CGUITableView::TRIGGER_CLICK, CGUITableView::TRIGGER_CLICK);
        // The generator is put in place before the model is set, so that the cells made for the
        // model's row come from the maker.
        m_pView->SetColumnViewItemGenerator(0, new CellMaker(std::move(make)));
        m_pView->SetModel(m_pModel.get());
        return *m_pView;
    }
    // The cell's width: the column's, less the gaps between cells.
    float CellWidth() const
    {
        // Asking the view for the cell's rectangle, instead of using COLUMN_WIDTH, keeps the
        // expectations right whatever gap the view leaves between cells.
        const CGUIRect cell = m_pView->GetCellRect(CGUIViewIndex(0, 0));
        return cell.x2 - cell.x1;
    }
    template <class TItem>
    TItem* Cell() const
    {
        // The result is null when the cell holds another type of item, which the tests can turn
        // into a failed assertion.
        return dynamic_cast<TItem*>(m_pView->GetViewItem(CGUIViewIndex(0, 0)));
    }

    // The model ends before the root: its end lets go of the view.
    std::unique_ptr<CGUITableModel> m_pModel = std::make_unique<CGUITableModel>();
    CGUITableView* m_pView = nullptr;
};

// The model value true stands for a collapsed group and shows as a selected box. The test checks
// the box's size and its images, then changes the value and looks at the same box again.
TEST_F(AttributeCellItemTest, TheExpanderIsASmallArrowThatIsSetWhileItsGroupIsCollapsed)
{
    MakeView([](CGUITableView* pView, const CGUIViewIndex& index) { return new qev::ViewItemTreeControl(index, pView); },
             CGUIValue(true));
    auto* pBox = dynamic_cast<CGUICheckBox*>(Cell<qev::ViewItemTreeControl>()->GetObject());
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetWidth(), 12.0f);
    EXPECT_EQ(pBox->GetHeight(), 12.0f);
    EXPECT_TRUE(pBox->IsSelected());
    struct Case
    {
        CGUISelectableImages::Slot_t slot;
        ImageResource_t image;
    };
    // The ten slots share four images. Focussed, highlighted and pressed use one, normal and
    // grayed out another, and selection picks the pair: a pressed arrow is 27 while selected and
    // 29 while not, a normal one 26 or 28.
    const Case cases[] = {{CGUISelectableImages::SELECTED_FOCUSSED, 27},   {CGUISelectableImages::SELECTED_HIGHLIGHTED, 27},
                          {CGUISelectableImages::SELECTED_PRESSED, 27},    {CGUISelectableImages::SELECTED_NORMAL, 26},
                          {CGUISelectableImages::SELECTED_GRAYED_OUT, 26}, {CGUISelectableImages::NOT_SELECTED_FOCUSSED, 29},
                          {CGUISelectableImages::NOT_SELECTED_HIGHLIGHTED, 29}, {CGUISelectableImages::NOT_SELECTED_PRESSED, 29},
                          {CGUISelectableImages::NOT_SELECTED_NORMAL, 28},   {CGUISelectableImages::NOT_SELECTED_GRAYED_OUT, 28}};
    for (const Case& c : cases)
        EXPECT_EQ(pBox->GetImage(c.slot), c.image) << c.slot;
    // The change goes through the model, not the box. Since pBox is the pointer fetched earlier,
    // the check also shows that the existing control is updated in place.
    m_pModel->SetValue(0, 0, CGUIValue(false));
    EXPECT_FALSE(pBox->IsSelected());
}

TEST_F(AttributeCellItemTest, TheColourSettingHoldsAGrayedFieldAndTheTwoPickerButtons)
{
    // The commands are never run. They are two separate objects so that comparing pointers further
    // down would reveal buttons with swapped commands.
    const Command_t color(new CGUIQuitCmd());
    const Command_t property(new CGUIQuitCmd());
    MakeView(
        [&](CGUITableView* pView, const CGUIViewIndex& index) {
            // The commands are captured by reference, so this maker may only be called while the
            // test body runs.
            return new qev::ViewItemColorSetting(nullptr, index, pView, color, property);
        },
        CGUIValue(Qo_String("0xFF112233"), CGUIValue::STRING));
    auto* pCell = Cell<qev::ViewItemColorSetting>();
    ASSERT_NE(pCell, nullptr);
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pCell->GetObject());
    ASSERT_NE(pComposite, nullptr);
    // Made as wide as the column, then fitted into the cell: the field and
    // the buttons keep their places to its right edge.
    const float fWidth = CellWidth();
    // The field gets the cell's width less 42, so a cell wider than 50 leaves it more than 8. A
    // narrower cell would make the places checked below meaningless.
    ASSERT_GT(fWidth, 50.0f);
    EXPECT_EQ(pComposite->GetWidth(), fWidth);
    EXPECT_EQ(pComposite->GetHeight(), ROW_HEIGHT);
    ASSERT_EQ(pComposite->GetChildCount(), 3u);

    CGUIBaseInputField* pField = pCell->GetInputField();
    ASSERT_NE(pField, nullptr);
    // The field is the composite's first child; the table further down relies on this by looking
    // for the buttons at 1 and 2.
    EXPECT_EQ(pComposite->GetChild(0), pField);
    EXPECT_EQ(pField->GetXPos(), 0.0f);
    // The 42 taken from the field is room for two buttons 20 wide with a gap of 1 before each: 1 +
    // 20 + 1 + 20.
    EXPECT_EQ(pField->GetWidth(), fWidth - 42.0f);
    EXPECT_EQ(pField->GetHeight(), ROW_HEIGHT);
    EXPECT_TRUE(pField->IsGrayedOut());
    EXPECT_EQ(ToUtf8(pField->GetText()), "0xFF112233");

    struct Case
    {
        Qo_UInt32 child;
        ObjectHandle_t id;
        const char* label;
        float x;
        Qo_Int32 toolTip;
        CGUICommand* pCommand;
    };
    // In a cell 120 wide the field would end at 78, the first button would run from 79 to 99 and
    // the second from 100 to 120, flush with the right edge.
    const Case cases[] = {{1, 762, "V", fWidth - 42.0f + 1.0f, 237, color.Get()},
                          {2, 763, "P", fWidth - 42.0f + 22.0f, 238, property.Get()}};
    for (const Case& c : cases)
    {
        auto* pButton = dynamic_cast<CGUIButton*>(pComposite->GetChild(c.child));
        ASSERT_NE(pButton, nullptr) << c.label;
        EXPECT_EQ(pButton->GetObjectID(), c.id);
        EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), c.label);
        EXPECT_EQ(pButton->GetXPos(), c.x) << c.label;
        EXPECT_EQ(pButton->GetWidth(), 20.0f) << c.label;
        EXPECT_EQ(pButton->GetCommand(), c.pCommand) << c.label;
        // Tooltips are looked up by object ID, not through the button, so the IDs checked above
        // are also what ties each text to its button.
        EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(c.id), c.toolTip);
    }

    // A new model value reaches the field.
    m_pModel->SetValue(0, 0, CGUIValue(Qo_String("0xFF445566"), CGUIValue::STRING));
    EXPECT_EQ(ToUtf8(pField->GetText()), "0xFF445566");
}

// The remove button is part of each case, while the up and down buttons appear only with their
// flags. The loop builds a whole table per case and checks number, place, label and command of the
// buttons.
TEST_F(AttributeCellItemTest, TheRepetitionButtonsFollowTheFlags)
{
    using Container = qev::ViewItemRepetitionControlContainer;
    struct Place
    {
        float x, y, width, height;
    };
    // With rows 28 high, remove is a 28 by 28 square at the left. Up and down share the next
    // square, up taking y 0 to 14 and down y 14 to 28. Each keeps its half when the other is
    // absent.
    const Place removePlace{0.0f, 0.0f, ROW_HEIGHT, ROW_HEIGHT};
    const Place downPlace{ROW_HEIGHT, ROW_HEIGHT / 2.0f, ROW_HEIGHT, ROW_HEIGHT / 2.0f};
    const Place upPlace{ROW_HEIGHT, 0.0f, ROW_HEIGHT, ROW_HEIGHT / 2.0f};
    struct Case
    {
        Qo_UInt32 flags;
        bool down;
        bool up;
    };
    const Case cases[] = {{Container::BUTTON_REMOVE, false, false},
                          {Container::BUTTON_REMOVE | Container::BUTTON_UP, false, true},
                          {Container::BUTTON_REMOVE | Container::BUTTON_DOWN, true, false},
                          {Container::BUTTON_REMOVE | Container::BUTTON_UP | Container::BUTTON_DOWN, true, true}};
    const auto expectPlace = [](CGUIButton* pButton, const Place& place, const char* label, Qo_UInt32 flags) {
        // A fatal assertion needs a function without a return value, which this lambda is. It
        // leaves the lambda only, not the test around it.
        ASSERT_NE(pButton, nullptr) << label << " " << flags;
        EXPECT_EQ(ToUtf8(pButton->GetLabel()->GetText()), label);
        EXPECT_EQ(pButton->GetXPos(), place.x) << label << " " << flags;
        EXPECT_EQ(pButton->GetYPos(), place.y) << label << " " << flags;
        EXPECT_EQ(pButton->GetWidth(), place.width) << label << " " << flags;
        EXPECT_EQ(pButton->GetHeight(), place.height) << label << " " << flags;
    };
    for (const Case& c : cases)
    {
        // Three separate commands per case let the pointer checks tell which command ended up on
        // which button.
        const Command_t remove(new CGUIQuitCmd());
        const Command_t down(new CGUIQuitCmd());
        const Command_t up(new CGUIQuitCmd());
        MakeView(
            [&](CGUITableView* pView, const CGUIViewIndex& index) {
                return new Container(index, pView, c.flags, remove, down, up);
            },
            CGUIValue(Qo_String("o"), CGUIValue::STRING));
        Container* pCell = Cell<Container>();
        ASSERT_NE(pCell, nullptr);
        auto* pComposite = dynamic_cast<CGUICompositeObject*>(pCell->GetObject());
        ASSERT_NE(pComposite, nullptr);
        EXPECT_EQ(pComposite->GetWidth(), CellWidth());
        EXPECT_EQ(pComposite->GetHeight(), ROW_HEIGHT);
        // The remove button counts as one and each flagged arrow adds one: remove alone gives 1
        // child, all three flags give 3.
        EXPECT_EQ(pComposite->GetChildCount(), 1u + (c.down ? 1u : 0u) + (c.up ? 1u : 0u)) << c.flags;
        expectPlace(pCell->GetRemoveButton(), removePlace, "-", c.flags);
        EXPECT_EQ(pCell->GetRemoveButton()->GetCommand(), remove.Get());
        // An arrow that was not asked for has to be null, not merely hidden.
        EXPECT_EQ(pCell->GetDownButton() != nullptr, c.down) << c.flags;
        EXPECT_EQ(pCell->GetUpButton() != nullptr, c.up) << c.flags;
        if (c.down)
        {
            expectPlace(pCell->GetDownButton(), downPlace, "v", c.flags);
            EXPECT_EQ(pCell->GetDownButton()->GetCommand(), down.Get());
        }
        if (c.up)
        {
            expectPlace(pCell->GetUpButton(), upPlace, "^", c.flags);
            EXPECT_EQ(pCell->GetUpButton()->GetCommand(), up.Get());
        }
        // The marker is not shown: a new value leaves the buttons as they are.
        m_pModel->SetValue(0, 0, CGUIValue(Qo_String("-"), CGUIValue::STRING));
        // The same composite pointer as before the change means that the control was not rebuilt
        // for the new value.
        EXPECT_EQ(pCell->GetObject(), pComposite);

        // A fresh model and view for the next case; the cell forgets its
        // buttons with its control.
        m_pModel = std::make_unique<CGUITableModel>();
        // The old model has just ended while the view still stood, as its end lets go of the view.
        // Deleting the view first would leave that model with a view that is gone.
        delete m_pView;
        m_pView = nullptr;
    }
}

} // namespace attribute_cell_item_test
