/*
 * Checks a progress bar's stepping, geometry, drawing, image requests and streaming against a test
 * clock, a recording graphics object and a request counter. Tests build a bar with MakeBar,
 * configure it, then either advance the clock, compare the recorded drawing calls as text, or
 * write and read it as XML. The order of setup matters in places: the animation interval is set
 * before the type, because choosing the activity type is what registers the timer. The stream
 * tests reuse the same fixture and cut the written text into parts to build older and broken
 * layouts.
 */
#include <gtest/gtest.h>

#include "CGUIFactoryManager.h"
#include "CGUIProgressBar.h"
#include "CGUIRange.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// These IDs come back as the first number of the recorded image calls: "NinePatch 1,..." is the
// background, "Blit 2,..." the foreground.
constexpr ImageResource_t BACKGROUND = 1;
constexpr ImageResource_t FOREGROUND = 2;

class ProgressBarTest : public ControlTest
{
protected:
    // A bar at (10, 20) in the root, 100 x 10, range 0..100.
    CGUIProgressBar* MakeBar(ImageResource_t background = 0, ImageResource_t foreground = 0)
    {
        // The caller owns the bar although it has a parent; the tests put it into a unique_ptr, so
        // it is gone before the next case starts.
        return new CGUIProgressBar(Root(), 10, 20, 100, 10, background, foreground, 0);
    }
    // The drawing calls of the bar's DoDraw, clip notes included.
    std::vector<std::string> DrawCalls(CGUIProgressBar& bar)
    {
        // Refresh comes first and the record is cleared after it, so that only calls made by
        // DoDraw itself are returned.
        Refresh();
        m_Gfx.calls.clear();
        EXPECT_TRUE(bar.DoDraw());
        return m_Gfx.calls;
    }
    void Tick(unsigned uiMilliseconds)
    {
        // The clock has to move before Process, which compares against the new time. One Tick(30)
        // at the default interval gives one step of the bar.
        m_Clock.Advance(uiMilliseconds);
        Registry()->GetTimer()->Process();
    }
    static CGUIObject* LoadControl(const std::string& xml)
    {
        // The factory picks the class from the ControlClassID in the text, so the XML must include
        // that header. The caller takes over the returned object.
        return ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); });
    }
    static std::string Value(const char* tag, const std::string& value)
    {
        return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
    }
    // Counts the requests currently held for an image, so two bars showing the same image give 2
    // and a released image gives 0.
    int Requests(ImageResource_t id) { return Resources()->GetImageRequestCount(id); }
};

// --- stepping ------------------------------------------------------------------------

TEST_F(ProgressBarTest, AnActivityBarStepsOnTheTimerAsItsLoopModeSays)
{
    // The expected list holds the value after each tick, starting from a bar at 0 with a step of
    // 10.
    struct Case
    {
        const char* name;
        Qo_Int32 iLoopMode;
        std::vector<int> expected;
    };
    // The modes differ at the top: reverting reaches 100 on tick 10 and shows 90 on tick 11,
    // looping goes from 90 straight to 0 on tick 10, and filling up shows 100 on tick 10 and 0 on
    // tick 11. Reverting also turns at 0, on tick 20.
    const Case cases[] = {
        {"reverting loop bounces at both ends",
         CGUIProgressBar::LM_REVERTLOOP_MODE,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 10, 20}},
        {"loop jumps from the maximum to the minimum",
         CGUIProgressBar::LM_LOOP_MODE,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 10, 20}},
        {"fill up reaches the maximum, then starts again",
         CGUIProgressBar::LM_FILL_UP,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}},
        {"tiled fill up as fill up",
         CGUIProgressBar::LM_FILL_UP_TILE,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
        pBar->GetRange().SetStepSize(10);
        pBar->SetLoopMode(c.iLoopMode);
        // Set last, since this call registers the timer with the interval and mode already in
        // place.
        pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
        EXPECT_TRUE(Registry()->GetTimer()->HasCallback(pBar.get())) << c.name;
        std::vector<int> values;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            // The bar's default interval is 30 ms.
            Tick(30);
            values.push_back(pBar->GetRange().GetValue());
        }
        EXPECT_EQ(values, c.expected) << c.name;
    }
}

TEST_F(ProgressBarTest, TheTypeDecidesTheTimerAndTheStepping)
{
    std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
    CGUITimer* pTimer = Registry()->GetTimer();
    // The interval has to be 0 before the type is chosen, as the type call decides whether a
    // callback is registered.
    pBar->SetAnimationInterval(0);
    pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
    EXPECT_FALSE(pTimer->HasCallback(pBar.get())) << "an interval of 0 registers no timer";

    pBar->SetAnimationInterval(30);
    // The type is set again although it has not changed, so that the new interval of 30 leads to a
    // registration.
    pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
    EXPECT_TRUE(pTimer->HasCallback(pBar.get()));
    pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_NORMAL);
    EXPECT_FALSE(pTimer->HasCallback(pBar.get())) << "a normal bar leaves the timer";

    // A normal bar steps within its range and never wraps; both steps
    // count as handled.
    pBar->GetRange().SetStepSize(50);
    // Loop mode is chosen to show that it has no effect on a normal bar: with a step of 50 the
    // third increase stays at 100 instead of going to 0.
    pBar->SetLoopMode(CGUIProgressBar::LM_LOOP_MODE);
    const struct
    {
        bool bIncrease;
        int iExpected;
    } steps[] = {{true, 50}, {true, 100}, {true, 100}, {false, 50}, {false, 0}, {false, 0}};
    for (const auto& step : steps)
    {
        EXPECT_TRUE(step.bIncrease ? pBar->DoIncrease() : pBar->DoDecrease());
        EXPECT_EQ(pBar->GetRange().GetValue(), step.iExpected);
    }

    // A reverting activity bar turns the direction of both keys.
    pBar->SetAnimationInterval(0);
    // With the interval at 0 no timer moves the value, so it changes through the direct calls
    // alone. It is still 0 from the last decrease above.
    pBar->SetLoopMode(CGUIProgressBar::LM_REVERTLOOP_MODE);
    pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
    pBar->DoIncrease();
    EXPECT_EQ(pBar->GetRange().GetValue(), 50);
    // Reaching 100 turns the direction to downward, which GetStepDirection reports as false. The
    // following DoDecrease therefore steps up, and 100 + 50 is clamped to 100.
    pBar->DoIncrease();
    EXPECT_EQ(pBar->GetRange().GetValue(), 100);
    EXPECT_FALSE(pBar->GetStepDirection());
    pBar->DoDecrease();
    EXPECT_EQ(pBar->GetRange().GetValue(), 100) << "against a downward direction is upward, clamped";
}

// --- geometry ------------------------------------------------------------------------

TEST_F(ProgressBarTest, TheBarRectangleFollowsTheControlsSize)
{
    std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
    EXPECT_EQ(pBar->GetBarWidth(), 100.0f);
    EXPECT_EQ(pBar->GetBarHeight(), 10.0f);
    // The bar rectangle is made to differ from the control so that the resize below shows a change
    // being passed on, not a size being copied: the width becomes 80 + (120 - 100) = 100 and the
    // height 6 + (4 - 10) = 0. The bar's x position is not touched.
    pBar->SetBarX(5);
    pBar->SetBarWidth(80);
    pBar->SetBarHeight(6);
    pBar->SetWidth(120);
    pBar->SetHeight(4);
    EXPECT_EQ(pBar->GetBarWidth(), 100.0f);
    EXPECT_EQ(pBar->GetBarHeight(), 0.0f);
    EXPECT_EQ(pBar->GetBarX(), 5.0f);
    // A size the object refuses leaves the bar rectangle alone too.
    pBar->SetWidth(NAN);
    EXPECT_EQ(pBar->GetWidth(), 120.0f);
    EXPECT_EQ(pBar->GetBarWidth(), 100.0f);
    EXPECT_FALSE(pBar->IsInteractive());
    EXPECT_FALSE(pBar->IsFocussable());
}

// --- drawing -------------------------------------------------------------------------

TEST_F(ProgressBarTest, WithoutAForegroundImageTheFillIsAColourInEveryMode)
{
    struct Case
    {
        Qo_Int32 iType;
        Qo_Int32 iLoopMode;
    };
    // Pairs both type numbers with the four loop modes; the expected drawing is the same for all
    // eight.
    const Case cases[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
        // Keeps activity bars off the timer, so the value stays at the 50 set below.
        pBar->SetAnimationInterval(0);
        pBar->SetLoopMode(c.iLoopMode);
        pBar->SetProgressBarType(c.iType);
        pBar->SetValue(CGUIValue(50));
        const std::string name = "type " + std::to_string(c.iType) + " loop mode " + std::to_string(c.iLoopMode);
        // Rectangles are recorded as left, top, right, bottom. Half of the 100 wide bar gives 10
        // to 60, drawn in the default foreground colour; the last clip returns to the full 320 x
        // 240 area.
        EXPECT_EQ(DrawCalls(*pBar), (std::vector<std::string>{"Clip 10,20,110,30", "Color ff1177ff",
                                                               "FilledRect 10,20,60,30", "Clip 0,0,320,240"}))
            << name;
    }
}

TEST_F(ProgressBarTest, TheFillFollowsTheBaseTheOrientationAndTheGlobalAlpha)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiOrientation;
        int iBase;
        const char* expected;
    };
    // Value 25 of 0..100; at the maximum base the fill hangs from the far
    // end.
    const Case cases[] = {
        {"horizontal from the minimum", CGUIProgressBar::HORIZONTAL, CGUIRange::BASE_AT_MINIMUM,
         "FilledRect 10,20,35,30"},
        {"horizontal from the maximum", CGUIProgressBar::HORIZONTAL, CGUIRange::BASE_AT_MAXIMUM,
         "FilledRect 85,20,110,30"},
        {"vertical from the minimum", CGUIProgressBar::VERTICAL, CGUIRange::BASE_AT_MINIMUM,
         "FilledRect 10,20,110,22.5"},
        {"vertical from the maximum", CGUIProgressBar::VERTICAL, CGUIRange::BASE_AT_MAXIMUM,
         "FilledRect 10,27.5,110,30"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
        pBar->SetOrientation(c.uiOrientation);
        pBar->GetRange().SetBase(c.iBase);
        pBar->GetRange().SetValue(25);
        const std::vector<std::string> calls = DrawCalls(*pBar);
        // Clip, colour, rectangle and clip make four calls, so the fill is at index 2.
        ASSERT_EQ(calls.size(), 4u) << c.name;
        EXPECT_EQ(calls[2], c.expected) << c.name;
    }

    // An unknown orientation and an empty range fill nothing.
    std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
    // 0 is horizontal and 1 vertical, so 2 matches neither.
    pBar->SetOrientation(2);
    pBar->SetValue(CGUIValue(50));
    DrawCalls(*pBar);
    EXPECT_EQ(m_Gfx.CallsOf("FilledRect"), std::vector<std::string>());
    // A valid orientation is put back so that the value 0 alone accounts for the missing fill.
    pBar->SetOrientation(CGUIProgressBar::HORIZONTAL);
    pBar->SetValue(CGUIValue(0));
    DrawCalls(*pBar);
    EXPECT_EQ(m_Gfx.CallsOf("FilledRect"), std::vector<std::string>());

    // Half the global alpha halves the colour's alpha.
    m_Gfx.m_fCurrentAlphaFactor = 0.5f;
    // The colour's alpha 0x80 is 128; times 0.5 it is 64, or 0x40. The red, green and blue parts
    // stay as they are.
    pBar->SetValue(CGUIValue(50));
    pBar->SetForegroundColor(0x80102030);
    DrawCalls(*pBar);
    m_Gfx.m_fCurrentAlphaFactor = 1.0f;
    EXPECT_EQ(m_Gfx.CallsOf("Color"), std::vector<std::string>{"Color 40102030"});
}

TEST_F(ProgressBarTest, TheBackgroundKeepsHalfItsImageAtBothEnds)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiWidth;
        Qo_UInt32 uiHeight;
        Qo_UInt32 uiOrientation;
        const char* expected;
    };
    // The last numbers before the 255 are the borders in the order top, bottom, left, right. A
    // width of 40 gives 40 / 2 - 1 = 19 left and right, a height of 8 gives 8 / 2 - 1 = 3 top and
    // bottom. For one pixel the result would fall below zero, so the border is 0.
    const Case cases[] = {
        {"horizontal: half the width less one", 40, 8, CGUIProgressBar::HORIZONTAL, "NinePatch 1,10,20,110,30,0,0,19,19,255"},
        {"vertical: half the height less one", 40, 8, CGUIProgressBar::VERTICAL, "NinePatch 1,10,20,110,30,3,3,0,0,255"},
        {"a one-pixel image keeps nothing", 1, 1, CGUIProgressBar::HORIZONTAL, "NinePatch 1,10,20,110,30,0,0,0,0,255"},
    };
    for (const Case& c : cases)
    {
        AddImage(BACKGROUND, c.uiWidth, c.uiHeight);
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar(BACKGROUND, 0));
        pBar->SetOrientation(c.uiOrientation);
        const std::vector<std::string> calls = DrawCalls(*pBar);
        ASSERT_FALSE(calls.empty()) << c.name;
        // The background is drawn before the bar sets its clip, which makes it the first call.
        EXPECT_EQ(calls[0], c.expected) << c.name;
        // Removes the image so that the next case can register another size under the same ID.
        m_Gfx.images.erase(BACKGROUND);
    }
}

TEST_F(ProgressBarTest, AForegroundImageFillsAsTheLoopModeSays)
{
    struct Case
    {
        const char* name;
        Qo_Int32 iLoopMode;
        int iBase;
        Qo_UInt32 uiImageWidth;
        Qo_UInt32 uiImageHeight;
        std::vector<std::string> expected;
    };
    // Value 50 of 0..100 in the bar at (10, 20), 100 x 10: the fill is
    // (10, 20) to (60, 30), or (60, 20) to (110, 30) from the maximum.
    const Case cases[] = {
        {"loop draws no fill", CGUIProgressBar::LM_LOOP_MODE, 0, 120, 12, {}},
        {"reverting loop draws no fill", CGUIProgressBar::LM_REVERTLOOP_MODE, 0, 120, 12, {}},
        {"fill up with a covering image copies its left part", CGUIProgressBar::LM_FILL_UP, 0, 120, 12,
         {"Blit 2,0,0,50,10,10,20,50,10,255,0,0.5,0.5"}},
        {"fill up from the maximum copies the image's far part", CGUIProgressBar::LM_FILL_UP, 1, 120, 12,
         {"Blit 2,70,2,50,10,60,20,50,10,255,0,0.5,0.5"}},
        {"fill up with a smaller image stretches it with its borders", CGUIProgressBar::LM_FILL_UP, 0, 20, 12,
         {"NinePatch 2,10,20,60,30,1,2,3,4,255"}},
        {"tiles from the left edge while the offset stays within the fill", CGUIProgressBar::LM_FILL_UP_TILE, 0,
         20, 4,
         {"Clip 10,20,60,30", "Blit 2,0,0,20,4,10,20,20,10,255,0,0.5,0.5", "Blit 2,0,0,20,4,30,20,20,10,255,0,0.5,0.5",
          "Blit 2,0,0,20,4,50,20,20,10,255,0,0.5,0.5", "Clip 10,20,110,30"}},
        {"an image without width places no tiles", CGUIProgressBar::LM_FILL_UP_TILE, 0, 0, 4, {}},
        {"an image without height places no tiles", CGUIProgressBar::LM_FILL_UP_TILE, 0, 20, 0, {}},
    };
    for (const Case& c : cases)
    {
        AddImage(FOREGROUND, c.uiImageWidth, c.uiImageHeight);
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar(0, FOREGROUND));
        pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        pBar->SetLoopMode(c.iLoopMode);
        // In the table 0 stands for filling from the minimum and 1 for filling from the maximum.
        pBar->GetRange().SetBase(c.iBase);
        pBar->GetRange().SetValue(50);
        std::vector<std::string> calls = DrawCalls(*pBar);
        // Without the bar's own clip before and after.
        ASSERT_GE(calls.size(), 2u) << c.name;
        EXPECT_EQ(calls.front(), "Clip 10,20,110,30") << c.name;
        EXPECT_EQ(calls.back(), "Clip 0,0,320,240") << c.name;
        // Drops the first and last call, which were just checked; the size check above makes sure
        // that both exist.
        calls = std::vector<std::string>(calls.begin() + 1, calls.end() - 1);
        EXPECT_EQ(calls, c.expected) << c.name;
        m_Gfx.images.erase(FOREGROUND);
    }
}

TEST_F(ProgressBarTest, AnActivityBandMovesWithTheValueAndWrapsAround)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiOrientation;
        int iBase;
        Qo_Int32 iLoopMode;
        std::vector<std::string> expected;
    };
    // Value 25 of 0..100 in the bar at (10, 20), 100 x 10. Rounding adds
    // 0.5 and truncates toward zero, so -65 becomes -64.5 and then -64.
    const Case cases[] = {
        {"horizontal from the minimum", CGUIProgressBar::HORIZONTAL, 0, CGUIProgressBar::LM_LOOP_MODE,
         {"NinePatch 2,35,20,135,30,1,2,3,4,255", "NinePatch 2,-64,20,36,30,1,2,3,4,255"}},
        {"horizontal from the maximum", CGUIProgressBar::HORIZONTAL, 1, CGUIProgressBar::LM_REVERTLOOP_MODE,
         {"NinePatch 2,85,20,185,30,1,2,3,4,255", "NinePatch 2,-14,20,86,30,1,2,3,4,255"}},
        {"vertical from the minimum", CGUIProgressBar::VERTICAL, 0, CGUIProgressBar::LM_LOOP_MODE,
         {"NinePatch 2,10,28,110,38,1,2,3,4,255", "NinePatch 2,10,18,110,28,1,2,3,4,255"}},
        {"vertical from the maximum", CGUIProgressBar::VERTICAL, 1, CGUIProgressBar::LM_LOOP_MODE,
         {"NinePatch 2,10,23,110,33,1,2,3,4,255", "NinePatch 2,10,13,110,23,1,2,3,4,255"}},
        {"an activity bar that fills up fills", CGUIProgressBar::HORIZONTAL, 0, CGUIProgressBar::LM_FILL_UP,
         {"NinePatch 2,10,20,35,30,1,2,3,4,255"}},
    };
    for (const Case& c : cases)
    {
        AddImage(FOREGROUND, 20, 4);
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar(0, FOREGROUND));
        // Without a timer the value stays at 25 while the band is drawn.
        pBar->SetAnimationInterval(0);
        pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        pBar->SetOrientation(c.uiOrientation);
        pBar->SetLoopMode(c.iLoopMode);
        pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
        pBar->GetRange().SetBase(c.iBase);
        pBar->GetRange().SetValue(25);
        DrawCalls(*pBar);
        // Drawing() gives the calls without the clip notes, so nothing has to be stripped here.
        EXPECT_EQ(m_Gfx.Drawing(), c.expected) << c.name;
        m_Gfx.images.erase(FOREGROUND);
    }
}

// --- construction and images ---------------------------------------------------------

TEST_F(ProgressBarTest, ImagesAreHeldWithOneRequestEach)
{
    AddImage(BACKGROUND, 40, 8);
    AddImage(FOREGROUND, 20, 4);
    AddImage(3, 20, 4);
    {
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar(BACKGROUND, FOREGROUND));
        EXPECT_EQ(Requests(BACKGROUND), 1);
        EXPECT_EQ(Requests(FOREGROUND), 1);
        // SetImages takes the foreground first, whereas the constructor takes the background
        // first; these are the IDs the bar already has.
        pBar->SetImages(FOREGROUND, BACKGROUND);
        EXPECT_EQ(Requests(FOREGROUND), 1) << "the same IDs change nothing";
        // Replacing an image must release the old request and take the new one, and an ID of 0
        // releases without taking.
        pBar->SetImages(3, 0);
        EXPECT_EQ(Requests(FOREGROUND), 0);
        EXPECT_EQ(Requests(3), 1);
        EXPECT_EQ(Requests(BACKGROUND), 0) << "0 frees the old image";
        EXPECT_EQ(pBar->GetForegroundImage(), 3);
        EXPECT_EQ(pBar->GetBackgroundImage(), 0);
    }
    EXPECT_EQ(Requests(3), 0) << "the destructor gives the images back";

    struct Case
    {
        bool bStandardImages;
        ImageResource_t background;
        ImageResource_t foreground;
    };
    const Case cases[] = {{true, IMG_STDCTRL_PROGRESS_H, IMG_STDCTRL_PROGRESS_BG}, {false, 0, 0}};
    for (const Case& c : cases)
    {
        // The property is set before the bar is built because this constructor gets no image IDs
        // and chooses them from it.
        Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, CGUIValue(c.bStandardImages));
        AddImage(IMG_STDCTRL_PROGRESS_H, 8, 8);
        AddImage(IMG_STDCTRL_PROGRESS_BG, 8, 8);
        // Being local to the loop, the bar gives its requests back before the next case, which
        // expects a count of 0.
        CGUIProgressBar bar(Root(), CGUIRect(0, 0, 50, 10), 0);
        EXPECT_EQ(bar.GetBackgroundImage(), c.background) << c.bStandardImages;
        EXPECT_EQ(bar.GetForegroundImage(), c.foreground) << c.bStandardImages;
        EXPECT_EQ(Requests(IMG_STDCTRL_PROGRESS_H), c.bStandardImages ? 1 : 0);
    }
}

// --- streaming -----------------------------------------------------------------------

class ProgressBarStreamTest : public ProgressBarTest
{
protected:
    // The bar's block as written with its class ID, and its parts: the
    // class tag with ID, the abstract bar's block and the own group.
    struct Written
    {
        std::string whole;
        std::string header;
        std::string barBlock;
        std::string own;
    };
    Written Write(CGUIProgressBar& bar)
    {
        // The own group carries the same tag as the whole block, so it is searched for behind the
        // first version element, and the first closing tag after it is the inner one. The 16 and
        // 18 are the lengths of the closing tags with their line breaks, which keeps those tags
        // inside the parts.
        Written written;
        written.whole = WritePart(bar, true);
        const size_t versionEnd = written.whole.find("</ClassVersion>\n") + 16;
        const size_t ownStart = written.whole.find("<GUIProgressBar>\n", versionEnd);
        const size_t ownEnd = written.whole.find("</GUIProgressBar>\n", ownStart) + 18;
        written.header = written.whole.substr(0, written.whole.find("<ClassVersion>"));
        written.barBlock = written.whole.substr(versionEnd, ownStart - versionEnd);
        written.own = written.whole.substr(ownStart, ownEnd - ownStart);
        return written;
    }
    // A stream of an older version: the own fields of versions 5 and 6
    // (no orientation, "DrawVertical", no colour).
    static std::string OldFields(bool bDrawVertical)
    {
        // The fields stand in the order in which they are read. The values differ from a new
        // bar's, so a field that was not taken over is noticed.
        return Value("BarX", "1") + Value("BarY", "2") + Value("BarWidth", "30") + Value("BarHeight", "4") +
               Value("ProgressBarType", "0") + Value("LoopMode", "3") + Value("ImageBackground", "1") +
               Value("ImageForeground", "2") +
               "<NinePatchBorders>\n<Top>1</Top>\n<Bottom>2</Bottom>\n<Left>3</Left>\n<Right>4</Right>\n"
               "</NinePatchBorders>\n" +
               Value("DrawVertical", bDrawVertical ? "true" : "false");
    }
};

TEST_F(ProgressBarStreamTest, TheBarRoundTripsInTheCurrentLayout)
{
    AddImage(BACKGROUND, 40, 8);
    AddImage(FOREGROUND, 20, 4);
    std::unique_ptr<CGUIProgressBar> pBar(MakeBar(BACKGROUND, FOREGROUND));
    // Position, size and borders get different numbers, so two fields swapped in writing or
    // reading would show up in the text.
    pBar->SetOrientation(CGUIProgressBar::VERTICAL);
    pBar->SetBarX(1);
    pBar->SetBarY(2);
    pBar->SetBarWidth(30);
    pBar->SetBarHeight(4);
    pBar->SetLoopMode(CGUIProgressBar::LM_FILL_UP_TILE);
    pBar->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    pBar->SetColorProperty(CGUIProgressBar::FOREGROUND_COLOR, GUI_PROP_DEFAULT_COLOR);
    const Written written = Write(*pBar);
    EXPECT_EQ(written.header, "<GUIProgressBar>\n" + Value("ControlClassID", "-1"));
    EXPECT_EQ(ElementOf(written.whole, "ClassVersion"), "7");
    // Floats are written with six decimals. The colour's content is taken from the written text,
    // so this comparison fixes its place as the last field; the kind check further down covers its
    // being a property.
    EXPECT_EQ(written.own, "<GUIProgressBar>\n" + Value("Orientation", "1") + Value("BarX", "1.000000") +
                               Value("BarY", "2.000000") + Value("BarWidth", "30.000000") +
                               Value("BarHeight", "4.000000") + Value("ProgressBarType", "0") +
                               Value("LoopMode", "3") + Value("ImageBackground", "1") +
                               Value("ImageForeground", "2") +
                               "<NinePatchBorders>\n<Top>1</Top>\n<Bottom>2</Bottom>\n<Left>3</Left>\n"
                               "<Right>4</Right>\n</NinePatchBorders>\n" +
                               ElementOf(written.whole, "ForegroundColor").insert(0, "<ForegroundColor>") +
                               "</ForegroundColor>\n</GUIProgressBar>\n");

    std::unique_ptr<CGUIObject> pRead(LoadControl(written.whole));
    auto* pReadBar = dynamic_cast<CGUIProgressBar*>(pRead.get());
    ASSERT_NE(pReadBar, nullptr) << "the standard factory builds class -1";
    EXPECT_EQ(WritePart(*pReadBar, true), written.whole);
    EXPECT_EQ(pReadBar->GetColorOrProperty(CGUIProgressBar::FOREGROUND_COLOR).kind, 1u);
    // The source bar is still alive, so each of the two bars holds one request.
    EXPECT_EQ(Requests(BACKGROUND), 2);
    EXPECT_EQ(Requests(FOREGROUND), 2);

    // Reading the same control twice leaves one request per image.
    ReadPart(*pReadBar, written.whole.substr(written.whole.find("<ClassVersion>")));
    // Still 2 and not 3: the second read must release what the first one requested. That read gets
    // the text from the version element on, without the class ID.
    EXPECT_EQ(Requests(BACKGROUND), 2);
    EXPECT_EQ(Requests(FOREGROUND), 2);
}

TEST_F(ProgressBarStreamTest, OlderLayoutsAreReadAndWrittenAgainAsTheCurrentOne)
{
    AddImage(BACKGROUND, 40, 8);
    AddImage(FOREGROUND, 20, 4);
    std::unique_ptr<CGUIProgressBar> pSource(MakeBar());
    pSource->GetRange().SetValue(40);
    // The source has no images and serves to supply the abstract bar's block, which carries the
    // value 40 into the older layouts.
    const Written current = Write(*pSource);

    struct Case
    {
        const char* name;
        std::string body;
        Qo_UInt32 uiOrientation;
    };
    // Version 5 puts the own fields right after the version, without a group tag and ahead of the
    // abstract bar's block. Version 6 has that block first and the own fields in a group behind
    // it. DrawVertical true must become orientation 1, false 0.
    const Case cases[] = {
        {"version 5, vertical", Value("ClassVersion", "5") + OldFields(true) + current.barBlock, 1},
        {"version 5, horizontal", Value("ClassVersion", "5") + OldFields(false) + current.barBlock, 0},
        {"version 6, vertical",
         Value("ClassVersion", "6") + current.barBlock + "<GUIProgressBar>\n" + OldFields(true) + "</GUIProgressBar>\n",
         1},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pRead(
            LoadControl("<GUIProgressBar>\n" + Value("ControlClassID", "-1") + c.body + "</GUIProgressBar>\n"));
        auto* pBar = dynamic_cast<CGUIProgressBar*>(pRead.get());
        ASSERT_NE(pBar, nullptr) << c.name;
        EXPECT_EQ(pBar->GetOrientation(), c.uiOrientation) << c.name;
        EXPECT_EQ(pBar->GetRange().GetValue(), 40) << c.name;
        EXPECT_EQ(pBar->GetBarWidth(), 30.0f) << c.name;
        EXPECT_EQ(pBar->GetLoopMode(), 3) << c.name;
        EXPECT_EQ(pBar->GetNinePatchBorders(), CGUINinePatch(1, 2, 3, 4)) << c.name;
        // The old layouts carry no colour, so the bar must end up with the default.
        EXPECT_EQ(pBar->GetColor(CGUIProgressBar::FOREGROUND_COLOR), 0xFF1177FFu) << c.name;
        // The source bar holds no image, so this one request belongs to the bar just read.
        EXPECT_EQ(Requests(BACKGROUND), 1) << c.name;
        const std::string rewritten = WritePart(*pBar, true);
        EXPECT_EQ(rewritten.substr(0, rewritten.find("</ClassVersion>")),
                  "<GUIProgressBar>\n" + Value("ControlClassID", "-1") + "<ClassVersion>7")
            << c.name;
        EXPECT_EQ(ElementOf(rewritten, "Orientation"), std::to_string(c.uiOrientation)) << c.name;
        EXPECT_EQ(rewritten.find("DrawVertical"), std::string::npos) << c.name;
    }
}

TEST_F(ProgressBarStreamTest, ARefusedVersionIsLoggedAndTheBarHoldsNoImage)
{
    struct Case
    {
        int iVersion;
        std::string message;
    };
    // Versions 5 to 7 are read; 8 and 4 are the nearest on either side, and each has its own
    // message.
    const Case cases[] = {
        {8, "ERROR: GUIProgressBar::ReadFromStream: Incompatible class version! Current version is 7, read version "
            "is 8.\n"},
        {4, "ERROR: GUIProgressBar::ReadFromStream: Incompatible class version!\nVersions before 5 are not supported "
            "anymore. Current version is 7, read version is 4.\nTo solve this problem, please run the QEV "
            "converter.\n"},
    };
    for (const Case& c : cases)
    {
        AddImage(BACKGROUND, 40, 8);
        AddImage(FOREGROUND, 20, 4);
        {
            std::unique_ptr<CGUIProgressBar> pBar(MakeBar(BACKGROUND, FOREGROUND));
            // Puts the bar on the timer, so that the check for a missing callback below shows that
            // the refused read removed it.
            pBar->SetProgressBarType(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
            m_Log.lines.clear();
            // The version element alone is enough input, because the refusal comes before any
            // further field is needed.
            EXPECT_THROW(ReadPart(*pBar, Value("ClassVersion", std::to_string(c.iVersion))), CGUIStreamingException)
                << c.iVersion;
            EXPECT_EQ(m_Log.lines, std::vector<std::string>{c.message}) << c.iVersion;
            EXPECT_EQ(Requests(BACKGROUND), 0) << c.iVersion;
            // The IDs must go to 0 together with the requests; otherwise the destructor would
            // release the images again.
            EXPECT_EQ(pBar->GetBackgroundImage(), 0) << c.iVersion;
            EXPECT_EQ(pBar->GetForegroundImage(), 0) << c.iVersion;
            EXPECT_FALSE(Registry()->GetTimer()->HasCallback(pBar.get())) << c.iVersion;
            // Emptied so that the check after the block sees only what the destructor logs.
            m_Log.lines.clear();
        }
        // The kept bar's destruction frees nothing a second time.
        EXPECT_EQ(Requests(BACKGROUND), 0) << c.iVersion;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>()) << c.iVersion;
    }
}

TEST_F(ProgressBarStreamTest, ABrokenBlockIsRefusedAndTheBarsOwnFieldsStay)
{
    std::unique_ptr<CGUIProgressBar> pSource(MakeBar());
    const Written written = Write(*pSource);
    // Starts at the version element, as ReadPart expects, so the first group tag found in it is
    // the inner one.
    const std::string body = written.whole.substr(written.whole.find("<ClassVersion>"));
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The 17 is the length of the opening group tag with its line break. In the second case
    // BarWidth is read before the missing LoopMode is noticed, so the kept 77 shows that fields
    // are applied only once the group has been read completely.
    const Case cases[] = {
        {"no group tag", std::string(body).erase(body.find("<GUIProgressBar>\n"), 17)},
        {"a field missing", WithoutElement(body, "LoopMode")},
        {"not a number", WithElement(body, "BarWidth", "wide")},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIProgressBar> pBar(MakeBar());
        // 77 differs from the 100 in the stream, so a value taken over before the failure would be
        // visible.
        pBar->SetBarWidth(77);
        pBar->SetLoopMode(CGUIProgressBar::LM_LOOP_MODE);
        EXPECT_THROW(ReadPart(*pBar, c.text), CGUIStreamingException) << c.name;
        EXPECT_EQ(pBar->GetBarWidth(), 77.0f) << c.name;
        EXPECT_EQ(pBar->GetLoopMode(), 0) << c.name;
    }
}

} // namespace
