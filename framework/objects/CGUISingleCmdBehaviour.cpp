/*
 * Hands one stored command over when an event of the stored kind arrives. The kind and the command
 * are set together, from a stream or through SetCommand, and ExecuteCmd compares the kind before
 * it calls HandOver. Reading and writing must keep the same field order.
 */
#include "CGUISingleCmdBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t SingleCmdBehaviourVersion = 1;
} // namespace

CGUISingleCmdBehaviour::CGUISingleCmdBehaviour() : m_iBehaviourType(BT_DUMMY)
{
    // The static is initialised on the first construction only; later instances reuse the same tag
    // name.
    static const Qo_String& ClassTagName = MakeClassTagName("GUISingleCmdBehaviour");
    SetClassTagName(ClassTagName);
}

CGUISingleCmdBehaviour::~CGUISingleCmdBehaviour() = default;

#ifndef VELTRA_PLAYER_BUILD
void CGUISingleCmdBehaviour::SetCommand(NSmartPtr::SharedPtr<CGUICommand> pCommand, const BehaviourType_t& type)
{
    m_pCommand = pCommand;
    m_iBehaviourType = type;
}
#endif

void CGUISingleCmdBehaviour::ExecuteCmd(const BehaviourType_t& type)
{
    if (type == m_iBehaviourType)
        HandOver(m_pCommand);
}

CGUIBehaviourDecorator* CGUISingleCmdBehaviour::Clone()
{
    // The clone starts from the default constructor, so a field added to this class must be copied
    // here as well.
    auto* pClone = new CGUISingleCmdBehaviour();
    pClone->m_iBehaviourType = m_iBehaviourType;
    pClone->m_pCommand = m_pCommand;
    return pClone;
}

void CGUISingleCmdBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(SingleCmdBehaviourVersion, 0);
    // The number is not checked against the known kinds; one that no event carries just means the
    // command never runs.
    const int32_t iType = CGUIStreamReader::GetInstance()->ReadInt("BehaviourType");
    NSmartPtr::SharedPtr<CGUICommand> pCommand =
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadCommandFromStream();
    // Taken over only once the whole block was read.
    m_iBehaviourType = iType;
    m_pCommand = pCommand;
}

void CGUISingleCmdBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_SINGLE_CMD, SingleCmdBehaviourVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(m_iBehaviourType, "BehaviourType");
    pWriter->WriteGUICommand(m_pCommand);
    WriteClassFooter(bWriteClassID);
}
