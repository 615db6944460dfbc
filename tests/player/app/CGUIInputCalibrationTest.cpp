/*
 * Checks how two clicks on a calibration screen become the touch offset and touch size of the
 * input media. The first fixture drives a CGUIInputCalibration directly, by DoClick or by mouse
 * events and RunOnce, and compares its points, its drawing and the quit it queues. The second runs
 * a whole CRavelrunStartup: options are parsed, window messages are posted, Run works through
 * them, and the touch values are read before Shutdown. Both fixtures work on the shared component
 * registry, so each takes out what it has put in.
 */
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIInputCalibration.h"
#include "CGUIInputMedia.h"
#include "CGUIMouseEvent.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGfxEnv.h"
#include "CRavelrunStartup.h"
#include "ControlTestSupport.h"
#include "ExportedFiles.h"
#include "LogCapture.h"
#include "PlayerConfigText.h"
#include "PlayerRunSupport.h"
#include "Qo_Message.h"
#include "Qo_TestClock.h"
#include "Qo_Window.h"
#include "ResourcePackBytes.h"
#include "TempWorkingFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The calibration screen on its own: a recording back end of 800 x 480, an
// input media that the test fills with events, and the test clock.
class CalibrationScreenTest : public ::testing::Test
{
protected:
    CalibrationScreenTest()
    {
        // Empties the registry first, then registers the input media, so that the screen reads its
        // events from this test's own object.
        Registry()->DeleteAll();
        Registry()->SetInputMedia(&input);
    }
    // The registry outlives the fixture, and the input member is destroyed right after this body,
    // so its pointer has to be taken out here.
    ~CalibrationScreenTest() override { Registry()->SetInputMedia(nullptr); }

    // Joins the two out-parameters into one pair, so that a single comparison covers both
    // coordinates.
    static std::pair<Qo_Int32, Qo_Int32> First(const CGUIInputCalibration& screen)
    {
        std::pair<Qo_Int32, Qo_Int32> point;
        screen.GetFirstPoint(point.first, point.second);
        return point;
    }
    static std::pair<Qo_Int32, Qo_Int32> Second(const CGUIInputCalibration& screen)
    {
        std::pair<Qo_Int32, Qo_Int32> point;
        screen.GetSecondPoint(point.first, point.second);
        return point;
    }
    // One turn of the screen's main loop on a press and one on the release
    // at the position; whether the loop goes on.
    bool Click(CGUIInputCalibration& screen, int iX, int iY)
    {
        input.StoreEvent(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, iX, iY, true, false));
        screen.RunOnce();
        input.StoreEvent(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, iX, iY, false, false));
        return screen.RunOnce();
    }
    // A due time of 0 means that a command waits to run at once; here that is the quit queued by
    // the second click.
    static bool CommandQueued() { return Registry()->GetCommandHandler()->GetNextDueTime() == 0; }

    Qo_TestClock clock{1000};
    ControlGfxWrap gfx{800, 480};
    CGUIInputMedia input{false, false};
};

using Point = std::pair<Qo_Int32, Qo_Int32>;
} // namespace

TEST_F(CalibrationScreenTest, TheClicksAreTakenInOrderAndReadOutTruncated)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<float, float>> clicks;
        Point first;
        Point second;
        // Whether a command still waits after the last click of the case.
        bool bQuitQueued;
    };
    // The fractions tell truncation from other roundings: 12.7 gives 12 where rounding would give
    // 13, and -3.7 gives -3 where rounding down would give -4.
    const Case cases[] = {
        {"no click", {}, {0, 0}, {0, 0}, false},
        {"fractions are cut", {{12.7f, 3.2f}}, {12, 3}, {0, 0}, false},
        {"toward zero", {{-0.9f, -3.7f}}, {0, -3}, {0, 0}, false},
        {"the pair", {{5.0f, 6.0f}, {795.5f, 475.9f}}, {5, 6}, {795, 475}, true},
        // A third click in the same turn queues a quit once more and takes
        // no point.
        {"a third click", {{5.0f, 6.0f}, {795.0f, 475.0f}, {400.0f, 200.0f}}, {5, 6}, {795, 475}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGUIInputCalibration screen(800, 480);
        EXPECT_EQ(screen.GetWidth(), 800.0f);
        EXPECT_EQ(screen.GetHeight(), 480.0f);
        for (const auto& click : c.clicks)
        {
            // Runs what the click before has queued. In the three-click case this uses up the quit
            // of the second click, so a command found at the end can only come from the third. It
            // also clears the quit that the case before left behind.
            Registry()->GetCommandHandler()->Process();
            EXPECT_TRUE(screen.DoClick(click.first, click.second));
        }
        // The count stops at 2: three clicks still give two points.
        EXPECT_EQ(screen.GetPointCount(), std::min<size_t>(c.clicks.size(), 2));
        EXPECT_EQ(First(screen), c.first);
        EXPECT_EQ(Second(screen), c.second);
        EXPECT_EQ(CommandQueued(), c.bQuitQueued);
    }
}

// Goes through the event queue instead of DoClick. The quit queued by the second click is
// processed in the same RunOnce, so that call already returns false and no further turn is needed.
TEST_F(CalibrationScreenTest, TheSecondClickEndsTheMainLoopInItsOwnTurn)
{
    CGUIInputCalibration screen(800, 480);
    EXPECT_TRUE(Click(screen, 3, 4));
    EXPECT_EQ(First(screen), Point(3, 4));
    EXPECT_FALSE(Click(screen, 798, 477));
    EXPECT_EQ(Second(screen), Point(798, 477));
    // The quit has run: nothing is left in the queue.
    EXPECT_FALSE(CommandQueued());
}

TEST_F(CalibrationScreenTest, TheTargetWaitsInTheCornerOfTheNextClick)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiWidth;
        Qo_UInt32 uiHeight;
        int iClicks;
        float fAlphaFactor;
        // The expected calls in order: the background in black, then the target in white unless
        // both points are taken. The second target is 10 pixels wide and high and ends at the
        // screen's corner: 800 - 10 = 790 and 480 - 10 = 470.
        std::vector<std::string> drawing;
    };
    const Case cases[] = {
        {"first target", 800, 480, 0, 1.0f,
         {"Color ff000000", "FilledRect 0,0,800,480", "Color ffffffff", "Ellipse 0,0,10,10,1"}},
        {"second target", 800, 480, 1, 1.0f,
         {"Color ff000000", "FilledRect 0,0,800,480", "Color ffffffff", "Ellipse 790,470,800,480,1"}},
        {"both taken", 800, 480, 2, 1.0f, {"Color ff000000", "FilledRect 0,0,800,480"}},
        // trunc(255 x 0.5) = 127.
        {"half alpha", 800, 480, 0, 0.5f,
         {"Color 7f000000", "FilledRect 0,0,800,480", "Color 7fffffff", "Ellipse 0,0,10,10,1"}},
        // The screen covers its own size; the second target sits in the
        // corner of the physical screen.
        {"smaller than the screen", 100, 50, 1, 1.0f,
         {"Color ff000000", "FilledRect 0,0,100,50", "Color ffffffff", "Ellipse 790,470,800,480,1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGUIInputCalibration screen(c.uiWidth, c.uiHeight);
        // Only the number of clicks matters here, as it decides which target is drawn; the
        // position is arbitrary.
        for (int i = 0; i < c.iClicks; ++i)
            screen.DoClick(1.0f, 1.0f);
        // The back end is shared by all cases, so the factor is set back to 1 after each drawing.
        // Clearing the calls leaves only those of DoDraw to compare.
        gfx.m_fCurrentAlphaFactor = c.fAlphaFactor;
        gfx.calls.clear();
        EXPECT_TRUE(screen.DoDraw());
        EXPECT_EQ(gfx.Drawing(), c.drawing);
        gfx.m_fCurrentAlphaFactor = 1.0f;
    }
}

namespace
{
// The player's start-up step by step, so that the test can put window
// messages into the queue before the main loops run and can read the input
// media before it is shut down.
class CalibrationStartupTest : public ::testing::Test
{
protected:
    void SetUp() override { Registry()->GetTrace()->AddObserver(&log); }
    // The registry is used by later tests too. The resource path, the loaded packs and the search
    // order, which a resource file option changes, go back to their defaults, and the log is
    // unhooked before it is destroyed with the fixture.
    void TearDown() override
    {
        Registry()->GetResourceFileHandler()->SetResourcePath(Qo_String());
        Registry()->GetResourceFileHandler()->ReleaseAll();
        Registry()->GetResourceFileHandler()->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_DISK_FIRST;
        Registry()->GetTrace()->RemoveObserver(&log);
    }

    // A start dialog in the working folder and nothing else.
    PlayerConfig Runnable()
    {
        // Writes the dialog to disk but only returns the configuration, so that a test can store
        // it as a loose file or in a pack.
        CGUICompositeObject dialog(nullptr, 0, 0, 40, 30, 100);
        folder.Write("Start.xml", DialogFileText(dialog));
        return StartDialogOnlyConfig();
    }

    // Stops short of Run, so that a test can still post messages or set touch values. The test
    // then calls Run and Shutdown itself.
    void Start(NRavelrun::CRavelrunStartup& startup, const std::vector<std::string>& arguments)
    {
        const std::vector<Qo_String> strings = PlayerArguments(arguments);
        startup.ParseArguments(static_cast<Qo_UInt32>(strings.size()), strings.data());
        ASSERT_TRUE(startup.Init());
        startup.CreatePlatformObjects();
    }

    static Point TouchSize()
    {
        Point size;
        Registry()->GetInputMedia()->GetTouchSize(size.first, size.second);
        return size;
    }
    static Point TouchOffset()
    {
        Point offset;
        Registry()->GetInputMedia()->GetTouchOffset(offset.first, offset.second);
        return offset;
    }

    void ExpectNoError() const { EXPECT_EQ(ErrorLines(log.lines), std::vector<std::string>()); }

    TempWorkingFolder folder;
    Qo_TestClock clock{1000};
    LogCapture log;
};
} // namespace

// The second point is taken over as the size unchanged, not as the distance from the first: 317 x
// 236, not 314 x 232.
TEST_F(CalibrationStartupTest, TwoClicksBecomeTheTouchOffsetAndSize)
{
    folder.Write("RavelrunConfig.xml", PlayerConfigText(Runnable()));
    NRavelrun::CRavelrunStartup startup;
    Start(startup, {"--inputcalibration", "--screenwidth", "320", "--screenheight", "240", "--quitafter", "0"});
    // Posted before Run, because Run returns only after its loops have ended. The quit time of 0
    // then ends the player's own loop without further input.
    PostWindowClick(3, 4);
    PostWindowClick(317, 236);
    EXPECT_TRUE(startup.Run());
    EXPECT_EQ(TouchOffset(), Point(3, 4));
    EXPECT_EQ(TouchSize(), Point(317, 236));
    ExpectNoError();
    startup.Shutdown();
}

TEST_F(CalibrationStartupTest, AWindowClosedBeforeTheSecondClickLeavesThatPointAtZero)
{
    folder.Write("RavelrunConfig.xml", PlayerConfigText(Runnable()));
    struct Case
    {
        const char* name;
        std::vector<Point> clicks;
        Point offset;
        // A size of 0 stands for the physical screen's.
        Point size;
    };
    const Case cases[] = {
        {"no click", {}, {0, 0}, {320, 240}},
        {"one click", {{7, 9}}, {7, 9}, {320, 240}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NRavelrun::CRavelrunStartup startup;
        Start(startup, {"--inputcalibration", "--screenwidth", "320", "--screenheight", "240", "--quitafter", "0"});
        for (const Point& click : c.clicks)
            PostWindowClick(click.first, click.second);
        // The close message is queued behind the clicks, so a click of the case is still taken
        // before the window closes.
        PostWindowMessage(QO_WM_CLOSE, 0, 0);
        EXPECT_TRUE(startup.Run());
        EXPECT_EQ(TouchOffset(), c.offset);
        EXPECT_EQ(TouchSize(), c.size);
        startup.Shutdown();
    }
}

TEST_F(CalibrationStartupTest, WithoutTheOptionTheTouchValuesStayUntouched)
{
    folder.Write("RavelrunConfig.xml", PlayerConfigText(Runnable()));
    NRavelrun::CRavelrunStartup startup;
    Start(startup, {"--quitafter", "0"});
    // Set after Start and before Run, so that any change found afterwards was made by Run. Four
    // different numbers also show a swapped axis or a mix-up of offset and size.
    Registry()->GetInputMedia()->SetTouchOffset(11, 12);
    Registry()->GetInputMedia()->SetTouchSize(13, 14);
    // A click the GUI root gets, not a calibration screen.
    PostWindowClick(3, 4);
    EXPECT_TRUE(startup.Run());
    EXPECT_EQ(TouchOffset(), Point(11, 12));
    EXPECT_EQ(TouchSize(), Point(13, 14));
    startup.Shutdown();
}

TEST_F(CalibrationStartupTest, AProjectInAPackedResourceFileIsStillFoundAfterTheCalibration)
{
    PackLayout pack;
    // The order counts: Runnable() in the first entry writes Start.xml, which the second entry
    // then reads. Braced lists are evaluated from left to right.
    pack.entries = {{"RavelrunConfig.xml", PlayerConfigText(Runnable())}, {"Start.xml", folder.Read("Start.xml")}};
    // Without the loose file, the start dialog can come only from the pack; the configuration was
    // never written to disk by itself.
    std::filesystem::remove(folder.PathOf("Start.xml"));
    folder.Write("Resources.dat", PackBytes(pack));
    NRavelrun::CRavelrunStartup startup;
    Start(startup, {"--resourcefile", "Resources.dat", "--inputcalibration", "--quitafter", "0"});
    PostWindowClick(1, 2);
    PostWindowClick(30, 40);
    EXPECT_TRUE(startup.Run());
    EXPECT_EQ(TouchSize(), Point(30, 40));
    // The start dialog was loaded from the pack.
    ExpectNoError();
    startup.Shutdown();
}
