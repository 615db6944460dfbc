/*
 * Binds the executor's disconnect operation at compile time as a template argument, so the
 * inherited Do calls it and this class adds only its tag name.
 */
#ifndef DISCONNECTFROMANIMATIONOBJECTCMD_H
#define DISCONNECTFROMANIMATIONOBJECTCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// The selected animations drive no object.
class DisconnectFromAnimationObjectCmd
    : public AnimationForwardingCmd<&AnimationCmdExecutor::DisconnectFromAnimationObject>
{
public:
    explicit DisconnectFromAnimationObjectCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "DisconnectFromAnimationObjectCmd")
    {
    }
};

} // namespace qev

#endif
