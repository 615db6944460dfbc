#ifndef REMOVEUNUSEDIDCMD_H
#define REMOVEUNUSEDIDCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

class CGUITableView;
class CGUIViewItem;

namespace qev
{
// Removes unused resource IDs listed in a table of the find-unused-resources
// dialog from the project: mode 0 the ID of the row of its cell item, 1 the
// selected rows, 2 every row. The table and the cell item are not owned.
class RemoveUnusedIDCmd : public CGUICommand
{
public:
    RemoveUnusedIDCmd(CGUITableView* pTableView, CGUIViewItem* pItem, Qo_Int32 iMode);
    ~RemoveUnusedIDCmd() override;

    // Nothing yet: the removal works on the dialog's kind of ID, and the
    // dialog does not exist yet.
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
