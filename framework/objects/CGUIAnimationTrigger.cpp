/*
 * Uses the animation machinery as a one-shot delay: the first step only stops the animation, and
 * the stop notification is what sends the command. The command is therefore sent in
 * NotifyObservers, not in Animate.
 */
#include "CGUIAnimationTrigger.h"

#include "AnimationClassID.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr unsigned TriggerVersion = 2;
} // namespace

CGUIAnimationTrigger::CGUIAnimationTrigger()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationTrigger");
    SetClassTagName(ClassTagName);
}

CGUIAnimationTrigger::~CGUIAnimationTrigger() = default;

void CGUIAnimationTrigger::Animate(const unsigned&)
{
    StopAnimation();
}

void CGUIAnimationTrigger::NotifyObservers(const AnimationStatus_t& status)
{
    // The command goes to the handler before the base class tells the observers. Without a command
    // they are still told.
    if (status == ANIMATION_STOPPED && m_pCommand.Get() != nullptr)
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->ExecuteFor(GetAnimatedObject(), m_pCommand);
    CGUIAnimation::NotifyObservers(status);
}

void CGUIAnimationTrigger::ReadFromStream()
{
    ReadKindHeader(TriggerVersion, 0);
    SetDuration(0);
    NSmartPtr::SharedPtr<CGUICommand> pCommand =
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadCommandFromStream();
    ReadKindFooter();
    // Stored only after the footer was read, so a read that throws earlier leaves the previous
    // command in place.
    m_pCommand = pCommand;
}

void CGUIAnimationTrigger::WriteToStream(const bool& bWriteClassID)
{
    WriteKindHeader(bWriteClassID, ANIMATION_TRIGGER, TriggerVersion);
    CGUIStreamWriter::GetInstance()->WriteGUICommand(m_pCommand);
    WriteKindFooter(bWriteClassID);
}
