#include "SettingsDialog.h"

qev::SettingsDialog::SettingsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                    const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::SettingsDialog::~SettingsDialog() = default;
