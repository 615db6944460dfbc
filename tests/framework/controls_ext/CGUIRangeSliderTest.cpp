/*
 * Covers a slider that selects a range with two handles: where the handles stand, how dragging and
 * clicking change the two values, what is drawn and how it streams. The fixture builds sliders on
 * a 190 long track, so that each expected position can be worked out from a value and back. Input
 * arrives either as pointer events through the fixture or by direct calls to the slider's own
 * handlers. The streaming cases write a slider, read it back, and also read a block in the older
 * margin layout and blocks that must fail.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIRangeSlider.h"
#include "CGUIStreamingException.h"
#include "ElementRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Sliders at (10, 20), 200 x 20 (vertical 20 x 200): a track of 190 for
// the 10 x 10 handle image 3. Image 1 (40 x 6) is the background, image 2
// (8 x 4) the range.
class RangeSliderTest : public BarTest
{
protected:
    RangeSliderTest()
    {
        AddImage(1, 40, 6);
        AddImage(2, 8, 4);
        AddImage(3, 10, 10);
    }
    // The length goes to the width or to the height, depending on the orientation, and the other
    // side stays 20. Limits are set before the values, and the second value before the first, so
    // the first value is set against its final partner.
    std::unique_ptr<CGUIRangeSlider> NewSlider(int iValue, int iValue2, int iMin = 0, int iMax = 100,
                                               Qo_UInt32 uiOrientation = CGUIRangeSlider::HORIZONTAL,
                                               float fLength = 200)
    {
        const bool bVertical = uiOrientation == CGUIRangeSlider::VERTICAL;
        auto pSlider = std::make_unique<CGUIRangeSlider>(Root(), 10.0f, 20.0f, bVertical ? 20.0f : fLength,
                                                         bVertical ? fLength : 20.0f);
        // The order is background, handle, range. The track is the length less the handle, 200 -
        // 10 = 190, so the positions expected by the tests depend on image 3.
        pSlider->SetImages(1, 3, 2);
        pSlider->GetRange().SetMinMax(iMin, iMax);
        pSlider->SetOrientation(uiOrientation);
        pSlider->SetValue2(CGUIValue(iValue2));
        pSlider->SetValue(CGUIValue(iValue));
        Refresh();
        return pSlider;
    }
    // The rectangles are relative to the slider's own corner, not to the screen. Pointer positions
    // in the tests therefore add 10 to x.
    static std::string HandlesOf(const CGUIRangeSlider& slider)
    {
        return RectOf(slider.GetFirstHandle()) + " " + RectOf(slider.GetSecondHandle());
    }
    static std::string ValuesOf(const CGUIRangeSlider& slider)
    {
        return std::to_string(slider.GetRange().GetValue()) + " " + std::to_string(slider.GetValue2());
    }
};

// A handle's offset is (value - minimum) x track / maximum, for example 50 x 190 / 100 = 95 and,
// in the vertical case, 10 x 190 / 100 = 19. A maximum of 0 cannot be divided by and a slider of
// length 10 leaves a track of 0, so both handles then rest at the start.
TEST_F(RangeSliderTest, HandlesStandAtTheirValuesScaledByTheMaximum)
{
    struct Case
    {
        const char* name;
        int min;
        int max;
        int value;
        int value2;
        Qo_UInt32 orientation;
        float length;
        const char* handles;
    };
    const Case cases[] = {
        {"0 to 100", 0, 100, 0, 50, CGUIRangeSlider::HORIZONTAL, 200, "0,5,10,15 95,5,105,15"},
        // (100 - 20) x 190 / 100: 80 % of the track.
        {"20 to 100: the maximum at 80 %", 20, 100, 20, 100, CGUIRangeSlider::HORIZONTAL, 200, "0,5,10,15 152,5,162,15"},
        {"vertical", 0, 100, 10, 50, CGUIRangeSlider::VERTICAL, 200, "5,19,15,29 5,95,15,105"},
        {"maximum 0: at the start", -50, 0, -10, 0, CGUIRangeSlider::HORIZONTAL, 200, "0,5,10,15 0,5,10,15"},
        {"no track: at the start", 0, 100, 10, 50, CGUIRangeSlider::HORIZONTAL, 10, "0,5,10,15 0,5,10,15"},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(c.value, c.value2, c.min, c.max, c.orientation, c.length);
        EXPECT_EQ(HandlesOf(*pSlider), c.handles) << c.name;
    }
}

// The grip point stays fixed in the handle: it is taken 5 from its left edge, so the edge follows
// the pointer at a distance of 5.
TEST_F(RangeSliderTest, DraggingTheFirstHandlePastTheSecondSwapsTheEnds)
{
    auto pSlider = NewSlider(20, 60);
    CElementRecorder recorder;
    recorder.Watch(*pSlider);
    // The first handle covers x 38 to 48.
    Press(10 + 43, 30);
    EXPECT_EQ(pSlider->GetDragMode(), CGUIRangeSlider::DRAG_FIRST);
    // Its left edge to 160 - 5: 155 x 100 / 190 = 81.6.
    MoveTo(10 + 160, 30);
    // Having crossed the second handle, the dragged one now gives the upper end, and the 60 that
    // was the upper end becomes the lower. The values stay in order while the first handle's
    // rectangle goes on following the pointer, at 155.
    EXPECT_EQ(ValuesOf(*pSlider), "60 81");
    EXPECT_EQ(pSlider->GetFirstHandle().x1, 155.0f);
    Release(10 + 160, 30);
    EXPECT_EQ(pSlider->GetDragMode(), CGUIRangeSlider::DRAG_NONE);
    // The swap is reported in steps, so a listener sees 60 twice and then 81 twice, not one change
    // for each end.
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"60 @1,0", "60 @0,0", "81 @1,0", "81 @1,0"}));
}

// Both handles move by the same distance or not at all, so the range keeps its width. If either
// one would leave the track, the whole move is dropped, not shortened.
TEST_F(RangeSliderTest, TheRangeMovesAsAWholeInsideTheControl)
{
    struct Case
    {
        const char* name;
        int value;
        int value2;
        int dx;
        const char* values;
    };
    const Case cases[] = {
        // 38 + 19 = 57: 30; 114 + 19 = 133: 70.
        {"inside", 20, 60, 19, "30 70"},
        // The second handle at the end would leave the control.
        {"one handle at the end: nothing moves", 20, 100, 19, "20 100"},
        {"one handle at the start: nothing moves", 0, 60, -1, "0 60"},
        // Away from the end it moves: 171 and 19 x 100 / 190 = 10.
        {"away from the end", 20, 100, -19, "10 90"},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(c.value, c.value2);
        Draw(*pSlider);
        // Between the handles, above the range image: the range reaches
        // across the whole control.
        EXPECT_TRUE(pSlider->DoButtonDown(10 + 80, 21)) << c.name;
        EXPECT_EQ(pSlider->GetDragMode(), CGUIRangeSlider::DRAG_RANGE) << c.name;
        // Takes the distance moved, not a position, and returns true even when the move is
        // dropped.
        EXPECT_TRUE(pSlider->DoDrag(static_cast<float>(c.dx), 0, 0, 0)) << c.name;
        EXPECT_EQ(ValuesOf(*pSlider), c.values) << c.name;
    }
}

// The clicked handle is centred on the pointer, which is where the 5 taken off each position comes
// from.
TEST_F(RangeSliderTest, AClickMovesTheNearerOuterHandle)
{
    struct Case
    {
        const char* name;
        int x;
        const char* values;
    };
    // Handles at 38 to 48 and 114 to 124.
    const Case cases[] = {
        // 24 - 5 = 19: 10.
        {"left of both: the lower one", 24, "10 60"},
        // 176 - 5 = 171: 90.
        {"right of both: the upper one", 176, "20 90"},
        {"between: neither", 80, "20 60"},
        // Clamped to 195 - 5 = 190: 100.
        {"past the end", 300, "20 100"},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(20, 60);
        // The return value tells only that the click was accepted: it is true between the handles
        // too, where both values stay.
        EXPECT_TRUE(pSlider->DoClick(static_cast<float>(10 + c.x), 30)) << c.name;
        EXPECT_EQ(ValuesOf(*pSlider), c.values) << c.name;
    }
    // A button press on a handle starts a drag, and the click that follows at the same point is
    // refused. Otherwise letting go of a handle would also count as a click on the track.
    auto pSlider = NewSlider(20, 60);
    EXPECT_TRUE(pSlider->DoButtonDown(10 + 43, 30));
    EXPECT_FALSE(pSlider->DoClick(10 + 43, 30));
    EXPECT_FALSE(pSlider->IsInteractive());
}

// The margin shortens the background at both ends: x 10 + 4 = 14 and width 200 - 8 = 192. The
// range reaches from the middle of one handle to the middle of the other, 10 + 43 = 53 to 10 + 119
// = 129, so it is 76 wide. The handles come last and cover its ends.
TEST_F(RangeSliderTest, DrawsBackgroundRangeAndHandles)
{
    auto pSlider = NewSlider(20, 60);
    pSlider->SetBackgroundMargin(4);
    EXPECT_EQ(BlitsOf(*pSlider), (Calls{"Blit 1,0,0,40,6,14,27,192,6,255,0,0.5,0.5",
                                        "Blit 2,0,0,8,4,53,28,76,4,255,0,0.5,0.5",
                                        "Blit 3,0,0,10,10,48,25,10,10,255,0,0.5,0.5",
                                        "Blit 3,0,0,10,10,124,25,10,10,255,0,0.5,0.5"}));
}

TEST_F(RangeSliderTest, AWrittenSliderReadsBackTheSame)
{
    auto pSlider = NewSlider(20, 60);
    pSlider->SetBackgroundMargin(4);
    const std::string xml = WritePart(*pSlider, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIRangeSlider>\n<ControlClassID>-60</ControlClassID>\n");
    // The outer element and the slider's own group share one tag, so the search starts at 1 to
    // pass over the opening tag at 0.
    EXPECT_EQ(xml.substr(xml.find("<GUIRangeSlider>", 1)),
              "<GUIRangeSlider>\n" + Value("BackgroundImage", "1") + Value("HandleImage", "3") +
                  Value("RangeImage", "2") + Value("Orientation", "0") + Value("BackgroundMargin", "4.000000") +
                  Value("Value2", "60") + "</GUIRangeSlider>\n</GUIRangeSlider>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pSlider, pRead), xml);
    auto* pCopy = dynamic_cast<CGUIRangeSlider*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(ValuesOf(*pCopy), "20 60");
    // The limits of the second range are not in the slider's own group, yet the copy has to end up
    // with them.
    EXPECT_EQ(pCopy->GetRange2().GetMaxValue(), 100);
    EXPECT_EQ(HandlesOf(*pCopy), "38,5,48,15 114,5,124,15");
    EXPECT_EQ(Requests(3), 2);
}

TEST_F(RangeSliderTest, AVersionOneStreamTakesTheMarginAcrossTheTrack)
{
    struct Case
    {
        Qo_UInt32 orientation;
        float margin;
    };
    // The block carries MarginX 3 and MarginY 7 in place of the single margin. A horizontal slider
    // takes the 7 and a vertical one the 3.
    const Case cases[] = {{CGUIRangeSlider::HORIZONTAL, 7}, {CGUIRangeSlider::VERTICAL, 3}};
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(20, 60, 0, 100, c.orientation);
        std::string body = WithClassVersion(WritePart(*pSlider, false), 1);
        body.replace(body.find("<BackgroundMargin>"), std::string("<BackgroundMargin>4.000000</BackgroundMargin>\n").size() - 5,
                     Value("MarginX", "3") + Value("MarginY", "7"));
        // No orientation is set on the reading slider. The right choice of margin shows that it
        // uses the one in the block, which stands ahead of the margins.
        CGUIRangeSlider read;
        ReadPart(read, body);
        EXPECT_EQ(read.GetBackgroundMargin(), c.margin) << c.orientation;
    }
}

TEST_F(RangeSliderTest, ABrokenBlockIsRefusedAndFreesTheImages)
{
    auto pSlider = NewSlider(20, 60);
    const std::string body = WritePart(*pSlider, false);
    // The cut falls behind the image elements, so the images just read have to be given back along
    // with those the slider held before.
    EXPECT_THROW(ReadPart(*pSlider, body.substr(0, body.find("<Value2>"))), CGUIStreamingException);
    EXPECT_EQ(Requests(3), 0);
    EXPECT_THROW(ReadPart(*pSlider, WithClassVersion(body, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIRangeSlider::ReadFromStream: Incompatible class version! Current version is 2, "
                       "read version is 3.\n"));
}

} // namespace
