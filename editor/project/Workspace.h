#ifndef WORKSPACE_H
#define WORKSPACE_H

#include "IDManager.h"
#include "Qo_String.h"

#include <memory>
#include <vector>

namespace qev
{

class AnimationIDManager;
class ChangeStateManager;
class ColorIDManager;
class ControlsPackManager;
class DataPoolIDManager;
class FontIDManager;
class GeneralResourceIDManager;
class HierarchyManager;
class ImageIDManager;
class MenuStateManager;
class ObjectIDManager;
class ProjectStateObserver;
class PropertyIDManager;
class QEVDialogManager;
class SoundIDManager;
class TextIDManager;
class UndoManager;
class WorkspaceSettings;

// The open project of the editor. The one instance lives from start-up to
// shut-down whether or not a project is open: no project is open exactly when
// IsUninitialized is true. It owns every model of the project, knows the
// layout of the project folder by the file kinds (WorkspaceFileKind_t) and
// hands its members out through accessors that check them. GUI thread only.
class Workspace
{
public:
    // Makes every member, the settings last.
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    // Tells nobody of the tear-down and deletes the members in a fixed order.
    virtual ~Workspace();

    // A missing member is logged as "ERROR: Workspace::<accessor>: NULL.\n"
    // and throws CGUIException.
    AnimationIDManager* GetAnimationIDM() const;
    ColorIDManager* GetColorIDM() const;
    ControlsPackManager* GetControlsPackManager() const;
    DataPoolIDManager* GetDataPoolIDM() const;
    QEVDialogManager* GetDialogManager() const;
    FontIDManager* GetFontIDM() const;
    GeneralResourceIDManager* GetGenResIDM() const;
    HierarchyManager* GetHierarchyManager() const;
    ImageIDManager* GetImageIDM() const;
    MenuStateManager* GetMenuStateManager() const;
    ObjectIDManager* GetObjectIDM() const;
    PropertyIDManager* GetPropertyIDM() const;
    WorkspaceSettings* GetSettings() const;
    SoundIDManager* GetSoundIDM() const;
    ChangeStateManager* GetStateManager() const;
    TextIDManager* GetTextIDM() const;
    UndoManager* GetUndoManager() const;
    // The ID manager of a kind, through the accessor of that kind.
    IDManager* GetIDManager(IDManagerKind_t kind) const;

    // The workspace of the editor's application object, which the project
    // streams resolve their names through. Without one (no application
    // object) it logs "ERROR: MyGUI::GetWorkspace: NULL.\n" and throws
    // CGUIException.
    static Workspace* GetOpenWorkspace();

    // The project folder with its trailing separator; empty with no project.
    Qo_String GetWorkspaceDirectory() const { return m_ProjectFolder; }
    // The project folder's "temp_export" once CreateTempExportFolder made it.
    Qo_String GetTempExportPath() const { return m_TempExportPath; }
    // 0 unless an open is under way.
    int GetOpenStep() const { return m_OpenStep; }

    // Neither a project name nor a project folder.
    bool IsUninitialized() const;

    // The path of a project file or folder by its file kind: project folder
    // and name for the ID files, the settings and the export configurations
    // (never with a separator); for the folders also the separator when it is
    // asked for; an empty text for every other kind. With no project open the
    // folder part is empty. The result is written into path and returned.
    const Qo_String& GetPath(Qo_String& path, int kind, bool bWithSeparator) const;
    // Whether the project of that name lives in the folder, given with or
    // without its trailing separator.
    bool WorkspaceExists(const Qo_String& folder, const Qo_String& name) const;
    // Copies the file of the source folder into the sub-folder of the project
    // folder (made when missing) and returns true. Throws
    // DirectoryNotFoundException, FileNotFoundException, FileException and,
    // without bOverwrite onto an existing file, FileAlreadyExistsException;
    // a failing copy itself gives false. Each failure is logged first.
    bool CopyWorkspaceFile(const Qo_String& sourceFolder, const Qo_String& fileName, const Qo_String& subFolder,
                           const bool& bOverwrite);
    // Makes the folder of that name in the base folder the project folder,
    // creating it when needed, and the name the project's name. Throws
    // InvalidArgumentException for an empty argument and
    // DirectoryNotFoundException, after a log line.
    void CreateFolders(const Qo_String& baseFolder, const Qo_String& name);

    // Registered once each, told in the order of registration; not owned.
    void AddProjectStateObserver(ProjectStateObserver* pObserver);
    // Tells every observer whether a project is open and whether it needs
    // saving.
    void NotifyProjectStateObservers();

    // Writes every loaded dialog into its memory file again, the shown one
    // staying shown: after an ID got a new name the stored dialogs carry it.
    void FlushDialogsToMemFiles();

    // The export's scratch folder "temp_export" of the open project.
    void CreateTempExportFolder();
    void RemoveTempExportFolder();
    // An empty "temp" folder in the open project for the export and the
    // simulation.
    void PrepareTempFolder();

protected:
    // Protected so that a derived workspace can take a member away: the
    // accessors are the one guard against a missing member.
    std::unique_ptr<ObjectIDManager> m_pObjectIDM;
    std::unique_ptr<ImageIDManager> m_pImageIDM;
    std::unique_ptr<FontIDManager> m_pFontIDM;
    std::unique_ptr<PropertyIDManager> m_pPropertyIDM;
    std::unique_ptr<SoundIDManager> m_pSoundIDM;
    std::unique_ptr<GeneralResourceIDManager> m_pGenResIDM;
    std::unique_ptr<TextIDManager> m_pTextIDM;
    std::unique_ptr<ColorIDManager> m_pColorIDM;
    std::unique_ptr<DataPoolIDManager> m_pDataPoolIDM;
    std::unique_ptr<QEVDialogManager> m_pDialogManager;
    std::unique_ptr<HierarchyManager> m_pHierarchyManager;
    std::unique_ptr<AnimationIDManager> m_pAnimationIDM;
    std::unique_ptr<UndoManager> m_pUndoManager;
    std::unique_ptr<ControlsPackManager> m_pControlsPackManager;
    std::unique_ptr<ChangeStateManager> m_pStateManager;
    std::unique_ptr<MenuStateManager> m_pMenuStateManager;
    std::unique_ptr<WorkspaceSettings> m_pSettings;

private:
    // The project folder, or nothing to work on while it is not set.
    bool HasProjectFolder() const { return !m_ProjectFolder.IsEmpty(); }

    int m_OpenStep;
    Qo_String m_ProjectFolder;
    Qo_String m_TempExportPath;
    std::vector<ProjectStateObserver*> m_ProjectStateObservers;
};

} // namespace qev

#endif
