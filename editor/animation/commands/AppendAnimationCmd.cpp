/*
 * Carries a chain and an animation from construction to Do, which hands both to the executor; the
 * two pointers must stay valid until the command has run.
 */
#include "AppendAnimationCmd.h"

namespace qev
{

AppendAnimationCmd::AppendAnimationCmd(AnimationCmdExecutor* pExecutor, AnimationChainModifier* pChain,
                                       AnimationModifier* pAnimation)
    : AnimationExecutorCmd(pExecutor, "AppendAnimationCmd"), m_pChain(pChain), m_pAnimation(pAnimation)
{
}

AppendAnimationCmd::~AppendAnimationCmd() = default;

void AppendAnimationCmd::Do()
{
    if (AnimationCmdExecutor* pExecutor = GetExecutor())
        pExecutor->AppendAnimation(m_pChain, m_pAnimation);
}

} // namespace qev
