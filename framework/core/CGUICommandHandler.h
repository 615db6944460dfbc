#ifndef CGUICOMMANDHANDLER_H
#define CGUICOMMANDHANDLER_H

#include "NSmartPtrSharedPtr.h"
#include "Qo_Semaphore.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <functional>
#include <utility>

class CGUICommand;
class CGUIObject;

// The framework's command queue. Any thread hands a command to Execute; the
// main loop calls Process once per turn, which runs the due commands in
// priority order on the GUI thread. A command may wait a time before it runs
// and stays queued, running again each turn, until it declares itself
// finished. The one instance lives in the service registry.
//
// The queue lock is released around every Do, so a command may queue further
// commands and other threads may queue meanwhile.
class CGUICommandHandler
{
public:
    // Creates the handler and stores it in the service registry, unless the
    // registry holds one already.
    static void CreateInstance();

    // Releases the queued commands; takes itself out of the registry when it
    // is the registered handler.
    ~CGUICommandHandler();

    CGUICommandHandler(const CGUICommandHandler&) = delete;
    CGUICommandHandler& operator=(const CGUICommandHandler&) = delete;

    // Queues the command (the queue keeps its own reference). False for an
    // empty command or when the queue lock could not be entered. Wakes a
    // waiting main loop. Any thread.
    bool Execute(NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // Decides whether an object's commands run: a program that shows objects
    // without running them (the editor, whose canvas only shows what the
    // player runs) holds them. Without a gate every object runs its commands.
    // GUI thread.
    using ObjectGate_t = std::function<bool(const CGUIObject* pSource)>;
    void SetObjectGate(ObjectGate_t gate) { m_ObjectGate = std::move(gate); }
    // Queues a command that an object hands over (one of its behaviours, its
    // own command, one of its animations; null for none), unless the gate
    // holds that object's commands: false then, and the command never runs.
    // GUI thread.
    bool ExecuteFor(const CGUIObject* pSource, NSmartPtr::SharedPtr<CGUICommand> pCommand);
    // Runs the due commands. GUI thread, once per turn.
    void Process();
    // Milliseconds until the next command is due, at most 1000.
    Qo_UInt32 GetNextDueTime();
    // Sets the command's time to wait under the queue lock and makes the next
    // Process sort the queue again. A null command is ignored.
    void SetCommandTimeToWait(CGUICommand* pCommand, const Qo_UInt32& uiTimeToWait);
    // Empties both lists, releasing the commands. Any thread.
    void RemoveAllCommands();

    // At most this many commands move into the active list, that is run in
    // one turn (100 to start with; the editor raises it at start-up).
    void SetMaxActiveCommands(const Qo_UInt32& uiMax) { m_uiMaxActiveCommands = uiMax; }
    Qo_UInt32 GetMaxActiveCommands() const { return m_uiMaxActiveCommands; }

private:
    using CommandList = Qo_TListDoubleLinked<NSmartPtr::SharedPtr<CGUICommand>>;

    CGUICommandHandler();

    // The queue's order: ascending priority, empty pointers last.
    static bool IsLowerPriority(const NSmartPtr::SharedPtr<CGUICommand>& left,
                                const NSmartPtr::SharedPtr<CGUICommand>& right);

    // Moves the due commands of the waiting list into the active list,
    // re-sorting first when the queue changed. Under the queue lock.
    void RebuildActiveList();
    // Logs a command whose Do or additional commands threw.
    static void LogCommandException(const CGUICommand* pCommand);

    Qo_UInt32 m_uiMaxActiveCommands;
    // Commands handed to Execute and commands whose time has not run out.
    CommandList m_WaitingCommands;
    // The commands Process runs, in order.
    CommandList m_ActiveCommands;
    // Timer time of the last Process; the creation time at start.
    Qo_UInt32 m_uiLastProcessTime;
    // Guards both lists and the flag below.
    Qo_Semaphore m_QueueLock;
    // A command was added or a time to wait changed: the next Process sorts.
    bool m_bQueueChanged;
    ObjectGate_t m_ObjectGate;
};

#endif // CGUICOMMANDHANDLER_H
