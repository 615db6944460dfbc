#include "AnimationRecorder.h"

#include "AnimationModifier.h"
#include "AppendAnimationCmd.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"

namespace
{
// The easing of every recorded attribute.
constexpr int RECORDED_EASING = 1;
} // namespace

namespace qev
{

AnimationRecorder::AnimationRecorder()
    : m_uiAccumulatedTime(0), m_uiLastTickTime(0), m_pExecutor(nullptr), m_pSegment(nullptr), m_pChain(nullptr),
      m_pObject(nullptr), m_bRecording(false), m_uiInterval(DEFAULT_INTERVAL)
{
}

AnimationRecorder::~AnimationRecorder()
{
    DropSegment();
}

void AnimationRecorder::SetInterval(unsigned uiInterval)
{
    if (!m_bRecording)
        m_uiInterval = uiInterval;
}

void AnimationRecorder::DropSegment()
{
    AnimationModifier* pSegment = m_pSegment;
    m_pSegment = nullptr;
    if (pSegment == nullptr)
        return;
    // Else its animation would stay among the project's, saved with it
    // though no chain holds it.
    pSegment->DeleteAnimation();
    delete pSegment;
}

void AnimationRecorder::BeginRecording(AnimationChainModifier* pChain, CGUIObject* pObject)
{
    m_pChain = pChain;
    m_pObject = pObject;
    Restart();
}

void AnimationRecorder::Restart()
{
    m_uiAccumulatedTime = 0;
    m_uiLastTickTime = NO_TICK;
    m_bRecording = true;
    DropSegment();
}

void AnimationRecorder::EndRecording()
{
    if (m_pSegment != nullptr)
        FinishSegment(m_uiLastTickTime, false);
    m_bRecording = false;
}

void AnimationRecorder::OnTick(const unsigned& uiTime)
{
    if (m_pSegment == nullptr)
        StartSegment(uiTime);
    if (m_uiLastTickTime == NO_TICK)
    {
        m_uiLastTickTime = uiTime;
        return;
    }
    // Modulo 2^32: a time before the last one counts as far ahead.
    m_uiAccumulatedTime += uiTime - m_uiLastTickTime;
    m_uiLastTickTime = uiTime;
    if (m_uiAccumulatedTime < m_uiInterval)
        return;
    m_uiAccumulatedTime = 0;
    StartSegment(FinishSegment(uiTime, true));
}

void AnimationRecorder::StartSegment(unsigned uiTime)
{
    DropSegment();
    m_pSegment = new AnimationModifier(nullptr);
    auto* pAnimation = new CGUIAnimationStdGUIObject();
    m_pSegment->SetAnimationID(pAnimation->GetAnimationID());
    m_pSegment->SetAnimatedObject(m_pObject != nullptr ? m_pObject->GetObjectID() : 0);
    for (unsigned i = 0; i < pAnimation->GetNofAnimatedAttributes(); ++i)
        pAnimation->GetAnimatedAttribute(i).SetEasingType(RECORDED_EASING);
    m_pSegment->SetFinishTime(uiTime);
    m_pSegment->SetStartTime(uiTime);
    m_pSegment->ApplyStartValues();
}

unsigned AnimationRecorder::FinishSegment(unsigned uiTime, bool bFixedLength)
{
    if (m_pSegment == nullptr)
        return 0;
    m_pSegment->SetFinishTime(bFixedLength ? m_pSegment->GetStartTime() + m_uiInterval : uiTime);
    m_pSegment->ApplyTargetValues();
    const unsigned uiFinish = m_pSegment->GetFinishTime();
    // The chain takes the segment over when the command runs; a queue that
    // refuses it leaves the segment pending, to go with the next drop.
    if (CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(new AppendAnimationCmd(m_pExecutor, m_pChain, m_pSegment))))
        m_pSegment = nullptr;
    return uiFinish;
}

} // namespace qev
