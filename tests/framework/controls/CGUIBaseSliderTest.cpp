/*
 * Checks a slider whose knob position, value and pointer position are converted into one another.
 * The constructor and the setters fix the track, from which the knob rectangle follows; clicks,
 * drags and page keys then change the value, and a recorder notes what is reported. Drawing also
 * stores the knob's press area, so tests that grab the knob or scroll towards a click must draw
 * the slider first. A second fixture builds XML blocks of all versions from 0 to 5 and compares
 * the complete state after reading, or after a refused read.
 */
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "CGUIBaseSlider.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIStreamingException.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class BaseSliderTest : public BarTest
{
protected:
    // The knob size must be set before a slider is created, since the constructor takes it from
    // the property. The three colours differ so that the recorded calls show which state was
    // painted.
    BaseSliderTest()
    {
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF000013u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_COLOR, CGUIValue(static_cast<int>(0xFF000012u)));
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(static_cast<int>(0xFF000011u)));
    }

    // A horizontal slider at (10, 20), 110 x 20 under the root: with the
    // knob of 10 its positions run from 0 to 100.
    std::unique_ptr<CGUIBaseSlider> NewSlider(int iMin, int iMax, int iValue, int iBase = 0,
                                              int iOrientation = CGUIBaseSlider::HORIZONTAL)
    {
        // Both rectangles are 110 long and 20 across, so the same numbers hold for either
        // direction. Orientations other than vertical get the horizontal rectangle.
        const CGUIRect rect = iOrientation == CGUIBaseSlider::VERTICAL ? CGUIRect(10, 20, 30, 130)
                                                                       : CGUIRect(10, 20, 120, 40);
        auto pSlider = std::make_unique<CGUIBaseSlider>(Root(), rect, iValue, iMin, iMax, 1, iBase, iOrientation, 0);
        Refresh();
        return pSlider;
    }
    // Paints the slider and gives what it drew, without clips.
    Calls DrawingOf(CGUIObject& slider)
    {
        Draw(slider);
        return m_Gfx.Drawing();
    }
};

TEST_F(BaseSliderTest, TheConstructorSetsUpTheRangePartByPartAndTheKnobFromTheProperty)
{
    // With 6 the two knob sides come out differently: along the track the minimum of 10 applies,
    // across it the 6 is kept. The vertical slider below shows the same with width and height
    // exchanged.
    Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(6));
    // Base 1 mirrors the default value 0 to 1, step 2 snaps it to 0, the
    // value 3 is then snapped to 2.
    CGUIBaseSlider slider(nullptr, CGUIRect(0, 0, 110, 20), 3, 0, 10, 2, 1, CGUIBaseSlider::HORIZONTAL, 5);
    const CGUIRange& range = slider.GetRange();
    EXPECT_EQ(range.GetBase(), 1);
    EXPECT_EQ(range.GetStepSize(), 2);
    EXPECT_EQ(range.GetMaxValue(), 10);
    EXPECT_EQ(range.GetValue(), 2);
    EXPECT_EQ(slider.GetLastReportedValue(), 2);
    // Along the track at least the minimum knob length.
    EXPECT_FLOAT_EQ(slider.GetKnobWidth(), 10.0f);
    EXPECT_FLOAT_EQ(slider.GetKnobHeight(), 6.0f);
    EXPECT_FLOAT_EQ(slider.GetMinPos(), 0.0f);
    // The end of the track is the length less the knob: 110 - 10 = 100.
    EXPECT_FLOAT_EQ(slider.GetMaxPos(), 100.0f);
    EXPECT_EQ(slider.GetScrollMode(), CGUIBaseSlider::JUMP_TO_CLICK);
    EXPECT_EQ(slider.GetScrollDistance(), 40);
    // Nothing has been drawn, so there is no press area yet.
    EXPECT_FALSE(slider.GetStoredKnobRect().valid);

    CGUIBaseSlider vertical(nullptr, CGUIRect(0, 0, 20, 110), 0, 0, 10, 1, 0, CGUIBaseSlider::VERTICAL, 5);
    EXPECT_FLOAT_EQ(vertical.GetKnobWidth(), 6.0f);
    EXPECT_FLOAT_EQ(vertical.GetKnobHeight(), 10.0f);
    EXPECT_FLOAT_EQ(vertical.GetMaxPos(), 100.0f);

    // The default constructor leaves an empty range with step 0, to be filled by reading a stream.
    const CGUIBaseSlider streamed;
    EXPECT_EQ(streamed.GetTagName(), Qo_String("GUIBaseSlider"));
    EXPECT_EQ(streamed.GetOrientation(), CGUIBaseSlider::HORIZONTAL);
    EXPECT_EQ(streamed.GetRange().GetMaxValue(), 0);
    EXPECT_EQ(streamed.GetRange().GetStepSize(), 0);
}

// The end is the length less knob and distance, 110 - 10 - 5 = 95. The two ends are kept in
// ascending order: with length 20 and distance 10 the start would be 10 and the end 20 - 10 - 10 =
// 0, which is expected as 0 and 10. An orientation of 2 leaves the maximum at 0, and ordering it
// against the start of 5 gives 0 and 5.
TEST_F(BaseSliderTest, TheTrackRunsFromTheDistanceToTheLengthLessKnobAndDistance)
{
    struct Case
    {
        const char* name;
        int orientation;
        CGUIRect rect;
        float distance;
        float minPos;
        float maxPos;
    };
    const Case cases[] = {
        {"horizontal", CGUIBaseSlider::HORIZONTAL, CGUIRect(0, 0, 110, 20), 5, 5, 95},
        {"vertical", CGUIBaseSlider::VERTICAL, CGUIRect(0, 0, 20, 110), 5, 5, 95},
        {"narrower than knob and distances", CGUIBaseSlider::HORIZONTAL, CGUIRect(0, 0, 20, 20), 10, 0, 10},
        // Other orientations keep the maximum position.
        {"another orientation", 2, CGUIRect(0, 0, 110, 20), 5, 0, 5},
    };
    for (const Case& c : cases)
    {
        CGUIBaseSlider slider(nullptr, c.rect, 0, 0, 10, 1, 0, c.orientation, 0);
        slider.SetTrackDistance(c.distance);
        EXPECT_FLOAT_EQ(slider.GetMinPos(), c.minPos) << c.name;
        EXPECT_FLOAT_EQ(slider.GetMaxPos(), c.maxPos) << c.name;
        EXPECT_FLOAT_EQ(slider.GetTrackDistance(), c.distance) << c.name;
    }
}

TEST_F(BaseSliderTest, TheTrackFollowsTheKnobAndTheLengthAlongIt)
{
    auto pSlider = NewSlider(0, 10, 0);
    m_Gfx.ClearInvalidatedAreas();
    // The knob is already at its minimum length of 10, so 4 is raised to 10, nothing changes and
    // nothing is repainted.
    pSlider->SetKnobWidth(4);
    EXPECT_FLOAT_EQ(pSlider->GetKnobWidth(), 10.0f);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    pSlider->SetKnobWidth(30);
    // A longer knob shortens the track: 110 - 30 = 80. With a width of 200 it becomes 200 - 30 =
    // 170.
    EXPECT_FLOAT_EQ(pSlider->GetMaxPos(), 80.0f);
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,120,40"});
    // The height lies across a horizontal track, where the minimum does not apply. For the same
    // reason the slider's height has no influence on the track.
    pSlider->SetKnobHeight(4);
    EXPECT_FLOAT_EQ(pSlider->GetKnobHeight(), 4.0f);
    pSlider->SetWidth(200);
    EXPECT_FLOAT_EQ(pSlider->GetMaxPos(), 170.0f);
    pSlider->SetHeight(50);
    EXPECT_FLOAT_EQ(pSlider->GetMaxPos(), 170.0f);

    auto pVertical = NewSlider(0, 10, 0, 0, CGUIBaseSlider::VERTICAL);
    pVertical->SetKnobWidth(4);
    EXPECT_FLOAT_EQ(pVertical->GetKnobWidth(), 4.0f);
    // For a vertical slider the height is the side with the minimum, and the track follows the
    // slider's height: 60 - 10 = 50.
    pVertical->SetKnobHeight(4);
    EXPECT_FLOAT_EQ(pVertical->GetKnobHeight(), 10.0f);
    pVertical->SetHeight(60);
    EXPECT_FLOAT_EQ(pVertical->GetMaxPos(), 50.0f);
    pVertical->SetWidth(60);
    EXPECT_FLOAT_EQ(pVertical->GetMaxPos(), 50.0f);
}

TEST_F(BaseSliderTest, TheKnobSitsAtTheValuesShareOfTheTrackCentredAcrossIt)
{
    struct Case
    {
        const char* name;
        int orientation;
        int max;
        int value;
        int base;
        float height;
        const char* knob;
    };
    // On a track of 100 the value 4 of 10 sits at 40; counted from the maximum it is (10 - 4) /
    // 10, so 60. Positions are rounded: 2 of 3 gives 66.67 and becomes 67, and a height of 21
    // gives (21 - 10) / 2 = 5.5, which becomes 6. Without a known orientation the knob stays at
    // the origin.
    const Case cases[] = {
        {"horizontal", CGUIBaseSlider::HORIZONTAL, 10, 4, 0, 20, "40,5,50,15"},
        {"from the maximum", CGUIBaseSlider::HORIZONTAL, 10, 4, 1, 20, "60,5,70,15"},
        {"rounded along", CGUIBaseSlider::HORIZONTAL, 3, 2, 0, 20, "67,5,77,15"},
        {"rounded across", CGUIBaseSlider::HORIZONTAL, 3, 1, 0, 21, "33,6,43,16"},
        {"vertical", CGUIBaseSlider::VERTICAL, 10, 4, 0, 110, "5,40,15,50"},
        {"another orientation", 2, 10, 4, 0, 20, "0,0,10,10"},
    };
    for (const Case& c : cases)
    {
        // The width follows from the orientation so that the track is 100 long in either
        // direction; for a vertical slider the case's height is the length.
        const float fWidth = c.orientation == CGUIBaseSlider::VERTICAL ? 20.0f : 110.0f;
        CGUIBaseSlider slider(nullptr, CGUIRect(0, 0, fWidth, c.height), c.value, 0, c.max, 1, c.base, c.orientation,
                              0);
        EXPECT_EQ(RectOf(slider.GetKnobRect()), c.knob) << c.name;
    }
}

TEST_F(BaseSliderTest, AClickJumpsToTheValueUnderThePointer)
{
    struct Case
    {
        const char* name;
        int min, max, base;
        float width;
        float distance;
        float x;
        int expected;
    };
    // The slider's left edge is at 10; the knob is 10 wide; the value starts
    // 3 above the minimum.
    const Case cases[] = {
        {"inside", 0, 10, 0, 110, 0, 47, 4},
        {"inside, from the maximum", 0, 10, 1, 110, 0, 47, 5},
        {"left of the track", 0, 10, 0, 110, 0, 0, 0},
        {"left of the track, from the maximum", 0, 10, 1, 110, 0, 0, 10},
        {"right of the track", 0, 10, 0, 110, 0, 110, 10},
        {"right of the track, from the maximum", 0, 10, 1, 110, 0, 110, 0},
        {"a track distance", 0, 10, 0, 120, 5, 57, 4},
        {"a range that starts above 0", 20, 30, 0, 110, 0, 47, 24},
        // A track without length: the far end past the knob's centre.
        {"no track, past the centre", 0, 10, 0, 10, 0, 6, 10},
        {"no track, at the centre", 0, 10, 0, 10, 0, 5, 0},
        {"no track, past the centre, from the maximum", 0, 10, 1, 10, 0, 6, 0},
        {"no track, at the centre, from the maximum", 0, 10, 1, 10, 0, 5, 10},
        {"an empty range", 5, 5, 0, 110, 0, 80, 5},
        {"an empty range, from the maximum", 5, 5, 1, 110, 0, 20, 5},
        {"far outside", 0, 10, 0, 110, 0, 1e30f, 10},
    };
    for (const Case& c : cases)
    {
        // Starting 3 above the minimum matters: apart from the two empty ranges, no expected value
        // equals the start value, so a click that did nothing would fail.
        CGUIBaseSlider slider(Root(), CGUIRect(10, 20, 10 + c.width, 40), c.min + 3, c.min, c.max, 1, c.base,
                              CGUIBaseSlider::HORIZONTAL, 0);
        slider.SetTrackDistance(c.distance);
        Refresh();
        // The click takes screen coordinates, hence the 10 of the slider's left edge.
        EXPECT_TRUE(slider.DoClick(10 + c.x, 30)) << c.name;
        EXPECT_EQ(slider.GetRange().GetValue(), c.expected) << c.name;
    }

    // Through the event handler, reported to the binding.
    auto pSlider = NewSlider(0, 10, 0);
    CValueRecorder recorder;
    // The recorder is attached after the slider was set up, so the single expected entry is the
    // click's. The pointer at 57 is 47 inside the slider, as in the first case above.
    recorder.Watch(*pSlider);
    Press(57, 30);
    Release(57, 30);
    EXPECT_EQ(recorder.values, std::vector<int>{4});
}

TEST_F(BaseSliderTest, AVerticalSliderReadsThePointerAlongY)
{
    auto pSlider = NewSlider(0, 10, 0, 0, CGUIBaseSlider::VERTICAL);
    // The x of 0 is left of the slider and has no effect here; 47 below the top edge gives 4, as
    // it does along x.
    EXPECT_TRUE(pSlider->DoClick(0, 20 + 47));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 4);
}

TEST_F(BaseSliderTest, PageKeysStepTheValueAndTheKnobFollows)
{
    auto pSlider = NewSlider(0, 10, 4);
    // The key events go through the event handler, so the slider needs the focus to receive them.
    EventHandler()->SetFocus(pSlider.get());
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_PAGEUP));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 5);
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "50,5,60,15");
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_PAGEDOWN));
    // Two steps down from 5 give 3, and with 10 px per step the knob moves to 30.
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_PAGEDOWN));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 3);
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "30,5,40,15");
}

TEST_F(BaseSliderTest, ScrollToClickMovesByTheScrollDistanceTowardsThePointer)
{
    struct Case
    {
        const char* name;
        float x;
        int expected;
    };
    // Range 0 to 100 on 100 pixels, value 5: the drawn knob covers 15 to 25
    // (its press area 17 to 23).
    const Case cases[] = {
        {"left of the knob", 12, 0},
        {"right of the knob", 60, 45},
        {"on the knob", 20, 5},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(0, 100, 5);
        pSlider->SetScrollMode(CGUIBaseSlider::SCROLL_TO_CLICK);
        // Drawing stores the press area that decides on which side of the knob the click lies. It
        // is the drawn knob, 15,25,25,35 on the screen, less 2 px on each side.
        DrawingOf(*pSlider);
        EXPECT_EQ(RectOf(pSlider->GetStoredKnobRect()), "17,27,23,33") << c.name;
        EXPECT_TRUE(pSlider->DoClick(c.x, 30)) << c.name;
        EXPECT_EQ(pSlider->GetRange().GetValue(), c.expected) << c.name;
    }

    // Other modes take no clicks.
    auto pSlider = NewSlider(0, 100, 5);
    pSlider->SetScrollMode(3);
    EXPECT_FALSE(pSlider->DoClick(60, 30));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 5);
}

TEST_F(BaseSliderTest, DraggingMovesTheKnobWithThePointer)
{
    auto pSlider = NewSlider(0, 10, 0);
    CValueRecorder recorder;
    recorder.Watch(*pSlider);
    // A press beside the knob, then a drag along the track.
    Press(30, 30);
    // At 70 the pointer is 60 inside the slider, and the knob is centred on it at 60 - 5 = 55.
    // Value 5 alone would put the knob at 50, so the expected 55 shows that it is not snapped to
    // the value during the drag.
    MoveTo(70, 31);
    EXPECT_TRUE(pSlider->IsDragging());
    // Value at 60: floor((60 - 5) / 10).
    EXPECT_EQ(pSlider->GetRange().GetValue(), 5);
    // While dragging the knob follows the pointer.
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "55,5,65,15");
    // Far beyond the end both the value and the knob stop at the track's maximum.
    MoveTo(500, 30);
    EXPECT_EQ(pSlider->GetRange().GetValue(), 10);
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "100,5,110,15");
    // The release after the drag is no click.
    Release(500, 30);
    EXPECT_FALSE(pSlider->IsDragging());
    // Two moves give two reports; the release adds none, although it happens on a slider that
    // would otherwise jump to a click.
    EXPECT_EQ(recorder.values, (std::vector<int>{5, 10}));
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "100,5,110,15");
}

TEST_F(BaseSliderTest, AGrabbedKnobKeepsThePointersOffsetFromItsCentre)
{
    auto pSlider = NewSlider(0, 10, 4);
    pSlider->SetScrollMode(CGUIBaseSlider::SCROLL_TO_CLICK);
    // The knob covers 50 to 60, its press area 52 to 58, its centre 55.
    DrawingOf(*pSlider);
    // The press is inside the press area, so the slider remembers that the pointer is 2 px right
    // of the knob's centre.
    Press(57, 30);
    // 2 px right of the centre: the value at 82 - 2 is floor((80 - 10 - 5) / 10).
    MoveTo(82, 30);
    EXPECT_EQ(pSlider->GetRange().GetValue(), 6);
    // The offset applies to the knob as well: 82 - 2 - 10 - 5 = 65.
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "65,5,75,15");
    Release(82, 30);
    EXPECT_FALSE(pSlider->IsDragging());

    // A later drag that grabs nothing does not keep the old offset.
    pSlider->SetScrollMode(CGUIBaseSlider::JUMP_TO_CLICK);
    DrawingOf(*pSlider);
    Press(20, 30);
    // The press at 20 missed the knob, so the pointer is the centre again: 77 - 10 - 5 = 62. With
    // the earlier offset of 2 it would have been 60.
    MoveTo(77, 30);
    EXPECT_EQ(pSlider->GetRange().GetValue(), 6);
    EXPECT_EQ(RectOf(pSlider->GetKnobRect()), "62,5,72,15");
    Release(77, 30);
}

TEST_F(BaseSliderTest, InScrollToClickOnlyAGrabbedKnobIsDragged)
{
    auto pSlider = NewSlider(0, 10, 4);
    pSlider->SetScrollMode(CGUIBaseSlider::SCROLL_TO_CLICK);
    DrawingOf(*pSlider);
    // No press came before this, so no knob is grabbed and the drag is not taken.
    EXPECT_FALSE(pSlider->DoDrag(5, 0, 90, 30));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 4);
    // The drag still counts: the click that follows it is not taken.
    EXPECT_TRUE(pSlider->IsDragging());
    EXPECT_FALSE(pSlider->DoClick(90, 30));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 4);
    // The first call ends the drag and says so; the second finds none running and returns false.
    EXPECT_TRUE(pSlider->DoDragEnd(90, 30));
    EXPECT_FALSE(pSlider->DoDragEnd(90, 30));

    // Other modes drag nothing.
    pSlider->SetScrollMode(0);
    EXPECT_FALSE(pSlider->DoDrag(5, 0, 90, 30));
    EXPECT_EQ(pSlider->GetRange().GetValue(), 4);
}

TEST_F(BaseSliderTest, APressGrabsTheKnobOnlyInsideItsDrawnPressArea)
{
    auto pSlider = NewSlider(0, 10, 4);
    // Nothing drawn yet: nothing to grab.
    EXPECT_FALSE(pSlider->DoButtonDown(55, 30));
    // The press area is stored by drawing, which is why the same point is refused before this call
    // and accepted after it.
    DrawingOf(*pSlider);
    struct Case
    {
        float x, y;
        bool grabbed;
    };
    // The area is 52,27 to 58,33. Its left and top edges belong to it, as (52, 27) grabs, while
    // the right edge at 58 does not.
    const Case cases[] = {{55, 30, true}, {52, 27, true}, {51, 30, false}, {58, 30, false}, {55, 26, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pSlider->DoButtonDown(c.x, c.y), c.grabbed) << c.x << "," << c.y;
}

TEST_F(BaseSliderTest, DrawsATrackWithEndTicksAndAKnobInTheColourOfItsState)
{
    struct Case
    {
        const char* name;
        int orientation;
        std::initializer_list<InputState> states;
        Calls drawing;
    };
    // The line runs between the places where the knob's centre can be: 10 + 5 = 15 to 10 + 100 + 5
    // = 115, at half the height, with a 10 px tick at either end. The outer knob for value 4
    // covers 50 to 60 and shares the track's colour.
    const Calls horizontalTrack = {"Color ff2f2f2f", "Line 15,30,115,30", "Line 15,25,15,35", "Line 115,25,115,35",
                                   "Ellipse 50,25,60,35,1"};
    // The state colour is used for the inner knob alone, which is the outer one less 2 px on each
    // side. Everything before it is equal for all states.
    const auto horizontal = [&](const char* color) {
        Calls calls = horizontalTrack;
        calls.push_back(std::string("Color ") + color);
        calls.push_back("Ellipse 52,27,58,33,1");
        return calls;
    };
    const Case cases[] = {
        {"normal", CGUIBaseSlider::HORIZONTAL, {STATE_NORMAL}, horizontal("ff000013")},
        {"highlighted", CGUIBaseSlider::HORIZONTAL, {STATE_HIGHLIGHTED}, horizontal("ff000011")},
        {"focussed", CGUIBaseSlider::HORIZONTAL, {STATE_FOCUSSED}, horizontal("ff000011")},
        {"vertical",
         CGUIBaseSlider::VERTICAL,
         {STATE_NORMAL},
         {"Color ff2f2f2f", "Line 20,25,20,125", "Line 15,25,25,25", "Line 15,125,25,125", "Ellipse 15,60,25,70,1",
          "Color ff000013", "Ellipse 17,62,23,68,1"}},
        {"another orientation", 2, {STATE_NORMAL}, {}},
    };
    for (const Case& c : cases)
    {
        auto pSlider = NewSlider(0, 10, 4, 0, c.orientation);
        EnterStates(*pSlider, c.states);
        EXPECT_EQ(DrawingOf(*pSlider), c.drawing) << c.name;
        // Focus and highlight are taken away while the slider still exists, because it is deleted
        // at the end of this pass and the next case must start without either.
        EventHandler()->SetFocus(nullptr);
        EventHandler()->SetHighlightedObject(nullptr);
    }

    // Pressed beside the knob: the knob shows the pressed colour.
    auto pSlider = NewSlider(0, 10, 4);
    // At x = 20 the press is left of the knob at 50 to 60, so the pressed colour depends on the
    // slider's state and not on a grabbed knob.
    Press(20, 30);
    EXPECT_EQ(DrawingOf(*pSlider), horizontal("ff000012"));
    Release(20, 30);

    // A knob too small for the inset leaves no press area and no inner knob.
    Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(4));
    auto pThin = NewSlider(0, 10, 4);
    const Calls drawing = DrawingOf(*pThin);
    // Across the track the knob is 4 px, and 2 px off each side leave nothing. The colour is still
    // set, but no inner ellipse follows it.
    EXPECT_EQ(drawing.back(), "Color ff000013");
    EXPECT_FALSE(pThin->GetStoredKnobRect().valid);
}

// --- streaming --------------------------------------------------------------------------

class BaseSliderStreamTest : public BaseSliderTest
{
protected:
    // The bar block of a bar at (1, 2), 110 x 20, ID 7, range 0 to 10 at 3.
    static std::string BarBlock()
    {
        // The block is written by the bar class itself, so these tests depend on its format
        // without repeating it. The range is set first so that 3 lies inside it.
        CGUIAbstractBar bar(nullptr, 1.0f, 2.0f, 110.0f, 20.0f, 7);
        bar.GetRange().SetMinMax(0, 10);
        bar.SetValue(CGUIValue(3));
        return WritePart(bar, false);
    }
    // MinPos 4 and MaxPos 66 are not what a slider of this size would calculate: vertical and 20
    // high, it would end at 20 - 10 - 4 = 6. Finding 66 afterwards shows that the stored positions
    // are taken over as they are. The tag of the orientation is a parameter because it differs
    // between versions.
    static std::string Track(const char* orientationTag, int iOrientation)
    {
        return Value(orientationTag, std::to_string(iOrientation)) + Value("MinPos", "4") + Value("MaxPos", "66") +
               Value("TrackDistance", "4");
    }
    // Puts everything that is compared into one string, so a single check covers the whole state
    // and a failure shows all of it.
    static std::string StateOf(const CGUIBaseSlider& slider)
    {
        return RecordingGfxWrap::Join({slider.GetXPos(), slider.GetYPos(), slider.GetWidth(), slider.GetHeight()}) +
               " value " + std::to_string(slider.GetRange().GetValue()) + " orientation " +
               std::to_string(slider.GetOrientation()) + " track " +
               RecordingGfxWrap::Join({slider.GetMinPos(), slider.GetMaxPos(), slider.GetTrackDistance()}) +
               " mode " + std::to_string(slider.GetScrollMode()) + " distance " +
               std::to_string(slider.GetScrollDistance());
    }
};

TEST_F(BaseSliderStreamTest, AWrittenSliderReadsBackTheSameThroughTheFactory)
{
    // Every value that can be set differs from its default, including a negative scroll distance,
    // so a value lost on the way would be noticed.
    CGUIBaseSlider slider(nullptr, CGUIRect(1, 2, 111, 22), 3, 0, 10, 1, 0, CGUIBaseSlider::VERTICAL, 7);
    slider.SetTrackDistance(4);
    slider.SetScrollMode(CGUIBaseSlider::SCROLL_TO_CLICK);
    slider.SetScrollDistance(-12);
    const std::string xml = WritePart(slider, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIBaseSlider>\n<ControlClassID>-17</ControlClassID>\n");
    // The first version is the slider's own, the second belongs to the bar block that follows it
    // directly.
    EXPECT_NE(xml.find("<ClassVersion>5</ClassVersion>\n<ClassVersion>4</ClassVersion>\n"), std::string::npos);
    // The inner element has the same tag as the outer one, so the search includes the orientation
    // that follows it. Its MaxPos is 20 - 10 - 4 = 6, since the vertical slider is 20 high.
    const std::string own = xml.substr(xml.find("<GUIBaseSlider>\n<Orientation>"));
    EXPECT_EQ(own, "<GUIBaseSlider>\n<Orientation>1</Orientation>\n<MinPos>4.000000</MinPos>\n<MaxPos>6.000000</MaxPos>\n"
                   "<TrackDistance>4.000000</TrackDistance>\n<ScrollMode>2</ScrollMode>\n"
                   "<ScrollDistance>-12</ScrollDistance>\n</GUIBaseSlider>\n</GUIBaseSlider>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(slider, pRead), xml);
    auto* pSlider = dynamic_cast<CGUIBaseSlider*>(pRead.get());
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(StateOf(*pSlider), StateOf(slider));
}

TEST_F(BaseSliderStreamTest, OlderVersionsHaveTheirOwnOrderAndTags)
{
    const std::string track = Track("SliderOrientation", 1);
    const std::string scroll = Value("ScrollMode", "2") + Value("ScrollDistance", "9");
    struct Case
    {
        const char* name;
        std::string block;
        const char* expected;
    };
    // Blocks before version 5 have no scroll values, so the slider keeps mode 1 and distance 40
    // from its construction.
    const char* withoutScroll = "1,2,110,20 value 3 orientation 1 track 4,66,4 mode 1 distance 40";
    // Versions 0 and 1 have the track before the bar block, and from version 2 on it comes after.
    // Version 3 wraps it in an element of its own, version 4 changes the orientation's tag, and
    // version 5 adds the scroll values. Reading in the wrong order would miss the expected tags.
    const Case cases[] = {
        {"version 0", Value("ClassVersion", "0") + track + BarBlock(), withoutScroll},
        {"version 1", Value("ClassVersion", "1") + track + BarBlock(), withoutScroll},
        {"version 2", Value("ClassVersion", "2") + BarBlock() + track, withoutScroll},
        {"version 3", Value("ClassVersion", "3") + BarBlock() + "<GUIBaseSlider>\n" + track + "</GUIBaseSlider>\n",
         withoutScroll},
        {"version 4",
         Value("ClassVersion", "4") + BarBlock() + "<GUIBaseSlider>\n" + Track("Orientation", 1) +
             "</GUIBaseSlider>\n",
         withoutScroll},
        {"version 5",
         Value("ClassVersion", "5") + BarBlock() + "<GUIBaseSlider>\n" + Track("Orientation", 1) + scroll +
             "</GUIBaseSlider>\n",
         "1,2,110,20 value 3 orientation 1 track 4,66,4 mode 2 distance 9"},
    };
    for (const Case& c : cases)
    {
        // A new slider for each case keeps the values of one version from showing up in the next.
        CGUIBaseSlider read;
        ReadPart(read, c.block);
        EXPECT_EQ(StateOf(read), c.expected) << c.name;
    }
}

TEST_F(BaseSliderStreamTest, ABlockThatCannotBeReadKeepsTheTrack)
{
    struct Case
    {
        const char* name;
        std::string block;
    };
    // The blocks carry orientation 0 and MaxPos 66, while the slider has 1 and 6, so a partly
    // applied track would change the state string. In the last case the track is complete and the
    // scroll values are missing, which means that nothing may be stored until all values have been
    // read. The bar block repeats the slider's own position, size and value, so the comparison
    // says nothing about that part.
    const Case cases[] = {
        {"version 6", Value("ClassVersion", "6") + BarBlock() + "<GUIBaseSlider>\n" + Track("Orientation", 0) +
                          "</GUIBaseSlider>\n"},
        {"version 4 under the old tag", Value("ClassVersion", "4") + BarBlock() + "<GUIBaseSlider>\n" +
                                            Track("SliderOrientation", 0) + "</GUIBaseSlider>\n"},
        {"version 5 without scroll values", Value("ClassVersion", "5") + BarBlock() + "<GUIBaseSlider>\n" +
                                                Track("Orientation", 0) + "</GUIBaseSlider>\n"},
    };
    for (const Case& c : cases)
    {
        CGUIBaseSlider slider(nullptr, CGUIRect(1, 2, 111, 22), 3, 0, 10, 1, 0, CGUIBaseSlider::VERTICAL, 7);
        // Taken before the read, so the check after the exception compares the slider with itself
        // and not with fixed numbers.
        const std::string before = StateOf(slider);
        EXPECT_THROW(ReadPart(slider, c.block), CGUIStreamingException) << c.name;
        EXPECT_EQ(StateOf(slider), before) << c.name;
    }
}

} // namespace
