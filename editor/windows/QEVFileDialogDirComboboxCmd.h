#ifndef QEVFILEDIALOGDIRCOMBOBOXCMD_H
#define QEVFILEDIALOGDIRCOMBOBOXCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"

class CGUIComboBox;

namespace qev
{

class QEVFileDialog;

// The recent-directories combo box's command: a header text other than the
// last applied selection is entered as a directory.
class QEVFileDialogDirComboboxCmd : public CGUICommand
{
public:
    QEVFileDialogDirComboboxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox);
    ~QEVFileDialogDirComboboxCmd() override;

    void Do() override;

private:
    QEVFileDialog* Dialog() const;
    CGUIComboBox* ComboBox() const;
    // Null once the dialog is gone: a queued command may outlive it.
    CSafeGUIObjectPtr m_pDialog;
    CSafeGUIObjectPtr m_pComboBox;
};

} // namespace qev

#endif
