#include "ManageImagesDialog.h"

qev::ManageImagesDialog::ManageImagesDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::ManageImagesDialog::~ManageImagesDialog() = default;

void qev::ManageImagesDialog::UpdateList(bool /*bRebuild*/, int /*iIDToSelect*/) {}

void qev::ManageImagesDialog::UpdateSetCombo() {}
