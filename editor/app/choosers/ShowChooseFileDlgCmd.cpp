/*
 * Opens the file dialog in open mode for the types it was made with and then adjusts the dialog's
 * file list. The action command serves twice: its target field gives the start directory, and the
 * dialog holds it to receive the chosen paths.
 */
#include "ShowChooseFileDlgCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUITrace.h"
#include "FileDialogCmdSupport.h"

qev::ShowChooseFileDlgCmd::ShowChooseFileDlgCmd(NSmartPtr::SharedPtr<FileDialogActionCmd> pActionCmd,
                                                const std::vector<QEVFileDialog::FileType_t>& fileTypes,
                                                const Qo_String& startDirectory, Qo_UByte setMultiSelection,
                                                Qo_UByte multiSelection)
    : CGUICommand(0, 0, true),
      m_pActionCmd(pActionCmd),
      m_FileTypes(fileTypes),
      m_StartDirectory(startDirectory),
      m_SetMultiSelection(setMultiSelection),
      m_MultiSelection(multiSelection)
{
    SetTagName(Qo_String("ShowChooseFileDlgCmd"));
}

qev::ShowChooseFileDlgCmd::~ShowChooseFileDlgCmd() = default;

void qev::ShowChooseFileDlgCmd::Do()
{
    // Without an action command the field ID is 0, which makes StartDirectoryOf return the stored
    // start directory.
    const ObjectHandle_t fieldID = m_pActionCmd.Get() != nullptr ? m_pActionCmd->GetTargetFieldID() : 0;
    const Qo_String start = FileDialogCmdSupport::StartDirectoryOf(fieldID, m_StartDirectory);
    // An empty type list is refused before OpenDialog, so no dialog is left behind when the
    // exception is thrown.
    if (m_FileTypes.empty())
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            "ERROR: ", "ShowChooseFileDlgCmd::Do: No file type given.\n", "", "");
        throw CGUIException();
    }
    QEVFileDialog* pDialog = FileDialogCmdSupport::OpenDialog(QEVFileDialog::MODE_OPEN_FILE, Qo_String(), m_FileTypes,
                                                              start, true, m_pActionCmd);
    // The first flag says whether to touch the list's setting, the second is the value: 1 and 0
    // force single selection, while 0 and 1 leave the list as the dialog made it.
    if (m_SetMultiSelection != 0 && pDialog->GetFileList() != nullptr)
        pDialog->GetFileList()->SetMultiSelection(m_MultiSelection != 0);
}
