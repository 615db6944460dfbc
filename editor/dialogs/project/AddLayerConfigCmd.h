#ifndef QEV_ADDLAYERCONFIGCMD_H
#define QEV_ADDLAYERCONFIGCMD_H

#include "ApplyLayerConfigCmd.h"

namespace qev
{

// The layer dialog's OK in its add form: the layer becomes a new last row of
// the settings window's layer table, unless a row has its ID.
class AddLayerConfigCmd : public ApplyLayerConfigCmd
{
public:
    AddLayerConfigCmd();
    ~AddLayerConfigCmd() override;

protected:
    bool Apply(LayerConfigView& table, const LayerInfo_t& layer) override;
};

} // namespace qev

#endif
