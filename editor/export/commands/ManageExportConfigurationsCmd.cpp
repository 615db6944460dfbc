/*
 * Carries out one action of the export configuration manager, chosen by the action ID the command
 * was made with. Do() either switches the visible controls to one mode, changes the project's
 * configurations through Create(), Rename() or Remove(), or closes the dialog. Those three read
 * their input from the dialog's controls when they run and report whether something changed, and
 * only then is the dialog shown again. The settings combo box is refilled at the end on every
 * path, even when no action ran.
 */
#include "ManageExportConfigurationsCmd.h"

#include "ApplicationObjects.h"
#include "CGUI.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComboBox.h"
#include "CGUIServices.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "ShowManageExportConfigurationsCmd.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

namespace
{
// The editor's texts of the manager.
constexpr int MANAGE_CONFIGURATIONS_EMPTY_NAME_TEXT = 597;
constexpr int MANAGE_CONFIGURATIONS_NAME_TAKEN_TEXT = 673;

// The controls that only one mode shows.
constexpr Qo_Int32 MANAGE_CONFIGURATIONS_MODE_CONTROLS[] = {272, 273, 274, 286, 282, 283, 284, 285, 279, 280, 281};

// A missing name field gives an empty name, which the callers then refuse in the same way as a
// field left blank.
Qo_String ManagedName(Qo_Int32 objectID)
{
    const CGUIBaseInputField* pField = ApplicationObjects::FindAs<CGUIBaseInputField>(objectID);
    return pField != nullptr ? pField->GetText() : Qo_String();
}

// False, after the box, for an empty name or one in use.
bool IsNewConfigurationName(const WorkspaceSettings& settings, const Qo_String& name)
{
    if (name.IsEmpty())
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(),
                             MessageBoxCmd::Text(MANAGE_CONFIGURATIONS_EMPTY_NAME_TEXT));
        return false;
    }
    if (settings.HasExportConfiguration(name))
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(),
                             "'" + name + "' " + MessageBoxCmd::Text(MANAGE_CONFIGURATIONS_NAME_TAKEN_TEXT));
        return false;
    }
    return true;
}
} // namespace

ManageExportConfigurationsCmd::ManageExportConfigurationsCmd(Qo_Int32 dialogID, Qo_Int32 action)
    : CGUICommand(0, 0, true), m_DialogID(dialogID), m_Action(action)
{
}

ManageExportConfigurationsCmd::~ManageExportConfigurationsCmd() = default;

void ManageExportConfigurationsCmd::HideModeControls()
{
    // The list holds the controls of all three modes together, so a mode switch need not know
    // which mode was shown before. An ID that is not found is passed over.
    for (const Qo_Int32 objectID : MANAGE_CONFIGURATIONS_MODE_CONTROLS)
    {
        if (CGUIObject* pObject = ApplicationObjects::Find(objectID))
            pObject->SetInvisible(true);
    }
}

void ManageExportConfigurationsCmd::ShowControls(std::initializer_list<Qo_Int32> objectIDs)
{
    for (const Qo_Int32 objectID : objectIDs)
    {
        if (CGUIObject* pObject = ApplicationObjects::Find(objectID))
            pObject->SetInvisible(false);
    }
}

bool ManageExportConfigurationsCmd::Create(WorkspaceSettings& settings)
{
    const Qo_String name = ManagedName(NAME_FIELD_ID);
    // The call is made for its message box; with an empty name it always returns false.
    if (name.IsEmpty())
        return IsNewConfigurationName(settings, name);
    Qo_String source;
    const CGUIBaseCheckBox* pCopy = ApplicationObjects::FindAs<CGUIBaseCheckBox>(COPY_CHECK_BOX_ID);
    const CGUIComboBox* pConfigurations = ApplicationObjects::FindAs<CGUIComboBox>(CONFIGURATION_COMBO_BOX_ID);
    // The source stays empty unless the box is ticked, and an empty source asks for a
    // configuration that is not a copy.
    if (pCopy != nullptr && pCopy->IsSelected() && pConfigurations != nullptr)
        source = pConfigurations->GetHeaderString();
    if (!IsNewConfigurationName(settings, name))
        return false;
    settings.AddExportConfiguration(name, source);
    return true;
}

bool ManageExportConfigurationsCmd::Rename(WorkspaceSettings& settings)
{
    const Qo_String newName = ManagedName(NAME_FIELD_ID);
    if (newName.IsEmpty())
        return IsNewConfigurationName(settings, newName);
    const CGUIComboBox* pConfigurations = ApplicationObjects::FindAs<CGUIComboBox>(CONFIGURATION_COMBO_BOX_ID);
    // The name check comes second, so a missing combo box refuses the action without a message.
    // Leaving the current name in the field is refused too, since that name is already in use.
    if (pConfigurations == nullptr || !IsNewConfigurationName(settings, newName))
        return false;
    settings.RenameExportConfiguration(pConfigurations->GetHeaderString(), newName);
    return true;
}

bool ManageExportConfigurationsCmd::Remove(WorkspaceSettings& settings)
{
    CGUIComboBox* pConfigurations = ApplicationObjects::FindAs<CGUIComboBox>(CONFIGURATION_COMBO_BOX_ID);
    if (pConfigurations == nullptr)
        return false;
    // The name is copied out before the removal, and an empty one means there is nothing to
    // remove.
    const Qo_String name = pConfigurations->GetHeaderString();
    if (name.IsEmpty())
        return false;
    try
    {
        settings.RemoveExportConfiguration(name);
        // The selection moves to the first entry only after the removal went through, because an
        // exception jumps past this line.
        pConfigurations->SetSelection(0);
    }
    catch (...)
    {
        // Logged where it was thrown; the configurations stay as they are.
        return false;
    }
    return true;
}

void ManageExportConfigurationsCmd::RefillSettingsComboBox(const WorkspaceSettings* pSettings)
{
    CGUI* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        return;
    // The search starts at the settings window so that it does not end at the export dialog's
    // combo box with the same ID. The whole application is searched only when that window is not
    // found.
    CGUICompositeObject* pWindow = ApplicationObjects::FindAs<CGUICompositeObject>(SETTINGS_WINDOW_ID);
    if (pWindow == nullptr)
        pWindow = pApplication;
    if (pSettings != nullptr)
        ControlHelpers::FillComboBoxByID(pWindow, SETTINGS_COMBO_BOX_ID, pSettings->GetExportConfigurationNames(),
                                         pSettings->GetActiveExportConfigurationName());
    // The redraw is asked for even without settings, when no list was filled.
    pApplication->InvalidateArea();
}

void ManageExportConfigurationsCmd::Do()
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    WorkspaceSettings* pSettings = pWorkspace != nullptr ? pWorkspace->GetSettings() : nullptr;
    // Without the dialog or an open project the action is dropped, but the refill after this block
    // still runs.
    if (ApplicationObjects::Find(ShowManageExportConfigurationsCmd::DIALOG_ID) != nullptr && pSettings != nullptr)
    {
        bool bDone = false;
        switch (m_Action)
        {
        case ACTION_CREATE_MODE:
            // Hiding comes first because the modes share controls: the name field belongs to
            // create and rename, the combo box to rename and remove. In the other order the shared
            // ones would be hidden again.
            HideModeControls();
            // The action IDs double as the object IDs of their buttons, so ACTION_CREATE here
            // makes control 279 visible.
            ShowControls({272, NAME_FIELD_ID, COPY_CHECK_BOX_ID, ACTION_CREATE});
            // A tick left from an earlier use is cleared, so that a copy is made only when it is
            // asked for anew.
            if (CGUIBaseCheckBox* pCopy = ApplicationObjects::FindAs<CGUIBaseCheckBox>(COPY_CHECK_BOX_ID))
                pCopy->SetSelected(false);
            break;
        case ACTION_RENAME_MODE:
            HideModeControls();
            ShowControls({273, NAME_FIELD_ID, 284, CONFIGURATION_COMBO_BOX_ID, ACTION_RENAME});
            break;
        case ACTION_REMOVE_MODE:
            HideModeControls();
            ShowControls({283, CONFIGURATION_COMBO_BOX_ID, ACTION_REMOVE});
            break;
        case ACTION_CREATE:
            bDone = Create(*pSettings);
            break;
        case ACTION_RENAME:
            bDone = Rename(*pSettings);
            break;
        case ACTION_REMOVE:
            bDone = Remove(*pSettings);
            break;
        case ACTION_CLOSE:
            // The mode's controls are hidden on closing, so none of them is left visible for the
            // next time the dialog opens.
            HideModeControls();
            Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
                new HideModalDialogCmd(ShowManageExportConfigurationsCmd::DIALOG_ID)));
            break;
        default:
            break;
        }
        // Mode switches, closing and refused actions leave bDone false, so the mode on screen
        // stays as it is after a refusal and the user can correct the input.
        if (bDone)
            Registry()->GetCommandHandler()->Execute(
                NSmartPtr::SharedPtr<CGUICommand>(new ShowManageExportConfigurationsCmd(m_DialogID)));
    }
    RefillSettingsComboBox(pSettings);
}

} // namespace qev
