/*
 * Tests CGUIScrollBar, which joins a slider and two arrow buttons and moves another object against
 * its value. The fixture puts a content object and a view side by side under the root, and the
 * bars live in the view. SetVisibleSize derives range and knob length from the content, and each
 * value change then shifts the content by minus the difference to the last value. Further tests
 * drive the arrow buttons through mouse input and a timer that is advanced by hand. The last group
 * reads and writes the bar's stream formats, versions 1 to 4.
 */
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "CGUIButton.h"
#include "CGUIException.h"
#include "CGUILayouterAnchor.h"
#include "CGUIScrollBar.h"
#include "CGUISlider.h"
#include "CGUIStreamingException.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// The object's rectangle in its parent.
std::string PlaceOf(const CGUIObject& object)
{
    return RectOf(object.GetRect());
}

class ScrollBarTest : public BarTest
{
protected:
    ScrollBarTest()
    {
        // The standard images of the scroll bar: backgrounds 8 x 8, knobs
        // 16 x 16, arrows 20 x 20.
        for (ImageResource_t id : {IMG_STDCTRL_SCROLLBAR_BACK_H, IMG_STDCTRL_SCROLLBAR_BACK_V})
            AddImage(id, 8, 8);
        for (ImageResource_t id : {IMG_STDCTRL_SCROLLBAR_SLD_H, IMG_STDCTRL_SCROLLBAR_SLD_V})
            AddImage(id, 16, 16);
        for (ImageResource_t id : {IMG_STDCTRL_BUTTON_LEFT, IMG_STDCTRL_BUTTON_RIGHT, IMG_STDCTRL_BUTTON_UP,
                                   IMG_STDCTRL_BUTTON_DOWN})
            AddImage(id, 20, 20);
        // Lower limit for the knob length. It takes effect in the row with a content of 10100,
        // where the computed knob would be shorter than one pixel.
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        // The content below, the view with the bar above it.
        m_pContent = new CGUIObject(Root(), 0.0f, 0.0f, 600.0f, 400.0f, CONTENT_ID);
        // The view is a sibling of the content, not its parent, so moving the content leaves the
        // bar where it is and mouse positions over the bar stay valid.
        m_pView = new CGUICompositeObject(Root(), 0.0f, 0.0f, 300.0f, 140.0f, 0);
    }

    // Must not be 0, because that is the ID a bar reports when it has no scrolled object.
    static constexpr ObjectHandle_t CONTENT_ID = 50;

    // A bar in the view, scrolling the content, owned by the view.
    CGUIScrollBar* NewBar(int iOrientation, CGUIObject* pScrolled = nullptr)
    {
        auto* pBar = new CGUIScrollBar(m_pView, pScrolled != nullptr ? pScrolled : m_pContent, 1, 0, iOrientation, 0);
        Refresh();
        return pBar;
    }
    // A horizontal bar over the view's width with its parts laid out and
    // the range 0 to 500 (content 600 wide, 100 visible).
    CGUIScrollBar* NewLaidOutBar(int iOrientation = CGUIBaseSlider::HORIZONTAL)
    {
        CGUIScrollBar* pBar = NewBar(iOrientation);
        // Sets the range and also lays out the parts, so the slider ends up between the buttons. A
        // vertical bar gets 0 to 300 instead, since the content is 400 high.
        pBar->SetVisibleSize(100.0f);
        Refresh();
        return pBar;
    }
    static int ValueOf(CGUIScrollBar& bar) { return bar.GetRange().GetValue(); }
    // The written bar's composite block, between its version and its own
    // group.
    static std::string CompositeBlockOf(CGUIScrollBar& bar)
    {
        // Written without the class ID, so the text starts directly with the version line, whose
        // length is cut off the front.
        const std::string xml = WritePart(bar, false);
        const std::string version = Value("ClassVersion", "4");
        // The bar's own group is written last, so the last opening tag marks the end of the
        // composite block. The closing tag does not match because of its slash.
        const size_t end = xml.rfind("<GUIScrollBar>\n");
        return xml.substr(version.size(), end - version.size());
    }

    CGUIObject* m_pContent;
    CGUICompositeObject* m_pView;
};

TEST_F(ScrollBarTest, TheConstructorBuildsSliderAndArrowButtonsByOrientation)
{
    struct Case
    {
        const char* name;
        int orientation;
        const char* bar;
        const char* slider;
        const char* first;
        const char* second;
        const char* sliderBorders;
        const char* sliderImages;
        const char* firstImages;
        const char* secondImages;
        Qo_UByte firstAnchors;
        Qo_UByte secondAnchors;
    };
    using A = CGUILayouterAnchor;
    // The bar takes the view's length, 300 or 140, and is 20 thick. At this stage the slider still
    // covers the whole bar, under the buttons; it moves between them only with LayoutParts. Each
    // button is anchored on three sides and free towards the slider, so it keeps its length when
    // the bar grows.
    const Case cases[] = {
        {"horizontal", CGUIBaseSlider::HORIZONTAL, "0,0,300,20", "0,0,300,20", "0,0,20,20", "280,0,300,20",
         "2,2,0,0", "-55 -54 -54 -54 0", "-59 -59 -59 -59 -59", "-58 -58 -58 -58 -58",
         A::ANCHOR_TOP | A::ANCHOR_BOTTOM | A::ANCHOR_LEFT, A::ANCHOR_TOP | A::ANCHOR_BOTTOM | A::ANCHOR_RIGHT},
        {"vertical", CGUIBaseSlider::VERTICAL, "0,0,20,140", "0,0,20,140", "0,0,20,20", "0,120,20,140", "0,0,2,2",
         "-53 -52 -52 -52 0", "-57 -57 -57 -57 -57", "-56 -56 -56 -56 -56",
         A::ANCHOR_TOP | A::ANCHOR_LEFT | A::ANCHOR_RIGHT, A::ANCHOR_BOTTOM | A::ANCHOR_LEFT | A::ANCHOR_RIGHT},
    };
    for (const Case& c : cases)
    {
        CGUIScrollBar* pBar = NewBar(c.orientation);
        ASSERT_EQ(pBar->GetChildCount(), 3u) << c.name;
        CGUISlider* pSlider = pBar->GetSlider();
        ASSERT_NE(pSlider, nullptr) << c.name;
        ASSERT_NE(pBar->GetFirstButton(), nullptr) << c.name;
        ASSERT_NE(pBar->GetSecondButton(), nullptr) << c.name;
        EXPECT_EQ(pBar->GetChild(0), pSlider) << c.name;
        EXPECT_EQ(pBar->GetChild(1), pBar->GetFirstButton()) << c.name;
        EXPECT_EQ(pBar->GetChild(2), pBar->GetSecondButton()) << c.name;
        EXPECT_EQ(PlaceOf(*pBar), c.bar) << c.name;
        EXPECT_EQ(PlaceOf(*pSlider), c.slider) << c.name;
        EXPECT_EQ(PlaceOf(*pBar->GetFirstButton()), c.first) << c.name;
        EXPECT_EQ(PlaceOf(*pBar->GetSecondButton()), c.second) << c.name;
        EXPECT_EQ(BordersOf(pSlider->GetNinePatchBorders()), c.sliderBorders) << c.name;
        EXPECT_EQ(ImagesOf(*pSlider), c.sliderImages) << c.name;
        EXPECT_EQ(ImagesOf(*pBar->GetFirstButton()), c.firstImages) << c.name;
        EXPECT_EQ(ImagesOf(*pBar->GetSecondButton()), c.secondImages) << c.name;
        EXPECT_EQ(BordersOf(pBar->GetFirstButton()->GetNinePatchBorders()), "5,5,5,5") << c.name;
        EXPECT_EQ(BordersOf(pBar->GetSecondButton()->GetNinePatchBorders()), "5,5,5,5") << c.name;
        EXPECT_EQ(pSlider->GetOrientation(), c.orientation) << c.name;
        EXPECT_TRUE(pSlider->GetStretch()) << c.name;

        // Gives -1 for a part without an anchor layouter. No unsigned anchor set equals that, so
        // the comparison fails instead of a null pointer being followed.
        auto anchorsOf = [](CGUIObject* pPart) {
            auto* pAnchor = dynamic_cast<CGUILayouterAnchor*>(pPart->GetLayouter());
            return pAnchor != nullptr ? int(pAnchor->GetAnchors()) : -1;
        };
        EXPECT_EQ(anchorsOf(pSlider), A::ANCHOR_TOP | A::ANCHOR_BOTTOM | A::ANCHOR_LEFT | A::ANCHOR_RIGHT) << c.name;
        EXPECT_EQ(anchorsOf(pBar->GetFirstButton()), c.firstAnchors) << c.name;
        EXPECT_EQ(anchorsOf(pBar->GetSecondButton()), c.secondAnchors) << c.name;

        // Nothing of the bar takes the focus.
        EXPECT_FALSE(pBar->IsFocussable()) << c.name;
        for (Qo_UInt32 i = 0; i < 3; ++i)
            EXPECT_FALSE(pBar->GetChild(i)->IsFocussable()) << c.name << ", part " << i;

        // The range 0 to 1 with the extremes always valid, step 1.
        const CGUIRange& range = pBar->GetRange();
        EXPECT_EQ(range.GetMinValue(), 0) << c.name;
        EXPECT_EQ(range.GetMaxValue(), 1) << c.name;
        EXPECT_EQ(range.GetStepSize(), 1) << c.name;
        EXPECT_TRUE(range.GetExtremeLevelsAreAlwaysValid()) << c.name;
        EXPECT_EQ(pBar->GetScrolledObject(), m_pContent) << c.name;
        EXPECT_EQ(pBar->GetScrolledObjectID(), CONTENT_ID) << c.name;
        EXPECT_EQ(pBar->GetScrollInterval(), 40) << c.name;
        EXPECT_EQ(pBar->GetLastValue(), 0) << c.name;
        EXPECT_EQ(pBar->GetTagName(), Qo_String("GUIScrollBar")) << c.name;
        // Removes the bar before the next case, as the cases share one view and one content.
        delete pBar;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ScrollBarTest, AnIllegalOrientationIsLoggedAndLeavesThePartsUnplaced)
{
    // The parts are still created but keep their initial 20 x 20 size at the origin and get no
    // images, because placing and image choice both depend on the orientation.
    CGUIScrollBar* pBar = NewBar(2);
    EXPECT_TRUE(Logged("ERROR: CGUIScrollBar:  Illegal orientation value supplied. Ignored. \n"));
    EXPECT_EQ(PlaceOf(*pBar), "0,0,20,20");
    for (Qo_UInt32 i = 0; i < 3; ++i)
        EXPECT_EQ(PlaceOf(*pBar->GetChild(i)), "0,0,20,20") << i;
    EXPECT_EQ(ImagesOf(*pBar->GetSlider()), "0 0 0 0 0");
    EXPECT_EQ(ImagesOf(*pBar->GetFirstButton()), "0 0 0 0 0");
    // The rest of the set-up still happens.
    EXPECT_EQ(pBar->GetScrolledObject(), m_pContent);
    EXPECT_TRUE(pBar->GetRange().GetExtremeLevelsAreAlwaysValid());
}

TEST_F(ScrollBarTest, WithoutParentTheBarKeepsItsSize)
{
    // There is no parent rectangle to take a length from, so even a legal orientation leaves the
    // bar and its second button at their initial size.
    CGUIScrollBar bar(nullptr, nullptr, 1, 0, CGUIBaseSlider::HORIZONTAL, 0);
    EXPECT_EQ(PlaceOf(bar), "0,0,20,20");
    EXPECT_EQ(PlaceOf(*bar.GetSecondButton()), "0,0,20,20");
    EXPECT_EQ(bar.GetScrolledObject(), nullptr);
    EXPECT_EQ(bar.GetScrolledObjectID(), 0);
}

TEST_F(ScrollBarTest, LayoutPartsPutsTheSliderBetweenTheVisibleButtons)
{
    struct Case
    {
        const char* name;
        int orientation;
        bool hideFirst;
        float firstLength;
        const char* slider;
        const char* second;
    };
    // The slider runs from the end of the first button to the start of the second, so a first
    // button of 30 gives 30 to 280. Once one button is hidden the slider takes the full length of
    // the bar, even where the other button is still placed.
    const Case cases[] = {
        {"horizontal", CGUIBaseSlider::HORIZONTAL, false, 20, "20,0,280,20", "280,0,300,20"},
        {"horizontal, a longer first button", CGUIBaseSlider::HORIZONTAL, false, 30, "30,0,280,20", "280,0,300,20"},
        {"horizontal, a hidden button", CGUIBaseSlider::HORIZONTAL, true, 20, "0,0,300,20", "280,0,300,20"},
        {"vertical", CGUIBaseSlider::VERTICAL, false, 20, "0,20,20,120", "0,120,20,140"},
        {"vertical, a hidden button", CGUIBaseSlider::VERTICAL, true, 20, "0,0,20,140", "0,120,20,140"},
    };
    for (const Case& c : cases)
    {
        CGUIScrollBar* pBar = NewBar(c.orientation);
        if (c.orientation == CGUIBaseSlider::HORIZONTAL)
            pBar->GetFirstButton()->SetWidth(c.firstLength);
        else
            pBar->GetFirstButton()->SetHeight(c.firstLength);
        pBar->GetFirstButton()->SetInvisible(c.hideFirst);
        pBar->LayoutParts();
        EXPECT_EQ(PlaceOf(*pBar->GetSlider()), c.slider) << c.name;
        EXPECT_EQ(PlaceOf(*pBar->GetSecondButton()), c.second) << c.name;
        delete pBar;
    }

    // Buttons wider than the bar leave the slider no length.
    CGUIScrollBar* pBar = NewBar(CGUIBaseSlider::HORIZONTAL);
    pBar->GetFirstButton()->SetWidth(200);
    pBar->GetSecondButton()->SetWidth(200);
    pBar->LayoutParts();
    // 200 + 200 is more than the 300 available. The slider collapses to zero width at the end of
    // the first button and never gets a negative one.
    EXPECT_EQ(PlaceOf(*pBar->GetSlider()), "200,0,200,20");
}

TEST_F(ScrollBarTest, ThePartsFollowTheBarsSizeThroughTheirAnchors)
{
    CGUIScrollBar* pBar = NewBar(CGUIBaseSlider::HORIZONTAL);
    // Called once, before the resize. From here on the anchors alone do the work: 100 more in
    // width moves the slider's right edge from 280 to 380 and shifts the second button by the same
    // amount.
    pBar->LayoutParts();
    pBar->SetWidth(400);
    EXPECT_EQ(PlaceOf(*pBar->GetFirstButton()), "0,0,20,20");
    EXPECT_EQ(PlaceOf(*pBar->GetSlider()), "20,0,380,20");
    EXPECT_EQ(PlaceOf(*pBar->GetSecondButton()), "380,0,400,20");
    pBar->SetHeight(30);
    EXPECT_EQ(PlaceOf(*pBar->GetSecondButton()), "380,0,400,30");
}

TEST_F(ScrollBarTest, TheVisibleSizeGivesTheRangeAndTheKnobLength)
{
    struct Case
    {
        const char* name;
        int orientation;
        float contentX, contentY, contentWidth, contentHeight;
        float visible;
        int maximum;
        float knob;
    };
    // Horizontal bars are 300 long, the slider 260; vertical ones 140 and
    // 100.
    const Case cases[] = {
        {"twice the visible height", CGUIBaseSlider::VERTICAL, 0, 0, 100, 200, 100, 100, 50},
        {"twice the visible width", CGUIBaseSlider::HORIZONTAL, 0, 0, 520, 100, 260, 260, 130},
        {"a longer content", CGUIBaseSlider::VERTICAL, 0, 0, 100, 400, 100, 300, 100.0f / 400.0f * 100.0f},
        {"smaller than the visible length", CGUIBaseSlider::VERTICAL, 0, 0, 100, 50, 100, 0, 100},
        {"placed below the top", CGUIBaseSlider::VERTICAL, 0, 20, 100, 200, 100, 120, 100.0f / 220.0f * 100.0f},
        {"placed right of the left edge", CGUIBaseSlider::HORIZONTAL, 30, 0, 300, 100, 100, 230,
         260.0f / 490.0f * 260.0f},
        {"a fractional extent is truncated", CGUIBaseSlider::VERTICAL, 0, 0, 100, 200.75f, 100, 100,
         100.0f / 200.0f * 100.0f},
        {"a knob below the minimum length", CGUIBaseSlider::VERTICAL, 0, 0, 100, 10100, 100, 10000, 10},
    };
    for (const Case& c : cases)
    {
        // Set before the bar exists, so the new bar, whose value is 0, meets an unscrolled
        // content.
        m_pContent->SetRect(CGUIRect(c.contentX, c.contentY, c.contentX + c.contentWidth,
                                     c.contentY + c.contentHeight));
        CGUIScrollBar* pBar = NewBar(c.orientation);
        pBar->SetVisibleSize(c.visible);
        EXPECT_EQ(pBar->GetRange().GetMinValue(), 0) << c.name;
        EXPECT_EQ(pBar->GetRange().GetMaxValue(), c.maximum) << c.name;
        CGUISlider* pSlider = pBar->GetSlider();
        const float fKnob =
            c.orientation == CGUIBaseSlider::VERTICAL ? pSlider->GetKnobHeight() : pSlider->GetKnobWidth();
        EXPECT_FLOAT_EQ(fKnob, c.knob) << c.name;
        // Laid out between the buttons.
        EXPECT_EQ(PlaceOf(*pSlider), c.orientation == CGUIBaseSlider::VERTICAL ? "0,20,20,120" : "20,0,280,20")
            << c.name;
        delete pBar;
    }
}

TEST_F(ScrollBarTest, TheVisibleSizeMeasuresTheContentUnscrolledAndKeepsTheValueItCan)
{
    m_pContent->SetRect(CGUIRect(0, 0, 100, 200));
    CGUIScrollBar* pBar = NewBar(CGUIBaseSlider::VERTICAL);
    pBar->SetVisibleSize(100);
    pBar->SetValue(CGUIValue(30));
    EXPECT_FLOAT_EQ(m_pContent->GetYPos(), -30.0f);

    // The content now sits at -30. Measured from there the maximum would be 200 - 30 - 150 = 20;
    // the expected 50 shows that the scroll offset is taken out first. The value 30 still fits, so
    // nothing moves.
    pBar->SetVisibleSize(150);
    EXPECT_EQ(pBar->GetRange().GetMaxValue(), 50);
    EXPECT_EQ(ValueOf(*pBar), 30);
    EXPECT_FLOAT_EQ(m_pContent->GetYPos(), -30.0f);

    // A shorter range clamps the value, and the content follows.
    pBar->SetVisibleSize(190);
    EXPECT_EQ(pBar->GetRange().GetMaxValue(), 10);
    EXPECT_EQ(ValueOf(*pBar), 10);
    EXPECT_FLOAT_EQ(m_pContent->GetYPos(), -10.0f);

    // Without scrolled object nothing changes.
    pBar->SetScrolledObject(nullptr);
    EXPECT_EQ(pBar->GetScrolledObjectID(), CONTENT_ID);
    pBar->SetVisibleSize(50);
    EXPECT_EQ(pBar->GetRange().GetMaxValue(), 10);
}

TEST_F(ScrollBarTest, EveryValueChangeMovesTheScrolledObjectByMinusTheChange)
{
    struct Case
    {
        const char* name;
        int orientation;
        std::vector<int> values;
        std::vector<float> positions;
    };
    // The positions are the sums of the single moves: 30, then 20 more, then 30 back gives -20. In
    // the clamped row 900 becomes 500 and -5 becomes 0, and the content has to follow the clamped
    // value, not the one asked for.
    const Case cases[] = {
        {"horizontal", CGUIBaseSlider::HORIZONTAL, {30, 50, 20}, {-30, -50, -20}},
        {"vertical", CGUIBaseSlider::VERTICAL, {30, 50, 20}, {-30, -50, -20}},
        {"clamped", CGUIBaseSlider::HORIZONTAL, {490, 900, -5}, {-490, -500, 0}},
    };
    for (const Case& c : cases)
    {
        // The bar of the case before left the content shifted. A new bar counts from value 0, so
        // the content has to start at the origin again for the expected positions to hold.
        m_pContent->SetRect(CGUIRect(0, 0, 600, 400));
        CGUIScrollBar* pBar = NewLaidOutBar(c.orientation);
        ASSERT_GT(pBar->GetRange().GetMaxValue(), 200) << c.name;
        for (size_t i = 0; i < c.values.size(); ++i)
        {
            Refresh();
            // Drops what the set-up and earlier values invalidated, so that the areas found below
            // come from this one change.
            m_Gfx.ClearInvalidatedAreas();
            // Taken before the move, since this is where the old picture has to be painted over.
            // Only the part on the screen counts.
            CGUIRect contentArea = m_pContent->GetCurrentAbsRect();
            contentArea.Intersect(Screen());
            EXPECT_TRUE(pBar->SetValue(CGUIValue(c.values[i]))) << c.name << ", " << i;
            const float fMoved = c.orientation == CGUIBaseSlider::VERTICAL ? m_pContent->GetYPos()
                                                                            : m_pContent->GetXPos();
            const float fKept = c.orientation == CGUIBaseSlider::VERTICAL ? m_pContent->GetXPos()
                                                                           : m_pContent->GetYPos();
            EXPECT_FLOAT_EQ(fMoved, c.positions[i]) << c.name << ", " << i;
            EXPECT_FLOAT_EQ(fKept, 0.0f) << c.name << ", " << i;
            EXPECT_EQ(pBar->GetLastValue(), ValueOf(*pBar)) << c.name << ", " << i;
            // The content's area is repainted (merged areas may hold it).
            bool bCovered = false;
            for (auto* pNode = m_Gfx.GetInvalidatedAreas().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            {
                const CGUIRect& area = pNode->m_Element;
                // One single area has to contain the whole content area. Several areas that cover
                // it only together would not pass.
                bCovered = bCovered || (area.x1 <= contentArea.x1 && area.y1 <= contentArea.y1 &&
                                        area.x2 >= contentArea.x2 && area.y2 >= contentArea.y2);
            }
            EXPECT_TRUE(bCovered) << c.name << ", " << i;
        }
        delete pBar;
    }
}

TEST_F(ScrollBarTest, AScrolledObjectKnownByIDIsLookedUpAtTheFirstChange)
{
    m_pContent->SetRect(CGUIRect(0, 0, 600, 400));
    CGUIScrollBar* pBar = NewLaidOutBar();
    // Takes away the pointer only. The ID stays, and the next value change uses it to find the
    // object again.
    pBar->SetScrolledObject(nullptr);
    pBar->SetValue(CGUIValue(40));
    EXPECT_FLOAT_EQ(m_pContent->GetXPos(), -40.0f);
    EXPECT_EQ(pBar->GetScrolledObject(), m_pContent);

    // Invisible objects are found too.
    m_pContent->SetInvisible(true);
    pBar->SetScrolledObject(nullptr);
    pBar->SetValue(CGUIValue(45));
    EXPECT_FLOAT_EQ(m_pContent->GetXPos(), -45.0f);

    // An object that dies is forgotten; its ID finds nothing until another
    // object carries it.
    delete m_pContent;
    // Keeps the fixture from holding a pointer to the deleted object.
    m_pContent = nullptr;
    EXPECT_EQ(pBar->GetScrolledObject(), nullptr);
    pBar->SetValue(CGUIValue(60));
    // The last value advances even though there was nothing to move. The later object is therefore
    // moved only by the step from 60 to 70, which puts it at -10 and not at -70.
    EXPECT_EQ(pBar->GetLastValue(), 60);
    CGUIObject* pNew = new CGUIObject(Root(), 0, 0, 600, 400, CONTENT_ID);
    pBar->SetValue(CGUIValue(70));
    EXPECT_FLOAT_EQ(pNew->GetXPos(), -10.0f);
    EXPECT_EQ(pBar->GetScrolledObject(), pNew);
}

TEST_F(ScrollBarTest, WithoutSliderTheValueGoesToTheBarsBinding)
{
    // The default constructor creates no parts. Such a bar is the starting point for reading from
    // a stream.
    CGUIScrollBar bar;
    CValueRecorder recorder;
    recorder.Watch(bar);
    EXPECT_TRUE(bar.SetValue(CGUIValue(12)));
    EXPECT_EQ(recorder.values, std::vector<int>{12});
    EXPECT_EQ(recorder.senders, std::vector<const CGUIObject*>{&bar});

    // Without a slider there is no range to hand out, so GetRange logs and throws, while the calls
    // below return quietly.
    EXPECT_THROW(bar.GetRange(), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUIScrollBar::GetRange: Slider pointer is null!\n"));
    // The rest needs the parts and does nothing.
    bar.SetStep(5);
    bar.LayoutParts();
    bar.SetVisibleSize(10);
    EXPECT_FALSE(bar.DoClick(0, 0));
}

TEST_F(ScrollBarTest, APartThatLeavesTheBarIsForgotten)
{
    CGUIScrollBar* pBar = NewLaidOutBar();
    // Once removed, the button no longer belongs to the bar, so the pointer here takes over
    // deleting it.
    std::unique_ptr<CGUIObject> pSecond(pBar->GetSecondButton());
    EXPECT_TRUE(pBar->RemoveObject(pSecond.get()));
    EXPECT_EQ(pBar->GetSecondButton(), nullptr);
    EXPECT_EQ(pBar->GetChildCount(), 2u);
    const std::string slider = PlaceOf(*pBar->GetSlider());
    // With both buttons present a hidden one would stretch the slider to 0 to 300. With one button
    // missing LayoutParts leaves the slider as it is.
    pBar->GetFirstButton()->SetInvisible(true);
    pBar->LayoutParts();
    EXPECT_EQ(PlaceOf(*pBar->GetSlider()), slider);

    // Deleted directly, without RemoveObject, and the bar must still drop its pointer.
    delete pBar->GetSlider();
    EXPECT_EQ(pBar->GetSlider(), nullptr);
    EXPECT_THROW(pBar->GetRange(), CGUIException);
}

// --- arrow buttons ---------------------------------------------------------------------

class ScrollBarRepeatTest : public ScrollBarTest
{
protected:
    ScrollBarRepeatTest() : m_pBar(NewLaidOutBar())
    {
        m_pBar->SetStep(10);
        m_pBar->SetValue(CGUIValue(100));
        Refresh();
    }
    // Centres of the arrow buttons of the horizontal bar (0, 0) to (300, 20).
    void PressFirst() { Press(10, 10); }
    void PressSecond() { Press(290, 10); }

    CGUIScrollBar* m_pBar;
};

TEST_F(ScrollBarRepeatTest, AClickOnAnArrowButtonStepsExactlyOnce)
{
    struct Case
    {
        const char* name;
        int x;
        int expected;
    };
    // The cases build on each other: the first leaves 110, and the second steps back to 100.
    const Case cases[] = {{"second button", 290, 110}, {"first button", 10, 100}};
    for (const Case& c : cases)
    {
        Press(c.x, 10);
        // The press only registers the timer callback. No time passes before the release, so the
        // single step comes from the release and not from the repeat.
        EXPECT_TRUE(Timer()->HasCallback(m_pBar)) << c.name;
        Release(c.x, 10);
        EXPECT_EQ(ValueOf(*m_pBar), c.expected) << c.name;
        EXPECT_FALSE(Timer()->HasCallback(m_pBar)) << c.name;
        EXPECT_FLOAT_EQ(m_pContent->GetXPos(), -static_cast<float>(c.expected)) << c.name;
        // Apart from a double click: the next press comes later.
        m_Clock.Advance(1000);
    }
}

TEST_F(ScrollBarRepeatTest, HoldingAnArrowButtonStepsEveryIntervalAndOnceMoreOnRelease)
{
    PressSecond();
    // Pressing does not step by itself. The first step comes after a full interval of 40, which
    // the ticks of 39 and 1 pin down.
    EXPECT_EQ(ValueOf(*m_pBar), 100);
    Tick(39);
    EXPECT_EQ(ValueOf(*m_pBar), 100);
    Tick(1);
    EXPECT_EQ(ValueOf(*m_pBar), 110);
    Tick(40);
    EXPECT_EQ(ValueOf(*m_pBar), 120);
    // Releasing over the button adds a last step, 120 to 130, and ends the repeat, so the
    // following tick changes nothing.
    Release(290, 10);
    EXPECT_EQ(ValueOf(*m_pBar), 130);
    Tick(40);
    EXPECT_EQ(ValueOf(*m_pBar), 130);

    // Towards the first button with another interval.
    m_Clock.Advance(1000);
    // The new interval applies from the next press. Two ticks of 25 go from 130 to 110, and the
    // release takes the last step to 100.
    m_pBar->SetScrollInterval(25);
    PressFirst();
    Tick(25);
    Tick(25);
    EXPECT_EQ(ValueOf(*m_pBar), 110);
    Release(10, 10);
    EXPECT_EQ(ValueOf(*m_pBar), 100);
}

TEST_F(ScrollBarRepeatTest, TheRepeatStopsAtTheRangesEnd)
{
    m_pBar->SetValue(CGUIValue(485));
    PressSecond();
    Tick(40);
    Tick(40);
    EXPECT_EQ(ValueOf(*m_pBar), 500);
    // The release would step once more, but the value is already at the maximum. Neither the value
    // nor the content may move on.
    Release(290, 10);
    EXPECT_EQ(ValueOf(*m_pBar), 500);
    EXPECT_FLOAT_EQ(m_pContent->GetXPos(), -500.0f);
}

TEST_F(ScrollBarRepeatTest, ReleasingOffTheButtonStopsWithoutTheFinalStep)
{
    PressSecond();
    Tick(40);
    // Leaving the button while it is held does not stop the repeat: the next tick still steps from
    // 110 to 120. Only the release ends it, and off the button it does so without a step of its
    // own.
    MoveTo(150, 100);
    Tick(40);
    EXPECT_EQ(ValueOf(*m_pBar), 120);
    Release(150, 100);
    EXPECT_EQ(ValueOf(*m_pBar), 120);
    EXPECT_FALSE(Timer()->HasCallback(m_pBar));
    Tick(40);
    EXPECT_EQ(ValueOf(*m_pBar), 120);
}

TEST_F(ScrollBarRepeatTest, PressesOnTheSliderDoNotRepeat)
{
    // The track between the buttons, beside the knob.
    Press(200, 10);
    EXPECT_FALSE(Timer()->HasCallback(m_pBar));
    Release(200, 10);
    EXPECT_FALSE(Timer()->HasCallback(m_pBar));
    // Called directly with no arrow button pressed, the handlers must report that they did
    // nothing.
    EXPECT_FALSE(m_pBar->DoClick(0, 0));
    EXPECT_FALSE(m_pBar->DoButtonDown(0, 0));
    EXPECT_FALSE(m_pBar->DoDragEnd(0, 0));
}

// --- streaming -------------------------------------------------------------------------

TEST_F(ScrollBarTest, AWrittenBarReadsBackWithItsPartsAndScrollsByID)
{
    CGUIScrollBar* pBar = NewLaidOutBar();
    pBar->SetScrollInterval(33);
    pBar->SetValue(CGUIValue(0));
    // The written ID is the object's current one.
    m_pContent->SetObjectID(CONTENT_ID + 1);
    const std::string xml = WritePart(*pBar, true);
    // 31 is the length of the version line with its line break, so the comparison covers the start
    // of the text up to and including the version.
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>") + 31),
              "<GUIScrollBar>\n<ControlClassID>-4</ControlClassID>\n<ClassVersion>4</ClassVersion>\n");
    // The last opening tag belongs to the inner group with the bar's own values. The second
    // closing tag ends the outer element.
    EXPECT_EQ(xml.substr(xml.rfind("<GUIScrollBar>\n")),
              "<GUIScrollBar>\n<ScrollInterval>33</ScrollInterval>\n<ScrolledObject>51</ScrolledObject>\n"
              "</GUIScrollBar>\n</GUIScrollBar>\n");
    EXPECT_EQ(pBar->GetScrolledObjectID(), CONTENT_ID + 1);

    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    auto* pReadBar = dynamic_cast<CGUIScrollBar*>(pRead.get());
    ASSERT_NE(pReadBar, nullptr);
    ASSERT_NE(pReadBar->GetSlider(), nullptr);
    ASSERT_NE(pReadBar->GetFirstButton(), nullptr);
    ASSERT_NE(pReadBar->GetSecondButton(), nullptr);
    // The knob length is the owner's to set again: written once more, the
    // read bar reads back the same.
    const std::string again = WritePart(*pReadBar, true);
    std::unique_ptr<CGUIObject> pAgain;
    EXPECT_EQ(RoundTrip(*pReadBar, pAgain), again);
    EXPECT_EQ(pReadBar->GetScrollInterval(), 33);
    // Reading restores only the ID. The object itself is looked up at the first value change, as a
    // bar may be read before the object it scrolls exists.
    EXPECT_EQ(pReadBar->GetScrolledObject(), nullptr);
    EXPECT_EQ(pReadBar->GetScrolledObjectID(), CONTENT_ID + 1);
    EXPECT_TRUE(pReadBar->GetSlider()->GetStretch());
    EXPECT_EQ(PlaceOf(*pReadBar->GetSlider()), "20,0,280,20");
    EXPECT_EQ(pReadBar->GetRange().GetMaxValue(), 500);

    // The read bar observes its slider and finds the content by its ID.
    pReadBar->SetValue(CGUIValue(25));
    EXPECT_EQ(pReadBar->GetScrolledObject(), m_pContent);
    EXPECT_FLOAT_EQ(m_pContent->GetXPos(), -25.0f);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ScrollBarTest, OlderVersionsCarryTheIntervalUnderTheirOwnTags)
{
    CGUIScrollBar* pBar = NewLaidOutBar();
    // The same children serve for all old versions. What differs is where the bar's own values
    // stand: before the children in versions 1 and 2, in a group after them in version 3.
    const std::string children = CompositeBlockOf(*pBar);
    struct Case
    {
        const char* name;
        std::string block;
        int interval;
    };
    const Case cases[] = {
        {"version 1", Value("ClassVersion", "1") + Value("AnimationScrollSpeed", "25") + Value("OldValue", "7") +
                          children,
         25},
        {"version 2", Value("ClassVersion", "2") + Value("ScrollInterval", "26") + children, 26},
        {"version 3",
         Value("ClassVersion", "3") + children + "<GUIScrollBar>\n" + Value("ScrollInterval", "27") +
             "</GUIScrollBar>\n",
         27},
    };
    for (const Case& c : cases)
    {
        CGUIScrollBar read;
        ReadPart(read, c.block);
        EXPECT_EQ(read.GetScrollInterval(), c.interval) << c.name;
        // None of these versions stores a scrolled object, so the ID has to end up as 0.
        EXPECT_EQ(read.GetScrolledObjectID(), 0) << c.name;
        EXPECT_NE(read.GetSlider(), nullptr) << c.name;
        EXPECT_NE(read.GetSecondButton(), nullptr) << c.name;
    }

    // The interval is the repeat's period.
    CGUIScrollBar* pOld = new CGUIScrollBar();
    ReadPart(*pOld, cases[0].block);
    // Hands the bar to the view, which puts it under the mouse. Moved down to y 100 it stays clear
    // of the first bar at the top, and the centre of its second button is at (290, 110).
    pOld->SetParent(m_pView);
    pOld->SetYPos(100);
    pOld->SetStep(10);
    Refresh();
    Press(290, 110);
    // One tick of the interval read from the version 1 block is enough for one step of 10.
    Tick(25);
    EXPECT_EQ(ValueOf(*pOld), 10);
    Release(290, 110);
}

TEST_F(ScrollBarTest, OneHiddenArrowButtonHidesBothAfterReading)
{
    CGUIScrollBar* pBar = NewLaidOutBar();
    // Only one button is hidden before writing. Reading hides the other as well, so the slider
    // gets the full 300 instead of a gap at one end.
    pBar->GetSecondButton()->SetInvisible(true);
    std::unique_ptr<CGUIObject> pRead(LoadControl(WritePart(*pBar, true)));
    auto* pReadBar = dynamic_cast<CGUIScrollBar*>(pRead.get());
    ASSERT_NE(pReadBar, nullptr);
    EXPECT_TRUE(pReadBar->GetFirstButton()->IsInvisible());
    EXPECT_TRUE(pReadBar->GetSecondButton()->IsInvisible());
    EXPECT_EQ(PlaceOf(*pReadBar->GetSlider()), "0,0,300,20");
}

TEST_F(ScrollBarTest, ChildrenOfOtherTypesAreNoParts)
{
    // A composite with a plain object and two composites as children.
    CGUICompositeObject other(nullptr, 0, 0, 300, 20, 0);
    // Three children, as many as a real bar has, so count and position alone would accept them.
    // The parts are recognised by type, and these stay ordinary children without a log entry.
    new CGUIObject(&other, 0, 0, 10, 10, 0);
    new CGUICompositeObject(&other, 0, 0, 10, 10, 0);
    new CGUICompositeObject(&other, 0, 0, 10, 10, 0);
    const std::string children = WritePart(other, false);
    CGUIScrollBar read;
    ReadPart(read, Value("ClassVersion", "2") + Value("ScrollInterval", "26") + children);
    EXPECT_EQ(read.GetChildCount(), 3u);
    EXPECT_EQ(read.GetSlider(), nullptr);
    EXPECT_EQ(read.GetFirstButton(), nullptr);
    EXPECT_EQ(read.GetSecondButton(), nullptr);
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_THROW(read.GetRange(), CGUIException);
}

TEST_F(ScrollBarTest, ABlockThatCannotBeReadLosesNoPart)
{
    CGUIScrollBar* pBar = NewLaidOutBar();
    const std::string children = CompositeBlockOf(*pBar);
    CGUIScrollBar* pTarget = NewLaidOutBar();
    pTarget->SetScrollInterval(12);
    struct Case
    {
        const char* name;
        std::string block;
    };
    // The first two versions lie outside the accepted 1 to 4. The third block fails only at its
    // end, after children and interval were read, so the old interval 12 must survive a nearly
    // complete read.
    const Case cases[] = {
        {"version 5", Value("ClassVersion", "5") + children},
        {"version 0", Value("ClassVersion", "0") + children},
        {"no closing group", Value("ClassVersion", "4") + children + "<GUIScrollBar>\n" +
                                 Value("ScrollInterval", "27") + Value("ScrolledObject", "50")},
    };
    for (const Case& c : cases)
    {
        EXPECT_THROW(ReadPart(*pTarget, c.block), CGUIStreamingException) << c.name;
        EXPECT_EQ(pTarget->GetScrollInterval(), 12) << c.name;
        EXPECT_EQ(pTarget->GetScrolledObject(), m_pContent) << c.name;
        ASSERT_NE(pTarget->GetSlider(), nullptr) << c.name;
        // Compared with the current children and not with addresses noted earlier, which ensures
        // that no part pointer refers to something that is no longer in the bar. The cases share
        // one target, so damage done by one also shows in the next.
        EXPECT_EQ(pTarget->GetSlider(), pTarget->GetChild(0)) << c.name;
        EXPECT_EQ(pTarget->GetFirstButton(), pTarget->GetChild(1)) << c.name;
        EXPECT_EQ(pTarget->GetSecondButton(), pTarget->GetChild(2)) << c.name;
    }
}

} // namespace
