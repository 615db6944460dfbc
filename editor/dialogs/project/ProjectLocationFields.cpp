#include "ProjectLocationFields.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "ControlHelpers.h"
#include "MessageBoxCmd.h"
#include "ShowChooseDirDlgCmd.h"
#include "TabFocusingBHVR.h"
#include "ToolTip.h"
#include "UserSettings.h"
#include "Window.h"

namespace
{
constexpr Qo_Int32 LOCATION_FOLDER_TEXT = 569;
constexpr Qo_Int32 LOCATION_BROWSE_TEXT = 373;
constexpr Qo_Int32 LOCATION_NAME_TEXT = 571;
constexpr Qo_Int32 LOCATION_NAME_TOOL_TIP = 572;
constexpr Qo_Int32 LOCATION_OK_TEXT = 6;
constexpr Qo_Int32 LOCATION_CANCEL_TEXT = 3;
constexpr float LOCATION_LEFT = 10.0f;
constexpr float LOCATION_ROW_HEIGHT = 22.0f;
constexpr float LOCATION_FIRST_ROW = 10.0f;
constexpr float LOCATION_SECOND_ROW = 40.0f;
constexpr float LOCATION_THIRD_ROW = 70.0f;
constexpr float LOCATION_FOLDER_LABEL_WIDTH = 200.0f;
constexpr float LOCATION_FOLDER_WIDTH = 340.0f;
constexpr float LOCATION_BROWSE_X = 360.0f;
constexpr float LOCATION_BROWSE_WIDTH = 25.0f;
constexpr float LOCATION_NAME_LABEL_WIDTH = 95.0f;
constexpr float LOCATION_NAME_X = 115.0f;
constexpr float LOCATION_NAME_WIDTH = 270.0f;
} // namespace

void qev::ProjectLocationFields::Create(CGUIObject* pWindow, const Layout_t& layout,
                                        NSmartPtr::SharedPtr<CGUICommand> pOkCommand,
                                        NSmartPtr::SharedPtr<CGUICommand> pCancelCommand)
{
    auto* pFrame = dynamic_cast<Window*>(pWindow);
    CGUICompositeObject* pClient = pFrame != nullptr ? pFrame->GetClientArea() : nullptr;
    if (pClient == nullptr || pClient->GetObjectByID(layout.folderID, false) != nullptr)
        return;
    const Qo_String projectPath =
        UserSettings::HasInstance() ? UserSettings::GetInstance()->GetProjectPath() : Qo_String();

    ControlHelpers::CreateTextField(pClient, LOCATION_LEFT, LOCATION_FIRST_ROW, LOCATION_FOLDER_LABEL_WIDTH,
                                    LOCATION_ROW_HEIGHT, LOCATION_FOLDER_TEXT, false);
    CGUIInputField* pFolder = ControlHelpers::CreateInputField(pClient, LOCATION_LEFT, LOCATION_SECOND_ROW,
                                                               LOCATION_FOLDER_WIDTH, layout.folderID, projectPath);
    // A folder that cannot be typed comes from the browse button alone.
    if (!layout.bFolderTyped)
        pFolder->SetDisabled(true);
    ControlHelpers::CreateButton(
        pClient, LOCATION_BROWSE_X, LOCATION_SECOND_ROW, LOCATION_BROWSE_WIDTH, LOCATION_ROW_HEIGHT,
        LOCATION_BROWSE_TEXT, layout.browseID, Qo_String(),
        NSmartPtr::SharedPtr<CGUICommand>(new ShowChooseDirDlgCmd(layout.folderID, projectPath)));

    CGUIObject* pNameLabel = ControlHelpers::CreateTextField(pClient, LOCATION_LEFT, LOCATION_THIRD_ROW,
                                                             LOCATION_NAME_LABEL_WIDTH, LOCATION_ROW_HEIGHT,
                                                             LOCATION_NAME_TEXT, false);
    pNameLabel->SetObjectID(layout.nameLabelID);
    ToolTip::RegisterToolTip(layout.nameLabelID, LOCATION_NAME_TOOL_TIP);
    ControlHelpers::CreateInputField(pClient, LOCATION_NAME_X, LOCATION_THIRD_ROW, LOCATION_NAME_WIDTH,
                                     layout.nameID, Qo_String());

    ControlHelpers::CreateDialogButtons(pClient, layout.okID, layout.cancelID, pOkCommand, pCancelCommand,
                                        LOCATION_OK_TEXT, LOCATION_CANCEL_TEXT);
    auto* pKeys = new TabFocusingBHVR(static_cast<Qo_Int32>(layout.cancelID), static_cast<Qo_Int32>(layout.okID));
    for (ObjectHandle_t id : layout.tabOrder)
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

Qo_String qev::ProjectLocationFields::ReadField(ObjectHandle_t id, const char* pCheckName)
{
    CGUIObject* pObject = CGUI::GetInstance()->GetAndCheckObjectByID(id, Qo_String(pCheckName));
    auto* pField = dynamic_cast<CGUIBaseInputField*>(pObject);
    return pField != nullptr ? pField->GetText() : Qo_String();
}

void qev::ProjectLocationFields::QueueError(int iTitleTextID, int iMessageTextID)
{
    MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(iTitleTextID),
                         MessageBoxCmd::Text(iMessageTextID));
}
