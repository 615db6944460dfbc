#ifndef UNDOCMD_H
#define UNDOCMD_H

#include "CGUICommand.h"

namespace qev
{

// Undoes the last done action of the open project's history.
class UndoCmd : public CGUICommand
{
public:
    UndoCmd();
    ~UndoCmd() override;

    void Do() override;
};

} // namespace qev

#endif
