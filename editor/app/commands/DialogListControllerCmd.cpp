/*
 * Runs one dialog list operation chosen by the stored code, either as a direct call on the dialog
 * list controller or by opening a modal window. Creating and resizing take two commands each: one
 * code opens the window, and another, run later, has the controller act on it.
 */
#include "DialogListControllerCmd.h"

#include "CGUI.h"
#include "DialogListController.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "ShowModalDialogCmd.h"

namespace
{
// Where the modal windows of the dialog list are placed.
constexpr Qo_Int32 DIALOG_LIST_WINDOW_POSITION = 4;
} // namespace

qev::DialogListControllerCmd::DialogListControllerCmd(const Qo_Int32& iCode) : CGUICommand(0, 0, true), m_iCode(iCode)
{
}

qev::DialogListControllerCmd::~DialogListControllerCmd() = default;

void qev::DialogListControllerCmd::Do()
{
    MyGUI* pGui = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pGui == nullptr)
        return;
    DialogListController* pDialogs = pGui->GetQEVController()->GetDialogListController();
    switch (m_iCode)
    {
    case CREATE_DIALOG:
        pDialogs->CreateDialogFromNewDialogWindow();
        break;
    case REMOVE_DIALOG:
        pDialogs->RemoveCurrentDialog();
        break;
    case NEW_DIALOG:
        // The window command is a temporary run on the spot rather than queued, so it is gone once
        // this statement ends.
        ShowModalDialogCmd(NEW_DIALOG_ID, NEW_DIALOG_FOCUS_ID, DIALOG_LIST_WINDOW_POSITION).Do();
        break;
    case TOGGLE_VIEWS:
        pDialogs->ToggleViews();
        break;
    case SET_START_DIALOG:
        // The name is asked for here, so the dialog that is current when the command runs counts,
        // not the one at construction.
        pDialogs->SetStartDialog(pDialogs->GetCurrentDialogName());
        break;
    case RESIZE_DIALOG:
        ShowModalDialogCmd(RESIZE_DIALOG_ID, RESIZE_DIALOG_FOCUS_ID, DIALOG_LIST_WINDOW_POSITION).Do();
        break;
    case APPLY_RESIZE:
        pDialogs->ResizeFromResizeWindow();
        break;
    case PREVIOUS_DIALOG:
        pDialogs->ShowPreviousDialog();
        break;
    case NEXT_DIALOG:
        pDialogs->ShowNextDialog();
        break;
    default:
        break;
    }
}
