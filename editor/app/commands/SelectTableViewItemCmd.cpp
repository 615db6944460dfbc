#include "SelectTableViewItemCmd.h"

#include "CGUITableView.h"
#include "CGUIViewItem.h"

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
    CGUIViewItem* pFirst = m_pView->GetViewItem(m_pView->GetSelection().front());
    if (pFirst != nullptr && pFirst->GetObject() != nullptr)
        m_pView->ScrollToObject(pFirst->GetObject());
}
