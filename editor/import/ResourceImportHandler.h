#ifndef RESOURCEIMPORTHANDLER_H
#define RESOURCEIMPORTHANDLER_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <map>
#include <memory>

namespace qev
{
class ResourceImporter;

// The importers of one dialog import, one per resource kind, made on their
// first request, and the source export's root folder.
class ResourceImportHandler
{
public:
    ResourceImportHandler();
    virtual ~ResourceImportHandler();

    ResourceImportHandler(const ResourceImportHandler&) = delete;
    ResourceImportHandler& operator=(const ResourceImportHandler&) = delete;

    // The importer of the ImportResourceType code; null for an unknown one
    // (remembered as such).
    ResourceImporter* GetImporter(Qo_Int32 type);
    // No importer has its error flag set.
    bool HasNoErrors() const;

    const Qo_String& GetRootFolder() const { return m_RootFolder; }
    void SetRootFolder(const Qo_String& rootFolder) { m_RootFolder = rootFolder; }

private:
    std::map<Qo_Int32, std::unique_ptr<ResourceImporter>> m_Importers;
    Qo_String m_RootFolder;
};

} // namespace qev

#endif
