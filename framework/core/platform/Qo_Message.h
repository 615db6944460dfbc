#ifndef QO_MESSAGE_H
#define QO_MESSAGE_H

// One message of the platform window layer. Messages keep the numbers and the
// packing of the desktop window system that the framework was first written
// for, so that the window procedure and the input translation read them as
// they always did: positions packed into the low (x) and high (y) 16 bits of
// the second parameter, key messages carrying virtual-key codes, and so on.

#include "Qo_Types.h"

class Qo_Window;

struct Qo_Message
{
    Qo_Window* pWindow = nullptr;
    Qo_UInt32 uiMessage = 0;
    Qo_UInt64 wParam = 0;
    Qo_Int64 lParam = 0;
};

// Message numbers.
enum Qo_MessageID_t : Qo_UInt32
{
    QO_WM_SIZE = 0x0005,
    QO_WM_ACTIVATE = 0x0006,
    QO_WM_PAINT = 0x000F,
    QO_WM_CLOSE = 0x0010,
    QO_WM_QUIT = 0x0012,
    QO_WM_WINDOWPOSCHANGED = 0x0047,
    QO_WM_KEYDOWN = 0x0100,
    QO_WM_KEYUP = 0x0101,
    QO_WM_CHAR = 0x0102,
    QO_WM_SYSKEYDOWN = 0x0104,
    QO_WM_SYSKEYUP = 0x0105,
    QO_WM_TIMER = 0x0113,
    QO_WM_MOUSEMOVE = 0x0200,
    QO_WM_LBUTTONDOWN = 0x0201,
    QO_WM_LBUTTONUP = 0x0202,
    QO_WM_RBUTTONDOWN = 0x0204,
    QO_WM_RBUTTONUP = 0x0205,
    QO_WM_MOUSEWHEEL = 0x020A,
    QO_WM_MOUSEHWHEEL = 0x020E,
    QO_WM_POINTERUPDATE = 0x0245,
    QO_WM_POINTERDOWN = 0x0246,
    QO_WM_POINTERUP = 0x0247
};

// Parameter bits.
enum Qo_MessageFlag_t : Qo_UInt32
{
    // Buttons held, in the low word of a mouse message's first parameter.
    QO_MK_LBUTTON = 0x0001,
    QO_MK_RBUTTON = 0x0002,
    // The pointer is the primary one, in the high word of a pointer
    // message's first parameter.
    QO_POINTER_FLAG_PRIMARY = 0x2000,
    // Position changes of QO_WM_WINDOWPOSCHANGED (first parameter).
    QO_SWP_NOSIZE = 0x0001,
    QO_SWP_NOMOVE = 0x0002,
    QO_SWP_SHOWWINDOW = 0x0040,
    QO_SWP_HIDEWINDOW = 0x0080,
    // One notch of a wheel.
    QO_WHEEL_DELTA = 120,
    // The timer that wakes a waiting main loop.
    QO_WAKE_TIMER_ID = 666,
    // The first parameter of a QO_WM_CLOSE that the system asked for (a
    // termination signal), not the user.
    QO_CLOSE_REQUESTED_BY_SYSTEM = 1
};

// Virtual-key codes: the numbers that key content, scripts and the remote
// protocol carry.
enum Qo_VirtualKey_t : Qo_UInt32
{
    QO_VK_BACK = 0x08,
    QO_VK_TAB = 0x09,
    QO_VK_RETURN = 0x0D,
    QO_VK_SHIFT = 0x10,
    QO_VK_CONTROL = 0x11,
    QO_VK_MENU = 0x12,
    QO_VK_PAUSE = 0x13,
    QO_VK_CAPITAL = 0x14,
    QO_VK_ESCAPE = 0x1B,
    QO_VK_SPACE = 0x20,
    QO_VK_PRIOR = 0x21,
    QO_VK_NEXT = 0x22,
    QO_VK_END = 0x23,
    QO_VK_HOME = 0x24,
    QO_VK_LEFT = 0x25,
    QO_VK_UP = 0x26,
    QO_VK_RIGHT = 0x27,
    QO_VK_DOWN = 0x28,
    QO_VK_INSERT = 0x2D,
    QO_VK_DELETE = 0x2E,
    // '0' to '9' and 'A' to 'Z' are their own codes.
    QO_VK_LWIN = 0x5B,
    QO_VK_RWIN = 0x5C,
    QO_VK_NUMPAD0 = 0x60,
    QO_VK_MULTIPLY = 0x6A,
    QO_VK_ADD = 0x6B,
    QO_VK_SEPARATOR = 0x6C,
    QO_VK_SUBTRACT = 0x6D,
    QO_VK_DECIMAL = 0x6E,
    QO_VK_DIVIDE = 0x6F,
    QO_VK_F1 = 0x70,
    QO_VK_F10 = 0x79,
    QO_VK_F24 = 0x87,
    QO_VK_NUMLOCK = 0x90,
    QO_VK_SCROLL = 0x91,
    QO_VK_LSHIFT = 0xA0,
    QO_VK_RSHIFT = 0xA1,
    QO_VK_LCONTROL = 0xA2,
    QO_VK_RCONTROL = 0xA3,
    QO_VK_LMENU = 0xA4,
    QO_VK_RMENU = 0xA5,
    QO_VK_OEM_1 = 0xBA,
    QO_VK_OEM_PLUS = 0xBB,
    QO_VK_OEM_COMMA = 0xBC,
    QO_VK_OEM_MINUS = 0xBD,
    QO_VK_OEM_PERIOD = 0xBE,
    QO_VK_OEM_2 = 0xBF,
    QO_VK_OEM_3 = 0xC0,
    QO_VK_OEM_4 = 0xDB,
    QO_VK_OEM_5 = 0xDC,
    QO_VK_OEM_6 = 0xDD,
    QO_VK_OEM_7 = 0xDE
};

// Packing of two 16-bit values, low first; and their signed and unsigned
// reading.
inline Qo_Int64 Qo_MakeLParam(int iLow, int iHigh)
{
    return static_cast<Qo_Int64>((static_cast<Qo_UInt32>(iHigh) & 0xFFFFu) << 16 |
                                 (static_cast<Qo_UInt32>(iLow) & 0xFFFFu));
}
inline Qo_UInt32 Qo_LoWord(Qo_UInt64 value) { return static_cast<Qo_UInt32>(value & 0xFFFFu); }
inline Qo_UInt32 Qo_HiWord(Qo_UInt64 value) { return static_cast<Qo_UInt32>((value >> 16) & 0xFFFFu); }
inline int Qo_SignedLoWord(Qo_UInt64 value) { return static_cast<Qo_Int16>(Qo_LoWord(value)); }
inline int Qo_SignedHiWord(Qo_UInt64 value) { return static_cast<Qo_Int16>(Qo_HiWord(value)); }

#endif
