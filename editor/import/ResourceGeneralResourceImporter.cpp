/*
 * Adds files of the "GeneralResources" list to the open project on their first reference. The base
 * class finds the entry and the target folder, and ApplyImportResource decides whether the file is
 * copied in or only registered. The methods here pass that decision on to the workspace or its ID
 * manager.
 */
#include "ResourceGeneralResourceImporter.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "GeneralResourceIDManager.h"
#include "QEVFixedNames.h"
#include "Workspace.h"

namespace qev
{

// The base class keeps a reference to this record, not a copy, so it has to outlive the importers;
// static storage ensures that.
const ResourceFileImporter::Kind_t ResourceGeneralResourceImporter::KIND = {
    "CResourceGeneralResourceImporter", "GeneralResources", "IDofFirstResource", "ResourceCount", "Resource",
    "ResourcePath", false,
    "Other resource import failed: '", "RES_", WORKSPACE_OTHER_RESOURCES_FOLDER};

ResourceGeneralResourceImporter::ResourceGeneralResourceImporter() : ResourceFileImporter(KIND)
{
}

ResourceGeneralResourceImporter::~ResourceGeneralResourceImporter() = default;

Qo_Int32 ResourceGeneralResourceImporter::ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName)
{
    try
    {
        Workspace& workspace = OpenWorkspace();
        // Needs the entry MapResourceID has set, so a call from outside that method has nothing to
        // read.
        const ImportFileEntry& entry = CurrentEntry();
        const Qo_String folder = FileSysWrap()->AddTrailingSeparator(FileSysWrap()->GetDirectoryPart(sourceFile));
        const Qo_String fileName = FileSysWrap()->GetFileName(sourceFile);
        return workspace.AddGeneralResourceFromFile(idName, folder, fileName, entry.bPermanent, entry.bMarked, false);
    }
    catch (...)
    {
        LogImportFailure(sourceFile);
        return 0;
    }
}

Qo_Int32 ResourceGeneralResourceImporter::RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName)
{
    const ImportFileEntry& entry = CurrentEntry();
    return OpenWorkspace().GetGenResIDM()->AddResource(idName, projectFile, entry.bPermanent, entry.bMarked);
}

// ApplyImportResource compares this with the project file's path to find an ID that already stands
// for it.
Qo_String ResourceGeneralResourceImporter::GetResourcePath(Qo_Int32 id)
{
    return Registry()->GetResourceManager()->GetGeneralResourcePath(id);
}

IDManager& ResourceGeneralResourceImporter::GetIDManager(Workspace& workspace) const
{
    return *workspace.GetGenResIDM();
}

} // namespace qev
