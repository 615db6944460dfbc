/*
 * Connects the project's general resource records to the framework's resource table. The framework
 * supplies the ID for a new file, and the base requests it and stores the record; later
 * registrations reuse that ID with another file.
 */
#include "GeneralResourceIDManager.h"

#include "CGUIResourceManager.h"
#include "CGUIServices.h"

namespace qev
{

namespace
{
CGUIResourceManager* GeneralResources()
{
    return Registry()->GetResourceManager();
}
} // namespace

// The 2 is the class version written ahead of the sets; on reading, the version named in the file
// is used for the records instead.
GeneralResourceIDManager::GeneralResourceIDManager()
    : FileResourceIDManager(-5, 13, KIND_GENERAL_RESOURCE, "GeneralResourcePropertiesClassVersion", 2)
{
    GeneralResources()->SetKeepGeneralResourcePaths(true);
}

GeneralResourceIDManager::~GeneralResourceIDManager() = default;

int GeneralResourceIDManager::AddResource(const Qo_String& name, const Qo_String& fileName, bool bPermanent,
                                          bool bMarkedAsUsed)
{
    // Registration has to come first, since the request and the added record both need the ID it
    // returns.
    const int id = GeneralResources()->RegisterDynamicGeneralResource(fileName, bPermanent);
    return AddFileResource(id, name, GeneralResourceProperties(fileName, bPermanent, bMarkedAsUsed));
}

bool GeneralResourceIDManager::ChangeResource(const Qo_String& name, const Qo_String& fileName, bool bPermanent,
                                              bool bMarkedAsUsed)
{
    // The constant true means that record and framework change together; fonts leave that choice
    // to the caller.
    return ChangeFileResource(name, GeneralResourceProperties(fileName, bPermanent, bMarkedAsUsed), true);
}

void GeneralResourceIDManager::RegisterRecord(const GeneralResourceProperties& record, int id)
{
    GeneralResources()->RegisterGeneralResource(record.GetFileName(), id, record.IsPermanent());
}

void GeneralResourceIDManager::RequestResource(int id)
{
    GeneralResources()->RequestGeneralResource(id);
}

void GeneralResourceIDManager::ReserveEntries(int count)
{
    // The general-resource table is grown by the framework's own lists;
    // nothing is reserved here.
    static_cast<void>(count);
}

} // namespace qev
