#ifndef GENERALRESOURCEIDMANAGER_H
#define GENERALRESOURCEIDMANAGER_H

#include "FileResourceIDManager.h"
#include "GeneralResourceProperties.h"

namespace qev
{

// The project's general resource IDs; the first one the project may use is 14.
// Each is a dynamic general resource of the framework with the active set's file.
class GeneralResourceIDManager : public FileResourceIDManager<GeneralResourceProperties>
{
public:
    // The framework keeps the paths of project general resources whose last request
    // goes.
    GeneralResourceIDManager();
    // One release of every ID held, standard IDs included.
    ~GeneralResourceIDManager() override;

    // A standard resource name (IDs up to 12): the framework resource is
    // requested once and the ID added without a record. A larger ID is
    // refused with IllegalResourceIDException, requesting nothing.
    void AddResource(const Qo_String& name, int id);
    // A new project general resource of the file: registered, requested and added
    // with the same record in every set. The framework's ID is not tested:
    // one the manager holds already (0 for a refused file) makes the
    // addition throw IllegalResourceIDException, after the request.
    int AddResource(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed);
    // The active set's record of the name; the framework gets the new file
    // at once.
    bool ChangeResource(const Qo_String& name, const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed);
    bool GetResourceProperties(const Qo_String& name, GeneralResourceProperties& record) const
    {
        return GetProperties(name, record);
    }
    bool GetResourceProperties(int id, GeneralResourceProperties& record) const { return GetProperties(id, record); }
    // The resource goes from every set and the framework loses the
    // manager's request. An unknown name or a standard resource is logged
    // and false.
    bool RemoveResource(const Qo_String& name);

    // Every project ID with its path and permanent flag.
    void WriteHeaderFile(const Qo_String& path) override;

protected:
    void RegisterRecord(const GeneralResourceProperties& record, int id) override;
    void RequestResource(int id) override;
    void FreeResource(int id) override;
    // The framework's table grows until it holds an entry for the highest
    // ID read and a few more.
    void ReserveEntries(int count) override;
    void MakeReleasable(int id) override;
    int ReserveEntry(const Qo_String& placeholder) override;
    void SetKeepPaths(bool bKeep) override;
};

} // namespace qev

#endif
