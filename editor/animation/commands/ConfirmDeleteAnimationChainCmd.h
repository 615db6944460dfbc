#ifndef CONFIRMDELETEANIMATIONCHAINCMD_H
#define CONFIRMDELETEANIMATIONCHAINCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Asks whether the selected chains are to be deleted.
class ConfirmDeleteAnimationChainCmd
    : public AnimationForwardingCmd<&AnimationCmdExecutor::ConfirmDeleteAnimationChains>
{
public:
    explicit ConfirmDeleteAnimationChainCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ConfirmDeleteAnimationChainCmd")
    {
    }
};

} // namespace qev

#endif
