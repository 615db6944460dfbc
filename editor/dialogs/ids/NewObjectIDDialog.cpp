#include "NewObjectIDDialog.h"

#include "ControlHelpers.h"
#include "ObjectIDDialogControls.h"
#include "Window.h"

namespace
{
constexpr Qo_Int32 NEW_OBJECT_ID_TITLE_TEXT = 550;
constexpr Qo_Int32 NEW_OBJECT_ID_EXPLANATION_TEXT = 551;
constexpr Qo_Int32 NEW_OBJECT_ID_NAME_TEXT = 552;
constexpr float NEW_OBJECT_ID_LEFT = 10.0f;
constexpr float NEW_OBJECT_ID_EXPLANATION_Y = 10.0f;
constexpr float NEW_OBJECT_ID_EXPLANATION_WIDTH = 330.0f;
constexpr float NEW_OBJECT_ID_ROW_HEIGHT = 22.0f;
constexpr float NEW_OBJECT_ID_NAME_Y = 40.0f;
} // namespace

qev::NewObjectIDDialog::NewObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                          const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow =
        ObjectIDDialogControls::CreateWindow(pParent, fX, fY, fWidth, fHeight, NEW_OBJECT_ID_TITLE_TEXT, dialogID);
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    if (pClient == nullptr)
        return;
    ControlHelpers::CreateTextField(pClient, NEW_OBJECT_ID_LEFT, NEW_OBJECT_ID_EXPLANATION_Y,
                                    NEW_OBJECT_ID_EXPLANATION_WIDTH, NEW_OBJECT_ID_ROW_HEIGHT,
                                    NEW_OBJECT_ID_EXPLANATION_TEXT, false);
    ObjectIDDialogControls::CreateNameRow(pClient, NEW_OBJECT_ID_NAME_Y, NEW_OBJECT_ID_NAME_TEXT, NAME_FIELD_ID);
    ObjectIDDialogControls::CreateButtons(pClient, dialogID, NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                                          {NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID});
}

qev::NewObjectIDDialog::~NewObjectIDDialog() = default;
