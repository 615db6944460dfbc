#ifndef QEV_RESIZEDIALOG_H
#define QEV_RESIZEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal window that asks for a new size of the dialog shown in the
// workspace; its OK button has the dialog list controller check the size and
// resize the dialog.
class ResizeDialog : public Dialog
{
public:
    static constexpr ObjectHandle_t WIDTH_FIELD_ID = 221;
    static constexpr ObjectHandle_t HEIGHT_FIELD_ID = 222;
    static constexpr ObjectHandle_t OK_BUTTON_ID = 223;
    static constexpr ObjectHandle_t CANCEL_BUTTON_ID = 224;

    ResizeDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& dialogID);
    ~ResizeDialog() override;

    // Builds the controls at the first show; then the fields show the size
    // of the dialog shown in the workspace, when one is.
    void OnShow() override;
    // Made when the window is first needed, as the new-dialog window's.
    void BuildControls();
};

} // namespace qev

#endif
