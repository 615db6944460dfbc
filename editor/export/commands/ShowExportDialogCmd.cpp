/*
 * Prepares the export dialog and then shows it, in a fixed order: advice text, form, modal show
 * and finally the focus. ShowAdvice() does nothing when one of its controls is missing, whereas a
 * CGUIException from Fill() is logged by Do(), which then carries on, so neither step keeps the
 * dialog from opening.
 */
#include "ShowExportDialogCmd.h"

#include "CGUIBaseRadioButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIException.h"
#include "CGUIScrollView.h"
#include "CGUIServices.h"
#include "DialogManager.h"
#include "ExportDialog.h"
#include "ExportResourcesCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
// The resource-file texts beside their check boxes on the first tab.
constexpr Qo_Int32 SHOWEXPORT_HEADER_TEXT = 457;
constexpr Qo_Int32 SHOWEXPORT_FILE_TEXT = 458;
constexpr int SHOWEXPORT_TEXT_HEADER = 381;
constexpr int SHOWEXPORT_TEXT_FILE = 384;

template <class T>
T& ShowExportControl(CGUICompositeObject& parent, Qo_Int32 objectID, const char* pName)
{
    return qev::ExportResourcesCmd::FindControl<T>(parent, objectID, pName);
}
} // namespace

qev::ShowExportDialogCmd::ShowExportDialogCmd(const Qo_Int32& dialogID)
    : ShowModalDialogCmd(dialogID, 0, DialogManager::POSITION_INTO_VIEW)
{
}

qev::ShowExportDialogCmd::~ShowExportDialogCmd() = default;

void qev::ShowExportDialogCmd::Do()
{
    ShowAdvice();
    try
    {
        // What Fill() did before an exception stays, for example the two labels when filling the
        // form fails after them.
        Fill();
    }
    catch (const CGUIException&)
    {
        // The dialog shows all the same, with what it holds.
        LogError("ShowExportDialogCmd::Do: Failed while filling the export dialog.\n");
    }
    // The dialog's own show hook runs in here, last: it fills the dialog
    // again, with the simulator choice that the project's player allows.
    ShowModalDialogCmd::Do();
    // The focus is requested after the show, once the dialog is up; without a Cancel button it is
    // left alone.
    if (CGUIObject* pCancel =
            ExportResourcesCmd::Application().GetObjectByID(ExportDialog::CANCEL_BUTTON_ID, false))
        pCancel->RequestFocus();
}

void qev::ShowExportDialogCmd::ShowAdvice()
{
    CGUICompositeObject& application = ExportResourcesCmd::Application();
    auto* pAdvice =
        dynamic_cast<CGUIBaseTextField*>(application.GetObjectByID(ExportDialog::ADVICE_TEXT_ID, false));
    auto* pView = dynamic_cast<CGUIScrollView*>(application.GetObjectByID(ExportDialog::ADVICE_VIEW_ID, false));
    CGUIObject* pWindow = application.GetObjectByID(GetDialogID(), false);
    // All three controls are handed on by reference, so each must exist. The casts above also give
    // null for a control of another type, which this test catches as well.
    if (pAdvice != nullptr && pView != nullptr && pWindow != nullptr)
        ExportDialog::ShowAdvice(*pAdvice, *pView, *pWindow);
}

void qev::ShowExportDialogCmd::Fill()
{
    // The two text fields are searched for inside this window only, while the player buttons
    // further down are looked up from the application.
    auto& window =
        ShowExportControl<CGUICompositeObject>(ExportResourcesCmd::Application(), GetDialogID(), "export window");
    ShowExportControl<CGUIBaseTextField>(window, SHOWEXPORT_HEADER_TEXT, "Res file header text2")
        .SetLabel(SHOWEXPORT_TEXT_HEADER);
    ShowExportControl<CGUIBaseTextField>(window, SHOWEXPORT_FILE_TEXT, "Res file text2").SetLabel(SHOWEXPORT_TEXT_FILE);
    ExportDialog::FillExportForm(GetDialogID());
    CGUICompositeObject& application = ExportResourcesCmd::Application();
    // The project's settings are read directly here, so the command has to run with a project
    // open. SelectInGroup is called on just one of the two player buttons.
    if (Workspace::GetOpenWorkspace()->GetSettings()->GetUseCustomizedSimulator())
        ShowExportControl<CGUIBaseRadioButton>(application, ExportDialog::CUSTOM_PLAYER_ID, "RB custom simulator")
            .SelectInGroup();
    else
        ShowExportControl<CGUIBaseRadioButton>(application, ExportDialog::DEFAULT_PLAYER_ID, "RB default simulator")
            .SelectInGroup();
}
