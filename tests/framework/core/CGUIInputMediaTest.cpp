/*
 * Checks how CGUIInputMedia stores, drops and hands out events, and how long GetEvent waits for
 * one. The fixture gives each test a queued media whose fetch is counted and scripted, and a clock
 * the test sets, so waits take simulated time. StoreEvent passes an event to the media; TakeEvent
 * and GetEvent pass it back to the test, which deletes it. A shared count of live events, checked
 * once the media is destroyed, shows leaks and dropped events.
 */
#include "CGUIInputMedia.h"
#include "CGUIEvent.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Counts the events alive, so the tests see which ones the media deleted.
int g_iLiveEvents = 0;

class CountedMouseEvent : public CGUIMouseEvent
{
public:
    CountedMouseEvent(int type, int x) : CGUIMouseEvent(type, 0, x, 0, false, false) { ++g_iLiveEvents; }
    ~CountedMouseEvent() override { --g_iLiveEvents; }
};

class CountedKeyEvent : public CGUIKeyboardEvent
{
public:
    explicit CountedKeyEvent(int key) : CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, key, key) { ++g_iLiveEvents; }
    ~CountedKeyEvent() override { --g_iLiveEvents; }
};

CGUIEvent* Move(int x) { return new CountedMouseEvent(CGUIEvent::MOUSE_MOVE, x); }
CGUIEvent* Button(int type) { return new CountedMouseEvent(type, 0); }
CGUIEvent* Key(int key = GK_A) { return new CountedKeyEvent(key); }

// A media whose platform fetch is a hook, counting its calls.
class ProbeMedia : public CGUIInputMedia
{
public:
    ProbeMedia(bool queued, bool externallyFed) : CGUIInputMedia(queued, externallyFed) {}
    void StoreEvents() override
    {
        // Counted before the hook runs, so onStore sees the number of the current call, starting
        // at 1.
        ++storeCalls;
        if (onStore)
        {
            onStore();
        }
    }
    int storeCalls = 0;
    std::function<void()> onStore;
};

class CGUIInputMediaTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The media must go first: its destructor deletes the events it still holds, which would
        // otherwise count as leaks. Clearing the count at the end keeps a failure here from
        // spreading to later tests.
        media.reset();
        EXPECT_EQ(g_iLiveEvents, 0) << "events leaked or deleted twice";
        g_iLiveEvents = 0;
    }

    // Takes every queued event and returns their types (x for moves).
    std::vector<int> Drain()
    {
        // A taken event belongs to the caller, so its type is copied before the delete.
        // NewestMoveIsTheOneKept needs the x of a move and takes the events itself.
        std::vector<int> types;
        while (CGUIEvent* pEvent = media->TakeEvent())
        {
            types.push_back(pEvent->GetType());
            delete pEvent;
        }
        return types;
    }

    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            media->StoreEvent(Key());
        }
    }

    Qo_TestClock clock{1000};
    std::unique_ptr<ProbeMedia> media = std::make_unique<ProbeMedia>(true, false);
};
}

TEST_F(CGUIInputMediaTest, ElevenQueuedEventsMakeTheQueueOverfull)
{
    // The bound is met while storing: the eleventh key finds 10 events and fits, the twelfth finds
    // 11, sets the over-full state and is deleted.
    Fill(11);
    EXPECT_FALSE(media->IsOverfull());
    media->StoreEvent(Key());
    EXPECT_TRUE(media->IsOverfull());
    // The key that met the over-full queue is gone.
    EXPECT_EQ(g_iLiveEvents, 11);
}

TEST_F(CGUIInputMediaTest, OverfullQueueKeepsOnlyTheNewestTrailingMove)
{
    Fill(10);
    media->StoreEvent(Move(1));
    media->StoreEvent(Move(2)); // over-full from here: replaces move 1
    media->StoreEvent(Move(3)); // replaces move 2
    EXPECT_EQ(g_iLiveEvents, 11);
    std::vector<int> types = Drain();
    ASSERT_EQ(types.size(), 11u);
    EXPECT_EQ(types.back(), CGUIEvent::MOUSE_MOVE);
}

TEST_F(CGUIInputMediaTest, NewestMoveIsTheOneKept)
{
    // Move 7 finds 11 keys and turns the queue over-full, but the last event is a key, so the move
    // is appended as the twelfth. Move 8 then replaces it, behind the same 11 keys.
    Fill(11);
    media->StoreEvent(Move(7));
    media->StoreEvent(Move(8));
    for (int i = 0; i < 11; ++i)
    {
        delete media->TakeEvent();
    }
    CGUIEvent* pLast = media->TakeEvent();
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(static_cast<CGUIMouseEvent*>(pLast)->GetX(), 8);
    delete pLast;
    EXPECT_EQ(media->TakeEvent(), nullptr);
}

TEST_F(CGUIInputMediaTest, OverfullMoveBehindAButtonRemovesNothing)
{
    Fill(10);
    media->StoreEvent(Button(CGUIEvent::LBUTTON_DOWN));
    media->StoreEvent(Move(1));
    EXPECT_TRUE(media->IsOverfull());
    EXPECT_EQ(g_iLiveEvents, 12);
    std::vector<int> types = Drain();
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[10], CGUIEvent::LBUTTON_DOWN);
    EXPECT_EQ(types[11], CGUIEvent::MOUSE_MOVE);
}

TEST_F(CGUIInputMediaTest, KeysAreQueuedAgainOnceTakesBringTheQueueBelowFive)
{
    Fill(12); // the twelfth is dropped
    struct Case
    {
        int takes;
        bool overfull;
    };
    // 11 queued: 6 takes leave 5 (still over-full), the 7th leaves 4.
    const Case cases[] = {{6, true}, {1, false}};
    // The rows share one queue, so their takes add up: 11 - 6 = 5, then 5 - 1 = 4. The key stored
    // afterwards is accepted and makes 5.
    for (const Case& c : cases)
    {
        for (int i = 0; i < c.takes; ++i)
        {
            delete media->TakeEvent();
        }
        EXPECT_EQ(media->IsOverfull(), c.overfull) << "after " << c.takes << " more takes";
    }
    media->StoreEvent(Key());
    EXPECT_EQ(Drain().size(), 5u);
}

TEST_F(CGUIInputMediaTest, OverfullQueueNeverDropsAButtonUp)
{
    for (int type : {CGUIEvent::LBUTTON_UP, CGUIEvent::RBUTTON_UP})
    {
        // The second round relies on Drain having emptied the queue, which also ends the over-full
        // state; otherwise some of these keys would be dropped.
        Fill(11);
        media->StoreEvent(Move(1));
        media->StoreEvent(Button(type)); // replaces the trailing move
        std::vector<int> types = Drain();
        ASSERT_EQ(types.size(), 12u) << "type " << type;
        EXPECT_EQ(types.back(), type);
        EXPECT_EQ(types[10], CGUIEvent::KEY_DOWN);
    }
}

TEST_F(CGUIInputMediaTest, ButtonUpAtTheBoundDropsAnotherEventAndTheQueueStaysBounded)
{
    // The second button up finds 12 events and no move at the end, so the button down makes room:
    // ten keys and the two ups remain, in order.
    Fill(10);
    media->StoreEvent(Button(CGUIEvent::LBUTTON_DOWN));
    media->StoreEvent(Button(CGUIEvent::LBUTTON_UP)); // over-full: kept, 12 queued
    media->StoreEvent(Button(CGUIEvent::RBUTTON_UP)); // kept, the button down goes
    EXPECT_EQ(g_iLiveEvents, 12);
    std::vector<int> types = Drain();
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[9], CGUIEvent::KEY_DOWN);
    EXPECT_EQ(types[10], CGUIEvent::LBUTTON_UP);
    EXPECT_EQ(types[11], CGUIEvent::RBUTTON_UP);
}

TEST_F(CGUIInputMediaTest, NullIsIgnored)
{
    media->StoreEvent(nullptr);
    EXPECT_EQ(media->TakeEvent(), nullptr);
    auto single = std::make_unique<CGUIInputMedia>(false, true);
    single->StoreEvent(nullptr);
    EXPECT_EQ(single->TakeEvent(), nullptr);
}

TEST_F(CGUIInputMediaTest, MediaWithoutQueueHoldsOneEvent)
{
    auto single = std::make_unique<CGUIInputMedia>(false, true);
    CGUIEvent* pSecond = Move(2);
    single->StoreEvent(Move(1));
    single->StoreEvent(pSecond);
    EXPECT_EQ(g_iLiveEvents, 1); // the first was deleted
    EXPECT_EQ(single->TakeEvent(), pSecond);
    EXPECT_EQ(single->TakeEvent(), nullptr);
    delete pSecond;
    single->StoreEvent(Move(3)); // the destructor deletes what is left
}

TEST_F(CGUIInputMediaTest, ZeroTimeoutPollsOnce)
{
    EXPECT_EQ(media->GetEvent(0), nullptr);
    EXPECT_EQ(media->storeCalls, 1);
}

TEST_F(CGUIInputMediaTest, EventFetchedDuringTheWaitIsReturned)
{
    // The hook holds pKey by reference, so GetEvent must not run once this body has ended. Passes
    // 1 and 2 fetch nothing; the third stores the key and ends the wait.
    CGUIEvent* pKey = Key();
    media->onStore = [&] {
        if (media->storeCalls == 3)
        {
            media->StoreEvent(pKey);
        }
    };
    EXPECT_EQ(media->GetEvent(1000), pKey);
    EXPECT_EQ(media->storeCalls, 3);
    delete pKey;
}

TEST_F(CGUIInputMediaTest, WaitRunsOutAtItsTimeoutInTenMillisecondSlices)
{
    struct Case
    {
        Qo_UInt32 start;
        Qo_UInt32 timeout;
        int passes;
    };
    // Slices of 10 ms while more than 10 ms are left, then polls 1 ms apart
    // up to the deadline. The second case wraps the clock during the wait.
    const Case cases[] = {{1000, 100, 20}, {0xFFFFFFF0u, 100, 20}, {5000, 15, 7}, {0xFFFFFFFFu, 5, 6}};
    // Timeout 100: passes with 100, 90 ... 20 ms left make 9, those with 10, 9 ... 0 ms left make
    // 11, together 20. Timeout 15: one pass at 15, then six from 5 down to 0, together 7.
    for (const Case& c : cases)
    {
        clock.SetMilliseconds(c.start);
        media->storeCalls = 0;
        EXPECT_EQ(media->GetEvent(c.timeout), nullptr) << "start " << c.start;
        // Unsigned subtraction keeps the elapsed time right across the wrap: from 0xFFFFFFF0 the
        // clock ends at 0x54, and the difference is still 100.
        EXPECT_EQ(Qo_UInt32(Qo_GetMilliseconds() - c.start), c.timeout) << "start " << c.start;
        EXPECT_EQ(media->storeCalls, c.passes) << "start " << c.start;
    }
}

TEST_F(CGUIInputMediaTest, StopWaitingBeforeTheWaitReturnsAtOnceAndClearsTheFlag)
{
    media->StopWaiting();
    EXPECT_EQ(media->GetEvent(1000), nullptr);
    // A stop requested beforehand does not skip the first fetch; it ends the wait after it.
    EXPECT_EQ(media->storeCalls, 1);
    // The flag was cleared: the next wait runs its time.
    media->storeCalls = 0;
    EXPECT_EQ(media->GetEvent(50), nullptr);
    EXPECT_GT(media->storeCalls, 1);
}

TEST_F(CGUIInputMediaTest, StopWaitingDuringTheWaitEndsIt)
{
    media->onStore = [&] {
        if (media->storeCalls == 4)
        {
            media->StopWaiting();
        }
    };
    EXPECT_EQ(media->GetEvent(100000), nullptr);
    EXPECT_EQ(media->storeCalls, 4);
}

TEST_F(CGUIInputMediaTest, ExternallyFedMediaDoesNotFetch)
{
    // Replaces the fixture's media with one fed from outside, so GetEvent has to find the key
    // already stored.
    media = std::make_unique<ProbeMedia>(true, true);
    media->StoreEvent(Key());
    delete media->GetEvent(0);
    EXPECT_EQ(media->storeCalls, 0);
}
