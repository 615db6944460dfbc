#ifndef CONNECTTOANIMATIONOBJECTCMD_H
#define CONNECTTOANIMATIONOBJECTCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// The selected animations drive the object selected on the canvas.
class ConnectToAnimationObjectCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ConnectToAnimationObject>
{
public:
    explicit ConnectToAnimationObjectCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ConnectToAnimationObjectCmd")
    {
    }
};

} // namespace qev

#endif
