#include "RebuildTranslationTableCmd.h"

#include "ManageTextsDialog.h"
#include "ResourceDialogAccess.h"
#include "TextIDManager.h"
#include "Workspace.h"

qev::RebuildTranslationTableCmd::RebuildTranslationTableCmd() : CGUICommand(0, 0, true) {}

qev::RebuildTranslationTableCmd::~RebuildTranslationTableCmd() = default;

void qev::RebuildTranslationTableCmd::Do()
{
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageTextsDialog>(ManageTextsDialog::DIALOG_ID))
    {
        pDialog->UpdateTable(false, -1);
        return;
    }
    // Without the text dialog only the model is built again.
    if (Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace())
        pWorkspace->GetTextIDM()->UpdateTranslationTable();
}
