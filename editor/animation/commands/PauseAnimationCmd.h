#ifndef PAUSEANIMATIONCMD_H
#define PAUSEANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Pauses playing or recording; the time stays.
class PauseAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::PauseAnimation>
{
public:
    explicit PauseAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "PauseAnimationCmd")
    {
    }
};

} // namespace qev

#endif
