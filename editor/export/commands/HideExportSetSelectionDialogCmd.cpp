/*
 * Closes the set-selection window after checking the ticks in the active export configuration's
 * table for the kind. Do() looks up that table, stops with a warning if it has rows but no tick,
 * and otherwise refills the asking dialog's combo box before the base class hides the window.
 * Without an open project or a table for the kind, both steps are skipped and the window is just
 * hidden.
 */
#include "HideExportSetSelectionDialogCmd.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIModelItem.h"
#include "CGUIServices.h"
#include "CGUITableModel.h"
#include "ExportConfiguration.h"
#include "MessageBoxCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace HideExportSetSelectionFile
{
// The box's message: no set of the kind is ticked.
constexpr Qo_Int32 TEXT_NOTHING_TICKED = 432;

bool IsAnyTicked(const CGUITableModel& model)
{
    for (Qo_UInt32 uiRow = 0; uiRow < model.GetRowCount(); ++uiRow)
        if (model.GetRow(uiRow)->GetItem(qev::ExportConfiguration::SET_COLUMN_EXPORTED)->GetValue().ToBool())
            return true;
    return false;
}
} // namespace HideExportSetSelectionFile

qev::HideExportSetSelectionDialogCmd::HideExportSetSelectionDialogCmd(Qo_Int32 askingDialogID, int iKind)
    : HideModalDialogCmd(DIALOG_ID), ExportSetSelectionTarget(askingDialogID, iKind)
{
}

qev::HideExportSetSelectionDialogCmd::~HideExportSetSelectionDialogCmd() = default;

void qev::HideExportSetSelectionDialogCmd::Do()
{
    using namespace HideExportSetSelectionFile;
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    const ExportConfiguration* pConfig =
        pWorkspace != nullptr ? &pWorkspace->GetSettings()->GetActiveExportConfiguration() : nullptr;
    const CGUITableModel* pModel = pConfig != nullptr ? pConfig->GetSetModel(GetKind()) : nullptr;
    if (pModel != nullptr)
    {
        // An empty table passes, since with no rows there is nothing to tick and OK could
        // otherwise not close the window.
        if (pModel->GetRowCount() > 0 && !IsAnyTicked(*pModel))
        {
            Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
                new MessageBoxCmd(MessageBoxCmd::WARNING_ICON, Qo_String(), MessageBoxCmd::Text(TEXT_NOTHING_TICKED),
                                  MessageBoxCmd::OK_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>())));
            // Returning here skips the base class Do(), which is what keeps the window open.
            return;
        }
        CGUI* pApplication = CGUI::GetInstance();
        CGUIObject* pObject =
            pApplication != nullptr ? pApplication->GetObjectByID(GetAskingDialogID(), false) : nullptr;
        auto* pAsking = dynamic_cast<CGUICompositeObject*>(pObject);
        pConfig->FillSetComboBox(pAsking, GetKind());
    }
    HideModalDialogCmd::Do();
}
