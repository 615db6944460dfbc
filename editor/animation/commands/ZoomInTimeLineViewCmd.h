#ifndef ZOOMINTIMELINEVIEWCMD_H
#define ZOOMINTIMELINEVIEWCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Shows a shorter stretch of the timeline.
class ZoomInTimeLineViewCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ZoomInTimeLineView>
{
public:
    explicit ZoomInTimeLineViewCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ZoomInTimeLineViewCmd")
    {
    }
};

} // namespace qev

#endif
