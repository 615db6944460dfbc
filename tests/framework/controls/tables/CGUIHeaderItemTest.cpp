/*
 * Checks a table's column header: how marking it sorted picks the direction, how dragging the grip
 * at its right edge changes the column's width, and what it shows and draws. The tests fill the
 * model first and then take the header from the view that MakeView builds over it. The resize
 * tests call the header's pointer methods directly, in the order press, drag, end of drag.
 */
#include "CGUIHeaderItem.h"
#include "TableTestSupport.h"

namespace
{
class HeaderItemTest : public TableTest
{
};
} // namespace

TEST_F(HeaderItemTest, SortingTrueTurnsTheDirectionAndFalseKeepsIt)
{
    FillLetters(1);
    CGUIHeaderItem* pHeader = MakeView().GetHeaderItem(0);
    struct Case
    {
        bool sorted;
        bool expectedSorted;
        bool expectedAscending;
    };
    // The steps run on one header, so each starts from the state the last one left. A header that
    // becomes sorted starts ascending whatever its old direction: step 6 leaves it unsorted and
    // descending, and step 7 gives ascending.
    const Case cases[] = {{true, true, true},   {true, true, false}, {true, true, true},  {false, false, true},
                          {true, true, true},   {true, true, false}, {false, false, false}, {true, true, true}};
    int step = 0;
    for (const Case& c : cases)
    {
        pHeader->SetSorted(c.sorted);
        EXPECT_EQ(pHeader->IsSorted(), c.expectedSorted) << "step " << step;
        EXPECT_EQ(pHeader->IsAscending(), c.expectedAscending) << "step " << step;
        ++step;
    }
}

TEST_F(HeaderItemTest, OnlyADragFromTheGripResizesTheColumn)
{
    FillLetters(1);
    CGUITableView& view = MakeView();
    CGUIHeaderItem* pHeader = view.GetHeaderItem(0);
    Refresh();
    // Column 0 with vertical grid lines: 50 + 2 px wide, at the view's x 10.
    const float fRight = pHeader->GetCurrentAbsXPos() + pHeader->GetWidth();
    ASSERT_EQ(fRight, 62.0f);
    struct Case
    {
        const char* name;
        float press;
        float dx;
        float expectedWidth;
    };
    // The grip is the last 5 px, x 57 to 62, its start included. A press at 60 dragged by 8 gives
    // 50 + 8 = 58; a press at 56 misses the grip and the width stays 50.
    const Case cases[] = {
        {"inside the grip, wider", fRight - 2.0f, 8.0f, 58.0f},
        {"at the grip's start, narrower", fRight - 5.0f, -6.0f, 44.0f},
        {"left of the grip", fRight - 6.0f, 8.0f, 50.0f},
        {"below the minimum", fRight - 1.0f, -45.0f, 50.0f},
    };
    for (const Case& c : cases)
    {
        view.SetColumnWidth(0, 50.0f, true);
        Refresh();
        EXPECT_TRUE(pHeader->DoButtonDown(c.press, 15.0f)) << c.name;
        EXPECT_FALSE(pHeader->DoDrag(c.dx, 0.0f, c.press + c.dx, 15.0f)) << c.name;
        EXPECT_EQ(view.GetColumnWidth(0), c.expectedWidth) << c.name;
        EXPECT_TRUE(pHeader->DoDragEnd(c.press + c.dx, 15.0f)) << c.name;
        EXPECT_EQ(pHeader->GetResizeAnchor(), -1.0f) << c.name;
    }
}

TEST_F(HeaderItemTest, APointerFarFromTheAnchorStopsTheResize)
{
    FillLetters(1);
    CGUITableView& view = MakeView();
    CGUIHeaderItem* pHeader = view.GetHeaderItem(0);
    Refresh();
    const float fPress = pHeader->GetCurrentAbsXPos() + pHeader->GetWidth() - 1.0f;
    pHeader->DoButtonDown(fPress, 15.0f);
    // Half the item's width (26) away is too far.
    pHeader->DoDrag(5.0f, 0.0f, fPress + 27.0f, 15.0f);
    EXPECT_EQ(view.GetColumnWidth(0), 50.0f);
    // The refused drag left the resize alive: this one, 5 px from the press at 61, counts, and the
    // anchor moves along to 66.
    pHeader->DoDrag(5.0f, 0.0f, fPress + 5.0f, 15.0f);
    EXPECT_EQ(view.GetColumnWidth(0), 55.0f);
    EXPECT_EQ(pHeader->GetResizeAnchor(), fPress + 5.0f);
}

TEST_F(HeaderItemTest, TheHeaderShowsTheModelsNameOrTextAndImage)
{
    m_Model.AddColumn(Qo_String("Name"));
    m_Model.AddColumn(ImageResource_t(-5));
    AddImage(-5, 12, 8);
    CGUITableView& view = MakeView();
    EXPECT_EQ(ToUtf8(view.GetHeaderItem(0)->GetLabel()->GetText()), "Name");
    EXPECT_EQ(view.GetHeaderItem(0)->GetHeaderImage(), 0);
    EXPECT_EQ(view.GetHeaderItem(1)->GetHeaderImage(), -5);
    EXPECT_EQ(view.GetHeaderItem(0)->GetLabel()->GetTextXPos(), 3.0f);
    EXPECT_EQ(view.GetHeaderItem(1)->GetLabel()->GetTextXPos(), 2.0f);
}

TEST_F(HeaderItemTest, DrawingAddsTheImageTheGripAndTheSortIndicator)
{
    m_Model.AddColumn(ImageResource_t(-5));
    m_Model.AddColumn(Qo_String("Other"));
    AddImage(-5, 12, 8);
    AddImage(-6, 6, 4);
    CGUITableView& view = MakeView();
    view.SetSortImages(-6, -7);
    view.SetGridLineColor(0xFF112233u);
    CGUIHeaderItem* pHeader = view.GetHeaderItem(0);
    pHeader->SetSorted(true);
    EnterStates(*pHeader, {STATE_HIGHLIGHTED});
    Draw(*pHeader);
    // The item covers x 10..62 and y 10..30.
    const std::vector<std::string> drawing = m_Gfx.Drawing();
    const auto has = [&drawing](const std::string& call) {
        return std::find(drawing.begin(), drawing.end(), call) != drawing.end();
    };
    // The image is centred across the item, 10 + (52 - 12) / 2 = 30, and stands at its top.
    EXPECT_TRUE(has("Blit -5,0,0,12,8,30,10,12,8,255,0,0.5,0.5")) << ::testing::PrintToString(drawing);
    EXPECT_TRUE(has("Color ff112233")) << ::testing::PrintToString(drawing);
    EXPECT_TRUE(has("FilledRect 57,10,62,30")) << ::testing::PrintToString(drawing);
    // The indicator ends where the grip begins, 51 + 6 = 57, and is centred in the height, 10 +
    // (20 - 4) / 2 = 18.
    EXPECT_TRUE(has("Blit -6,0,0,6,4,51,18,6,4,255,0,0.5,0.5")) << ::testing::PrintToString(drawing);
}
