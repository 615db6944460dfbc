/*
 * Updates the layer table's selected row, provided the command was made with a row number other
 * than -1.
 */
#include "EditLayerConfigCmd.h"

#include "LayerConfigView.h"

qev::EditLayerConfigCmd::EditLayerConfigCmd(Qo_Int32 iRow) : m_iRow(iRow) {}

qev::EditLayerConfigCmd::~EditLayerConfigCmd() = default;

bool qev::EditLayerConfigCmd::CanApply() const
{
    return m_iRow != -1;
}

bool qev::EditLayerConfigCmd::Apply(LayerConfigView& table, const LayerInfo_t& layer)
{
    return table.UpdateSelectedLayerConfig(layer);
}
