#ifndef CGUIINPUTWINDOWS_H
#define CGUIINPUTWINDOWS_H

#include "CGUIInputMedia.h"
#include "Qo_Message.h"

class CGUIEvent;
class Qo_Window;

// The input media of both programs when they run with a window: it pumps the
// messages of the GUI window, turns keyboard, mouse, wheel and touch-pointer
// messages into framework events and queues them for the main loop; every
// message then goes on to the window procedure. Two-finger touch input goes
// through a small gesture recognizer that makes scale gestures and scroll
// events. StopWaiting wakes a waiting main loop through a timer message.
class CGUIInputWindows : public CGUIInputMedia
{
public:
    explicit CGUIInputWindows(Qo_Window* pWindow);
    ~CGUIInputWindows() override;

    // Creates and registers the media unless an input media is registered.
    static void CreateInstance(Qo_Window* pWindow);

    // Pumps the window's messages until one of them makes an event, which
    // is stored; at most one event a call.
    void StoreEvents() override;
    // Any thread: puts the wake-up timer message into the window's queue.
    void StopWaiting() override;
    // The event of one message; null when the message makes none.
    virtual CGUIEvent* ProcessMessage(Qo_Message* pMessage);

    // Forgets every touch and the gesture in progress (the recognizer is
    // shared by the whole process).
    static void ResetGestures();

private:
    Qo_Window* m_pWindow;
    int m_iLastMouseX;
    int m_iLastMouseY;
    bool m_bLeftHeld;
    bool m_bRightHeld;
};

#endif
