/*
 * Removes the texts selected in the translation table through the workspace's text manager, then
 * has the dialog rebuild the table once. The names are taken from the table first, since it is the
 * only source of the selection.
 */
#include "RemoveSelectedTextCmd.h"

#include "ManageTextsDialog.h"
#include "ResourceDialogAccess.h"
#include "TextIDManager.h"
#include "TranslationView.h"
#include "Workspace.h"

#include <vector>

qev::RemoveSelectedTextCmd::RemoveSelectedTextCmd() : CGUICommand(0, 0, true)
{
    SetTagName(Qo_String("RemoveSelectedTextCmd"));
}

qev::RemoveSelectedTextCmd::~RemoveSelectedTextCmd() = default;

void qev::RemoveSelectedTextCmd::Do()
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pRoot == nullptr)
        return;
    auto* pTable = dynamic_cast<TranslationView*>(
        pRoot->GetAndCheckObjectByID(ManageTextsDialog::TABLE, Qo_String("translation table")));
    if (pTable == nullptr)
        return;
    // A copy: the removals change the table's selection.
    const std::vector<Qo_String> names = pTable->GetSelectedIDNames();
    TextIDManager& texts = *pWorkspace->GetTextIDM();
    for (const Qo_String& name : names)
        texts.RemoveText(name);
    // Looked up only now, as the removals do not need the dialog: they stand even when it is not
    // found, and just the rebuild is left out.
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageTextsDialog>(ManageTextsDialog::DIALOG_ID))
        pDialog->UpdateTable(false, -1);
}
