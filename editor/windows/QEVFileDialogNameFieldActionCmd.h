#ifndef QEVFILEDIALOGNAMEFIELDACTIONCMD_H
#define QEVFILEDIALOGNAMEFIELDACTIONCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"

namespace qev
{

class QEVFileDialog;

// Enter in the file-name field: a pattern filters the entries, anything
// else confirms the dialog.
class QEVFileDialogNameFieldActionCmd : public CGUICommand
{
public:
    explicit QEVFileDialogNameFieldActionCmd(QEVFileDialog* pDialog);
    ~QEVFileDialogNameFieldActionCmd() override;

    void Do() override;

private:
    QEVFileDialog* Dialog() const;
    // Null once the dialog is gone: a queued command may outlive it.
    CSafeGUIObjectPtr m_pDialog;
};

} // namespace qev

#endif
