/*
 * Refreshes the dialog's entries for the type chosen in the combo box, after bringing the header
 * texts of the layout's two combo boxes up to date.
 */
#include "QEVFileDialogTypeComboBoxCmd.h"

#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogLayout.h"

qev::QEVFileDialogTypeComboBoxCmd::QEVFileDialogTypeComboBoxCmd(QEVFileDialog* pDialog, CGUIComboBox* pComboBox)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_pComboBox(pComboBox)
{
    SetTagName(Qo_String("QEVFileDialogTypeComboBoxCmd"));
}

qev::QEVFileDialogTypeComboBoxCmd::~QEVFileDialogTypeComboBoxCmd() = default;

qev::QEVFileDialog* qev::QEVFileDialogTypeComboBoxCmd::Dialog() const
{
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

CGUIComboBox* qev::QEVFileDialogTypeComboBoxCmd::ComboBox() const
{
    return dynamic_cast<CGUIComboBox*>(m_pComboBox.Get());
}

void qev::QEVFileDialogTypeComboBoxCmd::Do()
{
    // The box is held separately from the dialog, so either pointer can be null and both are
    // tested.
    if (Dialog() == nullptr || ComboBox() == nullptr)
    {
        LogError(Qo_String(
            "QEVFileDialogTypeComboBoxCmd::Do: the pointer for the combo box or the file dialog is NULL.\n"));
        return;
    }
    if (QEVFileDialogLayout* pLayout = Dialog()->GetLayout())
    {
        // Each box may be missing on its own, hence the check inside the loop.
        for (CGUIComboBox* pBox : {pLayout->GetRecentDirsComboBox(), pLayout->GetFileTypeComboBox()})
            if (pBox != nullptr)
                pBox->UpdateHeaderString();
    }
    // The selection comes from the box given to this command, so the refresh works even without a
    // layout.
    Dialog()->RefreshDlg(ComboBox()->GetSelection());
}
