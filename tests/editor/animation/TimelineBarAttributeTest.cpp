/*
 * Checks the attribute lines that a timeline bar unfolds below itself, and the overlay that places
 * the four texts of one such line. In the bar tests Animation() makes an animation with three
 * animated attributes, Bar() joins it to a modifier and a bar in the test area, and ClickToggle()
 * unfolds or folds the bar; lines, images, wanted height and the heights told to a HeightLog are
 * then compared. The overlay tests need no bar and set the values on an overlay directly. Teardown
 * follows ownership: the area deletes the bars, and only then may the modifiers they point to go.
 */
#include "AnimationModifier.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIText.h"
#include "MappingNotAvailableException.h"
#include "MyGUI.h"
#include "QEVMouseCursorManager.h"
#include "TimelineBar.h"
#include "TimelineBarAttributeOverlay.h"
#include "TimelineBarObserver.h"
#include "TimelineEditorTestSupport.h"
#include "TimelineRange.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace timeline_bar_attribute_test
{

// Gives the text as displayed, formatting included: a value of 30 reads "30.000000".
std::string ShownText(const CGUIBaseTextField* pText)
{
    return ToUtf8(pText->GetLabel()->GetText());
}

// Joins the five image IDs in the order GetImages fills them, so that one string comparison covers
// them all, as in "688,689,690,691,688" for a folded toggle.
std::string ImagesOf(const CGUIButton& button)
{
    ImageResource_t images[5] = {};
    button.GetImages(images[0], images[1], images[2], images[3], images[4]);
    std::string text;
    for (ImageResource_t id : images)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// The heights a bar tells.
class HeightLog : public qev::TimelineBarObserver
{
public:
    void OnBarHeightChanged(qev::TimelineBar* pBar) override
    {
        // The notice carries no height, so the bar is asked for it while the call runs; 110.0 is
        // kept as 110.
        heights.push_back(static_cast<int>(pBar->GetWantedHeight()));
    }

    std::vector<int> heights;
};

// A bar 500 pixels wide at x 100 over the new range (0 to 10000 ms) of an
// animation of the object 31337, which stands at 30/40.
class TimelineBarAttributeTest : public TimelineEditorTest
{
protected:
    void SetUp() override
    {
        TimelineEditorTest::SetUp();
        // Its position is what ApplyStartValues later reads back: 30 for the x entry and 40 for
        // the y entry.
        m_pObject = new CGUIObject(m_pArea, 30.0f, 40.0f, 10.0f, 10.0f, 31337);
    }
    void TearDown() override
    {
        // The bars go with the area, before their modifiers.
        delete m_pArea;
        // Cleared because the base class's TearDown still runs and must not meet the deleted area.
        m_pArea = nullptr;
        // These are plain pointers to bars already deleted with the area, so the list is emptied
        // without another delete.
        m_Bars.clear();
        m_Modifiers.clear();
        TimelineEditorTest::TearDown();
    }

    // The entries: x from 0 to 100, y from 5 to 50, alpha from 255 to 0.
    CGUIAnimationStdGUIObject* Animation(int iLastEasing = 1)
    {
        auto* pAnimation = new CGUIAnimationStdGUIObject();
        // Removes whatever attributes the new animation brings along, so that exactly the three
        // below become lines.
        pAnimation->ClearAnimatedAttributes();
        pAnimation->AddAnimatedAttribute(CGUIAnimatedAttribute(0, 1, 0.0f, 100.0f));
        // The arguments are attribute, easing, start and target value: this entry shows up later
        // as "Y-Position", "EASE_IN_SINE", "5.000000" and "50.000000".
        pAnimation->AddAnimatedAttribute(CGUIAnimatedAttribute(1, 2, 5.0f, 50.0f));
        pAnimation->AddAnimatedAttribute(CGUIAnimatedAttribute(4, iLastEasing, 255.0f, 0.0f));
        pAnimation->SetAnimatedObjectID(31337);
        return pAnimation;
    }
    // Spans 1000 to 3000 ms: the body from x 150 to 250, its toggle in the
    // middle on its floor.
    qev::TimelineBar* Bar(CGUIAnimation* pAnimation, float fY = 0.0f)
    {
        // The fixture keeps the modifier because the bar gets a plain pointer to it and does not
        // outlive it.
        m_Modifiers.push_back(std::make_unique<qev::AnimationModifier>(nullptr));
        qev::AnimationModifier* pModifier = m_Modifiers.back().get();
        pModifier->SetAnimationID(pAnimation->GetAnimationID());
        EXPECT_TRUE(pModifier->SetStartAndFinishTime(1000, 3000));
        // 500 pixels stand for 10000 ms, so a pixel is 20 ms: 1000 ms lies 50 pixels into the bar,
        // at x 150, and 3000 ms at x 250.
        auto* pBar = new qev::TimelineBar(pModifier, &m_Range, m_pArea, 100.0f, fY, 500.0f, 50.0f, 0);
        pBar->UpdateGeometry();
        m_Bars.push_back(pBar);
        m_pGui->UpdateGeometryRecursive();
        return pBar;
    }
    void ClickToggle(const qev::TimelineBar& bar)
    {
        const CGUIRect toggle = bar.GetAttributeToggle()->GetAbsRect();
        // Aims at the middle of the toggle as it lies on the screen, so the click goes through the
        // normal event path and keeps working if the bar's layout shifts.
        Click(static_cast<int>((toggle.x1 + toggle.x2) / 2), static_cast<int>((toggle.y1 + toggle.y2) / 2));
    }
    static qev::TimelineBarAttributeOverlay* OverlayOf(const CGUICompositeObject* pLine)
    {
        // The overlay is added after the background and so is the last child; the result is null
        // if something else lies on top.
        return dynamic_cast<qev::TimelineBarAttributeOverlay*>(pLine->GetChildrenInOrder().back());
    }

    // Declared first: it outlives the modifiers and the bars.
    qev::TimelineRange m_Range;
    // Held by unique_ptr so that a modifier stays at its address when the vector grows, since the
    // bars point to it.
    std::vector<std::unique_ptr<qev::AnimationModifier>> m_Modifiers;
    // Deleted with the area.
    std::vector<qev::TimelineBar*> m_Bars;
    CGUIObject* m_pObject = nullptr;
};

TEST_F(TimelineBarAttributeTest, TheToggleUnfoldsOneLinePerAnimatedAttributeBelowTheBarAndFoldsThemAgain)
{
    qev::TimelineBar* pBar = Bar(Animation());
    HeightLog log;
    pBar->AddObserver(&log);
    EXPECT_EQ(ImagesOf(*pBar->GetAttributeToggle()), "688,689,690,691,688");
    // A bar that was never unfolded wants 0; only after the first unfolding does it name a height
    // of its own.
    EXPECT_EQ(pBar->GetWantedHeight(), 0.0f);

    ClickToggle(*pBar);
    EXPECT_TRUE(pBar->IsUnfolded());
    EXPECT_EQ(ImagesOf(*pBar->GetAttributeToggle()), "692,693,694,695,692");
    // A reference to the bar's own list, so the checks after SetWidth below read the lines as they
    // are then.
    const std::vector<CGUICompositeObject*>& lines = pBar->GetAttributeLines();
    ASSERT_EQ(lines.size(), 3u);
    // Neighbouring lines alternate between two shades, so the third has the colour of the first
    // again.
    const Qo_UInt32 colours[] = {0xFF222277, 0xFF222266, 0xFF222277};
    const char* texts[3][4] = {{"0.000000", "X-Position", "EASE_LINEAR", "100.000000"},
                               {"5.000000", "Y-Position", "EASE_IN_SINE", "50.000000"},
                               {"255.000000", "Alpha", "EASE_LINEAR", "0.000000"}};
    for (unsigned i = 0; i < 3; ++i)
    {
        const CGUICompositeObject* pLine = lines[i];
        EXPECT_EQ(pLine->GetParent(), pBar) << i;
        // Positions count from the bar's corner: the body starts 50 pixels in and is 100 wide, and
        // the lines stack in steps of 20 below the bar's 50 pixels.
        EXPECT_EQ(RecordingGfxWrap::Join({pLine->GetXPos(), pLine->GetYPos(), pLine->GetWidth(), pLine->GetHeight()}),
                  RecordingGfxWrap::Join({50.0f, 50.0f + 20.0f * static_cast<float>(i), 100.0f, 20.0f}))
            << i;
        // The background below the texts, both covering the line.
        const std::vector<CGUIObject*> parts = pLine->GetChildrenInOrder();
        ASSERT_EQ(parts.size(), 2u) << i;
        const auto* pBackground = dynamic_cast<const CGUIGeometryObject*>(parts[0]);
        ASSERT_NE(pBackground, nullptr) << i;
        EXPECT_EQ(pBackground->GetFillColor(), colours[i]) << i;
        EXPECT_EQ(pBackground->GetColor(CGUIGeometryObject::BORDER_COLOR), 0x00000000u) << i;
        const qev::TimelineBarAttributeOverlay* pOverlay = OverlayOf(pLine);
        ASSERT_NE(pOverlay, nullptr) << i;
        EXPECT_FLOAT_EQ(pBackground->GetWidth(), 100.0f) << i;
        EXPECT_FLOAT_EQ(pOverlay->GetWidth(), 100.0f) << i;
        EXPECT_EQ(ShownText(pOverlay->GetStartValueText()), texts[i][0]) << i;
        EXPECT_EQ(ShownText(pOverlay->GetAttributeText()), texts[i][1]) << i;
        EXPECT_EQ(ShownText(pOverlay->GetEasingText()), texts[i][2]) << i;
        EXPECT_EQ(ShownText(pOverlay->GetTargetValueText()), texts[i][3]) << i;
    }
    // 50 pixels for the bar itself and three lines of 20.
    EXPECT_EQ(pBar->GetWantedHeight(), 110.0f);
    EXPECT_EQ(log.heights, (std::vector<int>{110}));

    // The lines follow the body.
    pBar->SetWidth(1000.0f);
    // At 1000 pixels a pixel is 10 ms, so the start at 1000 ms moves to 100 and the 2000 ms span
    // becomes 200 wide.
    EXPECT_FLOAT_EQ(lines[2]->GetXPos(), 100.0f);
    EXPECT_FLOAT_EQ(lines[2]->GetWidth(), 200.0f);
    pBar->SetWidth(500.0f);

    ClickToggle(*pBar);
    EXPECT_FALSE(pBar->IsUnfolded());
    EXPECT_EQ(ImagesOf(*pBar->GetAttributeToggle()), "688,689,690,691,688");
    EXPECT_TRUE(pBar->GetAttributeLines().empty());
    // The five parts of the bar without lines; a line left behind by the folding would show up
    // here.
    EXPECT_EQ(pBar->GetChildrenInOrder().size(), 5u);
    // Folded again, the bar asks for its own 50 pixels and does not return to the initial 0.
    EXPECT_EQ(pBar->GetWantedHeight(), 50.0f);
    // Two entries only: the changes of width in between altered no height and were not reported.
    EXPECT_EQ(log.heights, (std::vector<int>{110, 50}));
}

TEST_F(TimelineBarAttributeTest, NewStartValuesRebuildTheLinesOfAnUnfoldedBar)
{
    qev::TimelineBar* pBar = Bar(Animation());
    // Placed at y 200, clear of the first bar, which reaches down to 110 once unfolded.
    qev::TimelineBar* pFolded = Bar(Animation(), 200.0f);
    HeightLog log;
    pBar->AddObserver(&log);
    ClickToggle(*pBar);

    // Called on the modifier, not the bar: the new values must reach the lines without the bar
    // being folded and unfolded.
    pBar->GetModifier()->ApplyStartValues();
    ASSERT_EQ(pBar->GetAttributeLines().size(), 3u);
    // The object's x of 30 replaces the animation's old start value of 0; likewise its y of 40
    // replaces 5 below.
    EXPECT_EQ(ShownText(OverlayOf(pBar->GetAttributeLines()[0])->GetStartValueText()), "30.000000");
    EXPECT_EQ(ShownText(OverlayOf(pBar->GetAttributeLines()[1])->GetStartValueText()), "40.000000");
    // Five parts and three lines. Rebuilding has to remove the old lines first, or there would be
    // eleven children.
    EXPECT_EQ(pBar->GetChildrenInOrder().size(), 8u);
    // The height stays, and so nobody hears of it.
    EXPECT_EQ(log.heights, (std::vector<int>{110}));

    // A folded bar takes the new values too, but must not grow lines or ask for a height because
    // of them.
    pFolded->GetModifier()->ApplyStartValues();
    EXPECT_TRUE(pFolded->GetAttributeLines().empty());
    EXPECT_EQ(pFolded->GetWantedHeight(), 0.0f);
    EXPECT_EQ(ShownText(pFolded->GetDurationText()), "2000ms");
}

TEST_F(TimelineBarAttributeTest, AnEasingTheVocabularyLacksLeavesNoHalfMadeLine)
{
    // Easing 42 has no name.
    qev::TimelineBar* pBar = Bar(Animation(42));
    const CGUIRect toggle = pBar->GetAttributeToggle()->GetAbsRect();
    // DoClick is called directly so that the exception comes straight to the check and does not
    // have to pass through the event handling.
    EXPECT_THROW(pBar->DoClick((toggle.x1 + toggle.x2) / 2, (toggle.y1 + toggle.y2) / 2),
                 qev::MappingNotAvailableException);
    // The two lines made before stay; the third went.
    EXPECT_EQ(pBar->GetAttributeLines().size(), 2u);
    // Five parts and the two finished lines; a third line begun but not removed would make eight.
    EXPECT_EQ(pBar->GetChildrenInOrder().size(), 7u);
    m_Log.lines.clear();
}

TEST_F(TimelineBarAttributeTest, OverAHandleThePointerBecomesTheResizeCursor)
{
    // The handles: x 150 to 160 and 240 to 250.
    Bar(Animation());
    const auto cursor = [this] { return m_pGui->GetMouseCursorManager()->GetCurrentCursor(); };
    const auto moveTo = [this](int iX, int iY) {
        // The pointer is matched against the current layout, so the geometry is brought up to date
        // before each move.
        m_pGui->UpdateGeometryRecursive();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
    };
    // The middle of the body, but above the toggle, which sits on the floor.
    moveTo(200, 10);
    EXPECT_EQ(cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW);
    moveTo(155, 10);
    EXPECT_EQ(cursor(), qev::QEVMouseCursorManager::CURSOR_SIZE_WE);
    moveTo(170, 10);
    EXPECT_EQ(cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW);
    // A handle in a wide body has the bar's full height, so the cursor must change near the floor
    // as well.
    moveTo(245, 40);
    EXPECT_EQ(cursor(), qev::QEVMouseCursorManager::CURSOR_SIZE_WE);
    // Left for the bar's empty part, where the row lies.
    moveTo(400, 10);
    EXPECT_EQ(cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW);
}

// One attribute line's texts, 2 pixels a character: the start and target
// values "10.000000" 18 pixels each, "X-Position" 20, "EASE_LINEAR" 22.
class TimelineBarAttributeOverlayTest : public TimelineEditorTest
{
protected:
    qev::TimelineBarAttributeOverlay* Overlay(float fWidth)
    {
        auto* pOverlay = new qev::TimelineBarAttributeOverlay(m_pArea, 0.0f, 0.0f, fWidth, 20.0f);
        pOverlay->SetTargetAttribute(0);
        // Start and target get the same value so that both texts are equally wide and the layouts
        // below come out symmetrical.
        pOverlay->SetStartValue(10.0f);
        pOverlay->SetTargetValue(10.0f);
        pOverlay->SetEasingType(1);
        return pOverlay;
    }
    // Gives "x,width,alignment", where alignment 0 is left, 1 centred and 2 right, or "hidden" for
    // a text that is not shown.
    static std::string Placed(const CGUIBaseTextField* pText)
    {
        if (pText->IsInvisible())
            return "hidden";
        return RecordingGfxWrap::Join({pText->GetXPos(), pText->GetWidth(),
                                       static_cast<float>(pText->GetLabel()->GetHorizontalAlignment())});
    }
};

TEST_F(TimelineBarAttributeOverlayTest, TheTextsStartAsHalvesAndValuesOverTheWholeLine)
{
    qev::TimelineBarAttributeOverlay* pOverlay = Overlay(200.0f);
    // The names split the 200 pixels into halves of 100, while the values span the line less 5
    // pixels at their outer edge: 5 to 200 and 0 to 195.
    EXPECT_EQ(Placed(pOverlay->GetEasingText()), "100,100,0");
    EXPECT_EQ(Placed(pOverlay->GetAttributeText()), "0,100,2");
    EXPECT_EQ(Placed(pOverlay->GetStartValueText()), "5,195,0");
    EXPECT_EQ(Placed(pOverlay->GetTargetValueText()), "0,195,2");
    for (const CGUIBaseTextField* pText : {pOverlay->GetEasingText(), pOverlay->GetAttributeText(),
                                           pOverlay->GetStartValueText(), pOverlay->GetTargetValueText()})
    {
        EXPECT_EQ(pText->GetLabel()->GetVerticalAlignment(), CGUIText::V_TOP);
        EXPECT_FLOAT_EQ(pText->GetHeight(), 20.0f);
    }
    EXPECT_EQ(ShownText(pOverlay->GetAttributeText()), "X-Position");
    EXPECT_EQ(ShownText(pOverlay->GetEasingText()), "EASE_LINEAR");
    EXPECT_EQ(ShownText(pOverlay->GetStartValueText()), "10.000000");
}

TEST_F(TimelineBarAttributeOverlayTest, ANarrowingLineClosesTheNamesUpThenHidesTheEasingThenTheValues)
{
    struct Case
    {
        float fWidth;
        const char* attribute;
        const char* easing;
        const char* start;
        const char* target;
    };
    // Once the attribute is centred, each value gets the space beside it less 5 pixels. At width
    // 100 that is (100 - 20) / 2 - 5 = 35, at 50 it is 10, and at 30 it is 0, so the values
    // vanish. The easing goes earlier, because the four texts need 18 + 20 + 22 + 18 = 78 pixels
    // and 50 are too few.
    const Case cases[] = {
        // Room for both halves: the names meet at the middle.
        {200.0f, "0,97.5,2", "105,100,0", "5,85,0", "110,85,2"},
        // Not: the attribute centred over the line, the easing after it.
        {100.0f, "0,100,1", "62.5,17,0", "5,35,0", "60,35,2"},
        // Narrower than the four texts: no easing.
        {50.0f, "0,50,1", "hidden", "5,10,0", "35,10,2"},
        // No room beside the attribute: no values either.
        {30.0f, "0,30,1", "hidden", "hidden", "hidden"},
    };
    for (const Case& c : cases)
    {
        qev::TimelineBarAttributeOverlay* pOverlay = Overlay(300.0f);
        // The overlay is made at 300 and narrowed afterwards, so the layout under test is the one
        // SetWidth brings about, not the one from construction.
        pOverlay->SetWidth(c.fWidth);
        EXPECT_EQ(Placed(pOverlay->GetAttributeText()), c.attribute) << c.fWidth;
        EXPECT_EQ(Placed(pOverlay->GetEasingText()), c.easing) << c.fWidth;
        EXPECT_EQ(Placed(pOverlay->GetStartValueText()), c.start) << c.fWidth;
        EXPECT_EQ(Placed(pOverlay->GetTargetValueText()), c.target) << c.fWidth;
        delete pOverlay;
    }
}

} // namespace timeline_bar_attribute_test
