/*
 * Checks the main loop object turn by turn: its single instance, version, quitting, failures
 * inside a turn and the wait left for the next one. The fixture registers a probe back end and an
 * input medium, then builds the GUI on a test clock while capturing the log. Tests act from within
 * a turn through queued commands, timer clients or the redraw hook.
 */
#include "CGUI.h"
#include "CGUIAnimatable.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIInputMedia.h"
#include "CGUIMouseEvent.h"
#include "CGUIQuitCmd.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "RecordingGfxWrap.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"
#include "LogCapture.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A graphics back end that draws nothing and lets a test hook into the
// main loop's redraw step.
class ProbeGfxWrap : public RecordingGfxWrap
{
public:
    void Refresh() override
    {
        // Counted before the hook runs, so a redraw whose hook throws is counted too.
        ++refreshes;
        if (onRefresh)
        {
            onRefresh();
        }
    }
    int refreshes = 0;
    std::function<void()> onRefresh;
};

class ThrowingClient : public CGUIAnimatable
{
public:
    void DoAnimate(const float&) override { throw CGUIException(); }
};

class CGUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        // The log is attached before the GUI is built, so a line written during construction would
        // upset the tests that expect exactly one.
        pRegistry->GetTrace()->AddObserver(&log);
        pGfx = new ProbeGfxWrap();
        pRegistry->SetGfxWrap(pGfx);
        pRegistry->SetInputMedia(new CGUIInputMedia(true, true));
        pGui = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
    }

    void TearDown() override
    {
        // The GUI goes while its back end and input are still registered. The log is detached
        // last, but before the member itself is destroyed, so the trace is not left with a pointer
        // to it.
        pGui.reset();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteInputMedia();
        pRegistry->DeleteGfxWrap();
        pRegistry->GetTrace()->RemoveObserver(&log);
    }

    static void QueueQuit()
    {
        // A queued command runs inside the next turn, whereas a Quit() called beforehand is undone
        // by that turn.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(new CGUIQuitCmd()));
    }

    Qo_TestClock clock{5000};
    LogCapture log;
    ProbeGfxWrap* pGfx = nullptr;
    std::unique_ptr<CGUI> pGui;
};
}

TEST_F(CGUITest, SecondInstanceIsRefusedWithALogLine)
{
    EXPECT_THROW(CGUI(0.0f, 0.0f, 10.0f, 10.0f, ObjectHandle_t(2)), CGUIException);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: Trying to create a second instance of CGUI!\n");
    EXPECT_EQ(CGUI::GetInstance(), pGui.get());
}

TEST(CGUIVersion, NumberAndText)
{
    EXPECT_EQ(CGUI::GetVersionNumber(), 33954933u);
    // The major number fills the top byte, the minor the next and the build the low 16 bits: 02,
    // 06 and 1C75, which is 7285.
    EXPECT_EQ(CGUI::GetVersionNumber(), 0x02061C75u);
    EXPECT_EQ(ToUtf8(CGUI::GetVersionString()), "2.6.7285");
    EXPECT_EQ(&CGUI::GetVersionString(), &CGUI::GetVersionString());
}

TEST_F(CGUITest, QueuedQuitEndsRunAfterThatTurn)
{
    QueueQuit();
    EXPECT_FALSE(pGui->Run());
    // The turn in which the quit ran was finished: its redraw happened.
    EXPECT_EQ(pGfx->refreshes, 1);
}

TEST_F(CGUITest, QuitOutsideATurnIsUndoneByTheNextTurn)
{
    pGui->Quit();
    EXPECT_TRUE(pGui->RunOnce());
    EXPECT_TRUE(CGUI::IsRunning());

    QueueQuit();
    EXPECT_FALSE(pGui->RunOnce());
    EXPECT_FALSE(CGUI::IsRunning());
}

TEST_F(CGUITest, FailingRedrawIsLoggedOnceAndTheTurnGoesOn)
{
    pGfx->onRefresh = [] { throw CGUIException(); };
    QueueQuit();
    EXPECT_FALSE(pGui->RunOnce());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: CGUI::RunOnce: An error occurred while redrawing the GUI.\n");
}

TEST_F(CGUITest, FailingTimerClientIsLoggedAndTheRedrawStillRuns)
{
    ThrowingClient client;
    CGUITimer* pTimer = CGUIComponentRegistry::GetInstance()->GetTimer();
    pTimer->AddCallback(10, &client);
    // 20 ms exceed the 10 ms interval, so the client is due in the coming turn and throws there.
    clock.Advance(20);
    pGui->RunOnce();
    pTimer->RemoveCallback(&client);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: CGUI::RunOnce: Caught an exception during timer processing.\n");
    EXPECT_EQ(pGfx->refreshes, 1);
}

TEST_F(CGUITest, NextWaitIsTheDueTimeLessTheTurnsWork)
{
    struct Case
    {
        unsigned work;
        unsigned expected;
    };
    // With no timer client registered the wait starts from 1000 ms, so 300 ms of redraw leave 700.
    // Work of 1500 ms must give 0; a plain unsigned subtraction would wrap to a huge wait.
    const Case cases[] = {{0, 1000}, {300, 700}, {1000, 0}, {1500, 0}};
    for (const Case& c : cases)
    {
        pGfx->onRefresh = [this, &c] { clock.Advance(c.work); };
        pGui->RunOnce();
        EXPECT_EQ(CGUI::GetCurrentTimeout(), c.expected) << "work " << c.work << " ms";
    }
}

TEST_F(CGUITest, ATimerDueSoonShortensTheWait)
{
    class Client : public CGUIAnimatable
    {
    } client;
    CGUITimer* pTimer = CGUIComponentRegistry::GetInstance()->GetTimer();
    pTimer->AddCallback(40, &client);
    pGfx->onRefresh = [this] { clock.Advance(15); };
    // An event already queued ends the input wait at once, whatever wait an
    // earlier turn left behind.
    CGUIComponentRegistry::GetInstance()->GetInputMedia()->StoreEvent(
        new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, 5, 5, false, false));
    pGui->RunOnce();
    pTimer->RemoveCallback(&client);
    // 40 ms to the timer less 15 ms of redraw.
    EXPECT_EQ(CGUI::GetCurrentTimeout(), 25u);
}
