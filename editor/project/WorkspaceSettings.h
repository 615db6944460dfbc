#ifndef WORKSPACESETTINGS_H
#define WORKSPACESETTINGS_H

#include "Qo_String.h"

namespace qev
{

class Workspace;

// The settings of the open project that are neither resources nor dialogs.
// A fresh object holds the defaults. So far it holds the project's name, the
// switch for copying files that look identical and the two flags that make
// the project need a save.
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

private:
    Workspace* m_pWorkspace;
    Qo_String m_WorkspaceName;
    bool m_bCopyIdenticalFiles;
    bool m_bOlderVersion;
    bool m_bDialogsRepaired;
    Qo_String m_ActiveExportConfigurationName;
};

} // namespace qev

#endif
