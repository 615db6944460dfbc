/*
 * Checks the timer that calls registered clients once their interval has passed and hands them the
 * elapsed time divided by the interval. Nothing runs on its own: a test moves the clock and calls
 * Process(), which walks the clients newest first. Clients write to a shared journal, which shows
 * the order of calls, and may change the list or throw from inside a call. The last tests cover
 * destroyed clients, a client with several bases and a deleted timer.
 */
#include "CGUITimer.h"

#include "CGUIAnimatable.h"
#include "CGUIComponentRegistry.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

// Writes every timer call into a journal shared by several clients and keeps
// its factors; an optional action runs inside the call.
class RecordingClient : public CGUIAnimatable
{
public:
    RecordingClient(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}

    void DoAnimate(const float& factor) override
    {
        // Recorded before the action runs, so a call that throws still shows up in the journal.
        factors.push_back(factor);
        m_Journal.push_back(m_Name);
        if (action)
            action();
    }

    std::vector<float> factors;
    std::function<void()> action;

private:
    std::string m_Name;
    Journal& m_Journal;
};

// The registry's timer on a test clock; the timer goes with the fixture.
class CGUITimerTest : public ::testing::Test
{
protected:
    // This body runs before the members are destroyed, so the timer goes first and the clients are
    // destroyed with no timer left. Registrations thus do not carry over to the next test.
    ~CGUITimerTest() override { CGUIComponentRegistry::GetInstance()->DeleteTimer(); }

    // Declared first: the clock stands before the timer reads it.
    Qo_TestClock clock{5000};
    CGUITimer& timer = *CGUIComponentRegistry::GetInstance()->GetTimer();
    // Declared before the clients, which keep a reference to it.
    Journal journal;
    RecordingClient older{"older", journal};
    RecordingClient newer{"newer", journal};
};

TEST_F(CGUITimerTest, RegistryHoldsOneTimerOnTheClock)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    EXPECT_EQ(pRegistry->GetTimer(), &timer);
    EXPECT_EQ(timer.GetTime(), 5000u);
    clock.Advance(17);
    EXPECT_EQ(timer.GetTime(), 5017u);
    CGUITimer::CreateInstance();
    EXPECT_EQ(pRegistry->GetTimer(), &timer);
}

TEST_F(CGUITimerTest, FactorsAndNextDueTime)
{
    struct Case
    {
        const char* name;
        unsigned start;    // clock at registration
        unsigned interval;
        std::vector<unsigned> steps; // advance the clock by each, then Process
        std::vector<float> factors;
        unsigned nextDue;
    };
    // The factor is elapsed time over interval: 50 / 40 gives 1.25, and 30 + 50 gives one call
    // with 2.0, as nothing was due at 30. A call restarts the count from its own time, so 40 ms
    // after a late call give 1.0. The wrapping clock starts 20 ms before overflow and ends at 30;
    // the unsigned difference is still 50.
    const Case cases[] = {
        {"on time", 5000, 40, {40}, {1.0f}, 40},
        {"late", 5000, 40, {50}, {1.25f}, 40},
        {"early", 5000, 40, {39}, {}, 1},
        {"reached in two steps", 5000, 40, {30, 50}, {2.0f}, 40},
        {"lateness is not carried over", 5000, 40, {50, 40}, {1.25f, 1.0f}, 40},
        {"due in 5", 5000, 5, {}, {}, 5},
        {"long interval: at most 1000", 5000, 5000, {100}, {}, 1000},
        {"clock wraps", 0xFFFFFFECu, 40, {50}, {1.25f}, 40},
    };
    for (const Case& c : cases)
    {
        RecordingClient client("client", journal);
        clock.SetMilliseconds(c.start);
        timer.AddCallback(c.interval, &client);
        for (unsigned step : c.steps)
        {
            clock.Advance(step);
            timer.Process();
        }
        EXPECT_EQ(client.factors, c.factors) << c.name;
        // The clock has not moved since the last Process(), so a client just called has its whole
        // interval ahead. In the long case 4900 ms are left but 1000 are reported.
        EXPECT_EQ(timer.GetNextDueTime(), c.nextDue) << c.name;
        timer.RemoveCallback(&client);
    }
    EXPECT_EQ(timer.GetNextDueTime(), 1000u) << "nothing registered";
}

TEST_F(CGUITimerTest, AddingAgainRestartsTheOneEntry)
{
    timer.AddCallback(40, &older);
    clock.Advance(30);
    timer.Process();
    // The second call replaces the interval and drops the 30 ms already passed: the client is due
    // at 5130, not 5100.
    timer.AddCallback(100, &older);
    EXPECT_EQ(timer.GetNextDueTime(), 100u);
    clock.Advance(99);
    timer.Process();
    EXPECT_TRUE(older.factors.empty());
    clock.Advance(1);
    timer.Process();
    EXPECT_EQ(older.factors, (std::vector<float>{1.0f}));
}

TEST_F(CGUITimerTest, IntervalZeroChangesNothing)
{
    timer.AddCallback(0, &newer);
    EXPECT_FALSE(timer.HasCallback(&newer));

    timer.AddCallback(40, &older);
    clock.Advance(30);
    // Zero for a registered client neither removes nor restarts it: 10 of its 40 ms remain.
    timer.AddCallback(0, &older);
    timer.Process();
    EXPECT_EQ(timer.GetNextDueTime(), 10u);
    clock.Advance(10);
    timer.Process();
    EXPECT_EQ(older.factors, (std::vector<float>{1.0f}));
}

TEST_F(CGUITimerTest, ClientsChangeTheListDuringTheWalk)
{
    RecordingClient added("added", journal);
    struct Case
    {
        const char* name;
        std::function<void()> actionOfNewer; // newer is walked first
        Journal firstTurn;
        Journal secondTurn;
    };
    const Case cases[] = {
        {"nothing changes: newest first", nullptr, {"newer", "older"}, {"newer", "older"}},
        {"removes itself", [&] { timer.RemoveCallback(&newer); }, {"newer", "older"}, {"older"}},
        {"removes the one not reached yet", [&] { timer.RemoveCallback(&older); }, {"newer"}, {"newer"}},
        {"adds one: first walked next turn", [&] { timer.AddCallback(40, &added); }, {"newer", "older"},
         {"added", "newer", "older"}},
    };
    for (const Case& c : cases)
    {
        // Empties the list of what the previous case left; removing a client that is not
        // registered is allowed.
        for (RecordingClient* p : {&older, &newer, &added})
            timer.RemoveCallback(p);
        timer.AddCallback(40, &older);
        timer.AddCallback(40, &newer);
        journal.clear();

        newer.action = c.actionOfNewer;
        clock.Advance(40);
        timer.Process();
        // Cleared so that the second turn shows only what the first one left behind.
        newer.action = nullptr;
        EXPECT_EQ(journal, c.firstTurn) << c.name;

        journal.clear();
        clock.Advance(40);
        timer.Process();
        EXPECT_EQ(journal, c.secondTurn) << c.name;
    }
}

TEST_F(CGUITimerTest, ThrowingClientLeavesTheRestForTheNextTurn)
{
    timer.AddCallback(40, &older);
    timer.AddCallback(40, &newer);
    newer.action = [] { throw std::runtime_error("client failed"); };
    clock.Advance(40);
    // The exception leaves Process(), so clients later in the walk are not called in this turn.
    EXPECT_THROW(timer.Process(), std::runtime_error);
    newer.action = nullptr;
    EXPECT_EQ(journal, (Journal{"newer"}));

    // The thrower was reset to its interval; the other is due at once.
    journal.clear();
    timer.Process();
    EXPECT_EQ(journal, (Journal{"older"}));
    EXPECT_EQ(older.factors, (std::vector<float>{1.0f}));
    EXPECT_EQ(timer.GetNextDueTime(), 40u);
}

TEST_F(CGUITimerTest, AnimatableFollowsItsRegistration)
{
    auto* pClient = new RecordingClient("client", journal);
    EXPECT_FALSE(pClient->IsAnimating());
    timer.AddCallback(5, pClient);
    EXPECT_TRUE(pClient->IsAnimating());
    EXPECT_TRUE(timer.HasCallback(pClient));

    // A destroyed client leaves the timer, which never calls it again.
    delete pClient;
    EXPECT_EQ(timer.GetNextDueTime(), 1000u);
    clock.Advance(5);
    timer.Process();
    EXPECT_TRUE(journal.empty());
}

TEST_F(CGUITimerTest, AnimatableInAClassWithSeveralBases)
{
    // The timer identifies the client by its animatable part, also when that
    // part does not start the object.
    struct OtherBase
    {
        virtual ~OtherBase() = default;
        int data = 0;
    };
    // OtherBase comes first, so converting a Mixed pointer to its animatable part changes the
    // address. Adding, asking and removing must all work with the converted pointer to find the
    // same entry.
    struct Mixed : OtherBase, RecordingClient
    {
        explicit Mixed(Journal& j) : RecordingClient("mixed", j) {}
    };
    Mixed mixed(journal);
    timer.AddCallback(10, &mixed);
    EXPECT_TRUE(timer.HasCallback(&mixed));
    timer.RemoveCallback(&mixed);
    EXPECT_FALSE(timer.HasCallback(&mixed));
    EXPECT_FALSE(mixed.IsAnimating());
}

TEST(CGUITimerLifetimeTest, DeletedTimerLeavesTheRegistry)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Deleting the timer directly, without DeleteTimer(), must clear it from the registry as well.
    delete pRegistry->GetTimer();
    EXPECT_FALSE(pRegistry->HasTimer());

    // A client destroyed while no timer exists creates none.
    {
        Journal journal;
        RecordingClient client("client", journal);
        // Neither this question nor the client's destructor may create a timer just to look the
        // client up.
        EXPECT_FALSE(client.IsAnimating());
    }
    EXPECT_FALSE(pRegistry->HasTimer());
}

} // namespace
