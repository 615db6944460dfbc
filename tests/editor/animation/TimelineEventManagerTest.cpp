#include "AnimationEditorTestSupport.h"
#include "AnimationModifier.h"
#include "CGUIAnimationMove.h"
#include "TimelineEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace timeline_event_manager_test
{

// Each modifier moves an object of its own whose x tells the milliseconds
// of its animation shown; an animation is running before every step, so that
// a step that stops it shows.
class TimelineEventManagerTest : public AnimationEditorTest
{
protected:
    static constexpr float UNTOUCHED = -7.0f;

    struct Animated
    {
        std::unique_ptr<qev::AnimationModifier> pModifier;
        CGUIObject* pObject;
        CGUIAnimation* pAnimation;
    };

    qev::AnimationModifier* Add(unsigned uiStart, unsigned uiFinish)
    {
        const ObjectHandle_t objectID = 900 + static_cast<ObjectHandle_t>(m_Animated.size());
        CGUIObject* pObject = Object(objectID);
        // A step of 1 ms: started with 0, it would take the handler's default.
        CGUIAnimationMove* pMove = MoveOf(objectID, uiFinish - uiStart, 1);
        std::unique_ptr<qev::AnimationModifier> pModifier = BoundTo(pMove, uiStart, uiFinish);
        pModifier->ResolveAnimation();
        m_Animated.push_back(Animated{std::move(pModifier), pObject, pMove});
        return m_Animated.back().pModifier.get();
    }
    // Every animation running, every object at UNTOUCHED.
    void Prepare()
    {
        for (Animated& animated : m_Animated)
        {
            animated.pAnimation->StartAnimation();
            animated.pObject->SetXPos(UNTOUCHED);
        }
    }
    // "x shown, running, active" of one animation.
    std::string StateOf(std::size_t uiIndex) const
    {
        const Animated& animated = m_Animated[uiIndex];
        const auto& active = m_Manager.GetActiveModifiers();
        const bool bActive = std::find(active.begin(), active.end(), animated.pModifier.get()) != active.end();
        const float fX = animated.pObject->GetXPos();
        return (fX == UNTOUCHED ? std::string("untouched") : std::to_string(std::lround(fX))) +
               (animated.pAnimation->IsAnimating() ? " running" : " stopped") + (bActive ? " active" : "");
    }

    std::vector<Animated> m_Animated;
    qev::TimelineEventManager m_Manager;
};

TEST_F(TimelineEventManagerTest, TheCursorEntersAndLeavesASpanInBothDirections)
{
    m_Manager.AddModifiers({Add(1000, 3000)});
    struct Case
    {
        unsigned time;
        std::string state;
    };
    // One walk of the cursor, step by step.
    const Case cases[] = {
        {0, "untouched running"},
        {2000, "1000 running active"},
        {4000, "2000 stopped"},
        {5000, "2000 stopped"},
        {500, "0 stopped"},
        // The start itself is not inside.
        {1000, "untouched running"},
        {1001, "1 running active"},
        // The finish is: shown at the end and stopped, still active.
        {3000, "2000 stopped active"},
        {2500, "1500 running active"},
    };
    for (const Case& c : cases)
    {
        Prepare();
        m_Manager.OnTick(c.time);
        EXPECT_EQ(StateOf(0), c.state) << c.time;
        EXPECT_EQ(m_Manager.GetCurrentTime(), c.time);
    }
}

TEST_F(TimelineEventManagerTest, EveryAnimationTheCursorPassedShowsItsEnd)
{
    m_Manager.AddModifiers({Add(0, 500), Add(200, 900), Add(700, 700), Add(5000, 6000)});
    Prepare();
    m_Manager.OnTick(800);
    EXPECT_EQ(StateOf(0), "500 stopped");
    EXPECT_EQ(StateOf(1), "600 running active");
    // A span of no length is shown at 0 once passed.
    EXPECT_EQ(StateOf(2), "0 stopped");
    EXPECT_EQ(StateOf(3), "untouched running");
    EXPECT_EQ(m_Manager.GetEndTime(), 6000u);
    // A moved animation is found at its new times.
    ASSERT_TRUE(m_Animated[1].pModifier->MoveBy(100));
    Prepare();
    m_Manager.Refresh();
    EXPECT_EQ(StateOf(1), "500 running active");
}

TEST_F(TimelineEventManagerTest, TheEndIsTheLatestStartOrFinish)
{
    EXPECT_EQ(m_Manager.GetEndTime(), 0u);
    m_Manager.AddModifier(Add(200, 900));
    m_Manager.AddModifier(Add(0, 500));
    EXPECT_EQ(m_Manager.GetEndTime(), 900u);
    // Added without a time shown.
    EXPECT_TRUE(m_Manager.GetActiveModifiers().empty());
}

TEST_F(TimelineEventManagerTest, TheRecordedObjectsAnimationsAreLeftAlone)
{
    m_Manager.AddModifiers({Add(1000, 3000), Add(1000, 3000)});
    m_Manager.SetRecordedObject(m_Animated[0].pObject);
    struct Case
    {
        unsigned time;
        std::string recorded;
        std::string other;
    };
    const Case cases[] = {
        {2000, "untouched running active", "1000 running active"},
        {4000, "untouched running", "2000 stopped"},
        {500, "untouched running", "0 stopped"},
    };
    for (const Case& c : cases)
    {
        Prepare();
        m_Manager.OnTick(c.time);
        EXPECT_EQ(StateOf(0), c.recorded) << c.time;
        EXPECT_EQ(StateOf(1), c.other) << c.time;
    }
    // No longer recorded, it is shown again.
    m_Manager.SetRecordedObject(nullptr);
    Prepare();
    m_Manager.OnTick(2000);
    EXPECT_EQ(StateOf(0), "1000 running active");
}

TEST_F(TimelineEventManagerTest, ClearingShowsEveryActiveAnimationAtItsStart)
{
    m_Manager.AddModifiers({Add(0, 1000), Add(500, 1500), Add(3000, 4000)});
    m_Manager.OnTick(800);
    Prepare();
    m_Manager.Clear();
    EXPECT_EQ(StateOf(0), "0 stopped");
    EXPECT_EQ(StateOf(1), "0 stopped");
    EXPECT_EQ(StateOf(2), "untouched running");
    EXPECT_EQ(m_Manager.GetCurrentTime(), 0u);
    EXPECT_EQ(m_Manager.GetEndTime(), 0u);
    // Without events a time is not taken: the next one is compared with 0.
    m_Manager.OnTick(5000);
    EXPECT_EQ(m_Manager.GetCurrentTime(), 0u);
}

TEST_F(TimelineEventManagerTest, AModifierAddedLaterJoinsAtTheCurrentTime)
{
    m_Manager.AddModifiers({Add(0, 100)});
    m_Manager.OnTick(2000);
    qev::AnimationModifier* pLate = Add(1000, 3000);
    Prepare();
    m_Manager.AddModifiers({pLate});
    EXPECT_EQ(StateOf(1), "1000 running active");

    // Removed, it is neither shown nor stopped any more, and counts no more.
    m_Manager.RemoveModifier(pLate);
    Prepare();
    m_Manager.OnTick(2500);
    EXPECT_EQ(StateOf(1), "untouched running");
    EXPECT_EQ(m_Manager.GetEndTime(), 100u);
}

} // namespace timeline_event_manager_test
