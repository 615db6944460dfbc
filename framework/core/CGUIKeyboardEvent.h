#ifndef CGUIKEYBOARDEVENT_H
#define CGUIKEYBOARDEVENT_H

#include "CGUIEvent.h"

// The framework's own key identifiers, independent of the platform's key
// values.
enum GUIKeyIdentifier_t
{
    GK_NONE = 0, GK_ACTION = 1, GK_DOWN = 2, GK_UP = 3, GK_LEFT = 4, GK_RIGHT = 5, GK_PAGEDOWN = 6,
    GK_PAGEUP = 7, GK_ESCAPE = 8, GK_INSERT = 9, GK_DELETE = 10, GK_BACKSPACE = 11, GK_TAB = 12,
    GK_HOME = 13, GK_END = 14, GK_SELECT_ALL = 15, GK_COPY = 16, GK_PASTE = 17, GK_CUT = 18,
    GK_INTERMIT = 19,
    GK_A = 20, GK_B, GK_C, GK_D, GK_E, GK_F, GK_G, GK_H, GK_I, GK_J, GK_K, GK_L, GK_M, GK_N, GK_O,
    GK_P, GK_Q, GK_R, GK_S, GK_T, GK_U, GK_V, GK_W, GK_X, GK_Y, GK_Z = 45,
    GK_0 = 46, GK_1, GK_2, GK_3, GK_4, GK_5, GK_6, GK_7, GK_8, GK_9 = 55,
    GK_SPACE = 56, GK_EXCLAIM = 57, GK_QUOTEDBL = 58, GK_HASH = 59, GK_DOLLAR = 60, GK_PERCENT = 61,
    GK_AMPERSAND = 62, GK_QUOTE = 63, GK_LEFTPAREN = 64, GK_RIGHTPAREN = 65, GK_ASTERISK = 66,
    GK_PLUS = 67, GK_COMMA = 68, GK_MINUS = 69, GK_PERIOD = 70, GK_SLASH = 71,
    GK_NUMPAD0 = 72, GK_NUMPAD1, GK_NUMPAD2, GK_NUMPAD3, GK_NUMPAD4, GK_NUMPAD5, GK_NUMPAD6,
    GK_NUMPAD7, GK_NUMPAD8, GK_NUMPAD9 = 81,
    GK_MULTIPLY = 82, GK_ADD = 83, GK_SEPARATOR = 84, GK_SUBTRACT = 85, GK_DECIMAL = 86, GK_DIVIDE = 87,
    GK_F1 = 88, GK_F2, GK_F3, GK_F4, GK_F5, GK_F6, GK_F7, GK_F8, GK_F9, GK_F10 = 97
};

// Key down and key up carry the platform's virtual-key code as key content;
// a character event carries the UTF-16 unit and key identifier 0.
class CGUIKeyboardEvent : public CGUIEvent
{
public:
    CGUIKeyboardEvent(int type, int modifiers, int keyContent, int keyIdentifier)
        : CGUIEvent(type, modifiers), m_iKeyContent(keyContent), m_iKeyIdentifier(keyIdentifier)
    {
    }

    int GetKeyContent() const { return m_iKeyContent; }
    int GetKeyIdentifier() const { return m_iKeyIdentifier; }

private:
    int m_iKeyContent;
    int m_iKeyIdentifier;
};

#endif
