/*
 * Looks up the settings window, its layer table and the layer window by ID on every call and keeps
 * no pointer, so callers test for null.
 */
#include "SettingsLayerTable.h"

#include "CGUICompositeObject.h"
#include "ChangeLayerConfigDialog.h"
#include "DialogManager.h"
#include "LayerConfigView.h"

namespace
{
constexpr Qo_Int32 SETTINGS_DIALOG_ID = 379;
constexpr ObjectHandle_t LAYER_TABLE_ID = 482;
} // namespace

qev::LayerConfigView* qev::SettingsLayerTable::Find()
{
    // Searching inside this window keeps the export dialog's table out.
    CGUICompositeObject* pSettings = DialogManager::FindWindow(SETTINGS_DIALOG_ID);
    return pSettings != nullptr ? dynamic_cast<LayerConfigView*>(pSettings->GetObjectByID(LAYER_TABLE_ID, false))
                                : nullptr;
}

CGUICompositeObject* qev::SettingsLayerTable::FindLayerWindow()
{
    return DialogManager::FindWindow(ChangeLayerConfigDialog::DIALOG_ID);
}
