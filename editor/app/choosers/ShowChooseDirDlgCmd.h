#ifndef SHOWCHOOSEDIRDLGCMD_H
#define SHOWCHOOSEDIRDLGCMD_H

#include "CGUICommand.h"
#include "ObjectHandle_t.h"
#include "QEVFileDialogActionCmd.h"

namespace qev
{

// Opens the editor's file dialog to choose a directory, starting at the path
// the target field holds, else at the start directory; the chosen directory
// goes into the field. Without a field and an action command it does
// nothing.
class ShowChooseDirDlgCmd : public CGUICommand
{
public:
    ShowChooseDirDlgCmd(ObjectHandle_t targetFieldID, const Qo_String& startDirectory);
    ~ShowChooseDirDlgCmd() override;

    void Do() override;

    // Used when there is no target field.
    void SetActionCmd(NSmartPtr::SharedPtr<QEVFileDialogActionCmd> pActionCmd) { m_pActionCmd = pActionCmd; }

private:
    ObjectHandle_t m_TargetFieldID;
    Qo_String m_StartDirectory;
    NSmartPtr::SharedPtr<QEVFileDialogActionCmd> m_pActionCmd;
};

} // namespace qev

#endif
