/*
 * Checks a bar that shows a range as a run of nine-patch segments, through what it draws, how it
 * answers a press and what it streams. A test builds a bar with NewBar, changes its layout, then
 * compares the recorded drawing calls with text built from the expected corners. Pointer tests
 * send screen positions, so the bar's own offset of (10, 20) is part of their numbers. The
 * streaming test also counts image requests, which the bars alive at that moment share.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUISegmentBar.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Bars at (10, 20), 100 x 20, range 0 to 10. Image 1 is the inactive,
// image 2 the active segment.
class SegmentBarTest : public BarTest
{
protected:
    SegmentBarTest()
    {
        AddImage(1, 8, 8);
        AddImage(2, 8, 8);
    }
    std::unique_ptr<CGUISegmentBar> NewBar(int iValue, int iMin = 0, int iMax = 10)
    {
        auto pBar = std::make_unique<CGUISegmentBar>(Root(), 10.0f, 20.0f, 100.0f, 20.0f, 0);
        pBar->GetRange().SetMinMax(iMin, iMax);
        pBar->SetValue(CGUIValue(iValue));
        pBar->SetImages(1, 2);
        Refresh();
        return pBar;
    }
    // Takes a size but yields corners: Segment(2, 15, 22, 43, 16) stands for 15, 22, 58, 38. The
    // borders are fixed at 1, 2, 3, 4, so a test that compares with it must first set the same
    // borders on its bar.
    static std::string Segment(ImageResource_t id, float x, float y, float w, float h)
    {
        return "NinePatch " + RecordingGfxWrap::Join({float(id), x, y, x + w, y + h, 1, 2, 3, 4, 255});
    }
    Calls DrawingOf(CGUIObject& bar)
    {
        Draw(bar);
        return m_Gfx.Drawing();
    }
};

TEST_F(SegmentBarTest, SegmentsBelowTheValueAreActive)
{
    auto pBar = NewBar(3);
    pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    Calls expected;
    // Ten segments share 100 px, so they start at 10, 20, 30 and so on. With value 3 the indices 0
    // to 2 take image 2, and the one at x = 40 is the first inactive one.
    for (int i = 0; i < 10; ++i)
        expected.push_back(Segment(i < 3 ? 2 : 1, 10.0f + 10 * i, 20, 10, 20));
    EXPECT_EQ(DrawingOf(*pBar), expected);
}

TEST_F(SegmentBarTest, TheLayoutFollowsMarginsGapAndOrientation)
{
    struct Case
    {
        const char* name;
        // Kept as a plain number so that a row can pass 2, which is neither constant; both
        // segments then land on the same spot.
        Qo_UInt32 orientation;
        bool stretch;
        float gap;
        Calls expected;
    };
    // Range 0 to 2 at 1; margins 5 and 2.
    const Case cases[] = {
        // (100 - 10 - 4) / 2 = 43 wide, 20 - 4 high.
        {"horizontal, stretched", CGUISegmentBar::HORIZONTAL, true, 4, {Segment(2, 15, 22, 43, 16), Segment(1, 62, 22, 43, 16)}},
        // 90 wide, (20 - 4 - 4) / 2 = 6 high.
        {"vertical, stretched", CGUISegmentBar::VERTICAL, true, 4, {Segment(2, 15, 22, 90, 6), Segment(1, 15, 32, 90, 6)}},
        // Every SegmentWidth + 4, whatever the control's width.
        {"horizontal, fixed size", CGUISegmentBar::HORIZONTAL, false, 4, {Segment(2, 15, 22, 16, 12), Segment(1, 35, 22, 16, 12)}},
        {"other orientation: no step", 2, false, 4, {Segment(2, 15, 22, 16, 12), Segment(1, 15, 22, 16, 12)}},
    };
    for (const Case& c : cases)
    {
        auto pBar = NewBar(1, 0, 2);
        pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        pBar->SetMargins(5, 2);
        pBar->SetGap(c.gap);
        // Set in the stretched rows too, where it must have no effect: they expect widths of 43
        // and 90, not 16.
        pBar->SetSegmentSize(16, 12);
        pBar->SetAutoStretch(c.stretch);
        pBar->SetOrientation(c.orientation);
        EXPECT_EQ(DrawingOf(*pBar), c.expected) << c.name;
    }
}

TEST_F(SegmentBarTest, SetSegmentSizeRefusesNegativeSizes)
{
    auto pBar = NewBar(1);
    pBar->SetAutoStretch(false);
    pBar->SetSegmentSize(12, 14);
    // Each call has one valid size, which must be refused along with the negative one. Taking them
    // one by one would leave 5 behind.
    pBar->SetSegmentSize(-1, 5);
    pBar->SetSegmentSize(5, -1);
    EXPECT_EQ(pBar->GetCurrentSegmentWidth(), 12.0f);
    EXPECT_EQ(pBar->GetCurrentSegmentHeight(), 14.0f);
}

TEST_F(SegmentBarTest, APointerSetsTheSegmentUnderIt)
{
    struct Case
    {
        const char* name;
        int min;
        int max;
        float gap;
        // Screen position. Segments start at 10 + 5 = 15, so x = 52 is 37 px in, and 37 / 9 falls
        // in segment 4, which sets 5.
        int x;
        int expected;
    };
    // Margin 5 on the left.
    const Case cases[] = {
        // 9 px segments with gap 0: (100 - 10) / 10.
        {"first segment", 0, 10, 0, 15, 1},
        {"segment k = 4 sets 5", 0, 10, 0, 5 + 10 + 4 * 9 + 1, 5},
        {"last segment", 0, 10, 0, 104, 10},
        {"left margin: 0", 0, 10, 0, 12, 0},
        {"left margin: the minimum when that is higher", 3, 10, 0, 12, 3},
        {"no segments", 4, 4, 0, 50, 4},
        // Segments (90 + 9 x 100) / 10 = 99 wide that move back by 100.
        {"segment plus gap not positive", 0, 10, -100, 50, 0},
    };
    for (const Case& c : cases)
    {
        // No row expects 7, so a press that changes nothing can't pass unnoticed.
        auto pBar = NewBar(7, c.min, c.max);
        pBar->SetMargins(5, 0);
        pBar->SetGap(c.gap);
        Press(c.x, 30);
        Release(c.x, 30);
        EXPECT_EQ(pBar->GetRange().GetValue(), c.expected) << c.name;
    }
}

TEST_F(SegmentBarTest, AnEmptyRangeDrawsNothingAndHasNoSize)
{
    // Minimum and maximum are equal, so there are no segments to share the width; the sizes must
    // come out as 0, not from a division by zero.
    auto pBar = NewBar(5, 5, 5);
    EXPECT_TRUE(DrawingOf(*pBar).empty());
    EXPECT_EQ(pBar->GetCurrentSegmentWidth(), 0.0f);
    EXPECT_EQ(pBar->GetCurrentSegmentHeight(), 0.0f);
}

TEST_F(SegmentBarTest, AHugeRangeDrawsOnlyTheSegmentsInsideTheClip)
{
    auto pBar = NewBar(0, 0, 2000000000);
    pBar->SetAutoStretch(false);
    // 16 px apart from x = 10 up to the bar's right edge at 110, where
    // painting clips.
    EXPECT_EQ(DrawingOf(*pBar).size(), 7u);
}

TEST_F(SegmentBarTest, ARangeChangeLaysOutAgain)
{
    auto pBar = NewBar(3);
    // The change goes through the range object, not through the bar, yet the width must follow:
    // 100 / 4 = 25.
    pBar->GetRange().SetMinMax(0, 4);
    pBar->SetValue(CGUIValue(2));
    EXPECT_EQ(pBar->GetSegmentCount(), 4);
    EXPECT_EQ(pBar->GetCurrentSegmentWidth(), 25.0f);
    EXPECT_FALSE(pBar->IsInteractive());
}

TEST_F(SegmentBarTest, AWrittenBarReadsBackTheSame)
{
    auto pBar = NewBar(3);
    pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    pBar->SetMargins(5, 2);
    pBar->SetGap(1);
    pBar->SetOrientation(CGUISegmentBar::VERTICAL);
    const std::string xml = WritePart(*pBar, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<SegmentBar>\n<ControlClassID>-57</ControlClassID>\n");
    EXPECT_EQ(xml.substr(xml.find("<GUISegmentBar>")),
              "<GUISegmentBar>\n" + Value("InactiveImage", "1") + Value("ActiveImage", "2") + Borders(1, 2, 3, 4) +
                  Value("Orientation", "1") + Value("MarginX", "5.000000") + Value("MarginY", "2.000000") +
                  Value("Gap", "1.000000") + Value("SegmentWidth", "16.000000") +
                  Value("SegmentHeight", "16.000000") + Value("AutoStretch", "true") +
                  "</GUISegmentBar>\n</SegmentBar>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pBar, pRead), xml);
    auto* pCopy = dynamic_cast<CGUISegmentBar*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    // (20 - 4 - 9) / 10 high.
    EXPECT_FLOAT_EQ(pCopy->GetCurrentSegmentHeight(), 0.7f);
    // One request from the original and one from the copy that was read back.
    EXPECT_EQ(Requests(2), 2);

    std::string body = WritePart(*pBar, false);
    EXPECT_THROW(ReadPart(*pBar, WithClassVersion(body, 2)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: SegmentBar::ReadFromStream: Incompatible class version! Current version is 1, read "
                       "version is 2.\n"));
    // The copy still holds its image, so the refused read has cost the original bar its own
    // request.
    EXPECT_EQ(Requests(2), 1);
}

} // namespace
