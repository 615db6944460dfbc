/*
 * Tests the abstract bar's value reports, page keys, timer animation and streaming. A bar
 * remembers the value it last reported: its own setters change the range and then report a
 * difference from that value, while a change made directly through GetRange() stays silent until
 * something asks for a report. A recorder on the data-pool binding collects the reports, and the
 * recording graphics wrapper collects the repainted areas. Animations advance only when the test
 * moves its clock and processes the timer.
 */
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "CGUIAbstractBar.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIStreamingException.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A bar that repaints only what changed, and says so.
class CSelfInvalidatingBar : public CGUIAbstractBar
{
public:
    using CGUIAbstractBar::CGUIAbstractBar;
    bool InvalidateChangedArea() override
    {
        ++asked;
        // True tells the bar that the repaint is taken care of. Nothing is invalidated here, so an
        // area found by the test would come from the bar itself.
        return true;
    }
    int asked = 0;
};

class AbstractBarTest : public BarTest
{
protected:
    // A bar at (10, 20), 100 x 10, under the root, range 0 to 100.
    std::unique_ptr<CGUIAbstractBar> NewBar()
    {
        auto pBar = std::make_unique<CGUIAbstractBar>(Root(), 10.0f, 20.0f, 100.0f, 10.0f, 0);
        // Set on the range, not through the bar, so nothing is reported while the bar is made.
        pBar->GetRange().SetMinMax(0, 100);
        Refresh();
        // Drops the areas from setting up, so that a test sees just those it causes.
        m_Gfx.ClearInvalidatedAreas();
        return pBar;
    }
    void Key(int iKey) { Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey)); }
};

TEST_F(AbstractBarTest, StartsWithItsDefaults)
{
    const CGUIAbstractBar bar(nullptr, CGUIRect(0, 0, 10, 10), 0);
    EXPECT_EQ(bar.GetAnimationSpeed(), 1);
    EXPECT_EQ(bar.GetAnimationInterval(), 30);
    EXPECT_EQ(bar.GetAnimationTarget(), 0);
    EXPECT_EQ(bar.GetLastReportedValue(), 0);
    EXPECT_EQ(bar.GetRange().GetMaxValue(), 1);
    EXPECT_EQ(bar.GetTagName(), Qo_String("GUIAbstractBar"));
}

TEST_F(AbstractBarTest, EachChangeIsReportedOnceToTheBindingAndRepaintsTheBar)
{
    auto pBar = NewBar();
    CValueRecorder recorder;
    recorder.Watch(*pBar);

    EXPECT_TRUE(pBar->SetValue(CGUIValue(40)));
    EXPECT_EQ(recorder.values, std::vector<int>{40});
    EXPECT_EQ(recorder.senders, std::vector<const CGUIObject*>{pBar.get()});
    // The whole bar as left, top, right, bottom: 10 + 100 = 110 and 20 + 10 = 30.
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,30"});
    EXPECT_EQ(pBar->GetLastReportedValue(), 40);

    // Unchanged, and clamped to the value it has: nothing to report.
    m_Gfx.ClearInvalidatedAreas();
    // The result is true although the value stays the same.
    EXPECT_TRUE(pBar->SetValue(CGUIValue(40)));
    // The detour to 100 is made on the range alone. When NotifyValueChange compares, the value is
    // 40 again, equal to the last reported one, so neither a report nor a repaint follows.
    pBar->GetRange().SetValue(100);
    pBar->GetRange().SetValue(40);
    pBar->NotifyValueChange();
    EXPECT_EQ(recorder.values, std::vector<int>{40});
    EXPECT_TRUE(m_Gfx.Areas().empty());

    // A value that is not an integer is read as one.
    EXPECT_TRUE(pBar->SetValue(CGUIValue("73")));
    EXPECT_EQ(recorder.values, (std::vector<int>{40, 73}));
}

TEST_F(AbstractBarTest, RangeSettersReportAValueTheyMove)
{
    auto pBar = NewBar();
    pBar->SetValue(CGUIValue(40));
    CValueRecorder recorder;
    recorder.Watch(*pBar);

    // Each setter hands its value to the range and reports what that moved.
    pBar->SetMinMax(50, 0);
    EXPECT_EQ(pBar->GetRange().GetMinValue(), 0);
    EXPECT_EQ(pBar->GetRange().GetMaxValue(), 50);
    EXPECT_TRUE(recorder.values.empty());
    // The value 40 is above the new maximum and is moved to 30.
    pBar->SetMinMax(0, 30);
    EXPECT_EQ(recorder.values, std::vector<int>{30});
    // Steps of 20 from the minimum 0 allow 0 and 20 below the maximum of 30, so 30 becomes 20.
    pBar->SetStepSize(20);
    EXPECT_EQ(pBar->GetRange().GetStepSize(), 20);
    EXPECT_EQ(recorder.values, (std::vector<int>{30, 20}));
    // Counted from the maximum, the levels are 30 and 10, so 20 is no longer one and becomes 10.
    pBar->SetBase(CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(pBar->GetRange().GetBase(), CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(recorder.values, (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(pBar->GetLastReportedValue(), 10);
}

TEST_F(AbstractBarTest, ABarThatInvalidatesItsChangedAreaIsNotRepaintedWhole)
{
    CSelfInvalidatingBar bar(Root(), 10.0f, 20.0f, 100.0f, 10.0f, 0);
    bar.GetRange().SetMinMax(0, 100);
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    bar.SetValue(CGUIValue(5));
    EXPECT_EQ(bar.asked, 1);
    EXPECT_TRUE(m_Gfx.Areas().empty());
    // An unchanged value ends before the bar is asked about its area, so the count stays at 1.
    bar.SetValue(CGUIValue(5));
    EXPECT_EQ(bar.asked, 1);
}

TEST_F(AbstractBarTest, PageKeysStepTheFocussedBarAndGoOnToItsParents)
{
    struct Case
    {
        const char* name;
        int key;
        int start;
        int expected;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {"page up", GK_PAGEUP, 50, 60, {60}},
        {"page down", GK_PAGEDOWN, 50, 40, {40}},
        {"page up at the top", GK_PAGEUP, 100, 100, {}},
        {"page down at the bottom", GK_PAGEDOWN, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        auto pBar = NewBar();
        // One page key moves the value by one step, here from 50 to 60 or 40. At an end of the
        // range the value stays and nothing is reported.
        pBar->GetRange().SetStepSize(10);
        pBar->SetValue(CGUIValue(c.start));
        // Watches only after the start value is set, so that value is not among the reports.
        CValueRecorder recorder;
        recorder.Watch(*pBar);
        EventHandler()->SetFocus(pBar.get());
        Key(c.key);
        EXPECT_EQ(pBar->GetRange().GetValue(), c.expected) << c.name;
        EXPECT_EQ(recorder.values, c.reported) << c.name;
        // Takes the focus away while the bar still exists, as it is destroyed at the end of the
        // round.
        EventHandler()->SetFocus(nullptr);
    }
    // The callbacks themselves leave the key to the parents.
    auto pBar = NewBar();
    EXPECT_FALSE(pBar->DoIncrease());
    EXPECT_FALSE(pBar->DoDecrease());
}

TEST_F(AbstractBarTest, TheAnimationRunsTowardsTheTargetInIncrementsAndThenLeavesTheTimer)
{
    struct Case
    {
        const char* name;
        int start;
        int target;
        int speed;
        int step;
        std::vector<int> values;
    };
    // Each tick moves by the larger of speed and step. From 0 to 10 by 3 gives 3, 6, 9; the next
    // step would pass the target, so the value becomes 10 and the animation ends in that tick.
    // Landing exactly on the target takes one more tick to end, hence the second 12 and the single
    // 6. A speed of -1 reaches the target in one tick.
    const Case cases[] = {
        {"up by the speed", 0, 10, 3, 1, {3, 6, 9, 10}},
        {"down by the speed", 10, 0, 3, 1, {7, 4, 1, 0}},
        {"by the step when it is larger", 0, 12, 1, 4, {4, 8, 12, 12}},
        {"a negative speed counts as large", 0, 10, -1, 1, {10}},
        {"at the target already", 6, 6, 2, 1, {6}},
    };
    for (const Case& c : cases)
    {
        auto pBar = NewBar();
        pBar->GetRange().SetExtremeLevelsAreAlwaysValid(true);
        pBar->SetValue(CGUIValue(c.start));
        pBar->GetRange().SetStepSize(c.step);
        pBar->SetAnimationSpeed(c.speed);
        pBar->SetAnimationTarget(c.target);
        // The test itself registers the bar with the timer. The default interval is 30, so each
        // Tick(30) makes it due once.
        Timer()->AddCallback(static_cast<unsigned>(pBar->GetAnimationInterval()), pBar.get());
        std::vector<int> values;
        // The limit of 10 ticks keeps an animation that does not end from hanging the test; the
        // longest case needs four.
        for (int tick = 0; tick < 10 && Timer()->HasCallback(pBar.get()); ++tick)
        {
            m_Gfx.ClearInvalidatedAreas();
            Tick(30);
            values.push_back(pBar->GetRange().GetValue());
            // The bar is repainted on each tick, even on one that leaves the value as it was.
            EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,30"}) << c.name << ", tick " << tick;
        }
        EXPECT_EQ(values, c.values) << c.name;
        EXPECT_FALSE(Timer()->HasCallback(pBar.get())) << c.name;
    }
}

TEST_F(AbstractBarTest, TheAnimationStepsFromTheLastReportedValue)
{
    auto pBar = NewBar();
    pBar->SetValue(CGUIValue(20));
    // A value set on the range alone is not reported yet.
    pBar->GetRange().SetValue(50);
    pBar->SetAnimationSpeed(5);
    pBar->SetAnimationTarget(100);
    Timer()->AddCallback(30, pBar.get());
    Tick(30);
    // 20 + 5: the step starts at the last reported 20, not at the 50 in the range, which would
    // have given 55.
    EXPECT_EQ(pBar->GetRange().GetValue(), 25);
}

// --- streaming --------------------------------------------------------------------------

class AbstractBarStreamTest : public AbstractBarTest
{
protected:
    // The object block of an object at (1, 2), 30 x 40, ID 7.
    static std::string ObjectBlock()
    {
        // A plain object writes the part that the bar's block contains for its base class, so the
        // expected text follows the object's own format.
        CGUIObject object(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, 7);
        return WritePart(object, false);
    }
    static std::string Animation(int iSpeed, int iInterval)
    {
        return Value("AnimationSpeed", std::to_string(iSpeed)) + Value("AnimationInterval", std::to_string(iInterval));
    }
    // Puts place, size, ID, range, value and animation into one text, so that one comparison
    // covers them, as in "1,2,30,40,7 range 0..80 value 33 speed 1 interval 30".
    static std::string StateOf(const CGUIAbstractBar& bar)
    {
        const CGUIRange& range = bar.GetRange();
        return RecordingGfxWrap::Join({bar.GetXPos(), bar.GetYPos(), bar.GetWidth(), bar.GetHeight(),
                                       float(bar.GetObjectID())}) +
               " range " + std::to_string(range.GetMinValue()) + ".." + std::to_string(range.GetMaxValue()) +
               " value " + std::to_string(range.GetValue()) + " speed " + std::to_string(bar.GetAnimationSpeed()) +
               " interval " + std::to_string(bar.GetAnimationInterval());
    }
};

TEST_F(AbstractBarStreamTest, TheBlockHasTheObjectBlockThenTheRangeAndTheAnimationInItsGroup)
{
    CGUIAbstractBar bar(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, 7);
    bar.GetRange().SetMinMax(-5, 50);
    bar.SetValue(CGUIValue(12));
    bar.SetAnimationSpeed(3);
    bar.SetAnimationInterval(45);
    // Version 4 puts the object block before the bar's own group, and the range and then the
    // animation inside that group.
    const std::string expected = Value("ClassVersion", "4") + ObjectBlock() + "<GUIAbstractBar>\n" +
                                 RangeBlock(1, 0, false, -5, 50, 1, 12) + Animation(3, 45) + "</GUIAbstractBar>\n";
    // No class tag of its own, whatever it is asked.
    EXPECT_EQ(WritePart(bar, true), expected);
    EXPECT_EQ(WritePart(bar, false), expected);

    CGUIAbstractBar read;
    CValueRecorder recorder;
    // Watches before reading, to show that loading is not reported as a change. The value read,
    // 12, still counts as last reported, so later changes are compared with it.
    recorder.Watch(read);
    ReadPart(read, expected);
    EXPECT_EQ(StateOf(read), StateOf(bar));
    EXPECT_EQ(read.GetLastReportedValue(), 12);
    EXPECT_TRUE(recorder.values.empty());
}

TEST_F(AbstractBarStreamTest, OlderVersionsHaveTheirOwnOrder)
{
    const std::string range = RangeBlock(1, 0, false, 0, 80, 1, 33);
    struct Case
    {
        const char* name;
        std::string block;
        const char* expected;
    };
    // Version 1 has no animation values, so the bar keeps its defaults of speed 1 and interval 30.
    const Case cases[] = {
        {"version 1: range, object", Value("ClassVersion", "1") + range + ObjectBlock(),
         "1,2,30,40,7 range 0..80 value 33 speed 1 interval 30"},
        {"version 2: range, animation, object", Value("ClassVersion", "2") + range + Animation(4, 50) + ObjectBlock(),
         "1,2,30,40,7 range 0..80 value 33 speed 4 interval 50"},
        {"version 3: object, range, animation", Value("ClassVersion", "3") + ObjectBlock() + range + Animation(4, 50),
         "1,2,30,40,7 range 0..80 value 33 speed 4 interval 50"},
    };
    for (const Case& c : cases)
    {
        // A new bar for each block, so that no values of the round before can pass for read ones.
        CGUIAbstractBar read;
        ReadPart(read, c.block);
        EXPECT_EQ(StateOf(read), c.expected) << c.name;
        EXPECT_EQ(read.GetLastReportedValue(), 33) << c.name;
    }
}

TEST_F(AbstractBarStreamTest, ABlockThatCannotBeReadKeepsTheRangeAndTheAnimation)
{
    const std::string range = RangeBlock(1, 0, false, 0, 80, 1, 33);
    struct Case
    {
        const char* name;
        std::string block;
    };
    // Versions outside 1 to 4 are refused. The last two blocks fail late, after a complete range
    // has been read, and so show whether a half-read block leaves traces.
    const Case cases[] = {
        {"version 0", Value("ClassVersion", "0") + range + ObjectBlock()},
        {"version 5", Value("ClassVersion", "5") + ObjectBlock() + "<GUIAbstractBar>\n" + range + Animation(4, 50) +
                          "</GUIAbstractBar>\n"},
        {"no closing tag", Value("ClassVersion", "4") + ObjectBlock() + "<GUIAbstractBar>\n" + range +
                               Animation(4, 50)},
        {"no animation interval", Value("ClassVersion", "3") + ObjectBlock() + range +
                                      Value("AnimationSpeed", "4")},
    };
    for (const Case& c : cases)
    {
        // Place, size and ID equal those of ObjectBlock, so the comparison is about the range and
        // the animation, whose values differ from those in the blocks.
        CGUIAbstractBar bar(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, 7);
        bar.GetRange().SetMinMax(0, 9);
        bar.SetValue(CGUIValue(6));
        EXPECT_THROW(ReadPart(bar, c.block), CGUIStreamingException) << c.name;
        // The range 0..80 with value 33 may have been read before the exception, yet the bar must
        // still have 0..9 and 6.
        EXPECT_EQ(StateOf(bar), "1,2,30,40,7 range 0..9 value 6 speed 1 interval 30") << c.name;
        // The last reported value must stay in step with the kept value, or the next comparison
        // would report a change that never happened.
        EXPECT_EQ(bar.GetLastReportedValue(), 6) << c.name;
    }
}

} // namespace
