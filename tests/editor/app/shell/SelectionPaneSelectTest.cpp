/*
 * Drives the selection pane with synthetic mouse events and direct calls, then checks which
 * objects are selected, in what order, and what the frames, rulers, mode border and status text
 * show. The fixture sets up the dialog, AddStandardObjects fills it, and the events go through the
 * framework's event handler to reach the pane. Tests with several cases keep them in a local table
 * and run them on one pane: some call Reset before a case, others build on the state the previous
 * case left, so the order of those rows matters. AtX and AtY turn dialog positions into the
 * absolute ones the events need.
 */
#include "CGUIBaseTextField.h"
#include "CGUIGeometryObject.h"
#include "CGUIScrollView.h"
#include "Ruler.h"
#include "SelectionSubject.h"

#include "SelectionPaneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using PaneSelectTest = SelectionPaneTest;

TEST_F(PaneSelectTest, ClicksSelectAddAndDeselect)
{
    AddStandardObjects();
    struct Case
    {
        const char* name;
        // Objects clicked before, then the click of the case.
        std::vector<CGUIObject*> before;
        CGUIObject* clicked;
        int modifiers;
        // Compared as a vector, so the order counts too: with B selected first and A added by
        // Ctrl+click, the result must be B, A and not A, B.
        std::vector<CGUIObject*> expected;
    };
    const Case cases[] = {
        {"click on an unselected object", {m_pB}, m_pA, 0, {m_pA}},
        {"Ctrl+click adds", {m_pB}, m_pA, CGUIEvent::MOD_CONTROL, {m_pB, m_pA}},
        {"Ctrl+click on a selected object deselects it", {m_pB, m_pA}, m_pA, CGUIEvent::MOD_CONTROL, {m_pB}},
        {"click on one of several keeps only that one", {m_pB, m_pA}, m_pA, 0, {m_pA}},
        {"the innermost object under the pointer", {}, m_pC, 0, {m_pC}},
    };
    for (const Case& c : cases)
    {
        m_pPane->Reset();
        // Builds the starting selection through the pane itself. The first click is plain and
        // replaces whatever is selected; the later ones hold Ctrl, so they add.
        for (size_t i = 0; i < c.before.size(); ++i)
        {
            const CGUIRect at = c.before[i]->GetAbsRect();
            Click(at.x1 + 2.0f, at.y1 + 5.0f, i == 0 ? 0 : CGUIEvent::MOD_CONTROL);
        }
        // The point lies just inside the top left corner of the object. For C, whose absolute
        // corner is (190, 80), that gives (192, 85), which is also inside P, so the last case can
        // tell the inner object from its container.
        const CGUIRect at = c.clicked->GetAbsRect();
        Click(at.x1 + 2.0f, at.y1 + 5.0f, c.modifiers);
        EXPECT_EQ(Selection(), c.expected) << c.name;
        // The frames must follow the selection one for one and in the same order.
        EXPECT_EQ(FramedObjects(), c.expected) << c.name;
        EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED) << c.name;
    }
    // Clicks change the selection but never the dialog.
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(PaneSelectTest, APressOnEmptyCanvasClearsAndTheRightButtonChangesNothing)
{
    AddStandardObjects();
    Click(AtX(15), AtY(15));
    ASSERT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});

    // The point is inside the dialog but on none of its objects, so a left click here would select
    // the dialog. That A stays selected shows that the right button is ignored.
    Mouse(CGUIEvent::RBUTTON_DOWN, AtX(130), AtY(20));
    Mouse(CGUIEvent::RBUTTON_UP, AtX(130), AtY(20));
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});

    // Outside every object the dialog itself lies under the pointer.
    Click(AtX(100), AtY(120));
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{Dialog()});
    // Below the dialog, on the canvas, nothing is.
    Dialog()->SetHeight(150.0f);
    // The dialog is selected and was resized from outside the pane, so its frame is brought up to
    // date before the next click.
    m_pPane->RefreshFrames();
    // At 180 the point is below the shortened dialog, which ends at 150, but still inside the
    // pane, which is 200 high. The pane therefore gets the press and finds no object under it.
    Click(AtX(100), AtY(180));
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(m_pPane->GetFrames().empty());
    EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_IDLE);
}

TEST_F(PaneSelectTest, APressOnACompositeThatCoversTheSelectionTakesTheSelection)
{
    AddStandardObjects();
    // Q lies over A and encloses it; A was selected in the hierarchy.
    auto* pCover = Add<CGUICompositeObject>(Dialog(), 5.0f, 5.0f, 60.0f, 45.0f);
    qev::SelectionSubject hierarchy;
    Qo_TListDoubleLinked<CGUIObject*> list;
    list.AddAtEnd(m_pA);
    hierarchy.SetSelection(list);
    m_pPane->SelectionChanged(&hierarchy);
    ASSERT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED);

    // Press does not advance the clock as Click does, so the test does it here to keep the press
    // from counting as part of a double click.
    m_pEditor->Clock().Advance(1000);
    Press(AtX(20), AtY(20));
    EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_PRESSED_ON_SELECTION);
    // The first move starts the drag and the second one carries it. The distance counts from the
    // first move, not from the press: 41 - 21 = 20, so the left edge of A goes from 10 to 30.
    MoveTo(AtX(21), AtY(20));
    MoveTo(AtX(41), AtY(20));
    Release(AtX(41), AtY(20));
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});
    // A moved, not Q; dropped on Q it joins it where it was let go.
    EXPECT_EQ(PaneRectText(pCover->GetRect()), "5,5,65,50");
    EXPECT_EQ(m_pA->GetParent(), pCover);
    // Joining a new parent changes what the object's position is relative to, so the absolute
    // rectangle is compared: it must stay where the drag left it.
    EXPECT_EQ(PaneRectText(m_pA->GetAbsRect()), PaneRectText(CGUIRect(AtX(30), AtY(10), AtX(70), AtY(40))));

    // Beside the selected object the covering composite is selected.
    Click(AtX(60), AtY(45));
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{pCover});
}

TEST_F(PaneSelectTest, ShiftDragSelectsWhatLiesInTheBand)
{
    AddStandardObjects();
    // Q (60, 15, 40 x 40) with E inside lies in the band (10, 10) to (110,
    // 60); D reaches beyond its right edge; F lies in it but is clipped by
    // the dialog to nothing.
    auto* pQ = Add<CGUICompositeObject>(Dialog(), 60.0f, 15.0f, 40.0f, 40.0f);
    CGUIObject* pE = Add(pQ, 5.0f, 5.0f, 10.0f, 10.0f);
    Add(Dialog(), 90.0f, 40.0f, 30.0f, 10.0f);
    CGUIObject* pOutside = Add(Dialog(), -30.0f, 20.0f, 20.0f, 10.0f);
    (void)pOutside;
    struct Case
    {
        const char* name;
        int modifiers;
        // A child comes before its container, hence E before Q. With Ctrl, the objects selected
        // earlier keep their place at the front.
        std::vector<CGUIObject*> expected;
    };
    // A starts exactly at the band's corner (10, 10) and is still selected, so touching an edge
    // counts as inside. The object from 90 to 120 crosses the right edge at 110 and is left out.
    const Case cases[] = {
        {"without Ctrl the band replaces the selection", CGUIEvent::MOD_SHIFT, {m_pA, pE, pQ}},
        {"with Ctrl it adds", CGUIEvent::MOD_SHIFT | CGUIEvent::MOD_CONTROL, {m_pB, m_pA, pE, pQ}},
    };
    for (const Case& c : cases)
    {
        m_pPane->Reset();
        // Selects B, which lies below the band. Only an object outside the band can show whether
        // the band replaced the selection or added to it.
        Click(AtX(70), AtY(150));
        ASSERT_EQ(Selection(), std::vector<CGUIObject*>{m_pB}) << c.name;
        // This point is on A's corner. Shift makes the press start a band there instead of
        // selecting or dragging A.
        Press(AtX(10), AtY(10), c.modifiers);
        MoveTo(AtX(60), AtY(30), c.modifiers);
        MoveTo(AtX(110), AtY(60), c.modifiers);
        EXPECT_TRUE(m_pPane->IsRubberBandActive()) << c.name;
        // The frame's rectangle is in dialog positions, although the events were sent at absolute
        // ones: AtX(10) is 30, but the frame says 10.
        EXPECT_EQ(PaneRectText(m_pPane->GetRubberBandFrame()->GetRect()), "10,10,110,60") << c.name;
        Release(AtX(110), AtY(60), c.modifiers);
        EXPECT_FALSE(m_pPane->IsRubberBandActive()) << c.name;
        EXPECT_TRUE(m_pPane->GetRubberBandFrame()->IsInvisible()) << c.name;
        EXPECT_EQ(Selection(), c.expected) << c.name;
        EXPECT_EQ(FramedObjects(), c.expected) << c.name;
        EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED) << c.name;
    }
}

TEST_F(PaneSelectTest, ABandDrawnBackwardsIsTheSameBand)
{
    AddStandardObjects();
    Press(AtX(110), AtY(60), CGUIEvent::MOD_SHIFT);
    // The pointer ends up left of and above its start, so the corners must be put in order before
    // the band is shown or compared with objects. Otherwise the rectangle would read 110,60,10,10
    // and enclose nothing.
    MoveTo(AtX(10), AtY(10), CGUIEvent::MOD_SHIFT);
    EXPECT_EQ(PaneRectText(m_pPane->GetRubberBandFrame()->GetRect()), "10,10,110,60");
    Release(AtX(10), AtY(10), CGUIEvent::MOD_SHIFT);
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});
}

TEST_F(PaneSelectTest, TheHierarchysSelectionIsMirrored)
{
    AddStandardObjects();
    qev::SelectionSubject hierarchy;
    Qo_TListDoubleLinked<CGUIObject*> list;
    struct Case
    {
        const char* name;
        std::vector<CGUIObject*> theirs;
        std::vector<CGUIObject*> expected;
        int notifications;
        Qo_Int32 state;
    };
    // The pane is not reset between these rows, so each one is judged against the selection left
    // by the row before. The fourth passes A, B, C while B, C, A is selected: as the set is equal,
    // the pane keeps its own order and notifies nobody.
    const Case cases[] = {
        {"one object", {m_pA}, {m_pA}, 1, qev::SelectionPane::STATE_SELECTED},
        {"the same again changes nothing", {m_pA}, {m_pA}, 0, qev::SelectionPane::STATE_SELECTED},
        {"several, in their order", {m_pB, m_pC, m_pA}, {m_pB, m_pC, m_pA}, 1, qev::SelectionPane::STATE_SELECTED},
        {"the same set in another order is the same", {m_pA, m_pB, m_pC}, {m_pB, m_pC, m_pA}, 0,
         qev::SelectionPane::STATE_SELECTED},
        {"one of them", {m_pC}, {m_pC}, 1, qev::SelectionPane::STATE_SELECTED},
        {"nothing", {}, {}, 1, qev::SelectionPane::STATE_IDLE},
    };
    for (const Case& c : cases)
    {
        list.RemoveAll();
        for (CGUIObject* pObject : c.theirs)
            list.AddAtEnd(pObject);
        hierarchy.SetSelection(list);
        // Zeroed right before the call, so that the count covers this one change only.
        m_Notifications.calls = 0;
        m_pPane->SelectionChanged(&hierarchy);
        EXPECT_EQ(Selection(), c.expected) << c.name;
        EXPECT_EQ(FramedObjects(), c.expected) << c.name;
        EXPECT_EQ(m_Notifications.calls, c.notifications) << c.name;
        EXPECT_EQ(m_pPane->GetState(), c.state) << c.name;
    }
}

TEST_F(PaneSelectTest, FindObjectAtFollowsItsFlags)
{
    AddStandardObjects();
    // C2 sticks out of P on the right; H is invisible and T click-through,
    // both over B.
    CGUIObject* pOut = Add(m_pP, 90.0f, 50.0f, 40.0f, 10.0f);
    CGUIObject* pHidden = Add(Dialog(), 60.0f, 140.0f, 10.0f, 10.0f);
    pHidden->SetInvisible(true);
    auto* pThrough = Add<CGUICompositeObject>(Dialog(), 75.0f, 140.0f, 10.0f, 10.0f);
    pThrough->SetClickThrough(true);
    using Pane = qev::SelectionPane;
    struct Case
    {
        const char* name;
        float x;
        float y;
        int flags;
        CGUIObject* expected;
    };
    // As the rows show, flags 3 accept click-through objects and look into containers even where
    // the point is outside them, and 7 accepts invisible objects as well. The child that sticks
    // out spans 210 to 250 while P ends at 220, so x 235 hits the child but not P, and without the
    // wide descent the dialog is found instead.
    const Case cases[] = {
        {"a plain object", AtX(20), AtY(20), 3, m_pA},
        {"the child of a container", AtX(175), AtY(75), 3, m_pC},
        {"the container beside its child", AtX(125), AtY(65), 3, m_pP},
        {"a child outside its container, descending everywhere", AtX(235), AtY(115), 3, pOut},
        {"a child outside its container, descending only where the point is", AtX(235), AtY(115),
         Pane::FIND_CLICK_THROUGH, Dialog()},
        {"an invisible object is passed over", AtX(62), AtY(142), 3, m_pB},
        {"unless invisible objects are asked for", AtX(62), AtY(142), 7, pHidden},
        {"a click-through object", AtX(77), AtY(142), 3, pThrough},
        {"is passed over without its flag", AtX(77), AtY(142), Pane::FIND_DESCEND_ALL, m_pB},
        {"nothing beside the dialog", AtX(300), AtY(100), 3, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pane::FindObjectAt(m_pDialogParent, c.x, c.y, c.flags), c.expected) << c.name;
    EXPECT_EQ(Pane::FindObjectAt(nullptr, AtX(20), AtY(20), 3), nullptr);
    // Events sent through Send update the geometry first. The root's own hit test is called
    // directly here, so the test has to do it.
    m_pGui->UpdateGeometryRecursive();
    EXPECT_EQ(Pane::FindObjectAt(m_pDialogParent, AtX(20), AtY(20), 0), m_pA) << "the root's own hit test";
}

TEST_F(PaneSelectTest, PassThroughHandsTheHitTestToTheDialog)
{
    AddStandardObjects();
    m_pGui->UpdateGeometryRecursive();
    // Normally the pane answers for its whole area and so keeps the pointer from the dialog
    // underneath. At 300 the point is beyond its width of 280, so there is no hit.
    EXPECT_EQ(m_pPane->GetObjectAt(AtX(20), AtY(20)), m_pPane);
    EXPECT_EQ(m_pPane->GetObjectAt(AtX(300), AtY(20)), nullptr);
    m_pPane->SetPassThrough(true);
    EXPECT_EQ(m_pPane->GetObjectAt(AtX(20), AtY(20)), m_pA);
    // In pass-through mode the click goes to A itself. The pane never sees it, and nothing gets
    // selected.
    Click(AtX(20), AtY(20));
    EXPECT_TRUE(Selection().empty());
}

TEST_F(PaneSelectTest, AnimationModesColourTheBorderAndBlockTheSelection)
{
    AddStandardObjects();
    LoadNumberedTexts();
    auto* pBorder = new CGUIGeometryObject(m_pGui.get(), 0, 0, 10, 10, 0xFF000000u, 5, 1.0f, false, 0);
    auto* pStatus = new CGUIBaseTextField(m_pGui.get(), 0, 220, 200, 20, Qo_String(), false, 0, 0);
    m_pPane->SetModeBorder(pBorder);
    m_pPane->SetStatusText(pStatus);
    // Starts with a selection so that the first animation mode has something to drop.
    Click(AtX(20), AtY(20));
    ASSERT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});
    struct Case
    {
        Qo_Int32 mode;
        Qo_UInt32 color;
        bool visible;
        const char* status;
        Qo_Int32 state;
        bool selectable;
    };
    // Mode 0 comes last to show that leaving the animation modes hides the border, empties the
    // status text and makes objects selectable again.
    const Case cases[] = {
        {1, 0xFF2222AAu, true, "T268 | ", qev::SelectionPane::STATE_NO_SELECTION, false},
        {2, 0xFFFF0000u, true, "T269 | ", qev::SelectionPane::STATE_NO_SELECTION, false},
        {0, 0xFFFFFFFFu, false, "", qev::SelectionPane::STATE_IDLE, true},
    };
    for (const Case& c : cases)
    {
        m_pPane->SetMode(c.mode);
        EXPECT_EQ(pBorder->GetFillColor(), c.color) << c.mode;
        EXPECT_EQ(!pBorder->IsInvisible(), c.visible) << c.mode;
        EXPECT_EQ(ToUtf8(pStatus->GetLabel()->GetText()), c.status) << c.mode;
        EXPECT_EQ(m_pPane->GetState(), c.state) << c.mode;
        // This click would select A if selecting were allowed. A size of 0 therefore means both
        // that the old selection is gone and that no new one was made.
        Click(AtX(20), AtY(20));
        EXPECT_EQ(Selection().size(), c.selectable ? 1u : 0u) << c.mode;
    }
    // TearDown deletes m_pView, but these two were created in m_pGui, so the test deletes them
    // itself.
    delete pBorder;
    delete pStatus;
}

TEST_F(PaneSelectTest, TheRulersAndTheStatusFollowThePointer)
{
    AddStandardObjects();
    LoadNumberedTexts();
    // The rulers cover the canvas scroll view's content; hidden, it takes
    // no pointer from the pane.
    (new CGUIScrollView(m_pGui.get(), 44, 34, 200, 150, qev::Ruler::CANVAS_SCROLL_VIEW_ID))->SetInvisible(true);
    auto* pHorizontal = new qev::Ruler(m_pGui.get(), 44, 0, 200, 24, true, 10, 346);
    auto* pVertical = new qev::Ruler(m_pGui.get(), 0, 34, 24, 150, false, 10, 347);
    auto* pStatus = new CGUIBaseTextField(m_pGui.get(), 0, 220, 200, 20, Qo_String(), false, 0, 0);
    m_pPane->SetRulers(pHorizontal, pVertical);
    m_pPane->SetStatusText(pStatus);

    MoveTo(AtX(100), AtY(80));
    EXPECT_TRUE(pHorizontal->IsMarkerShown());
    EXPECT_TRUE(pVertical->IsMarkerShown());
    // A marker position is measured from the start of its ruler: the pointer is at absolute 120
    // and the ruler begins at 44, which gives 76.
    EXPECT_EQ(pHorizontal->GetMarkerPosition(), AtX(100) - 44.0f);
    EXPECT_EQ(pVertical->GetMarkerPosition(), AtY(80) - 34.0f);
    // The plain pointer readout counts from the scroll view at (44, 34), so it matches the
    // markers, unlike the band readout below, which uses dialog positions.
    EXPECT_EQ(ToUtf8(pStatus->GetLabel()->GetText()), "T267: 76, 56");
    // The object under the pointer gets the hover outline.
    EXPECT_EQ(m_pPane->GetHoverFrame()->GetObject(), Dialog());
    MoveTo(AtX(20), AtY(20));
    EXPECT_EQ(m_pPane->GetHoverFrame()->GetObject(), m_pA);

    Press(AtX(10), AtY(10), CGUIEvent::MOD_SHIFT);
    MoveTo(AtX(50), AtY(30), CGUIEvent::MOD_SHIFT);
    MoveTo(AtX(110), AtY(65), CGUIEvent::MOD_SHIFT);
    // The size is the difference of the two corners: 110 - 10 = 100 and 65 - 10 = 55.
    EXPECT_EQ(ToUtf8(pStatus->GetLabel()->GetText()), "T265: 10, 10 T266: 110, 65 (100 x 55)");
    Release(AtX(110), AtY(65), CGUIEvent::MOD_SHIFT);
    EXPECT_EQ(ToUtf8(pStatus->GetLabel()->GetText()), "");

    // An absolute point below the pane, which ends at y 210. Leaving the pane must clear the
    // markers and the hover outline.
    MoveTo(300, 230);
    EXPECT_FALSE(pHorizontal->IsMarkerShown());
    EXPECT_FALSE(pVertical->IsMarkerShown());
    EXPECT_EQ(m_pPane->GetHoverFrame()->GetObject(), nullptr);
    delete pHorizontal;
    delete pVertical;
    delete pStatus;
}

TEST_F(PaneSelectTest, ADoubleClickEntersAContainerAndLeavesItAgain)
{
    AddStandardObjects();
    ASSERT_EQ(View().GetCurrentDialog(), Dialog());
    Click(AtX(125), AtY(65));
    ASSERT_EQ(Selection(), std::vector<CGUIObject*>{m_pP});
    // DoubleClick begins with Click, which advances the clock, so its first press does not pair up
    // with the click before it.
    DoubleClick(AtX(125), AtY(65));
    EXPECT_EQ(View().GetCurrentDialog(), m_pP);
    DoubleClick(AtX(125), AtY(65));
    // Dialog() reads the dialog list, not the workspace view, so it still names the outer dialog
    // while the view is inside P.
    EXPECT_EQ(View().GetCurrentDialog(), Dialog());
    // A plain object is not entered.
    Click(AtX(20), AtY(20));
    DoubleClick(AtX(20), AtY(20));
    EXPECT_EQ(View().GetCurrentDialog(), Dialog());
}

} // namespace
