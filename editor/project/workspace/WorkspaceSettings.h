#ifndef WORKSPACESETTINGS_H
#define WORKSPACESETTINGS_H

#include "AttributeReceiver.h"
#include "AttributeRecord.h"
#include "CGUIStreamableObject.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class Qo_File;

namespace qev
{

class ExportConfiguration;
class Workspace;

// The settings of the open project that are neither resources nor dialogs:
// its name, the resource sets that were active at the save, paths, grid and
// language options, the simulator choice, the recent colours and the named
// export configurations with the active one. A fresh object holds the
// defaults. It is stored as the project's settings file; the configurations
// themselves go into the export configuration list. It also serves as its
// own undo snapshot: WriteAttributes turns every value into attribute
// records, ReadAttributes restores them.
class WorkspaceSettings : public CGUIStreamableObject, public AttributeReceiver
{
public:
    // The settings file version written; older files read back to the oldest.
    static constexpr Qo_Int32 FILE_VERSION = 36;
    static constexpr Qo_Int32 OLDEST_FILE_VERSION = 20;
    static constexpr unsigned RECENT_COLOR_COUNT = 32;

    // The workspace owns the settings; it may be null for settings that
    // stand alone (then the stored set names are written as they are).
    explicit WorkspaceSettings(Workspace* pWorkspace);
    WorkspaceSettings(const WorkspaceSettings&) = delete;
    WorkspaceSettings& operator=(const WorkspaceSettings&) = delete;
    ~WorkspaceSettings() override;

    // The settings block from the current reader, which stands behind the
    // file's header comment; the reader is detached at the end. A version
    // below the oldest is logged and refused with CGUIStreamingException.
    void ReadFromStream() override;
    // The settings block to the current writer; the flag is not used.
    void WriteToStream(const bool& bWriteClassID) override;
    // Each record of a snapshot write is appended to the snapshot.
    void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;

    // The snapshot: every setting and then every configuration as records.
    void WriteAttributes();
    const AttributeVector& GetAttributes() const { return m_Attributes; }
    // Restores a snapshot. A snapshot that does not read back whole is
    // logged and changes nothing.
    void ReadAttributes(const AttributeVector& records);

    Qo_String GetWorkspaceName() const { return m_WorkspaceName; }
    void SetWorkspaceName(const Qo_String& name) { m_WorkspaceName = name; }
    Qo_String GetExportPath() const { return m_ExportPath; }
    void SetExportPath(const Qo_String& path) { m_ExportPath = path; }
    Qo_String GetImportPath() const { return m_ImportPath; }
    void SetImportPath(const Qo_String& path) { m_ImportPath = path; }
    Qo_String GetLanguageSeparator() const { return m_LanguageSeparator; }
    void SetLanguageSeparator(const Qo_String& separator) { m_LanguageSeparator = separator; }
    bool GetOverwriteLanguages() const { return m_bOverwriteLanguages; }
    void SetOverwriteLanguages(bool bOverwrite) { m_bOverwriteLanguages = bOverwrite; }
    bool GetDetectCorruptedDialogs() const { return m_bDetectCorruptedDialogs; }
    void SetDetectCorruptedDialogs(bool bDetect) { m_bDetectCorruptedDialogs = bDetect; }
    // False: a file already in the project with the same modification time
    // and size as the one to copy is taken as that file and not copied again.
    bool GetCopyIdenticalFiles() const { return m_bCopyIdenticalFiles; }
    void SetCopyIdenticalFiles(bool bCopy) { m_bCopyIdenticalFiles = bCopy; }
    bool GetReplaceDuplicates() const { return m_bReplaceDuplicates; }
    void SetReplaceDuplicates(bool bReplace) { m_bReplaceDuplicates = bReplace; }
    bool GetShowExportStatistics() const { return m_bShowExportStatistics; }
    void SetShowExportStatistics(bool bShow) { m_bShowExportStatistics = bShow; }
    Qo_String GetSimulatorSourcePath() const { return m_SimulatorSourcePath; }
    void SetSimulatorSourcePath(const Qo_String& path) { m_SimulatorSourcePath = path; }
    bool GetUseCustomizedSimulator() const { return m_bUseCustomizedSimulator; }
    void SetUseCustomizedSimulator(bool bUse) { m_bUseCustomizedSimulator = bUse; }
    Qo_String GetCustomizedSimulator() const { return m_CustomizedSimulator; }
    void SetCustomizedSimulator(const Qo_String& path) { m_CustomizedSimulator = path; }
    Qo_String GetSimulatorParameters() const { return m_SimulatorParameters; }
    void SetSimulatorParameters(const Qo_String& parameters) { m_SimulatorParameters = parameters; }
    // The export dialog's two check boxes; never stored.
    bool GetOverwriteRavelrun() const { return m_bOverwriteRavelrun; }
    void SetOverwriteRavelrun(bool bOverwrite) { m_bOverwriteRavelrun = bOverwrite; }
    bool GetCopySimulator() const { return m_bCopySimulator; }
    void SetCopySimulator(bool bCopy) { m_bCopySimulator = bCopy; }
    // The settings file came from an older version of the editor.
    bool GetOlderVersion() const { return m_bOlderVersion; }
    void SetOlderVersion(bool bOlder) { m_bOlderVersion = bOlder; }
    // Opening the project dropped or repaired dialogs.
    bool GetDialogsRepaired() const { return m_bDialogsRepaired; }
    void SetDialogsRepaired(bool bRepaired) { m_bDialogsRepaired = bRepaired; }

    // The image behind the edited dialog; setting it also shows it there.
    Qo_String GetBackgroundImage() const { return m_BackgroundImage; }
    void SetBackgroundImage(const Qo_String& path);

    // Sizes of 0 and 1 are ignored, each on its own; a change redraws the
    // workspace view.
    void SetGridSize(Qo_UInt32 uiX, Qo_UInt32 uiY);
    Qo_UInt32 GetGridXSize() const { return m_uiGridXSize; }
    Qo_UInt32 GetGridYSize() const { return m_uiGridYSize; }
    // How near a dragged object snaps to other objects' edges.
    Qo_Int32 GetSnapDistanceX() const { return m_iSnapDistanceX; }
    Qo_Int32 GetSnapDistanceY() const { return m_iSnapDistanceY; }

    // The most recent first; always 32 of them. The current first colour
    // again changes nothing; an index beyond the queue gives 0.
    void AddRecentColor(Qo_UInt32 uiColor);
    Qo_UInt32 GetRecentColor(Qo_UInt32 uiIndex) const;

    // The dialog shown when the project was last open; it mirrors the start
    // dialog of the active configuration.
    Qo_String GetActiveDialog() const { return m_ActiveDialog; }
    void StoreActiveDialog(const Qo_String& name) { m_ActiveDialog = name; }
    // Also marks the dialog as the start dialog in the dialog list.
    void SetActiveDialog(const Qo_String& name);

    // Notes, at the end of an open, the active sets, preview fonts and
    // active dialog that the open decided. A save writes back the value the
    // settings file held for each of them the user has not changed since:
    // the open takes some of them from elsewhere than the file, and without
    // this a save right after it would rewrite the file.
    void HoldFileValues();

    // The names of the sets that the settings file named as active.
    Qo_String GetActiveImageSet() const { return m_ActiveImageSet; }
    void SetActiveImageSet(const Qo_String& name) { m_ActiveImageSet = name; }
    Qo_String GetActiveFontSet() const { return m_ActiveFontSet; }
    void SetActiveFontSet(const Qo_String& name) { m_ActiveFontSet = name; }
    Qo_String GetActiveTextLanguageSet() const { return m_ActiveTextLanguageSet; }
    void SetActiveTextLanguageSet(const Qo_String& name) { m_ActiveTextLanguageSet = name; }
    Qo_String GetActiveTextRefLanguageSet() const { return m_ActiveTextRefLanguageSet; }
    void SetActiveTextRefLanguageSet(const Qo_String& name) { m_ActiveTextRefLanguageSet = name; }
    Qo_String GetActiveTextFontSet() const { return m_ActiveTextFontSet; }
    Qo_String GetActiveTextRefFontSet() const { return m_ActiveTextRefFontSet; }
    Qo_String GetActiveSoundSet() const { return m_ActiveSoundSet; }
    void SetActiveSoundSet(const Qo_String& name) { m_ActiveSoundSet = name; }
    Qo_String GetActiveGenResSet() const { return m_ActiveGenResSet; }
    void SetActiveGenResSet(const Qo_String& name) { m_ActiveGenResSet = name; }
    Qo_String GetActivePropertySet() const { return m_ActivePropertySet; }
    void SetActivePropertySet(const Qo_String& name) { m_ActivePropertySet = name; }

    // --- export configurations -------------------------------------------------
    const Qo_String& GetActiveExportConfigurationName() const { return m_ActiveExportConfigurationName; }
    // Brings the configuration of the name in step with the project, takes
    // its start dialog and renews the window title; the same name again
    // does nothing.
    void SetActiveExportConfigurationName(const Qo_String& name);
    bool HasExportConfiguration(const Qo_String& name) const;
    // The configuration of that name, or the active one; a missing name is
    // inserted with a default configuration first.
    ExportConfiguration& GetExportConfiguration(const Qo_String& name);
    ExportConfiguration& GetActiveExportConfiguration();
    // In map order.
    std::vector<Qo_String> GetExportConfigurationNames() const;
    // The name must be free. A copy of the configuration to copy, or, when
    // there is none, a configuration that exports every set and dialog.
    void AddExportConfiguration(const Qo_String& name, const Qo_String& copyName);
    // An unknown name and the last configuration are ignored; removing the
    // active one makes the first remaining one active.
    void RemoveExportConfiguration(const Qo_String& name);
    // The new name must be free; an unknown old name is ignored.
    void RenameExportConfiguration(const Qo_String& oldName, const Qo_String& newName);
    void SetSetExportedInAllConfigurations(int kind, const Qo_String& setName, bool bExported);
    // After a resource set was made, removed or renamed (old and new name,
    // or two empty names).
    void SynchronizeAllExportConfigurations(const Qo_String& oldName, const Qo_String& newName);

    // Writes every configuration as the export configuration list into the
    // file (from its start) through the current stream writer.
    void WriteExportConfigurations(Qo_File* pFile);
    // Replaces every configuration by those of the list in the file, read
    // through the current stream reader. A failure detaches the file from
    // the reader and goes on to the caller; the configurations read before
    // it stay.
    void ReadExportConfigurations(Qo_File* pFile);

private:
    using ConfigurationMap_t = std::map<Qo_String, std::unique_ptr<ExportConfiguration>>;

    // Settings made only to read a snapshot into: they tell nobody of what
    // they read, so a failed read leaves the project as it was.
    struct ScratchTag_t
    {
    };
    WorkspaceSettings(Workspace* pWorkspace, ScratchTag_t);

    void ReadSettingsBlock();
    void ReadOlderExportOptions(Qo_Int32 version);
    void ReadLaterKeys(Qo_Int32 version);
    void ReadEmbeddedConfigurations();
    // That many named configuration blocks of the record version replace
    // every configuration.
    void ReadConfigurationBlocks(Qo_Int32 count, Qo_Int32 version);
    void WriteSettingsBlock();
    // The values of the keys a save writes back from the file, as the
    // project has them now; without the look-up the preview fonts are the
    // stored names, not the fonts the project has under them.
    static constexpr int HELD_VALUE_COUNT = 10;
    void CurrentHeldValues(Qo_String (&values)[HELD_VALUE_COUNT], bool bLookUpFonts) const;
    // The values of a complete snapshot read, then what reading hands on.
    void TakeOver(WorkspaceSettings& read);
    void ApplyGridSize(Qo_UInt32 uiX, Qo_UInt32 uiY);
    void HandOnControlsPack(const Qo_String& folderName);
    void HandOnIDGeneration();
    void HandOnBackgroundImage();
    void MarkStartDialog();

    Workspace* m_pWorkspace;
    // False for scratch settings.
    bool m_bHandOn;
    AttributeVector m_Attributes;
    Qo_String m_WorkspaceName;
    Qo_String m_ActiveImageSet;
    Qo_String m_ActiveTextLanguageSet;
    Qo_String m_ActiveTextRefLanguageSet;
    Qo_String m_ActiveTextFontSet;
    Qo_String m_ActiveTextRefFontSet;
    Qo_String m_ActiveFontSet;
    Qo_String m_ActiveSoundSet;
    Qo_String m_ActiveGenResSet;
    Qo_String m_ActivePropertySet;
    Qo_String m_ActiveDialog;
    // What the settings file held for the held keys, and what the open made
    // of them; empty until an open has ended.
    Qo_String m_FileValues[HELD_VALUE_COUNT];
    Qo_String m_OpenedValues[HELD_VALUE_COUNT];
    bool m_bHoldsFileValues = false;
    Qo_String m_ImportPath;
    Qo_String m_LanguageSeparator;
    bool m_bOverwriteLanguages;
    bool m_bDetectCorruptedDialogs;
    Qo_UInt32 m_uiGridXSize;
    Qo_UInt32 m_uiGridYSize;
    Qo_Int32 m_iSnapDistanceX;
    Qo_Int32 m_iSnapDistanceY;
    bool m_bCopyIdenticalFiles;
    Qo_String m_ExportPath;
    bool m_bOverwriteRavelrun;
    bool m_bCopySimulator;
    bool m_bReplaceDuplicates;
    bool m_bShowExportStatistics;
    Qo_String m_SimulatorSourcePath;
    bool m_bUseCustomizedSimulator;
    Qo_String m_CustomizedSimulator;
    Qo_String m_SimulatorParameters;
    Qo_String m_BackgroundImage;
    Qo_String m_ActiveExportConfigurationName;
    bool m_bOlderVersion;
    bool m_bDialogsRepaired;
    ConfigurationMap_t m_ExportConfigurations;
    std::deque<Qo_UInt32> m_RecentColors;
    // What a read found for the managers it hands values to, kept by
    // scratch settings until the snapshot has been read whole.
    Qo_String m_ReadControlsPack;
    bool m_bReadIDGeneration;
    Qo_Int32 m_iReadIDGenerationMode;
    bool m_bReadIDGenerationRule;
    Qo_String m_ReadIDGenerationRule;
};

} // namespace qev

#endif
