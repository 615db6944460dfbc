#ifndef QEV_REMOVESELECTEDSOUNDCMD_H
#define QEV_REMOVESELECTEDSOUNDCMD_H

#include "CGUICommand.h"

namespace qev
{

// Removes the sounds selected in the sound manager, after the user confirmed
// it; the dummy sound stays.
class RemoveSelectedSoundCmd : public CGUICommand
{
public:
    RemoveSelectedSoundCmd();
    ~RemoveSelectedSoundCmd() override;

    void Do() override;
};

} // namespace qev

#endif
