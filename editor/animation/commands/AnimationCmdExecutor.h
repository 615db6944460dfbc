#ifndef ANIMATIONCMDEXECUTOR_H
#define ANIMATIONCMDEXECUTOR_H

#include "Qo_String.h"

namespace qev
{

class AnimationChainModifier;
class AnimationModifier;

// What the animation editor's commands ask of the animation view: one
// operation for every editing action. The view implements it and outlives
// every command that holds it; nothing is ever deleted through it. GUI
// thread only.
class AnimationCmdExecutor
{
public:
    virtual void NewAnimationChain() = 0;
    virtual void CopyAnimationChainsToBuffer() = 0;
    virtual void PasteAnimationChains() = 0;
    virtual void ToggleRepeatMode() = 0;
    virtual void ConfirmDeleteAnimationChains() = 0;
    virtual void DeleteAnimationChains() = 0;
    virtual void RenameAnimationChain(AnimationChainModifier* pChain, Qo_String newName) = 0;
    virtual void AppendNewAnimation() = 0;
    virtual void DuplicateSelectedAnimations() = 0;
    virtual void CopyAnimations() = 0;
    virtual void CopyAnimationChains() = 0;
    // The chain takes the animation over.
    virtual void AppendAnimation(AnimationChainModifier* pChain, AnimationModifier* pAnimation) = 0;
    virtual void JumpToStart() = 0;
    virtual void ToggleTimelineSnapping() = 0;
    virtual void PlayAnimation() = 0;
    virtual void PauseAnimation() = 0;
    virtual void StopAnimation() = 0;
    virtual void RecordAnimation() = 0;
    virtual void ConnectToAnimationObject() = 0;
    virtual void DisconnectFromAnimationObject() = 0;
    virtual void ConfirmDeleteAnimations() = 0;
    virtual void DeleteAnimations() = 0;
    virtual void ApplyStartValues() = 0;
    virtual void ApplyTargetValues() = 0;
    virtual void ZoomInTimeLineView() = 0;
    virtual void ZoomOutTimeLineView() = 0;

protected:
    AnimationCmdExecutor() = default;
    AnimationCmdExecutor(const AnimationCmdExecutor&) = default;
    AnimationCmdExecutor& operator=(const AnimationCmdExecutor&) = default;
    ~AnimationCmdExecutor() = default;
};

} // namespace qev

#endif
