/*
 * Checks the profiler's measurements, its overlay box, its log line and the outlines around
 * redrawn areas. The tests move a test clock by hand between the profiler's timing calls, so the
 * figures are exact and need no waiting. Measured values become counter texts, which DoAnimate can
 * log and DrawOverlay writes into the box; a recording back end and font capture the output.
 * Figures need the PROFILING switch as well as their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CFntWrap.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#include "CGUIProfiler.h"
#include "CGUIRect.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_Memory.h"
#include "Qo_TestClock.h"
#include "RecordingGfxWrap.h"

namespace
{

// Every unit 6 px wide, every line 10 px high; records what it writes.
class FixedFont : public CFntWrap
{
public:
    void Text(const float& fX, const float& fY, const Qo_String& text) override
    {
        // The position is cut to whole pixels, so an entry looks like "222,10 CPU: 0%".
        texts.push_back(std::to_string(int(fX)) + "," + std::to_string(int(fY)) + " " + ToUtf8(text));
    }
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override
    {
        // The width depends on the length alone, so expected positions can be worked out by hand:
        // "CPU: 0%" has 7 units and is 42 px wide.
        fWidth = 6.0f * static_cast<float>(text.GetLength());
        fHeight = 10.0f;
    }
    std::vector<std::string> texts;
};

// A fresh profiler over a 320 x 240 recording back end and the fixed font,
// on a test clock.
class ProfilerTest : public ::testing::Test
{
protected:
    // Back end and font are set before the profiler is created, because its box is derived from
    // the screen size and the text size. The clock is a member and so is in place even earlier.
    void SetUp() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        m_pGfx = new RecordingGfxWrap(320, 240);
        pRegistry->SetGfxWrap(m_pGfx);
        m_pFont = new FixedFont();
        pRegistry->SetFntWrap(m_pFont);
        pRegistry->DeleteProfiler();
        m_pProfiler = pRegistry->GetProfiler();
        pRegistry->GetTrace()->AddObserver(&m_Log);
    }

    void TearDown() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->GetTrace()->RemoveObserver(&m_Log);
        // The profiler goes before the font and the back end it works with. Both belong to the
        // registry, so the raw pointers here are not deleted by the fixture.
        pRegistry->DeleteProfiler();
        pRegistry->DeleteFntWrap();
        pRegistry->DeleteGfxWrap();
    }

    void SwitchOn(std::initializer_list<CGUIProfiler::Switch_t> switches)
    {
        for (CGUIProfiler::Switch_t s : switches)
            m_pProfiler->SetSwitch(s, true);
    }

    // One drawn frame: drawing takes drawMs of frameMs.
    void Frame(Qo_UInt32 frameMicros, Qo_UInt32 drawMicros)
    {
        // Both arguments are in microseconds. The drawing time must not exceed the frame time,
        // since the difference is unsigned. Frame(20000, 5000) lets 15 ms pass idle and then 5 ms
        // between StartDrawing and EndOverlay.
        m_Clock.AdvanceMicroseconds(frameMicros - drawMicros);
        m_pProfiler->StartDrawing();
        m_Clock.AdvanceMicroseconds(drawMicros);
        m_pProfiler->EndOverlay();
    }

    std::string CounterText(int index) const
    {
        // The index must lie within the counter list. With frame rates as the one switched-on
        // figure the tests read the drawing rate at 0 and the overall rate at 1.
        auto* pNode = m_pProfiler->GetCounters().GetFirstNode();
        for (int i = 0; i < index; ++i)
            pNode = pNode->m_pNext;
        return ToUtf8(pNode->m_Element->m_Text);
    }

    Qo_TestClock m_Clock{1000};
    RecordingGfxWrap* m_pGfx = nullptr;
    FixedFont* m_pFont = nullptr;
    CGUIProfiler* m_pProfiler = nullptr;
    LogCapture m_Log;
};

TEST(ProfilerText, TheRunningTimeShowsHoursMinutesAndSeconds)
{
    struct Case
    {
        Qo_UInt32 milliseconds;
        const char* expected;
    };
    // Parts of a second are cut off, so 59999 ms stay at 59 seconds. 3725000 ms are 3600 + 120 + 5
    // seconds, and 90000000 ms show that the hours run past 24.
    const Case cases[] = {
        {0, "Time: 0:00:00"},
        {59999, "Time: 0:00:59"},
        {3725000, "Time: 1:02:05"},
        {90000000, "Time: 25:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(CGUIProfiler::FormatRunningTime(c.milliseconds)), c.expected) << c.milliseconds;
}

TEST_F(ProfilerTest, WithProfilingOffNothingIsMeasuredDrawnOrLogged)
{
    // Turns on the individual features but not PROFILING, which has to hold all of them back.
    for (int s = CGUIProfiler::SHOW_BOX; s < CGUIProfiler::SWITCH_COUNT; ++s)
        m_pProfiler->SetSwitch(static_cast<CGUIProfiler::Switch_t>(s), true);
    m_pProfiler->FrameStart();
    m_Clock.Advance(10);
    m_pProfiler->InputWaitEnd();
    m_Clock.Advance(10);
    m_pProfiler->FrameEnd();
    m_pProfiler->StartRedrawTiming();
    // Twenty frames of 20 ms make 400 ms, well past the 200 ms after which frame rates would
    // appear if profiling were on.
    for (int i = 0; i < 20; ++i)
        Frame(20000, 5000);
    m_pProfiler->BeforePresent();
    m_pProfiler->RecordFrameTime();
    m_pProfiler->MarkArea(CGUIRect(0, 0, 10, 10));
    m_pProfiler->DrawOverlay();
    m_pProfiler->DoAnimate(1.0f);

    EXPECT_EQ(m_pProfiler->GetCpuLoad(), 0u);
    EXPECT_EQ(m_pProfiler->GetDrawTime(), 0u);
    EXPECT_EQ(m_pProfiler->GetRefreshTime(), 0u);
    EXPECT_EQ(CounterText(0), "");
    EXPECT_TRUE(m_pGfx->calls.empty());
    EXPECT_TRUE(m_pFont->texts.empty());
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ProfilerTest, TheCpuLoadIsTheWorkingShareOfTheTurnRoundedUp)
{
    SwitchOn({CGUIProfiler::PROFILING, CGUIProfiler::CPU_LOAD});
    m_pProfiler->FrameStart();
    // The turn lasts 69.5 ms of waiting plus 30.5 ms of work, 100 ms together, so the share is
    // 30.5 %.
    m_Clock.AdvanceMicroseconds(69500);
    m_pProfiler->InputWaitEnd();
    m_Clock.AdvanceMicroseconds(30500);
    m_pProfiler->FrameEnd();
    EXPECT_EQ(m_pProfiler->GetCpuLoad(), 31u) << "30.5 % rounds up";

    // No working time: the figure stays.
    m_pProfiler->FrameStart();
    // The whole turn is waiting time, and FrameEnd follows at the same clock value. The load must
    // keep the last figure instead of falling to 0.
    m_Clock.Advance(50);
    m_pProfiler->InputWaitEnd();
    m_pProfiler->FrameEnd();
    EXPECT_EQ(m_pProfiler->GetCpuLoad(), 31u);
}

TEST_F(ProfilerTest, FrameRatesAreRecomputedEvery200MsAndCappedAt9999)
{
    SwitchOn({CGUIProfiler::PROFILING, CGUIProfiler::FRAME_RATES});
    // Ten frames 20 ms apart, 5 ms of drawing each.
    for (int i = 0; i < 9; ++i)
        Frame(20000, 5000);
    // Nine frames make 180 ms; the tenth reaches 200 ms and triggers the computation.
    EXPECT_EQ(CounterText(0), "") << "not yet 200 ms";
    Frame(20000, 5000);
    // Ten frames in 10 x 5 ms of drawing are 200 per second, while ten frames in the full 200 ms
    // are 50 per second.
    EXPECT_EQ(CounterText(0), "FPS:200");
    EXPECT_EQ(CounterText(1), "AbsFPS:50");

    // 20 frames per millisecond of drawing and of frame time.
    for (int i = 0; i < 4000; ++i)
        Frame(50, 50);
    // 4000 frames of 50 microseconds fill another 200 ms interval. The true rate would be 20000
    // per second, so both figures hit the cap.
    EXPECT_EQ(CounterText(0), "FPS:9999");
    EXPECT_EQ(CounterText(1), "AbsFPS:9999");
}

TEST_F(ProfilerTest, DrawAndRefreshTimesAreWholeMilliseconds)
{
    SwitchOn({CGUIProfiler::PROFILING, CGUIProfiler::TIMES});
    m_pProfiler->StartRedrawTiming();
    // Lies before StartDrawing, so it counts for the refresh time but not for the drawing time.
    m_Clock.AdvanceMicroseconds(1000);
    m_pProfiler->StartDrawing();
    m_Clock.AdvanceMicroseconds(7900);
    m_pProfiler->BeforePresent();
    m_Clock.AdvanceMicroseconds(3000);
    m_pProfiler->RecordFrameTime();
    // Drawing took 7.9 ms and is cut to 7. The refresh covers everything since StartRedrawTiming,
    // 1 + 7.9 + 3 = 11.9 ms, and is cut to 11.
    EXPECT_EQ(m_pProfiler->GetDrawTime(), 7u);
    EXPECT_EQ(m_pProfiler->GetRefreshTime(), 11u);
}

TEST_F(ProfilerTest, TheLogLineJoinsTheSwitchedOnFiguresAndWarnsOnMemory)
{
    SwitchOn({CGUIProfiler::PROFILING, CGUIProfiler::WRITE_LOG, CGUIProfiler::CPU_LOAD, CGUIProfiler::MEMORY,
              CGUIProfiler::TIMES, CGUIProfiler::FRAME_RATES});
    // The first threshold is the warning and the second the alert. With 0 and the largest possible
    // value, memory in use gives a warning and cannot reach the alert.
    m_pProfiler->SetMemoryThresholds(0, ~Qo_UInt64(0));
    // Something in use, so that the figures pass the thresholds.
    std::unique_ptr<void, void (*)(void*)> pBlock(Qo_Malloc(64), &Qo_Free);
    // One call to DoAnimate writes one log line.
    m_pProfiler->DoAnimate(1.0f);
    ASSERT_EQ(m_Log.lines.size(), 1u);
    const std::string& line = m_Log.lines[0];
    // The start is compared as a prefix, and the memory figures after it are checked by label
    // alone, because their values depend on what the process has allocated.
    EXPECT_EQ(line.rfind("INFO: GUIProfiler: CPU: 0% | WARNING Used: ", 0), 0u) << line;
    EXPECT_NE(line.find(" Max: "), std::string::npos) << line;
    EXPECT_NE(line.find(" LBlk: "), std::string::npos) << line;
    EXPECT_NE(line.find(" Num: "), std::string::npos) << line;
    EXPECT_NE(line.find(" | DRW: 0ms RFR: 0ms | "), std::string::npos) << line;
    // A separator follows the last figure too, so the line ends with one before the line break.
    EXPECT_EQ(line.substr(line.size() - 4), " | \n") << line;

    // With both thresholds at 0 any use is an alert.
    m_pProfiler->SetMemoryThresholds(0, 0);
    // Without the CPU figure the memory part moves to the front of the line, where the prefix
    // check can find it.
    m_pProfiler->SetSwitch(CGUIProfiler::CPU_LOAD, false);
    m_pProfiler->DoAnimate(1.0f);
    ASSERT_EQ(m_Log.lines.size(), 2u);
    // Both thresholds are passed now, and the alert takes the place of the warning.
    EXPECT_EQ(m_Log.lines[1].rfind("INFO: GUIProfiler: ALERT Used: ", 0), 0u) << m_Log.lines[1];
}

TEST_F(ProfilerTest, TheBoxIsFilledAndItsLinesWrittenInOrder)
{
    // "XXXX: XXXXXXXXXX" is 96 px wide: a 100 px box at the right edge with
    // room for eleven lines.
    EXPECT_EQ(RecordingGfxWrap::Join({m_pProfiler->GetBox().x1, m_pProfiler->GetBox().y1,
                                      m_pProfiler->GetBox().x2, m_pProfiler->GetBox().y2}),
              "220,0,320,110");
    SwitchOn({CGUIProfiler::PROFILING, CGUIProfiler::SHOW_BOX, CGUIProfiler::RUNNING_TIME, CGUIProfiler::CPU_LOAD,
              CGUIProfiler::FRAME_RATES});
    auto pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
    // Gives the 1:02:05 of the running time line.
    m_Clock.Advance(3725000);
    // DoAnimate prepares the texts that DrawOverlay then writes, so the order matters.
    m_pProfiler->DoAnimate(1.0f);
    m_pProfiler->DrawOverlay();
    EXPECT_EQ(m_pGfx->CallsOf("FilledRect"), (std::vector<std::string>{"FilledRect 220,0,320,110"}));
    // Texts start 2 px inside the box, and rows are 10 px apart, the height of the font. The last
    // two rows belong to the frame rates: no interval has passed, so they are empty but still take
    // their place.
    EXPECT_EQ(m_pFont->texts,
              (std::vector<std::string>{"222,0 Time: 1:02:05", "222,10 CPU: 0%", "222,20 ", "222,30 "}));
    EXPECT_EQ(m_pGfx->GetForegroundColor(), 0xFF000000u);
}

TEST_F(ProfilerTest, ObjectsAreCountedBelowTheRoot)
{
    auto pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
    auto* pPanel = new CGUICompositeObject(pRoot.get(), 0, 0, 10, 10, 2);
    new CGUIObject(pPanel, 0, 0, 1, 1, 3);
    new CGUIObject(pPanel, 0, 0, 1, 1, 4);
    new CGUIObject(pRoot.get(), 0, 0, 1, 1, 5);
    // The panel, its two children and the object beside it make four; the root itself is not
    // counted.
    EXPECT_EQ(CGUIProfiler::CountObjects(pRoot.get()), 4u);
    EXPECT_EQ(CGUIProfiler::CountObjects(nullptr), 0u);
}

TEST_F(ProfilerTest, RedrawnAreasAreOutlinedInTurningColoursDuringTheRefresh)
{
    SwitchOn({CGUIProfiler::PROFILING, CGUIProfiler::OUTLINE_AREAS});
    std::vector<Qo_UInt32> colours;
    // The colour is noted at each present, which shows the colour in use for that area; after the
    // refresh only the last one would be visible.
    m_pGfx->onPresent = [&](int) { colours.push_back(m_pGfx->GetForegroundColor()); };
    // The two areas do not touch, so they stay separate and are presented one after the other.
    m_pGfx->InvalidateRect(CGUIRect(0, 0, 10, 10));
    m_pGfx->InvalidateRect(CGUIRect(50, 50, 60, 60));
    m_pGfx->Refresh();
    EXPECT_EQ(m_pGfx->CallsOf("Rect"), (std::vector<std::string>{"Rect 0,0,10,10", "Rect 50,50,60,60"}));
    // Besides its outline an area gets a diagonal from corner to corner.
    EXPECT_EQ(m_pGfx->CallsOf("Line"), (std::vector<std::string>{"Line 0,0,10,10", "Line 50,50,60,60"}));
    EXPECT_EQ(colours, (std::vector<Qo_UInt32>{0xFF00FF00u, 0xFF0000FFu})) << "the first area takes the second colour";
}

} // namespace
