#include "Workspace.h"

#include "AnimationIDManager.h"
#include "CGUIAnimationHandler.h"
#include "CGUICommandHandler.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUIObject.h"
#include "CGUICompositeObject.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIImageLoader.h"
#include "CGUITrace.h"
#include "ChangeStateManager.h"
#include "ColorIDManager.h"
#include "CommonHelpers.h"
#include "DiskFullException.h"
#include "EditorTexts.h"
#include "Qo_FileSystem.h"
#include "ControlsPackManager.h"
#include "CustomExtensions.h"
#include "DataPoolIDManager.h"
#include "DesignPreview.h"
#include "EditedDialogList.h"
#include "ExportConfiguration.h"
#include "ExportScratchFolder.h"
#include "DirectoryNotFoundException.h"
#include "FileAlreadyExistsException.h"
#include "FileException.h"
#include "FileNotFoundException.h"
#include "FileNotWritableException.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "HierarchyManager.h"
#include "ImageIDManager.h"
#include "InvalidArgumentException.h"
#include "MemFile.h"
#include "MenuStateManager.h"
#include "MessageBoxCmd.h"
#include "ModifyDialogAction.h"
#include "EditedDialogView.h"
#include "ProgressReport.h"
#include "ProjectLock.h"
#include "ProjectSaveJournal.h"
#include "ObjectIDManager.h"
#include "ProjectStateObserver.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "QEVFixedNames.h"
#include "ProjectViews.h"
#include "Qo_Clock.h"
#include "SoundIDManager.h"
#include "TerminationRequestedException.h"
#include "TextIDManager.h"
#include "UndoManager.h"
#include "ModelUserSettings.h"
#include "WindowTitle.h"
#include "WorkspaceNotEmptyException.h"
#include "WorkspaceNotInitializedException.h"
#include "WorkspaceStreamReaderXML.h"
#include "WorkspaceStreamWriterXML.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace qev
{

namespace
{
// The removal of the scratch folder is given time to finish before the
// folder is made again: a file system that removes a folder only once the
// last program lets go of it shows it a while longer. One that removes it at
// once is not waited for.
constexpr unsigned TEMP_FOLDER_REMOVAL_WAIT_MS = 500;
constexpr unsigned TEMP_FOLDER_REMOVAL_POLL_MS = 10;

Qo_String Separator()
{
    return FileSysWrap()->GetPathSeparator();
}

// A path of the wrapper's form as the system takes it.
std::string SystemPath(const Qo_String& path)
{
    const std::unique_ptr<char[]> pText(FileSysWrap()->MakePlatformPath(path).ToUTF8Copy());
    return pText != nullptr ? std::string(pText.get()) : std::string();
}

std::unique_ptr<CGUIDirectory> OpenWorkspaceDirectory(const Qo_String& path)
{
    return std::unique_ptr<CGUIDirectory>(FileSysWrap()->NewDirectory(path, Qo_String("")));
}

// A listing counts as there for a file of that name too; a folder is wanted.
bool IsExistingDirectory(const std::unique_ptr<CGUIDirectory>& pDirectory)
{
    return pDirectory != nullptr && pDirectory->Exists() && FileSysWrap()->IsDirectory(pDirectory->GetPath());
}

// Texts of the editor's language file.
constexpr int TEXT_OPEN_TITLE = 844;
constexpr int TEXT_OPEN_TEXT = 845;
constexpr int TEXT_GENERIC_TITLE = 750;
constexpr int TEXT_NOT_OPENED = 789;
constexpr int TEXT_OLDER_VERSION = 836;
constexpr int TEXT_SKIPPED_TITLE = 778;
constexpr int TEXT_SKIPPED_MESSAGE = 779;
constexpr int TEXT_READING_SETTINGS = 866;
constexpr int TEXT_LOADING_DIALOG = 860;
constexpr int TEXT_TRUST_TITLE = 837;
constexpr int TEXT_TRUST_MESSAGE = 838;
constexpr int TEXT_TRUST_BUTTON = 839;
constexpr int TEXT_DISTRUST_BUTTON = 840;
// The trust question's buttons, in their order.
constexpr int TRUST_BUTTON = 0;
constexpr int DISTRUST_BUTTON = 1;
// The open's first progress count: its fixed steps before the dialog list
// is known.
constexpr unsigned FIRST_OPEN_STEPS = 11;
constexpr unsigned FIXED_OPEN_STEPS = 14;
constexpr int DATA_FILE_VERSION = 1;
const char* const LOCK_DATA_NAME = "lock";
const char* const OLD_GENERAL_RESOURCE_FILE = "OtherResourceProperties.xml";
// The room the export's converters need at least beside the project: a disk
// with less is as good as full for the converted images of a project.
constexpr Qo_UInt64 TEMP_EXPORT_ROOM_NEEDED = 64ull * 1024 * 1024;

// The ID manager of each ID file, by the file's kind (0 to 9).
constexpr IDManagerKind_t ID_FILE_MANAGERS[] = {KIND_OBJECT,           KIND_IMAGE,    KIND_FONT,  KIND_SOUND,
                                                KIND_TEXT,             KIND_PROPERTY, KIND_GENERAL_RESOURCE,
                                                KIND_DATAPOOL,         KIND_COLOR,    KIND_ANIMATION};

Qo_String Text(int id)
{
    return MessageBoxCmd::Text(id);
}

Qo_String Header()
{
    return Qo_String(WORKSPACE_FILE_NAMES[WORKSPACE_XML_COMMENT]);
}

Qo_String FileName(int kind)
{
    return Qo_String(WORKSPACE_FILE_NAMES[kind]);
}

template <typename TMember>
TMember* CheckedWorkspaceMember(const std::unique_ptr<TMember>& pMember, const char* accessor)
{
    if (pMember == nullptr)
    {
        LogError(Qo_String(accessor) + ": NULL.\n");
        throw CGUIException();
    }
    return pMember.get();
}

// The memory files of the project (the dialog list keeps its own), in the
// order in which a move to another folder renames them.
constexpr int PROJECT_MEM_FILE_KINDS[] = {WORKSPACE_OBJECT_HANDLES,
                                          WORKSPACE_IMAGE_PROPERTIES,
                                          WORKSPACE_FONT_PROPERTIES,
                                          WORKSPACE_SOUND_PROPERTIES,
                                          WORKSPACE_TEXT_PROPERTIES,
                                          WORKSPACE_PROPERTIES,
                                          WORKSPACE_GENERAL_RESOURCE_PROPERTIES,
                                          WORKSPACE_DATA_POOL_PROPERTIES,
                                          WORKSPACE_SETTINGS,
                                          WORKSPACE_DATA,
                                          WORKSPACE_COLOR_PROPERTIES,
                                          WORKSPACE_EXPORT_CONFIG,
                                          WORKSPACE_ANIMATION_PROPERTIES};

// Texts of the save's message boxes.
constexpr int SAVE_TEXT_NOT_WRITABLE = 774;
constexpr int SAVE_TEXT_NOT_SAVED = 790;

// The ID files in the order in which their managers write them.
struct SavedIDFile_t
{
    int kind;
    const char* rootTag;
};
constexpr SavedIDFile_t SAVED_ID_FILES[] = {
    {WORKSPACE_OBJECT_HANDLES, "ObjectHandles"},
    {WORKSPACE_IMAGE_PROPERTIES, "ImageProperties"},
    {WORKSPACE_FONT_PROPERTIES, "FontProperties"},
    {WORKSPACE_PROPERTIES, "Properties"},
    {WORKSPACE_SOUND_PROPERTIES, "SoundProperties"},
    // Also when the project was read from the file's old name.
    {WORKSPACE_GENERAL_RESOURCE_PROPERTIES, "GeneralResourceProperties"},
    {WORKSPACE_DATA_POOL_PROPERTIES, "DataPoolProperties"},
    {WORKSPACE_TEXT_PROPERTIES, "TextProperties"},
    {WORKSPACE_COLOR_PROPERTIES, "ColorProperties"},
    {WORKSPACE_ANIMATION_PROPERTIES, "AnimationProperties"},
};

// Called inside a handler: queues the one box of the failure that is being
// handled. A write-protected file has a text of its own where the save
// reports it; elsewhere it is a file error like any other.
void QueueSaveFailureBox(bool bOwnTextForNotWritable)
{
    try
    {
        throw;
    }
    catch (const TerminationRequestedException&)
    {
        // No box: the editor ends, or asks first.
        Registry()->GetTrace()->Log("INFO: ",
                                    Qo_String("Workspace::Save: The save stops: the system asked the editor to "
                                              "end; the project's files are as they were.\n"),
                                    "", "");
    }
    catch (const DiskFullException& e)
    {
        // Not the file's protection: removing it would not help.
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(),
                             e.GetFileName() + "\n \n" + EditorText(EditorTextID::SAVE_DISK_FULL_MESSAGE) + "\n" +
                                 Text(SAVE_TEXT_NOT_SAVED));
    }
    catch (const FileNotWritableException& e)
    {
        if (bOwnTextForNotWritable)
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(), Text(SAVE_TEXT_NOT_WRITABLE));
        else
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(),
                                 e.GetFileName() + "\n \n" + Text(SAVE_TEXT_NOT_SAVED));
    }
    catch (const FileException& e)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(),
                             e.GetFileName() + "\n \n" + Text(SAVE_TEXT_NOT_SAVED));
    }
    catch (...)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Text(TEXT_GENERIC_TITLE), Text(SAVE_TEXT_NOT_SAVED));
    }
}

// The project folder as a directory object; a missing one is logged with
// the operation's name and thrown.
std::unique_ptr<CGUIDirectory> OpenWorkspaceProjectFolder(const Qo_String& folder, const char* operation)
{
    // Without a project folder the directory object would stand for the
    // current directory, and files would land there.
    std::unique_ptr<CGUIDirectory> pProject = folder.IsEmpty() ? nullptr : OpenWorkspaceDirectory(folder);
    if (!IsExistingDirectory(pProject))
    {
        LogError(Qo_String(operation) + ": Workspace directory '" + folder + "' not found.\n");
        throw DirectoryNotFoundException(folder);
    }
    return pProject;
}

// Creates the sub-folder of the project folder unless it is there; a
// failure is logged with the operation's name and the shown name, and
// thrown as a file error of the project folder.
void EnsureWorkspaceSubFolder(CGUIDirectory& project, const Qo_String& folder, const Qo_String& subFolder,
                              const char* operation, const Qo_String& shownName)
{
    if (FileSysWrap()->IsDirectory(folder + subFolder) || project.CreateSubDir(subFolder))
        return;
    LogError(Qo_String(operation) + ": Could not create workspace sub directory '" + shownName + "'.\n");
    throw FileException(folder, Qo_String("Could not create workspace sub directory"));
}

// Finishes or drops what a save cut off left in the project folder, and
// tells the user which in one line of the log and of the status.
void SettleCutOffSave(const Qo_String& projectFolder)
{
    const Qo_String line = ProjectSaveJournal::Describe(ProjectSaveJournal::Recover(projectFolder));
    if (line.IsEmpty())
        return;
    Registry()->GetTrace()->Log("WARNING: ", line + " (" + projectFolder + ")\n", "", "");
    if (ProjectViews* pViews = ProjectViews::Find())
        pViews->ShowStatusLine(line);
}

// A stream reader does not know the file it reads: a failure it throws is
// given the file's name here, so the box and the log name the file.
template <typename TRead>
void ReadNamingFailures(const Qo_String& fileName, TRead read)
{
    try
    {
        read();
    }
    catch (CGUIStreamingException& exception)
    {
        if (exception.GetFileName().IsEmpty())
            exception.SetFileName(fileName);
        throw;
    }
}
} // namespace

Workspace::Workspace() : m_OpenStep(0), m_pLock(std::make_unique<ProjectLock>())
{
    m_pAnimationIDM = std::make_unique<AnimationIDManager>();
    m_pObjectIDM = std::make_unique<ObjectIDManager>();
    m_pImageIDM = std::make_unique<ImageIDManager>();
    m_pFontIDM = std::make_unique<FontIDManager>();
    m_pPropertyIDM = std::make_unique<PropertyIDManager>();
    m_pSoundIDM = std::make_unique<SoundIDManager>();
    m_pGenResIDM = std::make_unique<GeneralResourceIDManager>();
    m_pTextIDM = std::make_unique<TextIDManager>();
    m_pColorIDM = std::make_unique<ColorIDManager>();
    m_pDataPoolIDM = std::make_unique<DataPoolIDManager>();
    m_pDialogManager = std::make_unique<QEVDialogManager>();
    m_pHierarchyManager = std::make_unique<HierarchyManager>(m_pObjectIDM.get());
    m_pUndoManager = std::make_unique<UndoManager>(this);
    m_pControlsPackManager = std::make_unique<ControlsPackManager>();
    m_pMenuStateManager = std::make_unique<MenuStateManager>();
    m_pStateManager = std::make_unique<ChangeStateManager>(m_pMenuStateManager.get());
    m_pMenuStateManager->SetChangeState(m_pStateManager.get());
    m_pSettings = std::make_unique<WorkspaceSettings>(this);
}

Workspace::~Workspace()
{
    m_ProjectStateObservers.clear();
    if (m_pMenuStateManager != nullptr)
        m_pMenuStateManager->ClearEntries();
    m_pObjectIDM.reset();
    m_pImageIDM.reset();
    m_pFontIDM.reset();
    m_pPropertyIDM.reset();
    m_pSoundIDM.reset();
    m_pGenResIDM.reset();
    m_pTextIDM.reset();
    m_pColorIDM.reset();
    m_pDataPoolIDM.reset();
    m_pDialogManager.reset();
    m_pHierarchyManager.reset();
    m_pAnimationIDM.reset();
    m_pUndoManager.reset();
    m_pControlsPackManager.reset();
    m_pStateManager.reset();
    m_pMenuStateManager.reset();
    m_pSettings.reset();
}

// --- accessors ---------------------------------------------------------------

AnimationIDManager* Workspace::GetAnimationIDM() const
{
    return CheckedWorkspaceMember(m_pAnimationIDM, "Workspace::GetAnimationIDM");
}

ColorIDManager* Workspace::GetColorIDM() const
{
    return CheckedWorkspaceMember(m_pColorIDM, "Workspace::GetColorIDM");
}

ControlsPackManager* Workspace::GetControlsPackManager() const
{
    return CheckedWorkspaceMember(m_pControlsPackManager, "Workspace::GetControlsPackManager");
}

DataPoolIDManager* Workspace::GetDataPoolIDM() const
{
    return CheckedWorkspaceMember(m_pDataPoolIDM, "Workspace::GetDataPoolIDM");
}

QEVDialogManager* Workspace::GetDialogManager() const
{
    return CheckedWorkspaceMember(m_pDialogManager, "Workspace::GetDialogManager");
}

FontIDManager* Workspace::GetFontIDM() const
{
    return CheckedWorkspaceMember(m_pFontIDM, "Workspace::GetFontIDM");
}

GeneralResourceIDManager* Workspace::GetGenResIDM() const
{
    return CheckedWorkspaceMember(m_pGenResIDM, "Workspace::GetGenResIDM");
}

HierarchyManager* Workspace::GetHierarchyManager() const
{
    return CheckedWorkspaceMember(m_pHierarchyManager, "Workspace::GetHierarchyManager");
}

ImageIDManager* Workspace::GetImageIDM() const
{
    return CheckedWorkspaceMember(m_pImageIDM, "Workspace::GetImageIDM");
}

MenuStateManager* Workspace::GetMenuStateManager() const
{
    return CheckedWorkspaceMember(m_pMenuStateManager, "Workspace::GetMenuStateManager");
}

ObjectIDManager* Workspace::GetObjectIDM() const
{
    return CheckedWorkspaceMember(m_pObjectIDM, "Workspace::GetObjectIDM");
}

PropertyIDManager* Workspace::GetPropertyIDM() const
{
    return CheckedWorkspaceMember(m_pPropertyIDM, "Workspace::GetPropertyIDM");
}

WorkspaceSettings* Workspace::GetSettings() const
{
    return CheckedWorkspaceMember(m_pSettings, "Workspace::GetSettings");
}

SoundIDManager* Workspace::GetSoundIDM() const
{
    return CheckedWorkspaceMember(m_pSoundIDM, "Workspace::GetSoundIDM");
}

ChangeStateManager* Workspace::GetStateManager() const
{
    return CheckedWorkspaceMember(m_pStateManager, "Workspace::GetStateManager");
}

TextIDManager* Workspace::GetTextIDM() const
{
    return CheckedWorkspaceMember(m_pTextIDM, "Workspace::GetTextIDM");
}

UndoManager* Workspace::GetUndoManager() const
{
    return CheckedWorkspaceMember(m_pUndoManager, "Workspace::GetUndoManager");
}

IDManager* Workspace::GetIDManager(IDManagerKind_t kind) const
{
    switch (kind)
    {
    case KIND_FONT:
        return GetFontIDM();
    case KIND_IMAGE:
        return GetImageIDM();
    case KIND_OBJECT:
        return GetObjectIDM();
    case KIND_SOUND:
        return GetSoundIDM();
    case KIND_GENERAL_RESOURCE:
        return GetGenResIDM();
    case KIND_TEXT:
        return GetTextIDM();
    case KIND_PROPERTY:
        return GetPropertyIDM();
    case KIND_DATAPOOL:
        return GetDataPoolIDM();
    case KIND_COLOR:
        return GetColorIDM();
    case KIND_ANIMATION:
        return GetAnimationIDM();
    }
    LogError(Qo_String("Workspace::GetIDManager: NULL.\n"));
    throw CGUIException();
}

bool Workspace::ShowsCurrentDialogWhole() const
{
    const CGUIObject* pListed = GetDialogManager()->GetDialog(GetDialogListController()->GetCurrentDialogName());
    const EditedDialogView* pCanvas = EditedDialogView::Find();
    return pCanvas == nullptr || pListed == pCanvas->GetCurrentDialog();
}

void Workspace::KeepHierarchyAcrossRebuild()
{
    // A rebuild still to run already holds the state from before the change
    // that asked for it.
    HierarchyManager* pHierarchy = GetHierarchyManager();
    if (pHierarchy->IsRebuildPending())
        return;
    pHierarchy->RebuildHierarchy();
    pHierarchy->TriggerRebuild();
}

void Workspace::RecordDialogEdit(const CGUIObject* pObject)
{
    EditedDialogList* pList = EditedDialogList::Find();
    if (pList == nullptr)
        return;
    // Only an object of the shown dialog is an edit of the dialog; an object
    // outside it (an animation the animation window shows here) keeps its
    // own steps, and the dialog's state must not be taken meanwhile.
    const CGUIObject* pDialog = pList->GetCurrentDialog();
    if (pObject != pDialog && !CGUIObject::IsDescendantOf(pObject, pDialog))
        return;
    GetUndoManager()->AddUndoAction(new ModifyDialogAction());
}

void Workspace::FlushDialogsToMemFiles()
{
    QEVDialogManager* pDialogs = GetDialogManager();
    EditedDialogView* pCanvas = EditedDialogView::Find();
    CGUIObject* pListed = pDialogs->GetDialog(GetDialogListController()->GetCurrentDialogName());
    CGUIObject* pShown = pCanvas != nullptr ? pCanvas->GetCurrentDialog() : nullptr;
    // The dialog is written whole: while the canvas shows a part of it on its
    // own, the dialog itself stands there for the write.
    const bool bSwapped = pCanvas != nullptr && pListed != pShown;
    if (bSwapped)
        pCanvas->SetCurrentDialog(pListed, true);
    try
    {
        pDialogs->ForceUpdateDialogsToMemFile();
    }
    catch (...)
    {
        if (bSwapped)
            pCanvas->SetCurrentDialog(pShown, true);
        throw;
    }
    if (bSwapped)
        pCanvas->SetCurrentDialog(pShown, true);
}

Workspace* Workspace::GetOpenWorkspace()
{
    return dynamic_cast<Workspace*>(&ResourceProject::Get());
}

Workspace* Workspace::FindOpenWorkspace()
{
    return dynamic_cast<Workspace*>(ResourceProject::Find());
}

bool Workspace::ReplacesDuplicateFiles() const
{
    return GetSettings()->GetReplaceDuplicates();
}

IDManager* Workspace::ProjectObjectIDs() const
{
    return GetObjectIDM();
}

IDManager* Workspace::ProjectFontIDs() const
{
    return GetFontIDM();
}

void Workspace::TellIDManagerChange()
{
    GetStateManager()->OnIDManagerChange();
}

void Workspace::TellProjectModified()
{
    GetStateManager()->OnProjectModified();
}

Qo_String Workspace::ResourceFolder(int kind) const
{
    Qo_String folder;
    return GetPath(folder, kind, true);
}

Qo_Int32 Workspace::DefaultFontExportFormat() const
{
    return GetSettings()->GetActiveExportConfiguration().GetDefaultFontExportFormat();
}

Qo_Int32 Workspace::DefaultImageExportFormat() const
{
    return GetSettings()->GetActiveExportConfiguration().GetDefaultImageExportFormat();
}

// --- project folder and files ------------------------------------------------

bool Workspace::IsUninitialized() const
{
    return GetSettings()->GetWorkspaceName().IsEmpty() && m_ProjectFolder.IsEmpty();
}

const Qo_String& Workspace::GetPath(Qo_String& path, int kind, bool bWithSeparator) const
{
    path = Qo_String();
    switch (kind)
    {
    case WORKSPACE_OBJECT_HANDLES:
    case WORKSPACE_IMAGE_PROPERTIES:
    case WORKSPACE_FONT_PROPERTIES:
    case WORKSPACE_SOUND_PROPERTIES:
    case WORKSPACE_TEXT_PROPERTIES:
    case WORKSPACE_PROPERTIES:
    case WORKSPACE_GENERAL_RESOURCE_PROPERTIES:
    case WORKSPACE_DATA_POOL_PROPERTIES:
    case WORKSPACE_COLOR_PROPERTIES:
    case WORKSPACE_ANIMATION_PROPERTIES:
    case WORKSPACE_SETTINGS:
    case WORKSPACE_EXPORT_CONFIG:
        path = m_ProjectFolder + FileName(kind);
        break;
    case WORKSPACE_DIALOGS_FOLDER:
    case WORKSPACE_IMAGES_FOLDER:
    case WORKSPACE_FONTS_FOLDER:
    case WORKSPACE_SOUNDS_FOLDER:
    case WORKSPACE_PROJECT_FOLDER_21:
    case WORKSPACE_PROJECT_FOLDER_22:
    case WORKSPACE_OTHER_RESOURCES_FOLDER:
    case WORKSPACE_TEMP_FOLDER:
    case WORKSPACE_TEMP_EXPORT_FOLDER:
    case WORKSPACE_PROJECT_FOLDER_26:
        path = m_ProjectFolder + FileName(kind);
        if (bWithSeparator)
            path += Separator();
        break;
    default:
        break;
    }
    return path;
}

bool Workspace::WorkspaceExists(const Qo_String& folder, const Qo_String& name) const
{
    if (folder.IsEmpty() || name.IsEmpty() || !FileSysWrap()->IsDirectory(folder))
        return false;
    // Callers pass the folder with or without its trailing separator.
    const Qo_String fileName = name + WORKSPACE_FILE_NAMES[WORKSPACE_PROJECT_EXTENSION];
    return FileSysWrap()->IsFile(folder + fileName) || FileSysWrap()->IsFile(folder + Separator() + fileName);
}

bool Workspace::CopyWorkspaceFile(const Qo_String& sourceFolder, const Qo_String& fileName,
                                  const Qo_String& subFolder, const bool& bOverwrite)
{
    if (!FileSysWrap()->IsDirectory(sourceFolder))
    {
        LogError("Workspace::CopyWorkspaceFile: Source directory '" + sourceFolder + "' not found.\n");
        throw DirectoryNotFoundException(sourceFolder);
    }
    const Qo_String sourcePath = FileSysWrap()->AddTrailingSeparator(sourceFolder) + fileName;
    if (!FileSysWrap()->IsFile(sourcePath))
    {
        LogError("Workspace::CopyWorkspaceFile: Source file '" + sourcePath + "' not found or not a valid file.\n");
        throw FileNotFoundException(fileName);
    }
    const std::unique_ptr<CGUIDirectory> pProject =
        OpenWorkspaceProjectFolder(m_ProjectFolder, "Workspace::CopyWorkspaceFile");
    EnsureWorkspaceSubFolder(*pProject, m_ProjectFolder, subFolder, "Workspace::CopyWorkspaceFile", subFolder);
    const Qo_String targetFolder = m_ProjectFolder + subFolder + Separator();
    if (!bOverwrite && FileSysWrap()->Exists(targetFolder + fileName))
    {
        LogError("Workspace::CopyWorkspaceFile: File '" + fileName + "' already exists.\n");
        throw FileAlreadyExistsException(targetFolder + fileName);
    }
    if (!FileSysWrap()->CpFile(sourcePath, targetFolder, bOverwrite, GetSettings()->GetCopyIdenticalFiles()))
    {
        LogError("Workspace::CopyWorkspaceFile: Could not copy file '" + fileName + "' to directory '" +
                 m_ProjectFolder + subFolder + "'.\n");
        return false;
    }
    return true;
}

void Workspace::CreateFolders(const Qo_String& baseFolder, const Qo_String& name)
{
    if (baseFolder.IsEmpty() || name.IsEmpty())
    {
        LogError(Qo_String("Workspace::Create: Path or name is empty.\n"));
        throw InvalidArgumentException(Qo_String("Empty path or name."));
    }
    const std::unique_ptr<CGUIDirectory> pDirectory = OpenWorkspaceDirectory(baseFolder);
    if (!IsExistingDirectory(pDirectory))
    {
        LogError(Qo_String("Workspace::Create: Workspace base directory not found.\n"));
        throw DirectoryNotFoundException(baseFolder);
    }
    // One separator between the two whether or not the base folder ends in
    // one: the project folder's path is kept as it is built here.
    const Qo_String projectFolder =
        FileSysWrap()->AddTrailingSeparator(FileSysWrap()->MakePlatformPath(baseFolder)) + name;
    // A failure to create shows when the folder cannot be entered.
    if (!FileSysWrap()->Exists(baseFolder + name) && !FileSysWrap()->Exists(baseFolder + Separator() + name))
        pDirectory->CreateSubDir(name);
    if (!pDirectory->ChangeDir(projectFolder) || !IsExistingDirectory(pDirectory))
    {
        LogError(Qo_String("Workspace::Create: Could not change to workspace sub directory.\n"));
        throw DirectoryNotFoundException(projectFolder);
    }
    m_ProjectFolder = pDirectory->GetAbsolutePath() + Separator();
    GetSettings()->SetWorkspaceName(name);
}

// --- observers ---------------------------------------------------------------

void Workspace::AddProjectStateObserver(ProjectStateObserver* pObserver)
{
    if (pObserver != nullptr &&
        std::find(m_ProjectStateObservers.begin(), m_ProjectStateObservers.end(), pObserver) ==
            m_ProjectStateObservers.end())
        m_ProjectStateObservers.push_back(pObserver);
}

void Workspace::RemoveProjectStateObserver(ProjectStateObserver* pObserver)
{
    m_ProjectStateObservers.erase(
        std::remove(m_ProjectStateObservers.begin(), m_ProjectStateObservers.end(), pObserver),
        m_ProjectStateObservers.end());
}

void Workspace::NotifyProjectStateObservers()
{
    const bool bClosed = IsUninitialized();
    const WorkspaceSettings* pSettings = GetSettings();
    const bool bNeedsSave = pSettings->GetOlderVersion() || pSettings->GetDialogsRepaired();
    // By index: an observer may register another one while it is told.
    for (size_t i = 0; i < m_ProjectStateObservers.size(); ++i)
    {
        ProjectStateObserver* pObserver = m_ProjectStateObservers[i];
        if (bClosed)
            pObserver->OnProjectClosed();
        else
            pObserver->OnProjectOpened();
        if (bNeedsSave)
            pObserver->OnProjectModified();
        else
            pObserver->OnProjectUnmodified();
    }
}

void Workspace::ResetSettings()
{
    m_pSettings = std::make_unique<WorkspaceSettings>(this);
}

// --- scratch folders ---------------------------------------------------------

void Workspace::CreateTempExportFolder()
{
    if (IsUninitialized() || !HasProjectFolder())
        return;
    const Qo_String name = FileName(WORKSPACE_TEMP_EXPORT_FOLDER);
    RemoveOutsideTempExportFolder();
    const std::string projectFolder = SystemPath(m_ProjectFolder);
    // A disk without room takes no converted image either: the converters
    // then work elsewhere, as for a folder that may not be written.
    Qo_UInt64 available = 0;
    const bool bFull = Qo_GetAvailableDiskSpace(projectFolder.c_str(), available) &&
                       available < TEMP_EXPORT_ROOM_NEEDED;
    if (!bFull && Qo_IsWritableDirectory(projectFolder.c_str()))
    {
        CommonHelpers::CreateSubdir(m_ProjectFolder, name);
        m_TempExportPath = m_ProjectFolder + name;
    }
    else
    {
        // The converters write somewhere; without it the export would ship
        // the images unconverted.
        const Qo_String why = bFull ? Qo_String(" has no room left on its disk") : Qo_String(" is read-only");
        std::string folder;
        if (Qo_CreateTemporaryDirectory("qev_temp_export_", folder))
        {
            m_TempExportPath = Qo_String(folder.c_str(), 0, Qo_String::ENCODING_UTF8);
            m_bTempExportOutside = true;
            Registry()->GetTrace()->Log("INFO: ",
                                        "Workspace::CreateTempExportFolder: The project folder " + m_ProjectFolder +
                                            why + ": the export converts in " + m_TempExportPath + ".\n",
                                        "", "");
        }
        else
        {
            LogError("Workspace::CreateTempExportFolder: The project folder " + m_ProjectFolder + why +
                     " and no temporary folder could be made.\n");
            m_TempExportPath = m_ProjectFolder + name;
        }
    }
    ExportScratchFolder::Set(m_TempExportPath);
}

void Workspace::RemoveTempExportFolder()
{
    if (IsUninitialized() || !HasProjectFolder())
        return;
    if (m_bTempExportOutside)
    {
        RemoveOutsideTempExportFolder();
    }
    else
    {
        const Qo_String name = FileName(WORKSPACE_TEMP_EXPORT_FOLDER);
        const std::unique_ptr<CGUIDirectory> pProject = OpenWorkspaceDirectory(m_ProjectFolder);
        if (pProject != nullptr && pProject->FindEntry(name) != nullptr)
            pProject->RemoveSubDir(name, true);
    }
    m_TempExportPath = Qo_String();
    ExportScratchFolder::Set(Qo_String());
}

void Workspace::RemoveOutsideTempExportFolder()
{
    if (!m_bTempExportOutside)
        return;
    m_bTempExportOutside = false;
    const Qo_String parent = FileSysWrap()->GetDirectoryPart(m_TempExportPath);
    const Qo_String name = FileSysWrap()->GetFileName(m_TempExportPath);
    const std::unique_ptr<CGUIDirectory> pParent = OpenWorkspaceDirectory(parent);
    if (pParent != nullptr && pParent->FindEntry(name) != nullptr)
        pParent->RemoveSubDir(name, true);
}

void Workspace::PrepareTempFolder()
{
    // Without a project folder the listing would be the current directory's,
    // and its "temp" would be removed.
    if (!HasProjectFolder())
        return;
    const Qo_String name = FileName(WORKSPACE_TEMP_FOLDER);
    // A read-only project gets no "temp": the export does not need it, and a
    // simulation reports the folder it cannot write.
    if (!Qo_IsWritableDirectory(SystemPath(m_ProjectFolder).c_str()))
        return;
    const std::unique_ptr<CGUIDirectory> pProject = OpenWorkspaceDirectory(m_ProjectFolder);
    if (pProject == nullptr)
        return;
    const Qo_String path = m_ProjectFolder + name + Separator();
    if (pProject->FindEntry(name) != nullptr && pProject->RemoveSubDir(name, true))
    {
        const Qo_UInt32 uiStart = Qo_GetMilliseconds();
        while (FileSysWrap()->IsDirectory(path) && Qo_GetMilliseconds() - uiStart < TEMP_FOLDER_REMOVAL_WAIT_MS)
            Qo_Wait(TEMP_FOLDER_REMOVAL_POLL_MS, false);
    }
    if (!FileSysWrap()->IsDirectory(path))
        pProject->CreateSubDir(name);
}

// --- memory files ----------------------------------------------------------

MemFile* Workspace::GetMemFile(int kind) const
{
    const auto it = m_MemFiles.find(kind);
    return it != m_MemFiles.end() ? it->second.get() : nullptr;
}

bool Workspace::CreateMemFile(int kind, const Qo_String& path, bool bRead)
{
    auto pFile = std::make_unique<MemFile>(path);
    const bool bLoaded = bRead && pFile->ReadFromDisk(path);
    m_MemFiles[kind] = std::move(pFile);
    return bLoaded;
}

bool Workspace::WasRead(int kind) const
{
    const MemFile* pFile = GetMemFile(kind);
    return pFile != nullptr && pFile->IsLoaded();
}

// --- create ------------------------------------------------------------------

void Workspace::Create(const Qo_String& baseFolder, const Qo_String& name)
{
    if (!IsUninitialized())
    {
        LogError(Qo_String("Workspace::Create: Workspace not empty.\n"));
        throw WorkspaceNotEmptyException();
    }
    try
    {
        ResetSettings();
        CreateFolders(baseFolder, name);
        MarkNewProjectFolder();
        for (int kind : PROJECT_MEM_FILE_KINDS)
            CreateMemFile(kind, MemFilePath(kind), false);
        GetDialogManager()->CreateListMemFile(m_ProjectFolder, name + WORKSPACE_FILE_NAMES[WORKSPACE_DIALOG_LIST]);
        GetSettings()->GetActiveExportConfiguration().SynchronizeSets(true, Qo_String(), Qo_String());
        Save(Qo_String(), Qo_String());
        GetUndoManager()->SetRecording(true);
        WindowTitle::Update();
        ModelUserSettings::GetInstance()->AddRecentProject(m_ProjectFolder, name);
        // The user made it: it brings no program code that came from
        // elsewhere.
        SetProjectFolderTrustAnswer(true);
        NotifyProjectStateObservers();
    }
    catch (const TerminationRequestedException&)
    {
        // No failure of the folders: the run that makes the project stops.
        throw;
    }
    catch (...)
    {
        LogError(Qo_String("Workspace::Create: Could not create workspace-folders.\n"));
        throw WorkspaceNotInitializedException();
    }
}

// --- save ------------------------------------------------------------------

Qo_String Workspace::MemFilePath(int kind) const
{
    const Qo_String name = GetSettings()->GetWorkspaceName();
    if (kind == WORKSPACE_SETTINGS)
        return m_ProjectFolder + name + WORKSPACE_FILE_NAMES[WORKSPACE_PROJECT_EXTENSION];
    if (kind == WORKSPACE_DATA)
        return m_ProjectFolder + name + WORKSPACE_FILE_NAMES[WORKSPACE_DATA];
    Qo_String path;
    return GetPath(path, kind, true);
}

void Workspace::WriteToMemFiles()
{
    try
    {
        WriteToMemFilesReported();
    }
    catch (const WorkspaceNotInitializedException&)
    {
        throw;
    }
    catch (...)
    {
        // Its box is queued; the memory files keep what was written.
    }
}

void Workspace::WriteToMemFilesReported()
{
    if (IsUninitialized())
        throw WorkspaceNotInitializedException();
    // The current writer while it lives: references are written as names.
    WorkspaceStreamWriterXML writer;
    try
    {
        for (const SavedIDFile_t& idFile : SAVED_ID_FILES)
            if (MemFile* pFile = GetMemFile(idFile.kind))
                GetIDManager(ID_FILE_MANAGERS[idFile.kind])->WriteIDs(pFile, Qo_String(idFile.rootTag), Header());
        if (MemFile* pFile = GetMemFile(WORKSPACE_DATA))
            WriteDataFile(*pFile);
        FlushDialogsToMemFiles();
    }
    catch (...)
    {
        QueueSaveFailureBox(false);
        throw;
    }
}

void Workspace::Save(const Qo_String& folder, const Qo_String& name)
{
    // Begun while the system asks the editor to end, the save would only be
    // stopped at its first dialog.
    try
    {
        TerminationRequestedException::ThrowIfRequested();
    }
    catch (...)
    {
        QueueSaveFailureBox(true);
        throw;
    }
    // What is saved is what the designer set: a preview ends first.
    DesignPreview::End();
    // A model that could not stream itself would leave a cut-off file: then
    // nothing is written, and the project still needs its save.
    WriteToMemFilesReported();
    if (!folder.IsEmpty() && !name.IsEmpty() && !MaySaveInto(folder, name))
        throw FileNotWritableException(
            FileSysWrap()->AddTrailingSeparator(FileSysWrap()->MakePlatformPath(folder)) + name);
    if ((folder.IsEmpty() || name.IsEmpty()) && !MaySaveInPlace())
    {
        const MemFile* pSettings = GetMemFile(WORKSPACE_SETTINGS);
        const std::vector<MemFile*> changed = FilesChangedOnDisk();
        throw FileNotWritableException(!changed.empty() ? changed.front()->GetName()
                                       : pSettings != nullptr ? pSettings->GetName()
                                                              : m_ProjectFolder);
    }
    try
    {
        WriteProjectFiles(folder, name);
    }
    catch (...)
    {
        QueueSaveFailureBox(true);
        throw;
    }
}

void Workspace::MoveToFolder(const Qo_String& baseFolder, const Qo_String& name)
{
    CreateFolders(baseFolder, name);
    // A general-resource file read from its old name takes the new one here.
    for (int kind : PROJECT_MEM_FILE_KINDS)
        if (MemFile* pFile = GetMemFile(kind))
            pFile->SetName(MemFilePath(kind));
    // The resource folders are not copied: whoever moves the project decides
    // what comes along.
    GetDialogManager()->SetFileNames(m_ProjectFolder, name + WORKSPACE_FILE_NAMES[WORKSPACE_DIALOG_LIST]);
}

void Workspace::WriteProjectFiles(const Qo_String& baseFolder, const Qo_String& name)
{
    if (!baseFolder.IsEmpty() && !name.IsEmpty())
    {
        MoveToFolder(baseFolder, name);
        MarkNewProjectFolder();
    }
    SettleCutOffSave(m_ProjectFolder);
    // Every changed file is written beside its place first, then all are put
    // in place together: a save cut off at any moment leaves the old project
    // or, at the next open, the new one, never a mix.
    ProjectSaveJournal save(m_ProjectFolder);
    const auto writeToDisk = [this](int kind) {
        if (MemFile* pFile = GetMemFile(kind))
            CommonHelpers::WriteToDisk(*pFile, pFile->GetName());
    };
    for (int kind = WORKSPACE_OBJECT_HANDLES; kind <= WORKSPACE_ANIMATION_PROPERTIES; ++kind)
        writeToDisk(kind);

    CGUIStreamWriterXML writer;
    if (MemFile* pFile = GetMemFile(WORKSPACE_EXPORT_CONFIG))
    {
        // A file that was never read has no path of its own yet.
        if (!pFile->IsLoaded())
            pFile->SetName(MemFilePath(WORKSPACE_EXPORT_CONFIG));
        GetSettings()->WriteExportConfigurations(pFile);
        writer.SetStreamingFile(nullptr);
        writeToDisk(WORKSPACE_EXPORT_CONFIG);
    }
    if (MemFile* pFile = GetMemFile(WORKSPACE_SETTINGS))
    {
        pFile->Rewind();
        writer.SetStreamingFile(pFile);
        writer.WriteCommentTag(Header());
        GetSettings()->WriteToStream(false);
        writer.SetStreamingFile(nullptr);
        writeToDisk(WORKSPACE_SETTINGS);
    }
    writeToDisk(WORKSPACE_DATA);

    const std::unique_ptr<CGUIDirectory> pProject = OpenWorkspaceProjectFolder(m_ProjectFolder, "Workspace::Save");
    Qo_String dialogsFolder;
    EnsureWorkspaceSubFolder(*pProject, m_ProjectFolder, FileName(WORKSPACE_DIALOGS_FOLDER), "Workspace::Save",
                             GetPath(dialogsFolder, WORKSPACE_DIALOGS_FOLDER, true));
    GetDialogManager()->SaveDialogs();
    save.Commit();
    NoteSavedFiles();

    GetSettings()->SetOlderVersion(false);
    NotifyProjectStateObservers();
    GetUndoManager()->SetSavePoint();
}

// --- open --------------------------------------------------------------------

ProgressReport* Workspace::FindProgressDialog()
{
    return ProgressReport::Find();
}

EditedDialogList* Workspace::GetDialogListController()
{
    if (EditedDialogList* pController = EditedDialogList::Find())
        return pController;
    LogError(Qo_String("MyGUI::GetQEVController: NULL.\n"));
    throw CGUIException();
}

bool Workspace::Open(const Qo_String& folder, const Qo_String& name, bool bWriteBack)
{
    WorkspaceStreamReaderXML reader;
    ProgressReport* pProgress = FindProgressDialog();
    if (pProgress == nullptr)
        return false;
    if (pProgress->IsCancelled() && pProgress->IsHidden())
    {
        Close(false);
        EndOpen(pProgress);
        return false;
    }
    bool bAgain = false;
    try
    {
        bAgain = RunOpenStep(*pProgress, folder, name, bWriteBack);
    }
    catch (const FileException& e)
    {
        Close(false);
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, e.GetDescription(),
                             e.GetFileName() + "\n \n" + Text(TEXT_NOT_OPENED));
    }
    catch (const CGUIStreamingException& e)
    {
        Close(false);
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Qo_String("Error in streaming file"), e.GetDescription());
    }
    catch (...)
    {
        Close(false);
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Text(TEXT_GENERIC_TITLE), Text(TEXT_NOT_OPENED));
    }
    if (bAgain)
        return true;
    EndOpen(pProgress);
    return false;
}

void Workspace::EndOpen(ProgressReport* pProgress)
{
    GetStateManager()->SetOpening(false);
    pProgress->Hide();
    NotifyProjectStateObservers();
    m_OpenStep = 0;
}

Qo_String Workspace::ReadProjectFiles(const Qo_String& name)
{
    Qo_String path;
    const Qo_String settings = m_ProjectFolder + name + WORKSPACE_FILE_NAMES[WORKSPACE_PROJECT_EXTENSION];
    Qo_String missing = CreateMemFile(WORKSPACE_SETTINGS, settings, true) ? Qo_String() : settings;
    CreateMemFile(WORKSPACE_DATA, m_ProjectFolder + name + WORKSPACE_FILE_NAMES[WORKSPACE_DATA], true);
    for (int kind : {0, 1, 2, 3, 4, 5, 8, 9})
    {
        const bool bRead = CreateMemFile(kind, GetPath(path, kind, true), true);
        if (kind <= WORKSPACE_TEXT_PROPERTIES && !bRead && missing.IsEmpty())
            missing = path;
    }
    if (!CreateMemFile(WORKSPACE_GENERAL_RESOURCE_PROPERTIES,
                       GetPath(path, WORKSPACE_GENERAL_RESOURCE_PROPERTIES, true), true))
        CreateMemFile(WORKSPACE_GENERAL_RESOURCE_PROPERTIES, m_ProjectFolder + OLD_GENERAL_RESOURCE_FILE, true);
    CreateMemFile(WORKSPACE_DATA_POOL_PROPERTIES, GetPath(path, WORKSPACE_DATA_POOL_PROPERTIES, true), false);
    CreateMemFile(WORKSPACE_EXPORT_CONFIG, GetPath(path, WORKSPACE_EXPORT_CONFIG, true), true);
    return missing;
}

void Workspace::ReadIDFile(int kind, const char* rootTag)
{
    if (WasRead(kind))
        GetIDManager(ID_FILE_MANAGERS[kind])->ReadIDs(GetMemFile(kind), Qo_String(rootTag), Header());
}

bool Workspace::RunOpenStep(ProgressReport& progress, const Qo_String& folder, const Qo_String& name,
                            bool bWriteBack)
{
    // The two-phase steps: their text, then their work, which may first
    // wait for what it needs (each call it waits is one more call at the
    // same step, counted on the progress bar only once).
    struct TwoPhaseStep_t
    {
        int step;
        int textID;
        bool (Workspace::*ready)();
    };
    static constexpr TwoPhaseStep_t TWO_PHASE_STEPS[] = {
        {3, 849, &Workspace::SettleProjectLock}, {4, 850, nullptr}, {5, 851, nullptr}, {6, 852, nullptr},
        {7, 853, nullptr},  {8, 854, nullptr},  {9, 855, nullptr},  {10, 856, nullptr},
        {11, 857, nullptr}, {12, 858, nullptr}, {13, 867, nullptr}, {14, 859, &Workspace::SettleProjectFolderTrust},
        {16, 861, nullptr}};
    for (const TwoPhaseStep_t& twoPhase : TWO_PHASE_STEPS)
    {
        if (twoPhase.step != m_OpenStep)
            continue;
        if (m_bStepText)
        {
            progress.SetStepText(Text(twoPhase.textID));
            m_bStepText = false;
            return true;
        }
        if (twoPhase.ready != nullptr && !(this->*twoPhase.ready)())
            return true;
        // The answer of a question declined the open.
        if (m_bOpenDeclined)
        {
            m_bOpenDeclined = false;
            Close(false);
            return false;
        }
        progress.Step();
        break;
    }

    switch (m_OpenStep)
    {
    case 0:
        m_bStepText = true;
        if (folder.IsEmpty() || name.IsEmpty())
            throw InvalidArgumentException(Qo_String("Empty path or name."));
        progress.Show(Text(TEXT_OPEN_TITLE), Text(TEXT_OPEN_TEXT), Text(TEXT_OPEN_TEXT), FIRST_OPEN_STEPS, true);
        progress.SetStepText(Text(846));
        Close(bWriteBack);
        GetUndoManager()->SetRecording(false);
        GetStateManager()->SetOpening(true);
        m_OpenStep = 1;
        return true;
    case 1:
    {
        m_ProjectFolder = FileSysWrap()->AddTrailingSeparator(FileSysWrap()->MakePlatformPath(folder));
        GetSettings()->SetWorkspaceName(name);
        SettleCutOffSave(m_ProjectFolder);
        const Qo_String missing = ReadProjectFiles(name);
        if (!missing.IsEmpty())
        {
            LogError("Workspace::Open: The project file " + missing + " could not be read.\n");
            Close(false);
            MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Text(TEXT_GENERIC_TITLE),
                                 missing + "\n \n" + Text(TEXT_NOT_OPENED));
            return false;
        }
        m_OpenStep = 2;
        const unsigned uiDialogs =
            GetDialogListController()->LoadDialogs(m_ProjectFolder, name + WORKSPACE_FILE_NAMES[WORKSPACE_DIALOG_LIST]);
        progress.Show(Text(TEXT_OPEN_TITLE), Text(TEXT_OPEN_TEXT), Text(TEXT_OPEN_TEXT), uiDialogs + FIXED_OPEN_STEPS,
                      true);
        progress.SetStepText(Text(847));
        return true;
    }
    case 2:
        progress.SetStepText(Text(848));
        progress.Step();
        m_OpenStep = 3;
        return true;
    case 3:
        ReadIDFile(WORKSPACE_OBJECT_HANDLES, "ObjectHandles");
        break;
    case 4:
        ReadIDFile(WORKSPACE_IMAGE_PROPERTIES, "ImageProperties");
        break;
    case 5:
        ReadIDFile(WORKSPACE_FONT_PROPERTIES, "FontProperties");
        break;
    case 6:
        ReadIDFile(WORKSPACE_SOUND_PROPERTIES, "SoundProperties");
        break;
    case 7:
        ReadIDFile(WORKSPACE_TEXT_PROPERTIES, "TextProperties");
        break;
    case 8:
        ReadIDFile(WORKSPACE_ANIMATION_PROPERTIES, "AnimationProperties");
        break;
    case 9:
        try
        {
            ReadIDFile(WORKSPACE_GENERAL_RESOURCE_PROPERTIES, "GeneralResourceProperties");
        }
        catch (const CGUIStreamingException&)
        {
            // Older projects name the root after the file's old name.
            ReadIDFile(WORKSPACE_GENERAL_RESOURCE_PROPERTIES, "OtherResourceProperties");
        }
        break;
    case 10:
        ReadIDFile(WORKSPACE_PROPERTIES, "Properties");
        ReadIDFile(WORKSPACE_COLOR_PROPERTIES, "ColorProperties");
        break;
    case 11:
        try
        {
            GetMemFile(WORKSPACE_DATA_POOL_PROPERTIES)->ReadFromDisk(GetMemFile(WORKSPACE_DATA_POOL_PROPERTIES)->GetName());
        }
        catch (...)
        {
            // A data-pool file that cannot be read leaves the data-pool IDs empty.
        }
        ReadIDFile(WORKSPACE_DATA_POOL_PROPERTIES, "DataPoolProperties");
        break;
    case 12:
    {
        MemFile& settings = *GetMemFile(WORKSPACE_SETTINGS);
        ReadNamingFailures(settings.GetName(), [&] { ReadSettings(settings); });
        if (WasRead(WORKSPACE_DATA))
        {
            MemFile& data = *GetMemFile(WORKSPACE_DATA);
            ReadNamingFailures(data.GetName(), [&] { ReadDataFile(data); });
        }
        if (WasRead(WORKSPACE_EXPORT_CONFIG))
        {
            MemFile* pConfigurations = GetMemFile(WORKSPACE_EXPORT_CONFIG);
            ReadNamingFailures(pConfigurations->GetName(),
                               [&] { GetSettings()->ReadExportConfigurations(pConfigurations); });
        }
        break;
    }
    case 13:
        SelectStoredSets();
        break;
    case 14:
        // Custom extensions are program code that runs inside the editor:
        // they are loaded only from a folder the user trusts.
        if (IsProjectFolderTrusted())
        {
            if (CustomExtensions* pExtensions = CustomExtensions::Find())
                pExtensions->LoadCustomExtensions(m_ProjectFolder);
        }
        else
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
                Qo_String("INFO: "),
                "Workspace::Open: The custom extensions of '" + m_ProjectFolder + "' are not loaded.\n", Qo_String(),
                Qo_String());
        break;
    case 15:
    {
        Qo_String loading;
        EditedDialogList* pController = GetDialogListController();
        if (!pController->LoadNextDialog(loading))
        {
            progress.Step();
            progress.SetStepText(Text(TEXT_LOADING_DIALOG) + loading);
            return true;
        }
        WorkspaceSettings* pSettings = GetSettings();
        Qo_String start = pSettings->GetActiveExportConfiguration().GetStartDialog();
        const std::vector<Qo_String>& names = GetDialogManager()->GetDialogNames();
        if (start.IsEmpty() && !names.empty())
            start = names.front();
        pSettings->StoreActiveDialog(start);
        if (!pSettings->GetActiveDialog().IsEmpty())
        {
            pController->ShowDialog(pSettings->GetActiveDialog());
            pController->SetStartDialog(pSettings->GetActiveDialog());
            // The history's first snapshot of the dialog is taken once, by
            // the next step: of a large dialog it costs as much as its load.
            GetUndoManager()->ClearUndoList(true);
        }
        NotifyProjectStateObservers();
        // A dialog file that gave no dialog is kept as it is and saved back
        // unchanged: nothing was repaired, and the project needs no save for
        // it.
        GetDialogManager()->UpdateAllPreviews();
        m_OpenStep = 16;
        return true;
    }
    case 16:
    {
        ReportSkippedDialogs();
        GetUndoManager()->ClearUndoList(true);
        GetUndoManager()->StoreDialogState();
        WindowTitle::Update();
        ModelUserSettings::GetInstance()->AddRecentProject(m_ProjectFolder, name);
        NotifyProjectStateObservers();
        GetDialogManager()->UpdateAllPreviews();
        m_OpenStep = 17;
        ExportConfiguration& config = GetSettings()->GetActiveExportConfiguration();
        if (GetSettings()->GetOlderVersion())
        {
            config.SynchronizeSets(true, Qo_String(), Qo_String());
            MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String("Project Warning"), Text(TEXT_OLDER_VERSION));
        }
        else
            config.SynchronizeSets(false, Qo_String(), Qo_String());
        GetSettings()->HoldFileValues();
        GetUndoManager()->SetRecording(true);
        RefreshResourceDialogs();
        if (CGUI* pApplication = CGUI::GetInstance())
            pApplication->InvalidateArea();
        return false;
    }
    default:
        // No step of that number: the open ends.
        return false;
    }
    // The work phase of a two-phase step moves on.
    ++m_OpenStep;
    m_bStepText = true;
    return true;
}

bool Workspace::SettleProjectFolderTrust()
{
    ModelUserSettings* pUser = ModelUserSettings::GetInstance();
    if (m_pTrustQuestion)
    {
        // The answer comes when the user has ended the box.
        if (!m_pTrustQuestion->IsAnswered())
            return false;
        const int iChosen = m_pTrustQuestion->GetChosenButton();
        m_pTrustQuestion.Reset();
        // A box closed without an answer, or seen by nobody, trusts nothing
        // this time and asks again at the next open.
        if (iChosen == TRUST_BUTTON || iChosen == DISTRUST_BUTTON)
            pUser->SetProjectFolderTrust(ProjectFolderTrustKey(), iChosen == TRUST_BUTTON);
        return true;
    }
    bool bTrusted = false;
    const Qo_String folder = ProjectFolderTrustKey();
    // A question nobody can see would keep the open waiting for ever.
    if (m_bTrustFromCommandLine || pUser->FindProjectFolderTrust(folder, bTrusted) || !MessageBoxCmd::CanAsk())
        return true;
    // The folder as the answer is kept: the user sees which one it is for.
    m_pTrustQuestion.Reset(new MessageBoxCmd(
        MessageBoxCmd::WARNING_ICON, TEXT_TRUST_TITLE, Text(TEXT_TRUST_MESSAGE) + "\n \n" + folder,
        {MessageBoxCmd::Button_t{TEXT_TRUST_BUTTON, NSmartPtr::SharedPtr<CGUICommand>()},
         MessageBoxCmd::Button_t{TEXT_DISTRUST_BUTTON, NSmartPtr::SharedPtr<CGUICommand>()}}));
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pTrustQuestion);
    return false;
}

Qo_String Workspace::ProjectFolderTrustKey() const
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    Qo_String absolute;
    Qo_String normalised;
    // A relative folder is the folder it names from here, as the loading
    // of its extensions reads it.
    if (!pFiles->MakeAbsolutePath(m_ProjectFolder, absolute) || !pFiles->NormalizePath(absolute, normalised))
        return m_ProjectFolder;
    return pFiles->AddTrailingSeparator(normalised);
}

bool Workspace::IsProjectFolderTrusted() const
{
    if (m_bTrustFromCommandLine)
        return m_bCommandLineTrust;
    bool bTrusted = false;
    return HasProjectFolder() && ModelUserSettings::HasInstance() &&
           ModelUserSettings::GetInstance()->FindProjectFolderTrust(ProjectFolderTrustKey(), bTrusted) && bTrusted;
}

void Workspace::SetProjectFolderTrusted(bool bTrusted)
{
    m_bTrustFromCommandLine = true;
    m_bCommandLineTrust = bTrusted;
}

void Workspace::SetProjectFolderTrustAnswer(bool bTrusted)
{
    if (HasProjectFolder() && ModelUserSettings::HasInstance())
        ModelUserSettings::GetInstance()->SetProjectFolderTrust(ProjectFolderTrustKey(), bTrusted);
}

bool Workspace::FindProjectFolderTrustAnswer(bool& bTrusted) const
{
    return HasProjectFolder() && ModelUserSettings::HasInstance() &&
           ModelUserSettings::GetInstance()->FindProjectFolderTrust(ProjectFolderTrustKey(), bTrusted);
}

// --- close -------------------------------------------------------------------

void Workspace::Close(bool bWriteBack)
{
    if (bWriteBack)
        FlushDialogsToMemFiles();
    EditedDialogList* pController = GetDialogListController();
    const Qo_String current = pController->GetCurrentDialogName();
    if (!current.IsEmpty() && GetDialogManager()->GetDialog(current) != nullptr)
        pController->CloseCurrentDialog();
    for (IDManagerKind_t kind : {KIND_OBJECT, KIND_IMAGE, KIND_FONT, KIND_SOUND, KIND_GENERAL_RESOURCE, KIND_TEXT,
                                 KIND_DATAPOOL, KIND_PROPERTY, KIND_ANIMATION})
        GetIDManager(kind)->Reset();
    // Colours too, so that none leak into the next project.
    GetColorIDM()->Reset();
    RefreshResourceDialogs();
    pController->Reset();
    GetHierarchyManager()->Clear();
    m_ProjectFolder = Qo_String();
    ResetSettings();
    m_MemFiles.clear();
    // What was decoded of the project's images is not to be given to the next project.
    if (Registry()->HasImageLoader())
        Registry()->GetImageLoader()->DropDecodedImages();
    NotifyProjectStateObservers();
    WindowTitle::Update();
    // The project's animations point into its dialogs, which are gone.
    if (Registry()->HasAnimationHandler())
        Registry()->GetAnimationHandler()->DeleteAll();
    m_OpenStep = 0;
    // An answer that comes after the open ended belongs to no open.
    m_pTrustQuestion.Reset();
    m_pLockQuestion.Reset();
    m_pLock->Release();
    m_bReadOnly = false;
    GetStateManager()->SetOpening(false);
    if (CustomExtensions* pExtensions = CustomExtensions::Find())
        pExtensions->UnloadCustomExtensions();
    if (ProjectViews* pViews = ProjectViews::Find())
        pViews->CloseCanvas();
}

// --- settings and data file --------------------------------------------------

void Workspace::ReadSettings(MemFile& file)
{
    // The name the open was given stands until the file gives its own.
    const Qo_String name = GetSettings()->GetWorkspaceName();
    ResetSettings();
    GetSettings()->SetWorkspaceName(name);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    file.Rewind();
    pReader->SetStreamingFile(&file);
    try
    {
        pReader->DeleteCommentTag(Header());
        if (ProgressReport* pProgress = FindProgressDialog())
        {
            pProgress->Step();
            pProgress->SetStepText(Text(TEXT_READING_SETTINGS));
        }
        GetSettings()->ReadFromStream();
    }
    catch (...)
    {
        pReader->ClearStreamingFile();
        throw;
    }
    pReader->ClearStreamingFile();
}

void Workspace::ReadDataFile(MemFile& file)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    file.Rewind();
    pReader->SetStreamingFile(&file);
    try
    {
        pReader->DeleteCommentTag(Header());
        pReader->DeleteCommentTag("Data");
        const Qo_UInt32 uiVersion = static_cast<Qo_UInt32>(pReader->ReadStreamingFileHeader());
        if (uiVersion > static_cast<Qo_UInt32>(DATA_FILE_VERSION))
            LogError("Workspace::ReadSettings: Incompatible file version. Current version: " +
                     Qo_String(DATA_FILE_VERSION) + ", read version: " + Qo_String(uiVersion) + ".\n");
        pReader->DeleteCommentTag("Objects");
        const Qo_UInt32 uiObjects = pReader->ReadUInt("ObjectCount");
        m_ObjectData.clear();
        // Each object is read before it is kept: a count beyond the file
        // ends in the reader's refusal, not in a large table.
        for (Qo_UInt32 i = 0; i < uiObjects; ++i)
        {
            const UUID_t uuid = pReader->ReadUUID("UUID");
            const Qo_UInt32 uiEntries = pReader->ReadUInt("DataCount");
            ObjectData_t entries;
            for (Qo_UInt32 j = 0; j < uiEntries; ++j)
            {
                const Qo_String dataName = pReader->ReadString("DataName");
                const std::unique_ptr<char[]> pName(dataName.ToLatin1Copy());
                CGUIValue value;
                value.ReadFromStream();
                entries[pName ? pName.get() : ""] = value;
            }
            m_ObjectData[uuid] = std::move(entries);
        }
        pReader->DeleteCommentTag("/Objects");
        pReader->DeleteCommentTag("/Data");
    }
    catch (...)
    {
        pReader->ClearStreamingFile();
        throw;
    }
    pReader->ClearStreamingFile();
}

void Workspace::WriteDataFile(MemFile& file)
{
    file.Rewind();
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->SetStreamingFile(&file);
    pWriter->WriteCommentTag(Header());
    pWriter->WriteCommentTag("Data");
    pWriter->WriteStreamingFileHeader(DATA_FILE_VERSION);
    pWriter->WriteCommentTag("Objects");
    const QEVDialogManager* pDialogs = GetDialogManager();
    std::vector<const std::pair<const UUID_t, ObjectData_t>*> written;
    for (const auto& entry : m_ObjectData)
        if (!entry.second.empty() && pDialogs->ContainsObjectWithUUID(entry.first))
            written.push_back(&entry);
    pWriter->WriteUInt(static_cast<Qo_UInt32>(written.size()), "ObjectCount");
    for (const auto* pEntry : written)
    {
        pWriter->WriteUUID(pEntry->first, "UUID");
        pWriter->WriteUInt(static_cast<Qo_UInt32>(pEntry->second.size()), "DataCount");
        for (const auto& data : pEntry->second)
        {
            pWriter->WriteString(Qo_String(data.first.c_str()), "DataName");
            CGUIValue value = data.second;
            value.WriteToStream(false);
        }
    }
    pWriter->WriteCommentTag("/Objects");
    pWriter->WriteCommentTag("/Data");
    pWriter->SetStreamingFile(nullptr);
}

bool Workspace::UUIDLess::operator()(const UUID_t& left, const UUID_t& right) const
{
    if (left.data1 != right.data1)
        return left.data1 < right.data1;
    if (left.data2 != right.data2)
        return left.data2 < right.data2;
    if (left.data3 != right.data3)
        return left.data3 < right.data3;
    if (left.data4 != right.data4)
        return left.data4 < right.data4;
    return std::lexicographical_compare(std::begin(left.data5), std::end(left.data5), std::begin(right.data5),
                                        std::end(right.data5));
}

bool Workspace::IsObjectLocked(const CGUIObject* pObject, bool bWithAncestors) const
{
    for (const CGUIObject* pCurrent = pObject; pCurrent != nullptr; pCurrent = pCurrent->GetParent())
    {
        const auto it = m_ObjectData.find(pCurrent->GetUUID());
        if (it != m_ObjectData.end())
        {
            const auto lock = it->second.find(LOCK_DATA_NAME);
            if (lock != it->second.end() && lock->second.ToBool())
                return true;
        }
        if (!bWithAncestors)
            break;
    }
    return false;
}

void Workspace::SetObjectLocked(const UUID_t& uuid, bool bLocked)
{
    ObjectData_t& entries = m_ObjectData[uuid];
    if (bLocked)
        entries[LOCK_DATA_NAME] = CGUIValue(true);
    else
        entries.erase(LOCK_DATA_NAME);
}

// --- sets and resource windows ---------------------------------------------------

void Workspace::SelectStoredSets()
{
    // Reading an ID file leaves its manager's sets unselected: the stored
    // selection makes each set active and hands its resources to the
    // framework. A name that no set has throws after its log line.
    WorkspaceSettings* pSettings = GetSettings();
    GetImageIDM()->SelectSet(pSettings->GetActiveImageSet());
    GetFontIDM()->SelectSet(pSettings->GetActiveFontSet());
    TextIDManager* pTexts = GetTextIDM();
    pTexts->SetReferenceLanguage(pSettings->GetActiveTextRefLanguageSet());
    pTexts->SetActiveFont(TextIDManager::LANGUAGE_PRIMARY, Qo_String("FNT_DEFAULT"));
    pTexts->SetActiveFont(TextIDManager::LANGUAGE_REFERENCE, Qo_String("FNT_DEFAULT"));
    pTexts->SelectSet(pSettings->GetActiveTextLanguageSet());
    GetSoundIDM()->SelectSet(pSettings->GetActiveSoundSet());
    GetGenResIDM()->SelectSet(pSettings->GetActiveGenResSet());
    GetPropertyIDM()->SelectSet(pSettings->GetActivePropertySet());
}

void Workspace::ReportSkippedDialogs()
{
    if (!ModelUserSettings::GetInstance()->GetSkipCorruptedData())
        return;
    QEVDialogManager* pDialogs = GetDialogManager();
    Qo_String names;
    bool bAny = false;
    for (const Qo_String& dialog : pDialogs->GetDialogNames())
    {
        if (!pDialogs->HasSkippedData(dialog))
            continue;
        names += "\n - " + dialog;
        bAny = true;
        GetSettings()->SetDialogsRepaired(true);
    }
    if (bAny)
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, Text(TEXT_SKIPPED_TITLE), Text(TEXT_SKIPPED_MESSAGE) + names);
}

void Workspace::RefreshResourceDialogs()
{
    if (ProjectViews* pViews = ProjectViews::Find())
        pViews->RefreshResourceDialogs();
}

} // namespace qev
