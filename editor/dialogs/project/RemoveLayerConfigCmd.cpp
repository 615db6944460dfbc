#include "RemoveLayerConfigCmd.h"

#include "LayerConfigView.h"
#include "SettingsLayerTable.h"

qev::RemoveLayerConfigCmd::RemoveLayerConfigCmd() : CGUICommand(0, 0, true) {}

qev::RemoveLayerConfigCmd::~RemoveLayerConfigCmd() = default;

void qev::RemoveLayerConfigCmd::Do()
{
    if (LayerConfigView* pTable = SettingsLayerTable::Find())
    {
        pTable->RemoveSelectedLayerConfig();
        pTable->InvalidateArea();
    }
}
