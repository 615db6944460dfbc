#include "CGUIInputMedia.h"

#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "Qo_Clock.h"

#include <algorithm>

namespace
{
const Qo_UInt32 WAIT_FOREVER = 0xFFFFFFFFu;
}

CGUIInputMedia::CGUIInputMedia(const bool& bQueued, const bool& bExternallyFed)
    : m_bQueued(bQueued), m_bExternallyFed(bExternallyFed)
{
    if (m_bQueued)
    {
        m_QueueLock.Create("EventSemaphore");
    }
}

CGUIInputMedia::~CGUIInputMedia()
{
    while (m_Queue.GetCount() > 0)
    {
        CGUIEvent* pEvent = m_Queue.GetFirst();
        m_Queue.RemoveNode(m_Queue.GetFirstNode());
        delete pEvent;
    }
    delete m_pEventSlot;
}

void CGUIInputMedia::StoreEvents()
{
}

void CGUIInputMedia::StopWaiting()
{
    m_bStopWaiting = true;
}

Qo_UInt32 CGUIInputMedia::GetTimeToNextEvent()
{
    return WAIT_FOREVER;
}

void CGUIInputMedia::SetTouchSize(const int& iX, const int& iY)
{
    m_iTouchSizeX = iX;
    m_iTouchSizeY = iY;
    if (iX == 0 || iY == 0)
    {
        CGfxWrap* pGfxWrap = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        if (iX == 0)
        {
            m_iTouchSizeX = static_cast<int>(pGfxWrap->GetPhysicalScreenWidth());
        }
        if (iY == 0)
        {
            m_iTouchSizeY = static_cast<int>(pGfxWrap->GetPhysicalScreenHeight());
        }
    }
}

void CGUIInputMedia::GetTouchSize(int& iX, int& iY)
{
    iX = m_iTouchSizeX;
    iY = m_iTouchSizeY;
}

void CGUIInputMedia::SetTouchOffset(const int& iX, const int& iY)
{
    m_iTouchOffsetX = iX;
    m_iTouchOffsetY = iY;
}

void CGUIInputMedia::GetTouchOffset(int& iX, int& iY)
{
    iX = m_iTouchOffsetX;
    iY = m_iTouchOffsetY;
}

void CGUIInputMedia::SetDebugMode(const bool& bDebug)
{
    m_bDebug = bDebug;
}

bool CGUIInputMedia::GetDebugMode()
{
    return m_bDebug;
}

void CGUIInputMedia::StoreEvent(CGUIEvent* pEvent)
{
    if (pEvent == nullptr)
    {
        return;
    }
    if (!m_bQueued)
    {
        delete m_pEventSlot;
        m_pEventSlot = pEvent;
        return;
    }
    if (m_Queue.GetCount() > m_uiMaxLength)
    {
        m_bOverfull = true;
    }
    if (!m_bOverfull)
    {
        m_QueueLock.Enter(WAIT_FOREVER);
        m_Queue.AddAtEnd(pEvent);
        m_QueueLock.Leave();
        return;
    }
    // Over-full: keep only the newest pointer position, so a flood of moves
    // neither grows memory nor delays what is already queued. A button-up is
    // kept all the same: dropping it would leave the button held and swallow
    // the next click.
    const int iType = pEvent->GetType();
    const bool bButtonUp = iType == CGUIEvent::LBUTTON_UP || iType == CGUIEvent::RBUTTON_UP;
    if (iType != CGUIEvent::MOUSE_MOVE && !bButtonUp)
    {
        delete pEvent;
        return;
    }
    m_QueueLock.Enter(WAIT_FOREVER);
    while (m_Queue.GetCount() > 0 && m_Queue.GetLast()->GetType() == CGUIEvent::MOUSE_MOVE)
    {
        CGUIEvent* pLast = m_Queue.GetLast();
        m_Queue.RemoveNode(m_Queue.GetLastNode());
        delete pLast;
    }
    if (bButtonUp && m_Queue.GetCount() > m_uiMaxLength + 1)
    {
        // The queue is at its bound: make room by dropping the newest event
        // that is not a button-up, or else the oldest button-up, which the
        // new one makes redundant.
        auto* pVictim = m_Queue.GetLastNode();
        while (pVictim != nullptr && (pVictim->m_Element->GetType() == CGUIEvent::LBUTTON_UP ||
                                      pVictim->m_Element->GetType() == CGUIEvent::RBUTTON_UP))
        {
            pVictim = pVictim->m_pPrevious;
        }
        if (pVictim == nullptr)
        {
            pVictim = m_Queue.GetFirstNode();
        }
        CGUIEvent* pDropped = pVictim->m_Element;
        m_Queue.RemoveNode(pVictim);
        delete pDropped;
    }
    m_Queue.AddAtEnd(pEvent);
    m_QueueLock.Leave();
}

CGUIEvent* CGUIInputMedia::TakeEvent()
{
    if (!m_bQueued)
    {
        CGUIEvent* pEvent = m_pEventSlot;
        m_pEventSlot = nullptr;
        return pEvent;
    }
    CGUIEvent* pEvent = nullptr;
    if (m_Queue.GetCount() > 0)
    {
        m_QueueLock.Enter(WAIT_FOREVER);
        if (m_Queue.GetCount() > 0)
        {
            pEvent = m_Queue.GetFirst();
            m_Queue.RemoveNode(m_Queue.GetFirstNode());
        }
        m_QueueLock.Leave();
        if (m_Queue.GetCount() < m_uiResumeLength && m_bOverfull)
        {
            m_bOverfull = false;
        }
    }
    return pEvent;
}

CGUIEvent* CGUIInputMedia::GetEvent(Qo_UInt32 uiTimeout)
{
    // Times are compared as the elapsed time since the start (unsigned), so
    // the wait stays right when the millisecond clock wraps.
    CGUITimer* pTimer = CGUIComponentRegistry::GetInstance()->GetTimer();
    const Qo_UInt32 uiStart = pTimer->GetTime();
    Qo_UInt32 uiElapsed = 0;
    CGUIEvent* pEvent = nullptr;
    do
    {
        if (!m_bExternallyFed)
        {
            StoreEvents();
        }
        pEvent = TakeEvent();
        if (pEvent != nullptr || m_bStopWaiting)
        {
            break;
        }
        uiElapsed = pTimer->GetTime() - uiStart;
        if (uiElapsed > uiTimeout)
        {
            break;
        }
        // A media that plans an event sooner wakes for it; at least a
        // millisecond, so the wait never spins.
        const Qo_UInt32 uiSlice = std::max<Qo_UInt32>(1, std::min(m_uiSleepSlice, GetTimeToNextEvent()));
        if (uiTimeout - uiElapsed > uiSlice)
        {
            Qo_Wait(uiSlice, false);
        }
        else if (uiElapsed < uiTimeout)
        {
            // Near the deadline the loop polls without sleeping; the busy
            // wait of one millisecond keeps that a poll on the real clock and
            // lets a test clock move on.
            Qo_Wait(1, true);
        }
    } while (uiElapsed < uiTimeout && !m_bStopWaiting);
    m_bStopWaiting = false;
    return pEvent;
}
