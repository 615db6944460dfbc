/*
 * Checks what the selection pane draws by reading the calls that a recording graphics object took
 * down. Each case chooses the settings or the pane's mode, empties the record, runs DoDraw for the
 * grid or DoPostDraw for the border and the guide lines, and compares the calls, whose coordinates
 * count from the screen's corner and not the dialog's. The record has to be emptied before
 * drawing, since it otherwise also holds earlier calls.
 */
#include "WorkspaceSettings.h"

#include "SelectionPaneTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

class PaneDrawTest : public SelectionPaneTest
{
protected:
    void SetUp() override
    {
        SelectionPaneTest::SetUp();
        m_pEditor->Gfx().AddImage(qev::SelectionPane::GRID_IMAGE_ID, 8, 8);
        Workspace().GetSettings()->SetGridSize(20, 20);
        m_pGui->UpdateGeometryRecursive();
    }

    // The destinations "x,y" of the grid dots one DoDraw blits.
    std::vector<std::string> DrawnDots(float fX1, float fY1, float fX2, float fY2)
    {
        RecordingGfxWrap& gfx = m_pEditor->Gfx();
        gfx.SetRefreshArea(fX1, fY1, fX2, fY2);
        gfx.calls.clear();
        EXPECT_TRUE(m_pPane->DoDraw());
        std::vector<std::string> dots;
        for (const std::string& call : gfx.CallsOf("Blit "))
        {
            std::vector<std::string> fields;
            // Behind the five characters of "Blit " come values parted by commas; fields 5 and 6
            // are the destination.
            std::istringstream values(call.substr(5));
            for (std::string field; std::getline(values, field, ',');)
                fields.push_back(field);
            EXPECT_EQ(fields.at(0), "756");
            dots.push_back(fields.at(5) + "," + fields.at(6));
        }
        return dots;
    }
};

// The first grid point is (20, 10); half of the 8 x 8 image goes off each way, so its dot is drawn
// at 16,6.
TEST_F(PaneDrawTest, GridDotsAreCentredOnTheGridInsideTheRefreshedArea)
{
    Settings().SetShowGrid(true);
    // The whole canvas: 15 columns (x 20 to 300) by 11 rows (y 10 to 210),
    // each dot's image centred on its point.
    const std::vector<std::string> all = DrawnDots(0, 0, 320, 240);
    ASSERT_EQ(all.size(), 15u * 11u);
    EXPECT_EQ(all.front(), "16,6");
    EXPECT_EQ(all.back(), "296,206");
    // A small refreshed area, widened by the image's width on every side.
    EXPECT_EQ(DrawnDots(100, 100, 120, 120), (std::vector<std::string>{"96,106", "116,106", "96,126", "116,126"}));
    Settings().SetShowGrid(false);
    EXPECT_TRUE(DrawnDots(0, 0, 320, 240).empty());
}

TEST_F(PaneDrawTest, PassThroughDrawsARedBorderAroundThePane)
{
    RecordingGfxWrap& gfx = m_pEditor->Gfx();
    gfx.calls.clear();
    EXPECT_TRUE(m_pPane->DoPostDraw());
    EXPECT_TRUE(gfx.CallsOf("Rect").empty());
    m_pPane->SetPassThrough(true);
    m_pGui->UpdateGeometryRecursive();
    EXPECT_TRUE(m_pPane->DoPostDraw());
    EXPECT_EQ(gfx.CallsOf("Rect"), std::vector<std::string>{"Rect 20,10,300,210"});
    EXPECT_EQ(gfx.GetLineWidth(), 2.0f);
    EXPECT_EQ(gfx.GetForegroundColor(), 0xFFFF2222u);
}

TEST_F(PaneDrawTest, TheShownGuideLinesAreDrawnInTheirColour)
{
    Settings().SetShowGuidelines(true);
    Settings().SetGuidelineColor(0xFF00AA00u);
    Add(Dialog(), 150.0f, 20.0f, 200.0f, 60.0f);
    Add(Dialog(), 40.0f, 120.0f, 40.0f, 40.0f);
    m_pEditor->Clock().Advance(1000);
    Press(AtX(60), AtY(140));
    MoveTo(AtX(61), AtY(140));
    // The pixel before only started the move; this takes the lower object up by 90, so both
    // centres lie at y 50, which is 60 on the screen.
    MoveTo(AtX(61), AtY(50));
    RecordingGfxWrap& gfx = m_pEditor->Gfx();
    gfx.calls.clear();
    // Drawn before the release, as the guide lines go away with it.
    EXPECT_TRUE(m_pPane->DoPostDraw());
    EXPECT_EQ(gfx.CallsOf("Line"), std::vector<std::string>{"Line 60,60,370,60"});
    EXPECT_EQ(gfx.GetForegroundColor(), 0xFF00AA00u);
    EXPECT_EQ(gfx.GetLineWidth(), 1.0f);
    Release(AtX(61), AtY(50));
}

} // namespace
