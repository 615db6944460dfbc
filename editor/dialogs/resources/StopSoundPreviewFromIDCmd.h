#ifndef QEV_STOPSOUNDPREVIEWFROMIDCMD_H
#define QEV_STOPSOUNDPREVIEWFROMIDCMD_H

#include "CGUICommand.h"

namespace qev
{

// Stops the sound that the sound manager's play button started, when there
// is one: run after the manager's OK, Cancel and select.
class StopSoundPreviewFromIDCmd : public CGUICommand
{
public:
    StopSoundPreviewFromIDCmd();
    ~StopSoundPreviewFromIDCmd() override;

    void Do() override;
};

} // namespace qev

#endif
