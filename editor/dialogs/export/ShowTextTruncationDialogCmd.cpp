/*
 * Runs the truncation check in up to two passes. If it is to ask and the workspace is modified, Do
 * queues a yes/no question and ends; each answer leads to a new command of this class that no
 * longer asks. The pass that does not ask titles the result window, refreshes its table and shows
 * it through the dialog manager.
 */
#include "ShowTextTruncationDialogCmd.h"

#include "CGUI.h"
#include "ChangeStateManager.h"
#include "DialogManager.h"
#include "EditorTexts.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "ResourceDialogAccess.h"
#include "SaveProjectCmd.h"
#include "TextIDManager.h"
#include "TextTruncationDialog.h"
#include "TextTruncationView.h"
#include "Window.h"
#include "Workspace.h"

namespace show_text_truncation_dialog_cmd
{
constexpr Qo_Int32 TEXT_TITLE = 523;
constexpr Qo_Int32 TEXT_SAVE_TITLE = 524;
constexpr Qo_Int32 TEXT_NO = 9;
constexpr Qo_Int32 TEXT_YES = 8;
constexpr Qo_Int32 TEXT_MANAGER_ID = 592;
} // namespace show_text_truncation_dialog_cmd

// The dialog ID is kept here besides being given to the base, because Do needs it for the lookups
// and hands it on to the follow-up commands.
qev::ShowTextTruncationDialogCmd::ShowTextTruncationDialogCmd(Qo_Int32 dialogID, bool bAskToSave)
    : ShowModalDialogCmd(dialogID, 0, DialogManager::POSITION_INTO_VIEW),
      m_bAskToSave(bAskToSave),
      m_ResultDialogID(dialogID)
{
    SetTagName(Qo_String("ShowTextTruncationDialogCmd"));
}

qev::ShowTextTruncationDialogCmd::~ShowTextTruncationDialogCmd() = default;

void qev::ShowTextTruncationDialogCmd::Do()
{
    using namespace show_text_truncation_dialog_cmd;
    using Command_t = MessageBoxCmd::Command_t;
    MyGUI* pEditor = ResourceDialogAccess::FindEditor();
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pEditor == nullptr || pWorkspace == nullptr)
        return;

    if (m_bAskToSave && pWorkspace->GetStateManager()->IsModified())
    {
        // The check reads the dialogs as they are; the user may keep them
        // unsaved meanwhile.
        Command_t pSave(new SaveProjectCmd());
        // The follow-up is made with asking turned off. After the answer no the workspace is still
        // modified, so a command that asked again would bring up the same question without end.
        pSave->AddAdditionalCmd(Command_t(new ShowTextTruncationDialogCmd(m_ResultDialogID, false)), true);
        ResourceDialogAccess::Queue(new MessageBoxCmd(
            MessageBoxCmd::QUESTION_ICON, TEXT_SAVE_TITLE, EditorText(EditorTextID::TEXT_CHECK_SAVE_QUESTION),
            {{TEXT_NO, Command_t(new ShowTextTruncationDialogCmd(m_ResultDialogID, false))}, {TEXT_YES, pSave}}));
        return;
    }

    auto* pWindow = dynamic_cast<Window*>(pEditor->GetAndCheckObjectByID(m_ResultDialogID, Qo_String("window")));
    if (pWindow == nullptr)
        return;
    pWindow->SetTitle(MessageBoxCmd::Text(TEXT_TITLE) + " " + pWorkspace->GetTextIDM()->GetActiveSetName());
    // The result is not used. The call stands before the table lookup because the window's
    // controls are made only when first needed.
    ResourceDialogAccess::FindBuiltDialog<TextTruncationDialog>(m_ResultDialogID);
    // Without a table the refresh is skipped and the window is still shown.
    if (auto* pTable =
            dynamic_cast<TextTruncationView*>(pWindow->GetObjectByID(TextTruncationDialog::TABLE_ID, false)))
        pTable->Refresh();
    ResourceDialogAccess::Queue(new HideModalDialogCmd(TEXT_MANAGER_ID));
    // Goes to the dialog manager directly instead of through the base class's Do, which would show
    // the window as modal.
    pEditor->GetDialogManager()->ShowDialog(m_ResultDialogID, GetPositionMode(), 0, 0);
}
