#ifndef DELETEANIMATIONCMD_H
#define DELETEANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Deletes the selected animations (the confirmation box's second button).
class DeleteAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::DeleteAnimations>
{
public:
    explicit DeleteAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "DeleteAnimationCmd")
    {
    }
};

} // namespace qev

#endif
