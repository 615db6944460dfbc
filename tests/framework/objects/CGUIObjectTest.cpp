/*
 * Exercises the base GUI object in a small tree under the fixture's root: construction, copying,
 * geometry, hit tests, flags, focus, attached parts, data pool values and destruction. Cases build
 * probes with Leaf and Group, act on them and compare the object's state, the shared event log and
 * the areas invalidated in the graphics back end. Two geometries run through the cases: setters
 * write the requested one, and Refresh carries it over into the current one. Checks that need only
 * the effect of one call clear the log or the invalidated areas just before it, since building
 * objects also leaves entries there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CDataPoolConnector.h"
#include "CDataPoolEntry.h"
#include "CGUIObjectTestSupport.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "CSafeGUIObjectPtr.h"
#include "streaming/StreamTestSupport.h"

namespace
{

// Compares exactly, without tolerance, which suits the small whole numbers used here. The valid
// flag counts too, so an invalid rectangle never equals a valid one with the same corners.
bool SameRect(const CGUIRect& a, const CGUIRect& b)
{
    return a.valid == b.valid && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// --- construction and copying ----------------------------------------------------

TEST_F(ObjectTest, ConstructionSetsBothGeometriesTheDefaultsAndJoinsTheParent)
{
    // Leaf takes position and size while CGUIRect takes two corners: x 10 plus width 30 gives 40,
    // and y 20 plus height 40 gives 60.
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 20, 30, 40, 5);
    EXPECT_EQ(pObject->GetParent(), m_pRoot.get());
    EXPECT_TRUE(SameRect(pObject->GetRect(), CGUIRect(10, 20, 40, 60)));
    // No Refresh has run yet, so the constructor itself must fill the current geometry as well as
    // the requested one.
    EXPECT_EQ(pObject->GetCurrentXPos(), 10.0f);
    EXPECT_EQ(pObject->GetCurrentHeight(), 40.0f);
    EXPECT_EQ(pObject->GetObjectID(), 5);
    EXPECT_TRUE(pObject->IsFocussable());
    EXPECT_FALSE(pObject->IsClickThrough() || pObject->IsGrayedOut() || pObject->IsInvisible() ||
                 pObject->IsDisabled() || pObject->IsFocusBoundary() || pObject->IsOwnPlaneUsed());
    EXPECT_EQ(pObject->GetAlpha(), 255);
    EXPECT_EQ(pObject->GetOwnPlaneID(), 0u);
    EXPECT_EQ(Utf8(pObject->GetTagName()), "GUIObject");
    // The new object is to be drawn.
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(10, 20, 40, 60)));
}

TEST_F(ObjectTest, EveryObjectGetsItsOwnIdentity)
{
    CGUIObject first;
    CGUIObject second;
    // A default-constructed UUID_t stands for no identity; each constructed object must differ
    // from it as well as from the others.
    EXPECT_NE(first.GetUUID(), UUID_t());
    EXPECT_NE(first.GetUUID(), second.GetUUID());
    EXPECT_EQ(first.GetParent(), nullptr);
    EXPECT_FALSE(first.GetRect().valid);
}

TEST_F(ObjectTest, ACopyTakesTheAttributesButNeitherIdentityNorParts)
{
    CProbeObject* pSource = Leaf("src", m_pRoot.get(), 1, 2, 3, 4, 9);
    pSource->SetNeighborTop(7);
    pSource->SetFocusBoundary(true);
    pSource->SetAlpha(17);
    pSource->SetGrayedOut(true);
    pSource->SetBehaviour(new CRecordingBehaviour(m_Log, "bhv"));
    pSource->EnableOwnPlane();

    // The copy constructor enters the copy into the source's parent. The source is child 0, so the
    // copy is found at index 1.
    CGUIObject* pCopy = new CGUIObject(*pSource);
    EXPECT_EQ(pCopy->GetParent(), m_pRoot.get());
    EXPECT_EQ(m_pRoot->GetChild(1), pCopy);
    EXPECT_TRUE(SameRect(pCopy->GetRect(), pSource->GetRect()));
    EXPECT_EQ(pCopy->GetObjectID(), 9);
    EXPECT_EQ(pCopy->GetNeighborTop(), 7);
    EXPECT_TRUE(pCopy->IsFocusBoundary());
    EXPECT_TRUE(pCopy->IsGrayedOut());
    EXPECT_EQ(pCopy->GetAlpha(), 17);
    // The copy gets the empty identity, not a fresh one, so it can't be told from another copy by
    // its UUID.
    EXPECT_EQ(pCopy->GetUUID(), UUID_t());
    // An object deletes its behaviour, so a pointer shared by source and copy would be deleted
    // twice. The own plane likewise stays with the source alone.
    EXPECT_EQ(pCopy->GetBehaviour(), nullptr);
    EXPECT_FALSE(pCopy->IsOwnPlaneUsed());
    EXPECT_EQ(pCopy->GetOwnPlaneID(), 0u);
}

TEST_F(ObjectTest, AssignmentKeepsTheIdentityReleasesThePartsAndMovesToTheSourcesParent)
{
    CProbeComposite* pOther = Group("other", m_pRoot.get(), 0, 0, 100, 100);
    CProbeObject* pSource = Leaf("src", pOther, 5, 6, 7, 8, 3);
    CProbeObject* pTarget = Leaf("dst", m_pRoot.get(), 0, 0, 1, 1);
    pTarget->SetBehaviour(new CRecordingBehaviour(m_Log, "bhv"));
    const UUID_t identity = pTarget->GetUUID();
    // Drops what was logged so far, so that the log compared below holds just the effects of the
    // assignment.
    m_Log.clear();

    // The cast selects the assignment operator of CGUIObject, which leaves the members that the
    // probe class adds untouched.
    static_cast<CGUIObject&>(*pTarget) = *pSource;
    EXPECT_EQ(pTarget->GetUUID(), identity);
    EXPECT_EQ(pTarget->GetParent(), pOther);
    // Changing the parent must also take the target out of the old parent's child list, or two
    // composites would hold the same object.
    EXPECT_EQ(m_pRoot->GetChildIndex(pTarget), CGUICompositeObject::NO_CHILD_INDEX);
    // The source's 5, 6, 7, 8 is position and size, so the far corner is 5 + 7 = 12 and 6 + 8 =
    // 14.
    EXPECT_TRUE(SameRect(pTarget->GetRect(), CGUIRect(5, 6, 12, 14)));
    EXPECT_EQ(pTarget->GetBehaviour(), nullptr);
    EXPECT_EQ(m_Log, (EventLog{"bhv deleted"}));
}

// --- geometry ----------------------------------------------------------------------

TEST_F(ObjectTest, SettersTellTheLayouterOnlyOfRealChanges)
{
    using Setter = void (CGUIObject::*)(const float&);
    struct Case
    {
        const char* name;
        Setter setter;
        float value;
        // Codes the layouter is expected to receive, in order: 0 for width, 1 for height, 2 for x
        // and 3 for y. An empty list means the setter must not notify at all.
        std::vector<int> expectedReasons;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"x unchanged", &CGUIObject::SetXPos, 10.0f, {}},
        {"x changed", &CGUIObject::SetXPos, 11.0f, {2}},
        {"y changed", &CGUIObject::SetYPos, 0.0f, {3}},
        {"width changed", &CGUIObject::SetWidth, 31.0f, {0}},
        {"height unchanged", &CGUIObject::SetHeight, 40.0f, {}},
        {"height changed", &CGUIObject::SetHeight, -5.0f, {1}},
        // A value that is not finite is no geometry: the old one stays.
        {"x NaN", &CGUIObject::SetXPos, nan, {}},
        {"y infinite", &CGUIObject::SetYPos, inf, {}},
        {"width NaN", &CGUIObject::SetWidth, nan, {}},
        {"height minus infinity", &CGUIObject::SetHeight, -inf, {}},
    };
    for (const Case& c : cases)
    {
        // Every case starts from a new object at 10, 20 with size 30 by 40, so "unchanged" means
        // setting one of these very values.
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 20, 30, 40);
        // The layouter attaches itself to the object passed to its constructor; no SetLayouter
        // call is needed.
        auto* pLayouter = new CRecordingLayouter(pObject, false);
        // Forgets anything recorded while attaching, so that only the setter under test can add a
        // reason.
        pLayouter->m_GeometryChanges.clear();
        (pObject->*c.setter)(c.value);
        EXPECT_EQ(pLayouter->m_GeometryChanges, c.expectedReasons) << c.name;
        // The current geometry waits for the next refresh.
        EXPECT_EQ(pObject->GetCurrentXPos(), 10.0f) << c.name;
        EXPECT_EQ(pObject->GetCurrentWidth(), 30.0f) << c.name;
        // Without a notification the requested geometry must be untouched as well, which also
        // shows that NaN and infinity were not stored.
        if (c.expectedReasons.empty())
        {
            EXPECT_TRUE(SameRect(pObject->GetRect(), CGUIRect(10, 20, 40, 60))) << c.name;
        }
        delete pObject;
    }

    // A rectangle whose size overflows to infinity keeps the old size.
    CProbeObject* pObject = Leaf("b", m_pRoot.get(), 0, 0, 1, 1);
    // The width would be 3e38 - (-3e38) = 6e38, above the float maximum of about 3.4e38, so it
    // becomes infinite. Position and size are judged separately: the finite position is taken,
    // while the size stays 1 by 1.
    pObject->SetRect(CGUIRect(-3e38f, -3e38f, 3e38f, 3e38f));
    EXPECT_EQ(pObject->GetXPos(), -3e38f);
    EXPECT_EQ(pObject->GetYPos(), -3e38f);
    EXPECT_EQ(pObject->GetWidth(), 1.0f);
    EXPECT_EQ(pObject->GetHeight(), 1.0f);
}

TEST_F(ObjectTest, TheHitTestUsesTheOldSizeUntilTheNextRefresh)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 100, 20);
    pObject->SetWidth(50);
    // x 75 lies inside the current width of 100 but outside the requested 50, so the answer shows
    // which geometry is used.
    EXPECT_EQ(pObject->GetObjectAt(75, 10), pObject);
    Refresh();
    EXPECT_EQ(pObject->GetObjectAt(75, 10), nullptr);
    EXPECT_EQ(pObject->GetObjectAt(25, 10), pObject);
}

TEST_F(ObjectTest, AbsolutePositionsAndMarginsFollowTheRequestedGeometry)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 10, 20, 100, 80);
    CProbeObject* pObject = Leaf("a", pPanel, 5, 6, 30, 40);
    EXPECT_EQ(pObject->GetAbsXPos(), 15.0f);
    EXPECT_EQ(pObject->GetAbsYPos(), 26.0f);
    // Panel origin plus own position gives 10 + 5 = 15 and 20 + 6 = 26; adding the size of 30 by
    // 40 gives 45 and 66.
    EXPECT_TRUE(SameRect(pObject->GetAbsRect(), CGUIRect(15, 26, 45, 66)));
    // The margin is what the parent's size leaves beyond the object: 100 - 5 - 30 = 65 to the
    // right and 80 - 6 - 40 = 34 at the bottom.
    EXPECT_EQ(pObject->GetRightMargin(), 65.0f);
    EXPECT_EQ(pObject->GetBottomMargin(), 34.0f);
    CGUIObject detached;
    EXPECT_EQ(detached.GetRightMargin(), 0.0f);
}

TEST_F(ObjectTest, TheRefreshTakesTheParentsOriginAndRedrawsTheOldAndTheNewPlace)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 10, 20, 100, 100);
    CProbeObject* pObject = Leaf("a", pPanel, 5, 5, 10, 10);
    Refresh();
    EXPECT_TRUE(SameRect(pObject->GetCurrentAbsRect(), CGUIRect(15, 25, 25, 35)));
    EXPECT_FALSE(pObject->IsInvalidated());

    m_Gfx.ClearInvalidatedAreas();
    // Has to come before the refresh: the current geometry still describes the old place, so that
    // is the area recorded here.
    pObject->InvalidateArea();
    pObject->SetXPos(50);
    Refresh();
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(15, 25, 25, 35)));
    // The new place starts at panel x 10 plus own x 50 = 60. The refresh also resets the object's
    // invalidated flag, so later calls can mark it again.
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(60, 25, 70, 35)));
    EXPECT_FALSE(pObject->IsInvalidated());
}

TEST_F(ObjectTest, InvalidationIsClippedByTheAncestorsAndStopsWhereNothingIsShown)
{
    struct Case
    {
        const char* name;
        bool bHideParent;
        bool bDetachPanel;
        bool bExpectInvalidated;
    };
    const Case cases[] = {
        {"shown", false, false, true},
        {"invisible parent", true, false, false},
        {"subtree outside the root", false, true, false},
    };
    for (const Case& c : cases)
    {
        auto* pPanel = Group("panel", m_pRoot.get(), 10, 10, 50, 50);
        // In absolute terms this object covers 50 to 80 on both axes and so sticks out of the
        // panel, which ends at 60.
        CProbeObject* pObject = Leaf("a", pPanel, 40, 40, 30, 30);
        if (c.bDetachPanel)
            pPanel->SetParent(nullptr);
        if (c.bHideParent)
            pPanel->SetInvisible(true);
        Refresh();
        // Refresh walks down from the root and can't reach a detached panel, so the panel's
        // subtree is updated separately.
        pPanel->UpdateGeometryRecursive();
        m_Gfx.ClearInvalidatedAreas();
        pObject->InvalidateArea();
        EXPECT_EQ(pObject->IsInvalidated(), c.bExpectInvalidated) << c.name;
        EXPECT_EQ(m_Gfx.GetInvalidatedAreas().GetCount(), c.bExpectInvalidated ? 1u : 0u) << c.name;
        if (c.bExpectInvalidated)
        {
            // Only the part inside the panel, (50, 50) to (60, 60).
            EXPECT_TRUE(SameRect(m_Gfx.GetInvalidatedAreas().GetFirst(), CGUIRect(50, 50, 60, 60))) << c.name;
        }
        // Removes the panel before the next case; once detached it no longer belongs to the root's
        // tree and nothing there would free it.
        delete pPanel;
    }
}

TEST_F(ObjectTest, AnObjectWithoutParentIsNeitherInvalidatedNorDrawnOnceARootExists)
{
    CProbeObject object(m_Log, "loose", nullptr, 0, 0, 10, 10);
    EXPECT_EQ(m_Gfx.GetInvalidatedAreas().GetCount(), 0u);
    CGUIRect rect(0, 0, 10, 10);
    // True means that nothing of the rectangle is left to draw. An object without a parent gets
    // this answer once a root exists, even though no ancestor cuts anything.
    EXPECT_TRUE(object.ClipRectToParents(rect));
}

TEST_F(ObjectTest, ClipRectToParentsCutsToEveryAncestor)
{
    auto* pPanel = Group("panel", m_pRoot.get(), 10, 10, 50, 50);
    CProbeObject* pObject = Leaf("a", pPanel, 0, 0, 10, 10);
    Refresh();
    CGUIRect rect(0, 0, 100, 100);
    EXPECT_FALSE(pObject->ClipRectToParents(rect));
    // The rectangle is cut in place. The panel limits it to 10 to 60; the object's own size of 10
    // by 10 plays no part, because only ancestors clip.
    EXPECT_TRUE(SameRect(rect, CGUIRect(10, 10, 60, 60)));

    pPanel->SetInvisible(true);
    CGUIRect hidden(0, 0, 100, 100);
    EXPECT_TRUE(pObject->ClipRectToParents(hidden));

    // The root has no ancestor to clip against, so even a rectangle larger than its own 200 by 200
    // passes unchanged. It is not treated like a loose object.
    CGUIRect whole(0, 0, 500, 500);
    EXPECT_FALSE(m_pRoot->ClipRectToParents(whole));
    EXPECT_TRUE(SameRect(whole, CGUIRect(0, 0, 500, 500)));
}

// Uses no fixture, because ObjectTest would create a root and with it the other rule for detached
// objects.
TEST(ObjectWithoutRootTest, WithoutARootEvenADetachedObjectIsInvalidated)
{
    EventLog log;
    // Declared before the object, so it exists when the constructor invalidates the object's area
    // and is destroyed only after the object.
    CTestGfxWrap gfx;
    gfx.ClearInvalidatedAreas();
    CProbeObject object(log, "loose", nullptr, 5, 5, 10, 10);
    EXPECT_TRUE(gfx.IsInvalidated(CGUIRect(5, 5, 15, 15)));
}

// --- hit test --------------------------------------------------------------------------

TEST_F(ObjectTest, TheHitTestCoversTheTopLeftEdgeButNotTheBottomRightOne)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 10, 20, 20);
    Refresh();
    struct Case
    {
        float x;
        float y;
        bool bHit;
    };
    // The area is half open: x and y from 10 up to but not including 30. Two neighbours sharing an
    // edge therefore never both claim a point on it.
    const Case cases[] = {{10, 10, true}, {29.9f, 29.9f, true}, {30, 20, false}, {20, 30, false}, {9.9f, 20, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pObject->GetObjectAt(c.x, c.y) == pObject, c.bHit) << c.x << "," << c.y;

    pObject->SetInvisible(true);
    EXPECT_EQ(pObject->GetObjectAt(15, 15), nullptr) << "invisible";
    pObject->SetInvisible(false);
    // The root's subtree setter writes the plain child's flag.
    m_pRoot->SetClickThrough(false, true);
    EXPECT_EQ(pObject->GetObjectAt(15, 15), nullptr) << "click-through";
}

TEST_F(ObjectTest, ANonPositiveCurrentSizeIsNeitherHitNorInvalidated)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 10, 10, 0, 20);
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    // A width of 0 makes the current rectangle invalid, so even the point on its left edge at x 10
    // is no hit.
    EXPECT_FALSE(pObject->GetCurrentAbsRect().valid);
    EXPECT_EQ(pObject->GetObjectAt(10, 15), nullptr);
    pObject->InvalidateArea();
    EXPECT_EQ(m_Gfx.GetInvalidatedAreas().GetCount(), 0u);
}

// --- flags -------------------------------------------------------------------------------

TEST_F(ObjectTest, HidingACompositeReleasesTheFocusOfItsDescendant)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 0, 0, 100, 100);
    CProbeObject* pObject = Leaf("a", pPanel, 0, 0, 10, 10);
    ASSERT_TRUE(pObject->RequestFocus());
    // The qualified call runs the CGUIObject version directly, even if a derived class overrides
    // SetInvisible. The focus sits on the child, so the setter has to look at descendants and not
    // just at itself.
    pPanel->CGUIObject::SetInvisible(true);
    EXPECT_EQ(Focussed(), nullptr);
}

TEST_F(ObjectTest, VisibilityChangesRedrawAndTellTheBehaviourOnlyWhenTheyChangeSomething)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    pObject->SetBehaviour(new CRecordingBehaviour(m_Log, "bhv"));
    Refresh();
    m_Gfx.ClearInvalidatedAreas();

    // The object is already visible, so this call must neither reach the behaviour nor mark an
    // area.
    pObject->SetInvisible(false);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(m_Gfx.GetInvalidatedAreas().GetCount(), 0u);

    pObject->SetInvisible(true);
    pObject->SetInvisible(false);
    EXPECT_EQ(m_Log, (EventLog{"bhv OnHide", "bhv OnShow"}));
    EXPECT_TRUE(m_Gfx.IsInvalidated(CGUIRect(0, 0, 10, 10)));
}

TEST_F(ObjectTest, FlagSettersReleaseTheFocusOfTheFocussedObject)
{
    using FlagSetter = void (CGUIObject::*)(const bool&);
    struct Case
    {
        const char* name;
        FlagSetter setter;
        bool value;
        bool bKeepsFocus;
    };
    // The last two rows set a flag to the value it already has; they guard against a setter that
    // drops the focus on each call.
    const Case cases[] = {
        {"disabled", &CGUIObject::SetDisabled, true, false},
        {"grayed out", &CGUIObject::SetGrayedOut, true, false},
        {"not focussable", &CGUIObject::SetFocussable, false, false},
        {"invisible", &CGUIObject::SetInvisible, true, false},
        {"enabled again", &CGUIObject::SetDisabled, false, true},
        {"focussable again", &CGUIObject::SetFocussable, true, true},
    };
    for (const Case& c : cases)
    {
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
        ASSERT_TRUE(pObject->RequestFocus()) << c.name;
        (pObject->*c.setter)(c.value);
        EXPECT_EQ(Focussed() == pObject, c.bKeepsFocus) << c.name;
        delete pObject;
    }
}

TEST_F(ObjectTest, DisablingOrGrayingOutDropsTheHighlight)
{
    using FlagSetter = void (CGUIObject::*)(const bool&);
    // Both flags make the object non-interactive, and a highlight left on it would suggest that it
    // still reacts.
    const FlagSetter setters[] = {&CGUIObject::SetDisabled, &CGUIObject::SetGrayedOut};
    for (FlagSetter setter : setters)
    {
        CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
        EventHandler()->SetHighlightedObject(pObject);
        ASSERT_TRUE(pObject->IsHighlighted());
        (pObject->*setter)(true);
        EXPECT_FALSE(pObject->IsHighlighted());
        EXPECT_FALSE(pObject->IsInteractive());
        delete pObject;
    }
}

TEST_F(ObjectTest, FocusRequests)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 0, 0, 100, 100);
    CProbeObject* pObject = Leaf("a", pPanel, 0, 0, 10, 10);
    pObject->SetFocussable(false);
    EXPECT_FALSE(pObject->RequestFocus()) << "not focussable";
    pObject->SetFocussable(true);
    // The object's own flags stay as they were; only the panel is hidden. CanGetFocus therefore
    // has to check the ancestors too.
    pPanel->CGUIObject::SetInvisible(true);
    EXPECT_FALSE(pObject->CanGetFocus()) << "invisible ancestor";
    EXPECT_FALSE(pObject->RequestFocus()) << "invisible ancestor";
    pPanel->CGUIObject::SetInvisible(false);
    EXPECT_TRUE(pObject->RequestFocus());
    EXPECT_TRUE(pObject->IsFocussed());
    // Asking again counts as success, so callers need not check IsFocussed first.
    EXPECT_TRUE(pObject->RequestFocus()) << "already focussed";
}

// A container that keeps the focus inside itself, as a message box does.
class CLockedPanel : public CProbeComposite
{
public:
    using CProbeComposite::CProbeComposite;
    // Locked for its whole lifetime, so the tests need no step to switch the lock on.
    bool IsFocusLocked() override { return true; }
};

TEST_F(ObjectTest, ALockedFocusIsNotTakenAway)
{
    auto* pBox = new CLockedPanel(m_Log, "box", m_pRoot.get(), 0, 0, 50, 50);
    CProbeObject* pInside = Leaf("in", pBox, 0, 0, 10, 10);
    CProbeObject* pOutside = Leaf("out", m_pRoot.get(), 60, 60, 10, 10);
    // The focus must be inside the box first, since the lock works by holding the focus that a
    // descendant already has.
    ASSERT_TRUE(pInside->RequestFocus());
    EXPECT_FALSE(pOutside->RequestFocus());
    EXPECT_EQ(Focussed(), pInside);
}

TEST_F(ObjectTest, IsDescendantOfNeedsAnAncestorComposite)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 0, 0, 100, 100);
    CProbeObject* pObject = Leaf("a", pPanel, 0, 0, 10, 10);
    CProbeObject* pOther = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    EXPECT_TRUE(CGUIObject::IsDescendantOf(pObject, pPanel));
    EXPECT_TRUE(CGUIObject::IsDescendantOf(pObject, m_pRoot.get()));
    // The relation is strict: an object is not its own descendant. A plain object or null as the
    // ancestor simply yields false.
    EXPECT_FALSE(CGUIObject::IsDescendantOf(pPanel, pPanel));
    EXPECT_FALSE(CGUIObject::IsDescendantOf(pObject, pOther));
    EXPECT_FALSE(CGUIObject::IsDescendantOf(pObject, nullptr));
}

TEST_F(ObjectTest, FindObjectByIDOfAPlainObject)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10, 4);
    // With true as second argument invisible objects are skipped; with false they are found too,
    // as the two calls after hiding the object show.
    EXPECT_EQ(pObject->FindObjectByID(4, true), pObject);
    EXPECT_EQ(pObject->FindObjectByID(5, false), nullptr);
    pObject->SetInvisible(true);
    EXPECT_EQ(pObject->FindObjectByID(4, true), nullptr);
    EXPECT_EQ(pObject->FindObjectByID(4, false), pObject);
    CGUIObject noID;
    // An ID of 0 means that none was given, so searching for it finds nothing, even in an object
    // whose ID is 0.
    EXPECT_EQ(noID.FindObjectByID(0, false), nullptr);
}

// --- parts ----------------------------------------------------------------------------------

TEST_F(ObjectTest, ANewBehaviourReplacesAndDeletesTheOldOne)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    auto* pFirst = new CRecordingBehaviour(m_Log, "first");
    pObject->SetBehaviour(pFirst);
    // SetBehaviour also sets the link back from the behaviour to its object; both directions have
    // to agree.
    EXPECT_EQ(pFirst->GetAssociatedObject(), pObject);
    pObject->SetBehaviour(new CRecordingBehaviour(m_Log, "second"));
    EXPECT_EQ(m_Log, (EventLog{"first deleted"}));
}

TEST_F(ObjectTest, ABehaviourAttachedToASecondObjectLeavesTheFirst)
{
    CProbeObject* pFirst = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    CProbeObject* pSecond = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    auto* pBehaviour = new CRecordingBehaviour(m_Log, "bhv");
    pFirst->SetBehaviour(pBehaviour);
    // Moves the behaviour from its own side instead of through SetBehaviour. The first object must
    // let go without deleting it, which the empty log proves.
    pBehaviour->SetAssociatedObject(pSecond);
    EXPECT_EQ(pFirst->GetBehaviour(), nullptr);
    EXPECT_EQ(pSecond->GetBehaviour(), pBehaviour);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(ObjectTest, LayoutersAreOwnedAndMoveBetweenObjects)
{
    CProbeObject* pFirst = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    CProbeObject* pSecond = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    auto* pLayouter = new CRecordingLayouter(pFirst, false);
    EXPECT_EQ(pFirst->GetLayouter(), pLayouter);
    // Handing the layouter to the second object also detaches it from the first; otherwise both
    // would own it and delete it.
    pSecond->SetLayouter(pLayouter);
    EXPECT_EQ(pFirst->GetLayouter(), nullptr);
    EXPECT_EQ(pLayouter->GetAssociatedObject(), pSecond);

    // The first object has no layouter any more, so this call has no effect and the single
    // recorded layout comes from the second object.
    pFirst->ApplyLayout(1);
    pSecond->ApplyLayout(1);
    EXPECT_EQ(pLayouter->m_Layouts, std::vector<int>{1});

    // Replacing it deletes it: the new one is the only layouter left.
    auto* pReplacement = new CRecordingLayouter(nullptr, false);
    pSecond->SetLayouter(pReplacement);
    EXPECT_EQ(pSecond->GetLayouter(), pReplacement);
}

// --- data pool ----------------------------------------------------------------------------

// Receives what the object publishes through its connector.
class CValueObserver : public CGUIObserver
{
public:
    using CGUIObserver::OnNotification;
    // Keeps a plain record of each notification, with the value reduced to an integer. The
    // using-declaration above keeps the other overloads visible, which this override would
    // otherwise hide.
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override
    {
        m_Received.push_back({value.ToInt(), pSender, x, y});
    }
    struct Received
    {
        int value;
        const CGUIObject* pSender;
        unsigned x;
        unsigned y;
    };
    std::vector<Received> m_Received;
};

TEST_F(ObjectTest, AChangedEntryReachesTheBehaviourAndIsPublishedAsTheObjectsValue)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    pObject->SetBehaviour(new CRecordingBehaviour(m_Log, "bhv"));
    CValueObserver bound;
    pObject->GetDataPoolConnector()->AddObserver(&bound);
    EXPECT_EQ(pObject->GetDataPoolConnector()->GetTarget(), pObject);

    CDataPoolEntry entry(6);
    entry.Get(0, 0) = CGUIValue(42);
    // Control runs from the connector to its target object, which tells the behaviour the entry's
    // ID 6 and then publishes the cell at 0, 0 through the same connector to the observer.
    pObject->GetDataPoolConnector()->OnDataPoolEntryChanged(entry);

    EXPECT_EQ(m_Log, (EventLog{"bhv OnDataPoolChange 6"}));
    ASSERT_EQ(bound.m_Received.size(), 1u);
    EXPECT_EQ(bound.m_Received[0].value, 42);
    EXPECT_EQ(bound.m_Received[0].pSender, pObject);
    EXPECT_EQ(bound.m_Received[0].x, 0u);
    EXPECT_EQ(bound.m_Received[0].y, 0u);
    // The plain object returns false here, yet the value is still published: the observer's count
    // rises from 1 to 2.
    EXPECT_FALSE(pObject->SetValue(CGUIValue(1)));
    EXPECT_EQ(bound.m_Received.size(), 2u);
}

// --- destruction ----------------------------------------------------------------------------

TEST_F(ObjectTest, DestructionTellsEveryoneAndLeavesNothingBehind)
{
    CProbeComposite* pPanel = Group("panel", m_pRoot.get(), 0, 0, 100, 100);
    CProbeObject* pObject = Leaf("a", pPanel, 0, 0, 10, 10);
    pObject->SetBehaviour(new CRecordingBehaviour(m_Log, "bhv"));
    ASSERT_TRUE(pObject->RequestFocus());
    EventHandler()->SetHighlightedObject(pObject);
    pObject->EnableOwnPlane();
    // Read now because the object is gone by the time the plane is looked up.
    const Qo_UInt32 uiPlane = pObject->GetOwnPlaneID();
    CSafeGUIObjectPtr first(pObject);
    CSafeGUIObjectPtr second(first);
    CSafeGUIObjectPtr other(pPanel);
    CGUIComponentRegistry::GetInstance()->GetTimer()->AddCallback(40, pObject);
    // Focus and highlight may have logged something; from here on only the destruction is
    // recorded.
    m_Log.clear();

    delete pObject;
    // The order follows C++ destruction: the probe's destructor runs first, then the base class
    // calls OnDelete while the behaviour still exists, and deletes it last.
    EXPECT_EQ(m_Log, (EventLog{"a deleted", "bhv OnDelete", "bhv deleted"}));
    // The root hears of the object exactly once, although it is the child of a panel and not of
    // the root.
    EXPECT_EQ(m_pRoot->m_Destroyed, std::vector<CGUIObject*>{pObject});
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    // The panel's holder must stay set: destroying a child clears only the pointers to that child.
    EXPECT_EQ(other.Get(), pPanel);
    EXPECT_EQ(pPanel->GetChildCount(), 0u);
    EXPECT_EQ(Focussed(), nullptr);
    EXPECT_EQ(EventHandler()->GetHighlightedObject(), nullptr);
    EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->GetTimer()->HasCallback(pObject));
    CLogCapture capture;
    // Looking up a removed plane still returns a plane, the one with ID 0, so the result can be
    // used without a null check.
    EXPECT_EQ(m_Gfx.GetBitmapPlane(uiPlane)->GetPlaneID(), 0u) << "the plane is gone";
}

TEST_F(ObjectTest, SafePointersRegisterEachHolderOnce)
{
    CProbeObject* pObject = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    // Kept on the heap so that the test can end this holder's life while the object is still
    // alive.
    auto pHolder = std::make_unique<CSafeGUIObjectPtr>(pObject);
    CSafeGUIObjectPtr assigned;
    assigned = *pHolder;
    // Destroying one holder must remove only its own registration; the copy made from it still has
    // to be cleared when the object dies.
    pHolder.reset();
    EXPECT_EQ(assigned.Get(), pObject);
    delete pObject;
    EXPECT_EQ(assigned.Get(), nullptr);
    // A cleared holder stays registered and can take a new object.
    CProbeObject* pNext = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    assigned = pNext;
    delete pNext;
    EXPECT_EQ(assigned.Get(), nullptr);
}

TEST_F(ObjectTest, ASafePointerFollowsItsLastAssignmentAndOnlyItsOwnObjectClearsIt)
{
    CProbeObject* pFirst = Leaf("a", m_pRoot.get(), 0, 0, 10, 10);
    CProbeObject* pSecond = Leaf("b", m_pRoot.get(), 0, 0, 10, 10);
    CSafeGUIObjectPtr moved(pFirst);
    CSafeGUIObjectPtr stays(pFirst);
    CSafeGUIObjectPtr copied(moved);
    moved = pSecond;
    // Assigning the same object again must not upset the registration, so that one deletion later
    // still clears the holder.
    moved = pSecond;
    // From here on moved and copied point to the second object, and only stays is left on the
    // first.
    copied = moved;
    {
        // A holder gone before its object leaves nothing behind.
        CSafeGUIObjectPtr shortLived(pFirst);
        // Covers both ways of letting go early: this holder is set to null, while the next one
        // just leaves its scope. Either one, if still registered, would be written to after its
        // end when the object is deleted.
        shortLived = nullptr;
        CSafeGUIObjectPtr alsoShortLived(pSecond);
    }
    // Both moved and copied once pointed here. If their old registrations had survived, this
    // deletion would wrongly clear them.
    delete pFirst;
    EXPECT_EQ(stays.Get(), nullptr);
    EXPECT_EQ(moved.Get(), pSecond);
    EXPECT_EQ(copied.Get(), pSecond);
    delete pSecond;
    EXPECT_EQ(moved.Get(), nullptr);
    EXPECT_EQ(copied.Get(), nullptr);
    // A cleared holder takes another object, and only that one clears it again.
    CProbeObject* pThird = Leaf("c", m_pRoot.get(), 0, 0, 10, 10);
    stays = pThird;
    delete pThird;
    EXPECT_EQ(stays.Get(), nullptr);
    // Still null from the deletion of the second object; the third one was held by stays alone.
    EXPECT_EQ(moved.Get(), nullptr);
}

} // namespace
