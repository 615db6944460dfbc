/*
 * Turns a held button into a series of simulated clicks with a small state machine driven by the
 * timer. A button down leads from idle to waiting, the first timer call from waiting to repeating,
 * and a release or drag end back to idle; in long-click mode the long click goes straight to
 * repeating. DoAnimate serves both the waiting and the repeating state. The suppress flag links
 * the press to the click after it and decides whether DoClick consumes that click.
 */
#include "CGUIAutoRepeatBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"

namespace
{
constexpr uint32_t AutoRepeatBehaviourVersion = 2;
constexpr unsigned DefaultInitialDelay = 1000;
constexpr unsigned DefaultInterval = 100;

} // namespace

CGUIAutoRepeatBehaviour::CGUIAutoRepeatBehaviour()
    : m_bUseLongClick(false), m_uiInitialDelay(DefaultInitialDelay), m_uiInterval(DefaultInterval),
      m_iState(STATE_IDLE), m_uiPhaseIndex(0), m_uiPhaseStart(0), m_bSuppressClick(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAutoRepeatBehaviour");
    SetClassTagName(ClassTagName);
}

// The CGUIAnimatable base takes the behaviour off the timer.
CGUIAutoRepeatBehaviour::~CGUIAutoRepeatBehaviour() = default;

// Used both to enter repetition and to change its pace. The old callback goes first because it was
// added with another delay or interval. The phase clock restarts here, but the phase index is left
// to the caller.
void CGUIAutoRepeatBehaviour::StartRepeating(unsigned uiInterval)
{
    CGUITimer* pTimer = Timer();
    pTimer->RemoveCallback(this);
    m_iState = STATE_REPEATING;
    pTimer->AddCallback(uiInterval, this);
    m_uiPhaseStart = pTimer->GetTime();
}

void CGUIAutoRepeatBehaviour::StopRepeating()
{
    // Leaving early keeps the suppress flag as it is. In long-click mode a short press is still
    // idle at release, so the flag set by DoButtonDown survives until DoClick consumes the click.
    if (m_iState == STATE_IDLE)
        return;
    // The click that the release brings would be one too many.
    if (m_iState == STATE_REPEATING)
        m_bSuppressClick = true;
    Timer()->RemoveCallback(this);
    m_iState = STATE_IDLE;
    m_uiPhaseIndex = 0;
}

bool CGUIAutoRepeatBehaviour::DoButtonDown(const float&, const float&)
{
    if (m_bUseLongClick)
    {
        // Until the long click comes, a release is a short click, which the
        // object must not see.
        m_bSuppressClick = true;
        return false;
    }
    m_iState = STATE_WAITING;
    Timer()->AddCallback(m_uiInitialDelay, this);
    // Clears a flag left from an earlier press that no click followed. A release during the
    // waiting time then counts as a normal click and reaches the object.
    m_bSuppressClick = false;
    return false;
}

bool CGUIAutoRepeatBehaviour::DoLongClick(const float&, const float&)
{
    if (m_bUseLongClick)
    {
        // The flag was set at button down and must be cleared now, so that DoClick lets the
        // repeated clicks through. StopRepeating sets it again for the click of the release.
        m_bSuppressClick = false;
        StartRepeating(m_uiInterval);
    }
    return false;
}

bool CGUIAutoRepeatBehaviour::DoButtonUp(const float&, const float&)
{
    StopRepeating();
    return false;
}

bool CGUIAutoRepeatBehaviour::DoDragEnd(const float&, const float&)
{
    StopRepeating();
    return false;
}

bool CGUIAutoRepeatBehaviour::DoClick(const float&, const float&)
{
    if (!m_bSuppressClick)
        return false;
    // The flag is good for one click only; the next one passes.
    m_bSuppressClick = false;
    return true;
}

void CGUIAutoRepeatBehaviour::DoAnimate(const float&)
{
    if (m_iState == STATE_WAITING)
    {
        // Entering repetition clicks nothing yet: the first click comes one
        // interval later.
        StartRepeating(m_uiInterval);
        return;
    }
    if (m_iState != STATE_REPEATING)
        return;
    if (m_uiPhaseIndex < m_PhaseStartTimes.size())
    {
        // Unsigned differences keep the comparison right across a wrap of
        // the clock.
        const unsigned uiNow = Timer()->GetTime();
        // Start times count from the previous switch, since StartRepeating resets the clock. With
        // start times 2000 and 3000 the second phase begins more than 3000 after the first, so
        // past 5000 of repetition. At most one phase is entered per call.
        if (uiNow - m_uiPhaseStart > m_PhaseStartTimes[m_uiPhaseIndex])
        {
            StartRepeating(m_PhaseIntervals[m_uiPhaseIndex]);
            ++m_uiPhaseIndex;
        }
    }
    // The call that changes the phase clicks as well. The click comes last, so no member is used
    // after whatever it sets off.
    CGUIObject* pObject = GetAssociatedObject();
    if (pObject != nullptr)
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->SimulateClick(pObject);
}

void CGUIAutoRepeatBehaviour::ReadFromStream()
{
    // Version 1 has the fields of version 2.
    ReadAndCheckClassVersion(AutoRepeatBehaviourVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const bool bUseLongClick = pReader->ReadBool("UseLongClick");
    const unsigned uiInitialDelay = pReader->ReadUInt("InitialDelay");
    const unsigned uiInterval = pReader->ReadUInt("Interval");
    const int32_t iPhases = pReader->ReadInt("RepeatPhases");
    if (iPhases < 0)
    {
        LogStreamError(GetTagName() + "::ReadFromStream: RepeatPhases " + Qo_String(static_cast<int>(iPhases)) +
                       " is negative.\n");
        throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                     Qo_String(""));
    }
    // The arrays grow with the phases really read, never to a size that
    // only the count claims; a count beyond the data fails at the first
    // missing phase.
    std::vector<unsigned> startTimes;
    std::vector<unsigned> intervals;
    for (int32_t i = 0; i < iPhases; ++i)
    {
        startTimes.push_back(pReader->ReadUInt("StartTime"));
        intervals.push_back(pReader->ReadUInt("Interval"));
    }

    // From here on nothing is read any more. A running callback must go, or the timer would keep
    // calling at the old pace.
    if (m_iState != STATE_IDLE)
        Timer()->RemoveCallback(this);
    m_iState = STATE_IDLE;
    m_uiPhaseIndex = 0;
    m_bUseLongClick = bUseLongClick;
    m_uiInitialDelay = uiInitialDelay;
    m_uiInterval = uiInterval;
    // Both arrays are exchanged together, which keeps their sizes equal; DoAnimate and
    // WriteToStream check only the size of the start times before they index the intervals.
    m_PhaseStartTimes.swap(startTimes);
    m_PhaseIntervals.swap(intervals);
}

void CGUIAutoRepeatBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_AUTOREPEAT, AutoRepeatBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteBool(m_bUseLongClick, "UseLongClick");
    pWriter->WriteUInt(m_uiInitialDelay, "InitialDelay");
    pWriter->WriteUInt(m_uiInterval, "Interval");
    pWriter->WriteInt(static_cast<int32_t>(m_PhaseStartTimes.size()), "RepeatPhases");
    for (std::size_t i = 0; i < m_PhaseStartTimes.size(); ++i)
    {
        pWriter->WriteUInt(m_PhaseStartTimes[i], "StartTime");
        pWriter->WriteUInt(m_PhaseIntervals[i], "Interval");
    }
    WriteClassFooter(bWriteClassID);
}
