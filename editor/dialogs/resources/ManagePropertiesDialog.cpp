#include "ManagePropertiesDialog.h"

#include "ResourceNameList.h"

qev::ManagePropertiesDialog::ManagePropertiesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                    const float& fY, const float& fWidth, const float& fHeight,
                                                    const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, 85);
}

qev::ManagePropertiesDialog::~ManagePropertiesDialog() = default;

void qev::ManagePropertiesDialog::UpdateTable(int /*iIDToSelect*/) {}

void qev::ManagePropertiesDialog::UpdateSetCombo() {}

void qev::ManagePropertiesDialog::OnShow()
{
    ResourceNameList::RefillProperties(*this, 655, 653, 654);
}
