#include "ManageTextsDialog.h"

qev::ManageTextsDialog::ManageTextsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::ManageTextsDialog::~ManageTextsDialog() = default;

void qev::ManageTextsDialog::UpdateTable(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageTextsDialog::UpdateComboBoxes() {}
