#ifndef QEVFILEDIALOGTYPECOMBOBOXCMD_H
#define QEVFILEDIALOGTYPECOMBOBOXCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"

class CGUIComboBox;

namespace qev
{

class QEVFileDialog;

// The file-type combo box's command: the chosen type filters the entries.
class QEVFileDialogTypeComboBoxCmd : public CGUICommand
{
public:
    QEVFileDialogTypeComboBoxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox);
    ~QEVFileDialogTypeComboBoxCmd() override;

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
