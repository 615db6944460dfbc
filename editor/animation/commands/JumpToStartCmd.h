#ifndef JUMPTOSTARTCMD_H
#define JUMPTOSTARTCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Sets the timeline's time to 0.
class JumpToStartCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::JumpToStart>
{
public:
    explicit JumpToStartCmd(AnimationCmdExecutor* pExecutor) : AnimationForwardingCmd(pExecutor, "JumpToStartCmd") {}
};

} // namespace qev

#endif
