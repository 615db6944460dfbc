/*
 * Checks how the player's start-up takes its command line: which values it keeps, which lines it
 * logs, and when it stops instead of running. Each test hands arguments to a CRavelrunStartup
 * through Parse, then compares the captured log and the start-up's getters. Some options act
 * beyond the start-up object, on the shared resource file handler or the installed clock, so those
 * tests look there as well. The last tests cover the log file and the virtual clock, both of which
 * end with the start-up object.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "CRavelrunStartup.h"
#include "LogCapture.h"
#include "ResourcePackBytes.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The complete usage text as the log observer receives it, one element for each logged line with
// its prefix and line break. It is compared as a whole, so a new or reworded option needs its line
// here at the same position. The last element is one string written as two literals.
const std::vector<std::string> USAGE = {
    "INFO: Usage:  Ravelrun [options]\n",
    "INFO: Options:\n",
    "INFO:      --help: print this message\n",
    "INFO:      --config <filename>: specify configuration-file to use\n",
    "INFO:      --screenwidth <width>: specify width of screen\n",
    "INFO:      --screenheight <height>: specify height of screen\n",
    "INFO:      --keyboard <keyboard-device>: specify keyboard-device to use\n",
    "INFO:      --mouse <mouse-device>: specify mouse-device to use\n",
    "INFO:      --touch <touch-device>: specify touch-device to use\n",
    "INFO:      --remote <remote-device>: specify remote-device to use\n",
    "INFO:      --touchsizex <size>: specify horizontal size of touch-device (negative value inverts axis)\n",
    "INFO:      --touchsizey <size>: specify vertical size of touch-device (negative value inverts axis)\n",
    "INFO:      --touchoffsetx <offset>: specify horizontal offset of touch\n",
    "INFO:      --touchoffsety <offset>: specify vertical offset of touch\n",
    "INFO:      --resourcefile <resource-file>: specify resource-file to use\n",
    "INFO:      --resourcepath <resource-path>: specify path for resources\n",
    "INFO:      --enableinputdebug: enable debug-mode for input\n",
    "INFO:      --inputcalibration: calibrate input\n",
    "INFO:      --quitafter <milliseconds>: quit after the given time\n",
    "INFO:      --screenshot <filename>: save the GUI after the main loop ends (PNG for \".png\", else BMP)\n",
    "INFO:      --virtualtime: let time pass only while the player waits, so that a run and its screenshot fall at "
    "the same time of its animations every time\n",
};

// Takes the first list by value, so that it extends a copy and USAGE stays as it is for the other
// cases.
std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A start-up whose options are parsed with the log captured, in a working
// folder of its own (the start-up writes its log there).
class CRavelrunBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    // The trace and the resource file handler are shared by all tests. The observer goes before
    // the log member is destroyed, and the path and search order are reset because the resource
    // options change them. Packs are not released here; a test that loads one does that itself.
    void TearDown() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
        CGUIResourceFileHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
        pHandler->SetResourcePath(Qo_String());
        pHandler->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_DISK_FIRST;
    }

    // Puts a program name in front, as in a real command line, which is not taken as an option:
    // with no further arguments nothing is logged. It can be called again on the same start-up,
    // and the options then act on the state already there.
    void Parse(NRavelrun::CRavelrunBase& startup, const std::vector<std::string>& arguments)
    {
        std::vector<Qo_String> strings{Qo_String("ravelrun")};
        for (const std::string& argument : arguments)
            strings.emplace_back(argument.c_str(), 0, Qo_String::ENCODING_UTF8);
        startup.ParseArguments(static_cast<Qo_UInt32>(strings.size()), strings.data());
    }

    TempWorkingFolder folder;
    LogCapture log;
};
} // namespace

TEST_F(CRavelrunBaseTest, WithoutArgumentsEveryDefaultStays)
{
    NRavelrun::CRavelrunStartup startup;
    Parse(startup, {});
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(startup.IsStopped());
    EXPECT_EQ(ToUtf8(startup.GetConfigFileName()), "RavelrunConfig.xml");
    EXPECT_TRUE(startup.GetKeyboardDevice().IsEmpty());
    EXPECT_TRUE(startup.GetMouseDevice().IsEmpty());
    EXPECT_TRUE(startup.GetTouchDevice().IsEmpty());
    EXPECT_TRUE(startup.GetRemoteDevice().IsEmpty());
    EXPECT_EQ(startup.GetTouchSizeX(), 800);
    EXPECT_EQ(startup.GetTouchSizeY(), 480);
    EXPECT_EQ(startup.GetTouchOffsetX(), 0);
    EXPECT_EQ(startup.GetTouchOffsetY(), 0);
    EXPECT_FALSE(startup.IsInputDebug());
    EXPECT_FALSE(startup.IsInputCalibration());
    // -1 stands for no time limit given; 0 is a valid value of the option, as a later test shows.
    EXPECT_EQ(startup.GetQuitAfter(), -1);
    // -1 x -1: the configured size counts, and there is no configuration yet.
    EXPECT_THROW(startup.GetScreenWidth(), CGUIException);
}

// The table checks the log line of each option on a fresh start-up. The part after it gives almost
// all options at once and reads the values back, which shows that no option overwrites the value
// of another.
TEST_F(CRavelrunBaseTest, EachOptionIsTakenAndConfirmed)
{
    struct Case
    {
        std::vector<std::string> arguments;
        // The exact log lines in order. An empty list means that nothing is confirmed, as for the
        // remote device, which is taken silently.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"--config", "other.xml"}, {"INFO: using config-file: other.xml\n"}},
        {{"--screenwidth", "320"}, {"INFO: using horizontal size: 320\n"}},
        // The leading number counts; no digits give 0.
        {{"--screenwidth", "12ab"}, {"INFO: using horizontal size: 12\n"}},
        {{"--screenheight", "x"}, {"INFO: using vertical size: 0\n"}},
        {{"--screenheight", " -1"}, {"INFO: using vertical size: -1\n"}},
        {{"--keyboard", "kbd0"}, {"INFO: using keyboard-device: kbd0\n"}},
        {{"--mouse", "m"}, {"INFO: using MOUSE-device: m\n"}},
        {{"--touch", "t0"}, {"INFO: using TOUCH-device: t0\n"}},
        {{"--remote", "r0"}, {}},
        {{"--touchsizex", "-1024"}, {"INFO: using horizontal size for touch: -1024\n"}},
        {{"--touchsizey", "600"}, {"INFO: using vertical size for touch: 600\n"}},
        {{"--touchoffsetx", "5"}, {"INFO: using horizontal offset for touch: 5\n"}},
        {{"--touchoffsety", "6"}, {"INFO: using vertical offset for touch: 6\n"}},
        {{"--enableinputdebug"}, {"INFO: enabling debug-mode for input\n"}},
        {{"--inputcalibration"}, {"INFO: enabling input-calibration\n"}},
        {{"--quitafter", "250"}, {"INFO: quitting after: 250 ms\n"}},
        {{"--screenshot", "gui.png"}, {"INFO: saving screenshot to: gui.png\n"}},
        {{"--virtualtime"}, {"INFO: using virtual time\n"}},
        // Given twice, the later value wins; both are confirmed.
        {{"--screenwidth", "10", "--screenwidth", "20"},
         {"INFO: using horizontal size: 10\n", "INFO: using horizontal size: 20\n"}},
        // An option without its value is ignored and ends the parsing.
        {{"--config"}, {}},
        {{"--mouse", "m", "--touchsizex"}, {"INFO: using MOUSE-device: m\n"}},
    };
    for (const Case& c : cases)
    {
        std::string name;
        for (const std::string& argument : c.arguments)
            name += argument + " ";
        SCOPED_TRACE(name);
        // The capture lives as long as the fixture, so the lines of the case before have to go
        // first.
        log.lines.clear();
        NRavelrun::CRavelrunStartup startup;
        Parse(startup, c.arguments);
        EXPECT_EQ(log.lines, c.lines);
        EXPECT_FALSE(startup.IsStopped());
    }

    NRavelrun::CRavelrunStartup startup;
    // The numbers differ from each other and from the defaults, so that a value stored in the
    // wrong field shows up.
    Parse(startup, {"--config", "other.xml", "--screenwidth", "12ab", "--screenheight", "240", "--keyboard", "k",
                    "--mouse", "m", "--touch", "t", "--remote", "r", "--touchsizex", "-1", "--touchsizey", "2",
                    "--touchoffsetx", "3", "--touchoffsety", "4", "--enableinputdebug", "--inputcalibration",
                    "--quitafter", "0", "--screenshot", "shot.bmp"});
    EXPECT_EQ(ToUtf8(startup.GetConfigFileName()), "other.xml");
    // A size given as an option is returned without a configuration, whereas the default asks the
    // configuration and throws as long as there is none. "12ab" counts as 12 here too.
    EXPECT_EQ(startup.GetScreenWidth(), 12);
    EXPECT_EQ(startup.GetScreenHeight(), 240);
    EXPECT_EQ(ToUtf8(startup.GetKeyboardDevice()), "k");
    EXPECT_EQ(ToUtf8(startup.GetMouseDevice()), "m");
    EXPECT_EQ(ToUtf8(startup.GetTouchDevice()), "t");
    EXPECT_EQ(ToUtf8(startup.GetRemoteDevice()), "r");
    EXPECT_EQ(startup.GetTouchSizeX(), -1);
    EXPECT_EQ(startup.GetTouchSizeY(), 2);
    EXPECT_EQ(startup.GetTouchOffsetX(), 3);
    EXPECT_EQ(startup.GetTouchOffsetY(), 4);
    EXPECT_TRUE(startup.IsInputDebug());
    EXPECT_TRUE(startup.IsInputCalibration());
    EXPECT_EQ(startup.GetQuitAfter(), 0);
    EXPECT_EQ(ToUtf8(startup.GetScreenshotFileName()), "shot.bmp");
}

// An unknown option weighs more than a request for help: "--help --bogus --help" prints the usage
// once and ends with 1, while "--help" alone ends with 0. In each case the start-up is stopped.
TEST_F(CRavelrunBaseTest, HelpAndUnknownOptionsPrintTheUsageOnceAndStop)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
        // 0 when only known options were given, 1 as soon as one was unknown, whatever its
        // position.
        int exitCode;
    };
    const Case cases[] = {
        {{"--help"}, USAGE, 0},
        // Parsing goes on after the usage text.
        {{"--help", "--config", "x.xml"}, Concat(USAGE, {"INFO: using config-file: x.xml\n"}), 0},
        {{"--bogus", "--other"}, USAGE, 1},
        // Names are compared with their case.
        {{"--Help"}, USAGE, 1},
        {{"--help", "--bogus", "--help"}, USAGE, 1},
        {{"-help"}, USAGE, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.front());
        log.lines.clear();
        NRavelrun::CRavelrunStartup startup;
        Parse(startup, c.arguments);
        EXPECT_EQ(log.lines, c.lines);
        EXPECT_TRUE(startup.IsStopped());
        // A stopped player reads no configuration.
        EXPECT_FALSE(startup.Init());
        EXPECT_THROW(startup.GetConfigurator(), CGUIException);
        EXPECT_EQ(startup.GetEarlyExitCode(), c.exitCode);
    }
}

TEST_F(CRavelrunBaseTest, TheResourceOptionsActOnTheResourceFileHandler)
{
    CGUIResourceFileHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    NRavelrun::CRavelrunStartup startup;
    // The path comes first because the pack is looked up below it at the moment its option is
    // parsed.
    Parse(startup, {"--resourcepath", "/tmp/packs", "--resourcefile", "Resources.dat"});
    // The handler adds the closing slash, while the log line shows the path as it was given.
    EXPECT_EQ(ToUtf8(pHandler->GetResourcePath()), "/tmp/packs/");
    // The search order changes even though the pack could not be opened. The missing pack costs an
    // error line but does not stop the player.
    EXPECT_EQ(pHandler->m_iSearchOrder, CGUIResourceFileHandler::SEARCH_PACKED_FIRST);
    // The pack is looked for below the resource path and is not there.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "INFO: using resource-path: /tmp/packs\n",
                             "INFO: using resource-file: Resources.dat\n",
                             "ERROR: CGUIResourceFileHandler::SetResourceFile: Could not open Resource file.\n",
                         }));
    EXPECT_EQ(pHandler->GetResourceFileCount(), 0u);
    EXPECT_FALSE(startup.IsStopped());
}

// Gives a refused pack first, then a good one, then an unrelated option, to show that neither the
// loading nor the parsing ends at the refusal.
TEST_F(CRavelrunBaseTest, ARefusedPackHeaderCostsOnlyThatPack)
{
    CGUIResourceFileHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    PackLayout layout;
    layout.entries = {{"RavelrunConfig.xml", "<Configuration>\n"}};
    folder.Write("Resources.dat", PackBytes(layout));
    std::string newer = PackBytes(layout);
    // Overwrites the first word of the pack, its version, with 3. The handler knows versions up to
    // 2 and refuses the file; the rest is the same as in the good pack, so the version alone makes
    // the difference.
    PutWord(newer, 0, 3);
    folder.Write("Resources1.dat", newer);
    NRavelrun::CRavelrunStartup startup;
    const std::string path = folder.PathOf("");
    Parse(startup, {"--resourcepath", path, "--resourcefile", "Resources1.dat", "--resourcefile", "Resources.dat",
                    "--touch", "t0"});
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "INFO: using resource-path: " + path + "\n",
                             "INFO: using resource-file: Resources1.dat\n",
                             "ERROR: CGUIResourceFileHandler::ReadResourceHeader: HandlerVersion (2) < "
                             "ResourceFileVersion (3).\n",
                             "INFO: using resource-file: Resources.dat\n",
                             "INFO: using TOUCH-device: t0\n",
                         }));
    // Two packs were named and one was accepted. The entry found below comes from that one; the
    // index itself does not matter.
    EXPECT_EQ(pHandler->GetResourceFileCount(), 1u);
    unsigned index = 0;
    EXPECT_TRUE(pHandler->FindResourceEntry(Qo_String("RavelrunConfig.xml"), index));
    EXPECT_EQ(pHandler->m_iSearchOrder, CGUIResourceFileHandler::SEARCH_PACKED_FIRST);
    // The handler outlives this test and its folder, and TearDown does not release packs, so the
    // loaded one has to go here.
    pHandler->ReleaseAll();
}

// The expected text holds for a 64-bit Linux build with GCC only; a build for another target needs
// its own expectation.
TEST_F(CRavelrunBaseTest, ThePlatformTextNamesThisBuild)
{
    EXPECT_EQ(ToUtf8(NRavelrun::CRavelrunBase::GetPlatformText()), "X64, LINUX, GCC");
}

TEST_F(CRavelrunBaseTest, TheStartUpWritesItsLogIntoTheCurrentFolder)
{
    {
        // The inner block ends the start-up before the file is read, since the log file is closed
        // together with it.
        NRavelrun::CRavelrunStartup startup;
        Parse(startup, {"--touch", "t0"});
    }
    EXPECT_EQ(folder.Read("Ravelrun.log"), "INFO: using TOUCH-device: t0\n");
    // The log ends with the start-up.
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", "later\n", "", "");
    EXPECT_EQ(folder.Read("Ravelrun.log"), "INFO: using TOUCH-device: t0\n");
}

// The start-up owns the virtual clock and installs it for the whole process, so that
// Qo_GetMilliseconds and Qo_Wait follow it. The inner block shows when it is taken out again: with
// the start-up's destruction.
TEST_F(CRavelrunBaseTest, WithVirtualTimeTimePassesOnlyWhileThePlayerWaitsAndUntilItEnds)
{
    {
        NRavelrun::CRavelrunStartup startup;
        Parse(startup, {"--virtualtime"});
        ASSERT_NE(startup.GetVirtualClock(), nullptr);
        EXPECT_EQ(Qo_TestClock::GetInstalled(), startup.GetVirtualClock());
        const Qo_UInt32 uiStart = Qo_GetMilliseconds();
        // Work takes no time; a wait takes exactly its length, at once.
        volatile int iSink = 0;
        for (int i = 0; i < 1000000; ++i)
            iSink = i;
        (void)iSink;
        EXPECT_EQ(Qo_GetMilliseconds(), uiStart);
        Qo_Wait(250, false);
        EXPECT_EQ(Qo_GetMilliseconds() - uiStart, 250u);
        // Given twice, the one clock goes on.
        Parse(startup, {"--virtualtime"});
        EXPECT_EQ(Qo_TestClock::GetInstalled(), startup.GetVirtualClock());
        EXPECT_EQ(Qo_GetMilliseconds() - uiStart, 250u);
    }
    // The system's clock again once the player is done.
    EXPECT_EQ(Qo_TestClock::GetInstalled(), nullptr);
}
