/*
 * Switches an object between visible and hidden from the elapsed time alone, so a step needs no
 * memory of the one before. The two times come from SetTimes or from a stream, where two layouts
 * are understood and the newer one is written. Each status other than a start makes the object
 * visible again.
 */
#include "CGUIAnimationBlinking.h"

#include "AnimationClassID.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr unsigned BlinkingVersion = 2;
} // namespace

// With both times 0 the period is empty, so the object stays visible until times are set.
CGUIAnimationBlinking::CGUIAnimationBlinking() : m_uiOnTime(0), m_uiOffTime(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationBlinking");
    SetClassTagName(ClassTagName);
}

CGUIAnimationBlinking::~CGUIAnimationBlinking() = default;

void CGUIAnimationBlinking::SetTimes(const unsigned& uiOnTime, const unsigned& uiOffTime)
{
    m_uiOnTime = uiOnTime;
    m_uiOffTime = uiOffTime;
}

void CGUIAnimationBlinking::Animate(const unsigned& uiElapsed)
{
    if (m_pAnimatedObject == nullptr)
        return;
    // An empty period has no off phase: the object stays visible.
    const unsigned uiPeriod = m_uiOnTime + m_uiOffTime;
    // The zero test comes first because it also guards the modulo. With 300 on and 200 off, a
    // remainder of 300 still shows the object, 301 to 499 hide it, and 500 starts over at 0.
    m_pAnimatedObject->SetInvisible(uiPeriod != 0 && uiElapsed % uiPeriod > m_uiOnTime);
}

void CGUIAnimationBlinking::NotifyObservers(const AnimationStatus_t& status)
{
    if (status != ANIMATION_STARTED && m_pAnimatedObject != nullptr)
        m_pAnimatedObject->SetInvisible(false);
    CGUIAnimation::NotifyObservers(status);
}

void CGUIAnimationBlinking::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadAndCheckClassVersion(BlinkingVersion, 0);
    unsigned uiOnTime = 0;
    unsigned uiOffTime = 0;
    if (uiVersion < 2)
    {
        // The first version has its times before the animation part and no
        // group of its own.
        uiOnTime = static_cast<unsigned>(pReader->ReadInt("OnTime"));
        uiOffTime = static_cast<unsigned>(pReader->ReadInt("OffTime"));
        CGUIAnimation::ReadFromStream();
    }
    else
    {
        CGUIAnimation::ReadFromStream();
        // From version 2 on, the times sit in a group of their own after the animation part;
        // ReadKindFooter reads its end.
        pReader->DeleteCommentTag(GetTagName());
        uiOnTime = static_cast<unsigned>(pReader->ReadInt("OnTime"));
        uiOffTime = static_cast<unsigned>(pReader->ReadInt("OffTime"));
        ReadKindFooter();
    }
    SetTimes(uiOnTime, uiOffTime);
}

void CGUIAnimationBlinking::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteKindHeader(bWriteClassID, ANIMATION_BLINKING, BlinkingVersion);
    pWriter->WriteInt(static_cast<int32_t>(m_uiOnTime), "OnTime");
    pWriter->WriteInt(static_cast<int32_t>(m_uiOffTime), "OffTime");
    WriteKindFooter(bWriteClassID);
}
