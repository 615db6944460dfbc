#ifndef TIMELINECURSOR_H
#define TIMELINECURSOR_H

#include "CGUICompositeObject.h"
#include "ObserverList.h"

class CGUIGeometryObject;
class CGUIImage;

namespace qev
{

class TickObserver;

// A vertical line under a head image that marks one time of the visible
// window of the timeline. Setting its time moves it and tells its tick
// observers the time, which is how the current time of the chain reaches
// the animations. The window is the caller's: after a new one the caller
// places the cursor again. GUI thread only.
class TimelineCursor : public CGUICompositeObject
{
public:
    static constexpr Qo_UInt32 LINE_COLOR = 0x66FFFFFF;
    // Where the head is made before it moves to three quarters of its width.
    static constexpr float HEAD_START_Y = 10.0f;

    TimelineCursor(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight, int iHeadImageID,
                   ObjectHandle_t objectID);
    TimelineCursor(const TimelineCursor&) = delete;
    TimelineCursor& operator=(const TimelineCursor&) = delete;
    ~TimelineCursor() override;

    // Stores the visible window only.
    void SetRange(const unsigned& uiStart, const unsigned& uiEnd);
    // The line and the head at the time's place in the window across the
    // cursor's width.
    void UpdatePosition();
    // Stores the time, moves there and tells every tick observer, in order.
    void SetTime(const unsigned& uiTime);
    const unsigned& GetTime() const { return m_uiTime; }

    // Not owned; appended without a duplicate check.
    void AddTickObserver(TickObserver* pObserver);
    // The first registration goes.
    void RemoveTickObserver(TickObserver* pObserver);

    // A new head of the image, the line below it again.
    void SetHeadImage(int iImageID);
    int GetHeadImage() const { return m_iHeadImageID; }
    void SetLineColor(const unsigned& uiArgb);

    CGUIGeometryObject* GetLine() const { return m_pLine; }
    CGUIImage* GetHead() const { return m_pHead; }

private:
    // The head at the top, three quarters of its width down, and the line
    // from its foot to the cursor's bottom.
    void CreateHead();

    CGUIGeometryObject* m_pLine;
    CGUIImage* m_pHead;
    unsigned m_uiRangeStart;
    unsigned m_uiRangeEnd;
    unsigned m_uiTime;
    ObserverList<TickObserver> m_TickObservers;
    int m_iHeadImageID;
};

} // namespace qev

#endif
