#ifndef QEV_REMOVELAYERCONFIGCMD_H
#define QEV_REMOVELAYERCONFIGCMD_H

#include "CGUICommand.h"

namespace qev
{

// Removes the selected row of the settings window's layer table without
// asking; nothing without a selection. The export configuration takes the
// rows only when the settings are saved.
class RemoveLayerConfigCmd : public CGUICommand
{
public:
    RemoveLayerConfigCmd();
    ~RemoveLayerConfigCmd() override;

    void Do() override;
};

} // namespace qev

#endif
