/*
 * Drives a container that scrolls itself inside its viewport until the focussed child lies at a
 * set centre point. A focus change picks the target, and timer calls then shift the container's
 * own position, while the children keep their places in it. Drags work the other way round: they
 * move the focus to a neighbour. The fixture builds one viewport, one container and five children,
 * and the tests step a simulated clock, so a glide can be checked after a single step or at rest.
 * The last test covers the streamed form.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUICenterFocusContainer.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// A viewport of 200 x 100 at (10, 20) holding a container of 600 x 100 at
// (0, 0) with the centre point (100, 50) and five children of 50 x 50 at
// x = 0, 100, ... 400, y = 0: the centre of child i is (25 + 100 i, 25) in
// the container.
class CenterFocusContainerTest : public BarTest
{
protected:
    // Built from the outside in, since each object takes its parent in its constructor. Child i
    // ends up at m_Items[i], which the tests use as its index.
    CenterFocusContainerTest()
    {
        m_pViewport = new CGUICompositeObject(Root(), 10, 20, 200, 100, 0);
        m_pContainer = new CGUICenterFocusContainer(m_pViewport, 0, 0, 600, 100, 100, 50, 0);
        for (int i = 0; i < 5; ++i)
            m_Items.push_back(new CGUIObject(m_pContainer, 100.0f * i, 0, 50, 50, static_cast<ObjectHandle_t>(10 + i)));
    }
    // 30-ms timer steps until the container rests; false when it never does.
    bool RunToRest()
    {
        // Rest is recognised by the container having given up its timer callback. The limit turns
        // a glide that never ends into a failed expectation instead of a hanging test.
        for (int i = 0; i < 1000; ++i)
        {
            if (!Timer()->HasCallback(m_pContainer))
                return true;
            Tick(30);
        }
        return false;
    }

    CGUICompositeObject* m_pViewport;
    CGUICenterFocusContainer* m_pContainer;
    // Plain pointers that the fixture never deletes. A test that deletes a child leaves a dangling
    // entry here.
    std::vector<CGUIObject*> m_Items;
};

TEST_F(CenterFocusContainerTest, ANewContainerIsNotFocusableAndItsFirstTimerCallEndsWithoutFocus)
{
    EXPECT_FALSE(m_pContainer->IsFocussable());
    EXPECT_FALSE(m_pContainer->IsDisabled());
    // The other tests build on these defaults: the late timer call divides the inertia of 15, and
    // the drag test counts steps of 30 px.
    EXPECT_FLOAT_EQ(m_pContainer->GetInertiaX(), 15.0f);
    EXPECT_EQ(m_pContainer->GetHorizontalDragSensitivity(), 30u);
    EXPECT_EQ(m_pContainer->GetTagName(), Qo_String("GUICenterFocusContainer"));
    // The callback is there from construction on, before any focus change. With no target, the
    // first call has nothing to move and removes it.
    EXPECT_TRUE(Timer()->HasCallback(m_pContainer));
    Tick(30);
    EXPECT_FALSE(Timer()->HasCallback(m_pContainer));
    EXPECT_EQ(GeometryOf(m_pContainer), "0,0,600,100");
}

TEST_F(CenterFocusContainerTest, TheFocussedChildGlidesToTheCentrePointOnTheAxesWithInertia)
{
    struct Case
    {
        float inertiaX;
        float inertiaY;
        float firstX;
        float firstY;
        float restX;
        float restY;
    };
    // Child 2 is 225 - 100 = 125 right of the centre and 50 - 25 = 25 above
    // it; each step covers 1/15 of the rest, the last one snaps.
    const Case cases[] = {
        {15, 15, -125.0f / 15, 25.0f / 15, -125, 25},
        {0, 15, 0, 25.0f / 15, 0, 25},
        {15, 0, -125.0f / 15, 0, -125, 0},
        // An inertia below 1 moves all the way at once.
        {0.5f, 0.5f, -125, 25, -125, 25},
    };
    for (const Case& c : cases)
    {
        // The case before leaves the container displaced, and the expected distances hold only
        // from (0, 0).
        m_pContainer->SetXPos(0);
        m_pContainer->SetYPos(0);
        m_pContainer->SetInertia(c.inertiaX, c.inertiaY);
        // The case before also leaves child 2 focussed. Going through child 0 makes the next call
        // a real change of focus each time.
        EventHandler()->SetFocus(m_Items[0]);
        EventHandler()->SetFocus(m_Items[2]);
        ASSERT_EQ(m_pContainer->GetFocusTarget(), m_Items[2]) << c.inertiaX << " " << c.inertiaY;
        Tick(30);
        EXPECT_FLOAT_EQ(m_pContainer->GetXPos(), c.firstX) << c.inertiaX << " " << c.inertiaY;
        EXPECT_FLOAT_EQ(m_pContainer->GetYPos(), c.firstY) << c.inertiaX << " " << c.inertiaY;
        // Each step leaves 14/15 of the distance, which alone would never reach zero, so coming to
        // rest depends on the final snap.
        EXPECT_TRUE(RunToRest()) << c.inertiaX << " " << c.inertiaY;
        EXPECT_FLOAT_EQ(m_pContainer->GetXPos(), c.restX) << c.inertiaX << " " << c.inertiaY;
        EXPECT_FLOAT_EQ(m_pContainer->GetYPos(), c.restY) << c.inertiaX << " " << c.inertiaY;
    }
}

TEST_F(CenterFocusContainerTest, ALateTimerCallCoversMoreOfTheDistance)
{
    EventHandler()->SetFocus(m_Items[2]);
    // Three intervals late: the factor 3 divides the inertia.
    m_Clock.Advance(90);
    Timer()->Process();
    EXPECT_FLOAT_EQ(m_pContainer->GetXPos(), -125.0f / 5);
}

TEST_F(CenterFocusContainerTest, FocusOutsideTheChildrenOrOnAGrandchildWithTheFlagOnDoesNotMoveIt)
{
    auto* pGroup = new CGUICompositeObject(m_pContainer, 500, 0, 100, 100, 0);
    auto* pGrandchild = new CGUIObject(pGroup, 50, 50, 10, 10, 0);
    CGUIObject outside(Root(), 0, 200, 10, 10, 0);
    m_pContainer->SetCenterOnChildrenOnly(true);
    EventHandler()->SetFocus(pGrandchild);
    EventHandler()->SetFocus(&outside);
    EXPECT_EQ(m_pContainer->GetFocusTarget(), nullptr);
    EXPECT_TRUE(RunToRest());
    EXPECT_EQ(GeometryOf(m_pContainer), "0,0,600,100");
    // The focus is on the outside object by now, so focussing the grandchild again is a change,
    // and this time it is accepted as the target.
    m_pContainer->SetCenterOnChildrenOnly(false);
    EventHandler()->SetFocus(pGrandchild);
    EXPECT_EQ(m_pContainer->GetFocusTarget(), pGrandchild);
}

TEST_F(CenterFocusContainerTest, DeletingTheTargetStopsTheGlideWhereItIs)
{
    EventHandler()->SetFocus(m_Items[2]);
    Tick(30);
    const float fX = m_pContainer->GetXPos();
    // The target goes away in mid-glide, after one step to about -8.3. The container has to drop
    // its pointer at once, because the next timer call would otherwise use a deleted object. That
    // call then only ends the callback.
    delete m_Items[2];
    EXPECT_EQ(m_pContainer->GetFocusTarget(), nullptr);
    Tick(30);
    EXPECT_FALSE(Timer()->HasCallback(m_pContainer));
    EXPECT_FLOAT_EQ(m_pContainer->GetXPos(), fX);
}

TEST_F(CenterFocusContainerTest, ADragMovesTheFocusOneNeighbourPerSensitivityAndKeepsTheRest)
{
    struct Case
    {
        const char* name;
        float dx;
        size_t focus;
        float rest;
    };
    // From child 0: 95 px to the left are three steps to the right and 5
    // px kept; then 65 px back make 60, one step to the left (only more
    // than 30 steps), 30 kept.
    const Case cases[] = {
        {"left by 95", -95, 3, -5},
        {"right by 65", 65, 2, 30},
    };
    EventHandler()->SetFocus(m_Items[0]);
    // The cases share one container and depend on their order: the second starts with child 3
    // focussed and -5 px kept, so 65 px give 60.
    for (const Case& c : cases)
    {
        EXPECT_TRUE(m_pContainer->DoDrag(c.dx, 0, 0, 0)) << c.name;
        EXPECT_EQ(EventHandler()->GetFocussedObject(), m_Items[c.focus]) << c.name;
        EXPECT_FLOAT_EQ(m_pContainer->GetDragAccumulatorX(), c.rest) << c.name;
        // The focus moves stay inside the container while it is dragged.
        EXPECT_TRUE(m_pContainer->IsFocusBoundary()) << c.name;
    }
    // The first call ends the drag and lifts the focus boundary. The second finds no drag under
    // way and reports false.
    EXPECT_TRUE(m_pContainer->DoDragEnd(0, 0));
    EXPECT_FALSE(m_pContainer->IsFocusBoundary());
    EXPECT_FALSE(m_pContainer->DoDragEnd(0, 0));

    // A new drag starts from 0; without sensitivities it is not taken.
    m_pContainer->SetDragSensitivity(0, 0);
    EXPECT_FALSE(m_pContainer->DoDrag(-95, -95, 0, 0));
    // The distance is still added up when the drag is refused. Exactly -95 also shows that the 30
    // px kept from the drag before were dropped, as they would have given -65.
    EXPECT_FLOAT_EQ(m_pContainer->GetDragAccumulatorX(), -95);
    EXPECT_EQ(EventHandler()->GetFocussedObject(), m_Items[2]);
}

TEST_F(CenterFocusContainerTest, TheBlockFollowsTheCompositeAndVersionTwoPutsTheValuesFirst)
{
    m_pContainer->SetCenterOnChildrenOnly(true);
    m_pContainer->SetInertia(4.5f, 0);
    m_pContainer->SetCenter(12, 34);
    m_pContainer->SetDragSensitivity(7, 8);
    // The vertical sensitivity is written before the horizontal one, although the setter above
    // takes the horizontal one first. Different values, 7 and 8, make a mix-up show.
    const std::string values = Value("CenterOnChildrenOnly", "true") + Value("InertiaX", "4.500000") +
                               Value("InertiaY", "0.000000") + Value("CenterX", "12.000000") +
                               Value("CenterY", "34.000000") + Value("VerticalDragSensitivity", "8") +
                               Value("HorizontalDragSensitivity", "7");
    const std::string xml = WritePart(*m_pContainer, true);
    EXPECT_EQ(xml.find("<GUICenterFocusContainer>\n<ControlClassID>-30</ControlClassID>\n"
                       "<ClassVersion>3</ClassVersion>\n"),
              0u);
    EXPECT_NE(xml.find("<GUICenterFocusContainer>\n" + values + "</GUICenterFocusContainer>\n"), std::string::npos);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*m_pContainer, pRead), xml);

    // Cuts out the composite part alone, from after the first line up to the last opening tag,
    // which starts the container's own values. Putting the values in front of it gives the version
    // 2 layout, and the version number itself is passed to Block.
    const std::string own = WritePart(*m_pContainer, false);
    const size_t start = own.find('\n') + 1;
    const std::string composite = own.substr(start, own.rfind("<GUICenterFocusContainer>") - start);
    std::unique_ptr<CGUIObject> pOld(LoadControl(Block("GUICenterFocusContainer", -30, 2, values + composite)));
    auto* pContainer = dynamic_cast<CGUICenterFocusContainer*>(pOld.get());
    ASSERT_NE(pContainer, nullptr);
    EXPECT_TRUE(pContainer->GetCenterOnChildrenOnly());
    EXPECT_FLOAT_EQ(pContainer->GetInertiaX(), 4.5f);
    EXPECT_FLOAT_EQ(pContainer->GetCenterY(), 34.0f);
    EXPECT_EQ(pContainer->GetVerticalDragSensitivity(), 8u);
    // The children come from the composite part, so finding all five shows that reading went on at
    // the right place after the leading values.
    EXPECT_EQ(pContainer->GetChildCount(), 5u);
    // The nearest versions on both sides of the readable 2 and 3. Each gets a fresh container, so
    // a failed read can't affect the next.
    for (int iVersion : {1, 4})
    {
        CGUICenterFocusContainer bad;
        EXPECT_THROW(ReadPart(bad, WithClassVersion(own, iVersion)), CGUIStreamingException) << iVersion;
    }
}

} // namespace
