/*
 * Checks how the keyboard focus moves through nested composites, by tab steps in both directions
 * and by the search towards one side. The tests build a small tree, place the focus with
 * RequestFocus and compare the names of the objects that hold it afterwards. The tab tests go
 * through the fixture's Walk, which needs an object to hold the focus before it starts. The
 * directional test reads its result from a record shared by all objects instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGUICompositeObject.h"
#include "CGUICompositeObjectTestSupport.h"

namespace
{

class CompositeFocusTest : public CompositeTestBase
{
protected:
    // The name of the focussed object after each of the given number of tab
    // steps, taken from wherever the focus stands.
    std::vector<std::string> Walk(int steps, bool forward)
    {
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i)
        {
            // Looked up anew for each step, because a step has to start at the object that holds
            // the focus; started elsewhere it does nothing. It is used without a null check, so
            // the caller must have placed the focus first.
            CGUIObject* pFocussed = Focussed();
            if (forward)
                pFocussed->FocusNext(nullptr, false);
            else
                pFocussed->FocusPrevious(nullptr, false);
            // Taken after the step, so the starting object appears in the result only if the walk
            // comes back to it.
            names.push_back(NameOf(Focussed()));
        }
        return names;
    }
};

TEST_F(CompositeFocusTest, AWrappingScopeCyclesThroughItsChildrenInBothDirections)
{
    auto pTop = MakeRoot("top", 0, 0, 100, 100);
    Leaf("before", pTop.get());
    CProbeComposite* pScope = Group("scope", pTop.get());
    pScope->SetFocusWrap(true);
    CProbeObject* pA = Leaf("a", pScope);
    Leaf("b", pScope);
    CProbeObject* pC = Leaf("c", pScope);
    Leaf("after", pTop.get());

    ASSERT_TRUE(pA->RequestFocus());
    // Six steps make two full rounds. "before" and "after" stay out of them, so the wrap closes
    // inside the scope.
    EXPECT_EQ(Walk(6, true), (std::vector<std::string>{"b", "c", "a", "b", "c", "a"}));

    ASSERT_TRUE(pC->RequestFocus());
    EXPECT_EQ(Walk(4, false), (std::vector<std::string>{"b", "a", "c", "b"}));
}

TEST_F(CompositeFocusTest, WithoutWrapTheWalkContinuesIntoTheFollowingSiblings)
{
    auto pTop = MakeRoot("top", 0, 0, 100, 100);
    CProbeComposite* pGroup = Group("group", pTop.get());
    CProbeObject* pA = Leaf("a", pGroup);
    Leaf("not focussable", pGroup)->SetFocussable(false);
    Leaf("b", pGroup);
    CProbeComposite* pEmpty = Group("empty", pTop.get());
    Leaf("s", pTop.get());

    // The top has no parent: past its end the walk starts again at its first
    // child.
    ASSERT_TRUE(pA->RequestFocus());
    EXPECT_EQ(Walk(4, true), (std::vector<std::string>{"b", "s", "a", "b"}));

    // An empty composite that may take the focus is a stop like a leaf.
    pEmpty->SetFocussable(true);
    // Goes on from "b", where the walk above ended, and stops at "a", from which the backward walk
    // then starts.
    EXPECT_EQ(Walk(3, true), (std::vector<std::string>{"empty", "s", "a"}));
    EXPECT_EQ(Walk(3, false), (std::vector<std::string>{"s", "empty", "b"}));
}

TEST_F(CompositeFocusTest, ABoundaryScopeWithoutWrapKeepsTheFocusAtItsEnd)
{
    auto pTop = MakeRoot("top", 0, 0, 100, 100);
    CProbeComposite* pScope = Group("scope", pTop.get());
    pScope->SetFocusBoundary(true);
    CProbeObject* pA = Leaf("a", pScope);
    Leaf("b", pScope);
    Leaf("after", pTop.get());

    ASSERT_TRUE(pA->RequestFocus());
    EXPECT_EQ(Walk(3, true), (std::vector<std::string>{"b", "b", "b"}));
    // The focus still stands on "b", so the first step back reaches "a" and the second finds the
    // other end closed.
    EXPECT_EQ(Walk(2, false), (std::vector<std::string>{"a", "a"}));
}

TEST_F(CompositeFocusTest, AFocussedCompositeHandsTheFocusToItsFirstOrLastChild)
{
    auto pTop = MakeRoot("top", 0, 0, 100, 100);
    CProbeComposite* pGroup = Group("group", pTop.get());
    pGroup->SetFocussable(true);
    Leaf("first", pGroup);
    Leaf("last", pGroup);

    ASSERT_TRUE(pGroup->RequestFocus());
    EXPECT_EQ(Walk(1, true), (std::vector<std::string>{"first"}));
    // The first walk left the focus on a child, so the group has to take it back before the other
    // direction can be tried.
    ASSERT_TRUE(pGroup->RequestFocus());
    EXPECT_EQ(Walk(1, false), (std::vector<std::string>{"last"}));
}

TEST_F(CompositeFocusTest, AWalkStartedOnAnObjectWithoutTheFocusDoesNothing)
{
    auto pTop = MakeRoot("top", 0, 0, 100, 100);
    CProbeComposite* pGroup = Group("group", pTop.get());
    CProbeObject* pA = Leaf("a", pGroup);
    ASSERT_TRUE(pA->RequestFocus());
    EXPECT_FALSE(pGroup->FocusNext(nullptr, false));
    EXPECT_EQ(Focussed(), pA);
}

TEST_F(CompositeFocusTest, RequestFocusRecursiveTakesTheCompositeOrItsFirstWillingDescendant)
{
    struct Case
    {
        const char* name;
        bool compositeFocussable;
        bool firstFocussable;
        const char* expected;
    };
    const Case cases[] = {
        {"the composite itself", true, true, "top"},
        {"the first child", false, true, "first"},
        {"deeper in the next child", false, false, "deep"},
    };
    for (const Case& c : cases)
    {
        auto pTop = MakeRoot("top", 0, 0, 100, 100);
        Leaf("first", pTop.get())->SetFocussable(c.firstFocussable);
        Leaf("deep", Group("group", pTop.get()));
        pTop->SetFocussable(c.compositeFocussable);

        EXPECT_TRUE(pTop->RequestFocusRecursive()) << c.name;
        EXPECT_EQ(NameOf(Focussed()), c.expected) << c.name;
        // The tree dies at the end of the pass, so the focus is given up while its holder still
        // exists.
        EventHandler()->ReleaseFocus();
    }

    auto pNobody = MakeRoot("nobody", 0, 0, 100, 100);
    Leaf("unwilling", pNobody.get())->SetFocussable(false);
    EXPECT_FALSE(pNobody->RequestFocusRecursive());
}

TEST_F(CompositeFocusTest, TheDirectionalSearchRatesTheWholeSubtree)
{
    auto pTop = MakeRoot("top", 0, 0, 200, 100);
    // Its centre is at x = 105. The candidates' centres lie at 5 ("far"), 55 ("near") and 65
    // ("nearest", 60 + 0 + 5), all at the same height.
    CProbeObject* pFocussed = Leaf("focussed", pTop.get(), 100, 0, 10, 10);
    CProbeComposite* pPanel = Group("panel", pTop.get(), 0, 0, 90, 10);
    Leaf("far", pPanel, 0, 0, 10, 10);
    Leaf("near", pPanel, 50, 0, 10, 10);
    CProbeObject* pNearest = Leaf("nearest", Group("inner", pPanel, 60, 0, 20, 10), 0, 0, 10, 10);
    pTop->UpdateGeometryRecursive();
    ASSERT_TRUE(pFocussed->RequestFocus());

    FocusCandidateRecord_t& record = CGUIObject::GetFocusCandidateRecord();
    record.Reset();
    // The result is false although a candidate was found; what counts is the record.
    EXPECT_FALSE(pTop->CheckFocusCandidate(CGUIObject::FOCUS_LEFT));
    EXPECT_EQ(record.pBestCandidate, pNearest);
    // Centres 105 and 65: 40 x 40.
    EXPECT_EQ(record.uiBestDistance, 1600u);
    // The record outlives this test, so it must not keep a pointer into the tree that is about to
    // be deleted.
    record.Reset();
}

} // namespace
