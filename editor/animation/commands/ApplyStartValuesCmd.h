#ifndef APPLYSTARTVALUESCMD_H
#define APPLYSTARTVALUESCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// The animated object's current values become the selected animations'
// start values.
class ApplyStartValuesCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ApplyStartValues>
{
public:
    explicit ApplyStartValuesCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ApplyStartValuesCmd")
    {
    }
};

} // namespace qev

#endif
