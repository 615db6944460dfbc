#include "ResourceExporter.h"

#include "AnimationIDManager.h"
#include "CGUICommandHandler.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIImageLoader.h"
#include "CGUILocalisationHandler.h"
#include "CGUIResourceCompiler.h"
#include "CGUIResourceManager.h"
#include "CGUIServices.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITrace.h"
#include "CGUI.h"
#include "CommonHelpers.h"
#include "DataPoolIDManager.h"
#include "ExportStatistics.h"
#include "EditorPaths.h"
#include "EditorTexts.h"
#include "ExportConfiguration.h"
#include "ExportStreamWriterBinary.h"
#include "ExportStreamWriterXML.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "ProgressReport.h"
#include "ResourceConverter.h"
#include "Qo_FileSystem.h"
#include "Qo_Termination.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "ShowModalDialogCmd.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"
#include "WorkspaceStreamReaderXML.h"

#include <algorithm>
#include <exception>

namespace
{
// The editor's dialogs the export talks to.
constexpr Qo_Int32 EXPORTER_STATISTICS_DIALOG_ID = qev::ExportStatistics::DIALOG_ID;
// Shown "pulled inside the visible area".
constexpr Qo_Int32 EXPORTER_STATISTICS_POSITION_MODE = 4;

// The texts of the editor's language file the steps show.
enum ExporterText_t
{
    TEXT_STEP_PREPARE = 435,
    TEXT_STEP_COPY_SIMULATOR = 436,
    TEXT_STEP_START = 437,
    TEXT_STEP_HEADERS = 438,
    TEXT_STEP_RESOURCE_FILES = 439,
    TEXT_STEP_LANGUAGES = 440,
    TEXT_STEP_DIALOGS = 441,
    TEXT_STEP_IMAGES = 442,
    TEXT_STEP_FONTS = 443,
    TEXT_STEP_SOUNDS = 444,
    TEXT_STEP_GENERAL_RESOURCES = 445,
    TEXT_STEP_RESOURCE_HEADER = 447,
    TEXT_STEP_RESOURCE_FILE = 448,
    TEXT_STEP_FLASHING = 449,
    TEXT_STEP_FINISH = 450,
    TEXT_FAILURE_TITLE = 453,
    TEXT_FAILURE_MESSAGE = 454,
    TEXT_MEMORY_WARNING = ResourceExporter::MEMORY_WARNING_TEXT,
    TEXT_MEMORY_WARNING_TITLE = 751
};

const char* const EXPORTER_SIMULATOR_PROGRAM = "ravelrun";
const char* const EXPORTER_CONFIGURATION_FILE = "RavelrunConfig.xml";
const char* const EXPORTER_SIMULATOR_HEADER_FOLDER = "/Include/GUIConfig/";
// The log's words for dialogs that were not exported; the failure box says
// the same in the editor's texts.
const char* const LOG_DIALOG_LIST_UNREADABLE = "The project's dialog list could not be read: dialogs may be missing.";
const char* const LOG_DIALOGS_NOT_EXPORTED = "Dialogs not exported:";
const char* const LOG_RESOURCES_NOT_EXPORTED = "Resources not exported:";

void LogExporter(const char* pPrefix, const Qo_String& message)
{
    Registry()->GetTrace()->Log(Qo_String(pPrefix), message, Qo_String(), Qo_String());
}

// The number of IDs in the first set (set-name order) of a kind.
template <class TManager>
unsigned IDsInFirstSet(TManager& manager)
{
    const std::vector<Qo_String> names = manager.GetSetNames();
    if (names.empty())
        return 0;
    return static_cast<unsigned>(manager.GetPropertyMap(names.front()).size());
}
} // namespace

ResourceExporter::ResourceExporter()
    : m_ImageCopier(qev::EXPORT_SET_IMAGES, "image"),
      m_SoundCopier(qev::EXPORT_SET_SOUNDS, "sound"),
      m_FontCopier(qev::EXPORT_SET_FONTS, "font"),
      m_GeneralResourceCopier(qev::EXPORT_SET_GENERAL_RESOURCES, "general resource")
{
    try
    {
        const qev::ExportConfiguration& config = GetConfiguration();
        m_ImageCopier.CreateConverters(config);
        m_FontCopier.CreateConverters(config);
    }
    catch (...)
    {
        // Without an open project (logged by the look-up) nothing is
        // exported, so the copiers need no converters.
    }
    CGUILocalisationHandler* pTexts = Registry()->GetLocalisationHandler();
    try
    {
        pTexts->RegisterTextFragments(TEXT_MEMORY_WARNING, MEMORY_WARNING_FRAGMENTS);
        m_bFragmentsRegistered = true;
        pTexts->SetTextFragment(TEXT_MEMORY_WARNING, 1, Qo_String(GetConfiguration().GetROM()), false);
    }
    catch (...)
    {
        // The table has logged the text it does not know; the warning then
        // shows its text without the numbers.
    }
    m_pStatistics = qev::ExportStatistics::Find();
}

ResourceExporter::~ResourceExporter()
{
    m_pResourceCompiler.reset();
    DropReadPassDialogs();
    // The images were decoded for this export; its files may change before the next.
    if (Registry()->HasImageLoader())
        Registry()->GetImageLoader()->DropDecodedImages();
    // An export that stopped early promises nothing of its files.
    EndDeferredFlush(m_DeferredExportFolder, false);
    EndDeferredFlush(m_DeferredScratchFolder, false);
    // Nor does it leave its scratch folder behind.
    if (m_bScratchFolderMade)
        RemoveScratchFolder();
    if (m_bFragmentsRegistered)
    {
        try
        {
            Registry()->GetLocalisationHandler()->UnregisterTextFragment(TEXT_MEMORY_WARNING);
        }
        catch (...)
        {
            // Nothing may leave a destructor; the table has logged it.
        }
    }
}

qev::Workspace& ResourceExporter::OpenWorkspace()
{
    return *qev::Workspace::GetOpenWorkspace();
}

qev::ExportConfiguration& ResourceExporter::GetConfiguration() const
{
    return OpenWorkspace().GetSettings()->GetActiveExportConfiguration();
}

qev::ProgressReport* ResourceExporter::FindProgressDialog()
{
    return qev::ProgressReport::Find();
}

Qo_String ResourceExporter::Text(int iTextID)
{
    return Registry()->GetLocalisationHandler()->GetText(iTextID);
}

Qo_String ResourceExporter::GetStreamSuffix() const
{
    return Qo_String(GetConfiguration().GetStreamingMode() == 1 ? ".bin" : ".xml");
}

Qo_Int32 ResourceExporter::Init(const Qo_String& exportDirectory, Qo_String& status)
{
    m_ExportDirectory = exportDirectory;
    qev::Workspace& workspace = OpenWorkspace();
    m_DialogNames = workspace.GetDialogManager()->GetDialogNames();
    m_uiCurrentDialog = 0;
    m_iStep = 0;
    m_iCompilerState = 0;
    status = Text(TEXT_STEP_START);
    const qev::ExportConfiguration& config = GetConfiguration();
    if (m_pStatistics != nullptr)
    {
        m_pStatistics->Reset();
        m_pStatistics->SetLimit(config.GetROM());
    }
    m_WrittenFiles.clear();
    m_FailedDialogs.clear();
    m_uiDiskFullAtInit = Qo_GetDiskFullFailures().count;
    m_bDialogListUnreadable = false;
    m_bFinalStepReached = false;
    m_bInitialized = true;

    Qo_Int32 iSteps = static_cast<Qo_Int32>(m_DialogNames.size());
    iSteps += static_cast<Qo_Int32>(IDsInFirstSet(*workspace.GetImageIDM()) *
                                    config.CountExportedSets(qev::EXPORT_SET_IMAGES));
    iSteps += static_cast<Qo_Int32>(IDsInFirstSet(*workspace.GetFontIDM()) *
                                    config.CountExportedSets(qev::EXPORT_SET_FONTS));
    iSteps += static_cast<Qo_Int32>(IDsInFirstSet(*workspace.GetSoundIDM()) *
                                    config.CountExportedSets(qev::EXPORT_SET_SOUNDS));
    iSteps += static_cast<Qo_Int32>(IDsInFirstSet(*workspace.GetGenResIDM()) *
                                    config.CountExportedSets(qev::EXPORT_SET_GENERAL_RESOURCES));
    iSteps += 5;
    for (const bool bSet : {config.GetExportHeader(), config.GetExportFile(), config.GetPreProcessingEnabled(),
                            config.GetPostProcessingEnabled(), config.GetFlashingScriptEnabled()})
        iSteps += bSet ? 1 : 0;
    return iSteps;
}

bool ResourceExporter::Export(Qo_String& status)
{
    const qev::ProgressReport* pProgress = FindProgressDialog();
    if (pProgress == nullptr || !m_bInitialized || pProgress->IsCancelled())
        return false;
    if (m_iStep == FINAL_STEP)
    {
        RunFinalStep();
        return false;
    }
    if (m_iStep >= FAILURE_STEP || m_iStep < 0)
    {
        RunFailureStep();
        return false;
    }
    RunStep(status);
    // A full disk ends the export at the step that met it: every later file
    // would fail the same way.
    const Qo_DiskFullFailures_t full = Qo_GetDiskFullFailures();
    if (full.count != m_uiDiskFullAtInit && m_iStep < FAILURE_STEP)
    {
        const Qo_String path(full.lastPath.c_str(), 0, Qo_String::ENCODING_UTF8);
        LogExporter("ERROR: ", "ResourceExporter::Export: The disk is full (" +
                                   Qo_String(Qo_ErrorName(full.lastError).c_str()) + "): " + path +
                                   " could not be written.\n");
        m_iStep = FAILURE_STEP;
    }
    return true;
}

void ResourceExporter::Next(Qo_Int32 iStep, Qo_String& status, int iTextID)
{
    m_iStep = iStep;
    status = Text(iTextID);
}

void ResourceExporter::RunStep(Qo_String& status)
{
    qev::Workspace& workspace = OpenWorkspace();
    const qev::ExportConfiguration& config = GetConfiguration();
    switch (m_iStep)
    {
    case 0:
        m_iStep = 1;
        status = Qo_String();
        break;
    case 1:
        Next(2, status, TEXT_STEP_PREPARE);
        break;
    case 2:
        workspace.PrepareTempFolder();
        // The export's files go to the disk together at its end: a flush of
        // each made every file wait for the disk. Each starts on its way as
        // it is written, so that the disk works while the export goes on.
        if (!OpenExportDirectory() || !DeferFlush(m_ExportDirectory, m_DeferredExportFolder, true))
            m_iStep = FAILURE_STEP;
        else if (workspace.GetSettings()->GetCopySimulator())
            Next(3, status, TEXT_STEP_COPY_SIMULATOR);
        else
            Next(4, status, TEXT_STEP_START);
        break;
    case 3:
        CopySimulator();
        Next(4, status, TEXT_STEP_START);
        break;
    case 4:
        if (config.GetPreProcessingEnabled())
            RunScript(config.GetPreProcessingScriptPath());
        Next(5, status, TEXT_STEP_DIALOGS);
        break;
    case 5:
        if (!WriteDialogs(status))
        {
            NoteMissingDialogs();
            Next(6, status, TEXT_STEP_LANGUAGES);
        }
        break;
    case 6:
        WriteLanguageFiles();
        Next(7, status, TEXT_STEP_IMAGES);
        break;
    case 7:
        workspace.CreateTempExportFolder();
        m_bScratchFolderMade = true;
        // Scratch files, removed at the end: never worth a wait for the disk.
        if (!qev::ResourceConverter::GetOutputFolder().IsEmpty())
            DeferFlush(qev::ResourceConverter::GetOutputFolder(), m_DeferredScratchFolder);
        CopyKind(config.GetExportVeltraImages(), &ResourceExporter::CopyImages, m_ImageCopier, "images");
        Next(8, status, TEXT_STEP_SOUNDS);
        break;
    case 8:
        CopyKind(config.GetExportVeltraSounds(), &ResourceExporter::PrepareStandardSounds, m_SoundCopier, "sounds");
        Next(9, status, TEXT_STEP_FONTS);
        break;
    case 9:
        CopyKind(config.GetExportVeltraFonts(), &ResourceExporter::ExportVeltraFonts, m_FontCopier, "fonts");
        Next(10, status, TEXT_STEP_GENERAL_RESOURCES);
        break;
    case 10:
        CopyKind(config.GetExportVeltraGeneralResources(), &ResourceExporter::ExportVeltraGeneralResources,
                 m_GeneralResourceCopier, "other_resources");
        Next(11, status, TEXT_STEP_HEADERS);
        break;
    case 11:
        WriteHeaders();
        Next(12, status, TEXT_STEP_RESOURCE_FILES);
        break;
    case 12:
        WriteResourceFiles();
        m_iStep = 13;
        break;
    case 13:
        if (config.GetPostProcessingEnabled())
            RunScript(config.GetPostProcessingScriptPath());
        Next(14, status, TEXT_STEP_RESOURCE_HEADER);
        break;
    case 14:
        if (!config.GetExportHeader() || RunResourceCompiler(0))
        {
            if (m_iStep == 14)
                Next(15, status, TEXT_STEP_RESOURCE_FILE);
        }
        else
        {
            status = Text(TEXT_STEP_RESOURCE_HEADER) + " " + Qo_String(m_uiCompilerCurrentItem) + "/" +
                     Qo_String(m_uiCompilerItemCount);
        }
        break;
    case 15:
        if ((!config.GetExportFile() || RunResourceCompiler(1)) && m_iStep == 15)
            Next(16, status, TEXT_STEP_FLASHING);
        break;
    case 16:
        if (config.GetFlashingScriptEnabled())
            RunScript(config.GetFlashingScriptPath());
        Next(17, status, TEXT_STEP_FINISH);
        break;
    case 17:
        EndDeferredFlush(m_DeferredScratchFolder, false);
        workspace.RemoveTempExportFolder();
        m_bScratchFolderMade = false;
        // Success is reported only for files that are on the disk.
        if (!EndDeferredFlush(m_DeferredExportFolder, true))
        {
            LogExporter("ERROR: ", "ResourceExporter::Export: The files in " + m_ExportDirectory +
                                       " could not be written to the disk.\n");
            m_iStep = FAILURE_STEP;
        }
        else if (IsIncomplete())
        {
            // The other files are in place; the player cannot run the project
            // as it is, and the user learns which dialogs are missing.
            LogExporter("ERROR: ", "ResourceExporter::Export: The export is incomplete. " +
                                       MissingText({Qo_String(LOG_DIALOG_LIST_UNREADABLE),
                                                    Qo_String(LOG_DIALOGS_NOT_EXPORTED),
                                                    Qo_String(LOG_RESOURCES_NOT_EXPORTED), true}) +
                                       "\n");
            m_iStep = FAILURE_STEP;
        }
        else
        {
            Next(FINAL_STEP, status, TEXT_STEP_FINISH);
        }
        break;
    default:
        break;
    }
}

void ResourceExporter::CopyKind(Qo_Int32 iStandardMode, void (ResourceExporter::*pStandardStep)(),
                                ResourceCopier& copier, const char* pKindFolder)
{
    const Qo_UInt32 uiFullBefore = Qo_GetDiskFullFailures().count;
    // 0 "None": the framework's own files of the kind stay out.
    if (iStandardMode != 0)
        (this->*pStandardStep)();
    // A full disk takes the project's files no more than the framework's.
    if (Qo_GetDiskFullFailures().count == uiFullBefore)
        copier.Copy(*this, Qo_String(pKindFolder));
}

void ResourceExporter::RunFinalStep()
{
    m_bFinalStepReached = true;
    qev::Workspace& workspace = OpenWorkspace();
    if (workspace.GetSettings()->GetShowExportStatistics())
    {
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowModalDialogCmd(
            EXPORTER_STATISTICS_DIALOG_ID, 0, EXPORTER_STATISTICS_POSITION_MODE)));
        return;
    }
    const Qo_UInt32 uiROM = GetConfiguration().GetROM();
    if (uiROM != 0 && uiROM < m_uiTotalSize)
    {
        if (m_bFragmentsRegistered)
            Registry()->GetLocalisationHandler()->SetTextFragment(TEXT_MEMORY_WARNING, 0, Qo_String(m_uiTotalSize),
                                                                  false);
        qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, Text(TEXT_MEMORY_WARNING_TITLE),
                                  Text(TEXT_MEMORY_WARNING));
    }
}

void ResourceExporter::RunFailureStep()
{
    Qo_String message = Text(TEXT_FAILURE_MESSAGE);
    if (IsIncomplete())
        message += "\n\n" + MissingText({qev::EditorText(qev::EditorTextID::EXPORT_DIALOG_LIST_UNREADABLE),
                                          qev::EditorText(qev::EditorTextID::EXPORT_DIALOGS_NOT_EXPORTED),
                                          qev::EditorText(qev::EditorTextID::EXPORT_RESOURCES_NOT_EXPORTED), false});
    qev::MessageBoxCmd::Queue(qev::MessageBoxCmd::WARNING_ICON, Text(TEXT_FAILURE_TITLE), message);
}

bool ResourceExporter::IsIncomplete() const
{
    return m_bDialogListUnreadable || !m_FailedDialogs.empty() || !LeftOutResources(false).empty();
}

std::vector<Qo_String> ResourceExporter::LeftOutResources(bool bWithKind) const
{
    std::vector<Qo_String> leftOut;
    for (const ResourceCopier* pCopier : {&m_ImageCopier, &m_SoundCopier, &m_FontCopier, &m_GeneralResourceCopier})
    {
        for (const Qo_String& idName : pCopier->GetLeftOut())
            leftOut.push_back((bWithKind ? pCopier->GetName() + " '" : Qo_String("'")) + idName + "'");
    }
    return leftOut;
}

Qo_String ResourceExporter::MissingText(const MissingWords_t& words) const
{
    Qo_String text;
    if (m_bDialogListUnreadable)
        text = words.listUnreadable;
    auto name = [&text](const Qo_String& lead, const std::vector<Qo_String>& items, bool bQuoted) {
        if (items.empty())
            return;
        if (!text.IsEmpty())
            text += " ";
        text += lead;
        for (std::size_t i = 0; i < items.size(); ++i)
            text += Qo_String(i == 0 ? " " : ", ") + (bQuoted ? "'" + items[i] + "'" : items[i]);
        text += ".";
    };
    name(words.dialogsNotExported, m_FailedDialogs, true);
    name(words.resourcesNotExported, LeftOutResources(words.bKinds), false);
    return text;
}

void ResourceExporter::NoteMissingDialogs()
{
    m_bDialogListUnreadable = OpenWorkspace().GetDialogManager()->IsListUnreadable();
    // The player starts with this dialog: without its file the export does
    // not run, whatever else it holds.
    const Qo_String start = GetConfiguration().GetStartDialog();
    // The command line exports also without one, as the export command
    // never does.
    if (start.IsEmpty())
        return;
    const Qo_String fileName = start + GetStreamSuffix();
    if (std::find(m_WrittenFiles.begin(), m_WrittenFiles.end(), fileName) != m_WrittenFiles.end() ||
        std::find(m_FailedDialogs.begin(), m_FailedDialogs.end(), start) != m_FailedDialogs.end())
        return;
    LogExporter("ERROR: ", "ResourceExporter::Export: The start dialog '" + start + "' was not exported.\n");
    m_FailedDialogs.push_back(start);
}

void ResourceExporter::Finish()
{
    m_iStep = FINAL_STEP;
    Qo_String scratch;
    Export(scratch);
    m_bInitialized = false;
}

bool ResourceExporter::CommandLineExport(const Qo_String& exportDirectory)
{
    try
    {
        qev::Workspace& workspace = OpenWorkspace();
        // The memory files of a project exported as it was opened hold the
        // bytes of its files, which give the same dialogs again, and those of
        // a project with changes are written by the count's start: writing
        // them here too would only cost the time. A dialog read with faults
        // (whose rewrite leaves them out) is written; without a project the
        // write refuses the export.
        if (workspace.IsUninitialized() || HasDialogWithSkippedData())
            workspace.WriteToMemFiles();
        Qo_String status;
        Init(exportDirectory, status);
        // The dialogs read for the count are those the export writes; those
        // the open has just read are not read again.
        workspace.BeginResourceUsageCount(true, true, true);
        try
        {
            // One dialog per call; the system's request to end the editor
            // stops the count as it stops the export below.
            while (!Qo_IsTerminationRequested() && workspace.CollectResourcesFromDialogs())
            {
            }
        }
        catch (...)
        {
            workspace.EndResourceUsageCount();
            throw;
        }
        workspace.EndResourceUsageCount();

        // Every step looks at the progress window, which counts the system's
        // request to end the editor as a cancel.
        bool bMore = true;
        while (bMore)
        {
            LogStep(status);
            bMore = Export(status);
        }
        if (Qo_IsTerminationRequested())
            LogExporter("INFO: ", Qo_String("ResourceExporter::CommandLineExport: The export stops: the system asked "
                                            "the editor to end.\n"));
        // Neither the failure step nor an export that stopped at once (no
        // progress window) is a success.
        return m_bFinalStepReached;
    }
    catch (...)
    {
        // An open or a count stopped by the system's request to end leaves
        // nothing to export: that is what the log says then.
        if (Qo_IsTerminationRequested())
            LogExporter("INFO: ", Qo_String("ResourceExporter::CommandLineExport: The export stops: the system asked "
                                            "the editor to end.\n"));
        else
            LogExporter("ERROR: ", "ResourceExporter::CommandLineExport(): Exception caught during Export. \n");
        return false;
    }
}

void ResourceExporter::LogStep(const Qo_String& status)
{
    LogExporter("INFO: ", Qo_String("Export Step: ") + status + " \n");
}

void ResourceExporter::LogOutcome(const Qo_String& projectName, const Qo_String& exportDirectory, bool bExported)
{
    if (bExported)
        LogExporter("INFO: ", projectName + " was exported successfully to " + exportDirectory + "\n");
    else
        LogExporter("ERROR: ", projectName + " was not exported to " + exportDirectory + "\n");
}

NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter> ResourceExporter::CreateStreamWriter(const Qo_String& name) const
{
    const qev::ExportConfiguration& config = GetConfiguration();
    switch (config.GetStreamingMode())
    {
    case 0:
        return NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter>(new qev::ExportStreamWriterXML(name));
    case 1:
    {
        qev::ExportStreamWriterBinary* pWriter = new qev::ExportStreamWriterBinary(name);
        NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter> holder(pWriter);
        pWriter->SetEndianness(config.GetFileEndianess());
        pWriter->SetAlignment(config.GetFileAlignment());
        return holder;
    }
    default:
        return NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter>();
    }
}

void ResourceExporter::AddWrittenFile(const Qo_String& name, FileCategory_t category)
{
    if (std::find(m_WrittenFiles.begin(), m_WrittenFiles.end(), name) != m_WrittenFiles.end())
        return;
    m_WrittenFiles.push_back(name);
    if (m_pStatistics != nullptr)
        m_pStatistics->AddEntry(category, name, FileSysWrap()->GetFileSize(m_ExportDirectory + name));
}

bool ResourceExporter::OpenExportDirectory()
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    Qo_String absolute;
    if (m_ExportDirectory.IsEmpty() || !pFiles->IsDirectory(m_ExportDirectory) ||
        !pFiles->MakeAbsolutePath(m_ExportDirectory, absolute))
    {
        LogExporter("ERROR: ", "ResourceExporter::Export: Directory " + m_ExportDirectory + " was not found.\n");
        return false;
    }
    m_ExportDirectory = pFiles->AddTrailingSeparator(absolute);
    return true;
}

void ResourceExporter::CopySimulator()
{
    const qev::WorkspaceSettings& settings = *OpenWorkspace().GetSettings();
    const Qo_String source = settings.GetUseCustomizedSimulator()
                                 ? settings.GetCustomizedSimulator()
                                 : EditorPaths::GetSimulatorDirectory() + EXPORTER_SIMULATOR_PROGRAM;
    if (!FileSysWrap()->CpFile(source, m_ExportDirectory, true, true))
        LogExporter("ERROR: ", "Could not copy simulator-application.\n");
}

void ResourceExporter::RemoveScratchFolder() noexcept
{
    try
    {
        qev::Workspace* pWorkspace = qev::Workspace::FindOpenWorkspace();
        if (pWorkspace != nullptr)
            pWorkspace->RemoveTempExportFolder();
    }
    catch (...)
    {
        // Nothing may leave a destructor; what could not be removed is logged.
    }
}

void ResourceExporter::DropReadPassDialogs() noexcept
{
    // An export stopped before its dialogs (or a dialog it did not write)
    // leaves what the count kept.
    try
    {
        // Asked without the look-up's error line: an exporter may outlive
        // the editor in tests.
        qev::Workspace* pWorkspace = qev::Workspace::FindOpenWorkspace();
        if (pWorkspace != nullptr && !pWorkspace->IsUninitialized())
            pWorkspace->GetDialogManager()->DropReadPassDialogs();
    }
    catch (...)
    {
        // The workspace has logged the member it lacks: then nothing is kept.
    }
}

bool ResourceExporter::DeferFlush(const Qo_String& folder, std::string& deferred, bool bWriteBehind)
{
    EndDeferredFlush(deferred, false);
    const std::unique_ptr<char[]> pPath(FileSysWrap()->MakePlatformPath(folder).ToUTF8Copy());
    const std::string path = pPath != nullptr ? std::string(pPath.get()) : std::string();
    if (!Qo_DeferFlush(path.c_str(), bWriteBehind))
        return false;
    deferred = path;
    return true;
}

bool ResourceExporter::EndDeferredFlush(std::string& deferred, bool bFlush)
{
    if (deferred.empty())
        return !bFlush;
    const bool bEnded = Qo_EndDeferredFlush(deferred.c_str(), bFlush);
    deferred.clear();
    return bEnded;
}

bool ResourceExporter::HasDialogWithSkippedData()
{
    qev::QEVDialogManager& dialogs = *OpenWorkspace().GetDialogManager();
    for (const Qo_String& name : dialogs.GetDialogNames())
        if (dialogs.HasSkippedData(name))
            return true;
    return false;
}

bool ResourceExporter::IsDialogExported(const Qo_String& name) const
{
    return GetConfiguration().IsSetExported(qev::EXPORT_SET_DIALOGS, name);
}

bool ResourceExporter::WriteDialogs(Qo_String& status)
{
    if (m_uiCurrentDialog >= m_DialogNames.size())
        return false;
    const Qo_String& name = m_DialogNames[m_uiCurrentDialog];
    if (IsDialogExported(name))
    {
        try
        {
            const Qo_String fileName = name + GetStreamSuffix();
            NSmartPtr::CGUIRefCntPtr<CGUIStreamWriter> writer = CreateStreamWriter(name);
            qev::QEVDialogManager& dialogs = *OpenWorkspace().GetDialogManager();
            // The count read the same bytes just before: its object is what a
            // new load would make.
            std::unique_ptr<CGUICompositeObject> pRead = dialogs.TakeReadPassDialog(name);
            // The dialog's own object where it is still what the open read
            // from the same bytes and holds all its parts: no read at all.
            CGUICompositeObject* pDialog = pRead.get();
            if (pDialog == nullptr && OpenWorkspace().ShowsCurrentDialogWhole())
                pDialog = dialogs.GetDialogAsRead(name);
            if (pDialog == nullptr)
            {
                qev::WorkspaceStreamReaderXML reader;
                pRead.reset(dialogs.LoadDialogFromMemFile(name));
                pDialog = pRead.get();
            }
            // A dialog without a stream or without a writer is no dialog
            // file: reported like any other failure of the write.
            if (!writer || pDialog == nullptr ||
                !Registry()->GetResourceManager()->WriteDialogToFile(m_ExportDirectory + fileName, pDialog))
                throw CGUIException();
            AddWrittenFile(fileName, CATEGORY_DIALOG);
        }
        catch (...)
        {
            LogExporter("ERROR: ", "ResourceExporter::WriteDialogs: Caught an exception while exporting dialog '" +
                                       name + "'.\n");
            m_FailedDialogs.push_back(name);
        }
    }
    ++m_uiCurrentDialog;
    if (m_uiCurrentDialog >= m_DialogNames.size())
    {
        DropReadPassDialogs();
        return false;
    }
    status = Text(TEXT_STEP_DIALOGS) + " " + m_DialogNames[m_uiCurrentDialog] + "...";
    return true;
}

void ResourceExporter::WriteLanguageFiles()
{
    qev::TextIDManager* pTexts = OpenWorkspace().GetTextIDM();
    for (const Qo_String& setName : pTexts->GetSetNames())
    {
        if (GetConfiguration().IsSetExported(qev::EXPORT_SET_LANGUAGES, setName))
            WriteLanguageFile(setName);
    }
}

void ResourceExporter::PrepareStandardSounds()
{
    // The framework has no standard sounds: the folder stays empty.
    if (!CommonHelpers::CreateSubdir(m_ExportDirectory, Qo_String("sounds")) ||
        !CommonHelpers::CreateSubdir(m_ExportDirectory + "sounds" + FileSysWrap()->GetPathSeparator(),
                                     Qo_String("Standard")))
        LogExporter("ERROR: ", "ResourceExporter::Export: Could not access standard sound directory.\n");
    m_StandardSoundFiles.clear();
}

void ResourceExporter::WriteHeaders()
{
    qev::Workspace& workspace = OpenWorkspace();
    const qev::WorkspaceSettings& settings = *workspace.GetSettings();
    Qo_String folder = m_ExportDirectory;
    if (settings.GetOverwriteRavelrun() && !settings.GetSimulatorSourcePath().IsEmpty())
        folder = settings.GetSimulatorSourcePath() + EXPORTER_SIMULATOR_HEADER_FOLDER;
    const struct
    {
        qev::IDManager* pManager;
        const char* pFileName;
    } headers[] = {
        {workspace.GetPropertyIDM(), "UserPropertyResource.h"},
        {workspace.GetObjectIDM(), "UserObjectResource.h"},
        {workspace.GetImageIDM(), "UserImageResource.h"},
        {workspace.GetFontIDM(), "UserFontResource.h"},
        {workspace.GetTextIDM(), "UserTextResource.h"},
        {workspace.GetSoundIDM(), "UserSoundResource.h"},
        {workspace.GetGenResIDM(), "UserGeneralResource.h"},
        {workspace.GetDataPoolIDM(), "UserDataPoolResource.h"},
        {workspace.GetAnimationIDM(), "UserAnimationResource.h"},
    };
    for (const auto& header : headers)
        header.pManager->WriteHeaderFile(folder + header.pFileName);
}

void ResourceExporter::WriteResourceFiles()
{
    WritePropertyXMLs();
    WriteImageXMLs();
    WriteFontXMLs();
    WriteSoundXMLs();
    WriteAnimations();
    WriteGeneralResourceXMLs();
    WritePlayerConfiguration();
    WriteDataPoolResourcesXML();
}

void ResourceExporter::WritePlayerConfiguration()
{
    const Qo_String name(EXPORTER_CONFIGURATION_FILE);
    {
        std::unique_ptr<Qo_File> pFile = CommonHelpers::CreatePlatformFile(m_ExportDirectory + name, Qo_String());
        // Always XML, whatever the streams are.
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(pFile.get());
        GetConfiguration().WritePlayerConfiguration();
        writer.SetStreamingFile(nullptr);
    }
    AddWrittenFile(name, CATEGORY_LIST);
}

bool ResourceExporter::RunResourceCompiler(int iMode)
{
    try
    {
        switch (m_iCompilerState)
        {
        case 0:
        {
            if (m_pResourceCompiler == nullptr)
                m_pResourceCompiler = std::make_unique<CGUIResourceCompiler>();
            const qev::ExportConfiguration& config = GetConfiguration();
            m_pResourceCompiler->ClearResources();
            m_pResourceCompiler->SetBasePath(m_ExportDirectory);
            m_pResourceCompiler->AddResources(m_WrittenFiles);
            m_pResourceCompiler->SetAlignment(config.GetFileAlignment());
            m_pResourceCompiler->SetMaxSegmentSize(config.GetSegmentSize());
            if (iMode == 0)
            {
                m_pResourceCompiler->StartHeader(m_ExportDirectory);
                m_uiCompilerItemCount = m_pResourceCompiler->GetPageCount();
                m_uiCompilerCurrentItem = m_pResourceCompiler->GetCurrentPage();
            }
            else
            {
                m_pResourceCompiler->StartResourceFile(m_ExportDirectory);
            }
            m_uiTotalSize = static_cast<Qo_UInt32>(
                std::min<Qo_UInt64>(m_pResourceCompiler->GetTotalSize(), 0xFFFFFFFFu));
            m_iCompilerState = 1;
            return false;
        }
        case 1:
            if (iMode == 0)
            {
                if (m_pResourceCompiler->WriteHeaderPage())
                    m_uiCompilerCurrentItem = m_pResourceCompiler->GetCurrentPage();
                else
                    m_iCompilerState = 2;
            }
            else
            {
                m_pResourceCompiler->WriteResourceFile();
                m_iCompilerState = 2;
            }
            return false;
        default:
            if (iMode == 0)
                m_pResourceCompiler->EndHeader();
            else
                m_pResourceCompiler->EndResourceFile();
            m_pResourceCompiler.reset();
            m_iCompilerState = 0;
            return true;
        }
    }
    catch (const std::exception& failure)
    {
        LogExporter("ERROR: ", "ResourceExporter::RunResourceCompiler: " +
                                   Qo_String(failure.what(), 0, Qo_String::ENCODING_UTF8) + "\n");
    }
    catch (...)
    {
        LogExporter("ERROR: ", "ResourceExporter::RunResourceCompiler: The resource compiler failed.\n");
    }
    m_pResourceCompiler.reset();
    m_iCompilerState = 0;
    m_iStep = FAILURE_STEP;
    return true;
}

void ResourceExporter::RunScript(const Qo_String& scriptPath)
{
    qev::Workspace& workspace = OpenWorkspace();
    if (!workspace.IsProjectFolderTrusted())
    {
        LogExporter("ERROR: ", "ResourceExporter::RunScript: Project not trusted, script '" + scriptPath +
                                   "' skipped.\n");
        return;
    }
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    Qo_String base = EditorPaths::GetBaseDirectory();
    if (base.Find(Qo_String(".") + pFiles->GetPathSeparator(), 0, false) == 0)
    {
        Qo_String absolute;
        Qo_String normalised;
        if (!pFiles->MakeAbsolutePath(base, absolute) || !pFiles->NormalizePath(absolute, normalised))
            return;
        base = pFiles->AddTrailingSeparator(normalised);
    }
    const qev::WorkspaceSettings& settings = *workspace.GetSettings();
    // Five words, each as it is: no shell and no quoting stand between the
    // project's texts and the script.
    const std::vector<Qo_String> arguments = {settings.GetExportPath(), base, workspace.GetWorkspaceDirectory(),
                                              settings.GetWorkspaceName() + ".qvp",
                                              settings.GetSimulatorSourcePath()};
    if (!CommonHelpers::ExecuteAndWait(scriptPath, settings.GetExportPath(), arguments))
        LogExporter("ERROR: ", "ResourceExporter::RunScript: Script '" + scriptPath + "' failed.\n");
}
