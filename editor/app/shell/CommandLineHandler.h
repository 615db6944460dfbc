#ifndef COMMANDLINEHANDLER_H
#define COMMANDLINEHANDLER_H

#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// Prints the editor's usage text on standard output (asked for).
void PrintUsage();
// Prints it on standard error (the command line was wrong).
void PrintUsageError();

// Turns the editor's command line into a mode and the few values the
// application object acts on once it is built: open a project, export one
// without a window and quit, run the self test or serve the remote control.
// It parses and checks paths only. A wrong command line prints the usage
// text on standard error (a missing project file is named by a log line
// instead), and
// the program then ends without opening a window, as it does after printing
// the usage that "--help" asks for.
class CommandLineHandler
{
public:
    enum Mode_t
    {
        MODE_NOT_PARSED = 0,
        MODE_NONE = 1,
        MODE_OPEN = 2,
        MODE_EXPORT = 3,
        MODE_SELF_TEST = 4,
        MODE_REMOTE = 5
    };

    enum ExportType_t
    {
        EXPORT_XML = 0,
        EXPORT_BINARY = 1
    };

    // What the program does after the parse: start, or end at once with the
    // exit code a script expects (0 after the usage asked for, 2 after a
    // wrong command line).
    enum Outcome_t
    {
        OUTCOME_RUN = 0,
        OUTCOME_HELP = 1,
        OUTCOME_USAGE_ERROR = 2
    };

    CommandLineHandler();
    virtual ~CommandLineHandler();
    CommandLineHandler(const CommandLineHandler&) = delete;
    CommandLineHandler& operator=(const CommandLineHandler&) = delete;

    // Element 0 is the program path, element 1 the first argument. Never
    // throws: whatever goes wrong is logged and answered with the usage text,
    // and the members keep what was set before.
    void Parse(const Qo_String* pArguments, unsigned uiCount);
    bool IsExportMode() const { return m_iMode == MODE_EXPORT; }
    Qo_Int32 GetOutcome() const { return m_iOutcome; }
    // The program's exit code when it ends after the parse without starting.
    int GetOutcomeExitCode() const { return m_iOutcome == OUTCOME_USAGE_ERROR ? 2 : 0; }

    Qo_Int32 GetMode() const { return m_iMode; }
    Qo_Int32 GetExportType() const { return m_iExportType; }
    const Qo_String& GetProjectDirectory() const { return m_ProjectDirectory; }
    // The project file's name without its extension.
    const Qo_String& GetProjectName() const { return m_ProjectName; }
    // In the open mode, the TouchGFX project file (absolute) to import in
    // place of a project to open; empty otherwise.
    const Qo_String& GetTouchGfxProjectFile() const { return m_TouchGfxProjectFile; }
    const Qo_String& GetExportDirectory() const { return m_ExportDirectory; }
    // The export directory as the command line gave it, also when it was not
    // an existing directory and so left the export directory empty: the
    // export's refusal names it.
    const Qo_String& GetGivenExportDirectory() const { return m_GivenExportDirectory; }
    bool IsImageFormatGiven() const { return m_bImageFormatGiven; }
    // The export configuration's image format code (1 native ... 255 auto).
    Qo_Int32 GetImageFormat() const { return m_iImageFormat; }
    bool IsFontFormatGiven() const { return m_bFontFormatGiven; }
    Qo_Int32 GetFontFormat() const { return m_iFontFormat; }
    bool IsForceHeader() const { return m_bForceHeader; }
    bool IsForceResourceFile() const { return m_bForceResourceFile; }
    const Qo_String& GetExportConfigurationName() const { return m_ExportConfigurationName; }
    // "--load_extensions": the user trusts the project folder with running
    // the project's program code during the export.
    bool IsLoadExtensions() const { return m_bLoadExtensions; }
    // The address the remote-control server listens on; empty for the
    // loopback address.
    const Qo_String& GetRemoteAddress() const { return m_RemoteAddress; }

private:
    // The parse proper; may throw, Parse catches.
    void ParseArguments(const Qo_String* pArguments, unsigned uiCount);
    void ParseExport(const Qo_String* pArguments, unsigned uiCount);
    // Applies every export option found anywhere in the argument.
    void ParseExportOption(const Qo_String& argument);
    void RefuseCommandLine();

    Qo_Int32 m_iMode;
    Qo_Int32 m_iOutcome = OUTCOME_RUN;
    Qo_Int32 m_iExportType;
    Qo_String m_ProjectDirectory;
    Qo_String m_ProjectName;
    Qo_String m_TouchGfxProjectFile;
    Qo_String m_ExportDirectory;
    Qo_String m_GivenExportDirectory;
    bool m_bImageFormatGiven;
    Qo_Int32 m_iImageFormat;
    bool m_bFontFormatGiven;
    Qo_Int32 m_iFontFormat;
    bool m_bForceHeader;
    bool m_bForceResourceFile;
    Qo_String m_ExportConfigurationName;
    bool m_bLoadExtensions = false;
    Qo_String m_RemoteAddress;
};

} // namespace qev

#endif
