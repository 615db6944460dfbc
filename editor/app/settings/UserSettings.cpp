/*
 * Keeps one user's editor preferences in memory and carries them to and from a versioned XML file.
 * Load and Save walk the file block by block in one fixed order, and the block methods reach the
 * current stream reader or writer through its GetInstance, so they work only while Load or Save
 * holds one. Values with a visible effect are also passed to the running application's objects
 * where those exist; otherwise they are just stored. Changes clear m_bSaved, and Save does nothing
 * while that flag is set. The chosen language file is loaded and checked here as well.
 */
#include "UserSettings.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIExpandingComposite.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "CommonHelpers.h"
#include "ControlsPackManager.h"
#include "DialogManager.h"
#include "DockingManager.h"
#include "EditorPaths.h"
#include "EditorTexts.h"
#include "FileException.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "Qo_File.h"
#include "UndoManager.h"
#include "Window.h"
#include "Workspace.h"

#include <memory>

namespace
{
// Save writes this text between angle brackets as the first line, and both Load and
// ReadVersionOnDisk consume it as a tag. A changed wording would no longer match the files users
// already have.
const char* const COMMENT_LINE = "!-- QEV user settings. Do not insert or delete any lines. --";
const char* const ROOT_TAG = "QEVUserSettings";
const char* const TRUST_TAG = "ProjectFolderTrust";
const char* const DEFAULT_LANGUAGE_FILE = "English.lng";
const char* const LANGUAGE_FOLDER = "LanguageFiles/";
const char* const LANGUAGE_ERROR_TITLE = "Error while loading language file";
constexpr Qo_Int32 LANGUAGE_ERROR_ICON = 521;

// The sizes offered for new dialogs when the editor runs the first time.
const char* const DEFAULT_DIALOG_SIZES[] = {"240x320", "320x240", "480x272", "640x480", "480x640", "800x480"};

// The marker texts of the editor's language files: text ID and the number
// that follows "Resource text test ".
const int MARKER_TEXT_IDS[] = {19, 264, 583, 822, 914};

// The objects the settings reach in the application's tree.
constexpr ObjectHandle_t DIALOG_WINDOW_ID = 345;
// The same ID as the "ControlsWindow" entry below. WriteGeneralSettings looks this window up to
// ask for the state of its groups.
constexpr ObjectHandle_t CONTROLS_WINDOW_HANDLE = 2;
// Looked up inside the controls window, not from the root. Its direct children are the control
// groups, and their order gives the index in m_ControlGroups.
constexpr ObjectHandle_t CONTROL_GROUPS_ID = 5;
// A stand-in window for a block whose tool window does not exist.
constexpr Qo_UInt32 STAND_IN_WINDOW_FLAGS = 0x371;

// The tag around each tool window's block and the ID under which the window is found. The blocks
// are read by position, so the order of this table is part of the file format. Files older than
// version 24 carry no count and are read as one block for each entry.
const struct
{
    const char* pTagName;
    ObjectHandle_t objectID;
} TOOL_WINDOWS[] = {{"HierarchyWindow", 750}, {"DialogWindow", 345},  {"ControlsWindow", 2},
                    {"AttributesWindow", 761}, {"DialogListWindow", 371}, {"ConsoleWindow", 868},
                    {"AnimationWindow", 764}, {"UndoWindow", 901}};

// Null without an editor application object (as in tests of the settings
// alone).
qev::MyGUI* Application()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}

// Null in two cases, without an editor application and while the application finds no workspace,
// so callers have to test the result.
qev::Workspace* OpenWorkspace()
{
    qev::MyGUI* pApplication = Application();
    return pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
}

CGUIObject* FindObject(ObjectHandle_t objectID)
{
    CGUI* pRoot = CGUI::GetInstance();
    return pRoot != nullptr ? pRoot->GetObjectByID(objectID, false) : nullptr;
}

// Decides whether the settings file is used at all: without a native window Load skips reading it
// and Save returns at once. The graphics environment must already exist, since it is used without
// a test.
bool HasMainWindow()
{
    return CGUIComponentRegistry::GetInstance()->GetGfxEnv()->GetWindowHandle() != nullptr;
}

// Reduces a path to its last part. The separators are converted first because the split looks for
// the platform's own one.
Qo_String FileNamePart(const Qo_String& path)
{
    // Settings written elsewhere may carry the other separator.
    return CGUIFileSysWrapWin::GetInstance()->GetFileName(CGUIFileSysWrapWin::GetInstance()->MakePlatformPath(path));
}

// Queues nothing itself: it hands a message box with a single OK button and an empty follow-up
// command to the command handler, which must exist by then.
void ShowLanguageError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new qev::MessageBoxCmd(LANGUAGE_ERROR_ICON, Qo_String(LANGUAGE_ERROR_TITLE), message, Qo_String("OK"),
                               NSmartPtr::SharedPtr<CGUICommand>())));
}

// A count read from the file is a promise of that many items; one that the
// rest of the file cannot hold (each item takes at least one byte) is
// corrupt.
void CheckCount(Qo_UInt32 uiCount, Qo_File* pFile, CGUIStreamReader* pReader)
{
    // The bound is the size of the whole file: with 20,000 bytes a count of 20,000 passes and
    // 20,001 throws. This keeps a damaged number from driving a huge allocation or loop. Without a
    // file there is nothing to compare with and the count passes. The exception carries the line
    // but no file name; Load adds that when the exception gets that far.
    if (pFile != nullptr && uiCount > pFile->GetFileSize())
        throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                     Qo_String(""));
}

// The file being loaded, for the count checks.
Qo_File* s_pLoadingFile = nullptr;
} // namespace

qev::UserSettings* qev::UserSettings::GetInstance()
{
    // Only UserSettings registers itself.
    return static_cast<UserSettings*>(ModelUserSettings::GetInstance());
}

// Takes the pointer back from the base class and deletes it. Nothing is written here, so changes
// have to be saved before.
void qev::UserSettings::DeleteInstance()
{
    delete static_cast<UserSettings*>(TakeInstance());
}

bool qev::UserSettings::HasInstance()
{
    return ModelUserSettings::HasInstance();
}

bool qev::UserSettings::RegisterInstance(UserSettings* pInstance)
{
    return ModelUserSettings::RegisterInstance(pInstance);
}

// Gives complete general defaults without touching the settings file; Load is a separate step. The
// tool window list is copied from the table because reading a file may shorten or extend it.
qev::UserSettings::UserSettings()
    : m_bMaximized(true), m_bSaved(false), m_bFoundNoSettingsFile(false),
      m_HomeDirectory(CGUIFileSysWrapWin::GetInstance()->GetHomeDirectory())
{
    for (const auto& window : TOOL_WINDOWS)
        m_ToolWindows.push_back(WindowSettingsEntry_t{Qo_String(window.pTagName), window.objectID});
    SetGeneralDefaults();
}

qev::UserSettings::~UserSettings() = default;

// Assigns the members directly and not through the setters, so it can run in the constructor and
// tells no application object. These values also stand in for entries an older file lacks: after
// reading a version 24 file the recording interval is still 500.
void qev::UserSettings::SetGeneralDefaults()
{
    m_ProjectPath = CGUIFileSysWrapWin::GetInstance()->GetHomeDirectory();
    m_bAutoOpenConsole = true;
    m_bAutoOpenLastProject = true;
    m_bNeverDestroyTempDir = false;
    m_LanguageFilePath = Qo_String(DEFAULT_LANGUAGE_FILE);
    m_bShowTooltips = true;
    m_bShowGuidelines = false;
    m_bSnapToGuidelines = true;
    m_bShowGrid = false;
    m_bShowCoordinates = false;
    m_SkinName = Qo_String("Default");
    m_uiColorGuidelines = 0xFFFFFF00u;
    m_uiColorWorkspaceBackground = 0xFF535353u;
    m_uiColorDropHighlight = 0xFF0596F4u;
    m_uiRecordingInterval = 500;
    m_bSkipCorruptedData = false;
    m_uiMaxUndoActions = 100;
}

// The dialog sizes end up empty, not filled with the first-start list. Recent projects, folder
// answers, control group flags and the window rectangle are kept. Clearing the flag lets the next
// Save write the result.
void qev::UserSettings::ResetToDefaults()
{
    SetGeneralDefaults();
    m_bMaximized = true;
    m_DialogSizes.RemoveAll();
    m_bSaved = false;
}

// The result ends with a separator, so a file name can be appended directly, as
// GetSettingsFileName does.
Qo_String qev::UserSettings::GetSettingsDirectory() const
{
    const Qo_String separator = CGUIFileSysWrapWin::GetInstance()->GetPathSeparator();
    return GetPlatformSettingsDirectory() + separator + GetSettingsFolderName() + separator;
}

// Does nothing in this class. Load calls it when there is no settings file, when the file is too
// new and when a streaming error ends the reading.
void qev::UserSettings::ShowMainWindowDefault()
{
}

// The editor's version string is part of the name, so editors with different version strings keep
// separate files.
Qo_String qev::UserSettings::GetSettingsFileName() const
{
    return GetSettingsDirectory() + "UserSettings_" + MyGUI::GetVersionString(false) + ".xml";
}

// --- loading ---------------------------------------------------------------

void qev::UserSettings::Load()
{
    // Without a main window the file is not looked for and the members keep their values; the
    // placement at the end is applied all the same.
    if (HasMainWindow())
    {
        const Qo_String fileName = GetSettingsFileName();
        m_bFoundNoSettingsFile = !CGUIFileSysWrapWin::GetInstance()->Exists(fileName);
        if (m_bFoundNoSettingsFile)
        {
            // The list is not in its final order: AddDialogSize sorts each entry in and skips
            // duplicates.
            for (const char* pSize : DEFAULT_DIALOG_SIZES)
                AddDialogSize(Qo_String(pSize));
            ShowMainWindowDefault();
            // The defaults stand for a file read: the controls packs are
            // listed on the first start too.
            if (Workspace* pWorkspace = OpenWorkspace())
                pWorkspace->GetControlsPackManager()->ScanControlsPacks();
        }
        else
        {
            try
            {
                // Declared before the reader, which is given the bare pointer, so the reader is
                // destroyed first and the file outlives it.
                const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFile(fileName);
                CGUIStreamReaderXML reader;
                reader.SetStreamingFile(pFile.get());
                struct LoadingFileScope
                {
                    // Publishes the file for CheckCount and withdraws it on every way out,
                    // exceptions included. Otherwise the static pointer would outlive the file it
                    // points to.
                    explicit LoadingFileScope(Qo_File* pFile) { s_pLoadingFile = pFile; }
                    ~LoadingFileScope() { s_pLoadingFile = nullptr; }
                } scope(pFile.get());

                // The first line and the root tag have to be consumed before the version header
                // can be read. ReadVersionOnDisk repeats the same three steps.
                reader.DeleteCommentTag(COMMENT_LINE);
                reader.DeleteCommentTag(ROOT_TAG);
                const Qo_Int32 iVersion = reader.ReadStreamingFileHeader();
                // A newer layout cannot be interpreted, so none of its blocks is read and the
                // values held so far stay. This is not treated as corruption: nothing is thrown,
                // and Save later keeps a copy of that file.
                if (iVersion > FILE_VERSION)
                {
                    LogError(Qo_String("UserSettings::Load: Incompatible file version. Current version: ") +
                             Qo_String(FILE_VERSION) + ", read version: " + Qo_String(iVersion) + ".\n");
                    ShowMainWindowDefault();
                }
                else if (iVersion < OLDEST_FILE_VERSION)
                {
                    LogError(Qo_String("UserSettings::Load: Incompatible file version!Versions before ") +
                             Qo_String(OLDEST_FILE_VERSION) + " are not supported anymore. Current version is " +
                             Qo_String(FILE_VERSION) + ", read version is " + Qo_String(iVersion) + ".\n" +
                             "To solve this problem, please run the QEV converter.\n");
                    // Thrown to reach the handler below, which adds the file name, logs once more
                    // and calls ShowMainWindowDefault.
                    throw CGUIStreamingException(Qo_String(""), static_cast<int>(reader.GetLineNumber()),
                                                 Qo_String(""), Qo_String(""));
                }
                else
                {
                    // The order is that of the blocks in the file and must match Save. The two
                    // window readers and the folder answers handle their own exceptions. One from
                    // the recent projects or the general settings ends the loading, and what was
                    // assigned before it stays.
                    ReadMainWindowSettings();
                    ReadWindowSettings(iVersion);
                    ReadRecentProjects();
                    ReadGeneralSettings(iVersion);
                    ReadProjectFolderTrust();
                }
            }
            catch (CGUIStreamingException& exception)
            {
                // The exceptions thrown in this code carry an empty file name, so it is filled in
                // before the description is asked for.
                exception.SetFileName(fileName);
                LogError(Qo_String("UserSettings::Load: Settings file corrupted. ") + exception.GetDescription() +
                         "\n");
                ShowMainWindowDefault();
            }
            catch (...)
            {
                // Whatever else goes wrong, such as a failure to open the file, ends here, so a
                // damaged settings file does not stop the editor from starting.
                LogError(Qo_String("UserSettings::Load: Unknown error. Settings file corrupted.\n"));
            }
        }
    }
    // Runs on every path, with the placement just read or with the values held before.
    ApplyMainWindowPlacement();
}

void qev::UserSettings::ReadMainWindowSettings()
{
    try
    {
        // The file holds a position and a size, the member holds two corners: XPos 100 and Width
        // 1280 become x1 = 100 and x2 = 1380. The rectangle is assigned only after all four
        // numbers were read, so a failure among them leaves the old one whole.
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        pReader->DeleteCommentTag("MainWindowSettings");
        const Qo_Int32 iX = pReader->ReadInt("XPos");
        const Qo_Int32 iY = pReader->ReadInt("YPos");
        const Qo_Int32 iWidth = pReader->ReadInt("Width");
        const Qo_Int32 iHeight = pReader->ReadInt("Height");
        // In 64 bits: a corner far out must not overflow.
        m_MainWindowRect =
            CGUIRect(static_cast<float>(iX), static_cast<float>(iY),
                     static_cast<float>(static_cast<Qo_Int64>(iX) + iWidth),
                     static_cast<float>(static_cast<Qo_Int64>(iY) + iHeight));
        m_bMaximized = pReader->ReadBool("Maximized");
        pReader->DeleteCommentTag("/MainWindowSettings");
    }
    catch (...)
    {
        LogError(Qo_String("UserSettingsLinux::ReadMainWindowSettings: Caught exception while reading.\n"));
    }
}

void qev::UserSettings::ReadWindowSettings(Qo_Int32 iVersion)
{
    try
    {
        CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
        // The count for files before version 24, which do not store one.
        size_t count = m_ToolWindows.size();
        if (iVersion >= 24)
        {
            const Qo_UInt32 uiCount = pReader->ReadUInt("WindowCount");
            CheckCount(uiCount, s_pLoadingFile, pReader);
            count = uiCount;
            // A file with fewer blocks shortens the list: a WindowCount of 6 drops the last two of
            // eight entries, and the next save writes six blocks.
            if (count < m_ToolWindows.size())
                m_ToolWindows.resize(count);
        }
        MyGUI* pApplication = Application();
        for (size_t i = 0; i < count; ++i)
        {
            // Entries beyond the known windows are added as their blocks are
            // read, so a count that lies costs no memory.
            if (i == m_ToolWindows.size())
                m_ToolWindows.push_back(WindowSettingsEntry_t{Qo_String(), 0});
            const WindowSettingsEntry_t entry = m_ToolWindows[i];
            pReader->DeleteCommentTag(entry.tagName);
            // An entry without a name takes the block it found.
            const Qo_String closingTag = Qo_String("/") + (entry.tagName.IsEmpty() ? pReader->GetLastTag() : entry.tagName);
            Window* pWindow = dynamic_cast<Window*>(FindObject(entry.windowObjectID));
            if (pWindow != nullptr)
            {
                // The settings are read before the visibility is tested, because the block decides
                // whether the window is to be shown. Without an application the window takes its
                // settings but is not opened.
                pWindow->ReadSettings(iVersion);
                if (!pWindow->IsInvisible() && pApplication != nullptr)
                    pApplication->GetDialogManager()->ShowDialog(entry.windowObjectID, 0, false, 0);
            }
            else
            {
                // The block must be consumed even when its window does not exist, or the closing
                // tag would not be next in the stream. A temporary window reads the values and is
                // thrown away with them.
                Window standIn(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, Qo_String(), STAND_IN_WINDOW_FLAGS, 0);
                standIn.ReadSettings(iVersion);
            }
            pReader->DeleteCommentTag(closingTag);
        }
        if (iVersion >= 31)
        {
            DockingManager* pDocking = pApplication != nullptr ? pApplication->GetDockingManager() : nullptr;
            if (pDocking != nullptr)
            {
                pDocking->ReadFromStream();
            }
            else
            {
                // As with the windows, a temporary manager consumes the docking block so that the
                // recent projects follow in the stream.
                DockingManager standIn(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
                standIn.ReadFromStream();
            }
        }
    }
    catch (...)
    {
        // The exception stops here and Load goes on with the next block. Windows handled before
        // the failure keep what they read.
        LogError(Qo_String("UserSettings::ReadWindowSettings: Caught an exception while reading settings.\n"));
    }
}

void qev::UserSettings::ReadRecentProjects()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("RecentProjects");
    // The count is signed; zero or a negative number means no entries.
    const Qo_Int32 iCount = pReader->ReadInt("RecentProjectsCount");
    // Oldest first: each one moves to the front, so the newest ends there.
    for (Qo_Int32 i = 0; i < iCount; ++i)
    {
        const Qo_String name = pReader->ReadString("ProjectName");
        const Qo_String path = pReader->ReadString("ProjectPath");
        // The file stores the name before the path, while this call takes the path first.
        AddRecentProject(path, name);
    }
    pReader->DeleteCommentTag("/RecentProjects");
    // AddRecentProject already rebuilds the menu for each entry; this call covers a file with
    // none.
    RebuildRecentProjectsMenu();
}

// Entries are read by position, so each version test must mirror what that version wrote. A
// version 22 file, for instance, has HelpPath, CHMViewer, the guideline entries and the colours,
// but no AutoOpenLastProject, ShowTooltips or RecordingInterval. Entries that were dropped later
// are still read and discarded to keep the stream in step. Setters are used where a value must
// also reach a running object.
void qev::UserSettings::ReadGeneralSettings(Qo_Int32 iVersion)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    m_bSaved = false;
    m_ProjectPath = pReader->ReadString("ProjectPath");
    if (iVersion < 28)
        pReader->ReadString("HelpPath");
    m_bAutoOpenConsole = pReader->ReadBool("AutoOpenConsole");
    if (iVersion >= 25)
        m_bAutoOpenLastProject = pReader->ReadBool("AutoOpenLastProject");
    if (iVersion < 23)
        pReader->ReadString("CHMViewer");
    m_bNeverDestroyTempDir = pReader->ReadBool("NeverDestroyTempDir");
    m_LanguageFilePath = FileNamePart(pReader->ReadString("LanguageFilePath"));
    if (iVersion >= 23)
        m_bShowTooltips = pReader->ReadBool("ShowTooltips");
    if (iVersion >= 21)
    {
        m_bShowGuidelines = pReader->ReadBool("ShowGuidelines");
        m_bSnapToGuidelines = pReader->ReadBool("SnapToGuidelines");
        SetShowGrid(pReader->ReadBool("ShowGrid"));
        m_bShowCoordinates = pReader->ReadBool("ShowCoordinates");
    }
    if (iVersion >= 22)
    {
        m_SkinName = pReader->ReadString("SkinName");
        m_uiColorGuidelines = pReader->ReadHex("ColorGuidelines");
        m_uiColorWorkspaceBackground = pReader->ReadHex("ColorWorkspaceBackground");
        SetDropHighlightColor(pReader->ReadHex("ColorDropHighlight"));
    }
    if (iVersion >= 26)
        m_uiRecordingInterval = pReader->ReadUInt("RecordingInterval");
    if (iVersion >= 27)
        SetSkipCorruptedData(pReader->ReadBool("SkipCorruptedData"));
    // Version 32 put this entry ahead of the sizes of version 29. The tests follow the place in
    // the file, not the version numbers, so sorting them by number would read the wrong entry.
    if (iVersion >= 32)
        SetMaxUndoActions(pReader->ReadUInt("MaxUndoActions"));
    if (iVersion >= 29)
    {
        // The sizes are merged into the list already held, so one that is present is not added
        // twice.
        const Qo_UInt32 uiSizes = pReader->ReadUInt("DialogSizes");
        CheckCount(uiSizes, s_pLoadingFile, pReader);
        for (Qo_UInt32 i = 0; i < uiSizes; ++i)
            AddDialogSize(pReader->ReadString("Size"));
    }
    if (Workspace* pWorkspace = OpenWorkspace())
        pWorkspace->GetControlsPackManager()->ScanControlsPacks();
    if (iVersion >= 30)
    {
        const Qo_UInt32 uiGroups = pReader->ReadUInt("ControlGroups");
        CheckCount(uiGroups, s_pLoadingFile, pReader);
        // The count is checked before this allocation. Starting with true means that groups whose
        // flag could not be read count as expanded: if the third of five fails, the third to fifth
        // stay true.
        m_ControlGroups.assign(uiGroups, true);
        for (Qo_UInt32 i = 0; i < uiGroups; ++i)
            m_ControlGroups[i] = pReader->ReadBool("Expanded");
    }
}

void qev::UserSettings::ReadProjectFolderTrust()
{
    // The answers are all there or none is: a half-read block must not
    // trust a folder that a later entry would have refused.
    m_ProjectFolderTrust.clear();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    try
    {
        pReader->DeleteCommentTag(TRUST_TAG);
    }
    catch (...)
    {
        // A file written before the answers were kept.
        return;
    }
    try
    {
        // Collected in a local map, so an exception halfway discards the partial list. If a folder
        // occurs twice, the later answer replaces the earlier one.
        std::map<Qo_String, bool> answers;
        const Qo_UInt32 uiCount = pReader->ReadUInt("FolderCount");
        CheckCount(uiCount, s_pLoadingFile, pReader);
        for (Qo_UInt32 i = 0; i < uiCount; ++i)
        {
            const Qo_String folder = pReader->ReadString("Folder");
            answers[folder] = pReader->ReadBool("Trusted");
        }
        pReader->DeleteCommentTag(Qo_String("/") + TRUST_TAG);
        // Reached only after the closing tag was found. On any earlier failure the member stays
        // empty, and FindProjectFolderTrust then reports that no answer is stored.
        m_ProjectFolderTrust = std::move(answers);
    }
    catch (...)
    {
        LogError(Qo_String("UserSettings::ReadProjectFolderTrust: Caught an exception while reading settings.\n"));
    }
}

// Reads no further than the version header. It uses a reader of its own, and Save calls it before
// its writer exists.
Qo_Int32 qev::UserSettings::ReadVersionOnDisk(const Qo_String& fileName) const
{
    try
    {
        const std::unique_ptr<Qo_File> pFile = CommonHelpers::OpenFile(fileName);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(pFile.get());
        reader.DeleteCommentTag(COMMENT_LINE);
        reader.DeleteCommentTag(ROOT_TAG);
        return reader.ReadStreamingFileHeader();
    }
    catch (...)
    {
        // Lower than the current file version, so Save treats an unreadable file like an old one
        // and replaces it without a copy.
        return -1;
    }
}

// --- saving ----------------------------------------------------------------

void qev::UserSettings::CreatePlatformSettingsDirectory(const Qo_String& directory)
{
    // The folder that holds the users' program settings exists on every
    // account where Windows keeps them; its counterpart here (~/.config)
    // is missing on a fresh account until some program makes it.
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    if (directory.IsEmpty() || pFileSystem->IsDirectory(directory))
        return;
    // Its parent is there (the home folder): one level is made, as the
    // settings folder below it is.
    const char16_t separator = pFileSystem->GetPathSeparator().GetBuffer()[0];
    // Trailing separators are cut off because a path ending in one would have no last part:
    // "/home/me/.config/" becomes "/home/me/.config" and the name is ".config". The loop stops at
    // one character, so a lone "/" is kept.
    unsigned end = directory.GetLength();
    while (end > 1 && directory.GetBuffer()[end - 1] == separator)
        --end;
    const Qo_String path = directory.GetSubString(0, end);
    const Qo_String parent = pFileSystem->GetDirectoryPart(path);
    const Qo_String name = pFileSystem->GetFileName(path);
    // A path without a parent or a last part, such as the root, is left alone. The result is not
    // looked at here: if the folder is still missing, creating the one below it fails in Save and
    // is logged there.
    if (!parent.IsEmpty() && !name.IsEmpty())
        CommonHelpers::CreateSubdir(parent, name);
}

void qev::UserSettings::Save()
{
    // Nothing to do while no change was noted since the last complete save, or in a run without a
    // main window.
    if (m_bSaved || !HasMainWindow())
        return;
    try
    {
        const Qo_String platformDirectory = GetPlatformSettingsDirectory();
        const Qo_String folderName = GetSettingsFolderName();
        // Has to come before CreateSubdir, which makes just one level below an existing folder. A
        // failure of that step is only logged; creating the file then decides whether the save
        // goes on.
        CreatePlatformSettingsDirectory(platformDirectory);
        if (!CommonHelpers::CreateSubdir(platformDirectory, folderName))
            LogError(Qo_String("UserSettings::Save: Could not create settings directory '") + folderName + "' in '" +
                     platformDirectory + "'.\n");

        const Qo_String fileName = GetSettingsFileName();
        // A newer editor's file could not be read; it is kept beside the one
        // written now instead of being lost.
        CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
        // Must happen before the file is created anew below. An existing file of the same or an
        // older version is replaced without a copy.
        if (pFileSystem->IsFile(fileName) && ReadVersionOnDisk(fileName) > FILE_VERSION)
            pFileSystem->CpFile(fileName, fileName + ".bak", true, true);

        std::unique_ptr<Qo_File> pFile;
        try
        {
            pFile = CommonHelpers::CreatePlatformFile(fileName, Qo_String("<") + COMMENT_LINE + ">");
        }
        catch (const FileException&)
        {
            LogError(Qo_String("UserSettings::Save: Can not create settings file '") + fileName + "'.\n");
            // m_bSaved is still clear here, so the next call tries again.
            return;
        }

        {
            // The inner block ends the writer before the flag is set and while the file is still
            // open.
            CGUIStreamWriterXML writer;
            writer.SetStreamingFile(pFile.get());
            writer.WriteCommentTag(ROOT_TAG);
            writer.WriteStreamingFileHeader(FILE_VERSION);
            // Refreshes the placement members, so it has to precede the block that writes them.
            CaptureMainWindowPlacement();
            WriteMainWindowSettings();
            WriteWindowSettings(FILE_VERSION);
            WriteRecentProjects();
            WriteGeneralSettings();
            WriteProjectFolderTrust();
            writer.WriteCommentTag(Qo_String("/") + ROOT_TAG);
        }
        // Set only when all blocks and the closing root tag were written; an exception on the way
        // skips it.
        m_bSaved = true;
    }
    catch (...)
    {
        // The writer has logged what failed; the flag stays clear so that a
        // later save tries again.
    }
}

void qev::UserSettings::WriteMainWindowSettings()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("MainWindowSettings");
    // The reverse of ReadMainWindowSettings: corners 100 and 1380 give XPos 100 and Width 1280.
    // The casts cut off fractions.
    pWriter->WriteInt(static_cast<Qo_Int32>(m_MainWindowRect.x1), "XPos");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_MainWindowRect.y1), "YPos");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_MainWindowRect.x2 - m_MainWindowRect.x1), "Width");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_MainWindowRect.y2 - m_MainWindowRect.y1), "Height");
    pWriter->WriteBool(m_bMaximized, "Maximized");
    pWriter->WriteCommentTag("/MainWindowSettings");
}

void qev::UserSettings::WriteWindowSettings(Qo_Int32 iVersion)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // The reader relies on this number, so exactly one block must follow for each entry, whether
    // its window exists or not.
    pWriter->WriteUInt(static_cast<Qo_UInt32>(m_ToolWindows.size()), "WindowCount");
    for (const WindowSettingsEntry_t& entry : m_ToolWindows)
    {
        pWriter->WriteCommentTag(entry.tagName);
        Window* pWindow = dynamic_cast<Window*>(FindObject(entry.windowObjectID));
        if (pWindow != nullptr)
        {
            pWindow->WriteSettings(iVersion, false);
        }
        else
        {
            // A temporary window supplies a complete block with its initial values, because the
            // reader expects one at this position.
            Window standIn(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, Qo_String(), STAND_IN_WINDOW_FLAGS, 0);
            standIn.WriteSettings(iVersion, false);
        }
        pWriter->WriteCommentTag(Qo_String("/") + entry.tagName);
    }
    MyGUI* pApplication = Application();
    DockingManager* pDocking = pApplication != nullptr ? pApplication->GetDockingManager() : nullptr;
    if (pDocking != nullptr)
    {
        pDocking->WriteToStream(false);
    }
    else
    {
        // The docking block is part of the current layout and must not be left out, so a temporary
        // manager writes it when there is no real one.
        DockingManager standIn(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0);
        standIn.WriteToStream(false);
    }
}

void qev::UserSettings::WriteRecentProjects()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("RecentProjects");
    pWriter->WriteInt(static_cast<Qo_Int32>(m_RecentProjects.size()), "RecentProjectsCount");
    // The list is kept newest first but written from its end. With A, B, C in memory the file
    // holds C, B, A; reading moves each one to the front and A is first again.
    for (auto it = m_RecentProjects.rbegin(); it != m_RecentProjects.rend(); ++it)
    {
        pWriter->WriteString(it->name, "ProjectName");
        pWriter->WriteString(it->path, "ProjectPath");
    }
    pWriter->WriteCommentTag("/RecentProjects");
}

// Writes the current layout only, in the order ReadGeneralSettings expects. A new entry needs a
// higher file version and a matching test at the same place in the reader, or files without it are
// misread.
void qev::UserSettings::WriteGeneralSettings()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteString(m_ProjectPath, "ProjectPath");
    pWriter->WriteBool(m_bAutoOpenConsole, "AutoOpenConsole");
    pWriter->WriteBool(m_bAutoOpenLastProject, "AutoOpenLastProject");
    pWriter->WriteBool(m_bNeverDestroyTempDir, "NeverDestroyTempDir");
    pWriter->WriteString(m_LanguageFilePath, "LanguageFilePath");
    pWriter->WriteBool(m_bShowTooltips, "ShowTooltips");
    pWriter->WriteBool(m_bShowGuidelines, "ShowGuidelines");
    pWriter->WriteBool(m_bSnapToGuidelines, "SnapToGuidelines");
    pWriter->WriteBool(m_bShowGrid, "ShowGrid");
    pWriter->WriteBool(m_bShowCoordinates, "ShowCoordinates");
    pWriter->WriteString(m_SkinName, "SkinName");
    pWriter->WriteColor(ColorOrProperty_t{0, m_uiColorGuidelines}, "ColorGuidelines");
    pWriter->WriteColor(ColorOrProperty_t{0, m_uiColorWorkspaceBackground}, "ColorWorkspaceBackground");
    pWriter->WriteColor(ColorOrProperty_t{0, m_uiColorDropHighlight}, "ColorDropHighlight");
    pWriter->WriteUInt(m_uiRecordingInterval, "RecordingInterval");
    pWriter->WriteBool(m_bSkipCorruptedData, "SkipCorruptedData");
    pWriter->WriteUInt(m_uiMaxUndoActions, "MaxUndoActions");
    pWriter->WriteUInt(m_DialogSizes.GetCount(), "DialogSizes");
    for (auto* pNode = m_DialogSizes.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pWriter->WriteString(pNode->m_Element, "Size");

    // The controls window tells how its groups are now; without it the
    // stored flags are kept.
    CGUIObject* pControls = FindObject(CONTROLS_WINDOW_HANDLE);
    // IsComposite is asked before the static_cast, which would not check the type itself. A
    // missing window, a plain object or a missing group container all give null and lead to the
    // stored flags.
    auto* pGroups = pControls != nullptr && pControls->IsComposite()
                        ? dynamic_cast<CGUICompositeObject*>(
                              static_cast<CGUICompositeObject*>(pControls)->GetObjectByID(CONTROL_GROUPS_ID, false))
                        : nullptr;
    if (pGroups != nullptr)
    {
        const Qo_TListDoubleLinked<CGUIObject*>& groups = pGroups->GetChildList();
        pWriter->WriteUInt(groups.GetCount(), "ControlGroups");
        for (auto* pNode = groups.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            const auto* pGroup = dynamic_cast<const CGUIExpandingComposite*>(pNode->m_Element);
            // A child that cannot be collapsed is written as expanded and not skipped, so the
            // number of flags equals the count above and each keeps its index.
            pWriter->WriteBool(pGroup == nullptr || pGroup->IsExpanded(), "Expanded");
        }
    }
    else
    {
        pWriter->WriteUInt(static_cast<Qo_UInt32>(m_ControlGroups.size()), "ControlGroups");
        for (const bool bExpanded : m_ControlGroups)
            pWriter->WriteBool(bExpanded, "Expanded");
    }
}

void qev::UserSettings::WriteProjectFolderTrust()
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(TRUST_TAG);
    pWriter->WriteUInt(static_cast<Qo_UInt32>(m_ProjectFolderTrust.size()), "FolderCount");
    // The map is sorted by folder, so the same answers are written in the same order each time.
    for (const auto& answer : m_ProjectFolderTrust)
    {
        pWriter->WriteString(answer.first, "Folder");
        pWriter->WriteBool(answer.second, "Trusted");
    }
    pWriter->WriteCommentTag(Qo_String("/") + TRUST_TAG);
}

// --- language file ---------------------------------------------------------

bool qev::UserSettings::LoadLanguageFile(const Qo_String& fileName)
{
    // The argument is a bare file name below the language folder, which is why SetLanguageFile and
    // the reader strip directories.
    const Qo_String path = EditorPaths::GetResourcesDirectory() + LANGUAGE_FOLDER + fileName;
    CGUILocalisationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
    pHandler->LoadLanguageFile(path);
    // The handler keeps the name of the last file it really loaded.
    return pHandler->GetLanguageFileName() == path;
}

// Loads the default file first and then the chosen one over it, so the default texts have been
// loaded before the other file is tried. If the choice cannot be loaded, the user is told and the
// default becomes the setting.
void qev::UserSettings::ApplyLanguageFile()
{
    const Qo_String defaultFile(DEFAULT_LANGUAGE_FILE);
    LoadLanguageFile(defaultFile);
    CheckLanguageFile(defaultFile);
    if (m_LanguageFilePath == defaultFile)
    {
        EditorTexts::LoadForLanguage(defaultFile);
        return;
    }
    if (LoadLanguageFile(m_LanguageFilePath))
    {
        CheckLanguageFile(m_LanguageFilePath);
        EditorTexts::LoadForLanguage(m_LanguageFilePath);
        return;
    }
    EditorTexts::LoadForLanguage(defaultFile);
    // Built before SetLanguageFile replaces the name it has to show.
    ShowLanguageError(Qo_String("Could not load language file\n") + m_LanguageFilePath + "\nlocated in\n" +
                      EditorPaths::GetResourcesDirectory() + LANGUAGE_FOLDER + "\nThe default language file\n" +
                      defaultFile + "\nwill be used instead!");
    // Also clears m_bSaved, so the next save stores the default and the missing file is not asked
    // for again at a later start.
    SetLanguageFile(defaultFile);
    LoadLanguageFile(defaultFile);
}

// Compares a few texts spread over the file with their fixed wording: ID 19 must be "Resource text
// test 1" and ID 914 "Resource text test 5". A line added or lost in between shifts the later
// texts and shows up as a mismatch. The file stays in use either way.
void qev::UserSettings::CheckLanguageFile(const Qo_String& fileName)
{
    CGUILocalisationHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler();
    for (unsigned i = 0; i < sizeof(MARKER_TEXT_IDS) / sizeof(MARKER_TEXT_IDS[0]); ++i)
    {
        const Qo_String expected = Qo_String("Resource text test ") + Qo_String(i + 1);
        const Qo_String& actual = pHandler->GetText(MARKER_TEXT_IDS[i]);
        if (actual == expected)
            continue;
        ShowLanguageError(Qo_String("TXT_TEXT_RES_TEST_") + Qo_String(i) + " (line " + Qo_String(MARKER_TEXT_IDS[i]) +
                          " in '" + fileName + "' should be\n" + expected + "\nbut is\n" + actual);
        // One message is enough, as a shifted line usually spoils the markers after it too.
        return;
    }
}

// --- lists -----------------------------------------------------------------

void qev::UserSettings::AddRecentProject(const Qo_String& path, const Qo_String& name)
{
    for (auto it = m_RecentProjects.begin(); it != m_RecentProjects.end(); ++it)
    {
        // Only an entry with the same path and the same name is a duplicate; one path under two
        // names gives two entries.
        if (it->path == path && it->name == name)
        {
            m_RecentProjects.erase(it);
            // The erase invalidates the iterator, so the loop must end here. One match is all
            // there can be, since each addition removes its duplicate first.
            break;
        }
    }
    m_RecentProjects.insert(m_RecentProjects.begin(), RecentProject_t{path, name});
    // The newest entry is at the front, so the cut removes the oldest.
    if (m_RecentProjects.size() > MAX_RECENT_PROJECTS)
        m_RecentProjects.resize(MAX_RECENT_PROJECTS);
    m_bSaved = false;
    RebuildRecentProjectsMenu();
}

// On false, for an index past the end, both output strings are left unchanged.
bool qev::UserSettings::GetRecentProject(unsigned uiIndex, Qo_String& path, Qo_String& name) const
{
    if (uiIndex >= m_RecentProjects.size())
        return false;
    path = m_RecentProjects[uiIndex].path;
    name = m_RecentProjects[uiIndex].name;
    return true;
}

void qev::UserSettings::ClearRecentProjects()
{
    m_RecentProjects.clear();
    m_bSaved = false;
    RebuildRecentProjectsMenu();
}

// Without an application there is no menu, and only the list changes.
void qev::UserSettings::RebuildRecentProjectsMenu()
{
    if (MyGUI* pApplication = Application())
        pApplication->RebuildRecentProjectsMenu(m_RecentProjects);
}

// Keeps the list sorted and free of duplicates; false means the size was already there. Adding
// "320x240" to "240x320", "480x272" passes the first node and goes in before the second.
bool qev::UserSettings::AddDialogSize(const Qo_String& size)
{
    for (auto* pNode = m_DialogSizes.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        // Tested before the order, because an equal element is not smaller either and would
        // otherwise be inserted a second time.
        if (pNode->m_Element == size)
            return false;
        if (!(pNode->m_Element < size))
        {
            m_DialogSizes.InsertBefore(pNode, size);
            return true;
        }
    }
    m_DialogSizes.AddAtEnd(size);
    return true;
}

void qev::UserSettings::RemoveDialogSize(const Qo_String& size)
{
    m_DialogSizes.Remove(size);
}

// An index without a stored flag counts as expanded, so with an empty list, as on the first start,
// every group is open.
bool qev::UserSettings::IsControlGroupExpanded(unsigned uiIndex) const
{
    return uiIndex >= m_ControlGroups.size() || m_ControlGroups[uiIndex];
}

// The return value tells whether an answer exists, bTrusted what it was. On false bTrusted is not
// written, so callers must not read a refusal from it. The folder has to match the stored text
// exactly; no path conversion is done here.
bool qev::UserSettings::FindProjectFolderTrust(const Qo_String& folder, bool& bTrusted) const
{
    const auto it = m_ProjectFolderTrust.find(folder);
    if (it == m_ProjectFolderTrust.end())
        return false;
    bTrusted = it->second;
    return true;
}

void qev::UserSettings::SetProjectFolderTrust(const Qo_String& folder, bool bTrusted)
{
    // Adds the folder or replaces its earlier answer.
    m_ProjectFolderTrust[folder] = bTrusted;
    m_bSaved = false;
}

// Returns copies in the map's order, so the caller can forget folders while going through the
// list.
std::vector<qev::FolderTrust_t> qev::UserSettings::GetProjectFolderTrustAnswers() const
{
    std::vector<FolderTrust_t> answers;
    for (const auto& answer : m_ProjectFolderTrust)
        answers.push_back({answer.first, answer.second});
    return answers;
}

// False when there was no answer for the folder; the file then needs no new save and the flag is
// left as it is.
bool qev::UserSettings::ForgetProjectFolderTrust(const Qo_String& folder)
{
    if (m_ProjectFolderTrust.erase(folder) == 0)
        return false;
    m_bSaved = false;
    return true;
}

// --- setters with effects ----------------------------------------------------

void qev::UserSettings::SetProjectPath(const Qo_String& path)
{
    m_ProjectPath = path;
    m_bSaved = false;
}

void qev::UserSettings::SetAutoOpenConsole(bool bOn)
{
    m_bAutoOpenConsole = bOn;
    m_bSaved = false;
}

void qev::UserSettings::SetAutoOpenLastProject(bool bOn)
{
    m_bAutoOpenLastProject = bOn;
    m_bSaved = false;
}

void qev::UserSettings::SetKeepTempFolder(bool bOn)
{
    m_bNeverDestroyTempDir = bOn;
    m_bSaved = false;
}

// Stores the name without its directories and loads nothing; the texts change when
// ApplyLanguageFile runs.
void qev::UserSettings::SetLanguageFile(const Qo_String& path)
{
    m_LanguageFilePath = FileNamePart(path);
    m_bSaved = false;
}

void qev::UserSettings::SetShowGrid(bool bOn)
{
    // An unchanged value neither marks the settings for saving nor causes a repaint.
    if (bOn == m_bShowGrid)
        return;
    m_bShowGrid = bOn;
    m_bSaved = false;
    if (CGUIObject* pDialogWindow = FindObject(DIALOG_WINDOW_ID))
        pDialogWindow->InvalidateArea();
}

// The colour is passed on even if it equals the stored one, so a highlight object that still has
// another colour is brought in line.
void qev::UserSettings::SetDropHighlightColor(Qo_UInt32 uiColor)
{
    Store(m_uiColorDropHighlight, uiColor);
    MyGUI* pApplication = Application();
    if (pApplication != nullptr && pApplication->GetDropHighlight() != nullptr)
        pApplication->GetDropHighlight()->SetFillColor(uiColor);
}

void qev::UserSettings::SetSkipCorruptedData(bool bSkip)
{
    Store(m_bSkipCorruptedData, bSkip);
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The factory manager is asked for only when it exists; until then the value is just stored.
    if (pRegistry->HasFactoryManager())
        pRegistry->GetFactoryManager()->SetSkipCorruptedData(bSkip);
}

void qev::UserSettings::SetMaxUndoActions(Qo_UInt32 uiMax)
{
    Store(m_uiMaxUndoActions, uiMax);
    // The limit reaches the undo manager only through an open workspace; without one it is stored
    // and saved like the rest.
    if (Workspace* pWorkspace = OpenWorkspace())
        pWorkspace->GetUndoManager()->SetMaxUndoActions(uiMax);
}
