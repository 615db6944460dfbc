/*
 * Enters the project's sounds under the numbers the framework gives them. AddSound registers the
 * file first, as the returned number becomes the ID, and leaves the rest to AddFileResource. The
 * overrides at the end pass registration under a given number, requests and the reserving of
 * entries on to the framework.
 */
#include "SoundIDManager.h"

#include "CGUIResourceManager.h"
#include "CGUIServices.h"

namespace qev
{

namespace
{
CGUIResourceManager* SoundResources()
{
    return Registry()->GetResourceManager();
}
} // namespace

SoundIDManager::SoundIDManager() : FileResourceIDManager(-1, 2, KIND_SOUND, "SoundResourcePropertiesClassVersion", 2)
{
    SoundResources()->SetKeepSoundPaths(true);
}

SoundIDManager::~SoundIDManager() = default;

int SoundIDManager::AddSound(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
{
    const int id = SoundResources()->RegisterDynamicSound(fileName, bPermanent);
    return AddFileResource(id, name, SoundResourceProperties(fileName, bPermanent, bMarkedAsUsed));
}

// The last argument asks for registration with the framework, a choice that ChangeImage leaves to
// its caller.
bool SoundIDManager::ChangeSound(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
{
    return ChangeFileResource(name, SoundResourceProperties(fileName, bPermanent, bMarkedAsUsed), true);
}

void SoundIDManager::RegisterRecord(const SoundResourceProperties& record, int id)
{
    SoundResources()->RegisterSound(record.GetFileName(), id, record.IsPermanent());
}

void SoundIDManager::RequestResource(int id)
{
    SoundResources()->RequestSoundResource(id);
}

void SoundIDManager::ReserveEntries(int count)
{
    for (int i = 0; i < count; ++i)
        SoundResources()->RegisterDynamicSound(Qo_String(), false);
}

} // namespace qev
