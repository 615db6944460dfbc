/*
 * Owns the managers of one project and looks after its folder on disk. The constructor makes all
 * the managers, the accessors lend them out as plain pointers, and the destructor takes them down
 * in a fixed order. CreateFolders enters the project folder and records its path and name; path
 * building, file copying and the scratch folders all start from that recorded path, which ends in
 * a separator. Most failures are written to the trace and then thrown as exceptions. Observers
 * learn from NotifyProjectStateObservers whether a project is open and whether it needs saving.
 */
#include "Workspace.h"

#include "AnimationIDManager.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDirectory.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "ChangeStateManager.h"
#include "ColorIDManager.h"
#include "CommonHelpers.h"
#include "ControlsPackManager.h"
#include "DataPoolIDManager.h"
#include "DirectoryNotFoundException.h"
#include "FileAlreadyExistsException.h"
#include "FileException.h"
#include "FileNotFoundException.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "HierarchyManager.h"
#include "ImageIDManager.h"
#include "InvalidArgumentException.h"
#include "MenuStateManager.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "ProjectStateObserver.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "QEVFixedNames.h"
#include "ResourceConverter.h"
#include "Qo_Clock.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "UndoManager.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace qev
{

namespace
{
// The removal of the scratch folder is given time to finish before the
// folder is made again.
constexpr unsigned TEMP_FOLDER_REMOVAL_WAIT_MS = 500;

// Writes the message as it stands, so callers end it with their own line break.
void LogError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}

CGUIFileSysWrapWin* FileSystem()
{
    return CGUIFileSysWrapWin::GetInstance();
}

Qo_String Separator()
{
    return FileSystem()->GetPathSeparator();
}

// The unique_ptr takes over the directory object that NewDirectory returns, so each caller has its
// own and can change its directory without disturbing another.
std::unique_ptr<CGUIDirectory> OpenDirectory(const Qo_String& path)
{
    return std::unique_ptr<CGUIDirectory>(FileSystem()->NewDirectory(path, Qo_String("")));
}

// A listing counts as there for a file of that name too; a folder is wanted.
bool IsExistingDirectory(const std::unique_ptr<CGUIDirectory>& pDirectory)
{
    return pDirectory != nullptr && pDirectory->Exists() && FileSystem()->IsDirectory(pDirectory->GetPath());
}

// The kind is used directly as an index without a range check, so pass only kinds that have an
// entry in WORKSPACE_FILE_NAMES. GetPath keeps to this by calling it only from its listed cases.
Qo_String FileName(int kind)
{
    return Qo_String(WORKSPACE_FILE_NAMES[kind]);
}

// Lends out a manager without giving up ownership. A missing one is logged under the accessor's
// name and thrown as a CGUIException, so callers of the accessors need no null check. The
// constructor fills every member, which leaves construction and destruction as the times when a
// manager can be missing: an accessor called from a manager's destructor throws if its target has
// already been reset.
template <typename TMember>
TMember* Checked(const std::unique_ptr<TMember>& pMember, const char* accessor)
{
    if (pMember == nullptr)
    {
        LogError(Qo_String(accessor) + ": NULL.\n");
        throw CGUIException();
    }
    return pMember.get();
}
} // namespace

Workspace::Workspace() : m_OpenStep(0)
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
    // Keeps the plain pointer it is given, so the object ID manager has to be made before this
    // line.
    m_pHierarchyManager = std::make_unique<HierarchyManager>(m_pObjectIDM.get());
    m_pUndoManager = std::make_unique<UndoManager>();
    m_pControlsPackManager = std::make_unique<ControlsPackManager>();
    m_pStateManager = std::make_unique<ChangeStateManager>();
    m_pMenuStateManager = std::make_unique<MenuStateManager>();
    // Made last because it receives this workspace: the other managers already exist if its
    // constructor asks for them. GetSettings itself still throws until this assignment is done.
    m_pSettings = std::make_unique<WorkspaceSettings>(this);
}

// Takes the managers down in an explicit order instead of leaving it to the order of the member
// declarations. The object ID manager goes before the hierarchy manager that points to it, so the
// hierarchy manager's destructor must not use that pointer. The settings go last and stay
// reachable while the other managers are destroyed.
Workspace::~Workspace()
{
    // Only the pointers are dropped, as the observers belong to others; from here on a
    // notification would reach nobody.
    m_ProjectStateObservers.clear();
    // The entries are cleared while all the other managers are still alive.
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
    // The name is plain text for the log message, so it has to be changed by hand when an accessor
    // is renamed.
    return Checked(m_pAnimationIDM, "Workspace::GetAnimationIDM");
}

ColorIDManager* Workspace::GetColorIDM() const
{
    return Checked(m_pColorIDM, "Workspace::GetColorIDM");
}

ControlsPackManager* Workspace::GetControlsPackManager() const
{
    return Checked(m_pControlsPackManager, "Workspace::GetControlsPackManager");
}

DataPoolIDManager* Workspace::GetDataPoolIDM() const
{
    return Checked(m_pDataPoolIDM, "Workspace::GetDataPoolIDM");
}

QEVDialogManager* Workspace::GetDialogManager() const
{
    return Checked(m_pDialogManager, "Workspace::GetDialogManager");
}

FontIDManager* Workspace::GetFontIDM() const
{
    return Checked(m_pFontIDM, "Workspace::GetFontIDM");
}

GeneralResourceIDManager* Workspace::GetGenResIDM() const
{
    return Checked(m_pGenResIDM, "Workspace::GetGenResIDM");
}

HierarchyManager* Workspace::GetHierarchyManager() const
{
    return Checked(m_pHierarchyManager, "Workspace::GetHierarchyManager");
}

ImageIDManager* Workspace::GetImageIDM() const
{
    return Checked(m_pImageIDM, "Workspace::GetImageIDM");
}

MenuStateManager* Workspace::GetMenuStateManager() const
{
    return Checked(m_pMenuStateManager, "Workspace::GetMenuStateManager");
}

ObjectIDManager* Workspace::GetObjectIDM() const
{
    return Checked(m_pObjectIDM, "Workspace::GetObjectIDM");
}

PropertyIDManager* Workspace::GetPropertyIDM() const
{
    return Checked(m_pPropertyIDM, "Workspace::GetPropertyIDM");
}

WorkspaceSettings* Workspace::GetSettings() const
{
    return Checked(m_pSettings, "Workspace::GetSettings");
}

SoundIDManager* Workspace::GetSoundIDM() const
{
    return Checked(m_pSoundIDM, "Workspace::GetSoundIDM");
}

ChangeStateManager* Workspace::GetStateManager() const
{
    return Checked(m_pStateManager, "Workspace::GetStateManager");
}

TextIDManager* Workspace::GetTextIDM() const
{
    return Checked(m_pTextIDM, "Workspace::GetTextIDM");
}

UndoManager* Workspace::GetUndoManager() const
{
    return Checked(m_pUndoManager, "Workspace::GetUndoManager");
}

// Picks the manager for a resource kind and returns it as the common base type. Each case uses the
// checked accessor, so a missing manager throws here as well and the result is not null.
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
    // Reached only by a value that matches no case above; a new kind needs its own case or it ends
    // here with an exception.
    LogError(Qo_String("Workspace::GetIDManager: NULL.\n"));
    throw CGUIException();
}

void Workspace::FlushDialogsToMemFiles()
{
    GetDialogManager()->ForceUpdateDialogsToMemFile();
}

Workspace* Workspace::GetOpenWorkspace()
{
    // The cast gives null both when there is no GUI instance and when the instance is of another
    // type, so either case ends in the exception.
    MyGUI* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
    {
        LogError(Qo_String("MyGUI::GetWorkspace: NULL.\n"));
        throw CGUIException();
    }
    return pApplication->GetWorkspace();
}

// --- project folder and files ------------------------------------------------

bool Workspace::IsUninitialized() const
{
    // Both have to be empty: a workspace with a name but no folder, or a folder but no name, does
    // not count as uninitialized.
    return GetSettings()->GetWorkspaceName().IsEmpty() && m_ProjectFolder.IsEmpty();
}

// Builds the path in the caller's string and returns a reference to that same string, so the
// result lasts only as long as the caller's variable. With the project folder "/work/demo/" and
// the table name "temp", the temp folder's kind gives "/work/demo/temp", or "/work/demo/temp/"
// when bWithSeparator is set. Kinds without a case give an empty string.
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
        // Files ignore bWithSeparator. The two parts join without a separator because the project
        // folder already ends in one.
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
    // The project file is looked for directly in the folder, not in a subfolder called name. Empty
    // arguments are turned away first, since they would make up a path that nobody asked for.
    if (folder.IsEmpty() || name.IsEmpty() || !FileSystem()->IsDirectory(folder))
        return false;
    // Callers pass the folder with or without its trailing separator.
    const Qo_String fileName = name + WORKSPACE_FILE_NAMES[WORKSPACE_PROJECT_EXTENSION];
    // For the folder "/work/" the first path is the right one, for "/work" the second.
    return FileSystem()->IsFile(folder + fileName) || FileSystem()->IsFile(folder + Separator() + fileName);
}

// Copies a file into a subfolder of the project, making the subfolder if needed. Missing folders
// or files and a refused overwrite throw, while a copy that fails returns false, so callers have
// to handle both. Source and project folder are checked before anything is created, so those
// failures leave the disk as it was.
bool Workspace::CopyWorkspaceFile(const Qo_String& sourceFolder, const Qo_String& fileName,
                                  const Qo_String& subFolder, const bool& bOverwrite)
{
    if (!FileSystem()->IsDirectory(sourceFolder))
    {
        LogError("Workspace::CopyWorkspaceFile: Source directory '" + sourceFolder + "' not found.\n");
        throw DirectoryNotFoundException(sourceFolder);
    }
    const Qo_String sourcePath = FileSystem()->AddTrailingSeparator(sourceFolder) + fileName;
    if (!FileSystem()->IsFile(sourcePath))
    {
        LogError("Workspace::CopyWorkspaceFile: Source file '" + sourcePath + "' not found or not a valid file.\n");
        throw FileNotFoundException(fileName);
    }
    // Without a project folder the directory object would stand for the
    // current directory, and the file would land there.
    const std::unique_ptr<CGUIDirectory> pProject = HasProjectFolder() ? OpenDirectory(m_ProjectFolder) : nullptr;
    if (!IsExistingDirectory(pProject))
    {
        LogError("Workspace::CopyWorkspaceFile: Workspace directory '" + m_ProjectFolder + "' not found.\n");
        throw DirectoryNotFoundException(m_ProjectFolder);
    }
    // This comes before the overwrite check, so a new subfolder stays behind even if a later step
    // fails.
    if (!FileSystem()->IsDirectory(m_ProjectFolder + subFolder) && !pProject->CreateSubDir(subFolder))
    {
        LogError("Workspace::CopyWorkspaceFile: Could not create workspace sub directory '" + subFolder + "'.\n");
        throw FileException(m_ProjectFolder, Qo_String("Could not create workspace sub directory"));
    }
    const Qo_String targetFolder = m_ProjectFolder + subFolder + Separator();
    // Checked here so that an existing file gives its own exception and not just the false of a
    // failed copy.
    if (!bOverwrite && FileSystem()->Exists(targetFolder + fileName))
    {
        LogError("Workspace::CopyWorkspaceFile: File '" + fileName + "' already exists.\n");
        throw FileAlreadyExistsException(targetFolder + fileName);
    }
    if (!FileSystem()->CpFile(sourcePath, targetFolder, bOverwrite, GetSettings()->GetCopyIdenticalFiles()))
    {
        LogError("Workspace::CopyWorkspaceFile: Could not copy file '" + fileName + "' to directory '" +
                 m_ProjectFolder + subFolder + "'.\n");
        return false;
    }
    return true;
}

// Makes or reuses the folder called name below the base folder and turns it into the project
// folder. For "/work" and "demo" it enters "/work/demo" and records that folder's absolute path
// with a separator added. Folder and workspace name are set only at the very end, so a call that
// throws leaves the earlier values in place.
void Workspace::CreateFolders(const Qo_String& baseFolder, const Qo_String& name)
{
    if (baseFolder.IsEmpty() || name.IsEmpty())
    {
        LogError(Qo_String("Workspace::Create: Path or name is empty.\n"));
        throw InvalidArgumentException(Qo_String("Empty path or name."));
    }
    const std::unique_ptr<CGUIDirectory> pDirectory = OpenDirectory(baseFolder);
    if (!IsExistingDirectory(pDirectory))
    {
        LogError(Qo_String("Workspace::Create: Workspace base directory not found.\n"));
        throw DirectoryNotFoundException(baseFolder);
    }
    // One separator between the two whether or not the base folder ends in
    // one: the project folder's path is kept as it is built here.
    const Qo_String projectFolder =
        FileSystem()->AddTrailingSeparator(FileSystem()->MakePlatformPath(baseFolder)) + name;
    // A failure to create shows when the folder cannot be entered.
    if (!FileSystem()->Exists(baseFolder + name) && !FileSystem()->Exists(baseFolder + Separator() + name))
        pDirectory->CreateSubDir(name);
    // The second test also turns away a plain file of that name, which the existence check above
    // accepts as already there.
    if (!pDirectory->ChangeDir(projectFolder) || !IsExistingDirectory(pDirectory))
    {
        LogError(Qo_String("Workspace::Create: Could not change to workspace sub directory.\n"));
        throw DirectoryNotFoundException(projectFolder);
    }
    // Every path built from m_ProjectFolder by simply appending a name relies on this closing
    // separator.
    m_ProjectFolder = pDirectory->GetAbsolutePath() + Separator();
    GetSettings()->SetWorkspaceName(name);
}

// --- observers ---------------------------------------------------------------

void Workspace::AddProjectStateObserver(ProjectStateObserver* pObserver)
{
    // Null and repeated registrations are ignored, so an observer is told only once per
    // notification. The list holds plain pointers, so an observer has to stay alive for as long as
    // it is registered.
    if (pObserver != nullptr &&
        std::find(m_ProjectStateObservers.begin(), m_ProjectStateObservers.end(), pObserver) ==
            m_ProjectStateObservers.end())
        m_ProjectStateObservers.push_back(pObserver);
}

void Workspace::NotifyProjectStateObservers()
{
    // Both answers are read once before the loop, so all observers are told the same even if one
    // of them changes the workspace meanwhile. Each gets two calls: first opened or closed, then
    // modified or unmodified.
    const bool bClosed = IsUninitialized();
    const WorkspaceSettings* pSettings = GetSettings();
    const bool bNeedsSave = pSettings->GetOlderVersion() || pSettings->GetDialogsRepaired();
    // By index: an observer may register another one while it is told.
    for (size_t i = 0; i < m_ProjectStateObservers.size(); ++i)
    {
        // Copied out of the list because a registration during the calls below can move the
        // vector's storage. The size is read again on each turn, so an observer added that way is
        // still told in this pass.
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

// --- scratch folders ---------------------------------------------------------

void Workspace::CreateTempExportFolder()
{
    // The first test lets a workspace with a name but no folder through; the second one stops it,
    // as there is no place to make the folder.
    if (IsUninitialized() || !HasProjectFolder())
        return;
    const Qo_String name = FileName(WORKSPACE_TEMP_EXPORT_FOLDER);
    CommonHelpers::CreateSubdir(m_ProjectFolder, name);
    // Kept without a closing separator, and the converter is given the same form.
    m_TempExportPath = m_ProjectFolder + name;
    ResourceConverter::SetOutputFolder(m_TempExportPath);
}

void Workspace::RemoveTempExportFolder()
{
    if (IsUninitialized() || !HasProjectFolder())
        return;
    const Qo_String name = FileName(WORKSPACE_TEMP_EXPORT_FOLDER);
    const std::unique_ptr<CGUIDirectory> pProject = OpenDirectory(m_ProjectFolder);
    // The folder may never have been made, so it is removed only if the project folder lists it.
    if (pProject != nullptr && pProject->FindEntry(name) != nullptr)
        pProject->RemoveSubDir(name, true);
    // Reset even when there was no folder to remove, so that the converter no longer points to the
    // export folder.
    ResourceConverter::SetOutputFolder(Qo_String());
}

void Workspace::PrepareTempFolder()
{
    // Without a project folder the listing would be the current directory's,
    // and its "temp" would be removed.
    if (!HasProjectFolder())
        return;
    const Qo_String name = FileName(WORKSPACE_TEMP_FOLDER);
    const std::unique_ptr<CGUIDirectory> pProject = OpenDirectory(m_ProjectFolder);
    if (pProject == nullptr)
        return;
    // The wait follows only a successful removal. With no old folder the code goes straight on to
    // create one, without the half-second delay.
    if (pProject->FindEntry(name) != nullptr && pProject->RemoveSubDir(name, true))
        Qo_Wait(TEMP_FOLDER_REMOVAL_WAIT_MS, false);
    // Asks the file system again instead of trusting the earlier listing. If the removal failed,
    // the old folder is still there and is kept with its contents.
    if (!FileSystem()->IsDirectory(m_ProjectFolder + name + Separator()))
        pProject->CreateSubDir(name);
}

} // namespace qev
