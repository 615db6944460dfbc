/*
 * Sets up the configuration manager from the open project and shows it last, so the dialog appears
 * only when its controls were found. The buttons share one command class and differ by the object
 * ID handed to it. The combo box's own command is taken off while the list is filled and put back
 * afterwards.
 */
#include "ShowManageExportConfigurationsCmd.h"

#include "CGUI.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "ControlHelpers.h"
#include "ExportResourcesCmd.h"
#include "ManageExportConfigurationsCmd.h"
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

// The manager's buttons that run its command, with the names a missing one
// is logged by.
struct ManagerButton_t
{
    // Serves twice: it finds the button, and it is passed to the command, which can tell by it
    // which button was pressed.
    ObjectHandle_t objectID;
    const char* pName;
};
constexpr ManagerButton_t MANAGE_CONFIGURATIONS_BUTTONS[] = {
    {279, "manage export-config create new set button"},
    {281, "manage export-config remove set button"},
    {280, "manage export-config rename set button"},
    {287, "manage export-config close button"}};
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
    // Without the GUI or an open project the command ends quietly, before a control is changed.
    if (pApplication == nullptr || pWorkspace == nullptr)
        return;
    // The commands are made anew at every opening, because the dialog that asks may be another one
    // than last time.
    for (const ManagerButton_t& button : MANAGE_CONFIGURATIONS_BUTTONS)
        ExportResourcesCmd::FindControl<CGUIBaseButton>(*pApplication, button.objectID, button.pName)
            .SetCommand(NSmartPtr::SharedPtr<CGUICommand>(
                new ManageExportConfigurationsCmd(m_AskingDialogID, button.objectID)));
    const WorkspaceSettings& settings = *pWorkspace->GetSettings();
    // Filling the list is no choice of the user's: the combo box's command,
    // which copies a chosen name into the name field, does not run.
    auto& combo = ExportResourcesCmd::FindControl<CGUIComboBox>(*pApplication, MANAGE_CONFIGURATIONS_COMBO_ID,
                                                                "combo box");
    // This copy of the shared pointer keeps the command alive while the combo box holds an empty
    // one.
    const NSmartPtr::SharedPtr<CGUICommand> choose = combo.GetCommand();
    combo.SetCommand(NSmartPtr::SharedPtr<CGUICommand>());
    ControlHelpers::FillComboBox(&combo, settings.GetExportConfigurationNames(),
                                 settings.GetActiveExportConfigurationName());
    combo.SetCommand(choose);
    auto* pName = dynamic_cast<CGUIBaseInputField*>(
        pApplication->GetAndCheckObjectByID(MANAGE_CONFIGURATIONS_NAME_ID, Qo_String("name input field")));
    // The cast also gives null for an object of another type, so finding the ID alone is not
    // enough.
    if (pName == nullptr)
    {
        LogError("ShowManageExportConfigurationsCmd::Do: The name input field is no input field.\n");
        throw CGUIException();
    }
    // A name typed at an earlier opening does not show up again.
    pName->SetText(Qo_String());
    ShowModalDialogCmd::Do();
}

} // namespace qev
