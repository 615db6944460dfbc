#include "ShowManageExportConfigurationsCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "ControlHelpers.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

namespace
{
// "Pulled inside the visible area".
constexpr Qo_Int32 MANAGE_CONFIGURATIONS_POSITION_MODE = 4;
constexpr ObjectHandle_t MANAGE_CONFIGURATIONS_COMBO_ID = 285;
constexpr ObjectHandle_t MANAGE_CONFIGURATIONS_NAME_ID = 274;
} // namespace

ShowManageExportConfigurationsCmd::ShowManageExportConfigurationsCmd(Qo_Int32 askingDialogID)
    : ShowModalDialogCmd(DIALOG_ID, 0, MANAGE_CONFIGURATIONS_POSITION_MODE), m_AskingDialogID(askingDialogID)
{
}

ShowManageExportConfigurationsCmd::~ShowManageExportConfigurationsCmd() = default;

void ShowManageExportConfigurationsCmd::Do()
{
    CGUI* pApplication = CGUI::GetInstance();
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pApplication == nullptr || pWorkspace == nullptr)
        return;
    const WorkspaceSettings& settings = *pWorkspace->GetSettings();
    ControlHelpers::FillComboBoxByID(pApplication, MANAGE_CONFIGURATIONS_COMBO_ID,
                                     settings.GetExportConfigurationNames(),
                                     settings.GetActiveExportConfigurationName());
    auto* pName = dynamic_cast<CGUIBaseInputField*>(
        pApplication->GetAndCheckObjectByID(MANAGE_CONFIGURATIONS_NAME_ID, Qo_String("name input field")));
    if (pName == nullptr)
    {
        LogError("ShowManageExportConfigurationsCmd::Do: The name input field is no input field.\n");
        throw CGUIException();
    }
    pName->SetText(Qo_String());
    ShowModalDialogCmd::Do();
}

} // namespace qev
