/*
 * Checks the new name in Do before the executor sees it. A refused name leads to a warning box,
 * itself a command run through the command handler; an accepted one goes to the executor.
 */
#include "RenameAnimationChainCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUICommandHandler.h"
#include "CommonHelpers.h"
#include "MessageBoxCmd.h"

namespace qev
{

RenameAnimationChainCmd::RenameAnimationChainCmd(AnimationCmdExecutor* pExecutor, AnimationChainModifier* pChain,
                                                 const Qo_String& newName)
    : AnimationExecutorCmd(pExecutor, "RenameAnimationChainCmd"), m_pChain(pChain), m_NewName(newName)
{
}

RenameAnimationChainCmd::~RenameAnimationChainCmd() = default;

void RenameAnimationChainCmd::Do()
{
    AnimationCmdExecutor* pExecutor = GetExecutor();
    // Tested before the name, so without an executor or a chain even an invalid name raises no
    // warning.
    if (pExecutor == nullptr || m_pChain == nullptr)
        return;
    if (!CommonHelpers::IsValidCIdentifier(m_NewName))
    {
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, REFUSED_TITLE_TEXT,
                                                                REFUSED_MESSAGE_TEXT, MessageBoxCmd::OK_TEXT_ID,
                                                                MessageBoxCmd::Command_t())));
        return;
    }
    // Catches everything, so that a failing rename does not throw into whoever runs the command.
    try
    {
        pExecutor->RenameAnimationChain(m_pChain, Qo_String(m_NewName));
    }
    catch (...)
    {
        CommonHelpers::LogError(
            Qo_String("RenameAnimationChainCmd::Do: Caught an exception. Wrong AnimationChain ID?\n"));
    }
}

} // namespace qev
