#ifndef APPENDANIMATIONCMD_H
#define APPENDANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

class AnimationChainModifier;
class AnimationModifier;

// Appends the animation to the chain, which takes it over; the recorder
// queues one for every recorded segment. Neither is owned here.
class AppendAnimationCmd : public AnimationExecutorCmd
{
public:
    AppendAnimationCmd(AnimationCmdExecutor* pExecutor, AnimationChainModifier* pChain, AnimationModifier* pAnimation);
    ~AppendAnimationCmd() override;

    void Do() override;

    AnimationChainModifier* GetChain() const { return m_pChain; }
    AnimationModifier* GetAnimation() const { return m_pAnimation; }

private:
    AnimationChainModifier* m_pChain;
    AnimationModifier* m_pAnimation;
};

} // namespace qev

#endif
