/*
 * Replays scripted mouse and keyboard entries in place of a user and checks which event each turn
 * gets and how far the clock moves. The fixture registers a fake real input, installs the script
 * over it and fetches events through the registry. Waits move the test clock instead of sleeping,
 * so delays can be compared to the millisecond. The script is driven through static functions, so
 * the fixture uninstalls it and clears its entries after each of its tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIConnectionHandler.h"
#include "CGUIEvent.h"
#include "CGUIInputMedia.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUIScriptedInput.h"
#include "ComDevice.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"

namespace
{

// The real input: hands out the events a test gives it and counts the
// stop-waiting calls passed through.
class FakeRealInput : public CGUIInputMedia
{
public:
    FakeRealInput() : CGUIInputMedia(false, false) {}
    // Hands over at most one event per call, oldest first, so several pending events arrive in
    // separate calls.
    void StoreEvents() override
    {
        if (!pending.empty())
        {
            StoreEvent(pending.front());
            pending.erase(pending.begin());
        }
    }
    void StopWaiting() override
    {
        ++stops;
        CGUIInputMedia::StopWaiting();
    }
    std::vector<CGUIEvent*> pending;
    int stops = 0;
};

// Puts type and data into one string, so a single comparison checks both: a move to 1,1 reads
// "mouse 4 1,1" and a missing event reads "none".
std::string Describe(const CGUIEvent* pEvent)
{
    if (pEvent == nullptr)
        return "none";
    if (auto* pMouse = dynamic_cast<const CGUIMouseEvent*>(pEvent))
        return "mouse " + std::to_string(pEvent->GetType()) + " " + std::to_string(pMouse->GetX()) + "," +
               std::to_string(pMouse->GetY());
    if (auto* pKey = dynamic_cast<const CGUIKeyboardEvent*>(pEvent))
        return "key " + std::to_string(pEvent->GetType()) + " " + std::to_string(pKey->GetKeyContent());
    return "event " + std::to_string(pEvent->GetType());
}

class ScriptedInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        m_pPrevious = pRegistry->HasInputMedia() ? pRegistry->GetInputMedia() : nullptr;
        m_pReal = new FakeRealInput();
        // The fake must be registered before Install(), because the input found there is the one
        // Uninstall() has to give back.
        pRegistry->SetInputMedia(m_pReal);
        CGUIScriptedInput::Install(0);
    }
    void TearDown() override
    {
        // Uninstalling comes first: only then does the registry hold the fake again, so that the
        // check below can pass and DeleteInputMedia() acts on the fake, not on the script.
        CGUIScriptedInput::Uninstall();
        CGUIScriptedInput::ClearEvents();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        EXPECT_EQ(pRegistry->GetInputMedia(), m_pReal) << "the real input is given back";
        pRegistry->DeleteInputMedia();
        pRegistry->SetInputMedia(m_pPrevious);
    }

    // One turn of the main loop's input step.
    std::string Turn()
    {
        // The caller owns the returned event, so it is freed here once described. The 1000 is the
        // longest wait in milliseconds.
        std::unique_ptr<CGUIEvent> pEvent(CGUIComponentRegistry::GetInstance()->GetInputMedia()->GetEvent(1000));
        return Describe(pEvent.get());
    }

    Qo_TestClock m_Clock{5000};
    CGUIInputMedia* m_pPrevious = nullptr;
    FakeRealInput* m_pReal = nullptr;
};

TEST_F(ScriptedInputTest, EntriesReplayAtTheirDelaysAndTheScriptRepeats)
{
    // The delay counts after an entry: this one plays at 5000 and makes the next one due at 5100.
    // With 50 ms passed by hand, the second turn waits only the other 50.
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::LBUTTON_DOWN, 1, 2, 100, false);
    CGUIScriptedInput::AddKeyboardEvent(CGUIEvent::KEY_DOWN, 65, 0, 0, false);
    EXPECT_EQ(Turn(), "mouse " + std::to_string(CGUIEvent::LBUTTON_DOWN) + " 1,2");
    m_Clock.Advance(50);
    // The turn waits for the next entry's time, and no longer.
    EXPECT_EQ(Turn(), "key " + std::to_string(CGUIEvent::KEY_DOWN) + " 65");
    EXPECT_EQ(Qo_GetMilliseconds(), 5100u);
    EXPECT_EQ(Turn(), "mouse " + std::to_string(CGUIEvent::LBUTTON_DOWN) + " 1,2") << "B has delay 0; A again";
    EXPECT_EQ(Qo_GetMilliseconds(), 5100u);
    EXPECT_EQ(CGUIScriptedInput::GetEvents().GetCount(), 2u);
}

// A device of the connection handler whose work a test switches on.
class FakeDevice : public ComDevice
{
public:
    bool Open() override { return true; }
    void Close() override {}
    bool Send(const void*, const unsigned&) override { return true; }
    bool OnReceive(char*, unsigned&) override { return true; }
    void Process() override {}
    bool HasPendingWork() override { return bWork; }
    bool bWork = false;
};

TEST_F(ScriptedInputTest, AnIdleScriptWaitsAsTheRealInputDoesUntilADeviceHasWork)
{
    // Nothing to play: the turn waits out its timeout, as without a script.
    EXPECT_EQ(Turn(), "none");
    EXPECT_EQ(Qo_GetMilliseconds(), 6000u);
    CGUIConnectionHandler* pConnections = CGUIComponentRegistry::GetInstance()->GetConnectionHandler();
    FakeDevice device;
    pConnections->AddConnection(&device);
    EXPECT_EQ(Turn(), "none");
    EXPECT_EQ(Qo_GetMilliseconds(), 7000u) << "a device without work keeps the wait";
    // A command waiting on the remote control's socket ends the wait at once.
    device.bWork = true;
    EXPECT_EQ(Turn(), "none");
    EXPECT_EQ(Qo_GetMilliseconds(), 7000u);
    // The device is a local registered by its address, so it has to leave the handler before the
    // test returns.
    pConnections->RemoveConnection(&device);
    // An entry added later is played when it is due, within the wait.
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::MOUSE_MOVE, 3, 4, 0, false);
    EXPECT_EQ(Turn(), "mouse " + std::to_string(CGUIEvent::MOUSE_MOVE) + " 3,4");
    // Stopping the wait reaches the real input.
    CGUIComponentRegistry::GetInstance()->GetInputMedia()->StopWaiting();
    EXPECT_GT(m_pReal->stops, 0);
}

TEST_F(ScriptedInputTest, WithRemovePlayedEveryEntryIsReplayedOnce)
{
    CGUIScriptedInput::SetRemovePlayedEvents(true);
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::MOUSE_MOVE, 3, 4, 0, false);
    EXPECT_NE(Turn(), "none");
    EXPECT_EQ(CGUIScriptedInput::GetEvents().GetCount(), 0u);
    EXPECT_EQ(Turn(), "none");
}

TEST_F(ScriptedInputTest, RealInputGoesFirstInTheSameTurn)
{
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::MOUSE_MOVE, 3, 4, 0, false);
    m_pReal->pending.push_back(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 13, 0));
    EXPECT_EQ(Turn(), "key " + std::to_string(CGUIEvent::KEY_DOWN) + " 13");
    EXPECT_EQ(Turn(), "mouse " + std::to_string(CGUIEvent::MOUSE_MOVE) + " 3,4");
}

TEST_F(ScriptedInputTest, AMoveSequenceStepsEvery10Ms)
{
    CGUIScriptedInput::SetRemovePlayedEvents(true);
    // 3000 ms in steps of 10 ms make 300 entries, so step n lies at n, n/2. Step 1 has y 0.5,
    // stored as 0, and step 300 is the end point. The last entry carries the 500 ms pause instead
    // of 10.
    CGUIScriptedInput::AddMouseMoveSequence(0, 0, 300, 150, 3000, false, 500, false);
    const auto& events = CGUIScriptedInput::GetEvents();
    ASSERT_EQ(events.GetCount(), 300u);
    EXPECT_TRUE(events.GetFirst().x == 1 && events.GetFirst().y == 0) << "one step after the start";
    EXPECT_TRUE(events.GetLast().x == 300 && events.GetLast().y == 150);
    EXPECT_EQ(events.GetFirst().delay, 10u);
    EXPECT_EQ(events.GetLast().delay, 500u);

    // The list reference taken above sees the effect of this call too; 9 ms do not fill one step.
    CGUIScriptedInput::AddMouseMoveSequence(0, 0, 100, 0, 9, false, 0, false);
    EXPECT_EQ(events.GetCount(), 300u) << "below 10 ms nothing is added";
}

TEST_F(ScriptedInputTest, EntriesPlayedNextGoBeforeTheEntryThatWasNext)
{
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::MOUSE_MOVE, 1, 1, 0, false);
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::MOUSE_MOVE, 2, 2, 0, false);
    EXPECT_EQ(Turn(), "mouse 4 1,1");
    // While the script runs, a sequence played next starts at its first
    // point and comes before entry 2.
    CGUIScriptedInput::AddMouseMoveSequence(50, 50, 80, 50, 30, false, 0, true);
    // 30 ms make three steps of 10 pixels: 50, 60 and 70. Unlike the sequence added at the end in
    // the test before, this one includes its start and leaves out its end point, 80.
    EXPECT_EQ(Turn(), "mouse 4 50,50");
    EXPECT_EQ(Turn(), "mouse 4 60,50") << "no delay after the first move";
    // The steps are 10 ms apart: each turn waits for its step.
    const Qo_UInt32 uiBefore = Qo_GetMilliseconds();
    EXPECT_EQ(Turn(), "mouse 4 70,50") << "one step short of the end";
    EXPECT_EQ(Qo_GetMilliseconds() - uiBefore, 10u);
    // The pause after the last step still applies, so entry 2 comes another 10 ms later, 20 ms
    // after the measurement began.
    EXPECT_EQ(Turn(), "mouse 4 2,2");
    EXPECT_EQ(Qo_GetMilliseconds() - uiBefore, 20u);
    EXPECT_EQ(CGUIScriptedInput::GetEvents().GetCount(), 2u) << "entries played next are removed";

    // With no entry under the cursor, an entry played next goes to the front.
    CGUIScriptedInput::AddMouseEvent(CGUIEvent::MOUSE_MOVE, 9, 9, 0, true);
    EXPECT_EQ(Turn(), "mouse 4 9,9");
}

// Runs without the fixture, so no SetUp() has installed a script. The registry must hold the same
// input before and after, or still none.
TEST(ScriptedInputInstall, UninstallWithoutInstallDoesNothing)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUIInputMedia* pBefore = pRegistry->HasInputMedia() ? pRegistry->GetInputMedia() : nullptr;
    CGUIScriptedInput::Uninstall();
    EXPECT_EQ(pRegistry->HasInputMedia() ? pRegistry->GetInputMedia() : nullptr, pBefore);
}

} // namespace
