#ifndef RENAMESELECTEDPROPERTYCMD_H
#define RENAMESELECTEDPROPERTYCMD_H

#include "CGUICommand.h"

namespace qev
{

// Runs after a property was renamed in the property table: so far it builds
// the open project's property table again, so the renamed row stands in its
// sorted place.
class RenameSelectedPropertyCmd : public CGUICommand
{
public:
    RenameSelectedPropertyCmd();
    ~RenameSelectedPropertyCmd() override;

    void Do() override;
};

} // namespace qev

#endif
