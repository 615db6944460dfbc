#ifndef QEV_REMOVESELECTEDPROPERTYCMD_H
#define QEV_REMOVESELECTEDPROPERTYCMD_H

#include "CGUICommand.h"

namespace qev
{

// Removes the properties selected in the property manager's table, after
// the user confirmed it, and rebuilds the table; the manager refuses (and
// logs) a standard one.
class RemoveSelectedPropertyCmd : public CGUICommand
{
public:
    RemoveSelectedPropertyCmd();
    ~RemoveSelectedPropertyCmd() override;

    void Do() override;
};

} // namespace qev

#endif
