#include "ManageFontsDialog.h"

#include "ResourceNameList.h"
#include "ResourceSetKinds.h"

qev::ManageFontsDialog::ManageFontsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, 81);
}

qev::ManageFontsDialog::~ManageFontsDialog() = default;

void qev::ManageFontsDialog::UpdateList(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageFontsDialog::UpdateSetCombo() {}

void qev::ManageFontsDialog::OnShow()
{
    ResourceNameList::Refill(*this, ResourceSetKinds::FONTS, 621, 619, 620);
}
