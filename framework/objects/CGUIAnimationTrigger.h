#ifndef CGUIANIMATIONTRIGGER_H
#define CGUIANIMATIONTRIGGER_H

#include "CGUIAnimation.h"
#include "NSmartPtrSharedPtr.h"

class CGUICommand;

// Hands its command to the command handler when it stops: it stops itself on
// its first step, so a started trigger queues its command one step time
// later (or as soon as someone else stops it). A trigger destroyed while it
// runs queues nothing.
class CGUIAnimationTrigger : public CGUIAnimation
{
public:
    CGUIAnimationTrigger();
    ~CGUIAnimationTrigger() override;

    void Animate(const unsigned& uiElapsed) override;
    void NotifyObservers(const AnimationStatus_t& status) override;
    // Also sets the duration to 0.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    NSmartPtr::SharedPtr<CGUICommand> GetCommand() const { return m_pCommand; }
    void SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand) { m_pCommand = pCommand; }

private:
    NSmartPtr::SharedPtr<CGUICommand> m_pCommand;
};

#endif // CGUIANIMATIONTRIGGER_H
