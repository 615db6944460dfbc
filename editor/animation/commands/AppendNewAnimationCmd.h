#ifndef APPENDNEWANIMATIONCMD_H
#define APPENDNEWANIMATIONCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Appends a new animation to the current chain.
class AppendNewAnimationCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::AppendNewAnimation>
{
public:
    explicit AppendNewAnimationCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "AppendNewAnimationCmd")
    {
    }
};

} // namespace qev

#endif
