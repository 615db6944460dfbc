#include "CGUICompositeObject.h"
#include "EditorFolderTest.h"
#include "HeadlessEditorTestSupport.h"
#include "MyGUI.h"
#include "Ruler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class RulerTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
    }
    void TearDown() override
    {
        // The GUI goes before the editor, the reverse of the order in SetUp.
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }
    std::vector<std::string> Lines(qev::Ruler& ruler)
    {
        m_pGui->UpdateGeometryRecursive();
        // Cleared after the geometry update and right before the draw, so that the result holds
        // this one ruler's lines only.
        m_pEditor->Gfx().calls.clear();
        EXPECT_TRUE(ruler.DoDraw());
        return m_pEditor->Gfx().CallsOf("Line");
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

TEST_F(RulerTest, TicksEveryTenPixelsWithALongOneEveryFifth)
{
    struct Case
    {
        bool horizontal;
        std::vector<std::string> first;
    };
    // Horizontal at (24, 0), 100 x 24: baseline y 23; vertical at (0, 24),
    // 24 x 100: baseline x 23.
    const Case cases[] = {
        {true, {"Line 34,18,34,23", "Line 44,18,44,23", "Line 54,18,54,23", "Line 64,18,64,23", "Line 74,15,74,23"}},
        {false, {"Line 18,34,23,34", "Line 18,44,23,44", "Line 18,54,23,54", "Line 18,64,23,64", "Line 15,74,23,74"}},
    };
    for (const Case& c : cases)
    {
        auto* pRuler = c.horizontal ? new qev::Ruler(m_pGui.get(), 24, 0, 100, 24, true, 10, 346)
                                    : new qev::Ruler(m_pGui.get(), 0, 24, 24, 100, false, 10, 347);
        const std::vector<std::string> lines = Lines(*pRuler);
        // Ticks sit at 10, 20 and so on up to 100, the far end included, which makes ten.
        ASSERT_EQ(lines.size(), 10u) << c.horizontal;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), c.first) << c.horizontal;
        EXPECT_FALSE(pRuler->IsFocussable());
        EXPECT_TRUE(pRuler->IsDisabled());
        delete pRuler;
    }
}

TEST_F(RulerTest, TheMarkerRepaintsOnlyWhenItChanges)
{
    qev::Ruler ruler(m_pGui.get(), 24, 0, 100, 24, true, 10, 346);
    RecordingGfxWrap& gfx = m_pEditor->Gfx();
    m_pGui->UpdateGeometryRecursive();
    struct Step
    {
        const char* name;
        bool show;
        float position;
        bool repaints;
    };
    const Step steps[] = {
        {"hiding a hidden marker", false, 0.0f, false},
        {"showing it", true, 0.0f, true},
        {"moving it", true, 30.0f, true},
        {"the same place again", true, 30.0f, false},
        {"hiding it", false, 30.0f, true},
    };
    // State carries over from row to row, so their order matters: "showing it" keeps position 0
    // and must repaint through ShowMarker alone, "moving it" through SetMarkerPosition alone.
    for (const Step& s : steps)
    {
        gfx.ClearInvalidatedAreas();
        ruler.ShowMarker(s.show);
        ruler.SetMarkerPosition(s.position);
        EXPECT_EQ(!gfx.Areas().empty(), s.repaints) << s.name;
    }
    ruler.ShowMarker(true);
    const std::vector<std::string> lines = Lines(ruler);
    // The marker comes after the ticks, at 24 + 30 = 54, and spans the full height of 24.
    EXPECT_EQ(lines.back(), "Line 54,0,54,24");
}

} // namespace
