#ifndef NEWANIMATIONCHAINCMD_H
#define NEWANIMATIONCHAINCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Adds a new animation chain and makes it the current one.
class NewAnimationChainCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::NewAnimationChain>
{
public:
    explicit NewAnimationChainCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "NewAnimationChainCmd")
    {
    }
};

} // namespace qev

#endif
