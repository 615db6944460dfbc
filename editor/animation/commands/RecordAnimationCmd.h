#ifndef RECORDANIMATIONCMD_H
#define RECORDANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Records the changes of the object selected on the canvas into the current
// chain.
class RecordAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::RecordAnimation>
{
public:
    explicit RecordAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "RecordAnimationCmd")
    {
    }
};

} // namespace qev

#endif
