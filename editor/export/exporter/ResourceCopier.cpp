/*
 * Converts and copies the files of one resource kind into the export. Copy prepares the folders
 * and picks the kind's ID manager, CopySets walks the exported sets and their IDs, and
 * CopyResource takes one used resource through Convert, duplicate detection and the copy itself.
 * The outcome is kept as copied paths and left-out names, which the next Copy resets.
 * CreateConverters must run before Copy for images and fonts, because a format without a converter
 * is passed on unconverted.
 */
#include "ResourceCopier.h"
#include "Qo_FileSystem.h"

#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "ExportConfiguration.h"
#include "FileResourceProperties.h"
#include "FontConverterAuto.h"
#include "FontConverterRuneSet.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageConverterAuto.h"
#include "ImageConverterRAW.h"
#include "ImageConverterRAW4444.h"
#include "ImageConverterRAW565.h"
#include "ImageConverterRAW8.h"
#include "ImageConverterRLE.h"
#include "ImageConverterRLEPexl.h"
#include "ImageConverterRLEQUOR.h"
#include "ImageConverterZBM.h"
#include "ImageIDManager.h"
#include "ProgressReport.h"
#include "ResourceConverter.h"
#include "ResourceExporter.h"
#include "SoundIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace
{
// The export configuration's image and font format codes with a converter.
enum CopierFormat_t : Qo_Int32
{
    COPIER_IMAGE_RAW = 2,
    COPIER_IMAGE_RLE = 3,
    COPIER_IMAGE_ZBM = 4,
    COPIER_IMAGE_RAW565 = 6,
    COPIER_IMAGE_RAW4444 = 7,
    COPIER_IMAGE_RAW8 = 8,
    // Font codes reuse image numbers: 2 is RAW in an image copier and the A4 rune set in a font
    // copier. Each copier fills its table for its own kind, so they do not meet.
    COPIER_FONT_RUNESET_A4 = 2,
    COPIER_FONT_RUNESET_A8 = 3,
    COPIER_AUTO = 255
};
// The highest character code rendered, for all glyphs and by default.
constexpr int COPIER_ALL_GLYPHS_LIMIT = 0xFFFF;
constexpr int COPIER_DEFAULT_GLYPH_LIMIT = 255;
} // namespace

ResourceCopier::ResourceCopier(Qo_Int32 iKind, const char* pName) : m_iKind(iKind), m_Name(pName) {}

// Defined here because destroying the converters needs the complete ResourceConverter type, which
// the header only declares.
ResourceCopier::~ResourceCopier() = default;

void ResourceCopier::SetConverter(Qo_Int32 iFormat, std::unique_ptr<qev::ResourceConverter> pConverter)
{
    m_Converters[iFormat] = std::move(pConverter);
}

qev::ResourceConverter* ResourceCopier::GetConverter(Qo_Int32 iFormat) const
{
    const auto found = m_Converters.find(iFormat);
    return found == m_Converters.end() ? nullptr : found->second.get();
}

void ResourceCopier::CreateConverters(const qev::ExportConfiguration& config)
{
    m_bExportAllGlyphs = config.GetExportAllGlyphs();
    const int iQuality = config.GetExportQuality();
    const bool bPreferROM = config.GetPreferROM();
    if (m_iKind == qev::EXPORT_SET_IMAGES)
    {
        const int iGraphics = static_cast<int>(config.GetGfxWrap());
        SetConverter(COPIER_IMAGE_ZBM, std::make_unique<qev::ImageConverterZBM>());
        auto pRLE = std::make_unique<qev::ImageConverterRLE>(iGraphics);
        // Both helpers must be handed over before pRLE is moved into the table, after which the
        // local pointer is null.
        pRLE->SetPexlConverter(std::make_unique<qev::ImageConverterRLEPexl>());
        pRLE->SetQuorConverter(std::make_unique<qev::ImageConverterRLEQUOR>());
        SetConverter(COPIER_IMAGE_RLE, std::move(pRLE));
        SetConverter(COPIER_IMAGE_RAW, std::make_unique<qev::ImageConverterRAW>(Qo_String("raw")));
        SetConverter(COPIER_IMAGE_RAW565, std::make_unique<qev::ImageConverterRAW565>());
        SetConverter(COPIER_IMAGE_RAW4444, std::make_unique<qev::ImageConverterRAW4444>());
        SetConverter(COPIER_IMAGE_RAW8, std::make_unique<qev::ImageConverterRAW8>());
        // RAW8 is never chosen automatically.
        auto pAuto = std::make_unique<qev::ImageConverterAuto>(iGraphics, iQuality, bPreferROM);
        // The automatic converter gets plain pointers while m_Converters keeps ownership, so every
        // listed format must be in the table by now; otherwise GetConverter would yield null.
        for (const Qo_Int32 iFormat :
             {COPIER_IMAGE_ZBM, COPIER_IMAGE_RLE, COPIER_IMAGE_RAW, COPIER_IMAGE_RAW565, COPIER_IMAGE_RAW4444})
            pAuto->RegisterConverter(static_cast<Qo_UInt32>(iFormat), GetConverter(iFormat));
        SetConverter(COPIER_AUTO, std::move(pAuto));
    }
    else if (m_iKind == qev::EXPORT_SET_FONTS)
    {
        SetConverter(COPIER_FONT_RUNESET_A4, std::make_unique<qev::FontConverterRuneSet>(true));
        SetConverter(COPIER_FONT_RUNESET_A8, std::make_unique<qev::FontConverterRuneSet>(false));
        auto pAuto =
            std::make_unique<qev::FontConverterAuto>(static_cast<int>(config.GetFntWrap()), iQuality, bPreferROM);
        for (const Qo_Int32 iFormat : {COPIER_FONT_RUNESET_A4, COPIER_FONT_RUNESET_A8})
            pAuto->RegisterConverter(static_cast<Qo_UInt32>(iFormat), GetConverter(iFormat));
        SetConverter(COPIER_AUTO, std::move(pAuto));
    }
}

bool ResourceCopier::Convert(Qo_Int32 iFormat, Qo_UInt32 uiParameter, const Qo_String& idName,
                             const Qo_String& setName, const Qo_String& source, Qo_String& converted)
{
    // Preset so that each early return leaves a defined value. For a missing source the method
    // returns false with the path still set, which lets CopyResource find the file absent and note
    // the ID as left out.
    converted = source;
    if (source.IsEmpty())
        return false;
    // A source that is not there could only make the converter fail too:
    // the one line that names the ID and the set says it all.
    if (!FileSysWrap()->IsFile(source))
    {
        LogError("Error exporting file. Original file does not exist. Please check ID " + idName + " in the set '" +
                 setName + "'\n");
        return false;
    }
    qev::ResourceConverter* pConverter = GetConverter(iFormat);
    // Still true, with the source unchanged: sounds and general resources take this way, as
    // CreateConverters gives them no converters.
    if (pConverter == nullptr)
        return true;
    if (m_iKind == qev::EXPORT_SET_FONTS)
    {
        // The converter object is shared by all resources of its format, so size and limit are set
        // anew before each run; otherwise the previous font's size would still apply.
        pConverter->SetParameter(qev::ResourceConverter::PARAMETER_FONT_SIZE,
                                 CGUIValue(static_cast<int>(uiParameter)));
        pConverter->SetParameter(qev::ResourceConverter::PARAMETER_CHARACTER_LIMIT,
                                 CGUIValue(m_bExportAllGlyphs ? COPIER_ALL_GLYPHS_LIMIT : COPIER_DEFAULT_GLYPH_LIMIT));
    }
    else if (m_iKind == qev::EXPORT_SET_IMAGES)
    {
        pConverter->SetParameter(qev::ResourceConverter::PARAMETER_REFINE, CGUIValue(true));
    }
    // A throwing converter does not fail the resource: the original file is exported in its place
    // and the method still returns true.
    try
    {
        Qo_String result;
        converted = pConverter->Convert(result, source);
    }
    catch (...)
    {
        LogError("Error executing converter for: " + source + ". Keeping original file\n");
        converted = source;
    }
    return true;
}

void ResourceCopier::Copy(ResourceExporter& exporter, const Qo_String& kindFolder)
{
    // Cleared before the first early return, so a run that stops there leaves no results of an
    // earlier one.
    m_CopiedPaths.clear();
    m_LeftOut.clear();
    qev::ProgressReport* pProgress = ResourceExporter::FindProgressDialog();
    if (pProgress == nullptr)
        return;
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String& exportDirectory = exporter.GetExportDirectory();
    if (!CommonHelpers::CreateSubdir(exportDirectory, kindFolder))
    {
        LogError("ResourceCopier::Copy: could not access " + m_Name + " directory.\n");
        return;
    }
    qev::Workspace& workspace = *qev::Workspace::GetOpenWorkspace();
    const Qo_String sourceTree = pFiles->AddTrailingSeparator(workspace.GetWorkspaceDirectory() + kindFolder);
    const Qo_String targetTree = pFiles->AddTrailingSeparator(exportDirectory + kindFolder);
    if (!CommonHelpers::CopySubdir(sourceTree, targetTree, true))
        return;
    pProgress->SetUpperText("Exporting " + m_Name);

    switch (m_iKind)
    {
    case qev::EXPORT_SET_IMAGES:
        CopySets(*workspace.GetImageIDM(), kindFolder, targetTree, *pProgress);
        break;
    case qev::EXPORT_SET_FONTS:
        CopySets(*workspace.GetFontIDM(), kindFolder, targetTree, *pProgress);
        break;
    case qev::EXPORT_SET_SOUNDS:
        CopySets(*workspace.GetSoundIDM(), kindFolder, targetTree, *pProgress);
        break;
    case qev::EXPORT_SET_GENERAL_RESOURCES:
        CopySets(*workspace.GetGenResIDM(), kindFolder, targetTree, *pProgress);
        break;
    default:
        break;
    }
    // Also reached after a cancel or a full disk, because CopySets then simply returns.
    CommonHelpers::RemoveSubdir(targetTree, true, true);
}

template <class TManager>
void ResourceCopier::CopySets(TManager& manager, const Qo_String& kindFolder, const Qo_String& targetTree,
                              qev::ProgressReport& progress)
{
    const qev::ExportConfiguration& config =
        qev::Workspace::GetOpenWorkspace()->GetSettings()->GetActiveExportConfiguration();
    for (const Qo_String& setName : manager.GetSetNames())
    {
        if (!config.IsSetExported(m_iKind, setName))
            continue;
        // Duplicates are looked for within one set only: the same content in two sets is copied
        // for each.
        m_CopiedDigests.clear();
        // Bound by reference, so the export file name that CopyResource sets stays in the
        // manager's record.
        auto& records = manager.GetPropertyMap(setName);
        const int iHighest = manager.GetHighestID();
        const Qo_UInt32 uiFullBefore = Qo_GetDiskFullFailures().count;
        // User IDs may have gaps, which HasID skips; standard IDs below the first user ID are not
        // visited.
        for (int id = manager.GetFirstUserID(); id <= iHighest; ++id)
        {
            // A step of many files: a cancel, or the system's request to end
            // the editor, stops it at the next file rather than at its end.
            // A full disk takes no more files: the export ends after this step.
            if (progress.IsCancelled() || Qo_GetDiskFullFailures().count != uiFullBefore)
                return;
            if (!manager.HasID(id))
                continue;
            const Qo_String idName = manager.GetIDName(id);
            // Every set holds a record of every ID; one without is left out.
            const auto found = records.find(idName);
            if (found != records.end())
                CopyResource(found->second, id, idName, setName, kindFolder, targetTree, progress);
        }
    }
}

// Handles one ID of one set. Each exit before RecordCopiedPath leaves the resource without a path,
// so FindCopiedPath returns null for it; a file that is absent or could not be copied also enters
// the left-out list.
void ResourceCopier::CopyResource(qev::FileResourceProperties& record, Qo_Int32 iID, const Qo_String& idName,
                                  const Qo_String& setName, const Qo_String& kindFolder, const Qo_String& targetTree,
                                  qev::ProgressReport& progress)
{
    qev::Workspace& workspace = *qev::Workspace::GetOpenWorkspace();
    // Only what a dialog uses or the user marked; "Permanent" plays no part.
    if (workspace.GetResourceUsageCount(m_iKind, static_cast<Qo_UInt32>(iID)) == 0 && !record.IsMarkedAsUsed())
        return;
    progress.Step();
    progress.SetStepText("Set: " + setName + " ID: " + idName);

    Qo_String converted;
    // Must come before GetExportFileName below, since this is where the record learns of the
    // converted file.
    if (Convert(record.GetExportFormat(), record.GetFontSize(), idName, setName, record.GetFileName(), converted))
        record.SetExportFileName(converted);
    // Without a source file in this set there is nothing to export, and the ID does not count as
    // left out.
    if (converted.IsEmpty())
        return;
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    if (!pFiles->IsFile(converted))
    {
        LogError("ResourceCopier::Copy: The source file '" + converted + "' does not exist!\n");
        NoteLeftOut(idName);
        return;
    }
    const Qo_String exportPath = record.GetExportFileName();
    // Relative to the export directory and joined with '/', for example images/icons/ok.png;
    // targetTree already contains the kind folder, so the copy appends exportPath alone.
    const Qo_String exportRelative = kindFolder + "/" + exportPath;
    const qev::WorkspaceSettings& settings = *workspace.GetSettings();
    Qo_String digest;
    if (m_iKind != qev::EXPORT_SET_GENERAL_RESOURCES && settings.GetReplaceDuplicates())
    {
        try
        {
            digest = CommonHelpers::GetFileMD5(converted);
        }
        catch (...)
        {
            // Logged by the digest; the file then counts as unlike any other.
        }
        // If two images convert to the same bytes, the second is not copied and its entry names
        // the first one's file. An empty digest means the calculation failed and must not match.
        const auto first = m_CopiedDigests.find(digest);
        if (!digest.IsEmpty() && first != m_CopiedDigests.end())
        {
            RecordCopiedPath(setName, iID, first->second);
            return;
        }
    }
    // A converter's output in the scratch folder is needed nowhere else and
    // is removed with it at the export's end: moved, it need not be written
    // twice.
    const bool bCopied = IsScratchFile(converted, record.GetFileName())
                             ? pFiles->MoveFileOver(converted, targetTree + exportPath, settings.GetCopyIdenticalFiles())
                             : pFiles->CpFile(converted, targetTree + exportPath, true, settings.GetCopyIdenticalFiles());
    if (!bCopied)
    {
        NoteLeftOut(idName);
        return;
    }
    // Entered only once the copy is there, so that a later duplicate never
    // points at a file the export lacks.
    if (!digest.IsEmpty())
        m_CopiedDigests.emplace(digest, exportRelative);
    RecordCopiedPath(setName, iID, exportRelative);
}

bool ResourceCopier::IsScratchFile(const Qo_String& converted, const Qo_String& source)
{
    const Qo_String& folder = qev::ResourceConverter::GetOutputFolder();
    // The separator is part of the comparison so that a folder /tmp/out does not claim
    // /tmp/out2/a.png. The first test keeps the resource's own file from being moved out of the
    // project.
    return converted != source && !folder.IsEmpty() &&
           converted.Find(folder + FileSysWrap()->GetPathSeparator()) == 0;
}

// An ID can fail in several sets, but its name is listed once, where it was first met.
void ResourceCopier::NoteLeftOut(const Qo_String& idName)
{
    if (std::find(m_LeftOut.begin(), m_LeftOut.end(), idName) == m_LeftOut.end())
        m_LeftOut.push_back(idName);
}

// Keyed by set and ID, since each set holds its own record of an ID; a second call for the same
// pair overwrites the path.
void ResourceCopier::RecordCopiedPath(const Qo_String& setName, Qo_Int32 iID, const Qo_String& exportPath)
{
    m_CopiedPaths[std::make_pair(setName, iID)] = exportPath;
}

// The pointer leads into m_CopiedPaths and is valid until the map is cleared, by ClearCopiedPaths
// or the next Copy.
const Qo_String* ResourceCopier::FindCopiedPath(const Qo_String& setName, Qo_Int32 iID) const
{
    auto it = m_CopiedPaths.find(std::make_pair(setName, iID));
    return it == m_CopiedPaths.end() ? nullptr : &it->second;
}
