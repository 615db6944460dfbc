#ifndef SAVEOVERCHANGEDFILESCMD_H
#define SAVEOVERCHANGEDFILESCMD_H

#include "CGUICommand.h"

namespace qev
{

// The save's question before it writes over files changed on disk, answered
// with yes: the open project is saved in place over them.
class SaveOverChangedFilesCmd : public CGUICommand
{
public:
    SaveOverChangedFilesCmd();
    void Do() override;
};

} // namespace qev

#endif
