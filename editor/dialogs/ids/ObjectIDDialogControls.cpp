#include "ObjectIDDialogControls.h"

#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
// A movable title bar with its close button.
constexpr Qo_UInt32 OBJECT_ID_WINDOW_FLAGS = 0x211u;
constexpr float OBJECT_ID_LEFT = 10.0f;
constexpr float OBJECT_ID_LABEL_WIDTH = 95.0f;
constexpr float OBJECT_ID_ROW_HEIGHT = 22.0f;
constexpr float OBJECT_ID_FIELD_WIDTH = 330.0f;
constexpr Qo_Int32 OBJECT_ID_OK_TEXT = 6;
constexpr Qo_Int32 OBJECT_ID_CANCEL_TEXT = 3;
} // namespace

qev::Window* qev::ObjectIDDialogControls::CreateWindow(CGUICompositeObject* pParent, float fX, float fY,
                                                       float fWidth, float fHeight, Qo_Int32 iTitleTextID,
                                                       ObjectHandle_t dialogID)
{
    return ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, iTitleTextID, dialogID,
                                        OBJECT_ID_WINDOW_FLAGS);
}

CGUIInputField* qev::ObjectIDDialogControls::CreateNameRow(CGUICompositeObject* pClient, float fY,
                                                           Qo_Int32 iLabelTextID, ObjectHandle_t fieldID)
{
    ControlHelpers::CreateTextField(pClient, OBJECT_ID_LEFT, fY, OBJECT_ID_LABEL_WIDTH, OBJECT_ID_ROW_HEIGHT,
                                    iLabelTextID, false);
    return ControlHelpers::CreateInputField(pClient, OBJECT_ID_LEFT + OBJECT_ID_LABEL_WIDTH + OBJECT_ID_LEFT, fY,
                                            OBJECT_ID_FIELD_WIDTH, fieldID, Qo_String());
}

void qev::ObjectIDDialogControls::CreateButtons(CGUICompositeObject* pClient, ObjectHandle_t dialogID,
                                                ObjectHandle_t fieldID, ObjectHandle_t okID, ObjectHandle_t cancelID,
                                                const std::vector<ObjectHandle_t>& tabOrder)
{
    ControlHelpers::CreateDialogButtons(pClient, okID, cancelID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)),
                                        OBJECT_ID_OK_TEXT, OBJECT_ID_CANCEL_TEXT);
    ControlHelpers::LinkFocus(fieldID, okID);
    auto* pKeys = new TabFocusingBHVR(static_cast<Qo_Int32>(cancelID), static_cast<Qo_Int32>(okID));
    for (ObjectHandle_t id : tabOrder)
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}
