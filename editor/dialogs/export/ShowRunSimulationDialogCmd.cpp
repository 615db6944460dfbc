/*
 * Turns the export dialog into the dialog that starts the simulation. The base command's Do fills
 * and shows the window first, and the code here then puts its own labels, commands, check box
 * states and title over what the base has set. Controls are reached through
 * ExportResourcesCmd::FindControl, either from the application or, for the resource-file options,
 * from within the export window.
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

// The export dialog's controls that the simulation flavour turns.
enum RunSimulationControl_t
{
    RUNSIMULATION_FILE_BOX = 454,
    RUNSIMULATION_HEADER_BOX = 455,
    RUNSIMULATION_HEADER_TEXT = 457,
    RUNSIMULATION_FILE_TEXT = 458,
    RUNSIMULATION_PATH_TEXT = 503,
    RUNSIMULATION_DIRECTORY_FIELD = 504,
    RUNSIMULATION_OK_BUTTON = 505,
    RUNSIMULATION_CANCEL_BUTTON = 506,
    RUNSIMULATION_CHOOSE_DIRECTORY_BUTTON = 507
};

// The texts of the editor's language file it shows.
enum RunSimulationText_t
{
    RUNSIMULATION_TEXT_CANCEL = 7,
    RUNSIMULATION_TEXT_TITLE = 37,
    RUNSIMULATION_TEXT_HEADER = 385,
    RUNSIMULATION_TEXT_FILE = 386,
    RUNSIMULATION_TEXT_OK = 653,
    RUNSIMULATION_TEXT_PATH = 654
};

// Searches from the application, so it fits only IDs that no other window uses. The resource-file
// options are not unique in that way and go through RunSimulationControlIn.
template <class T>
T& RunSimulationControl(Qo_Int32 objectID, const char* pName)
{
    return qev::ExportResourcesCmd::FindControl<T>(qev::ExportResourcesCmd::Application(), objectID, pName);
}

// Searches below the given window only, which keeps controls of the same ID in another dialog out
// of the result.
template <class T>
T& RunSimulationControlIn(CGUICompositeObject& window, Qo_Int32 objectID, const char* pName)
{
    return qev::ExportResourcesCmd::FindControl<T>(window, objectID, pName);
}
} // namespace

qev::ShowRunSimulationDialogCmd::ShowRunSimulationDialogCmd(const Qo_Int32& dialogID) : ShowExportDialogCmd(dialogID)
{
}

qev::ShowRunSimulationDialogCmd::~ShowRunSimulationDialogCmd() = default;

void qev::ShowRunSimulationDialogCmd::Do()
{
    // The base has to run first: it sets the export flavour, so running it later would undo the
    // changes below.
    ShowExportDialogCmd::Do();

    CGUIBaseButton& ok = RunSimulationControl<CGUIBaseButton>(RUNSIMULATION_OK_BUTTON, "ok button");
    ok.SetLabel(RUNSIMULATION_TEXT_OK);
    // The command gets the fixed dialog ID, while the cancel button and the window lookups use
    // GetDialogID(). The two agree when this command was constructed with 502.
    ok.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new StartSimulationCmd(RUNSIMULATION_EXPORT_DIALOG_ID)));
    ok.RequestFocus();
    CGUIBaseButton& cancel = RunSimulationControl<CGUIBaseButton>(RUNSIMULATION_CANCEL_BUTTON, "cancel button");
    cancel.SetLabel(RUNSIMULATION_TEXT_CANCEL);
    cancel.SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new HideModalDialogCmd(GetDialogID())));
    RunSimulationControl<CGUIBaseTextField>(RUNSIMULATION_PATH_TEXT, "path text").SetLabel(RUNSIMULATION_TEXT_PATH);

    // The resource-file options follow the configuration each time, not
    // what the boxes showed last. The settings dialog's export page has
    // controls of the same IDs: these are looked up in the export window.
    const ExportConfiguration& config = Workspace::GetOpenWorkspace()->GetSettings()->GetActiveExportConfiguration();
    auto& window = RunSimulationControl<CGUICompositeObject>(GetDialogID(), "export dialog");
    RunSimulationControlIn<CGUIBaseCheckBox>(window, RUNSIMULATION_HEADER_BOX, "Res file header check box")
        .SetSelected(config.GetExportHeader());
    RunSimulationControlIn<CGUIBaseTextField>(window, RUNSIMULATION_HEADER_TEXT, "Res file header text2")
        .SetLabel(RUNSIMULATION_TEXT_HEADER);
    RunSimulationControlIn<CGUIBaseCheckBox>(window, RUNSIMULATION_FILE_BOX, "Res file check box")
        .SetSelected(config.GetExportFile());
    RunSimulationControlIn<CGUIBaseTextField>(window, RUNSIMULATION_FILE_TEXT, "Res file text2")
        .SetLabel(RUNSIMULATION_TEXT_FILE);
    // The simulation always exports into the project's "temp" folder.
    RunSimulationControl<CGUIObject>(RUNSIMULATION_DIRECTORY_FIELD, "export dir").SetInvisible(true);
    // The button is hidden together with the field, while the path text above is only relabelled
    // for this flavour.
    RunSimulationControl<CGUIObject>(RUNSIMULATION_CHOOSE_DIRECTORY_BUTTON, "choosedir button").SetInvisible(true);
    // SetTitle takes the finished string, so the text ID is resolved first; the labels above take
    // the ID itself.
    RunSimulationControl<Window>(GetDialogID(), "export dialog")
        .SetTitle(MessageBoxCmd::Text(RUNSIMULATION_TEXT_TITLE));
}
