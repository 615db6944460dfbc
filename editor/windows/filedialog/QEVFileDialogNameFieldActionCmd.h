#ifndef QEVFILEDIALOGNAMEFIELDACTIONCMD_H
#define QEVFILEDIALOGNAMEFIELDACTIONCMD_H

#include "QEVFileDialogCmd.h"

namespace qev
{

// Enter in the file-name field: a pattern filters the entries, anything
// else confirms the dialog.
class QEVFileDialogNameFieldActionCmd : public QEVFileDialogCmd
{
public:
    explicit QEVFileDialogNameFieldActionCmd(QEVFileDialog* pDialog);
    ~QEVFileDialogNameFieldActionCmd() override;

    void Do() override;

};

} // namespace qev

#endif
