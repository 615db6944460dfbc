#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include "CGUIRect.h"
#include "ModelUserSettings.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <map>
#include <vector>

class Qo_File;

namespace qev
{

// A tool window's block in the settings file: its tag and the window's
// object ID.
struct WindowSettingsEntry_t
{
    Qo_String tagName;
    ObjectHandle_t windowObjectID;
};

// The user's answer for one project folder.
struct FolderTrust_t
{
    Qo_String folder;
    bool bTrusted;
};

struct RecentProject_t
{
    Qo_String path;
    Qo_String name;
};

// The settings of the person using the editor rather than of a project, one
// object per process: created by the start-up before the application object
// (UserSettingsWin::CreateInstance), loaded by its initialisation, saved when
// it is destroyed and deleted at shut-down. The settings file is a fixed
// sequence of lines of the framework's XML form; it is read back in the order
// it was written, which is why its first line says that no lines may be
// inserted or deleted. The system-dependent parts (folders, user name, main
// window placement) belong to the subclass. GUI thread only.
class UserSettings : public ModelUserSettings
{
public:
    static constexpr Qo_Int32 FILE_VERSION = 32;
    static constexpr Qo_Int32 OLDEST_FILE_VERSION = 20;
    static constexpr unsigned MAX_RECENT_PROJECTS = 10;

    // Logs and throws CGUIException when none was created.
    static UserSettings* GetInstance();
    static void DeleteInstance();
    static bool HasInstance();

    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    // The platform folder + separator + the settings folder + separator.
    virtual Qo_String GetSettingsDirectory() const;
    virtual Qo_String GetOSUserName() const = 0;
    ~UserSettings() override;
    // Shows the main window maximised; nothing here.
    virtual void ShowMainWindowDefault();
    virtual Qo_String GetPlatformSettingsDirectory() const = 0;
    virtual Qo_String GetSettingsFolderName() const = 0;
    virtual void ApplyMainWindowPlacement() = 0;
    virtual void CaptureMainWindowPlacement() = 0;

    // Reads the settings file; without a main window (command-line export)
    // the file is not touched. A missing file gives the default dialog sizes;
    // a corrupted one keeps what was read before the fault and the defaults
    // for the rest. Nothing is thrown.
    void Load();
    // Writes the settings file unless it matches the object already or there
    // is no main window. Nothing is thrown.
    void Save();
    // Loads the editor's own language file ("English.lng" first, then the
    // configured one over it) and checks its marker texts; then the editor's
    // own texts of that language (EditorTexts).
    void ApplyLanguageFile();
    // Compares the marker texts of the loaded language with the expected
    // ones; the first difference is shown in a message box.
    void CheckLanguageFile(const Qo_String& fileName);
    // Every key back to its default but the dialog sizes (emptied) and the
    // control groups (kept); the tool windows, recent projects and the main
    // window rectangle stay.
    void ResetToDefaults();
    Qo_String GetSettingsFileName() const;

    // Newest first, at most MAX_RECENT_PROJECTS; an entry added again moves
    // to the front. Each change rebuilds the recent-projects menu.
    void AddRecentProject(const Qo_String& path, const Qo_String& name) override;
    // False when the index is not below the number of entries.
    bool GetRecentProject(unsigned uiIndex, Qo_String& path, Qo_String& name) const;
    void ClearRecentProjects();
    const std::vector<RecentProject_t>& GetRecentProjects() const { return m_RecentProjects; }

    // Texts such as "240x320", kept in ascending text order. False when an
    // equal text is there already.
    bool AddDialogSize(const Qo_String& size);
    void RemoveDialogSize(const Qo_String& size);
    const Qo_TListDoubleLinked<Qo_String>& GetDialogSizes() const { return m_DialogSizes; }

    // True for a group without a stored flag.
    bool IsControlGroupExpanded(unsigned uiIndex) const;

    // The user's answers whether a project folder may run the project's own
    // program code (its custom extensions and export scripts), by the
    // folder's absolute path. Kept in a block of their own after the general
    // block; a file without that block, or with a malformed one, gives no
    // answers and loses nothing else. False when the folder has no answer.
    bool FindProjectFolderTrust(const Qo_String& folder, bool& bTrusted) const override;
    void SetProjectFolderTrust(const Qo_String& folder, bool bTrusted) override;
    // Every answer, in the folders' text order.
    std::vector<FolderTrust_t> GetProjectFolderTrustAnswers() const;
    // The folder counts as unanswered again; false when it had no answer.
    bool ForgetProjectFolderTrust(const Qo_String& folder);
    // The block through the current stream reader (writer). Reading
    // replaces the answers with the block's, or with none when the block is
    // missing or malformed (logged); nothing is thrown.
    void ReadProjectFolderTrust();
    void WriteProjectFolderTrust();

    const std::vector<WindowSettingsEntry_t>& GetToolWindows() const { return m_ToolWindows; }
    bool IsSaved() const { return m_bSaved; }
    // True after a load that found no settings file: the editor runs for
    // the first time for this user, and the tool windows take their first
    // arrangement.
    bool FoundNoSettingsFile() const { return m_bFoundNoSettingsFile; }

    // The user's home directory as it was when the settings were made; it
    // is not stored in the settings file.
    const Qo_String& GetHomeDirectory() const override { return m_HomeDirectory; }
    const Qo_String& GetProjectPath() const { return m_ProjectPath; }
    void SetProjectPath(const Qo_String& path);
    bool GetAutoOpenConsole() const { return m_bAutoOpenConsole; }
    void SetAutoOpenConsole(bool bOn);
    bool GetAutoOpenLastProject() const { return m_bAutoOpenLastProject; }
    void SetAutoOpenLastProject(bool bOn);
    bool GetKeepTempFolder() const { return m_bNeverDestroyTempDir; }
    void SetKeepTempFolder(bool bOn);
    const Qo_String& GetLanguageFile() const { return m_LanguageFilePath; }
    // Only the file-name part of the path is kept.
    void SetLanguageFile(const Qo_String& path);
    bool GetShowTooltips() const { return m_bShowTooltips; }
    void SetShowTooltips(bool bOn) { Store(m_bShowTooltips, bOn); }
    bool GetShowGuidelines() const { return m_bShowGuidelines; }
    void SetShowGuidelines(bool bOn) { Store(m_bShowGuidelines, bOn); }
    bool GetSnapToGuidelines() const { return m_bSnapToGuidelines; }
    void SetSnapToGuidelines(bool bOn) { Store(m_bSnapToGuidelines, bOn); }
    bool GetShowGrid() const { return m_bShowGrid; }
    // A change redraws the dialog window.
    void SetShowGrid(bool bOn) override;
    bool GetShowCoordinates() const { return m_bShowCoordinates; }
    void SetShowCoordinates(bool bOn) { Store(m_bShowCoordinates, bOn); }
    const Qo_String& GetSkinName() const { return m_SkinName; }
    void SetSkinName(const Qo_String& name) { Store(m_SkinName, name); }
    Qo_UInt32 GetGuidelineColor() const { return m_uiColorGuidelines; }
    void SetGuidelineColor(Qo_UInt32 uiColor) { Store(m_uiColorGuidelines, uiColor); }
    Qo_UInt32 GetWorkspaceBackgroundColor() const { return m_uiColorWorkspaceBackground; }
    void SetWorkspaceBackgroundColor(Qo_UInt32 uiColor) { Store(m_uiColorWorkspaceBackground, uiColor); }
    Qo_UInt32 GetDropHighlightColor() const { return m_uiColorDropHighlight; }
    // Also the fill colour of the application's drop highlight.
    void SetDropHighlightColor(Qo_UInt32 uiColor);
    Qo_UInt32 GetRecordingInterval() const { return m_uiRecordingInterval; }
    void SetRecordingInterval(Qo_UInt32 uiMilliseconds) { Store(m_uiRecordingInterval, uiMilliseconds); }
    bool GetSkipCorruptedData() const override { return m_bSkipCorruptedData; }
    // Also the factory manager's switch.
    void SetSkipCorruptedData(bool bSkip);
    Qo_UInt32 GetMaxUndoActions() const { return m_uiMaxUndoActions; }
    // Also the open project's undo limit.
    void SetMaxUndoActions(Qo_UInt32 uiMax);
    const CGUIRect& GetMainWindowRect() const { return m_MainWindowRect; }
    bool IsMaximized() const { return m_bMaximized; }

protected:
    UserSettings();
    // The subclass's CreateInstance registers its object; false when one is
    // registered already (the new one is not taken).
    static bool RegisterInstance(UserSettings* pInstance);

    CGUIRect m_MainWindowRect;
    bool m_bMaximized;

private:
    // A value that differs from the stored one is written at the next save,
    // also when the file was written since the settings were loaded.
    template <typename T>
    void Store(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        m_bSaved = false;
    }
    void SetGeneralDefaults();
    void ReadMainWindowSettings();
    void ReadWindowSettings(Qo_Int32 iVersion);
    void ReadRecentProjects();
    void ReadGeneralSettings(Qo_Int32 iVersion);
    void WriteMainWindowSettings();
    void WriteWindowSettings(Qo_Int32 iVersion);
    void WriteRecentProjects();
    void WriteGeneralSettings();
    // Loads the language file of the LanguageFiles folder; false when the
    // localisation handler did not take it.
    bool LoadLanguageFile(const Qo_String& fileName);
    void RebuildRecentProjectsMenu();
    // The version in the header of the settings file on disk; -1 when it
    // cannot be read.
    Qo_Int32 ReadVersionOnDisk(const Qo_String& fileName) const;
    // Makes the folder that holds the settings folder when it is missing.
    static void CreatePlatformSettingsDirectory(const Qo_String& directory);

    bool m_bSaved;
    bool m_bFoundNoSettingsFile;
    std::vector<WindowSettingsEntry_t> m_ToolWindows;
    std::vector<RecentProject_t> m_RecentProjects;
    Qo_String m_HomeDirectory;
    Qo_String m_ProjectPath;
    Qo_String m_LanguageFilePath;
    bool m_bAutoOpenConsole;
    bool m_bAutoOpenLastProject;
    bool m_bNeverDestroyTempDir;
    Qo_UInt32 m_uiColorGuidelines;
    Qo_UInt32 m_uiColorWorkspaceBackground;
    Qo_UInt32 m_uiColorDropHighlight;
    Qo_String m_SkinName;
    bool m_bShowTooltips;
    bool m_bShowGrid;
    bool m_bSnapToGuidelines;
    bool m_bShowGuidelines;
    bool m_bShowCoordinates;
    Qo_UInt32 m_uiRecordingInterval;
    bool m_bSkipCorruptedData;
    Qo_UInt32 m_uiMaxUndoActions;
    Qo_TListDoubleLinked<Qo_String> m_DialogSizes;
    std::vector<bool> m_ControlGroups;
    std::map<Qo_String, bool> m_ProjectFolderTrust;
};

} // namespace qev

#endif
