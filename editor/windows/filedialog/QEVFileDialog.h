#ifndef QEVFILEDIALOG_H
#define QEVFILEDIALOG_H

#include "CGUIObserver.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Window.h"

#include <memory>
#include <vector>

class CGUIDirectory;
class CGUIListBox;
class CGUIObject;

namespace qev
{

class QEVFileDialogActionCmd;
class QEVFileDialogLayout;

// The editor's own modal file dialog, the one way the editor asks for a file
// to open, a name to save under or a directory. It lists one current
// directory through two listings (sub-directories, and files filtered by the
// chosen file type), keeps a back history and the process-wide list of
// recently used directories, creates folders and deletes entries, and hands
// the chosen full paths to the caller's result command: that command is
// queued and the dialog deletes itself, so the command runs when the dialog
// is gone. Cancel and Escape delete the dialog without running it. Every
// failure of a file operation is an error box; the dialog then stays as it
// was. GUI thread only.
class QEVFileDialog : public Window, public CGUIObserver
{
public:
    enum Mode_t
    {
        MODE_OPEN_FILE = 0,
        MODE_SAVE_FILE = 1,
        MODE_CHOOSE_DIRECTORY = 2
    };
    // One file type of the type list: a description and file-name patterns
    // such as "*.xml". One empty pattern lists no files at all.
    struct FileType_t
    {
        Qo_String description;
        std::vector<Qo_String> patterns;
    };
    static constexpr float DEFAULT_WIDTH = 670.0f;
    static constexpr float DEFAULT_HEIGHT = 370.0f;
    // The recent directories kept at most.
    static constexpr size_t MAX_RECENT_DIRECTORIES = 9;
    // The messages of the error boxes, each followed by a name, a path or a
    // number.
    enum ErrorText_t
    {
        TEXT_NO_FOLDER_NAME = 765,
        TEXT_DELETE_FAILED = 903,
        TEXT_CREATE_FAILED = 905,
        TEXT_FOLDER_EXISTS = 906,
        TEXT_FILE_GONE = 908,
        TEXT_READ_ONLY = 910,
        TEXT_NO_SUCH_DIRECTORY = 911,
        TEXT_NO_PARENT = 912,
        TEXT_CHANGE_FAILED = 913
    };

    // A child of the parent at (0, 0) in the default size, modal from now on,
    // with a result command that does nothing until the caller sets its own.
    // A start directory that does not exist gives the newest recent
    // directory, else the working directory, else the home directory, else
    // the default drive; the one used becomes the newest recent directory.
    QEVFileDialog(CGUICompositeObject* pParent, int mode, const Qo_String& initialName,
                  const std::vector<FileType_t>& fileTypes, const Qo_String& startDirectory, bool bCreateLayout);
    ~QEVFileDialog() override;

    // --- event callbacks --------------------------------------------------------

    bool DoClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override;
    // The commit of the file-name field: a typed path or sub-directory is
    // entered.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // --- set-up -------------------------------------------------------------------

    // Installs the layout in the client area (the one before is deleted),
    // builds and fills it, and observes its file-name field.
    void SetLayout(QEVFileDialogLayout* pLayout);
    QEVFileDialogLayout* GetLayout() const { return m_pLayout; }
    // Stores the command (null: none), sets its action mode to the dialog's
    // and its paths to the selected entries in the current directory.
    void SetActionCommand(NSmartPtr::SharedPtr<QEVFileDialogActionCmd> pCommand);
    const NSmartPtr::SharedPtr<QEVFileDialogActionCmd>& GetActionCommand() const { return m_pActionCommand; }

    // --- directories ------------------------------------------------------------------

    // Applies the file type of the index (-1 keeps the current filter) and
    // shows the current directory again.
    void RefreshDlg(int iTypeIndex);
    // Moves both listings; a failure is an error box and leaves them where
    // they were. The back history is the callers' business.
    void ChangeDirectory(const Qo_String& path);
    bool GoToParentDirectory();
    // A drive, an absolute path or a sub-directory's name is entered and the
    // directory left is recorded; anything else changes nothing.
    void ChangeToTypedPath(const Qo_String& text);
    // Records the directory left, unless it is the current one.
    void AddToHistory(const Qo_String& previous);
    // Goes back to the newest recorded directory; false while there is none.
    bool GoBack();
    const std::vector<Qo_String>& GetHistory() const { return m_History; }
    // The process-wide list of recent directories, newest first.
    static void AddRecentDirectory(const Qo_String& path);
    static std::vector<Qo_String> GetRecentDirectories();
    // Empties the list, as at program start; for tests that need a known
    // start.
    static void ForgetRecentDirectories();

    // --- entries --------------------------------------------------------------------------

    void CreateNewFolder(const Qo_String& name);
    // Stops at the first entry that cannot be deleted; those before stay
    // deleted.
    void DeleteDirEntries(const std::vector<Qo_String>& names);
    // The one path becomes the result, the result command is queued and the
    // dialog deleted.
    void ReturnFile(const Qo_String& path);
    // The confirm action; whether it acted.
    bool DoClick();
    // The selection into the file-name field: one name as it is, several in
    // double quotes.
    void UpdateNameField();
    // In open and save mode a name with "*" becomes the only file filter;
    // true when it did.
    bool ApplyTypedFilter();
    // Queues the error box: the message of the text ID directly followed by
    // the detail.
    static void ShowError(int iTextID, const Qo_String& detail);

    // The names (no path) the entry list reports as selected, in its order.
    void SetSelection(const std::vector<Qo_String>& names) { m_Selection = names; }
    const std::vector<Qo_String>& GetSelection() const { return m_Selection; }

    int GetMode() const { return m_Mode; }
    const Qo_String& GetInitialName() const { return m_InitialName; }
    const std::vector<FileType_t>& GetFileTypes() const { return m_FileTypes; }
    // The current directory as an absolute path; empty without a listing.
    Qo_String GetCurrentDirectory() const;
    // The layout's entry list; null without a layout.
    CGUIListBox* GetFileList() const;
    CGUIDirectory* GetSubDirectoryListing() const { return m_pSubDirectories.get(); }
    CGUIDirectory* GetFileListing() const { return m_pFiles.get(); }

    // The type combo box's text of a file type.
    static Qo_String DescribeFileType(const FileType_t& type);

private:
    // Deletes the dialog; the result command does not run.
    void Dismiss();
    // The result command with its paths is queued, then the dialog deleted.
    void Finish(const std::vector<Qo_String>& paths);
    // Changes into the directory and records the one left.
    void EnterDirectory(const Qo_String& path);
    // For an absolute path to a file in an existing folder: changes into that folder, leaves the file's name in
    // the name field and returns it; any other text is returned as passed.
    Qo_String EnterFolderOfTypedFile(const Qo_String& text);
    // An entry's activation by double click.
    bool ActivateEntry(const Qo_String& name);
    void AskToOverwrite(const Qo_String& path);
    void AskToDelete();
    Qo_String NameFieldText() const;
    void SetNameFieldText(const Qo_String& text);
    void GrayOutDelete(bool bGrayedOut);
    // The selected labels of the entry list become the selection.
    void TakeListSelection();
    // The labels of the entry list's selected items, in the list's order.
    std::vector<Qo_String> ListSelection() const;
    // Whether the key moves the list's focus and selection (arrows, pages,
    // the ends, Backspace up to the parent), so that its key-up picks the
    // entries it reached.
    static bool IsListMoveKey(int iKey);
    // The list's selection when the dialog did not take it over.
    void DropUnchosenListSelection();
    bool IsInEntryList(const CGUIObject* pObject) const;
    bool IsInEntryListScrollBars(const CGUIObject* pObject) const;
    bool MoveFocusWithArrows(int iKey);
    bool FocusNextPart();
    bool SelectByFirstLetter(int iChar);
    static bool HasShiftOrControl(int iModifiers);

    QEVFileDialogLayout* m_pLayout;
    int m_Mode;
    Qo_String m_InitialName;
    std::vector<Qo_String> m_Selection;
    // A double click entered a folder; the click that ends it follows.
    bool m_bEnteredByDoubleClick = false;
    std::vector<FileType_t> m_FileTypes;
    std::unique_ptr<CGUIDirectory> m_pSubDirectories;
    std::unique_ptr<CGUIDirectory> m_pFiles;
    NSmartPtr::SharedPtr<QEVFileDialogActionCmd> m_pActionCommand;
    std::vector<Qo_String> m_History;
};

} // namespace qev

#endif
