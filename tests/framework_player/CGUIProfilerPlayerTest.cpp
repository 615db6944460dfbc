/*
 * Checks the profiler through its public state: whether it sits on the timer, how many lines it
 * shows, whether it wants a redraw, and which font and memory size it keeps. The profiler is a
 * shared object of the component registry, so the fixture deletes it before and after a test to
 * keep switches from carrying over.
 */
#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIProfiler.h"
#include "CGUITimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A fresh profiler for each test.
class CGUIProfilerPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deleting first makes GetProfiler hand out a new profiler in its initial state.
        CGUIComponentRegistry::GetInstance()->DeleteProfiler();
        pProfiler = CGUIComponentRegistry::GetInstance()->GetProfiler();
    }
    void TearDown() override { CGUIComponentRegistry::GetInstance()->DeleteProfiler(); }

    bool OnTimer() const { return CGUIComponentRegistry::GetInstance()->GetTimer()->HasCallback(pProfiler); }

    CGUIProfiler* pProfiler = nullptr;
};
} // namespace

TEST_F(CGUIProfilerPlayer, TheTimerServesTheProfilerOnlyWhileItShowsSomething)
{
    struct Case
    {
        bool bActive;
        bool bBox;
        bool bLog;
        unsigned uiInterval;
        bool bOnTimer;
    };
    // The timer is needed only if the profiler is active, the box or the log is on, and the
    // interval is not 0. The second row is active but shows nothing; the last shows both but has
    // interval 0.
    const Case cases[] = {
        {false, true, true, 500, false}, {true, false, false, 500, false}, {true, true, false, 500, true},
        {true, false, true, 500, true},  {true, true, true, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.bActive << c.bBox << c.bLog << " " << c.uiInterval);
        pProfiler->SetInterval(c.uiInterval);
        pProfiler->SetSwitch(CGUIProfiler::WRITE_LOG, c.bLog);
        pProfiler->SetShowOverlay(c.bBox);
        pProfiler->SetActive(c.bActive);
        EXPECT_EQ(OnTimer(), c.bOnTimer);
        // Profiling depends on the active state alone, so it can be on without the timer.
        EXPECT_EQ(pProfiler->IsProfiling(), c.bActive);
        EXPECT_EQ(pProfiler->GetSwitch(CGUIProfiler::SHOW_BOX), c.bBox);
        // Switching everything off leaves the timer again.
        pProfiler->SetActive(false);
        EXPECT_FALSE(OnTimer());
    }
}

TEST_F(CGUIProfilerPlayer, ShownFiguresAddAndTakeAwayTheirLines)
{
    enum Figure_t
    {
        CPU,
        TIMES,
        MEMORY
    };
    struct Step
    {
        Figure_t figure;
        bool bOn;
        // The total after the step, not the lines this step adds.
        Qo_UInt32 uiLines;
    };
    // CPU brings 1 line, draw times 2 and memory 4, so the total climbs 1, 3, 7 and falls 6, 4, 0.
    // The repeated steps check that switching on or off twice does not count twice.
    const Step steps[] = {
        {CPU, true, 1},   {TIMES, true, 3},  {MEMORY, true, 7},  {MEMORY, true, 7},
        {CPU, false, 6},  {TIMES, false, 4}, {TIMES, false, 4},  {MEMORY, false, 0},
    };
    EXPECT_EQ(pProfiler->GetLineCount(), 0u);
    EXPECT_FALSE(pProfiler->IsRedrawNeeded());
    int iStep = 0;
    for (const Step& step : steps)
    {
        if (step.figure == CPU)
            pProfiler->SetShowCPU(step.bOn);
        else if (step.figure == TIMES)
            pProfiler->SetShowDrawTimes(step.bOn);
        else
            pProfiler->SetShowMemory(step.bOn);
        EXPECT_EQ(pProfiler->GetLineCount(), step.uiLines) << "step " << iStep++;
    }
    // The line count is back at 0, but the changes on the way still call for a redraw.
    EXPECT_TRUE(pProfiler->IsRedrawNeeded());
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::CPU_LOAD));
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::TIMES));
    EXPECT_FALSE(pProfiler->GetSwitch(CGUIProfiler::MEMORY));
}

TEST_F(CGUIProfilerPlayer, OnlyANewFontIsTakenAndShown)
{
    // The font is requested from the resource manager, which loads it in
    // the font back end.
    class LoadRecordingFont : public CFntWrap
    {
    public:
        void Text(const float&, const float&, const Qo_String&) override {}
        void GetTextSize(const Qo_String&, float& fWidth, float& fHeight) override { fWidth = fHeight = 0.0f; }
        void LoadFont(const FontResource_t& id) override { loaded.push_back(id); }
        std::vector<FontResource_t> loaded;
    };
    auto* pFont = new LoadRecordingFont();
    CGUIComponentRegistry::GetInstance()->SetFntWrap(pFont);
    // Font 0 is no change for a fresh profiler, so no redraw is wanted and nothing is loaded.
    pProfiler->SetFont(0);
    EXPECT_FALSE(pProfiler->IsRedrawNeeded());
    pProfiler->SetFont(-1);
    EXPECT_EQ(pProfiler->GetFont(), -1);
    EXPECT_TRUE(pProfiler->IsRedrawNeeded());
    // Setting the same font again must not load it again; the list below holds a single -1.
    pProfiler->SetFont(-1);
    EXPECT_EQ(pFont->loaded, (std::vector<FontResource_t>{-1}));
    // Comes last because the registry holds pFont, and its list has to be read before the font
    // wrapper is deleted.
    CGUIComponentRegistry::GetInstance()->DeleteFntWrap();
}

TEST_F(CGUIProfilerPlayer, TheAvailableMemoryIsKept)
{
    // Lies above 4294967295, the largest 32-bit value, so a narrower type on the way would change
    // it.
    pProfiler->SetMemoryAvailable(5000000000ull);
    pProfiler->SetMemoryThresholds(1, 2);
    EXPECT_EQ(pProfiler->GetMemoryAvailable(), 5000000000ull);
}
