#include "ResizeDialog.h"

#include "CGUICompositeObject.h"
#include "ControlHelpers.h"
#include "DialogListControllerCmd.h"
#include "DialogSizeFields.h"
#include "HideModalDialogCmd.h"
#include "TabFocusingBHVR.h"
#include "Window.h"

namespace
{
constexpr Qo_Int32 RESIZE_DIALOG_TITLE_TEXT = 122;
constexpr Qo_Int32 RESIZE_DIALOG_OK_TEXT = 6;
constexpr Qo_Int32 RESIZE_DIALOG_CANCEL_TEXT = 3;
constexpr float RESIZE_DIALOG_ROW = 10.0f;
} // namespace

qev::ResizeDialog::ResizeDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true, RESIZE_DIALOG_TITLE_TEXT);
}

qev::ResizeDialog::~ResizeDialog() = default;

void qev::ResizeDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr || pClient->GetObjectByID(WIDTH_FIELD_ID, false) != nullptr)
        return;
    DialogSizeFields::Create(pClient, RESIZE_DIALOG_ROW, WIDTH_FIELD_ID, HEIGHT_FIELD_ID, Qo_String("240"),
                             Qo_String("320"));
    ControlHelpers::CreateDialogButtons(
        pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID,
        ControlHelpers::Command_t(new DialogListControllerCmd(DialogListControllerCmd::APPLY_RESIZE)),
        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), RESIZE_DIALOG_OK_TEXT,
        RESIZE_DIALOG_CANCEL_TEXT);
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    for (ObjectHandle_t id : {WIDTH_FIELD_ID, HEIGHT_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void qev::ResizeDialog::OnShow()
{
    BuildControls();
    DialogSizeFields::ShowCurrentDialogSize(dynamic_cast<CGUICompositeObject*>(GetMainObject()), WIDTH_FIELD_ID,
                                            HEIGHT_FIELD_ID);
}
