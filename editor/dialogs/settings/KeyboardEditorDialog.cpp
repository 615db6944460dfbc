#include "KeyboardEditorDialog.h"

qev::KeyboardEditorDialog::KeyboardEditorDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::KeyboardEditorDialog::~KeyboardEditorDialog() = default;

void qev::KeyboardEditorDialog::HandleFileAction(FileAction_t /*action*/) {}

void qev::KeyboardEditorDialog::NewLayout() {}

void qev::KeyboardEditorDialog::LoadLayout() {}

void qev::KeyboardEditorDialog::SaveLayout() {}

void qev::KeyboardEditorDialog::AddElement() {}

void qev::KeyboardEditorDialog::DeleteElement() {}

void qev::KeyboardEditorDialog::ApplyAttributes() {}

void qev::KeyboardEditorDialog::SelectElement(Qo_UInt32 /*uiLevel*/, void* /*pElement*/,
                                              const CGUITableModelIndex& /*index*/)
{
}
