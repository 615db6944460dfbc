#include "ManageSoundsDialog.h"

qev::ManageSoundsDialog::ManageSoundsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::ManageSoundsDialog::~ManageSoundsDialog() = default;

void qev::ManageSoundsDialog::UpdateList(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageSoundsDialog::UpdateSetCombo() {}
