/*
 * Checks how the selection pane moves and resizes objects, driven by simulated mouse and key
 * events. While a drag runs, the moved object is a child of the pane and has no layouter; the
 * release puts it into the container under the pointer, or back to its old place if that container
 * refuses it. The grid or the guide lines may change the wanted position on the way, and Alt
 * switches this off for a drag. The cases also watch the pane's state, its frames and the undo
 * stack, which gains one step for a finished change and none for a refused resize.
 */
#include "CGUIIllegalChildException.h"
#include "CGUILayouterAnchor.h"
#include "HierarchyManager.h"
#include "WorkspaceSettings.h"

#include "SelectionPaneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using PaneMoveTest = SelectionPaneTest;

// A container that takes no further children once it is closed.
class PaneClosedContainer : public CGUICompositeObject
{
public:
    using CGUICompositeObject::CGUICompositeObject;
    // Throws rather than returning false, which is how the pane's drop meets a container that
    // refuses a child.
    bool AddObject(CGUIObject* pObject) override
    {
        if (bClosed)
            throw CGUIIllegalChildException();
        return CGUICompositeObject::AddObject(pObject);
    }
    bool bClosed = false;
};

std::string PanePosition(const CGUIObject* pObject)
{
    return std::to_string(static_cast<int>(pObject->GetXPos())) + "," +
           std::to_string(static_cast<int>(pObject->GetYPos()));
}

TEST_F(PaneMoveTest, TheGridSnapsTheWantedOffsetFromTheDialogParent)
{
    AddStandardObjects();
    Settings().SetShowGrid(true);
    Workspace().GetSettings()->SetGridSize(20, 20);
    struct Case
    {
        const char* name;
        // A's wanted left edge from the dialog parent's origin (A starts at
        // 10, 10; y stays at 10, which lands on 20).
        int wanted;
        int modifiers;
        const char* expected;
    };
    // With a grid of 20, a remainder of 10 or more goes up to the next line: 33 leaves 13 and
    // gives 40, 29 leaves 9 and gives 20. Below zero the count starts at the lower line: -15 is 5
    // above -20 and goes back to it, -5 is 15 above and gives 0.
    const Case cases[] = {
        {"past the middle goes up", 33, 0, "40,20"},
        {"a tie goes up", 30, 0, "40,20"},
        {"before the middle goes down", 29, 0, "20,20"},
        {"Alt alone moves freely", 33, CGUIEvent::MOD_ALT, "33,10"},
        {"Ctrl does not stop the grid", 33, CGUIEvent::MOD_CONTROL, "40,20"},
        {"left of the origin the remainder still counts from the grid line below", -15, 0, "-20,20"},
        {"and a smaller one goes up to the origin", -5, 0, "0,20"},
    };
    Qo_UInt32 uiSteps = 0;
    for (const Case& c : cases)
    {
        m_pPane->Reset();
        m_pA->SetXPos(10.0f);
        m_pA->SetYPos(10.0f);
        Undo().StoreDialogState();
        // A starts at 10, so a wanted edge of 33 is a drag by 23; y is not dragged, yet its 10 is
        // a tie and snaps to 20.
        DragBy(AtX(20), AtY(20), static_cast<float>(c.wanted - 10), 0.0f, c.modifiers);
        EXPECT_EQ(PanePosition(m_pA), c.expected) << c.name;
        EXPECT_EQ(m_pA->GetParent(), Dialog()) << c.name;
        EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), ++uiSteps) << c.name;
    }
}

TEST_F(PaneMoveTest, GuidesSnapAnEdgeOntoAnotherObjectsEdge)
{
    // T's edges and centre lines are the only targets near M's left edge;
    // M is wide enough for its centre and right edge to stay far from them.
    CGUIObject* pTarget = Add(Dialog(), 150.0f, 20.0f, 200.0f, 60.0f);
    // With its left edge at 143, M has its centre at 163 and its right edge at 183, 13 and 33 away
    // from T's left edge at 150, so only the left edge comes within reach.
    CGUIObject* pMoved = Add(Dialog(), 40.0f, 120.0f, 40.0f, 40.0f);
    (void)pTarget;
    Settings().SetSnapToGuidelines(true);
    struct Case
    {
        const char* name;
        int wantedLeft;
        int modifiers;
        int expectedLeft;
    };
    const Case cases[] = {
        {"7 px away snaps", 143, 0, 150},
        {"7 px beyond snaps back", 157, 0, 150},
        {"10 px away does not", 140, 0, 140},
        {"with Alt it never snaps", 143, CGUIEvent::MOD_ALT, 143},
    };
    for (const Case& c : cases)
    {
        m_pPane->Reset();
        pMoved->SetXPos(40.0f);
        pMoved->SetYPos(120.0f);
        DragBy(AtX(60), AtY(140), static_cast<float>(c.wantedLeft - 40), 0.0f, c.modifiers);
        EXPECT_EQ(PanePosition(pMoved), std::to_string(c.expectedLeft) + ",120") << c.name;
    }
    // With the grid shown the guides do not snap.
    Settings().SetShowGrid(true);
    Workspace().GetSettings()->SetGridSize(20, 20);
    m_pPane->Reset();
    pMoved->SetXPos(40.0f);
    // The wanted edge is 143 as in the first case above, but the grid takes it to 140 and not the
    // guide to 150.
    DragBy(AtX(60), AtY(140), 103.0f, 0.0f);
    EXPECT_EQ(PanePosition(pMoved), "140,120");
}

TEST_F(PaneMoveTest, CentresOnOneLineShowAGuideFromEndToEnd)
{
    Settings().SetShowGuidelines(true);
    Settings().SetGuidelineColor(0xFF123456u);
    Add(Dialog(), 150.0f, 20.0f, 200.0f, 60.0f);
    CGUIObject* pMoved = Add(Dialog(), 40.0f, 120.0f, 40.0f, 40.0f);
    m_pEditor->Clock().Advance(1000);
    Press(AtX(60), AtY(140));
    // The first pixel only starts the move and is not part of its way: with the pointer at 61 M
    // still has its left edge at 40.
    MoveTo(AtX(61), AtY(140));
    // M's centre (60, 50 in the dialog) on T's horizontal centre line.
    MoveTo(AtX(61), AtY(140 - 90));
    ASSERT_EQ(PanePosition(pMoved), "40,30");
    // The line runs over both objects, from M's left edge at 40 to T's right edge at 350, at the
    // shared centre height of 50.
    const auto& lines = m_pPane->GetShownGuideLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(RecordingGfxWrap::Join({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              RecordingGfxWrap::Join({AtX(40), AtY(50), AtX(350), AtY(50)}));
    EXPECT_EQ(lines[0].uiColor, 0xFF123456u);
    EXPECT_FALSE(lines[0].bVertical);
    Release(AtX(61), AtY(50));
    EXPECT_TRUE(m_pPane->GetShownGuideLines().empty());
}

TEST_F(PaneMoveTest, HeldArrowKeysSpeedUpAndMakeOneUndoStep)
{
    AddStandardObjects();
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        bool grid;
        std::vector<int> steps;
    };
    // A step between 1 and 2 that is rounded down moves 1 px to the right but 2 px to the left,
    // which fits the rows for left and up running ahead of those for right and down.
    const Case cases[] = {
        {"right without grid", GK_RIGHT, 0, false, {1, 1, 1, 1, 1, 2}},
        {"left without grid", GK_LEFT, 0, false, {-1, -2, -2, -2, -2, -3}},
        {"down without grid", GK_DOWN, 0, false, {1, 1, 1, 1, 1, 2}},
        {"up without grid", GK_UP, 0, false, {-1, -2, -2, -2, -2, -3}},
        {"right with grid", GK_RIGHT, 0, true, {20, 20}},
        {"Ctrl+right with grid moves a grid step", GK_RIGHT, CGUIEvent::MOD_CONTROL, true, {20}},
        {"Alt+left without grid moves a grid step", GK_LEFT, CGUIEvent::MOD_ALT, false, {-20}},
        {"Alt+right with grid moves freely", GK_RIGHT, CGUIEvent::MOD_ALT, true, {1, 1}},
    };
    Workspace().GetSettings()->SetGridSize(20, 20);
    Click(AtX(20), AtY(20));
    ASSERT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});
    Qo_UInt32 uiSteps = 0;
    // A is not put back between the cases: after the first two it stands at 10 + 7 - 12 = 5, and a
    // grid step still moves it by the full 20 from there.
    for (const Case& c : cases)
    {
        Settings().SetShowGrid(c.grid);
        const bool bVertical = c.key == GK_UP || c.key == GK_DOWN;
        std::vector<int> moved;
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const float fBefore = bVertical ? m_pA->GetYPos() : m_pA->GetXPos();
            Key(CGUIEvent::KEY_DOWN, c.key, c.modifiers);
            moved.push_back(static_cast<int>((bVertical ? m_pA->GetYPos() : m_pA->GetXPos()) - fBefore));
        }
        EXPECT_EQ(moved, c.steps) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), uiSteps) << c.name << ": nothing recorded while the key is held";
        Key(CGUIEvent::KEY_UP, c.key, c.modifiers == CGUIEvent::MOD_ALT ? CGUIEvent::MOD_ALT : 0);
        EXPECT_EQ(Undo().GetStackSize(), ++uiSteps) << c.name;
        // The speed-up ends with the key, so the next held key starts slowly again.
        EXPECT_EQ(m_pPane->GetKeyStep(), 1.0f) << c.name;
        EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED) << c.name;
        // The frame follows the object.
        EXPECT_EQ(PaneRectText(m_pPane->GetFrames().front()->GetRect()), PaneRectText(m_pA->GetRect())) << c.name;
    }
    // Ctrl+arrow without the grid is not the pane's.
    Settings().SetShowGrid(false);
    const float fX = m_pA->GetXPos();
    Key(CGUIEvent::KEY_DOWN, GK_RIGHT, CGUIEvent::MOD_CONTROL);
    EXPECT_EQ(m_pA->GetXPos(), fX);
    EXPECT_EQ(m_pA->GetParent(), Dialog());
}

TEST_F(PaneMoveTest, ADropOnAPlainObjectInAContainerJoinsTheContainer)
{
    AddStandardObjects();
    // A's top-left corner at (20, 20) goes by (140, 55): the pointer comes
    // to rest on C, so A joins P, C's container, where it was dropped.
    DragBy(AtX(20), AtY(20), 150.0f, 58.0f);
    ASSERT_EQ(m_pA->GetParent(), m_pP);
    // A goes from 10, 10 to 160, 68 in the dialog; less the container's corner at 120, 60 this is
    // 40, 8 inside it.
    EXPECT_EQ(PanePosition(m_pA), std::to_string(160 - 120) + "," + std::to_string(68 - 60));
    EXPECT_EQ(m_pP->GetChildIndex(m_pA), 1u);
    EXPECT_TRUE(Workspace().GetHierarchyManager()->IsRebuildPending());
    EXPECT_EQ(FramedObjects(), std::vector<CGUIObject*>{m_pA});
    // The frame keeps to the dialog's coordinates, while A's own position now counts from its
    // container.
    EXPECT_EQ(PaneRectText(m_pPane->GetFrames().front()->GetRect()), "160,68,200,98");
    EXPECT_TRUE(m_pPane->GetDropFrame()->IsInvisible());
    EXPECT_EQ(Undo().GetStackSize(), 1u);
    EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW);

    // Back out onto the dialog (pressing on A away from its handles): into
    // the dialog, at the dropped place.
    DragBy(AtX(185), AtY(88), -100.0f, 40.0f);
    EXPECT_EQ(m_pA->GetParent(), Dialog());
    EXPECT_EQ(PanePosition(m_pA), "60,108");
    EXPECT_EQ(Undo().GetStackSize(), 2u);
}

TEST_F(PaneMoveTest, WhileMovingTheObjectsRideOnThePaneWithoutTheirLayouters)
{
    AddStandardObjects();
    auto* pAnchor = new CGUILayouterAnchor(m_pA);
    m_pA->SetLayouter(pAnchor);
    m_pEditor->Clock().Advance(1000);
    Press(AtX(20), AtY(20));
    MoveTo(AtX(21), AtY(20));
    EXPECT_EQ(m_pA->GetParent(), m_pPane);
    // A layouter could put the object elsewhere while it follows the pointer, so it is taken off
    // for the move and the same one comes back at the end.
    EXPECT_EQ(m_pA->GetLayouter(), nullptr);
    EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_SIZE_ALL);
    MoveTo(AtX(31), AtY(25));
    // Same place on screen, in pane coordinates.
    EXPECT_EQ(PaneRectText(m_pA->GetAbsRect()), PaneRectText(CGUIRect(AtX(20), AtY(15), AtX(60), AtY(45))));
    // The pointer over B makes the dialog the drop target.
    MoveTo(AtX(70), AtY(150));
    EXPECT_EQ(m_pPane->GetDropFrame()->GetObject(), Dialog());
    Release(AtX(70), AtY(150));
    EXPECT_EQ(m_pA->GetParent(), Dialog());
    // Back in the same container, A also gets its old index, so its place among its siblings does
    // not change.
    EXPECT_EQ(Dialog()->GetChildIndex(m_pA), 0u);
    EXPECT_EQ(m_pA->GetLayouter(), pAnchor);
}

TEST_F(PaneMoveTest, AContainerThatRefusesTheObjectLeavesItWhereItWas)
{
    AddStandardObjects();
    auto* pClosed = Add<PaneClosedContainer>(Dialog(), 150.0f, 150.0f, 100.0f, 40.0f);
    // Closed only after it joined the dialog; the drag then ends at (160, 170), inside its area.
    pClosed->bClosed = true;
    DragBy(AtX(20), AtY(20), 140.0f, 150.0f);
    EXPECT_EQ(m_pA->GetParent(), Dialog());
    EXPECT_EQ(Dialog()->GetChildIndex(m_pA), 0u);
    EXPECT_EQ(PaneRectText(m_pA->GetRect()), "10,10,50,40");
    EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED);
}

TEST_F(PaneMoveTest, ALockedObjectIsSelectedButNeitherMovedNorResized)
{
    AddStandardObjects();
    Workspace().SetObjectLocked(m_pA->GetUUID(), true);
    DragBy(AtX(20), AtY(20), 50.0f, 30.0f);
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});
    EXPECT_EQ(PaneRectText(m_pA->GetRect()), "10,10,50,40");
    // Again, now pressing on the selection, and on the bottom-right handle.
    DragBy(AtX(20), AtY(20), 50.0f, 30.0f);
    DragBy(AtX(46), AtY(36), 10.0f, 10.0f);
    EXPECT_EQ(PaneRectText(m_pA->GetRect()), "10,10,50,40");
    EXPECT_EQ(m_pA->GetParent(), Dialog());
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(PaneMoveTest, AHandleDragResizesAndEndsInOneUndoStep)
{
    AddStandardObjects();
    Click(AtX(20), AtY(20));
    struct Case
    {
        const char* name;
        // Inside the dialog: a point of a handle of A (10, 10, 40 x 30).
        float x;
        float y;
        float dx;
        float dy;
        int modifiers;
        const char* expected;
        Qo_Int32 cursor;
    };
    // A is 40 x 30. Pulling the right edge by 5 would give 45 x 30, and Shift makes it 30 x 30,
    // with the height as the side. Pulling the left edge by 60 would put it at 70, past the right
    // edge at 50, so the width would be -20 and the old size stays.
    const Case cases[] = {
        {"bottom-right", 46, 36, 10, 5, 0, "10,10,60,45", qev::QEVMouseCursorManager::CURSOR_SIZE_NWSE},
        {"left edge", 12, 25, 4, 0, 0, "14,10,50,40", qev::QEVMouseCursorManager::CURSOR_SIZE_WE},
        {"top edge", 30, 11, 0, -6, 0, "10,4,50,40", qev::QEVMouseCursorManager::CURSOR_SIZE_NS},
        {"right edge with Shift squares", 47, 25, 5, 0, CGUIEvent::MOD_SHIFT, "10,10,40,40",
         qev::QEVMouseCursorManager::CURSOR_SIZE_WE},
        {"Shift with Ctrl does not square", 47, 25, 5, 0, CGUIEvent::MOD_SHIFT | CGUIEvent::MOD_CONTROL,
         "10,10,55,40", qev::QEVMouseCursorManager::CURSOR_SIZE_WE},
        {"a width below zero is refused", 12, 25, 60, 0, 0, "10,10,50,40", qev::QEVMouseCursorManager::CURSOR_SIZE_WE},
    };
    Qo_UInt32 uiSteps = 0;
    for (const Case& c : cases)
    {
        m_pA->SetRect(CGUIRect(10, 10, 50, 40));
        // The press has to hit a handle, so the frame must first follow the size that was set by
        // hand.
        m_pPane->RefreshFrames();
        Undo().StoreDialogState();
        m_pEditor->Clock().Advance(1000);
        // Shift on the press would start a rubber band.
        Press(AtX(c.x), AtY(c.y));
        MoveTo(AtX(c.x) + 1.0f, AtY(c.y), c.modifiers);
        EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_RESIZING) << c.name;
        EXPECT_EQ(Cursor(), c.cursor) << c.name;
        MoveTo(AtX(c.x) + 1.0f + c.dx, AtY(c.y) + c.dy, c.modifiers);
        EXPECT_EQ(PaneRectText(m_pA->GetRect()), c.expected) << c.name;
        Release(AtX(c.x) + 1.0f + c.dx, AtY(c.y) + c.dy, c.modifiers);
        EXPECT_EQ(m_pPane->GetState(), qev::SelectionPane::STATE_SELECTED) << c.name;
        EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW) << c.name;
        EXPECT_EQ(PaneRectText(m_pPane->GetFrames().front()->GetRect()), c.expected) << c.name;
        // A refused resize leaves the size as it was and adds no step, so the count goes up only
        // for a changed rectangle.
        if (std::string(c.expected) != "10,10,50,40")
            ++uiSteps;
        EXPECT_EQ(Undo().GetStackSize(), uiSteps) << c.name;
    }
}

TEST_F(PaneMoveTest, AResizeOfSeveralSelectedObjectsKeepsOnlyTheHandlesFrame)
{
    AddStandardObjects();
    Click(AtX(70), AtY(150));
    Click(AtX(20), AtY(20), CGUIEvent::MOD_CONTROL);
    ASSERT_EQ(Selection(), (std::vector<CGUIObject*>{m_pB, m_pA}));
    // The pointer goes down on a handle of A's frame, so A alone is resized and B drops out of the
    // selection.
    DragBy(AtX(46), AtY(36), 10.0f, 5.0f);
    EXPECT_EQ(Selection(), std::vector<CGUIObject*>{m_pA});
    EXPECT_EQ(PaneRectText(m_pA->GetRect()), "10,10,60,45");
}

} // namespace
