// The framework's own images, fonts and general resources, which go into the
// "Standard" sub-folder of each kind folder of the export (steps 7, 9 and 10):
// with the configuration's mode "All" (1) every standard ID of the kind, with
// "Used" (2) only those a dialog uses. Images and fonts are converted in the
// configuration's default format of the kind first.
#include "CGUIFileSysWrapWin.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CommonHelpers.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "IDManager.h"
#include "ImageIDManager.h"
#include "ResourceExporter.h"
#include "Qo_FileSystem.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
constexpr Qo_Int32 STANDARD_MODE_USED = 2;
const char* const STANDARD_SUBFOLDER = "Standard";
const char* const STANDARD_ID_NAME = "Internal ID";
const char* const STANDARD_SET_NAME = "VeltraResources";

// One kind's standard step.
struct StandardKind_t
{
    const char* pKindFolder;
    Qo_Int32 iLowestID;
    Qo_Int32 iMode;
    const qev::IDManager* pManager;
    // Converts images and fonts; null for general resources.
    ResourceCopier* pCopier;
    Qo_Int32 iFormat;
    Qo_String (*pPathOf)(CGUIResourceManager&, Qo_Int32);
    Qo_UInt32 (*pParameterOf)(CGUIResourceManager&, Qo_Int32);
    const char* pFolderError;
};

Qo_UInt32 StandardNoParameter(CGUIResourceManager&, Qo_Int32)
{
    return 0;
}

// The standard files of a kind into "<kind folder>/Standard/", each file
// name entered under its ID once the copy is there.
void ExportStandardResources(const Qo_String& exportDirectory, const StandardKind_t& kind,
                             std::map<Qo_Int32, Qo_String>& files)
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String kindFolder = pFiles->AddTrailingSeparator(exportDirectory + kind.pKindFolder);
    if (!CommonHelpers::CreateSubdir(exportDirectory, Qo_String(kind.pKindFolder)) ||
        !CommonHelpers::CreateSubdir(kindFolder, Qo_String(STANDARD_SUBFOLDER)))
    {
        LogError(kind.pFolderError);
        return;
    }
    files.clear();
    const Qo_String standardFolder = pFiles->AddTrailingSeparator(kindFolder + STANDARD_SUBFOLDER);
    const bool bCopyIdentical = qev::Workspace::GetOpenWorkspace()->GetSettings()->GetCopyIdenticalFiles();
    CGUIResourceManager& resources = *Registry()->GetResourceManager();
    const Qo_UInt32 uiFullBefore = Qo_GetDiskFullFailures().count;
    for (Qo_Int32 id = kind.iLowestID; id <= -1; ++id)
    {
        // A full disk takes no more files: the export ends after this step.
        if (Qo_GetDiskFullFailures().count != uiFullBefore)
            return;
        if (kind.iMode == STANDARD_MODE_USED && kind.pManager->GetReferenceCount(id) <= 0)
            continue;
        const Qo_String source = kind.pPathOf(resources, id);
        // A standard ID the application registered no file for has nothing
        // to export.
        if (source.IsEmpty())
            continue;
        Qo_String file = source;
        if (kind.pCopier != nullptr)
            kind.pCopier->Convert(kind.iFormat, kind.pParameterOf(resources, id), Qo_String(STANDARD_ID_NAME),
                                  Qo_String(STANDARD_SET_NAME), source, file);
        if (pFiles->CpFile(file, standardFolder, true, bCopyIdentical))
            files[id] = pFiles->GetFileName(file);
    }
}
} // namespace

void ResourceExporter::CopyImages()
{
    const qev::ExportConfiguration& config = GetConfiguration();
    const StandardKind_t kind = {
        "images",
        -CGUIResourceManager::IMAGE_ID_OFFSET,
        config.GetExportVeltraImages(),
        OpenWorkspace().GetImageIDM(),
        &m_ImageCopier,
        config.GetDefaultImageExportFormat(),
        [](CGUIResourceManager& resources, Qo_Int32 id) { return resources.GetImagePath(id); },
        &StandardNoParameter,
        "ResourceExporter::CopyImages: Could not access standard image directory.\n"};
    ExportStandardResources(m_ExportDirectory, kind, m_StandardImageFiles);
}

void ResourceExporter::ExportVeltraFonts()
{
    const qev::ExportConfiguration& config = GetConfiguration();
    const StandardKind_t kind = {
        "fonts",
        -CGUIResourceManager::FONT_ID_OFFSET,
        config.GetExportVeltraFonts(),
        OpenWorkspace().GetFontIDM(),
        &m_FontCopier,
        config.GetDefaultFontExportFormat(),
        [](CGUIResourceManager& resources, Qo_Int32 id) { return resources.GetFontPath(id); },
        [](CGUIResourceManager& resources, Qo_Int32 id) { return static_cast<Qo_UInt32>(resources.GetFontSize(id)); },
        "ResourceExporter::ExportVeltraFonts: Could not access standard font directory.\n"};
    ExportStandardResources(m_ExportDirectory, kind, m_StandardFontFiles);
}

void ResourceExporter::ExportVeltraGeneralResources()
{
    const qev::ExportConfiguration& config = GetConfiguration();
    const StandardKind_t kind = {
        "other_resources",
        -CGUIResourceManager::GENERAL_RESOURCE_ID_OFFSET,
        config.GetExportVeltraGeneralResources(),
        OpenWorkspace().GetGenResIDM(),
        nullptr,
        0,
        [](CGUIResourceManager& resources, Qo_Int32 id) { return resources.GetGeneralResourcePath(id); },
        &StandardNoParameter,
        "ResourceExporter::ExportVeltraGeneralResources: Could not access standard resource directory.\n"};
    ExportStandardResources(m_ExportDirectory, kind, m_StandardGeneralResourceFiles);
}
