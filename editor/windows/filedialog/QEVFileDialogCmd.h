#ifndef QEVFILEDIALOGCMD_H
#define QEVFILEDIALOGCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"

class CGUIComboBox;

namespace qev
{

class QEVFileDialog;

// What the commands on the file dialog's controls and message boxes share:
// the dialog they act on and, for the combo boxes' commands, the combo box.
// Both are held weakly, so a command still queued when the dialog is gone
// finds them missing instead of touching freed memory.
class QEVFileDialogCmd : public CGUICommand
{
protected:
    QEVFileDialogCmd(QEVFileDialog* pDialog, const char* pTagName);
    QEVFileDialogCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox, const char* pTagName);
    ~QEVFileDialogCmd() override;

    // Null when none was given or it is gone.
    QEVFileDialog* Dialog() const;
    CGUIComboBox* ComboBox() const;
    // False, after the message as an error line, when the dialog or the
    // combo box the command needs is missing.
    bool HasTargets(const char* pMissingMessage) const;

private:
    CSafeGUIObjectPtr m_pDialog;
    CSafeGUIObjectPtr m_pComboBox;
    bool m_bNeedsComboBox;
};

} // namespace qev

#endif
