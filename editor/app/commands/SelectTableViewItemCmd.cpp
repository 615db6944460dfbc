/*
 * Selects the stored row in the table view and, if that succeeds and scrolling is asked for,
 * scrolls to it.
 */
#include "SelectTableViewItemCmd.h"

#include "CGUITableView.h"

qev::SelectTableViewItemCmd::SelectTableViewItemCmd(CGUITableView* pView, const Qo_UInt32& uiRow,
                                                    const Qo_Int32& iScroll)
    : CGUICommand(0, 0, true),
      m_pView(pView),
      m_uiRow(uiRow),
      m_iScroll(iScroll)
{
}

qev::SelectTableViewItemCmd::~SelectTableViewItemCmd() = default;

void qev::SelectTableViewItemCmd::Do()
{
    if (m_pView == nullptr || !m_pView->SelectRow(m_uiRow))
        return;
    if (m_iScroll != 1 || m_pView->GetSelection().empty())
        return;
    // The row comes from the view's own selection, which the check above has shown not to be
    // empty.
    m_pView->ScrollToRow(m_pView->GetSelection().front().row);
}
