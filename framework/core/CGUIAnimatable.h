#ifndef CGUIANIMATABLE_H
#define CGUIANIMATABLE_H

// A client of the framework timer (CGUITimer): every object, animation and
// other periodic worker carries this base and registers it with the timer,
// which calls DoAnimate at the client's interval. The base holds no data, so
// it can sit beside other bases in any class hierarchy.
class CGUIAnimatable
{
public:
    CGUIAnimatable() = default;
    CGUIAnimatable(const CGUIAnimatable&) = default;
    CGUIAnimatable& operator=(const CGUIAnimatable&) = default;
    // Takes the client off the timer when the timer still holds it, so the
    // timer never calls a destroyed client.
    virtual ~CGUIAnimatable();

    // Called by the timer when the interval has elapsed; factor is the time
    // since the previous call in units of the interval (1.0 when on time,
    // larger when late). Does nothing in the base.
    virtual void DoAnimate(const float& factor);
    // Do nothing in the base.
    virtual void StartAnimation();
    virtual void StopAnimation();
    // True while the timer holds this client.
    virtual bool IsAnimating() const;
};

#endif // CGUIANIMATABLE_H
