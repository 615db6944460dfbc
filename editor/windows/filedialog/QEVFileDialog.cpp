/*
 * Runs a modal file dialog that opens files, picks a path to save to or chooses a folder. Two
 * listings of one directory, sub-directories and files, have to stand in the same place;
 * ChangeDirectory moves both and then has the layout show them. The event callbacks turn clicks
 * and keys into m_Selection and the text of the name field, and the confirming DoClick reads both
 * according to the mode. A finished choice goes to the action command as full paths, after which
 * the dialog deletes itself, so callers must return without touching members. Overwriting and
 * deleting are asked first, in a message box whose Yes button carries a command that holds the
 * dialog.
 */
#include "QEVFileDialog.h"

#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUICommandHandler.h"
#include "CGUIDirInfo.h"
#include "CGUIDirectory.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIIconButton.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouterAnchor.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILocalisationHandler.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIScrollBar.h"
#include "CGUIServices.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "CSafeGUIObjectPtr.h"
#include "MessageBoxCmd.h"
#include "QEVDeleteDirEntriesCmd.h"
#include "QEVFileDialogActionCmd.h"
#include "QEVFileDialogLayout.h"
#include "QEVSaveFileCmd.h"

#include <algorithm>

namespace
{
constexpr Qo_UInt32 FD_TITLE_FLAGS = 785;
// Listing options: sub-directories only, files only.
constexpr int FD_LIST_SUB_DIRECTORIES = 1;
constexpr int FD_LIST_FILES = 0x102;
constexpr int FD_ALL_FILES_TYPE_TEXT = 794;
constexpr int FD_ERROR_TITLE_TEXT = 750;
constexpr Qo_Int32 FD_QUESTION_ICON = 523;
constexpr int FD_OVERWRITE_TITLE_TEXT = 901;
constexpr int FD_OVERWRITE_MESSAGE_TEXT = 909;
constexpr int FD_DELETE_TITLE_TEXT = 902;
constexpr int FD_DELETE_MESSAGE_TEXT = 907;
constexpr Qo_Int32 FD_YES_BUTTON_TEXT = 8;
constexpr Qo_Int32 FD_NO_BUTTON_TEXT = 9;

// Shared by every file dialog of the process, newest first.
std::vector<Qo_String>& RecentDirectoryList()
{
    // Built at the first call and kept until the process ends, so a new dialog still finds the
    // directories of the ones deleted before it.
    static std::vector<Qo_String> recent;
    return recent;
}

Qo_String FileDialogText(int iTextID)
{
    return Registry()->GetLocalisationHandler()->GetText(iTextID);
}

void QueueFileDialogCommand(CGUICommand* pCommand)
{
    // The raw pointer goes straight into a shared pointer, so callers pass a newly made command
    // and do not delete it themselves.
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
}

CGUIObject* FileDialogFocus()
{
    return Registry()->GetEventHandler()->GetFocussedObject();
}

bool IsWithinFileDialogPart(const CGUIObject* pObject, const CGUIObject* pPart)
{
    // A null on either side gives false, so a control that the layout lacks never matches, and
    // neither does an absent focus or press.
    return pObject != nullptr && pPart != nullptr &&
           (pObject == pPart || CGUIObject::IsDescendantOf(pObject, pPart));
}

// A to Z for a to z, every other byte as it is.
char FoldFileDialogLetter(unsigned char c)
{
    // For example 'b' (98) becomes 98 - 97 + 65 = 66, which is 'B', while '7' stays as it is. The
    // unsigned parameter keeps bytes above 127 from comparing as negative numbers.
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}
} // namespace

qev::QEVFileDialog::QEVFileDialog(CGUICompositeObject* pParent, int mode, const Qo_String& initialName,
                                  const std::vector<FileType_t>& fileTypes, const Qo_String& startDirectory,
                                  bool bCreateLayout)
    : Window(pParent, 0.0f, 0.0f, DEFAULT_WIDTH, DEFAULT_HEIGHT, Qo_String("file_dialog"), FD_TITLE_FLAGS, 0),
      m_pLayout(nullptr),
      m_Mode(mode),
      m_InitialName(initialName),
      m_FileTypes(fileTypes)
{
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    const Qo_String start = pWrap->MakePlatformPath(startDirectory);
    // Both listings start in the same directory. Either may come back null, and then the dialog
    // gets no layout here; the methods below test the pointers for that reason.
    m_pSubDirectories.reset(pWrap->NewDirectory(start, Qo_String()));
    m_pFiles.reset(pWrap->NewDirectory(start, Qo_String()));
    if (m_pSubDirectories != nullptr && m_pFiles != nullptr)
    {
        if (!m_pSubDirectories->Exists())
        {
            // The first of the fall-backs that can be listed: a recent
            // directory may have gone since it was used.
            const std::vector<Qo_String>& recent = RecentDirectoryList();
            // Tried in this order: the newest recent directory, the current path, the home
            // directory, the default drive. An empty recent list must not be asked for its front,
            // so it yields an empty candidate, which the loop skips.
            const Qo_String candidates[] = {recent.empty() ? Qo_String() : recent.front(), pWrap->GetCurrentPath(),
                                            pWrap->GetHomeDirectory(), pWrap->GetDefaultDrive()};
            for (const Qo_String& candidate : candidates)
            {
                // A candidate counts only when both listings accept it. The files listing goes
                // first, so a refusal by the second one leaves the two apart.
                if (candidate.IsEmpty() || !m_pFiles->ChangeDir(candidate))
                    continue;
                if (m_pSubDirectories->ChangeDir(candidate))
                    break;
                // Brings the files listing back beside the other one before the next candidate is
                // tried.
                m_pFiles->ChangeDir(start);
            }
        }
        // Comes after the fall-backs, so the directory really opened is remembered and not the one
        // asked for. It also comes before SetLayout, which passes the length of the recent list to
        // CreateControls.
        AddRecentDirectory(m_pFiles->GetAbsolutePath());
        // SetLayout ends with RefreshDlg(0), which needs an entry at index 0. A caller that opens
        // or saves without giving types therefore gets one that matches all files.
        if (m_FileTypes.empty() && m_Mode != MODE_CHOOSE_DIRECTORY)
            m_FileTypes.push_back(FileType_t{FileDialogText(FD_ALL_FILES_TYPE_TEXT), {Qo_String("*.*")}});
        // The options are set before the layout is made, because SetLayout already fills the views
        // from these listings.
        m_pSubDirectories->SetListingOption(FD_LIST_SUB_DIRECTORIES);
        m_pFiles->SetListingOption(FD_LIST_FILES);
        if (bCreateLayout)
            SetLayout(new QEVFileDialogLayout(nullptr, 0.0f, 0.0f, GetClientWidth(), GetClientHeight()));
    }
    Registry()->GetEventHandler()->AddModalDialog(this);
    // Gives the confirm button something to run until SetActionCommand puts another command in its
    // place.
    m_pActionCommand = NSmartPtr::SharedPtr<QEVFileDialogActionCmd>(new QEVFileDialogActionCmd());
}

qev::QEVFileDialog::~QEVFileDialog() = default;

// --- set-up -------------------------------------------------------------------------------

void qev::QEVFileDialog::SetLayout(QEVFileDialogLayout* pLayout)
{
    // A different layout that was set before is deleted; passing the current one again keeps it
    // and repeats the set-up below. Null just removes the old layout.
    if (m_pLayout != nullptr && m_pLayout != pLayout)
    {
        QEVFileDialogLayout* pOld = m_pLayout;
        // Cleared before the delete, so that code reached while the old layout goes finds no
        // layout instead of one half destroyed.
        m_pLayout = nullptr;
        delete pOld;
    }
    m_pLayout = pLayout;
    if (pLayout == nullptr)
        return;
    // The constructor makes its layout without a parent and relies on this step; a layout that
    // already sits in the client area is not added twice.
    if (pLayout->GetParent() != GetClientArea())
        AddToClientArea(pLayout);
    pLayout->SetFileDialog(this);
    // The controls have to exist before Init fills them and before the getters below ask for them.
    // Both counts are at least 1, so an empty recent list is passed as 1 and a list of five as 5.
    pLayout->CreateControls(static_cast<int>(std::max<size_t>(RecentDirectoryList().size(), 1)),
                            static_cast<int>(std::max<size_t>(m_FileTypes.size(), 1)));
    pLayout->Init(m_Mode, m_InitialName, m_FileTypes);
    // Commits of the field arrive in OnNotification, which compares the sender with this same
    // field.
    if (CGUIInputField* pField = pLayout->GetFileNameField())
        pField->AddCommitObserver(this);
    auto* pAnchor = new CGUILayouterAnchor(pLayout);
    pAnchor->SetAnchors(true, true, true, true);
    RefreshDlg(0);
    // A drive root has no parent to go to. The Backspace key looks at this greyed state as well,
    // so it is more than a matter of looks.
    if (CGUIIconButton* pUp = pLayout->GetUpButton())
        pUp->SetGrayedOut(m_pFiles != nullptr && m_pFiles->IsDriveRoot());
}

void qev::QEVFileDialog::SetActionCommand(NSmartPtr::SharedPtr<QEVFileDialogActionCmd> pCommand)
{
    // Null is accepted: ReturnFile then only closes the dialog, and the confirming DoClick does
    // nothing and leaves it open.
    m_pActionCommand = pCommand;
    if (m_pActionCommand.Get() == nullptr)
        return;
    m_pActionCommand->SetActionMode(m_Mode);
    std::vector<Qo_String> paths;
    const Qo_String directory = GetCurrentDirectory();
    // m_Selection holds bare names, but the command gets full paths: "a.txt" selected in "C:\data"
    // is passed as "C:\data\a.txt". Without a files listing there is no directory to join, and the
    // name goes as it is.
    for (const Qo_String& name : m_Selection)
        paths.push_back(m_pFiles != nullptr ? FileSysWrap()->AddTrailingSeparator(directory) + name : name);
    m_pActionCommand->SetSelectedPaths(paths);
}

Qo_String qev::QEVFileDialog::GetCurrentDirectory() const
{
    // The empty string stands for "no listing"; EnterDirectory relies on it to leave the history
    // alone.
    return m_pFiles != nullptr ? m_pFiles->GetAbsolutePath() : Qo_String();
}

CGUIListBox* qev::QEVFileDialog::GetFileList() const
{
    return m_pLayout != nullptr ? m_pLayout->GetEntryList() : nullptr;
}

Qo_String qev::QEVFileDialog::DescribeFileType(const FileType_t& type)
{
    // "Images" with the patterns "*.png" and "*.jpg" gives "Images (*.png; *.jpg)"; a type without
    // patterns ends in "()".
    Qo_String text = type.description + " (";
    for (size_t i = 0; i < type.patterns.size(); ++i)
        text += i == 0 ? type.patterns[i] : Qo_String("; ") + type.patterns[i];
    return text + ")";
}

// --- recent directories and history ------------------------------------------------------

void qev::QEVFileDialog::AddRecentDirectory(const Qo_String& path)
{
    Qo_String absolute;
    // A path that cannot be made absolute is not remembered, so the list holds absolute paths and
    // equal ones can be found by comparing strings.
    if (!FileSysWrap()->MakeAbsolutePath(path, absolute))
        return;
    std::vector<Qo_String>& recent = RecentDirectoryList();
    // A known directory moves to the front instead of standing twice: A, B, C becomes B, A, C when
    // B is added. The limit is then kept by dropping the oldest at the end.
    const auto known = std::find(recent.begin(), recent.end(), absolute);
    if (known != recent.end())
        recent.erase(known);
    recent.insert(recent.begin(), absolute);
    while (recent.size() > MAX_RECENT_DIRECTORIES)
        recent.pop_back();
}

std::vector<Qo_String> qev::QEVFileDialog::GetRecentDirectories()
{
    // The caller gets a copy, so changing it leaves the shared list as it was.
    return RecentDirectoryList();
}

void qev::QEVFileDialog::ForgetRecentDirectories()
{
    RecentDirectoryList().clear();
}

void qev::QEVFileDialog::AddToHistory(const Qo_String& previous)
{
    // Has to be called after the change of directory. When the change failed, the dialog still
    // stands in the previous directory, the two paths are equal and nothing is recorded.
    if (m_pFiles == nullptr || previous == m_pFiles->GetAbsolutePath())
        return;
    m_History.push_back(previous);
    if (m_pLayout != nullptr && m_pLayout->GetBackButton() != nullptr)
        m_pLayout->GetBackButton()->SetGrayedOut(false);
}

bool qev::QEVFileDialog::GoBack()
{
    // Goes through ChangeDirectory and not EnterDirectory, so the step back is not recorded as a
    // new step. With A and B in the history it goes to B and leaves A. The entry is used up even
    // when its directory cannot be entered.
    if (m_History.empty())
        return false;
    // Copied out first, because pop_back destroys the element.
    const Qo_String previous = m_History.back();
    m_History.pop_back();
    ChangeDirectory(previous);
    if (m_History.empty() && m_pLayout != nullptr && m_pLayout->GetBackButton() != nullptr)
        m_pLayout->GetBackButton()->SetGrayedOut(true);
    return true;
}

// --- directories ----------------------------------------------------------------------------

void qev::QEVFileDialog::RefreshDlg(int iTypeIndex)
{
    if (m_pLayout == nullptr)
    {
        LogError(Qo_String("QEVFileDialog::RefreshDlg: No file dialog layout has been set.\n"));
        return;
    }
    // -1 means "refresh and keep the filters"; another index chooses a file type and must lie
    // within m_FileTypes, or the call ends without refreshing. ChangeDirectory passes -1, so it
    // does not put the chosen type's patterns over a filter that was typed into the name field.
    if (iTypeIndex != -1)
    {
        if (iTypeIndex < 0 || static_cast<size_t>(iTypeIndex) >= m_FileTypes.size())
        {
            LogError(Qo_String("QEVFileDialog::RefreshDlg: File type list index out of range.\n"));
            return;
        }
        // Each pattern once, in its first place.
        Qo_TListDoubleLinked<Qo_String> filters;
        std::vector<Qo_String> seen;
        for (const Qo_String& pattern : m_FileTypes[static_cast<size_t>(iTypeIndex)].patterns)
        {
            if (std::find(seen.begin(), seen.end(), pattern) != seen.end())
                continue;
            seen.push_back(pattern);
            filters.AddAtEnd(pattern);
        }
        // The filters go in before RefreshViews below, so that the views show the files of the new
        // type.
        if (m_pFiles != nullptr)
            m_pFiles->SetFileFilters(filters);
        if (CGUIComboBox* pTypes = m_pLayout->GetFileTypeComboBox())
            pTypes->SetSelection(iTypeIndex);
    }
    m_pLayout->RefreshViews(m_pSubDirectories.get(), m_pFiles.get());
}

void qev::QEVFileDialog::ChangeDirectory(const Qo_String& path)
{
    // Moves both listings and then resets what belonged to the old directory: selection, name
    // field, delete and up buttons. It does not write the history; EnterDirectory and
    // GoToParentDirectory do that after calling it.
    if (m_pLayout == nullptr)
        return;
    CGUIComboBox* pRecent = m_pLayout->GetRecentDirsComboBox();
    if (pRecent == nullptr || m_pFiles == nullptr || m_pSubDirectories == nullptr)
    {
        RefreshDlg(-1);
        return;
    }
    const Qo_String platformPath = FileSysWrap()->MakePlatformPath(path);
    // Kept for the failure path at the end. The files listing moves first and may have succeeded
    // when the other one refuses, so only that one has to be taken back.
    const Qo_String remembered = m_pFiles->GetAbsolutePath();
    if (m_pFiles->ChangeDir(platformPath) && m_pSubDirectories->ChangeDir(platformPath))
    {
        // The selected names belong to the directory just left; joined to the new one they would
        // name other entries, or none.
        m_Selection.clear();
        GrayOutDelete(true);
        if (CGUIIconButton* pUp = m_pLayout->GetUpButton())
            pUp->SetGrayedOut(m_pFiles->IsDriveRoot());
        SetNameFieldText(Qo_String());
        m_pLayout->RefreshRecentDirsComboBox();
        pRecent->SetHeaderText(platformPath);
        RefreshDlg(-1);
        return;
    }
    ShowError(TEXT_CHANGE_FAILED, path);
    m_pLayout->RefreshRecentDirsComboBox();
    m_pFiles->ChangeDir(remembered);
}

bool qev::QEVFileDialog::GoToParentDirectory()
{
    if (m_pFiles == nullptr || m_pSubDirectories == nullptr)
        return false;
    // Taken before the move, both as the history entry and as the way back.
    const Qo_String remembered = m_pFiles->GetAbsolutePath();
    if (m_pFiles->ChangeToParentDir() && m_pSubDirectories->ChangeToParentDir())
    {
        // The listings already stand in the parent. This call enters the same path again for the
        // sake of the resets and the refresh that ChangeDirectory does.
        ChangeDirectory(m_pFiles->GetAbsolutePath());
        AddToHistory(remembered);
        return true;
    }
    ShowError(TEXT_NO_PARENT, remembered);
    // Either listing may have moved before the failure, so both are sent back.
    m_pFiles->ChangeDir(remembered);
    m_pSubDirectories->ChangeDir(remembered);
    return false;
}

void qev::QEVFileDialog::ChangeToTypedPath(const Qo_String& text)
{
    // Enters a typed folder and ignores without a message what it cannot find. A drive or an
    // absolute path is tried with a listing of its own, which leaves the dialog's two listings
    // where they are; other text is looked up among the current sub-directories.
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    if (pWrap->IsDrive(text) || pWrap->IsAbsolutePath(text))
    {
        // A listing "exists" on a file's path too, but a file is no folder to change to.
        const std::unique_ptr<CGUIDirectory> pProbe(pWrap->NewDirectory(text, Qo_String()));
        if (pProbe != nullptr && pProbe->Exists() && !pWrap->IsFile(text))
            EnterDirectory(text);
        return;
    }
    if (m_pSubDirectories == nullptr)
        return;
    CGUIDirInfo* pEntry = m_pSubDirectories->FindEntry(text);
    if (pEntry != nullptr && pEntry->Exists())
        EnterDirectory(pEntry->GetAbsolutePath());
}

Qo_String qev::QEVFileDialog::EnterFolderOfTypedFile(const Qo_String& text)
{
    // Splits a typed path to a file into a move and a name: "C:\data\a.txt" enters "C:\data",
    // leaves "a.txt" in the field and returns it. Relative names, drives, existing folders and
    // paths whose folder does not exist come back unchanged. The file itself need not exist, which
    // lets a new file be saved this way.
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    if (!pWrap->IsAbsolutePath(text) || pWrap->IsDrive(text) || pWrap->IsDirectory(text))
        return text;
    const Qo_String folder = pWrap->GetDirectoryPart(text);
    const Qo_String name = pWrap->GetFileName(text);
    if (name.IsEmpty() || folder.IsEmpty() || !pWrap->IsDirectory(folder))
        return text;
    // When the dialog is already there, no move is made, so the history and the selection stay as
    // they are.
    if (pWrap->MakePlatformPath(folder) != GetCurrentDirectory())
        EnterDirectory(folder);
    // Has to follow the move, because ChangeDirectory empties the field.
    SetNameFieldText(name);
    return name;
}

void qev::QEVFileDialog::EnterDirectory(const Qo_String& path)
{
    // The directory must be read before the change, and AddToHistory called after it, since that
    // compares the old path with the new one.
    const Qo_String remembered = GetCurrentDirectory();
    ChangeDirectory(path);
    if (!remembered.IsEmpty())
        AddToHistory(remembered);
}

// --- entries ----------------------------------------------------------------------------------

void qev::QEVFileDialog::CreateNewFolder(const Qo_String& name)
{
    if (m_pSubDirectories == nullptr)
    {
        LogError(Qo_String("QEVFileDialog::CreateNewFolder: The directory pointer of sub directories is NULL.\n"));
        return;
    }
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    const Qo_String path = pWrap->AddTrailingSeparator(m_pSubDirectories->GetAbsolutePath()) + name;
    // Tested beforehand so that the user learns that the folder exists already; other reasons for
    // failing share the general message below.
    if (pWrap->IsDirectory(path))
    {
        ShowError(TEXT_FOLDER_EXISTS, name);
        return;
    }
    if (m_pSubDirectories->CreateSubDir(name))
        RefreshDlg(-1);
    else
        ShowError(TEXT_CREATE_FAILED, name);
}

void qev::QEVFileDialog::DeleteDirEntries(const std::vector<Qo_String>& names)
{
    // Works through the names in order and stops at the first failure. What was deleted before it
    // stays deleted.
    if (m_pSubDirectories == nullptr || m_pFiles == nullptr)
    {
        LogError(Qo_String("QEVFileDialog::DeleteDirEntries: one of the directory pointers is not constructed.\n"));
        return;
    }
    bool bAll = true;
    for (const Qo_String& name : names)
    {
        CGUIDirInfo* pEntry = m_pSubDirectories->FindEntry(name);
        // A name found as a folder among the sub-directories is removed as a folder; everything
        // else is tried as a file.
        const bool bDeleted = pEntry != nullptr && pEntry->IsDir() ? m_pSubDirectories->RemoveSubDir(name, true)
                                                                   : m_pFiles->RemoveFile(name);
        if (!bDeleted)
        {
            ShowError(TEXT_DELETE_FAILED, name);
            bAll = false;
            break;
        }
        // Erased one by one, so the selection matches the disk even after a failure: with a, b, c
        // and b failing, a is gone from both, while b and c stay selected.
        m_Selection.erase(std::remove(m_Selection.begin(), m_Selection.end(), name), m_Selection.end());
    }
    // The names come from the command and need not be the whole selection, so the button stays
    // usable while something else is still selected.
    if (bAll && m_Selection.empty())
        GrayOutDelete(true);
    // Runs after a failure too, because earlier names may already be gone from the directory.
    RefreshDlg(-1);
}

void qev::QEVFileDialog::ReturnFile(const Qo_String& path)
{
    // Unlike Finish, this accepts a missing action command and then only closes the dialog.
    if (m_pActionCommand.Get() != nullptr)
    {
        m_pActionCommand->SetSelectedPaths(std::vector<Qo_String>{path});
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(m_pActionCommand.Get()));
    }
    Dismiss();
}

void qev::QEVFileDialog::Finish(const std::vector<Qo_String>& paths)
{
    // The caller has to make sure that there is an action command; DoClick does so before its
    // switch. The paths go in before the command is executed, and the dialog no longer exists when
    // this returns.
    m_pActionCommand->SetSelectedPaths(paths);
    Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(m_pActionCommand.Get()));
    Dismiss();
}

void qev::QEVFileDialog::Dismiss()
{
    // Requires a dialog made with new. After this call no member may be read or written, by the
    // caller either, which is why the callers return at once with a constant or a local value.
    delete this;
}

bool qev::QEVFileDialog::DoClick()
{
    // Confirms the dialog according to its mode. False means that nothing was done, as with an
    // empty name; true also covers cases where only an error or a question was shown and the
    // dialog stays open.
    if (m_pSubDirectories == nullptr || m_pFiles == nullptr)
    {
        LogError(Qo_String("QEVFileDialog::DoClick: one of The directory pointers is not constructed.\n"));
        return false;
    }
    if (m_pActionCommand.Get() == nullptr)
        return true;
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    Qo_String text = NameFieldText();
    // With two or more names selected the field normally shows a quoted list, which is no path to
    // split, so the step is left out then.
    if ((m_Mode == MODE_OPEN_FILE || m_Mode == MODE_SAVE_FILE) && m_Selection.size() < 2)
        text = EnterFolderOfTypedFile(text);
    switch (m_Mode)
    {
    case MODE_OPEN_FILE:
    {
        // Several files are taken from m_Selection and not read back from the field. Folders and
        // files that have gone since are dropped, and the rest is opened; only when nothing is
        // left does an error give the number selected.
        if (m_Selection.size() >= 2)
        {
            std::vector<Qo_String> paths;
            for (const Qo_String& name : m_Selection)
            {
                CGUIDirInfo* pEntry = m_pFiles->FindEntry(name);
                if (pEntry != nullptr && pEntry->Exists() && !pEntry->IsDir())
                    paths.push_back(pEntry->GetAbsolutePath());
            }
            if (paths.empty())
            {
                ShowError(TEXT_FILE_GONE, Qo_String(static_cast<unsigned>(m_Selection.size())));
                return false;
            }
            Finish(paths);
            return true;
        }
        if (text.IsEmpty())
            return false;
        // Folders are looked up before files, so confirming the name of a sub-directory enters it
        // and keeps the dialog open.
        CGUIDirInfo* pDirectory = m_pSubDirectories->FindEntry(text);
        if (pDirectory != nullptr && pDirectory->Exists())
        {
            EnterDirectory(pDirectory->GetAbsolutePath());
            return true;
        }
        CGUIDirInfo* pFile = m_pFiles->FindEntry(text);
        if (pFile == nullptr)
        {
            // A file that the chosen type does not list is still opened when its name is typed whole.
            const Qo_String typedFile = pWrap->AddTrailingSeparator(m_pFiles->GetAbsolutePath()) + text;
            // 0xFFFFFFFF is what Find gives when the separator does not occur. Only a bare name
            // may be joined to the current directory here; text with a separator goes on to the
            // checks below.
            if (text.Find(pWrap->GetPathSeparator()) == 0xFFFFFFFFu && pWrap->IsFile(typedFile))
            {
                Finish({typedFile});
                return true;
            }
            // A name or a path that names nothing is said to be missing; the
            // field keeps what was typed.
            const Qo_String typedPath = pWrap->IsAbsolutePath(text) ? text : typedFile;
            if (!pWrap->Exists(typedPath))
            {
                ShowError(TEXT_FILE_GONE, typedPath);
                return true;
            }
            // Reached by something that exists but is in neither listing, such as a folder typed
            // as an absolute path.
            ChangeToTypedPath(text);
            if (CGUIListBox* pList = GetFileList())
                pList->RequestFocusRecursive();
            return true;
        }
        // The entry is still in the listing although its file may have gone since it was read.
        if (!pFile->Exists())
        {
            ShowError(TEXT_FILE_GONE, pFile->GetName());
            return true;
        }
        Finish({pFile->GetAbsolutePath()});
        return true;
    }
    case MODE_SAVE_FILE:
    {
        // Saving needs exactly one target, so several selected names or an empty field are
        // refused.
        if (m_Selection.size() > 1 || text.IsEmpty())
            return false;
        CGUIDirInfo* pFile = m_pFiles->FindEntry(text);
        if (pFile == nullptr)
        {
            // The name of a sub-directory opens that folder and is never taken as the name of a
            // file to save.
            CGUIDirInfo* pDirectory = m_pSubDirectories->FindEntry(text);
            if (pDirectory != nullptr)
            {
                if (pDirectory->Exists())
                    EnterDirectory(pDirectory->GetAbsolutePath());
                return true;
            }
            // A typed folder is entered; a path into a folder that is not there names no place to save in.
            if (pWrap->IsAbsolutePath(text))
            {
                if (pWrap->IsDirectory(text))
                    EnterDirectory(text);
                else
                    ShowError(TEXT_NO_SUCH_DIRECTORY, pWrap->GetDirectoryPart(text));
                return true;
            }
            // The name as typed; at the root the separator is not doubled.
            const Qo_String path = pWrap->AddTrailingSeparator(m_pSubDirectories->GetAbsolutePath()) + text;
            // A file that the chosen type does not list is not overwritten unasked.
            if (pWrap->IsFile(path))
                AskToOverwrite(path);
            else
                Finish({path});
            return true;
        }
        // A listed file is not replaced straight away: the dialog stays open, and the path goes
        // into the command behind the question's Yes button.
        if (pFile->IsWritable())
            AskToOverwrite(pFile->GetAbsolutePath());
        else
            ShowError(TEXT_READ_ONLY, pFile->GetName());
        return true;
    }
    case MODE_CHOOSE_DIRECTORY:
    {
        if (m_Selection.size() > 1)
            return false;
        // An empty field chooses the directory that the dialog stands in. In "C:\data" with "logs"
        // typed, the sub-directory "C:\data\logs" is returned instead, provided it is listed and
        // exists.
        Qo_String chosen = m_pSubDirectories->GetAbsolutePath();
        if (!text.IsEmpty())
        {
            CGUIDirInfo* pDirectory = m_pSubDirectories->FindEntry(text);
            if (pDirectory == nullptr || !pDirectory->Exists())
            {
                ShowError(TEXT_NO_SUCH_DIRECTORY, text);
                return true;
            }
            chosen = pDirectory->GetAbsolutePath();
        }
        Finish({chosen});
        return true;
    }
    default:
        return false;
    }
}

bool qev::QEVFileDialog::ActivateEntry(const Qo_String& name)
{
    // Acts on one entry by name without reading the name field: drives and folders are entered, a
    // file is handled by mode. False means that the name led nowhere. After a file in open mode
    // the dialog is deleted, so the caller may use only the return value.
    if (FileSysWrap()->IsDrive(name))
    {
        ChangeDirectory(name);
        return true;
    }
    if (m_pSubDirectories == nullptr || m_pFiles == nullptr)
        return false;
    CGUIDirInfo* pDirectory = m_pSubDirectories->FindEntry(name);
    if (pDirectory != nullptr)
    {
        if (!pDirectory->Exists())
            return false;
        EnterDirectory(pDirectory->GetAbsolutePath());
        return true;
    }
    CGUIDirInfo* pFile = m_pFiles->FindEntry(name);
    if (pFile == nullptr)
        return false;
    const Qo_String path = pFile->GetAbsolutePath();
    if (m_Mode == MODE_SAVE_FILE)
    {
        if (pFile->IsWritable())
        {
            // The directory is remembered when a file is picked in it; merely walking through
            // folders does not add to the recent list.
            AddRecentDirectory(GetCurrentDirectory());
            AskToOverwrite(path);
        }
        else
            ShowError(TEXT_READ_ONLY, name);
        return true;
    }
    if (m_Mode == MODE_OPEN_FILE)
    {
        if (!pFile->Exists())
        {
            ShowError(TEXT_READ_ONLY, name);
            return true;
        }
        if (m_pActionCommand.Get() != nullptr)
        {
            AddRecentDirectory(GetCurrentDirectory());
            m_pActionCommand->SetSelectedPaths(std::vector<Qo_String>{path});
            Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(m_pActionCommand.Get()));
        }
        Dismiss();
        return true;
    }
    // When a directory is to be chosen, activating a file counts as handled but has no effect.
    return true;
}

// --- boxes ------------------------------------------------------------------------------------

void qev::QEVFileDialog::ShowError(int iTextID, const Qo_String& detail)
{
    // The detail, mostly a name or a path, is put straight behind the localised text, with no
    // separator added here.
    MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, FileDialogText(FD_ERROR_TITLE_TEXT),
                         FileDialogText(iTextID) + detail);
}

void qev::QEVFileDialog::AskToOverwrite(const Qo_String& path)
{
    // Yes carries a command with this dialog and the path. No has an empty command, so the dialog
    // stays as it was and another name can be given.
    const std::vector<MessageBoxCmd::Button_t> buttons = {
        {FD_YES_BUTTON_TEXT, NSmartPtr::SharedPtr<CGUICommand>(new QEVSaveFileCmd(this, path))},
        {FD_NO_BUTTON_TEXT, NSmartPtr::SharedPtr<CGUICommand>()}};
    QueueFileDialogCommand(new MessageBoxCmd(FD_QUESTION_ICON, FD_OVERWRITE_TITLE_TEXT, FD_OVERWRITE_MESSAGE_TEXT, buttons));
}

void qev::QEVFileDialog::AskToDelete()
{
    // One entry is named, as in "a.txt" with its quotes; three are described as "3 files". The
    // caller makes sure that the selection is not empty.
    const Qo_String description = m_Selection.size() == 1
                                      ? Qo_String("\"") + m_Selection.front() + "\""
                                      : Qo_String(static_cast<unsigned>(m_Selection.size())) + " files";
    // The command keeps its own copy of the names, so a selection that changes before the answer
    // does not change what is deleted.
    const std::vector<MessageBoxCmd::Button_t> buttons = {
        {FD_YES_BUTTON_TEXT, NSmartPtr::SharedPtr<CGUICommand>(new QEVDeleteDirEntriesCmd(this, m_Selection))},
        {FD_NO_BUTTON_TEXT, NSmartPtr::SharedPtr<CGUICommand>()}};
    QueueFileDialogCommand(
        new MessageBoxCmd(FD_QUESTION_ICON, FD_DELETE_TITLE_TEXT, FileDialogText(FD_DELETE_MESSAGE_TEXT) + description, buttons));
}

// --- the file-name field and the entry list -----------------------------------------------------

Qo_String qev::QEVFileDialog::NameFieldText() const
{
    CGUIInputField* pField = m_pLayout != nullptr ? m_pLayout->GetFileNameField() : nullptr;
    // A layout without the field reads the same as an empty field, so callers need no test of
    // their own.
    return pField != nullptr ? pField->GetText() : Qo_String();
}

void qev::QEVFileDialog::SetNameFieldText(const Qo_String& text)
{
    CGUIInputField* pField = m_pLayout != nullptr ? m_pLayout->GetFileNameField() : nullptr;
    if (pField == nullptr)
        return;
    pField->SetText(text);
    pField->InvalidateArea();
}

void qev::QEVFileDialog::GrayOutDelete(bool bGrayedOut)
{
    if (m_pLayout != nullptr && m_pLayout->GetDeleteButton() != nullptr)
        m_pLayout->GetDeleteButton()->SetGrayedOut(bGrayedOut);
}

bool qev::QEVFileDialog::ApplyTypedFilter()
{
    // Text with an asterisk is taken as a filter and not as a name: "*.txt" narrows the list, and
    // true tells the caller not to confirm the dialog. Choosing a directory has no use for it,
    // since no files are picked there.
    if (m_Mode != MODE_OPEN_FILE && m_Mode != MODE_SAVE_FILE)
        return false;
    const Qo_String text = NameFieldText();
    if (text.Find(Qo_String("*")) == 0xFFFFFFFFu)
        return false;
    if (m_pFiles != nullptr)
        m_pFiles->SetFileFilter(text);
    // -1 is needed here: an index would put the patterns of that file type back over the filter
    // just set.
    RefreshDlg(-1);
    return true;
}

void qev::QEVFileDialog::UpdateNameField()
{
    // Writes the field from m_Selection, so TakeListSelection has to run first when the list has
    // changed. A single name is shown bare, as DoClick expects to look it up.
    if (m_Selection.size() < 2)
    {
        if (m_Selection.empty())
            GrayOutDelete(true);
        SetNameFieldText(m_Selection.empty() ? Qo_String() : m_Selection.front());
        return;
    }
    GrayOutDelete(false);
    Qo_String text;
    // a.txt and b.txt become "a.txt" "b.txt", each in quotes with one space between them. The text
    // is for display, since DoClick takes several files from m_Selection.
    for (size_t i = 0; i < m_Selection.size(); ++i)
        text += (i == 0 ? Qo_String("\"") : Qo_String(" \"")) + m_Selection[i] + "\"";
    SetNameFieldText(text);
}

void qev::QEVFileDialog::TakeListSelection()
{
    CGUIListBox* pList = GetFileList();
    // Without a list the previous selection is kept. Otherwise it is replaced by what the list has
    // selected; the name field is left to the caller.
    if (pList == nullptr)
        return;
    Qo_TListDoubleLinked<Qo_String> strings;
    pList->GetSelectedStrings(strings);
    m_Selection.clear();
    for (auto* pNode = strings.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        m_Selection.push_back(pNode->m_Element);
}

bool qev::QEVFileDialog::IsInEntryList(const CGUIObject* pObject) const
{
    return IsWithinFileDialogPart(pObject, GetFileList());
}

bool qev::QEVFileDialog::IsInEntryListScrollBars(const CGUIObject* pObject) const
{
    CGUIListBox* pList = GetFileList();
    // The callers use this to tell a press or a focus on a scroll bar, which chooses no entry,
    // from one on the rows.
    return pList != nullptr &&
           (IsWithinFileDialogPart(pObject, pList->GetHorizontalScrollBar()) || IsWithinFileDialogPart(pObject, pList->GetVerticalScrollBar()));
}

bool qev::QEVFileDialog::HasShiftOrControl(int iModifiers)
{
    return (iModifiers & (CGUIEvent::MOD_SHIFT | CGUIEvent::MOD_CONTROL)) != 0;
}

// --- event callbacks -----------------------------------------------------------------------------

bool qev::QEVFileDialog::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    if (m_pLayout == nullptr)
        return false;
    CGUIEventHandler* pEvents = Registry()->GetEventHandler();
    // The control is found through the pressed object, so the coordinates are not needed.
    CGUIObject* pPressed = pEvents->GetPressedObject();
    const CGUIEvent* pEvent = pEvents->GetCurrentEvent();
    const int iModifiers = pEvent != nullptr ? pEvent->GetModifiers() : 0;
    QEVFileDialogLayout& layout = *m_pLayout;
    CGUIComboBox* pRecent = layout.GetRecentDirsComboBox();
    CGUIFileSysWrapWin* pWrap = FileSysWrap();
    bool bHandled = false;

    if (pPressed == nullptr)
        return false;
    // Branches that set bHandled share the emptying of the name field further down. Confirm and
    // cancel return directly instead, because the dialog may have been deleted in them and no
    // member may be touched after that.
    if (pRecent != nullptr && IsWithinFileDialogPart(pPressed, pRecent->GetListBox()))
    {
        ChangeDirectory(pRecent->GetSelectedItemString());
        bHandled = true;
    }
    else if (pPressed == layout.GetConfirmButton())
        return ApplyTypedFilter() || DoClick();
    else if (pPressed == layout.GetCancelButton())
    {
        Dismiss();
        return true;
    }
    else if (pPressed == layout.GetHomeButton() || pPressed == layout.GetDriveButton() ||
             pPressed == layout.GetWorkingDirButton())
    {
        const Qo_String place = pPressed == layout.GetHomeButton()    ? pWrap->GetHomeDirectory()
                                : pPressed == layout.GetDriveButton() ? pWrap->GetDefaultDrive()
                                                                      : pWrap->GetCurrentPath();
        EnterDirectory(place);
        bHandled = true;
    }
    else if (pPressed == layout.GetBackButton())
    {
        if (!GoBack())
            return false;
        bHandled = true;
    }
    else if (pPressed == layout.GetUpButton())
        return GoToParentDirectory();
    else if (pPressed == layout.GetDeleteButton())
    {
        if (m_Selection.empty())
            return false;
        AskToDelete();
        bHandled = true;
    }
    else if (pPressed == layout.GetNewFolderButton())
    {
        layout.ShowNewFolderDialog();
        bHandled = true;
    }
    if (bHandled)
    {
        // The text belonged to the place or the entries shown before the button was used.
        SetNameFieldText(Qo_String());
        return true;
    }

    CGUIListBox* pList = layout.GetEntryList();
    if (pList == nullptr)
        return false;
    if (m_bEnteredByDoubleClick)
    {
        // The mark lasts for the first click that gets this far, and is cleared even if that click
        // is not in the list, so a later choice of an entry is not swallowed.
        m_bEnteredByDoubleClick = false;
        if (IsInEntryList(pPressed))
        {
            pList->DeselectAllItems();
            m_Selection.clear();
            GrayOutDelete(true);
            SetNameFieldText(Qo_String());
            return true;
        }
    }
    // ContainsItem has to hold before the cast to a list item. The row is taken as the only choice
    // for now; the step below then reads the whole selection from the list.
    if (pList->ContainsItem(pPressed))
    {
        m_Selection.clear();
        GrayOutDelete(true);
        const Qo_String label = static_cast<CGUIListItem*>(pPressed)->GetLabel() != nullptr
                                    ? static_cast<CGUIListItem*>(pPressed)->GetLabel()->GetText()
                                    : Qo_String();
        SetNameFieldText(label);
        m_Selection.push_back(label);
        GrayOutDelete(false);
    }
    else if (IsInEntryList(pPressed) && pList->GetSelectedIndex() == CGUIListBox::NO_SELECTION)
    {
        m_Selection.clear();
        GrayOutDelete(true);
        SetNameFieldText(Qo_String());
    }
    if (!pList->IsInvisible() && IsInEntryList(pPressed) && !IsInEntryListScrollBars(pPressed))
    {
        // With Shift or Control held, the field keeps the label just clicked although m_Selection
        // may already hold several names. DoKeyUp writes them all once the modifier is released.
        TakeListSelection();
        if (!HasShiftOrControl(iModifiers))
            UpdateNameField();
        return true;
    }
    return false;
}

bool qev::QEVFileDialog::DoDoubleClick(const float& /*fX*/, const float& /*fY*/)
{
    CGUIListBox* pList = GetFileList();
    CGUIObject* pPressed = Registry()->GetEventHandler()->GetPressedObject();
    if (pList == nullptr || !pList->ContainsItem(pPressed))
        return false;
    CGUIText* pLabel = static_cast<CGUIListItem*>(pPressed)->GetLabel();
    if (pLabel == nullptr || pLabel->GetText().IsEmpty())
        return false;
    // A copy, because ActivateEntry changes the list or ends the dialog, and the label may go with
    // either.
    const Qo_String name = pLabel->GetText();
    // The click that ends the double click comes next, on the row that then
    // lies under the pointer in the folder entered: it is no choice. (A file
    // ends the dialog, which is gone after ActivateEntry.)
    m_bEnteredByDoubleClick = FileSysWrap()->IsDrive(name) ||
                              (m_pSubDirectories != nullptr && m_pSubDirectories->FindEntry(name) != nullptr);
    if (ActivateEntry(name))
        return true;
    // Refused without being deleted: the click that follows is the user's.
    m_bEnteredByDoubleClick = false;
    return false;
}

bool qev::QEVFileDialog::DoKeyDown(const int& iKey, const int& iModifiers)
{
    CGUIListBox* pList = GetFileList();
    CGUIObject* pFocus = FileDialogFocus();
    switch (iKey)
    {
    case GK_ESCAPE:
        Dismiss();
        return true;
    case GK_TAB:
        return FocusNextPart();
    case GK_ACTION:
    {
        // A typed filter comes first, wherever the focus is. Beyond that the key confirms only
        // while a row of the list has the focus.
        if (ApplyTypedFilter())
            return true;
        if (pList == nullptr || pList->IsInvisible() || !pList->ContainsItem(pFocus))
            return false;
        // Made before DoClick, because pList itself could not be tested once the dialog and its
        // list are deleted.
        const CSafeGUIObjectPtr list(pList);
        const bool bActed = DoClick();
        // The dialog may be gone now; the list tells.
        if (list.Get() != nullptr)
            static_cast<CGUIListBox*>(list.Get())->RequestFocusRecursive();
        // A dialog that is gone has dealt with the key, whatever DoClick returned.
        return bActed || list.Get() == nullptr;
    }
    case GK_BACKSPACE:
    {
        CGUIIconButton* pUp = m_pLayout != nullptr ? m_pLayout->GetUpButton() : nullptr;
        // Only with the focus in the list does Backspace mean "up"; in the name field the key is
        // left alone. The greyed button stops it at a drive root.
        if (!IsInEntryList(pFocus) || pUp == nullptr || pUp->IsGrayedOut())
            return false;
        if (!GoToParentDirectory())
            return false;
        if (CGUIListBox* pEntries = GetFileList())
            pEntries->SelectItem(0);
        return true;
    }
    default:
        break;
    }
    if (!MoveFocusWithArrows(iKey))
        return false;
    if (!HasShiftOrControl(iModifiers) && pList != nullptr && !pList->IsInvisible())
    {
        Qo_TListDoubleLinked<Qo_UInt32> selected;
        pList->GetSelectedIndices(selected);
        // Only a single selected entry is copied to the field here; several are left as they are.
        if (selected.GetCount() == 1)
        {
            TakeListSelection();
            UpdateNameField();
        }
    }
    return true;
}

bool qev::QEVFileDialog::DoKeyUp(const int& /*iKey*/, const int& iModifiers)
{
    CGUIListBox* pList = GetFileList();
    CGUIObject* pFocus = FileDialogFocus();
    // Waits until neither Shift nor Control is held, so a selection made with them is written to
    // the field once, when it is complete. The key is not claimed in any case.
    if (HasShiftOrControl(iModifiers) || pList == nullptr || pList->IsInvisible() || !IsInEntryList(pFocus) ||
        IsInEntryListScrollBars(pFocus))
        return false;
    TakeListSelection();
    UpdateNameField();
    return false;
}

bool qev::QEVFileDialog::DoChar(const int& iChar, const int& /*iKey*/, const int& /*iModifiers*/)
{
    // Codes below 32 are control characters, such as Tab (9) and Enter (13), and begin no name.
    if (iChar < 32)
        return false;
    return SelectByFirstLetter(iChar);
}

void qev::QEVFileDialog::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned /*x*/,
                                        unsigned /*y*/)
{
    CGUIInputField* pField = m_pLayout != nullptr ? m_pLayout->GetFileNameField() : nullptr;
    // A commit counts only while the field still has the focus; one that arrives with the focus
    // elsewhere must not change the directory.
    if (pField == nullptr || pSender != pField || !IsWithinFileDialogPart(FileDialogFocus(), pField))
        return;
    const Qo_String text = value.ToString();
    if (!text.IsEmpty())
        ChangeToTypedPath(text);
}

// --- keyboard moves ---------------------------------------------------------------------------------

bool qev::QEVFileDialog::MoveFocusWithArrows(int iKey)
{
    // The range test relies on the codes of the four arrow keys lying between GK_DOWN and
    // GK_RIGHT.
    if (iKey < GK_DOWN || iKey > GK_RIGHT || m_pLayout == nullptr)
        return false;
    CGUIObject* pFocus = FileDialogFocus();
    const bool bForward = iKey == GK_DOWN || iKey == GK_RIGHT;
    for (CGUICompositeObject* pGroup :
         {static_cast<CGUICompositeObject*>(m_pLayout->GetToolBar()),
          static_cast<CGUICompositeObject*>(m_pLayout->GetPlacesColumn())})
    {
        if (pGroup == nullptr || !IsWithinFileDialogPart(pFocus, pGroup) || pGroup->GetChildCount() == 0)
            continue;
        const Qo_UInt32 uiCount = pGroup->GetChildCount();
        Qo_UInt32 uiCurrent = 0;
        for (Qo_UInt32 i = 0; i < uiCount; ++i)
            if (IsWithinFileDialogPart(pFocus, pGroup->GetChild(i)))
                uiCurrent = i;
        for (Qo_UInt32 uiStep = 1; uiStep < uiCount; ++uiStep)
        {
            // Wraps at both ends. Adding uiCount first keeps the unsigned difference from going
            // below zero: with five children, the step back from 0 gives (0 + 5 - 1) % 5 = 4.
            const Qo_UInt32 uiNext = bForward ? (uiCurrent + uiStep) % uiCount : (uiCurrent + uiCount - uiStep) % uiCount;
            CGUIObject* pCandidate = pGroup->GetChild(uiNext);
            if (pCandidate == nullptr)
                continue;
            pCandidate->RequestFocusRecursive();
            // A child may not take the focus, so success is judged by whether the focus moved;
            // otherwise the next one is tried.
            if (FileDialogFocus() != pFocus)
                return true;
        }
        return false;
    }
    if (iKey != GK_DOWN && iKey != GK_UP)
        return false;
    CGUIButton* pConfirm = m_pLayout->GetConfirmButton();
    CGUIButton* pCancel = m_pLayout->GetCancelButton();
    // Up and Down both switch between the two buttons. The null test matters because a layout
    // without a button would otherwise match an absent focus.
    if (pFocus != nullptr && pFocus == pConfirm && pCancel != nullptr)
        return pCancel->RequestFocus();
    if (pFocus != nullptr && pFocus == pCancel && pConfirm != nullptr)
        return pConfirm->RequestFocus();
    return false;
}

bool qev::QEVFileDialog::FocusNextPart()
{
    if (m_pLayout == nullptr)
        return false;
    QEVFileDialogLayout& layout = *m_pLayout;
    CGUIObject* const parts[] = {layout.GetRecentDirsComboBox(), layout.GetToolBar(),     layout.GetPlacesColumn(),
                                 layout.GetEntryList(),          layout.GetFileNameField(), layout.GetFileTypeComboBox(),
                                 layout.GetConfirmButton(),      layout.GetCancelButton()};
    constexpr size_t PART_COUNT = sizeof(parts) / sizeof(parts[0]);
    CGUIObject* pFocus = FileDialogFocus();
    // Starting from the last part makes the first step land on the first one when no part has the
    // focus: (7 + 1) % 8 = 0.
    size_t current = PART_COUNT - 1;
    for (size_t i = 0; i < PART_COUNT; ++i)
        if (IsWithinFileDialogPart(pFocus, parts[i]))
            current = i;
    for (size_t step = 1; step <= PART_COUNT; ++step)
    {
        CGUIObject* pPart = parts[(current + step) % PART_COUNT];
        if (pPart == nullptr)
            continue;
        if (pPart == layout.GetEntryList())
        {
            CGUIListBox* pList = layout.GetEntryList();
            CGUIListItem* pFirst = pList->GetItem(0);
            // Entering the list with nothing selected chooses its first visible row, and the name
            // field follows, so the arrow keys have a place to start from.
            if (pList->GetSelectedIndex() == CGUIListBox::NO_SELECTION && pFirst != nullptr && !pFirst->IsInvisible())
                pList->SelectItem(0);
            TakeListSelection();
            UpdateNameField();
            pList->FocusLastSelectedItem();
        }
        else
            pPart->RequestFocusRecursive();
        if (FileDialogFocus() != pFocus)
            return true;
    }
    // The key is claimed even when no part took the focus.
    return true;
}

bool qev::QEVFileDialog::SelectByFirstLetter(int iChar)
{
    CGUIListBox* pList = GetFileList();
    if (pList == nullptr || !IsInEntryList(FileDialogFocus()))
        return false;
    const Qo_UInt32 uiFirstSelected = pList->GetSelectedIndex();
    const Qo_UInt32 uiCount = pList->GetNumberOfItems();
    // The search starts from the selected row, so without one there is nothing to do.
    if (uiFirstSelected == CGUIListBox::NO_SELECTION || uiFirstSelected >= uiCount)
        return false;
    const char sought = FoldFileDialogLetter(static_cast<unsigned char>(iChar & 0xFF));
    const auto matches = [&](Qo_UInt32 uiIndex) {
        CGUIListItem* pItem = pList->GetItem(uiIndex);
        if (pItem == nullptr || pItem->IsInvisible() || pItem->GetLabel() == nullptr)
            return false;
        const Qo_String& label = pItem->GetLabel()->GetText();
        if (label.IsEmpty())
            return false;
        const char16_t first = label.GetBuffer()[0];
        // Both sides are folded and compared as one byte, which makes 'r' find "Readme" as well as
        // "readme".
        return FoldFileDialogLetter(static_cast<unsigned char>(first & 0xFF)) == sought;
    };
    Qo_UInt32 uiFound = CGUIListBox::NO_SELECTION;
    // Looks below the selected row first and then from the top down to it, so repeated presses go
    // round the matches. With rows a1, b1, a2, b2 and b1 selected, 'b' finds b2, and the next 'b'
    // comes back to b1.
    for (Qo_UInt32 i = uiFirstSelected + 1; i < uiCount && uiFound == CGUIListBox::NO_SELECTION; ++i)
        if (matches(i))
            uiFound = i;
    for (Qo_UInt32 i = 0; i < uiFirstSelected && uiFound == CGUIListBox::NO_SELECTION; ++i)
        if (matches(i))
            uiFound = i;
    // The selected row itself is not searched, so a letter that only it begins with changes
    // nothing.
    if (uiFound == CGUIListBox::NO_SELECTION)
        return false;
    pList->SelectItem(uiFound);
    if (CGUIListItem* pItem = pList->GetItem(uiFound))
        pItem->RequestFocus();
    // The list was changed from code here, so m_Selection and the name field have to be brought
    // into line with it.
    TakeListSelection();
    UpdateNameField();
    return true;
}
