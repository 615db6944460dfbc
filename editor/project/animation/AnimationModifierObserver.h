#ifndef ANIMATIONMODIFIEROBSERVER_H
#define ANIMATIONMODIFIEROBSERVER_H

namespace qev
{

class AnimationModifier;

// Told of what happens to an animation on the timeline. Every notification
// does nothing unless the observer says otherwise. Observers are not owned
// and never deleted through this interface.
class AnimationModifierObserver
{
public:
    virtual void OnAnimatedObjectConnected(AnimationModifier* /*pModifier*/) {}
    virtual void OnAnimatedObjectDisconnected(AnimationModifier* /*pModifier*/) {}
    virtual void OnAnimationRemoved(AnimationModifier* /*pModifier*/) {}
    virtual void OnValuesChanged(AnimationModifier* /*pModifier*/) {}
    virtual void OnMoveRequested(AnimationModifier* /*pModifier*/, const int& /*delta*/) {}
    virtual void OnMoveFinished(AnimationModifier* /*pModifier*/) {}
    virtual void OnTimingChanged(AnimationModifier* /*pModifier*/) {}
    virtual void OnModifierReloaded(AnimationModifier* /*pModifier*/) {}

protected:
    AnimationModifierObserver() = default;
    AnimationModifierObserver(const AnimationModifierObserver&) = default;
    AnimationModifierObserver& operator=(const AnimationModifierObserver&) = default;
    ~AnimationModifierObserver() = default;
};

} // namespace qev

#endif
