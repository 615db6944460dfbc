/*
 * Turns a target field or a given action command into a directory dialog. Do first settles the
 * start path, then builds the single file type the dialog gets, then picks the command that will
 * receive the chosen path.
 */
#include "ShowChooseDirDlgCmd.h"

#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "FileDialogActionCmd.h"
#include "FileDialogCmdSupport.h"

namespace
{
constexpr int DIRECTORY_TYPE_TEXT = 793;
} // namespace

qev::ShowChooseDirDlgCmd::ShowChooseDirDlgCmd(ObjectHandle_t targetFieldID, const Qo_String& startDirectory)
    : CGUICommand(0, 0, true),
      m_TargetFieldID(targetFieldID),
      m_StartDirectory(startDirectory)
{
    SetTagName(Qo_String("ShowChooseDirDlgCmd"));
}

qev::ShowChooseDirDlgCmd::~ShowChooseDirDlgCmd() = default;

void qev::ShowChooseDirDlgCmd::Do()
{
    if (m_pActionCmd.Get() == nullptr && m_TargetFieldID == 0)
        return;
    Qo_String start = m_StartDirectory;
    if (m_TargetFieldID != 0)
    {
        // The text is taken whole, not through StartDirectoryOf, because the field itself names a
        // directory and not a file in one.
        const Qo_String text = FileDialogCmdSupport::GetFieldText(m_TargetFieldID, "directory input field");
        if (!text.IsEmpty())
            start = text;
    }
    // One type with an empty pattern: the dialog lists no files.
    QEVFileDialog::FileType_t directories;
    directories.description =
        CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(DIRECTORY_TYPE_TEXT);
    directories.patterns.push_back(Qo_String());
    NSmartPtr::SharedPtr<QEVFileDialogActionCmd> pActionCmd = m_pActionCmd;
    // A target field wins over a command given to SetActionCmd: a new FileDialogActionCmd without
    // a follow-up replaces it for this dialog only, and the member stays as it was.
    if (m_TargetFieldID != 0)
        pActionCmd = NSmartPtr::SharedPtr<QEVFileDialogActionCmd>(
            new FileDialogActionCmd(m_TargetFieldID, NSmartPtr::SharedPtr<CGUICommand>()));
    FileDialogCmdSupport::OpenDialog(QEVFileDialog::MODE_CHOOSE_DIRECTORY, Qo_String(), {directories}, start, true,
                                     pActionCmd);
}
