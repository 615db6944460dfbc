#ifndef CGUIANIMATIONSIZE_H
#define CGUIANIMATIONSIZE_H

#include "CGUIAnimation.h"

// Resizes its object: entry 0 drives the width, entry 1 the height; a size
// with EASE_NONE stays. With keep-centre the object moves by half of every
// change, so its centre stays where it is.
class CGUIAnimationSize : public CGUIAnimation
{
public:
    CGUIAnimationSize();
    CGUIAnimationSize(CGUIObject* pObject, const int& iEasingTypeWidth, const int& iEasingTypeHeight,
                      const float& fStartWidth, const float& fStartHeight, const float& fTargetWidth,
                      const float& fTargetHeight, const bool& bKeepCenter, const unsigned& uiDuration,
                      const unsigned& uiStepTime);
    ~CGUIAnimationSize() override;

    void Animate(const unsigned& uiElapsed) override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    bool GetKeepCenter() const { return m_bKeepCenter; }

private:
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    bool m_bKeepCenter;
};

#endif // CGUIANIMATIONSIZE_H
