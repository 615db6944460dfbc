/*
 * Checks the ruler's ticks, marker and numbers against a scrolled canvas. The fixture puts a
 * fixed-width font and a canvas scroll view of known content size in place before a ruler is made,
 * since the ruler looks up the scroll view by ID and takes its default font when constructed.
 * Ticks are read from recorded line calls, numbers from the ruler's own list of text objects.
 * Scrolling is simulated by calling the ruler's notification handler with the new offset.
 */
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIProperties.h"
#include "CGUIScrollView.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "EditorFolderTest.h"
#include "FixedWidthFntWrap.h"
#include "GlobalPropertyID.h"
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
    // Must stay below the font count given to the test font in SetUp.
    static constexpr int RULER_TEST_FONT = 3;
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        // The editor comes first, the GUI next, and the canvas last because it needs the GUI as
        // its parent.
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        // The start-up's font back end comes back at the end.
        m_pStartupFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        // Each character measures 10 x 10, so text sizes can be worked out by hand: "100" is 30
        // wide and "1000" is 40.
        m_pFont = std::make_unique<FixedWidthFntWrap>(10.0f, 10.0f);
        m_pFont->SetFontCount(8);
        // The numbers' font; the dummy font would measure nothing.
        CGUIComponentRegistry::GetInstance()->GetProperties()->SetGlobalProperty(GUI_PROP_DEFAULT_FONT,
                                                                                 CGUIValue(RULER_TEST_FONT));
        // The canvas scroll view whose scrolled content the scales cover; the
        // workspace window's own is renumbered so that the rulers find this.
        if (CGUIObject* pWindowCanvas = m_pGui->GetObjectByID(qev::Ruler::CANVAS_SCROLL_VIEW_ID, false))
            pWindowCanvas->SetObjectID(0);
        m_pCanvas = new CGUIScrollView(m_pGui.get(), 24, 24, 200, 150, qev::Ruler::CANVAS_SCROLL_VIEW_ID);
        // Long enough for ten numbers, 100 to 1000, in either direction.
        SetContent(1000, 1000);
    }
    void TearDown() override
    {
        // The GUI and its text objects go while the test font still exists. The start-up font is
        // registered again only after that.
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pStartupFont);
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }
    std::vector<std::string> Lines(qev::Ruler& ruler)
    {
        m_pGui->UpdateGeometryRecursive();
        m_pEditor->Gfx().calls.clear();
        // Gives each draw the same clip area, the whole GUI, whatever was set before.
        m_pEditor->Gfx().SetCliprect(CGUIRect(0, 0, 320, 240));
        EXPECT_TRUE(ruler.DoDraw());
        return m_pEditor->Gfx().CallsOf("Line");
    }

    // Sets the size of the scrolled content, not of the view. A ruler that already exists takes up
    // the new length with its next notification. Not usable once a test has deleted the canvas.
    void SetContent(float fWidth, float fHeight)
    {
        m_pCanvas->GetScrolledContainer()->SetWidth(fWidth);
        m_pCanvas->GetScrolledContainer()->SetHeight(fHeight);
    }
    // Copies the pointers in list order, which the tests expect to be ascending by number. The
    // ruler still owns the labels, so a pointer may be stale after the ruler drops some of them.
    static std::vector<CGUIText*> Labels(const qev::Ruler& ruler)
    {
        std::vector<CGUIText*> labels;
        for (auto* pNode = ruler.GetLabels().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            labels.push_back(pNode->m_Element);
        return labels;
    }
    static std::string Texts(const qev::Ruler& ruler)
    {
        std::string texts;
        for (CGUIText* pLabel : Labels(ruler))
            texts += (texts.empty() ? "" : " ") + ToUtf8(pLabel->GetText());
        return texts;
    }
    // Labels are compared by their middle, because that is what lines up with a tick: "100" is 30
    // wide, so a centre of 100.5 means its text starts at 85.5. Positions are relative to the
    // ruler, not to the GUI.
    static float CentreX(CGUIText* pLabel) { return pLabel->GetTextXPos() + pLabel->GetTextWidth() * 0.5f; }
    static float CentreY(CGUIText* pLabel) { return pLabel->GetTextYPos() + pLabel->GetTextHeight() * 0.5f; }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
    CFntWrap* m_pStartupFont = nullptr;
    CGUIScrollView* m_pCanvas = nullptr;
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
        // The count follows the ruler's own length of 100, although the canvas content is 1000
        // long.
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
    // Both setters run in each step, but at most one of them changes anything, so the expectation
    // shows which change triggers the repaint.
    for (const Step& s : steps)
    {
        gfx.ClearInvalidatedAreas();
        ruler.ShowMarker(s.show);
        ruler.SetMarkerPosition(s.position);
        EXPECT_EQ(!gfx.Areas().empty(), s.repaints) << s.name;
    }
    ruler.ShowMarker(true);
    const std::vector<std::string> lines = Lines(ruler);
    EXPECT_EQ(lines.back(), "Line 54,0,54,24");
}

TEST_F(RulerTest, NumbersEveryTenthTickFollowTheScrollPosition)
{
    qev::Ruler ruler(m_pGui.get(), 24, 0, 200, 24, true, 10, 346);
    // The numbers cover the whole content from the start, even those beyond the ruler's 200
    // pixels; 1000 itself is included.
    EXPECT_EQ(Texts(ruler), "100 200 300 400 500 600 700 800 900 1000");
    const std::vector<CGUIText*> labels = Labels(ruler);
    // "100" is 30 x 10 in the test font, above its long tick: y 24 - 1 - 8 - 10.
    EXPECT_EQ(CentreX(labels[0]), 100.5f);
    EXPECT_EQ(labels[0]->GetTextYPos(), 5.0f);
    EXPECT_EQ(CentreX(labels[1]), 200.5f);
    std::vector<std::string> lines = Lines(ruler);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Line 34,18,34,23");
    EXPECT_EQ(lines[4], "Line 74,15,74,23");
    EXPECT_EQ(labels[0]->GetTextWidth(), 30.0f);

    // The value is the new scroll offset. Numbers and ticks move back by it: the label centre goes
    // from 100.5 to 75.5, the first tick from 34 to 9.
    ruler.OnNotification(CGUIValue(25.0f), nullptr, 0, 0);
    EXPECT_EQ(ruler.GetOffset(), 25.0f);
    EXPECT_EQ(CentreX(labels[0]), 75.5f);
    lines = Lines(ruler);
    ASSERT_GE(lines.size(), 5u);
    // The first tick lies outside the strip at X - 15; the first long one at X + 25.
    EXPECT_EQ(lines[0], "Line 9,18,9,23");
    EXPECT_EQ(lines[4], "Line 49,15,49,23");
    EXPECT_EQ(ruler.GetFont(), RULER_TEST_FONT);
    Qo_UInt32 colors[4] = {};
    labels[0]->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    for (Qo_UInt32 color : colors)
        EXPECT_EQ(color, qev::Ruler::LABEL_COLOR);
    EXPECT_EQ(labels[0]->GetFont(), RULER_TEST_FONT);
}

TEST_F(RulerTest, TheLabelsFollowTheLengthOfTheContent)
{
    struct Step
    {
        const char* name;
        float length;
        const char* texts;
        // Only this many leading labels are compared by address; 0 checks nothing, as in the first
        // row. It must not exceed the number of labels before or after the step.
        unsigned kept; // label objects kept from the step before
    };
    const Step steps[] = {
        {"999 wide", 999, "100 200 300 400 500 600 700 800 900", 0},
        {"grown to 1000", 1000, "100 200 300 400 500 600 700 800 900 1000", 9},
        {"shrunk to 450", 450, "100 200 300 400", 4},
        {"shorter than one interval", 99, "", 0},
    };
    SetContent(999, 999);
    // Built at length 999, so it starts with nine labels, as 1000 would lie past the end. Growing
    // to 1000 must add one and keep those nine.
    qev::Ruler ruler(m_pGui.get(), 24, 0, 200, 24, true, 10, 346);
    std::vector<CGUIText*> before = Labels(ruler);
    for (const Step& s : steps)
    {
        SetContent(s.length, s.length);
        // The offset stays 0; the notification is there to make the ruler match its labels to the
        // new content length.
        ruler.OnNotification(CGUIValue(0.0f), nullptr, 0, 0);
        EXPECT_EQ(Texts(ruler), s.texts) << s.name;
        const std::vector<CGUIText*> after = Labels(ruler);
        for (unsigned i = 0; i < s.kept; ++i)
            EXPECT_EQ(after[i], before[i]) << s.name << ", label " << i;
        // Addresses are compared but never followed, so labels the ruler has dropped do no harm in
        // this list.
        before = after;
    }
}

TEST_F(RulerTest, AVerticalRulerStacksTheDigitsOfItsNumbers)
{
    qev::Ruler ruler(m_pGui.get(), 0, 24, 24, 150, false, 10, 347);
    const std::vector<CGUIText*> labels = Labels(ruler);
    ASSERT_EQ(labels.size(), 10u);
    // "1000": one character wide, four high, right of the ruler minus the long tick.
    EXPECT_EQ(labels[9]->GetTextWidth(), 10.0f);
    EXPECT_EQ(labels[9]->GetTextHeight(), 40.0f);
    EXPECT_FALSE(labels[9]->IsSingleLine());
    EXPECT_EQ(labels[9]->GetTextXPos(), 24.0f - 1.0f - 8.0f - 10.0f);
    // The digits of "100" stack to 30 high, so the text starts at 85.5 and its middle meets the
    // tick.
    EXPECT_EQ(CentreY(labels[0]), 100.5f);
    // A wider ruler moves the numbers to its new edge.
    ruler.SetWidth(40);
    EXPECT_EQ(labels[9]->GetTextXPos(), 40.0f - 1.0f - 8.0f - 10.0f);
    // Width runs across a vertical ruler, so changing it moves the labels from 5 to 21 but must
    // not replace, add or remove one.
    EXPECT_EQ(Labels(ruler), labels);
}

TEST_F(RulerTest, ANewLengthOfTheRulerItselfMatchesTheLabelsToIt)
{
    qev::Ruler ruler(m_pGui.get(), 24, 0, 200, 24, true, 10, 346);
    ASSERT_EQ(Labels(ruler).size(), 10u);
    // Resizing along the ruler's direction counts its own new length, not the content, which is
    // still 1000: 500 / 100 gives five numbers.
    ruler.SetWidth(500);
    EXPECT_EQ(Texts(ruler), "100 200 300 400 500");
    // A higher horizontal ruler keeps its numbers above the ticks.
    ruler.SetHeight(30);
    EXPECT_EQ(Labels(ruler).front()->GetTextYPos(), 30.0f - 1.0f - 8.0f - 10.0f);
}

TEST_F(RulerTest, WithoutTheCanvasScrollViewTheRulerCoversItsOwnLength)
{
    delete m_pCanvas;
    // Has the ID the ruler looks for but is no scroll view, so the ruler falls back to its own
    // length: 320 has room for 100, 200 and 300.
    auto* pOther = new CGUICompositeObject(m_pGui.get(), 0, 0, 10, 10, qev::Ruler::CANVAS_SCROLL_VIEW_ID);
    qev::Ruler ruler(m_pGui.get(), 24, 0, 320, 24, true, 10, 346);
    EXPECT_EQ(Texts(ruler), "100 200 300");
    delete pOther;
    // No object of that ID at all is a broken editor: logged and refused.
    m_Log.lines.clear();
    // This relies on SetUp having renumbered the workspace's own canvas; otherwise the lookup
    // could still find an object with that ID.
    EXPECT_THROW(qev::Ruler(m_pGui.get(), 24, 0, 320, 24, true, 10, 346), CGUIException);
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_NE(m_Log.lines.back().find("dialog parent scrollview"), std::string::npos);
}

} // namespace
