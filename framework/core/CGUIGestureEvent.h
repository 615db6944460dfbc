#ifndef CGUIGESTUREEVENT_H
#define CGUIGESTUREEVENT_H

#include "CGUIEvent.h"

// A scale gesture of two or more fingers.
class CGUIGestureEvent : public CGUIEvent
{
public:
    CGUIGestureEvent(int modifiers, int x, int y, float scaleDelta, float spreadX, float spreadY)
        : CGUIEvent(GESTURE_SCALE, modifiers), m_iX(x), m_iY(y), m_fScaleDelta(scaleDelta),
          m_fSpreadX(spreadX), m_fSpreadY(spreadY)
    {
    }

    // Position of the gesture's first finger.
    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    // Change of the finger spread since the previous event of this gesture;
    // positive when the fingers move apart.
    float GetScaleDelta() const { return m_fScaleDelta; }
    float GetSpreadX() const { return m_fSpreadX; }
    float GetSpreadY() const { return m_fSpreadY; }

private:
    int m_iX;
    int m_iY;
    float m_fScaleDelta;
    float m_fSpreadX;
    float m_fSpreadY;
};

#endif
