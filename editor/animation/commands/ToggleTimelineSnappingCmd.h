#ifndef TOGGLETIMELINESNAPPINGCMD_H
#define TOGGLETIMELINESNAPPINGCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Switches the snapping of dragged bars to the ruler's step on or off.
class ToggleTimelineSnappingCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ToggleTimelineSnapping>
{
public:
    explicit ToggleTimelineSnappingCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ToggleTimelineSnappingCmd")
    {
    }
};

} // namespace qev

#endif
