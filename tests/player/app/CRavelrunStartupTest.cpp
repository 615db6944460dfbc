/*
 * Runs the complete player inside the test process through RunProgram and checks its exit code,
 * log, output files and shutdown. RunProgram returns after everything has been torn down, so a
 * probe command is queued beforehand and copies the state of the live objects from within the main
 * loop. The configuration has to be written before Run, since the player reads it from the
 * temporary working folder. The registry, its command handler, resource handler and profiler
 * outlast a run, so tests put back what they changed there.
 */
#include "CGUI.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUICompositeObject.h"
#include "CGUIProfiler.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrap.h"
#include "CGfxWrapPexl.h"
#include "CRavelrunStartup.h"
#include "DecodedImage.h"
#include "ExportedFiles.h"
#include "LogCapture.h"
#include "PlayerConfigText.h"
#include "PlayerRunSupport.h"
#include "ResourcePackBytes.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Logged when an exception ended the run. Tests look for it to tell that ending from an ordinary
// failure, which returns 1 without this line.
const char* const BOX_LINE = "ERROR: Ravelrun encountered a problem: Ravelrun performed a clean shutdown after an "
                             "exception was caught. \nPlease check Ravelrun.log for further details on the problem.\n";

// Runs a piece of the test inside the main loop.
class ProbeCmd : public CGUICommand
{
public:
    // Takes any callable, so a test can put its own code into the player's command queue.
    explicit ProbeCmd(std::function<void()> probe) : CGUICommand(0, 0, true), m_Probe(std::move(probe)) {}
    void Do() override { m_Probe(); }

private:
    std::function<void()> m_Probe;
};

// What the probe saw of the running player.
struct RunningState
{
    // Tells a probe that ran from one that did not. Without it the defaults below could pass for
    // findings, so tests assert it first.
    bool bRan = false;
    float fRootWidth = 0.0f;
    // The start dialog under the root.
    Qo_UInt32 uiRootChildren = 0;
    ObjectHandle_t firstChildID = 0;
    float fRootHeight = 0.0f;
    Qo_UInt32 uiWindowWidth = 0;
    Qo_UInt32 uiWindowHeight = 0;
    std::vector<Qo_UInt32> layerIDs;
    // A copy whose buffer pointers come from an environment that is gone when the test looks at
    // them. They are good for a comparison with null, not for reading.
    LayerInfo_t defaultLayer;
    std::string gfxName;
    bool bHasFntWrap = false;
    bool bHasSndWrap = false;
    bool bHasInputMedia = false;
    bool bProfiling = false;
    bool bProfilerBox = false;
};

// The whole player run in this process, in a working folder of its own,
// with the test clock, so that waits of the main loop take no time.
class CRavelrunStartupTest : public ::testing::Test
{
protected:
    // The observer is a fixture member while the trace belongs to the registry, so TearDown has to
    // remove it.
    void SetUp() override { Registry()->GetTrace()->AddObserver(&log); }
    void TearDown() override
    {
        // The GUI root sets the configured resource path for the process.
        Registry()->GetResourceFileHandler()->SetResourcePath(Qo_String());
        Registry()->GetTrace()->RemoveObserver(&log);
    }

    // A configuration whose project is a start dialog in the working folder
    // and nothing else, in XML.
    PlayerConfig Runnable()
    {
        // Writes the dialog file at once but returns the configuration unwritten, so the caller
        // can change it and then store it as RavelrunConfig.xml or in a pack.
        CGUICompositeObject dialog(nullptr, 0, 0, 40, 30, 100);
        folder.Write("Start.xml", DialogFileText(dialog));
        return StartDialogOnlyConfig();
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }

    // Blocks until the player has ended and returns its exit code. Runs that reach the main loop
    // need --quitafter among the arguments to come back.
    int Run(const std::vector<std::string>& arguments)
    {
        return NRavelrun::CRavelrunStartup::RunProgram(PlayerArguments(arguments));
    }

    // Queues a probe that the first main-loop turn runs.
    void ProbeRunningPlayer()
    {
        // The probe captures the fixture and writes into state, which outlives the run. It must be
        // queued before Run, as nothing of the test executes while the loop is running.
        NSmartPtr::SharedPtr<CGUICommand> pProbe(new ProbeCmd([this] {
            CGUIComponentRegistry* pRegistry = Registry();
            state.bRan = true;
            state.fRootWidth = CGUI::GetInstance()->GetWidth();
            state.uiRootChildren = CGUI::GetInstance()->GetChildCount();
            // A root without a child is a possible finding, so the first child is asked for only
            // when there is one.
            if (state.uiRootChildren != 0)
                state.firstChildID = CGUI::GetInstance()->GetChild(0)->GetObjectID();
            state.fRootHeight = CGUI::GetInstance()->GetHeight();
            CGfxEnv* pEnv = pRegistry->GetGfxEnv();
            state.uiWindowWidth = pEnv->GetWindowWidth();
            state.uiWindowHeight = pEnv->GetWindowHeight();
            LayerInfo_t layer;
            // The index runs until the environment reports that it has no such layer, which gives
            // the IDs in the environment's own order.
            for (Qo_UInt32 i = 0; pEnv->GetLayerInfoByIndex(i, layer); ++i)
                state.layerIDs.push_back(layer.uiLayerID);
            // This call takes a layer ID, not an index; 0 is the default layer.
            pEnv->GetLayerInfo(0, state.defaultLayer);
            state.gfxName = ToUtf8(pRegistry->GetGfxWrap()->GetName());
            state.bHasFntWrap = pRegistry->HasFntWrap();
            state.bHasSndWrap = pRegistry->HasSndWrap();
            state.bHasInputMedia = pRegistry->HasInputMedia();
            state.bProfiling = pRegistry->GetProfiler()->IsProfiling();
            state.bProfilerBox = pRegistry->GetProfiler()->GetSwitch(CGUIProfiler::SHOW_BOX);
        }));
        Registry()->GetCommandHandler()->Execute(pProbe);
    }

    // Called after a run of any outcome. In tests that run the player several times it also shows
    // that the next run starts without leftovers.
    void ExpectEverythingShutDown()
    {
        EXPECT_FALSE(Registry()->HasInputMedia());
        EXPECT_FALSE(Registry()->HasSndWrap());
        EXPECT_FALSE(Registry()->HasFntWrap());
        EXPECT_FALSE(Registry()->HasGfxWrap());
        EXPECT_FALSE(Registry()->HasGfxEnv());
        EXPECT_FALSE(Registry()->HasImageLoader());
        EXPECT_EQ(CGUI::GetInstance(), nullptr);
    }

    // Index of the first log line that is the given one, or -1.
    int Find(const std::string& line) const
    {
        // Returns the position rather than a flag, so tests can check the order of lines as well
        // as their presence.
        const auto it = std::find(log.lines.begin(), log.lines.end(), line);
        return it == log.lines.end() ? -1 : static_cast<int>(it - log.lines.begin());
    }

    TempWorkingFolder folder;
    // Starts at 1000 ms, the base for the time checked in TheQuitComesAfterItsDelay.
    Qo_TestClock clock{1000};
    LogCapture log;
    RunningState state;
};

// A window environment that keeps the titles it is given.
class TitleRecordingEnv : public CGfxEnvWin
{
public:
    TitleRecordingEnv() : CGfxEnvWin(1, 0x2000000u, 64, 48, 1, false, "Ravelrun") {}
    // Records the title and passes it on, so the window environment still behaves as usual.
    void SetWindowTitle(const Qo_String& title) override
    {
        titles.push_back(ToUtf8(title));
        CGfxEnvWin::SetWindowTitle(title);
    }
    std::vector<std::string> titles;
};
} // namespace

TEST_F(CRavelrunStartupTest, WithoutAConfigurationFileThePlayerEndsBeforeAnyWindow)
{
    EXPECT_EQ(Run({}), 1);
    EXPECT_GE(Find("ERROR: Configurator::LoadConfiguration: Could not open file \"RavelrunConfig.xml\".\n"), 0);
    // A missing file is an ordinary failure and not an exception, so the closing message stays
    // away.
    EXPECT_EQ(Find(BOX_LINE), -1);
    // The same line has to reach the log file in the working folder, not just the observers of the
    // trace.
    const std::string file = folder.Read("Ravelrun.log");
    EXPECT_NE(file.find("ERROR: Configurator::LoadConfiguration: Could not open file \"RavelrunConfig.xml\".\n"),
              std::string::npos);
    ExpectEverythingShutDown();
}

TEST_F(CRavelrunStartupTest, HelpAndUnknownOptionsEndAfterTheUsageText)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int exitCode;
    };
    // Help wins over the options after it: in the last case the missing file is not even tried and
    // the exit code is 0. An unknown option shows the same text but ends with 1.
    const Case cases[] = {{{"--help"}, 0}, {{"--unknown"}, 1}, {{"--help", "--config", "missing.xml"}, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.front());
        log.lines.clear();
        EXPECT_EQ(Run(c.arguments), c.exitCode);
        EXPECT_EQ(log.lines.front(), "INFO: Usage:  Ravelrun [options]\n");
        // No configuration is read.
        for (const std::string& line : log.lines)
            EXPECT_EQ(line.find("Configurator"), std::string::npos) << line;
        ExpectEverythingShutDown();
    }
}

TEST_F(CRavelrunStartupTest, ARefusedConfigurationEndsInTheMessageAndTheShutDown)
{
    PlayerConfig config;
    config.version = 7;
    folder.Write("RavelrunConfig.xml", PlayerConfigText(config));
    EXPECT_EQ(Run({}), 1);
    // The four lines have to follow one another directly: the cause, the place in the file, the
    // catch in the loader, then the closing message. If the first is at index 5, the others are at
    // 6, 7 and 8.
    const int version = Find("ERROR: Configurator::LoadConfiguration: Invalid file version 7.\n");
    const int exception = Find("ERROR: Problem encountered while streaming file RavelrunConfig.xml (Line 2) \n");
    const int caught =
        Find("ERROR: Configurator::LoadConfiguration: Caught an exception while reading the configuration file.\n");
    const int box = Find(BOX_LINE);
    // An assertion, because offsets from a missing line would mean nothing: -1 + 1 is 0, a valid
    // index.
    ASSERT_GE(version, 0);
    EXPECT_EQ(exception, version + 1);
    EXPECT_EQ(caught, version + 2);
    EXPECT_EQ(box, version + 3);
    EXPECT_NE(folder.Read("Ravelrun.log").find(BOX_LINE), std::string::npos);
    ExpectEverythingShutDown();
}

TEST_F(CRavelrunStartupTest, AScreenSideThePlayerCannotMakeFailsBeforeTheWindow)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* line;
    };
    // The option replaces one side and the other comes from the configuration, 800 x 480. A
    // negative number is kept as such and reported as -5, not turned into a huge unsigned size.
    const Case cases[] = {
        {{"--screenwidth", "0"}, "Invalid screen size 0 x 480.\n"},
        {{"--screenheight", "16385"}, "Invalid screen size 800 x 16385.\n"},
        {{"--screenwidth", "-5"}, "Invalid screen size -5 x 480.\n"},
    };
    // One file serves all cases, since a run does not change it.
    folder.Write("RavelrunConfig.xml", PlayerConfigText(PlayerConfig()));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        log.lines.clear();
        EXPECT_EQ(Run(c.arguments), 1);
        const int error = Find(std::string("ERROR: NRavelrun::CRavelrunStartup::CreatePlatformObjects: ") + c.line);
        ASSERT_GE(error, 0);
        // The closing message directly behind the error shows that the size check ended the start
        // with an exception.
        EXPECT_EQ(Find(BOX_LINE), error + 1);
        ExpectEverythingShutDown();
    }
}

TEST_F(CRavelrunStartupTest, TheCommandLineSizeWinsAndConfiguredLayersAreAddedOnce)
{
    PlayerConfig config = Runnable();
    // The entry with ID 0 collides with the default layer, and ID 5 appears twice. Neither makes
    // another layer: the IDs found are 0, 5 and 3, in the order of their first appearance.
    config.layers = {{0, 800, 800, 480, 0x2000000u, 1},
                     {5, 100, 104, 50, 0x2000000u, 2},
                     {3, 10, 10, 20, 0x4000000u, 1},
                     {5, 30, 30, 30, 0x2000000u, 1}};
    folder.Write("RavelrunConfig.xml", PlayerConfigText(config));
    ProbeRunningPlayer();
    // A delay of 0 ends the loop as early as possible, yet the probe still runs because it was
    // queued before the start.
    EXPECT_EQ(Run({"--screenwidth", "320", "--screenheight", "240", "--quitafter", "0"}), 0);
    ASSERT_TRUE(state.bRan);
    EXPECT_EQ(state.uiRootChildren, 1u);
    EXPECT_EQ(state.firstChildID, 100);
    EXPECT_EQ(state.fRootWidth, 320.0f);
    EXPECT_EQ(state.fRootHeight, 240.0f);
    EXPECT_EQ(state.uiWindowWidth, 320u);
    EXPECT_EQ(state.uiWindowHeight, 240u);
    EXPECT_EQ(state.layerIDs, (std::vector<Qo_UInt32>{0, 5, 3}));
    EXPECT_TRUE(state.defaultLayer.bIsDefault);
    // The default layer has the size from the command line, although the configuration names 800 x
    // 480 for ID 0.
    EXPECT_EQ(state.defaultLayer.uiWidth, 320u);
    EXPECT_EQ(state.defaultLayer.uiHeight, 240u);
    EXPECT_EQ(state.defaultLayer.uiColorFormat, 0x2000000u);
    EXPECT_NE(state.defaultLayer.apBuffers[0], nullptr);
    EXPECT_EQ(state.gfxName, "Pexl");
    EXPECT_TRUE(state.bHasFntWrap);
    EXPECT_TRUE(state.bHasSndWrap);
    EXPECT_TRUE(state.bHasInputMedia);
    EXPECT_FALSE(state.bProfiling);
    // Covers the whole run, so an error during the shutdown would fail the test too.
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find("ERROR: "), std::string::npos) << line;
    ExpectEverythingShutDown();
}

TEST_F(CRavelrunStartupTest, TheWholeProjectCanComeFromAPackedResourceFile)
{
    PlayerConfig config = Runnable();
    PackLayout pack;
    // The configuration goes into the pack alone and is not written to the folder. The dialog is
    // read back from the file that Runnable has just made.
    pack.entries = {{"RavelrunConfig.xml", PlayerConfigText(config)}, {"Start.xml", folder.Read("Start.xml")}};
    // With the file gone from the disk, the dialog found by the probe can only come from the pack.
    std::filesystem::remove(folder.PathOf("Start.xml"));
    folder.Write("Resources.dat", PackBytes(pack));
    ProbeRunningPlayer();
    EXPECT_EQ(Run({"--resourcefile", "Resources.dat", "--quitafter", "0"}), 0);
    ASSERT_TRUE(state.bRan);
    EXPECT_EQ(state.uiRootChildren, 1u);
    EXPECT_EQ(state.firstChildID, 100);
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find("ERROR: "), std::string::npos) << line;
    // The resource handler outlasts the run. Its content is released and the search order set to
    // disk first, so later tests find their own files.
    Registry()->GetResourceFileHandler()->ReleaseAll();
    Registry()->GetResourceFileHandler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_DISK_FIRST;
}

TEST_F(CRavelrunStartupTest, TheScreenshotIsTakenAfterTheLoopAsPngOrBmp)
{
    struct Case
    {
        const char* file;
        bool bPNG;
    };
    // The suffix chooses the format: .png gives a PNG and the other two give a BMP, including the
    // unfamiliar .shot.
    const Case cases[] = {{"gui.png", true}, {"gui.bmp", false}, {"gui.shot", false}};
    PlayerConfig config = Runnable();
    // Blue: 5-6-5 keeps 248 of it.
    config.backgroundColor = "0xFF0000FF";
    folder.Write("RavelrunConfig.xml", PlayerConfigText(config));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        log.lines.clear();
        EXPECT_EQ(Run({"--screenwidth", "64", "--screenheight", "48", "--quitafter", "0", "--screenshot", c.file}),
                  0);
        const int written = Find("INFO: screenshot written to " + folder.PathOf(c.file) + "\n");
        EXPECT_GE(written, 0);
        // Compares positions in the log: the picture is reported after the line that announces the
        // quit.
        EXPECT_GT(written, Find("INFO: quitting after: 0 ms\n"));
        const std::string bytes = folder.Read(c.file);
        // The BMP bytes after "BM" are the low half of the file size, lowest byte first. 54 + 64 *
        // 48 * 4 is 12342, or 0x3036, hence 0x36 and 0x30.
        EXPECT_EQ(bytes.substr(0, 4), c.bPNG ? std::string("\x89PNG") : std::string("BM\x36\x30"));
        const DecodedImage image = DecodeImageBytes(bytes);
        ASSERT_TRUE(image.bDecoded);
        EXPECT_EQ(image.uiWidth, 64u);
        EXPECT_EQ(image.uiHeight, 48u);
        // Five bits of blue remain: 255 / 8 gives 31, and 31 * 8 is 248, or 0xF8. This pixel lies
        // inside the 40 x 30 dialog and the next one outside it, so the background has to show in
        // both places.
        EXPECT_EQ(image.At(0, 0), 0xFF0000F8u);
        EXPECT_EQ(image.At(63, 47), 0xFF0000F8u);
        ExpectEverythingShutDown();
    }
}

TEST_F(CRavelrunStartupTest, AScreenshotThatCannotBeWrittenIsAnErrorAndExitCode1)
{
    folder.Write("RavelrunConfig.xml", PlayerConfigText(Runnable()));
    // Folders under the names of the pictures make both writers fail, each with its own message.
    std::filesystem::create_directory(folder.PathOf("gui.png"));
    std::filesystem::create_directory(folder.PathOf("gui.bmp"));
    const struct
    {
        const char* file;
        const char* line;
    } cases[] = {
        {"gui.png", "ERROR: NRavelrun::CScreenshotWriter::Write: Could not write the screenshot 'gui.png'.\n"},
        {"gui.bmp", "ERROR: WriteBMPFile: Could not open 'gui.bmp' for writing.\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        log.lines.clear();
        EXPECT_EQ(Run({"--quitafter", "0", "--screenshot", c.file}), 1);
        EXPECT_GE(Find(c.line), 0);
        // Exactly one error line also rules out the closing message, which starts with "ERROR: "
        // itself. The failed write ends the run with 1 but without an exception.
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& line) { return line.rfind("ERROR: ", 0) == 0; }),
                  1);
        ExpectEverythingShutDown();
    }
}

TEST_F(CRavelrunStartupTest, TheQuitComesAfterItsDelay)
{
    folder.Write("RavelrunConfig.xml", PlayerConfigText(PlayerConfig()));
    EXPECT_EQ(Run({"--quitafter", "250"}), 0);
    // The main loop waited on the test clock until the quit was due.
    EXPECT_GE(Qo_GetMilliseconds(), 1250u);
    ExpectEverythingShutDown();
}

TEST_F(CRavelrunStartupTest, AnActiveProfilerIsSwitchedOnWithTheConfiguredFigures)
{
    PlayerConfig config;
    config.profilingActive = true;
    config.profilerFont = 0;
    folder.Write("RavelrunConfig.xml", PlayerConfigText(config));
    ProbeRunningPlayer();
    EXPECT_EQ(Run({"--quitafter", "0"}), 0);
    ASSERT_TRUE(state.bRan);
    EXPECT_TRUE(state.bProfiling);
    EXPECT_TRUE(state.bProfilerBox);
    // The profiler is not among the objects removed at the end of a run, so its figures can still
    // be read here.
    CGUIProfiler* pProfiler = Registry()->GetProfiler();
    EXPECT_EQ(pProfiler->GetMemoryAvailable(), 1000000u);
    // For the same reason it would stay switched on for the tests that follow.
    pProfiler->SetActive(false);
    pProfiler->SetShowOverlay(false);
}

TEST_F(CRavelrunStartupTest, TheWindowTitleNamesTheVersionThePlatformAndTheBackEnd)
{
    // Handed to the registry, and gone after Shutdown, so the recorded titles have to be checked
    // before that call.
    TitleRecordingEnv* pEnv = new TitleRecordingEnv();
    Registry()->SetGfxEnv(pEnv);
    // The back end is made on top of the registered environment. It must exist before the title is
    // set, because its name, Pexl, is the last part of the title.
    ASSERT_TRUE(CGfxWrapPexl::CreateInstance(pEnv));
    NRavelrun::CRavelrunStartup startup;
    startup.SetWindowTitle();
    // The expected text fixes processor, system and compiler, so it holds for a 64-bit Linux build
    // with GCC.
    EXPECT_EQ(pEnv->titles, (std::vector<std::string>{"Veltra 2.6.7285 (X64, LINUX, GCC/Pexl)"}));
    startup.Shutdown();
    ExpectEverythingShutDown();
}
