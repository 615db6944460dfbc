/*
 * Carries one animation chain ID from the stream to the registry's animation handler, with reader
 * and writer keeping the same order: class header, ID, then the base command part.
 */
#include "CGUIStartAnimationChainCmd.h"

#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"

namespace
{
// Raising this also moves the test in ReadFromStream: at 3, a version 2 block would count as older
// and a flag it does not hold would be read.
constexpr Qo_UInt32 StartAnimationChainCmdVersion = 2;
} // namespace

CGUIStartAnimationChainCmd::CGUIStartAnimationChainCmd() : CGUICommand(0, 0, true), m_iAnimationChainID(0)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIStartAnimationChainCmd");
    SetClassTagName(ClassTagName);
}

CGUIStartAnimationChainCmd::~CGUIStartAnimationChainCmd() = default;

void CGUIStartAnimationChainCmd::ReadFromStream()
{
    const Qo_UInt32 uiVersion = ReadAndCheckClassVersion(StartAnimationChainCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int iChainID = pReader->ReadAnimationChainID("AnimationChainID");
    // Older blocks carry a flag that no longer means anything; it is read so
    // that the base part is found after it.
    if (uiVersion < StartAnimationChainCmdVersion)
        pReader->ReadBool("StartSingleAnimationChain");
    CGUICommand::ReadFromStream();
    // Stored only after the base part is read, so an exception on the way keeps the old ID.
    m_iAnimationChainID = iChainID;
}

void CGUIStartAnimationChainCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_START_ANIMATIONCHAIN, StartAnimationChainCmdVersion);
    CGUIStreamWriter::GetInstance()->WriteAnimationChainID(m_iAnimationChainID, "AnimationChainID");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUIStartAnimationChainCmd::Do()
{
    CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->StartAnimationChain(m_iAnimationChainID);
    // The command counts as finished once the start has been requested; it does not wait for the
    // chain to end.
    SetFinished(true);
}
