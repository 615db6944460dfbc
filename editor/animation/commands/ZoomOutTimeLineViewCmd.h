#ifndef ZOOMOUTTIMELINEVIEWCMD_H
#define ZOOMOUTTIMELINEVIEWCMD_H

#include "AnimationExecutorCmd.h"

namespace qev
{

// Shows a longer stretch of the timeline.
class ZoomOutTimeLineViewCmd : public AnimationForwardingCmd<&AnimationCmdExecutor::ZoomOutTimeLineView>
{
public:
    explicit ZoomOutTimeLineViewCmd(AnimationCmdExecutor* pExecutor)
        : AnimationForwardingCmd(pExecutor, "ZoomOutTimeLineViewCmd")
    {
    }
};

} // namespace qev

#endif
