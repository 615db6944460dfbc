#ifndef CGUIANIMATIONBLINKING_H
#define CGUIANIMATIONBLINKING_H

#include "CGUIAnimation.h"

// Shows its object for the on time and hides it for the off time, period
// after period; whenever the animation stops, finishes or goes, the object is
// left visible.
class CGUIAnimationBlinking : public CGUIAnimation
{
public:
    CGUIAnimationBlinking();
    ~CGUIAnimationBlinking() override;

    void Animate(const unsigned& uiElapsed) override;
    void NotifyObservers(const AnimationStatus_t& status) override;
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    unsigned GetOnTime() const { return m_uiOnTime; }
    unsigned GetOffTime() const { return m_uiOffTime; }
    void SetTimes(const unsigned& uiOnTime, const unsigned& uiOffTime);

private:
    unsigned m_uiOnTime;
    unsigned m_uiOffTime;
};

#endif // CGUIANIMATIONBLINKING_H
