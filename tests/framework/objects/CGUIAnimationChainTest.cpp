/*
 * Runs animation chains on a test clock and checks at which millisecond their animations start and
 * stop. A timeline chain counts its offsets from the start of the chain, while a chained one
 * counts an entry's offset from the stop of the entry before. The tests make probe animations with
 * Make, which hooks up the journal's observer, add them to a chain, start it, let time pass with
 * Run and compare the journal. Animations and chains register with the animation handler when
 * constructed and get IDs from 1 up in that order, which gives the numbers in the expected lines
 * their meaning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "CGUIAnimationChain.h"
#include "PartStreamTestSupport.h"

namespace
{

// Writes "<animation ID> <status> <ms since the test began>" for the starts
// and stops it hears.
class CTimedObserver : public CGUIAnimationObserver
{
public:
    explicit CTimedObserver(Journal& journal) : m_Journal(journal) {}

    void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) override
    {
        // Other changes, such as the deletion of an animation, would only clutter the expected
        // journals.
        if (status != ANIMATION_STARTED && status != ANIMATION_STOPPED)
            return;
        // The timer stands at 1000 when a test begins, so a start before the first Run is noted at
        // 0.
        const unsigned uiNow = CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime() - 1000;
        m_Journal.push_back(std::to_string(pAnimation->GetAnimationID()) + " " + StatusName(status) + " " +
                            std::to_string(uiNow));
    }

private:
    Journal& m_Journal;
};

// Tests create animations and chains with new and mostly leave them: the handler they register
// with deletes them.
class CGUIAnimationChainTest : public AnimationTestBase
{
protected:
    // A probe animation of the duration that the journal observes.
    CProbeAnimation* Make(unsigned uiDuration, unsigned uiStepTime = 10)
    {
        auto* pAnimation = new CProbeAnimation(nullptr, uiDuration, uiStepTime);
        pAnimation->AddObserver(&m_Observer);
        return pAnimation;
    }
    // Only the starts, as "<ID>@<ms>".
    Journal Starts() const
    {
        Journal starts;
        for (const std::string& line : m_Journal)
        {
            // The first blank ends the ID and the last one precedes the time, so "2 started 1100"
            // becomes "2@1100".
            const size_t first = line.find(' ');
            if (line.compare(first + 1, 7, "started") == 0)
                starts.push_back(line.substr(0, first) + "@" + line.substr(line.rfind(' ') + 1));
        }
        return starts;
    }

    // The journal belongs to the base fixture and therefore exists before this observer takes its
    // reference.
    CTimedObserver m_Observer{m_Journal};
};

TEST_F(CGUIAnimationChainTest, ACyclicTimelineStartsEveryGroupAtItsOffsetInEveryPeriod)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Make(500), 0);
    pChain->AddAnimation(Make(500), 300);
    // The last offset of 300 plus the 500 ms of its animation. This is also the period: the groups
    // come again at 800 and 1100, then at 1600, and the next start at 1900 lies beyond the run.
    EXPECT_EQ(pChain->GetChainLength(), 800u);
    pChain->StartAnimation();
    Run(1700);
    EXPECT_EQ(Starts(), (Journal{"1@0", "2@300", "1@800", "2@1100", "1@1600"}));
    EXPECT_TRUE(pChain->IsAnimating());
}

TEST_F(CGUIAnimationChainTest, ATimelineThatIsNotCyclicEndsAfterItsLastGroupHasRun)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    pChain->AddAnimation(Make(500), 0);
    pChain->AddAnimation(Make(600), 300);
    pChain->StartAnimation();
    // The last group starts at 300 and runs 600 ms, so the chain ends at 900 and must still be
    // running one millisecond before.
    Run(899);
    EXPECT_TRUE(pChain->IsAnimating());
    Run(1);
    EXPECT_FALSE(pChain->IsAnimating());
    // Gives a chain that wrongly repeated itself time to add further starts to the journal.
    Run(1000);
    EXPECT_EQ(m_Journal, (Journal{"1 started 0", "2 started 300", "1 stopped 500", "2 stopped 900"}));
}

TEST_F(CGUIAnimationChainTest, TheEndOfATimelineStopsAnimationsThatStillRun)
{
    // The last group waits for its longest animation only.
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    pChain->AddAnimation(Make(1000), 0);
    pChain->AddAnimation(Make(200), 300);
    pChain->StartAnimation();
    // The end comes at 300 + 200 = 500. The first animation would run until 1000 by itself and is
    // stopped with the chain.
    Run(1200);
    EXPECT_EQ(m_Journal, (Journal{"1 started 0", "2 started 300", "1 stopped 500", "2 stopped 500"}));
}

TEST_F(CGUIAnimationChainTest, AtTheEndOfATimelineItsRunningAnimationsShowThatMomentAtMostTheirEnd)
{
    // The last group starts at 100 and ends with its 300 ms at 400. Its
    // animation steps every 40 ms, the last time at 380 (its 280 ms), the
    // next would be at 420; the long one of the first group steps every 30
    // ms, at 390 the last time, and is cut short at 400.
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    CProbeAnimation* pLong = Make(1000, 30);
    CProbeAnimation* pEnding = Make(300, 40);
    pChain->AddAnimation(pLong, 0);
    pChain->AddAnimation(pEnding, 100);
    pChain->StartAnimation();
    Run(399);
    ASSERT_FALSE(pEnding->m_Steps.empty());
    ASSERT_FALSE(pLong->m_Steps.empty());
    EXPECT_EQ(pEnding->m_Steps.back(), 280u);
    EXPECT_EQ(pLong->m_Steps.back(), 390u);
    Run(1);
    EXPECT_FALSE(pChain->IsAnimating());
    // Both get a last step outside their own step grids: the ending animation reaches its full 300
    // ms, the long one only the 400 ms that have passed since its start, not its 1000.
    EXPECT_EQ(pEnding->m_Steps.back(), 300u);
    EXPECT_EQ(pLong->m_Steps.back(), 400u);
}

TEST_F(CGUIAnimationChainTest, RepetitionsDoNotWaitForTheFirstOffsetAgain)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Make(300), 200);
    pChain->AddAnimation(Make(100), 200);
    pChain->StartAnimation();
    // The offset of 200 is waited for once. The group then runs its longest 300 ms, from 200 to
    // 500, and starts again at once, hence 500, 800 and 1100 and not 700.
    Run(1200);
    EXPECT_EQ(Starts(), (Journal{"1@200", "2@200", "1@500", "2@500", "1@800", "2@800", "1@1100", "2@1100"}));
}

TEST_F(CGUIAnimationChainTest, ACyclicTimelineWithOneEntryRepeatsItAfterEveryRun)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Make(250), 100);
    pChain->StartAnimation();
    // After the first 100 ms only the duration of 250 counts: 350, 600 and 850.
    Run(1000);
    EXPECT_EQ(Starts(), (Journal{"1@100", "1@350", "1@600", "1@850"}));
}

TEST_F(CGUIAnimationChainTest, AGroupOfAnimationsWithoutDurationStillEndsTheRun)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Make(0), 0);
    pChain->StartAnimation();
    Run(30);
    // Asks only for a repetition within 30 ms and leaves its exact time open. A group of length 0
    // must neither block the chain nor keep it busy in an endless loop.
    EXPECT_GE(Starts().size(), 2u);
    EXPECT_EQ(Starts().front(), "1@0");
}

TEST_F(CGUIAnimationChainTest, AChainedEntryStartsItsOffsetAfterItsPredecessorStopped)
{
    // Without arguments a chain is of the chained type and not cyclic.
    auto* pChain = new CGUIAnimationChain();
    pChain->AddAnimation(Make(200), 0);
    pChain->AddAnimation(Make(300), 100);
    pChain->StartAnimation();
    // The first animation stops at 200, the second waits its 100 ms until 300 and runs until 600.
    Run(1000);
    EXPECT_EQ(m_Journal, (Journal{"1 started 0", "1 stopped 200", "2 started 300", "2 stopped 600"}));
    EXPECT_FALSE(pChain->IsAnimating());

    // All entries have been started: a second start does nothing.
    m_Journal.clear();
    pChain->StartAnimation();
    Run(1000);
    EXPECT_TRUE(m_Journal.empty());
    // Adding an entry sets the chain back to its first entry.
    pChain->AddAnimation(Make(50), 0);
    // Two runs of 1000 ms have passed, and with an offset of 0 the first entry starts within this
    // call, without a Run.
    pChain->StartAnimation();
    EXPECT_EQ(Starts(), Journal{"1@2000"});
}

TEST_F(CGUIAnimationChainTest, StoppingTheCurrentAnimationByHandMovesTheChainOn)
{
    auto* pChain = new CGUIAnimationChain();
    CProbeAnimation* pFirst = Make(1000);
    pChain->AddAnimation(pFirst, 50);
    pChain->AddAnimation(Make(100), 0);
    pChain->StartAnimation();
    Run(100);
    // The chain joined the observers last and so hears the stop first.
    pFirst->StopAnimation();
    // The second entry has an offset of 0 and starts inside the chain's notification. Its line
    // therefore stands before the stop that caused it, because the journal's observer hears of
    // that stop later.
    EXPECT_EQ(m_Journal, (Journal{"1 started 50", "2 started 100", "1 stopped 100"}));
}

TEST_F(CGUIAnimationChainTest, DeletingTheCurrentAnimationMovesTheChainOn)
{
    auto* pChain = new CGUIAnimationChain();
    CProbeAnimation* pFirst = Make(1000);
    pChain->AddAnimation(pFirst, 0);
    pChain->AddAnimation(Make(100), 40);
    pChain->StartAnimation();
    Run(100);
    // Deleting a running animation also reports its stop. The chain drops the entry and counts the
    // next offset from this moment: 100 + 40 = 140.
    delete pFirst;
    EXPECT_EQ(pChain->GetEntries().GetCount(), 1u);
    Run(40);
    EXPECT_EQ(m_Journal, (Journal{"1 started 0", "1 stopped 100", "2 started 140"}));
}

TEST_F(CGUIAnimationChainTest, ACyclicChainedChainStartsOverWhenItsLastEntryFinishes)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::CHAINED_ANIMATION, true);
    pChain->AddAnimation(Make(100), 0);
    pChain->AddAnimation(Make(100), 50);
    pChain->StartAnimation();
    // One round takes 100 + 50 + 100 = 250 ms, so the first animation starts at 0, 250 and 500 and
    // the second 150 ms after it each time.
    Run(700);
    EXPECT_EQ(Starts(), (Journal{"1@0", "2@150", "1@250", "2@400", "1@500", "2@650"}));
}

TEST_F(CGUIAnimationChainTest, StoppingAChainStopsItsAnimationsAndItsOwnWait)
{
    struct Case
    {
        int iType;
        unsigned uiStopAt;
    };
    // At 100 the timeline has one animation running and waits for the other; at 250 both run,
    // since they overlap from 200 to 400. The chained case is stopped while its first entry runs.
    const Case cases[] = {
        {CGUIAnimationChain::TIMELINE_ANIMATION, 100},
        {CGUIAnimationChain::TIMELINE_ANIMATION, 250},
        {CGUIAnimationChain::CHAINED_ANIMATION, 100},
    };
    for (const Case& c : cases)
    {
        // Removes the previous case's chain and animations, so that nothing of them can write to
        // the journal.
        Handler().DeleteAll();
        m_Journal.clear();
        auto* pChain = new CGUIAnimationChain(c.iType, true);
        pChain->AddAnimation(Make(400), 0);
        pChain->AddAnimation(Make(400), 200);
        pChain->StartAnimation();
        Run(c.uiStopAt);
        pChain->StopAnimation();
        EXPECT_FALSE(pChain->IsAnimating()) << c.iType << " at " << c.uiStopAt;
        // Counted after the stop, which adds lines of its own for the animations it ends. The
        // chain is cyclic, so a wait left behind would show as new starts in the next second.
        const size_t count = m_Journal.size();
        Run(1000);
        EXPECT_EQ(m_Journal.size(), count) << c.iType << " at " << c.uiStopAt;
    }
}

TEST_F(CGUIAnimationChainTest, ChainsStartAndStopByIDThroughTheHandler)
{
    auto* pFirst = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pFirst->AddAnimation(Make(100), 0);
    auto* pSecond = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pSecond->AddAnimation(Make(100), 0);
    Handler().StartAnimationChain(2);
    // No chain has the ID 9; the call must leave both chains as they are.
    Handler().StartAnimationChain(9);
    EXPECT_FALSE(pFirst->IsAnimating());
    EXPECT_TRUE(pSecond->IsAnimating());
    Handler().StartAnimationChain(1);
    Handler().StopAnimationChain(2);
    EXPECT_FALSE(pSecond->IsAnimating());
    EXPECT_TRUE(pFirst->IsAnimating());
    Handler().StopAllAnimationChains();
    EXPECT_FALSE(pFirst->IsAnimating());
}

TEST_F(CGUIAnimationChainTest, AnIdleTimelineStaysIdleWhenItsDueAnimationsAreDeleted)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    CProbeAnimation* pFirst = Make(100);
    pChain->AddAnimation(pFirst, 0);
    pChain->AddAnimation(Make(100), 50);
    pChain->StartAnimation();
    pChain->StopAnimation();
    m_Journal.clear();
    // In a running chain a deletion can move it on to the next group, as the following test shows;
    // in a stopped one it must start nothing.
    delete pFirst;
    Run(500);
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_FALSE(pChain->IsAnimating());
}

TEST_F(CGUIAnimationChainTest, ARunningTimelineGoesOnWhenItsDueAnimationsAreDeleted)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    pChain->AddAnimation(Make(100), 0);
    CProbeAnimation* pSecond = Make(100);
    pChain->AddAnimation(pSecond, 200);
    pChain->AddAnimation(Make(100), 300);
    pChain->StartAnimation();
    Run(50);
    // The chain waits for the second group, which goes.
    delete pSecond;
    Run(500);
    // With its second group gone at 50, the chain goes on to the third at once and waits only the
    // distance between the two offsets, 300 - 200 = 100 ms. The third group therefore starts at
    // 150 and not at 300.
    EXPECT_EQ(Starts(), (Journal{"1@0", "3@150"}));
}

TEST_F(CGUIAnimationChainTest, DestroyingTheHandlerWhileAChainRunsLeavesNoHandlerBehind)
{
    // Deleting the first animation lets the chain start the second, which
    // asks for the default step time.
    auto* pChain = new CGUIAnimationChain();
    pChain->AddAnimation(Make(100), 0);
    pChain->AddAnimation(Make(100, 0), 0);
    pChain->StartAnimation();
    Registry()->DeleteAnimationHandler();
    // The request for the default step time comes while the handler is being destroyed and must
    // not make the registry create another one.
    EXPECT_FALSE(Registry()->HasAnimationHandler());
    EXPECT_EQ(Starts(), (Journal{"1@0", "2@0"}));
}

TEST_F(CGUIAnimationChainTest, AnUnknownChainTypeIsReportedOnStart)
{
    // The constructor takes the type 5 as it is; the message comes from StartAnimation, which then
    // starts nothing.
    auto* pChain = new CGUIAnimationChain(5, false);
    pChain->AddAnimation(Make(100), 0);
    pChain->StartAnimation();
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{"ERROR: invalid AnimationChain mode!\n"});
    EXPECT_TRUE(m_Journal.empty());
}

TEST_F(CGUIAnimationChainTest, AnEmptyChainDoesNothing)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->StartAnimation();
    EXPECT_FALSE(pChain->IsAnimating());
    EXPECT_EQ(pChain->GetChainLength(), 0u);
}

TEST_F(CGUIAnimationChainTest, RemovingAllAnimationsLeavesThemRegisteredAndTheChainIdle)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, true);
    pChain->AddAnimation(Make(100), 50);
    pChain->StartAnimation();
    // Called during the wait for the offset of 50, so the chain has to give up that wait too.
    pChain->RemoveAllAnimations();
    EXPECT_FALSE(pChain->IsAnimating());
    EXPECT_EQ(pChain->GetEntries().GetCount(), 0u);
    // A chain deletes the animations in its entries. This one has none left, so animation 1 stays
    // with the handler.
    delete pChain;
    EXPECT_NE(Handler().GetAnimation(1), nullptr);
}

TEST_F(CGUIAnimationChainTest, AnEntrysNewOffsetKeepsItsPlace)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    CGUIAnimation* pFirst = Make(100);
    CGUIAnimation* pSecond = Make(100);
    pChain->AddAnimation(pFirst, 10);
    pChain->AddAnimation(pSecond, 20);
    pChain->AddAnimation(pFirst, 30);
    // Both entries of pFirst get the new offset, and the list isn't sorted again: 500 stays ahead
    // of 20.
    pChain->SetEntryOffsets(pFirst, 500);
    std::vector<std::string> entries;
    for (auto* pNode = pChain->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        entries.push_back(std::to_string(pNode->m_Element.pAnimation == pFirst ? 1 : 2) + "@" +
                          std::to_string(pNode->m_Element.uiOffset));
    EXPECT_EQ(entries, (std::vector<std::string>{"1@500", "2@20", "1@500"}));
    // pFirst stands in two entries but is one object, so the chain must delete it only once.
    delete pChain;
}

TEST_F(CGUIAnimationChainTest, AReadChainOfUnknownTypeRunsChained)
{
    // These two get the IDs 1 and 2 that the block below refers to; they have to be registered
    // before the chain is read.
    Make(100);
    Make(100);
    auto* pChain = new CGUIAnimationChain();
    ReadPart(*pChain, "<AnimationChain>\n<ClassVersion>2</ClassVersion>\n<ChainType>7</ChainType>\n"
                      "<AnimationChainID>3</AnimationChainID>\n<CyclicAnimation>false</CyclicAnimation>\n"
                      "<NofAnimations>2</NofAnimations>\n<Animation>\n<AnimationID>1</AnimationID>\n"
                      "<AnimationOffset>0</AnimationOffset>\n</Animation>\n<Animation>\n<AnimationID>2</AnimationID>\n"
                      "<AnimationOffset>10</AnimationOffset>\n</Animation>\n</AnimationChain>\n");
    EXPECT_EQ(m_Trace.Lines(), std::vector<std::string>{"ERROR: CGUIAnimationChain::ReadFromStream: Read invalid "
                                                        "chain type. Using CHAINED_ANIMATION as default\n"});
    EXPECT_EQ(pChain->GetChainID(), 3);
    pChain->StartAnimation();
    Run(200);
    // Chained, the second starts 10 ms after the first has stopped at 100. As a timeline it would
    // have started at 10.
    EXPECT_EQ(Starts(), (Journal{"1@0", "2@110"}));
}

} // namespace
