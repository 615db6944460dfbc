/*
 * Serves both buttons of the new-folder panel with one command; m_bCreate decides whether a folder
 * is made before the panel is hidden.
 */
#include "QEVFileDialogNewFolderActionCmd.h"

#include "CGUIInputField.h"
#include "CGUIServices.h"
#include "QEVFileDialog.h"
#include "QEVFileDialogLayout.h"
#include "QEVNewFolderDialog.h"

qev::QEVFileDialogNewFolderActionCmd::QEVFileDialogNewFolderActionCmd(QEVFileDialog* pDialog, bool bCreate)
    : QEVFileDialogCmd(pDialog, "QEVFileDialogNewFolderActionCmd"), m_bCreate(bCreate)
{
}

qev::QEVFileDialogNewFolderActionCmd::~QEVFileDialogNewFolderActionCmd() = default;

void qev::QEVFileDialogNewFolderActionCmd::Do()
{
    if (!HasTargets("QEVFileDialogNewFolderActionCmd::Do: The given file dialog pointer is NULL.\n"))
        return;
    QEVFileDialogLayout* pLayout = Dialog()->GetLayout();
    QEVNewFolderDialog* pPanel = pLayout != nullptr ? pLayout->GetNewFolderDialog() : nullptr;
    // A missing layout, panel or field yields an empty name, so create stops at the error below.
    const Qo_String name =
        pPanel != nullptr && pPanel->GetNameField() != nullptr ? pPanel->GetNameField()->GetText() : Qo_String();
    if (m_bCreate)
    {
        if (name.IsEmpty())
        {
            Dialog()->ShowError(QEVFileDialog::TEXT_NO_FOLDER_NAME, Qo_String());
            return;
        }
        Dialog()->CreateNewFolder(name);
    }
    // Cancel comes straight here; after a create the panel closes whatever CreateNewFolder did, as
    // no result is looked at.
    if (pLayout != nullptr)
        pLayout->HideNewFolderDialog();
}
