/*
 * Runs the animation kinds on an object under simulated time and checks what they do to its
 * position, size, alpha and visibility, then checks their XML form. A timing test builds an
 * animation, attaches and starts it through the fixture, advances the time with Run and reads the
 * object back. A stream test turns an animation into text, or assembles the text of an older
 * version by hand, and passes it to the factory manager, which needs the standard factory that the
 * fixture registers. Registry, command queue and animation list are shared state, so the fixture
 * tidies up around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationBlinking.h"
#include "CGUIAnimationMove.h"
#include "CGUIAnimationMoveInOut.h"
#include "CGUIAnimationSize.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUIAnimationTrigger.h"
#include "CGUICommandHandler.h"
#include "CGUIEasing.h"
#include "CGUIFactoryManager.h"
#include "CGUIQuitCmd.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "PartStreamTestSupport.h"
#include "commands/CommandTestSupport.h"

namespace
{

// A linear curve keeps expected values easy to work out: after half the duration a property is
// halfway between start and target.
constexpr int ANIMATION_LINEAR = CGUIEasing::EASE_LINEAR;

// An object of 100 x 50 at (20, 10) in a parent of 300 x 200.
class StandardAnimationTest : public AnimationTestBase
{
protected:
    // The parent already exists here, because member initialisers run before the constructor's
    // body. The factory manager is dropped before the factory is added, so factories registered
    // earlier do not take part in building animations.
    StandardAnimationTest()
    {
        m_pObject = Leaf("object", m_pParent.get(), 20, 10, 100, 50);
        Registry()->DeleteFactoryManager();
        Registry()->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    }
    // Commands still queued are removed because the recording ones write to a log that lives in
    // the test's body and is gone by now.
    ~StandardAnimationTest() override
    {
        Registry()->GetCommandHandler()->RemoveAllCommands();
        Registry()->DeleteFactoryManager();
    }

    // Starts the animation on the object and runs it for the milliseconds.
    template <typename TAnimation>
    TAnimation* Start(TAnimation* pAnimation, unsigned uiRunFor = 0)
    {
        // The object is attached before the start, so it is there when the animation applies its
        // first values. This also replaces the null object that most tests pass to the
        // constructor. The same pointer is returned, so a test can create and start an animation
        // in one expression.
        pAnimation->SetAnimatedObject(m_pObject);
        pAnimation->StartAnimation();
        Run(uiRunFor);
        return pAnimation;
    }

    // The animation written with its class ID and read back through the
    // factory manager, as the animations file does.
    CGUIAnimation* Reload(CGUIAnimation& animation) { return Read(WritePart(animation, true)); }
    // The load call takes no reader, so the local one must have its file set while the call runs.
    // The caller gets a plain pointer; the animation that was read also appears in the handler's
    // list, where the round trip test looks for its trigger.
    CGUIAnimation* Read(const std::string& block)
    {
        CInputFile input(block);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        CGUIAnimation* pRead = nullptr;
        // The file is detached on both paths before the input is destroyed. Rethrowing lets a test
        // for refused blocks see the original exception.
        try
        {
            pRead = Registry()->GetFactoryManager()->LoadAnimationFromStream();
        }
        catch (...)
        {
            reader.ClearStreamingFile();
            throw;
        }
        reader.ClearStreamingFile();
        return pRead;
    }

    // Its size sets the right and bottom edges that the sliding tests expect, 300 and 200.
    std::unique_ptr<CProbeComposite> m_pParent = MakeRoot("parent", 0, 0, 300, 200);
    // Created under the parent by the constructor; the tests use it but do not delete it.
    CGUIObject* m_pObject = nullptr;
};

// Puts one element on a line of its own. The value goes in as it is, without escaping, so callers
// pass plain numbers and words.
std::string Xml(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

// The animation part of a block: ID 4, step 20, duration 1000, no object.
std::string AnimationPart()
{
    // The version line stands before the group and not inside it. These values are fixed, so an
    // animation compared with this text must be set up with the same ID, step and duration.
    return Xml("ClassVersion", "2") + "<GUIAnimation>\n" + Xml("AnimationID", "4") + Xml("StepTime", "20") +
           Xml("Duration", "1000") + Xml("AnimatedObject", "0") + Xml("DeleteAfterFinish", "false") +
           "</GUIAnimation>\n";
}

// Builds a whole block: class ID and version, then the body. Normally the animation part comes
// first and the fields follow in an inner group with the same tag as the outer one. With
// bBasePartFirst false, the fields come first without a group of their own, the layout used for
// version 1 of blinking.
std::string KindBlock(const char* tag, int iClassID, int iVersion, const std::string& fields,
                      bool bBasePartFirst = true)
{
    const std::string body = bBasePartFirst ? AnimationPart() + "<" + tag + ">\n" + fields + "</" + tag + ">\n"
                                            : fields + AnimationPart();
    return std::string("<") + tag + ">\n" + Xml("AnimationClassID", std::to_string(iClassID)) +
           Xml("ClassVersion", std::to_string(iVersion)) + body + "</" + tag + ">\n";
}

// Calls the factory directly, without the manager. The IDs -1 to -7 give an animation, while the
// neighbours -8 and 0 and the positive 1 give null.
TEST_F(StandardAnimationTest, TheStandardFactoryBuildsEveryKindByItsClassID)
{
    struct Case
    {
        Qo_Int32 iClassID;
        const char* tag; // null: no animation
    };
    const Case cases[] = {
        {-1, "GUIAnimationMove"},     {-2, "GUIAnimationSize"},          {-3, "GUIAnimationMoveInOut"},
        {-4, "GUIAnimationBlinking"}, {-5, "GUIAnimationStdGUIObject"}, {-6, "GUIAnimationAttribute"},
        {-7, "GUIAnimationTrigger"},  {-8, nullptr},                     {0, nullptr},
        {1, nullptr},
    };
    CGUIStandardFactory factory;
    for (const Case& c : cases)
    {
        // The test owns what the factory returns. A missing animation is compared as the text
        // "null", so no null pointer is followed.
        std::unique_ptr<CGUIAnimation> pAnimation(factory.CreateAnimation(c.iClassID));
        EXPECT_EQ(pAnimation ? Utf8(pAnimation->GetTagName()) : std::string("null"), c.tag ? c.tag : "null")
            << c.iClassID;
    }
}

// --- move ----------------------------------------------------------------------------------------

TEST_F(StandardAnimationTest, AMoveFollowsItsCurveOnEveryAxisThatHasOne)
{
    // The y axis has easing 0, so its start 5 and target 80 must not reach the object, which stays
    // at y = 10.
    auto* pMove =
        Start(new CGUIAnimationMove(nullptr, ANIMATION_LINEAR, 0, 0.0f, 5.0f, 100.0f, 80.0f, 1000, false, 20));
    // The move begins at its start values.
    EXPECT_EQ(m_pObject->GetXPos(), 0.0f);
    EXPECT_EQ(m_pObject->GetYPos(), 10.0f);
    // With a linear curve x is 100 * t / 1000 = t / 10, so 500 ms gives 50. ASSERT ends the test
    // at the first wrong step instead of repeating the failure for the rest of the run.
    for (unsigned t = 20; t <= 1000; t += 20)
    {
        Run(20);
        ASSERT_NEAR(m_pObject->GetXPos(), t / 10.0f, 1e-3f) << t;
        ASSERT_EQ(m_pObject->GetYPos(), 10.0f) << t;
    }
    EXPECT_FALSE(pMove->IsAnimating());
    EXPECT_EQ(m_pObject->GetXPos(), 100.0f);
}

// The flag before the step time makes the move take its start from the object, so 20 and 10
// replace the zeros passed in. This happens in the constructor, which therefore needs the object
// itself. After 50 of 100 ms, x is 20 + 200 / 2 = 120 and y is 10 + 100 / 2 = 60.
TEST_F(StandardAnimationTest, AMoveCanStartWhereItsObjectStands)
{
    auto* pMove =
        new CGUIAnimationMove(m_pObject, ANIMATION_LINEAR, ANIMATION_LINEAR, 0.0f, 0.0f, 220.0f, 110.0f, 100, true, 10);
    EXPECT_EQ(pMove->GetAnimatedAttribute(0).GetStartValue(), 20.0f);
    EXPECT_EQ(pMove->GetAnimatedAttribute(1).GetStartValue(), 10.0f);
    Start(pMove, 50);
    EXPECT_NEAR(m_pObject->GetXPos(), 120.0f, 1e-3f);
    EXPECT_NEAR(m_pObject->GetYPos(), 60.0f, 1e-3f);
}

// An animation may run with no object, so each kind has to cope with a null pointer in its start,
// its steps and its end.
TEST_F(StandardAnimationTest, AnyKindWithoutObjectRunsAndFinishes)
{
    std::vector<CGUIAnimation*> animations = {
        new CGUIAnimationMove(nullptr, ANIMATION_LINEAR, ANIMATION_LINEAR, 0, 0, 1, 1, 40, false, 20),
        new CGUIAnimationSize(nullptr, ANIMATION_LINEAR, ANIMATION_LINEAR, 0, 0, 1, 1, true, 40, 20),
        new CGUIAnimationMoveInOut(),
        new CGUIAnimationBlinking(),
        new CGUIAnimationStdGUIObject(),
        new CGUIAnimationAttribute(nullptr, 40, 4, ANIMATION_LINEAR, 0, 1),
        new CGUIAnimationTrigger(),
    };
    for (CGUIAnimation* pAnimation : animations)
    {
        // Gives all kinds the same timing, whatever their constructors set, so that two steps of
        // 20 ms finish them together.
        pAnimation->SetDuration(40);
        pAnimation->SetStepTime(20);
        pAnimation->StartAnimation();
    }
    Run(40);
    // The pointers are still used after the finish, which relies on these animations not deleting
    // themselves when they are done.
    for (CGUIAnimation* pAnimation : animations)
        EXPECT_FALSE(pAnimation->IsAnimating()) << Utf8(pAnimation->GetTagName());
}

// --- size ----------------------------------------------------------------------------------------

TEST_F(StandardAnimationTest, ASizeWithKeepCentreKeepsTheCentreWhereItIs)
{
    // The centre starts at 20 + 100 / 2 = 70 and 10 + 50 / 2 = 35. To hold it there, the position
    // must move back by half of the growth: at width 200 the object stands at x = -30.
    auto* pSize = Start(new CGUIAnimationSize(nullptr, ANIMATION_LINEAR, ANIMATION_LINEAR, 100.0f, 50.0f, 200.0f,
                                              150.0f, true, 1000, 50));
    for (unsigned t = 50; t <= 1000; t += 50)
    {
        Run(50);
        ASSERT_NEAR(m_pObject->GetWidth(), 100.0f + t / 10.0f, 1e-3f) << t;
        ASSERT_NEAR(m_pObject->GetXPos() + m_pObject->GetWidth() / 2, 70.0f, 1e-3f) << t;
        ASSERT_NEAR(m_pObject->GetYPos() + m_pObject->GetHeight() / 2, 35.0f, 1e-3f) << t;
    }
    EXPECT_FALSE(pSize->IsAnimating());
}

TEST_F(StandardAnimationTest, ASizeWithoutKeepCentreLeavesThePositionAndSkipsAxesWithoutCurve)
{
    // The width has easing 0, so it stays at 100 although 0 and 500 are given. The height runs
    // from 0 to 150 and is 75 after half the time.
    Start(new CGUIAnimationSize(nullptr, 0, ANIMATION_LINEAR, 0.0f, 0.0f, 500.0f, 150.0f, false, 100, 10), 50);
    EXPECT_EQ(m_pObject->GetWidth(), 100.0f);
    EXPECT_NEAR(m_pObject->GetHeight(), 75.0f, 1e-3f);
    EXPECT_EQ(m_pObject->GetXPos(), 20.0f);
    EXPECT_EQ(m_pObject->GetYPos(), 10.0f);
}

// --- move in and out -----------------------------------------------------------------------------

TEST_F(StandardAnimationTest, MovingOutSlidesToTheEdgeAndHidesTheObjectAtTheEnd)
{
    // The object ends just outside its parent: at the parent's width 300 or height 200, or at
    // minus its own width 100 or height 50. Halfway to the right is (20 + 300) / 2 = 160. Both
    // axes have a curve, yet the direction alone decides which one moves.
    struct Case
    {
        int iDirection;
        float fHalfX; // position at half the duration
        float fHalfY;
        float fEndX;
        float fEndY;
    };
    const Case cases[] = {
        {CGUIAnimationMoveInOut::MOVE_RIGHT, 160.0f, 10.0f, 300.0f, 10.0f},
        {CGUIAnimationMoveInOut::MOVE_LEFT, -40.0f, 10.0f, -100.0f, 10.0f},
        {CGUIAnimationMoveInOut::MOVE_TOP, 20.0f, -20.0f, 20.0f, -50.0f},
        {CGUIAnimationMoveInOut::MOVE_BOTTOM, 20.0f, 105.0f, 20.0f, 200.0f},
    };
    for (const Case& c : cases)
    {
        // The previous case left the object outside its parent and hidden, so its place is
        // restored first. It is hidden on purpose, so the check at half time proves that a running
        // move shows it.
        m_pObject->SetXPos(20.0f);
        m_pObject->SetYPos(10.0f);
        m_pObject->SetInvisible(true);
        auto* pMove = new CGUIAnimationMoveInOut();
        pMove->SetDirection(c.iDirection);
        pMove->SetEasingTypes(ANIMATION_LINEAR, ANIMATION_LINEAR);
        pMove->SetMoveOut(true);
        pMove->SetDuration(1000);
        pMove->SetStepTime(10);
        Start(pMove, 500);
        EXPECT_FALSE(m_pObject->IsInvisible()) << c.iDirection;
        EXPECT_NEAR(m_pObject->GetXPos(), c.fHalfX, 1e-3f) << c.iDirection;
        EXPECT_NEAR(m_pObject->GetYPos(), c.fHalfY, 1e-3f) << c.iDirection;
        Run(500);
        EXPECT_NEAR(m_pObject->GetXPos(), c.fEndX, 1e-3f) << c.iDirection;
        EXPECT_NEAR(m_pObject->GetYPos(), c.fEndY, 1e-3f) << c.iDirection;
        EXPECT_TRUE(m_pObject->IsInvisible()) << c.iDirection;
        delete pMove;
    }
}

// Without SetMoveOut the object slides in. It comes from the parent's right edge at 300 and heads
// for the place where it stood, 20. One step of 10 ms covers a hundredth of those 280 units, which
// leaves it at 297.2.
TEST_F(StandardAnimationTest, MovingInSlidesFromTheEdgeAndStaysVisible)
{
    auto* pMove = new CGUIAnimationMoveInOut();
    pMove->SetDirection(CGUIAnimationMoveInOut::MOVE_RIGHT);
    pMove->SetEasingTypes(ANIMATION_LINEAR, 0);
    pMove->SetDuration(1000);
    pMove->SetStepTime(10);
    Start(pMove, 10);
    EXPECT_NEAR(m_pObject->GetXPos(), 297.2f, 1e-3f);
    Run(990);
    EXPECT_NEAR(m_pObject->GetXPos(), 20.0f, 1e-3f);
    EXPECT_FALSE(m_pObject->IsInvisible());
}

// Hiding belongs to the end of the animation and not to reaching the edge: the stop comes after
// 100 of 1000 ms, and the object is hidden all the same.
TEST_F(StandardAnimationTest, AMoveOutStoppedByHandHidesTheObject)
{
    auto* pMove = new CGUIAnimationMoveInOut();
    pMove->SetEasingTypes(0, ANIMATION_LINEAR);
    pMove->SetMoveOut(true);
    pMove->SetDuration(1000);
    Start(pMove, 100);
    pMove->StopAnimation();
    EXPECT_TRUE(m_pObject->IsInvisible());
}

// These two edges come from the parent's size. With no parent there is nothing to slide to, so the
// object keeps its place. Top and left are not listed because they depend on the object's own
// size.
TEST_F(StandardAnimationTest, WithoutParentTheBottomAndRightEdgesStay)
{
    auto pLone = std::make_unique<CProbeObject>(m_Log, "lone", nullptr, 5, 6, 10, 10);
    for (int iDirection : {CGUIAnimationMoveInOut::MOVE_BOTTOM, CGUIAnimationMoveInOut::MOVE_RIGHT})
    {
        auto* pMove = new CGUIAnimationMoveInOut();
        pMove->SetDirection(iDirection);
        pMove->SetEasingTypes(ANIMATION_LINEAR, ANIMATION_LINEAR);
        pMove->SetMoveOut(true);
        pMove->SetDuration(100);
        pMove->SetAnimatedObject(pLone.get());
        pMove->StartAnimation();
        Run(100);
        EXPECT_EQ(pLone->GetXPos(), 5.0f) << iDirection;
        EXPECT_EQ(pLone->GetYPos(), 6.0f) << iDirection;
    }
}

// --- blinking ------------------------------------------------------------------------------------

TEST_F(StandardAnimationTest, BlinkingShowsTheObjectForTheOnTimeOfEveryPeriod)
{
    // The period is 300 + 200 = 500 ms. The object shows for phases 0 to 300 inclusive and is
    // hidden from 301 to 499; at 500 the phase is 0 again. A step of 1 ms makes every phase
    // visible to the test.
    auto* pBlinking = new CGUIAnimationBlinking();
    pBlinking->SetTimes(300, 200);
    pBlinking->SetDuration(5000);
    pBlinking->SetStepTime(1);
    Start(pBlinking);
    for (unsigned t = 1; t < 2000; ++t)
    {
        Run(1);
        const unsigned uiPhase = t % 500;
        ASSERT_EQ(m_pObject->IsInvisible(), uiPhase > 300) << t;
    }
    // The loop ends at 1999 ms, phase 499, with the object hidden, so this check shows that
    // stopping brings it back.
    pBlinking->StopAnimation();
    EXPECT_FALSE(m_pObject->IsInvisible());
}

// No times are set, so the period is empty. A remainder by zero is undefined, so this case cannot
// go through the usual phase calculation; the object stays visible and the animation still ends on
// time.
TEST_F(StandardAnimationTest, BlinkingWithAnEmptyPeriodStaysVisible)
{
    auto* pBlinking = new CGUIAnimationBlinking();
    pBlinking->SetDuration(100);
    pBlinking->SetStepTime(10);
    Start(pBlinking, 50);
    EXPECT_FALSE(m_pObject->IsInvisible());
    Run(50);
    EXPECT_FALSE(pBlinking->IsAnimating());
}

// The period of 110 ms is longer than the duration. At 40 ms the phase is past the on time of 10
// and the object is hidden; the finish at 50 ms falls in the same off phase but must leave it
// visible.
TEST_F(StandardAnimationTest, BlinkingEndsVisibleWhenItFinishesInTheOffPhase)
{
    auto* pBlinking = new CGUIAnimationBlinking();
    pBlinking->SetTimes(10, 100);
    pBlinking->SetDuration(50);
    pBlinking->SetStepTime(10);
    Start(pBlinking, 40);
    EXPECT_TRUE(m_pObject->IsInvisible());
    Run(10);
    EXPECT_FALSE(m_pObject->IsInvisible());
}

// --- standard object and attribute ---------------------------------------------------------------

TEST_F(StandardAnimationTest, AStandardObjectAnimationDrivesEveryEnabledProperty)
{
    // The indices stand for x, y, width, height and alpha, in that order. All five are enabled by
    // default and run linearly from 0, so after 500 of 1000 ms each property has half of its
    // target.
    auto* pAnimation = new CGUIAnimationStdGUIObject();
    const float targets[] = {120.0f, 70.0f, 200.0f, 150.0f, 255.0f};
    for (unsigned i = 0; i < 5; ++i)
        pAnimation->GetAnimatedAttribute(i).SetTargetValue(targets[i]);
    pAnimation->SetDuration(1000);
    pAnimation->SetStepTime(10);
    Start(pAnimation, 500);
    EXPECT_NEAR(m_pObject->GetXPos(), 60.0f, 1e-3f);
    EXPECT_NEAR(m_pObject->GetYPos(), 35.0f, 1e-3f);
    EXPECT_NEAR(m_pObject->GetWidth(), 100.0f, 1e-3f);
    EXPECT_NEAR(m_pObject->GetHeight(), 75.0f, 1e-3f);
    // 127.5 truncated.
    EXPECT_EQ(m_pObject->GetAlpha(), 127);
}

// Here a missing curve means something other than in a move: the enabled property is set to its
// start value 33 and held there, while a move leaves such an axis alone. The disabled properties
// keep what the object had.
TEST_F(StandardAnimationTest, AStandardObjectPropertyWithoutCurveHoldsItsStartAndDisabledOnesStay)
{
    auto* pAnimation = new CGUIAnimationStdGUIObject();
    for (unsigned i = 0; i < 5; ++i)
        pAnimation->SetEnabled(i, false);
    pAnimation->SetEnabled(1, true);
    pAnimation->GetAnimatedAttribute(1).SetEasingType(CGUIEasing::EASE_NONE);
    pAnimation->GetAnimatedAttribute(1).SetStartValue(33.0f);
    pAnimation->GetAnimatedAttribute(1).SetTargetValue(99.0f);
    pAnimation->SetDuration(1000);
    Start(pAnimation, 500);
    EXPECT_EQ(m_pObject->GetYPos(), 33.0f);
    EXPECT_EQ(m_pObject->GetXPos(), 20.0f);
    EXPECT_EQ(m_pObject->GetWidth(), 100.0f);
    EXPECT_EQ(m_pObject->GetAlpha(), 255);
}

TEST_F(StandardAnimationTest, AStandardObjectAnimationWithNothingEnabledStillInvalidates)
{
    auto* pAnimation = new CGUIAnimationStdGUIObject();
    for (unsigned i = 0; i < 5; ++i)
        pAnimation->SetEnabled(i, false);
    pAnimation->SetDuration(1000);
    pAnimation->SetStepTime(10);
    Start(pAnimation);
    // The geometry is brought up to date and earlier invalidations are cleared, so the area found
    // below can only come from the single step that follows.
    m_pParent->UpdateGeometry();
    m_Gfx.ClearInvalidatedAreas();
    Run(10);
    EXPECT_TRUE(m_Gfx.IsInvalidated(m_pObject->GetCurrentAbsRect()));
    EXPECT_EQ(m_pObject->GetXPos(), 20.0f);
}

// Targets 0 to 4 choose x, y, width, height and alpha; 7 names no property and changes nothing.
// After 60 of 100 ms a run from 0 to 100 stands at 60.
TEST_F(StandardAnimationTest, AnAttributeAnimationDrivesTheChosenProperty)
{
    struct Case
    {
        int iTarget;
        float fX, fY, fWidth, fHeight;
        int iAlpha;
    };
    const Case cases[] = {
        {0, 60.0f, 10.0f, 100.0f, 50.0f, 255},
        {1, 20.0f, 60.0f, 100.0f, 50.0f, 255},
        {2, 20.0f, 10.0f, 60.0f, 50.0f, 255},
        {3, 20.0f, 10.0f, 100.0f, 60.0f, 255},
        {4, 20.0f, 10.0f, 100.0f, 50.0f, 60},
        {7, 20.0f, 10.0f, 100.0f, 50.0f, 255},
    };
    for (const Case& c : cases)
    {
        // Each case changes one property, so all five are put back before the next one.
        m_pObject->SetXPos(20.0f);
        m_pObject->SetYPos(10.0f);
        m_pObject->SetWidth(100.0f);
        m_pObject->SetHeight(50.0f);
        m_pObject->SetAlpha(255);
        auto* pAnimation = new CGUIAnimationAttribute(nullptr, 100, c.iTarget, ANIMATION_LINEAR, 0.0f, 100.0f);
        // The constructor takes no step time, so this checks the one it sets itself.
        EXPECT_EQ(pAnimation->GetStepTime(), 10u);
        Start(pAnimation, 60);
        EXPECT_NEAR(m_pObject->GetXPos(), c.fX, 1e-3f) << c.iTarget;
        EXPECT_NEAR(m_pObject->GetYPos(), c.fY, 1e-3f) << c.iTarget;
        EXPECT_NEAR(m_pObject->GetWidth(), c.fWidth, 1e-3f) << c.iTarget;
        EXPECT_NEAR(m_pObject->GetHeight(), c.fHeight, 1e-3f) << c.iTarget;
        EXPECT_EQ(m_pObject->GetAlpha(), c.iAlpha) << c.iTarget;
        // The run is unfinished at 60 of 100 ms. Without the delete it would go on driving the
        // object during the next case.
        delete pAnimation;
    }
}

// The object is hidden by hand at 20 ms and must be visible once the animation has finished at 100
// ms.
TEST_F(StandardAnimationTest, AnAttributeAnimationLeavesItsObjectVisible)
{
    auto* pAnimation = new CGUIAnimationAttribute(nullptr, 100, 4, ANIMATION_LINEAR, 0.0f, 255.0f);
    Start(pAnimation, 20);
    m_pObject->SetInvisible(true);
    Run(80);
    EXPECT_FALSE(m_pObject->IsInvisible());
}

// The value loses its fraction and then all but its low byte: 300 is 256 + 44 and gives 44, while
// -1.5 becomes -1 and gives 255. The value 1e20 does not fit an integer, where a plain cast has no
// defined result, and 0 is expected.
TEST_F(StandardAnimationTest, AlphaTakesTheLowByteOfTheTruncatedValue)
{
    struct Case
    {
        float fValue;
        int iAlpha;
    };
    const Case cases[] = {{300.0f, 44}, {-1.5f, 255}, {99.9f, 99}, {1e20f, 0}};
    for (const Case& c : cases)
    {
        // Start and target are equal, so the value does not depend on how far the curve has run.
        auto* pAnimation = new CGUIAnimationAttribute(nullptr, 10, 4, ANIMATION_LINEAR, c.fValue, c.fValue);
        Start(pAnimation, 10);
        EXPECT_EQ(m_pObject->GetAlpha(), c.iAlpha) << c.fValue;
        delete pAnimation;
    }
}

// --- trigger -------------------------------------------------------------------------------------

TEST_F(StandardAnimationTest, ATriggerQueuesItsCommandOnItsFirstStep)
{
    // The first step comes after 30 ms, so nothing may happen at 29. That one step also ends the
    // trigger, and the observer hears of the start, the stop and the finish.
    RunLog log;
    auto* pTrigger = new CGUIAnimationTrigger();
    pTrigger->SetCommand(CommandPtr(new CRecordingCmd("command", log)));
    pTrigger->SetStepTime(30);
    CRecordingAnimationObserver observer("obs", m_Journal);
    pTrigger->AddObserver(&observer);
    Start(pTrigger, 29);
    // A queued command runs when the handler processes its queue, so the empty log means something
    // only after this call.
    Registry()->GetCommandHandler()->Process();
    EXPECT_TRUE(log.empty());
    Run(1);
    EXPECT_EQ(m_Journal, (Journal{"obs started 1", "obs stopped 1", "obs finished 1"}));
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(log, RunLog{"command"});
}

// Stopping counts as an end and queues the command, while destroying a running trigger drops it. A
// trigger without a command simply ends.
TEST_F(StandardAnimationTest, ATriggerStoppedEarlyQueuesItsCommandButADestroyedOneDoesNot)
{
    RunLog log;
    auto* pStopped = new CGUIAnimationTrigger();
    pStopped->SetCommand(CommandPtr(new CRecordingCmd("stopped", log)));
    auto* pDestroyed = new CGUIAnimationTrigger();
    pDestroyed->SetCommand(CommandPtr(new CRecordingCmd("destroyed", log)));
    auto* pEmpty = new CGUIAnimationTrigger();
    Start(pStopped);
    Start(pDestroyed);
    Start(pEmpty);
    pStopped->StopAnimation();
    delete pDestroyed;
    Run(100);
    EXPECT_FALSE(pEmpty->IsAnimating());
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(log, RunLog{"stopped"});
}

// --- streams -------------------------------------------------------------------------------------

TEST_F(StandardAnimationTest, EveryKindReadsBackWhatItWrote)
{
    // The values within each animation mostly differ from one another, so fields that are swapped
    // between writing and reading change the text.
    auto* pMove = new CGUIAnimationMove(nullptr, 3, 7, 1.5f, 2.5f, 10.0f, 20.0f, 600, false, 15);
    auto* pSize = new CGUIAnimationSize(nullptr, 4, 8, 11.0f, 12.0f, 13.0f, 14.0f, true, 700, 25);
    auto* pInOut = new CGUIAnimationMoveInOut();
    pInOut->SetDirection(CGUIAnimationMoveInOut::MOVE_LEFT);
    pInOut->SetEasingTypes(5, 6);
    pInOut->SetMoveOut(true);
    auto* pBlinking = new CGUIAnimationBlinking();
    pBlinking->SetTimes(300, 200);
    auto* pStd = new CGUIAnimationStdGUIObject();
    pStd->SetEnabled(2, false);
    pStd->GetAnimatedAttribute(3) = CGUIAnimatedAttribute(3, 9, 1.0f, 2.0f);
    auto* pAttribute = new CGUIAnimationAttribute(nullptr, 800, 4, 12, 0.5f, 0.25f);
    auto* pTrigger = new CGUIAnimationTrigger();
    pTrigger->SetCommand(CommandPtr(new CGUIQuitCmd()));
    pTrigger->SetDuration(55);

    for (CGUIAnimation* pOriginal : std::vector<CGUIAnimation*>{pMove, pSize, pInOut, pBlinking, pStd, pAttribute,
                                                                pTrigger})
    {
        const std::string text = WritePart(*pOriginal, true);
        CGUIAnimation* pRead = Read(text);
        ASSERT_NE(pRead, nullptr) << text;
        EXPECT_EQ(Utf8(pRead->GetTagName()), Utf8(pOriginal->GetTagName()));
        EXPECT_EQ(pRead->GetAnimationID(), pOriginal->GetAnimationID());
        // For the other kinds, writing the copy again must give the same text, which compares
        // every written field at once. The trigger is left out because its duration of 55 does not
        // come back.
        if (pOriginal != pTrigger)
        {
            EXPECT_EQ(WritePart(*pRead, true), text);
        }
    }
    // The trigger is the last one read, so it is the last entry in the handler's list.
    auto* pReadTrigger = dynamic_cast<CGUIAnimationTrigger*>(Handler().GetAnimationList().GetLast());
    ASSERT_NE(pReadTrigger, nullptr);
    EXPECT_NE(dynamic_cast<CGUIQuitCmd*>(pReadTrigger->GetCommand().Get()), nullptr);
    // A read trigger has no duration of its own.
    EXPECT_EQ(pReadTrigger->GetDuration(), 0u);
}

// The ID, step time and duration match those fixed in AnimationPart, so the whole text can be
// compared. Version 3 has one group for each axis; version 2, read further down, lists the same
// values flat.
TEST_F(StandardAnimationTest, AMoveWritesItsAxesInGroups)
{
    auto* pMove = new CGUIAnimationMove(nullptr, 3, 7, 1.5f, 2.5f, 10.0f, 20.0f, 1000, false, 20);
    pMove->SetAnimationID(4);
    EXPECT_EQ(WritePart(*pMove, true),
              KindBlock("GUIAnimationMove", -1, 3,
                        "<XPosition>\n" + Xml("EasingType", "3") + Xml("StartPos", "1.500000") +
                            Xml("TargetPos", "10.000000") + "</XPosition>\n<YPosition>\n" + Xml("EasingType", "7") +
                            Xml("StartPos", "2.500000") + Xml("TargetPos", "20.000000") + "</YPosition>\n"));
}

// The attributes of a read animation as "<target>:<easing>:<start>:<target value>".
std::string Entries(CGUIAnimation* pAnimation)
{
    // The start and target values are cut to whole numbers to keep the text short. An animation
    // without attributes gives an empty string.
    std::string text;
    for (unsigned i = 0; i < pAnimation->GetNofAnimatedAttributes(); ++i)
    {
        const CGUIAnimatedAttribute& entry = pAnimation->GetAnimatedAttribute(i);
        text += (text.empty() ? "" : " ") + std::to_string(entry.GetTargetAttribute()) + ":" +
                std::to_string(entry.GetEasingType()) + ":" +
                std::to_string(static_cast<int>(entry.GetStartValue())) + ":" +
                std::to_string(static_cast<int>(entry.GetTargetValue()));
    }
    return text;
}

// The numbers in a block differ from one another, so a field read in the wrong order shows up in
// the entries. Size 3 lists all width fields before the height fields, while size 2 alternates
// between the two, yet both must give 2:1:3:5 and 3:2:4:6. The old standard object names two
// attributes; the other three keep their defaults, easing 1 from 0 to 0.
TEST_F(StandardAnimationTest, OlderVersionsOfEveryKindAreRead)
{
    struct Case
    {
        const char* name;
        std::string block;
        std::string entries;
    };
    const Case cases[] = {
        {"move 2",
         KindBlock("GUIAnimationMove", -1, 2,
                   Xml("EasingTypeX", "1") + Xml("EasingTypeY", "2") + Xml("StartXPos", "3") + Xml("StartYPos", "4") +
                       Xml("TargetXPos", "5") + Xml("TargetYPos", "6")),
         "0:1:3:5 1:2:4:6"},
        {"size 3",
         KindBlock("GUIAnimationSize", -2, 3,
                   Xml("EasingTypeWidth", "1") + Xml("StartWidth", "3") + Xml("TargetWidth", "5") +
                       Xml("EasingTypeHeight", "2") + Xml("StartHeight", "4") + Xml("TargetHeight", "6") +
                       Xml("KeepCenterPosition", "true")),
         "2:1:3:5 3:2:4:6"},
        {"size 2",
         KindBlock("GUIAnimationSize", -2, 2,
                   Xml("EasingTypeWidth", "1") + Xml("EasingTypeHeight", "2") + Xml("StartWidth", "3") +
                       Xml("StartHeight", "4") + Xml("TargetWidth", "5") + Xml("TargetHeight", "6") +
                       Xml("KeepCenterPosition", "false")),
         "2:1:3:5 3:2:4:6"},
        {"move in and out 2",
         KindBlock("GUIAnimationMoveInOut", -3, 2,
                   Xml("EasingTypeX", "8") + Xml("EasingTypeY", "9") + Xml("Direction", "2") +
                       Xml("MoveOutOfScreen", "true")),
         "0:8:0:0 1:9:0:0"},
        {"blinking 1", KindBlock("GUIAnimationBlinking", -4, 1, Xml("OnTime", "30") + Xml("OffTime", "40"), false),
         ""},
        {"standard object 1",
         KindBlock("GUIAnimationStdGUIObject", -5, 1,
                   Xml("NumOfAttr", "2") + Xml("EasingType", "3") + Xml("StartValue", "4") + Xml("TargetValue", "5") +
                       Xml("EasingType", "6") + Xml("StartValue", "7") + Xml("TargetValue", "8")),
         "0:3:4:5 1:6:7:8 2:1:0:0 3:1:0:0 4:1:0:0"},
    };
    for (const Case& c : cases)
    {
        CGUIAnimation* pRead = Read(c.block);
        ASSERT_NE(pRead, nullptr) << c.name;
        // The duration comes from the shared animation part, so this proves that the part was
        // read, also for blinking 1, where it follows the fields.
        EXPECT_EQ(pRead->GetDuration(), 1000u) << c.name;
        EXPECT_EQ(Entries(pRead), c.entries) << c.name;
        // Blinking has no attributes and its entries are empty, so its times are checked on their
        // own.
        if (auto* pBlinking = dynamic_cast<CGUIAnimationBlinking*>(pRead))
        {
            EXPECT_EQ(pBlinking->GetOnTime(), 30u);
            EXPECT_EQ(pBlinking->GetOffTime(), 40u);
        }
    }
}

// Each kind has a lowest and a highest version it accepts: a move reads 2 and 3 and refuses 1 and
// 4. The last case has a version that can be read but names six attributes, one more than a
// standard object has.
TEST_F(StandardAnimationTest, BlocksOfUnsupportedVersionsAreRefused)
{
    struct Case
    {
        const char* name;
        std::string block;
    };
    const Case cases[] = {
        {"move 4", KindBlock("GUIAnimationMove", -1, 4, "")},
        {"move 1", KindBlock("GUIAnimationMove", -1, 1, "")},
        {"size 1", KindBlock("GUIAnimationSize", -2, 1, "")},
        {"move in and out 1", KindBlock("GUIAnimationMoveInOut", -3, 1, "")},
        {"blinking 3", KindBlock("GUIAnimationBlinking", -4, 3, "")},
        {"trigger 3", KindBlock("GUIAnimationTrigger", -7, 3, "")},
        {"standard object 1 with six groups",
         KindBlock("GUIAnimationStdGUIObject", -5, 1,
                   Xml("NumOfAttr", "6") + [] {
                       // Writes all six groups in full, so the block is complete and the count is
                       // what must cause the refusal.
                       std::string groups;
                       for (int i = 0; i < 6; ++i)
                           groups += Xml("EasingType", "1") + Xml("StartValue", "0") + Xml("TargetValue", "1");
                       return groups;
                   }())},
    };
    for (const Case& c : cases)
    {
        EXPECT_THROW(Read(c.block), CGUIStreamingException) << c.name;
        // A refused block must not leave a half-read animation in the handler's list.
        EXPECT_EQ(Handler().GetAnimationList().GetCount(), 0u) << c.name;
    }
}

} // namespace
