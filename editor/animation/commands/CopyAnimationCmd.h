#ifndef COPYANIMATIONCMD_H
#define COPYANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Appends a copy of every selected animation to the current chain.
class CopyAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::CopyAnimations>
{
public:
    explicit CopyAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "CopyAnimationCmd")
    {
    }
};

} // namespace qev

#endif
