/*
 * Keeps a project's dialogs as a list of entries sorted by name, each pairing the live dialog
 * object with a memory file of its XML. Opening reads the list file with ReadDialogList and then
 * one dialog for each LoadNextDialog call. Saving runs the other way: ForceUpdateDialogsToMemFile
 * renders objects into memory files, SetFileNames can point these at another folder, and
 * SaveDialogs puts them on disk. Removed entries wait in a second list until a save deletes their
 * files. Read passes load the memory files again, to count resource references or to keep the
 * built objects for later.
 */
#include "QEVDialogManager.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIImage.h"
#include "CGUIResourceManager.h"
#include "ProjectSaveJournal.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingException.h"
#include "CGUIStreamWriter.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "ChangeStateManager.h"
#include "CommonHelpers.h"
#include "DesignPreview.h"
#include "ExportConfiguration.h"
#include "InvalidDialogNameException.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "ObjectIDManager.h"
#include "QEVFixedNames.h"
#include "TerminationRequestedException.h"
#include "Workspace.h"
#include "WorkspaceStreamReaderXML.h"
#include "WorkspaceStreamWriterXML.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace qev
{

namespace
{
// Written into each list file and compared on reading: a file of version 18 would be logged as
// incompatible, yet reading goes on with it.
constexpr int LIST_FILE_VERSION = 17;
const char* const HEADER_COMMENT = "!-- QEV workspace file. Do not modify. --";
const char* const DIALOG_FILE_SUFFIX = ".xml";
// The workspace view's picture behind the shown dialog.
constexpr ObjectHandle_t BACKGROUND_IMAGE_OBJECT = 349;
// Title and message start of the box for a dialog file that cannot be read.
constexpr int UNREADABLE_DIALOG_TEXT_ID = 756;

// Null without an application, without the object, or when the object with that ID is no image;
// ShowOnBackground then does nothing.
CGUIImage* BackgroundImageObject()
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        return nullptr;
    return dynamic_cast<CGUIImage*>(pApplication->FindObjectByID(BACKGROUND_IMAGE_OBJECT, false));
}

void ShowOnBackground(ImageResource_t image)
{
    if (CGUIImage* pImage = BackgroundImageObject())
    {
        pImage->SetImage(image, false);
        pImage->InvalidateArea();
    }
}

CGUIFactoryManager* Factories()
{
    return CGUIComponentRegistry::GetInstance()->GetFactoryManager();
}
} // namespace

// --- entries -----------------------------------------------------------------

QEVDialogManager::QEVDialog::QEVDialog(const Qo_String& dialogName)
    : name(dialogName), pDialog(nullptr), pMemFile(nullptr), uiPreview(0), bSkippedData(false), bAsRead(false)
{
}

// The entry owns its dialog, its memory file and its preview plane. The background picture is set
// to 0 before anything is freed.
QEVDialogManager::QEVDialog::~QEVDialog()
{
    ShowOnBackground(0);
    delete pDialog;
    pDialog = nullptr;
    delete pMemFile;
    pMemFile = nullptr;
    // Entries can be destroyed when the graphics wrapper is already gone, so it is asked for
    // first; GetGfxWrap is not called in that case.
    if (uiPreview != 0 && CGUIComponentRegistry::GetInstance()->HasGfxWrap())
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->DeleteBitmapPlane(uiPreview);
    uiPreview = 0;
}

void QEVDialogManager::QEVDialog::UpdatePreview()
{
    // The old plane goes first and the handle falls to 0, so an entry without a dialog, or one
    // whose rendering throws, never keeps a handle to a deleted plane.
    if (uiPreview != 0)
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->DeleteBitmapPlane(uiPreview);
    uiPreview = 0;
    if (pDialog == nullptr)
        return;
    uiPreview = CommonHelpers::RenderObjectToBitmapPlane(pDialog);
    pDialog->InvalidateArea();
}

QEVDialogManager::QEVDialogList::QEVDialogList() : bExportOnly(false), loadingPosition(0) {}

QEVDialogManager::QEVDialogList::~QEVDialogList() = default;

// --- the list ----------------------------------------------------------------

QEVDialogManager::QEVDialogManager() : m_BackgroundImageID(0), m_uiReadPassIndex(0), m_bKeepReadPassDialogs(false) {}

QEVDialogManager::~QEVDialogManager()
{
    Clear();
}

bool QEVDialogManager::IsValidDialogName(const Qo_String& name)
{
    return CommonHelpers::IsPathComponent(name);
}

// Dialog names become file names by plain joining, so every name that enters the list passes here:
// it must be a single path component, or the call logs and throws InvalidDialogNameException.
void QEVDialogManager::CheckName(const char* operation, const Qo_String& name)
{
    if (IsValidDialogName(name))
        return;
    LogError(Qo_String(operation) + ": Invalid dialog name '" + name + "'.\n");
    throw InvalidDialogNameException(name);
}

// Needs an open workspace. Paths are built as folder + name + suffix with no separator added, so
// the folder has to end in one: p/ and Main give p/Main.xml.
Qo_String QEVDialogManager::ProjectFolder()
{
    return Workspace::GetOpenWorkspace()->GetWorkspaceDirectory();
}

// A linear search over the listed dialogs only; removed entries are not found. The pointer stays
// good while the list grows, since the vector moves the owning pointers and not the entries.
QEVDialogManager::QEVDialog* QEVDialogManager::Find(const Qo_String& name) const
{
    for (const auto& pEntry : m_List.dialogs)
    {
        if (pEntry->name == name)
            return pEntry.get();
    }
    return nullptr;
}

// Keeps the entries in ascending order of name, which gives the indices their meaning. With Help
// and Options in the list, Main goes to index 1 and Options moves to 2.
void QEVDialogManager::InsertSorted(std::vector<std::unique_ptr<QEVDialog>>& entries,
                                    std::unique_ptr<QEVDialog> pEntry)
{
    const auto at = std::lower_bound(entries.begin(), entries.end(), pEntry->name,
                                     [](const std::unique_ptr<QEVDialog>& p, const Qo_String& name)
                                     { return p->name < name; });
    entries.insert(at, std::move(pEntry));
}

// Hands the entry's ownership to the caller and closes the gap, so the order by name holds; null
// when no entry has the name.
std::unique_ptr<QEVDialogManager::QEVDialog> QEVDialogManager::Take(std::vector<std::unique_ptr<QEVDialog>>& entries,
                                                                    const Qo_String& name)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
    {
        if ((*it)->name == name)
        {
            std::unique_ptr<QEVDialog> pEntry = std::move(*it);
            entries.erase(it);
            return pEntry;
        }
    }
    return nullptr;
}

void QEVDialogManager::CreateListMemFile(const Qo_String& folder, const Qo_String& fileName)
{
    m_List.pListMemFile = std::make_unique<MemFile>(folder + fileName);
}

unsigned QEVDialogManager::ReadDialogList(const Qo_String& folder, const Qo_String& fileName)
{
    m_List.loadingPosition = 0;
    m_List.projectFolder = folder;
    m_List.failedDialogFiles.clear();
    // Stays true on every early way out, the missing file as well as an exception, and is only
    // taken back once the closing tag was read.
    m_bListUnreadable = true;

    CreateListMemFile(folder, fileName);
    if (!m_List.pListMemFile->ReadFromDisk(folder + fileName))
    {
        LogError(Qo_String("Could not load dialog-list-file: ") + folder + fileName + ".\n");
        return 0;
    }
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->SetStreamingFile(m_List.pListMemFile.get());
    try
    {
        // The reads below follow the order in which ForceUpdateDialogsToMemFile writes: two
        // opening tags, version, count, names, closing tag. A change on one side needs the same on
        // the other.
        pReader->DeleteCommentTag(HEADER_COMMENT);
        pReader->DeleteCommentTag("Dialogs");
        const int32_t version = pReader->ReadStreamingFileHeader();
        if (version > LIST_FILE_VERSION)
            LogError(Qo_String("DialogManager::ReadDialogList: Incompatible file version. Current version: ") +
                     Qo_String(LIST_FILE_VERSION) + ", read version: " + Qo_String(static_cast<int>(version)) +
                     ".\n");
        // No room is made ahead: a count larger than the names that follow
        // ends in the reader's end-of-file failure.
        const int32_t count = pReader->ReadInt("NumberOfDialogs");
        for (int32_t i = 0; i < count; ++i)
        {
            const Qo_String name = pReader->ReadString("Dialog");
            // A list file must not make a save write or delete files outside
            // the project folder.
            if (!IsValidDialogName(name))
            {
                LogError(Qo_String("DialogManager::ReadDialogList: Invalid dialog name '") + name +
                         "' skipped.\n");
                continue;
            }
            // Only the name is entered: no dialog yet, and a memory file without a folder, which
            // LoadNextDialog replaces by one with the full path. A name listed twice makes
            // AddDialog throw and ends the reading.
            AddDialog(nullptr, Qo_String(), name);
        }
        pReader->DeleteCommentTag("/Dialogs");
    }
    catch (...)
    {
        // The reader is shared and the memory file belongs to the list, so the reader lets go of
        // it on both ways out.
        pReader->ClearStreamingFile();
        throw;
    }
    pReader->ClearStreamingFile();
    m_bListUnreadable = false;
    return GetNumberOfDialogs();
}

// One step of the opening, to be called until it returns true, which means that nothing was left
// to load. With two dialogs the results are false, false, true. A dialog that cannot be read still
// uses up its step.
bool QEVDialogManager::LoadNextDialog(Qo_String& loadingName)
{
    if (m_List.loadingPosition >= m_List.dialogs.size())
        return true;
    QEVDialog& entry = *m_List.dialogs[m_List.loadingPosition];
    loadingName = entry.name;
    const Qo_String path = m_List.projectFolder + entry.name + DIALOG_FILE_SUFFIX;
    auto pFile = std::make_unique<MemFile>(path);
    const bool bLoaded = pFile->ReadFromDisk(path);
    m_ReadPassDialogs.erase(entry.name);
    entry.bAsRead = false;
    entry.readReferences.clear();
    delete entry.pMemFile;
    // The new memory file is taken even when the read failed; being not loaded, it tells
    // SaveDialogs to leave the file on disk alone.
    entry.pMemFile = pFile.release();
    if (bLoaded)
    {
        delete entry.pDialog;
        entry.pDialog = CreateDialogViaFactory(*entry.pMemFile, entry.readReferences);
        if (entry.pDialog == nullptr)
            m_List.failedDialogFiles.push_back(path);
        entry.bAsRead = entry.pDialog != nullptr;
        // IsAsRead compares this count later, to tell whether anything was changed since this
        // read.
        entry.uiChangesAtRead = Workspace::GetOpenWorkspace()->GetStateManager()->GetChangeCount();
    }
    else
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(UNREADABLE_DIALOG_TEXT_ID),
                             MessageBoxCmd::Text(UNREADABLE_DIALOG_TEXT_ID) + entry.pMemFile->GetName());
    }
    // Advanced only after the dialog was built, because CreateDialogViaFactory uses the position
    // to mark the entry with skipped data.
    ++m_List.loadingPosition;
    return false;
}

CGUICompositeObject* QEVDialogManager::CreateDialogViaFactory(
    MemFile& file, std::vector<RefCountStreamReaderXML::Reference_t>& references)
{
    RefCountStreamReaderXML reader(&references);
    const Qo_String name = file.GetName();
    if (!CGUIFileSysWrapWin::GetInstance()->IsFile(name))
    {
        LogError(Qo_String("DialogManager::CreateDialogViaFactory: Dialog ") + name + " does not exist!\n");
        return nullptr;
    }
    CGUIObject* pObject = nullptr;
    try
    {
        CGUIFactoryManager* pFactories = Factories();
        pFactories->SetCurrentFileName(name);
        pObject = pFactories->LoadDialogFromFile(&file);
        // What was skipped is reported after the opening; the checks below
        // still hold for what was read.
        if (pFactories->IsDataSkipped() && m_List.loadingPosition < m_List.dialogs.size())
            m_List.dialogs[m_List.loadingPosition]->bSkippedData = true;
        if (pObject == nullptr || pFactories->HasLoadingFailed())
        {
            LogError(Qo_String("DialogManager::CreateDialogViaFactory: Dialog ") + name + " is corrupt.\n");
            // Thrown to reach the handler below, the one place that deletes a partly built object;
            // callers get null and no exception.
            throw CGUIException();
        }
        if (!pObject->IsComposite())
        {
            LogError(Qo_String("DialogManager::CreateDialogViaFactory: ") + name + "is no composite.\n");
            throw CGUIException();
        }
    }
    catch (...)
    {
        LogError("DialogManager::CreateDialogViaFactory: Caught an exception while loading dialog from file.\n");
        delete pObject;
        return nullptr;
    }
    return static_cast<CGUICompositeObject*>(pObject);
}

// On success the list owns pDialog. If the name is invalid or already listed, it throws before
// taking anything, and the object stays the caller's. pDialog may be null for an entry whose
// dialog is loaded later.
void QEVDialogManager::AddDialog(CGUICompositeObject* pDialog, const Qo_String& folder, const Qo_String& name)
{
    CheckName("DialogManager::AddDialog", name);
    if (Find(name) != nullptr)
    {
        LogError(Qo_String("DialogManager::AddDialog: Adding already existing dialog '") + name + "'not allowed.\n");
        throw CGUIException();
    }
    // A name removed since the last save gets its old entry back, memory file included. Taking it
    // out of the removed list also keeps the next save from deleting the file that the dialog
    // needs again.
    std::unique_ptr<QEVDialog> pEntry = Take(m_List.removedDialogs, name);
    if (pEntry != nullptr)
    {
        // Another object than its memory file's bytes give.
        pEntry->bAsRead = false;
        pEntry->pDialog = pDialog;
        InsertSorted(m_List.dialogs, std::move(pEntry));
        return;
    }
    pEntry = std::make_unique<QEVDialog>(name);
    pEntry->pMemFile = new MemFile(folder + name + DIALOG_FILE_SUFFIX);
    pEntry->pDialog = pDialog;
    QEVDialog& added = *pEntry;
    InsertSorted(m_List.dialogs, std::move(pEntry));
    added.UpdatePreview();
}

void QEVDialogManager::AddDialog(CGUICompositeObject* pDialog, const Qo_String& name)
{
    AddDialog(pDialog, ProjectFolder(), name);
}

void QEVDialogManager::CreateDialog(const float& fWidth, const float& fHeight, const Qo_String& name,
                                    const ObjectHandle_t& id)
{
    ObjectHandle_t objectID = id;
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (objectID == 0)
        objectID = pWorkspace->GetObjectIDM()->GenerateObjectID(name, false, false, false);
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, fWidth, fHeight, objectID);
    try
    {
        AddDialog(pDialog, pWorkspace->GetWorkspaceDirectory(), name);
    }
    catch (...)
    {
        // A failing preview leaves the dialog listed, and the list's.
        if (GetDialog(name) != pDialog)
            delete pDialog;
        throw;
    }
}

// Only the dialog object goes at once. The entry with its memory file moves to the removed list,
// so that AddDialog can revive it and the next SaveDialogs knows which file to delete.
bool QEVDialogManager::RemoveDialog(const Qo_String& name)
{
    std::unique_ptr<QEVDialog> pEntry = Take(m_List.dialogs, name);
    if (pEntry == nullptr)
        return false;
    delete pEntry->pDialog;
    pEntry->pDialog = nullptr;
    pEntry->bAsRead = false;
    InsertSorted(m_List.removedDialogs, std::move(pEntry));
    return true;
}

// Renaming is an add under the new name followed by a removal of the old: after A becomes B, B
// holds the object and A waits in the removed list until a save deletes A.xml. A new name that is
// already listed, the old one included, makes AddDialog throw.
void QEVDialogManager::RenameDialog(const Qo_String& oldName, const Qo_String& newName)
{
    QEVDialog* pOld = Find(oldName);
    if (pOld == nullptr)
    {
        LogError(Qo_String("DialogManager::RenameDialog: Dialog with name ") + oldName + " does not exist.\n");
        throw InvalidDialogNameException(oldName);
    }
    CheckName("DialogManager::RenameDialog", newName);
    // The object changes hands only once the new entry holds it.
    CGUICompositeObject* pDialog = pOld->pDialog;
    try
    {
        AddDialog(pDialog, ProjectFolder(), newName);
    }
    catch (...)
    {
        // The add may have thrown after listing the object, for instance in the preview; the old
        // entry then lets go, or both would delete it.
        if (pDialog != nullptr && GetDialog(newName) == pDialog)
            pOld->pDialog = nullptr;
        throw;
    }
    // Cleared first, because RemoveDialog deletes the object its entry still holds.
    pOld->pDialog = nullptr;
    RemoveDialog(oldName);
}

// --- queries -----------------------------------------------------------------

bool QEVDialogManager::HasDialog(const Qo_String& name) const
{
    return Find(name) != nullptr;
}

CGUIObject* QEVDialogManager::GetDialog(const Qo_String& name) const
{
    const QEVDialog* pEntry = Find(name);
    return pEntry != nullptr ? pEntry->pDialog : nullptr;
}

// An index is valid only until the list changes, since entries are kept in order of name; -1 for a
// name not listed.
int QEVDialogManager::GetDialogIndex(const Qo_String& name) const
{
    for (size_t i = 0; i < m_List.dialogs.size(); ++i)
    {
        if (m_List.dialogs[i]->name == name)
            return static_cast<int>(i);
    }
    return -1;
}

Qo_String QEVDialogManager::GetDialogName(unsigned index) const
{
    if (index >= m_List.dialogs.size())
    {
        LogError(Qo_String("QEVDialogManager::GetDialogName: QEVDialog with index ") + Qo_String(index) +
                 " not found.\n");
        throw CGUIException();
    }
    return m_List.dialogs[index]->name;
}

// Returns a member that each call refills, so a reference kept from an earlier call shows the
// newer names.
const std::vector<Qo_String>& QEVDialogManager::GetDialogNames()
{
    m_DialogNames.clear();
    for (const auto& pEntry : m_List.dialogs)
        m_DialogNames.push_back(pEntry->name);
    return m_DialogNames;
}

Qo_UInt32 QEVDialogManager::GetDialogPreview(const Qo_String& name) const
{
    const QEVDialog* pEntry = Find(name);
    return pEntry != nullptr ? pEntry->uiPreview : 0;
}

bool QEVDialogManager::HasSkippedData(const Qo_String& name) const
{
    const QEVDialog* pEntry = Find(name);
    return pEntry != nullptr && pEntry->bSkippedData;
}

bool QEVDialogManager::ContainsObjectWithUUID(const UUID_t& uuid) const
{
    for (const auto& pEntry : m_List.dialogs)
    {
        if (pEntry->pDialog == nullptr)
            continue;
        for (Qo_UInt32 i = 0; i < pEntry->pDialog->GetChildCount(); ++i)
        {
            if (CommonHelpers::FindObjectByUUID(uuid, pEntry->pDialog->GetChild(i)) != nullptr)
                return true;
        }
    }
    return false;
}

// --- writing -----------------------------------------------------------------

void QEVDialogManager::WriteDialogToMemFile(QEVDialog& entry)
{
    // Nothing to write for an entry without an object: its memory file keeps the bytes it was read
    // with.
    if (entry.pDialog == nullptr || entry.pMemFile == nullptr)
        return;
    // What a read pass kept is that of the old bytes, and the object may
    // have changed since the open read it.
    m_ReadPassDialogs.erase(entry.name);
    entry.bAsRead = false;
    entry.readReferences.clear();
    // The file holds what the designer set, never what a preview shows.
    const DesignPreview::DesignValues design;
    WorkspaceStreamWriterXML writer;
    entry.pMemFile->Rewind();
    // The resource manager has logged why; a half-written dialog must not
    // reach the disk.
    if (!CGUIComponentRegistry::GetInstance()->GetResourceManager()->WriteDialogToStream(entry.pMemFile,
                                                                                        entry.pDialog))
        throw CGUIException();
}

void QEVDialogManager::UpdateDialogToMemFile(const Qo_String& name)
{
    QEVDialog* pEntry = Find(name);
    if (pEntry == nullptr)
    {
        if (!name.IsEmpty())
            LogError(Qo_String("UpdateDialogToMemFile: Dialog ") + name + " not found.\n");
        return;
    }
    WriteDialogToMemFile(*pEntry);
}

void QEVDialogManager::ForceUpdateDialogsToMemFile()
{
    if (m_List.pListMemFile != nullptr)
    {
        WorkspaceStreamWriterXML writer;
        MemFile& file = *m_List.pListMemFile;
        file.Rewind();
        writer.SetStreamingFile(&file);
        writer.WriteCommentTag(HEADER_COMMENT);
        writer.WriteCommentTag("Dialogs");
        writer.WriteStreamingFileHeader(LIST_FILE_VERSION);
        writer.WriteInt(static_cast<int32_t>(m_List.dialogs.size()), "NumberOfDialogs");
        for (const auto& pEntry : m_List.dialogs)
            writer.WriteString(pEntry->name, "Dialog");
        writer.WriteCommentTag("/Dialogs");
        // Detached before the dialogs are written, each of which gets a writer of its own.
        writer.SetStreamingFile(nullptr);
    }
    for (const auto& pEntry : m_List.dialogs)
    {
        if (pEntry == nullptr)
        {
            LogError("DialogManager::ForceUpdateDialogsToMemFile: QEVDialog could not be found.\n");
            throw CGUIException();
        }
        WriteDialogToMemFile(*pEntry);
    }
}

// Changes only the names held in memory; nothing on disk is moved, and SaveDialogs then writes
// under the new names.
void QEVDialogManager::SetFileNames(const Qo_String& folder, const Qo_String& listFileName)
{
    if (m_List.pListMemFile != nullptr)
        m_List.pListMemFile->SetName(folder + listFileName);
    // The removed entries too: the files their save deletes are those of the
    // folder the project is saved in, never those of a folder it left.
    for (const auto* pEntries : {&m_List.dialogs, &m_List.removedDialogs})
        for (const auto& pEntry : *pEntries)
        {
            if (pEntry->pMemFile != nullptr)
                pEntry->pMemFile->SetName(folder + pEntry->name + DIALOG_FILE_SUFFIX);
        }
}

// Writes the memory files as they stand, so changed dialogs must have been put into them first. A
// failure to write the list is logged and the dialogs still follow; one while writing a dialog
// reaches the caller and leaves the removals for a later save.
void QEVDialogManager::SaveDialogs()
{
    try
    {
        if (m_List.pListMemFile != nullptr)
            CommonHelpers::WriteToDisk(*m_List.pListMemFile, m_List.pListMemFile->GetName());
    }
    catch (...)
    {
        LogError("DialogManager::SaveDialogs: Could not save the list of dialogs into projectname_dialogs.xml file!\n");
    }
    for (const auto& pEntry : m_List.dialogs)
    {
        if (pEntry->pMemFile == nullptr)
            continue;
        // An unreadable file would come back empty: it stays as it is.
        if (pEntry->pDialog == nullptr && !pEntry->pMemFile->IsLoaded())
            continue;
        // Written beside their places until the save's end: a save stopped
        // here leaves the project as it was.
        TerminationRequestedException::ThrowIfRequested();
        CommonHelpers::WriteToDisk(*pEntry->pMemFile, pEntry->pMemFile->GetName());
    }
    DeleteRemovedDialogs();
}

// The same choice as in SaveDialogs; the two conditions must stay alike. The pointers still belong
// to the list and end with their entries.
std::vector<MemFile*> QEVDialogManager::GetSavedMemFiles() const
{
    std::vector<MemFile*> files;
    if (m_List.pListMemFile != nullptr)
        files.push_back(m_List.pListMemFile.get());
    for (const auto& pEntry : m_List.dialogs)
    {
        if (pEntry->pMemFile != nullptr && (pEntry->pDialog != nullptr || pEntry->pMemFile->IsLoaded()))
            files.push_back(pEntry->pMemFile);
    }
    return files;
}

void QEVDialogManager::DeleteRemovedDialogs()
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    for (const auto& pEntry : m_List.removedDialogs)
    {
        if (pEntry->pMemFile == nullptr)
        {
            LogError("DialogManager::DeleteRemovedDialogs: Removed dialog file undefined!");
            continue;
        }
        const Qo_String path = pEntry->pMemFile->GetName();
        if (!pFileSystem->IsFile(path))
            continue;
        // A whole-project save removes the file together with its writes.
        if (ProjectSaveJournal* pSave = ProjectSaveJournal::Current())
        {
            const std::unique_ptr<char[]> pSystemPath(pFileSystem->MakePlatformPath(path).ToUTF8Copy());
            if (pSystemPath != nullptr && pSave->StageRemoval(pSystemPath.get()))
                continue;
        }
        if (!pFileSystem->RemoveFile(path))
            LogError(Qo_String("DialogManager::DeleteRemovedDialogs: Removed dialog file '") + path +
                     "' could not be deleted.\n");
    }
    m_List.removedDialogs.clear();
}

// --- copies and read passes --------------------------------------------------

CGUICompositeObject* QEVDialogManager::LoadFromMemFile(const QEVDialog& entry)
{
    return LoadFromMemFile(*entry.pMemFile);
}

// Sets up no stream reader of its own: CreateDialogCopy and LoadDialogByName build one first, the
// other ways in rely on the one their caller has active. The caller owns the result.
CGUICompositeObject* QEVDialogManager::LoadFromMemFile(MemFile& file)
{
    CGUIFactoryManager* pFactories = Factories();
    file.Rewind();
    pFactories->SetCurrentFileName(file.GetName());
    CGUIObject* pObject = pFactories->LoadDialogFromFile(&file);
    // A cut file gives its top object as far as it was read: that is no
    // copy of the dialog.
    if (pObject != nullptr && (!pObject->IsComposite() || pFactories->HasLoadingFailed()))
    {
        delete pObject;
        return nullptr;
    }
    return static_cast<CGUICompositeObject*>(pObject);
}

// The copy comes from the memory file and not from the live object, so edits since the last write
// to it are not in the copy. Only an empty memory file is filled first.
CGUICompositeObject* QEVDialogManager::CreateDialogCopy(const Qo_String& name)
{
    QEVDialog* pEntry = Find(name);
    if (pEntry == nullptr || pEntry->pDialog == nullptr || pEntry->pMemFile == nullptr)
        return nullptr;
    if (pEntry->pMemFile->GetFileSize() == 0)
        UpdateDialogToMemFile(name);
    WorkspaceStreamReaderXML reader;
    return LoadFromMemFile(*pEntry);
}

// Gives the caller an object of its own even while the project is still opening. A dialog in
// memory is copied; one still waiting is read from disk into a local file, and its entry stays
// untouched for LoadNextDialog.
CGUICompositeObject* QEVDialogManager::LoadDialogByName(const Qo_String& name)
{
    const QEVDialog* pEntry = Find(name);
    if (pEntry == nullptr)
        return nullptr;
    if (pEntry->pDialog != nullptr)
        return CreateDialogCopy(name);
    // Only a dialog whose turn to be read has not come is read here; one
    // whose file gave no dialog is not read again.
    const auto position = std::find_if(m_List.dialogs.begin(), m_List.dialogs.end(),
                                       [pEntry](const std::unique_ptr<QEVDialog>& entry) { return entry.get() == pEntry; });
    // With a loading position of 3, the entry at index 2 has had its turn and gives null, while
    // the one at index 3 is still read.
    if (static_cast<size_t>(position - m_List.dialogs.begin()) < m_List.loadingPosition ||
        m_List.projectFolder.IsEmpty())
        return nullptr;
    const Qo_String path = m_List.projectFolder + name + DIALOG_FILE_SUFFIX;
    MemFile file(path);
    if (!file.ReadFromDisk(path))
        return nullptr;
    WorkspaceStreamReaderXML reader;
    return LoadFromMemFile(file);
}

CGUICompositeObject* QEVDialogManager::LoadDialogFromMemFile(const Qo_String& name)
{
    const QEVDialog* pEntry = Find(name);
    if (pEntry == nullptr || pEntry->pMemFile == nullptr || pEntry->pMemFile->GetFileSize() == 0)
        return nullptr;
    return LoadFromMemFile(*pEntry);
}

bool QEVDialogManager::QualifiesForReadPass(const QEVDialog& entry) const
{
    if (entry.pMemFile == nullptr || entry.pMemFile->GetFileSize() == 0)
        return false;
    // An export-only pass reads the dialogs the active export configuration
    // exports, and no others.
    return !m_List.bExportOnly || Workspace::GetOpenWorkspace()
                                      ->GetSettings()
                                      ->GetActiveExportConfiguration()
                                      .IsSetExported(EXPORT_SET_DIALOGS, entry.name);
}

// True while the object still equals what its bytes gave: the entry is marked as read, the change
// count is that of the read, and the workspace is not modified. The count is the workspace's, so
// an edit to another dialog ends it too.
bool QEVDialogManager::IsAsRead(const QEVDialog& entry)
{
    if (!entry.bAsRead || entry.pDialog == nullptr || entry.pMemFile == nullptr)
        return false;
    // An edit reaches the object before its memory file, and one taken back
    // may leave it other than read.
    const ChangeStateManager* pState = Workspace::GetOpenWorkspace()->GetStateManager();
    return pState->GetChangeCount() == entry.uiChangesAtRead && !pState->IsModified();
}

// Lends the list's own object, and only during a pass begun with bFromOpen; the caller must not
// delete it.
CGUICompositeObject* QEVDialogManager::GetDialogAsRead(const Qo_String& name) const
{
    const QEVDialog* pEntry = Find(name);
    return m_bReadPassFromOpen && pEntry != nullptr && IsAsRead(*pEntry) ? pEntry->pDialog : nullptr;
}

void QEVDialogManager::ReadPassDialog(const QEVDialog& entry)
{
    if (!QualifiesForReadPass(entry))
        return;
    // The open's read met the references of these very bytes: a counting
    // pass that may take them adds them up, and whoever wants the object
    // takes the dialog's own.
    auto* pCounting = dynamic_cast<RefCountStreamReaderXML*>(CGUIStreamReader::GetInstance());
    // Adding up the stored references saves building the dialog again. With any other kind of
    // reader active the cast gives null and the dialog is loaded in full.
    if (m_bReadPassFromOpen && pCounting != nullptr && IsAsRead(entry))
    {
        pCounting->Count(entry.readReferences);
        return;
    }
    std::unique_ptr<CGUICompositeObject> pDialog;
    try
    {
        pDialog.reset(LoadFromMemFile(entry));
    }
    catch (CGUIStreamingException&)
    {
        // Bytes that are no dialog file at all (the load has logged them):
        // the dialog counts no resources, and whoever needs it finds it
        // unreadable in its turn.
        return;
    }
    if (m_bKeepReadPassDialogs && pDialog != nullptr)
        m_ReadPassDialogs[entry.name] = KeptDialog_t{entry.pMemFile, std::move(pDialog)};
}

void QEVDialogManager::BeginReadPass(bool bExportOnly, bool bKeepDialogs, bool bFromOpen)
{
    // Must come before the flags are set, since it also resets m_bReadPassFromOpen.
    DropReadPassDialogs();
    m_List.bExportOnly = bExportOnly;
    m_bKeepReadPassDialogs = bKeepDialogs;
    m_bReadPassFromOpen = bFromOpen;
    m_uiReadPassIndex = 0;
}

// Ownership goes to the caller, and each kept dialog can be taken once: the map entry is erased
// even when the dialog turns out to be outdated and null is returned.
std::unique_ptr<CGUICompositeObject> QEVDialogManager::TakeReadPassDialog(const Qo_String& name)
{
    const auto found = m_ReadPassDialogs.find(name);
    if (found == m_ReadPassDialogs.end())
        return nullptr;
    std::unique_ptr<CGUICompositeObject> pDialog = std::move(found->second.pDialog);
    const MemFile* pKeptFrom = found->second.pMemFile;
    m_ReadPassDialogs.erase(found);
    // A dialog removed, or removed and made again, since the pass has other
    // bytes, or none.
    const QEVDialog* pEntry = Find(name);
    if (pEntry == nullptr || pEntry->pMemFile != pKeptFrom)
        return nullptr;
    return pDialog;
}

void QEVDialogManager::DropReadPassDialogs()
{
    m_ReadPassDialogs.clear();
    // Nor is the dialogs' own object lent any more.
    m_bReadPassFromOpen = false;
}

// True means a dialog was passed, even one that did not qualify and was not read; false ends the
// pass. With two dialogs the calls give true, true, false.
bool QEVDialogManager::ReadNextDialog()
{
    const Qo_UInt32 uiIndex = m_uiReadPassIndex++;
    if (uiIndex >= m_List.dialogs.size())
        return false;
    ReadPassDialog(*m_List.dialogs[uiIndex]);
    return true;
}

void QEVDialogManager::ReadAllDialogs()
{
    // A one-call count keeps nothing and reads every dialog.
    DropReadPassDialogs();
    m_bKeepReadPassDialogs = false;
    m_bReadPassFromOpen = false;
    for (const auto& pEntry : m_List.dialogs)
        ReadPassDialog(*pEntry);
}

// --- previews and background -------------------------------------------------

void QEVDialogManager::UpdateDialogPreview(const Qo_String& name)
{
    if (QEVDialog* pEntry = Find(name))
        pEntry->UpdatePreview();
}

void QEVDialogManager::UpdateAllPreviews()
{
    for (const auto& pEntry : m_List.dialogs)
        pEntry->UpdatePreview();
}

// An unchanged path returns at once, so setting the same picture twice neither loads nor frees. An
// ID of 0 stands for no image; otherwise the former one is freed before the new one is registered
// and requested.
void QEVDialogManager::SetBackgroundImage(const Qo_String& path)
{
    if (path == m_BackgroundImagePath)
        return;
    m_BackgroundImagePath = path;
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    if (m_BackgroundImageID != 0)
        pResources->FreeImageResource(m_BackgroundImageID);
    m_BackgroundImageID = pResources->RegisterDynamicImage(path, false);
    pResources->RequestImageResource(m_BackgroundImageID);
    ShowOnBackground(m_BackgroundImageID);
}

// Back to an empty list, in memory only: files of removed dialogs stay on disk. Called by the
// destructor too.
void QEVDialogManager::Clear()
{
    m_bListUnreadable = false;
    DropReadPassDialogs();
    m_bKeepReadPassDialogs = false;
    m_bReadPassFromOpen = false;
    m_DialogNames.clear();
    m_List.removedDialogs.clear();
    m_List.dialogs.clear();
    m_List.pListMemFile.reset();
    m_List.loadingPosition = 0;
    m_List.failedDialogFiles.clear();
    m_BackgroundImagePath = Qo_String();
    // The destructor may run after the resource manager is gone, so its presence is asked for
    // first.
    if (m_BackgroundImageID != 0 && CGUIComponentRegistry::GetInstance()->HasResourceManager())
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->FreeImageResource(m_BackgroundImageID);
    m_BackgroundImageID = 0;
}

} // namespace qev
