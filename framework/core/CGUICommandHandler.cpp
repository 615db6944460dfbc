#include "CGUICommandHandler.h"

#include <new>

#include "CGUI.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIInputMedia.h"
#include "CGUIServices.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "Qo_ClassName.h"
#include "Qo_String.h"
#include "Qo_TSafeIterator.h"

namespace
{

constexpr Qo_UInt32 DefaultMaxActiveCommands = 100;
// The longest the main loop is told to wait for the next command.
constexpr Qo_UInt32 MaxDueTime = 1000;

// Holds the queue lock for a scope; Process leaves and enters it again around
// every command.
class CQueueLockGuard
{
public:
    explicit CQueueLockGuard(Qo_Semaphore& lock) : m_Lock(lock), m_bHeld(false) { Enter(); }
    ~CQueueLockGuard() { Leave(); }
    CQueueLockGuard(const CQueueLockGuard&) = delete;
    CQueueLockGuard& operator=(const CQueueLockGuard&) = delete;

    bool Enter()
    {
        m_bHeld = m_Lock.Enter(Qo_Semaphore::TIMEOUT_INFINITE);
        return m_bHeld;
    }

    void Leave()
    {
        if (m_bHeld)
            m_Lock.Leave();
        m_bHeld = false;
    }

    bool IsHeld() const { return m_bHeld; }

private:
    Qo_Semaphore& m_Lock;
    bool m_bHeld;
};

} // namespace

void CGUICommandHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasCommandHandler())
        pRegistry->SetCommandHandler(new (std::nothrow) CGUICommandHandler());
}

CGUICommandHandler::CGUICommandHandler()
    : m_uiMaxActiveCommands(DefaultMaxActiveCommands),
      m_uiLastProcessTime(CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime()), m_bQueueChanged(false)
{
    m_QueueLock.Create("QueueSemaphore");
}

CGUICommandHandler::~CGUICommandHandler()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasCommandHandler() && pRegistry->GetCommandHandler() == this)
        pRegistry->SetCommandHandler(nullptr);
}

bool CGUICommandHandler::Execute(NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    if (pCommand.IsNull())
        return false;
    {
        CQueueLockGuard lock(m_QueueLock);
        if (!lock.IsHeld())
        {
            LogError(Qo_String(
                "CGUICommandHandler::Execute: Could not enter QueueSemaphore. Command was NOT added to queue!\n"));
            return false;
        }
        m_WaitingCommands.AddAtEnd(pCommand);
        m_bQueueChanged = true;
    }

    // A main loop that waits for input would otherwise start the command only
    // when its wait runs out.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (CGUI::IsRunning() && pRegistry->HasInputMedia())
        pRegistry->GetInputMedia()->StopWaiting();
    return true;
}

bool CGUICommandHandler::ExecuteFor(const CGUIObject* pSource, NSmartPtr::SharedPtr<CGUICommand> pCommand)
{
    if (m_ObjectGate && !m_ObjectGate(pSource))
        return false;
    return Execute(std::move(pCommand));
}

bool CGUICommandHandler::IsLowerPriority(const NSmartPtr::SharedPtr<CGUICommand>& left,
                                         const NSmartPtr::SharedPtr<CGUICommand>& right)
{
    return !CGUICommand::IsPriorityGreater(left, right) && !CGUICommand::IsPriorityEqual(left, right);
}

void CGUICommandHandler::RebuildActiveList()
{
    if (m_bQueueChanged)
    {
        // The active commands go back ahead of the waiting ones, in their
        // order; the stable sort then keeps them ahead of waiting commands of
        // equal priority.
        while (m_ActiveCommands.GetCount() > 0)
        {
            m_WaitingCommands.AddAtBegin(m_ActiveCommands.GetLast());
            m_ActiveCommands.RemoveNode(m_ActiveCommands.GetLastNode());
        }
        m_WaitingCommands.Sort(false, &CGUICommandHandler::IsLowerPriority);
        m_bQueueChanged = false;
    }

    Qo_TSafeIterator<NSmartPtr::SharedPtr<CGUICommand>> it(m_WaitingCommands);
    for (it.IterateFromBegin(); it.IsValid() && m_ActiveCommands.GetCount() < m_uiMaxActiveCommands; it.Next())
    {
        if ((*it)->m_uiTimeToWait == 0)
        {
            m_ActiveCommands.AddAtEnd(*it);
            m_WaitingCommands.RemoveAt(it);
        }
    }
}

void CGUICommandHandler::Process()
{
    // Commands that leave the queue are released only after the lock was
    // left (declared before the guard, destroyed after it): a last release
    // runs the command's destructor, which must not meet a held queue lock.
    CommandList releasedCommands;
    CQueueLockGuard lock(m_QueueLock);
    if (!lock.IsHeld())
        return;

    const Qo_UInt32 uiNow = CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime();
    const Qo_UInt32 uiElapsed = uiNow - m_uiLastProcessTime;
    m_uiLastProcessTime = uiNow;

    if (m_WaitingCommands.GetCount() == 0 && m_ActiveCommands.GetCount() == 0)
        return;

    RebuildActiveList();

    // Counted down after the rebuild: a command that reaches 0 here runs from
    // the next Process on.
    for (CommandList::Node* pNode = m_WaitingCommands.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUICommand* pCommand = pNode->m_Element.Get();
        pCommand->m_uiTimeToWait = pCommand->m_uiTimeToWait > uiElapsed ? pCommand->m_uiTimeToWait - uiElapsed : 0;
    }

    Qo_TSafeIterator<NSmartPtr::SharedPtr<CGUICommand>> it(m_ActiveCommands);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        CGUICommand* pCommand = it->Get();
        if (pCommand->m_uiTimeToWait > uiElapsed)
        {
            pCommand->m_uiTimeToWait -= uiElapsed;
            continue;
        }
        pCommand->m_uiTimeToWait = 0;

        // An own reference: the queue may be emptied while the lock is left.
        const NSmartPtr::SharedPtr<CGUICommand> pRunning = *it;
        lock.Leave();
        try
        {
            pRunning->Do();
            if (pRunning->IsFinished())
                pRunning->ExecuteAdditionalCmds();
        }
        catch (...)
        {
            pRunning->SetFinished(true);
            LogCommandException(pRunning.Get());
        }
        if (!lock.Enter())
            return;

        // A finished command leaves the queue right after its run, not in a
        // walk at the end: an active command whose time to wait was raised
        // before its turn came is skipped above and must stay queued,
        // although its finished flag is still set from its construction or
        // its last run.
        const bool bStillQueued = it.GetNode() != nullptr && it->Get() == pRunning.Get();
        if (pRunning->IsFinished() || !bStillQueued)
        {
            releasedCommands.AddAtEnd(pRunning);
            if (bStillQueued)
                m_ActiveCommands.RemoveAt(it);
        }
    }
}

void CGUICommandHandler::LogCommandException(const CGUICommand* pCommand)
{
    LogError(Qo_String("CGUICommandHandler::Process: Caught an exception from command #") +
             Qo_String(static_cast<const void*>(pCommand)) + Qo_String(" (") + Qo_GetClassName(typeid(*pCommand)) +
             Qo_String(")\n"));
}

Qo_UInt32 CGUICommandHandler::GetNextDueTime()
{
    CQueueLockGuard lock(m_QueueLock);
    if (!lock.IsHeld())
        return MaxDueTime;

    Qo_UInt32 uiDueTime = MaxDueTime;
    for (const CommandList* pList : {&m_WaitingCommands, &m_ActiveCommands})
    {
        for (const CommandList::Node* pNode = pList->GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            if (pNode->m_Element->m_uiTimeToWait < uiDueTime)
                uiDueTime = pNode->m_Element->m_uiTimeToWait;
        }
    }
    return uiDueTime;
}

void CGUICommandHandler::SetCommandTimeToWait(CGUICommand* pCommand, const Qo_UInt32& uiTimeToWait)
{
    if (pCommand == nullptr)
        return;
    CQueueLockGuard lock(m_QueueLock);
    if (!lock.IsHeld())
        return;
    pCommand->m_uiTimeToWait = uiTimeToWait;
    m_bQueueChanged = true;
}

void CGUICommandHandler::RemoveAllCommands()
{
    // Released after the lock was left, waiting ones first: a command's
    // destructor must not meet a held queue lock.
    CommandList releasedCommands;
    CQueueLockGuard lock(m_QueueLock);
    if (!lock.IsHeld())
        return;
    for (CommandList* pList : {&m_WaitingCommands, &m_ActiveCommands})
    {
        for (const CommandList::Node* pNode = pList->GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            releasedCommands.AddAtEnd(pNode->m_Element);
        pList->RemoveAll();
    }
}
