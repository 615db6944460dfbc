/*
 * Checks how a timeline range keeps its visible window, total length and content span in step as
 * modifiers come, move and go, and as the window is scrolled or zoomed. The fixture owns the
 * modifiers and hands raw pointers to the range, whose state is then flattened into one string, so
 * a single comparison covers window, total, scroll length and origin. A logging observer records
 * the order of the news and can call back into the range while it is being told.
 */
#include "AnimationEditorTestSupport.h"
#include "AnimationModifier.h"
#include "TimelineRange.h"
#include "TimelineRangeObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace timeline_range_test
{

// Notes the range's news, and may ask it for a change while told.
class RangeLog : public qev::TimelineRangeObserver
{
public:
    void OnTotalLengthChanged() override
    {
        log.push_back("total");
        if (onTotal)
            onTotal();
    }
    void OnVisibleRangeChanged() override
    {
        log.push_back("visible");
        if (onVisible)
            onVisible();
    }

    std::vector<std::string> log;
    std::function<void()> onTotal;
    // Empty unless a test sets it, hence the check before the call: calling an empty std::function
    // throws.
    std::function<void()> onVisible;
};

// "start-end length / total scroll origin", and the content "start-end length".
std::string WindowOf(const qev::TimelineRange& range)
{
    // In the expectations below the total and the scroll length are equal and the origin is 0, so
    // a window that moves shows only in the first two numbers.
    return std::to_string(range.GetVisibleStart()) + "-" + std::to_string(range.GetVisibleEnd()) + " " +
           std::to_string(range.GetVisibleLength()) + " / " + std::to_string(range.GetTotalLength()) + " " +
           std::to_string(range.GetScrollLength()) + " " + std::to_string(range.GetOrigin());
}
std::string ContentOf(const qev::TimelineRange& range)
{
    return std::to_string(range.GetContentStart()) + "-" + std::to_string(range.GetContentEnd()) + " " +
           std::to_string(range.GetContentLength());
}

class TimelineRangeTest : public AnimationEditorTest
{
protected:
    // The fixture keeps ownership. The returned pointer stays valid when the vector grows, because
    // only the unique_ptr moves and not the modifier.
    qev::AnimationModifier* Modifier(unsigned uiStart, unsigned uiFinish)
    {
        m_Modifiers.push_back(std::make_unique<qev::AnimationModifier>(nullptr));
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(m_Modifiers.back()->SetStartAndFinishTime(uiStart, uiFinish));
        return m_Modifiers.back().get();
    }

    // Declared first: the modifiers go before it, as the view lets them.
    std::unique_ptr<qev::TimelineRange> m_pRange = std::make_unique<qev::TimelineRange>();
    std::vector<std::unique_ptr<qev::AnimationModifier>> m_Modifiers;
    RangeLog m_Log;
};

TEST_F(TimelineRangeTest, ANewRangeShowsTenSecondsOnATimelineOfTen)
{
    EXPECT_EQ(WindowOf(*m_pRange), "0-10000 10000 / 10000 10000 0");
    EXPECT_EQ(ContentOf(*m_pRange), "0-10000 10000");
    EXPECT_EQ(m_pRange->GetSnapInterval(), 1u);
    m_pRange->SetSnapInterval(100);
    EXPECT_EQ(m_pRange->GetSnapInterval(), 100u);
}

TEST_F(TimelineRangeTest, TheContentSpanFollowsTheModifiersAndLengthensTheTimeline)
{
    m_pRange->AddObserver(&m_Log);
    // The first modifier replaces the initial content of 0-10000 instead of being joined to it.
    m_pRange->AddModifier(Modifier(1000, 3000));
    // Content 1000-3000 ends before the window: the timeline keeps 10000.
    EXPECT_EQ(ContentOf(*m_pRange), "1000-3000 2000");
    EXPECT_TRUE(m_Log.log.empty());
    qev::AnimationModifier* pLong = Modifier(2000, 12000);
    m_pRange->AddModifier(pLong);
    EXPECT_EQ(ContentOf(*m_pRange), "1000-12000 11000");
    EXPECT_EQ(WindowOf(*m_pRange), "0-10000 10000 / 12000 12000 0");
    EXPECT_EQ(m_Log.log, (std::vector<std::string>{"total"}));

    // A bar dragging an animation moves the content with it.
    m_Log.log.clear();
    ASSERT_TRUE(pLong->MoveBy(1000));
    // The long modifier now spans 3000-13000, but the content still starts at 1000 because the
    // first modifier holds it there.
    pLong->NotifyMoveRequested(1000);
    EXPECT_EQ(ContentOf(*m_pRange), "1000-13000 12000");
    ASSERT_TRUE(pLong->MoveBy(-1000));
    pLong->NotifyMoveFinished();
    EXPECT_EQ(ContentOf(*m_pRange), "1000-12000 11000");
    EXPECT_EQ(m_pRange->GetTotalLength(), 12000u);
    EXPECT_EQ(m_Log.log, (std::vector<std::string>{"total", "total"}));

    // Removed, it no longer counts and is no longer observed.
    m_pRange->RemoveModifier(pLong);
    EXPECT_EQ(ContentOf(*m_pRange), "1000-3000 2000");
    EXPECT_EQ(m_pRange->GetTotalLength(), 10000u);
    // Neither a late notification nor a second removal may disturb the range: the content expected
    // below is still 1000-3000.
    pLong->NotifyMoveFinished();
    m_pRange->RemoveModifier(pLong);
    // Cleared, the content stays until the next modifier comes.
    m_pRange->ClearModifiers();
    EXPECT_EQ(ContentOf(*m_pRange), "1000-3000 2000");
    m_pRange->AddModifier(Modifier(400, 500));
    // The kept span isn't merged with the new one, which would give 400-3000.
    EXPECT_EQ(ContentOf(*m_pRange), "400-500 100");
    m_pRange->RemoveObserver(&m_Log);
}

TEST_F(TimelineRangeTest, ScrollingMovesTheWindowWithinTheTimeline)
{
    struct Case
    {
        const char* name;
        unsigned contentEnd;
        int delta;
        std::string window;
        std::vector<std::string> news;
    };
    // A scroll is taken whole or refused, not clamped. With content up to 4000, a delta of 500
    // moves the window to 500-10500 and lengthens the timeline to 10500, while 5000 would start
    // the window behind the content and changes nothing. With content up to 20000 the same 5000
    // fits, so only the visible range is news.
    const Case cases[] = {
        {"below 0", 4000, -1, "0-10000 10000 / 10000 10000 0", {}},
        {"nothing", 4000, 0, "0-10000 10000 / 10000 10000 0", {}},
        {"past the end, lengthening it", 4000, 500, "500-10500 10000 / 10500 10500 0", {"total", "visible"}},
        {"past the content and the end", 4000, 5000, "0-10000 10000 / 10000 10000 0", {}},
        {"far forwards within the content", 20000, 5000, "5000-15000 10000 / 20000 20000 0", {"visible"}},
    };
    for (const Case& c : cases)
    {
        m_pRange = std::make_unique<qev::TimelineRange>();
        m_pRange->AddModifier(Modifier(0, c.contentEnd));
        // Observed only after the modifier is in, so the lengthening to 20000 in the last case
        // isn't logged.
        m_pRange->AddObserver(&m_Log);
        // One log serves all the cases, so the news of the case before must go.
        m_Log.log.clear();
        m_pRange->ScrollBy(c.delta);
        EXPECT_EQ(WindowOf(*m_pRange), c.window) << c.name;
        EXPECT_EQ(m_Log.log, c.news) << c.name;
        // The modifiers live on in the fixture while the next round replaces this range, so they
        // are detached first.
        m_pRange->ClearModifiers();
    }
    // Back again.
    m_pRange->ScrollBy(-5000);
    // Continues with the range of the last case, which stood at 5000-15000, so that case has to
    // stay last.
    EXPECT_EQ(WindowOf(*m_pRange), "0-10000 10000 / 20000 20000 0");
    m_pRange->ScrollBy(-1);
    EXPECT_EQ(m_pRange->GetVisibleStart(), 0u);
}

TEST_F(TimelineRangeTest, AWindowScrolledToAStartMustFitTheTimeline)
{
    m_pRange->AddModifier(Modifier(0, 11000));
    m_pRange->AddObserver(&m_Log);
    struct Case
    {
        unsigned start;
        std::string window;
        // A running count over all the cases, as neither the log nor the range is reset between
        // them.
        std::size_t news;
    };
    // Unlike scrolling by a delta, this doesn't lengthen the timeline: from 2000 the window would
    // end at 12000, past 11000, and stays put. From 1000 it ends exactly at 11000, which is
    // allowed, and asking for the same start again brings no news.
    const Case cases[] = {
        {2000, "0-10000 10000 / 11000 11000 0", 0},
        {1000, "1000-11000 10000 / 11000 11000 0", 1},
        {1000, "1000-11000 10000 / 11000 11000 0", 1},
        {0, "0-10000 10000 / 11000 11000 0", 2},
    };
    for (const Case& c : cases)
    {
        m_pRange->ScrollTo(c.start);
        EXPECT_EQ(WindowOf(*m_pRange), c.window) << c.start;
        EXPECT_EQ(m_Log.log.size(), c.news) << c.start;
    }
    m_pRange->RemoveObserver(&m_Log);
}

TEST_F(TimelineRangeTest, ZoomingScalesTheWindowAboutThePivot)
{
    struct Case
    {
        const char* name;
        unsigned contentEnd;
        unsigned pivot;
        float factor;
        std::string window;
    };
    // Each edge's distance from the pivot is multiplied by the factor. About 2500 with factor 2,
    // the start would be 2500 - 5000, below 0, and is held at 0, while the end becomes 2500 +
    // 15000 = 17500. A window of 300 ms is refused, as is a pivot one past the window's end.
    const Case cases[] = {
        {"in about the middle", 20000, 5000, 0.5f, "2500-7500 5000 / 20000 20000 0"},
        {"out about a quarter", 20000, 2500, 2.0f, "0-17500 17500 / 20000 20000 0"},
        {"out past the timeline", 20000, 0, 3.0f, "0-30000 30000 / 30000 30000 0"},
        {"to 300 ms", 20000, 5000, 0.03f, "0-10000 10000 / 20000 20000 0"},
        {"pivot outside", 20000, 10001, 0.5f, "0-10000 10000 / 20000 20000 0"},
        // All of the content visible with room to spare already.
        {"out over little content", 3000, 5000, 2.0f, "0-10000 10000 / 10000 10000 0"},
        // Without content, zooming in shortens the timeline to the window.
        {"in without content beyond", 3000, 5000, 0.5f, "2500-7500 5000 / 7500 7500 0"},
    };
    for (const Case& c : cases)
    {
        m_pRange = std::make_unique<qev::TimelineRange>();
        m_pRange->AddModifier(Modifier(1000, c.contentEnd));
        m_pRange->Zoom(c.pivot, c.factor);
        EXPECT_EQ(WindowOf(*m_pRange), c.window) << c.name;
        m_pRange->ClearModifiers();
    }
    // Without modifiers, as a new view has it.
    m_pRange = std::make_unique<qev::TimelineRange>();
    m_pRange->Zoom(5000, 0.5f);
    // The initial content of 0-10000 doesn't hold the timeline at 10000: the total shrinks to the
    // window's end.
    EXPECT_EQ(WindowOf(*m_pRange), "2500-7500 5000 / 7500 7500 0");
}

TEST_F(TimelineRangeTest, ChangesAskedForWhileTheRangeTellsOfOneAreIgnored)
{
    m_pRange->AddModifier(Modifier(0, 20000));
    m_pRange->AddObserver(&m_Log);
    // Each request would be valid by itself: 3000-13000 fits the timeline and 6000 lies in the
    // window. An unchanged window therefore shows that they were ignored, and the single "visible"
    // that the callback didn't set itself off again.
    m_Log.onVisible = [this] {
        m_pRange->ScrollBy(1000);
        m_pRange->ScrollTo(3000);
        m_pRange->Zoom(6000, 0.5f);
        m_pRange->AddModifier(Modifier(0, 50000));
    };
    m_pRange->ScrollBy(2000);
    EXPECT_EQ(WindowOf(*m_pRange), "2000-12000 10000 / 20000 20000 0");
    EXPECT_EQ(m_Log.log, (std::vector<std::string>{"visible"}));
    // The modifier added meanwhile is observed, but its span counts only
    // from the next change.
    EXPECT_EQ(ContentOf(*m_pRange), "0-20000 20000");
    m_Log.onVisible = nullptr;
    // The last modifier is the one the callback made. It hasn't moved, but its notification makes
    // the range work out the content anew.
    m_Modifiers.back()->NotifyMoveFinished();
    EXPECT_EQ(ContentOf(*m_pRange), "0-50000 50000");
    m_pRange->RemoveObserver(&m_Log);
}

} // namespace timeline_range_test
