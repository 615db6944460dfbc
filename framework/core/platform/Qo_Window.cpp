/*
 * Turns SDL events into the window messages the framework works with, and runs the window they
 * belong to. SDL's event queue is the source; PeekMessage draws from it through Translate, which
 * appends to m_Queue, and hands out one message per call. The caller then passes the message to
 * TranslateMessage, if it wants control characters, and to DispatchMessage. Painting runs on two
 * flags, one for the dirty area and one for the pending paint message. Drawing goes either through
 * the OpenGL context or through SDL's window surface, and m_bOpenGL decides which one works.
 */
#include "Qo_Window.h"

#include "Qo_Clipboard.h"
#include "Qo_KeyState.h"
#include "Qo_MemorySurface.h"
#include "Qo_Termination.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
// The user event that stands for the wake-up timer; registered with the
// first window.
std::atomic<Uint32> s_WakeEvent{0};

// SDL's key to the virtual-key code of the same key; 0 for keys without one.
Qo_UInt32 VirtualKeyOf(SDL_Keycode key)
{
    // SDL's letter keycodes are the lower-case characters, virtual-key codes the upper-case ones:
    // SDLK_c is 2 past SDLK_a and gives 'A' + 2 = 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<Qo_UInt32>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<Qo_UInt32>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return QO_VK_F1 + static_cast<Qo_UInt32>(key - SDLK_F1);
    // SDL numbers F13 to F24 in a block apart from F1 to F12, so this range restarts at 0 and adds
    // the 12 keys before it.
    if (key >= SDLK_F13 && key <= SDLK_F24)
        return QO_VK_F1 + 12 + static_cast<Qo_UInt32>(key - SDLK_F13);
    // On the keypad SDL puts 0 after 9, so only 1 to 9 can be computed: keypad 5 gives
    // QO_VK_NUMPAD0 + 1 + 4. Keypad 0 has its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return QO_VK_NUMPAD0 + 1 + static_cast<Qo_UInt32>(key - SDLK_KP_1);
    switch (key)
    {
    case SDLK_BACKSPACE: return QO_VK_BACK;
    case SDLK_TAB: return QO_VK_TAB;
    case SDLK_RETURN: return QO_VK_RETURN;
    // Both enter keys give the same code, so receivers cannot tell them apart.
    case SDLK_KP_ENTER: return QO_VK_RETURN;
    case SDLK_PAUSE: return QO_VK_PAUSE;
    case SDLK_CAPSLOCK: return QO_VK_CAPITAL;
    case SDLK_ESCAPE: return QO_VK_ESCAPE;
    case SDLK_SPACE: return QO_VK_SPACE;
    case SDLK_PAGEUP: return QO_VK_PRIOR;
    case SDLK_PAGEDOWN: return QO_VK_NEXT;
    case SDLK_END: return QO_VK_END;
    case SDLK_HOME: return QO_VK_HOME;
    case SDLK_LEFT: return QO_VK_LEFT;
    case SDLK_UP: return QO_VK_UP;
    case SDLK_RIGHT: return QO_VK_RIGHT;
    case SDLK_DOWN: return QO_VK_DOWN;
    case SDLK_INSERT: return QO_VK_INSERT;
    case SDLK_DELETE: return QO_VK_DELETE;
    case SDLK_LGUI: return QO_VK_LWIN;
    case SDLK_RGUI: return QO_VK_RWIN;
    case SDLK_KP_0: return QO_VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return QO_VK_MULTIPLY;
    case SDLK_KP_PLUS: return QO_VK_ADD;
    case SDLK_KP_MINUS: return QO_VK_SUBTRACT;
    case SDLK_KP_PERIOD: return QO_VK_DECIMAL;
    case SDLK_KP_DIVIDE: return QO_VK_DIVIDE;
    case SDLK_NUMLOCKCLEAR: return QO_VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return QO_VK_SCROLL;
    // Left and right modifiers stay distinct here because the key state is kept by side; the
    // posted message carries the generic key instead.
    case SDLK_LSHIFT: return QO_VK_LSHIFT;
    case SDLK_RSHIFT: return QO_VK_RSHIFT;
    case SDLK_LCTRL: return QO_VK_LCONTROL;
    case SDLK_RCTRL: return QO_VK_RCONTROL;
    case SDLK_LALT: return QO_VK_LMENU;
    case SDLK_RALT: return QO_VK_RMENU;
    case SDLK_SEMICOLON: return QO_VK_OEM_1;
    case SDLK_EQUALS: return QO_VK_OEM_PLUS;
    case SDLK_PLUS: return QO_VK_OEM_PLUS;
    case SDLK_COMMA: return QO_VK_OEM_COMMA;
    case SDLK_MINUS: return QO_VK_OEM_MINUS;
    case SDLK_PERIOD: return QO_VK_OEM_PERIOD;
    case SDLK_SLASH: return QO_VK_OEM_2;
    case SDLK_BACKQUOTE: return QO_VK_OEM_3;
    case SDLK_LEFTBRACKET: return QO_VK_OEM_4;
    case SDLK_BACKSLASH: return QO_VK_OEM_5;
    case SDLK_RIGHTBRACKET: return QO_VK_OEM_6;
    case SDLK_QUOTE: return QO_VK_OEM_7;
    default: return 0;
    }
}

// The mouse buttons held now, as message flags. They come from SDL's current state and not from
// the event being translated; buttons other than left and right add nothing.
Qo_UInt64 HeldButtons()
{
    const Uint32 uiButtons = SDL_GetMouseState(nullptr, nullptr);
    Qo_UInt64 flags = 0;
    if (uiButtons & SDL_BUTTON_LMASK)
        flags |= QO_MK_LBUTTON;
    if (uiButtons & SDL_BUTTON_RMASK)
        flags |= QO_MK_RBUTTON;
    return flags;
}
}

// Leaves m_pWindow null on any failure; the other methods test for that, so a window that failed
// to open can still be called and destroyed.
Qo_Window::Qo_Window(const std::u16string& title, int iWidth, int iHeight, bool bResizable, bool bOpenGL)
    : m_pWindow(nullptr), m_pGLContext(nullptr), m_bOpenGL(false), m_bResizable(bResizable), m_bVideo(false),
      m_pProcedure(nullptr), m_bInvalid(false), m_bPaintQueued(false), m_bCaptured(false), m_iLastWidth(iWidth),
      m_iLastHeight(iHeight), m_PrimaryFinger(-1), m_uiNextPointerID(1)
{
    // A closed window is a message to the program, never a request to end
    // it: the program decides what a close means.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL counts the users of a subsystem. m_bVideo remembers that this object holds one count,
    // which the destructor gives back even when the size was bad and no window was made.
    m_bVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_bVideo || iWidth <= 0 || iHeight <= 0)
        return;
    // One event number serves the whole process, since each registration would use up another. If
    // SDL has none left, s_WakeEvent stays 0 and SetWakeTimer returns false.
    if (s_WakeEvent.load() == 0)
    {
        const Uint32 uiEvent = SDL_RegisterEvents(1);
        if (uiEvent != static_cast<Uint32>(-1))
            s_WakeEvent = uiEvent;
    }
    Uint32 uiFlags = SDL_WINDOW_SHOWN;
    if (bResizable)
        uiFlags |= SDL_WINDOW_RESIZABLE;
    const std::string utf8Title = Qo_Clipboard::ToUtf8(title.data(), title.size());
    if (bOpenGL)
    {
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before the call below.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        m_pWindow = SDL_CreateWindow(utf8Title.c_str(), 0, 0, iWidth, iHeight, uiFlags | SDL_WINDOW_OPENGL);
        // Records what was achieved, not what was asked for: after a fallback to a plain window
        // this is false, so CreateGLContext reports GL_NO_PIXEL_FORMAT and PresentSurface works.
        m_bOpenGL = m_pWindow != nullptr;
    }
    // A window that cannot take OpenGL is still a window; the context's
    // creation reports the missing pixel format.
    if (m_pWindow == nullptr)
        m_pWindow = SDL_CreateWindow(utf8Title.c_str(), 0, 0, iWidth, iHeight, uiFlags);
    // SDL sends text events only while text input is on; without it printable keys would yield no
    // QO_WM_CHAR.
    if (m_pWindow != nullptr)
        SDL_StartTextInput();
}

// Undoes the constructor in reverse: the context needs its window to be released, and the window
// needs the video subsystem.
Qo_Window::~Qo_Window()
{
    ReleaseCapture();
    DestroyGLContext();
    if (m_pWindow != nullptr)
        SDL_DestroyWindow(m_pWindow);
    if (m_bVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Qo_Window::DesktopBitsPerPixel()
{
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return 32;
    // Bytes in memory, not significant bits: a 24-bit desktop keeps 32-bit
    // pixels.
    return SDL_BYTESPERPIXEL(mode.format) * 8;
}

bool Qo_Window::IsDisplayVisible()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    const char* pDriver = SDL_GetCurrentVideoDriver();
    return pDriver != nullptr && std::strcmp(pDriver, "offscreen") != 0 && std::strcmp(pDriver, "dummy") != 0;
}

void Qo_Window::GetPosition(int& iX, int& iY) const
{
    iX = iY = 0;
    if (m_pWindow != nullptr)
        SDL_GetWindowPosition(m_pWindow, &iX, &iY);
}

void Qo_Window::GetClientSize(int& iWidth, int& iHeight) const
{
    iWidth = iHeight = 0;
    if (m_pWindow != nullptr)
        SDL_GetWindowSize(m_pWindow, &iWidth, &iHeight);
}

// Takes the window position as the origin of the client area: with the window at (100, 50), the
// screen point (130, 90) becomes (30, 40). Without a window the origin is (0, 0) and the point
// stays as it is.
void Qo_Window::ScreenToClient(int& iX, int& iY) const
{
    int iLeft = 0, iTop = 0;
    GetPosition(iLeft, iTop);
    iX -= iLeft;
    iY -= iTop;
}

void Qo_Window::SetTitle(const std::u16string& title)
{
    if (m_pWindow != nullptr)
        SDL_SetWindowTitle(m_pWindow, Qo_Clipboard::ToUtf8(title.data(), title.size()).c_str());
}

// The size is the same one GetClientSize gives, so the four values can be handed back to
// MoveAndSize to restore the placement.
void Qo_Window::GetWindowRect(int& iX, int& iY, int& iWidth, int& iHeight) const
{
    iX = iY = iWidth = iHeight = 0;
    if (m_pWindow == nullptr)
        return;
    SDL_GetWindowPosition(m_pWindow, &iX, &iY);
    SDL_GetWindowSize(m_pWindow, &iWidth, &iHeight);
}

bool Qo_Window::IsMaximized() const
{
    return m_pWindow != nullptr && (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_MAXIMIZED) != 0;
}

void Qo_Window::MoveAndSize(int iX, int iY, int iWidth, int iHeight)
{
    if (m_pWindow == nullptr)
        return;
    SDL_SetWindowPosition(m_pWindow, iX, iY);
    // SDL rejects a size of 0 or less and would keep the old one, hence the lower limit of 1.
    SDL_SetWindowSize(m_pWindow, iWidth > 0 ? iWidth : 1, iHeight > 0 ? iHeight : 1);
}

void Qo_Window::Show()
{
    if (m_pWindow != nullptr)
        SDL_ShowWindow(m_pWindow);
}

void Qo_Window::ShowMaximized()
{
    if (m_pWindow != nullptr)
        SDL_MaximizeWindow(m_pWindow);
}

bool Qo_Window::GetPrimaryDisplaySize(int& iWidth, int& iHeight)
{
    iWidth = iHeight = 0;
    SDL_Rect bounds;
    // The function is static and may run before any window has started the video subsystem, so
    // that is checked first. Display 0 counts as the primary one.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return false;
    iWidth = bounds.w;
    iHeight = bounds.h;
    return true;
}

bool Qo_Window::GetVirtualScreenOrigin(int& iX, int& iY)
{
    iX = iY = 0;
    const int iDisplays = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetNumVideoDisplays() : 0;
    bool bAny = false;
    for (int i = 0; i < iDisplays; ++i)
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0)
            continue;
        // The first display that answers sets the values and later ones can only lower them;
        // starting from 0 would be wrong if all displays lay to the right of it. The two minima
        // may come from different displays: (0, 0) and (-1920, 200) give (-1920, 0).
        iX = bAny ? std::min(iX, bounds.x) : bounds.x;
        iY = bAny ? std::min(iY, bounds.y) : bounds.y;
        bAny = true;
    }
    return bAny;
}

// Can be called again: an existing context is kept and only made current on the calling thread.
// After GL_NOT_CURRENT the context still exists, so HasGLContext is true and a retry repeats just
// the last step.
Qo_Window::GLResult_t Qo_Window::CreateGLContext()
{
    if (m_pWindow == nullptr || !m_bOpenGL)
        return GL_NO_PIXEL_FORMAT;
    if (m_pGLContext == nullptr)
        m_pGLContext = SDL_GL_CreateContext(m_pWindow);
    if (m_pGLContext == nullptr)
        return GL_NO_CONTEXT;
    if (SDL_GL_MakeCurrent(m_pWindow, static_cast<SDL_GLContext>(m_pGLContext)) != 0)
        return GL_NOT_CURRENT;
    return GL_OK;
}

void Qo_Window::DestroyGLContext()
{
    if (m_pGLContext == nullptr)
        return;
    // The context is unbound from the calling thread before it is deleted, while m_pWindow is
    // still valid.
    SDL_GL_MakeCurrent(m_pWindow, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_pGLContext));
    m_pGLContext = nullptr;
}

bool Qo_Window::SwapBuffers()
{
    if (m_pGLContext == nullptr)
        return false;
    // SDL's swap returns no result, so true means only that there was a context to swap.
    SDL_GL_SwapWindow(m_pWindow);
    return true;
}

bool Qo_Window::PresentSurface(const Qo_MemorySurface& surface, int iX, int iY, int iWidth, int iHeight)
{
    // SDL does not allow its window surface to be combined with OpenGL on the same window.
    if (m_pWindow == nullptr || m_bOpenGL || !surface.IsValid())
        return false;
    // SDL owns this surface and replaces it when the window's size changes, so it is fetched for
    // each call and neither stored nor freed.
    SDL_Surface* pTarget = SDL_GetWindowSurface(m_pWindow);
    if (pTarget == nullptr)
        return false;
    const Qo_SurfaceFormat& format = surface.GetFormat();
    const bool bMasked = format.uiCompression == Qo_SurfaceFormat::BITFIELDS;
    // Wraps the pixels without copying them; freeing pSource later leaves them to the surface.
    // Zero colour masks let SDL pick its default layout for the depth, and the zero alpha mask
    // makes the blit a plain copy.
    SDL_Surface* pSource = SDL_CreateRGBSurfaceFrom(
        surface.GetPixels(), surface.GetWidth(), surface.GetHeight(), surface.GetBitsPerPixel(), surface.GetPitch(),
        bMasked ? format.auiColors[0] : 0, bMasked ? format.auiColors[1] : 0, bMasked ? format.auiColors[2] : 0, 0);
    if (pSource == nullptr)
        return false;
    // Paletted pixels without masks are shown as grey levels: index 0 is black, 128 mid grey, 255
    // white. The new SDL surface knows nothing of the pixels' meaning, so the ramp has to be set
    // before the blit.
    if (!bMasked && pSource->format->palette != nullptr)
    {
        SDL_Color grey[256];
        for (int i = 0; i < 256; ++i)
            grey[i] = SDL_Color{static_cast<Uint8>(i), static_cast<Uint8>(i), static_cast<Uint8>(i), 255};
        SDL_SetPaletteColors(pSource->format->palette, grey, 0, 256);
    }
    // Source and target start as the same rectangle. The blit clips and writes the part really
    // copied into target, so only that is updated: a 50 x 50 area at (80, 80) of a 100 x 100
    // surface shrinks to 20 x 20.
    SDL_Rect area{iX, iY, iWidth, iHeight};
    SDL_Rect target = area;
    const bool bDone = SDL_BlitSurface(pSource, &area, pTarget, &target) == 0 &&
                       SDL_UpdateWindowSurfaceRects(m_pWindow, &target, 1) == 0;
    SDL_FreeSurface(pSource);
    return bDone;
}

// Appends without a lock, so it belongs to the thread that calls PeekMessage. Other threads reach
// the window through SetWakeTimer, which goes by SDL's own queue.
void Qo_Window::PostMessage(Qo_UInt32 uiMessage, Qo_UInt64 wParam, Qo_Int64 lParam)
{
    Qo_Message message;
    message.pWindow = this;
    message.uiMessage = uiMessage;
    message.wParam = wParam;
    message.lParam = lParam;
    m_Queue.push_back(message);
}

// Gives a finger its small ID for as long as it is down. Only a down event adds a finger; a move
// or lift of an unknown one returns 0, which Translate takes as a sign to drop the event.
Qo_UInt16 Qo_Window::PointerID(Qo_Int64 fingerID, bool bDown, bool& bPrimary)
{
    auto found = m_Fingers.find(fingerID);
    if (found == m_Fingers.end())
    {
        if (!bDown)
        {
            bPrimary = false;
            return 0;
        }
        // The role is given only when no finger is down. If the primary finger lifts first, those
        // still down do not inherit it.
        if (m_Fingers.empty())
            m_PrimaryFinger = fingerID;
        found = m_Fingers.emplace(fingerID, m_uiNextPointerID).first;
        // Runs from 1 to 65535 and back to 1, leaving out 0, which means no finger: 65534 % 65535
        // + 1 = 65535, then 65535 % 65535 + 1 = 1.
        m_uiNextPointerID = static_cast<Qo_UInt16>(m_uiNextPointerID % 0xFFFFu + 1);
    }
    bPrimary = fingerID == m_PrimaryFinger;
    return found->second;
}

// Turns one SDL event into messages on m_Queue: none for events of other windows or of no
// interest, several for text or a diagonal wheel step.
void Qo_Window::Translate(const void* pData)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(pData);
    const Uint32 uiOwnID = SDL_GetWindowID(m_pWindow);
    // Tested ahead of the switch because the event number is known only at run time and cannot be
    // a case label.
    if (s_WakeEvent.load() != 0 && event.type == s_WakeEvent.load())
    {
        PostMessage(QO_WM_TIMER, QO_WAKE_TIMER_ID, 0);
        return;
    }
    switch (event.type)
    {
    case SDL_QUIT:
        PostMessage(QO_WM_QUIT, 0, 0);
        break;
    case SDL_WINDOWEVENT:
    {
        if (event.window.windowID != uiOwnID)
            break;
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            PostMessage(QO_WM_CLOSE, 0, 0);
            break;
        // Maximizing or restoring can raise a size change as well, so receivers must cope with the
        // same size arriving more than once.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        {
            int iWidth = 0, iHeight = 0;
            GetClientSize(iWidth, iHeight);
            // Remembered for the show, hide and move messages below, which carry the size.
            // Minimizing posts 0 by 0 but leaves these values alone.
            m_iLastWidth = iWidth;
            m_iLastHeight = iHeight;
            PostMessage(QO_WM_SIZE, 0, Qo_MakeLParam(iWidth, iHeight));
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            PostMessage(QO_WM_SIZE, 1, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            PostMessage(QO_WM_ACTIVATE, 1, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys released elsewhere never reach this window.
            Qo_KeyState::ReleaseAll();
            PostMessage(QO_WM_ACTIVATE, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            InvalidateClientArea();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            PostMessage(QO_WM_WINDOWPOSCHANGED, QO_SWP_SHOWWINDOW | QO_SWP_NOMOVE | QO_SWP_NOSIZE,
                        Qo_MakeLParam(m_iLastWidth, m_iLastHeight));
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            PostMessage(QO_WM_WINDOWPOSCHANGED, QO_SWP_HIDEWINDOW | QO_SWP_NOMOVE | QO_SWP_NOSIZE,
                        Qo_MakeLParam(m_iLastWidth, m_iLastHeight));
            break;
        case SDL_WINDOWEVENT_MOVED:
            // Without QO_SWP_NOMOVE this tells of a move, yet lParam holds the size; the new
            // position has to be asked from the window.
            PostMessage(QO_WM_WINDOWPOSCHANGED, QO_SWP_NOSIZE, Qo_MakeLParam(m_iLastWidth, m_iLastHeight));
            break;
        default:
            break;
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        if (event.key.windowID != uiOwnID)
            break;
        const bool bDown = event.type == SDL_KEYDOWN;
        const Qo_UInt32 uiKey = VirtualKeyOf(event.key.keysym.sym);
        if (uiKey == 0)
            break;
        // The state is updated before it is tested below. When alt is released it is thus already
        // recorded as up, and only the comparison with the two alt keys still makes its key-up a
        // system message.
        Qo_KeyState::SetKeyDown(uiKey, bDown);
        // With alt held (or for alt itself) the system variant, as the
        // framework's key handling expects.
        const bool bSystem = Qo_KeyState::IsKeyDown(QO_VK_MENU) || uiKey == QO_VK_LMENU || uiKey == QO_VK_RMENU;
        const Qo_UInt32 uiMessage = bDown ? (bSystem ? QO_WM_SYSKEYDOWN : QO_WM_KEYDOWN)
                                          : (bSystem ? QO_WM_SYSKEYUP : QO_WM_KEYUP);
        // Bit 30 of lParam marks an auto-repeated key-down; the first press has 0 there.
        PostMessage(uiMessage, Qo_KeyState::GenericKeyOf(uiKey), event.key.repeat != 0 ? (Qo_Int64(1) << 30) : 0);
        break;
    }
    case SDL_TEXTINPUT:
    {
        // A character beyond 16 bits takes two messages: U+1F600 arrives as 0xD83D, then 0xDE00.
        if (event.text.windowID != uiOwnID)
            break;
        // One character message per UTF-16 unit.
        for (char16_t unit : Qo_Clipboard::FromUtf8(event.text.text))
            PostMessage(QO_WM_CHAR, unit, 0);
        break;
    }
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. They are skipped here and for the buttons,
        // as the finger events already report the same touch as pointer messages.
        if (event.motion.windowID == uiOwnID && event.motion.which != SDL_TOUCH_MOUSEID)
            PostMessage(QO_WM_MOUSEMOVE, HeldButtons(), Qo_MakeLParam(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        if (event.button.windowID != uiOwnID || event.button.which == SDL_TOUCH_MOUSEID)
            break;
        const bool bDown = event.type == SDL_MOUSEBUTTONDOWN;
        Qo_UInt32 uiMessage = 0;
        if (event.button.button == SDL_BUTTON_LEFT)
            uiMessage = bDown ? QO_WM_LBUTTONDOWN : QO_WM_LBUTTONUP;
        else if (event.button.button == SDL_BUTTON_RIGHT)
            uiMessage = bDown ? QO_WM_RBUTTONDOWN : QO_WM_RBUTTONUP;
        // Middle and side buttons leave uiMessage at 0 and post nothing.
        if (uiMessage != 0)
            PostMessage(uiMessage, HeldButtons(), Qo_MakeLParam(event.button.x, event.button.y));
        break;
    }
    case SDL_MOUSEWHEEL:
    {
        if (event.wheel.windowID != uiOwnID)
            break;
        // Wheel messages carry the pointer's screen position.
        int iX = 0, iY = 0, iLeft = 0, iTop = 0;
        // SDL gives the pointer relative to the window, so the window's position is added to get
        // screen coordinates.
        SDL_GetMouseState(&iX, &iY);
        GetPosition(iLeft, iTop);
        const Qo_Int64 position = Qo_MakeLParam(iX + iLeft, iY + iTop);
        int iVertical = event.wheel.y, iHorizontal = event.wheel.x;
        // Some systems report the wheel reversed; negating both axes gives receivers one meaning
        // of the sign.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        {
            iVertical = -iVertical;
            iHorizontal = -iHorizontal;
        }
        // The low 16 bits of wParam hold the buttons, the next 16 the signed distance. Cutting to
        // a word keeps the sign bits of a negative step from spilling into the rest of wParam.
        if (iVertical != 0)
            PostMessage(QO_WM_MOUSEWHEEL,
                        HeldButtons() | (static_cast<Qo_UInt64>(Qo_LoWord(iVertical * QO_WHEEL_DELTA)) << 16), position);
        if (iHorizontal != 0)
            PostMessage(QO_WM_MOUSEHWHEEL,
                        HeldButtons() | (static_cast<Qo_UInt64>(Qo_LoWord(iHorizontal * QO_WHEEL_DELTA)) << 16),
                        position);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    {
        const bool bDown = event.type == SDL_FINGERDOWN;
        bool bPrimary = false;
        const Qo_UInt16 uiID = PointerID(event.tfinger.fingerId, bDown, bPrimary);
        if (uiID == 0)
            break;
        int iWidth = 0, iHeight = 0, iLeft = 0, iTop = 0;
        GetClientSize(iWidth, iHeight);
        GetPosition(iLeft, iTop);
        // SDL gives finger positions as fractions of the window: x = 0.5 in a window 800 wide at
        // left edge 100 gives 100 + 400 = 500 on the screen.
        const int iX = iLeft + static_cast<int>(event.tfinger.x * iWidth);
        const int iY = iTop + static_cast<int>(event.tfinger.y * iHeight);
        const Qo_UInt32 uiMessage = bDown ? QO_WM_POINTERDOWN
                                          : (event.type == SDL_FINGERUP ? QO_WM_POINTERUP : QO_WM_POINTERUPDATE);
        const Qo_UInt64 flags = bPrimary ? Qo_UInt64(QO_POINTER_FLAG_PRIMARY) : Qo_UInt64(0);
        PostMessage(uiMessage, flags << 16 | uiID, Qo_MakeLParam(iX, iY));
        // Removed only now, since PointerID had to find the finger to give its last message an ID.
        if (event.type == SDL_FINGERUP)
            m_Fingers.erase(event.tfinger.fingerId);
        break;
    }
    default:
        break;
    }
}

// Messages already in m_Queue come before new SDL events. Without a window SDL is not polled, but
// posted messages are still delivered.
bool Qo_Window::PeekMessage(Qo_Message& message)
{
    // The system's request to end the program is the main window's close.
    if (m_pWindow != nullptr && Qo_TakeTerminationRequest())
        PostMessage(QO_WM_CLOSE, QO_CLOSE_REQUESTED_BY_SYSTEM, 0);
    if (m_pWindow != nullptr)
    {
        SDL_Event event;
        // Stops at the first event that yields a message. Translating ahead would also advance the
        // key state beyond the messages the program has seen.
        while (m_Queue.empty() && SDL_PollEvent(&event) != 0)
            Translate(&event);
    }
    if (m_Queue.empty())
        return false;
    message = m_Queue.front();
    m_Queue.pop_front();
    // Cleared as the message leaves the queue, so an invalidation during painting can queue the
    // next one.
    if (message.uiMessage == QO_WM_PAINT)
        m_bPaintQueued = false;
    return true;
}

Qo_Int64 Qo_Window::DispatchMessage(const Qo_Message& message)
{
    return m_pProcedure != nullptr ? m_pProcedure(message) : 0;
}

// Meant to be called between PeekMessage and DispatchMessage, so that the character is the next
// message taken. Auto-repeated key-downs pass too, so a held backspace keeps producing characters.
void Qo_Window::TranslateMessage(const Qo_Message& message)
{
    if (message.uiMessage != QO_WM_KEYDOWN && message.uiMessage != QO_WM_SYSKEYDOWN)
        return;
    switch (message.wParam)
    {
    case QO_VK_BACK:
    case QO_VK_TAB:
    case QO_VK_RETURN:
    case QO_VK_ESCAPE:
    {
        // The character comes right after its key, before anything queued.
        Qo_Message character = message;
        character.uiMessage = QO_WM_CHAR;
        // The codes of these four keys are also their control characters, so the value serves as
        // the character unchanged.
        character.wParam = message.wParam;
        character.lParam = 0;
        m_Queue.push_front(character);
        break;
    }
    default:
        break;
    }
}

// Many calls before the next paint yield a single message: the first queues it, the others find
// m_bPaintQueued set.
void Qo_Window::InvalidateClientArea()
{
    m_bInvalid = true;
    if (!m_bPaintQueued)
    {
        m_bPaintQueued = true;
        PostMessage(QO_WM_PAINT, 0, 0);
    }
}

bool Qo_Window::BeginPaint(int& iLeft, int& iTop, int& iRight, int& iBottom)
{
    iLeft = iTop = iRight = iBottom = 0;
    if (!m_bInvalid)
        return false;
    // Reset before the caller draws, so a new invalidation meanwhile is not lost. If a paint
    // message is handled without BeginPaint, the area stays marked but no further message comes by
    // itself.
    m_bInvalid = false;
    GetClientSize(iRight, iBottom);
    return true;
}

// m_bCaptured is set only if SDL agreed. Captures do not nest: repeated calls do nothing, and one
// ReleaseCapture ends it.
void Qo_Window::SetCapture()
{
    if (m_pWindow != nullptr && !m_bCaptured)
        m_bCaptured = SDL_CaptureMouse(SDL_TRUE) == 0;
}

void Qo_Window::ReleaseCapture()
{
    if (m_bCaptured)
    {
        SDL_CaptureMouse(SDL_FALSE);
        m_bCaptured = false;
    }
}

// There is no delay: the event goes straight into SDL's queue, and PeekMessage turns it into
// QO_WM_TIMER once m_Queue is empty. Each successful call gives a message of its own.
bool Qo_Window::SetWakeTimer()
{
    const Uint32 uiEvent = s_WakeEvent.load();
    if (m_pWindow == nullptr || uiEvent == 0)
        return false;
    SDL_Event event;
    SDL_zero(event);
    event.type = uiEvent;
    return SDL_PushEvent(&event) == 1;
}

// An event already pushed is not withdrawn, so its QO_WM_TIMER can still arrive after this call.
void Qo_Window::KillWakeTimer()
{
    // The message is the whole timer: once taken from the queue nothing of
    // it is left.
}
