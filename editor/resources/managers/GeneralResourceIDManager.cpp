/*
 * Ties the ID bookkeeping of the file resource base class to the framework's general resources,
 * which have a file and a permanent flag but no size, style or export format. Adding registers the
 * file first, since the framework chooses the ID, and then gives the base class a record to keep
 * under it. The protected overrides are the way back from the base class to the framework. The
 * class has no fields, so the state lives in the base class and in the framework's table.
 */
#include "GeneralResourceIDManager.h"

#include "CGUIGeneralResourceManager.h"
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

GeneralResourceIDManager::GeneralResourceIDManager()
    : FileResourceIDManager(-5, 13, KIND_GENERAL_RESOURCE, "GeneralResourcePropertiesClassVersion", 2)
{
    GeneralResources()->SetKeepGeneralResourcePaths(true);
}

GeneralResourceIDManager::~GeneralResourceIDManager()
{
    // FreeResource is virtual and would no longer resolve to this class in a base destructor, so
    // the release has to happen in this body.
    ReleaseEveryID();
}

void GeneralResourceIDManager::AddResource(const Qo_String& name, int id)
{
    AddStandardResource(name, id,
                        "GeneralResourceIDManager::AddResource: This method must not be called for non-standard "
                        "resource IDs. Use AddResource(file, name) instead.\n");
}

int GeneralResourceIDManager::AddResource(const Qo_String& name, const Qo_String& fileName, bool bPermanent,
                                          bool bMarkedAsUsed)
{
    const int id = GeneralResources()->RegisterDynamicGeneralResource(fileName, bPermanent);
    return AddFileResource(id, name, GeneralResourceProperties(fileName, bPermanent, bMarkedAsUsed));
}

bool GeneralResourceIDManager::ChangeResource(const Qo_String& name, const Qo_String& fileName, bool bPermanent,
                                              bool bMarkedAsUsed)
{
    // The last argument is fixed to true, where fonts and images let their caller decide whether
    // the framework is told.
    return ChangeFileResource(name, GeneralResourceProperties(fileName, bPermanent, bMarkedAsUsed), true);
}

bool GeneralResourceIDManager::RemoveResource(const Qo_String& name)
{
    return RemoveFileResource(name, "GeneralResourceIDManager::RemoveResource: Caught an exception. Wrong ID?\n");
}

void GeneralResourceIDManager::RegisterRecord(const GeneralResourceProperties& record, int id)
{
    GeneralResources()->RegisterGeneralResource(record.GetFileName(), id, record.IsPermanent());
}

void GeneralResourceIDManager::RequestResource(int id)
{
    GeneralResources()->RequestGeneralResource(id);
}

void GeneralResourceIDManager::FreeResource(int id)
{
    GeneralResources()->FreeGeneralResource(id);
}

void GeneralResourceIDManager::MakeReleasable(int id)
{
    CGUIResourceManager* pResources = GeneralResources();
    // Only the permanent flag changes: the path is read back from the framework and registered
    // again under the same ID.
    if (pResources->IsGeneralResourcePermanent(id))
        pResources->RegisterGeneralResource(pResources->GetGeneralResourcePath(id), id, false);
}

int GeneralResourceIDManager::ReserveEntry(const Qo_String& placeholder)
{
    return GeneralResources()->RegisterDynamicGeneralResource(placeholder, false);
}

void GeneralResourceIDManager::ReserveEntries(int /*count*/)
{
    // Each reservation takes an entry of its own, and one that the
    // framework refuses ends the growth, so the loop always ends.
    const Qo_Int64 iNeeded = static_cast<Qo_Int64>(GetHighestID()) + CGUIResourceManager::GENERAL_RESOURCE_ID_OFFSET;
    // The table must be larger than the needed index, not equal to it: with an index of 40 the
    // loop runs until there are 41 entries, 0 to 40. The count is read again in each round, and
    // the sum above is taken in 64 bits so that a very high ID cannot overflow it.
    while (static_cast<Qo_Int64>(Registry()->GetGeneralResourceManager()->GetResourceCount()) <= iNeeded)
        if (ReserveEntry(NextPlaceholder()) == 0)
            return;
}

void GeneralResourceIDManager::SetKeepPaths(bool bKeep)
{
    GeneralResources()->SetKeepGeneralResourcePaths(bKeep);
}

void GeneralResourceIDManager::WriteHeaderFile(const Qo_String& path)
{
    WriteFileHeader(path, "USER_GENERAL_RESOURCE_H", "USER_GENERAL_RESOURCES_TABLE", IDHeaderWriter::LAYOUT_LIST, false);
}

} // namespace qev
