#ifndef CGUICOMMAND_H
#define CGUICOMMAND_H

#include "CGUIStreamableObject.h"
#include "NSmartPtrRefCounted.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

// One action that the command handler runs from the main loop. Commands are
// shared through NSmartPtr::SharedPtr: the holders (objects, behaviours,
// animations, the handler's queue, additional-command entries) each keep a
// reference, and the last release deletes the command. A command carries a
// list of additional commands that run after it once it has finished, so that
// streamed user interfaces can chain actions without code.
class CGUICommand : public CGUIStreamableObject, public NSmartPtr::RefCounted
{
public:
    // One entry of the additional-command list. The command is never empty.
    struct AdditionalCmd_t
    {
        NSmartPtr::SharedPtr<CGUICommand> pCommand;
        bool bRemoveAfterExecution;
    };

    // Subclasses set their class name (the tag name of their stream block).
    CGUICommand(const Qo_UInt32& uiPriority, const Qo_UInt32& uiTimeToWait, const bool& bFinished);
    ~CGUICommand() override;

    CGUICommand(const CGUICommand&) = delete;
    CGUICommand& operator=(const CGUICommand&) = delete;

    // The base part of every command block: "ClassVersion", then the
    // additional commands. Subclasses read and write their own header and
    // fields first and then call these.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // The action. It leaves the finished flag clear to be run again on the
    // handler's next turn.
    virtual void Do() = 0;

    // Appends an entry, which holds its own reference; an empty command is
    // not added.
    void AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand> pCommand, bool bRemoveAfterExecution);
    const Qo_TListDoubleLinked<AdditionalCmd_t>& GetAdditionalCmds() const { return m_AdditionalCmds; }

    // Runs the additional commands of this finished command, in list order,
    // depth first: each one's Do at once; a finished one runs its own
    // additional commands, an unfinished one is queued in the command
    // handler. An exception from a Do ends the run and passes on.
    void ExecuteAdditionalCmds();

    // The time to wait belongs to the command handler's queue: a new value is
    // set through the handler, under its queue lock.
    void SetTimeToWait(const Qo_UInt32& uiTimeToWait);
    Qo_UInt32 GetTimeToWait() const { return m_uiTimeToWait; }
    Qo_UInt32 GetPriority() const { return m_uiPriority; }
    bool IsFinished() const { return m_bFinished; }
    void SetFinished(const bool& bFinished) { m_bFinished = bFinished; }

    // The handler's ordering of shared commands. Equal: both empty, or both
    // set with equal priorities. Greater: the left one is set and the right
    // one empty, or both are set and the left priority is greater (unsigned).
    static bool IsPriorityEqual(const NSmartPtr::SharedPtr<CGUICommand>& left,
                                const NSmartPtr::SharedPtr<CGUICommand>& right);
    static bool IsPriorityGreater(const NSmartPtr::SharedPtr<CGUICommand>& left,
                                  const NSmartPtr::SharedPtr<CGUICommand>& right);

private:
    // The handler counts the time to wait down under its own lock.
    friend class CGUICommandHandler;

    bool m_bFinished;
    Qo_UInt32 m_uiTimeToWait;
    Qo_UInt32 m_uiPriority;
    Qo_TListDoubleLinked<AdditionalCmd_t> m_AdditionalCmds;
};

#endif // CGUICOMMAND_H
