/*
 * Shared building blocks for the dialogs that name an object ID: the window frame, a caption with
 * its input field, and the bar with OK and Cancel. A dialog calls them in that order, because the
 * later two need the client area of the window made first, and AddButtons refers to the name field
 * by its ID. The functions keep no state; positions, texts and IDs come from the caller, while
 * widths and button captions are fixed here.
 */
#include "ObjectIDDialogControls.h"

#include "CGUIBaseTextField.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "DialogControlBuilder.h"
#include "HideModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace ObjectIDDialogControlsFile
{
// A title bar with a close button that moves the window.
constexpr Qo_UInt32 OBJECT_ID_WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 OBJECT_ID_TEXT_OK = 6;
constexpr Qo_Int32 OBJECT_ID_TEXT_CANCEL = 3;
constexpr float OBJECT_ID_LABEL_WIDTH = 95.0f;
constexpr float OBJECT_ID_FIELD_WIDTH = 330.0f;
} // namespace ObjectIDDialogControlsFile

qev::Window* qev::ObjectIDDialogControls::CreateFrame(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                                      float fHeight, Qo_Int32 iTitleTextID, ObjectHandle_t dialogID)
{
    using namespace ObjectIDDialogControlsFile;
    return ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, iTitleTextID, dialogID,
                                        OBJECT_ID_WINDOW_FLAGS);
}

CGUIInputField* qev::ObjectIDDialogControls::AddNameRow(CGUICompositeObject* pClient, float fY, Qo_Int32 iLabelTextID,
                                                        ObjectHandle_t fieldID, const DialogControlBuilder& build)
{
    using namespace ObjectIDDialogControlsFile;
    CGUIBaseTextField* pLabel = build.Label(pClient, MARGIN, fY, OBJECT_ID_LABEL_WIDTH, iLabelTextID);
    // The field's x is derived from the label just made, so a change of the label's width moves
    // the field along with it.
    return build.Input(pClient, DialogControlBuilder::RightOf(pLabel), fY, OBJECT_ID_FIELD_WIDTH, fieldID);
}

void qev::ObjectIDDialogControls::AddButtons(CGUICompositeObject* pClient, ObjectHandle_t dialogID,
                                             ObjectHandle_t fieldID, ObjectHandle_t okID, ObjectHandle_t cancelID,
                                             std::initializer_list<ObjectHandle_t> focusOrder)
{
    using namespace ObjectIDDialogControlsFile;
    // OK is made with an empty command, so whoever uses the dialog has to set one before pressing
    // it can do anything. Cancel is complete and hides the dialog given by dialogID.
    ControlHelpers::CreateDialogButtons(pClient, okID, cancelID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)),
                                        OBJECT_ID_TEXT_OK, OBJECT_ID_TEXT_CANCEL);
    ControlHelpers::LinkFocus(fieldID, okID);
    // Takes Cancel before OK, the reverse of the button call above. Both IDs have the same type,
    // so a mix-up would compile and swap their roles.
    auto* pKeys = new TabFocusingBHVR(cancelID, okID);
    // The IDs are added in the caller's order, which makes that list the focus order.
    for (const ObjectHandle_t objectID : focusOrder)
        pKeys->AddObjectID(objectID);
    // Set on the client area, which holds the controls, once the list of IDs is complete.
    pClient->SetBehaviour(pKeys);
}
