#include "CGUICommand.h"

#include <vector>

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "Qo_TSafeIterator.h"

namespace
{
// The version of the base part of every command block.
constexpr Qo_UInt32 CommandBaseVersion = 1;
} // namespace

CGUICommand::CGUICommand(const Qo_UInt32& uiPriority, const Qo_UInt32& uiTimeToWait, const bool& bFinished)
    : m_bFinished(bFinished), m_uiTimeToWait(uiTimeToWait), m_uiPriority(uiPriority)
{
}

// The list releases its entries in list order.
CGUICommand::~CGUICommand() = default;

void CGUICommand::AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand> pCommand, bool bRemoveAfterExecution)
{
    // An empty entry would be run like any other one.
    if (pCommand.IsNull())
        return;
    m_AdditionalCmds.AddAtEnd(AdditionalCmd_t{pCommand, bRemoveAfterExecution});
}

void CGUICommand::ExecuteAdditionalCmds()
{
    Qo_TSafeIterator<AdditionalCmd_t> it(m_AdditionalCmds);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        // An own reference and an own copy of the flag: the Do may remove the
        // entry, and with it the list's reference to the command.
        const NSmartPtr::SharedPtr<CGUICommand> pCommand = it->pCommand;
        const bool bRemoveAfterExecution = it->bRemoveAfterExecution;

        pCommand->Do();
        if (pCommand->IsFinished())
        {
            pCommand->ExecuteAdditionalCmds();
        }
        else
        {
            // It goes on in the queue; its own additional commands run when
            // it finishes there.
            CGUICommandHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
            if (pHandler != nullptr)
                pHandler->Execute(pCommand);
        }

        if (bRemoveAfterExecution)
            m_AdditionalCmds.RemoveAt(it);
    }
}

void CGUICommand::SetTimeToWait(const Qo_UInt32& uiTimeToWait)
{
    if (uiTimeToWait == m_uiTimeToWait)
        return;
    CGUICommandHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    if (pHandler != nullptr)
        pHandler->SetCommandTimeToWait(this, uiTimeToWait);
}

bool CGUICommand::IsPriorityEqual(const NSmartPtr::SharedPtr<CGUICommand>& left,
                                  const NSmartPtr::SharedPtr<CGUICommand>& right)
{
    if (left.IsNull() || right.IsNull())
        return left.IsNull() && right.IsNull();
    return left->m_uiPriority == right->m_uiPriority;
}

bool CGUICommand::IsPriorityGreater(const NSmartPtr::SharedPtr<CGUICommand>& left,
                                    const NSmartPtr::SharedPtr<CGUICommand>& right)
{
    if (left.IsNull())
        return false;
    if (right.IsNull())
        return true;
    return left->m_uiPriority > right->m_uiPriority;
}

void CGUICommand::WriteToStream(const bool&)
{
    // The base part never has a header or a closing tag of its own: the
    // subclass writes them around its whole block.
    WriteClassHeader(false, "", 0, CommandBaseVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(static_cast<Qo_Int32>(m_AdditionalCmds.GetCount()), "AdditionalCmdCount");

    Qo_TSafeIterator<AdditionalCmd_t> it(m_AdditionalCmds);
    for (it.IterateFromBegin(); it.IsValid(); it.Next())
    {
        pWriter->WriteBool(it->bRemoveAfterExecution, "RemoveAfterExecution");
        pWriter->WriteGUICommand(it->pCommand);
    }
}

void CGUICommand::ReadFromStream()
{
    ReadAndCheckClassVersion(CommandBaseVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_Int32 iCount = pReader->ReadInt("AdditionalCmdCount");

    // Collected first and taken over only when the whole list was read, so
    // that a broken block leaves the command as it was; a command that is
    // read again gets the stream's list instead of a second copy of it.
    std::vector<AdditionalCmd_t> readCmds;
    CGUIFactoryManager* pFactoryManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    for (Qo_Int32 i = 0; i < iCount; ++i)
    {
        const bool bRemoveAfterExecution = pReader->ReadBool("RemoveAfterExecution");
        NSmartPtr::SharedPtr<CGUICommand> pCommand = pFactoryManager->LoadCommandFromStream();
        // Class ID 0, or an unknown class skipped as corrupted data.
        if (!pCommand.IsNull())
            readCmds.push_back(AdditionalCmd_t{pCommand, bRemoveAfterExecution});
    }

    m_AdditionalCmds.RemoveAll();
    for (const AdditionalCmd_t& entry : readCmds)
        m_AdditionalCmds.AddAtEnd(entry);
}
