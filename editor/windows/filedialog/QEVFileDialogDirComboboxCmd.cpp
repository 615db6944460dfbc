/*
 * Applies the recent-directories combo box: a header text that differs from the selected item is
 * entered as the directory, and the earlier selection, unless empty, goes to the history.
 */
#include "QEVFileDialogDirComboboxCmd.h"

#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVFileDialogDirComboboxCmd::QEVFileDialogDirComboboxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox)
    : QEVFileDialogCmd(pDialog, pComboBox, "QEVFileDialogDirComboboxCmd")
{
}

qev::QEVFileDialogDirComboboxCmd::~QEVFileDialogDirComboboxCmd() = default;

void qev::QEVFileDialogDirComboboxCmd::Do()
{
    if (!HasTargets("QEVFileDialogDirComboboxCmd::Do: the pointer for the combo box or the file dialog is NULL.\n"))
        return;
    const Qo_String header = ComboBox()->GetHeaderString();
    const Qo_String selection = ComboBox()->GetSelectionString();
    // Equal texts mean nothing new to enter, so directory and history stay untouched.
    if (header == selection)
        return;
    Dialog()->ChangeDirectory(header);
    if (!selection.IsEmpty())
        Dialog()->AddToHistory(selection);
}
