#ifndef STOPANIMATIONCMD_H
#define STOPANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Stops playing or recording and goes back to the time 0.
class StopAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::StopAnimation>
{
public:
    explicit StopAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "StopAnimationCmd")
    {
    }
};

} // namespace qev

#endif
