#ifndef CGUIABSTRACTBAR_H
#define CGUIABSTRACTBAR_H

#include "CGUIObject.h"
#include "CGUIRange.h"

class CGUIValue;

// The base of every bar-like control: an object that owns one value range,
// reports each change of its value to its data-pool binding and repaints,
// and can run its value towards a target in fixed steps on the timer. An
// animating subclass sets the target and registers the bar with the timer
// at the animation interval; the bar leaves the timer once the target is
// reached. The bar has no class ID of its own: its block always follows the
// class header of the class that derives from it.
class CGUIAbstractBar : public CGUIObject
{
public:
    CGUIAbstractBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& objectID);
    CGUIAbstractBar(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIAbstractBar();
    CGUIAbstractBar(const CGUIAbstractBar&) = delete;
    CGUIAbstractBar& operator=(const CGUIAbstractBar&) = delete;

    ~CGUIAbstractBar() override;

    // Reads versions 1 to 4; afterwards the range's value counts as
    // reported (nothing is reported).
    void ReadFromStream() override;
    // Never with a class tag or class ID, whatever the flag says.
    void WriteToStream(const bool& bWriteClassID) override;
    // A step down or up, then the report; false, so that the parents see
    // the key too.
    bool DoDecrease() override;
    bool DoIncrease() override;
    // The value read as an integer, then the report; true.
    bool SetValue(const CGUIValue& value) override;
    // One step of the value animation towards the target.
    void DoAnimate(const float& factor) override;

    // Asked on every reported change: true when the derived class has
    // invalidated what changed itself, so the bar need not repaint as a
    // whole. False here.
    virtual bool InvalidateChangedArea();

    // Nothing when the range's value is the last reported one; otherwise the
    // changed area is asked for, the data-pool binding hears of the value
    // (the bar as sender), the bar is repainted unless the changed area was
    // invalidated already, and the value becomes the last reported one.
    void NotifyValueChange();

    // The range's base, bounds or step size, then the report, so that a
    // value the new range moved is heard at once.
    void SetBase(int iBase);
    void SetMinMax(int iMinimum, int iMaximum);
    void SetStepSize(int iStepSize);

    CGUIRange& GetRange() { return m_Range; }
    const CGUIRange& GetRange() const { return m_Range; }
    int GetLastReportedValue() const { return m_iLastReportedValue; }
    int GetAnimationSpeed() const { return m_iAnimationSpeed; }
    void SetAnimationSpeed(int iSpeed) { m_iAnimationSpeed = iSpeed; }
    int GetAnimationInterval() const { return m_iAnimationInterval; }
    void SetAnimationInterval(int iInterval) { m_iAnimationInterval = iInterval; }
    int GetAnimationTarget() const { return m_iAnimationTarget; }
    // The value the animation runs towards; the animating subclass sets it
    // before it registers the bar with the timer.
    void SetAnimationTarget(int iTarget) { m_iAnimationTarget = iTarget; }

private:
    void InitBar();

    CGUIRange m_Range;
    int m_iLastReportedValue;
    int m_iAnimationSpeed;
    int m_iAnimationInterval;
    int m_iAnimationTarget;
};

#endif // CGUIABSTRACTBAR_H
