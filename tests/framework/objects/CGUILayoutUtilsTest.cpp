/*
 * Checks the layout helpers that place, size, align, distribute, scale, mirror and rotate the
 * children of a composite. Each case builds a composite, adds children at odd starting places so
 * that an unmoved child stands out, calls one helper and compares the resulting geometry. Child
 * positions are relative to the composite. The fixture holds the composite, which owns its
 * children, and a list of plain pointers to those children in the order they were added; that list
 * has to be emptied before a test builds its next composite. The tests from alignment onwards are
 * compiled only without VELTRA_PLAYER_BUILD.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUICompositeObject.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUILayoutUtils.h"
#include "CGUILayouterAnchor.h"
#include "CGUIObject.h"
#include "GeometryTestSupport.h"
#include "CGUIRect.h"

namespace
{

// A composite with children of given geometry; the composite owns them.
class LayoutUtilsTest : public ::testing::Test
{
protected:
    // Replacing the root destroys the previous composite and its children, so pointers kept from
    // an earlier case are no longer valid after this call.
    CGUICompositeObject* MakeComposite(Geometry g)
    {
        m_pRoot = std::make_unique<CGUICompositeObject>(nullptr, g.x, g.y, g.w, g.h, 1);
        return m_pRoot.get();
    }

    CGUIObject* AddChild(CGUICompositeObject* pParent, Geometry g, bool bInvisible = false)
    {
        // Passing the parent to the constructor puts the child into the composite, which deletes
        // it later. The ID is raised before use, so children start at 2 and do not clash with the
        // composite's 1.
        auto* pChild = new CGUIObject(pParent, g.x, g.y, g.w, g.h, ++m_NextID);
        if (bInvisible)
            pChild->SetInvisible(true);
        m_Children.push_back(pChild);
        return pChild;
    }

    // Compares exactly, so it suits only results that a float holds without rounding. The size
    // check ends this helper on a mismatch, before an index could run past the list, but the
    // calling test goes on.
    void ExpectPositions(const std::vector<std::pair<float, float>>& expected, const char* name)
    {
        ASSERT_EQ(expected.size(), m_Children.size()) << name;
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ(m_Children[i]->GetXPos(), expected[i].first) << name << ", child " << i;
            EXPECT_EQ(m_Children[i]->GetYPos(), expected[i].second) << name << ", child " << i;
        }
    }

    // Declared before the root so that it is created first and destroyed last, and thus outlives
    // the objects.
    CTestGfxWrap m_Gfx;
    std::unique_ptr<CGUICompositeObject> m_pRoot;
    // Does not own the objects; it records them in creation order, the order in which the expected
    // values are listed.
    std::vector<CGUIObject*> m_Children;
    int m_NextID = 1;
};

// Direction 1 fills columns and 0 fills rows. In a 100 x 100 area the third 40 x 40 child would
// end at 120, so it opens the next column at x = 40. The fifth opens another at 80 although it
// reaches beyond the area: only the running direction limits the flow.
TEST_F(LayoutUtilsTest, AFlowWrapsIntoNewColumnsOrRowsAtTheAreaEdge)
{
    struct Case
    {
        const char* name;
        int direction;
        bool sameSize;
        std::vector<Geometry> children;
        std::vector<std::pair<float, float>> expected;
    };
    const std::vector<Geometry> five = {{7, 7, 40, 40}, {7, 7, 40, 40}, {7, 7, 40, 40}, {7, 7, 40, 40}, {7, 7, 40, 40}};
    const Case cases[] = {
        {"vertical", 1, false, five, {{0, 0}, {0, 40}, {40, 0}, {40, 40}, {80, 0}}},
        {"horizontal", 0, false, five, {{0, 0}, {40, 0}, {0, 40}, {40, 40}, {0, 80}}},
        // Without same size, each child of a later column starts at the right
        // edge of the child in the same row of the column before.
        {"vertical, uneven widths", 1, false,
         {{0, 0, 30, 40}, {0, 0, 10, 40}, {0, 0, 20, 40}, {0, 0, 20, 40}},
         {{0, 0}, {0, 40}, {30, 0}, {10, 40}}},
        {"vertical, same size with one 50 x 30", 1, true,
         {{0, 0, 50, 30}, {0, 0, 40, 40}, {0, 0, 40, 40}, {0, 0, 40, 40}, {0, 0, 40, 40}},
         {{0, 0}, {0, 40}, {50, 0}, {50, 40}, {100, 0}}},
        {"unknown direction moves nothing", 2, false, {{3, 4, 40, 40}, {5, 6, 40, 40}}, {{3, 4}, {5, 6}}},
    };
    for (const Case& c : cases)
    {
        m_Children.clear();
        CGUICompositeObject* pComposite = MakeComposite({0, 0, 100, 100});
        for (const Geometry& g : c.children)
            AddChild(pComposite, g);
        CGUILayoutUtils::ArrangeInFlow(pComposite, CGUIRect(0, 0, 100, 100), c.sameSize, c.direction);
        ExpectPositions(c.expected, c.name);
        if (c.sameSize)
        {
            for (CGUIObject* pChild : m_Children)
                EXPECT_TRUE(pChild->GetWidth() == 50 && pChild->GetHeight() == 40) << c.name << Describe(*pChild);
        }
    }
}

// The third child lands at y = 60, which is 20 + 40: the invisible one between them is set to the
// corner and adds nothing to the flow.
TEST_F(LayoutUtilsTest, InvisibleChildrenGoToTheAreaCornerAndTakeNoRoom)
{
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 100, 100});
    AddChild(pComposite, {9, 9, 40, 40});
    AddChild(pComposite, {9, 9, 40, 40}, true);
    AddChild(pComposite, {9, 9, 40, 40});
    CGUILayoutUtils::ArrangeInFlow(pComposite, CGUIRect(10, 20, 100, 100), false, 1);
    ExpectPositions({{10, 20}, {10, 20}, {10, 60}}, "middle child invisible");

    // A leading invisible child leaves the first visible one at (0, 0), not at
    // the area's corner: nothing has been placed to continue from.
    m_Children.clear();
    pComposite = MakeComposite({0, 0, 100, 100});
    AddChild(pComposite, {9, 9, 40, 40}, true);
    AddChild(pComposite, {9, 9, 40, 40});
    CGUILayoutUtils::ArrangeInFlow(pComposite, CGUIRect(10, 20, 100, 100), false, 1);
    ExpectPositions({{10, 20}, {0, 0}}, "first child invisible");

    // With no visible child nothing moves.
    m_Children.clear();
    pComposite = MakeComposite({0, 0, 100, 100});
    AddChild(pComposite, {9, 9, 40, 40}, true);
    CGUILayoutUtils::ArrangeInFlow(pComposite, CGUIRect(10, 20, 100, 100), false, 1);
    ExpectPositions({{9, 9}}, "nothing visible");
}

// The 200 x 100 composite gives 2 x 2 cells of 100 x 50, so a 20 x 20 child sits at (100 - 20) / 2
// = 40 and (50 - 20) / 2 = 15 within its cell. Cells fill row by row, and children beyond the last
// cell go to (0, 0). A row or column count of zero acts as one.
TEST_F(LayoutUtilsTest, AGridCentresChildrenInItsCellsAndSendsTheRestToTheOrigin)
{
    struct Case
    {
        const char* name;
        unsigned rows, columns;
        std::vector<std::pair<float, float>> expected;
    };
    const Case cases[] = {
        {"2 x 2 with five children", 2, 2, {{40, 15}, {140, 15}, {40, 65}, {140, 65}, {0, 0}}},
        {"0 x 0 is one cell", 0, 0, {{90, 40}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"3 rows, 0 columns is one column", 3, 0, {{90, 6.666666f}, {90, 40}, {90, 73.333336f}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases)
    {
        m_Children.clear();
        CGUICompositeObject* pComposite = MakeComposite({0, 0, 200, 100});
        for (int i = 0; i < 5; ++i)
            AddChild(pComposite, {3, 3, 20, 20});
        CGUILayoutUtils::ArrangeInGrid(pComposite, c.rows, c.columns, false);
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            EXPECT_FLOAT_EQ(m_Children[i]->GetXPos(), c.expected[i].first) << c.name << ", child " << i;
            EXPECT_FLOAT_EQ(m_Children[i]->GetYPos(), c.expected[i].second) << c.name << ", child " << i;
        }
    }
    // Same size makes every child a cell.
    m_Children.clear();
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 200, 100});
    AddChild(pComposite, {3, 3, 20, 20});
    CGUILayoutUtils::ArrangeInGrid(pComposite, 2, 2, true);
    EXPECT_TRUE(m_Children[0]->GetWidth() == 100 && m_Children[0]->GetHeight() == 50) << Describe(*m_Children[0]);
}

// The base points are 0 for top, 1 for bottom, 2 for left and 3 for right. Only the axis that runs
// away from that edge is set; the other coordinate keeps its 1. The invisible child is neither
// moved nor counted.
TEST_F(LayoutUtilsTest, RepositioningStacksVisibleChildrenAlongOneEdge)
{
    struct Case
    {
        const char* name;
        int basePoint;
        bool resize, doubleBorder;
        Geometry composite;
        std::vector<std::pair<float, float>> expected; // child positions
        Geometry expectedComposite;
    };
    // Children: 10 x 10, 20 x 20 and an invisible one; border 5, gap 2.
    const Case cases[] = {
        {"top, resize, double border", 0, true, true, {0, 0, 50, 100}, {{1, 5}, {1, 17}, {1, 1}}, {0, 0, 50, 42}},
        {"top, no resize", 0, false, true, {0, 0, 50, 100}, {{1, 5}, {1, 17}, {1, 1}}, {0, 0, 50, 100}},
        {"left, resize, single border", 2, true, false, {0, 0, 100, 50}, {{5, 1}, {17, 1}, {1, 1}}, {0, 0, 37, 50}},
        {"bottom, no resize: first lowest", 1, false, true, {0, 0, 50, 100}, {{1, 85}, {1, 63}, {1, 1}},
         {0, 0, 50, 100}},
        // With resize the stack is built in reverse from the top and the
        // composite keeps its bottom edge.
        {"bottom, resize", 1, true, true, {0, 10, 50, 100}, {{1, 27}, {1, 5}, {1, 1}}, {0, 68, 50, 42}},
        {"right, no resize", 3, false, true, {0, 0, 100, 50}, {{85, 1}, {63, 1}, {1, 1}}, {0, 0, 100, 50}},
        {"right, resize", 3, true, true, {10, 0, 100, 50}, {{27, 1}, {5, 1}, {1, 1}}, {68, 0, 42, 50}},
        {"unknown base point", 4, true, true, {0, 0, 50, 100}, {{1, 1}, {1, 1}, {1, 1}}, {0, 0, 50, 100}},
    };
    for (const Case& c : cases)
    {
        m_Children.clear();
        CGUICompositeObject* pComposite = MakeComposite(c.composite);
        AddChild(pComposite, {1, 1, 10, 10});
        AddChild(pComposite, {1, 1, 20, 20});
        AddChild(pComposite, {1, 1, 30, 30}, true);
        CGUILayoutUtils::RepositionChildren(pComposite, 5, 2, c.basePoint, c.resize, c.doubleBorder);
        ExpectPositions(c.expected, c.name);
        const Geometry& e = c.expectedComposite;
        EXPECT_TRUE(pComposite->GetXPos() == e.x && pComposite->GetYPos() == e.y && pComposite->GetWidth() == e.w &&
                    pComposite->GetHeight() == e.h)
            << c.name << ": " << Describe(*pComposite);
    }
}

// The two children with an area span x from 5 to 30 and y from 0 to 15, so the composite becomes
// 25 x 15 and moves by (5, 0). Every child is shifted back by the same amount.
TEST_F(LayoutUtilsTest, SizingToChildrenKeepsEveryChildInPlaceOnScreen)
{
    CGUICompositeObject* pComposite = MakeComposite({10, 10, 300, 300});
    AddChild(pComposite, {5, 5, 10, 10});
    AddChild(pComposite, {20, 0, 10, 10});
    AddChild(pComposite, {-50, -50, 0, 10}); // no area: does not count
    CGUILayoutUtils::SizeToChildren(pComposite);
    EXPECT_TRUE(pComposite->GetXPos() == 15 && pComposite->GetYPos() == 10 && pComposite->GetWidth() == 25 &&
                pComposite->GetHeight() == 15)
        << Describe(*pComposite);
    // The child without an area is not measured, but it is still shifted, from -50 to -55, or it
    // would slip on screen when the composite moves.
    ExpectPositions({{0, 5}, {15, 0}, {-55, -50}}, "children");

    // With no children the size drops to zero and the position is kept.
    m_Children.clear();
    pComposite = MakeComposite({10, 10, 300, 300});
    CGUILayoutUtils::SizeToChildren(pComposite);
    EXPECT_TRUE(pComposite->GetXPos() == 10 && pComposite->GetYPos() == 10 && pComposite->GetWidth() == 0 &&
                pComposite->GetHeight() == 0)
        << "no children: " << Describe(*pComposite);
}

// The calls with null or an empty list have no result to compare; returning without a crash is the
// whole check.
TEST_F(LayoutUtilsTest, NullOrEmptyArgumentsDoNothing)
{
    CGUILayoutUtils::ArrangeInFlow(nullptr, CGUIRect(0, 0, 1, 1), true, 1);
    CGUILayoutUtils::ArrangeInGrid(nullptr, 1, 1, true);
    CGUILayoutUtils::RepositionChildren(nullptr, 1, 1, 0, true, true);
    CGUILayoutUtils::SizeToChildren(nullptr);
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 100, 100});
    // Resizing is asked for here, yet the height stays: a composite without children is not shrunk
    // to its borders.
    CGUILayoutUtils::RepositionChildren(pComposite, 5, 2, 0, true, true);
    EXPECT_EQ(pComposite->GetHeight(), 100) << "no children, no resize";
#ifndef VELTRA_PLAYER_BUILD
    CGUILayoutUtils::AlignToParent(nullptr, 0);
    CGUILayoutUtils::AlignObjectToObject(nullptr, 0, pComposite);
    CGUILayoutUtils::ScaleChildren(nullptr, 2, 2);
    CGUILayoutUtils::MirrorChildren(nullptr, 1);
    CGUILayoutUtils::RotateChildren(nullptr, 1);
    CGUILayoutUtils::ObjectList empty;
    CGUILayoutUtils::SetSameSize(empty, pComposite);
    CGUILayoutUtils::DistributeObjects(empty, true, true);
#endif
}

#ifndef VELTRA_PLAYER_BUILD

TEST_F(LayoutUtilsTest, AligningMovesOnlyTheAxisTheCodeNames)
{
    struct Case
    {
        int alignment;
        float x, y;
    };
    // A 20 x 10 child at (7, 9) of a 100 x 50 composite at (30, 40).
    const Case toParent[] = {{0, 0, 9}, {1, 80, 9}, {2, 7, 0}, {3, 7, 40}, {4, 40, 9}, {5, 7, 20}, {6, 7, 9}};
    for (const Case& c : toParent)
    {
        m_Children.clear();
        CGUICompositeObject* pComposite = MakeComposite({30, 40, 100, 50});
        CGUIObject* pChild = AddChild(pComposite, {7, 9, 20, 10});
        CGUILayoutUtils::AlignToParent(pChild, c.alignment);
        EXPECT_TRUE(pChild->GetXPos() == c.x && pChild->GetYPos() == c.y)
            << "to parent, code " << c.alignment << ": " << Describe(*pChild);
    }
    // The reference is a sibling 40 x 30 at (50, 5); 6 and 7 act as 4 and 5.
    const Case toObject[] = {{0, 50, 9}, {1, 70, 9}, {2, 7, 5}, {3, 7, 25}, {4, 60, 9},
                             {5, 7, 15}, {6, 60, 9}, {7, 7, 15}, {8, 7, 9}};
    for (const Case& c : toObject)
    {
        m_Children.clear();
        CGUICompositeObject* pComposite = MakeComposite({30, 40, 100, 50});
        CGUIObject* pChild = AddChild(pComposite, {7, 9, 20, 10});
        CGUIObject* pReference = AddChild(pComposite, {50, 5, 40, 30});
        CGUILayoutUtils::AlignObjectToObject(pChild, c.alignment, pReference);
        EXPECT_TRUE(pChild->GetXPos() == c.x && pChild->GetYPos() == c.y)
            << "to object, code " << c.alignment << ": " << Describe(*pChild);
    }
}

// The reference may be in the list itself. Code 2 aligns the top edges, so the first object takes
// over y = 60 from the second.
TEST_F(LayoutUtilsTest, AListAlignedToAMemberLeavesThatMemberInPlace)
{
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 300, 300});
    CGUIObject* pA = AddChild(pComposite, {10, 10, 20, 20});
    CGUIObject* pB = AddChild(pComposite, {50, 60, 20, 20});
    CGUILayoutUtils::ObjectList list;
    list.AddAtEnd(pA);
    list.AddAtEnd(pB);
    CGUILayoutUtils::AlignObjectsToObject(list, 2, pB);
    EXPECT_EQ(pA->GetYPos(), 60);
    EXPECT_TRUE(pB->GetXPos() == 50 && pB->GetYPos() == 60) << Describe(*pB);
}

// The centres in x are 105, 5 and 35. The outermost ones, 5 and 105, set the range, and the step
// is (105 - 5) / 2 = 50. In list order the centres become 5, 55 and 105, which is 0, 50 and 100
// for the left edges of objects 10 wide.
TEST_F(LayoutUtilsTest, DistributingSpacesCentresInListOrder)
{
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 300, 300});
    // Given as right, left, middle: list order decides, so the rightmost moves
    // to the left end.
    CGUIObject* pRight = AddChild(pComposite, {100, 0, 10, 10});
    CGUIObject* pLeft = AddChild(pComposite, {0, 50, 10, 10});
    CGUIObject* pMiddle = AddChild(pComposite, {30, 100, 10, 10});
    CGUILayoutUtils::ObjectList list;
    list.AddAtEnd(pRight);
    list.AddAtEnd(pLeft);
    list.AddAtEnd(pMiddle);
    // The first flag asks for the horizontal axis and the second for the vertical one.
    CGUILayoutUtils::DistributeObjects(list, true, false);
    EXPECT_EQ(pRight->GetXPos(), 0);
    EXPECT_EQ(pLeft->GetXPos(), 50);
    EXPECT_EQ(pMiddle->GetXPos(), 100);
    EXPECT_EQ(pMiddle->GetYPos(), 100) << "the other axis stays";

    // The y centres already lie evenly at 5, 55 and 105 in list order, so this pass has to leave
    // them where they are.
    CGUILayoutUtils::DistributeObjects(list, false, true);
    EXPECT_EQ(pRight->GetYPos(), 0);
    EXPECT_EQ(pLeft->GetYPos(), 50);
    EXPECT_EQ(pMiddle->GetYPos(), 100);

    // Two objects: nothing to distribute.
    CGUILayoutUtils::ObjectList two;
    two.AddAtEnd(pLeft);
    two.AddAtEnd(pRight);
    pRight->SetXPos(200);
    CGUILayoutUtils::DistributeObjects(two, true, true);
    EXPECT_EQ(pRight->GetXPos(), 200);
}

// The reference is not in the list; it only supplies the size, and width and height are both taken
// over.
TEST_F(LayoutUtilsTest, SameSizeTakesTheReferenceSize)
{
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 300, 300});
    CGUIObject* pA = AddChild(pComposite, {0, 0, 5, 6});
    CGUIObject* pReference = AddChild(pComposite, {0, 0, 30, 40});
    CGUILayoutUtils::ObjectList list;
    list.AddAtEnd(pA);
    CGUILayoutUtils::SetSameSize(list, pReference);
    EXPECT_TRUE(pA->GetWidth() == 30 && pA->GetHeight() == 40) << Describe(*pA);
}

// A scaled value gets 0.5 added and its fraction dropped: the height 20 gives 10.5 and ends as 10.
// Scaling goes down through inner composites, so the grandchild at 4 with width 8 ends at 2 with
// width 4.
TEST_F(LayoutUtilsTest, ScalingRoundsAndSkipsChildrenWithALayouter)
{
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 300, 300});
    CGUIObject* pPlain = AddChild(pComposite, {3, 5, 11, 20});
    // Built directly because AddChild makes plain objects without children. The IDs 50 and 51 stay
    // clear of those handed out by the fixture.
    auto* pInner = new CGUICompositeObject(pComposite, 10, 10, 100, 100, 50);
    auto* pGrandChild = new CGUIObject(pInner, 4, 4, 8, 8, 51);
    CGUIObject* pAnchored = AddChild(pComposite, {7, 7, 7, 7});
    new CGUILayouterAnchor(pAnchored);
    // Read after the layouter is in place, so the later comparison shows only what the scaling
    // did.
    const float fAnchoredX = pAnchored->GetXPos();
    const float fAnchoredWidth = pAnchored->GetWidth();
    CGUILayoutUtils::ScaleChildren(pComposite, 0.5f, 0.5f);
    // 3 x 0.5 + 0.5 = 2.0; 11 x 0.5 + 0.5 = 6.0; 5 x 0.5 + 0.5 = 3.0.
    EXPECT_TRUE(pPlain->GetXPos() == 2 && pPlain->GetYPos() == 3 && pPlain->GetWidth() == 6 &&
                pPlain->GetHeight() == 10)
        << Describe(*pPlain);
    EXPECT_TRUE(pInner->GetXPos() == 5 && pInner->GetWidth() == 50) << Describe(*pInner);
    EXPECT_TRUE(pGrandChild->GetXPos() == 2 && pGrandChild->GetWidth() == 4) << Describe(*pGrandChild);
    EXPECT_TRUE(pAnchored->GetXPos() == fAnchoredX && pAnchored->GetWidth() == fAnchoredWidth)
        << Describe(*pAnchored);
    EXPECT_TRUE(pComposite->GetWidth() == 300) << "the composite itself stays";
}

// Mirroring keeps the distance to the opposite edge: x becomes 100 - 10 - 20 = 70 and y becomes 50
// - 5 - 10 = 35. The second mirroring works on the result of the first, and x is not touched by
// it.
TEST_F(LayoutUtilsTest, MirroringAndRotatingGoThroughTheCompositeLayout)
{
    CGUICompositeObject* pComposite = MakeComposite({0, 0, 100, 50});
    CGUIObject* pChild = AddChild(pComposite, {10, 5, 20, 10});
    CGUILayoutUtils::MirrorChildren(pComposite, 1);
    EXPECT_EQ(pChild->GetXPos(), 70) << "1 mirrors left-right";
    CGUILayoutUtils::MirrorChildren(pComposite, 0);
    EXPECT_EQ(pChild->GetYPos(), 35) << "other values mirror top-bottom";

    // Taken after both mirrorings, as the start for the rotations. Rotating by 90 degrees swaps
    // the sides, so 20 x 10 turns into 10 x 20.
    const Geometry before = {pChild->GetXPos(), pChild->GetYPos(), pChild->GetWidth(), pChild->GetHeight()};
    CGUILayoutUtils::RotateChildren(pComposite, 2);
    EXPECT_TRUE(pChild->GetXPos() == before.x && pChild->GetYPos() == before.y) << "2 rotates nothing";
    CGUILayoutUtils::RotateChildren(pComposite, 0);
    EXPECT_TRUE(pChild->GetWidth() == before.h && pChild->GetHeight() == before.w)
        << "0 rotates by 90 degrees: " << Describe(*pChild);
}

#endif // VELTRA_PLAYER_BUILD

} // namespace
