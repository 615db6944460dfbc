/*
 * Rewrites the exported column of one set table in the active export configuration, row by row, so
 * that each row ends up with the same tick. The work is in Do(); the constructor only stores the
 * kind and the mode.
 */
#include "ExportSetSelectionCmd.h"

#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "ExportConfiguration.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

qev::ExportSetSelectionCmd::ExportSetSelectionCmd(int iKind, int iMode)
    : CGUICommand(0, 0, true), m_iKind(iKind), m_iMode(iMode)
{
}

qev::ExportSetSelectionCmd::~ExportSetSelectionCmd() = default;

void qev::ExportSetSelectionCmd::Do()
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr || (m_iMode != MODE_SET_ALL && m_iMode != MODE_CLEAR_ALL))
        return;
    CGUITableModel* pModel = pWorkspace->GetSettings()->GetActiveExportConfiguration().GetSetModel(m_iKind);
    if (pModel == nullptr)
        return;
    const CGUIValue ticked(m_iMode == MODE_SET_ALL);
    for (Qo_UInt32 uiRow = 0; uiRow < pModel->GetRowCount(); ++uiRow)
    {
        // The old item is read before SetItem replaces it, because its editable and selectable
        // flags carry over and only the value changes.
        const CGUIModelItem* pOld = pModel->GetRow(uiRow)->GetItem(ExportConfiguration::SET_COLUMN_EXPORTED);
        pModel->SetItem(uiRow, ExportConfiguration::SET_COLUMN_EXPORTED,
                        new CGUIModelItem(ticked, pOld->IsEditable(), pOld->IsSelectable()));
    }
}
