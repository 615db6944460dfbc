/*
 * Keeps the visible window, the content span and the timeline's length in step while modifiers
 * move and callers scroll or zoom. Modifier events lead to UpdateContentSpan, which goes on to
 * UpdateTotalLength if the span changed. ScrollBy and Zoom store the new window first, settle the
 * length where needed and call NotifyVisibleRange last, so observers hear of a new length before
 * the new window. These paths share m_bNotifying, which turns away changes that observers ask for
 * in the middle of a notification.
 */
#include "TimelineRange.h"

#include "AnimationModifier.h"
#include "TimelineRangeObserver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr unsigned INITIAL_LENGTH = 10000;
// The shortest window a zoom may leave is longer than this.
constexpr float SHORTEST_ZOOMED_WINDOW = 300.0f;

// Truncated toward zero; a time beyond the timeline's scale stops at its
// latest time.
unsigned TruncatedTime(float fTime)
{
    // As a float the maximum rounds up to 4294967296, one more than an unsigned holds, so only
    // times strictly below it may be cast.
    constexpr float LATEST = static_cast<float>(std::numeric_limits<unsigned>::max());
    if (!(fTime > 0.0f))
        return 0;
    return fTime < LATEST ? static_cast<unsigned>(fTime) : std::numeric_limits<unsigned>::max();
}
} // namespace

namespace qev
{

// Window, content and timeline all start as 0 to 10000 ms, so code that divides by the scroll
// length has a usable value before the first modifier comes.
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

void TimelineRange::RemoveModifier(AnimationModifier* pModifier)
{
    const auto found = std::find(m_Modifiers.begin(), m_Modifiers.end(), pModifier);
    if (found == m_Modifiers.end())
        return;
    // One registration is dropped for the one entry erased, matching the one that AddModifier made
    // for it.
    pModifier->RemoveObserver(this);
    m_Modifiers.erase(found);
    UpdateContentSpan();
}

void TimelineRange::ClearModifiers()
{
    for (AnimationModifier* pModifier : m_Modifiers)
        pModifier->RemoveObserver(this);
    m_Modifiers.clear();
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
    // Offset 250 in a strip 1000 wide with a scroll length of 10000 gives 2500. The origin is
    // added as a double, so the sum cannot wrap before it is compared with the latest time.
    const double dTime =
        static_cast<double>(std::trunc(fOffset / fWidth * static_cast<float>(m_uiScrollLength))) + m_uiOrigin;
    // A pointer dragged far beyond the strip stops at the latest time.
    constexpr double LATEST = std::numeric_limits<unsigned>::max();
    return dTime < LATEST ? static_cast<unsigned>(dTime) : std::numeric_limits<unsigned>::max();
}

void TimelineRange::UpdateContentSpan()
{
    // Without modifiers the loop would leave the minimum at the largest unsigned and the maximum
    // at 0, so the last span is kept instead.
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
    // The new values are stored before this point, so observers read them already. The scope
    // clears the flag when it ends, so two scopes must follow each other and not nest.
    NotifyingScope scope(m_bNotifying);
    m_Observers.ForEach([](TimelineRangeObserver& observer) { observer.OnTotalLengthChanged(); });
}

void TimelineRange::NotifyVisibleRange()
{
    NotifyingScope scope(m_bNotifying);
    m_Observers.ForEach([](TimelineRangeObserver& observer) { observer.OnVisibleRangeChanged(); });
}

void TimelineRange::ScrollBy(const int& iDelta)
{
    if (m_bNotifying || iDelta == 0)
        return;
    // Unsigned, so that a window pushed below 0 wraps and is seen to.
    const unsigned uiStart = m_uiVisibleStart + static_cast<unsigned>(iDelta);
    const unsigned uiEnd = m_uiVisibleEnd + static_cast<unsigned>(iDelta);
    // A step of -500 from a start of 200 wraps to a huge value, which is greater than the old
    // start. The whole step is then refused, not shortened to reach 0.
    if (iDelta < 0 && uiStart > m_uiVisibleStart)
        return;
    // Both conditions must hold. With content to 4000 and a total of 10000, a window of 5000 to
    // 10000 cannot move on by 100, but one of 0 to 10000 can, and the total grows to 10100.
    if (iDelta > 0 && uiStart > m_uiContentEnd && uiEnd > m_uiTotalLength)
        return;
    m_uiVisibleStart = uiStart;
    m_uiVisibleEnd = uiEnd;
    m_uiVisibleLength = uiEnd - uiStart;
    // Scrolling back does not shorten the timeline here; a later zoom or content change does that.
    if (uiEnd > m_uiTotalLength)
        UpdateTotalLength();
    NotifyVisibleRange();
}

void TimelineRange::ScrollTo(const unsigned& uiStart)
{
    if (m_bNotifying)
        return;
    if (uiStart < m_uiOrigin || uiStart + m_uiVisibleLength > m_uiTotalLength || uiStart == m_uiVisibleStart)
        return;
    // The total length needs no update, as a window ending past it was refused above.
    m_uiVisibleStart = uiStart;
    m_uiVisibleEnd = uiStart + m_uiVisibleLength;
    NotifyVisibleRange();
}

void TimelineRange::Zoom(const unsigned& uiPivot, const float& fFactor)
{
    if (m_bNotifying || uiPivot < m_uiVisibleStart || uiPivot > m_uiVisibleEnd)
        return;
    const float fSpan = static_cast<float>(m_uiVisibleEnd - m_uiVisibleStart);
    if (fSpan <= 0.0f)
        return;
    const float fPivot = static_cast<float>(uiPivot);
    const float fRatio = (fPivot - static_cast<float>(m_uiVisibleStart)) / fSpan;
    // With a window of 0 to 10000, pivot 2500 and factor 0.9 the ratio is 0.25, giving 250 to
    // 9250, where the pivot is again a quarter of the way in. When the start is held at 0, the
    // pivot does shift on the screen.
    const float fStart = std::max(0.0f, fPivot - fFactor * fRatio * fSpan);
    const float fEnd = (1.0f - fRatio) * fFactor * fSpan + fPivot;
    if (fEnd < 0.0f || fEnd - fStart <= SHORTEST_ZOOMED_WINDOW)
        return;
    // All of the content is visible with room to spare: no further out. (The
    // span is more than twice the content's length, written without a
    // division by an empty content.)
    if (fFactor > 1.0f && fSpan > 2.0f * static_cast<float>(m_uiContentLength) &&
        fStart <= static_cast<float>(m_uiContentStart) && fEnd >= static_cast<float>(m_uiContentEnd) &&
        fSpan >= static_cast<float>(m_uiScrollLength))
        return;
    m_uiVisibleEnd = TruncatedTime(fEnd);
    m_uiVisibleStart = TruncatedTime(fStart);
    m_uiVisibleLength = m_uiVisibleEnd - m_uiVisibleStart;
    // Zooming in can shorten the timeline as well, since its length follows the visible end down
    // to the content end.
    UpdateTotalLength();
    NotifyVisibleRange();
}

} // namespace qev
