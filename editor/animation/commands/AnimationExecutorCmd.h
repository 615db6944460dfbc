#ifndef ANIMATIONEXECUTORCMD_H
#define ANIMATIONEXECUTORCMD_H

#include "AnimationCmdExecutor.h"
#include "CGUICommand.h"

namespace qev
{

// A command of the animation editor: it holds the animation view's executor
// part (not owned; may be null, and then the command does nothing) and, run
// by the command handler, asks one operation of it. Never streamed; records
// no undo action.
class AnimationExecutorCmd : public CGUICommand
{
public:
    AnimationCmdExecutor* GetExecutor() const { return m_pExecutor; }

protected:
    // The tag name is the class's name.
    AnimationExecutorCmd(AnimationCmdExecutor* pExecutor, const char* pcTagName);
    ~AnimationExecutorCmd() override;

private:
    AnimationCmdExecutor* m_pExecutor;
};

// A command that asks the one operation without arguments.
template <void (AnimationCmdExecutor::*Operation)()>
class AnimationForwardingCmd : public AnimationExecutorCmd
{
public:
    void Do() override
    {
        if (AnimationCmdExecutor* pExecutor = GetExecutor())
            (pExecutor->*Operation)();
    }

protected:
    using AnimationExecutorCmd::AnimationExecutorCmd;
};

} // namespace qev

#endif
