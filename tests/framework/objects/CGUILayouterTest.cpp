/*
 * Checks how the anchor, align-to-parent and percentage layouters place a child object, and how
 * their blocks are written and read. A test attaches a layouter to m_pChild, which then owns it,
 * changes the geometry of parent or child or calls DoLayout, and compares the resulting rectangle
 * with one worked out by hand. The geometry at the moment of attaching matters, because the anchor
 * measures its distances from it. Anchor and percentage layouts follow the parent's setters, while
 * the alignment follows its own object's. The streaming tests compare exact text and make sure
 * that a failed read leaves the layouter as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "CGUICompositeObject.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIException.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterPercentage.h"
#include "CGUIObject.h"
#include "GeometryTestSupport.h"
#include "PartStreamTestSupport.h"

namespace
{

// A parent and one child in it; the child's layouter is set by each test.
class LayouterTest : public ::testing::Test
{
protected:
    // The starting geometry behind the numbers in the tests: the child covers x 10 to 110 and y 20
    // to 70 in a 300 x 200 parent, which leaves 190 to its right and 130 below it.
    LayouterTest()
        : m_pParent(std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 300.0f, 200.0f, 1)),
          m_pChild(new CGUIObject(m_pParent.get(), 10.0f, 20.0f, 100.0f, 50.0f, 2))
    {
    }

    // Nothing but the parent's setters is called here. Tests that compare the child right
    // afterwards therefore also prove that a change of the parent's size starts the layout without
    // a DoLayout call.
    void ResizeParent(float w, float h)
    {
        m_pParent->SetWidth(w);
        m_pParent->SetHeight(h);
    }

    // Declared before the parent, so it is constructed first and destroyed last: the objects have
    // a graphics wrapper for their whole life.
    CTestGfxWrap m_Gfx;
    std::unique_ptr<CGUICompositeObject> m_pParent;
    // A plain pointer to the object that was created with m_pParent as its parent; the fixture
    // does not delete it itself.
    CGUIObject* m_pChild;
};

// --- anchor --------------------------------------------------------------------------

TEST_F(LayouterTest, AnchorsKeepTheirDistancesWhenTheParentResizes)
{
    struct Case
    {
        const char* name;
        bool top, bottom, left, right;
        Geometry start;
        Geometry parent;
        Geometry expected;
    };
    // From the start rectangle {10, 20, 100, 50} the distances are 190 to the right and 130 to the
    // bottom. With opposite sides anchored the size gives way: 400 - 10 - 190 = 200 wide and 300 -
    // 20 - 130 = 150 high. With only right and bottom anchored the position moves: 400 - 190 - 100
    // = 110 and 300 - 130 - 50 = 120. The shrunk case gives 100 - 10 - 190 = -100.
    const Case cases[] = {
        {"all sides", true, true, true, true, {10, 20, 100, 50}, {0, 0, 400, 300}, {10, 20, 200, 150}},
        {"right and bottom", false, true, false, true, {10, 20, 100, 50}, {0, 0, 400, 300}, {110, 120, 100, 50}},
        {"top and left", true, false, true, false, {10, 20, 100, 50}, {0, 0, 400, 300}, {10, 20, 100, 50}},
        // The centre keeps its relative place (ratios 0.5).
        {"none, centred", false, false, false, false, {100, 75, 100, 50}, {0, 0, 400, 300}, {150, 125, 100, 50}},
        // No minimum size: the width goes negative.
        {"left and right, shrunk", false, false, true, true, {10, 20, 100, 50}, {0, 0, 100, 200}, {10, 20, -100, 50}},
    };
    for (const Case& c : cases)
    {
        // The anchor of the previous case is still attached here and may move the child while the
        // parent returns to its old size. That does no harm, since the child's own geometry is set
        // only after the anchor is gone.
        m_pParent->SetWidth(300.0f);
        m_pParent->SetHeight(200.0f);
        m_pChild->SetLayouter(nullptr);
        m_pChild->SetXPos(c.start.x);
        m_pChild->SetYPos(c.start.y);
        m_pChild->SetWidth(c.start.w);
        m_pChild->SetHeight(c.start.h);
        // Built only after parent and child have their starting geometry, because the anchor takes
        // its distances and ratios from what it finds. Attaching it earlier would mix in values of
        // the previous case.
        auto* pAnchor = new CGUILayouterAnchor(m_pChild);
        pAnchor->SetAnchors(c.top, c.bottom, c.left, c.right);

        ResizeParent(c.parent.w, c.parent.h);

        EXPECT_TRUE(Equals(*m_pChild, c.expected)) << c.name << ": " << Describe(*m_pChild);
    }
}

TEST_F(LayouterTest, AnchorRecordsTheDistancesAndRatios)
{
    auto* pAnchor = new CGUILayouterAnchor(m_pChild);
    pAnchor->SetAnchors(true, true, true, true);
    // Right distance 300 - (10 + 100) = 190 and bottom distance 200 - (20 + 50) = 130. The ratios
    // belong to the centre of the child, (10 + 50, 20 + 25) = (60, 45), relative to the parent's
    // size.
    EXPECT_EQ(pAnchor->GetDistanceRight(), 190.0f);
    EXPECT_EQ(pAnchor->GetDistanceBottom(), 130.0f);
    EXPECT_EQ(pAnchor->GetHorizontalRatio(), 60.0f / 300.0f);
    EXPECT_EQ(pAnchor->GetVerticalRatio(), 45.0f / 200.0f);
    // One bit for each side, so all four together give 15.
    EXPECT_EQ(pAnchor->GetAnchors(), 15);
    EXPECT_TRUE(pAnchor->IsDrivenByParent());
    EXPECT_FALSE(pAnchor->IsGroupLayouter());
}

TEST_F(LayouterTest, ACentreAtZeroKeepsThePreviousRatio)
{
    // Puts the centre at 100 + 50 = 150, half of the parent's 300, so that a ratio of 0.5 is on
    // record before the centre moves to zero.
    m_pChild->SetXPos(100.0f);
    auto* pAnchor = new CGUILayouterAnchor(m_pChild);
    EXPECT_EQ(pAnchor->GetHorizontalRatio(), 0.5f);
    // Now the centre is at -50 + 50 = 0. The ratio stays at 0.5, but the distance is measured
    // again as 300 - (-50 + 100) = 250, which shows that the anchor follows changes of its own
    // object and holds back the ratio only.
    m_pChild->SetXPos(-50.0f);
    EXPECT_EQ(pAnchor->GetHorizontalRatio(), 0.5f);
    EXPECT_EQ(pAnchor->GetDistanceRight(), 250.0f);
}

TEST_F(LayouterTest, AnchorWithoutParentDoesNothing)
{
    // Right and bottom are the anchors that would move an object inside a parent. Without one
    // there is nothing to measure against, so the distance stays 0 and DoLayout must leave the
    // rectangle alone.
    CGUIObject orphan(nullptr, 10.0f, 20.0f, 100.0f, 50.0f, 3);
    auto* pAnchor = new CGUILayouterAnchor(&orphan);
    pAnchor->SetAnchors(false, true, false, true);
    pAnchor->DoLayout(CGUILayouter::REASON_ALL);
    EXPECT_TRUE(Equals(orphan, {10, 20, 100, 50})) << Describe(orphan);
    EXPECT_EQ(pAnchor->GetDistanceRight(), 0.0f);
}

// --- align to parent -----------------------------------------------------------------

TEST_F(LayouterTest, AlignToParentPlacesTheObjectAndFollowsItsOwnChanges)
{
    m_pParent->SetWidth(200.0f);
    m_pParent->SetHeight(100.0f);
    m_pChild->SetWidth(40.0f);
    m_pChild->SetHeight(20.0f);
    // Attaching alone moves nothing. The alignments are set first and then applied by an explicit
    // DoLayout: x = (200 - 40) / 2 = 80 and y = 100 - 20 = 80.
    auto* pAlign = new CGUILayouterAlignToParent(m_pChild);
    EXPECT_TRUE(Equals(*m_pChild, {10, 20, 40, 20})) << "no layout in the constructor: " << Describe(*m_pChild);
    pAlign->SetHorizontalAlignment(CGUILayouterAlignToParent::ALIGN_H_CENTER);
    pAlign->SetVerticalAlignment(CGUILayouterAlignToParent::ALIGN_V_BOTTOM);
    pAlign->DoLayout(CGUILayouter::REASON_ALL);
    EXPECT_TRUE(Equals(*m_pChild, {80, 80, 40, 20})) << Describe(*m_pChild);

    // No DoLayout follows: the object's own change of width has to centre it again, at (200 - 60)
    // / 2 = 70. The bottom alignment keeps y at 80, as the height is the same.
    m_pChild->SetWidth(60.0f);
    EXPECT_TRUE(Equals(*m_pChild, {70, 80, 60, 20})) << Describe(*m_pChild);
    EXPECT_FALSE(pAlign->IsDrivenByParent());
}

TEST_F(LayouterTest, AlignToParentByAlignment)
{
    struct Case
    {
        // Values 1 to 3 stand for the near edge, the centre and the far edge: centred gives (300 -
        // 100) / 2 = 100 and (200 - 50) / 2 = 75, the far edge 300 - 100 = 200 and 200 - 50 = 150.
        // With 4, and with the out-of-range values 0 and 7, the coordinate stays as it is.
        int horizontal, vertical;
        float x, y;
    };
    // Parent 300 x 200, object 100 x 50 at (10, 20).
    const Case cases[] = {
        {1, 1, 0, 0}, {2, 2, 100, 75}, {3, 3, 200, 150}, {4, 4, 10, 20}, {0, 7, 10, 20},
    };
    for (const Case& c : cases)
    {
        // Detached before the position is put back, since an attached layouter reacts to changes
        // of its object and could pull it away again. Width and height need no reset because
        // alignment never changes them in these cases.
        m_pChild->SetLayouter(nullptr);
        m_pChild->SetXPos(10.0f);
        m_pChild->SetYPos(20.0f);
        auto* pAlign = new CGUILayouterAlignToParent(m_pChild);
        pAlign->SetHorizontalAlignment(c.horizontal);
        pAlign->SetVerticalAlignment(c.vertical);
        pAlign->DoLayout(CGUILayouter::REASON_ALL);
        EXPECT_TRUE(Equals(*m_pChild, {c.x, c.y, 100, 50}))
            << c.horizontal << "/" << c.vertical << ": " << Describe(*m_pChild);
    }
}

// --- percentage ----------------------------------------------------------------------

TEST_F(LayouterTest, PercentageSetsTheGivenCoordinatesAsFactorsOfTheParent)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        // Each factor is multiplied with the parent's width or height, and both -1 and NaN leave
        // the coordinate as it is. For example, x 0.5 gives 0.5 x 400 = 200, height 0.1 gives 0.1
        // x 300 = 30, and a width of 50 means fifty times the parent, 50 x 400 = 20000.
        float x, y, w, h;
        Geometry expected;
    };
    // Parent 400 x 300, object (10, 20, 100 x 50).
    const Case cases[] = {
        {"x and width", 0.5f, -1.0f, 0.25f, -1.0f, {200, 20, 100, 50}},
        {"all", 0.0f, 0.5f, 1.0f, 0.5f, {0, 150, 400, 150}},
        {"NaN leaves alone", fNaN, fNaN, fNaN, 0.1f, {10, 20, 100, 30}},
        {"not divided by 100", -1.0f, -1.0f, 50.0f, -1.0f, {10, 20, 20000, 50}},
    };
    ResizeParent(400.0f, 300.0f);
    for (const Case& c : cases)
    {
        m_pChild->SetLayouter(nullptr);
        m_pChild->SetXPos(10.0f);
        m_pChild->SetYPos(20.0f);
        m_pChild->SetWidth(100.0f);
        m_pChild->SetHeight(50.0f);
        // Built without an object and attached through SetLayouter, the other way than the
        // constructor argument used for the anchors. The child owns it from here on.
        m_pChild->SetLayouter(new CGUILayouterPercentage(nullptr, c.x, c.y, c.w, c.h));
        // The reason names only the x position, yet all four coordinates are expected to be set:
        // the reason does not limit what this layouter changes.
        m_pChild->GetLayouter()->DoLayout(CGUILayouter::REASON_XPOS);
        EXPECT_TRUE(Equals(*m_pChild, c.expected)) << c.name << ": " << Describe(*m_pChild);
    }
}

TEST_F(LayouterTest, PercentageFollowsTheParentsSize)
{
    // The constructor attaches the layouter to the child, which owns it, so the pointer need not
    // be kept. The parent's resize then gives 0.5 x 400 = 200 for x and 0.25 x 400 = 100 for the
    // width.
    new CGUILayouterPercentage(m_pChild, 0.5f, -1.0f, 0.25f, -1.0f);
    ResizeParent(400.0f, 300.0f);
    EXPECT_TRUE(Equals(*m_pChild, {200, 20, 100, 50})) << Describe(*m_pChild);
}

TEST_F(LayouterTest, ALayouterGivenToAnotherObjectLeavesTheFirstAndDetachingDeletesIt)
{
    CGUIObject* pOther = new CGUIObject(m_pParent.get(), 0.0f, 0.0f, 100.0f, 50.0f, 3);
    auto* pAnchor = new CGUILayouterAnchor(m_pChild);
    // Handing the layouter over has to clear the pointer in the first object as well; otherwise
    // two objects would own the same layouter and both delete it. The new object starts at x 0, so
    // the right distance becomes 300 - 100 = 200 instead of 190.
    pOther->SetLayouter(pAnchor);
    EXPECT_EQ(m_pChild->GetLayouter(), nullptr);
    EXPECT_EQ(pAnchor->GetAssociatedObject(), pOther);
    // Recorded anew for the new object.
    EXPECT_EQ(pAnchor->GetDistanceRight(), 200.0f);

    // The object owned the layouter; letting go deletes it (the sanitizer
    // build sees a leak or a double deletion otherwise).
    pAnchor->SetAssociatedObject(nullptr);
    // The layouter no longer exists here, so only the object may be asked; pAnchor must not be
    // used again.
    EXPECT_EQ(pOther->GetLayouter(), nullptr);
}

// --- streaming -----------------------------------------------------------------------

TEST_F(LayouterTest, LayouterBlocksAreWrittenInFieldOrder)
{
    auto* pAnchor = new CGUILayouterAnchor(m_pChild);
    pAnchor->SetAnchors(true, false, false, true);
    // This layouter and the percentage one have no object and live on the stack, so nothing else
    // may own them. The anchor is attached to the child because it needs a parent to measure its
    // distances.
    CGUILayouterAlignToParent align(nullptr);
    align.SetHorizontalAlignment(CGUILayouterAlignToParent::ALIGN_H_RIGHT);
    CGUILayouterPercentage percentage(nullptr, 0.5f, -1.0f, 0.25f, 2.0f);
    struct Case
    {
        CGUIStreamableObject* pPart;
        std::string expected;
    };
    // Both distances are written even though the bottom is not anchored. The vertical alignment
    // was never set and appears as 4, the value that leaves the position alone. The outer tag and
    // the class ID come from passing true to WritePart.
    const Case cases[] = {
        {pAnchor, "<GUILayouterAnchor>\n<LayouterClassID>-1</LayouterClassID>\n<ClassVersion>1</ClassVersion>\n"
                  "<AnchorTop>true</AnchorTop>\n<AnchorBottom>false</AnchorBottom>\n<AnchorLeft>false</AnchorLeft>\n"
                  "<AnchorRight>true</AnchorRight>\n<DistanceBottom>130.000000</DistanceBottom>\n"
                  "<DistanceRight>190.000000</DistanceRight>\n</GUILayouterAnchor>\n"},
        {&align, "<GUILayouterAlignToParent>\n<LayouterClassID>-5</LayouterClassID>\n<ClassVersion>1</ClassVersion>\n"
                 "<HorizontalObjectAlignment>3</HorizontalObjectAlignment>\n"
                 "<VerticalObjectAlignment>4</VerticalObjectAlignment>\n</GUILayouterAlignToParent>\n"},
        {&percentage, "<GUILayouterPercentage>\n<LayouterClassID>-6</LayouterClassID>\n<ClassVersion>1</ClassVersion>\n"
                      "<XPercentage>0.500000</XPercentage>\n<YPercentage>-1.000000</YPercentage>\n"
                      "<WidthPercentage>0.250000</WidthPercentage>\n<HeightPercentage>2.000000</HeightPercentage>\n"
                      "</GUILayouterPercentage>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WritePart(*c.pPart, true), c.expected) << Utf8(c.pPart->GetTagName());
}

TEST_F(LayouterTest, AReadAnchorBlockTakesTheDistancesReadAndLaysOutWithThem)
{
    auto* pAnchor = new CGUILayouterAnchor(m_pChild);
    // The constructor has already measured 190 and 130 from the geometry. The values read must
    // replace them, which the layout shows: x = 300 - 7 - 100 = 193 and y = 200 - 5 - 50 = 145.
    ReadPart(*pAnchor, "<ClassVersion>1</ClassVersion>\n<AnchorTop>false</AnchorTop>\n"
                       "<AnchorBottom>true</AnchorBottom>\n<AnchorLeft>false</AnchorLeft>\n"
                       "<AnchorRight>true</AnchorRight>\n<DistanceBottom>5</DistanceBottom>\n"
                       "<DistanceRight>7</DistanceRight>\n");
    EXPECT_EQ(pAnchor->GetAnchors(), CGUILayouterAnchor::ANCHOR_BOTTOM | CGUILayouterAnchor::ANCHOR_RIGHT);
    pAnchor->DoLayout(CGUILayouter::REASON_ALL);
    EXPECT_TRUE(Equals(*m_pChild, {193, 145, 100, 50})) << Describe(*m_pChild);
}

TEST_F(LayouterTest, WhatIsWrittenReadsBack)
{
    CGUILayouterPercentage percentage(nullptr, 0.5f, -1.0f, 0.25f, 2.0f);
    CGUILayouterPercentage readPercentage(nullptr);
    // Written without the class header, because ReadPart expects the text to start at the class
    // version.
    ReadPart(readPercentage, WritePart(percentage, false));
    EXPECT_EQ(readPercentage.GetXPercentage(), 0.5f);
    EXPECT_EQ(readPercentage.GetYPercentage(), -1.0f);
    EXPECT_EQ(readPercentage.GetWidthPercentage(), 0.25f);
    EXPECT_EQ(readPercentage.GetHeightPercentage(), 2.0f);

    CGUILayouterAlignToParent align(nullptr);
    align.SetHorizontalAlignment(2);
    align.SetVerticalAlignment(3);
    CGUILayouterAlignToParent readAlign(nullptr);
    ReadPart(readAlign, WritePart(align, false));
    EXPECT_EQ(readAlign.GetHorizontalAlignment(), 2);
    EXPECT_EQ(readAlign.GetVerticalAlignment(), 3);
}

TEST_F(LayouterTest, ANewerOrBrokenBlockIsRefusedAndChangesNothing)
{
    CLogCapture capture;
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The cut block has a valid first value and then ends. The expected 0.5 therefore proves that
    // values are collected first and taken over only once the whole block has been read.
    const Case cases[] = {
        {"newer", "<ClassVersion>2</ClassVersion>\n<XPercentage>0.1</XPercentage>\n<YPercentage>0.1</YPercentage>\n"
                  "<WidthPercentage>0.1</WidthPercentage>\n<HeightPercentage>0.1</HeightPercentage>\n"},
        {"cut", "<ClassVersion>1</ClassVersion>\n<XPercentage>0.1</XPercentage>\n"},
    };
    for (const Case& c : cases)
    {
        CGUILayouterPercentage percentage(nullptr, 0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_THROW(ReadPart(percentage, c.text), CGUIException) << c.name;
        EXPECT_EQ(percentage.GetXPercentage(), 0.5f) << c.name;
    }
    // Stops the test before the first line is accessed in an empty list. That first line belongs
    // to the newer version, as this case runs first.
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines()[0].find("GUILayouterPercentage::ReadFromStream: Incompatible class version! Current "
                                      "version is 1, read version is 2."),
              std::string::npos)
        << capture.Lines()[0];

    auto* pAnchor = new CGUILayouterAnchor(m_pChild);
    EXPECT_THROW(ReadPart(*pAnchor, "<ClassVersion>1</ClassVersion>\n<AnchorTop>true</AnchorTop>\n"), CGUIException);
    // AnchorTop was readable as true, but the block breaks off after it, so the anchor keeps the
    // empty set it was built with.
    EXPECT_EQ(pAnchor->GetAnchors(), 0);
}

} // namespace
