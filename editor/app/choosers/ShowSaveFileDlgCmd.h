#ifndef SHOWSAVEFILEDLGCMD_H
#define SHOWSAVEFILEDLGCMD_H

#include "CGUICommand.h"
#include "FileDialogActionCmd.h"
#include "QEVFileDialog.h"

#include <vector>

namespace qev
{

// Opens the editor's file dialog to name a file to save, in the directory of
// the action command's target field when that holds a path.
class ShowSaveFileDlgCmd : public CGUICommand
{
public:
    ShowSaveFileDlgCmd(NSmartPtr::SharedPtr<FileDialogActionCmd> pActionCmd,
                       const std::vector<QEVFileDialog::FileType_t>& fileTypes, const Qo_String& initialFileName);
    ~ShowSaveFileDlgCmd() override;

    void Do() override;

private:
    NSmartPtr::SharedPtr<FileDialogActionCmd> m_pActionCmd;
    std::vector<QEVFileDialog::FileType_t> m_FileTypes;
    Qo_String m_InitialFileName;
};

} // namespace qev

#endif
