#ifndef CGUIANIMATIONMOVE_H
#define CGUIANIMATIONMOVE_H

#include "CGUIAnimation.h"

// Moves its object: entry 0 drives the x position, entry 1 the y position,
// each with its own curve; an axis with EASE_NONE stays where it is. The move
// always begins at its start values.
class CGUIAnimationMove : public CGUIAnimation
{
public:
    // Streaming constructor: both axes EASE_NONE at 0.
    CGUIAnimationMove();
    // With bStartAtCurrentPosition the start is the object's position now.
    CGUIAnimationMove(CGUIObject* pObject, const int& iEasingTypeX, const int& iEasingTypeY, const float& fStartX,
                      const float& fStartY, const float& fTargetX, const float& fTargetY,
                      const unsigned& uiDuration, const bool& bStartAtCurrentPosition, const unsigned& uiStepTime);
    ~CGUIAnimationMove() override;

    void Animate(const unsigned& uiElapsed) override;
    // Puts every moving axis on its start value.
    void PrepareAnimation() override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();
};

#endif // CGUIANIMATIONMOVE_H
