/*
 * Supplies the adding step; the table's answer decides whether the base class hides the dialog.
 */
#include "AddLayerConfigCmd.h"

#include "LayerConfigView.h"

qev::AddLayerConfigCmd::AddLayerConfigCmd() = default;

qev::AddLayerConfigCmd::~AddLayerConfigCmd() = default;

bool qev::AddLayerConfigCmd::Apply(LayerConfigView& table, const LayerInfo_t& layer)
{
    return table.AddLayerConfig(layer);
}
