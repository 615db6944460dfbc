#include "ManageGeneralResourcesDialog.h"

qev::ManageGeneralResourcesDialog::ManageGeneralResourcesDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                                const float& fY, const float& fWidth,
                                                                const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::ManageGeneralResourcesDialog::~ManageGeneralResourcesDialog() = default;

void qev::ManageGeneralResourcesDialog::UpdateList(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageGeneralResourcesDialog::UpdateSetCombo() {}
