/*
 * Builds the contents of the window in its constructor: three input fields and a pair of buttons.
 * The object IDs given here are the link to the dialog list controller, so changing one means
 * changing it there too.
 */
#include "NewDialogDialog.h"

#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "DialogListControllerCmd.h"
#include "HideModalDialogCmd.h"

namespace
{
constexpr Qo_Int32 NEW_DIALOG_WINDOW_OK_TEXT = 6;
constexpr Qo_Int32 NEW_DIALOG_WINDOW_CANCEL_TEXT = 3;
} // namespace

qev::NewDialogDialog::NewDialogDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    // Has to come first, because GetMainObject() below supplies the parent of the controls.
    CreateMainObject(true);
    // The fields that the dialog list controller reads when the window is
    // confirmed.
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    // Without a composite main object there is no parent for the controls, and the window stays
    // without them.
    if (pWindow == nullptr)
        return;
    ControlHelpers::CreateInputField(pWindow, 115.0f, 10.0f, 270.0f, ObjectHandle_t(211), Qo_String(""));
    ControlHelpers::CreateInputField(pWindow, 115.0f, 70.0f, 60.0f, ObjectHandle_t(214), Qo_String("240"));
    ControlHelpers::CreateInputField(pWindow, 185.0f, 70.0f, 60.0f, ObjectHandle_t(215), Qo_String("320"));
    // Confirming runs the list controller's command 0. Cancelling hides the window by the fixed ID
    // 210, not by dialogID, so the two have to agree.
    ControlHelpers::CreateDialogButtons(pWindow, ObjectHandle_t(218), ObjectHandle_t(219),
                                        ControlHelpers::Command_t(new DialogListControllerCmd(0)),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(210)), NEW_DIALOG_WINDOW_OK_TEXT,
                                        NEW_DIALOG_WINDOW_CANCEL_TEXT);
}

qev::NewDialogDialog::~NewDialogDialog() = default;
