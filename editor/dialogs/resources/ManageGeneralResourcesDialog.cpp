#include "ManageGeneralResourcesDialog.h"

#include "ResourceNameList.h"
#include "ResourceSetKinds.h"

qev::ManageGeneralResourcesDialog::ManageGeneralResourcesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                                const float& fY, const float& fWidth,
                                                                const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, 83);
}

qev::ManageGeneralResourcesDialog::~ManageGeneralResourcesDialog() = default;

void qev::ManageGeneralResourcesDialog::UpdateList(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageGeneralResourcesDialog::UpdateSetCombo() {}

void qev::ManageGeneralResourcesDialog::OnShow()
{
    ResourceNameList::Refill(*this, ResourceSetKinds::GENERAL_RESOURCES, 644, 642, 643);
}
