#include "RenameObjectIDDialog.h"

#include "CGUIInputField.h"
#include "ObjectIDDialogControls.h"
#include "Window.h"

namespace
{
constexpr Qo_Int32 RENAME_OBJECT_ID_TITLE_TEXT = 608;
constexpr Qo_Int32 RENAME_OBJECT_ID_OLD_TEXT = 609;
constexpr Qo_Int32 RENAME_OBJECT_ID_NEW_TEXT = 610;
constexpr float RENAME_OBJECT_ID_OLD_Y = 10.0f;
constexpr float RENAME_OBJECT_ID_NEW_Y = 40.0f;
} // namespace

qev::RenameObjectIDDialog::RenameObjectIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow = ObjectIDDialogControls::CreateWindow(pParent, fX, fY, fWidth, fHeight,
                                                           RENAME_OBJECT_ID_TITLE_TEXT, dialogID);
    m_pMainObject = pWindow;
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    if (pClient == nullptr)
        return;
    CGUIInputField* pOldName =
        ObjectIDDialogControls::CreateNameRow(pClient, RENAME_OBJECT_ID_OLD_Y, RENAME_OBJECT_ID_OLD_TEXT,
                                              OLD_NAME_FIELD_ID);
    // It shows the name; the show command fills it.
    pOldName->SetGrayedOut(true, true);
    ObjectIDDialogControls::CreateNameRow(pClient, RENAME_OBJECT_ID_NEW_Y, RENAME_OBJECT_ID_NEW_TEXT,
                                          NEW_NAME_FIELD_ID);
    ObjectIDDialogControls::CreateButtons(pClient, dialogID, NEW_NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID,
                                          {OLD_NAME_FIELD_ID, NEW_NAME_FIELD_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID});
}

qev::RenameObjectIDDialog::~RenameObjectIDDialog() = default;
