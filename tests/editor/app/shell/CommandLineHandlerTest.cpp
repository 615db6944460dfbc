/*
 * Feeds command lines to the handler and compares the resulting mode, paths, options, outcome, log
 * lines and both output streams with expected values. The tests go through the fixture's Parse,
 * which puts the program name in front, replaces "$F" by the test folder and captures what is
 * printed. Parse leaves standard error in m_Errors and the log in m_Log, and both hold the latest
 * parse alone, so they have to be checked before the next call. The table tests take a new handler
 * for each row, except where reusing one handler is the point of the test.
 */
#include "CommandLineHandler.h"

#include "EditorAppTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Compared character by character, including the blank before each line end and the empty lines,
// so a change to the printed text has to be repeated here. The same text is expected on standard
// output for help and on standard error for a wrong command line.
const std::string USAGE_TEXT =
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

// A folder with the project file "demo.qvp" and the directory "out". In the
// arguments and expectations "$F" stands for the folder (no trailing
// separator).
class CommandLineHandlerTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        // The export cases depend on this file being there: the same command with "absent.qvp"
        // ends in mode 1 instead of 3.
        MakeFile("demo.qvp", "<project/>");
        // "$F/out" is the export directory that exists. "$F/absent" must never be created here,
        // since other cases count on it being missing.
        MakeFolder("out");
    }

    // Replaces each "$F", searching from the start again after every replacement; this ends
    // because the folder's path does not itself contain "$F". With the folder /tmp/t, "$F/out"
    // becomes "/tmp/t/out", and a text without "$F" comes back unchanged.
    std::string Expand(std::string text) const
    {
        for (size_t at = text.find("$F"); at != std::string::npos; at = text.find("$F"))
            text.replace(at, 2, m_Dir.string());
        return text;
    }

    // Parses "qev" followed by the arguments; returns what went to standard
    // output, and keeps what went to standard error.
    std::string Parse(qev::CommandLineHandler& handler, const std::vector<std::string>& arguments)
    {
        // The program name takes the first place, so positions count from it: in "qev export file
        // directory type option" the type is the fifth argument and the first option the sixth.
        std::vector<Qo_String> argv{Utf8Text("/usr/bin/qev")};
        for (const std::string& argument : arguments)
            argv.push_back(Utf8Text(Expand(argument)));
        // Drops lines logged during the set-up or by an earlier parse, so that the log can be
        // compared as a whole.
        m_Log.lines.clear();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The array lives only until this function returns, while the tests call the handler's
        // getters after that.
        handler.Parse(argv.data(), static_cast<unsigned>(argv.size()));
        // Both captures have to be ended before the next Parse, because Google Test allows one
        // running capture per stream.
        m_Errors = ::testing::internal::GetCapturedStderr();
        return ::testing::internal::GetCapturedStdout();
    }

    // Standard error of the latest Parse, replaced by each call.
    std::string m_Errors;

    // Prepares expected log lines for comparison with m_Log.lines, keeping their order and number.
    std::vector<std::string> Expanded(const std::vector<std::string>& lines) const
    {
        std::vector<std::string> result;
        for (const std::string& line : lines)
            result.push_back(Expand(line));
        return result;
    }
};

TEST_F(CommandLineHandlerTest, StartsUnparsedWithTheDefaults)
{
    const qev::CommandLineHandler handler;
    EXPECT_EQ(handler.GetMode(), qev::CommandLineHandler::MODE_NOT_PARSED);
    EXPECT_EQ(handler.GetExportType(), qev::CommandLineHandler::EXPORT_XML);
    EXPECT_FALSE(handler.IsImageFormatGiven());
    // The format getters return 1 although no format was given, so the code alone does not tell a
    // default from a choice; the flag does.
    EXPECT_EQ(handler.GetImageFormat(), 1);
    EXPECT_FALSE(handler.IsFontFormatGiven());
    EXPECT_EQ(handler.GetFontFormat(), 1);
    EXPECT_FALSE(handler.IsExportMode());
}

// Each row states the whole expected result of one command line, so a field that should stay empty
// is checked as well as one that should be set.
TEST_F(CommandLineHandlerTest, ModesDirectoriesAndUsage)
{
    // What the program does after the parse: 0 starts it, 1 ends it after the
    // usage asked for, 2 ends it after a wrong command line.
    enum Output
    {
        NONE,
        // The usage goes to standard output and the exit code is 0.
        HELP,
        // The usage goes to standard error, standard output stays empty and the exit code is 2.
        USAGE_ERROR,
        // Counts as a usage error with exit code 2, but prints no usage: the log line is the only
        // message.
        MISSING_PROJECT
    };
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        // In these rows 1 is no mode, 2 open, 3 export, 4 selftest and 5 remote.
        int mode;
        // This and exportDirectory may contain "$F", which is expanded before the comparison; the
        // project name is compared as it stands.
        std::string directory;
        std::string project;
        std::string exportDirectory;
        Output output;
        std::vector<std::string> log;
    };
    // The three exports of demo.qvp differ in the directory. Without one, the result is "$F/temp"
    // and two log lines; with "$F/out" it is that directory; with "$F/absent" the mode is still 3,
    // but the export directory is empty and nothing is logged.
    const Case cases[] = {
        {"no arguments", {}, 1, "", "", "", NONE, {}},
        {"--help", {"--help"}, 1, "", "", "", HELP, {}},
        {"-h and more", {"-h", "x"}, 1, "", "", "", HELP, {}},
        {"a project file", {"/p/demo.qvp"}, 2, "/p", "demo", "", NONE, {}},
        {"a project file is normalised", {"/p/./x/../demo.qvp"}, 2, "/p", "demo", "", NONE, {}},
        {"a project file is not checked", {"$F/absent.qvp"}, 2, "$F", "absent", "", NONE, {}},
        {"a project file and more", {"/p/demo.qvp", "x"}, 1, "", "", "", USAGE_ERROR, {}},
        {"open with a directory only", {"open", "/p"}, 1, "", "", "", USAGE_ERROR, {}},
        {"open", {"open", "/p/q/..", "demo", "ignored"}, 2, "/p", "demo", "", NONE, {}},
        {"export alone", {"export"}, 1, "", "", "", USAGE_ERROR, {}},
        {"export of a missing project file",
         {"export", "$F/absent.qvp"},
         1,
         "",
         "",
         "",
         MISSING_PROJECT,
         {"ERROR: Project-file not found: $F/absent.qvp.\n"}},
        {"export into the temp folder",
         {"export", "$F/demo.qvp"},
         3,
         "$F",
         "demo",
         "$F/temp",
         NONE,
         {"INFO:  Export folder does not exists or was not defined \n ", "INFO:  Export to temp folder: $F/temp\n"}},
        {"export into an existing directory", {"export", "$F/demo.qvp", "$F/out"}, 3, "$F", "demo", "$F/out", NONE, {}},
        {"export into a missing directory", {"export", "$F/demo.qvp", "$F/absent"}, 3, "$F", "demo", "", NONE, {}},
        {"selftest ignores the rest", {"selftest", "a", "b"}, 4, "", "", "", NONE, {}},
        {"remote", {"remote"}, 5, "", "", "", NONE, {}},
        {"commands are case-sensitive", {"Remote"}, 1, "", "", "", USAGE_ERROR, {}},
        {"an unknown command", {"bogus"}, 1, "", "", "", USAGE_ERROR, {}},
    };
    for (const Case& c : cases)
    {
        // A new handler per row, so nothing set by one command line can make a later row pass.
        qev::CommandLineHandler handler;
        const std::string output = Parse(handler, c.arguments);
        EXPECT_EQ(handler.GetMode(), c.mode) << c.name;
        EXPECT_EQ(handler.IsExportMode(), c.mode == 3) << c.name;
        EXPECT_EQ(ToUtf8(handler.GetProjectDirectory()), Expand(c.directory)) << c.name;
        EXPECT_EQ(ToUtf8(handler.GetProjectName()), c.project) << c.name;
        EXPECT_EQ(ToUtf8(handler.GetExportDirectory()), Expand(c.exportDirectory)) << c.name;
        EXPECT_EQ(output, c.output == HELP ? USAGE_TEXT : std::string()) << c.name;
        // A missing project file gives an empty string here, unlike the other failures.
        const std::string errors = c.output == USAGE_ERROR ? USAGE_TEXT : std::string();
        EXPECT_EQ(m_Errors, errors) << c.name;
        // The mode cannot replace the outcome: no arguments, "--help" and "bogus" all give mode 1,
        // but the outcomes are run, help and usage error. A missing project file falls into the
        // last branch together with the wrong command lines.
        const int outcome = c.output == NONE ? qev::CommandLineHandler::OUTCOME_RUN
                            : c.output == HELP ? qev::CommandLineHandler::OUTCOME_HELP
                                               : qev::CommandLineHandler::OUTCOME_USAGE_ERROR;
        EXPECT_EQ(handler.GetOutcome(), outcome) << c.name;
        EXPECT_EQ(handler.GetOutcomeExitCode(), c.output == NONE || c.output == HELP ? 0 : 2) << c.name;
        EXPECT_EQ(m_Log.lines, Expanded(c.log)) << c.name;
    }
}

// A TouchGFX project file is opened as File > Open opens it, by its
// extension: the mode is the open mode with the file to import, no project.
TEST_F(CommandLineHandlerTest, ATouchGfxProjectFileIsOpenedByItsExtension)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        int mode;
        std::string file;
        // A refused command line leaves mode 1 and an empty file, and prints the usage on standard
        // error.
        bool bRefused;
    };
    // The path is made absolute and normalised without looking for the file:
    // "/d/x/../app.touchgfx" gives "/d/app.touchgfx", and "app.touchgfx" gives a path in the
    // working folder. The extension has to match in case, so "app.TouchGFX" is refused.
    const Case cases[] = {
        {"the project file", {"/d/app.touchgfx"}, 2, "/d/app.touchgfx", false},
        {"normalised", {"/d/x/../app.touchgfx"}, 2, "/d/app.touchgfx", false},
        {"relative to the working folder", {"app.touchgfx"}, 2, "$F/app.touchgfx", false},
        {"not checked", {"$F/absent.touchgfx"}, 2, "$F/absent.touchgfx", false},
        {"and more", {"/d/app.touchgfx", "x"}, 1, "", true},
        {"another case of the extension", {"/d/app.TouchGFX"}, 1, "", true},
    };
    // The working folder belongs to the whole process. It is moved to the test folder for the
    // relative row and remembered here so that it can be put back.
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(m_Dir);
    for (const Case& c : cases)
    {
        qev::CommandLineHandler handler;
        Parse(handler, c.arguments);
        EXPECT_EQ(handler.GetMode(), c.mode) << c.name;
        EXPECT_EQ(ToUtf8(handler.GetTouchGfxProjectFile()), Expand(c.file)) << c.name;
        // Mode 2 therefore does not imply a project: for a file to import, the directory and the
        // name are both empty, and the file getter tells the two kinds of opening apart.
        EXPECT_TRUE(handler.GetProjectDirectory().IsEmpty()) << c.name;
        EXPECT_TRUE(handler.GetProjectName().IsEmpty()) << c.name;
        EXPECT_EQ(m_Errors, c.bRefused ? USAGE_TEXT : std::string()) << c.name;
    }
    // Without this, later tests would run in this test's folder. The loop uses no fatal
    // assertions, so a failed check does not skip the line.
    std::filesystem::current_path(working);
}

// Each row is appended to a fixed export command with an existing directory. The first element of
// "rest" is therefore the type, and options are read from the second element on.
TEST_F(CommandLineHandlerTest, ExportTypeAndOptions)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rest; // after "export $F/demo.qvp $F/out"
        int exportType;
        // The flag and the code are separate results: an invalid format after a valid one clears
        // the flag but leaves the earlier code.
        bool imageGiven;
        int image;
        bool fontGiven;
        int font;
        bool header;
        bool resourceFile;
        std::string configuration;
        std::vector<std::string> log;
    };
    // When an option is repeated the last one counts, so the seven image formats end with RAW8 and
    // code 8. RLE followed by PNG leaves code 3 with the flag false. In
    // "--image_format=RLE--force_header" the value is "RLE--force_header", which is refused, yet
    // the header option is still found in the same argument.
    const Case cases[] = {
        {"no type", {}, 0, false, 1, false, 1, false, false, "", {}},
        {"BIN", {"BIN"}, 1, false, 1, false, 1, false, false, "", {}},
        {"bin", {"bin"}, 1, false, 1, false, 1, false, false, "", {}},
        {"XML", {"XML"}, 0, false, 1, false, 1, false, false, "", {}},
        {"another type is XML", {"Bin"}, 0, false, 1, false, 1, false, false, "", {}},
        {"options before the sixth argument are the type", {"--force_header"}, 0, false, 1, false, 1, false, false,
         "", {}},
        {"every image format",
         {"XML", "--image_format=NATIVE", "--image_format=RAW", "--image_format=RLE", "--image_format=ZBM",
          "--image_format=RAW565", "--image_format=RAW4444", "--image_format=RAW8"},
         0, true, 8, false, 1, false, false, "", {}},
        {"auto image format", {"XML", "--image_format=AUTO"}, 0, true, 255, false, 1, false, false, "", {}},
        {"a lower-case image format",
         {"XML", "--image_format=raw"},
         0, false, 1, false, 1, false, false, "",
         {"ERROR: raw is not a valid image-format. Ignoring argument. \n"}},
        {"a later invalid format clears the given flag and keeps the code",
         {"XML", "--image_format=RLE", "--image_format=PNG"},
         0, false, 3, false, 1, false, false, "",
         {"ERROR: PNG is not a valid image-format. Ignoring argument. \n"}},
        {"font formats",
         {"XML", "--font_format=RUNESET_A4", "--font_format=RUNESET_A8"},
         0, false, 1, true, 3, false, false, "", {}},
        {"auto and native font formats", {"XML", "--font_format=NATIVE", "--font_format=AUTO"}, 0, false, 1, true,
         255, false, false, "", {}},
        {"a lower-case font format",
         {"XML", "--font_format=auto"},
         0, false, 1, false, 1, false, false, "",
         {"ERROR: auto is not a valid font-format. Ignoring argument. \n"}},
        {"an option's value runs to the end of its argument",
         {"BIN", "--image_format=RLE--force_header"},
         1, false, 1, false, 1, true, false, "",
         {"ERROR: RLE--force_header is not a valid image-format. Ignoring argument. \n"}},
        {"an option anywhere in its argument", {"XML", "x--force_header", "y--force_resfile"}, 0, false, 1, false, 1,
         true, true, "", {}},
        {"export configuration", {"XML", "--export_config=Release", "--export_config=Debug build"}, 0, false, 1,
         false, 1, false, false, "Debug build", {}},
    };
    for (const Case& c : cases)
    {
        qev::CommandLineHandler handler;
        // The directory exists, so the parse logs nothing about it and the expected log holds only
        // messages about options.
        std::vector<std::string> arguments{"export", "$F/demo.qvp", "$F/out"};
        arguments.insert(arguments.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(Parse(handler, arguments), "") << c.name;
        // A refused format is logged and ignored; it does not stop the export.
        EXPECT_EQ(handler.GetMode(), 3) << c.name;
        EXPECT_EQ(handler.GetExportType(), c.exportType) << c.name;
        EXPECT_EQ(handler.IsImageFormatGiven(), c.imageGiven) << c.name;
        EXPECT_EQ(handler.GetImageFormat(), c.image) << c.name;
        EXPECT_EQ(handler.IsFontFormatGiven(), c.fontGiven) << c.name;
        EXPECT_EQ(handler.GetFontFormat(), c.font) << c.name;
        EXPECT_EQ(handler.IsForceHeader(), c.header) << c.name;
        EXPECT_EQ(handler.IsForceResourceFile(), c.resourceFile) << c.name;
        EXPECT_EQ(ToUtf8(handler.GetExportConfigurationName()), c.configuration) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
    }
}

TEST_F(CommandLineHandlerTest, OnlyTheExtensionsOptionTrustsTheProjectFolder)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        bool trusted;
    };
    // The first row also has an option in the sixth place, which shows that another option there
    // does not set the flag.
    const Case cases[] = {
        {"without it", {"export", "$F/demo.qvp", "$F/out", "XML", "--force_header"}, false},
        {"with it", {"export", "$F/demo.qvp", "$F/out", "XML", "--load_extensions"}, true},
    };
    for (const Case& c : cases)
    {
        qev::CommandLineHandler handler;
        EXPECT_EQ(Parse(handler, c.arguments), "") << c.name;
        EXPECT_EQ(handler.IsLoadExtensions(), c.trusted) << c.name;
    }
}

TEST_F(CommandLineHandlerTest, AMissingExportDirectoryStaysEmptyAndTheTypeStillCounts)
{
    qev::CommandLineHandler handler;
    // The missing directory still takes up its place: BIN is read as the type and the option after
    // it as an option.
    EXPECT_EQ(Parse(handler, {"export", "$F/demo.qvp", "$F/absent", "BIN", "--force_resfile"}), "");
    EXPECT_EQ(handler.GetMode(), 3);
    EXPECT_EQ(ToUtf8(handler.GetExportDirectory()), "");
    // The refusal of the export names the directory given.
    EXPECT_EQ(ToUtf8(handler.GetGivenExportDirectory()), Expand("$F/absent"));
    EXPECT_EQ(handler.GetExportType(), qev::CommandLineHandler::EXPORT_BINARY);
    EXPECT_TRUE(handler.IsForceResourceFile());
    // Nothing is logged when a given directory is missing, whereas leaving the directory out logs
    // two lines.
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CommandLineHandlerTest, PrintUsageWritesTheUsageText)
{
    ::testing::internal::CaptureStdout();
    // Called directly, the function writes to standard output, as for "--help".
    qev::PrintUsage();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), USAGE_TEXT);
}

TEST_F(CommandLineHandlerTest, ParsingAgainStartsFromNoMode)
{
    qev::CommandLineHandler handler;
    Parse(handler, {"remote"});
    // Fatal, because the check for mode 1 below proves a reset only if the mode was something else
    // before.
    ASSERT_EQ(handler.GetMode(), 5);
    // Usage text: the mode is "none" again, not the earlier one.
    EXPECT_EQ(Parse(handler, {"bogus"}), "");
    EXPECT_EQ(m_Errors, USAGE_TEXT);
    EXPECT_EQ(handler.GetMode(), 1);
    EXPECT_EQ(handler.GetOutcome(), qev::CommandLineHandler::OUTCOME_USAGE_ERROR);
    // And the outcome is the new parse's.
    Parse(handler, {"remote"});
    EXPECT_EQ(handler.GetOutcome(), qev::CommandLineHandler::OUTCOME_RUN);
}

TEST_F(CommandLineHandlerTest, TheArgumentAfterRemoteNamesTheAddressToListenOn)
{
    struct Case
    {
        std::vector<std::string> arguments;
        // The text expected exactly as it was typed; arguments after it are ignored.
        std::string address;
    };
    // Parsed one after the other with one handler: each parse sets it anew.
    const Case cases[] = {
        {{"remote"}, ""},
        {{"remote", "0.0.0.0"}, "0.0.0.0"},
        {{"remote"}, ""},
        {{"remote", "192.168.1.5", "ignored"}, "192.168.1.5"},
    };
    qev::CommandLineHandler handler;
    for (const Case& c : cases)
    {
        EXPECT_EQ(Parse(handler, c.arguments), "") << c.address;
        EXPECT_EQ(handler.GetMode(), qev::CommandLineHandler::MODE_REMOTE) << c.address;
        EXPECT_EQ(ToUtf8(handler.GetRemoteAddress()), c.address);
    }
}

} // namespace
