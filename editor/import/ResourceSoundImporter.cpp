/*
 * Adds sounds to the open project when a dialog first names them. The base class reads the
 * "Sounds" list and maps the IDs, and ApplyImportResource calls back here to copy or register the
 * file. Both calls rely on the current entry that MapResourceID sets beforehand.
 */
#include "ResourceSoundImporter.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "SoundIDManager.h"
#include "QEVFixedNames.h"
#include "Workspace.h"

namespace qev
{

// The order must match Kind_t's fields; false tells ReadEntries to expect no font fields in an
// entry.
const ResourceFileImporter::Kind_t ResourceSoundImporter::KIND = {
    "CResourceSoundImporter", "Sounds", "IDofFirstSound", "SoundCount", "Sound", "SoundPath", false,
    "Sound import failed: '", "SND_", WORKSPACE_SOUNDS_FOLDER};

ResourceSoundImporter::ResourceSoundImporter() : ResourceFileImporter(KIND)
{
}

ResourceSoundImporter::~ResourceSoundImporter() = default;

Qo_Int32 ResourceSoundImporter::ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName)
{
    try
    {
        Workspace& workspace = OpenWorkspace();
        const ImportFileEntry& entry = CurrentEntry();
        const Qo_String folder = FileSysWrap()->AddTrailingSeparator(FileSysWrap()->GetDirectoryPart(sourceFile));
        const Qo_String fileName = FileSysWrap()->GetFileName(sourceFile);
        return workspace.AddSoundFromFile(idName, folder, fileName, entry.bPermanent, entry.bMarked, false);
    }
    catch (...)
    {
        // Returning 0 keeps one bad file from ending the dialog's import.
        LogImportFailure(sourceFile);
        return 0;
    }
}

Qo_Int32 ResourceSoundImporter::RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName)
{
    const ImportFileEntry& entry = CurrentEntry();
    return OpenWorkspace().GetSoundIDM()->AddSound(idName, projectFile, entry.bPermanent, entry.bMarked);
}

// Lets ApplyImportResource reuse the ID of a sound that is already registered with the same file.
Qo_String ResourceSoundImporter::GetResourcePath(Qo_Int32 id)
{
    return Registry()->GetResourceManager()->GetSoundPath(id);
}

IDManager& ResourceSoundImporter::GetIDManager(Workspace& workspace) const
{
    return *workspace.GetSoundIDM();
}

} // namespace qev
