#ifndef COPYANIMATIONCHAINCMD_H
#define COPYANIMATIONCHAINCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Adds a copy of every selected chain.
class CopyAnimationChainCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::CopyAnimationChains>
{
public:
    explicit CopyAnimationChainCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "CopyAnimationChainCmd")
    {
    }
};

} // namespace qev

#endif
