#include "CGUIBaseTextField.h"
#include "CGUIImage.h"
#include "CGUILayouterAnchor.h"
#include "CGUIText.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"
#include "TimelineNavigationObserver.h"
#include "TimelineRange.h"
#include "TimelineRangeCursor.h"
#include "TimelineRuler.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace timeline_navigation_test
{

// Notes the drags of the cursor and the times it tells, in one order.
class NavigationLog : public qev::TimelineNavigationObserver
{
public:
    void OnCursorDragStarted() override { log.push_back("drag started"); }
    void OnCursorDragFinished() override { log.push_back("drag finished"); }

    std::vector<std::string> log;
};

std::string Window(const qev::TimelineRange& range)
{
    return std::to_string(range.GetVisibleStart()) + "-" + std::to_string(range.GetVisibleEnd());
}

// As the animation view builds it: the timeline list (here an object that
// notes what reaches it) at 100/0, 600 x 400, the navigation over it with
// the same place and size, both in the view (another such object), the
// view's time text and the range. On the new range a pixel is 16 2/3 ms and
// x 400 lies at 5000 ms; the ruler is the strip's top 50 pixels.
class TimelineNavigationTest : public TimelineTest
{
protected:
    static constexpr int LEFT = 100;

    TimelineNavigationTest()
    {
        m_pView = new EventCatcher(Root(), 0.0f, 0.0f, WIDTH, HEIGHT, 0);
        m_pList = new EventCatcher(m_pView, 100.0f, 0.0f, 600.0f, 400.0f, 0);
        m_pNavigation = new qev::TimelineNavigation(m_pView, 100.0f, 0.0f, 600.0f, 400.0f, 0);
        m_pTimeText = new CGUIBaseTextField(m_pView, 0.0f, 500.0f, 200.0f, 25.0f, Qo_String(), false, 0, 0);
        m_pNavigation->SetTimelineRange(&m_Range);
        m_pNavigation->SetTimeText(m_pTimeText);
        m_pNavigation->SetPointerTarget(m_pList);
        m_pNavigation->AddObserver(&m_Observer);
        m_pNavigation->GetCursor()->AddTickObserver(&m_Ticks);
        Refresh();
    }
    ~TimelineNavigationTest() override
    {
        // The navigation leaves the range: it goes first.
        m_pApp->RemoveObject(m_pView);
        delete m_pView;
    }

    std::string TimeText() { return ToUtf8(m_pTimeText->GetLabel()->GetText()); }
    // The cursor's head is centred on its time, 18 to 42 pixels down.
    int HeadX() const { return static_cast<int>(m_pNavigation->GetCursor()->GetHead()->GetAbsXPos()) + 12; }

    qev::TimelineRange m_Range;
    NavigationLog m_Observer;
    TickLog m_Ticks{m_Observer.log};
    EventCatcher* m_pView = nullptr;
    EventCatcher* m_pList = nullptr;
    qev::TimelineNavigation* m_pNavigation = nullptr;
    CGUIBaseTextField* m_pTimeText = nullptr;
};

TEST_F(TimelineNavigationTest, TheStripHoldsTheRulerTheTimeCursorAndTheHiddenSpanMarker)
{
    ASSERT_EQ(m_pNavigation->GetChildCount(), 3u);
    qev::TimelineRuler* pRuler = m_pNavigation->GetRuler();
    EXPECT_EQ(m_pNavigation->GetChild(0), pRuler);
    EXPECT_EQ(m_pNavigation->GetChild(1), m_pNavigation->GetCursor());
    EXPECT_EQ(m_pNavigation->GetChild(2), m_pNavigation->GetSpanCursor());
    EXPECT_TRUE(m_pNavigation->IsClickThrough());
    EXPECT_EQ(GeometryOf(pRuler), "0,0,600,50");
    EXPECT_EQ(GeometryOf(m_pNavigation->GetCursor()), "0,0,600,400");
    EXPECT_EQ(GeometryOf(m_pNavigation->GetSpanCursor()), "0,0,600,400");
    EXPECT_EQ(m_pNavigation->GetCursor()->GetHeadImage(), 705);
    EXPECT_TRUE(m_pNavigation->GetCursor()->IsDisabled());
    EXPECT_FALSE(m_pNavigation->GetCursor()->IsInvisible());
    EXPECT_TRUE(m_pNavigation->GetSpanCursor()->IsDisabled());
    EXPECT_TRUE(m_pNavigation->GetSpanCursor()->IsInvisible());
    // The range's window is shown at once.
    EXPECT_EQ(pRuler->GetTickStep(), 500u);
    EXPECT_EQ(pRuler->GetLabels().size(), 4u);
    EXPECT_FALSE(m_pNavigation->IsSnapping());
    EXPECT_TRUE(m_pNavigation->IsCursorMovable());

    // The ruler follows the strip's width, the cursors its size.
    m_pNavigation->SetWidth(300.0f);
    m_pNavigation->SetHeight(200.0f);
    EXPECT_EQ(GeometryOf(pRuler), "0,0,300,50");
    EXPECT_EQ(GeometryOf(m_pNavigation->GetCursor()), "0,0,300,200");
    EXPECT_EQ(GeometryOf(m_pNavigation->GetSpanCursor()->GetEndCursor()), "0,0,300,200");
    // 1000 ms per 30 pixels lies between 500 and 2500, below their middle.
    EXPECT_EQ(pRuler->GetTickStep(), 500u);
    EXPECT_FLOAT_EQ(pRuler->GetTickSpacing(), 15.0f);
}

TEST_F(TimelineNavigationTest, OnlyTheRulerIsTheStripsBelowItThePointerReachesTheList)
{
    CGUIObject* pRow = new CGUIObject(m_pList, 0.0f, 100.0f, 600.0f, 50.0f, 0);
    Refresh();
    struct Case
    {
        const char* name;
        float fX;
        float fY;
        const CGUIObject* pExpected;
    };
    const Case cases[] = {
        {"ruler", 400.0f, 10.0f, m_pNavigation},
        {"ruler's last row", 400.0f, 49.0f, m_pNavigation},
        {"ruler's left edge", 100.0f, 0.0f, m_pNavigation},
        {"below the ruler", 400.0f, 50.0f, m_pList},
        {"a row of the list", 400.0f, 120.0f, pRow},
        // Beside the strip the view lies below.
        {"right of the strip", 700.0f, 10.0f, m_pView},
        {"below the list", 400.0f, 450.0f, m_pView},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_pApp->GetObjectAt(c.fX, c.fY), c.pExpected) << c.name;
    // Without pointer target nothing below the ruler is the strip's.
    m_pNavigation->SetPointerTarget(nullptr);
    EXPECT_EQ(m_pNavigation->GetObjectAt(400.0f, 120.0f), nullptr);
    EXPECT_EQ(m_pNavigation->GetObjectAt(400.0f, 10.0f), m_pNavigation);

    // Pressing a row goes to the row and on up to the list.
    m_pNavigation->SetPointerTarget(m_pList);
    Click(400, 120);
    EXPECT_EQ(m_pList->events,
              (std::vector<std::string>{"down 400,120", "up 400,120", "click 400,120", "drag end 400,120"}));
    EXPECT_EQ(m_pNavigation->GetTime(), 0u);
}

TEST_F(TimelineNavigationTest, AClickOnTheRulerSetsTheTimeUnlessTheCursorIsHeld)
{
    Click(400, 20);
    EXPECT_EQ(m_pNavigation->GetTime(), 5000u);
    EXPECT_EQ(TimeText(), "00:05:000");
    EXPECT_EQ(HeadX(), 400);
    EXPECT_EQ(m_Observer.log, (std::vector<std::string>{"tick 5000"}));
    // The press went on to the list, and up from there to the view.
    const std::vector<std::string> passedOn = {"down 400,20", "up 400,20", "drag end 400,20"};
    EXPECT_EQ(m_pList->events, passedOn);
    EXPECT_EQ(m_pView->events, passedOn);

    // Left of the strip's edge is the start.
    struct Case
    {
        int iX;
        unsigned uiTime;
        const char* text;
    };
    const Case cases[] = {{101, 16, "00:00:016"}, {103, 50, "00:00:050"}, {699, 9983, "00:09:983"}};
    for (const Case& c : cases)
    {
        Click(c.iX, 30);
        EXPECT_EQ(m_pNavigation->GetTime(), c.uiTime) << c.iX;
        EXPECT_EQ(TimeText(), c.text) << c.iX;
    }
    EXPECT_EQ(m_pNavigation->FormatTime(0), Qo_String("00:00:000"));

    // While playing the cursor is not the user's.
    m_pNavigation->SetCursorMovable(false);
    m_pView->events.clear();
    Click(200, 20);
    EXPECT_EQ(m_pNavigation->GetTime(), 9983u);
    EXPECT_EQ(m_pView->events,
              (std::vector<std::string>{"down 200,20", "up 200,20", "click 200,20", "drag end 200,20"}));
}

TEST_F(TimelineNavigationTest, TheCursorsHeadDragsTheTimeBetweenTwoNotifications)
{
    Click(400, 20);
    m_Observer.log.clear();
    PressAfterPause(HeadX(), 30);
    EXPECT_TRUE(m_pNavigation->IsDraggingCursor());
    DragTo(430, 30);
    // Below the ruler the head still follows.
    DragTo(460, 300);
    Release(460, 300);
    EXPECT_FALSE(m_pNavigation->IsDraggingCursor());
    EXPECT_EQ(m_pNavigation->GetTime(), 6000u);
    EXPECT_EQ(Window(m_Range), "0-10000");
    EXPECT_EQ(m_Observer.log,
              (std::vector<std::string>{"drag started", "tick 5500", "tick 6000", "drag finished"}));
    EXPECT_EQ(TimeText(), "00:06:000");

    // Not movable: dragging the head scrolls like any drag on the ruler.
    m_pNavigation->SetCursorMovable(false);
    m_Observer.log.clear();
    PressAfterPause(HeadX(), 30);
    DragTo(HeadX() + 30, 30);
    Release(HeadX() + 30, 30);
    EXPECT_EQ(m_pNavigation->GetTime(), 6000u);
    EXPECT_EQ(m_Observer.log, (std::vector<std::string>{"drag started", "drag finished"}));
    EXPECT_EQ(Window(m_Range), "0-10000");

    // Without pointer target no drag of the head begins.
    m_pNavigation->SetCursorMovable(true);
    m_pNavigation->SetPointerTarget(nullptr);
    m_Observer.log.clear();
    m_pView->events.clear();
    PressAfterPause(HeadX(), 30);
    EXPECT_FALSE(m_pNavigation->IsDraggingCursor());
    EXPECT_EQ(m_pView->events, (std::vector<std::string>{"down 460,30"}));
    Release(HeadX(), 30);
    // The click still sets the time.
    EXPECT_EQ(m_Observer.log, (std::vector<std::string>{"tick 6000"}));
}

TEST_F(TimelineNavigationTest, DraggingTheRulerScrollsTheWindowWithThePointer)
{
    m_Range.ScrollBy(1000);
    ASSERT_EQ(Window(m_Range), "1000-11000");
    m_Observer.log.clear();
    PressAfterPause(400, 20);
    DragTo(430, 25);
    EXPECT_EQ(Window(m_Range), "500-10500");
    // The ruler shows the new window; the cursor keeps its time.
    EXPECT_FLOAT_EQ(m_pNavigation->GetRuler()->GetFirstTickOffset(), 30.0f);
    EXPECT_EQ(ToUtf8(m_pNavigation->GetRuler()->GetLabels().front()->GetText()), "2500");
    // Before the window, far off to the right (the distance is unsigned).
    EXPECT_GT(m_pNavigation->GetCursor()->GetHead()->GetXPos(), 1.0e8f);
    // Leftwards it scrolls back; below the ruler the list gets the drag.
    DragTo(370, 25);
    EXPECT_EQ(Window(m_Range), "1500-11500");
    DragTo(370, 100);
    EXPECT_EQ(Window(m_Range), "1500-11500");
    DragTo(380, 120);
    EXPECT_EQ(Window(m_Range), "1500-11500");
    Release(380, 120);
    EXPECT_EQ(m_pList->events,
              (std::vector<std::string>{"down 400,20", "drag 380,120", "up 380,120", "drag end 380,120"}));
    EXPECT_EQ(m_pNavigation->GetTime(), 0u);
    EXPECT_TRUE(m_Observer.log.empty());
}

TEST_F(TimelineNavigationTest, TheWheelOverTheRulerZoomsAboutThePointer)
{
    struct Case
    {
        const char* name;
        int iX;
        int iY;
        float fDelta;
        int iModifiers;
        const char* window;
        bool bReachesTheView;
    };
    const Case cases[] = {
        {"towards the user, in the middle", 400, 20, -1.0f, 0, "500-9500", false},
        {"away from the user", 400, 20, 1.0f, 0, "0-10500", false},
        {"at a quarter", 250, 20, -1.0f, 0, "250-9250", false},
        // Shift turns the wheel sideways: the timeline list's.
        {"with the wheel's modifier", 400, 20, -1.0f, 1, "0-10000", true},
        {"with control", 400, 20, -1.0f, 2, "500-9500", false},
    };
    for (const Case& c : cases)
    {
        qev::TimelineRange range;
        m_pNavigation->SetTimelineRange(&range);
        m_pView->events.clear();
        Wheel(c.iX, c.iY, c.fDelta, c.iModifiers);
        EXPECT_EQ(Window(range), c.window) << c.name;
        EXPECT_EQ(!m_pView->events.empty(), c.bReachesTheView) << c.name;
        m_pNavigation->SetTimelineRange(nullptr);
    }
    m_pNavigation->SetTimelineRange(&m_Range);

    // Below the ruler the wheel is the list's.
    Wheel(400, 200, -1.0f);
    EXPECT_EQ(Window(m_Range), "0-10000");
    EXPECT_EQ(m_pList->events, (std::vector<std::string>{"wheel 400,200"}));
    // Without pointer target the wheel is not the strip's either.
    m_pNavigation->SetPointerTarget(nullptr);
    m_pView->events.clear();
    Wheel(400, 20, -1.0f);
    EXPECT_EQ(Window(m_Range), "0-10000");
    EXPECT_EQ(m_pView->events, (std::vector<std::string>{"wheel 400,20"}));
}

TEST_F(TimelineNavigationTest, TheZoomButtonsZoomAboutAPointOfTheRuler)
{
    struct Case
    {
        const char* name;
        bool bIn;
        float fX;
        float fY;
        bool bZoomed;
        const char* window;
    };
    // The zoom commands use the strip's middle and the ruler's top.
    const Case cases[] = {
        {"in", true, 400.0f, 0.0f, true, "500-9500"},
        {"in below the ruler", true, 400.0f, 200.0f, true, "950-9050"},
        {"in beside the ruler", true, 720.0f, 0.0f, false, "950-9050"},
        {"out below the ruler", false, 400.0f, 200.0f, false, "950-9050"},
        {"out", false, 400.0f, 0.0f, true, "545-9455"},
    };
    for (const Case& c : cases)
    {
        const bool bZoomed = c.bIn ? m_pNavigation->ZoomIn(c.fX, c.fY) : m_pNavigation->ZoomOut(c.fX, c.fY);
        EXPECT_EQ(bZoomed, c.bZoomed) << c.name;
        EXPECT_EQ(Window(m_Range), c.window) << c.name;
    }
}

TEST_F(TimelineNavigationTest, TheStepKeysMoveTheTimeByTenMillisecondsWithinTheirEnds)
{
    m_pNavigation->SetFocussable(true);
    EventHandler()->SetFocus(m_pNavigation);
    struct Case
    {
        const char* name;
        unsigned uiFrom;
        int iKey;
        unsigned uiTo;
        bool bHandled;
    };
    const Case cases[] = {
        {"back at 5 ms", 5, GK_PAGEDOWN, 5, false},
        {"back at 10 ms", 10, GK_PAGEDOWN, 0, true},
        {"back at 0 ms", 0, GK_PAGEDOWN, 0, false},
        {"back at 2000 ms", 2000, GK_PAGEDOWN, 1990, true},
        {"forward at 4995 ms", 4995, GK_PAGEUP, 5005, true},
        {"forward at 5000 ms", 5000, GK_PAGEUP, 5000, false},
        {"forward at 0 ms", 0, GK_PAGEUP, 10, true},
    };
    for (const Case& c : cases)
    {
        m_pNavigation->SetTime(c.uiFrom);
        m_Observer.log.clear();
        m_pView->events.clear();
        Key(c.iKey);
        EXPECT_EQ(m_pNavigation->GetTime(), c.uiTo) << c.name;
        const std::vector<std::string> expected =
            c.bHandled ? std::vector<std::string>{"drag started", "tick " + std::to_string(c.uiTo), "drag finished"}
                       : std::vector<std::string>{};
        EXPECT_EQ(m_Observer.log, expected) << c.name;
        // Unhandled, the key goes on to the view.
        EXPECT_EQ(m_pView->events.size(), c.bHandled ? 0u : 1u) << c.name;
        EXPECT_EQ(TimeText(), ToUtf8(qev::TimelineNavigation::FormatTime(c.uiTo))) << c.name;
    }
}

TEST_F(TimelineNavigationTest, TheTimeTextShowsMinutesSecondsAndMilliseconds)
{
    struct Case
    {
        unsigned uiTime;
        const char* text;
    };
    const Case cases[] = {
        {83456, "01:23:456"}, {3723004, "02:03:004"}, {0, "00:00:000"},
        {59999, "00:59:999"}, {3600000, "00:00:000"}, {4294967295u, "02:47:295"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(qev::TimelineNavigation::FormatTime(c.uiTime)), c.text) << c.uiTime;
}

TEST_F(TimelineNavigationTest, TheSpanMarkerStandsInForTheCursorUntilTheTimeIsSetAgain)
{
    m_pNavigation->ShowSpan(100, 900);
    EXPECT_FALSE(m_pNavigation->GetSpanCursor()->IsInvisible());
    EXPECT_TRUE(m_pNavigation->GetCursor()->IsInvisible());
    EXPECT_EQ(TimeText(), "00:00:100 - 00:00:900");
    EXPECT_FLOAT_EQ(m_pNavigation->GetSpanCursor()->GetEndCursor()->GetHead()->GetXPos(), 54.0f - 12.0f);
    m_pNavigation->MoveSpan(-100);
    EXPECT_EQ(TimeText(), "00:00:000 - 00:00:800");
    // The span marker follows the window too.
    m_Range.Zoom(0, 0.5f);
    EXPECT_FLOAT_EQ(m_pNavigation->GetSpanCursor()->GetEndCursor()->GetHead()->GetXPos(), 96.0f - 12.0f);
    // The time cursor's head is hidden, so a press there drags nothing.
    m_pNavigation->HideSpan();
    EXPECT_TRUE(m_pNavigation->GetSpanCursor()->IsInvisible());
    EXPECT_FALSE(m_pNavigation->GetCursor()->IsInvisible());
    EXPECT_EQ(TimeText(), "00:00:000 - 00:00:800");
    m_pNavigation->MoveSpan(50);
    EXPECT_TRUE(m_pNavigation->GetCursor()->IsInvisible());
    PressAfterPause(HeadX(), 30);
    EXPECT_FALSE(m_pNavigation->IsDraggingCursor());
    Release(HeadX(), 30);
    // The click set the time: the cursor is back.
    EXPECT_TRUE(m_pNavigation->GetSpanCursor()->IsInvisible());
    EXPECT_FALSE(m_pNavigation->GetCursor()->IsInvisible());
    EXPECT_EQ(TimeText(), "00:00:000");

    // Without a time text nothing is written.
    m_pNavigation->SetTimeText(nullptr);
    m_pNavigation->ShowSpan(0, 10);
    m_pNavigation->SetTime(20);
    EXPECT_EQ(TimeText(), "00:00:000");
}

TEST_F(TimelineNavigationTest, SnappingCopiesTheRulersStepIntoTheRangeAtEveryChange)
{
    m_pNavigation->ToggleSnapping();
    EXPECT_TRUE(m_pNavigation->IsSnapping());
    EXPECT_EQ(m_Range.GetSnapInterval(), 500u);
    // 100 ms per 30 pixels at five times the width.
    m_pNavigation->SetWidth(3000.0f);
    EXPECT_EQ(m_pNavigation->GetRuler()->GetTickStep(), 100u);
    EXPECT_EQ(m_Range.GetSnapInterval(), 100u);
    m_pNavigation->SetWidth(600.0f);
    EXPECT_EQ(m_Range.GetSnapInterval(), 500u);
    // Zoomed in to 500-9500: 450 ms per tick, still 500.
    Wheel(400, 20, -1.0f);
    EXPECT_EQ(m_Range.GetSnapInterval(), 500u);
    for (int i = 0; i < 12; ++i)
        Wheel(400, 20, -1.0f);
    EXPECT_EQ(m_pNavigation->GetRuler()->GetTickStep(), 100u);
    EXPECT_EQ(m_Range.GetSnapInterval(), 100u);
    m_pNavigation->ToggleSnapping();
    EXPECT_FALSE(m_pNavigation->IsSnapping());
    EXPECT_EQ(m_Range.GetSnapInterval(), 1u);
    // Off, changes leave the interval alone.
    m_pNavigation->SetWidth(3000.0f);
    EXPECT_EQ(m_Range.GetSnapInterval(), 1u);
}

TEST_F(TimelineNavigationTest, SnappingWithoutATickStepSnapsToEveryMillisecond)
{
    auto* pNavigation = new qev::TimelineNavigation(m_pView, 0.0f, 0.0f, 600.0f, 400.0f, 0);
    qev::TimelineRange range;
    range.SetSnapInterval(7);
    pNavigation->ToggleSnapping();
    pNavigation->SetTimelineRange(&range);
    pNavigation->ToggleSnapping();
    pNavigation->ToggleSnapping();
    EXPECT_EQ(range.GetSnapInterval(), 500u);
    delete pNavigation;

    // A strip without width never had a step.
    pNavigation = new qev::TimelineNavigation(m_pView, 0.0f, 0.0f, 0.0f, 400.0f, 0);
    pNavigation->SetTimelineRange(&range);
    pNavigation->ToggleSnapping();
    EXPECT_EQ(range.GetSnapInterval(), 1u);
    delete pNavigation;
}

TEST_F(TimelineNavigationTest, ObserversCanAllBeRemovedAndTheStripLeavesTheRangeWhenItGoes)
{
    m_pNavigation->RemoveAllObservers();
    PressAfterPause(HeadX(), 30);
    DragTo(HeadX() + 60, 30);
    Release(HeadX(), 30);
    EXPECT_EQ(m_Observer.log, (std::vector<std::string>{"tick 1000"}));

    m_pView->RemoveObject(m_pNavigation);
    delete m_pNavigation;
    m_pNavigation = nullptr;
    // The range tells nobody gone.
    m_Range.ScrollBy(500);
    m_Range.Zoom(5000, 0.5f);
    EXPECT_EQ(Window(m_Range), "2750-7750");
}

} // namespace timeline_navigation_test
