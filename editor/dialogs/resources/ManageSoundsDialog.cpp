#include "ManageSoundsDialog.h"

#include "ResourceNameList.h"
#include "ResourceSetKinds.h"

qev::ManageSoundsDialog::ManageSoundsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, 82);
}

qev::ManageSoundsDialog::~ManageSoundsDialog() = default;

void qev::ManageSoundsDialog::UpdateList(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageSoundsDialog::UpdateSetCombo() {}

void qev::ManageSoundsDialog::OnShow()
{
    ResourceNameList::Refill(*this, ResourceSetKinds::SOUNDS, 633, 630, 632);
}
