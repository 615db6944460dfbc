/*
 * Tests the two ways in which the focus moves between objects. In the directional search
 * CheckFocusCandidate compares one object with the focussed one and notes it in a shared record if
 * it is the best so far; in the walk FocusNext and FocusPrevious go through the child list and
 * move the focus themselves. The record outlives a single check, so the tests reset it before a
 * new search. Directional checks also need an object that holds the focus, since distances are
 * measured from its centre.
 */
#include <gtest/gtest.h>

#include <string>

#include "CGUIObjectTestSupport.h"

namespace
{

class ObjectFocusTest : public ObjectTest
{
protected:
    // A 10 x 10 object centred on (cx, cy).
    CProbeObject* Centred(const char* name, float cx, float cy)
    {
        return Leaf(name, m_pRoot.get(), cx - 5, cy - 5, 10, 10);
    }
    // A reference to the one record that all objects share, so a test can preset limits in it as
    // well as read the result.
    static FocusCandidateRecord_t& Record() { return CGUIObject::GetFocusCandidateRecord(); }
};

TEST_F(ObjectFocusTest, TheDirectionalConesSplitTheDiagonals)
{
    struct Case
    {
        const char* name;
        float dx; // candidate centre right of the focussed centre
        float dy; // candidate centre above the focussed centre
        Qo_UInt32 direction;
        bool bAccepted;
    };
    // Each diagonal belongs to exactly one direction: above-left to left, below-left to down,
    // below-right to right and above-right to up. A candidate on a line is thus never found by two
    // keys. Offsets are cut to whole pixels first, so -0.5 becomes 0 and is no longer to the left.
    const Case cases[] = {
        {"left on the line above-left", -10, 10, CGUIObject::FOCUS_LEFT, true},
        {"left on the line below-left", -10, -10, CGUIObject::FOCUS_LEFT, false},
        {"left straight", -10, 0, CGUIObject::FOCUS_LEFT, true},
        {"left just above the lower line", -10, -9, CGUIObject::FOCUS_LEFT, true},
        {"left, half a pixel truncates to none", -0.5f, 0, CGUIObject::FOCUS_LEFT, false},
        {"right on the line below-right", 10, -10, CGUIObject::FOCUS_RIGHT, true},
        {"right on the line above-right", 10, 10, CGUIObject::FOCUS_RIGHT, false},
        {"up on the line above-right", 10, 10, CGUIObject::FOCUS_UP, true},
        {"up on the line above-left", -10, 10, CGUIObject::FOCUS_UP, false},
        {"up straight", 0, 5, CGUIObject::FOCUS_UP, true},
        {"down on the line below-left", -10, -10, CGUIObject::FOCUS_DOWN, true},
        {"down on the line below-right", 10, -10, CGUIObject::FOCUS_DOWN, false},
        {"same centre", 0, 0, CGUIObject::FOCUS_DOWN, false},
        {"no such direction", -10, 0, 4, false},
    };
    CProbeObject* pFocus = Centred("focus", 100, 100);
    for (const Case& c : cases)
    {
        // Screen y grows downwards while dy counts upwards, hence the minus: dy = 10 puts the
        // candidate's centre at y 90, above the focus at 100.
        CProbeObject* pCandidate = Centred("candidate", 100 + c.dx, 100 - c.dy);
        Refresh();
        ASSERT_TRUE(pFocus->RequestFocus());
        Record().Reset();
        // The return value is false even for an accepted candidate; the outcome is found only in
        // the record.
        EXPECT_FALSE(pCandidate->CheckFocusCandidate(c.direction)) << c.name;
        EXPECT_EQ(Record().pBestCandidate == pCandidate, c.bAccepted) << c.name;
        if (c.bAccepted)
        {
            // The conversion goes through int because a negative float must not be converted to an
            // unsigned type directly. The wrapped value still squares correctly modulo 2^32: -10
            // gives 100.
            const Qo_UInt32 uiDx = static_cast<Qo_UInt32>(static_cast<int>(c.dx));
            const Qo_UInt32 uiDy = static_cast<Qo_UInt32>(static_cast<int>(c.dy));
            EXPECT_EQ(Record().uiBestDistance, uiDx * uiDx + uiDy * uiDy) << c.name;
        }
        // Removed so that the next round has only its own candidate. The record may still point to
        // it until the next Reset.
        delete pCandidate;
    }
}

TEST_F(ObjectFocusTest, TheRecordKeepsTheNearestCandidateInsideItsWindow)
{
    CProbeObject* pFocus = Centred("focus", 100, 100);
    CProbeObject* pNear = Centred("near", 90, 100);  // distance 100
    CProbeObject* pFar = Centred("far", 80, 100);    // distance 400
    CProbeObject* pTwin = Centred("twin", 92, 94);   // distance 8 x 8 + 6 x 6 = 100
    Refresh();
    ASSERT_TRUE(pFocus->RequestFocus());

    Record().Reset();
    pNear->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    pFar->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, pNear) << "a farther one does not replace a nearer one";

    Record().Reset();
    pNear->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    pTwin->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, pTwin) << "at equal distance the later one wins";
    // Checking the near one again swaps the result back, so a tie depends on the order of the
    // checks alone and not on the positions.
    pNear->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, pNear) << "at equal distance the later one wins";

    Record().Reset();
    // The minimum is compared with the squared distance: 100 lies below 101 and is passed over,
    // while 400 is accepted although it is farther away.
    Record().uiMinDistance = 101;
    pNear->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, nullptr) << "nearer than the minimum";
    pFar->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, pFar);

    Record().Reset();
    // Objects in this list are skipped even when they are the nearest, so a search can be repeated
    // without finding them again.
    Record().refused.AddAtEnd(pNear);
    pNear->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, nullptr) << "refused before";
}

TEST_F(ObjectFocusTest, OnlyFocussableAccessibleOthersAreRated)
{
    CProbeObject* pFocus = Centred("focus", 100, 100);
    CProbeObject* pCandidate = Centred("candidate", 90, 100);
    Refresh();

    // One Reset is enough for the whole test: none of the checks may enter an object, so the
    // record has to stay empty throughout.
    Record().Reset();
    pCandidate->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, nullptr) << "nothing focussed";

    ASSERT_TRUE(pFocus->RequestFocus());
    pFocus->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, nullptr) << "the focussed object itself";

    pCandidate->SetFocussable(false);
    pCandidate->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, nullptr) << "not focussable";

    // Made focussable again so that being disabled is the only reason left for refusing it.
    pCandidate->SetFocussable(true);
    pCandidate->SetDisabled(true);
    pCandidate->CheckFocusCandidate(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(Record().pBestCandidate, nullptr) << "disabled";
}

TEST_F(ObjectFocusTest, TheTabWalkFollowsTheChildListSkipsWhatCannotTakeTheFocusAndWrapsAtTheRoot)
{
    // All three share one rectangle, so the order of the walk can come only from the order in
    // which they were added to the root.
    CProbeObject* pA = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    CProbeObject* pB = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    CProbeObject* pC = Leaf("c", m_pRoot.get(), 0, 0, 10, 10);
    pB->SetFocussable(false);
    ASSERT_TRUE(pA->RequestFocus());

    // Starting at a, the walk passes over b, which is not focussable, and stops at c. From c it
    // reaches the end of the list and starts again at a.
    EXPECT_TRUE(pA->FocusNext(nullptr, false));
    EXPECT_EQ(Focussed(), pC);
    EXPECT_TRUE(pC->FocusNext(nullptr, false));
    EXPECT_EQ(Focussed(), pA) << "wrapped";
    EXPECT_TRUE(pA->FocusPrevious(nullptr, false));
    EXPECT_EQ(Focussed(), pC) << "wrapped backwards";
    EXPECT_FALSE(pB->FocusNext(nullptr, false)) << "a walk starts on the focussed object only";
    EXPECT_EQ(Focussed(), pC);
}

TEST_F(ObjectFocusTest, AWalkWithoutFocusAsksTheRootAndABoundaryKeepsTheFocus)
{
    CProbeObject* pA = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    CProbeObject* pB = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    // Called on b, but nothing has the focus, so the request goes to the root and a gets it. With
    // a focussed object elsewhere the same call would return false, as the test before shows.
    EXPECT_TRUE(pB->FocusNext(nullptr, false));
    EXPECT_EQ(Focussed(), pA) << "the root's first willing child";

    pA->SetFocusBoundary(true);
    // The root has another willing child, so it is the boundary that stops the walk: the call
    // fails and the focus stays where it is.
    EXPECT_FALSE(pA->FocusNext(nullptr, false));
    EXPECT_EQ(Focussed(), pA);
}

TEST_F(ObjectFocusTest, ALoneObjectThatCannotKeepTheFocusLosesIt)
{
    CProbeObject loose(m_Log, "loose", nullptr, 0, 0, 10, 10);
    EventHandler()->SetFocus(&loose);
    loose.SetFocussable(false);
    // Set again after the flag has changed, so that the walk begins with the focus on an object
    // that may no longer have it.
    EventHandler()->SetFocus(&loose);
    EXPECT_FALSE(loose.FocusNext(nullptr, false));
    EXPECT_EQ(Focussed(), nullptr);
}

TEST_F(ObjectFocusTest, NeighboursByDirection)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    pObject->SetNeighborLeft(1);
    pObject->SetNeighborRight(2);
    pObject->SetNeighborTop(3);
    pObject->SetNeighborBottom(4);
    // The index is the direction: 0 left, 1 right, 2 top, 3 bottom. The value 4 is no direction
    // and gives handle 0, meaning no neighbour.
    const ObjectHandle_t expected[] = {1, 2, 3, 4, 0};
    for (Qo_UInt32 d = 0; d < 5; ++d)
        EXPECT_EQ(pObject->GetNeighbor(d), expected[d]) << "direction " << d;
}

} // namespace
