#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BehaviourClassID.h"
#include "BehaviourTestSupport.h"
#include "CGUIAutoRepeatBehaviour.h"
#include "CGUIException.h"

namespace
{
using Times = std::vector<unsigned>;

// Notes the time of every click that reaches it, counted from the moment
// the test set as its start.
class CClickClock : public CGUIObject
{
public:
    using CGUIObject::CGUIObject;
    bool DoClick(const float&, const float&) override
    {
        m_Clicks.push_back(CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime() - m_uiStart);
        return false;
    }
    unsigned m_uiStart = 0;
    Times m_Clicks;
};

// The behaviour's block from "ClassVersion" on; phases as {start time,
// interval} pairs, announced by their number unless another count is given.
std::string AutoRepeatBody(bool bUseLongClick, unsigned uiDelay, unsigned uiInterval,
                           const std::vector<std::pair<unsigned, unsigned>>& phases, std::string announced = "",
                           const char* version = "2")
{
    std::string text = Field("ClassVersion", version) + Field("UseLongClick", bUseLongClick ? "true" : "false") +
                       Field("InitialDelay", std::to_string(uiDelay)) + Field("Interval", std::to_string(uiInterval)) +
                       Field("RepeatPhases", announced.empty() ? std::to_string(phases.size()) : announced);
    for (const auto& phase : phases)
        text += Field("StartTime", std::to_string(phase.first)) + Field("Interval", std::to_string(phase.second));
    return text;
}

// Clicks from `from` to `to` (both included) every `step` ms.
Times Every(unsigned from, unsigned to, unsigned step)
{
    Times times;
    for (unsigned t = from; t <= to; t += step)
        times.push_back(t);
    return times;
}

Times Join(Times a, const Times& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A button at (10, 10) of 50 x 30 with an auto-repeat behaviour.
class AutoRepeatTest : public BehaviourTestBase
{
protected:
    AutoRepeatTest()
    {
        m_pButton = new CClickClock(m_pApp.get(), 10, 10, 50, 30, 5);
        m_pBehaviour = new CGUIAutoRepeatBehaviour();
        m_pButton->SetBehaviour(m_pBehaviour);
        m_pApp->UpdateGeometryRecursive();
    }

    // Presses the button, holds it for the time and releases it: the click
    // times from the press on.
    Times Hold(unsigned uiMilliseconds)
    {
        m_pButton->m_uiStart = Now();
        m_pButton->m_Clicks.clear();
        Press(20, 20);
        Run(uiMilliseconds);
        Release(20, 20);
        // Nothing may come after the release.
        Run(500);
        return m_pButton->m_Clicks;
    }

    CClickClock* m_pButton = nullptr;
    CGUIAutoRepeatBehaviour* m_pBehaviour = nullptr;
};
} // namespace

TEST_F(AutoRepeatTest, HeldButtonsGetRepeatedClicksAndTheReleaseClickOnlyWhenNoneCame)
{
    struct Case
    {
        const char* name;
        std::string body; // empty: the defaults
        unsigned uiHold;
        Times expected;
    };
    const Case cases[] = {
        // Repetition starts after the initial delay and clicks one interval
        // later; the click of the release is consumed.
        {"defaults, held 1350 ms", "", 1350, {1100, 1200, 1300}},
        // Released while waiting: one ordinary click at the release.
        {"defaults, released after 500 ms", "", 500, {500}},
        {"defaults, released at the start of repetition", "", 1050, {}},
        {"delay 200, interval 50", AutoRepeatBody(false, 200, 50, {}), 420, {250, 300, 350, 400}},
        // The phase begins once more than 2000 ms passed since repetition
        // began at 1000 ms.
        {"one phase 2000/20", AutoRepeatBody(false, 1000, 100, {{2000, 20}}), 3200,
         Join(Every(1100, 3100, 100), Every(3120, 3200, 20))},
        // Each phase counts from the start of the one before.
        {"two phases", AutoRepeatBody(false, 100, 100, {{250, 50}, {120, 10}}), 600,
         Join(Join(Every(200, 400, 100), Every(450, 550, 50)), Every(560, 600, 10))},
        // With the long click a short press never reaches the object, and
        // repetition starts with the long click at 1000 ms.
        {"long click, short press", AutoRepeatBody(true, 0, 100, {}), 500, {}},
        {"long click, held 1350 ms", AutoRepeatBody(true, 0, 100, {}), 1350, {1100, 1200, 1300}},
    };
    for (const Case& c : cases)
    {
        if (!c.body.empty())
            ReadPart(*m_pBehaviour, c.body);
        EXPECT_EQ(Hold(c.uiHold), c.expected) << c.name;
        EXPECT_FALSE(Timer()->HasCallback(m_pBehaviour)) << c.name;
    }
}

TEST_F(AutoRepeatTest, ADragEndStopsTheRepetition)
{
    m_pButton->m_uiStart = Now();
    m_pBehaviour->DoButtonDown(0, 0);
    Run(1250);
    EXPECT_FALSE(m_pBehaviour->DoDragEnd(0, 0));
    Run(500);
    EXPECT_EQ(m_pButton->m_Clicks, (Times{1100, 1200}));
    // The click that a release would bring after a repetition is consumed.
    EXPECT_TRUE(m_pBehaviour->DoClick(0, 0));
    EXPECT_FALSE(m_pBehaviour->DoClick(0, 0));
}

TEST_F(AutoRepeatTest, ABehaviourDeletedWhileRepeatingLeavesTheTimer)
{
    m_pBehaviour->DoButtonDown(0, 0);
    Run(1150);
    const CGUIAnimatable* pClient = m_pBehaviour;
    ASSERT_TRUE(Timer()->HasCallback(pClient));
    // Detaching deletes the behaviour.
    m_pButton->SetBehaviour(nullptr);
    EXPECT_FALSE(Timer()->HasCallback(pClient));
    Run(300);
    EXPECT_EQ(m_pButton->m_Clicks.size(), 1u);
}

TEST_F(AutoRepeatTest, TheBlockWritesAndReadsBack)
{
    CGUIStandardFactory factory;
    std::unique_ptr<CGUIBehaviourDecorator> pBuilt(factory.CreateBehaviour(BEHAVIOUR_AUTOREPEAT));
    ASSERT_NE(dynamic_cast<CGUIAutoRepeatBehaviour*>(pBuilt.get()), nullptr);
    EXPECT_EQ(pBuilt->GetAssociatedObject(), nullptr);
    // No clone of its own.
    std::unique_ptr<CGUIBehaviourDecorator> pClone(pBuilt->Clone());
    EXPECT_EQ(typeid(*pClone), typeid(CGUIBehaviourDecorator));

    EXPECT_EQ(WritePart(*m_pBehaviour, true), "<GUIAutoRepeatBehaviour>\n" + Field("BehaviourClassID", "-7") +
                                                   AutoRepeatBody(false, 1000, 100, {}) +
                                                   "</GUIAutoRepeatBehaviour>\n");
    const std::string body = AutoRepeatBody(true, 300, 40, {{500, 20}, {700, 5}});
    ReadPart(*m_pBehaviour, body);
    EXPECT_EQ(WritePart(*m_pBehaviour, false), body);
    // Version 1 has the same fields.
    CGUIAutoRepeatBehaviour old;
    ReadPart(old, AutoRepeatBody(true, 300, 40, {{500, 20}, {700, 5}}, "", "1"));
    EXPECT_EQ(WritePart(old, false), body);
}

TEST_F(AutoRepeatTest, ReadingStopsARepetitionAndLeavesTheBehaviourIdle)
{
    m_pBehaviour->DoButtonDown(0, 0);
    Run(1150);
    ReadPart(*m_pBehaviour, AutoRepeatBody(false, 1000, 100, {}));
    EXPECT_FALSE(Timer()->HasCallback(m_pBehaviour));
    Run(500);
    EXPECT_EQ(m_pButton->m_Clicks.size(), 1u);
}

TEST_F(AutoRepeatTest, ABadPhaseCountIsRefusedAndChangesNothing)
{
    struct Case
    {
        const char* name;
        std::string body;
        const char* message; // null: the reader's own
    };
    const Case cases[] = {
        {"count -1", AutoRepeatBody(true, 5, 5, {}, "-1"),
         "ERROR: GUIAutoRepeatBehaviour::ReadFromStream: RepeatPhases -1 is negative.\n"},
        {"count -2147483648", AutoRepeatBody(true, 5, 5, {}, "-2147483648"),
         "ERROR: GUIAutoRepeatBehaviour::ReadFromStream: RepeatPhases -2147483648 is negative.\n"},
        // A count far beyond the data fails at the first missing phase, not
        // with an allocation of that size.
        {"count 2147483647, one phase there", AutoRepeatBody(true, 5, 5, {{1, 1}}, "2147483647"), nullptr},
        {"version 3", AutoRepeatBody(true, 5, 5, {}, "", "3"),
         "ERROR: GUIAutoRepeatBehaviour::ReadFromStream: Incompatible class version! Current version is 2, read "
         "version is 3.\n"},
    };
    const std::string kept = AutoRepeatBody(false, 800, 60, {{900, 30}});
    for (const Case& c : cases)
    {
        ReadPart(*m_pBehaviour, kept);
        m_Trace.lines.clear();
        EXPECT_THROW(ReadPart(*m_pBehaviour, c.body), CGUIException) << c.name;
        if (c.message != nullptr)
        {
            EXPECT_EQ(FirstLogLine(), c.message) << c.name;
        }
        EXPECT_EQ(WritePart(*m_pBehaviour, false), kept) << c.name;
    }
}
