#include "AnimationChainModifier.h"
#include "AnimationExecutorTestSupport.h"
#include "AnimationEditorTestSupport.h"
#include "AnimationModifier.h"
#include "AnimationRecorder.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUICommandHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace animation_recorder_test
{

// Appends as the animation view does: the chain takes the animation over
// and its framework chain follows.
class AppendingExecutor : public ExecutorLog
{
public:
    void AppendAnimation(qev::AnimationChainModifier* pChain, qev::AnimationModifier* pAnimation) override
    {
        ++appends;
        pChain->AddModifier(pAnimation);
        pChain->RebuildChain();
    }

    int appends = 0;
};

// A segment as "start-finish x from..to", with the x entry's values.
std::string SegmentOf(const qev::AnimationModifier& segment)
{
    const CGUIAnimatedAttribute& x = segment.GetAnimation()->GetAnimatedAttribute(0);
    return std::to_string(segment.GetStartTime()) + "-" + std::to_string(segment.GetFinishTime()) + " x " +
           std::to_string(static_cast<int>(x.GetStartValue())) + ".." +
           std::to_string(static_cast<int>(x.GetTargetValue()));
}

// The object 42 of the root, recorded into a time-line chain whose
// appends the command handler runs as the main loop does.
class AnimationRecorderTest : public AnimationEditorTest
{
protected:
    AnimationRecorderTest()
    {
        m_pObject = Object(42);
        m_pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        m_pChain = std::make_unique<qev::AnimationChainModifier>(m_pFrameworkChain->GetChainID());
        m_pChain->SetAnimationChain(m_pFrameworkChain);
        m_Recorder.SetExecutor(&m_Executor);
    }

    static void RunCommands() { CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process(); }
    // Every 10 ms from the time to the last one, the object's x at a tenth
    // of the time, the commands run after each tick.
    void TickThrough(unsigned uiFrom, unsigned uiTo, bool bMoving = true)
    {
        for (unsigned uiTime = uiFrom; uiTime <= uiTo; uiTime += 10)
        {
            if (bMoving)
                m_pObject->SetXPos(static_cast<float>(uiTime / 10));
            m_Recorder.OnTick(uiTime);
            RunCommands();
        }
    }
    std::vector<std::string> Segments() const
    {
        std::vector<std::string> segments;
        for (const qev::AnimationModifier* pSegment : m_pChain->GetModifiers())
            segments.push_back(SegmentOf(*pSegment));
        return segments;
    }
    unsigned AnimationCount() { return static_cast<unsigned>(Handler().GetAnimationList().GetCount()); }

    AppendingExecutor m_Executor;
    CGUIObject* m_pObject = nullptr;
    CGUIAnimationChain* m_pFrameworkChain = nullptr;
    std::unique_ptr<qev::AnimationChainModifier> m_pChain;
    // Declared last: it goes first, with what it holds.
    qev::AnimationRecorder m_Recorder;
};

TEST_F(AnimationRecorderTest, TheRecordingIsCutIntoSegmentsOfTheIntervalAndTheLastEndsAtTheLastTick)
{
    EXPECT_FALSE(m_Recorder.IsRecording());
    EXPECT_EQ(m_Recorder.GetInterval(), 500u);
    m_Recorder.BeginRecording(m_pChain.get(), m_pObject);
    EXPECT_TRUE(m_Recorder.IsRecording());
    EXPECT_EQ(m_Recorder.GetLastTickTime(), qev::AnimationRecorder::NO_TICK);

    // The first tick opens the first segment there.
    TickThrough(1000, 1000);
    ASSERT_NE(m_Recorder.GetSegment(), nullptr);
    EXPECT_EQ(SegmentOf(*m_Recorder.GetSegment()), "1000-1000 x 100..0");
    TickThrough(1010, 1490);
    EXPECT_EQ(m_Executor.appends, 0);

    // The cut is queued: the chain has it once the commands ran.
    m_pObject->SetXPos(150.0f);
    m_Recorder.OnTick(1500);
    EXPECT_EQ(m_pChain->GetNumberOfModifiers(), 0u);
    EXPECT_EQ(SegmentOf(*m_Recorder.GetSegment()), "1500-1500 x 150..0");
    RunCommands();
    EXPECT_EQ(Segments(), std::vector<std::string>{"1000-1500 x 100..150"});

    TickThrough(1510, 2230);
    m_Recorder.EndRecording();
    EXPECT_FALSE(m_Recorder.IsRecording());
    EXPECT_EQ(m_Recorder.GetSegment(), nullptr);
    RunCommands();
    EXPECT_EQ(Segments(), (std::vector<std::string>{"1000-1500 x 100..150", "1500-2000 x 150..200",
                                                    "2000-2230 x 200..223"}));
    EXPECT_EQ(m_Executor.appends, 3);

    // Animations of the object's five attributes, eased linearly, in the
    // chain at their start times.
    for (const qev::AnimationModifier* pSegment : m_pChain->GetModifiers())
    {
        CGUIAnimation* pAnimation = pSegment->GetAnimation();
        ASSERT_NE(dynamic_cast<CGUIAnimationStdGUIObject*>(pAnimation), nullptr);
        EXPECT_EQ(pAnimation->GetAnimatedObjectID(), 42);
        EXPECT_EQ(pAnimation->GetDuration(), pSegment->GetFinishTime() - pSegment->GetStartTime());
        ASSERT_EQ(pAnimation->GetNofAnimatedAttributes(), 5u);
        for (unsigned i = 0; i < 5; ++i)
        {
            EXPECT_EQ(pAnimation->GetAnimatedAttribute(i).GetEasingType(), 1) << i;
            EXPECT_EQ(pAnimation->GetAnimatedAttribute(i).GetTargetAttribute(), static_cast<int>(i));
        }
        // y, width and height stayed.
        EXPECT_EQ(pAnimation->GetAnimatedAttribute(2).GetStartValue(), 10.0f);
        EXPECT_EQ(pAnimation->GetAnimatedAttribute(2).GetTargetValue(), 10.0f);
    }
    EXPECT_EQ(m_pFrameworkChain->GetEntries().GetCount(), 3u);
}

TEST_F(AnimationRecorderTest, AnObjectThatStaysStillStillGivesOneSegmentPerInterval)
{
    m_pObject->SetXPos(7.0f);
    m_Recorder.BeginRecording(m_pChain.get(), m_pObject);
    TickThrough(0, 1000, false);
    m_Recorder.EndRecording();
    RunCommands();
    // Ended on a cut: the last segment has no length.
    EXPECT_EQ(Segments(), (std::vector<std::string>{"0-500 x 7..7", "500-1000 x 7..7", "1000-1000 x 7..7"}));
}

TEST_F(AnimationRecorderTest, WithoutAPendingSegmentFinishingDoesNothing)
{
    EXPECT_EQ(m_Recorder.FinishSegment(1234, false), 0u);
    EXPECT_EQ(m_Recorder.FinishSegment(1234, true), 0u);
    m_Recorder.EndRecording();
    RunCommands();
    EXPECT_EQ(m_Executor.appends, 0);
    EXPECT_FALSE(m_Recorder.IsRecording());
}

TEST_F(AnimationRecorderTest, ANewIntervalTakesEffectAtTheNextRecording)
{
    m_Recorder.SetInterval(200);
    m_Recorder.BeginRecording(m_pChain.get(), m_pObject);
    m_Recorder.SetInterval(1000);
    EXPECT_EQ(m_Recorder.GetInterval(), 200u);
    TickThrough(0, 400);
    m_Recorder.EndRecording();
    m_Recorder.SetInterval(300);
    EXPECT_EQ(m_Recorder.GetInterval(), 300u);
    RunCommands();
    EXPECT_EQ(Segments(), (std::vector<std::string>{"0-200 x 0..20", "200-400 x 20..40", "400-400 x 40..40"}));
}

TEST_F(AnimationRecorderTest, AJumpBackClosesTheSegmentAndTheNextOpensAtTheFirstTickAfterIt)
{
    m_Recorder.BeginRecording(m_pChain.get(), m_pObject);
    TickThrough(1000, 1200);
    // As the view jumps to the start while recording.
    m_Recorder.EndRecording();
    m_Recorder.Restart();
    EXPECT_TRUE(m_Recorder.IsRecording());
    EXPECT_EQ(m_Recorder.GetChain(), m_pChain.get());
    EXPECT_EQ(m_Recorder.GetObject(), m_pObject);
    TickThrough(10, 520);
    m_Recorder.EndRecording();
    RunCommands();
    EXPECT_EQ(Segments(),
              (std::vector<std::string>{"1000-1200 x 100..120", "10-510 x 1..51", "510-520 x 51..52"}));
}

TEST_F(AnimationRecorderTest, ADroppedSegmentTakesItsAnimationAlong)
{
    const unsigned uiBefore = AnimationCount();
    m_Recorder.BeginRecording(m_pChain.get(), m_pObject);
    TickThrough(0, 100);
    ASSERT_NE(m_Recorder.GetSegment(), nullptr);
    const int iDropped = m_Recorder.GetSegment()->GetAnimationID();
    EXPECT_EQ(AnimationCount(), uiBefore + 1);

    // Beginning again, restarting and the recorder's end each drop it.
    m_Recorder.BeginRecording(m_pChain.get(), m_pObject);
    EXPECT_EQ(m_Recorder.GetSegment(), nullptr);
    EXPECT_EQ(Handler().GetAnimation(iDropped), nullptr);
    EXPECT_EQ(AnimationCount(), uiBefore);
    TickThrough(0, 100);
    m_Recorder.Restart();
    EXPECT_EQ(AnimationCount(), uiBefore);
    {
        qev::AnimationRecorder recorder;
        recorder.BeginRecording(m_pChain.get(), m_pObject);
        recorder.OnTick(0);
        EXPECT_EQ(AnimationCount(), uiBefore + 1);
    }
    EXPECT_EQ(AnimationCount(), uiBefore);
    RunCommands();
    EXPECT_EQ(m_Executor.appends, 0);
}

} // namespace animation_recorder_test
