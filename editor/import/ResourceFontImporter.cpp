/*
 * Adds the fonts that imported dialogs refer to. MapResourceID of the base class picks the list
 * entry and runs ApplyImportResource, which calls ImportFromFile for a file name new to the
 * project folder and RegisterExistingFile for a file that lies there. Both take size, style and
 * flags from CurrentEntry, which is set only while MapResourceID runs.
 */
#include "ResourceFontImporter.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "FontIDManager.h"
#include "QEVFixedNames.h"
#include "Workspace.h"

namespace qev
{

// Filled by position in the order of Kind_t's fields; the true makes ReadEntries read FontSize and
// FontStyle after the path.
const ResourceFileImporter::Kind_t ResourceFontImporter::KIND = {
    "CResourceFontImporter", "Fonts", "IDofFirstFont", "FontCount", "Font", "FontPath", true,
    "Font import failed: '", "FONT_", WORKSPACE_FONTS_FOLDER};

ResourceFontImporter::ResourceFontImporter() : ResourceFileImporter(KIND)
{
}

ResourceFontImporter::~ResourceFontImporter() = default;

Qo_Int32 ResourceFontImporter::ImportFromFile(const Qo_String& sourceFile, const Qo_String& idName)
{
    try
    {
        Workspace& workspace = OpenWorkspace();
        const ImportFileEntry& entry = CurrentEntry();
        const Qo_String folder = FileSysWrap()->AddTrailingSeparator(FileSysWrap()->GetDirectoryPart(sourceFile));
        const Qo_String fileName = FileSysWrap()->GetFileName(sourceFile);
        return workspace.AddFontFromFile(idName, folder, fileName, static_cast<unsigned>(entry.iFontSize),
                                         entry.iFontStyle, entry.bPermanent, entry.bMarked, entry.iExportFormat,
                                         false);
    }
    catch (...)
    {
        // MapResourceID treats 0 as not yet mapped, so the next reference tries again.
        LogImportFailure(sourceFile);
        return 0;
    }
}

Qo_Int32 ResourceFontImporter::RegisterExistingFile(const Qo_String& projectFile, const Qo_String& idName)
{
    const ImportFileEntry& entry = CurrentEntry();
    // AddFont takes style before size, AddFontFromFile size before style.
    return OpenWorkspace().GetFontIDM()->AddFont(idName, projectFile, entry.iFontStyle,
                                                 static_cast<unsigned>(entry.iFontSize), entry.bPermanent,
                                                 entry.bMarked, entry.iExportFormat);
}

Qo_String ResourceFontImporter::GetResourcePath(Qo_Int32 id)
{
    return Registry()->GetResourceManager()->GetFontPath(id);
}

// With arial.ttf registered as FONT_ARIAL, a second size becomes FONT_ARIAL1 instead of sharing
// the first ID.
bool ResourceFontImporter::AllowsSharedFiles() const
{
    return true;
}

IDManager& ResourceFontImporter::GetIDManager(Workspace& workspace) const
{
    return *workspace.GetFontIDM();
}

} // namespace qev
