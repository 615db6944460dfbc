#ifndef ANIMATIONCHAINMODIFIEROBSERVER_H
#define ANIMATIONCHAINMODIFIEROBSERVER_H

namespace qev
{

class AnimationChainModifier;

// Told what happens to an animation chain of the animation editor. Every
// notification does nothing unless the observer says otherwise; observers
// are not owned and never deleted through this interface.
class AnimationChainModifierObserver
{
public:
    // The chain itself changed (read anew, or a property of it was edited).
    virtual void OnChainChanged(AnimationChainModifier* /*pChain*/) {}
    // The chain modifier is being destroyed.
    virtual void OnChainModifierDeleted(AnimationChainModifier* /*pChain*/) {}

protected:
    AnimationChainModifierObserver() = default;
    AnimationChainModifierObserver(const AnimationChainModifierObserver&) = default;
    AnimationChainModifierObserver& operator=(const AnimationChainModifierObserver&) = default;
    ~AnimationChainModifierObserver() = default;
};

} // namespace qev

#endif
