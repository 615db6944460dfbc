/*
 * Checks how a timeline bar turns the times of its animation into pixels, and presses and drags
 * back into times. Pressing the body of a selected bar starts a move, which the shared
 * AnimationSelection passes on to the other selected animations; pressing a handle starts a
 * stretch, which works through the shared list of selected bars. Bars and modifiers report to
 * observers, and BarLog puts both kinds of notice in one list so that their order can be compared.
 * The bars point into the fixture's range, modifiers and list, so the fixture removes the bars
 * before these go.
 */
#include "AnimationModifier.h"
#include "AnimationModifierObserver.h"
#include "AnimationSelection.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIText.h"
#include "TimelineBar.h"
#include "TimelineBarObserver.h"
#include "TimelineRange.h"
#include "TimelineStaticWidthBar.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace timeline_bar_test
{

// Gives the times as "start-finish" in milliseconds, such as "1000-2000", for comparisons and
// failure messages.
std::string Span(const qev::AnimationModifier& modifier)
{
    return std::to_string(modifier.GetStartTime()) + "-" + std::to_string(modifier.GetFinishTime());
}

// Gives "x,y,width,height" relative to the parent: the body of a bar at x 100 that shows 1000 to
// 2000 ms reads "50,0,50,50", although it lies at x 150 on the screen.
std::string RectOf(const CGUIObject& object)
{
    const CGUIRect rect = object.GetRect();
    return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1});
}

// Notes what the bars and the modifiers tell, in one order.
class BarLog : public qev::TimelineBarObserver, public qev::AnimationModifierObserver
{
public:
    // The name goes in front of every entry and so tells two logs apart in one test, as in "other
    // move finished 3000-4200".
    explicit BarLog(std::string name = "") : m_Name(std::move(name)) {}
    void OnBarHeightChanged(qev::TimelineBar* pBar) override
    {
        log.push_back(m_Name + "height " + std::to_string(static_cast<int>(pBar->GetWantedHeight())));
    }
    void OnBarPressed(qev::TimelineBar* /*pBar*/) override { log.push_back(m_Name + "pressed"); }
    void OnBarDragFinished(qev::TimelineBar* /*pBar*/) override { log.push_back(m_Name + "drag finished"); }
    void OnMoveFinished(qev::AnimationModifier* pModifier) override
    {
        // The span is written down at the moment of the call, so the entry shows which times the
        // observer would have read then.
        log.push_back(m_Name + "move finished " + Span(*pModifier));
    }
    void OnTimingChanged(qev::AnimationModifier* pModifier) override
    {
        log.push_back(m_Name + "timing changed " + Span(*pModifier));
    }

    std::vector<std::string> log;

private:
    std::string m_Name;
};

// Bars 500 pixels wide at x 100 over the new range (0 to 10000 ms), so that
// a pixel is 20 ms; the selection moves the selected animations as the
// animation view wires it.
class TimelineBarTest : public TimelineTest
{
protected:
    static constexpr float BAR_X = 100.0f;
    static constexpr float BAR_WIDTH = 500.0f;

    TimelineBarTest() { m_Selection.SetTimelineRange(&m_Range); }
    ~TimelineBarTest() override
    {
        // The members are destroyed only after this body, so the selection lets go of the
        // modifiers and the bars are deleted while range and modifiers still exist.
        m_Selection.Clear();
        for (qev::TimelineBar* pBar : m_Bars)
        {
            // Taken out of the application first, so that it is not left with a pointer to a
            // deleted bar.
            m_pApp->RemoveObject(pBar);
            delete pBar;
        }
    }

    qev::AnimationModifier* Modifier(unsigned uiStart, unsigned uiFinish)
    {
        m_Modifiers.push_back(std::make_unique<qev::AnimationModifier>(nullptr));
        // Start and finish may be equal: 2000 to 2000 is accepted and gives a bar of no duration.
        EXPECT_TRUE(m_Modifiers.back()->SetStartAndFinishTime(uiStart, uiFinish));
        return m_Modifiers.back().get();
    }
    // A bar of the span as the row makes it: created, then brought to its
    // animation's times, the shared list handed over.
    template <typename TBar = qev::TimelineBar>
    TBar* Bar(unsigned uiStart, unsigned uiFinish, float fY = 0.0f, float fX = BAR_X, float fWidth = BAR_WIDTH)
    {
        // The type is a parameter so that a TimelineStaticWidthBar gets the same setup; it must
        // take the same constructor arguments.
        auto* pBar = new TBar(Modifier(uiStart, uiFinish), &m_Range, Root(), fX, fY, fWidth, 50.0f, 0);
        pBar->UpdateGeometry();
        // The bar gets the address of the list, so bars selected later through Select() are seen
        // without telling it again.
        pBar->SetSelectedBars(&m_SelectedBars);
        m_Bars.push_back(pBar);
        Refresh();
        return pBar;
    }
    // Selected on the timeline: in the shared list and in the selection.
    void Select(qev::TimelineBar* pBar)
    {
        // Both entries are needed: a stretch goes through the list of bars, a move through the
        // selection of modifiers.
        m_SelectedBars.push_back(pBar);
        m_Selection.Add(pBar->GetModifier());
    }
    void Observe(qev::TimelineBar* pBar, BarLog& log)
    {
        pBar->AddObserver(&log);
        // The same log listens to the bar and to its modifier, which is what makes the order
        // between their notices visible.
        pBar->GetModifier()->AddObserver(&log);
    }
    // The log is a local of the test while the modifier lives on in the fixture, so it must be
    // taken off before the test ends.
    void Leave(qev::TimelineBar* pBar, BarLog& log) { pBar->GetModifier()->RemoveObserver(&log); }

    void PressWith(int x, int y, int iModifiers)
    {
        m_Clock.Advance(2000);
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, x, y, true, false));
    }
    void DragWith(int x, int y, int iModifiers)
    {
        // The move carries the left button as held, which makes it a drag and not mere hovering.
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, iModifiers, x, y, true, false));
    }

    // Declared first: it outlives the modifiers and the bars.
    qev::TimelineRange m_Range;
    std::vector<std::unique_ptr<qev::AnimationModifier>> m_Modifiers;
    qev::AnimationSelection m_Selection;
    std::vector<qev::TimelineBar*> m_SelectedBars;
    std::vector<qev::TimelineBar*> m_Bars;
};

TEST_F(TimelineBarTest, TheBodySpansTheAnimationAndTheHandlesSitInsideAWideOneAndOutsideANarrowOne)
{
    struct Case
    {
        unsigned uiStart;
        unsigned uiFinish;
        const char* body;
        const char* start;
        const char* finish;
        bool bToggleShown;
    };
    // A bar 1000 pixels wide over the scroll length of 10000 ms: 10 ms a
    // pixel.
    const Case cases[] = {
        // 0 ms: 3 pixels centred on the start, handles outside, no toggle.
        {2000, 2000, "198.5,0,3,50", "178.5,15,10,20", "211.5,15,10,20", false},
        // Exactly three handles wide is still narrow.
        {1000, 1300, "100,0,30,50", "80,15,10,20", "140,15,10,20", false},
        // Half a pixel more is wide: the handles lie inside at the ends.
        {1000, 1305, "100,0,30.5,50", "100,0,10,50", "120.5,0,10,50", true},
        {1000, 3000, "100,0,200,50", "100,0,10,50", "290,0,10,50", true},
    };
    for (const Case& c : cases)
    {
        // Starts at x 0 and is 1000 wide, unlike the fixture's usual bar, so that times divide by
        // 10.
        qev::TimelineBar* pBar = Bar(c.uiStart, c.uiFinish, 0.0f, 0.0f, 1000.0f);
        const std::string name = Span(*pBar->GetModifier());
        EXPECT_EQ(RectOf(*pBar->GetBody()), c.body) << name;
        EXPECT_EQ(RectOf(*pBar->GetStartHandle()), c.start) << name;
        EXPECT_EQ(RectOf(*pBar->GetFinishHandle()), c.finish) << name;
        EXPECT_EQ(pBar->GetAttributeToggle()->IsInvisible(), !c.bToggleShown) << name;
        const CGUIRect body = pBar->GetBody()->GetRect();
        // The label keeps to the body's span and the full height even when the body is only 3
        // pixels wide.
        EXPECT_EQ(RectOf(*pBar->GetDurationLabel()),
                  RecordingGfxWrap::Join({body.x1, 0.0f, body.x2 - body.x1, 50.0f}))
            << name;
    }
    // The toggle sits in the middle of a wide body, on the bar's floor.
    qev::TimelineBar* pWide = m_Bars.back();
    const float fToggleHeight = pWide->GetAttributeToggle()->GetHeight();
    EXPECT_EQ(RectOf(*pWide->GetAttributeToggle()),
              RecordingGfxWrap::Join({195.0f, 50.0f - fToggleHeight, 24.0f, fToggleHeight}));
    EXPECT_EQ(pWide->GetBody()->GetFillColor(), 0xFF2222AAu);
    EXPECT_EQ(ToUtf8(pWide->GetDurationText()->GetLabel()->GetText()), "2000ms");
}

TEST_F(TimelineBarTest, TheBarFollowsItsWidthAndTheRangesWindow)
{
    qev::TimelineBar* pBar = Bar(1000, 2000);
    // 1000 ms at 20 ms a pixel give 50 for both position and width; doubling the bar's width
    // doubles both.
    EXPECT_EQ(RectOf(*pBar->GetBody()), "50,0,50,50");
    pBar->SetWidth(1000.0f);
    EXPECT_EQ(RectOf(*pBar->GetBody()), "100,0,100,50");

    // A window past the content lengthens the timeline: the same width now
    // stands for more time.
    m_Range.ScrollTo(0);
    m_Range.ScrollBy(10000);
    // With the origin still at 0, the change in the body below can only come from the longer
    // scroll length.
    ASSERT_EQ(m_Range.GetOrigin(), 0u);
    ASSERT_EQ(m_Range.GetScrollLength(), 20000u);
    // 1000 pixels now stand for 20000 ms, which is 20 ms a pixel again.
    EXPECT_EQ(RectOf(*pBar->GetBody()), "50,0,50,50");
}

TEST_F(TimelineBarTest, TheDurationTextTellsTheSpanAndFollowsTheModifier)
{
    qev::TimelineBar* pBar = Bar(1000, 1500);
    EXPECT_EQ(ToUtf8(pBar->GetDurationText()->GetLabel()->GetText()), "500ms");
    EXPECT_EQ(pBar->GetInfoText(), pBar->GetModifier()->GetInfoText());
    ASSERT_TRUE(pBar->GetModifier()->SetFinishTime(1750));
    // The test tells the bar of the reload itself; text and body must then both be taken anew from
    // the modifier.
    pBar->OnModifierReloaded(pBar->GetModifier());
    EXPECT_EQ(ToUtf8(pBar->GetDurationText()->GetLabel()->GetText()), "750ms");
    // The start stays at 50, and 750 ms at 20 ms a pixel make the width 37.5.
    EXPECT_EQ(RectOf(*pBar->GetBody()), "50,0,37.5,50");
}

TEST_F(TimelineBarTest, DraggingTheBodyMovesTheSelectedAnimationsOnTheGridWithTheRemainderKept)
{
    // Body from x 112.5 to 162.5, the handles 10 pixels each at its ends.
    qev::TimelineBar* pBar = Bar(250, 1250);
    qev::TimelineBar* pOther = Bar(3000, 3500, 60.0f);
    Select(pBar);
    Select(pOther);
    m_Range.SetSnapInterval(100);
    BarLog log;
    Observe(pBar, log);

    // x 130 lies between the handles, which cover 112.5 to 122.5 and 152.5 to 162.5, so this press
    // is one on the body.
    Press(130, 25);
    EXPECT_TRUE(pBar->IsPressedInBody());
    EXPECT_TRUE(pBar->IsMoving());
    // Only the pressed bar is in the moving state; the other follows because its animation is in
    // the selection.
    EXPECT_FALSE(pOther->IsMoving());
    // Selected and pressed in the body: the row hears nothing.
    EXPECT_TRUE(log.log.empty());

    // 6 pixels are 120 ms: to 370, down to the grid 300; 70 kept.
    DragTo(136, 25);
    EXPECT_EQ(Span(*pBar->GetModifier()), "300-1300");
    // The other animation shifts by the same 50 ms as the pressed one and is not put on the grid
    // itself, so the distance between the two is kept.
    EXPECT_EQ(Span(*pOther->GetModifier()), "3050-3550");
    // What the grid held back is carried into the next drag step; without it a slow drag of a
    // pixel at a time would never reach the next grid point.
    EXPECT_EQ(pBar->GetMoveRemainder(), 70);
    EXPECT_EQ(RectOf(*pBar->GetBody()), "15,0,50,50");
    // 3050 ms is 152.5 pixels and the 500 ms span is 25.
    EXPECT_EQ(RectOf(*pOther->GetBody()), "152.5,0,25,50");
    // 1 pixel more: 390 lies below the next grid point.
    DragTo(137, 25);
    EXPECT_EQ(Span(*pBar->GetModifier()), "300-1300");
    EXPECT_EQ(pBar->GetMoveRemainder(), 90);
    // And one more reaches it.
    DragTo(138, 25);
    EXPECT_EQ(Span(*pBar->GetModifier()), "400-1400");
    EXPECT_EQ(pBar->GetMoveRemainder(), 10);

    // Attached only now, so it hears the release alone and nothing of the drag.
    BarLog otherLog("other ");
    pOther->GetModifier()->AddObserver(&otherLog);
    Release(138, 25);
    EXPECT_FALSE(pBar->IsMoving());
    EXPECT_FALSE(pBar->IsPressedInBody());
    EXPECT_EQ(pBar->GetMoveRemainder(), 0);
    // The modifier reports first, with its final times, and then the bar; a row that reacts to the
    // end of the drag finds the times settled.
    EXPECT_EQ(log.log, (std::vector<std::string>{"timing changed 400-1400", "drag finished"}));
    // The animations that only moved along do not announce their timing on release.
    EXPECT_EQ(otherLog.log, (std::vector<std::string>{}));
    pOther->GetModifier()->RemoveObserver(&otherLog);
    Leave(pBar, log);
}

TEST_F(TimelineBarTest, WithAltHeldTheBodyMovesByThePointersTravelOffTheGrid)
{
    qev::TimelineBar* pBar = Bar(250, 1250);
    Select(pBar);
    m_Range.SetSnapInterval(100);
    Press(130, 25);
    DragWith(136, 25, qev::TimelineBar::ALT);
    // All of the 6 pixels, or 120 ms, are applied: 250 + 120 = 370, and since nothing is rounded
    // off, no remainder is left.
    EXPECT_EQ(Span(*pBar->GetModifier()), "370-1370");
    EXPECT_EQ(pBar->GetMoveRemainder(), 0);
    Release(136, 25);
}

TEST_F(TimelineBarTest, AShiftOrControlPressOnlyReportsThePress)
{
    qev::TimelineBar* pBar = Bar(1000, 2000);
    Select(pBar);
    BarLog log;
    Observe(pBar, log);
    // With shift or control held the press belongs to the selection of bars, so neither a move nor
    // a stretch may begin, even on a handle.
    for (int iModifiers : {qev::TimelineBar::SHIFT, qev::TimelineBar::CONTROL})
    {
        // In the body, then on the finish handle (x 190 to 200).
        for (int iX : {170, 195})
        {
            log.log.clear();
            PressWith(iX, 25, iModifiers);
            EXPECT_EQ(log.log, (std::vector<std::string>{"pressed"})) << iModifiers << " " << iX;
            EXPECT_FALSE(pBar->IsMoving()) << iModifiers << " " << iX;
            EXPECT_FALSE(pBar->IsResizingStart() || pBar->IsResizingFinish()) << iModifiers << " " << iX;
            DragTo(iX + 10, 25);
            // The drag that follows must have no effect either, which also lets each round start
            // again from the same times.
            EXPECT_EQ(Span(*pBar->GetModifier()), "1000-2000") << iModifiers << " " << iX;
            Release(iX + 10, 25);
        }
    }
    Leave(pBar, log);
}

TEST_F(TimelineBarTest, ABarOutsideTheSelectionReportsThePressAndItsDragEndStillClearsTheMove)
{
    qev::TimelineBar* pBar = Bar(1000, 2000);
    BarLog log;
    Observe(pBar, log);
    Press(170, 25);
    // A selected bar pressed on its body keeps silent, but one outside the selection reports the
    // press.
    EXPECT_EQ(log.log, (std::vector<std::string>{"pressed"}));
    EXPECT_TRUE(pBar->IsMoving());
    Release(170, 25);
    EXPECT_FALSE(pBar->IsMoving());
    // The timing is announced on release even though the pointer never moved and the span is
    // unchanged.
    EXPECT_EQ(log.log,
              (std::vector<std::string>{"pressed", "timing changed 1000-2000", "drag finished"}));

    // A selected bar pressed beside its body and handles reports it too.
    Select(pBar);
    log.log.clear();
    // The body ends at x 200, so this press is on the bar's empty part: it is reported despite the
    // selection, and nothing starts to move.
    Press(300, 25);
    EXPECT_EQ(log.log, (std::vector<std::string>{"pressed"}));
    EXPECT_FALSE(pBar->IsMoving());
    Release(300, 25);
    Leave(pBar, log);
}

TEST_F(TimelineBarTest, DraggingAHandleStretchesThatEndOfEverySelectedBar)
{
    // Finish handle from x 190 to 200; the other bar below it.
    qev::TimelineBar* pBar = Bar(1000, 2000);
    qev::TimelineBar* pOther = Bar(3000, 4000, 60.0f);
    Select(pBar);
    Select(pOther);
    BarLog log;
    BarLog otherLog("other ");
    Observe(pBar, log);
    Observe(pOther, otherLog);

    // The vertical position is not looked at.
    Press(195, 45);
    EXPECT_TRUE(pBar->IsResizingFinish());
    EXPECT_TRUE(pOther->IsResizingFinish());
    // Each bar keeps its own reference, the time of the end being stretched, so the ends need not
    // coincide.
    EXPECT_EQ(pBar->GetReferenceTime(), 2000u);
    EXPECT_EQ(pOther->GetReferenceTime(), 4000u);
    EXPECT_FALSE(pBar->IsMoving());
    EXPECT_TRUE(log.log.empty());

    DragTo(205, 45);
    // 10 pixels are 200 ms, added to the finish of each selected bar while the starts stay.
    EXPECT_EQ(Span(*pBar->GetModifier()), "1000-2200");
    EXPECT_EQ(Span(*pOther->GetModifier()), "3000-4200");
    EXPECT_EQ(ToUtf8(pOther->GetDurationText()->GetLabel()->GetText()), "1200ms");
    EXPECT_EQ(RectOf(*pOther->GetBody()), "150,0,60,50");

    Release(205, 45);
    EXPECT_FALSE(pBar->IsResizingStart() || pBar->IsResizingFinish());
    EXPECT_FALSE(pOther->IsResizingStart() || pOther->IsResizingFinish());
    // A stretch also reports "move finished" before the timing, which the end of a body move does
    // not.
    EXPECT_EQ(log.log, (std::vector<std::string>{"move finished 1000-2200", "timing changed 1000-2200",
                                                 "drag finished"}));
    // Each stretched modifier reports for itself, but the end of the drag comes only from the bar
    // that was pressed.
    EXPECT_EQ(otherLog.log, (std::vector<std::string>{"other move finished 3000-4200",
                                                      "other timing changed 3000-4200"}));

    // The start handle (x 250 to 260) of the other bar stretches both starts.
    log.log.clear();
    // y 70 is inside the second bar, which begins at y 60; pressing any selected bar's handle
    // drives all of them.
    Press(255, 70);
    EXPECT_TRUE(pBar->IsResizingStart());
    EXPECT_TRUE(pOther->IsResizingStart());
    DragTo(250, 70);
    // 5 pixels to the left are 100 ms off both starts, and the finishes from the first stretch
    // stay.
    EXPECT_EQ(Span(*pBar->GetModifier()), "900-2200");
    EXPECT_EQ(Span(*pOther->GetModifier()), "2900-4200");
    Release(250, 70);
    Leave(pBar, log);
    Leave(pOther, otherLog);
}

TEST_F(TimelineBarTest, AStretchRoundsToTheNearestGridPointHalvesUpwards)
{
    qev::TimelineBar* pBar = Bar(0, 1000);
    m_Range.SetSnapInterval(100);
    // The list of selected bars is empty here, and the bar stretches itself all the same.
    pBar->BeginFinishResize();
    EXPECT_EQ(pBar->GetReferenceTime(), 1000u);
    pBar->ResizeSelected(-751);
    // The reference keeps the exact time, 1000 - 751 = 249, and only the modifier gets the rounded
    // one, 200.
    EXPECT_EQ(pBar->GetReferenceTime(), 249u);
    EXPECT_EQ(Span(*pBar->GetModifier()), "0-200");
    // Counted from the exact 249, one more millisecond makes 250, half way between two grid
    // points, and is rounded up to 300. Counted from the rounded 200 it would never get there.
    pBar->ResizeSelected(1);
    EXPECT_EQ(pBar->GetReferenceTime(), 250u);
    EXPECT_EQ(Span(*pBar->GetModifier()), "0-300");
    EXPECT_EQ(ToUtf8(pBar->GetDurationText()->GetLabel()->GetText()), "300ms");
}

TEST_F(TimelineBarTest, AStartDraggedPastTheFinishStopsThereAndTheFinishFollowsOn)
{
    qev::TimelineBar* pBar = Bar(0, 100);
    pBar->BeginStartResize();
    EXPECT_EQ(pBar->GetReferenceTime(), 0u);
    pBar->ResizeSelected(300);
    // The start would be at 300, past the finish at 100. The old finish becomes the start, the
    // dragged end becomes the finish, and the resize flags swap with them.
    EXPECT_EQ(Span(*pBar->GetModifier()), "100-300");
    EXPECT_FALSE(pBar->IsResizingStart());
    EXPECT_TRUE(pBar->IsResizingFinish());
    // And back past the start: the roles swap again.
    pBar->ResizeSelected(-250);
    // The dragged end goes from 300 to 50, below the start at 100, so it becomes the start again
    // and 100 the finish.
    EXPECT_EQ(Span(*pBar->GetModifier()), "50-100");
    EXPECT_TRUE(pBar->IsResizingStart());
}

TEST_F(TimelineBarTest, AStretchTowardsTheStartStopsWhereTheEarliestEndReachesZero)
{
    qev::TimelineBar* pBar = Bar(200, 1000);
    qev::TimelineBar* pOther = Bar(800, 3000, 60.0f);
    // The bars are put into the list only, not into the selection, since a stretch needs nothing
    // more.
    m_SelectedBars = {pBar, pOther};
    pBar->BeginStartResize();
    pOther->BeginStartResize();
    // The start at 200 can go back by 200 at most, so the 500 asked for are cut to that for every
    // bar: 200 becomes 0 and 800 becomes 600, and the starts keep their distance.
    pBar->ResizeSelected(-500);
    EXPECT_EQ(Span(*pBar->GetModifier()), "0-1000");
    EXPECT_EQ(Span(*pOther->GetModifier()), "600-3000");
    EXPECT_EQ(pOther->GetReferenceTime(), 600u);
}

TEST_F(TimelineBarTest, ATriggersBarIsAFixedMarkerAtItsStartThatMovesButDoesNotStretch)
{
    auto* pBar = Bar<qev::TimelineStaticWidthBar>(1000, 1000);
    // The parts for stretching, unfolding and the duration do not exist on this kind of bar, so
    // code that handles bars in general must expect null from these getters.
    EXPECT_EQ(pBar->GetStartHandle(), nullptr);
    EXPECT_EQ(pBar->GetFinishHandle(), nullptr);
    EXPECT_EQ(pBar->GetAttributeToggle(), nullptr);
    EXPECT_EQ(pBar->GetDurationLabel(), nullptr);
    EXPECT_EQ(pBar->GetDurationText(), nullptr);
    ASSERT_NE(pBar->GetStartMarker(), nullptr);
    EXPECT_EQ(pBar->GetChildrenInOrder(),
              (std::vector<CGUIObject*>{pBar->GetBody(), pBar->GetStartMarker()}));
    EXPECT_EQ(pBar->GetBody()->GetFillColor(), 0xFFAA2222u);
    // The body is 24 pixels wide although the animation has no duration; only its x follows the
    // time.
    EXPECT_EQ(RectOf(*pBar->GetBody()), "50,0,24,50");
    EXPECT_EQ(RectOf(*pBar->GetStartMarker()), "50,0,24,24");

    // The body moves the animation; there is nothing to stretch or unfold.
    Select(pBar);
    BarLog log;
    Observe(pBar, log);
    // A full click on the marker, which lies at x 150 to 174 on the screen, must not unfold
    // anything, so the wanted height stays 0.
    Click(160, 10);
    EXPECT_EQ(pBar->GetWantedHeight(), 0.0f);
    Press(160, 10);
    EXPECT_TRUE(pBar->IsMoving());
    EXPECT_FALSE(pBar->IsResizingStart() || pBar->IsResizingFinish());
    DragTo(165, 10);
    // 5 pixels are 100 ms, and start and finish shift together, so the duration stays 0.
    EXPECT_EQ(Span(*pBar->GetModifier()), "1100-1100");
    EXPECT_EQ(RectOf(*pBar->GetBody()), "55,0,24,50");
    EXPECT_EQ(RectOf(*pBar->GetStartMarker()), "55,0,24,24");
    Release(165, 10);
    EXPECT_FALSE(pBar->IsMoving());
    Leave(pBar, log);
}

} // namespace timeline_bar_test
