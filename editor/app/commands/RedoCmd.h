#ifndef REDOCMD_H
#define REDOCMD_H

#include "CGUICommand.h"

namespace qev
{

// Redoes the first undone action of the open project's history.
class RedoCmd : public CGUICommand
{
public:
    RedoCmd();
    ~RedoCmd() override;

    void Do() override;
};

} // namespace qev

#endif
