#ifndef QEVFILEDIALOGDIRCOMBOBOXCMD_H
#define QEVFILEDIALOGDIRCOMBOBOXCMD_H

#include "QEVFileDialogCmd.h"

class CGUIComboBox;

namespace qev
{

// The recent-directories combo box's command: a header text other than the
// last applied selection is entered as a directory.
class QEVFileDialogDirComboboxCmd : public QEVFileDialogCmd
{
public:
    QEVFileDialogDirComboboxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox);
    ~QEVFileDialogDirComboboxCmd() override;

    void Do() override;

};

} // namespace qev

#endif
