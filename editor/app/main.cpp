// The editor program: sets up the log, reads the command line, creates the
// back ends (window-less ones for the command-line export), builds the
// application object, runs the main loop until a quit ends it and tears
// everything down in a fixed order. It exits with 1 when an error ended the
// run or the command-line export failed, else 0; a command line that only
// asked for the usage ends at once with 0, a wrong one with 2, and neither
// opens a window.
#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "CommandLineHandler.h"
#include "MyGUI.h"
#include "NStartup.h"
#include "Qo_Termination.h"
#include "Qo_String.h"
#include "UserSettings.h"
#include "UserSettingsWin.h"

#include <vector>

namespace
{
void LogUnrecoverableError()
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
        "ERROR: ",
        "An unrecoverable error has occurred. QEV will perform a clean shutdown. See the .log file for further "
        "details. \n",
        "", "");
}
} // namespace

int main(int argc, char** argv)
{
    // A kill or a closed terminal is the main window's close, before the
    // window environment could take these signals for a plain quit.
    Qo_InstallTerminationRequests();
    CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace();
    // Relative: the log lies in the working directory and each run starts it
    // anew.
    pTrace->AddFileTrace(Qo_String("QEV.log"));
    pTrace->AddDebuggerTrace();

    NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
    services.pCreateUserSettings = &qev::UserSettingsWin::CreateInstance;

    bool bFailed = false;
    bool bEndsAfterParse = false;
    int iParseExitCode = 0;
    try
    {
        qev::CommandLineHandler handler;
        try
        {
            // The arguments arrive as UTF-8; element 0 is the program.
            std::vector<Qo_String> arguments;
            for (int i = 0; i < argc; ++i)
                arguments.emplace_back(argv[i], 0, Qo_String::ENCODING_UTF8);
            // The usage text and the log lines reach the console the editor
            // was started from.
            pTrace->AddStdOutTrace();
            handler.Parse(arguments.data(), static_cast<unsigned>(arguments.size()));
            bEndsAfterParse = handler.GetOutcome() != qev::CommandLineHandler::OUTCOME_RUN;
            iParseExitCode = handler.GetOutcomeExitCode();
        }
        catch (...)
        {
            LogUnrecoverableError();
            bFailed = true;
        }
        if (!bFailed && !bEndsAfterParse)
        {
            if (handler.IsExportMode())
            {
                services.uiMainWindowWidth = 0;
                services.uiMainWindowHeight = 0;
                NStartup::InitConsole();
            }
            else
            {
                NStartup::ConstructWrapperClasses();
            }
            qev::MyGUI gui(0.0f, 0.0f, static_cast<float>(services.uiMainWindowWidth),
                           static_cast<float>(services.uiMainWindowHeight), 1, &handler);
            gui.Run();
            bFailed = gui.GetExitCode() != 0;
        }
    }
    catch (...)
    {
        LogUnrecoverableError();
        bFailed = true;
    }

    // Always reached, in this order: settings, input, sound, fonts, graphics,
    // window environment.
    qev::UserSettings::DeleteInstance();
    NStartup::DeleteWrapperClasses();
    if (bFailed)
        return 1;
    return bEndsAfterParse ? iParseExitCode : 0;
}
