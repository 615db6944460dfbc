/*
 * Connects the file resource base class to the framework's sound store. The base class keeps
 * names, sets and records and decides when to register, request or free; the overrides here pass
 * each step on to the resource manager, which is fetched anew for every call. A sound's ID is the
 * number the framework gives it on registration.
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

SoundIDManager::~SoundIDManager()
{
    // This has to run here: once the base destructor is reached, virtual calls no longer arrive at
    // this class's FreeResource.
    ReleaseEveryID();
}

void SoundIDManager::AddSound(const Qo_String& name, int id)
{
    AddStandardResource(name, id,
                        "SoundIDManager::AddSound(name, ID): This method must not be called for non-standard sound IDs. "
                        "Use AddSound(file, name) instead.\n");
}

int SoundIDManager::AddSound(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
{
    // Registration comes first because the number it returns is the ID under which the name is
    // added.
    const int id = SoundResources()->RegisterDynamicSound(fileName, bPermanent);
    return AddFileResource(id, name, SoundResourceProperties(fileName, bPermanent, bMarkedAsUsed));
}

bool SoundIDManager::ChangeSound(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed)
{
    return ChangeFileResource(name, SoundResourceProperties(fileName, bPermanent, bMarkedAsUsed), true);
}

bool SoundIDManager::RemoveSound(const Qo_String& name)
{
    return RemoveFileResource(name, "SoundIDManager::RemoveSound: Caught an exception. Wrong ID?\n");
}

void SoundIDManager::RegisterRecord(const SoundResourceProperties& record, int id)
{
    SoundResources()->RegisterSound(record.GetFileName(), id, record.IsPermanent());
}

void SoundIDManager::RequestResource(int id)
{
    SoundResources()->RequestSoundResource(id);
}

void SoundIDManager::FreeResource(int id)
{
    SoundResources()->FreeSoundResource(id);
}

void SoundIDManager::MakeReleasable(int id)
{
    CGUIResourceManager* pResources = SoundResources();
    // A permanent sound is registered again under its own ID and path with the flag off; one that
    // is not permanent stays untouched.
    if (pResources->IsSoundPermanent(id))
        pResources->RegisterSound(pResources->GetSoundPath(id), id, false);
}

int SoundIDManager::ReserveEntry(const Qo_String& placeholder)
{
    // The entry only holds a number for an ID, so it is registered as not permanent.
    return SoundResources()->RegisterDynamicSound(placeholder, false);
}

void SoundIDManager::SetKeepPaths(bool bKeep)
{
    SoundResources()->SetKeepSoundPaths(bKeep);
}

void SoundIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteFileHeader(path, "USER_SOUND_RESOURCE_H", "USER_SOUND_TABLE", IDHeaderWriter::LAYOUT_LIST, true);
}

} // namespace qev
