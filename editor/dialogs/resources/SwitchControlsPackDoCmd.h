#ifndef SWITCHCONTROLSPACKDOCMD_H
#define SWITCHCONTROLSPACKDOCMD_H

#include "CGUICommand.h"

namespace qev
{

// The choice in the image manager's controls-pack combo: another pack than
// the current one becomes current (the standard controls and their images
// change at once) and the project counts as changed.
class SwitchControlsPackDoCmd : public CGUICommand
{
public:
    SwitchControlsPackDoCmd();
    ~SwitchControlsPackDoCmd() override;

    void Do() override;
};

} // namespace qev

#endif
