/*
 * Turns the name typed into the new-text dialog into a text ID. Do() finds the workspace and the
 * input field, tests whether the name is taken and then whether it is a C identifier, and only
 * then adds the text, refreshes the manager's table and has the base class close the dialog. Every
 * earlier return skips that last call, so the dialog stays open and no text is added.
 */
#include "CreateTextIDCmd.h"

#include "CGUIBaseInputField.h"
#include "CommonHelpers.h"
#include "ManageTextsDialog.h"
#include "MessageBoxCmd.h"
#include "NewTextIDDialog.h"
#include "ResourceDialogAccess.h"
#include "TextIDManager.h"
#include "Workspace.h"

namespace create_text_id_cmd
{
// Also the title of the warning about a name that is no C identifier.
constexpr Qo_Int32 TEXT_ID_EXISTS_TITLE = 594;
constexpr Qo_Int32 TEXT_ID_EXISTS = 595;
constexpr Qo_Int32 TEXT_NO_C_IDENTIFIER = 729;
} // namespace create_text_id_cmd

qev::CreateTextIDCmd::CreateTextIDCmd() : HideModalDialogCmd(NewTextIDDialog::DIALOG_ID)
{
    SetTagName(Qo_String("CreateTextIDCmd"));
}

qev::CreateTextIDCmd::~CreateTextIDCmd() = default;

void qev::CreateTextIDCmd::Do()
{
    using namespace create_text_id_cmd;
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    CGUI* pRoot = CGUI::GetInstance();
    if (pWorkspace == nullptr || pRoot == nullptr)
        return;
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(
        pRoot->GetAndCheckObjectByID(NewTextIDDialog::DIALOG_ID, Qo_String("new text ID dialog")));
    auto* pField = pWindow != nullptr ? dynamic_cast<CGUIBaseInputField*>(pWindow->GetAndCheckObjectByID(
                                            NewTextIDDialog::ID_FIELD, Qo_String("ID input field")))
                                      : nullptr;
    if (pField == nullptr)
        return;
    const Qo_String name = pField->GetText();
    TextIDManager& texts = *pWorkspace->GetTextIDM();
    if (texts.HasName(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_ID_EXISTS_TITLE),
                             MessageBoxCmd::Text(TEXT_ID_EXISTS) + " (" + name + ")");
        return;
    }
    if (!CommonHelpers::IsValidCIdentifier(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, MessageBoxCmd::Text(TEXT_ID_EXISTS_TITLE),
                             MessageBoxCmd::Text(TEXT_NO_C_IDENTIFIER) + " (" + name + ")");
        return;
    }
    // The text comes first and the name second; both are strings, so swapping them would still
    // compile.
    texts.AddText(Qo_String(), name);
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageTextsDialog>(ManageTextsDialog::DIALOG_ID))
        pDialog->UpdateTable(false, -1);
    HideModalDialogCmd::Do();
}
