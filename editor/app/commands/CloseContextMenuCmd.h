#ifndef CLOSECONTEXTMENUCMD_H
#define CLOSECONTEXTMENUCMD_H

#include "CGUICommand.h"

namespace qev
{

// The command of every context-menu entry: it closes the application's
// context menu; the entry's own command follows as its additional command.
class CloseContextMenuCmd : public CGUICommand
{
public:
    CloseContextMenuCmd();
    ~CloseContextMenuCmd() override;

    void Do() override;
};

} // namespace qev

#endif
