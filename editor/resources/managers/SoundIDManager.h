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
    // One release of every ID held, standard IDs included.
    ~SoundIDManager() override;

    // A standard sound name (IDs up to 1): the framework sound is
    // requested once and the ID added without a record. A larger ID is
    // refused with IllegalResourceIDException, requesting nothing.
    void AddSound(const Qo_String& name, int id);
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
    // The sound goes from every set and the framework loses the manager's
    // request. An unknown name or a standard sound is logged and false.
    bool RemoveSound(const Qo_String& name);

    // Every project ID with its path and permanent flag; files of equal
    // contents may share one path.
    void WriteHeaderFile(const Qo_String& path) override;

protected:
    void RegisterRecord(const SoundResourceProperties& record, int id) override;
    void RequestResource(int id) override;
    void FreeResource(int id) override;
    void MakeReleasable(int id) override;
    int ReserveEntry(const Qo_String& placeholder) override;
    void SetKeepPaths(bool bKeep) override;
};

} // namespace qev

#endif
