#ifndef WORKSPACE_H
#define WORKSPACE_H

#include "CGUIValue.h"
#include "IDManager.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "AttributeProject.h"
#include "ResourceProject.h"
#include "UUID_t.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CGUIObject;

namespace qev
{

class AnimationIDManager;
class ChangeStateManager;
class ColorIDManager;
class ControlsPackManager;
class DataPoolIDManager;
class FontIDManager;
class GeneralResourceIDManager;
class EditedDialogList;
class HierarchyManager;
class ImageIDManager;
class MemFile;
class MenuStateManager;
class MessageBoxCmd;
class ProgressReport;
class ProjectLock;
class ObjectIDManager;
class ProjectStateObserver;
class PropertyIDManager;
class QEVDialogManager;
class RefCountStreamReaderXML;
class SoundIDManager;
class TextIDManager;
class UndoManager;
class WorkspaceSettings;

// The open project of the editor. The one instance lives from start-up to
// shut-down whether or not a project is open: no project is open exactly when
// IsUninitialized is true. It owns every model of the project, knows the
// layout of the project folder by the file kinds (WorkspaceFileKind_t) and
// hands its members out through accessors that check them. GUI thread only.
class Workspace : public ResourceProject, public AttributeProject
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
    IDManager* GetIDManager(IDManagerKind_t kind) const override;
    void KeepHierarchyAcrossRebuild() override;
    void RecordDialogEdit(const CGUIObject* pObject) override;

    // The workspace of the editor's application object, which the project
    // streams resolve their names through. Without one (no application
    // object) it logs "ERROR: MyGUI::GetWorkspace: NULL.\n" and throws
    // CGUIException.
    static Workspace* GetOpenWorkspace();
    // The same, or null without one.
    static Workspace* FindOpenWorkspace();

    // What the resources ask of their project.
    bool ReplacesDuplicateFiles() const override;
    void WriteDialogsBack() override { FlushDialogsToMemFiles(); }
    IDManager* ProjectObjectIDs() const override;
    IDManager* ProjectFontIDs() const override;
    void TellIDManagerChange() override;
    void TellProjectModified() override;
    Qo_String ResourceFolder(int kind) const override;
    Qo_Int32 DefaultFontExportFormat() const override;
    Qo_Int32 DefaultImageExportFormat() const override;

    // The project folder with its trailing separator; empty with no project.
    Qo_String GetWorkspaceDirectory() const { return m_ProjectFolder; }
    // The export's scratch folder once CreateTempExportFolder made it.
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

    // Makes the project of that name in the base folder and writes it once.
    // With a project open it throws WorkspaceNotEmptyException and touches
    // nothing; any later failure throws WorkspaceNotInitializedException,
    // leaving what was made so far.
    void Create(const Qo_String& baseFolder, const Qo_String& name);
    // Opens the project one step per call behind the progress window; true
    // while more steps follow. The first call comes with the open step 0.
    // A failure closes the workspace and queues one message box.
    bool Open(const Qo_String& folder, const Qo_String& name, bool bWriteBack);
    // Back to no project open; the shown dialog is written into its memory
    // file first when asked.
    void Close(bool bWriteBack);
    // Saves the project: every model streams itself into its memory file
    // (WriteToMemFiles), then each memory file whose content differs from
    // its file on disk replaces that file. With both a base folder and a
    // name the project first moves to the folder of that name in the base
    // folder (only its files are written there; the old folder stays as it
    // was); with either one empty it is saved in place. Without a project
    // it throws WorkspaceNotInitializedException and writes nothing. A
    // failure of the streaming writes no file; a failure while writing stops
    // at that file. Either queues one message box and is thrown on, and the
    // project keeps counting as modified.
    //
    // A save in place asks first when a file it would write changed on disk
    // since it was read or saved (another program or editor wrote it): it
    // then queues the question, writes nothing and throws
    // FileNotWritableException for the first such file; the question's
    // answer saves over them (SaveOverChangedFiles). A project opened
    // read-only is not saved in place: a box says so, and the same
    // exception is thrown. Saved under a new name, the project takes the new
    // folder and is no longer read-only.
    void Save(const Qo_String& folder, const Qo_String& name);
    // The save the question's answer asks for: in place, over the files that
    // changed on disk.
    void SaveOverChangedFiles();

    // Another editor had the project open when it was opened, and it was
    // opened read-only; or its folder could not be marked as open.
    bool IsReadOnly() const { return m_bReadOnly; }
    // For a run that only reads projects (the command-line export): its opens
    // neither mark the folder as open nor ask about another editor's mark.
    void SetOnlyReading(bool bOnlyReading) { m_bOnlyReading = bOnlyReading; }
    // Brings every memory file of the project up to date without touching
    // the disk. Throws WorkspaceNotInitializedException without a project;
    // any other failure queues one message box and is not thrown, the memory
    // files written before it keeping their new content.
    void WriteToMemFiles();
    // The memory file of a project file kind (the settings, data and export
    // configuration files included); null while it does not exist.
    MemFile* GetMemFile(int kind) const;
    void ReadSettings(MemFile& file);
    void ReadDataFile(MemFile& file);
    void WriteDataFile(MemFile& file);

    // The object's "lock" entry, and with bWithAncestors any ancestor's.
    bool IsObjectLocked(const CGUIObject* pObject, bool bWithAncestors) const;
    // The object's entry is made when missing; unlocking leaves it, empty.
    void SetObjectLocked(const UUID_t& uuid, bool bLocked);

    // Makes the sets stored in the settings the active ones.
    void SelectStoredSets();
    // One box naming every dialog whose loading skipped corrupted data, when
    // the user asked for such data to be skipped.
    void ReportSkippedDialogs();
    // The resource management windows rebuild their lists.
    void RefreshResourceDialogs();

    // Registered once each, told in the order of registration; not owned.
    void AddProjectStateObserver(ProjectStateObserver* pObserver);
    // For an observer that goes before the workspace; never while notifying.
    void RemoveProjectStateObserver(ProjectStateObserver* pObserver);
    // Tells every observer whether a project is open and whether it needs
    // saving.
    void NotifyProjectStateObservers();

    // The settings are replaced by fresh ones.
    void ResetSettings();

    // Writes every loaded dialog into its memory file again: after an ID got
    // a new name the stored dialogs carry it. While the canvas shows
    // something other than the dialog list's current dialog (a container of
    // it on its own), the dialog goes onto the canvas for the write, and
    // what was shown comes back afterwards, also when the write fails.
    void FlushDialogsToMemFiles();
    // False while the canvas shows a container of the current dialog on its
    // own: the dialog's object then lacks that part.
    bool ShowsCurrentDialogWhole() const;

    // The export's scratch folder "temp_export" of the open project; a
    // project folder that cannot take it (read-only) has it as a folder of
    // its own in the system's temporary folder instead. Removing it leaves
    // no scratch folder behind, also when the export did not end.
    void CreateTempExportFolder();
    void RemoveTempExportFolder();
    // An empty "temp" folder in the open project for the export and the
    // simulation; nothing in a project folder that cannot take it.
    void PrepareTempFolder();

    // Whether the open project's folder may run the project's own program
    // code (its custom extensions and the export's scripts): the user's
    // answer for the folder, which the open asks for the first time the
    // folder is opened and the user settings keep; after
    // SetProjectFolderTrusted only the value given there.
    bool IsProjectFolderTrusted() const;
    // The command line's decision for every folder (the command-line
    // export's "--load_extensions"): from then on nobody is asked and no
    // stored answer counts.
    void SetProjectFolderTrusted(bool bTrusted);
    // The user's answer for the open project's folder, kept as the trust
    // question keeps it: a folder the user has just made a project in needs
    // no question. The Find form is false when no answer is kept.
    void SetProjectFolderTrustAnswer(bool bTrusted);
    bool FindProjectFolderTrustAnswer(bool& bTrusted) const;

    // --- resource files and usage counts (WorkspaceResources.cpp) ------------

    // Copies the file of the source folder into the kind's folder of the
    // project and registers the copy with the kind's ID manager: a name the
    // manager holds gets the new file and properties in the active set, any
    // other name a new ID. The ID, or 0 when the copy or the change did not
    // succeed. With no project open WorkspaceNotInitializedException; the
    // copy's exceptions (FileAlreadyExistsException without bOverwrite onto
    // an existing file, ...) go on to the caller, and no ID is added then.
    int AddImageFromFile(const Qo_String& name, const Qo_String& sourceFolder, const Qo_String& fileName,
                         bool bPermanent, bool bMarkedAsUsed, int iExportFormat, const bool& bOverwrite);
    int AddFontFromFile(const Qo_String& name, const Qo_String& sourceFolder, const Qo_String& fileName,
                        unsigned uiSize, int iStyle, bool bPermanent, bool bMarkedAsUsed, int iExportFormat,
                        const bool& bOverwrite);
    int AddSoundFromFile(const Qo_String& name, const Qo_String& sourceFolder, const Qo_String& fileName,
                         bool bPermanent, bool bMarkedAsUsed, const bool& bOverwrite);
    int AddGeneralResourceFromFile(const Qo_String& name, const Qo_String& sourceFolder,
                                   const Qo_String& fileName, bool bPermanent, bool bMarkedAsUsed,
                                   const bool& bOverwrite);
    // Makes sure the file lies in the project's sub-folder of its kind and
    // puts the path to use into outPath: a file inside that folder (or below
    // it) keeps its path; an outside file whose namesake there has the same
    // digest is not copied again; otherwise it is copied. False, copying
    // nothing, when a namesake differs and bOverwrite is not set. A copy
    // that fails throws FileException ("Error copying file to workspace.").
    bool TryImportWorkspaceResourceFile(const Qo_String& filePath, const Qo_String& subFolder, Qo_String& outPath,
                                        const bool& bOverwrite);
    // Reads the image, font, sound and general-resource ID files again from
    // the disk, after the project's resource folders were copied.
    void ReloadResourceIDFiles();
    // Sets every font's (image's) own export format back to the export
    // configuration's default, in every set; the active set stays active.
    // With bShowResult a box tells how many records changed.
    void ResetFontExportFormats(const bool& bShowResult);
    void ResetImageExportFormats(const bool& bShowResult);
    // Counts every ID's use by the dialogs in one call. False, after an
    // "ERROR: " line, when an exception ended the count early: the counters
    // are then no counts at all, not zero counts.
    bool CountResourceUsage(const bool& bShowProgress);
    // The same spread over main-loop turns: Begin, then Collect once per
    // turn until it is false, then End. Between Begin and End the counting
    // reader is the current stream reader. With bExportOnly only the dialogs
    // of the active export configuration count, also in later one-call
    // counts. With bKeepDialogs the dialog list keeps what it read for the
    // export to write (QEVDialogManager::TakeReadPassDialog). With bFromOpen
    // the dialogs still as the open read them count what that read met
    // instead of being read again (QEVDialogManager::BeginReadPass).
    void BeginResourceUsageCount(const bool& bExportOnly, bool bKeepDialogs = false, bool bFromOpen = false);
    bool CollectResourcesFromDialogs();
    void EndResourceUsageCount();
    // The usage counter of the ID by kind (0 images, 1 fonts, 2 sounds,
    // 3 texts, 4 properties, 5 general resources): -1 for an ID the kind's
    // manager does not hold, 0 for any other kind.
    Qo_Int32 GetResourceUsageCount(const Qo_Int32& kind, const Qo_UInt32& id) const;

private:
    // Deleted where the reader's class is known.
    struct CountingReaderDeleter
    {
        void operator()(RefCountStreamReaderXML* pReader) const;
    };
    // Brings the dialogs' memory files up to date and sets every counter
    // of the counted kinds to 0.
    void PrepareResourceUsageCount();

    // Exists from BeginResourceUsageCount to EndResourceUsageCount.
    std::unique_ptr<RefCountStreamReaderXML, CountingReaderDeleter> m_pCountingReader;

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
    // Removes the scratch folder made in the system's temporary folder, if any.
    void RemoveOutsideTempExportFolder();
    // UUIDs in the order of their fields, each compared as unsigned.
    struct UUIDLess
    {
        bool operator()(const UUID_t& left, const UUID_t& right) const;
    };
    using ObjectData_t = std::map<std::string, CGUIValue>;

    // The project folder, or nothing to work on while it is not set.
    bool HasProjectFolder() const { return !m_ProjectFolder.IsEmpty(); }
    // A new memory file of the kind with that path, read from the disk when
    // asked; true when it was read.
    bool CreateMemFile(int kind, const Qo_String& path, bool bRead);
    bool WasRead(int kind) const;
    // One step of the open; false when the open ends with it.
    bool RunOpenStep(ProgressReport& progress, const Qo_String& folder, const Qo_String& name, bool bWriteBack);
    // The first step: the project's files into their memory files; the path
    // of the first one the project cannot open without (the settings, the ID
    // files up to the texts) that could not be read, empty when they all
    // were.
    Qo_String ReadProjectFiles(const Qo_String& name);
    // Reads the ID file of a kind, when it was read from the disk.
    void ReadIDFile(int kind, const char* rootTag);
    void EndOpen(ProgressReport* pProgress);
    // True once the trust of the project folder is known for this open: a
    // stored answer, the command line's decision, a question nobody can
    // see (not trusted this time), or the answer of the question that this
    // queues and then waits for. An answer given by a button is stored.
    bool SettleProjectFolderTrust();
    // The project folder as an absolute path with its trailing separator:
    // the answers are kept under it.
    Qo_String ProjectFolderTrustKey() const;
    // True once this open knows whether it may save: the folder's mark of
    // an open project taken (none there, this editor's own), or, when
    // another editor's mark is there, the user's answer (read-only, take
    // over a stale mark, or not open at all); without anyone to ask,
    // read-only.
    bool SettleProjectLock();
    // The new project folder of a creation or a save under a new name gets
    // this editor's mark; a folder another editor has open leaves the
    // project read-only.
    void MarkNewProjectFolder();
    // The files a save writes whose disk file changed since it was noted.
    std::vector<MemFile*> FilesChangedOnDisk() const;
    // Every file a save writes notes the disk's state of it.
    void NoteSavedFiles();
    // Before a save in place: false after the box or question that refuses
    // it (read-only, files changed on disk).
    bool MaySaveInPlace();
    // Before a save under a new name: false after the box that refuses a
    // project folder another editor has open.
    bool MaySaveInto(const Qo_String& baseFolder, const Qo_String& name);
    static ProgressReport* FindProgressDialog();
    static EditedDialogList* GetDialogListController();
    // The path that the memory file of a kind has in the project folder:
    // the settings and the data file after the project's name.
    Qo_String MemFilePath(int kind) const;
    // WriteToMemFiles whose failure, after its box, is thrown on.
    void WriteToMemFilesReported();
    // The save's writing to disk, from the move to a new folder on.
    void WriteProjectFiles(const Qo_String& baseFolder, const Qo_String& name);
    // The project moves to the folder of that name in the base folder: the
    // memory files take their paths there.
    void MoveToFolder(const Qo_String& baseFolder, const Qo_String& name);

    std::map<int, std::unique_ptr<MemFile>> m_MemFiles;
    std::map<UUID_t, ObjectData_t, UUIDLess> m_ObjectData;
    // Set: the next call of a two-phase open step only shows its text.
    bool m_bStepText = false;

    int m_OpenStep;
    Qo_String m_ProjectFolder;
    Qo_String m_TempExportPath;
    // The scratch folder lies in the system's temporary folder.
    bool m_bTempExportOutside = false;
    std::vector<ProjectStateObserver*> m_ProjectStateObservers;
    bool m_bTrustFromCommandLine = false;
    bool m_bCommandLineTrust = false;
    // The trust question of the open under way, until its answer is taken.
    NSmartPtr::SharedPtr<MessageBoxCmd> m_pTrustQuestion;
    // The mark of the open project's folder while this editor holds it.
    std::unique_ptr<ProjectLock> m_pLock;
    bool m_bReadOnly = false;
    bool m_bOnlyReading = false;
    // The save under way writes over files changed on disk.
    bool m_bSaveOverChanged = false;
    // The question about another editor's mark, until its answer is taken,
    // and whether the mark was stale.
    NSmartPtr::SharedPtr<MessageBoxCmd> m_pLockQuestion;
    bool m_bStaleLockQuestion = false;
    // The answer declined the open: it ends with no project.
    bool m_bOpenDeclined = false;
};

} // namespace qev

#endif
