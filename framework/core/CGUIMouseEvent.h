#ifndef CGUIMOUSEEVENT_H
#define CGUIMOUSEEVENT_H

#include "CGUIEvent.h"

// A pointer event in client pixels of the GUI window.
class CGUIMouseEvent : public CGUIEvent
{
public:
    CGUIMouseEvent(int type, int modifiers, int x, int y, bool leftButton, bool rightButton,
                   float wheelDelta = 0.0f)
        : CGUIEvent(type, modifiers), m_iX(x), m_iY(y), m_bLeftButton(leftButton),
          m_bRightButton(rightButton), m_fWheelDelta(wheelDelta)
    {
    }

    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    bool IsLeftButtonDown() const { return m_bLeftButton; }
    bool IsRightButtonDown() const { return m_bRightButton; }
    // Notches turned, or pixels of a two-finger scroll; 0 for other events.
    float GetWheelDelta() const { return m_fWheelDelta; }

private:
    int m_iX;
    int m_iY;
    bool m_bLeftButton;
    bool m_bRightButton;
    float m_fWheelDelta;
};

#endif
