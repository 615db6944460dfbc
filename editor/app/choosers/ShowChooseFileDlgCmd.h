#ifndef SHOWCHOOSEFILEDLGCMD_H
#define SHOWCHOOSEFILEDLGCMD_H

#include "CGUICommand.h"
#include "FileDialogActionCmd.h"
#include "QEVFileDialog.h"

#include <vector>

namespace qev
{

// Opens the editor's file dialog to choose files, in the directory of the
// action command's target field when that holds a path, else in the start
// directory. At least one file type is needed.
class ShowChooseFileDlgCmd : public CGUICommand
{
public:
    ShowChooseFileDlgCmd(NSmartPtr::SharedPtr<FileDialogActionCmd> pActionCmd,
                         const std::vector<QEVFileDialog::FileType_t>& fileTypes, const Qo_String& startDirectory,
                         Qo_UByte setMultiSelection, Qo_UByte multiSelection);
    ~ShowChooseFileDlgCmd() override;

    void Do() override;

    const NSmartPtr::SharedPtr<FileDialogActionCmd>& GetActionCmd() const { return m_pActionCmd; }
    const std::vector<QEVFileDialog::FileType_t>& GetFileTypes() const { return m_FileTypes; }
    const Qo_String& GetStartDirectory() const { return m_StartDirectory; }
    Qo_UByte GetSetMultiSelection() const { return m_SetMultiSelection; }
    Qo_UByte GetMultiSelection() const { return m_MultiSelection; }

private:
    NSmartPtr::SharedPtr<FileDialogActionCmd> m_pActionCmd;
    std::vector<QEVFileDialog::FileType_t> m_FileTypes;
    Qo_String m_StartDirectory;
    Qo_UByte m_SetMultiSelection;
    Qo_UByte m_MultiSelection;
};

} // namespace qev

#endif
