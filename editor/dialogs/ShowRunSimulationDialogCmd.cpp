/*
 * Turns the export dialog into the one that starts the simulation. The inherited Do() runs first;
 * after it the labels, button commands, check boxes and title are set for this use, with the check
 * boxes taken from the active export configuration.
 */
#include "ShowRunSimulationDialogCmd.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseTextField.h"
#include "ExportConfiguration.h"
#include "ExportResourcesCmd.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "StartSimulationCmd.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace
{
// The export dialog is always this one.
constexpr Qo_Int32 RUNSIMULATION_EXPORT_DIALOG_ID = 502;

// Looks a control up by ID in the running application and returns it as a reference of the wanted
// type, so the callers can chain a setter without a null test.
template <class T>
T& RunSimulationControl(Qo_Int32 objectID, const char* pName)
{
    return qev::ExportResourcesCmd::FindControl<T>(qev::ExportResourcesCmd::Application(), objectID, pName);
}
} // namespace

qev::ShowRunSimulationDialogCmd::ShowRunSimulationDialogCmd(const Qo_Int32& dialogID) : ShowExportDialogCmd(dialogID)
{
}

qev::ShowRunSimulationDialogCmd::~ShowRunSimulationDialogCmd() = default;

void qev::ShowRunSimulationDialogCmd::Do()
{
    // Has to stay first: the settings below replace whatever it leaves in the same controls.
    ShowExportDialogCmd::Do();

    CGUIBaseButton& ok = RunSimulationControl<CGUIBaseButton>(505, "ok button");
    ok.SetLabel(653);
    // The start command gets the constant ID 502, whereas cancel hides the dialog whose ID this
    // command was made with.
    ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new StartSimulationCmd(RUNSIMULATION_EXPORT_DIALOG_ID)));
    ok.RequestFocus();
    CGUIBaseButton& cancel = RunSimulationControl<CGUIBaseButton>(506, "cancel button");
    cancel.SetLabel(7);
    cancel.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new HideModalDialogCmd(GetDialogID())));
    RunSimulationControl<CGUIBaseTextField>(503, "path text").SetLabel(654);

    // Needs an open workspace, since the pointers are followed without a test.
    const ExportConfiguration& config = Workspace::GetOpenWorkspace()->GetSettings()->GetActiveExportConfiguration();
    RunSimulationControl<CGUIBaseCheckBox>(455, "Res file header check box").SetSelected(config.GetExportHeader());
    RunSimulationControl<CGUIBaseTextField>(457, "Res file header text2").SetLabel(385);
    RunSimulationControl<CGUIBaseCheckBox>(454, "Res file check box").SetSelected(config.GetExportFile());
    RunSimulationControl<CGUIBaseTextField>(458, "Res file text2").SetLabel(386);
    // The directory and its chooser button are hidden, so this form of the dialog offers no choice
    // of the export path.
    RunSimulationControl<CGUIObject>(504, "export dir").SetInvisible(true);
    RunSimulationControl<CGUIObject>(507, "choosedir button").SetInvisible(true);
    // SetTitle() is given the text itself, so the ID is looked up first; the labels above are set
    // by ID.
    RunSimulationControl<Window>(GetDialogID(), "export dialog").SetTitle(MessageBoxCmd::Text(37));
}
