#ifndef RENAMESELECTEDPROPERTYCMD_H
#define RENAMESELECTEDPROPERTYCMD_H

#include "CGUICommand.h"

namespace qev
{

// Runs after a property was renamed in the property table: the property
// manager's table is rebuilt without a selection, so the renamed row stands
// in its sorted place. Before the dialog has its table only the open
// project's property table is built again.
class RenameSelectedPropertyCmd : public CGUICommand
{
public:
    RenameSelectedPropertyCmd();
    ~RenameSelectedPropertyCmd() override;

    void Do() override;
};

} // namespace qev

#endif
