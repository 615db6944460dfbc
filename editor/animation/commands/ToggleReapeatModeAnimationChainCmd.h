#ifndef TOGGLEREAPEATMODEANIMATIONCHAINCMD_H
#define TOGGLEREAPEATMODEANIMATIONCHAINCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Switches the current chain's repetition on or off.
class ToggleReapeatModeAnimationChainCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ToggleRepeatMode>
{
public:
    explicit ToggleReapeatModeAnimationChainCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ToggleReapeatModeAnimationChainCmd")
    {
    }
};

} // namespace qev

#endif
