#ifndef CGUIANIMATIONOBSERVER_H
#define CGUIANIMATIONOBSERVER_H

class CGUIAnimation;

// What an animation tells its observers. The value 1 is never sent.
enum AnimationStatus_t
{
    ANIMATION_STARTED = 0,
    ANIMATION_STOPPED = 2,
    ANIMATION_FINISHED = 3,
    ANIMATION_DELETED = 4
};

// Told of the status changes of the animations it was added to. Its
// destruction takes it off every registered animation, so no animation ever
// calls a destroyed observer.
class CGUIAnimationObserver
{
public:
    CGUIAnimationObserver() = default;
    CGUIAnimationObserver(const CGUIAnimationObserver&) = default;
    CGUIAnimationObserver& operator=(const CGUIAnimationObserver&) = default;

    // --- virtual operations, in their fixed order ---------------------------

    virtual void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) = 0;
    virtual ~CGUIAnimationObserver();
};

#endif // CGUIANIMATIONOBSERVER_H
