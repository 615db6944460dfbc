#ifndef QEVFILEDIALOG_H
#define QEVFILEDIALOG_H

#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "Window.h"

#include <memory>
#include <vector>

class CGUIDirectory;
class CGUIListBox;

namespace qev
{

class QEVFileDialogActionCmd;

// The editor's own file dialog, in its first form: it lists one current
// directory, holds the entries the user selected and the caller's result
// command, which it fills with its mode and the chosen absolute paths and
// runs. The controls of the full dialog (type and recent-directory combo
// boxes, history, new folder, delete) are not built yet; its entry list is
// a list box of the window.
class QEVFileDialog : public Window
{
public:
    enum Mode_t
    {
        MODE_OPEN_FILE = 0,
        MODE_SAVE_FILE = 1,
        MODE_CHOOSE_DIRECTORY = 2
    };
    // One file type of the type list: a description and file-name patterns
    // such as "*.xml".
    struct FileType_t
    {
        Qo_String description;
        std::vector<Qo_String> patterns;
    };
    static constexpr float DEFAULT_WIDTH = 670.0f;
    static constexpr float DEFAULT_HEIGHT = 370.0f;

    // A child of the parent at (0, 0) in the default size. A start directory
    // that does not exist gives the user's home directory.
    QEVFileDialog(CGUICompositeObject* pParent, int mode, const Qo_String& initialName,
                  const std::vector<FileType_t>& fileTypes, const Qo_String& startDirectory, bool bCreateLayout);
    ~QEVFileDialog() override;

    // Stores the command (null: none), sets its action mode to the dialog's
    // and its paths to the selected entries in the current directory.
    void SetActionCommand(NSmartPtr::SharedPtr<QEVFileDialogActionCmd> pCommand);
    const NSmartPtr::SharedPtr<QEVFileDialogActionCmd>& GetActionCommand() const { return m_pActionCommand; }
    // The names (no path) the entry list reports as selected, in its order.
    void SetSelection(const std::vector<Qo_String>& names) { m_Selection = names; }
    const std::vector<Qo_String>& GetSelection() const { return m_Selection; }
    // The path list of the result command becomes the one path, and the
    // command is queued.
    void ReturnFile(const Qo_String& path);

    int GetMode() const { return m_Mode; }
    const Qo_String& GetInitialName() const { return m_InitialName; }
    const std::vector<FileType_t>& GetFileTypes() const { return m_FileTypes; }
    // The current directory as an absolute path; empty without a listing.
    Qo_String GetCurrentDirectory() const;
    CGUIListBox* GetFileList() const { return m_pFileList; }

private:
    int m_Mode;
    Qo_String m_InitialName;
    std::vector<Qo_String> m_Selection;
    std::vector<FileType_t> m_FileTypes;
    std::unique_ptr<CGUIDirectory> m_pSubDirectories;
    std::unique_ptr<CGUIDirectory> m_pFiles;
    NSmartPtr::SharedPtr<QEVFileDialogActionCmd> m_pActionCommand;
    // A child of the window.
    CGUIListBox* m_pFileList;
};

} // namespace qev

#endif
