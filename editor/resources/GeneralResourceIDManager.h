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
    ~GeneralResourceIDManager() override;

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

protected:
    void RegisterRecord(const GeneralResourceProperties& record, int id) override;
    void RequestResource(int id) override;
    void ReserveEntries(int count) override;
};

} // namespace qev

#endif
