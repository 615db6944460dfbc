/*
 * Finds a place and a free ID name for a resource file in the open project, and creates the
 * importer for a type code. ApplyImportResource has three outcomes: a file name new to the kind
 * folder goes to ImportFromFile, a file with equal MD5 is registered or found where it lies, and
 * one with other content is copied under a numbered name and registered. ImportFromFile and
 * RegisterExistingFile only return 0 here, so importers that use ApplyImportResource have to
 * override both.
 */
#include "ResourceImporter.h"

#include "CGUI.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "IDManager.h"
#include "ImportResourceType.h"
#include "ResourceAnimationChainImporter.h"
#include "ResourceFontImporter.h"
#include "ResourceGeneralResourceImporter.h"
#include "ResourceImageImporter.h"
#include "ResourceObjectImporter.h"
#include "ResourceSoundImporter.h"
#include "ResourceTextImporter.h"
#include "Workspace.h"

namespace qev
{

ResourceImporter::ResourceImporter() : m_bError(false)
{
}

ResourceImporter::~ResourceImporter() = default;

Qo_Int32 ResourceImporter::ImportFromFile(const Qo_String&, const Qo_String&)
{
    return 0;
}

Qo_Int32 ResourceImporter::RegisterExistingFile(const Qo_String&, const Qo_String&)
{
    return 0;
}

Qo_String ResourceImporter::GetResourcePath(Qo_Int32)
{
    return Qo_String();
}

bool ResourceImporter::AllowsSharedFiles() const
{
    return false;
}

void ResourceImporter::LogError(const Qo_String& message)
{
    ::LogError(message);
}

Workspace& ResourceImporter::OpenWorkspace()
{
    Workspace* pWorkspace = Workspace::FindOpenWorkspace();
    // Resources are brought into an open project only.
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
        throw CGUIException();
    return *pWorkspace;
}

Qo_Int32 ResourceImporter::ApplyImportResource(const Qo_String& sourceFile, const Qo_String& kindFolder,
                                               const Qo_String& prefix, IDManager& idManager)
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String fileName = pFiles->GetFileName(sourceFile);
    const Qo_String baseName = pFiles->GetFileNameWithoutExtension(fileName);
    const Qo_String extension = pFiles->GetFileExtension(fileName);
    // IMG_LOGO, IMG_LOGO1, IMG_LOGO2, ... for logo.png.
    auto candidate = [&prefix](const Qo_String& base, unsigned n) {
        return CommonHelpers::CreateValidIDName(prefix, n == 0 ? base : base + Qo_String(n));
    };
    // With IMG_LOGO and IMG_LOGO1 taken, n stops at 2 and the result is IMG_LOGO2.
    auto firstFreeName = [&](const Qo_String& base) {
        unsigned n = 0;
        while (idManager.HasName(candidate(base, n)))
            ++n;
        return candidate(base, n);
    };

    if (!CommonHelpers::PathExists(kindFolder, fileName))
        return ImportFromFile(sourceFile, firstFreeName(baseName));

    // The name is appended directly, so kindFolder has to end in a separator.
    const Qo_String projectFile = kindFolder + fileName;
    if (CommonHelpers::GetFileMD5(projectFile) == CommonHelpers::GetFileMD5(sourceFile))
    {
        // Walks the names until one is free or already stands for this very file. If IMG_LOGO
        // belongs to another file and IMG_LOGO1 to this one, n = 0 fails the path test and n = 1
        // returns the existing ID. Kinds that share files skip that test and go on to a free name.
        for (unsigned n = 0;; ++n)
        {
            const Qo_String name = candidate(baseName, n);
            if (!idManager.HasName(name))
                return RegisterExistingFile(projectFile, name);
            if (!AllowsSharedFiles())
            {
                const Qo_Int32 id = idManager.GetID(name, false);
                if (GetResourcePath(id) == projectFile)
                    return id;
            }
        }
    }

    // A namesake of other content: the source goes in beside it as logo0.png,
    // logo1.png, ... copied straight from where it lies, so that the other
    // project's export stays as it is.
    Qo_String newBase;
    Qo_String newName;
    // Numbering starts at 0 here, as the plain name is known to be taken in the folder.
    for (int n = 0;; ++n)
    {
        newBase = baseName + Qo_String(n);
        // A file without an extension gets no trailing dot.
        newName = extension.IsEmpty() ? newBase : newBase + "." + extension;
        if (!CommonHelpers::PathExists(kindFolder, newName))
            break;
    }
    if (!pFiles->CpFile(sourceFile, kindFolder + newName, false, false))
    {
        LogError("CResourceImporter::ApplyImportResource: Error copying source file: '" + sourceFile + "' to '" +
                 kindFolder + newName + "'\n");
        return 0;
    }
    // The ID follows the new file name: logo0.png becomes IMG_LOGO0, or IMG_LOGO01 if that is
    // taken.
    return RegisterExistingFile(kindFolder + newName, firstFreeName(newBase));
}

ResourceImporter* CreateResourceImporter(Qo_Int32 type)
{
    switch (type)
    {
    case IMPORT_OBJECT_ID:
        return new ResourceObjectImporter();
    case IMPORT_IMAGE:
        return new ResourceImageImporter();
    case IMPORT_FONT:
        return new ResourceFontImporter();
    case IMPORT_SOUND:
        return new ResourceSoundImporter();
    case IMPORT_GENERAL_RESOURCE:
        return new ResourceGeneralResourceImporter();
    case IMPORT_TEXT:
        return new ResourceTextImporter();
    case IMPORT_ANIMATION_CHAIN:
        return new ResourceAnimationChainImporter();
    default:
        return nullptr;
    }
}

} // namespace qev
