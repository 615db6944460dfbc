#include "ImportPSDFileDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "MyGUI.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
constexpr Qo_Int32 PSD_TITLE_TEXT = 88;
constexpr Qo_Int32 PSD_FILE_LABEL_TEXT = 459;
constexpr Qo_Int32 PSD_ELLIPSIS_TEXT = 373;
constexpr Qo_Int32 PSD_OK_TEXT = 6;
constexpr Qo_Int32 PSD_CANCEL_TEXT = 3;
// A movable title bar without close button: Cancel and Escape end it.
constexpr Qo_UInt32 PSD_WINDOW_FLAGS = 0x201u;
constexpr float PSD_ROW_Y = 10.0f;
constexpr float PSD_ROW_HEIGHT = 22.0f;
constexpr float PSD_LABEL_X = 10.0f;
constexpr float PSD_LABEL_WIDTH = 95.0f;
constexpr float PSD_FIELD_X = 115.0f;
constexpr float PSD_FIELD_WIDTH = 305.0f;
constexpr float PSD_ELLIPSIS_X = 430.0f;
constexpr float PSD_ELLIPSIS_WIDTH = 25.0f;

// The import path of the project as it stands while the windows are built;
// empty without the editor's application object.
Qo_String CurrentImportPath()
{
    auto* pEditor = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    return pWorkspace != nullptr ? pWorkspace->GetSettings()->GetImportPath() : Qo_String();
}
} // namespace

qev::ImportPSDFileDialog::ImportPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                              const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    Window* pWindow =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, PSD_TITLE_TEXT, dialogID, PSD_WINDOW_FLAGS);
    m_pMainObject = pWindow;
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/import_psd"));
    CGUICompositeObject* pClient = pWindow->GetClientArea();
    if (pClient == nullptr)
        return;

    CGUIBaseTextField* pLabel = ControlHelpers::CreateTextField(pClient, PSD_LABEL_X, PSD_ROW_Y, PSD_LABEL_WIDTH,
                                                                PSD_ROW_HEIGHT, PSD_FILE_LABEL_TEXT, false);
    pLabel->SetObjectID(LABEL_ID);
    ControlHelpers::CreateInputField(pClient, PSD_FIELD_X, PSD_ROW_Y, PSD_FIELD_WIDTH, FILE_FIELD_ID,
                                     CurrentImportPath());
    ControlHelpers::CreateButton(pClient, PSD_ELLIPSIS_X, PSD_ROW_Y, PSD_ELLIPSIS_WIDTH, PSD_ROW_HEIGHT,
                                 PSD_ELLIPSIS_TEXT, ELLIPSIS_BUTTON_ID, Qo_String(), ControlHelpers::Command_t());
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(dialogID)), PSD_OK_TEXT,
                                        PSD_CANCEL_TEXT);
    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    for (ObjectHandle_t id : {FILE_FIELD_ID, ELLIPSIS_BUTTON_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

qev::ImportPSDFileDialog::~ImportPSDFileDialog() = default;
