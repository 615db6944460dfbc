#ifndef WORKSPACESETTINGS_H
#define WORKSPACESETTINGS_H

#include "Qo_String.h"

#include <map>
#include <memory>
#include <vector>

class Qo_File;

namespace qev
{

class ExportConfiguration;
class Workspace;

// The settings of the open project that are neither resources nor dialogs.
// A fresh object holds the defaults. So far it holds the project's name, the
// switch for copying files that look identical and the two flags that make
// the project need a save, the names of the stored active sets and dialog,
// and the export configurations by name (at first the one "Default").
class WorkspaceSettings
{
public:
    // The workspace owns the settings.
    explicit WorkspaceSettings(Workspace* pWorkspace);
    WorkspaceSettings(const WorkspaceSettings&) = delete;
    WorkspaceSettings& operator=(const WorkspaceSettings&) = delete;
    virtual ~WorkspaceSettings();

    Qo_String GetWorkspaceName() const { return m_WorkspaceName; }
    void SetWorkspaceName(const Qo_String& name) { m_WorkspaceName = name; }
    // False: a file already in the project with the same modification time
    // and size as the one to copy is taken as that file and not copied again.
    bool GetCopyIdenticalFiles() const { return m_bCopyIdenticalFiles; }
    void SetCopyIdenticalFiles(bool bCopy) { m_bCopyIdenticalFiles = bCopy; }
    // The settings file came from an older version of the editor.
    bool GetOlderVersion() const { return m_bOlderVersion; }
    void SetOlderVersion(bool bOlder) { m_bOlderVersion = bOlder; }
    // Opening the project dropped or repaired dialogs.
    bool GetDialogsRepaired() const { return m_bDialogsRepaired; }
    void SetDialogsRepaired(bool bRepaired) { m_bDialogsRepaired = bRepaired; }
    // The name of the export configuration that exports use.
    const Qo_String& GetActiveExportConfigurationName() const { return m_ActiveExportConfigurationName; }
    void SetActiveExportConfigurationName(const Qo_String& name) { m_ActiveExportConfigurationName = name; }

    // The configuration of that name, or the active one; a missing name is
    // inserted with a default configuration first.
    ExportConfiguration& GetExportConfiguration(const Qo_String& name);
    ExportConfiguration& GetActiveExportConfiguration();
    // In map order.
    std::vector<Qo_String> GetExportConfigurationNames() const;

    // Writes every configuration as the export configuration list into the
    // file (from its start) through the current stream writer.
    void WriteExportConfigurations(Qo_File* pFile);
    // Replaces every configuration by those of the list in the file, read
    // through the current stream reader. A failure detaches the file from
    // the reader and goes on to the caller; the configurations read before
    // it stay.
    void ReadExportConfigurations(Qo_File* pFile);

    // The dialog shown when the project was last open.
    Qo_String GetActiveDialog() const { return m_ActiveDialog; }
    void StoreActiveDialog(const Qo_String& name) { m_ActiveDialog = name; }
    // The names of the sets that were active when the project was saved.
    Qo_String GetActiveImageSet() const { return m_ActiveImageSet; }
    void SetActiveImageSet(const Qo_String& name) { m_ActiveImageSet = name; }
    Qo_String GetActiveFontSet() const { return m_ActiveFontSet; }
    void SetActiveFontSet(const Qo_String& name) { m_ActiveFontSet = name; }
    Qo_String GetActiveTextLanguageSet() const { return m_ActiveTextLanguageSet; }
    void SetActiveTextLanguageSet(const Qo_String& name) { m_ActiveTextLanguageSet = name; }
    Qo_String GetActiveTextRefLanguageSet() const { return m_ActiveTextRefLanguageSet; }
    void SetActiveTextRefLanguageSet(const Qo_String& name) { m_ActiveTextRefLanguageSet = name; }
    Qo_String GetActiveSoundSet() const { return m_ActiveSoundSet; }
    void SetActiveSoundSet(const Qo_String& name) { m_ActiveSoundSet = name; }
    Qo_String GetActiveGenResSet() const { return m_ActiveGenResSet; }
    void SetActiveGenResSet(const Qo_String& name) { m_ActiveGenResSet = name; }
    Qo_String GetActivePropertySet() const { return m_ActivePropertySet; }
    void SetActivePropertySet(const Qo_String& name) { m_ActivePropertySet = name; }

private:
    Workspace* m_pWorkspace;
    Qo_String m_WorkspaceName;
    bool m_bCopyIdenticalFiles;
    bool m_bOlderVersion;
    bool m_bDialogsRepaired;
    Qo_String m_ActiveExportConfigurationName;
    std::map<Qo_String, std::unique_ptr<ExportConfiguration>> m_ExportConfigurations;
    Qo_String m_ActiveDialog;
    Qo_String m_ActiveImageSet;
    Qo_String m_ActiveFontSet;
    Qo_String m_ActiveTextLanguageSet;
    Qo_String m_ActiveTextRefLanguageSet;
    Qo_String m_ActiveSoundSet;
    Qo_String m_ActiveGenResSet;
    Qo_String m_ActivePropertySet;
};

} // namespace qev

#endif
