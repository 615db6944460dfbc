#ifndef QEV_SAVESETTINGSCMD_H
#define QEV_SAVESETTINGSCMD_H

#include "HideModalDialogCmd.h"

class CGUICompositeObject;

namespace qev
{

class Workspace;

// The OK of the settings window: checks the paths and the object-ID rule,
// writes every control's value back into the user settings, the open
// project's settings, the object-ID manager and the active export
// configuration, applies at once what shows, records one undo step when the
// project settings changed, and hides the window. A refused path or rule
// ends the command with a box; what was stored before stays stored and the
// window stays open. Controls are found below their tab page; a missing one
// is logged and thrown.
class SaveSettingsCmd : public HideModalDialogCmd
{
public:
    SaveSettingsCmd();
    ~SaveSettingsCmd() override;

    void Do() override;

private:
    // False when a check stopped the command.
    static bool SaveGlobalSettings(CGUICompositeObject& page);
    static bool CheckProjectPaths(CGUICompositeObject& page);
    static bool SaveObjectIDRule(CGUICompositeObject& page, Workspace& workspace);
    static void SaveProjectSettings(CGUICompositeObject& projectPage, CGUICompositeObject& exportPage,
                                    Workspace& workspace);
    static void SaveExportConfiguration(CGUICompositeObject& page, Workspace& workspace);
    static void RecordUndoStep(Workspace& workspace);
};

} // namespace qev

#endif
