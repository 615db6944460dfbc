/*
 * Checks how behaviours attach to GUI objects, how a composite owns its members and forwards
 * callbacks to them, and how a composite is written and read as a stream. The behaviours used here
 * write each callback and their own deletion into one log kept by the fixture, so most tests do
 * something to an object or composite and then compare that log, order included. Ownership runs
 * from the object to its behaviour and from a composite to its members, which is why the tests
 * seldom delete what they create. Some behaviours delete or remove others in the middle of a
 * callback, to pin down when forwarding has to stop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BehaviourType_t.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICompositeBehaviour.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIException.h"
#include "CGUIObject.h"
#include "CGUIStreamingException.h"
#include "PartStreamTestSupport.h"

namespace
{

using CallLog = std::vector<std::string>;

// Logs every callback it receives and its deletion; consumes the events it
// is told to.
class CLoggingBehaviour : public CGUIBehaviourDecorator
{
public:
    // The log is kept by reference and must outlive the behaviour. With the default bConsume the
    // behaviour answers false, so a composite passes a consuming callback on to the next member.
    CLoggingBehaviour(CallLog& log, const char* name, bool bConsume = false)
        : m_Log(log), m_Name(name), m_bConsume(bConsume)
    {
    }
    // Logging from the destructor is what lets a test see a deletion without touching the dead
    // pointer, and see the order of several deletions.
    ~CLoggingBehaviour() override { m_Log.push_back(m_Name + " deleted"); }

    bool DoClick(const float&, const float&) override { return Note("DoClick"); }
    bool DoDecrease() override { return Note("DoDecrease"); }
    bool DoIncrease() override { return Note("DoIncrease"); }
    bool DoKeyDown(const int&, const int&) override { return Note("DoKeyDown"); }
    bool DoScale(const float&) override { return Note("DoScale"); }
    // The callbacks without a result drop what Note returns, so bConsume has no effect on them.
    void GetFocus() override { Note("GetFocus"); }
    void LoseFocus() override { Note("LoseFocus"); }
    void OnCreate() override { Note("OnCreate"); }
    void OnShow() override { Note("OnShow"); }
    // Called with the object that is about to become the associated one, or with null when the
    // behaviour is merely taken off its object.
    void OnAssociatedObjectChanging(CGUIObject* pNewObject) override
    {
        // Moving straight from one object to another counts as attaching, because the new object
        // is not null; there is no separate detaching line for the old one.
        m_Log.push_back(m_Name + (pNewObject != nullptr ? " attaching" : " detaching"));
    }

protected:
    // Gives the log its "<name> <callback>" form, for example "a DoClick", and hands back the
    // configured answer so that a callback can log and reply in one expression.
    bool Note(const char* what)
    {
        m_Log.push_back(m_Name + " " + what);
        return m_bConsume;
    }

    // Shared by all behaviours of a test, so the lines show the order of calls across behaviours
    // and not just within one.
    CallLog& m_Log;
    std::string m_Name;
    bool m_bConsume;
};

// Deletes the given object from inside its callbacks, as a behaviour that
// closes a dialog would.
class CDeletingBehaviour : public CLoggingBehaviour
{
public:
    // Takes the pointer itself by reference, not just the object, so that the deletion can null
    // the caller's variable. That variable has to outlive this behaviour.
    CDeletingBehaviour(CallLog& log, const char* name, CGUIObject*& pVictim) : CLoggingBehaviour(log, name), m_pVictim(pVictim) {}

    bool DoClick(const float&, const float&) override { return Kill("DoClick"); }
    bool DoDecrease() override { return Kill("DoDecrease"); }
    void GetFocus() override { Kill("GetFocus"); }

private:
    // Logs, nulls the caller's pointer and deletes the object, in that order. The victim is
    // expected to own this behaviour, directly or through a composite, so the delete also ends the
    // behaviour whose method is running.
    bool Kill(const char* what)
    {
        // Has to come before the delete, since it uses the name and log reference stored in this
        // behaviour.
        Note(what);
        // Deleting the object deletes this behaviour too: nothing of it may
        // be touched afterwards.
        CGUIObject*& rVictim = m_pVictim;
        // A local copy keeps the address for the delete once the caller's pointer has been
        // cleared.
        CGUIObject* pVictim = rVictim;
        // Clearing first means no member is needed after the delete, and the test can tell by the
        // null that the deletion took place.
        rVictim = nullptr;
        delete pVictim;
        // A constant, because m_bConsume no longer exists here. Being false, it would also let a
        // composite carry on to the next member if the composite failed to notice its own
        // deletion.
        return false;
    }

    CGUIObject*& m_pVictim;
};

// Holds the log outside the test bodies. Objects and behaviours local to a test are destroyed when
// its body ends, while the fixture still exists, so their destructors can still write to it.
class BehaviourDecoratorTest : public ::testing::Test
{
protected:
    // Compares whole lines, so a behaviour named "b" is not confused with another whose name
    // merely ends in b. It reports whether the deletion happened, not how often.
    bool Deleted(const std::string& name) const
    {
        for (const std::string& line : m_Log)
        {
            if (line == name + " deleted")
                return true;
        }
        return false;
    }

    CTestGfxWrap m_Gfx;
    CallLog m_Log;
};

// --- attaching and ownership ---------------------------------------------------------

TEST_F(BehaviourDecoratorTest, AttachingToASecondObjectDetachesFromTheFirst)
{
    // Both objects live on the stack and the behaviour on the heap, since whichever object holds
    // it at the end deletes it.
    CGUIObject first(nullptr, 0, 0, 10, 10, 1);
    CGUIObject second(nullptr, 0, 0, 10, 10, 2);
    auto* pBehaviour = new CLoggingBehaviour(m_Log, "b");
    pBehaviour->SetAssociatedObject(&first);
    pBehaviour->SetAssociatedObject(&second);

    // The first object must forget the behaviour; otherwise both destructors would delete it at
    // the end of the test.
    EXPECT_EQ(first.GetBehaviour(), nullptr);
    EXPECT_EQ(second.GetBehaviour(), pBehaviour);
    EXPECT_EQ(pBehaviour->GetAssociatedObject(), &second);
    EXPECT_FALSE(Deleted("b"));
    // One line for each SetAssociatedObject call: the move to the second object does not log a
    // detaching.
    EXPECT_EQ(m_Log, (CallLog{"b attaching", "b attaching"}));
}

// Passing the object to the constructor links both directions, just as SetAssociatedObject does,
// and leaves the object as owner, so the test does not delete the behaviour.
TEST_F(BehaviourDecoratorTest, ConstructorWithObjectAttaches)
{
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    auto* pBehaviour = new CGUIBehaviourDecorator(&object);
    EXPECT_EQ(object.GetBehaviour(), pBehaviour);
    EXPECT_EQ(pBehaviour->GetAssociatedObject(), &object);
}

// SetBehaviour takes ownership of the new behaviour and deletes the previous one, so a pointer
// kept to the old one dangles after the call.
TEST_F(BehaviourDecoratorTest, ReplacingAnObjectsBehaviourDeletesTheOldOne)
{
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    object.SetBehaviour(new CLoggingBehaviour(m_Log, "old"));
    auto* pNew = new CLoggingBehaviour(m_Log, "new");
    object.SetBehaviour(pNew);

    EXPECT_TRUE(Deleted("old"));
    EXPECT_FALSE(Deleted("new"));
    EXPECT_EQ(object.GetBehaviour(), pNew);
}

TEST_F(BehaviourDecoratorTest, DeletingTheObjectDeletesItsBehaviour)
{
    auto* pObject = new CGUIObject(nullptr, 0, 0, 10, 10, 1);
    pObject->SetBehaviour(new CLoggingBehaviour(m_Log, "b"));
    delete pObject;
    EXPECT_TRUE(Deleted("b"));
}

// Covers deletion from the behaviour's side. Its destructor has to clear the object's pointer, or
// the object would delete it a second time when the test ends.
TEST_F(BehaviourDecoratorTest, DeletingAnAttachedBehaviourLeavesTheObjectWithout)
{
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    auto* pBehaviour = new CLoggingBehaviour(m_Log, "b");
    object.SetBehaviour(pBehaviour);
    delete pBehaviour;
    EXPECT_EQ(object.GetBehaviour(), nullptr);
}

// Uses the decorator class itself, without an object. It answers false to events, and its clone
// starts out unattached and belongs to the caller, hence the unique_ptr.
TEST_F(BehaviourDecoratorTest, PlainDecoratorConsumesNothingAndClonesPlain)
{
    CGUIBehaviourDecorator decorator;
    EXPECT_FALSE(decorator.DoClick(1.0f, 2.0f));
    EXPECT_FALSE(decorator.DoDecrease());
    EXPECT_FALSE(decorator.IsCompositeBehaviour());
    std::unique_ptr<CGUIBehaviourDecorator> pClone(decorator.Clone());
    EXPECT_EQ(pClone->GetAssociatedObject(), nullptr);
    EXPECT_FALSE(pClone->IsCompositeBehaviour());
}

// Behaviour types are written to streams as plain numbers, so renumbering the enumeration would
// give existing streams another meaning.
TEST_F(BehaviourDecoratorTest, BehaviourTypesKeepTheirStreamNumbers)
{
    struct Case
    {
        BehaviourType_t type;
        int expected;
    };
    // Samples spread over the range reveal a shift: one value inserted between BT_CLICK and
    // BT_FOCUS_PREVIOUS would turn the 5 into 6 and move the later rows as well.
    const Case cases[] = {{BT_CLICK, 0},       {BT_FOCUS_PREVIOUS, 5}, {BT_DRAG, 9},        {BT_WHEEL_UP, 13},
                          {BT_USER_EVENT, 15}, {BT_GETFOCUS, 19},      {BT_DRAGEND, 21},    {BT_SCALE, 26},
                          {BT_ONDATAPOOL, 27}, {BT_DUMMY, 28}};
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(c.type), c.expected) << "value " << c.expected;
}

// --- composite membership ------------------------------------------------------------

TEST_F(BehaviourDecoratorTest, AddingAnAttachedBehaviourMovesItIntoTheComposite)
{
    // The member starts on one object while the composite sits on another, so the test can tell
    // which of the two the member acts on afterwards.
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    CGUIObject other(nullptr, 0, 0, 10, 10, 2);
    auto* pComposite = new CGUICompositeBehaviour();
    other.SetBehaviour(pComposite);
    auto* pMember = new CLoggingBehaviour(m_Log, "m");
    object.SetBehaviour(pMember);
    // Drops the "m attaching" line from the setup, leaving just what AddBehaviour causes.
    m_Log.clear();

    pComposite->AddBehaviour(pMember, false);

    EXPECT_EQ(object.GetBehaviour(), nullptr);
    EXPECT_EQ(pMember->GetParentBehaviour(), pComposite);
    // A member finds its object through its parent composite, so it now reports the composite's
    // object instead of its former one.
    EXPECT_EQ(pMember->GetAssociatedObject(), &other);
    // The member is told of leaving its own object, but gets no attaching line for the object it
    // reaches through the composite.
    EXPECT_EQ(m_Log, (CallLog{"m detaching"}));
}

// The opposite move: attaching a member directly to an object makes the composite release it
// without deleting it. If it stayed listed, both the composite and the object would delete it.
TEST_F(BehaviourDecoratorTest, AttachingAMemberToAnObjectTakesItOutOfTheComposite)
{
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    CGUICompositeBehaviour composite;
    auto* pMember = new CLoggingBehaviour(m_Log, "m");
    composite.AddBehaviour(pMember, false);
    pMember->SetAssociatedObject(&object);

    EXPECT_EQ(composite.GetNofBehaviours(), 0u);
    EXPECT_EQ(pMember->GetParentBehaviour(), nullptr);
    EXPECT_EQ(object.GetBehaviour(), pMember);
    EXPECT_FALSE(Deleted("m"));
}

// The second call asks for the front instead of the back, yet the behaviour is still entered once.
// A double entry would be deleted twice with the composite, and null is ignored.
TEST_F(BehaviourDecoratorTest, AddingTwiceOrNullKeepsOneEntry)
{
    CGUICompositeBehaviour composite;
    auto* pMember = new CLoggingBehaviour(m_Log, "m");
    composite.AddBehaviour(pMember, false);
    composite.AddBehaviour(pMember, true);
    composite.AddBehaviour(nullptr, false);
    EXPECT_EQ(composite.GetNofBehaviours(), 1u);
}

// The second argument of AddBehaviour selects the front when true and the back when false, so b,
// added last, comes before a.
TEST_F(BehaviourDecoratorTest, AddingAtTheFrontPutsTheMemberFirst)
{
    CGUICompositeBehaviour composite;
    auto* pA = new CLoggingBehaviour(m_Log, "a");
    auto* pB = new CLoggingBehaviour(m_Log, "b");
    composite.AddBehaviour(pA, false);
    composite.AddBehaviour(pB, true);
    EXPECT_EQ(composite.GetBehaviour(0), pB);
    EXPECT_EQ(composite.GetBehaviour(1), pA);
    // An index past the last member gives null, so callers need not check the count first.
    EXPECT_EQ(composite.GetBehaviour(2), nullptr);
}

// A member has one parent at a time. Adding it to b takes it out of a without deleting it; both
// composites delete what they still hold when the test ends.
TEST_F(BehaviourDecoratorTest, AddingAMemberOfAnotherCompositeMovesIt)
{
    CGUICompositeBehaviour a;
    CGUICompositeBehaviour b;
    auto* pMember = new CLoggingBehaviour(m_Log, "m");
    a.AddBehaviour(pMember, false);
    b.AddBehaviour(pMember, false);

    EXPECT_EQ(a.GetNofBehaviours(), 0u);
    EXPECT_EQ(b.GetNofBehaviours(), 1u);
    EXPECT_EQ(pMember->GetParentBehaviour(), &b);
    EXPECT_FALSE(Deleted("m"));
}

// Removing here means deleting, unlike the moves above, so a pointer to a removed member must not
// be used again.
TEST_F(BehaviourDecoratorTest, RemovingMembersDeletesThem)
{
    CGUICompositeBehaviour composite;
    // Lives on the stack and never joins the composite. RemoveBehaviour has to check membership
    // before it deletes, as deleting this one would be an invalid free.
    CLoggingBehaviour outsider(m_Log, "outsider");
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "a"), false);
    auto* pB = new CLoggingBehaviour(m_Log, "b");
    composite.AddBehaviour(pB, false);

    composite.RemoveBehaviour(&outsider);
    EXPECT_EQ(composite.GetNofBehaviours(), 2u);
    composite.RemoveBehaviour(pB);
    EXPECT_TRUE(Deleted("b"));
    composite.RemoveAllBehaviours();
    EXPECT_TRUE(Deleted("a"));
    EXPECT_EQ(composite.GetNofBehaviours(), 0u);
}

// Both directions of the parent link are tested. A member deleted from outside strikes itself off
// the composite's list, so the composite later deletes just b and not a again.
TEST_F(BehaviourDecoratorTest, DeletingTheCompositeDeletesItsMembersAndADeletedMemberLeaves)
{
    auto* pComposite = new CGUICompositeBehaviour();
    auto* pA = new CLoggingBehaviour(m_Log, "a");
    pComposite->AddBehaviour(pA, false);
    pComposite->AddBehaviour(new CLoggingBehaviour(m_Log, "b"), false);
    delete pA;
    EXPECT_EQ(pComposite->GetNofBehaviours(), 1u);
    delete pComposite;
    EXPECT_TRUE(Deleted("b"));
}

// Builds the chain from the inside out and attaches the outer composite last, so the member's
// object cannot have been fixed when it was added.
TEST_F(BehaviourDecoratorTest, NestedMembersActOnTheOutermostObject)
{
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    auto* pOuter = new CGUICompositeBehaviour();
    auto* pInner = new CGUICompositeBehaviour();
    auto* pMember = new CLoggingBehaviour(m_Log, "m");
    pInner->AddBehaviour(pMember, false);
    pOuter->AddBehaviour(pInner, false);
    object.SetBehaviour(pOuter);
    // The lookup climbs from the member to pInner, then to pOuter, and there finds the object.
    EXPECT_EQ(pMember->GetAssociatedObject(), &object);

    // A ring of owners would never end the walk to the outermost composite.
    pInner->AddBehaviour(pOuter, false);
    pInner->AddBehaviour(pInner, false);
    // Setting the parent directly must be refused as well, because it would close the same ring
    // without going through AddBehaviour.
    pOuter->SetParentBehaviour(pInner);
    // The one entry is the member m; neither pOuter nor pInner itself was let in.
    EXPECT_EQ(pInner->GetNofBehaviours(), 1u);
    EXPECT_EQ(pOuter->GetParentBehaviour(), nullptr);
    // A refused add must leave pOuter on its object, so the ring check has to come before the
    // detaching that an accepted add performs.
    EXPECT_EQ(object.GetBehaviour(), pOuter);
}

// --- forwarding ----------------------------------------------------------------------

TEST_F(BehaviourDecoratorTest, ConsumingCallbacksStopAtTheFirstConsumerOthersReachEveryone)
{
    // a lets events pass while b and c consume them, so the log tells a stop at the first consumer
    // from a call to each member.
    CGUICompositeBehaviour composite;
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "a"), false);
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "b", true), false);
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "c", true), false);

    struct Case
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        bool (*call)(CGUICompositeBehaviour&);
        bool expectedResult;
        CallLog expectedLog;
    };
    // The rows show three kinds of callback. DoClick, DoIncrease and DoKeyDown stop at b and
    // answer true; DoDecrease and GetFocus reach a, b and c in order; DoScale, OnCreate and OnShow
    // are not handed to the members, hence the empty logs.
    const Case cases[] = {
        {"DoClick", [](CGUICompositeBehaviour& c) { return c.DoClick(1.0f, 2.0f); }, true,
         {"a DoClick", "b DoClick"}},
        {"DoIncrease", [](CGUICompositeBehaviour& c) { return c.DoIncrease(); }, true,
         {"a DoIncrease", "b DoIncrease"}},
        {"DoKeyDown", [](CGUICompositeBehaviour& c) { return c.DoKeyDown(1, 0); }, true,
         {"a DoKeyDown", "b DoKeyDown"}},
        {"DoDecrease", [](CGUICompositeBehaviour& c) { return c.DoDecrease(); }, true,
         {"a DoDecrease", "b DoDecrease", "c DoDecrease"}},
        {"GetFocus",
         [](CGUICompositeBehaviour& c) {
             c.GetFocus();
             return false;
         },
         false, {"a GetFocus", "b GetFocus", "c GetFocus"}},
        {"DoScale", [](CGUICompositeBehaviour& c) { return c.DoScale(2.0f); }, false, {}},
        {"OnCreate",
         [](CGUICompositeBehaviour& c) {
             c.OnCreate();
             c.OnShow();
             return false;
         },
         false, {}},
    };
    for (const Case& c : cases)
    {
        // The same composite serves all rows, so the lines of the previous row have to go first.
        m_Log.clear();
        EXPECT_EQ(c.call(composite), c.expectedResult) << c.name;
        EXPECT_EQ(m_Log, c.expectedLog) << c.name;
    }
}

// DoDecrease calls the members in turn and keeps the last answer instead of combining them, so the
// order of the members decides the result.
TEST_F(BehaviourDecoratorTest, DecreaseAnswersTheLastMembersResult)
{
    CGUICompositeBehaviour composite;
    // With no member to ask, the answer is false.
    EXPECT_FALSE(composite.DoDecrease());
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "a", true), false);
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "b", false), false);
    // a answers true and b, the last, answers false, so the result is false; combining the answers
    // with "or" would give true.
    EXPECT_FALSE(composite.DoDecrease());
    // DoClick stops at a, whose true is the result.
    EXPECT_TRUE(composite.DoClick(0.0f, 0.0f));
}

// Deleting the object deletes its composite while the composite is still looping over its members.
// The loop has to notice this and return without touching the composite or calling the next
// member.
TEST_F(BehaviourDecoratorTest, AMemberThatDeletesTheObjectEndsTheForwarding)
{
    struct Case
    {
        const char* name;
        void (*call)(CGUIBehaviourDecorator&);
    };
    const Case cases[] = {
        {"DoClick", [](CGUIBehaviourDecorator& b) { b.DoClick(1.0f, 1.0f); }},
        {"DoDecrease", [](CGUIBehaviourDecorator& b) { b.DoDecrease(); }},
        {"GetFocus", [](CGUIBehaviourDecorator& b) { b.GetFocus(); }},
    };
    for (const Case& c : cases)
    {
        m_Log.clear();
        // Each row needs a new object, because the call under test destroys the whole set.
        CGUIObject* pObject = new CGUIObject(nullptr, 0, 0, 10, 10, 1);
        auto* pComposite = new CGUICompositeBehaviour();
        pComposite->AddBehaviour(new CDeletingBehaviour(m_Log, "killer", pObject), false);
        pComposite->AddBehaviour(new CLoggingBehaviour(m_Log, "later"), false);
        pObject->SetBehaviour(pComposite);

        // From here on pComposite dangles; the checks use just the log and the nulled pObject.
        c.call(*pComposite);

        EXPECT_EQ(pObject, nullptr) << c.name;
        // There is no callback line for "later", just its deletion: it was destroyed with the
        // composite and not called first. The two members go in list order.
        EXPECT_EQ(m_Log, (CallLog{std::string("killer ") + c.name, "killer deleted", "later deleted"})) << c.name;
    }
}

// Two forwardings of one composite are active at once: DoDecrease calls "reenter", which starts
// DoClick on the same composite, and there "killer" deletes everything. Stopping the inner loop is
// not enough, since the outer one would go on with a deleted composite.
TEST_F(BehaviourDecoratorTest, ADeletionInsideAReenteredForwardingEndsTheOuterOneToo)
{
    class CReenteringBehaviour : public CLoggingBehaviour
    {
    public:
        using CLoggingBehaviour::CLoggingBehaviour;
        // Logs before the nested call, because its own name and log reference are gone afterwards.
        bool DoDecrease() override
        {
            Note("DoDecrease");
            // This behaviour is gone when the call returns.
            GetParentBehaviour()->DoClick(0.0f, 0.0f);
            // A constant result, as reading m_bConsume here would touch a deleted behaviour.
            return false;
        }
    };
    CGUIObject* pObject = new CGUIObject(nullptr, 0, 0, 10, 10, 1);
    auto* pComposite = new CGUICompositeBehaviour();
    pComposite->AddBehaviour(new CReenteringBehaviour(m_Log, "reenter"), false);
    pComposite->AddBehaviour(new CDeletingBehaviour(m_Log, "killer", pObject), false);
    pComposite->AddBehaviour(new CLoggingBehaviour(m_Log, "later"), false);
    pObject->SetBehaviour(pComposite);

    pComposite->DoDecrease();

    EXPECT_EQ(pObject, nullptr);
    // "reenter" also gets the DoClick, as the first member, and lets it pass. Then "killer" gets
    // it and the three deletions follow; "later" is called by neither forwarding.
    EXPECT_EQ(m_Log, (CallLog{"reenter DoDecrease", "reenter DoClick", "killer DoClick", "reenter deleted",
                              "killer deleted", "later deleted"}));
}

// The list shrinks while DoDecrease walks it. With a, b and c, a removes b during its own call;
// the walk must neither call the deleted b nor skip c.
TEST_F(BehaviourDecoratorTest, AMemberThatRemovesTheNextMemberIsFollowedByTheOneAfter)
{
    class CRemovingBehaviour : public CLoggingBehaviour
    {
    public:
        using CLoggingBehaviour::CLoggingBehaviour;
        CGUIBehaviourDecorator* m_pVictim = nullptr;
        bool DoDecrease() override
        {
            // Removes before it logs, which is why "b deleted" stands ahead of "a DoDecrease" in
            // the expected log.
            GetParentBehaviour()->RemoveBehaviour(m_pVictim);
            return Note("DoDecrease");
        }
    };
    CGUICompositeBehaviour composite;
    auto* pRemover = new CRemovingBehaviour(m_Log, "a");
    auto* pVictim = new CLoggingBehaviour(m_Log, "b");
    pRemover->m_pVictim = pVictim;
    composite.AddBehaviour(pRemover, false);
    composite.AddBehaviour(pVictim, false);
    composite.AddBehaviour(new CLoggingBehaviour(m_Log, "c"), false);

    composite.DoDecrease();
    EXPECT_EQ(m_Log, (CallLog{"b deleted", "a DoDecrease", "c DoDecrease"}));
}

// Cloning a composite calls Clone on each member, so what a member becomes depends on its own
// class. The nested composite shows that the copy goes more than one level deep.
TEST_F(BehaviourDecoratorTest, CloningCopiesTheMembersThroughTheirOwnClone)
{
    CGUIObject object(nullptr, 0, 0, 10, 10, 1);
    auto* pComposite = new CGUICompositeBehaviour();
    auto* pInner = new CGUICompositeBehaviour();
    pInner->AddBehaviour(new CGUIBehaviourDecorator(), false);
    pComposite->AddBehaviour(new CLoggingBehaviour(m_Log, "a"), false);
    pComposite->AddBehaviour(pInner, false);
    object.SetBehaviour(pComposite);

    std::unique_ptr<CGUIBehaviourDecorator> pClone(pComposite->Clone());
    ASSERT_TRUE(pClone->IsCompositeBehaviour());
    // The static_cast relies on the IsCompositeBehaviour check above; that is an ASSERT so the
    // test ends before a wrong cast.
    auto* pCloned = static_cast<CGUICompositeBehaviour*>(pClone.get());
    EXPECT_EQ(pCloned->GetAssociatedObject(), nullptr);
    ASSERT_EQ(pCloned->GetNofBehaviours(), 2u);
    // The logging behaviour has no clone of its own: a plain decorator.
    EXPECT_EQ(dynamic_cast<CLoggingBehaviour*>(pCloned->GetBehaviour(0)), nullptr);
    ASSERT_TRUE(pCloned->GetBehaviour(1)->IsCompositeBehaviour());
    EXPECT_EQ(static_cast<CGUICompositeBehaviour*>(pCloned->GetBehaviour(1))->GetNofBehaviours(), 1u);
    // The clone has an inner composite of its own. Sharing pInner would give it two owners.
    EXPECT_NE(pCloned->GetBehaviour(1), pInner);
}

// --- streaming -----------------------------------------------------------------------

using CompositeBehaviourStreamTest = BehaviourDecoratorTest;

// The number written counts both members, though the plain decorator contributes no block of its
// own; the nested composite writes a complete block.
TEST_F(CompositeBehaviourStreamTest, WritesItsMembersAsBehaviourBlocks)
{
    CGUICompositeBehaviour composite;
    composite.AddBehaviour(new CGUIBehaviourDecorator(), false);
    composite.AddBehaviour(new CGUICompositeBehaviour(), false);

    // With true, WritePart gives the whole block including the tag and class ID; with false, just
    // the body from the class version on.
    EXPECT_EQ(WritePart(composite, true), "<GUICompositeBehaviour>\n"
                                      "<BehaviourClassID>-4</BehaviourClassID>\n"
                                      "<ClassVersion>2</ClassVersion>\n"
                                      "<NumberOfBehaviours>2</NumberOfBehaviours>\n"
                                      "<GUICompositeBehaviour>\n"
                                      "<BehaviourClassID>-4</BehaviourClassID>\n"
                                      "<ClassVersion>2</ClassVersion>\n"
                                      "<NumberOfBehaviours>0</NumberOfBehaviours>\n"
                                      "</GUICompositeBehaviour>\n"
                                      "</GUICompositeBehaviour>\n");
    EXPECT_EQ(WritePart(composite, false), "<ClassVersion>2</ClassVersion>\n"
                                       "<NumberOfBehaviours>2</NumberOfBehaviours>\n"
                                       "<GUICompositeBehaviour>\n"
                                       "<BehaviourClassID>-4</BehaviourClassID>\n"
                                       "<ClassVersion>2</ClassVersion>\n"
                                       "<NumberOfBehaviours>0</NumberOfBehaviours>\n"
                                       "</GUICompositeBehaviour>\n");
}

// The plain decorator writes nothing at all, not even an empty tag, although the full block is
// asked for.
TEST_F(CompositeBehaviourStreamTest, AnObjectWithAPlainDecoratorWritesNothingForIt)
{
    CGUIBehaviourDecorator decorator;
    EXPECT_EQ(WritePart(decorator, true), "");
}

// Reading deletes the current members before the new ones come in. A block with class ID 0 is
// consumed without adding a member, so two announced blocks leave a count of 0. Versions 0, 1 and
// 2 are all accepted.
TEST_F(CompositeBehaviourStreamTest, ReadingReplacesTheMembersAndSkipsAbsentBlocks)
{
    const std::string absent = "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n";
    struct Case
    {
        const char* version;
    };
    const Case cases[] = {{"2"}, {"1"}, {"0"}};
    for (const Case& c : cases)
    {
        CGUICompositeBehaviour composite;
        composite.AddBehaviour(new CLoggingBehaviour(m_Log, "old"), false);
        ReadPart(composite, std::string("<ClassVersion>") + c.version + "</ClassVersion>\n" +
                            "<NumberOfBehaviours>2</NumberOfBehaviours>\n" + absent + absent);
        EXPECT_EQ(composite.GetNofBehaviours(), 0u) << "version " << c.version;
        EXPECT_TRUE(Deleted("old")) << "version " << c.version;
        // Otherwise the "old deleted" line of this row would satisfy the check in the next one.
        m_Log.clear();
    }
}

// Two ways to fail: a class version above 2, and a count that promises a block the stream does not
// hold. Both throw and leave the composite empty.
TEST_F(CompositeBehaviourStreamTest, RefusesANewerVersionAndAMissingBlock)
{
    // Has to exist before the first read in order to catch its message.
    CLogCapture capture;
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"newer", "<ClassVersion>3</ClassVersion>\n<NumberOfBehaviours>0</NumberOfBehaviours>\n"},
        {"count beyond the blocks", "<ClassVersion>2</ClassVersion>\n<NumberOfBehaviours>1</NumberOfBehaviours>\n"},
    };
    for (const Case& c : cases)
    {
        CGUICompositeBehaviour composite;
        EXPECT_THROW(ReadPart(composite, c.text), CGUIException) << c.name;
        EXPECT_EQ(composite.GetNofBehaviours(), 0u) << c.name;
    }
    ASSERT_FALSE(capture.Lines().empty());
    // The first captured line comes from the "newer" row, so that row must stay first in the
    // table. Searching within the line allows for text that the log puts around the message.
    EXPECT_NE(capture.Lines()[0].find("GUICompositeBehaviour::ReadFromStream: Incompatible class version! Current "
                                      "version is 2, read version is 3."),
              std::string::npos)
        << capture.Lines()[0];
}

} // namespace
