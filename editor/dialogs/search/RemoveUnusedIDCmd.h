#ifndef REMOVEUNUSEDIDCMD_H
#define REMOVEUNUSEDIDCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUITableView;
class CGUIViewItem;

namespace qev
{
// Removes unused resource IDs listed in the table of the find-unused-resources
// window from the project and from the table: mode 0 the ID of the row of
// its cell item (a row's remove button), 1 the selected rows, 2 every row.
// The IDs are taken from the kind the table was listed for. Modes 1 and 2
// first ask once, naming how many IDs go; the command that the answer runs
// carries the names asked about. Each removal is one step of the undo
// history, and the kind's management dialog, when open, shows it at once.
// The table and the cell item are not owned.
class RemoveUnusedIDCmd : public CGUICommand
{
public:
    RemoveUnusedIDCmd(CGUITableView* pTableView, CGUIViewItem* pItem, Qo_Int32 iMode);
    // The answered question's command: the rows of these names go.
    RemoveUnusedIDCmd(CGUITableView* pTableView, Qo_Int32 iMode, std::vector<Qo_String> confirmedNames);
    ~RemoveUnusedIDCmd() override;

    void Do() override;

    CGUITableView* GetTableView() const { return m_pTableView; }
    CGUIViewItem* GetItem() const { return m_pItem; }
    Qo_Int32 GetMode() const { return m_iMode; }
    const std::vector<Qo_String>& GetConfirmedNames() const { return m_ConfirmedNames; }

private:
    // Asks whether the IDs of the names shall go; its answer runs the
    // confirmed command.
    void Ask(const std::vector<Qo_String>& names) const;

    CGUITableView* m_pTableView;
    CGUIViewItem* m_pItem;
    Qo_Int32 m_iMode;
    // Empty until the user has answered the question.
    std::vector<Qo_String> m_ConfirmedNames;
};
} // namespace qev

#endif
