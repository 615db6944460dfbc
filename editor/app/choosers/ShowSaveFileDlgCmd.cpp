/*
 * Opens the file dialog in save mode with the initial file name as its text. The action command
 * supplies the field for the start directory and later receives the chosen path.
 */
#include "ShowSaveFileDlgCmd.h"

#include "FileDialogCmdSupport.h"

qev::ShowSaveFileDlgCmd::ShowSaveFileDlgCmd(NSmartPtr::SharedPtr<FileDialogActionCmd> pActionCmd,
                                            const std::vector<QEVFileDialog::FileType_t>& fileTypes,
                                            const Qo_String& initialFileName)
    : CGUICommand(0, 0, true),
      m_pActionCmd(pActionCmd),
      m_FileTypes(fileTypes),
      m_InitialFileName(initialFileName)
{
    SetTagName(Qo_String("ShowSaveFileDlgCmd"));
}

qev::ShowSaveFileDlgCmd::~ShowSaveFileDlgCmd() = default;

void qev::ShowSaveFileDlgCmd::Do()
{
    const ObjectHandle_t fieldID = m_pActionCmd.Get() != nullptr ? m_pActionCmd->GetTargetFieldID() : 0;
    // This command has no start directory of its own, so without a field text the dialog gets an
    // empty one.
    const Qo_String start = FileDialogCmdSupport::StartDirectoryOf(fieldID, Qo_String());
    FileDialogCmdSupport::OpenDialog(QEVFileDialog::MODE_SAVE_FILE, m_InitialFileName, m_FileTypes, start, false,
                                     m_pActionCmd);
}
