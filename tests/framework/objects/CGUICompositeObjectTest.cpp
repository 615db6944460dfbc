/*
 * Checks the composite as a container: its child list and z-order list, and the hit test,
 * painting, flags, searches and layout that run through the subtree. The child list gives the
 * order for layout walks, index access and deletion, while the z-order list, bottom first, decides
 * what is painted last and hit first. The probe objects write their drawing and deletion to the
 * shared m_Log, and recording layouters note the reason of each layout. Tests on positions call
 * UpdateGeometryRecursive before they hit, paint or look at repainted areas. Many tests are tables
 * of cases, with a new tree for each case so that none depends on the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CGUICompositeObject.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIException.h"
#include "streaming/StreamTestSupport.h"

namespace
{

// --- adding, removing, reordering --------------------------------------------------

// A composite with three children a, b, c in both lists.
class CompositeListsTest : public CompositeTestBase
{
protected:
    // The root is made in the initialiser list because the leaves in the body need it as their
    // parent. The order in which the leaves are made fixes the starting order "a b c".
    CompositeListsTest() : m_pRoot(MakeRoot("root", 0, 0, 100, 100))
    {
        m_pA = Leaf("a", m_pRoot.get());
        m_pB = Leaf("b", m_pRoot.get());
        m_pC = Leaf("c", m_pRoot.get());
    }

    std::string ChildNames() const { return Names(m_pRoot->GetChildList()); }
    // Lists the bottom-most child first and the top-most last, so "b c a" means that a is painted
    // over the others.
    std::string ZOrderNames() const { return Names(m_pRoot->GetZOrderList()); }

    // Owns the tree. The three pointers below own nothing: a child is deleted with the root unless
    // a test deletes it, moves it elsewhere or removes it, and after a deletion its pointer must
    // not be used again.
    std::unique_ptr<CProbeComposite> m_pRoot;
    CProbeObject* m_pA;
    CProbeObject* m_pB;
    CProbeObject* m_pC;
};

TEST_F(CompositeListsTest, ConstructionAdoptsIntoBothListsAndSetsTheCompositeDefaults)
{
    EXPECT_EQ(ChildNames(), "a b c");
    EXPECT_EQ(ZOrderNames(), "a b c");
    EXPECT_EQ(m_pB->GetParent(), m_pRoot.get());
    EXPECT_EQ(m_pRoot->GetChildCount(), 3u);
    EXPECT_TRUE(m_pRoot->IsComposite());
    EXPECT_FALSE(m_pRoot->IsFocussable());
    EXPECT_FALSE(m_pRoot->IsFocusWrap());
    EXPECT_EQ(Utf8(m_pRoot->GetTagName()), "GUICompositeObject");
}

TEST_F(CompositeListsTest, AddingTheOwnParentIsRefusedButStillLaysOut)
{
    CProbeComposite* pInner = Group("inner", m_pRoot.get());
    // Constructing a layouter attaches it to the object, and the tests never delete it themselves.
    // The second argument says whether the parent's layout drives it.
    auto* pLayouter = new CRecordingLayouter(pInner, false);
    // Attaching may already have run a layout, so the record is emptied to leave just the effect
    // of the call under test.
    pLayouter->m_Layouts.clear();

    EXPECT_FALSE(pInner->AddObject(m_pRoot.get()));
    EXPECT_EQ(pInner->GetChildCount(), 0u);
    EXPECT_EQ(m_pRoot->GetParent(), nullptr);
    EXPECT_EQ(ChildNames(), "a b c inner");
    // The refused call still runs the layout, once and with reason 4, the same reason as for an
    // adopted or removed child.
    EXPECT_EQ(pLayouter->m_Layouts, std::vector<int>{4});
}

TEST_F(CompositeListsTest, AddingAnyAncestorIsRefusedSoTheTreeKeepsNoLoop)
{
    CProbeComposite* pMiddle = Group("middle", m_pRoot.get());
    CProbeComposite* pInner = Group("inner", pMiddle);

    // The root is two levels up, so comparing with the direct parent would not be enough; the
    // check has to follow the whole chain of parents. Otherwise root, middle and inner would form
    // a ring and the recursive walks would not end.
    EXPECT_FALSE(pInner->AddObject(m_pRoot.get()));
    EXPECT_EQ(m_pRoot->GetParent(), nullptr);
    EXPECT_EQ(pInner->GetChildCount(), 0u);
}

TEST_F(CompositeListsTest, NullItselfAndAPresentChildAreRefused)
{
    EXPECT_FALSE(m_pRoot->AddObject(nullptr));
    EXPECT_FALSE(m_pRoot->AddObject(m_pRoot.get()));
    // Adding a present child again does not move it to the end. To move a child within its own
    // composite, use InsertObjectAt or, for the painting order alone, the z-order calls.
    EXPECT_FALSE(m_pRoot->AddObject(m_pA));
    EXPECT_EQ(ChildNames(), "a b c");
    EXPECT_EQ(ZOrderNames(), "a b c");
}

TEST_F(CompositeListsTest, AddingAChildOfAnotherCompositeMovesItAndRepaintsBothPlaces)
{
    auto pOther = MakeRoot("other", 200, 0, 100, 100);
    CProbeObject* pX = Leaf("x", pOther.get(), 10, 10, 20, 20);
    CProbeObject* pY = Leaf("y", pOther.get());
    m_pRoot->UpdateGeometryRecursive();
    pOther->UpdateGeometryRecursive();
    // The geometry refreshes above may have marked areas of their own. Clearing them here makes
    // sure that the rectangles found later come from the move.
    m_Gfx.ClearInvalidatedAreas();

    EXPECT_TRUE(m_pRoot->AddObject(pX));
    EXPECT_EQ(pX->GetParent(), m_pRoot.get());
    EXPECT_EQ(Names(pOther->GetChildList()), "y");
    EXPECT_EQ(Names(pOther->GetZOrderList()), "y");
    EXPECT_EQ(ChildNames(), "a b c x");
    EXPECT_EQ(ZOrderNames(), "a b c x");
    EXPECT_EQ(pY->GetParent(), pOther.get());

    // The old place now, the new one at the next geometry refresh.
    m_pRoot->UpdateGeometryRecursive();
    // The child lies at (10, 10) and is 20 x 20. Inside the old parent at x = 200 that is 210 to
    // 230, inside the root at 0 it is 10 to 30.
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(210, 10, 230, 30)));
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(10, 10, 30, 30)));
}

TEST_F(CompositeListsTest, AnAdoptedChildIsLaidOutWithReasonFour)
{
    auto pOther = MakeRoot("other", 0, 0, 10, 10);
    CProbeObject* pX = Leaf("x", pOther.get());
    auto* pLayouter = new CRecordingLayouter(pX, true);
    pLayouter->m_Layouts.clear();

    m_pRoot->AddObject(pX);
    // Checked first because back() on an empty vector is undefined. Just the last reason is
    // compared, so the move may run more than one layout as long as it ends with reason 4.
    ASSERT_FALSE(pLayouter->m_Layouts.empty());
    EXPECT_EQ(pLayouter->m_Layouts.back(), 4);
}

TEST_F(CompositeListsTest, InsertObjectAtPlacesInBothLists)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 index;
        const char* object; // "a", "b", "c", "new" or "null"
        bool result;
        const char* expected;
    };
    // For a present child the index counts in the list without that child. Moving a to 1 takes it
    // out, leaving "b c", and puts it between them: "b a c". Index 2 then already means the end,
    // and 3, the full count, is accepted and gives the same "b c a". A higher index is refused and
    // changes nothing.
    const Case cases[] = {
        {"last child to the front", 0, "c", true, "c a b"},
        {"first child to the end (index = count)", 3, "a", true, "b c a"},
        {"into the middle", 1, "c", true, "a c b"},
        {"index 2 of three", 2, "a", true, "b c a"},
        {"middle child to the front", 0, "b", true, "b a c"},
        {"first child one place on", 1, "a", true, "b a c"},
        {"new object in front", 0, "new", true, "new a b c"},
        {"new object at index = count appends", 3, "new", true, "a b c new"},
        {"index above the count", 4, "a", false, "a b c"},
        {"null", 0, "null", false, "a b c"},
    };
    for (const Case& c : cases)
    {
        auto pRoot = MakeRoot("root", 0, 0, 100, 100);
        CGUIObject* pA = Leaf("a", pRoot.get());
        CGUIObject* pB = Leaf("b", pRoot.get());
        CGUIObject* pC = Leaf("c", pRoot.get());
        std::unique_ptr<CGUIObject> pNew(new CProbeObject(m_Log, "new", nullptr, 0, 0, 10, 10));
        // Stays null for the "null" case, whose name matches none of the branches below.
        CGUIObject* pObject = nullptr;
        const std::string object = c.object;
        if (object == "a")
            pObject = pA;
        else if (object == "b")
            pObject = pB;
        else if (object == "c")
            pObject = pC;
        else if (object == "new")
            pObject = pNew.get();

        EXPECT_EQ(pRoot->InsertObjectAt(c.index, pObject), c.result) << c.name;
        EXPECT_EQ(Names(pRoot->GetChildList()), c.expected) << c.name;
        // The same expected order as for the child list: an insertion places the object in the
        // painting order too, unlike the z-order calls, which leave the child list alone.
        EXPECT_EQ(Names(pRoot->GetZOrderList()), c.expected) << c.name;
        // An adopted object belongs to the root, which deletes it with the other children, so the
        // unique_ptr must give it up. In the cases that do not use it, it has no parent and is
        // freed here.
        if (pNew->GetParent() != nullptr)
            pNew.release();
    }
}

TEST_F(CompositeListsTest, InsertObjectAtRefusesWhatTheCompositeCannotAdopt)
{
    CProbeComposite* pInner = Group("inner", m_pRoot.get());
    EXPECT_FALSE(pInner->InsertObjectAt(0, m_pRoot.get()));
    EXPECT_EQ(pInner->GetChildCount(), 0u);
}

TEST_F(CompositeListsTest, ChildAccessByIndex)
{
    // Lives on the stack, which works because no composite adopts it; a composite would try to
    // delete it.
    CProbeObject foreign(m_Log, "foreign", nullptr, 0, 0, 1, 1);
    EXPECT_EQ(m_pRoot->GetChild(0), m_pA);
    EXPECT_EQ(m_pRoot->GetChild(2), m_pC);
    EXPECT_EQ(m_pRoot->GetChild(3), nullptr);
    EXPECT_EQ(m_pRoot->GetChild(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(m_pRoot->GetChildIndex(m_pB), 1u);
    // The value for "not found" is also an index for which GetChild gives null, so a failed lookup
    // passed straight to GetChild yields null and not some child.
    EXPECT_EQ(m_pRoot->GetChildIndex(&foreign), 0xFFFFFFFFu);
    EXPECT_EQ(m_pRoot->GetChildIndex(nullptr), 0xFFFFFFFFu);
}

TEST_F(CompositeListsTest, ZOrderOperationsLeaveTheChildListAlone)
{
    struct Case
    {
        const char* name;
        // All operations share one signature so that they fit in one table. Those without a result
        // of their own return true, so the result column tells something just for SendToBack.
        std::function<bool(CGUICompositeObject&, CGUIObject* a, CGUIObject* b, CGUIObject* c, CGUIObject* foreign)>
            operation;
        bool result;
        const char* zOrder;
    };
    // SendToBack gives false when nothing moves, which includes the child that is already at the
    // bottom. SetZOrderAbove puts the first object directly over the second: a above b turns "a b
    // c" into "b a c". Given the composite itself as reference, it puts the child at the bottom,
    // directly above its parent, so c leads to "c a b".
    const Case cases[] = {
        {"bring the first to front", [](auto& r, auto a, auto, auto, auto) { r.BringToFront(a); return true; },
         true, "b c a"},
        {"bring the top-most to front", [](auto& r, auto, auto, auto c, auto) { r.BringToFront(c); return true; },
         true, "a b c"},
        {"bring a foreign object to front",
         [](auto& r, auto, auto, auto, auto f) { r.BringToFront(f); return true; }, true, "a b c"},
        {"bring null to front", [](auto& r, auto, auto, auto, auto) { r.BringToFront(nullptr); return true; }, true,
         "a b c"},
        {"send the last to back", [](auto& r, auto, auto, auto c, auto) { return r.SendToBack(c); }, true, "c a b"},
        {"send the bottom-most to back", [](auto& r, auto a, auto, auto, auto) { return r.SendToBack(a); }, false,
         "a b c"},
        {"send a foreign object to back", [](auto& r, auto, auto, auto, auto f) { return r.SendToBack(f); }, false,
         "a b c"},
        {"send null to back", [](auto& r, auto, auto, auto, auto) { return r.SendToBack(nullptr); }, false, "a b c"},
        {"above a sibling", [](auto& r, auto a, auto b, auto, auto) { r.SetZOrderAbove(a, b); return true; }, true,
         "b a c"},
        {"above the top-most", [](auto& r, auto a, auto, auto c, auto) { r.SetZOrderAbove(a, c); return true; },
         true, "b c a"},
        {"above the composite means bottom",
         [](auto& r, auto, auto, auto c, auto) { r.SetZOrderAbove(c, &r); return true; }, true, "c a b"},
        {"a foreign object is not moved",
         [](auto& r, auto a, auto, auto, auto f) { r.SetZOrderAbove(f, a); return true; }, true, "a b c"},
        {"a foreign reference moves nothing",
         [](auto& r, auto a, auto, auto, auto f) { r.SetZOrderAbove(a, f); return true; }, true, "a b c"},
    };
    for (const Case& c : cases)
    {
        auto pRoot = MakeRoot("root", 0, 0, 100, 100);
        CGUIObject* pA = Leaf("a", pRoot.get());
        CGUIObject* pB = Leaf("b", pRoot.get());
        CGUIObject* pC = Leaf("c", pRoot.get());
        CProbeObject foreign(m_Log, "foreign", nullptr, 0, 0, 1, 1);

        EXPECT_EQ(c.operation(*pRoot, pA, pB, pC, &foreign), c.result) << c.name;
        EXPECT_EQ(Names(pRoot->GetZOrderList()), c.zOrder) << c.name;
        // If these calls also changed the child list, they would change the layout order and the
        // order in which children are written to a stream.
        EXPECT_EQ(Names(pRoot->GetChildList()), "a b c") << c.name;
    }
}

TEST_F(CompositeListsTest, ZOrderOperationsOnAnEmptyCompositeDoNothing)
{
    auto pEmpty = MakeRoot("empty", 0, 0, 10, 10);
    EXPECT_NO_THROW(pEmpty->BringToFront(m_pA));
    EXPECT_FALSE(pEmpty->SendToBack(m_pA));
    EXPECT_EQ(pEmpty->GetZOrderList().GetCount(), 0u);
    // The child of another composite is not adopted by a z-order call; it keeps its parent.
    EXPECT_EQ(m_pA->GetParent(), m_pRoot.get());
}

TEST_F(CompositeListsTest, BringToFrontRepaintsTheChild)
{
    m_pRoot->UpdateGeometryRecursive();
    m_Gfx.ClearInvalidatedAreas();
    m_pRoot->BringToFront(m_pA);
    EXPECT_TRUE(m_pA->IsInvalidated());
    // The sibling went through the same refresh but was not moved, so its unset flag shows that
    // the one of m_pA comes from BringToFront.
    EXPECT_FALSE(m_pB->IsInvalidated());
}

TEST_F(CompositeListsTest, RemoveObjectGivesUpAChildWithoutDeletingIt)
{
    CProbeObject foreign(m_Log, "foreign", nullptr, 0, 0, 1, 1);
    EXPECT_FALSE(m_pRoot->RemoveObject(&foreign));
    EXPECT_FALSE(m_pRoot->RemoveObject(nullptr));

    // A removed child has no parent that would delete it, so the caller has to take it over. The
    // unique_ptr does so and frees it at the end of the test.
    std::unique_ptr<CGUIObject> pB(m_pB);
    EXPECT_TRUE(m_pRoot->RemoveObject(m_pB));
    EXPECT_EQ(m_pB->GetParent(), nullptr);
    EXPECT_EQ(ChildNames(), "a c");
    EXPECT_EQ(ZOrderNames(), "a c");
    // No "b deleted" has been logged by now: removing ends the tie to the parent and leaves the
    // object alive.
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(CompositeListsTest, ARemovedChildIsLaidOutWithReasonFour)
{
    auto* pLayouter = new CRecordingLayouter(m_pB, true);
    pLayouter->m_Layouts.clear();
    std::unique_ptr<CGUIObject> pB(m_pB);
    m_pRoot->RemoveObject(m_pB);
    EXPECT_EQ(pLayouter->m_Layouts, std::vector<int>{4});
}

TEST_F(CompositeListsTest, ADeletedChildLeavesBothLists)
{
    // Deleting a child directly is allowed, since the child takes itself out of its parent's
    // lists. Without that, both lists would keep a dangling pointer and the root would delete the
    // child again.
    delete m_pB;
    EXPECT_EQ(ChildNames(), "a c");
    EXPECT_EQ(ZOrderNames(), "a c");
}

TEST_F(CompositeListsTest, DeleteChildrenAndTheDestructorFreeTheWholeSubtree)
{
    CProbeComposite* pInner = Group("inner", m_pRoot.get());
    Leaf("d", pInner);
    // Makes the painting order "c a b inner", which differs from the child list, so the log below
    // can tell which of the two the deletion follows.
    m_pRoot->SendToBack(m_pC);

    m_pRoot->DeleteChildren();
    // Deletion follows the child list, not the painting order. A composite logs its own line
    // before those of its children, hence "inner" before "d".
    EXPECT_EQ(m_Log, (EventLog{"a deleted", "b deleted", "c deleted", "inner deleted", "d deleted"}));
    EXPECT_EQ(m_pRoot->GetChildCount(), 0u);
    EXPECT_EQ(m_pRoot->GetZOrderList().GetCount(), 0u);

    m_Log.clear();
    auto pOther = MakeRoot("other", 0, 0, 10, 10);
    Leaf("e", Group("group", pOther.get()));
    pOther.reset();
    EXPECT_EQ(m_Log, (EventLog{"other deleted", "group deleted", "e deleted"}));
}

// The walks of the layouts take the children from GetChildrenInOrder; after
// every change of the child list it must name the list's children in order.
TEST_F(CompositeListsTest, TheChildrenInOrderFollowEveryChangeOfTheChildList)
{
    auto pOther = MakeRoot("other", 0, 0, 100, 100);
    CProbeObject* pD = Leaf("d", pOther.get());
    CProbeObject* pE = Leaf("e", pOther.get());
    // Holds m_pB between the step that removes it and the step that inserts it again, as no
    // composite owns it in that time.
    std::unique_ptr<CGUIObject> pRemoved;
    struct Step
    {
        const char* name;
        std::function<void()> change;
        const char* children;
    };
    // The steps build on each other and must stay in this order. The first one changes nothing but
    // has the children asked for, so that each later change meets an answer that was already
    // given. Inserting b at 2 into "d a c f e" gives "d a b c f e". By the time all children are
    // deleted, m_pA has moved to the other composite and m_pC has been deleted before.
    const Step steps[] = {
        {"asked first", [] {}, "a b c"},
        {"added at the end", [&] { Leaf("f", m_pRoot.get()); }, "a b c f"},
        {"inserted at the front", [&] { m_pRoot->InsertObjectAt(0, pD); }, "d a b c f"},
        {"removed from the middle", [&] { m_pRoot->RemoveObject(m_pB); pRemoved.reset(m_pB); }, "d a c f"},
        {"added after a removal", [&] { m_pRoot->AddObject(pE); }, "d a c f e"},
        {"inserted inside", [&] { m_pRoot->InsertObjectAt(2, pRemoved.release()); }, "d a b c f e"},
        {"deleted", [&] { delete m_pC; }, "d a b f e"},
        {"moved away", [&] { pOther->AddObject(m_pA); }, "d b f e"},
        {"z-order changed", [&] { m_pRoot->SendToBack(pE); }, "d b f e"},
        {"all deleted", [&] { m_pRoot->DeleteChildren(); }, ""},
        {"added to an emptied composite", [&] { Leaf("g", m_pRoot.get()); }, "g"},
    };
    for (const Step& step : steps)
    {
        step.change();
        EXPECT_EQ(ChildNames(), step.children) << step.name;
        EXPECT_EQ(Names(m_pRoot->GetChildrenInOrder()), step.children) << step.name;
        // The other composite changes as well: it loses d and e and gains a, so the side that
        // gives a child away is checked along with the one that takes it.
        EXPECT_EQ(Names(pOther->GetChildrenInOrder()), Names(pOther->GetChildList())) << step.name;
    }
}

// A composite of many children keeps a copy of them for the layouts' walks
// and for the access by index, made as the list grows past a threshold or
// when asked for after a change; it must name the list's children through
// the same changes, and the painting order must follow the moves.
TEST_F(CompositeListsTest, ACompositeOfManyChildrenNamesItsChildrenInOrderAfterEveryChange)
{
    auto pOther = MakeRoot("other", 0, 0, 100, 100);
    std::vector<std::string> names;
    // The number in a name is the count of names made so far, over all calls: r0, r1 and so on. No
    // two rows share a name, so a wrong order cannot look right by chance.
    const auto AddRows = [&](CGUICompositeObject* pParent, int count) {
        for (int i = 0; i < count; ++i)
        {
            names.push_back("r" + std::to_string(names.size()));
            Leaf(names.back().c_str(), pParent);
        }
    };
    // Together with a, b and c the root now has 83 children, added without a call to
    // GetChildrenInOrder or GetChild in between.
    AddRows(m_pRoot.get(), 80);
    std::unique_ptr<CGUIObject> pRemoved;
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    // Each step works on the result of the previous one. The count goes from 83 over 84, 85, 86
    // and 87 down to 86 with the removal, back to 87 with the insertion, then to 86 and 85, to 0
    // and at last to 70.
    const Step steps[] = {
        {"grown past the threshold without being asked", [] {}},
        {"added at the end", [&] { AddRows(m_pRoot.get(), 1); }},
        {"inserted at the front", [&] { m_pRoot->InsertObjectAt(0, Leaf("front", pOther.get())); }},
        {"added without being asked after a change", [&] { AddRows(m_pRoot.get(), 1); }},
        {"added after being asked", [&] { AddRows(m_pRoot.get(), 1); }},
        {"removed from the middle", [&] { m_pRoot->RemoveObject(m_pB); pRemoved.reset(m_pB); }},
        {"inserted inside", [&] { m_pRoot->InsertObjectAt(40, pRemoved.release()); }},
        {"deleted", [&] { delete m_pC; }},
        {"moved away", [&] { pOther->AddObject(m_pA); }},
        {"all deleted", [&] { m_pRoot->DeleteChildren(); }},
        {"grown past the threshold again", [&] { AddRows(m_pRoot.get(), 70); }},
    };
    // Collects the children one by one through GetChild, a second way to the same order, and
    // checks on the way that the index just past the end gives null.
    const auto ByIndex = [](const CGUICompositeObject& composite) {
        std::vector<CGUIObject*> children;
        for (Qo_UInt32 i = 0; i < composite.GetChildCount(); ++i)
            children.push_back(composite.GetChild(i));
        EXPECT_EQ(composite.GetChild(composite.GetChildCount()), nullptr);
        return children;
    };
    for (const Step& step : steps)
    {
        step.change();
        EXPECT_EQ(Names(m_pRoot->GetChildrenInOrder()), ChildNames()) << step.name;
        EXPECT_EQ(Names(ByIndex(*m_pRoot)), ChildNames()) << step.name;
        EXPECT_EQ(Names(pOther->GetChildrenInOrder()), Names(pOther->GetChildList())) << step.name;
        EXPECT_EQ(Names(ByIndex(*pOther)), Names(pOther->GetChildList())) << step.name;
        // Every child came in at the end or by an insertion, so both lists have one order.
        EXPECT_EQ(Names(m_pRoot->GetZOrderList()), ChildNames()) << step.name;
    }
    EXPECT_EQ(m_pRoot->GetChildCount(), 70u);
}

// A layouter that, when its layout runs, gives another object a layouter.
class CGivingLayouter : public CGUILayouter
{
public:
    CGivingLayouter(CGUIObject* pObject, CGUIObject* pReceiver) : CGUILayouter(pObject), m_pReceiver(pReceiver) {}
    bool IsDrivenByParent() override { return false; }
    void DoLayout(const int&) override
    {
        // The test for a present layouter keeps a later layout from giving the receiver a second
        // one and from replacing m_pGiven.
        if (m_pReceiver != nullptr && m_pReceiver->GetLayouter() == nullptr)
            m_pGiven = new CRecordingLayouter(m_pReceiver, true);
    }
    CGUIObject* m_pReceiver;
    // Null until DoLayout has handed out a layouter, so a test has to check it before use.
    CRecordingLayouter* m_pGiven = nullptr;
};

// A composite's layout runs every child's layouter, whenever and however the
// child got it, also after layouts that found no child with one.
TEST_F(CompositeTestBase, ALayoutRunsEveryChildsLayouterHoweverTheChildGotIt)
{
    struct Case
    {
        const char* name;
        // Returns the layouter that the root's layout must run.
        std::function<CRecordingLayouter*(CGUICompositeObject&, CGUIObject& child)> give;
    };
    const Case cases[] = {
        {"joined with one",
         [&](CGUICompositeObject& root, CGUIObject&) {
             // Made without a parent, so the layouter is already in place when the root adopts the
             // object; the root has to notice it while adding.
             CProbeObject* pJoining = Leaf("joining", nullptr);
             auto* pLayouter = new CRecordingLayouter(pJoining, true);
             root.AddObject(pJoining);
             return pLayouter;
         }},
        {"got one as a child",
         [](CGUICompositeObject&, CGUIObject& child) { return new CRecordingLayouter(&child, true); }},
        {"took one from an object outside",
         [&](CGUICompositeObject&, CGUIObject& child) {
             // This object dies when the lambda returns. SetLayouter has passed the layouter on to
             // the child by then, which is why the returned pointer stays valid.
             CProbeObject outside(m_Log, "outside", nullptr, 0, 0, 1, 1);
             auto* pLayouter = new CRecordingLayouter(&outside, true);
             child.SetLayouter(pLayouter);
             return pLayouter;
         }},
        {"got one after the last child with one left",
         [&](CGUICompositeObject& root, CGUIObject& child) {
             // The order matters: the root first has a child with a layouter, loses it, and runs a
             // layout that finds none. If it then took for granted that there is nothing to run,
             // the layouter given to the child afterwards would be missed.
             CProbeObject* pLeaving = Leaf("leaving", &root);
             new CRecordingLayouter(pLeaving, true);
             delete pLeaving;
             root.ApplyLayout(CGUIObject::LAYOUT_ALL);
             return new CRecordingLayouter(&child, true);
         }},
    };
    for (const Case& c : cases)
    {
        auto pRoot = MakeRoot("root", 0, 0, 100, 100);
        CProbeObject* pChild = Leaf("child", pRoot.get());
        Leaf("without layouter", pRoot.get());
        // A layout that finds no child with a layouter.
        pRoot->ApplyLayout(CGUIObject::LAYOUT_ALL);
        CRecordingLayouter* pLayouter = c.give(*pRoot, *pChild);
        ASSERT_NE(pLayouter, nullptr) << c.name;
        // Drops what attaching or joining recorded, so that exactly one entry, the reason 3 passed
        // on by the root, is left to compare.
        pLayouter->m_Layouts.clear();
        pRoot->ApplyLayout(3);
        EXPECT_EQ(pLayouter->m_Layouts, std::vector<int>{3}) << c.name;
    }
}

TEST_F(CompositeTestBase, ALayouterThatTheOwnLayoutGivesAChildRunsInTheSameLayout)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CProbeObject* pChild = Leaf("child", pRoot.get());
    pRoot->ApplyLayout(CGUIObject::LAYOUT_ALL);
    // Runs as the root's own layouter and gives the child one in the middle of the layout.
    auto* pOwn = new CGivingLayouter(pRoot.get(), pChild);

    pRoot->ApplyLayout(3);
    ASSERT_NE(pOwn->m_pGiven, nullptr);
    // The given layouter did not exist when ApplyLayout began. For it to record the 3, the
    // composite has to run its own layouter first and look for the children's layouters
    // afterwards.
    EXPECT_EQ(pOwn->m_pGiven->m_Layouts, std::vector<int>{3});
}

// --- hit test ----------------------------------------------------------------------

TEST_F(CompositeTestBase, HitTestAsksTheTopMostChildFirstAndStaysInsideTheComposite)
{
    // In root coordinates the panel covers 10 to 60 both ways, "first" 10 to 40, "second" 30 to 60
    // and "outside" 50 to 90. "hidden" covers the whole panel as the top-most child and would win
    // each hit inside it if invisible objects were not passed over.
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CProbeComposite* pPanel = Group("panel", pRoot.get(), 10, 10, 50, 50);
    CProbeObject* pFirst = Leaf("first", pPanel, 0, 0, 30, 30);
    CProbeObject* pSecond = Leaf("second", pPanel, 20, 20, 30, 30);
    CProbeObject* pOutside = Leaf("outside", pPanel, 40, 40, 40, 40);
    CProbeObject* pHidden = Leaf("hidden", pPanel, 0, 0, 50, 50);
    pHidden->SetInvisible(true);
    pRoot->UpdateGeometryRecursive();

    struct Case
    {
        const char* name;
        float x;
        float y;
        CGUIObject* expected;
    };
    // Point (55, 55) lies in "second" and "outside", and the later one wins. Point (70, 70) is
    // also within the rectangle of "outside" but beyond the panel, so the panel's children are not
    // asked and the root is hit. The left edge at 10 belongs to the panel, the right edge at 60
    // does not, so touching neighbours share no point.
    const Case cases[] = {
        {"overlap: the later child", 35, 35, pSecond},
        {"only the first", 15, 15, pFirst},
        {"child part inside the composite", 55, 55, pOutside},
        {"child part outside the composite", 70, 70, pRoot.get()},
        {"composite itself", 15, 55, pPanel},
        {"root beside the panel", 80, 20, pRoot.get()},
        {"right edge is outside", 60, 20, pRoot.get()},
        {"left edge is inside", 10, 45, pPanel},
        {"outside everything", 150, 150, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pRoot->GetObjectAt(c.x, c.y), c.expected) << c.name;
    // Asked directly, the panel gives null for a point outside itself. The root in the same case
    // above came from the root's own test.
    EXPECT_EQ(pPanel->GetObjectAt(70, 70), nullptr);

    // Sent to the back, the later child is hit after the other one.
    pPanel->SendToBack(pSecond);
    EXPECT_EQ(pRoot->GetObjectAt(35, 35), pFirst);
    // At (45, 45) "first" has ended at 40 and "outside" begins at 50, so "second" is still found
    // although it is now at the bottom.
    EXPECT_EQ(pRoot->GetObjectAt(45, 45), pSecond);
}

TEST_F(CompositeTestBase, HitTestPassesThroughClickThroughAndInvisibleComposites)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CProbeComposite* pPanel = Group("panel", pRoot.get(), 0, 0, 50, 50);
    CProbeObject* pLeaf = Leaf("leaf", pPanel, 0, 0, 10, 10);
    pRoot->UpdateGeometryRecursive();

    // Click-through affects the composite itself: its child can still be hit, and a point beside
    // the child falls through to the root. Invisibility, set further below, takes the child out of
    // the hit test as well.
    pPanel->SetClickThrough(true);
    EXPECT_EQ(pRoot->GetObjectAt(5, 5), pLeaf);
    EXPECT_EQ(pRoot->GetObjectAt(20, 20), pRoot.get());

    pPanel->SetClickThrough(false);
    pPanel->SetInvisible(true);
    EXPECT_EQ(pRoot->GetObjectAt(5, 5), pRoot.get());
}

// --- painting --------------------------------------------------------------------------

TEST_F(CompositeTestBase, PaintDrawsInZOrderThenThePostDrawHookWithTheOwnClip)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CProbeComposite* pPanel = Group("panel", pRoot.get(), 10, 10, 50, 40);
    CProbeObject* pA = Leaf("a", pPanel, 0, 0, 10, 10);
    Leaf("b", pPanel, 5, 5, 10, 10);
    Leaf("hidden", pPanel, 0, 0, 10, 10)->SetInvisible(true);
    Leaf("c", pRoot.get(), 70, 70, 10, 10);
    pPanel->BringToFront(pA);
    pRoot->UpdateGeometryRecursive();

    pRoot->Paint(CGUIRect(0, 0, 100, 100));
    // The panel's hook comes after its own children but before "c", so it can draw over the
    // panel's subtree without covering later siblings. Its clip is the panel's rectangle, (10, 10)
    // plus 50 x 40, and no longer that of the child painted last. BringToFront puts a after b.
    EXPECT_EQ(m_Log, (EventLog{"root drawn 255", "panel drawn 255", "b drawn 255", "a drawn 255", "panel post 10,10,60,50",
                               "c drawn 255", "root post 0,0,100,100"}));
}

TEST_F(CompositeTestBase, PaintSkipsWhatLiesOutsideTheClip)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CProbeComposite* pPanel = Group("panel", pRoot.get(), 50, 50, 50, 50);
    Leaf("inner", pPanel, 0, 0, 10, 10);
    Leaf("near", pRoot.get(), 0, 0, 10, 10);
    pRoot->UpdateGeometryRecursive();

    pRoot->Paint(CGUIRect(0, 0, 20, 20));
    // The panel starts at 50, beyond the clip, so neither its children nor its hook are reached.
    // The root's hook gets the clip cut down to the painted area.
    EXPECT_EQ(m_Log, (EventLog{"root drawn 255", "near drawn 255", "root post 0,0,20,20"}));
}

TEST_F(CompositeTestBase, AnInvisibleCompositePaintsNothingOfItsSubtree)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    Leaf("inner", pRoot.get(), 0, 0, 10, 10);
    pRoot->SetInvisible(true);
    pRoot->UpdateGeometryRecursive();
    pRoot->Paint(CGUIRect(0, 0, 100, 100));
    // An empty log means that the root's post-draw hook is left out as well, not just the drawing.
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(CompositeTestBase, EachChildsAlphaMultipliesIntoItsParents)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CProbeComposite* pPanel = Group("panel", pRoot.get(), 0, 0, 50, 50);
    CProbeObject* pLeaf = Leaf("leaf", pPanel, 0, 0, 10, 10);
    Leaf("after", pRoot.get(), 60, 60, 10, 10);
    pPanel->SetAlpha(128);
    pLeaf->SetAlpha(128);
    pRoot->UpdateGeometryRecursive();

    pRoot->Paint(CGUIRect(0, 0, 100, 100));
    // 128 x 1.0 = 128 for the panel, then (int)(128 x 128 / 255) = 64 for the
    // leaf; the sibling after the panel is back at full opacity.
    EXPECT_EQ(m_Log, (EventLog{"root drawn 255", "panel drawn 128", "leaf drawn 64", "panel post 0,0,50,50",
                               "after drawn 255", "root post 0,0,100,100"}));
    // Painting has to put the graphics' alpha back, or whatever is drawn next would come out too
    // transparent.
    EXPECT_EQ(m_Gfx.m_ubCurrentAlpha, 255);
}

// --- subtree flags -----------------------------------------------------------------------

TEST_F(CompositeTestBase, SubtreeSettersGiveTheChildrenTheirOwnValue)
{
    struct Flag
    {
        const char* name;
        // The first value is for the composite itself, the second for its whole subtree.
        std::function<void(CGUICompositeObject&, bool, bool)> set;
        std::function<bool(const CGUIObject&)> get;
    };
    const Flag flags[] = {
        {"disabled", [](auto& o, bool a, bool b) { o.SetDisabled(a, b); }, [](auto& o) { return o.IsDisabled(); }},
        {"invisible", [](auto& o, bool a, bool b) { o.SetInvisible(a, b); }, [](auto& o) { return o.IsInvisible(); }},
        {"grayed out", [](auto& o, bool a, bool b) { o.SetGrayedOut(a, b); },
         [](auto& o) { return o.IsGrayedOut(); }},
        {"focussable", [](auto& o, bool a, bool b) { o.SetFocussable(a, b); },
         [](auto& o) { return o.IsFocussable(); }},
        {"click-through", [](auto& o, bool a, bool b) { o.SetClickThrough(a, b); },
         [](auto& o) { return o.IsClickThrough(); }},
    };
    struct Values
    {
        bool own;
        bool children;
    };
    // The two mixed pairs would show the values being swapped. Both (true, true) and (false,
    // false) are needed as the flags do not all start with the same value: a plain object is
    // focussable by default.
    const Values values[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Flag& flag : flags)
    {
        for (const Values& v : values)
        {
            auto pRoot = MakeRoot("root", 0, 0, 100, 100);
            CGUIObject* pLeaf = Leaf("leaf", pRoot.get());
            CProbeComposite* pGroup = Group("group", pRoot.get());
            CGUIObject* pGrandchild = Leaf("grandchild", pGroup);

            flag.set(*pRoot, v.own, v.children);
            const std::string name = std::string(flag.name) + " (" + (v.own ? "true" : "false") + ", " +
                                     (v.children ? "true" : "false") + ")";
            EXPECT_EQ(flag.get(*pRoot), v.own) << name;
            EXPECT_EQ(flag.get(*pLeaf), v.children) << name;
            // A nested composite counts as a child: it takes the second value for itself and hands
            // the same one down to the grandchild.
            EXPECT_EQ(flag.get(*pGroup), v.children) << name;
            EXPECT_EQ(flag.get(*pGrandchild), v.children) << name;
        }
    }
}

TEST_F(CompositeTestBase, OneValueSettersTouchTheCompositeAlone)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CGUIObject* pLeaf = Leaf("leaf", pRoot.get());
    pRoot->SetDisabled(true);
    pRoot->SetGrayedOut(true);
    pRoot->SetClickThrough(true);
    pRoot->SetFocussable(true);
    EXPECT_TRUE(pRoot->IsDisabled() && pRoot->IsGrayedOut() && pRoot->IsClickThrough() && pRoot->IsFocussable());
    // The focussable flag is missing here because a leaf has it set from the start, so it could
    // not show whether the setter reached the child.
    EXPECT_FALSE(pLeaf->IsDisabled() || pLeaf->IsGrayedOut() || pLeaf->IsClickThrough());
}

// --- searches ---------------------------------------------------------------------------------

TEST_F(CompositeTestBase, ObjectSearchByID)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100, 1);
    CProbeComposite* pHidden = Group("hidden", pRoot.get(), 0, 0, 10, 10, 2);
    CGUIObject* pInHidden = Leaf("inHidden", pHidden, 0, 0, 1, 1, 3);
    CProbeComposite* pShown = Group("shown", pRoot.get(), 0, 0, 10, 10, 4);
    CGUIObject* pDeep = Leaf("deep", Group("middle", pShown, 0, 0, 5, 5, 5), 0, 0, 1, 1, 6);
    // Shares ID 3 with the leaf in the hidden group, which comes earlier in the tree. That lets
    // one ID show both the search order and the skipping of invisible branches.
    CGUIObject* pTwin = Leaf("twin", pShown, 0, 0, 1, 1, 3);
    pHidden->SetInvisible(true);

    struct Case
    {
        const char* name;
        ObjectHandle_t id;
        bool skipInvisible;
        CGUIObject* expected;
    };
    // ID 0 finds nothing. ID 3 is first met in the hidden group; with skipInvisible that whole
    // branch is left out and the twin is found. The flag applies to the composite that carries the
    // ID as well, so ID 2 then gives null.
    const Case cases[] = {
        {"ID 0", 0, false, nullptr},
        {"the composite itself", 1, false, pRoot.get()},
        {"deep in the tree", 6, false, pDeep},
        {"first match depth-first", 3, false, pInHidden},
        {"invisible subtree skipped", 3, true, pTwin},
        {"invisible composite skipped", 2, true, nullptr},
        {"invisible composite found", 2, false, pHidden},
        {"unknown", 99, false, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pRoot->GetObjectByID(c.id, c.skipInvisible), c.expected) << c.name;
    // The text plays no part in the search: despite "Twin" the first object with ID 3 is returned,
    // even inside an invisible group. The text serves the error message.
    EXPECT_EQ(pRoot->GetAndCheckObjectByID(3, "Twin"), pInHidden);
}

TEST_F(CompositeTestBase, AMissingCheckedObjectIsLoggedAndThrown)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100, 1);
    Leaf("leaf", pRoot.get(), 0, 0, 1, 1, 2);
    struct Case
    {
        ObjectHandle_t id;
        const char* line;
    };
    const Case cases[] = {
        {42, "ERROR: CGUICompositeObject::GetAndCheckObjectByID: The pointer of the object with ID 42 (Button) is "
             "NULL.\n"},
        {0, "ERROR: CGUICompositeObject::GetAndCheckObjectByID: The pointer of the object with ID 0 (Button) is "
            "NULL.\n"},
    };
    for (const Case& c : cases)
    {
        CLogCapture log;
        EXPECT_THROW(pRoot->GetAndCheckObjectByID(c.id, Qo_String("Button")), CGUIException) << c.id;
        // Exactly one line per failed call, written in addition to the exception. It names the ID
        // and the text passed in, so callers should pass a text that identifies the object they
        // expected.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line}) << c.id;
    }
}

TEST_F(CompositeTestBase, ContainsObjectCoversTheWholeSubtree)
{
    auto pRoot = MakeRoot("root", 0, 0, 100, 100);
    CGUIObject* pDeep = Leaf("deep", Group("group", pRoot.get()));
    CProbeObject foreign(m_Log, "foreign", nullptr, 0, 0, 1, 1);
    // The composite counts as part of its own subtree, so this also holds for a composite without
    // children.
    EXPECT_TRUE(pRoot->ContainsObject(pRoot.get()));
    EXPECT_TRUE(pRoot->ContainsObject(pDeep));
    EXPECT_FALSE(pRoot->ContainsObject(&foreign));
    EXPECT_FALSE(pRoot->ContainsObject(nullptr));
}

// --- layout ----------------------------------------------------------------------------------

TEST_F(CompositeTestBase, SizeChangesLayOutTheCompositeAndItsChildren)
{
    struct Case
    {
        const char* name;
        bool ownDrivenByParent;
        std::function<void(CGUICompositeObject&)> change;
        std::vector<int> own;
        std::vector<int> child;
    };
    // A change of width gives reason 0, a change of height reason 1, and ApplyLayout passes its
    // argument on. Setting the width to the present 100 runs nothing. When the root's own layouter
    // is driven by its parent, a new width leaves it alone, but the children's layouters still
    // run.
    const Case cases[] = {
        {"width", false, [](auto& o) { o.SetWidth(200); }, {0}, {0}},
        {"height", false, [](auto& o) { o.SetHeight(200); }, {1}, {1}},
        {"unchanged width", false, [](auto& o) { o.SetWidth(100); }, {}, {}},
        {"own layouter driven by its parent", true, [](auto& o) { o.SetWidth(50); }, {}, {0}},
        {"apply layout", false, [](auto& o) { o.ApplyLayout(3); }, {3}, {3}},
    };
    for (const Case& c : cases)
    {
        auto pRoot = MakeRoot("root", 0, 0, 100, 100);
        CGUIObject* pChild = Leaf("child", pRoot.get());
        // A child without a layouter stands beside the other one, so the walk over the children
        // has to pass over it.
        Leaf("without layouter", pRoot.get());
        auto* pOwn = new CRecordingLayouter(pRoot.get(), c.ownDrivenByParent);
        auto* pChildLayouter = new CRecordingLayouter(pChild, true);
        // Both records are emptied after both layouters are attached, as attaching the second
        // might also have reached the first.
        pOwn->m_Layouts.clear();
        pChildLayouter->m_Layouts.clear();

        c.change(*pRoot);
        EXPECT_EQ(pOwn->m_Layouts, c.own) << c.name;
        EXPECT_EQ(pChildLayouter->m_Layouts, c.child) << c.name;
    }
}

TEST_F(CompositeTestBase, MirrorLayoutFlipsPositionsInsideEachParent)
{
    struct Case
    {
        bool horizontal;
        CGUIRect panel;
        CGUIRect leaf;
        CGUIRect group;
        CGUIRect grandchild;
    };
    // Panel (10, 20) 100 x 50 in a 300 x 200 parent; leaf (5, 10) 20 x 30 and
    // group (30, 5) 40 x 20 in the panel; grandchild (1, 2) 10 x 4 in the group.
    const Case cases[] = {
        {true, CGUIRect(190, 20, 290, 70), CGUIRect(75, 10, 95, 40), CGUIRect(30, 5, 70, 25),
         CGUIRect(29, 2, 39, 6)},
        {false, CGUIRect(10, 130, 110, 180), CGUIRect(5, 10, 25, 40), CGUIRect(30, 25, 70, 45),
         CGUIRect(1, 14, 11, 18)},
    };
    for (const Case& c : cases)
    {
        auto pRoot = MakeRoot("root", 0, 0, 300, 200);
        CProbeComposite* pPanel = Group("panel", pRoot.get(), 10, 20, 100, 50);
        CGUIObject* pLeaf = Leaf("leaf", pPanel, 5, 10, 20, 30);
        CProbeComposite* pGroup = Group("group", pPanel, 30, 5, 40, 20);
        CGUIObject* pGrandchild = Leaf("grandchild", pGroup, 1, 2, 10, 4);

        pPanel->MirrorLayout(c.horizontal);
        const std::pair<CGUIObject*, CGUIRect> expected[] = {
            {pPanel, c.panel}, {pLeaf, c.leaf}, {pGroup, c.group}, {pGrandchild, c.grandchild}};
        for (const auto& [pObject, rect] : expected)
        {
            // GetRect is relative to the parent, so a child's expected values do not contain the
            // panel's own move.
            const CGUIRect actual = pObject->GetRect();
            EXPECT_TRUE(actual.x1 == rect.x1 && actual.y1 == rect.y1 && actual.x2 == rect.x2 && actual.y2 == rect.y2)
                << (c.horizontal ? "horizontal " : "vertical ") << Names(pPanel->GetChildList()) << " "
                << actual.x1 << "," << actual.y1 << "," << actual.x2 << "," << actual.y2;
        }
    }
}

TEST_F(CompositeTestBase, RotateLayoutTurnsSizesAndPositions)
{
    struct Case
    {
        const char* name;
        int angle;
        bool keepOwnPosition;
        CGUIRect panel;
        CGUIRect leaf;
    };
    // Panel (10, 20) 100 x 50 in a 300 x 200 parent, leaf (5, 10) 20 x 30 in
    // the panel.
    const Case cases[] = {
        {"90", 90, false, CGUIRect(230, 10, 280, 110), CGUIRect(10, 5, 40, 25)},
        {"270", 270, false, CGUIRect(20, 90, 70, 190), CGUIRect(10, 75, 40, 95)},
        {"90 keeping the own position", 90, true, CGUIRect(10, 20, 60, 120), CGUIRect(10, 5, 40, 25)},
        {"180", 180, false, CGUIRect(190, 130, 290, 180), CGUIRect(75, 10, 95, 40)},
        {"45 does nothing", 45, false, CGUIRect(10, 20, 110, 70), CGUIRect(5, 10, 25, 40)},
    };
    for (const Case& c : cases)
    {
        auto pRoot = MakeRoot("root", 0, 0, 300, 200);
        CProbeComposite* pPanel = Group("panel", pRoot.get(), 10, 20, 100, 50);
        CGUIObject* pLeaf = Leaf("leaf", pPanel, 5, 10, 20, 30);

        // keepOwnPosition concerns the panel alone: its size is still swapped and the leaf ends up
        // in the same place as without it.
        pPanel->RotateLayout(c.angle, c.keepOwnPosition);
        const std::pair<CGUIObject*, CGUIRect> expected[] = {{pPanel, c.panel}, {pLeaf, c.leaf}};
        for (const auto& [pObject, rect] : expected)
        {
            const CGUIRect actual = pObject->GetRect();
            EXPECT_TRUE(actual.x1 == rect.x1 && actual.y1 == rect.y1 && actual.x2 == rect.x2 && actual.y2 == rect.y2)
                << c.name << ": " << actual.x1 << "," << actual.y1 << "," << actual.x2 << "," << actual.y2;
        }
    }
}

TEST_F(CompositeTestBase, RotatingANestedCompositeTurnsItInsideTheTurnedParent)
{
    auto pRoot = MakeRoot("root", 0, 0, 300, 200);
    CProbeComposite* pPanel = Group("panel", pRoot.get(), 0, 0, 100, 50);
    CProbeComposite* pInner = Group("inner", pPanel, 10, 5, 30, 20);
    // True keeps just the panel in place; the request is not handed down, so the inner composite
    // does move, from (10, 5) to (25, 10).
    pPanel->RotateLayout(90, true);
    // The panel is now 50 x 100; the inner one 20 x 30 at (50 - 25, 10).
    const CGUIRect actual = pInner->GetRect();
    EXPECT_EQ(actual.x1, 25);
    EXPECT_EQ(actual.y1, 10);
    EXPECT_EQ(actual.x2, 45);
    EXPECT_EQ(actual.y2, 40);
}

} // namespace
