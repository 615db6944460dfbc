/*
 * Plays one sound and keeps a request on it with the resource manager for as long as the command
 * refers to it. Reading a block takes the request, reading another one moves it, and the
 * destructor gives it back. Each request must be matched by one release with the same sound ID.
 */
#include "CGUIPlaybackSoundCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CSndWrap.h"
#include "CommandClassID.h"

namespace
{
constexpr Qo_UInt32 PlaybackSoundCmdVersion = 1;
// The flags every dialog sound is played with; the sound back end gives
// them their meaning.
constexpr unsigned PlayFlags = 2;
} // namespace

CGUIPlaybackSoundCmd::CGUIPlaybackSoundCmd() : CGUICommand(0, 0, true), m_SoundID(0), m_bHoldsRequest(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIPlaybackSoundCommand");
    SetClassTagName(ClassTagName);
}

CGUIPlaybackSoundCmd::~CGUIPlaybackSoundCmd()
{
    // The flag is needed because the ID cannot tell: a default-built command has sound ID 0 but
    // never requested it.
    if (m_bHoldsRequest)
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->FreeSoundResource(m_SoundID);
}

void CGUIPlaybackSoundCmd::ReadFromStream()
{
    ReadAndCheckClassVersion(PlaybackSoundCmdVersion, 0);
    const Qo_Int32 soundID = CGUIStreamReader::GetInstance()->ReadSoundID("SoundID");
    CGUICommand::ReadFromStream();

    // A block that fails to read leaves the old request where it was.
    CGUIResourceManager* pManager = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    // The old sound must be released before m_SoundID is overwritten, since the release needs the
    // old ID.
    if (m_bHoldsRequest)
        pManager->FreeSoundResource(m_SoundID);
    m_SoundID = soundID;
    pManager->RequestSoundResource(m_SoundID);
    m_bHoldsRequest = true;
}

void CGUIPlaybackSoundCmd::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "CommandClassID", CMD_PLAYBACK_SOUND, PlaybackSoundCmdVersion);
    CGUIStreamWriter::GetInstance()->WriteSoundID(m_SoundID, "SoundID");
    CGUICommand::WriteToStream(bWriteClassID);
    WriteClassFooter(bWriteClassID);
}

void CGUIPlaybackSoundCmd::Do()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Without a sound back end the command finishes silently.
    if (pRegistry->HasSndWrap())
        pRegistry->GetSndWrap()->Play(static_cast<unsigned>(m_SoundID), PlayFlags);
}
