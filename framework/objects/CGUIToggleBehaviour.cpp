/*
 * Flips a boolean on each click and hands over the command that belongs to the new state. The
 * stream block holds the initial state, then the True command, then the False command, the latter
 * two each enclosed in comment tags. The two helpers keep reading and writing of those tagged
 * blocks symmetrical, so a change to one needs the same change in the other.
 */
#include "CGUIToggleBehaviour.h"

#include "BehaviourClassID.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr uint32_t ToggleBehaviourVersion = 1;

// One command block between the comment tags tag and "/" + tag.
NSmartPtr::SharedPtr<CGUICommand> ReadTaggedCommand(const char* pOpen, const char* pClose)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The tags must be consumed in stream order around the command, or the next read would start
    // at the wrong place.
    pReader->DeleteCommentTag(pOpen);
    NSmartPtr::SharedPtr<CGUICommand> pCommand =
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadCommandFromStream();
    pReader->DeleteCommentTag(pClose);
    return pCommand;
}

void WriteTaggedCommand(const NSmartPtr::SharedPtr<CGUICommand>& pCommand, const char* pOpen, const char* pClose)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(pOpen);
    pWriter->WriteGUICommand(pCommand);
    pWriter->WriteCommentTag(pClose);
}
} // namespace

CGUIToggleBehaviour::CGUIToggleBehaviour() : m_bInitialState(false), m_bState(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIToggleBehaviour");
    SetClassTagName(ClassTagName);
}

CGUIToggleBehaviour::~CGUIToggleBehaviour() = default;

void CGUIToggleBehaviour::ExecuteCmd(const BehaviourType_t& type)
{
    if (type != BT_CLICK)
        return;
    // The old value is saved because the flip comes before the choice. From false, the first click
    // stores true and hands over m_pTrueCommand; the second finds true, stores false and hands
    // over m_pFalseCommand.
    const bool bWasTrue = m_bState;
    m_bState = !m_bState;
    HandOver(bWasTrue ? m_pFalseCommand : m_pTrueCommand);
}

void CGUIToggleBehaviour::ReadFromStream()
{
    ReadAndCheckClassVersion(ToggleBehaviourVersion, 0);
    const bool bInitialState = CGUIStreamReader::GetInstance()->ReadBool("InitialState");
    NSmartPtr::SharedPtr<CGUICommand> pTrue = ReadTaggedCommand("True", "/True");
    NSmartPtr::SharedPtr<CGUICommand> pFalse = ReadTaggedCommand("False", "/False");
    // Taken over only once the whole block was read.
    m_bInitialState = bInitialState;
    // Reading also restarts the alternation, so clicks made before it no longer count.
    m_bState = bInitialState;
    m_pTrueCommand = pTrue;
    m_pFalseCommand = pFalse;
}

void CGUIToggleBehaviour::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_TOGGLE, ToggleBehaviourVersion);
    CGUIStreamWriter::GetInstance()->WriteBool(m_bInitialState, "InitialState");
    WriteTaggedCommand(m_pTrueCommand, "True", "/True");
    WriteTaggedCommand(m_pFalseCommand, "False", "/False");
    WriteClassFooter(bWriteClassID);
}
