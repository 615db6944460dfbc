/*
 * Converts a time into a horizontal place inside a stored window and keeps a line and its head
 * image centred on it. SetTime stores, moves and then notifies, while SetRange only stores, so
 * UpdatePosition has to follow it. The line must exist before CreateHead runs, because the head's
 * foot decides where the line begins.
 */
#include "TimelineCursor.h"

#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "ControlHelpers.h"
#include "TickObserver.h"

namespace qev
{

TimelineCursor::TimelineCursor(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                               int iHeadImageID, ObjectHandle_t objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pLine(nullptr), m_pHead(nullptr),
      m_uiRangeStart(0), m_uiRangeEnd(0), m_uiTime(0), m_iHeadImageID(iHeadImageID)
{
    m_pLine = new CGUIGeometryObject(this, 0.0f, 0.0f, 2.0f, 2.0f, LINE_COLOR, CGUIGeometryObject::VERTICAL_LINE,
                                     1.0f, true, 0);
    CreateHead();
    UpdatePosition();
    ControlHelpers::AnchorObject(m_pLine, true, true, false, false);
}

TimelineCursor::~TimelineCursor() = default;

void TimelineCursor::CreateHead()
{
    m_pHead = new CGUIImage(this, 0.0f, HEAD_START_Y, m_iHeadImageID, 0);
    m_pHead->SetYPos(0.75f * m_pHead->GetWidth());
    const float fFoot = m_pHead->GetYPos() + m_pHead->GetHeight();
    m_pLine->SetYPos(fFoot);
    m_pLine->SetHeight(GetHeight() - fFoot);
}

void TimelineCursor::SetRange(const unsigned& uiStart, const unsigned& uiEnd)
{
    m_uiRangeStart = uiStart;
    m_uiRangeEnd = uiEnd;
}

void TimelineCursor::UpdatePosition()
{
    // An empty window gives no finite place, and the setters keep the
    // positions they have.
    const float fX = static_cast<float>(m_uiTime - m_uiRangeStart) /
                     static_cast<float>(m_uiRangeEnd - m_uiRangeStart) * GetWidth();
    m_pLine->InvalidateArea();
    m_pLine->SetXPos(fX - m_pLine->GetWidth() / 2.0f);
    m_pLine->InvalidateArea();
    m_pHead->InvalidateArea();
    m_pHead->SetXPos(fX - m_pHead->GetWidth() / 2.0f);
    m_pHead->InvalidateArea();
}

void TimelineCursor::SetTime(const unsigned& uiTime)
{
    m_uiTime = uiTime;
    // The move comes before the notification, so an observer that reads the cursor finds it at the
    // new time already. An unchanged time is told again too.
    UpdatePosition();
    // A copy: an observer may move the cursor again while the others wait.
    const unsigned uiTold = m_uiTime;
    m_TickObservers.ForEach([uiTold](TickObserver& observer) { observer.OnTick(uiTold); });
}

void TimelineCursor::AddTickObserver(TickObserver* pObserver)
{
    m_TickObservers.Add(pObserver);
}

void TimelineCursor::RemoveTickObserver(TickObserver* pObserver)
{
    m_TickObservers.Remove(pObserver);
}

void TimelineCursor::SetHeadImage(int iImageID)
{
    m_iHeadImageID = iImageID;
    CGUIImage* pOld = m_pHead;
    m_pHead = nullptr;
    // The old head's area is invalidated while the head still exists. CreateHead makes the new one
    // at x 0 and fits the line to its foot, so UpdatePosition must follow. A pointer got earlier
    // from GetHead is dead after this.
    pOld->InvalidateArea();
    delete pOld;
    CreateHead();
    UpdatePosition();
}

void TimelineCursor::SetLineColor(const unsigned& uiArgb)
{
    m_pLine->InvalidateArea();
    m_pLine->SetFillColor(uiArgb);
    m_pLine->InvalidateArea();
}

} // namespace qev
