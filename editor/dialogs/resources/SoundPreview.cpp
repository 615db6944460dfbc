/*
 * Plays sounds for the dialogs and remembers what has to be ended later. A file goes through the
 * resource manager into the reserved slot, a registered sound is played straight by its ID, and
 * each has its own static state. Both play methods call their stop method first, and both report a
 * failure in the status line.
 */
#include "SoundPreview.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CSndWrap.h"
#include "EditorTexts.h"
#include "MyGUI.h"
#include "Qo_WaveOut.h"

namespace sound_preview
{
// Null when no sound wrapper is registered, so callers must test the result.
CSndWrap* Sounds()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasSndWrap() ? pRegistry->GetSndWrap() : nullptr;
}

CGUIResourceManager* Resources()
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager();
}

// The back end has logged why; the user, who hears nothing, reads it too.
void TellNotPlayed(const CSndWrap* pSounds)
{
    // A missing wrapper and a device count of 0 give the same message; with a device present, the
    // text for a sound that was not played is shown.
    const bool bNoDevice = pSounds == nullptr || Qo_WaveOut::GetDeviceCount() == 0;
    qev::MyGUI::ShowStatusLine(
        qev::EditorText(bNoDevice ? qev::EditorTextID::SOUND_NO_DEVICE : qev::EditorTextID::SOUND_NOT_PLAYED));
}
} // namespace sound_preview

void qev::SoundPreview::PlayFile(const Qo_String& path)
{
    using namespace sound_preview;
    // The slot is freed before the new file is registered in it, and also when the path is empty.
    StopFile();
    if (path.IsEmpty())
        return;
    Resources()->RegisterSound(path, FILE_SLOT, false);
    Resources()->RequestSoundResource(FILE_SLOT);
    s_bFilePreviewed = true;
    CSndWrap* pSounds = Sounds();
    if (pSounds == nullptr || !pSounds->Play(FILE_SLOT, PLAY_FLAGS))
        TellNotPlayed(pSounds);
}

void qev::SoundPreview::StopFile()
{
    if (!s_bFilePreviewed)
        return;
    sound_preview::Resources()->FreeSoundResource(FILE_SLOT);
    s_bFilePreviewed = false;
}

void qev::SoundPreview::PlaySound(int id)
{
    using namespace sound_preview;
    StopSound();
    CSndWrap* pSounds = Sounds();
    if (id == 0)
        return;
    // The ID is remembered only on success, so a failed start leaves 0 and StopSound has nothing
    // to do.
    if (pSounds != nullptr && pSounds->Play(static_cast<unsigned>(id), PLAY_FLAGS))
        s_iPreviewSoundID = id;
    else
        TellNotPlayed(pSounds);
}

void qev::SoundPreview::StopSound()
{
    if (s_iPreviewSoundID == 0)
        return;
    if (CSndWrap* pSounds = sound_preview::Sounds())
        pSounds->StopSnd(static_cast<unsigned>(s_iPreviewSoundID));
    // Cleared even when there is no wrapper to stop the sound with.
    s_iPreviewSoundID = 0;
}
