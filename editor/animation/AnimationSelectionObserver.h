#ifndef ANIMATIONSELECTIONOBSERVER_H
#define ANIMATIONSELECTIONOBSERVER_H

namespace qev
{

class AnimationSelection;

// Told when the animations selected in the animation editor changed. Does
// nothing unless the observer says otherwise; observers are not owned and
// never deleted through this interface.
class AnimationSelectionObserver
{
public:
    virtual void OnAnimationSelectionChanged(AnimationSelection* /*pSelection*/) {}

protected:
    AnimationSelectionObserver() = default;
    AnimationSelectionObserver(const AnimationSelectionObserver&) = default;
    AnimationSelectionObserver& operator=(const AnimationSelectionObserver&) = default;
    ~AnimationSelectionObserver() = default;
};

} // namespace qev

#endif
