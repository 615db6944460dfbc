#include "RemoveUnusedIDCmd.h"

qev::RemoveUnusedIDCmd::RemoveUnusedIDCmd(CGUITableView* pTableView, CGUIViewItem* pItem, Qo_Int32 iMode)
    : CGUICommand(0, 0, true), m_pTableView(pTableView), m_pItem(pItem), m_iMode(iMode)
{
}

qev::RemoveUnusedIDCmd::~RemoveUnusedIDCmd() = default;

void qev::RemoveUnusedIDCmd::Do()
{
}
