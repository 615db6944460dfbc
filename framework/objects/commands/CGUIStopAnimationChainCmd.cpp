/*
 * Streams a chain ID and a stop-all flag and, when executed, turns them into one call on the
 * registry's animation handler; the reader takes the fields in the order the writer puts them,
 * with the base command part last.
 */
#include "CGUIStopAnimationChainCmd.h"

#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"

namespace
{
constexpr Qo_UInt32 StopAnimationChainCmdVersion = 1;
} // namespace

CGUIStopAnimationChainCmd::CGUIStopAnimationChainCmd()
    : CGUICommand(0, 0, true), m_iAnimationChainID(0), m_bStopAllChains(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIStopAnimationChainCmd");
    SetClassTagName(ClassTagName);
}

CGUIStopAnimationChainCmd::~CGUIStopAnimationChainCmd() = default;

void CGUIStopAnimationChainCmd::ReadFromStream()
{
    // There is a single field layout, so the returned version is not needed to choose what to
    // read.
    ReadAndCheckClassVersion(StopAnimationChainCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const int iChainID = pReader->ReadAnimationChainID("AnimationChainID");
    const bool bStopAll = pReader->ReadBool("StopAllChains");
    CGUICommand::ReadFromStream();
    // Both members change after every read has succeeded, so a read that throws leaves the old
    // pair in place.
    m_iAnimationChainID = iChainID;
    m_bStopAllChains = bStopAll;
}

void CGUIStopAnimationChainCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_STOP_ANIMATIONCHAIN, StopAnimationChainCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteAnimationChainID(m_iAnimationChainID, "AnimationChainID");
    pWriter->WriteBool(m_bStopAllChains, "StopAllChains");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUIStopAnimationChainCmd::Do()
{
    CGUIAnimationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
    // The flag wins over the ID: with it set, the stored ID plays no part here.
    if (m_bStopAllChains)
        pHandler->StopAllAnimationChains();
    else
        pHandler->StopAnimationChain(m_iAnimationChainID);
}
