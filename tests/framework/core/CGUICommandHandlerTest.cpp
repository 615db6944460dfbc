/*
 * Drives the command handler turn by turn with commands that record their names. A test queues
 * them with Execute, then ProcessAfter lets time pass on the test clock, runs one turn and gives
 * back the names that ran in it, while GetNextDueTime tells how long the main loop may wait.
 * Order, delays, the limit per turn, exceptions, ownership and queueing from other threads are
 * checked this way. The last fixture runs an application's main loop to see when queueing wakes
 * the input wait.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../objects/commands/CommandTestSupport.h"
#include "../objects/streaming/StreamTestSupport.h"
#include "CGUIException.h"

namespace
{

class CGUICommandHandlerTest : public CCommandHandlerFixture
{
};

TEST_F(CGUICommandHandlerTest, DueCommandsRunInAscendingUnsignedPriorityAndEqualOnesInQueueOrder)
{
    struct Case
    {
        const char* name;
        std::vector<Qo_UInt32> priorities; // queued in this order as "#0", "#1", ...
        RunLog expected;
    };
    // In "2, 0, 2" the command with 0 goes first and the two with 2 keep their queue order. A
    // signed comparison would put both high values of the "unsigned" case ahead of 1; unsigned,
    // 0xFFFFFFFF is the largest and runs last.
    const Case cases[] = {
        {"2, 0, 2", {2, 0, 2}, {"#1", "#0", "#2"}},
        {"already ascending", {0, 1, 2}, {"#0", "#1", "#2"}},
        {"all equal", {7, 7, 7}, {"#0", "#1", "#2"}},
        {"descending", {3, 2, 1, 0}, {"#3", "#2", "#1", "#0"}},
        {"unsigned", {0xFFFFFFFFu, 1, 0x80000000u}, {"#1", "#2", "#0"}},
    };
    for (const Case& c : cases)
    {
        for (size_t i = 0; i < c.priorities.size(); ++i)
            EXPECT_TRUE(m_pHandler->Execute(MakeCmd("#" + std::to_string(i), c.priorities[i]))) << c.name;
        EXPECT_EQ(ProcessAfter(0), c.expected) << c.name;
        // This turn also shows that the handler is empty before the next case queues its own "#0".
        EXPECT_EQ(ProcessAfter(0), RunLog{}) << c.name << ": finished commands stay gone";
    }
}

TEST_F(CGUICommandHandlerTest, TimeToWaitCountsFromTheProcessBeforeTheCommandWasQueued)
{
    struct Step
    {
        Qo_UInt32 advance;
        RunLog expectedRuns;
        Qo_UInt32 expectedDueTime;
    };
    struct Case
    {
        const char* name;
        Qo_UInt32 timeToWait;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"500 ms",
         500,
         {
             {200, {}, 200},         // 300 ms since the turn before the queueing: 200 left
             {200, {}, 0},           // reached 0 in this turn, runs from the next one on
             {0, {"delayed"}, 1000}, // the next turn, without waiting
             {0, {}, 1000},
         }},
        {"overshot",
         150,
         {
             {400, {}, 0}, // 500 ms passed: the count stops at 0
             {0, {"delayed"}, 1000},
         }},
    };
    for (const Case& c : cases)
    {
        m_pHandler->Process(); // the turn before the queueing
        // These 100 ms pass before the command is queued and still come off its wait, because the
        // handler measures from its last turn and not from the call of Execute.
        m_Clock.Advance(100);
        m_pHandler->Execute(MakeCmd("delayed", 0, c.timeToWait));
        // Execute takes nothing off yet: the full wait is reported until the next turn subtracts
        // the time passed.
        EXPECT_EQ(m_pHandler->GetNextDueTime(), c.timeToWait) << c.name;

        int index = 0;
        for (const Step& s : c.steps)
        {
            EXPECT_EQ(ProcessAfter(s.advance), s.expectedRuns) << c.name << ", step " << index;
            EXPECT_EQ(m_pHandler->GetNextDueTime(), s.expectedDueTime) << c.name << ", step " << index;
            ++index;
        }
    }
}

TEST_F(CGUICommandHandlerTest, CommandDelayedByAnEarlierCommandOfTheSameTurnWaits)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pFirst = MakeCmd("first", 0);
    NSmartPtr::SharedPtr<CRecordingCmd> pSecond = MakeCmd("second", 1);
    // Priority 0 runs before 1, so this changes the wait of a command that was due when the turn
    // began. The handler must look at the wait again just before it runs each command.
    pFirst->m_OnDo = [pSecond](CRecordingCmd&) { pSecond->SetTimeToWait(300); };
    m_pHandler->Execute(pFirst);
    m_pHandler->Execute(pSecond);

    EXPECT_EQ(ProcessAfter(0), RunLog{"first"});
    EXPECT_EQ(m_pHandler->GetNextDueTime(), 300u);
    EXPECT_EQ(ProcessAfter(100), RunLog{});
    EXPECT_EQ(m_pHandler->GetNextDueTime(), 200u);
    // The remaining 200 ms reach 0 in this turn, but the command runs only in the next one, which
    // needs no further time.
    EXPECT_EQ(ProcessAfter(200), RunLog{});
    EXPECT_EQ(ProcessAfter(0), RunLog{"second"});
}

TEST_F(CGUICommandHandlerTest, NextDueTimeIsTheSmallestWaitOfTheQueueAndAtMost1000)
{
    struct Case
    {
        const char* name;
        std::vector<Qo_UInt32> waits;
        Qo_UInt32 expected;
    };
    // 1000 is both the answer for an empty queue and the upper limit, so a wait of 5000 reads as
    // 1000. A single due command brings the result to 0, whatever else is waiting.
    const Case cases[] = {
        {"empty", {}, 1000},
        {"one", {250}, 250},
        {"smallest of several", {700, 40, 300}, 40},
        {"longer than a second", {5000}, 1000},
        {"due at once", {5000, 0}, 0},
    };
    for (const Case& c : cases)
    {
        for (Qo_UInt32 wait : c.waits)
            m_pHandler->Execute(MakeCmd("cmd", 0, wait));
        EXPECT_EQ(m_pHandler->GetNextDueTime(), c.expected) << c.name;
        // A wait left over would spoil the next case: the 40 of "smallest of several" would hide
        // the 1000 expected after it.
        m_pHandler->RemoveAllCommands();
    }
}

TEST_F(CGUICommandHandlerTest, UnfinishedCommandRunsEveryTurnAndItsAdditionalCommandsOnlyOnceItFinishes)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pCommand = MakeCmd("cmd");
    // Two runs end unfinished and the third finishes, so "cmd" is expected in three turns and
    // "after" only in the third.
    pCommand->m_uiUnfinishedRuns = 2;
    pCommand->AddAdditionalCmd(MakeCmd("after"), false);
    m_pHandler->Execute(pCommand);

    struct Step
    {
        RunLog expectedRuns;
        Qo_UInt32 expectedDueTime;
    };
    const Step steps[] = {
        {{"cmd"}, 0}, // stays in the active list: the main loop must not wait
        {{"cmd"}, 0},
        {{"cmd", "after"}, 1000},
        {{}, 1000},
    };
    int index = 0;
    for (const Step& s : steps)
    {
        EXPECT_EQ(ProcessAfter(10), s.expectedRuns) << "turn " << index;
        EXPECT_EQ(m_pHandler->GetNextDueTime(), s.expectedDueTime) << "turn " << index;
        ++index;
    }
}

TEST_F(CGUICommandHandlerTest, AtMostTheMaximumNumberOfCommandsRunPerTurn)
{
    // Read before the loop below changes the maximum.
    EXPECT_EQ(m_pHandler->GetMaxActiveCommands(), 100u);
    struct Case
    {
        const char* name;
        Qo_UInt32 maximum;
        unsigned queued;
        size_t firstTurn;
        size_t secondTurn;
    };
    // With 150 queued and a maximum of 100, the first turn runs 100 and the second the other 50;
    // nothing is dropped.
    const Case cases[] = {
        {"default", 100, 150, 100, 50},
        {"editor's setting", 1000, 150, 150, 0},
        {"exactly the maximum", 100, 100, 100, 0},
        {"one per turn", 1, 3, 1, 1},
    };
    for (const Case& c : cases)
    {
        m_pHandler->SetMaxActiveCommands(c.maximum);
        for (unsigned i = 0; i < c.queued; ++i)
            m_pHandler->Execute(MakeCmd("cmd"));
        EXPECT_EQ(ProcessAfter(0).size(), c.firstTurn) << c.name;
        EXPECT_EQ(ProcessAfter(0).size(), c.secondTurn) << c.name;
        // The case of one per turn still has one of its three commands queued here.
        m_pHandler->RemoveAllCommands();
    }
}

TEST_F(CGUICommandHandlerTest, CommandThatThrowsIsLoggedOnceAsFinishedAndTheOthersRun)
{
    struct Case
    {
        const char* name;
        std::function<void(CRecordingCmd&)> thrower;
    };
    const Case cases[] = {
        {"int", [](CRecordingCmd&) { throw 42; }},
        {"standard exception", [](CRecordingCmd&) { throw std::runtime_error("broken"); }},
        {"framework exception", [](CRecordingCmd&) { throw CGUIException(); }},
        {"thrown while unfinished",
         [](CRecordingCmd& self) {
             // Marked unfinished before the throw, so the IsFinished check below shows that the
             // handler itself finishes a command that threw. Otherwise it would stay active and
             // throw again in every turn.
             self.SetFinished(false);
             throw 1;
         }},
    };
    for (const Case& c : cases)
    {
        CLogCapture log;
        NSmartPtr::SharedPtr<CRecordingCmd> pThrowing = MakeCmd("throwing", 0);
        pThrowing->m_OnDo = c.thrower;
        // Missing from the expected run: after a throw the command's additional commands are
        // skipped.
        pThrowing->AddAdditionalCmd(MakeCmd("additional of throwing"), false);
        m_pHandler->Execute(pThrowing);
        m_pHandler->Execute(MakeCmd("next", 1));

        // "throwing" is listed although it threw, so a command records its name before it calls
        // m_OnDo.
        EXPECT_EQ(ProcessAfter(0), (RunLog{"throwing", "next"})) << c.name;
        EXPECT_EQ(ProcessAfter(0), RunLog{}) << c.name << ": not run again";
        EXPECT_TRUE(pThrowing->IsFinished()) << c.name;

        char address[32];
        // The log shows the address as 16 upper-case hex digits with leading zeros. The cast to
        // CGUICommand matters because a base class part can lie at another address than the whole
        // object.
        std::snprintf(address, sizeof address, "%016" PRIXPTR,
                      reinterpret_cast<uintptr_t>(static_cast<CGUICommand*>(pThrowing.Get())));
        const std::string expected = std::string("ERROR: CGUICommandHandler::Process: Caught an exception from command #") +
                                     address + " (CRecordingCmd)\n";
        EXPECT_EQ(log.Lines(), std::vector<std::string>{expected}) << c.name;
    }
}

TEST_F(CGUICommandHandlerTest, ExceptionFromAnAdditionalCommandEndsTheRunAndIsLoggedForTheOwner)
{
    CLogCapture log;
    NSmartPtr::SharedPtr<CRecordingCmd> pOwner = MakeCmd("owner");
    NSmartPtr::SharedPtr<CRecordingCmd> pThrowing = MakeCmd("throwing");
    pThrowing->m_OnDo = [](CRecordingCmd&) { throw 7; };
    pOwner->AddAdditionalCmd(pThrowing, true);
    // Stands behind the throwing entry, so its absence from the run shows that the list was left
    // at the throw.
    pOwner->AddAdditionalCmd(MakeCmd("not reached"), false);
    m_pHandler->Execute(pOwner);

    EXPECT_EQ(ProcessAfter(0), (RunLog{"owner", "throwing"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("(CRecordingCmd)\n"), std::string::npos) << log.Lines()[0];
    // The run ended before the entry could be removed.
    EXPECT_EQ(pOwner->GetAdditionalCmds().GetCount(), 2u);
}

TEST_F(CGUICommandHandlerTest, EmptyCommandIsRefused)
{
    EXPECT_FALSE(m_pHandler->Execute(CommandPtr()));
    // 1000 is the value of an empty queue, so the refused pointer left no entry behind.
    EXPECT_EQ(m_pHandler->GetNextDueTime(), 1000u);
    EXPECT_EQ(ProcessAfter(0), RunLog{});
}

TEST_F(CGUICommandHandlerTest, CommandQueuedFromDoRunsFromTheNextTurnOn)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pParent = MakeCmd("parent");
    const NSmartPtr::SharedPtr<CRecordingCmd> pChild = MakeCmd("child");
    bool bQueued = false;
    // Execute is called here in the middle of a turn. The new command must be accepted without
    // joining the commands of that turn, even though it is already due.
    pParent->m_OnDo = [&](CRecordingCmd&) { bQueued = m_pHandler->Execute(pChild); };
    m_pHandler->Execute(pParent);

    EXPECT_EQ(ProcessAfter(0), RunLog{"parent"});
    EXPECT_TRUE(bQueued);
    EXPECT_EQ(ProcessAfter(0), RunLog{"child"});
}

TEST_F(CGUICommandHandlerTest, ChangedQueueKeepsUnfinishedCommandsAheadOfLaterOnesOfEqualPriority)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pOld = MakeCmd("old", 5);
    pOld->m_uiUnfinishedRuns = 1;
    m_pHandler->Execute(pOld);
    EXPECT_EQ(ProcessAfter(0), RunLog{"old"});

    m_pHandler->Execute(MakeCmd("new 5", 5));
    m_pHandler->Execute(MakeCmd("new 1", 1));
    // By priority the order is 1, 5, 5. The tie goes to "old", which was already active when "new
    // 5" was queued.
    EXPECT_EQ(ProcessAfter(0), (RunLog{"new 1", "old", "new 5"}));
}

TEST_F(CGUICommandHandlerTest, QueueHoldsItsOwnReferenceAndReleasesIt)
{
    m_pHandler->Execute(MakeCmd("finished"));
    NSmartPtr::SharedPtr<CRecordingCmd> pUnfinished = MakeCmd("unfinished");
    pUnfinished->m_uiUnfinishedRuns = 1;
    m_pHandler->Execute(pUnfinished);
    // Drops the test's own reference, so the handler holds the last one and m_iDestroyed shows
    // when it lets go.
    pUnfinished.Reset();
    EXPECT_EQ(m_iDestroyed, 0) << "queued commands are alive without other holders";

    ProcessAfter(0);
    EXPECT_EQ(m_iDestroyed, 1) << "a finished command is released at the end of the turn";
    // Only "unfinished" is left, and its second run finishes it.
    ProcessAfter(0);
    EXPECT_EQ(m_iDestroyed, 2);
}

TEST_F(CGUICommandHandlerTest, RemoveAllCommandsEmptiesBothLists)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pActive = MakeCmd("active");
    pActive->m_uiUnfinishedRuns = 10;
    m_pHandler->Execute(pActive);
    pActive.Reset();
    // Brings the command into the active list, where its unfinished runs keep it. The two queued
    // below have not seen a turn yet, so RemoveAllCommands finds entries in both lists.
    ProcessAfter(0);
    m_pHandler->Execute(MakeCmd("waiting", 0, 500));
    m_pHandler->Execute(MakeCmd("due"));

    m_pHandler->RemoveAllCommands();
    EXPECT_EQ(m_iDestroyed, 3);
    EXPECT_EQ(m_pHandler->GetNextDueTime(), 1000u);
    EXPECT_EQ(ProcessAfter(1000), RunLog{});
}

TEST_F(CGUICommandHandlerTest, CommandThatEmptiesTheQueueInItsDoStaysAliveUntilItReturns)
{
    NSmartPtr::SharedPtr<CRecordingCmd> pCommand = MakeCmd("emptying");
    // The handler gives up its entries while this lambda, a member of the command, is still
    // running. The turn has to hold a reference of its own, or the lambda would be destroyed
    // during its own call.
    pCommand->m_OnDo = [this](CRecordingCmd&) { m_pHandler->RemoveAllCommands(); };
    m_pHandler->Execute(pCommand);
    m_pHandler->Execute(MakeCmd("removed"));
    // Without this the test's reference would keep the command alive and hide a release that came
    // too early.
    pCommand.Reset();

    // "removed" was due in the same turn, yet it does not run once the queue has been emptied.
    EXPECT_EQ(ProcessAfter(0), RunLog{"emptying"});
    EXPECT_EQ(m_iDestroyed, 2);
}

TEST_F(CGUICommandHandlerTest, CommandsQueuedFromOtherThreadsAllRunOnce)
{
    constexpr int ThreadCount = 4;
    constexpr int CommandsPerThread = 250;
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < ThreadCount; ++t)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < CommandsPerThread; ++i)
            {
                // Each thread makes its own commands; only the GUI thread's
                // Do touches the counter.
                CRecordingCmd* pCommand = new CRecordingCmd("thread", m_Log);
                pCommand->m_OnDo = [&runs](CRecordingCmd&) { ++runs; };
                m_pHandler->Execute(CommandPtr(pCommand));
            }
        });
    }
    // Process while the threads queue, then until the queue is empty.
    for (int turn = 0; turn < 100000 && runs < ThreadCount * CommandsPerThread; ++turn)
        m_pHandler->Process();
    // The loop above can reach its limit while threads are still queueing. After the joins no new
    // command can arrive, so the next loop only has to work off what is left.
    for (std::thread& thread : threads)
        thread.join();
    // At the default maximum of 100 per turn, all 1000 commands need 10 turns. The limit of 100
    // turns is ample, and a lost command ends in a failed check instead of an endless loop.
    for (int turn = 0; turn < 100 && runs < ThreadCount * CommandsPerThread; ++turn)
        m_pHandler->Process();
    EXPECT_EQ(runs, ThreadCount * CommandsPerThread);
    // One more turn would push the count past 1000 if a finished command had stayed in the queue.
    m_pHandler->Process();
    EXPECT_EQ(runs, ThreadCount * CommandsPerThread);
}

} // namespace

namespace
{

class CGUICommandHandlerWakeTest : public CApplicationFixture
{
};

TEST_F(CGUICommandHandlerWakeTest, ExecuteEndsTheInputWaitOnlyWhileTheMainLoopRuns)
{
    m_pHandler->Execute(MakeCmd("before the loop"));
    EXPECT_EQ(m_pInputMedia->m_iWakeCalls, 0);

    // One pass of the main loop runs the waiting command and leaves CGUI::IsRunning true, which is
    // what the wake call depends on.
    m_pApplication->RunOnce();
    EXPECT_EQ(m_Log, RunLog{"before the loop"});
    ASSERT_TRUE(CGUI::IsRunning());
    EXPECT_TRUE(m_pHandler->Execute(MakeCmd("while running")));
    EXPECT_EQ(m_pInputMedia->m_iWakeCalls, 1);

    // Without a registered input media there is nobody to wake.
    CGUIComponentRegistry::GetInstance()->DeleteInputMedia();
    // The object is gone, so the fixture must not keep a pointer to it.
    m_pInputMedia = nullptr;
    EXPECT_TRUE(m_pHandler->Execute(MakeCmd("no input media")));
}

} // namespace
