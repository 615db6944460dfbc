#ifndef REMOVEUNUSEDIDCMD_H
#define REMOVEUNUSEDIDCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

class CGUITableView;
class CGUIViewItem;

namespace qev
{
// Removes unused resource IDs listed in the table of the find-unused-resources
// window from the project and from the table: mode 0 the ID of the row of
// its cell item (a row's remove button), 1 the selected rows, 2 every row.
// The IDs are taken from the kind the table was listed for. The table and
// the cell item are not owned.
class RemoveUnusedIDCmd : public CGUICommand
{
public:
    RemoveUnusedIDCmd(CGUITableView* pTableView, CGUIViewItem* pItem, Qo_Int32 iMode);
    ~RemoveUnusedIDCmd() override;

    void Do() override;

    CGUITableView* GetTableView() const { return m_pTableView; }
    CGUIViewItem* GetItem() const { return m_pItem; }
    Qo_Int32 GetMode() const { return m_iMode; }

private:
    CGUITableView* m_pTableView;
    CGUIViewItem* m_pItem;
    Qo_Int32 m_iMode;
};
} // namespace qev

#endif
