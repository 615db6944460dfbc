/*
 * Checks a container that lines up its children along one axis and turns them like a wheel, with
 * the current child at a snapping position. Drags shift the whole row; a release, a data-pool
 * value or an animated focus starts a run-out that timer ticks carry to a target child. A cyclic
 * container wraps around, while one with ends stops at its first and last child. The tests follow
 * the current index, the children's positions and the values published to observers, then the
 * removal of children, the stream versions and the drawing.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIEasing.h"
#include "CGUIStreamingException.h"
#include "CGUIWheelContainer.h"
#include "ValueRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Containers at (0, 0), 100 x 100, with children 50 wide (vertical) or 50
// high (horizontal) and the given extents along the orientation.
class WheelContainerTest : public BarTest
{
protected:
    // The container is owned by the returned pointer although it also hangs below Root(), and the
    // children attach themselves through their parent argument. The linear easing of 300 ms keeps
    // positions during a run-out easy to compute: after 150 ms exactly half the way is done.
    std::unique_ptr<CGUIWheelContainer> NewContainer(std::vector<float> extents, bool bCyclic = true,
                                                     Qo_UInt32 uiOrientation = CGUIWheelContainer::VERTICAL)
    {
        auto pContainer = std::make_unique<CGUIWheelContainer>(Root(), 0.0f, 0.0f, 100.0f, 100.0f, 0);
        pContainer->SetOrientation(uiOrientation);
        pContainer->SetCyclic(bCyclic);
        pContainer->SetEasing(CGUIEasing::EASE_LINEAR, 300.0f);
        const bool bVertical = uiOrientation == CGUIWheelContainer::VERTICAL;
        // The children get the ids 100, 101 and so on, distinct from the container's 0.
        ObjectHandle_t id = 100;
        for (float fExtent : extents)
            new CGUIObject(pContainer.get(), 0.0f, 0.0f, bVertical ? 50.0f : fExtent, bVertical ? fExtent : 50.0f, id++);
        return pContainer;
    }
    // The children's positions along the orientation, in child-list order.
    static std::string PositionsOf(const CGUIWheelContainer& container)
    {
        // Any orientation other than horizontal is read along y. The text follows the child list
        // and not the screen, so in a wrapped wheel the numbers need not rise.
        std::string text;
        const bool bVertical = container.GetOrientation() != CGUIWheelContainer::HORIZONTAL;
        for (auto* pNode = container.GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += (text.empty() ? "" : " ") +
                    RecordingGfxWrap::Join({bVertical ? pNode->m_Element->GetYPos() : pNode->m_Element->GetXPos()});
        return text;
    }
    // Ticks of 10 ms until the container reports no animation. The limit of 1000 ticks, 10
    // seconds, ends the loop if a run-out never finishes, and the checks after it then fail.
    int RunToRest(CGUIWheelContainer& container)
    {
        int iTicks = 0;
        while (container.IsAnimating() && iTicks < 1000)
        {
            Tick(10);
            ++iTicks;
        }
        return iTicks;
    }
    // A press at (50, 50), one vertical drag step and the release.
    static void Swipe(CGUIWheelContainer& container, float fDy)
    {
        // The clock does not move between the three calls, so only the distance of the drag can
        // decide where the run-out leads.
        container.DoButtonDown(50.0f, 50.0f);
        container.DoDrag(0.0f, fDy, 50.0f, 50.0f + fDy);
        container.DoDragEnd(50.0f, 50.0f + fDy);
    }
};

// The children follow one another without gaps. With the second of 40, 60 and 100 current, the
// second stands at 0, the third at 60 and, in a cyclic wheel, the first behind it at 60 + 100 =
// 160. A wheel with ends puts the first in front instead, at -40.
TEST_F(WheelContainerTest, ChildrenStandInARowFromTheCurrentOne)
{
    struct Case
    {
        const char* name;
        bool cyclic;
        unsigned current;
        const char* positions;
    };
    // Extents 40, 60 and 100: the current child's edge at 0.
    const Case cases[] = {
        {"first child", true, 0, "0 40 100"},
        {"cyclic from the second", true, 1, "160 0 60"},
        // A wheel with ends keeps the first child before the second.
        {"with ends from the second", false, 1, "-40 0 60"},
        {"with ends from the last", false, 2, "-100 -60 0"},
    };
    for (const Case& c : cases)
    {
        auto pContainer = NewContainer({40, 60, 100}, c.cyclic);
        pContainer->SetFocussedIndex(c.current);
        EXPECT_EQ(PositionsOf(*pContainer), c.positions) << c.name;
        // Across the orientation a child is centred: (100 - 50) / 2 = 25.
        EXPECT_EQ(pContainer->GetChild(0)->GetXPos(), 25.0f) << c.name;
        // The total extent is the sum 40 + 60 + 100 and does not depend on which child is current.
        EXPECT_EQ(pContainer->GetTotalExtent(), 200.0f) << c.name;
    }
    // Horizontal children are centred vertically.
    auto pRow = NewContainer({30, 70}, true, CGUIWheelContainer::HORIZONTAL);
    EXPECT_EQ(PositionsOf(*pRow), "0 30");
    EXPECT_EQ(pRow->GetChild(1)->GetYPos(), 25.0f);
}

// Beyond the swipe distance the run-out goes to the neighbour, below it back to the start.
// Dragging 15 up already makes child 1 current, so 1 and then 0 are published; dragging 15 down
// leaves child 1 current and nothing is published.
TEST_F(WheelContainerTest, ASwipeBeyondTheSwipeDistanceReachesTheNeighbour)
{
    struct Case
    {
        const char* name;
        bool cyclic;
        unsigned from;
        float dy;
        unsigned to;
        std::vector<int> published;
    };
    // Three children 100 high, snapping position 0, swipe distance 20.
    const Case cases[] = {
        {"15 up runs back", true, 0, -15, 0, {1, 0}},
        {"30 up runs to the next", true, 0, -30, 1, {1}},
        {"30 down runs to the previous", true, 1, 30, 0, {0}},
        {"15 down runs back", true, 1, 15, 1, {}},
        {"30 down from the first wraps", true, 0, 30, 2, {2}},
        {"with ends, down from the first", false, 0, 30, 0, {}},
        {"with ends, up from the last", false, 2, -30, 2, {}},
    };
    for (const Case& c : cases)
    {
        auto pContainer = NewContainer({100, 100, 100}, c.cyclic);
        pContainer->SetFocussedIndex(c.from);
        // The recorder starts after the first focus is set, so that this set-up does not appear
        // among the published values.
        CValueRecorder published;
        published.Watch(*pContainer);
        Swipe(*pContainer, c.dy);
        // A run-out starts after every one of these swipes, even where a wheel with ends has
        // nowhere to go and the target is the child it already shows.
        EXPECT_TRUE(pContainer->IsAnimating()) << c.name;
        EXPECT_EQ(pContainer->GetTargetIndex(), c.to) << c.name;
        RunToRest(*pContainer);
        EXPECT_EQ(pContainer->GetCurrentIndex(), c.to) << c.name;
        EXPECT_EQ(pContainer->GetChild(c.to)->GetYPos(), 0.0f) << c.name;
        EXPECT_EQ(published.values, c.published) << c.name;
        // The recorder is declared after the container and so is destroyed first. It has to be
        // taken off the connector here, or the connector would keep a pointer to a dead object.
        pContainer->GetDataPoolConnector()->RemoveObserver(&published);
    }
}

// The minimum drag distance is 10, measured from the press point, and reaching it is enough. The
// step of 9 is dropped and not saved up: the next step of 10 moves the row to -10, not -19.
TEST_F(WheelContainerTest, DragsAreHandledFromTheMinimumDistanceOnAndStopAtTheEnds)
{
    auto pContainer = NewContainer({100, 100, 100}, false);
    EXPECT_TRUE(pContainer->DoButtonDown(50.0f, 50.0f));
    // 9 px from the press point: not handled, nothing moves.
    EXPECT_FALSE(pContainer->DoDrag(0.0f, -9.0f, 50.0f, 41.0f));
    EXPECT_EQ(PositionsOf(*pContainer), "0 100 200");
    EXPECT_TRUE(pContainer->DoDrag(0.0f, -10.0f, 50.0f, 40.0f));
    EXPECT_EQ(PositionsOf(*pContainer), "-10 90 190");
    // Pulled far up: the last child stands at the snapping position.
    EXPECT_TRUE(pContainer->DoDrag(0.0f, -500.0f, 50.0f, -460.0f));
    // The way is limited by the last child, whose edge lies 200 behind the first one: two children
    // of 100. The drag of 500 more therefore ends at -200.
    EXPECT_EQ(pContainer->GetPosition(), -200.0f);
    EXPECT_EQ(PositionsOf(*pContainer), "-200 -100 0");
    // And far down: the first one.
    EXPECT_TRUE(pContainer->DoDrag(0.0f, 900.0f, 50.0f, 440.0f));
    EXPECT_EQ(PositionsOf(*pContainer), "0 100 200");
    // A horizontal drag on a vertical container measures y only; another
    // orientation handles no drag.
    pContainer->SetOrientation(7);
    // The pointer is 30 away from the press point, well past the minimum, so only the orientation
    // keeps this drag from being handled.
    EXPECT_FALSE(pContainer->DoDrag(0.0f, -30.0f, 50.0f, 20.0f));
}

// From child 0 to child 5 of six it is five steps forward or one step back over the wrap. The
// shorter way is taken, and the target carries the turn -1 to say that it lies before the first
// child.
TEST_F(WheelContainerTest, AnimatedFocusTakesTheShorterWayRound)
{
    auto pContainer = NewContainer({100, 100, 100, 100, 100, 100});
    CValueRecorder published;
    published.Watch(*pContainer);
    // The container still shows child 0 at this point, so the way to index 5 starts from there.
    pContainer->SetFocussedIndexAnimated(5);
    EXPECT_EQ(pContainer->GetTargetIndex(), 5u);
    EXPECT_EQ(pContainer->GetTargetTurns(), -1);
    // Half way the first child has moved down, the last one came in above.
    Tick(150);
    // Half of the 300 ms has passed, so half of one child's extent of 100 is covered.
    EXPECT_EQ(pContainer->GetChild(0)->GetYPos(), 50.0f);
    EXPECT_EQ(pContainer->GetChild(5)->GetYPos(), -50.0f);
    RunToRest(*pContainer);
    EXPECT_EQ(pContainer->GetCurrentIndex(), 5u);
    EXPECT_EQ(pContainer->GetChild(5)->GetYPos(), 0.0f);
    // Told once, when the run-out ended.
    EXPECT_EQ(published.values, std::vector<int>{5});
    pContainer->GetDataPoolConnector()->RemoveObserver(&published);

    // A press during a run-out ends it at its target.
    pContainer->SetFocussedIndexAnimated(2);
    Tick(10);
    // The press does not freeze the row where it is after 10 ms; it completes the run-out, so
    // child 2 is current and stands at the snapping position.
    pContainer->DoButtonDown(50.0f, 50.0f);
    EXPECT_FALSE(pContainer->IsAnimating());
    EXPECT_EQ(pContainer->GetCurrentIndex(), 2u);
    EXPECT_EQ(pContainer->GetChild(2)->GetYPos(), 0.0f);
}

// A value from the data pool starts a run-out, but while a drag is in progress it is ignored so
// that the row does not slip away under the pointer.
TEST_F(WheelContainerTest, DataPoolValuesRunToTheirChildUnlessDragged)
{
    auto pContainer = NewContainer({100, 100, 100});
    EXPECT_TRUE(pContainer->SetValue(CGUIValue(2)));
    EXPECT_TRUE(pContainer->IsAnimating());
    RunToRest(*pContainer);
    EXPECT_EQ(pContainer->GetCurrentIndex(), 2u);

    Refresh();
    // The press lands on the current child, whose drag steps go up to the
    // container.
    Press(50, 50);
    MoveTo(50, 20);
    // The drag object is the child and not the container, so the container has to recognise a drag
    // that goes on below it as its own.
    ASSERT_EQ(EventHandler()->GetDragObject(), pContainer->GetChild(2));
    // The index is read in the middle of the drag because the drag itself may already have changed
    // it. What matters is that SetValue changes nothing more.
    const Qo_UInt32 uiDragged = pContainer->GetCurrentIndex();
    pContainer->SetValue(CGUIValue(0));
    EXPECT_FALSE(pContainer->IsAnimating());
    EXPECT_EQ(pContainer->GetCurrentIndex(), uiDragged);
    // Ends the drag before the container and its children are destroyed.
    Release(50, 20);
}

// Without children the pointer methods return false, so the input can go on to the parents. An
// animated focus starts no timer motion and leaves the index at 0.
TEST_F(WheelContainerTest, AContainerWithoutChildrenLeavesThePointerToItsParents)
{
    auto pContainer = NewContainer({});
    EXPECT_FALSE(pContainer->DoButtonDown(50.0f, 50.0f));
    EXPECT_FALSE(pContainer->DoDrag(0.0f, -30.0f, 50.0f, 20.0f));
    EXPECT_FALSE(pContainer->DoDragEnd(50.0f, 20.0f));
    pContainer->SetFocussedIndexAnimated(0);
    EXPECT_FALSE(pContainer->IsAnimating());
    EXPECT_EQ(pContainer->GetFocussedIndex(), 0u);
}

// The current child is kept as an object and not as a number: with the first child gone, index 2
// becomes 1 and the child stays at the snapping position.
TEST_F(WheelContainerTest, RemovingAChildKeepsTheCurrentOne)
{
    auto pContainer = NewContainer({40, 60, 100});
    pContainer->SetFocussedIndex(2);
    CGUIObject* pFirst = pContainer->GetChild(0);
    pContainer->RemoveObject(pFirst);
    // RemoveObject only detaches the child, so the test has to delete it. The same goes for the
    // second removal below.
    delete pFirst;
    EXPECT_EQ(pContainer->GetCurrentIndex(), 1u);
    EXPECT_EQ(pContainer->GetChild(1)->GetYPos(), 0.0f);
    // The current child removed: the first one takes over.
    CGUIObject* pCurrent = pContainer->GetChild(1);
    pContainer->RemoveObject(pCurrent);
    delete pCurrent;
    EXPECT_EQ(pContainer->GetCurrentIndex(), 0u);
    // Only the child of 60 is left, and as the new current one it moves to 0.
    EXPECT_EQ(PositionsOf(*pContainer), "0");
}

// Adds a written block with values off their defaults: drag distances of 5 and 50 against 10 and
// 20, and a snapping position of 10 against 0. A field that is not read back thus shows up at
// once.
class WheelContainerStreamTest : public WheelContainerTest
{
protected:
    std::string Written(unsigned uiCurrent)
    {
        auto pContainer = NewContainer({100, 100, 100});
        pContainer->SetDragDistances(5.0f, 50.0f);
        pContainer->SetSnappingPosition(10.0f);
        pContainer->SetFocussedIndex(uiCurrent);
        return WritePart(*pContainer, false);
    }
};

// Each version is made from a current block by changing the class version and dropping what that
// version lacks. The current index is put in as text, so it can also lie outside the children: 4
// with three children gives 4 - 3 = 1.
TEST_F(WheelContainerStreamTest, StreamsKeepTheirLayoutAndTheCurrentChild)
{
    struct Case
    {
        const char* name;
        int version;
        const char* currentIndex;
        float minimum;
        float swipe;
        unsigned current;
    };
    const Case cases[] = {
        {"current version", 2, "1", 5, 50, 1},
        // Version 1 has no drag distances: the defaults stay.
        {"version 1", 1, "1", 10, 20, 1},
        {"version 0", 0, "2", 10, 20, 2},
        // An index beyond the children is taken round them.
        {"index beyond the children", 2, "4", 5, 50, 1},
    };
    for (const Case& c : cases)
    {
        std::string block = WithElement(WithClassVersion(Written(0), c.version), "CurrentIndex", c.currentIndex);
        // Only version 2 carries the two drag distances. They have to go from an older block,
        // since its reader does not expect them there.
        if (c.version < 2)
            block = WithoutElement(WithoutElement(block, "MinimumDragDistance"), "SwipeDistance");
        CGUIWheelContainer container;
        ReadPart(container, block);
        EXPECT_EQ(container.GetChildCount(), 3u) << c.name;
        EXPECT_EQ(container.GetMinimumDragDistance(), c.minimum) << c.name;
        EXPECT_EQ(container.GetSwipeDistance(), c.swipe) << c.name;
        EXPECT_EQ(container.GetCurrentIndex(), c.current) << c.name;
        // The current child stands at the snapping position 10 right after the read, with no
        // further call needed to lay out the children.
        EXPECT_EQ(container.GetChild(c.current)->GetYPos(), 10.0f) << c.name;
        // A small drag that keeps the current child moves that child.
        container.DoButtonDown(50.0f, 50.0f);
        // 12 units exceed both the streamed minimum of 5 and the default of 10, so the drag is
        // handled in all versions and takes the child from 10 to 22.
        container.DoDrag(0.0f, 12.0f, 50.0f, 62.0f);
        EXPECT_EQ(container.GetChild(c.current)->GetYPos(), 22.0f) << c.name;
    }
}

// A read that fails must not touch the container. The image is the sensitive part because it is
// requested and released: the count has to stay at 1, whether the stream is refused at the version
// or breaks off at a missing field later on.
TEST_F(WheelContainerStreamTest, ARefusedStreamKeepsTheBackgroundImage)
{
    AddImage(7, 20, 20);
    auto pContainer = NewContainer({100});
    pContainer->SetBackgroundImage(7);
    const std::string block = WritePart(*pContainer, false);
    EXPECT_THROW(ReadPart(*pContainer, WithClassVersion(block, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIWheelContainer::ReadFromStream: Incompatible class version! Current version is 2, "
                       "read version is 3.\n"));
    EXPECT_EQ(pContainer->GetBackgroundImage(), 7);
    EXPECT_EQ(Requests(7), 1);
    EXPECT_THROW(ReadPart(*pContainer, WithoutElement(block, "EasingType")), CGUIStreamingException);
    EXPECT_EQ(Requests(7), 1);
    // A good read takes the streamed image once.
    ReadPart(*pContainer, block);
    // Reading the container's own block into itself requests the image for the new state and gives
    // back the old one, so the count is 1 again and not 2.
    EXPECT_EQ(Requests(7), 1);
}

// The blit gets corners and not a size: 10 + 100 = 110 and 20 + 50 = 70, followed by the four
// borders and the alpha.
TEST_F(WheelContainerTest, DrawsItsBackgroundAsANinePatch)
{
    AddImage(7, 20, 20);
    auto pContainer = std::make_unique<CGUIWheelContainer>(Root(), 10.0f, 20.0f, 100.0f, 50.0f, 0);
    pContainer->SetBackgroundImage(7);
    pContainer->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    Refresh();
    // Cleared after Refresh, so that only the calls of the DoDraw below are looked at.
    m_Gfx.calls.clear();
    EXPECT_FALSE(pContainer->DoDraw());
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), std::vector<std::string>{"NinePatch 7,10,20,110,70,1,2,3,4,255"});
}

} // namespace
