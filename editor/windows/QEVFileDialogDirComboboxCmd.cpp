/*
 * Applies the text in the combo box's header as the dialog's directory when it differs from the
 * box's selection, and puts that earlier selection into the history.
 */
#include "QEVFileDialogDirComboboxCmd.h"

#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"

qev::QEVFileDialogDirComboboxCmd::QEVFileDialogDirComboboxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_pComboBox(pComboBox)
{
    SetTagName(Qo_String("QEVFileDialogDirComboboxCmd"));
}

qev::QEVFileDialogDirComboboxCmd::~QEVFileDialogDirComboboxCmd() = default;

qev::QEVFileDialog* qev::QEVFileDialogDirComboboxCmd::Dialog() const
{
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

CGUIComboBox* qev::QEVFileDialogDirComboboxCmd::ComboBox() const
{
    return dynamic_cast<CGUIComboBox*>(m_pComboBox.Get());
}

void qev::QEVFileDialogDirComboboxCmd::Do()
{
    if (Dialog() == nullptr || ComboBox() == nullptr)
    {
        LogError(Qo_String(
            "QEVFileDialogDirComboboxCmd::Do: the pointer for the combo box or the file dialog is NULL.\n"));
        return;
    }
    const Qo_String header = ComboBox()->GetHeaderString();
    // Read before the directory changes, so the history gets the earlier entry even if the change
    // alters the box.
    const Qo_String selection = ComboBox()->GetSelectionString();
    if (header == selection)
        return;
    Dialog()->ChangeDirectory(header);
    // With nothing selected before, there is no earlier directory to remember.
    if (!selection.IsEmpty())
        Dialog()->AddToHistory(selection);
}
