#ifndef USERSETTINGS_H
#define USERSETTINGS_H

#include "Qo_String.h"

class Qo_Window;

namespace qev
{

// The settings of the person using the editor, one object per process:
// created by the start-up before the application object, loaded by its
// initialisation, saved when it is destroyed and deleted at shut-down. So far
// it keeps its defaults in memory; nothing is read or written.
class UserSettings
{
public:
    // The start-up's creator of the settings (null window: no main window,
    // as in the command-line export). A second creation is logged and throws
    // CGUIException; the existing object stays.
    static void CreateInstance(Qo_Window* pMainWindow);
    // Logs and throws CGUIException when none was created.
    static UserSettings* GetInstance();
    static void DeleteInstance();
    static bool HasInstance();

    virtual ~UserSettings();
    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    void Load();
    void Save();
    // Selects the editor's own language file.
    void ApplyLanguageFile();

    // At start-up the application object reopens the most recent project.
    bool GetAutoOpenLastProject() const { return m_bAutoOpenLastProject; }
    void SetAutoOpenLastProject(bool bOn) { m_bAutoOpenLastProject = bOn; }
    // The recent project at the index, newest first; false when the list has
    // no such entry (it keeps none so far).
    bool GetRecentProject(unsigned uiIndex, Qo_String& path, Qo_String& name) const;

    Qo_Window* GetMainWindow() const { return m_pMainWindow; }

private:
    explicit UserSettings(Qo_Window* pMainWindow);

    Qo_Window* m_pMainWindow;
    bool m_bAutoOpenLastProject;
};

} // namespace qev

#endif
