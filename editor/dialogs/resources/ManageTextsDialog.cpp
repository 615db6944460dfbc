#include "ManageTextsDialog.h"

#include "ResourceNameList.h"

qev::ManageTextsDialog::ManageTextsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, 80);
}

qev::ManageTextsDialog::~ManageTextsDialog() = default;

void qev::ManageTextsDialog::UpdateTable(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageTextsDialog::UpdateComboBoxes() {}

void qev::ManageTextsDialog::OnShow()
{
    ResourceNameList::RefillTranslations(*this, 605, 603, 604);
}
