#ifndef CGUIEVENT_H
#define CGUIEVENT_H

// An input event. Events live on the heap; the input media owns them until
// GetEvent hands one to its caller, and the main loop deletes it at the end of
// the turn.
class CGUIEvent
{
public:
    // Type codes are fixed: scripts and the remote protocol carry them.
    // 3, 8, 11, 12 and 13 are reserved; nothing makes them.
    enum EventType_t
    {
        KEY_DOWN = 0,
        KEY_UP = 1,
        CHARACTER = 2,
        MOUSE_MOVE = 4,
        MOUSE_WHEEL = 5,
        LBUTTON_UP = 6,
        LBUTTON_DOWN = 7,
        RBUTTON_UP = 9,
        RBUTTON_DOWN = 10,
        GESTURE_SCALE = 14
    };

    // Modifier bits. A horizontal wheel event also carries MOD_SHIFT.
    enum Modifier_t
    {
        MOD_SHIFT = 1,
        MOD_CONTROL = 2,
        MOD_ALT = 4,
        MOD_SYSTEM = 8
    };

    CGUIEvent(int type, int modifiers) : m_iType(type), m_iModifiers(modifiers) {}
    virtual ~CGUIEvent() = default;

    int GetType() const { return m_iType; }
    int GetModifiers() const { return m_iModifiers; }
    void SetType(int type) { m_iType = type; }
    void SetModifiers(int modifiers) { m_iModifiers = modifiers; }

private:
    int m_iType;
    int m_iModifiers;
};

#endif
