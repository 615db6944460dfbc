/*
 * Builds the whole dialog in its constructor, so there is no later step on showing as in the
 * dialogs for images and texts. The frame, the name row and the buttons come from
 * ObjectIDDialogControls; only the explanation is made here directly.
 */
#include "NewObjectIDDialog.h"

#include "ControlHelpers.h"
#include "DialogControlBuilder.h"
#include "ObjectIDDialogControls.h"
#include "Window.h"

namespace NewObjectIDDialogFile
{
constexpr Qo_Int32 NEW_ID_TEXT_TITLE = 550;
constexpr Qo_Int32 NEW_ID_TEXT_EXPLANATION = 551;
constexpr Qo_Int32 NEW_ID_TEXT_NAME = 552;
constexpr float NEW_ID_EXPLANATION_WIDTH = 330.0f;
} // namespace NewObjectIDDialogFile

qev::NewObjectIDDialog::NewObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    using namespace NewObjectIDDialogFile;
    namespace Controls = ObjectIDDialogControls;
    Window* pWindow = Controls::CreateFrame(pParent, fX, fY, fWidth, fHeight, NEW_ID_TEXT_TITLE, dialogID);
    // The base keeps the window as its main object, while the local pointer keeps the Window type
    // that GetClientArea needs.
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    const DialogControlBuilder build;

    ControlHelpers::CreateTextField(pClient, Controls::MARGIN, Controls::MARGIN, NEW_ID_EXPLANATION_WIDTH,
                                    DialogControlBuilder::ROW_HEIGHT, NEW_ID_TEXT_EXPLANATION, false);
    Controls::AddNameRow(pClient, Controls::SECOND_ROW, NEW_ID_TEXT_NAME, NAME_FIELD_ID, build);
    // The name field's ID is passed twice: once to be linked with OK, and once as the first entry
    // of the focus order.
    Controls::AddButtons(pClient, dialogID, NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                         {NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID});
}

qev::NewObjectIDDialog::~NewObjectIDDialog() = default;
