/*
 * Sorts the command line by its first argument into a mode, an outcome and the values that go with
 * them. Parse is the entry and the exception barrier; ParseArguments picks the mode and hands an
 * export on to ParseExport, which passes the trailing arguments one by one to ParseExportOption.
 * Refusals set the outcome but do not reset the mode, so the outcome has to be looked at before
 * the mode. Parse starts by resetting just these two, so paths and options from an earlier call on
 * the same object can remain. The component registry's trace and the file system wrapper must be
 * usable beforehand.
 */
#include "CommandLineHandler.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "Qo_Stdio.h"

namespace
{
// Compared with the result of Qo_String's Find, so it has to stay equal to what Find returns for a
// text it does not contain.
constexpr unsigned ARGUMENT_NOT_FOUND = 0xFFFFFFFFu;
// The first argument that may hold an export option (after the project
// file, the export directory and the export type).
constexpr unsigned FIRST_OPTION_INDEX = 5;

// The option names and format names listed here are spelled again in ParseExportOption and in the
// format tables below; change them together.
const char* const USAGE_TEXT =
    "\n"
    "Usage:   qev <command> <param1> <param2> ... <paramX> \n"
    "Supported commands are... \n"
    "    qev <ProjectFileNameWithPath> \n"
    "    qev <TouchGFXProjectFileNameWithPath>   (a .touchgfx file, imported as a new project) \n"
    "    qev open <ProjectDirectory> <ProjectNameWithoutExtension> \n"
    "    qev export <ProjectFileNameWithPath> [ExportDirectory] [ExportType ('BIN' or 'XML')] [Export Options] \n"
    "    qev selftest \n"
    "    qev remote [address] \n"
    "    qev --help \n"
    "\n"
    "Default values: ExportDirectory = /<ProjectDirectory>/temp \n"
    "                ExportType      = XML \n"
    "\n"
    "Export Options:\n"
    "                --image_format=XXX:  use XXX as image-format for export\n"
    "                --font_format=XXX:   use XXX as font-format for export\n"
    "                --force_header:      export headerfile, even if it was not specified\n"
    "                --force_resfile:     export resource-file, even if it was not specified\n"
    "                --export_config=XXX: use XXX as export-configuration\n"
    "                --load_extensions:   trust the project folder: load its extensions, run its scripts\n"
    "\n"
    "Image formats:  NATIVE, RAW, RLE, ZBM, RAW565, RAW4444, RAW8, AUTO \n"
    "Font formats:   NATIVE, RUNESET_A4, RUNESET_A8, AUTO \n"
    "\n";

// The codes are not consecutive (the image formats go from 4 to 6 and end with 255), so an entry's
// position in the table cannot stand in for its code.
struct FormatName_t
{
    const char* pName;
    Qo_Int32 iCode;
};

// The export configuration's format codes; the names are compared exactly,
// case included.
const FormatName_t IMAGE_FORMATS[] = {{"NATIVE", 1}, {"RAW", 2},     {"RLE", 3},     {"ZBM", 4},
                                      {"RAW565", 6}, {"RAW4444", 7}, {"RAW8", 8},    {"AUTO", 255}};
const FormatName_t FONT_FORMATS[] = {{"NATIVE", 1}, {"RUNESET_A4", 2}, {"RUNESET_A8", 3}, {"AUTO", 255}};

// Taking the array by reference lets N follow the table's length, so a new entry needs no change
// here. When no name matches, iCode is left untouched and the caller keeps its previous code.
template <unsigned N>
bool LookUpFormat(const FormatName_t (&table)[N], const Qo_String& name, Qo_Int32& iCode)
{
    for (const FormatName_t& entry : table)
    {
        if (name == Qo_String(entry.pName))
        {
            iCode = entry.iCode;
            return true;
        }
    }
    return false;
}

void LogCommandLine(const char* pPrefix, const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(pPrefix, message, "", "");
}

// The text after the option when the argument holds it anywhere.
bool FindOption(const Qo_String& argument, const char* pOption, Qo_String& value)
{
    // For "--image_format=RAW565" the option is found at 0 and is 15 characters long, so the value
    // starts at 15 and is "RAW565". An option at the very end of the argument gives an empty value
    // and still counts as found.
    const Qo_String option(pOption);
    const unsigned uiAt = argument.Find(option);
    if (uiAt == ARGUMENT_NOT_FOUND)
        return false;
    value = argument.GetSubString(uiAt + option.GetLength(), 0);
    return true;
}
} // namespace

void qev::PrintUsage()
{
    Qo_Print(USAGE_TEXT);
}

void qev::PrintUsageError()
{
    Qo_PrintError(USAGE_TEXT);
}

// Without options an export is XML, and both format codes stand at 1, which is NATIVE in the
// tables. The two "given" flags tell such a default from a NATIVE that was asked for.
qev::CommandLineHandler::CommandLineHandler()
    : m_iMode(MODE_NOT_PARSED),
      m_iExportType(EXPORT_XML),
      m_bImageFormatGiven(false),
      m_iImageFormat(1),
      m_bFontFormatGiven(false),
      m_iFontFormat(1),
      m_bForceHeader(false),
      m_bForceResourceFile(false)
{
}

qev::CommandLineHandler::~CommandLineHandler() = default;

void qev::CommandLineHandler::Parse(const Qo_String* pArguments, unsigned uiCount)
{
    // Set before parsing, so that a command line which nobody refuses ends as a normal start.
    m_iOutcome = OUTCOME_RUN;
    try
    {
        ParseArguments(pArguments, uiCount);
    }
    catch (const CGUIException& exception)
    {
        LogCommandLine("ERROR: ", Qo_String("Exception caught: ") + exception.GetDescription() + " \n");
        RefuseCommandLine();
    }
    catch (...)
    {
        LogCommandLine("ERROR: ", "Unknown exception caught\n");
        RefuseCommandLine();
    }
}

// Changes the outcome and leaves the mode alone: if an exception comes after MODE_OPEN was set,
// the mode still reads open while the outcome says usage error.
void qev::CommandLineHandler::RefuseCommandLine()
{
    PrintUsageError();
    m_iOutcome = OUTCOME_USAGE_ERROR;
}

void qev::CommandLineHandler::ParseArguments(const Qo_String* pArguments, unsigned uiCount)
{
    // Set first, so that the branches below which refuse the command line without choosing a mode
    // leave none behind.
    m_iMode = MODE_NONE;
    // The count includes the program path, so 1 means no arguments: the editor then starts with no
    // mode and the outcome OUTCOME_RUN.
    if (uiCount <= 1 || pArguments == nullptr)
        return;
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    const Qo_String& first = pArguments[1];
    if (first == Qo_String("--help") || first == Qo_String("-h"))
    {
        // Just the first argument is checked for the help options. The mode stays MODE_NONE; the
        // outcome alone ends the program.
        PrintUsage();
        m_iOutcome = OUTCOME_HELP;
    }
    else if (pFileSystem->GetFileExtension(first) == Qo_String("touchgfx"))
    {
        // Opened as File > Open opens it: going by the extension, the
        // designer's project becomes a new project of the editor.
        // A name given relative to the working folder stays that file once
        // the import has changed folders.
        pFileSystem->GetCurrentWorkingDir();
        Qo_String absolute;
        Qo_String normalised;
        // Exactly one argument is accepted, so a path with spaces that was not quoted arrives as
        // several and is refused. The extension is tested before the ".qvp" search below, so
        // "a.qvp.touchgfx" is an import.
        if (uiCount == 2 && pFileSystem->MakeAbsolutePath(first, absolute) &&
            pFileSystem->NormalizePath(absolute, normalised))
        {
            m_iMode = MODE_OPEN;
            m_ProjectDirectory = Qo_String();
            m_ProjectName = Qo_String();
            m_TouchGfxProjectFile = normalised;
        }
        else
        {
            RefuseCommandLine();
        }
    }
    else if (first.Find(Qo_String(".qvp")) != ARGUMENT_NOT_FOUND)
    {
        // The ".qvp" may stand anywhere in the argument, and this test comes before the command
        // words, so a first argument containing it is taken as a project file.
        Qo_String normalised;
        if (uiCount == 2 && pFileSystem->NormalizePath(first, normalised))
        {
            m_iMode = MODE_OPEN;
            m_ProjectDirectory = pFileSystem->GetDirectoryPart(normalised);
            m_ProjectName = pFileSystem->GetFileNameWithoutExtension(normalised);
        }
        else
        {
            RefuseCommandLine();
        }
    }
    else if (first == Qo_String("open"))
    {
        // Four elements are needed: program path, "open", directory and project name. Further ones
        // are ignored.
        if (uiCount < 4)
        {
            RefuseCommandLine();
            return;
        }
        // The directory is not checked: opening the project reports a
        // missing one.
        m_ProjectDirectory = pArguments[2];
        if (pFileSystem->NormalizePath(pArguments[2], m_ProjectDirectory))
        {
            m_iMode = MODE_OPEN;
            m_ProjectName = pArguments[3];
        }
        else
        {
            RefuseCommandLine();
        }
    }
    else if (first == Qo_String("export") && uiCount >= 3)
    {
        // An "export" without a project file has a count of 2, misses this branch and falls
        // through to the refusal at the end.
        ParseExport(pArguments, uiCount);
    }
    else if (first == Qo_String("selftest"))
    {
        m_iMode = MODE_SELF_TEST;
    }
    else if (first == Qo_String("remote"))
    {
        m_iMode = MODE_REMOTE;
        // The server listens on the loopback address unless the user names
        // another one here.
        m_RemoteAddress = uiCount >= 3 ? pArguments[2] : Qo_String();
    }
    else
    {
        RefuseCommandLine();
    }
}

void qev::CommandLineHandler::ParseExport(const Qo_String* pArguments, unsigned uiCount)
{
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    const Qo_String& projectFile = pArguments[2];
    // Checked before any member is set, so a missing project file leaves the mode at MODE_NONE.
    if (!pFileSystem->IsFile(projectFile))
    {
        // The line names the file; it tells a script more than the usage
        // would (the log's debugger sink writes it to standard error).
        LogCommandLine("ERROR: ", Qo_String("Project-file not found: ") + projectFile + ".\n");
        m_iOutcome = OUTCOME_USAGE_ERROR;
        return;
    }
    m_ProjectDirectory = pFileSystem->GetDirectoryPart(projectFile);
    m_ProjectName = pFileSystem->GetFileNameWithoutExtension(projectFile);
    // With only the project file given, a project directory of /p exports to /p/temp.
    if (uiCount == 3)
    {
        LogCommandLine("INFO: ", " Export folder does not exists or was not defined \n ");
        m_ExportDirectory = m_ProjectDirectory + pFileSystem->GetPathSeparator() + "temp";
        LogCommandLine("INFO: ", Qo_String(" Export to temp folder: ") + m_ExportDirectory + "\n");
    }
    if (uiCount >= 4)
    {
        // The temp default does not step in for a given directory that does not exist: in a fresh
        // handler the export directory then stays empty, and only the text as given is kept.
        m_GivenExportDirectory = pArguments[3];
        if (pFileSystem->IsDirectory(pArguments[3]))
            m_ExportDirectory = pArguments[3];
    }
    // Just these two spellings select the binary export; any other word at this place, "Bin"
    // included, leaves the type as it was.
    if (uiCount >= 5 && (pArguments[4] == Qo_String("bin") || pArguments[4] == Qo_String("BIN")))
        m_iExportType = EXPORT_BINARY;
    // In "qev export a.qvp out XML --force_header" the option has index 5. Directory and type must
    // therefore be written out before the first option, or the option is read as one of them.
    for (unsigned i = FIRST_OPTION_INDEX; i < uiCount; ++i)
        ParseExportOption(pArguments[i]);
    // Set last, so that an exception in the steps above does not leave a half-read export as the
    // mode.
    m_iMode = MODE_EXPORT;
}

// The tests are independent, not a chain. A single argument "--image_format=RLE --force_header"
// sets the header flag, but its format value is "RLE --force_header", which matches no name and is
// logged.
void qev::CommandLineHandler::ParseExportOption(const Qo_String& argument)
{
    Qo_String value;
    if (FindOption(argument, "--image_format=", value))
    {
        // The last option wins, even when it is wrong: RLE followed by an unknown name clears the
        // flag while the code stays at 3. The flag therefore decides whether the code was asked
        // for.
        m_bImageFormatGiven = LookUpFormat(IMAGE_FORMATS, value, m_iImageFormat);
        if (!m_bImageFormatGiven)
            LogCommandLine("ERROR: ", value + " is not a valid image-format. Ignoring argument. \n");
    }
    if (FindOption(argument, "--font_format=", value))
    {
        m_bFontFormatGiven = LookUpFormat(FONT_FORMATS, value, m_iFontFormat);
        if (!m_bFontFormatGiven)
            LogCommandLine("ERROR: ", value + " is not a valid font-format. Ignoring argument. \n");
    }
    // For the plain switches only the find counts; the value is filled in but not used.
    if (FindOption(argument, "--force_header", value))
        m_bForceHeader = true;
    if (FindOption(argument, "--force_resfile", value))
        m_bForceResourceFile = true;
    if (FindOption(argument, "--export_config=", value))
        m_ExportConfigurationName = value;
    if (FindOption(argument, "--load_extensions", value))
        m_bLoadExtensions = true;
}
