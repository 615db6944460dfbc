/*
 * Drives an animation through start, step, stop, finish and deletion on a test clock, and checks
 * what it tells its observers, how it finds its animated object and how it is streamed. Run()
 * advances the time, the timer then steps the animation, and the probe keeps the elapsed
 * milliseconds of each step in m_Steps. Recording observers write lines such as "obs stopped 1"
 * (observer name, event, animation ID) to the shared m_Journal, so comparing the journal checks
 * both the events and their order. Tests clear it midway to look at the later events only.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "CGUI.h"
#include "CGUIStreamingException.h"
#include "PartStreamTestSupport.h"

namespace
{

// Animation IDs are handed out from 1 in order of creation, which is why the tests can expect "1"
// and "2" in the journal without setting an ID.
class CGUIAnimationTest : public AnimationTestBase
{
protected:
    // A probe animation that the handler owns and the journal observes.
    CProbeAnimation* Make(unsigned uiDuration, unsigned uiStepTime, bool bDeleteAfterFinish = false,
                          CGUIObject* pObject = nullptr)
    {
        auto* pAnimation = new CProbeAnimation(pObject, uiDuration, uiStepTime, bDeleteAfterFinish);
        // Attached before the caller can start the animation, so the journal holds its "started"
        // line too.
        pAnimation->AddObserver(&m_Observer);
        return pAnimation;
    }

    // Destroyed before the base's m_Journal, which it writes to. Animations may outlive it,
    // because a destroyed observer drops out of their lists.
    CRecordingAnimationObserver m_Observer{"obs", m_Journal};
};

TEST_F(CGUIAnimationTest, RunsEveryStepTimeUntilItsDurationAndThenStopsAndFinishes)
{
    CProbeAnimation* pAnimation = Make(100, 20);
    pAnimation->StartAnimation();
    EXPECT_TRUE(pAnimation->IsAnimating());
    EXPECT_EQ(pAnimation->GetStartTime(), 1000u);
    EXPECT_EQ(m_Journal, Journal{"obs started 1"});

    // One millisecond short of the duration: four steps have run and the one due at 100 is still
    // open.
    Run(99);
    EXPECT_EQ(pAnimation->m_Steps, (std::vector<unsigned>{20, 40, 60, 80}));
    EXPECT_TRUE(pAnimation->IsAnimating());
    // The step at 100 runs first, and only then does the elapsed time reaching the duration end
    // the animation. Observers hear "stopped" before "finished".
    Run(1);
    EXPECT_EQ(pAnimation->m_Steps, (std::vector<unsigned>{20, 40, 60, 80, 100}));
    EXPECT_FALSE(pAnimation->IsAnimating());
    EXPECT_EQ(m_Journal, (Journal{"obs started 1", "obs stopped 1", "obs finished 1"}));
    Run(100);
    EXPECT_EQ(pAnimation->m_Steps.size(), 5u);

    // A restart takes a new start time and prepares again.
    pAnimation->StartAnimation();
    // 1000 at the first start plus the 99 + 1 + 100 ms run since.
    EXPECT_EQ(pAnimation->GetStartTime(), 1200u);
    EXPECT_EQ(pAnimation->m_iPrepared, 2);
}

TEST_F(CGUIAnimationTest, StartsAndStopsOnlyOnceAndNeverWithoutAnID)
{
    CProbeAnimation* pAnimation = Make(100, 20);
    // Stopping an animation that does not run is silent: the journal below begins with "started".
    pAnimation->StopAnimation();
    pAnimation->StartAnimation();
    pAnimation->StartAnimation();
    EXPECT_EQ(pAnimation->m_iPrepared, 1);
    pAnimation->StopAnimation();
    pAnimation->StopAnimation();
    EXPECT_EQ(m_Journal, (Journal{"obs started 1", "obs stopped 1"}));

    m_Journal.clear();
    // ID 0 counts as no ID. The start is refused before anything is prepared, so m_iPrepared stays
    // at 1.
    pAnimation->SetAnimationID(0);
    pAnimation->StartAnimation();
    EXPECT_FALSE(pAnimation->IsAnimating());
    EXPECT_EQ(pAnimation->m_iPrepared, 1);
    pAnimation->SetAnimationID(1);
    pAnimation->StartAnimation();
    // Taking the ID away from a running animation blocks the stop as well: it goes on animating
    // and no "stopped" line is written.
    pAnimation->SetAnimationID(0);
    pAnimation->StopAnimation();
    EXPECT_TRUE(pAnimation->IsAnimating());
    EXPECT_EQ(m_Journal, Journal{"obs started 1"});
    // The animation still runs here, and a stop has no effect while the ID is 0, so the ID goes
    // back before the clean-up.
    pAnimation->SetAnimationID(1);
}

TEST_F(CGUIAnimationTest, StepTimeZeroRunsAtTheHandlersDefaultAndKeepsIt)
{
    CProbeAnimation* pAnimation = Make(1000, 0);
    EXPECT_EQ(Handler().GetDefaultStepTime(), 20u);
    pAnimation->StartAnimation();
    // The start replaces the 0 in the animation itself, so the getter now returns the handler's
    // value.
    EXPECT_EQ(pAnimation->GetStepTime(), 20u);
    Run(60);
    EXPECT_EQ(pAnimation->m_Steps, (std::vector<unsigned>{20, 40, 60}));
}

TEST_F(CGUIAnimationTest, DurationZeroRunsExactlyOneStep)
{
    CProbeAnimation* pAnimation = Make(0, 30);
    pAnimation->StartAnimation();
    Run(100);
    // The end is checked after a step, not at the start. The first step therefore still runs at 30
    // ms, and 30 >= 0 then finishes the animation.
    EXPECT_EQ(pAnimation->m_Steps, std::vector<unsigned>{30});
    EXPECT_EQ(m_Journal, (Journal{"obs started 1", "obs stopped 1", "obs finished 1"}));
}

TEST_F(CGUIAnimationTest, TheEndIsFoundAlsoWhenTheClockWraps)
{
    // 16 ms before the 32-bit clock wraps to 0. After 20 ms it reads 4, and the unsigned
    // difference 4 - 0xFFFFFFF0 is still 20. Comparing the current time with start plus duration
    // directly would go wrong here.
    m_Clock.SetMilliseconds(0xFFFFFFF0u);
    CProbeAnimation* pAnimation = Make(100, 20);
    pAnimation->StartAnimation();
    Run(20);
    EXPECT_EQ(pAnimation->m_Steps, std::vector<unsigned>{20});
    EXPECT_TRUE(pAnimation->IsAnimating());
    Run(80);
    EXPECT_EQ(pAnimation->m_Steps, (std::vector<unsigned>{20, 40, 60, 80, 100}));
    EXPECT_FALSE(pAnimation->IsAnimating());
}

TEST_F(CGUIAnimationTest, DeleteAfterFinishRemovesTheAnimationFromTheHandler)
{
    CProbeAnimation* pAnimation = Make(40, 20, true);
    pAnimation->StartAnimation();
    Run(40);
    // The animation is gone by now, so the test asks the handler by ID and must not touch
    // pAnimation.
    EXPECT_EQ(Handler().GetAnimation(1), nullptr);
    EXPECT_EQ(Handler().GetAnimationList().GetCount(), 0u);
    EXPECT_EQ(m_Journal, (Journal{"obs started 1", "obs stopped 1", "obs finished 1", "obs deleted 1"}));
}

TEST_F(CGUIAnimationTest, DestroyingARunningAnimationStopsItAndTellsItsObservers)
{
    CProbeAnimation* pRunning = Make(100, 20);
    CProbeAnimation* pIdle = Make(100, 20);
    pRunning->StartAnimation();
    m_Journal.clear();
    delete pRunning;
    delete pIdle;
    // Only the running animation reports a stop, and it does so before its deletion. The idle one
    // reports just the deletion.
    EXPECT_EQ(m_Journal, (Journal{"obs stopped 1", "obs deleted 1", "obs deleted 2"}));
    EXPECT_EQ(Handler().GetAnimationList().GetCount(), 0u);
    // The clock has not moved from 1000. A step callback left behind by the running animation
    // would be due at 1020.
    EXPECT_EQ(Timer().GetNextDueTime(), 1000u);
}

TEST_F(CGUIAnimationTest, ObserversAreToldNewestFirstOnceEachAndNotAfterTheyAreGone)
{
    CProbeAnimation* pAnimation = Make(100, 20);
    auto pSecond = std::make_unique<CRecordingAnimationObserver>("second", m_Journal);
    pAnimation->AddObserver(pSecond.get());
    pAnimation->AddObserver(pSecond.get());
    // Already added by Make(). Adding it again neither doubles it nor moves it to the front, so
    // "second" is still told first.
    pAnimation->AddObserver(&m_Observer);
    pAnimation->StartAnimation();
    EXPECT_EQ(m_Journal, (Journal{"second started 1", "obs started 1"}));

    m_Journal.clear();
    pSecond.reset();
    // The destroyed observer must leave no null entry behind in the list.
    EXPECT_FALSE(pAnimation->HasObserver(nullptr));
    pAnimation->StopAnimation();
    EXPECT_EQ(m_Journal, Journal{"obs stopped 1"});
}

// Leaves the animation's observers while it is told, and deletes another
// observer of the same animation.
class CLeavingObserver : public CGUIAnimationObserver
{
public:
    // Changes the observer list while the animation is walking through it, so the walk must cope
    // with the current entry and a later one vanishing.
    void OnAnimationStatusChanged(const AnimationStatus_t&, CGUIAnimation* pAnimation) override
    {
        ++m_iCalls;
        pAnimation->RemoveObserver(this);
        m_pVictim.reset();
    }
    int m_iCalls = 0;
    std::unique_ptr<CGUIAnimationObserver> m_pVictim;
};

TEST_F(CGUIAnimationTest, AnObserverMayLeaveAndDeleteOthersWhileItIsTold)
{
    // Built without Make() so that m_Observer is not attached: any line in the journal could then
    // only come from the victim.
    CProbeAnimation* pAnimation = new CProbeAnimation(nullptr, 100, 20);
    CLeavingObserver leaving;
    leaving.m_pVictim = std::make_unique<CRecordingAnimationObserver>("victim", m_Journal);
    pAnimation->AddObserver(leaving.m_pVictim.get());
    // Added last and so told first, which means the victim is deleted before its turn comes.
    pAnimation->AddObserver(&leaving);
    pAnimation->StartAnimation();
    pAnimation->StopAnimation();
    EXPECT_EQ(leaving.m_iCalls, 1);
    EXPECT_TRUE(m_Journal.empty());
}

TEST_F(CGUIAnimationTest, AttributesAreKeptInTheOrderOfAdding)
{
    CProbeAnimation* pAnimation = Make(100, 20);
    // An index at or beyond the count throws an int, also when the list is empty.
    EXPECT_THROW(pAnimation->GetAnimatedAttribute(0), int);
    pAnimation->AddAnimatedAttribute(CGUIAnimatedAttribute(0, 1, 5.0f, 50.0f));
    pAnimation->AddAnimatedAttribute(CGUIAnimatedAttribute());
    EXPECT_EQ(pAnimation->GetNofAnimatedAttributes(), 2u);
    EXPECT_EQ(pAnimation->GetAnimatedAttribute(0).GetTargetValue(), 50.0f);
    const CGUIAnimatedAttribute& second = pAnimation->GetAnimatedAttribute(1);
    EXPECT_EQ(second.GetTargetAttribute(), -1);
    EXPECT_EQ(second.GetEasingType(), 0);
    EXPECT_THROW(pAnimation->GetAnimatedAttribute(2), int);
    // The getter returns a reference to the stored attribute, so the change is seen by the next
    // call.
    pAnimation->GetAnimatedAttribute(1).SetStartValue(3.0f);
    EXPECT_EQ(pAnimation->GetAnimatedAttribute(1).GetStartValue(), 3.0f);
    pAnimation->ClearAnimatedAttributes();
    EXPECT_EQ(pAnimation->GetNofAnimatedAttributes(), 0u);
    EXPECT_THROW(pAnimation->GetAnimatedAttribute(0), int);
}

// --- the object ----------------------------------------------------------------------------------

class AnimatedObjectTest : public CGUIAnimationTest
{
protected:
    AnimatedObjectTest()
    {
        m_pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
        m_pTarget = Leaf("target", m_pRoot.get(), 0, 0, 10, 10, 42);
        m_pOther = Leaf("other", m_pRoot.get(), 0, 0, 10, 10, 43);
    }
    ~AnimatedObjectTest() override
    {
        // The application object takes the services with it; the base's
        // clean-up finds them gone.
        m_pRoot.reset();
    }

    std::unique_ptr<CGUI> m_pRoot;
    // Plain pointers into the root's tree. A test that deletes m_pTarget leaves this one dangling.
    CGUIObject* m_pTarget = nullptr;
    CGUIObject* m_pOther = nullptr;
};

TEST_F(AnimatedObjectTest, AnObjectIDIsLookedUpOnTheRootWhenThePointerDoesNotMatchIt)
{
    struct Case
    {
        const char* name;
        bool bSetPointer; // the other object, before the start
        ObjectHandle_t id;
        const char* expected;
    };
    // A non-zero ID wins over the pointer: 42 replaces "other" by "target", and the unknown 99
    // even clears the pointer. ID 0 switches the lookup off.
    const Case cases[] = {
        {"no pointer", false, 42, "target"},
        {"pointer to another object", true, 42, "target"},
        {"no ID keeps the pointer", true, 0, "other"},
        {"unknown ID", true, 99, "none"},
    };
    for (const Case& c : cases)
    {
        CProbeAnimation* pAnimation = Make(100, 20);
        pAnimation->SetAnimatedObject(c.bSetPointer ? m_pOther : nullptr);
        pAnimation->SetAnimatedObjectID(c.id);
        pAnimation->StartAnimation();
        EXPECT_EQ(NameOf(pAnimation->GetAnimatedObject()), c.expected) << c.name;
        delete pAnimation;
    }
}

TEST_F(AnimatedObjectTest, DeletingTheObjectDeletesItsAnimations)
{
    CProbeAnimation* pMine = Make(100, 20, false, m_pTarget);
    Make(100, 20, false, m_pOther);
    pMine->StartAnimation();
    m_Journal.clear();
    // Under the handler's default deletion mode, the running animation is stopped first and then
    // deleted, while the one on m_pOther stays.
    delete m_pTarget;
    EXPECT_EQ(m_Journal, (Journal{"obs stopped 1", "obs deleted 1"}));
    EXPECT_EQ(Handler().GetAnimation(1), nullptr);
    EXPECT_NE(Handler().GetAnimation(2), nullptr);
}

TEST_F(AnimatedObjectTest, InModeZeroTheAnimationsStopForgetTheObjectAndFindItAgainByID)
{
    Handler().SetObjectDeletionMode(0);
    CProbeAnimation* pAnimation = Make(100, 20, false, m_pTarget);
    pAnimation->SetAnimatedObjectID(42);
    pAnimation->StartAnimation();
    m_Journal.clear();
    delete m_pTarget;
    // No "deleted" line: the animation survives with its pointer cleared and its ID kept, and that
    // ID leads the next start to the successor, which also has 42.
    EXPECT_EQ(m_Journal, Journal{"obs stopped 1"});
    EXPECT_EQ(Handler().GetAnimation(1), pAnimation);
    EXPECT_EQ(pAnimation->GetAnimatedObject(), nullptr);
    EXPECT_EQ(pAnimation->GetAnimatedObjectID(), 42);

    CGUIObject* pNew = Leaf("successor", m_pRoot.get(), 0, 0, 10, 10, 42);
    pAnimation->StartAnimation();
    EXPECT_EQ(pAnimation->GetAnimatedObject(), pNew);
}

TEST_F(AnimatedObjectTest, OtherDeletionModesLeaveTheAnimationsAlone)
{
    Handler().SetObjectDeletionMode(2);
    CProbeAnimation* pAnimation = Make(100, 20, false, m_pTarget);
    pAnimation->StartAnimation();
    m_Journal.clear();
    delete m_pTarget;
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_TRUE(pAnimation->IsAnimating());
    // The deletion did not touch the animation, so it may still refer to the deleted object. Clear
    // that before the clean-up or any further step.
    pAnimation->SetAnimatedObject(nullptr);
}

// --- the animation part of a stream --------------------------------------------------------------

const std::string ProbeBlock(int iVersion, const std::string& duration, int iObjectID = 0)
{
    return "<ClassVersion>1</ClassVersion>\n<ClassVersion>" + std::to_string(iVersion) +
           "</ClassVersion>\n<GUIAnimation>\n<AnimationID>9</AnimationID>\n<StepTime>25</StepTime>\n" + duration +
           "<AnimatedObject>" + std::to_string(iObjectID) +
           "</AnimatedObject>\n<DeleteAfterFinish>true</DeleteAfterFinish>\n</GUIAnimation>\n";
}

TEST_F(CGUIAnimationTest, WritesItsPartAfterTheKindsHeader)
{
    CProbeAnimation* pAnimation = Make(300, 25, true);
    pAnimation->SetAnimationID(9);
    pAnimation->SetAnimatedObjectID(17);
    EXPECT_EQ(WritePart(*pAnimation, true),
              "<GUIProbeAnimation>\n<AnimationClassID>77</AnimationClassID>\n" +
                  ProbeBlock(2, "<Duration>300</Duration>\n", 17) + "</GUIProbeAnimation>\n");
}

TEST_F(CGUIAnimationTest, ReadsItsPartOfEveryVersion)
{
    // Starts with values other than those in the block, so that each check proves a read.
    CProbeAnimation* pAnimation = Make(500, 10);
    ReadPart(*pAnimation, ProbeBlock(2, "<Duration>300</Duration>\n"));
    EXPECT_EQ(pAnimation->GetAnimationID(), 9);
    EXPECT_EQ(pAnimation->GetStepTime(), 25u);
    EXPECT_EQ(pAnimation->GetDuration(), 300u);
    EXPECT_TRUE(pAnimation->GetDeleteAfterFinish());

    // Version 1 carries no duration: a streamed one keeps 0 and finishes on
    // its first step.
    CProbeAnimation* pOld = new CProbeAnimation();
    ReadPart(*pOld, ProbeBlock(1, ""));
    EXPECT_EQ(pOld->GetDuration(), 0u);
    // The block gave both animations ID 9 and set DeleteAfterFinish. This one needs an ID of its
    // own, and must outlive its finish to be examined below.
    pOld->SetAnimationID(5);
    pOld->SetDeleteAfterFinish(false);
    pOld->StartAnimation();
    Run(25);
    EXPECT_EQ(pOld->m_Steps, std::vector<unsigned>{25});
    EXPECT_FALSE(pOld->IsAnimating());

    m_Trace.Clear();
    EXPECT_THROW(ReadPart(*pAnimation, ProbeBlock(3, "<Duration>300</Duration>\n")), CGUIStreamingException);
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{"ERROR: GUIProbeAnimation::ReadFromStream: Incompatible "
                                                        "class version! Current version is 2, read version is 3.\n"});
}

TEST_F(AnimatedObjectTest, AReadObjectIDIsResolvedAtOnce)
{
    CProbeAnimation* pAnimation = Make(500, 10);
    ReadPart(*pAnimation, ProbeBlock(2, "<Duration>300</Duration>\n", 43));
    // No start is needed: reading alone looks the ID up. The second read shows that an unknown ID
    // clears the object found before.
    EXPECT_EQ(pAnimation->GetAnimatedObject(), m_pOther);
    ReadPart(*pAnimation, ProbeBlock(2, "<Duration>300</Duration>\n", 99));
    EXPECT_EQ(pAnimation->GetAnimatedObject(), nullptr);
}

} // namespace
