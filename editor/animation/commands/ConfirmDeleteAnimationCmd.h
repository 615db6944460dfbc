#ifndef CONFIRMDELETEANIMATIONCMD_H
#define CONFIRMDELETEANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Asks whether the selected animations are to be deleted.
class ConfirmDeleteAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ConfirmDeleteAnimations>
{
public:
    explicit ConfirmDeleteAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ConfirmDeleteAnimationCmd")
    {
    }
};

} // namespace qev

#endif
