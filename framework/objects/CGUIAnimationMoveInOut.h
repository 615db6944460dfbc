#ifndef CGUIANIMATIONMOVEINOUT_H
#define CGUIANIMATIONMOVEINOUT_H

#include "CGUIAnimation.h"

// Slides its object out of its parent over one edge, or in from there to
// where it stands. On every start the path is taken from the object's
// position and its parent's size; an object that moves out is hidden when the
// animation stops or finishes.
class CGUIAnimationMoveInOut : public CGUIAnimation
{
public:
    enum Direction_t
    {
        MOVE_TOP = 0,
        MOVE_BOTTOM = 1,
        MOVE_LEFT = 2,
        MOVE_RIGHT = 3
    };

    CGUIAnimationMoveInOut();
    ~CGUIAnimationMoveInOut() override;

    void Animate(const unsigned& uiElapsed) override;
    // The path from the object's position to (or from) the edge; makes the
    // object visible.
    void PrepareAnimation() override;
    void NotifyObservers(const AnimationStatus_t& status) override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    int GetDirection() const { return m_iDirection; }
    void SetDirection(const int& iDirection) { m_iDirection = iDirection; }
    int GetEasingTypeX() const { return m_iEasingTypeX; }
    int GetEasingTypeY() const { return m_iEasingTypeY; }
    void SetEasingTypes(const int& iEasingTypeX, const int& iEasingTypeY);
    bool GetMoveOut() const { return m_bMoveOut; }
    void SetMoveOut(const bool& bMoveOut) { m_bMoveOut = bMoveOut; }

private:
    // The two entries (x, y) from the fields.
    void RebuildEntries();
    // The eased value of one axis on the path in its direction.
    float EaseAxis(const int& iEasingType, const float& fStart, const float& fTarget,
                   const unsigned& uiElapsed) const;

    int m_iDirection;
    float m_fStartX;
    float m_fStartY;
    float m_fTargetX;
    float m_fTargetY;
    int m_iEasingTypeX;
    int m_iEasingTypeY;
    bool m_bMoveOut;
};

#endif // CGUIANIMATIONMOVEINOUT_H
