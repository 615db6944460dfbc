#ifndef STARTSIMULATIONCMD_H
#define STARTSIMULATIONCMD_H

#include "ExportResourcesCmd.h"

namespace qev
{

// The run-simulation dialog's OK: the export of ExportResourcesCmd into the
// project's "temp" folder, and when it has ended the player started on it,
// in that folder, with the project's player parameters; the editor does not
// wait for the player. The export directory the user typed stays in the
// dialog and in the project settings.
class StartSimulationCmd : public ExportResourcesCmd
{
public:
    explicit StartSimulationCmd(const Qo_Int32& dialogID);
    ~StartSimulationCmd() override;

    // Points the export at the "temp" folder, checks the dialog and finds
    // the player; false, after a message box, when the simulation cannot
    // start, with the typed path back in the dialog.
    bool Prepare() override;
    // Puts the typed path back and starts the player.
    void Finish() override;

protected:
    bool ShowsExportFolder() const override { return false; }

public:

    const Qo_String& GetTypedExportPath() const { return m_TypedExportPath; }
    const Qo_String& GetPlayerPath() const { return m_PlayerPath; }
    const Qo_String& GetPlayerParameters() const { return m_PlayerParameters; }
    const Qo_String& GetWorkingDirectory() const { return m_WorkingDirectory; }

private:
    // Step 2 on of Prepare, with the "temp" folder in the dialog.
    bool PrepareInTempFolder();

    Qo_String m_TypedExportPath;
    Qo_String m_PlayerPath;
    Qo_String m_PlayerParameters;
    Qo_String m_WorkingDirectory;
};

} // namespace qev

#endif
