#ifndef SELECTALLCMD_H
#define SELECTALLCMD_H

#include "CGUICommand.h"

namespace qev
{

// Selects every object of the edited dialog. The dialog belongs to an open
// project; so far none can be open, so the command selects nothing.
class SelectAllCmd : public CGUICommand
{
public:
    SelectAllCmd();
    ~SelectAllCmd() override;

    void Do() override;
};

} // namespace qev

#endif
