#ifndef APPLYTARGETVALUESCMD_H
#define APPLYTARGETVALUESCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// The animated object's current values become the selected animations'
// target values.
class ApplyTargetValuesCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ApplyTargetValues>
{
public:
    explicit ApplyTargetValuesCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ApplyTargetValuesCmd")
    {
    }
};

} // namespace qev

#endif
