/*
 * Drives a touch scroll view with synthetic presses, drags, clicks and timer ticks and checks
 * where its content comes to rest. A drag moves the scroll bars at once; the release then leaves
 * the view still, starts a glide that slows down, or snaps a child to a target line, and the last
 * two advance only while the view has a timer callback. Time comes from the fixture's own clock,
 * so the pauses that decide between glide and rest are exact. Results are read back as whole
 * scroll-bar values or as absolute centres of children. The last test covers the stream layout,
 * with two older versions and two refused ones.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIStreamingException.h"
#include "CGUITouchScrollView.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// A touch scroll view at (10, 10), 200 x 100. Rows are seven children of
// 60 x 50 side by side from x = 0 in the scrolled container, columns five of
// 50 x 60 one below the other.
class TouchScrollViewTest : public BarTest
{
protected:
    // The images are added before the view is constructed, because the view brings its own two
    // scroll bars, which the tests read through HBar() and VBar(). The view hangs below Root() and
    // the fixture never deletes it.
    TouchScrollViewTest()
    {
        AddScrollBarImages();
        m_pView = new CGUITouchScrollView(Root(), 10, 10, 200, 100, 0);
    }
    // The object starts without a parent and is handed over with AddObject, so x and y count from
    // the corner of the scrolled container. At scroll value 0 a child at x = 0 therefore has the
    // absolute position 10, that of the view.
    CGUIObject* AddContent(float x, float y, float w, float h)
    {
        auto* pObject = new CGUIObject(nullptr, x, y, w, h, 0);
        m_pView->AddObject(pObject);
        return pObject;
    }
    // Seven children of 60 make 420 units of content in a view 200 wide, so the row has room to
    // scroll to the lines the tests choose.
    void AddRow()
    {
        for (int i = 0; i < 7; ++i)
            m_Items.push_back(AddContent(60.0f * i, 0, 60, 50));
    }
    // Five children of 60 make 300 units of content in a view 100 high.
    void AddColumn()
    {
        for (int i = 0; i < 5; ++i)
            m_Items.push_back(AddContent(0, 60.0f * i, 50, 60));
    }
    // Scroll positions are whole numbers. A step computed as 9.875 moves the bar by 9, which is
    // why the expectations below are integers even where the velocity is not.
    static int ValueOf(CGUIScrollBar* pBar) { return pBar->GetRange().GetValue(); }
    static int MaxOf(CGUIScrollBar* pBar) { return pBar->GetRange().GetMaxValue(); }
    CGUIScrollBar* HBar() { return m_pView->GetHorizontalScrollBar(); }
    CGUIScrollBar* VBar() { return m_pView->GetVerticalScrollBar(); }
    // A press, a move by (dx, dy) after the pause and nothing more.
    void DragBy(float fDx, float fDy, unsigned uiPause = 20)
    {
        // The press fixes the start, and the clock must move before the drag because the velocity
        // depends on the time passed. The drag is left open: the caller has to finish it with
        // DoDragEnd, and any further clock advance in between counts as a pause before the
        // release.
        m_pView->DoButtonDown(100, 50);
        m_Clock.Advance(uiPause);
        m_pView->DoDrag(fDx, fDy, 100 + fDx, 50 + fDy);
    }
    // 25-ms timer steps until the motion ends; false when it never does.
    bool RunToRest()
    {
        // The callback is looked up before each tick, so a view already at rest returns true
        // without any time passing. The limit of 1000 steps is 25 seconds of test time, far more
        // than the default easing duration of 2000 ms, and keeps a motion that never ends from
        // hanging the test.
        for (int i = 0; i < 1000; ++i)
        {
            if (!Timer()->HasCallback(m_pView))
                return true;
            Tick(25);
        }
        return false;
    }
    // Absolute positions include the scroll offset, so a centre can be compared directly with a
    // target line: the view's left edge 10 plus a target position of 100 gives 110.
    static float CenterX(const CGUIObject* pObject) { return pObject->GetAbsXPos() + pObject->GetWidth() / 2; }
    static float CenterY(const CGUIObject* pObject) { return pObject->GetAbsYPos() + pObject->GetHeight() / 2; }

    CGUITouchScrollView* m_pView;
    // Plain pointers to children that the view holds, in the order they were added. They dangle
    // once the scrolled container deletes its children, so a test that refills the view has to
    // clear this list as well.
    std::vector<CGUIObject*> m_Items;
};

// Two of these defaults matter to the other tests: direction 0 lets no drag scroll, and with
// position -1 a release snaps nothing. Tests that need either behaviour have to set it first.
TEST_F(TouchScrollViewTest, ANewViewHasItsDefaults)
{
    EXPECT_FLOAT_EQ(m_pView->GetScrollingInertia(), 3.0f);
    EXPECT_FALSE(m_pView->IsDisabled());
    EXPECT_EQ(m_pView->GetTargetDirection(), 0);
    EXPECT_FLOAT_EQ(m_pView->GetTargetPosition(), -1.0f);
    EXPECT_TRUE(m_pView->GetOnlyScrollToDirectChildren());
    EXPECT_EQ(m_pView->GetEasingType(), 1);
    EXPECT_FLOAT_EQ(m_pView->GetEasingDuration(), 2000.0f);
    EXPECT_EQ(m_pView->GetTagName(), Qo_String("GUITouchScrollView"));
}

// The direction works as two bits: 1 scrolls horizontally, 2 vertically, 3 both. The content, 400
// x 300, is larger than the view both ways, so an axis that stays at 0 was held by the direction
// and not by a lack of room.
TEST_F(TouchScrollViewTest, ADragScrollsTheAxesOfTheTargetDirectionOnly)
{
    struct Case
    {
        int direction;
        int horizontal;
        int vertical;
    };
    const Case cases[] = {{0, 0, 0}, {1, 30, 0}, {2, 0, 20}, {3, 30, 20}};
    AddContent(0, 0, 400, 300);
    for (const Case& c : cases)
    {
        // The one view serves all cases, so both bars go back to 0. Otherwise the 30 left by
        // direction 1 would still stand in the horizontal bar when direction 2 expects 0 there.
        HBar()->SetValue(CGUIValue(0));
        VBar()->SetValue(CGUIValue(0));
        m_pView->SetTargetDirection(c.direction);
        m_pView->DoButtonDown(100, 50);
        m_Clock.Advance(20);
        // Consumed also when nothing scrolls.
        EXPECT_TRUE(m_pView->DoDrag(-30, -20, 70, 30)) << c.direction;
        // The release is consumed as well, even for direction 0. It must not move the content any
        // further: the bars keep exactly the dragged distance, with the sign turned, since a
        // finger moving left raises the value.
        EXPECT_TRUE(m_pView->DoDragEnd(70, 30)) << c.direction;
        EXPECT_EQ(ValueOf(HBar()), c.horizontal) << c.direction;
        EXPECT_EQ(ValueOf(VBar()), c.vertical) << c.direction;
        // Neither kinetic scrolling nor a target position is set, so the release starts no motion
        // and leaves no timer callback behind.
        EXPECT_FALSE(Timer()->HasCallback(m_pView)) << c.direction;
    }
    // No drag, no end.
    EXPECT_FALSE(m_pView->DoDragEnd(0, 0));
}

// The velocity is the same in all four cases; only the pause between the last drag step and the
// release, or the kinetic flag, decides. The limit is inclusive: 200 ms still glides, 201 ms does
// not.
TEST_F(TouchScrollViewTest, AQuickReleaseGlidesAndAPauseOrAnAxisWithoutKineticScrollingDoesNot)
{
    struct Case
    {
        const char* name;
        unsigned pause;
        bool kinetic;
        bool glides;
    };
    const Case cases[] = {
        {"at once", 0, true, true},
        {"after 200 ms", 200, true, true},
        {"after 201 ms", 201, true, false},
        {"kinetic scrolling off", 0, false, false},
    };
    // 2000 units of content keep the short drag of 20 far from the end, so no bounce can
    // interfere.
    AddContent(0, 0, 2000, 50);
    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    for (const Case& c : cases)
    {
        HBar()->SetValue(CGUIValue(0));
        // The first flag is the horizontal axis, the second the vertical one. Only the horizontal
        // one changes here because the direction lets nothing else scroll.
        m_pView->SetKineticScrolling(c.kinetic, false);
        // 20 px in 20 ms: the velocity becomes (0 + 20 / 1) / 2.
        DragBy(-20, 0);
        EXPECT_FLOAT_EQ(m_pView->GetVelocityX(), 10.0f) << c.name;
        // This pause comes after the drag step, so it leaves the velocity of 10 checked above as
        // it is and only makes the release late.
        m_Clock.Advance(c.pause);
        m_pView->DoDragEnd(80, 50);
        EXPECT_EQ(Timer()->HasCallback(m_pView), c.glides) << c.name;
        EXPECT_EQ(m_pView->GetAnimatingDirection(), c.glides ? 1 : 0) << c.name;
        // A new press catches a running glide and removes its timer callback. For the cases that
        // never glided the check below holds anyway.
        m_pView->DoButtonDown(0, 0);
        EXPECT_FALSE(Timer()->HasCallback(m_pView)) << c.name;
    }
}

// Each tick moves the content by the whole part of the current velocity, while the velocity itself
// follows the easing down to 0. The content is 20000 wide because 80 ticks of less than 10 units
// each cover under 800, so the glide ends by its duration and not at the end of the content.
TEST_F(TouchScrollViewTest, AGlideSlowsDownAlongTheEasingAndEndsAfterItsDuration)
{
    AddContent(0, 0, 20000, 50);
    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    m_pView->SetKineticScrolling(true, false);
    DragBy(-20, 0);
    m_pView->DoDragEnd(80, 50);
    // The drag alone accounts for these 20 units; the release adds nothing until the first tick,
    // which then leads to 20 + 9 = 29.
    ASSERT_EQ(ValueOf(HBar()), 20);
    // Linear over 2000 ms from 10 to 0: after 25 ms 9.875, a step of 9.
    Tick(25);
    EXPECT_FLOAT_EQ(m_pView->GetVelocityX(), 9.875f);
    EXPECT_EQ(ValueOf(HBar()), 29);
    EXPECT_TRUE(RunToRest());
    EXPECT_EQ(m_pView->GetAnimatingDirection(), 0);
    // One more tick after the end must change nothing, which shows that the motion is really over
    // and not merely slower than one unit per step.
    const int iRest = ValueOf(HBar());
    Tick(25);
    EXPECT_EQ(ValueOf(HBar()), iRest);
}

// When a step would leave the range, the velocity changes its sign and is multiplied by the
// factor: 9.875 with 0.5 becomes -4.9375, and the content moves 4 units back from the end. With 0
// the velocity is gone and the content stays at the end.
TEST_F(TouchScrollViewTest, AGlidePastTheEndReversesWithTheBounceBackFactor)
{
    struct Case
    {
        float factor;
        float velocity;
        int fromEnd;
    };
    // The first step would go 9 past the end: the velocity 9.875 turns by
    // the factor, and the step is its truncation.
    const Case cases[] = {{0.5f, -4.9375f, 4}, {0.0f, 0.0f, 0}};
    AddContent(0, 0, 400, 50);
    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    m_pView->SetKineticScrolling(true, false);
    for (const Case& c : cases)
    {
        m_pView->SetBounceBackFactor(c.factor);
        // Starting 5 units before the end, the drag of 20 is cut off at the maximum. The glide
        // therefore begins exactly at the end, and its very first step is the one that has to
        // turn.
        HBar()->SetValue(CGUIValue(MaxOf(HBar()) - 5));
        DragBy(-20, 0);
        m_pView->DoDragEnd(80, 50);
        ASSERT_EQ(ValueOf(HBar()), MaxOf(HBar())) << c.factor;
        Tick(25);
        EXPECT_FLOAT_EQ(m_pView->GetVelocityX(), c.velocity) << c.factor;
        EXPECT_EQ(MaxOf(HBar()) - ValueOf(HBar()), c.fromEnd) << c.factor;
        // Stops the bounce that the factor 0.5 leaves running before the next case moves the bar
        // by hand.
        m_pView->DoButtonDown(0, 0);
    }
}

// Kinetic scrolling stays off here, so the release goes straight to the snap. The row has
// distances of 95, 35 and 25 from the line at 110, which picks index 2; the column has 35 and 25
// from the line at 50, which picks index 1.
TEST_F(TouchScrollViewTest, AReleaseWithoutGlideSnapsTheNearestChildToTheTargetLineAndFocusesIt)
{
    struct Case
    {
        const char* name;
        int direction;
        float position;
        float dx;
        float dy;
        size_t item;
    };
    // Rows: line x = 10 + 100; after 25 px to the left the centres are 15,
    // 75, 135, ...: the third is nearest. Columns: line y = 10 + 40; after 25
    // px up the centres are 15, 75, ...: the second is nearest.
    const Case cases[] = {
        {"row", 1, 100, -25, 0, 2},
        {"column", 2, 40, 0, -25, 1},
    };
    for (const Case& c : cases)
    {
        // The list is emptied together with the container, since its pointers would otherwise
        // refer to deleted children and the indices of the new ones would be shifted.
        m_Items.clear();
        m_pView->GetScrolledContainer()->DeleteChildren();
        if (c.direction == 1)
            AddRow();
        else
            AddColumn();
        m_pView->SetTargetDirection(c.direction);
        // The position counts from the view's own edge, not from the window: 100 gives the line x
        // = 110 for the row, 40 gives y = 50 for the column.
        m_pView->SetTargetPosition(c.position);
        DragBy(c.dx, c.dy);
        m_pView->DoDragEnd(0, 0);
        // The target is chosen at the release, before any tick, and the test goes on only if it is
        // the right child, since the later checks are all about that one.
        ASSERT_EQ(m_pView->GetTarget(), m_Items[c.item]) << c.name;
        EXPECT_TRUE(Timer()->HasCallback(m_pView)) << c.name;
        EXPECT_TRUE(RunToRest()) << c.name;
        if (c.direction == 1)
        {
            EXPECT_FLOAT_EQ(CenterX(m_Items[c.item]), 110.0f) << c.name;
        }
        else
        {
            EXPECT_FLOAT_EQ(CenterY(m_Items[c.item]), 50.0f) << c.name;
        }
        // The snapped child has the focus once the motion has ended, so a snap changes the focus
        // without any click on the child.
        EXPECT_EQ(EventHandler()->GetFocussedObject(), m_Items[c.item]) << c.name;
    }
}

// Each step is the integer third of what is left, but never less than 1. From 25 the first step is
// 8, which takes the bar from 25 to 33, and the second is 17 / 3 = 5. Without the lower bound a
// rest of 2 would give steps of 0 and the snap would never arrive.
TEST_F(TouchScrollViewTest, ASnapCoversAThirdOfTheRestPerStepAtLeastOneUnit)
{
    AddRow();
    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    m_pView->SetTargetPosition(100);
    DragBy(-25, 0);
    m_pView->DoDragEnd(0, 0);
    // 25 from the line: steps of 25/3, 17/3, 12/3, 8/3, 6/3, 4/3, then 1s.
    std::vector<int> values;
    // The loop ends with the timer callback. The bound of 50 entries only stops a snap that does
    // not settle; nine steps are expected.
    while (Timer()->HasCallback(m_pView) && values.size() < 50)
    {
        Tick(25);
        values.push_back(ValueOf(HBar()));
    }
    EXPECT_EQ(values, (std::vector<int>{33, 38, 42, 44, 46, 47, 48, 49, 50}));
}

// There are two ways to the line: ScrollToObject jumps there at once and focusses the object,
// while a focus change from outside starts a stepped snap. Both need a target direction and
// position.
TEST_F(TouchScrollViewTest, FocusAndScrollToObjectBringTheTargetToTheLine)
{
    AddRow();
    // Without snapping neither moves anything.
    m_pView->ScrollToObject(m_Items[2]);
    EXPECT_EQ(ValueOf(HBar()), 0);
    EXPECT_EQ(EventHandler()->GetFocussedObject(), nullptr);

    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    m_pView->SetTargetPosition(100);
    // At once: the centre 160 goes to 110.
    m_pView->ScrollToObject(m_Items[2]);
    // The distance is the whole scroll: the third child's centre is 10 + 120 + 30 = 160, so a
    // value of 50 brings it to 110.
    EXPECT_EQ(ValueOf(HBar()), 50);
    EXPECT_EQ(EventHandler()->GetFocussedObject(), m_Items[2]);
    EXPECT_FALSE(Timer()->HasCallback(m_pView));

    // A focus change snaps in steps.
    EventHandler()->SetFocus(m_Items[3]);
    // The fourth child stands 60 to the right of the third, at 170 after the jump, so the snap has
    // 60 units to go.
    EXPECT_EQ(m_pView->GetTarget(), m_Items[3]);
    EXPECT_TRUE(RunToRest());
    EXPECT_FLOAT_EQ(CenterX(m_Items[3]), 110.0f);
    EXPECT_EQ(EventHandler()->GetFocussedObject(), m_Items[3]);

    // An object outside the view is no target.
    CGUIObject outside(Root(), 0, 200, 10, 10, 0);
    // The object is a child of Root() and not of the view, so no direct child of the view can
    // stand in for it.
    EXPECT_EQ(m_pView->ResolveTarget(&outside), nullptr);
}

// Whether an inner object or its group becomes the target depends on the flag; the search for the
// nearest child depends on which objects can take the focus. The content is 100 wide in a view of
// 200, so nothing can scroll and the centres used below stay where they are.
TEST_F(TouchScrollViewTest, TargetsAreDirectChildrenUnlessTheFlagIsOff)
{
    auto* pGroup = new CGUICompositeObject(nullptr, 0, 0, 100, 50, 0);
    m_pView->AddObject(pGroup);
    pGroup->SetFocussable(true);
    auto* pInner = new CGUIObject(pGroup, 60, 0, 20, 20, 0);
    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    m_pView->SetTargetPosition(100);
    // With the flag on, the target climbs from the inner object to the ancestor that is a direct
    // child of the view.
    EXPECT_EQ(m_pView->ResolveTarget(pInner), pGroup);
    m_pView->SetOnlyScrollToDirectChildren(false);
    EXPECT_EQ(m_pView->ResolveTarget(pInner), pInner);
    // Without an object the stored target goes.
    m_pView->ScrollToObject(pInner);
    EXPECT_EQ(m_pView->GetTarget(), pInner);
    // Resolving null does more than return null: it also drops the target stored by
    // ScrollToObject, as the next check shows.
    EXPECT_EQ(m_pView->ResolveTarget(nullptr), nullptr);
    EXPECT_EQ(m_pView->GetTarget(), nullptr);
    // The nearest focusable descendant: the inner one (centre 10 + 70 = 80)
    // is strictly nearer to 110 than its group (centre 60).
    EXPECT_EQ(m_pView->FindNearestChild(m_pView->GetClippingContainer(), 110, -1), pInner);
    // Taking the focus away from the inner object removes it from the candidates, so its group
    // wins although it is farther away, 50 from the line against 30. With neither focusable the
    // search returns null.
    pInner->SetFocussable(false);
    EXPECT_EQ(m_pView->FindNearestChild(m_pView->GetClippingContainer(), 110, -1), pGroup);
    pGroup->SetFocussable(false);
    EXPECT_EQ(m_pView->FindNearestChild(m_pView->GetClippingContainer(), 110, -1), nullptr);
}

// Direction 1 measures along x, 2 along y, and 3 takes the straight line: 30 and 40 give 50. Other
// directions, and a null object, yield the largest float, so that any object with a real distance
// counts as nearer.
TEST_F(TouchScrollViewTest, TheDistanceFollowsTheTargetDirection)
{
    struct Case
    {
        int direction;
        float distance;
    };
    // The object's centre is (10 + 30, 10 + 40) = (40, 50); the lines (10, 10).
    const Case cases[] = {{1, 30.0f}, {2, 40.0f}, {3, 50.0f}, {0, 3.4028235e38f}, {4, 3.4028235e38f}};
    CGUIObject object(Root(), 10, 10, 60, 80, 0);
    for (const Case& c : cases)
    {
        m_pView->SetTargetDirection(c.direction);
        EXPECT_FLOAT_EQ(m_pView->TargetDistance(&object, 10, 10), c.distance) << c.direction;
    }
    EXPECT_FLOAT_EQ(m_pView->TargetDistance(nullptr, 10, 10), 3.4028235e38f);
}

// A direct DoClick with direction 0 is not consumed. With snapping on, the click at x = 175 lies
// 15 from the third child's centre 160 and 45 from the fourth's at 220, so the third becomes the
// target.
TEST_F(TouchScrollViewTest, AClickSnapsOnlyAfterPointerInputWithSnappingOn)
{
    AddRow();
    EXPECT_FALSE(m_pView->DoClick(150, 30));
    m_pView->SetTargetDirection(CGUITouchScrollView::DIRECTION_HORIZONTAL);
    m_pView->SetTargetPosition(100);
    // A click through the event handler: the nearest child to the point.
    Refresh();
    // Press and release fall on the same point, so no drag comes in between and the snap can only
    // stem from the click.
    Press(175, 30);
    Release(175, 30);
    EXPECT_EQ(m_pView->GetTarget(), m_Items[2]);
    EXPECT_TRUE(RunToRest());
    EXPECT_FLOAT_EQ(CenterX(m_Items[2]), 110.0f);
}

// In the current layout the scroll view's block comes first and the values follow in a block of
// their own tag; versions 3 and 4 have the values first. The same check runs on all three, so the
// order in the stream must not change what is read.
TEST_F(TouchScrollViewTest, TheBlockFollowsTheScrollViewAndOlderVersionsPutTheValuesFirst)
{
    AddContent(0, 0, 400, 50);
    m_pView->SetTargetDirection(2);
    m_pView->SetTargetPosition(40.5f);
    m_pView->SetOnlyScrollToDirectChildren(false);
    m_pView->SetKineticScrolling(true, false);
    m_pView->SetBounceBackFactor(0.25f);
    // The fraction is there on purpose: the duration is written as a whole number, 1500.9 as 1500,
    // so the object read back has 1500.0.
    m_pView->SetEasing(19, 1500.9f);
    const std::string xml = WritePart(*m_pView, true);
    // The order of these elements is part of the layout. The vertical kinetic flag is written
    // before the horizontal one, the reverse of the order in which SetKineticScrolling takes them.
    const std::string values = Value("TargetDirection", "2") + Value("TargetPositionCenter", "40.500000") +
                               Value("OnlyScrollToDirectChildren", "false") +
                               Value("KineticScrollingVertical", "false") +
                               Value("KineticScrollingHorizontal", "true") + Value("BounceBackFactor", "0.250000") +
                               Value("EasingType", "19") + Value("EasingDuration", "1500");
    // The position 0 shows that the text begins with this header. The 5 is the version of the
    // touch scroll view, and the 4 right behind it belongs to the scroll view's block.
    EXPECT_EQ(xml.find("<GUITouchScrollView>\n<ControlClassID>-48</ControlClassID>\n<ClassVersion>5</ClassVersion>\n"
                       "<ClassVersion>4</ClassVersion>\n"),
              0u);
    EXPECT_NE(xml.find("</GUIScrollView>\n<GUITouchScrollView>\n" + values + "</GUITouchScrollView>\n"),
              std::string::npos);

    // A failed ASSERT leaves only this lambda, so the remaining versions are still checked. A load
    // that returned null fails at the cast check as well, because the cast of null is null.
    const auto check = [](const CGUIObject* pObject, const char* name) {
        auto* pView = dynamic_cast<const CGUITouchScrollView*>(pObject);
        ASSERT_NE(pView, nullptr) << name;
        EXPECT_EQ(pView->GetTargetDirection(), 2) << name;
        EXPECT_FLOAT_EQ(pView->GetTargetPosition(), 40.5f) << name;
        EXPECT_FALSE(pView->GetOnlyScrollToDirectChildren()) << name;
        EXPECT_TRUE(pView->GetKineticScrollingHorizontal()) << name;
        EXPECT_FALSE(pView->GetKineticScrollingVertical()) << name;
        EXPECT_FLOAT_EQ(pView->GetBounceBackFactor(), 0.25f) << name;
        EXPECT_EQ(pView->GetEasingType(), 19) << name;
        EXPECT_FLOAT_EQ(pView->GetEasingDuration(), 1500.0f) << name;
        ASSERT_NE(pView->GetScrolledContainer(), nullptr) << name;
        // The content object has to come back exactly once, as a child of the container that was
        // read, whichever layout it came from.
        EXPECT_EQ(pView->GetScrolledContainer()->GetChildCount(), 1u) << name;
    };
    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    check(pRead.get(), "version 5");

    // Versions 3 and 4: the values without comment tags, then the
    // scroll-view block.
    const std::string own = WritePart(*m_pView, false);
    // Cuts the scroll view's part out of the written text: it starts after the first line and ends
    // before the last own tag, behind which the values stand. Put after those values, it forms the
    // older layout.
    const size_t start = own.find('\n') + 1;
    const std::string scrollView = own.substr(start, own.rfind("<GUITouchScrollView>") - start);
    for (int iVersion : {3, 4})
    {
        std::unique_ptr<CGUIObject> pOld(LoadControl(Block("GUITouchScrollView", -48, iVersion, values + scrollView)));
        check(pOld.get(), iVersion == 3 ? "version 3" : "version 4");
    }
    // Both neighbours of the readable range 3 to 5 are refused with an exception: 2 with a message
    // that points to the converter, and 6 because it is newer than the current version.
    CGUITouchScrollView old;
    EXPECT_THROW(ReadPart(old, WithClassVersion(own, 2)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUITouchScrollView::ReadFromStream: Incompatible class version!\nVersions before 3 "
                       "are not supported anymore. Current version is 5, read version is 2.\nTo solve this problem, "
                       "please run the QEV converter.\n"));
    EXPECT_THROW(ReadPart(old, WithClassVersion(own, 6)), CGUIStreamingException);
}

} // namespace
