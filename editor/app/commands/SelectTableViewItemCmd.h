#ifndef SELECTTABLEVIEWITEMCMD_H
#define SELECTTABLEVIEWITEMCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

class CGUITableView;

namespace qev
{

// Selects a whole row of a table view, which it borrows, and with the
// scroll flag 1 scrolls the view to it. Queued so that the selection happens
// after the view has taken in the rows it was just given.
class SelectTableViewItemCmd : public CGUICommand
{
public:
    SelectTableViewItemCmd(CGUITableView* pView, const Qo_UInt32& uiRow, const Qo_Int32& iScroll);
    ~SelectTableViewItemCmd() override;

    void Do() override;

private:
    CGUITableView* m_pView;
    Qo_UInt32 m_uiRow;
    Qo_Int32 m_iScroll;
};

} // namespace qev

#endif
