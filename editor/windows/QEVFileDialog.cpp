/*
 * Opens the dialog on a start directory and fills the caller's action command with absolute paths.
 * Two directory objects stand for the same place, one listing sub-directories and the other files,
 * so they have to change directory together. Paths reach the command in two ways: SetActionCommand
 * builds them from the selection, while ReturnFile replaces them with a single path and has the
 * command executed.
 */
#include "QEVFileDialog.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIDirectory.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIListBox.h"
#include "QEVFileDialogActionCmd.h"

namespace
{
constexpr Qo_UInt32 FILE_DIALOG_TITLE_FLAGS = 785;
// Listing options: sub-directories only, files only.
constexpr Qo_UInt32 LIST_SUB_DIRECTORIES = 1;
constexpr Qo_UInt32 LIST_FILES = 0x102;
constexpr float FILE_LIST_MARGIN = 10.0f;
} // namespace

qev::QEVFileDialog::QEVFileDialog(CGUICompositeObject* pParent, int mode, const Qo_String& initialName,
                                  const std::vector<FileType_t>& fileTypes, const Qo_String& startDirectory,
                                  bool /*bCreateLayout*/)
    : Window(pParent, 0.0f, 0.0f, DEFAULT_WIDTH, DEFAULT_HEIGHT, Qo_String("file_dialog"), FILE_DIALOG_TITLE_FLAGS, 0),
      m_Mode(mode),
      m_InitialName(initialName),
      m_FileTypes(fileTypes),
      m_pActionCommand(new QEVFileDialogActionCmd()),
      m_pFileList(nullptr)
{
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    const Qo_String start = pFiles->MakePlatformPath(startDirectory);
    m_pSubDirectories.reset(pFiles->NewDirectory(start, Qo_String()));
    m_pFiles.reset(pFiles->NewDirectory(start, Qo_String()));
    if (m_pSubDirectories != nullptr && m_pFiles != nullptr)
    {
        // Both objects were opened on the same path, so testing one is enough, but both must move
        // to the home directory.
        if (!m_pSubDirectories->Exists())
        {
            const Qo_String home = pFiles->GetHomeDirectory();
            m_pSubDirectories->ChangeDir(home);
            m_pFiles->ChangeDir(home);
        }
        m_pSubDirectories->SetListingOption(LIST_SUB_DIRECTORIES);
        m_pFiles->SetListingOption(LIST_FILES);
    }
    // A margin of 10 on every side makes the list 650 by 350 in the default window of 670 by 370.
    m_pFileList = new CGUIListBox(this, FILE_LIST_MARGIN, FILE_LIST_MARGIN, DEFAULT_WIDTH - 2.0f * FILE_LIST_MARGIN,
                                  DEFAULT_HEIGHT - 2.0f * FILE_LIST_MARGIN, CGUIListBox::VER_EXT, false, 0);
}

qev::QEVFileDialog::~QEVFileDialog() = default;

Qo_String qev::QEVFileDialog::GetCurrentDirectory() const
{
    return m_pFiles != nullptr ? m_pFiles->GetAbsolutePath() : Qo_String();
}

void qev::QEVFileDialog::SetActionCommand(NSmartPtr::SharedPtr<QEVFileDialogActionCmd> pCommand)
{
    m_pActionCommand = pCommand;
    if (m_pActionCommand.Get() == nullptr)
        return;
    // Mode and paths are copied at this moment. A later SetSelection does not reach the command,
    // so the selection has to be set first.
    m_pActionCommand->SetActionMode(m_Mode);
    std::vector<Qo_String> paths;
    const Qo_String directory = GetCurrentDirectory();
    CGUIFileSysWrapWin* pFiles = FileSysWrap();
    // Selected names carry no path, so the directory and a separator go in front; without a file
    // listing the bare name is used.
    for (const Qo_String& name : m_Selection)
        paths.push_back(m_pFiles != nullptr ? pFiles->AddTrailingSeparator(directory) + name : name);
    m_pActionCommand->SetSelectedPaths(paths);
}

void qev::QEVFileDialog::ReturnFile(const Qo_String& path)
{
    // Without a command there is nobody to receive the path, and the call does nothing.
    if (m_pActionCommand.Get() == nullptr)
        return;
    m_pActionCommand->SetSelectedPaths(std::vector<Qo_String>{path});
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(m_pActionCommand.Get()));
}
