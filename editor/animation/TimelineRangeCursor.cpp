/*
 * Joins two time cursors into one span marker by passing each call on to both. The times live in
 * the child cursors and no copy is kept here, so the getters read them from there. SetRange only
 * hands over the window; UpdatePosition has to follow to place the cursors.
 */
#include "TimelineRangeCursor.h"

#include "ControlHelpers.h"
#include "TimelineCursor.h"

namespace qev
{

TimelineRangeCursor::TimelineRangeCursor(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                         float fHeight, ObjectHandle_t objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pStartCursor(nullptr),
      m_pEndCursor(nullptr)
{
    // Both cursors cover the whole area of this object and are anchored with it, so they share one
    // time scale.
    m_pStartCursor = new TimelineCursor(this, 0.0f, 0.0f, fWidth, fHeight, START_HEAD_IMAGE, 0);
    ControlHelpers::AnchorObject(m_pStartCursor, true, true, true, true);
    m_pEndCursor = new TimelineCursor(this, 0.0f, 0.0f, fWidth, fHeight, END_HEAD_IMAGE, 0);
    ControlHelpers::AnchorObject(m_pEndCursor, true, true, true, true);
}

TimelineRangeCursor::~TimelineRangeCursor() = default;

void TimelineRangeCursor::SetTimes(const unsigned& uiStart, const unsigned& uiEnd)
{
    m_pStartCursor->SetTime(uiStart);
    m_pEndCursor->SetTime(uiEnd);
}

// The cast relies on unsigned arithmetic wrapping: 3000 with a delta of -500 gives 2500. A
// negative delta must not be larger than the start time.
void TimelineRangeCursor::MoveBy(const int& iDelta)
{
    m_pStartCursor->SetTime(m_pStartCursor->GetTime() + static_cast<unsigned>(iDelta));
    m_pEndCursor->SetTime(m_pEndCursor->GetTime() + static_cast<unsigned>(iDelta));
}

const unsigned& TimelineRangeCursor::GetStartTime() const
{
    return m_pStartCursor->GetTime();
}

const unsigned& TimelineRangeCursor::GetEndTime() const
{
    return m_pEndCursor->GetTime();
}

void TimelineRangeCursor::SetRange(const unsigned& uiStart, const unsigned& uiEnd)
{
    m_pStartCursor->SetRange(uiStart, uiEnd);
    m_pEndCursor->SetRange(uiStart, uiEnd);
}

void TimelineRangeCursor::UpdatePosition()
{
    m_pStartCursor->UpdatePosition();
    m_pEndCursor->UpdatePosition();
}

} // namespace qev
