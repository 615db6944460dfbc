#ifndef DELETEANIMATIONCHAINCMD_H
#define DELETEANIMATIONCHAINCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Deletes the selected chains (the confirmation box's second button).
class DeleteAnimationChainCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::DeleteAnimationChains>
{
public:
    explicit DeleteAnimationChainCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "DeleteAnimationChainCmd")
    {
    }
};

} // namespace qev

#endif
