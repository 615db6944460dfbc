/*
 * Sets up the text manager's buttons and table for picking one attribute's text, shows it modally
 * and selects the text's row afterwards.
 */
#include "ShowTextSelectorCmd.h"

#include "AttributeRecord.h"
#include "DoubleClickBehaviour.h"
#include "ManageTextsDialog.h"
#include "ResourceDialogAccess.h"

qev::ShowTextSelectorCmd::ShowTextSelectorCmd(AttributeManager* pManager, const AttributeIndex& attribute,
                                              Qo_Int32 iIDToSelect)
    : ShowResourceSelectorCmd(DIALOG_ID, pManager, attribute, iIDToSelect)
{
    SetTagName(Qo_String("ShowTextSelectorCmd"));
}

qev::ShowTextSelectorCmd::~ShowTextSelectorCmd() = default;

void qev::ShowTextSelectorCmd::Do()
{
    using Texts = ManageTextsDialog;
    auto* pDialog = ResourceDialogAccess::FindBuiltDialog<Texts>(DIALOG_ID);
    CGUI* pRoot = CGUI::GetInstance();
    if (pDialog == nullptr || pRoot == nullptr)
        return;
    // Updates the ID that UpdateTable() gets at the end; without this call the row of the ID given
    // to the constructor would be selected.
    TakeAttributeID();
    MakeSelectButton(Texts::OK_BUTTON, Texts::CANCEL_BUTTON, ATTRIBUTE_TEXT_ID);
    CGUIObject* pTable = pRoot->GetAndCheckObjectByID(Texts::TABLE, Qo_String("translation table view"));
    // The behaviour is given the select button's ID, which ties a double click on the table to
    // that button.
    pTable->SetBehaviour(new DoubleClickBehaviour(pTable, Texts::OK_BUTTON));
    ShowModalDialogCmd::Do();
    // After the showing's own rebuild, which selects nothing.
    pDialog->UpdateTable(true, GetIDToSelect());
}
