#ifndef QEV_CLEARUNDOLISTCMD_H
#define QEV_CLEARUNDOLISTCMD_H

#include "CGUICommand.h"

namespace qev
{

// Forgets the open project's undo history; nothing without a project.
class ClearUndoListCmd : public CGUICommand
{
public:
    ClearUndoListCmd();
    ~ClearUndoListCmd() override;

    void Do() override;
};

} // namespace qev

#endif
