/*
 * Builds the contents of the window in its constructor: two input fields and a pair of buttons.
 * Their object IDs are the link to the dialog list controller, so both sides have to change
 * together.
 */
#include "ResizeDialog.h"

#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "DialogListControllerCmd.h"
#include "HideModalDialogCmd.h"

namespace
{
constexpr Qo_Int32 RESIZE_WINDOW_OK_TEXT = 6;
constexpr Qo_Int32 RESIZE_WINDOW_CANCEL_TEXT = 3;
} // namespace

qev::ResizeDialog::ResizeDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    // Has to come first, because GetMainObject() below supplies the parent of the controls.
    CreateMainObject(true);
    // The fields that the dialog list controller reads when the window is
    // confirmed.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    // Without a composite main object the window stays without controls.
    if (pWindow == nullptr)
        return;
    ControlHelpers::CreateInputField(pWindow, 115.0f, 10.0f, 60.0f, ObjectHandle_t(221), Qo_String("240"));
    ControlHelpers::CreateInputField(pWindow, 185.0f, 10.0f, 60.0f, ObjectHandle_t(222), Qo_String("320"));
    // Confirming runs the list controller's command 6. Cancelling hides the window by the fixed ID
    // 220, not by dialogID, so the two have to agree.
    ControlHelpers::CreateDialogButtons(pWindow, ObjectHandle_t(223), ObjectHandle_t(224),
                                        ControlHelpers::Command_t(new DialogListControllerCmd(6)),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(220)), RESIZE_WINDOW_OK_TEXT,
                                        RESIZE_WINDOW_CANCEL_TEXT);
}

qev::ResizeDialog::~ResizeDialog() = default;
