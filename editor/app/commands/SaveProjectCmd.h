#ifndef SAVEPROJECTCMD_H
#define SAVEPROJECTCMD_H

#include "CGUICommand.h"

namespace qev
{

// Saves the open project under its folder and name. A save that fails ends
// the command with an exception, so that the commands chained behind it (a
// new project, an open, a load, the quit) do not run and drop the unsaved
// changes; a file error other than a write-protected file gets a message box
// of its own first.
class SaveProjectCmd : public CGUICommand
{
public:
    SaveProjectCmd();
    ~SaveProjectCmd() override;

    void Do() override;
};

} // namespace qev

#endif
