#ifndef CGUIMULTITOUCHBEHAVIOUR_H
#define CGUIMULTITOUCHBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"

// Lets a pinch grow or shrink its object, or a scroll move it. The gesture
// it answers consumes the event, also when the behaviour has no object.
class CGUIMultitouchBehaviour : public CGUIBehaviourDecorator
{
public:
    enum GestureType_t
    {
        GESTURE_SCALE = 0,
        GESTURE_SCROLL = 1
    };

    CGUIMultitouchBehaviour();
    ~CGUIMultitouchBehaviour() override;

    // Width and height change by Factor x delta; with KeepCenter the object
    // moves by half of that to keep its centre.
    bool DoScale(const float& fScaleDelta) override;
    // Moves the object by the delta, horizontally or vertically.
    bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal) override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    unsigned m_uiGestureType;
    bool m_bKeepCenter;
    float m_fFactor;
};

#endif // CGUIMULTITOUCHBEHAVIOUR_H
