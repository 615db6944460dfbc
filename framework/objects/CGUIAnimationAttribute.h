#ifndef CGUIANIMATIONATTRIBUTE_H
#define CGUIANIMATIONATTRIBUTE_H

#include "CGUIAnimation.h"

// Drives one property of its object, chosen by its entry's target attribute
// (0 x, 1 y, 2 width, 3 height, 4 alpha); the object is left visible whenever
// the animation stops, finishes or goes.
class CGUIAnimationAttribute : public CGUIAnimation
{
public:
    CGUIAnimationAttribute();
    // Steps every 10 ms.
    CGUIAnimationAttribute(CGUIObject* pObject, const unsigned& uiDuration, const int& iTargetAttribute,
                           const int& iEasingType, const float& fStartValue, const float& fTargetValue);
    ~CGUIAnimationAttribute() override;

    void Animate(const unsigned& uiElapsed) override;
    void NotifyObservers(const AnimationStatus_t& status) override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();
};

#endif // CGUIANIMATIONATTRIBUTE_H
