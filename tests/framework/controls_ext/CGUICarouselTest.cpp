#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUICarousel.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIStreamingException.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Carousels at (0, 0), 400 x 300, radius 100, tilt 0, with children of 40
// x 20 (all children added at (0, 0)).
class CarouselTest : public BarTest
{
protected:
    std::unique_ptr<CGUICarousel> NewCarousel(unsigned uiChildren)
    {
        auto pCarousel = std::make_unique<CGUICarousel>(Root(), 0.0f, 0.0f, 400.0f, 300.0f, 0);
        pCarousel->SetRadius(100.0f);
        for (unsigned i = 0; i < uiChildren; ++i)
            new CGUIObject(pCarousel.get(), 0.0f, 0.0f, 40.0f, 20.0f, static_cast<ObjectHandle_t>(100 + i));
        return pCarousel;
    }
    static std::string CentreOf(const CGUIObject* pChild)
    {
        return RecordingGfxWrap::Join({pChild->GetXPos() + pChild->GetWidth() / 2,
                                       pChild->GetYPos() + pChild->GetHeight() / 2});
    }
    static std::string SizeOf(const CGUIObject* pChild)
    {
        return RecordingGfxWrap::Join({pChild->GetWidth(), pChild->GetHeight()});
    }
    // Timer steps until the ring stops; the count.
    int TurnsToRest(CGUICarousel& carousel, unsigned uiInterval)
    {
        int iTicks = 0;
        while (carousel.IsAnimating() && iTicks < 10000)
        {
            Tick(uiInterval);
            ++iTicks;
        }
        return iTicks;
    }
};

TEST_F(CarouselTest, EntriesStandOnTheRingAndTheFrontOneIsPaintedLast)
{
    auto pCarousel = NewCarousel(4);
    const char* const centres[] = {"200,250", "300,150", "200,50", "100,150"};
    for (Qo_UInt32 i = 0; i < 4; ++i)
    {
        EXPECT_EQ(CentreOf(pCarousel->GetChild(i)), centres[i]) << i;
        EXPECT_EQ(SizeOf(pCarousel->GetChild(i)), "40,20") << i;
    }
    EXPECT_EQ(pCarousel->GetZOrderList().GetLastNode()->m_Element, pCarousel->GetChild(0));
    EXPECT_EQ(pCarousel->GetZOrderList().GetFirstNode()->m_Element, pCarousel->GetChild(2));
    // Only the selected entry takes the focus; the carousel itself never.
    EXPECT_TRUE(pCarousel->GetChild(0)->IsFocussable());
    EXPECT_FALSE(pCarousel->GetChild(1)->IsFocussable());
    EXPECT_FALSE(pCarousel->IsFocussable());
    EXPECT_FALSE(pCarousel->IsInteractive());
}

TEST_F(CarouselTest, ATiltedRingScalesByDepth)
{
    struct Case
    {
        const char* name;
        bool vertical;
        const char* front;
        const char* back;
        const char* frontCentre;
    };
    // Tilt 90, perspective 0.5: the front at 1.5, the back at 0.5 times its
    // size, all on the centre line.
    const Case cases[] = {
        {"horizontal", false, "60,30", "20,10", "200,150"},
        {"vertical", true, "60,30", "20,10", "200,150"},
    };
    for (const Case& c : cases)
    {
        auto pCarousel = NewCarousel(4);
        pCarousel->SetVertical(c.vertical);
        pCarousel->SetTilt(90.0f);
        EXPECT_EQ(SizeOf(pCarousel->GetChild(0)), c.front) << c.name;
        EXPECT_EQ(SizeOf(pCarousel->GetChild(2)), c.back) << c.name;
        EXPECT_EQ(CentreOf(pCarousel->GetChild(0)), c.frontCentre) << c.name;
        EXPECT_EQ(CentreOf(pCarousel->GetChild(1)), c.vertical ? "200,250" : "300,150") << c.name;
    }
}

TEST_F(CarouselTest, DragsTurnTheRingByNinetyDegreesPerRadius)
{
    struct Case
    {
        const char* name;
        float radius;
        float dx;
        float rotation;
    };
    const Case cases[] = {
        {"half the radius", 100, 50, 45},
        {"backwards", 100, -50, -45},
        {"wrapped", 100, 250, -135},
        // Without a radius the ring does not turn.
        {"no radius", 0, 50, 0},
    };
    for (const Case& c : cases)
    {
        auto pCarousel = NewCarousel(4);
        pCarousel->SetRadius(c.radius);
        EXPECT_TRUE(pCarousel->DoDrag(c.dx, 0, 0, 0)) << c.name;
        EXPECT_NEAR(pCarousel->GetRotation(), c.rotation, 1e-4) << c.name;
    }
    // Turned by 90 the entry 3 (at 270 + 90 = 360) is in front and selected.
    auto pCarousel = NewCarousel(4);
    pCarousel->DoDrag(100, 0, 0, 0);
    EXPECT_EQ(pCarousel->GetSelectedIndex(), 3);
    EXPECT_TRUE(pCarousel->GetChild(3)->IsFocussable());
    EXPECT_FALSE(pCarousel->GetChild(0)->IsFocussable());
}

TEST_F(CarouselTest, AReleasedRingGlidesOnAndSettlesOnTheFrontEntry)
{
    auto pCarousel = NewCarousel(4);
    pCarousel->DoDrag(20, 0, 0, 0);
    pCarousel->DoDrag(40, 0, 0, 0);
    EXPECT_TRUE(pCarousel->DoDragEnd(0, 0));
    EXPECT_TRUE(pCarousel->IsAnimating());
    TurnsToRest(*pCarousel, 20);
    // 18 + 36 = 54 degrees, then the glide to 54 + 2 x 25: entry 3 (at
    // 270 + 104) is nearest, and the ring turns the shorter way to it.
    EXPECT_EQ(pCarousel->GetSelectedIndex(), 3);
    EXPECT_NEAR(pCarousel->GetRotation(), -270.0f, 0.1f);
}

TEST_F(CarouselTest, KeysAndStepsTurnToTheNeighbouringEntry)
{
    struct Case
    {
        const char* name;
        bool vertical;
        int key;
        bool handled;
        int selected;
    };
    const Case cases[] = {
        {"left is next", false, GK_LEFT, true, 1},
        {"right is previous, wrapping", false, GK_RIGHT, true, 3},
        {"up is next when vertical", true, GK_UP, true, 1},
        {"down is previous when vertical", true, GK_DOWN, true, 3},
        {"other keys", false, GK_UP, false, 0},
    };
    for (const Case& c : cases)
    {
        auto pCarousel = NewCarousel(4);
        pCarousel->SetVertical(c.vertical);
        EXPECT_EQ(pCarousel->DoKeyDown(c.key, 0), c.handled) << c.name;
        EXPECT_EQ(pCarousel->GetSelectedIndex(), c.selected) << c.name;
        EXPECT_NEAR(pCarousel->GetTargetRotation(), -90.0f * static_cast<float>(c.selected), 1e-4) << c.name;
        EXPECT_EQ(pCarousel->IsAnimating(), c.handled) << c.name;
    }
    auto pCarousel = NewCarousel(4);
    pCarousel->SetRotateByCursorKeys(false);
    EXPECT_FALSE(pCarousel->DoKeyDown(GK_LEFT, 0));
    EXPECT_FALSE(pCarousel->DoIncrease());
    EXPECT_EQ(pCarousel->GetSelectedIndex(), 1);
    TurnsToRest(*pCarousel, 40);
    EXPECT_NEAR(pCarousel->GetRotation(), -90.0f, 0.1f);
}

TEST_F(CarouselTest, AValueTurnsTheShorterWay)
{
    // 36 entries, 10 degrees apart; a radius of 90 turns one degree per
    // pixel.
    auto pCarousel = NewCarousel(36);
    pCarousel->SetRadius(90.0f);
    pCarousel->DoDrag(170, 0, 0, 0);
    ASSERT_NEAR(pCarousel->GetRotation(), 170.0f, 1e-3);
    EXPECT_TRUE(pCarousel->SetValue(CGUIValue(17)));
    EXPECT_NEAR(pCarousel->GetTargetRotation(), -170.0f, 1e-3);
    // From 170 (= -190) to -170 through 180, not back through 0.
    EXPECT_NEAR(pCarousel->GetRotation(), -190.0f, 1e-3);
    float fLowest = pCarousel->GetRotation();
    float fHighest = fLowest;
    while (pCarousel->IsAnimating())
    {
        Tick(40);
        fLowest = std::min(fLowest, pCarousel->GetRotation());
        fHighest = std::max(fHighest, pCarousel->GetRotation());
    }
    EXPECT_GE(fLowest, -190.001f);
    EXPECT_LE(fHighest, -169.9f);
    EXPECT_EQ(pCarousel->GetSelectedIndex(), 17);
}

TEST_F(CarouselTest, TheSelectedIndexReachesTheDataPool)
{
    auto pCarousel = NewCarousel(4);
    CValueRecorder published;
    published.Watch(*pCarousel);
    // A step selects the next entry; a value is passed on after the index.
    pCarousel->DoIncrease();
    EXPECT_TRUE(pCarousel->SetValue(CGUIValue(3)));
    // A drag selects the entry that comes to the front.
    pCarousel->DoDrag(-100, 0, 0, 0);
    EXPECT_EQ(published.values, (std::vector<int>{1, 3, 3, 1}));
    // The entry that stays selected is not published again.
    pCarousel->DoDrag(1, 0, 0, 0);
    EXPECT_EQ(published.values.size(), 4u);
}

TEST_F(CarouselTest, ATinyRadiusStillTurnsTheShorterWay)
{
    // A drag turns the ring by a huge angle; a turn of 360 is lost in it.
    auto pCarousel = NewCarousel(4);
    pCarousel->SetRadius(1e-30f);
    pCarousel->DoDrag(1, 0, 0, 0);
    ASSERT_GT(std::fabs(pCarousel->GetRotation()), 1e30f);
    EXPECT_TRUE(pCarousel->SetValue(CGUIValue(1)));
    EXPECT_EQ(pCarousel->GetTargetRotation(), -90.0f);
    EXPECT_LE(std::fabs(pCarousel->GetRotation() - pCarousel->GetTargetRotation()), 180.0f);
}

TEST_F(CarouselTest, FlowModeShowsAWindowAroundTheSelectedEntry)
{
    auto pCarousel = NewCarousel(9);
    pCarousel->SetFlowMode(true, 8);
    std::string visible;
    for (Qo_UInt32 i = 0; i < 9; ++i)
        visible += pCarousel->GetChild(i)->IsInvisible() ? '-' : '+';
    EXPECT_EQ(visible, "++++-----");
    // No wrap at the ends: before the first entry nothing is selected.
    EXPECT_FALSE(pCarousel->DoDecrease());
    EXPECT_EQ(pCarousel->GetSelectedIndex(), 0);
    // Pulling past the first entry meets resistance.
    pCarousel->SetRadius(90.0f);
    pCarousel->DoDrag(10, 0, 0, 0);
    EXPECT_NEAR(pCarousel->GetRotation(), 2.0f, 1e-4);
}

TEST_F(CarouselTest, ChildrenLeaveWithTheirUnscaledSize)
{
    auto pCarousel = NewCarousel(3);
    pCarousel->SetTilt(90.0f);
    CGUIObject* pChild = pCarousel->GetChild(0);
    ASSERT_EQ(SizeOf(pChild), "60,30");
    pCarousel->DoIncrease();
    pCarousel->DoIncrease();
    std::unique_ptr<CGUIObject> pLast(pCarousel->GetChild(2));
    EXPECT_TRUE(pCarousel->RemoveObject(pLast.get()));
    // The selected index lay beyond the children left.
    EXPECT_EQ(pCarousel->GetSelectedIndex(), 0);
    std::unique_ptr<CGUIObject> pFirst(pChild);
    EXPECT_TRUE(pCarousel->RemoveObject(pChild));
    EXPECT_EQ(SizeOf(pChild), "40,20");
}

class CarouselStreamTest : public CarouselTest
{
};

TEST_F(CarouselStreamTest, AWrittenCarouselKeepsTheUnscaledSizes)
{
    auto pCarousel = NewCarousel(3);
    pCarousel->SetTilt(90.0f);
    pCarousel->SetValue(CGUIValue(2));
    TurnsToRest(*pCarousel, 40);
    // Read once, so that the ring stands exactly at the selected entry.
    ReadPart(*pCarousel, WritePart(*pCarousel, false));
    const std::string xml = WritePart(*pCarousel, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUICarousel>\n<ControlClassID>-42</ControlClassID>\n");
    EXPECT_NE(xml.find("<Width>40.000000</Width>\n<Height>20.000000</Height>"), std::string::npos);
    EXPECT_EQ(xml.substr(xml.find("<GUICarousel>", 1)),
              "<GUICarousel>\n" + Value("SelectedItemIndex", "2") + Value("RotateByCursorKeys", "true") +
                  Value("Radius", "100.000000") + Value("TiltAngle", "90.000000") + Value("NumberOfEntries", "0") +
                  Value("FlowMode", "false") + Value("PerspectiveFactor", "0.500000") + Value("Vertical", "false") +
                  "</GUICarousel>\n</GUICarousel>\n");
    // The children are scaled again after writing.
    EXPECT_EQ(SizeOf(pCarousel->GetChild(2)), "60,30");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pCarousel, pRead), xml);
    auto* pReadCarousel = static_cast<CGUICarousel*>(pRead.get());
    // The selected entry stands at the front at once.
    EXPECT_FALSE(pReadCarousel->IsAnimating());
    EXPECT_NEAR(pReadCarousel->GetRotation(), -240.0f, 1e-3);
    EXPECT_EQ(SizeOf(pReadCarousel->GetChild(2)), "60,30");
    EXPECT_EQ(CentreOf(pReadCarousel->GetChild(2)), "200,150");
}

TEST_F(CarouselStreamTest, OlderVersionsLeadWithTheirValues)
{
    auto pSource = NewCarousel(2);
    const std::string xml = WritePart(*pSource, false);
    const std::string composite = xml.substr(xml.find('\n') + 1, xml.find("<GUICarousel>") - xml.find('\n') - 1);
    const std::string values = Value("SelectedItemIndex", "1") + Value("RotateByCursorKeys", "false") +
                               Value("Radius", "70") + Value("TiltAngle", "400") + Value("NumberOfEntries", "0") +
                               Value("FlowMode", "false") + Value("PerspectiveFactor", "0.25");
    struct Case
    {
        const char* name;
        std::string text;
        bool vertical;
    };
    const Case cases[] = {
        {"3", "<ClassVersion>3</ClassVersion>\n" + values + Value("Vertical", "true") + composite, true},
        {"2", "<ClassVersion>2</ClassVersion>\n" + values + composite, false},
    };
    for (const Case& c : cases)
    {
        CGUICarousel carousel;
        ReadPart(carousel, c.text);
        EXPECT_EQ(carousel.GetChildCount(), 2u) << c.name;
        EXPECT_EQ(carousel.GetSelectedIndex(), 1) << c.name;
        EXPECT_NEAR(carousel.GetRotation(), -180.0f, 1e-3) << c.name;
        // The tilt is kept within 180 degrees: sin 180 leaves the sizes and
        // cos 180 puts the front entry above (or left of) the centre.
        EXPECT_EQ(SizeOf(carousel.GetChild(1)), "40,20") << c.name;
        EXPECT_TRUE(carousel.GetChild(1)->IsFocussable()) << c.name;
        EXPECT_EQ(CentreOf(carousel.GetChild(1)), c.vertical ? "130,150" : "200,80") << c.name;
    }
    CGUICarousel carousel;
    EXPECT_THROW(ReadPart(carousel, "<ClassVersion>1</ClassVersion>\n"), CGUIStreamingException);
    EXPECT_THROW(ReadPart(carousel, "<ClassVersion>5</ClassVersion>\n"), CGUIStreamingException);
}

} // namespace
