#ifndef QEVFILEDIALOGTYPECOMBOBOXCMD_H
#define QEVFILEDIALOGTYPECOMBOBOXCMD_H

#include "QEVFileDialogCmd.h"

class CGUIComboBox;

namespace qev
{

// The file-type combo box's command: the chosen type filters the entries.
class QEVFileDialogTypeComboBoxCmd : public QEVFileDialogCmd
{
public:
    QEVFileDialogTypeComboBoxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox);
    ~QEVFileDialogTypeComboBoxCmd() override;

    void Do() override;

};

} // namespace qev

#endif
