#ifndef SOUNDIDMANAGER_H
#define SOUNDIDMANAGER_H

#include "FileResourceIDManager.h"
#include "SoundResourceProperties.h"

namespace qev
{

// The project's sound IDs; the first one the project may use is 3.
// Each is a dynamic sound of the framework with the active set's file.
class SoundIDManager : public FileResourceIDManager<SoundResourceProperties>
{
public:
    // The framework keeps the paths of project sounds whose last request
    // goes.
    SoundIDManager();
    ~SoundIDManager() override;

    // A new project sound of the file: registered, requested and added
    // with the same record in every set. The framework's ID is not tested:
    // one the manager holds already (0 for a refused file) makes the
    // addition throw IllegalResourceIDException, after the request.
    int AddSound(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed);
    // The active set's record of the name; the framework gets the new file
    // at once.
    bool ChangeSound(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed);
    bool GetSoundProperties(const Qo_String& name, SoundResourceProperties& record) const
    {
        return GetProperties(name, record);
    }
    bool GetSoundProperties(int id, SoundResourceProperties& record) const { return GetProperties(id, record); }

protected:
    void RegisterRecord(const SoundResourceProperties& record, int id) override;
    void RequestResource(int id) override;
    void ReserveEntries(int count) override;
};

} // namespace qev

#endif
