/*
 * Serves both buttons of the new-folder panel: with the create flag set it makes the folder from
 * the typed name and then hides the panel, without it the panel is just hidden.
 */
#include "QEVFileDialogNewFolderActionCmd.h"

#include "CGUIInputField.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogLayout.h"
#include "QEVNewFolderDialog.h"

qev::QEVFileDialogNewFolderActionCmd::QEVFileDialogNewFolderActionCmd(QEVFileDialog* pDialog, bool bCreate)
    : CGUICommand(0, 0, true), m_pDialog(pDialog), m_bCreate(bCreate)
{
    SetTagName(Qo_String("QEVFileDialogNewFolderActionCmd"));
}

qev::QEVFileDialogNewFolderActionCmd::~QEVFileDialogNewFolderActionCmd() = default;

qev::QEVFileDialog* qev::QEVFileDialogNewFolderActionCmd::Dialog() const
{
    return dynamic_cast<QEVFileDialog*>(m_pDialog.Get());
}

void qev::QEVFileDialogNewFolderActionCmd::Do()
{
    if (Dialog() == nullptr)
    {
        LogError(Qo_String("QEVFileDialogNewFolderActionCmd::Do: The given file dialog pointer is NULL.\n"));
        return;
    }
    QEVFileDialogLayout* pLayout = Dialog()->GetLayout();
    QEVNewFolderDialog* pPanel = pLayout != nullptr ? pLayout->GetNewFolderDialog() : nullptr;
    // A missing layout, panel or name field counts as an empty name, so creating then ends in the
    // error below.
    const Qo_String name =
        pPanel != nullptr && pPanel->GetNameField() != nullptr ? pPanel->GetNameField()->GetText() : Qo_String();
    if (m_bCreate)
    {
        if (name.IsEmpty())
        {
            // Returning here skips the hiding step, which leaves the panel open for another try.
            Dialog()->ShowError(QEVFileDialog::TEXT_NO_FOLDER_NAME, Qo_String());
            return;
        }
        Dialog()->CreateNewFolder(name);
    }
    if (pLayout != nullptr)
        pLayout->HideNewFolderDialog();
}
