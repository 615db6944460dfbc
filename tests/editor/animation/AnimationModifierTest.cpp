/*
 * Checks how an animation modifier, a named time span tied by ID to an animation, keeps its times,
 * its binding and its observers in step, and how a chain modifier turns a row of such spans into
 * chain entries. Animations made with new can be looked up in the shared handler by ID at once, so
 * a modifier given that ID binds without further registration. The stream tests write a modifier
 * to XML text, sometimes edit that text, and read it back, which covers the project, object and
 * copy forms. Observers that log into string vectors show which notifications went out, and in
 * what order.
 */
#include "AnimationChainModifier.h"
#include "AnimationModifier.h"
#include "AnimationModifierObserver.h"
#include "AnimationEditorTestSupport.h"

#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIAnimationMove.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "ControlTestSupport.h"
#include "MappingNotAvailableException.h"
#include "MemFile.h"
#include "NewProjectEditorTest.h"
#include "ObjectIDManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace animation_modifier_test
{

// Inserts the values as they are, so a caller who expects escaped output must pass the escaped
// text, such as "Fade &lt;in&gt;". The ID stands ahead of the times, so a reader that goes through
// the block in order knows the animation before it gets the span.
std::string ModifierBlock(const std::string& name, const std::string& id, const std::string& start,
                          const std::string& finish)
{
    return "<AnimationModifier>\n<Name>" + name + "</Name>\n<AnimationID>" + id + "</AnimationID>\n<StartTime>" +
           start + "</StartTime>\n<FinishTime>" + finish + "</FinishTime>\n</AnimationModifier>\n";
}

// Fixture for the project form. Both helpers hide the stream setup, so a test compares or supplies
// plain strings and calls the modifier without handling a reader or writer.
class AnimationModifierTest : public AnimationEditorTest
{
protected:
    static std::string Written(qev::AnimationModifier& modifier)
    {
        return WrittenXml([&modifier] { modifier.WriteModifierBlock(); });
    }
    static void Read(qev::AnimationModifier& modifier, const std::string& text)
    {
        // The reader argument stays unused because ReadModifierBlock takes none; the call only has
        // to run while ReadXml has the text open.
        ReadXml(text, [&modifier](CGUIStreamReader&) { modifier.ReadModifierBlock(); });
    }
};

// ID 0 together with a null animation is the unbound state that the other tests start from.
TEST_F(AnimationModifierTest, ANewModifierIsAnUnboundEmptySpan)
{
    qev::AnimationModifier modifier(nullptr);
    EXPECT_EQ(ToUtf8(modifier.GetName()), "New Animation");
    EXPECT_EQ(modifier.GetStartTime(), 0u);
    EXPECT_EQ(modifier.GetFinishTime(), 0u);
    EXPECT_EQ(modifier.GetAnimationID(), 0);
    EXPECT_EQ(modifier.GetAnimation(), nullptr);
    EXPECT_EQ(modifier.GetObjectID(), 0);
}

TEST_F(AnimationModifierTest, ReadingBindsToTheAnimationOfTheIDAndKeepsAMissingOne)
{
    auto* pAnimation = new CGUIAnimationMove();
    // The handler chose this ID, so id + 40 in the table below serves as one that no animation
    // here has.
    const int id = pAnimation->GetAnimationID();
    struct Case
    {
        const char* name;
        int readID;
        const char* start;
        const char* finish;
        bool bBound;
        unsigned expectedStart;
        unsigned expectedFinish;
    };
    const Case cases[] = {
        {"bound span", id, "100", "350", true, 100, 350},
        {"missing animation", id + 40, "0", "20", false, 0, 20},
        // A span that ends before it starts is ignored; the times stay.
        {"reversed span", id, "500", "200", true, 7, 9},
    };
    for (const Case& c : cases)
    {
        qev::AnimationModifier modifier(nullptr);
        // The preset 7-9 differs from the spans in the table. For the reversed block, 500 to 200
        // is refused as a whole and 7-9 remains, while the name and the ID from the same block are
        // still taken over.
        modifier.SetStartAndFinishTime(7, 9);
        Read(modifier, ModifierBlock(c.name, std::to_string(c.readID), c.start, c.finish));
        EXPECT_EQ(ToUtf8(modifier.GetName()), c.name);
        EXPECT_EQ(modifier.GetAnimationID(), c.readID) << c.name;
        EXPECT_EQ(modifier.GetAnimation() != nullptr, c.bBound) << c.name;
        EXPECT_EQ(modifier.GetStartTime(), c.expectedStart) << c.name;
        EXPECT_EQ(modifier.GetFinishTime(), c.expectedFinish) << c.name;
    }
    // The bound span gave the animation its duration.
    EXPECT_EQ(pAnimation->GetDuration(), 250u);
}

// Covers both sources of the written ID. An unbound modifier must not lose the ID it was given, or
// saving a project while an animation is absent would cut the link for good.
TEST_F(AnimationModifierTest, WritingGivesTheBoundAnimationsIDOrTheStoredOne)
{
    auto* pAnimation = new CGUIAnimationMove();
    qev::AnimationModifier bound(nullptr);
    bound.SetName(Qo_String("Fade <in>"));
    bound.SetAnimationID(pAnimation->GetAnimationID());
    bound.SetStartAndFinishTime(10, 30);
    // The name was set with raw angle brackets, so the expected block holds their escaped form.
    EXPECT_EQ(Written(bound), ModifierBlock("Fade &lt;in&gt;", std::to_string(pAnimation->GetAnimationID()), "10", "30"));

    qev::AnimationModifier unbound(nullptr);
    unbound.SetAnimationID(pAnimation->GetAnimationID() + 5);
    EXPECT_EQ(Written(unbound),
              ModifierBlock("New Animation", std::to_string(pAnimation->GetAnimationID() + 5), "0", "0"));
    // Once the animation is there, writing finds it.
    auto* pLater = new CGUIAnimationMove();
    pLater->SetAnimationID(pAnimation->GetAnimationID() + 5);
    // The text is of no interest here. The call is made for its side effect: writing looks the
    // stored ID up again and binds the animation that has it by now.
    Written(unbound);
    EXPECT_EQ(unbound.GetAnimation(), pLater);
}

TEST_F(AnimationModifierTest, ADeletedAnimationUnbindsTheModifier)
{
    auto* pAnimation = new CGUIAnimationMove();
    qev::AnimationModifier modifier(nullptr);
    modifier.SetAnimationID(pAnimation->GetAnimationID());
    ASSERT_EQ(modifier.GetAnimation(), pAnimation);
    // The deletion goes through the handler and not through the modifier, so the modifier has to
    // learn of it and drop its pointer. The span change afterwards would otherwise reach a deleted
    // animation when setting the duration.
    Handler().DeleteAnimation(pAnimation);
    EXPECT_EQ(modifier.GetAnimation(), nullptr);
    EXPECT_TRUE(modifier.SetStartAndFinishTime(1, 2));
}

TEST_F(AnimationModifierTest, ABrokenBlockThrowsTheStreamingError)
{
    qev::AnimationModifier modifier(nullptr);
    // The text stops after the start time, with neither a finish time nor the closing tag.
    EXPECT_THROW(Read(modifier, "<AnimationModifier>\n<Name>x</Name>\n<StartTime>1</StartTime>\n"),
                 CGUIStreamingException);
}

// Notes every notification of the modifiers it observes.
class ModifierLog : public qev::AnimationModifierObserver
{
public:
    void OnAnimatedObjectConnected(qev::AnimationModifier* /*pModifier*/) override { log.push_back("connected"); }
    void OnAnimatedObjectDisconnected(qev::AnimationModifier* /*pModifier*/) override
    {
        log.push_back("disconnected");
    }
    void OnValuesChanged(qev::AnimationModifier* /*pModifier*/) override { log.push_back("values"); }
    // The delta goes into the entry with its sign, so a request of -40 is logged as "move -40" and
    // can be told from one of 40.
    void OnMoveRequested(qev::AnimationModifier* /*pModifier*/, const int& delta) override
    {
        log.push_back("move " + std::to_string(delta));
    }
    void OnMoveFinished(qev::AnimationModifier* /*pModifier*/) override { log.push_back("move finished"); }
    void OnTimingChanged(qev::AnimationModifier* /*pModifier*/) override { log.push_back("timing"); }
    void OnModifierReloaded(qev::AnimationModifier* /*pModifier*/) override { log.push_back("reloaded"); }

    // Holds one entry per call in the order of arrival, so comparing the whole vector checks the
    // number, the kind and the order of notifications together.
    std::vector<std::string> log;
};

// Joins both ends into one string such as "100-500", so a single comparison catches a change to
// either of them.
std::string SpanOf(const qev::AnimationModifier& modifier)
{
    return std::to_string(modifier.GetStartTime()) + "-" + std::to_string(modifier.GetFinishTime());
}

// The rule is start <= finish, with equality allowed: from 100-500 a start of 500 gives the empty
// span 500-500, while 501 is refused and changes nothing. The finish has the mirrored limit at
// 100.
TEST_F(AnimationModifierTest, TheTimingSettersKeepTheStartBeforeTheFinish)
{
    struct Case
    {
        const char* name;
        bool bStart;
        unsigned value;
        bool bAccepted;
        std::string span;
    };
    // Each from the span 100-500.
    const Case cases[] = {
        {"start within", true, 200, true, "200-500"},
        {"start at the finish", true, 500, true, "500-500"},
        {"start past the finish", true, 501, false, "100-500"},
        {"finish within", false, 300, true, "100-300"},
        {"finish at the start", false, 100, true, "100-100"},
        {"finish before the start", false, 99, false, "100-500"},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new move and a new modifier, so an accepted change in one row does not
        // shift the 100-500 from which the next row starts.
        CGUIAnimationMove* pMove = MoveOf(0, 400, 0);
        auto pModifier = BoundTo(pMove, 100, 500);
        const bool bAccepted = c.bStart ? pModifier->SetStartTime(c.value) : pModifier->SetFinishTime(c.value);
        EXPECT_EQ(bAccepted, c.bAccepted) << c.name;
        EXPECT_EQ(SpanOf(*pModifier), c.span) << c.name;
        // The animation lasts as long as the span.
        EXPECT_EQ(pMove->GetDuration(), pModifier->GetFinishTime() - pModifier->GetStartTime()) << c.name;
    }
    qev::AnimationModifier unbound(nullptr);
    EXPECT_FALSE(unbound.SetStartAndFinishTime(5, 4));
    // The order matters: from 0-0 the finish has to go to 9 first, since a start of 9 would lie
    // past the finish of 0 and be refused. The start may then follow up to 9.
    EXPECT_TRUE(unbound.SetFinishTime(9));
    EXPECT_TRUE(unbound.SetStartTime(9));
    EXPECT_EQ(SpanOf(unbound), "9-9");
}

TEST_F(AnimationModifierTest, ATimeIsWithinOnlyStrictlyInsideTheSpan)
{
    qev::AnimationModifier modifier(nullptr);
    ASSERT_TRUE(modifier.SetStartAndFinishTime(1000, 3000));
    const struct
    {
        // Both ends count as outside. For 1000-3000 the first time within is 1001 and the last is
        // 2999.
        unsigned time;
        bool bWithin;
    } cases[] = {{999, false}, {1000, false}, {1001, true}, {2999, true}, {3000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(modifier.IsTimeWithin(c.time), c.bWithin) << c.time;
}

TEST_F(AnimationModifierTest, AMoveKeepsTheSpansLengthAndStopsAtZero)
{
    CGUIAnimationMove* pMove = MoveOf(0, 400, 0);
    auto pModifier = BoundTo(pMove, 300, 700);
    // A move that would take the start below zero is refused, not cut short: 300 - 301 = -1 leaves
    // 300-700 as it was, whereas -300 lands exactly on 0-400.
    EXPECT_FALSE(pModifier->MoveBy(-301));
    EXPECT_EQ(SpanOf(*pModifier), "300-700");
    EXPECT_TRUE(pModifier->MoveBy(-300));
    EXPECT_EQ(SpanOf(*pModifier), "0-400");
    EXPECT_TRUE(pModifier->MoveBy(1000));
    EXPECT_EQ(SpanOf(*pModifier), "1000-1400");
    // Both ends shift by the same amount, so the animation's duration stays at 400 through all the
    // moves.
    EXPECT_EQ(pMove->GetDuration(), 400u);
}

// The elapsed time is rounded down to a multiple of the step time before the animation is shown.
// With a step of 40, 1234 holds 30 whole steps, so the object stands where it belongs at 1200;
// 1240 is a multiple already and stays. A step of 0 skips the rounding.
TEST_F(AnimationModifierTest, ATickShowsTheAnimationOnItsStepGrid)
{
    struct Case
    {
        const char* name;
        unsigned stepTime;
        bool bWithObject;
        unsigned elapsed;
        float expectedX;
    };
    const Case cases[] = {
        {"step 40", 40, true, 1234, 1200.0f},
        {"step 0 is every millisecond", 0, true, 1234, 1234.0f},
        {"on the grid", 40, true, 1240, 1240.0f},
        {"without object nothing moves", 40, false, 1234, 7.0f},
    };
    CGUIObject* pObject = Object(905);
    for (const Case& c : cases)
    {
        // Puts the object back to a position that no tick in the table produces, so an unmoved
        // object can be recognised.
        pObject->SetXPos(7.0f);
        CGUIAnimationMove* pMove = MoveOf(905, 2000, c.stepTime);
        auto pModifier = BoundTo(pMove, 0, 2000);
        // The animation knows object ID 905 from the start, yet the modifier reports no animated
        // object until the ID is resolved. Leaving this call out makes the case without an object.
        if (c.bWithObject)
            pModifier->ResolveAnimation();
        EXPECT_EQ(pModifier->HasAnimatedObject(), c.bWithObject) << c.name;
        pModifier->OnTick(c.elapsed);
        EXPECT_FLOAT_EQ(pObject->GetXPos(), c.expectedX) << c.name;
    }
    // Unbound: nothing.
    qev::AnimationModifier unbound(nullptr);
    unbound.OnTick(500);
    unbound.StopAnimation();
    // Relies on the case without an object being the last row, because that one leaves x at 7. A
    // row added after it that moves the object would break this check.
    EXPECT_FLOAT_EQ(pObject->GetXPos(), 7.0f);
}

TEST_F(AnimationModifierTest, ConnectingAnObjectFindsItAndTellsTheObservers)
{
    CGUIObject* pObject = Object(44);
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    auto pModifier = BoundTo(pMove, 0, 100);
    ModifierLog log;
    pModifier->AddObserver(&log);
    // Takes an ID and not a pointer: the object with ID 44 is looked up, and the animation ends up
    // with both the ID and the object.
    pModifier->SetAnimatedObject(44);
    EXPECT_EQ(pMove->GetAnimatedObjectID(), 44);
    EXPECT_EQ(pMove->GetAnimatedObject(), pObject);
    EXPECT_TRUE(pModifier->HasAnimatedObject());
    pModifier->DisconnectAnimatedObject();
    EXPECT_EQ(pMove->GetAnimatedObjectID(), 0);
    EXPECT_EQ(pMove->GetAnimatedObject(), nullptr);
    EXPECT_FALSE(pModifier->HasAnimatedObject());
    EXPECT_EQ(log.log, (std::vector<std::string>{"connected", "disconnected"}));

    // Unbound, nobody hears anything.
    qev::AnimationModifier unbound(nullptr);
    unbound.AddObserver(&log);
    unbound.SetAnimatedObject(44);
    unbound.DisconnectAnimatedObject();
    // The log is shared with the bound modifier, so a count still at 2 shows that the unbound one
    // sent nothing for either call.
    EXPECT_EQ(log.log.size(), 2u);
    // The log is declared after pModifier and so destroyed before it. Taking it out here keeps the
    // modifier from holding a pointer to a dead observer. The unbound modifier is declared after
    // the log and goes first.
    pModifier->RemoveObserver(&log);
}

TEST_F(AnimationModifierTest, TheObjectsValuesBecomeTheEntriesStartOrTargetValues)
{
    CGUIObject* pObject = Object(61);
    // The rectangle is given by its corners, here 12, 34 and 68, 112, which makes the width 56 and
    // the height 78 that the entries are to receive.
    pObject->SetRect(CGUIRect(12.0f, 34.0f, 12.0f + 56.0f, 34.0f + 78.0f));
    pObject->SetAlpha(200);
    CGUIAnimationMove* pMove = MoveOf(61, 100, 0);
    // The move already has entries 0 and 1 for x and y, so these four become entries 2 to 5. Their
    // -1 matches none of the object's values, so an entry that was not filled stands out.
    pMove->AddAnimatedAttribute(CGUIAnimatedAttribute(2, 1, -1.0f, -1.0f));
    pMove->AddAnimatedAttribute(CGUIAnimatedAttribute(3, 1, -1.0f, -1.0f));
    pMove->AddAnimatedAttribute(CGUIAnimatedAttribute(4, 1, -1.0f, -1.0f));
    pMove->AddAnimatedAttribute(CGUIAnimatedAttribute(5, 1, -1.0f, -1.0f));
    auto pModifier = BoundTo(pMove, 0, 100);
    ModifierLog log;
    pModifier->AddObserver(&log);

    pModifier->ApplyStartValues();
    // Only x changes between the two calls, so entry 0 must end with start 12 and target 99 while
    // the other filled entries have equal values. That shows each call writes its own side and
    // leaves the other alone.
    pObject->SetXPos(99.0f);
    pModifier->ApplyTargetValues();
    struct Case
    {
        unsigned entry;
        float start;
        float target;
    };
    // x, y, width, height, alpha; index 5 is left alone.
    const Case cases[] = {{0, 12.0f, 99.0f}, {1, 34.0f, 34.0f}, {2, 56.0f, 56.0f},
                          {3, 78.0f, 78.0f}, {4, 200.0f, 200.0f}, {5, -1.0f, -1.0f}};
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(pMove->GetAnimatedAttribute(c.entry).GetStartValue(), c.start) << c.entry;
        EXPECT_FLOAT_EQ(pMove->GetAnimatedAttribute(c.entry).GetTargetValue(), c.target) << c.entry;
    }
    EXPECT_EQ(log.log, (std::vector<std::string>{"values", "values"}));

    // An object that is not in the tree changes nothing and tells nobody.
    pMove->SetAnimatedObjectID(62);
    pModifier->ApplyStartValues();
    // The former object's x is 99 by now. A start value still at 12 shows that nothing was copied
    // from it after the ID changed to 62.
    EXPECT_FLOAT_EQ(pMove->GetAnimatedAttribute(0).GetStartValue(), 12.0f);
    EXPECT_EQ(log.log.size(), 2u);
    pModifier->RemoveObserver(&log);
}

TEST_F(AnimationModifierTest, TheMoveNotificationsReachTheObserversButTheSender)
{
    qev::AnimationModifier modifier(nullptr);
    ModifierLog first;
    ModifierLog second;
    modifier.AddObserver(&first);
    modifier.AddObserver(&second);
    modifier.NotifyMoveRequested(-40);
    // The first observer plays the sender of the request and is passed over, so only the second
    // one logs "move 25".
    modifier.NotifyMoveRequestedExcept(&first, 25);
    modifier.NotifyMoveFinished();
    modifier.NotifyTimingChanged();
    EXPECT_EQ(first.log, (std::vector<std::string>{"move -40", "move finished", "timing"}));
    EXPECT_EQ(second.log, (std::vector<std::string>{"move -40", "move 25", "move finished", "timing"}));
}

TEST_F(AnimationModifierTest, DeletingTheAnimationUnbindsAndKeepsTheID)
{
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    const int id = pMove->GetAnimationID();
    auto pModifier = BoundTo(pMove, 0, 100);
    pModifier->DeleteAnimation();
    EXPECT_EQ(pModifier->GetAnimation(), nullptr);
    EXPECT_EQ(Handler().GetAnimation(id), nullptr);
    // The ID outlives the animation it named, which leaves the modifier in the same state as one
    // read while its animation was missing.
    EXPECT_EQ(pModifier->GetAnimationID(), id);
    // Destroying a modifier leaves its animation alone.
    CGUIAnimationMove* pKept = MoveOf(0, 100, 0);
    // The modifier is destroyed at once by the reset, while the animation must stay registered in
    // the handler.
    BoundTo(pKept, 0, 100).reset();
    EXPECT_EQ(Handler().GetAnimation(pKept->GetAnimationID()), pKept);
}

// This form carries the animation's ID but not the animation, so the modifier read back is bound
// to the very same animation as the original. The ampersand in the name checks that escaping and
// unescaping cancel out.
TEST_F(AnimationModifierTest, TheProjectFormReadsBackTheSameModifier)
{
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    auto pModifier = BoundTo(pMove, 250, 1250);
    pModifier->SetName(Qo_String("Slide & fade"));
    qev::AnimationModifier copy(nullptr);
    Read(copy, Written(*pModifier));
    EXPECT_EQ(ToUtf8(copy.GetName()), "Slide & fade");
    EXPECT_EQ(copy.GetAnimationID(), pMove->GetAnimationID());
    EXPECT_EQ(copy.GetAnimation(), pMove);
    EXPECT_EQ(SpanOf(copy), "250-1250");
}

// --- the object form -----------------------------------------------------------

class AnimationModifierObjectFormTest : public AnimationModifierTest
{
protected:
    // With the class ID the output is wrapped in a GUIObject block; without it the text begins at
    // the class version, which is the form ReadObjectForm takes.
    static std::string ObjectForm(qev::AnimationModifier& modifier, bool bWriteClassID)
    {
        return WrittenXml([&] { modifier.WriteToStream(bWriteClassID); });
    }
    // As the attribute model reads it: the class ID consumed.
    static void ReadObjectForm(qev::AnimationModifier& modifier, const std::string& text)
    {
        ReadXml(text, [&modifier](CGUIStreamReader&) { modifier.ReadFromStream(); });
    }
};

TEST_F(AnimationModifierObjectFormTest, TheObjectFormIsAPlainObjectsBlockWithTheOffsetAndTheAnimation)
{
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    auto pModifier = BoundTo(pMove, 300, 400);
    const std::string withClass = ObjectForm(*pModifier, true);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the text begins with this prefix.
    EXPECT_EQ(withClass.rfind("<GUIObject>\n<ControlClassID>-22</ControlClassID>\n<ClassVersion>2</ClassVersion>\n"
                              "<AnimationOffset>300</AnimationOffset>\n<",
                              0),
              0u)
        << withClass;
    EXPECT_NE(withClass.find("<AnimationClassID>"), std::string::npos);
    // The closing tag and its line break are 13 characters long.
    EXPECT_EQ(withClass.substr(withClass.size() - 13), "</GUIObject>\n");
    const std::string plain = ObjectForm(*pModifier, false);
    EXPECT_EQ(plain.rfind("<ClassVersion>2</ClassVersion>\n<AnimationOffset>300</AnimationOffset>\n", 0), 0u);
    // The search text has no opening bracket, so it would find the opening tag as well as the
    // closing one.
    EXPECT_EQ(plain.find("GUIObject>"), std::string::npos);
}

TEST_F(AnimationModifierObjectFormTest, ReadingReplacesTheAnimationAndTakesItsDuration)
{
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    const int id = pMove->GetAnimationID();
    auto pModifier = BoundTo(pMove, 300, 400);
    // The attribute window's edit: a new offset and a longer animation.
    pMove->SetDuration(650);
    std::string text = ObjectForm(*pModifier, false);
    // The angle brackets limit the match to a whole element value. The offset stands ahead of the
    // animation's block, so the first ">300<" is the offset.
    text.replace(text.find(">300<"), 5, ">800<");
    // The text was written with a duration of 650. Setting the live animation back to 100 makes
    // sure that a 650 found after reading can only come from the text.
    pMove->SetDuration(100);
    ModifierLog log;
    pModifier->AddObserver(&log);

    ReadObjectForm(*pModifier, text);
    ASSERT_NE(pModifier->GetAnimation(), nullptr);
    EXPECT_NE(pModifier->GetAnimation(), static_cast<CGUIAnimation*>(pMove));
    // The old animation went, and the new one holds its ID alone.
    EXPECT_EQ(pModifier->GetAnimationID(), id);
    EXPECT_EQ(Handler().GetAnimation(id), pModifier->GetAnimation());
    // A lookup by ID returns a single animation and would not reveal a second one with the same
    // ID, so the whole list is counted.
    unsigned uiWithID = 0;
    for (auto* pNode = Handler().GetAnimationList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        uiWithID += pNode->m_Element->GetAnimationID() == id ? 1 : 0;
    EXPECT_EQ(uiWithID, 1u);
    // The start is the offset read, and the finish is that offset plus the duration of the
    // animation read: 800 + 650 = 1450.
    EXPECT_EQ(SpanOf(*pModifier), "800-1450");
    EXPECT_EQ(log.log, (std::vector<std::string>{"reloaded"}));
    pModifier->RemoveObserver(&log);
}

// When the animation's block has class ID 0, the modifier does not end up empty: it holds a
// different object of the same class with the former duration of 100, and the span stays 300-400.
TEST_F(AnimationModifierObjectFormTest, ABlockWithoutAnimationTakesTheCachedCopy)
{
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    auto pModifier = BoundTo(pMove, 300, 400);
    std::string text = ObjectForm(*pModifier, false);
    // The animation's block emptied: class ID 0.
    const std::string offsetEnd = "</AnimationOffset>\n";
    const std::size_t uiBlock = text.find(offsetEnd);
    ASSERT_NE(uiBlock, std::string::npos);
    // Keeps the text up to and including the closing offset tag, hence the added length, and puts
    // the emptied block in place of the animation.
    text = text.substr(0, uiBlock + offsetEnd.size()) +
           "<GUIAnimation>\n<AnimationClassID>0</AnimationClassID>\n</GUIAnimation>\n";
    ReadObjectForm(*pModifier, text);
    auto* pCopy = dynamic_cast<CGUIAnimationMove*>(pModifier->GetAnimation());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pMove);
    EXPECT_EQ(SpanOf(*pModifier), "300-400");
    EXPECT_EQ(pCopy->GetDuration(), 100u);
}

TEST_F(AnimationModifierObjectFormTest, AnUnboundModifierWithoutCopyStaysAsItWasButIsToldItWasRead)
{
    qev::AnimationModifier modifier(nullptr);
    // No animation here has this ID, so the modifier stays unbound and there is nothing to take a
    // copy from.
    modifier.SetAnimationID(4711);
    ASSERT_TRUE(modifier.SetStartAndFinishTime(20, 30));
    ModifierLog log;
    modifier.AddObserver(&log);
    std::string text = ObjectForm(modifier, false);
    text.replace(text.find(">20<"), 4, ">90<");
    ReadObjectForm(modifier, text);
    EXPECT_EQ(modifier.GetAnimation(), nullptr);
    // The text said 90, but without an animation there is no duration to build a new span from, so
    // the old one stays whole. The observers still hear "reloaded".
    EXPECT_EQ(SpanOf(modifier), "20-30");
    EXPECT_EQ(log.log, (std::vector<std::string>{"reloaded"}));
}

// Reading is all or nothing. Each text throws at a different point: at the animation's class, at
// the absent animation block, or at a class version above the 2 that is written. After each of
// them the binding, the handler's entry and the span must be as before.
TEST_F(AnimationModifierObjectFormTest, AnAnimationThatCannotBeReadLeavesTheEditedOneBound)
{
    CGUIAnimationMove* pMove = MoveOf(0, 100, 0);
    auto pModifier = BoundTo(pMove, 300, 400);
    ModifierLog log;
    pModifier->AddObserver(&log);
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"unknown animation class",
         "<ClassVersion>2</ClassVersion>\n<AnimationOffset>5</AnimationOffset>\n<GUIAnimation>\n"
         "<AnimationClassID>987</AnimationClassID>\n</GUIAnimation>\n"},
        {"cut off", "<ClassVersion>2</ClassVersion>\n<AnimationOffset>5</AnimationOffset>\n"},
        {"too new", "<ClassVersion>3</ClassVersion>\n<AnimationOffset>5</AnimationOffset>\n"},
    };
    for (const Case& c : cases)
    {
        EXPECT_ANY_THROW(ReadObjectForm(*pModifier, c.text)) << c.name;
        EXPECT_EQ(pModifier->GetAnimation(), pMove) << c.name;
        EXPECT_EQ(Handler().GetAnimation(pMove->GetAnimationID()), pMove) << c.name;
        // The texts all carry an offset of 5, so a start taken over before the failure would show
        // up as a span other than 300-400.
        EXPECT_EQ(SpanOf(*pModifier), "300-400") << c.name;
    }
    // One modifier and one log go through all the cases, so an empty log means that no failed read
    // announced a reload.
    EXPECT_TRUE(log.log.empty());
    pModifier->RemoveObserver(&log);
}

// --- the copy form ------------------------------------------------------------

TEST_F(AnimationModifierTest, ACopyGetsANewAnimationAndLeavesTheCopiedOneAlone)
{
    CGUIAnimationMove* pMove = MoveOf(0, 1000, 0);
    auto pModifier = BoundTo(pMove, 0, 1000);
    pModifier->SetName(Qo_String("Intro"));
    // The text is taken while the span is 0-1000. It holds the animation itself besides the block,
    // which lets the copy be built without looking at the original.
    const std::string text = WrittenXml([&] { pModifier->WriteWithAnimation(); });
    // The original changes before the copy is read.
    ASSERT_TRUE(pModifier->SetFinishTime(2000));

    qev::AnimationModifier copy(nullptr);
    ReadXml(text, [&copy](CGUIStreamReader&) { copy.ReadWithAnimation(); });
    ASSERT_NE(copy.GetAnimation(), nullptr);
    EXPECT_NE(copy.GetAnimation(), static_cast<CGUIAnimation*>(pMove));
    // The new animation must get an ID of its own. With the original's ID, lookups in the handler
    // could return either of the two.
    EXPECT_NE(copy.GetAnimationID(), pMove->GetAnimationID());
    EXPECT_EQ(Handler().GetAnimation(copy.GetAnimationID()), copy.GetAnimation());
    EXPECT_EQ(ToUtf8(copy.GetName()), "Intro");
    EXPECT_EQ(SpanOf(copy), "0-1000");
    EXPECT_EQ(copy.GetAnimation()->GetDuration(), 1000u);
    // The copy has 1000 from the text and the original 2000 from its later change, so neither
    // duration followed the other.
    EXPECT_EQ(pMove->GetDuration(), 2000u);
    EXPECT_EQ(SpanOf(*pModifier), "0-2000");
    // The copied animation does not know the copy.
    EXPECT_FALSE(pMove->HasObserver(&copy));

    // Without an animation in the stream the block binds by its ID.
    qev::AnimationModifier fromBlock(nullptr);
    const std::string blockOnly = WrittenXml([&] {
        qev::AnimationModifier empty(nullptr);
        // No animation has this ID, so the writing modifier is unbound and its stream holds the
        // block alone. Reading falls back to the ID, finds nothing, and keeps the ID and the name.
        empty.SetAnimationID(pMove->GetAnimationID() + 100);
        empty.SetName(Qo_String("Lost"));
        empty.WriteWithAnimation();
    });
    ReadXml(blockOnly, [&fromBlock](CGUIStreamReader&) { fromBlock.ReadWithAnimation(); });
    EXPECT_EQ(fromBlock.GetAnimation(), nullptr);
    EXPECT_EQ(fromBlock.GetAnimationID(), pMove->GetAnimationID() + 100);
    EXPECT_EQ(ToUtf8(fromBlock.GetName()), "Lost");
}

// Notes its name when told of a timing change, then does its one errand.
class ErrandObserver : public qev::AnimationModifierObserver
{
public:
    ErrandObserver(const char* pcName, std::vector<std::string>& log) : m_Name(pcName), m_Log(log) {}
    void OnTimingChanged(qev::AnimationModifier* /*pModifier*/) override
    {
        m_Log.push_back(m_Name);
        std::function<void()> errand;
        // The errand is moved out of the member before it runs. It therefore runs once, and an
        // errand that gives this observer a new one would not have it wiped afterwards.
        errand.swap(m_Errand);
        if (errand)
            errand();
    }
    void Give(std::function<void()> errand) { m_Errand = std::move(errand); }

private:
    std::string m_Name;
    // A reference to one vector shared by the observers, so the order in which different observers
    // were told can be seen. The vector must outlive them.
    std::vector<std::string>& m_Log;
    std::function<void()> m_Errand;
};

// Adding and removing observers from inside a notification must not upset the round in progress.
// An observer removed before its turn is no longer told, one that was added waits for the next
// round, and one may remove itself while being told.
TEST_F(AnimationModifierTest, ObserversThatComeOrGoDuringANotificationStaySound)
{
    qev::AnimationModifier modifier(nullptr);
    std::vector<std::string> log;
    ErrandObserver first("first", log);
    ErrandObserver second("second", log);
    ErrandObserver third("third", log);
    ErrandObserver late("late", log);
    for (ErrandObserver* pObserver : {&first, &second, &third})
        modifier.AddObserver(pObserver);
    // The first takes the second out and brings a late one in; the third
    // leaves by itself.
    first.Give([&] {
        // The second observer has not had its turn yet when it is removed, so the first round must
        // log "first", "third" without it and without the late one.
        modifier.RemoveObserver(&second);
        modifier.AddObserver(&late);
    });
    third.Give([&] { modifier.RemoveObserver(&third); });
    struct Case
    {
        const char* name;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"during the changes", {"first", "third"}},
        {"afterwards", {"first", "late"}},
    };
    for (const Case& c : cases)
    {
        log.clear();
        // The errands are used up in the first round. The second one runs without changes and
        // shows the list they left: first and late.
        modifier.NotifyTimingChanged();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// --- the chain modifier ------------------------------------------------------

TEST_F(AnimationModifierTest, TheChainModifierFindsItsModifiersByPosition)
{
    qev::AnimationChainModifier chain(4);
    EXPECT_EQ(chain.GetChainID(), 4);
    EXPECT_EQ(chain.GetAnimationChain(), nullptr);
    auto* pFirst = new qev::AnimationModifier(nullptr);
    auto* pSecond = new qev::AnimationModifier(nullptr);
    chain.AddModifier(pFirst);
    chain.AddModifier(pSecond);
    // Never added to the chain, and it lives on the stack, so the chain must not delete it when
    // asked to remove it.
    qev::AnimationModifier stranger(nullptr);
    struct Case
    {
        const char* name;
        unsigned index;
        qev::AnimationModifier* pExpected;
    };
    const Case cases[] = {{"first", 0, pFirst}, {"second", 1, pSecond}, {"past the end", 2, nullptr}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(chain.GetModifier(c.index), c.pExpected) << c.name;
        if (c.pExpected != nullptr)
        {
            EXPECT_EQ(chain.IndexOf(c.pExpected), c.index) << c.name;
        }
    }
    // A modifier that is not in the chain gets the number of modifiers as its index, here 2, which
    // is one past the last valid position.
    EXPECT_EQ(chain.IndexOf(&stranger), 2u);
    // A modifier of another chain is neither taken out nor deleted.
    chain.RemoveModifier(&stranger);
    EXPECT_EQ(chain.GetNumberOfModifiers(), 2u);
    // The removed modifier's pointer is not used again after this. The second one moves up to
    // index 0.
    chain.RemoveModifier(pFirst);
    EXPECT_EQ(chain.GetNumberOfModifiers(), 1u);
    EXPECT_EQ(chain.GetModifier(0), pSecond);
}

// The modifiers are added with starts 300, 50 and 100, so the order of adding differs from the
// order of time. The entries must come out as 100, then 300.
TEST_F(AnimationModifierTest, RebuildingTheChainAddsTheBoundAnimationsInModifierOrder)
{
    auto* pChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
    auto* pEarly = new CGUIAnimationMove();
    auto* pLate = new CGUIAnimationMove();
    qev::AnimationChainModifier chain(pChain->GetChainID());
    chain.SetAnimationChain(pChain);
    const struct
    {
        CGUIAnimation* pAnimation;
        unsigned start;
    } spans[] = {{pLate, 300}, {nullptr, 50}, {pEarly, 100}};
    for (const auto& span : spans)
    {
        auto* pModifier = new qev::AnimationModifier(nullptr);
        if (span.pAnimation != nullptr)
            pModifier->SetAnimationID(span.pAnimation->GetAnimationID());
        else
            pModifier->SetAnimationID(9999);
        // The bound and the unbound modifiers alike get a span 10 long, so what sets the middle
        // one apart is its ID without an animation.
        pModifier->SetStartAndFinishTime(span.start, span.start + 10);
        chain.AddModifier(pModifier);
    }
    // The unbound modifier adds nothing; a time line keeps its entries by
    // offset.
    EXPECT_EQ(chain.RebuildChain(), 3u);
    // The result above is 3 because it counts the unbound modifier too, while only the 2 bound
    // animations become entries.
    ASSERT_EQ(pChain->GetEntries().GetCount(), 2u);
    EXPECT_EQ(pChain->GetEntries().GetFirstNode()->m_Element.pAnimation, pEarly);
    EXPECT_EQ(pChain->GetEntries().GetFirstNode()->m_Element.uiOffset, 100u);
    EXPECT_EQ(pChain->GetEntries().GetFirstNode()->m_pNext->m_Element.pAnimation, pLate);
    // Without a chain nothing is rebuilt.
    qev::AnimationChainModifier loose(0);
    // This chain modifier was never given a chain, so the rebuild has nothing to fill and returns
    // 0.
    EXPECT_EQ(loose.RebuildChain(), 0u);
}

// The editor with a project, whose object IDs and attribute vocabulary name
// what an animation animates.
class AnimationModifierInfoTest : public NewProjectEditorTest
{
protected:
    // The order is needed: the base setup and the started editor come first, because the object ID
    // manager is reached through the workspace.
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        // Registers only a name for ID 905. The info text takes the object's name from here, so
        // these tests need no actual object.
        Workspace().GetObjectIDM()->AddObjectID(Qo_String("OBJ_BALL"), 905, true);
    }
    // A move of object 905 bound to a modifier of the span.
    void Bind(qev::AnimationModifier& modifier, int iEasingX, int iEasingY, unsigned uiStart, unsigned uiFinish)
    {
        // The four floats are start x, start y, target x and target y, so the info text pairs 10
        // with -30 for x and 20.5 with 40 for y.
        auto* pMove = new CGUIAnimationMove(nullptr, iEasingX, iEasingY, 10.0f, 20.5f, -30.0f, 40.0f, 0, false, 0);
        pMove->SetAnimatedObjectID(905);
        modifier.SetAnimationID(pMove->GetAnimationID());
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper;
        // the calling test goes on.
        ASSERT_TRUE(modifier.SetStartAndFinishTime(uiStart, uiFinish));
    }
};

TEST_F(AnimationModifierInfoTest, TheInfoTextNamesDurationObjectAndEachAttributesEasing)
{
    qev::AnimationModifier modifier(nullptr);
    EXPECT_EQ(ToUtf8(modifier.GetInfoText()), "") << "unbound";
    Bind(modifier, 1, 41, 250, 1250);
    // The duration is the span, 1250 - 250 = 1000. Easing 1 appears as EASE_LINEAR and 41 as
    // EASE_OUT_IN_BOUNCE, and the floats are printed with six decimals.
    EXPECT_EQ(ToUtf8(modifier.GetInfoText()), "Duration: 1000ms\nAnimatedObject: OBJ_BALL\n"
                                               "X-Position: EASE_LINEAR (10.000000, -30.000000)\n"
                                               "Y-Position: EASE_OUT_IN_BOUNCE (20.500000, 40.000000)");
    // An object without a name, and no attributes.
    modifier.GetAnimation()->SetAnimatedObjectID(906);
    modifier.GetAnimation()->ClearAnimatedAttributes();
    // The line break belongs to the attribute that follows it, so without attributes the text ends
    // right after the object's label. An ID without a registered name leaves the name empty and
    // does not throw.
    EXPECT_EQ(ToUtf8(modifier.GetInfoText()), "Duration: 1000ms\nAnimatedObject: ");
}

TEST_F(AnimationModifierInfoTest, AnEasingTheVocabularyLacksThrows)
{
    qev::AnimationModifier modifier(nullptr);
    // Only the y easing is unknown; x has the valid 1. A single unmapped value is thus enough to
    // make the whole text fail with an exception.
    Bind(modifier, 1, 42, 0, 100);
    EXPECT_THROW(modifier.GetInfoText(), qev::MappingNotAvailableException);
}

} // namespace animation_modifier_test
