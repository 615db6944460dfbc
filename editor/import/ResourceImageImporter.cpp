/*
 * Adds images to the open project for dialogs that name them. MapResourceID of the base class sets
 * the current entry, and ApplyImportResource then calls back into ImportFromFile or
 * RegisterExistingFile. Both hand the entry's flags and export format on, so an image is
 * registered alike on either path.
 */
#include "ResourceImageImporter.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "ImageIDManager.h"
#include "QEVFixedNames.h"
#include "Workspace.h"

namespace qev
{

const ResourceFileImporter::Kind_t ResourceImageImporter::KIND = {
    "CResourceImageImporter", "Images", "IDofFirstImage", "ImageCount", "Image", "ImagePath", false,
    "Image import failed: '", "IMG_", WORKSPACE_IMAGES_FOLDER};

ResourceImageImporter::ResourceImageImporter() : ResourceFileImporter(KIND)
{
}

ResourceImageImporter::~ResourceImageImporter() = default;

Qo_Int32 ResourceImageImporter::ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName)
{
    try
    {
        Workspace& workspace = OpenWorkspace();
        const ImportFileEntry& entry = CurrentEntry();
        const Qo_String folder = FileSysWrap()->AddTrailingSeparator(FileSysWrap()->GetDirectoryPart(sourceFile));
        const Qo_String fileName = FileSysWrap()->GetFileName(sourceFile);
        return workspace.AddImageFromFile(idName, folder, fileName, entry.bPermanent, entry.bMarked,
                                          entry.iExportFormat, false);
    }
    catch (...)
    {
        // Any exception ends here as 0, which leaves the entry unmapped and open to another try.
        LogImportFailure(sourceFile);
        return 0;
    }
}

// Has no catch of its own: MapResourceID logs a CGUIException from OpenWorkspace and returns 0.
Qo_Int32 ResourceImageImporter::RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName)
{
    const ImportFileEntry& entry = CurrentEntry();
    return OpenWorkspace().GetImageIDM()->AddImage(idName, projectFile, entry.bPermanent, entry.bMarked,
                                                   entry.iExportFormat);
}

Qo_String ResourceImageImporter::GetResourcePath(Qo_Int32 id)
{
    return Registry()->GetResourceManager()->GetImagePath(id);
}

// Has to be the manager RegisterExistingFile adds to, since ApplyImportResource looks for free
// names in it.
IDManager& ResourceImageImporter::GetIDManager(Workspace& workspace) const
{
    return *workspace.GetImageIDM();
}

} // namespace qev
