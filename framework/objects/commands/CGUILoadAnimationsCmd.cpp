/*
 * Implements a command that clears the registered animations if asked to and then reads an
 * animations file. The two steps are independent: the flag decides the clearing and a non-empty
 * file name decides the reading. Both go through the animation handler, which is fetched from the
 * component registry at each run. The settings come from the stream block and keep their old
 * values if reading it throws.
 */
#include "CGUILoadAnimationsCmd.h"

#include "CGUIAnimationHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CommandClassID.h"

namespace
{
constexpr Qo_UInt32 LoadAnimationsCmdVersion = 1;
} // namespace

CGUILoadAnimationsCmd::CGUILoadAnimationsCmd() : CGUICommand(0, 0, true), m_bDeleteExistingAnimations(true)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILoadAnimationsCommand");
    SetClassTagName(ClassTagName);
}

CGUILoadAnimationsCmd::~CGUILoadAnimationsCmd() = default;

void CGUILoadAnimationsCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(LoadAnimationsCmdVersion, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_String fileName = pReader->ReadString("AnimationsFileName");
    const bool bDeleteExisting = pReader->ReadBool("DeleteExistingAnimations");
    CGUICommand::ReadFromStream();
    m_AnimationsFileName = fileName;
    m_bDeleteExistingAnimations = bDeleteExisting;
}

void CGUILoadAnimationsCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_LOAD_ANIMATIONS, LoadAnimationsCmdVersion);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteString(m_AnimationsFileName, "AnimationsFileName");
    pWriter->WriteBool(m_bDeleteExistingAnimations, "DeleteExistingAnimations");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUILoadAnimationsCmd::Do()
{
    try
    {
        CGUIAnimationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetAnimationHandler();
        // The clearing has to come before the file is read, or it would remove the animations just
        // loaded. It is not undone if the reading then throws.
        if (m_bDeleteExistingAnimations)
        {
            pHandler->DeleteAllAnimationChains();
            pHandler->DeleteAllAnimations();
        }
        // A default-built command has an empty name and the delete flag set, so its run clears
        // everything and loads nothing.
        if (!m_AnimationsFileName.IsEmpty())
            pHandler->ReadAnimationsFromFile(m_AnimationsFileName);
    }
    catch (...)
    {
    }
}
