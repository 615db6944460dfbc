/*
 * Runs dialog transitions on probe composites in simulated time and checks position, alpha, plane
 * factor, rotation and visibility at chosen moments. StartTransition locks the input and marks its
 * dialogs as taking part; the end of the transition, its destruction or the loss of a dialog
 * undoes both. The last argument of StartTransition decides whether the source is deleted at the
 * end or kept and hidden. Transitions created with a plain new get true as their last constructor
 * argument and are not deleted by the tests; those on the stack or in a smart pointer get false.
 * Changes happen in whole steps, so the times passed to Run are chosen to land on or just past a
 * step.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "CGUIEasing.h"
#include "CGUITransitionBlend.h"
#include "CGUITransitionDissolve.h"
#include "CGUITransitionEnterLeave.h"
#include "CGUITransitionPush.h"
#include "CGUITransitionRotation.h"
#include "TransitionTestSupport.h"

namespace
{

// On the linear curve half the time gives half the distance, which keeps the expected values below
// easy to work out.
constexpr int TRANSITION_LINEAR = CGUIEasing::EASE_LINEAR;

using TransitionTest = TransitionTestBase;

// 160 ms are ten steps of 16 ms at the default 60 steps per second. The
// source is 100 x 50 at (10, 20); positions follow Ease(b, c) on the linear
// curve: b + c * t / d.
TEST_F(TransitionTest, EnterAndLeaveMoveTheirDialogOneSizeAcross)
{
    struct Case
    {
        int iSubtype;
        float fStartX, fStartY; // the destination after the preparation
        float fHalfX, fHalfY;   // the moved dialog after half the time
        const char* zOrder;     // the root's painting order while it runs
    };
    // Subtypes 0 to 3 start the destination one source size away: 10 - 100 = -90, and after 80 of
    // 160 ms -90 + 50 = -40. Vertically the distance is 50, so 20 + 50 = 70 comes down to 45. For
    // 4 to 7 the destination takes the source's place at once and the source moves off, from 10 to
    // 10 - 50 = -40. The moving dialog is painted last and so lies on top in both groups.
    const Case cases[] = {
        {0, -90, 20, -40, 20, "source destination"}, {1, 110, 20, 60, 20, "source destination"},
        {2, 10, -30, 10, -5, "source destination"},  {3, 10, 70, 10, 45, "source destination"},
        {4, 10, 20, -40, 20, "destination source"},  {5, 10, 20, 60, 20, "destination source"},
        {6, 10, 20, 10, -5, "destination source"},   {7, 10, 20, 10, 45, "destination source"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("subtype " + std::to_string(c.iSubtype));
        m_pRoot->DeleteChildren();
        // The children of the row before log their deletion. Left in the log, "source" would count
        // as deleted before this transition has even run.
        m_Log.clear();
        m_pSource = new CProbeComposite(m_Log, "source", m_pRoot.get(), 10, 20, 100, 50, 10);
        m_pDestination = new CProbeComposite(m_Log, "destination", m_pRoot.get(), 0, 0, 100, 50, 20);

        auto* pTransition = new CGUITransitionEnterLeave(160, c.iSubtype, TRANSITION_LINEAR, true);
        pTransition->StartTransition(m_pSource, m_pDestination, true);
        EXPECT_EQ(m_pDestination->GetXPos(), c.fStartX);
        EXPECT_EQ(m_pDestination->GetYPos(), c.fStartY);
        EXPECT_EQ(Names(m_pRoot->GetZOrderList()), c.zOrder);
        EXPECT_TRUE(InputLocked());

        // Five of the ten steps.
        Run(80);
        CGUIObject* pMoved = c.iSubtype < 4 ? static_cast<CGUIObject*>(m_pDestination) : m_pSource;
        EXPECT_EQ(pMoved->GetXPos(), c.fHalfX);
        EXPECT_EQ(pMoved->GetYPos(), c.fHalfY);

        Run(80);
        // Entering dialogs end on the source's place; the source is gone.
        EXPECT_EQ(m_pDestination->GetXPos(), 10.0f);
        EXPECT_EQ(m_pDestination->GetYPos(), 20.0f);
        EXPECT_TRUE(WasDeleted("source"));
        EXPECT_FALSE(InputLocked());
        EXPECT_FALSE(CGUITransitionBase::IsInTransition(m_pDestination));
    }
}

TEST_F(TransitionTest, WithoutSourceTheRootGivesTheSize)
{
    auto* pTransition =
        new CGUITransitionEnterLeave(160, CGUITransitionEnterLeave::ENTER_FROM_RIGHT, TRANSITION_LINEAR, true);
    pTransition->StartTransition(nullptr, m_pDestination, true);
    // With no source to measure, the start is one root width of 320 to the right, and the
    // destination ends at 0 instead of on a source's place.
    EXPECT_EQ(m_pDestination->GetXPos(), 320.0f);
    Run(160);
    EXPECT_EQ(m_pDestination->GetXPos(), 0.0f);
    EXPECT_FALSE(InputLocked());
}

TEST_F(TransitionTest, WithDurationZeroTheFirstStepEndsItAtTheStartValues)
{
    auto* pTransition =
        new CGUITransitionEnterLeave(0, CGUITransitionEnterLeave::ENTER_FROM_TOP, TRANSITION_LINEAR, true);
    pTransition->StartTransition(m_pSource, m_pDestination, true);
    // One millisecond short of the first step nothing has ended yet, so the lock taken at the
    // start is still held.
    Run(15);
    EXPECT_TRUE(InputLocked());
    Run(1);
    // The start values are x 10 and y 20 - 50 = -30. With no duration to divide by, the
    // destination stays there and is not moved on to the source's place, yet the source is deleted
    // and the input released as usual.
    EXPECT_EQ(m_pDestination->GetXPos(), 10.0f);
    EXPECT_EQ(m_pDestination->GetYPos(), -30.0f);
    EXPECT_TRUE(WasDeleted("source"));
    EXPECT_FALSE(InputLocked());
}

TEST_F(TransitionTest, ADialogTakesPartInOneTransitionAtATime)
{
    auto* pFirst =
        new CGUITransitionEnterLeave(160, CGUITransitionEnterLeave::ENTER_FROM_LEFT, TRANSITION_LINEAR, true);
    // The source is kept here, because the last part of the test needs it for another transition.
    pFirst->StartTransition(m_pSource, m_pDestination, false);
    CProbeComposite* pOther = new CProbeComposite(m_Log, "other", m_pRoot.get(), 0, 0, 100, 50, 30);

    struct Case
    {
        const char* name;
        CGUIObject* pSource;
        CGUIObject* pDestination;
        const char* message;
    };
    // Each row pairs one busy dialog with the free "other", once as source and once as
    // destination, since each role has its own message.
    const Case cases[] = {
        {"source", m_pSource, pOther,
         "ERROR:  Transition source is already part of a transition. Transition is aborted \n"},
        {"destination", pOther, m_pDestination,
         "ERROR:  Transition destination is already part of a transition. Transition is aborted \n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Trace.Clear();
        CGUITransitionPush second(160, CGUITransitionPush::PUSH_FROM_LEFT, TRANSITION_LINEAR, false);
        second.StartTransition(c.pSource, c.pDestination, true);
        EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{c.message});
        EXPECT_FALSE(second.IsRunning());
        // The refused start must not leave its free partner marked, or "other" could not take part
        // in the last transition below.
        EXPECT_FALSE(CGUITransitionBase::IsInTransition(pOther));
        // The lock belongs to the first transition, which is still running; the refused one must
        // not release it.
        EXPECT_TRUE(InputLocked());
    }

    // Kept, the source is hidden at the end and free for the next one.
    Run(160);
    EXPECT_TRUE(m_pSource->IsInvisible());
    EXPECT_FALSE(WasDeleted("source"));
    CGUITransitionPush next(160, CGUITransitionPush::PUSH_FROM_LEFT, TRANSITION_LINEAR, false);
    next.StartTransition(m_pSource, pOther, false);
    EXPECT_TRUE(next.IsRunning());
}

// The test deletes one dialog after two of ten steps. The transition has to notice this by its
// next step and then finish for the dialog that is left.
TEST_F(TransitionTest, ADialogDeletedWhileItsTransitionRunsEndsItCleanly)
{
    struct Case
    {
        const char* deleted;
    };
    const Case cases[] = {{"source"}, {"destination"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.deleted);
        m_pRoot->DeleteChildren();
        m_Log.clear();
        m_pSource = new CProbeComposite(m_Log, "source", m_pRoot.get(), 10, 20, 100, 50, 10);
        m_pDestination = new CProbeComposite(m_Log, "destination", m_pRoot.get(), 0, 0, 100, 50, 20);
        CGUIObject* pKept = std::string(c.deleted) == "source" ? static_cast<CGUIObject*>(m_pDestination) : m_pSource;

        CGUITransitionEnterLeave transition(160, CGUITransitionEnterLeave::ENTER_FROM_LEFT, TRANSITION_LINEAR, false);
        transition.StartTransition(m_pSource, m_pDestination, true);
        Run(32);
        // Deletes the dialog that is not kept. The transition is on the stack and gets no call
        // from the test about it.
        delete (pKept == m_pSource ? static_cast<CGUIObject*>(m_pDestination) : m_pSource);
        // Until the next step the address is not taken for a dialog in
        // transition any more.
        Run(16);
        EXPECT_FALSE(transition.IsRunning());
        EXPECT_FALSE(InputLocked());
        EXPECT_FALSE(CGUITransitionBase::IsInTransition(pKept));
        // Without its source, the destination is put straight onto its final x of 10 instead of
        // stopping on the way. Without its destination, the source is still deleted, as
        // StartTransition was told to.
        if (pKept == m_pDestination)
            EXPECT_EQ(m_pDestination->GetXPos(), 10.0f);
        else
            EXPECT_TRUE(WasDeleted("source"));
    }
}

TEST_F(TransitionTest, ATransitionDeletedWhileItRunsGivesTheInputAndItsDialogsBack)
{
    auto pTransition = std::make_unique<CGUITransitionEnterLeave>(160, CGUITransitionEnterLeave::ENTER_FROM_LEFT,
                                                                  TRANSITION_LINEAR, false);
    pTransition->StartTransition(m_pSource, m_pDestination, true);
    Run(32);
    // Destroyed after two of ten steps, the transition itself has to release the input and both
    // dialogs, as no further step will come.
    pTransition.reset();
    EXPECT_FALSE(InputLocked());
    EXPECT_FALSE(CGUITransitionBase::IsInTransition(m_pSource));
    EXPECT_FALSE(CGUITransitionBase::IsInTransition(m_pDestination));
    // This is longer than the 128 ms that were left. The deletion of the source is part of a
    // regular end and does not happen after the transition was destroyed.
    Run(160);
    EXPECT_FALSE(WasDeleted("source"));
}

// The source moves on by the eased distance, the destination one size behind
// it on the push side, the other coordinate of the destination unchanged.
TEST_F(TransitionTest, PushMovesBothDialogsTogether)
{
    struct Case
    {
        int iSubtype;
        float fSourceX, fSourceY, fDestinationX, fDestinationY;
    };
    // Half the time moves the source by half its size. For subtype 0 that is 10 + 50 = 60, with
    // the destination one width behind at 60 - 100 = -40 and its y still 0. For subtype 2 it is 20
    // + 25 = 45 and 45 - 50 = -5, with the destination's x still 0.
    const Case cases[] = {
        {0, 60, 20, -40, 0}, {1, -40, 20, 60, 0}, {2, 10, 45, 0, -5}, {3, 10, -5, 0, 45}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("subtype " + std::to_string(c.iSubtype));
        // The rows share one pair of dialogs. The transition before has hidden the source and
        // moved the destination, so both are put back to their starting state.
        m_pSource->SetInvisible(false);
        m_pSource->SetXPos(10);
        m_pSource->SetYPos(20);
        m_pDestination->SetXPos(0);
        m_pDestination->SetYPos(0);

        CGUITransitionPush transition(160, c.iSubtype, TRANSITION_LINEAR, false);
        transition.StartTransition(m_pSource, m_pDestination, false);
        // The destination stays hidden until the first step has given it a position.
        EXPECT_TRUE(m_pDestination->IsInvisible());
        Run(80);
        EXPECT_FALSE(m_pDestination->IsInvisible());
        EXPECT_EQ(m_pSource->GetXPos(), c.fSourceX);
        EXPECT_EQ(m_pSource->GetYPos(), c.fSourceY);
        EXPECT_EQ(m_pDestination->GetXPos(), c.fDestinationX);
        EXPECT_EQ(m_pDestination->GetYPos(), c.fDestinationY);
        Run(80);
        // The hidden source is put back where it started.
        EXPECT_EQ(m_pSource->GetXPos(), 10.0f);
        EXPECT_EQ(m_pSource->GetYPos(), 20.0f);
        EXPECT_TRUE(m_pSource->IsInvisible());
    }
}

// 1000 ms in steps of 16 ms; half the time is 500 ms.
TEST_F(TransitionTest, BlendFadeShowsTheDestinationOnlyInTheSecondHalf)
{
    CGUITransitionBlend transition(1000, CGUITransitionBlend::BLEND_FADE, TRANSITION_LINEAR, false);
    transition.StartTransition(m_pSource, m_pDestination, true);
    // The factors are set by the start itself, before the first step, so the destination cannot
    // show up at full strength.
    EXPECT_EQ(PlaneFactor(m_pSource), 255);
    EXPECT_EQ(PlaneFactor(m_pDestination), 0);

    Run(496); // ratio 0.496: 255 - 255 * 496 / 500 = 2.04
    EXPECT_EQ(PlaneFactor(m_pSource), 2);
    EXPECT_EQ(PlaneFactor(m_pDestination), 0);
    Run(16); // ratio 0.512: 255 * 12 / 500 = 6.12
    // The source keeps the last value of the first half and is not driven on to 0 in the second.
    EXPECT_EQ(PlaneFactor(m_pSource), 2);
    EXPECT_EQ(PlaneFactor(m_pDestination), 6);

    Run(496); // the step after 992 ms reaches the end
    EXPECT_FALSE(transition.IsRunning());
    // At the end the destination has to give its plane back, which shows in the cleared flag and
    // in plane ID 0.
    EXPECT_FALSE(m_pDestination->IsOwnPlaneUsed());
    EXPECT_EQ(m_pDestination->GetOwnPlaneID(), 0u);
    EXPECT_TRUE(WasDeleted("source"));
}

TEST_F(TransitionTest, SimpleBlendsFadeTheObjectsAlphaWithoutPlanes)
{
    CGUITransitionBlend transition(160, CGUITransitionBlend::BLEND_ONLY_SIMPLE, TRANSITION_LINEAR, false);
    transition.StartTransition(m_pSource, m_pDestination, false);
    // This subtype works on the alpha of the objects themselves, so it must not request planes for
    // the dialogs.
    EXPECT_FALSE(transition.GetUsePlanes());
    EXPECT_FALSE(m_pSource->IsOwnPlaneUsed());
    EXPECT_EQ(m_pDestination->GetAlpha(), 0);
    // Both values are cut off and not rounded, so each becomes 127 and together they give 254
    // instead of 255.
    Run(80); // 127.5 both ways
    EXPECT_EQ(m_pSource->GetAlpha(), 127);
    EXPECT_EQ(m_pDestination->GetAlpha(), 127);
    Run(80);
    EXPECT_EQ(m_pSource->GetAlpha(), 0);
    EXPECT_EQ(m_pDestination->GetAlpha(), 255);
}

TEST_F(TransitionTest, ShrinkKeepsCentresAndShowsTheDestinationOnlyAtTheEnd)
{
    CGUITransitionBlend transition(160, CGUITransitionBlend::BLEND_AND_SHRINK, TRANSITION_LINEAR, false);
    transition.StartTransition(m_pSource, m_pDestination, false);
    Run(80);
    // Source 100 x 50 at (10, 20) at half size, centred; the destination
    // grows to half its size around the centre of its own rectangle.
    EXPECT_EQ(m_pSource->GetRect().x1, 35.0f);
    EXPECT_EQ(m_pSource->GetRect().y1, 32.5f);
    EXPECT_EQ(m_pSource->GetWidth(), 50.0f);
    EXPECT_EQ(m_pSource->GetHeight(), 25.0f);
    EXPECT_EQ(m_pDestination->GetXPos(), 25.0f);
    EXPECT_EQ(m_pDestination->GetWidth(), 50.0f);
    // Halfway through, the size has changed but the plane factors are still those of the start:
    // the source is fully shown and the destination not at all.
    EXPECT_EQ(PlaneFactor(m_pSource), 255);
    EXPECT_EQ(PlaneFactor(m_pDestination), 0);
    Run(80);
    EXPECT_FALSE(m_pDestination->IsOwnPlaneUsed());
    // The shrinking is undone on the kept source, so it has its old place and size when it is used
    // again.
    EXPECT_EQ(m_pSource->GetXPos(), 10.0f);
    EXPECT_EQ(m_pSource->GetWidth(), 100.0f);
    EXPECT_EQ(m_pDestination->GetXPos(), 0.0f);
    EXPECT_EQ(m_pDestination->GetHeight(), 50.0f);
}

// A clockwise turn about the y axis over 160 ms: 36 degrees at 32 ms, 108 at
// 96 ms, where the destination is shown at 108 + 180.
TEST_F(TransitionTest, RotationSwapsTheDialogsAtNinetyDegrees)
{
    CGUITransitionRotation transition(160, CGUITransitionRotation::ROTATE_Y_AXIS_CW, TRANSITION_LINEAR, false);
    transition.StartTransition(m_pSource, m_pDestination, false);
    EXPECT_TRUE(m_pDestination->IsInvisible());
    Run(32);
    EXPECT_EQ(transition.GetCurrentObject(), m_pSource);
    // The turn covers 180 degrees in 160 ms: 180 * 32 / 160 = 36. The other axis must stay at 0.
    EXPECT_FLOAT_EQ(m_pSource->GetOwnBitmapPlane()->GetRotationY(), 36.0f);
    EXPECT_EQ(m_pSource->GetOwnBitmapPlane()->GetRotationX(), 0.0f);
    Run(64);
    EXPECT_EQ(transition.GetCurrentObject(), m_pDestination);
    // At 96 ms the angle is 108 degrees, past the swap at 90. The added 180 gives 288, so the
    // destination comes in from its edge and reaches 360, facing the front, when the turn ends.
    EXPECT_FLOAT_EQ(m_pDestination->GetOwnBitmapPlane()->GetRotationY(), 288.0f);
    EXPECT_FALSE(m_pDestination->IsInvisible());
    EXPECT_TRUE(m_pSource->IsInvisible());
    Run(64);
    EXPECT_FALSE(m_pSource->IsOwnPlaneUsed());
    EXPECT_FALSE(m_pDestination->IsOwnPlaneUsed());
    EXPECT_FALSE(m_pDestination->IsInvisible());
}

// With no duration there is no step at which the angle passes 90 degrees, so the end of the
// transition has to bring in the destination that the start has hidden.
TEST_F(TransitionTest, ARotationWithoutTimeStillShowsTheDestination)
{
    CGUITransitionRotation transition(0, CGUITransitionRotation::ROTATE_X_AXIS_CCW, TRANSITION_LINEAR, false);
    transition.StartTransition(m_pSource, m_pDestination, false);
    Run(16);
    EXPECT_FALSE(transition.IsRunning());
    EXPECT_FALSE(m_pDestination->IsInvisible());
}

// About 21 steps; the rate is held between 1 and 1000 steps per second so
// that every duration steps and ends.
TEST_F(TransitionTest, DissolveStepsAboutTwentyOneTimesAndAlwaysEnds)
{
    struct Case
    {
        unsigned uiDuration;
        unsigned uiFrameRate;
        unsigned uiInterval;
    };
    // The rate is 21 steps spread over the duration: 21 * 1000 / 100 = 210 per second, and 1000 /
    // 210 is cut to an interval of 4 ms. For 10 ms the result of 2100 is held at 1000, and for
    // 30000 ms the result of 0.7 is raised to 1, which gives an interval of 1000 ms.
    const Case cases[] = {{1000, 21, 47}, {100, 210, 4}, {0, 1000, 1}, {10, 1000, 1}, {30000, 1, 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("duration " + std::to_string(c.uiDuration));
        CGUIObject* pTarget = new CProbeComposite(m_Log, "target", m_pRoot.get(), 0, 0, 100, 50);
        CGUITransitionDissolve transition(c.uiDuration, false);
        EXPECT_EQ(transition.GetFrameRate(), c.uiFrameRate);
        EXPECT_EQ(transition.GetStepInterval(), c.uiInterval);
        transition.StartTransition(nullptr, pTarget, false);
        // One interval more than the duration, because the end is noticed on a step and the
        // intervals need not divide the duration evenly.
        Run(c.uiDuration + c.uiInterval);
        EXPECT_FALSE(transition.IsRunning());
        EXPECT_FALSE(InputLocked());
        delete pTarget;
    }
}

TEST_F(TransitionTest, DissolveRevealsTheDestinationFromTheTopLeftCell)
{
    CGUITransitionDissolve transition(1000, false);
    transition.StartTransition(m_pSource, m_pDestination, false);
    // The destination is moved out of sight through its position, at FLT_MAX, and not by hiding
    // it.
    EXPECT_EQ(m_pDestination->GetXPos(), FLT_MAX);

    // Clears what the start has invalidated, so that the count below covers the first step alone.
    m_Gfx.ClearInvalidatedAreas();
    Run(47); // the swap, without any repaint
    // The two dialogs change roles: now the source is parked at FLT_MAX and the destination has
    // its own position again.
    EXPECT_EQ(m_pSource->GetXPos(), FLT_MAX);
    EXPECT_EQ(m_pDestination->GetXPos(), 0.0f);
    EXPECT_EQ(m_Gfx.GetInvalidatedAreas().GetCount(), 0u);

    // Cells of 10 x 5: the seed's neighbours come first, the seed with the
    // next ring.
    Run(47);
    EXPECT_TRUE(transition.IsCellRevealed(1, 0));
    EXPECT_TRUE(transition.IsCellRevealed(0, 1));
    EXPECT_FALSE(transition.IsCellRevealed(0, 0));
    EXPECT_FALSE(transition.IsCellRevealed(1, 1));
    // Cell (1, 0) covers x 10 to 20 and y 0 to 5, so the first index is the column. Only cells
    // that were just revealed may be repainted, which is why the area of cell (1, 1) must not be
    // in the list.
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(10, 0, 20, 5)));
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(0, 5, 10, 10)));
    EXPECT_FALSE(m_Gfx.IsInvalidated(CGUIRect(10, 5, 20, 10)));
    Run(47);
    // These cells are the seed and the ones two steps away from it, counted along rows and
    // columns. Cell (2, 1) is three steps away and has to wait for the next ring.
    for (auto [i, j] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{1, 1}, std::pair{0, 2}})
        EXPECT_TRUE(transition.IsCellRevealed(i, j)) << i << "," << j;
    EXPECT_FALSE(transition.IsCellRevealed(2, 1));

    Run(1000);
    EXPECT_FALSE(transition.IsRunning());
    // Cells of 10 x 5 divide the 100 x 50 dialog into ten columns and ten rows, so (9, 9) is the
    // corner farthest from the seed.
    EXPECT_TRUE(transition.IsCellRevealed(9, 9));
    // Both dialogs have to be back at their own positions; a source left at FLT_MAX could not be
    // seen when it is shown again.
    EXPECT_EQ(m_pSource->GetXPos(), 10.0f);
    EXPECT_EQ(m_pDestination->GetXPos(), 0.0f);
}

} // namespace
