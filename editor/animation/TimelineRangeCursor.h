#ifndef TIMELINERANGECURSOR_H
#define TIMELINERANGECURSOR_H

#include "CGUICompositeObject.h"

namespace qev
{

class TimelineCursor;

// Two cursors that mark the start and the end of a span of the timeline
// (the selected animations'). GUI thread only.
class TimelineRangeCursor : public CGUICompositeObject
{
public:
    static constexpr int START_HEAD_IMAGE = 706;
    static constexpr int END_HEAD_IMAGE = 707;

    TimelineRangeCursor(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                        ObjectHandle_t objectID);
    TimelineRangeCursor(const TimelineRangeCursor&) = delete;
    TimelineRangeCursor& operator=(const TimelineRangeCursor&) = delete;
    ~TimelineRangeCursor() override;

    // The start cursor first.
    void SetTimes(const unsigned& uiStart, const unsigned& uiEnd);
    void MoveBy(const int& iDelta);
    const unsigned& GetStartTime() const;
    const unsigned& GetEndTime() const;
    // The visible window of both cursors; the caller places them afterwards.
    void SetRange(const unsigned& uiStart, const unsigned& uiEnd);
    void UpdatePosition();

    TimelineCursor* GetStartCursor() const { return m_pStartCursor; }
    TimelineCursor* GetEndCursor() const { return m_pEndCursor; }

private:
    TimelineCursor* m_pStartCursor;
    TimelineCursor* m_pEndCursor;
};

} // namespace qev

#endif
