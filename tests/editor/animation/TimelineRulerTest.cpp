#include "CGUIText.h"
#include "TimelineRuler.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace timeline_ruler_test
{

// The labels as "value@centre", the centre relative to the ruler.
std::vector<std::string> LabelsOf(const qev::TimelineRuler& ruler)
{
    std::vector<std::string> result;
    for (CGUIText* pLabel : ruler.GetLabels())
        result.push_back(ToUtf8(pLabel->GetText()) + "@" +
                         RecordingGfxWrap::Join({pLabel->GetTextXPos() + pLabel->GetTextWidth() / 2.0f}));
    return result;
}

// A ruler 600 pixels wide at x 100.
class TimelineRulerTest : public TimelineTest
{
protected:
    qev::TimelineRuler* Ruler(float fWidth = 600.0f)
    {
        return new qev::TimelineRuler(Root(), 100.0f, 0.0f, fWidth, 50.0f, 0);
    }
};

TEST_F(TimelineRulerTest, TheStepIsTheNearestOfTwentyTimesAPowerOfFiveToWhatThirtyPixelsCover)
{
    struct Case
    {
        const char* name;
        unsigned uiStart;
        unsigned uiEnd;
        float fWidth;
        unsigned uiStep;
        float fSpacing;
        float fFirstTick;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // 500 ms per 30 pixels: step 500, a label every 2500 ms.
        {"0-10000", 0, 10000, 600.0f, 500, 30.0f, 30.0f, {"2500@150", "5000@300", "7500@450", "10000@600"}},
        // 50 ms per tick lies below 60, the middle of 20 and 100.
        {"0-1000", 0, 1000, 600.0f, 20, 12.0f, 12.0f,
         {"100@60", "200@120", "300@180", "400@240", "500@300", "600@360", "700@420", "800@480", "900@540",
          "1000@600"}},
        // A start on the grid: the first tick one spacing after it.
        {"1000-11000", 1000, 11000, 600.0f, 500, 30.0f, 30.0f, {"2500@90", "5000@240", "7500@390", "10000@540"}},
        // A start between ticks: the first tick is the next multiple.
        {"1250-11250", 1250, 11250, 600.0f, 500, 30.0f, 15.0f, {"2500@75", "5000@225", "7500@375", "10000@525"}},
        // 60 ms per tick is the middle itself and stays with 20; just above
        // it switches to 100.
        {"middle", 0, 1200, 600.0f, 20, 10.0f, 10.0f,
         {"100@50", "200@100", "300@150", "400@200", "500@250", "600@300", "700@350", "800@400", "900@450",
          "1000@500", "1100@550", "1200@600"}},
        {"above the middle", 0, 1220, 600.0f, 100, 600.0f * 100.0f / 1220.0f, 600.0f * 100.0f / 1220.0f,
         {"500@245.902", "1000@491.803", "1500@737.705"}},
        // Below 20 ms per tick the step stays 20.
        {"short", 0, 301, 600.0f, 20, 600.0f * 20.0f / 301.0f, 600.0f * 20.0f / 301.0f, {"100@199.336", "200@398.671", "300@598.007", "400@797.342"}},
        // A narrow ruler: one tick for the whole window.
        {"one tick", 0, 10000, 20.0f, 12500, 25.0f, 25.0f, {"62500@125"}},
    };
    for (const Case& c : cases)
    {
        qev::TimelineRuler* pRuler = Ruler(c.fWidth);
        EXPECT_EQ(pRuler->GetTickStep(), 0u) << c.name;
        pRuler->SetRange(c.uiStart, c.uiEnd);
        EXPECT_EQ(pRuler->GetTickStep(), c.uiStep) << c.name;
        EXPECT_FLOAT_EQ(pRuler->GetTickSpacing(), c.fSpacing) << c.name;
        EXPECT_FLOAT_EQ(pRuler->GetFirstTickOffset(), c.fFirstTick) << c.name;
        EXPECT_EQ(LabelsOf(*pRuler), c.labels) << c.name;
        for (CGUIText* pLabel : pRuler->GetLabels())
        {
            EXPECT_EQ(pLabel->GetFont(), 4) << c.name;
            EXPECT_EQ(pLabel->GetHorizontalAlignment(), CGUIText::H_CENTERED) << c.name;
            // Measured: four characters of ten pixels.
            EXPECT_FLOAT_EQ(pLabel->GetTextWidth(), 10.0f * static_cast<float>(pLabel->GetText().GetLength()))
                << c.name;
            Qo_UInt32 colors[4] = {};
            pLabel->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
            for (Qo_UInt32 uiColor : colors)
                EXPECT_EQ(uiColor, 0xFFC0C0C0u) << c.name;
        }
        delete pRuler;
    }
}

TEST_F(TimelineRulerTest, EveryFifthTickIsLongAndCarriesItsLabel)
{
    qev::TimelineRuler* pRuler = Ruler();
    pRuler->SetRange(1000, 11000);
    DrawWhole(*pRuler);
    std::vector<std::string> lines = m_Gfx.CallsOf("Line ");
    // From 1500 ms (x 130) to 11000 ms (x 700): 20 ticks, up from the
    // bottom edge (y 50), long at 2500, 5000, 7500 and 10000.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Line 130,45,130,50");
    EXPECT_EQ(lines[1], "Line 160,45,160,50");
    EXPECT_EQ(lines[2], "Line 190,42,190,50");
    EXPECT_EQ(lines[7], "Line 340,42,340,50");
    EXPECT_EQ(lines[19], "Line 700,45,700,50");
    const std::vector<std::string> drawing = m_Gfx.Drawing();
    EXPECT_EQ(std::count(drawing.begin(), drawing.end(), "Color ff7e7e7e"), 1);
    EXPECT_LT(std::find(drawing.begin(), drawing.end(), "LineWidth 1"),
              std::find(drawing.begin(), drawing.end(), "Line 130,45,130,50"));
    // The labels over their ticks, after the ticks.
    const std::vector<std::string> texts = m_Fonts.Drawn();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].substr(0, 4), "170,");
    EXPECT_EQ(texts[0].substr(texts[0].find(' ')), " 2500");
    EXPECT_EQ(texts[3].substr(texts[3].find(' ')), " 10000");

    // Half transparent: the ticks too.
    pRuler->SetAlpha(128);
    DrawWhole(*pRuler);
    const std::vector<std::string> faded = m_Gfx.Drawing();
    EXPECT_NE(std::find(faded.begin(), faded.end(), "Color 807e7e7e"), faded.end());
}

TEST_F(TimelineRulerTest, FewerLabelsDestroyTheSurplusFromTheFront)
{
    qev::TimelineRuler* pRuler = Ruler();
    pRuler->SetRange(0, 1000);
    ASSERT_EQ(pRuler->GetLabels().size(), 10u);
    const std::vector<CGUIText*> before = pRuler->GetLabels();
    pRuler->SetRange(0, 10000);
    EXPECT_EQ(pRuler->GetLabels(), std::vector<CGUIText*>(before.end() - 4, before.end()));
    EXPECT_EQ(LabelsOf(*pRuler), (std::vector<std::string>{"2500@150", "5000@300", "7500@450", "10000@600"}));
    pRuler->SetRange(0, 1000);
    EXPECT_EQ(pRuler->GetLabels().size(), 10u);
    EXPECT_EQ(LabelsOf(*pRuler).front(), "100@60");
}

TEST_F(TimelineRulerTest, AWindowWithoutLengthOrARulerWithoutWidthShowsNoTicks)
{
    struct Case
    {
        const char* name;
        unsigned uiStart;
        unsigned uiEnd;
        float fWidth;
    };
    const Case cases[] = {
        {"no length", 5000, 5000, 600.0f},
        {"end before start", 5000, 4000, 600.0f},
        {"no width", 0, 10000, 0.0f},
    };
    for (const Case& c : cases)
    {
        qev::TimelineRuler* pRuler = Ruler();
        pRuler->SetRange(0, 10000);
        pRuler->SetWidth(c.fWidth);
        pRuler->SetRange(c.uiStart, c.uiEnd);
        EXPECT_TRUE(pRuler->GetLabels().empty()) << c.name;
        // The step stays what it was: a grid to snap to never becomes 0.
        EXPECT_EQ(pRuler->GetTickStep(), 500u) << c.name;
        DrawWhole(*pRuler);
        EXPECT_TRUE(m_Gfx.CallsOf("Line ").empty()) << c.name;
        delete pRuler;
    }
}

} // namespace timeline_ruler_test
