#include "SettingsLayerTable.h"

#include "CGUICompositeObject.h"
#include "ChangeLayerConfigDialog.h"
#include "DialogManager.h"
#include "LayerConfigView.h"
#include "MyGUI.h"

namespace
{
constexpr Qo_Int32 SETTINGS_DIALOG_ID = 379;
constexpr ObjectHandle_t LAYER_TABLE_ID = 482;

CGUICompositeObject* RegisteredWindow(Qo_Int32 dialogID)
{
    auto* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::DialogManager* pDialogs = pGui != nullptr ? pGui->GetDialogManager() : nullptr;
    return pDialogs != nullptr ? dynamic_cast<CGUICompositeObject*>(pDialogs->GetDialogWindow(dialogID)) : nullptr;
}
} // namespace

qev::LayerConfigView* qev::SettingsLayerTable::Find()
{
    CGUICompositeObject* pSettings = RegisteredWindow(SETTINGS_DIALOG_ID);
    return pSettings != nullptr ? dynamic_cast<LayerConfigView*>(pSettings->GetObjectByID(LAYER_TABLE_ID, false))
                                : nullptr;
}

CGUICompositeObject* qev::SettingsLayerTable::FindLayerWindow()
{
    return RegisteredWindow(ChangeLayerConfigDialog::DIALOG_ID);
}
