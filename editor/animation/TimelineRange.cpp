#include "TimelineRange.h"

#include "AnimationModifier.h"
#include "TimelineRangeObserver.h"

#include <cmath>
#include <limits>

namespace
{
constexpr unsigned INITIAL_LENGTH = 10000;
} // namespace

namespace qev
{

TimelineRange::TimelineRange()
    : m_uiVisibleStart(0), m_uiVisibleEnd(INITIAL_LENGTH), m_uiVisibleLength(INITIAL_LENGTH), m_uiSnapInterval(1),
      m_uiContentStart(0), m_uiContentEnd(INITIAL_LENGTH), m_uiContentLength(INITIAL_LENGTH), m_uiOrigin(0),
      m_uiTotalLength(INITIAL_LENGTH), m_uiScrollLength(INITIAL_LENGTH), m_bNotifying(false)
{
}

TimelineRange::~TimelineRange() = default;

void TimelineRange::OnMoveRequested(AnimationModifier* /*pModifier*/, const int& /*delta*/)
{
    UpdateContentSpan();
}

void TimelineRange::OnMoveFinished(AnimationModifier* /*pModifier*/)
{
    UpdateContentSpan();
}

void TimelineRange::AddModifier(AnimationModifier* pModifier)
{
    pModifier->AddObserver(this);
    m_Modifiers.push_back(pModifier);
    UpdateContentSpan();
}

void TimelineRange::AddObserver(TimelineRangeObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void TimelineRange::RemoveObserver(TimelineRangeObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

unsigned TimelineRange::TimeAtOffset(float fOffset, float fWidth) const
{
    if (!(fOffset > 0.0f) || !(fWidth > 0.0f))
        return 0;
    const double dTime =
        static_cast<double>(std::trunc(fOffset / fWidth * static_cast<float>(m_uiScrollLength))) + m_uiOrigin;
    // A pointer dragged far beyond the strip stops at the latest time.
    constexpr double LATEST = std::numeric_limits<unsigned>::max();
    return dTime < LATEST ? static_cast<unsigned>(dTime) : std::numeric_limits<unsigned>::max();
}

void TimelineRange::UpdateContentSpan()
{
    if (m_bNotifying || m_Modifiers.empty())
        return;
    unsigned uiMin = std::numeric_limits<unsigned>::max();
    unsigned uiMax = 0;
    for (const AnimationModifier* pModifier : m_Modifiers)
    {
        if (pModifier->GetStartTime() < uiMin)
            uiMin = pModifier->GetStartTime();
        if (pModifier->GetFinishTime() > uiMax)
            uiMax = pModifier->GetFinishTime();
    }
    if (uiMin == m_uiContentStart && uiMax == m_uiContentEnd)
        return;
    m_uiContentEnd = uiMax;
    m_uiContentStart = uiMin;
    m_uiContentLength = uiMax - uiMin;
    UpdateTotalLength();
}

void TimelineRange::UpdateTotalLength()
{
    if (m_bNotifying)
        return;
    unsigned uiLength = m_uiVisibleEnd;
    if (uiLength < m_uiContentEnd && !m_Modifiers.empty())
        uiLength = m_uiContentEnd;
    if (uiLength == m_uiTotalLength && m_uiOrigin == 0)
        return;
    m_uiTotalLength = uiLength;
    m_uiScrollLength = uiLength;
    m_uiOrigin = 0;
    NotifyingScope scope(m_bNotifying);
    m_Observers.ForEach([](TimelineRangeObserver& observer) { observer.OnTotalLengthChanged(); });
}

} // namespace qev
