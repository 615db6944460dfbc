#ifndef QO_WINDOW_H
#define QO_WINDOW_H

// The one top-level window of a program and its message queue. It speaks
// the terms of the desktop window system the framework was written for: a
// window procedure that messages are dispatched to, a queue that yields one
// message at a time (Qo_Message), paint requests with an invalid area, mouse
// capture and a timer message that wakes a waiting loop. A window is drawn
// either through an OpenGL context (2.1 compatibility, double-buffered, RGBA8
// with depth) or by copying memory surfaces into it.

#include "Qo_Message.h"
#include "Qo_Types.h"

#include <deque>
#include <map>
#include <string>

class Qo_MemorySurface;
struct SDL_Window;

class Qo_Window
{
public:
    typedef Qo_Int64 (*Procedure_t)(const Qo_Message& message);

    // Results of CreateGLContext, by the step that failed.
    enum GLResult_t
    {
        GL_OK = 0,
        GL_NO_PIXEL_FORMAT,
        GL_NO_CONTEXT,
        GL_NOT_CURRENT
    };

    // Opens a visible window at (0, 0) whose client area is exactly width x
    // height. With bOpenGL the window is made for an OpenGL context. IsOpen
    // is false when no window could be made (no display, bad size).
    Qo_Window(const std::u16string& title, int iWidth, int iHeight, bool bResizable, bool bOpenGL);
    ~Qo_Window();
    Qo_Window(const Qo_Window&) = delete;
    Qo_Window& operator=(const Qo_Window&) = delete;

    bool IsOpen() const { return m_pWindow != nullptr; }
    // The depth of the desktop's pixels; 32 when no display tells.
    static int DesktopBitsPerPixel();
    // Whether windows can be seen: false on the drivers that draw into
    // memory only (offscreen, dummy) and without video.
    static bool IsDisplayVisible();
    bool IsResizable() const { return m_bResizable; }

    // The procedure that DispatchMessage calls; none: messages are dropped.
    void SetProcedure(Procedure_t pProcedure) { m_pProcedure = pProcedure; }

    void GetPosition(int& iX, int& iY) const;
    void GetClientSize(int& iWidth, int& iHeight) const;
    // Screen to client coordinates.
    void ScreenToClient(int& iX, int& iY) const;
    void SetTitle(const std::u16string& title);

    // --- placement ----------------------------------------------------------

    // The window's rectangle on the desktop: left, top, width and height.
    void GetWindowRect(int& iX, int& iY, int& iWidth, int& iHeight) const;
    bool IsMaximized() const;
    // Moves and sizes the window (a size below 1 is taken as 1).
    void MoveAndSize(int iX, int iY, int iWidth, int iHeight);
    void Show();
    void ShowMaximized();
    // The usable area of the primary display (what a full-screen window's
    // client area gets); false, with 0 by 0, when no display tells.
    static bool GetPrimaryDisplaySize(int& iWidth, int& iHeight);
    // The left and top edge of the box around all displays; false, with 0
    // and 0, when no display tells.
    static bool GetVirtualScreenOrigin(int& iX, int& iY);

    // --- OpenGL -------------------------------------------------------------

    // Creates the context and makes it current on the calling thread.
    GLResult_t CreateGLContext();
    bool HasGLContext() const { return m_pGLContext != nullptr; }
    void DestroyGLContext();
    // Shows the finished back buffer.
    bool SwapBuffers();

    // --- memory surfaces ----------------------------------------------------

    // Copies the surface's rectangle to the same place of the client area.
    bool PresentSurface(const Qo_MemorySurface& surface, int iX, int iY, int iWidth, int iHeight);

    // --- messages -----------------------------------------------------------

    // Takes the next message of this window from the queue; false when none
    // is waiting. Never waits.
    bool PeekMessage(Qo_Message& message);
    // Hands the message to the window procedure; 0 without one.
    Qo_Int64 DispatchMessage(const Qo_Message& message);
    // Makes the character message that follows a key message (for the keys
    // whose character no text input carries: backspace, tab, return, escape).
    void TranslateMessage(const Qo_Message& message);
    // Appends a message to this window's queue.
    void PostMessage(Qo_UInt32 uiMessage, Qo_UInt64 wParam, Qo_Int64 lParam);

    // Marks the whole client area for painting; a paint message follows.
    void InvalidateClientArea();
    // The area to paint (left, top, right, bottom); the area is valid again
    // afterwards. False, with an empty area, when nothing was invalid.
    bool BeginPaint(int& iLeft, int& iTop, int& iRight, int& iBottom);

    void SetCapture();
    void ReleaseCapture();

    // Puts the wake-up timer message into the queue. Any thread may call it.
    bool SetWakeTimer();
    void KillWakeTimer();

private:
    void Translate(const void* pEvent);
    Qo_UInt16 PointerID(Qo_Int64 fingerID, bool bDown, bool& bPrimary);

    SDL_Window* m_pWindow;
    void* m_pGLContext;
    bool m_bOpenGL;
    bool m_bResizable;
    bool m_bVideo;
    Procedure_t m_pProcedure;
    std::deque<Qo_Message> m_Queue;
    bool m_bInvalid;
    bool m_bPaintQueued;
    bool m_bCaptured;
    int m_iLastWidth;
    int m_iLastHeight;
    // Touch fingers by their small pointer IDs; the first finger down while
    // none is down is the primary one.
    std::map<Qo_Int64, Qo_UInt16> m_Fingers;
    Qo_Int64 m_PrimaryFinger;
    Qo_UInt16 m_uiNextPointerID;
};

#endif
