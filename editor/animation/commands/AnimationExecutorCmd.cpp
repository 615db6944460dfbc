/*
 * Keeps the executor pointer and sets the tag name that the derived command passes in.
 */
#include "AnimationExecutorCmd.h"

#include "Qo_String.h"

namespace qev
{

AnimationExecutorCmd::AnimationExecutorCmd(AnimationCmdExecutor* pExecutor, const char* pcTagName)
    : CGUICommand(0, 0, true), m_pExecutor(pExecutor)
{
    SetTagName(Qo_String(pcTagName));
}

AnimationExecutorCmd::~AnimationExecutorCmd() = default;

} // namespace qev
