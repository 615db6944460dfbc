/*
 * Checks how the grid, list and reposition layouters arrange the children of a composite, and how
 * they are written to and read from XML. The layout tests attach a layouter to the fixture's
 * control tree, trigger a layout by a parent resize or a direct DoLayout call, and compare the
 * resulting positions and sizes. The streaming tests use layouters that belong to no control and
 * pass them through WritePart and ReadPart. There the outer class version decides whether the
 * shared group part stands before or after the layouter's own values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIException.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterReposition.h"
#include "CGUIObject.h"
#include "GeometryTestSupport.h"
#include "CGUIStandardFactory.h"
#include "CGUITrace.h"
#include "LayouterClassID.h"
#include "LogCapture.h"
#include "PartStreamTestSupport.h"

namespace
{

// A 320 x 240 parent holding a composite with three 40 x 40 children.
class GroupLayouterTest : public ::testing::Test
{
protected:
    // The group is built with m_pParent.get(), so m_pParent must stay declared before m_pGroup:
    // members are initialised in declaration order. Only the parent sits in a smart pointer; the
    // group and the children are created with their parent control and are not deleted here.
    GroupLayouterTest()
        : m_pParent(std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 320.0f, 240.0f, 1)),
          m_pGroup(new CGUICompositeObject(m_pParent.get(), 10.0f, 10.0f, 100.0f, 100.0f, 2))
    {
        // All three children start at the same place (3, 3), so a child still found there was not
        // arranged. Their IDs are 10, 11 and 12.
        for (int i = 0; i < 3; ++i)
            m_pChildren[i] = new CGUIObject(m_pGroup, 3.0f, 3.0f, 40.0f, 40.0f, 10 + i);
    }

    // Declared first, so it is constructed before the controls and destroyed after them.
    CTestGfxWrap m_Gfx;
    std::unique_ptr<CGUICompositeObject> m_pParent;
    CGUICompositeObject* m_pGroup;
    CGUIObject* m_pChildren[3];
};

TEST_F(GroupLayouterTest, AListTakingOverItsParentFollowsTheParentsResize)
{
    // The constructor alone attaches the list to the group and, with the take-over flag true,
    // already grows it from 100 x 100 to the parent's 320 x 240; no DoLayout call is needed.
    auto* pList = new CGUILayouterList(m_pGroup, CGUILayoutUtils::LIST_ALIGN_VERTICAL, true);
    EXPECT_TRUE(pList->IsDrivenByParent());
    EXPECT_TRUE(pList->IsGroupLayouter());
    EXPECT_TRUE(m_pGroup->GetWidth() == 320 && m_pGroup->GetHeight() == 240) << Describe(*m_pGroup);

    // Only the parent is touched from here on. The group must follow both changes and lie at (0,
    // 0) instead of its original (10, 10).
    m_pParent->SetWidth(640.0f);
    m_pParent->SetHeight(480.0f);
    EXPECT_TRUE(m_pGroup->GetXPos() == 0 && m_pGroup->GetYPos() == 0 && m_pGroup->GetWidth() == 640 &&
                m_pGroup->GetHeight() == 480)
        << Describe(*m_pGroup);
    // The children are 40 high and stacked without a gap, which gives 0, 40 and 80.
    EXPECT_TRUE(m_pChildren[0]->GetYPos() == 0 && m_pChildren[1]->GetYPos() == 40 && m_pChildren[2]->GetYPos() == 80)
        << "children arranged again";
}

TEST_F(GroupLayouterTest, AGridWithRowsOnlyMakesOneColumn)
{
    // Only the row count is set; three children in three rows fill a single column as wide as the
    // group, and (100 - 40) / 2 = 30.
    auto* pGrid = new CGUILayouterGrid();
    pGrid->SetRow(3);
    m_pGroup->SetLayouter(pGrid);
    pGrid->DoLayout(CGUILayouter::REASON_ALL);
    // Cells of 100 x 33.3: each child centred at x 30.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_pChildren[i]->GetXPos(), 30.0f) << "child " << i;
    // The 40 high children are taller than their 33.3 high cells, so only their order from top to
    // bottom is checked, not exact y values.
    EXPECT_LT(m_pChildren[0]->GetYPos(), m_pChildren[1]->GetYPos());
    EXPECT_LT(m_pChildren[1]->GetYPos(), m_pChildren[2]->GetYPos());
}

TEST_F(GroupLayouterTest, AGroupLayouterOnAPlainObjectLogsAndArrangesNothing)
{
    LogCapture capture;
    // The observer is a local object, so it has to be removed again before the test ends. It
    // listens during both SetLayouter and DoLayout.
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&capture);
    auto* pGrid = new CGUILayouterGrid();
    pGrid->SetRow(2);
    pGrid->SetMakeSameSize(true);
    m_pChildren[0]->SetLayouter(pGrid);
    pGrid->DoLayout(CGUILayouter::REASON_ALL);
    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&capture);

    EXPECT_EQ(pGrid->GetAssociatedObject(), m_pChildren[0]) << "associated all the same";
    EXPECT_TRUE(m_pChildren[0]->GetXPos() == 3 && m_pChildren[0]->GetWidth() == 40) << Describe(*m_pChildren[0]);
    // Attaching and laying out together give exactly one line, so the error is not repeated for
    // each step.
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].find("ERROR: A GUIGroupLayouter may only be associated to a composite object. \n"),
              std::string::npos)
        << capture.lines[0];
}

TEST_F(GroupLayouterTest, AFactoryRepositionLayouterWaitsForABasePoint)
{
    CGUIStandardFactory factory;
    CGUILayouter* pLayouter = factory.CreateLayouter(LAYOUTER_REPOSITION);
    ASSERT_NE(pLayouter, nullptr);
    // Without a base point the layout must leave every child at (3, 3), even though DoLayout is
    // called explicitly.
    m_pGroup->SetLayouter(pLayouter);
    pLayouter->DoLayout(CGUILayouter::REASON_ALL);
    for (CGUIObject* pChild : m_pChildren)
        EXPECT_TRUE(pChild->GetXPos() == 3 && pChild->GetYPos() == 3) << Describe(*pChild);

    // The cast is unchecked and relies on the factory building this class for LAYOUTER_REPOSITION.
    auto* pReposition = static_cast<CGUILayouterReposition*>(pLayouter);
    EXPECT_TRUE(pReposition->GetResizeObject());
    pReposition->SetBasePoint(CGUILayoutUtils::REPOSITION_ALIGN_TOP);
    pReposition->SetBorderSpace(5.0f);
    pReposition->SetGapBetweenChildren(2.0f);
    pReposition->DoLayout(CGUILayouter::REASON_ALL);
    // The second child lies at border 5 + child 40 + gap 2 = 47. With resizing on, the group's
    // height becomes 5 + 3 * 40 + 2 * 2 + 5 = 134.
    EXPECT_TRUE(m_pChildren[1]->GetYPos() == 47 && m_pGroup->GetHeight() == 134) << Describe(*m_pGroup);
}

// In the current form the outer version comes first, then the group part with its own version and
// TakeOverParentLayout, and then the layouter's own values. The outer version is 2 for grid and
// list but 3 for reposition.
TEST_F(GroupLayouterTest, BlocksAreWrittenWithTheGroupPartFirst)
{
    CGUILayouterGrid grid;
    grid.SetRow(2);
    grid.SetColumn(3);
    grid.SetMakeSameSize(true);
    grid.SetTakeOverParentLayout(true);
    CGUILayouterList list;
    list.SetListBasePoint(1);
    CGUILayouterReposition reposition(nullptr, 1, 2.5f, false);
    reposition.SetBorderSpace(4.0f);
    struct Case
    {
        CGUIStreamableObject* pPart;
        std::string expected;
    };
    const Case cases[] = {
        {&grid, "<GUILayouterGrid>\n<LayouterClassID>-3</LayouterClassID>\n<ClassVersion>2</ClassVersion>\n"
                "<ClassVersion>1</ClassVersion>\n<TakeOverParentLayout>true</TakeOverParentLayout>\n"
                "<Row>2</Row>\n<Column>3</Column>\n<MakeSameSize>true</MakeSameSize>\n</GUILayouterGrid>\n"},
        {&list, "<GUILayouterList>\n<LayouterClassID>-4</LayouterClassID>\n<ClassVersion>2</ClassVersion>\n"
                "<ClassVersion>1</ClassVersion>\n<TakeOverParentLayout>false</TakeOverParentLayout>\n"
                "<ListBasePoint>1</ListBasePoint>\n</GUILayouterList>\n"},
        {&reposition,
         "<GUILayouterReposition>\n<LayouterClassID>-2</LayouterClassID>\n<ClassVersion>3</ClassVersion>\n"
         "<ClassVersion>1</ClassVersion>\n<TakeOverParentLayout>false</TakeOverParentLayout>\n"
         "<BasePoint>1</BasePoint>\n<GapBetweenChildren>2.500000</GapBetweenChildren>\n"
         "<BorderSpace>4.000000</BorderSpace>\n<ResizeObject>true</ResizeObject>\n</GUILayouterReposition>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WritePart(*c.pPart, true), c.expected) << ToUtf8(c.pPart->GetTagName());

    // A new grid has row 0, so the values found here must come from the stream.
    CGUILayouterGrid readGrid;
    ReadPart(readGrid, WritePart(grid, false));
    EXPECT_TRUE(readGrid.GetRow() == 2 && readGrid.GetColumn() == 3 && readGrid.GetMakeSameSize() &&
                readGrid.GetTakeOverParentLayout());
}

// Grid and list blocks of version 1, and reposition blocks of versions 1 and 2, carry their own
// values first and the group part last. The reader has to choose the order from the outer version.
TEST_F(GroupLayouterTest, OlderBlocksWithTheGroupPartLastAreRead)
{
    CGUILayouterGrid grid;
    // Row and column differ, so mixing them up would show.
    ReadPart(grid, "<ClassVersion>1</ClassVersion>\n<Row>4</Row>\n<Column>5</Column>\n"
                   "<MakeSameSize>true</MakeSameSize>\n<ClassVersion>1</ClassVersion>\n"
                   "<TakeOverParentLayout>true</TakeOverParentLayout>\n");
    EXPECT_TRUE(grid.GetRow() == 4 && grid.GetColumn() == 5 && grid.GetMakeSameSize() &&
                grid.GetTakeOverParentLayout());

    CGUILayouterList list;
    ReadPart(list, "<ClassVersion>1</ClassVersion>\n<ListBasePoint>1</ListBasePoint>\n"
                   "<ClassVersion>1</ClassVersion>\n<TakeOverParentLayout>true</TakeOverParentLayout>\n");
    EXPECT_TRUE(list.GetListBasePoint() == 1 && list.GetTakeOverParentLayout());

    // Version 1 has no ResizeObject: the constructor's true stays.
    CGUILayouterReposition reposition(nullptr, 4, 0.0f, false);
    ReadPart(reposition, "<ClassVersion>1</ClassVersion>\n<BasePoint>2</BasePoint>\n"
                         "<GapBetweenChildren>3</GapBetweenChildren>\n<BorderSpace>6</BorderSpace>\n"
                         "<ClassVersion>1</ClassVersion>\n<TakeOverParentLayout>true</TakeOverParentLayout>\n");
    EXPECT_TRUE(reposition.GetBasePoint() == 2 && reposition.GetGapBetweenChildren() == 3 &&
                reposition.GetBorderSpace() == 6 && reposition.GetResizeObject() &&
                reposition.GetTakeOverParentLayout());

    // Version 2 already has ResizeObject but still ends with the group part. The false read here
    // must replace the constructor's true.
    CGUILayouterReposition version2(nullptr, 4, 0.0f, false);
    ReadPart(version2, "<ClassVersion>2</ClassVersion>\n<BasePoint>0</BasePoint>\n"
                       "<GapBetweenChildren>1</GapBetweenChildren>\n<BorderSpace>2</BorderSpace>\n"
                       "<ResizeObject>false</ResizeObject>\n<ClassVersion>1</ClassVersion>\n"
                       "<TakeOverParentLayout>false</TakeOverParentLayout>\n");
    EXPECT_FALSE(version2.GetResizeObject());
}

// The first text has outer version 3, above the grid's 2; the second has group version 2, above 1.
// The third has valid versions but ends before TakeOverParentLayout, so a truncated block must
// throw as well.
TEST_F(GroupLayouterTest, NewerOuterOrGroupVersionsAreRefused)
{
    const char* const texts[] = {
        "<ClassVersion>3</ClassVersion>\n<ClassVersion>1</ClassVersion>\n"
        "<TakeOverParentLayout>true</TakeOverParentLayout>\n<Row>4</Row>\n<Column>5</Column>\n"
        "<MakeSameSize>true</MakeSameSize>\n",
        "<ClassVersion>2</ClassVersion>\n<ClassVersion>2</ClassVersion>\n"
        "<TakeOverParentLayout>true</TakeOverParentLayout>\n<Row>4</Row>\n<Column>5</Column>\n"
        "<MakeSameSize>true</MakeSameSize>\n",
        "<ClassVersion>2</ClassVersion>\n<ClassVersion>1</ClassVersion>\n",
    };
    for (const char* text : texts)
    {
        // Each text gets a new grid. In this order the group part precedes Row, so a failure there
        // leaves the row at its initial 0.
        CGUILayouterGrid grid;
        EXPECT_THROW(ReadPart(grid, text), CGUIException) << text;
        EXPECT_EQ(grid.GetRow(), 0) << text;
    }
}

} // namespace
