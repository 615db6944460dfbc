#ifndef QEVDIALOGMANAGER_H
#define QEVDIALOGMANAGER_H

#include "ImageResource_t.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "RefCountStreamReaderXML.h"
#include "UUID_t.h"

#include <map>
#include <memory>
#include <vector>

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

class MemFile;

// The project's dialog list: every dialog with its name, its object, the
// memory file that mirrors its file (the folder path, the name and ".xml")
// and its preview picture, kept sorted by name, plus the list file
// (<project>_dialogs.xml) in a memory file of its own. Dialogs removed since
// the last save wait in a second list until the save deletes their files.
// A dialog name becomes a file name: it is refused unless it is one path
// component (not empty, not "." or "..", no "/", "\" or NUL). The dialogs
// are lent to the rest of the editor and never given away. GUI thread only.
class QEVDialogManager
{
public:
    // One dialog of the project.
    class QEVDialog
    {
    public:
        explicit QEVDialog(const Qo_String& name);
        QEVDialog(const QEVDialog&) = delete;
        QEVDialog& operator=(const QEVDialog&) = delete;
        // Takes the dialog off the workspace view's background, then deletes
        // the object, the memory file and the preview.
        virtual ~QEVDialog();

        // A new preview of the object, none without one.
        void UpdatePreview();

        Qo_String name;
        // Null while not loaded, after a failed load and once removed.
        CGUICompositeObject* pDialog;
        MemFile* pMemFile;
        // A bitmap plane of the graphics back end; 0 for none.
        Qo_UInt32 uiPreview;
        // Corrupted data was skipped while it was loaded.
        bool bSkippedData;
        // The object is still what the open read from the memory file's bytes
        // (nothing was written there or put in its place since), and these are
        // the references that read met: a count adds them up instead of
        // reading the same bytes again.
        bool bAsRead;
        std::vector<RefCountStreamReaderXML::Reference_t> readReferences;
        // The project's change count at that read.
        Qo_UInt64 uiChangesAtRead = 0;
    };

    // The list part.
    class QEVDialogList
    {
    public:
        QEVDialogList();
        QEVDialogList(const QEVDialogList&) = delete;
        QEVDialogList& operator=(const QEVDialogList&) = delete;
        virtual ~QEVDialogList();

        std::unique_ptr<MemFile> pListMemFile;
        // Both sorted by name.
        std::vector<std::unique_ptr<QEVDialog>> dialogs;
        std::vector<std::unique_ptr<QEVDialog>> removedDialogs;
        bool bExportOnly;
        size_t loadingPosition;
        Qo_String projectFolder;
        std::vector<Qo_String> failedDialogFiles;
    };

    QEVDialogManager();
    QEVDialogManager(const QEVDialogManager&) = delete;
    QEVDialogManager& operator=(const QEVDialogManager&) = delete;
    // Destroys every entry and the list file.
    virtual ~QEVDialogManager();

    // A new, empty list file named folder + file name.
    void CreateListMemFile(const Qo_String& folder, const Qo_String& fileName);
    // Reads the list file through the current reader and lists its dialogs
    // without objects; returns the number of entries. A missing file is an
    // "ERROR: " line and an empty list; a name that is no file name is an
    // "ERROR: " line and left out; a stream failure passes on, with the
    // entries read so far kept.
    unsigned ReadDialogList(const Qo_String& folder, const Qo_String& fileName);
    // Loads the next listed dialog from its file in the project folder; true
    // when none was left. A file that gives no dialog joins the failed files
    // and keeps its bytes in the memory file.
    bool LoadNextDialog(Qo_String& loadingName);
    bool HasFailedDialogs() const { return !m_List.failedDialogFiles.empty(); }
    // The last ReadDialogList found no list file or could not read it whole:
    // the project may have dialogs that are not listed.
    bool IsListUnreadable() const { return m_bListUnreadable; }

    // Lists the dialog (owned from now on; may be null) with a new, empty
    // memory file at folder + name + ".xml"; a removed dialog of the name
    // comes back with its memory file. A listed name throws CGUIException, a
    // name that is no file name InvalidDialogNameException, each after an
    // "ERROR: " line; the object stays the caller's then. Once listed it is
    // the list's, also when its preview fails. The short form uses the open
    // project's folder.
    void AddDialog(CGUICompositeObject* pDialog, const Qo_String& folder, const Qo_String& name);
    void AddDialog(CGUICompositeObject* pDialog, const Qo_String& name);
    // An empty dialog of that size; object ID 0 is replaced by a generated
    // one.
    void CreateDialog(const float& fWidth, const float& fHeight, const Qo_String& name, const ObjectHandle_t& id);
    // The dialog's object is deleted; its file goes at the next save. False
    // for an unknown name.
    bool RemoveDialog(const Qo_String& name);
    // The object moves to the new name; the old file goes at the next save.
    // An unknown old name or a new one that is no file name throws
    // InvalidDialogNameException after an "ERROR: " line.
    void RenameDialog(const Qo_String& oldName, const Qo_String& newName);

    bool HasDialog(const Qo_String& name) const;
    // Null for an unknown name and a dialog not loaded.
    CGUIObject* GetDialog(const Qo_String& name) const;
    // -1 for an unknown name.
    int GetDialogIndex(const Qo_String& name) const;
    unsigned GetNumberOfDialogs() const { return static_cast<unsigned>(m_List.dialogs.size()); }
    // An index outside the list is logged and throws CGUIException.
    Qo_String GetDialogName(unsigned index) const;
    // All names in list order, in a buffer that the next call refills.
    const std::vector<Qo_String>& GetDialogNames();
    // 0 for an unknown name or no preview.
    Qo_UInt32 GetDialogPreview(const Qo_String& name) const;
    bool HasSkippedData(const Qo_String& name) const;
    // True when an object below a dialog (not a dialog itself) has the UUID.
    bool ContainsObjectWithUUID(const UUID_t& uuid) const;

    // Writes the loaded dialogs (and the list file) into their memory files;
    // a dialog not written whole throws CGUIException, so that it is never
    // saved half-written.
    void UpdateDialogToMemFile(const Qo_String& name);
    void ForceUpdateDialogsToMemFile();
    // The memory files, the removed dialogs' too, take the names of their
    // files in the folder.
    void SetFileNames(const Qo_String& folder, const Qo_String& listFileName);
    // Writes the list file and the dialog files that changed, then deletes
    // the files of the removed dialogs. A dialog whose file could not be
    // read and that has no object is not written.
    void SaveDialogs();
    // The memory files SaveDialogs writes: the list's and every dialog's
    // that holds what was read or made.
    std::vector<MemFile*> GetSavedMemFiles() const;
    void DeleteRemovedDialogs();

    // A new object read from the dialog's memory file, owned by the caller;
    // null when there is none to read. The copy writes a memory file that is
    // still empty first and reads with a workspace reader of its own, the
    // other through the caller's reader.
    CGUICompositeObject* CreateDialogCopy(const Qo_String& name);
    CGUICompositeObject* LoadDialogFromMemFile(const Qo_String& name);
    // A new object of the named dialog, owned by the caller, as a dialog
    // that embeds it shows it: the copy of a loaded dialog, or, while the
    // project is being opened and the dialog's turn has not come, one read
    // from its file. Null for an unknown name and a dialog that could not be
    // read.
    CGUICompositeObject* LoadDialogByName(const Qo_String& name);

    // Passes over the dialogs through the caller's reader (for counting):
    // each dialog is read from its memory file and dropped again, or, with
    // bKeepDialogs, kept for TakeReadPassDialog, so that an export that
    // counts and then writes the dialogs reads each of them once.
    // With bFromOpen a dialog whose object is still what the open read
    // (GetDialogAsRead) is not read again: the references that read met are
    // counted through the reader.
    void BeginReadPass(bool bExportOnly, bool bKeepDialogs = false, bool bFromOpen = false);
    // False once every dialog had its turn.
    bool ReadNextDialog();
    void ReadAllDialogs();
    // The object the keeping read pass read for the dialog, owned by the
    // caller from now on: null when it kept none or the dialog's memory file
    // was written since, as a load from the memory file would read it.
    std::unique_ptr<CGUICompositeObject> TakeReadPassDialog(const Qo_String& name);
    // During a read pass begun from the open, the dialog's own object (lent,
    // not given) while the project has not
    // changed since the open read the object from the memory file: a
    // new load of those bytes would give the same. Null otherwise. A read
    // pass that counts keeps no copy of such a dialog.
    CGUICompositeObject* GetDialogAsRead(const Qo_String& name) const;
    void DropReadPassDialogs();

    void UpdateDialogPreview(const Qo_String& name);
    void UpdateAllPreviews();
    // The workspace view's background picture.
    void SetBackgroundImage(const Qo_String& path);
    ImageResource_t GetBackgroundImageID() const { return m_BackgroundImageID; }
    // Empties the list, as when the project is closed.
    void Clear();

    // Not empty, not "." or "..", and no "/", "\" or NUL.
    static bool IsValidDialogName(const Qo_String& name);

private:
    QEVDialog* Find(const Qo_String& name) const;
    // Puts the entry into the vector at its place by name.
    static void InsertSorted(std::vector<std::unique_ptr<QEVDialog>>& entries, std::unique_ptr<QEVDialog> pEntry);
    static std::unique_ptr<QEVDialog> Take(std::vector<std::unique_ptr<QEVDialog>>& entries, const Qo_String& name);
    // The checked path of a name; "ERROR: " + operation + the message and
    // InvalidDialogNameException for a name that is no file name.
    static void CheckName(const char* operation, const Qo_String& name);
    // Reads the dialog's file through a workspace reader, noting the
    // references a count would add up; null, after "ERROR: " lines, when it
    // gives no composite.
    CGUICompositeObject* CreateDialogViaFactory(MemFile& file,
                                                std::vector<RefCountStreamReaderXML::Reference_t>& references);
    // The entry's object is what the open read, in a project not changed
    // since.
    static bool IsAsRead(const QEVDialog& entry);
    // Writes a loaded dialog into its memory file through a workspace writer.
    void WriteDialogToMemFile(QEVDialog& entry);
    // Loads the dialog from its memory file through the current reader.
    static CGUICompositeObject* LoadFromMemFile(const QEVDialog& entry);
    static CGUICompositeObject* LoadFromMemFile(MemFile& file);
    bool QualifiesForReadPass(const QEVDialog& entry) const;
    void ReadPassDialog(const QEVDialog& entry);
    static Qo_String ProjectFolder();

    QEVDialogList m_List;
    std::vector<Qo_String> m_DialogNames;
    Qo_String m_BackgroundImagePath;
    ImageResource_t m_BackgroundImageID;
    Qo_UInt32 m_uiReadPassIndex;
    bool m_bKeepReadPassDialogs;
    bool m_bReadPassFromOpen = false;
    bool m_bListUnreadable = false;
    struct KeptDialog_t
    {
        const MemFile* pMemFile;
        std::unique_ptr<CGUICompositeObject> pDialog;
    };
    std::map<Qo_String, KeptDialog_t> m_ReadPassDialogs;
};

} // namespace qev

#endif
