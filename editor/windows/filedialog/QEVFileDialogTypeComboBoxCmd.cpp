/*
 * Applies a newly chosen file type: the headers of the dialog's two combo boxes are updated, then
 * the dialog is refreshed with the selection of the box given to the constructor.
 */
#include "QEVFileDialogTypeComboBoxCmd.h"

#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogLayout.h"

qev::QEVFileDialogTypeComboBoxCmd::QEVFileDialogTypeComboBoxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox)
    : QEVFileDialogCmd(pDialog, pComboBox, "QEVFileDialogTypeComboBoxCmd")
{
}

qev::QEVFileDialogTypeComboBoxCmd::~QEVFileDialogTypeComboBoxCmd() = default;

void qev::QEVFileDialogTypeComboBoxCmd::Do()
{
    if (!HasTargets("QEVFileDialogTypeComboBoxCmd::Do: the pointer for the combo box or the file dialog is NULL.\n"))
        return;
    if (QEVFileDialogLayout* pLayout = Dialog()->GetLayout())
    {
        // Either box may be missing, and without a layout the refresh below still runs.
        for (CGUIComboBox* pBox : {pLayout->GetRecentDirsComboBox(), pLayout->GetFileTypeComboBox()})
            if (pBox != nullptr)
                pBox->UpdateHeaderString();
    }
    Dialog()->RefreshDlg(ComboBox()->GetSelection());
}
