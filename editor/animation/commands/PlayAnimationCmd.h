#ifndef PLAYANIMATIONCMD_H
#define PLAYANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Plays the current chain from the cursor's time.
class PlayAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::PlayAnimation>
{
public:
    explicit PlayAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "PlayAnimationCmd")
    {
    }
};

} // namespace qev

#endif
