#include "SoundPreview.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CSndWrap.h"

namespace sound_preview
{
CSndWrap* Sounds()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasSndWrap() ? pRegistry->GetSndWrap() : nullptr;
}

CGUIResourceManager* Resources()
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager();
}
} // namespace sound_preview

void qev::SoundPreview::PlayFile(const Qo_String& path)
{
    using namespace sound_preview;
    StopFile();
    if (path.IsEmpty())
        return;
    Resources()->RegisterSound(path, FILE_SLOT, false);
    Resources()->RequestSoundResource(FILE_SLOT);
    s_bFilePreviewed = true;
    if (CSndWrap* pSounds = Sounds())
        pSounds->Play(FILE_SLOT, PLAY_FLAGS);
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
    if (id == 0 || pSounds == nullptr)
        return;
    if (pSounds->Play(static_cast<unsigned>(id), PLAY_FLAGS))
        s_iPreviewSoundID = id;
}

void qev::SoundPreview::StopSound()
{
    if (s_iPreviewSoundID == 0)
        return;
    if (CSndWrap* pSounds = sound_preview::Sounds())
        pSounds->StopSnd(static_cast<unsigned>(s_iPreviewSoundID));
    s_iPreviewSoundID = 0;
}
