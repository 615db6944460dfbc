#ifndef CGUIINPUTMEDIA_H
#define CGUIINPUTMEDIA_H

#include "Qo_Semaphore.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <atomic>

class CGUIEvent;

// Where input events wait for the main loop. A queued media takes events from
// any thread through a bounded, locked queue; a media without queue keeps one
// event in an unlocked slot for single-thread use.
class CGUIInputMedia
{
public:
    CGUIInputMedia(const bool& bQueued, const bool& bExternallyFed);

    // Fetches pending platform input and stores the resulting events.
    virtual void StoreEvents();
    // Makes the current or the next GetEvent return.
    virtual void StopWaiting();
    // How long from now until the media has an event of its own making
    // (milliseconds; 0xFFFFFFFF: none planned). A waiting GetEvent sleeps no
    // longer than that before it fetches again.
    virtual Qo_UInt32 GetTimeToNextEvent();
    // A 0 stands for the graphics back end's physical screen size.
    virtual void SetTouchSize(const int& iX, const int& iY);
    virtual void GetTouchSize(int& iX, int& iY);
    virtual void SetTouchOffset(const int& iX, const int& iY);
    virtual void GetTouchOffset(int& iX, int& iY);
    virtual void SetDebugMode(const bool& bDebug);
    virtual bool GetDebugMode();
    virtual ~CGUIInputMedia();

    // Hands an event to the media, which owns it from then on; null is ignored.
    void StoreEvent(CGUIEvent* pEvent);
    // The next event, waiting at most the timeout (milliseconds); null when
    // the time passed or the wait was stopped. The caller owns the result.
    CGUIEvent* GetEvent(Qo_UInt32 uiTimeout);
    // The next event without fetching and without waiting.
    CGUIEvent* TakeEvent();

    bool IsOverfull() const { return m_bOverfull; }

protected:
    // Set from other threads to end a wait early.
    std::atomic<bool> m_bStopWaiting{false};

private:
    CGUIInputMedia(const CGUIInputMedia&) = delete;
    CGUIInputMedia& operator=(const CGUIInputMedia&) = delete;

    int m_iTouchSizeX = 0;
    int m_iTouchSizeY = 0;
    int m_iTouchOffsetX = 0;
    int m_iTouchOffsetY = 0;
    Qo_UInt32 m_uiSleepSlice = 10;
    bool m_bDebug = false;
    bool m_bQueued;
    Qo_Semaphore m_QueueLock;
    Qo_TListDoubleLinked<CGUIEvent*> m_Queue;
    // More than this many queued events make the queue over-full ...
    Qo_UInt32 m_uiMaxLength = 10;
    // ... until a take leaves fewer than this many.
    Qo_UInt32 m_uiResumeLength = 5;
    CGUIEvent* m_pEventSlot = nullptr;
    bool m_bOverfull = false;
    bool m_bExternallyFed;
};

#endif
