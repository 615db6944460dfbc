/*
 * Checks the row lists of the animation editor inside a running editor: how rows are stacked,
 * dragged and selected, and how chain and animation rows show and change their names. The drag
 * tests fill a list with numbered rows, so that its order can be read back as integers, while the
 * others use the editor's own panes and rows. Some tests send pointer events through the
 * framework's event handler, others call the handlers of a list or row directly. A list gets its
 * rows first and is then laid out by Relayout, after which positions can be checked.
 */
#include "AnimationChainControl.h"
#include "AnimationChainModifier.h"
#include "AnimationControl.h"
#include "AnimationIDManager.h"
#include "AnimationListView.h"
#include "AnimationModifier.h"
#include "AnimationView.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationMove.h"
#include "CGUIBaseTextField.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "ControlHelpers.h"
#include "CGUICommandHandler.h"
#include "CGUIInputField.h"
#include "CGUIText.h"
#include "CGUIValue.h"
#include "ObjectIDManager.h"
#include "TimelineEditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace animation_list_view_test
{

// A row of a fixed preferred height that tells which one it is.
class NumberedRow : public qev::AnimationListViewRow
{
public:
    // The row starts without a parent, as the list it is added to takes it in. The height is kept
    // apart from the row's real one because a list may lay the row out higher than it asks.
    NumberedRow(int iNumber, float fHeight)
        : AnimationListViewRow(nullptr, 0.0f, 0.0f, 200.0f, fHeight, 0), m_iNumber(iNumber), m_fHeight(fHeight)
    {
    }
    void Deselect() override { ClearSelectedFlag(); }
    float GetPreferredHeight() override { return m_fHeight; }
    int Number() const { return m_iNumber; }

private:
    int m_iNumber;
    float m_fHeight;
};

// Observes both kinds of pane with one set of overrides, so adding it to a pane needs a cast to
// the observer type that the pane expects. The logged rows are plain pointers and must be compared
// before the pane that holds them is deleted.
class PaneLog : public qev::AnimationControlPaneObserver, public qev::AnimationChainControlPaneObserver
{
public:
    void OnControlClicked(qev::AnimationListViewRow* pRow) override { clicked.push_back(pRow); }
    void OnControlsReordered() override { ++iReordered; }
    std::vector<qev::AnimationListViewRow*> clicked;
    int iReordered = 0;
};

// The editor with a project, a list at 0/0 in the test area and chains of
// the project.
class AnimationListViewTest : public TimelineEditorTest
{
protected:
    std::vector<int> Order(const qev::AnimationListView& list) const
    {
        std::vector<int> order;
        // The cast is unchecked, so this works just for lists filled with NumberedRow, not for the
        // panes of chains or animations.
        for (qev::AnimationListViewRow* pRow : list.GetRows())
            order.push_back(static_cast<NumberedRow*>(pRow)->Number());
        return order;
    }
    qev::AnimationListView* ListOfThree()
    {
        auto* pList = new qev::AnimationListView(m_pArea, 0.0f, 0.0f, 300.0f, 200.0f, 0);
        // Rows 0, 1 and 2 end up at 0, 20 and 40, each 20 high, so the gaps between and around
        // them lie at 0, 20, 40 and 60. The drag tests take their numbers from this.
        for (int i = 0; i < 3; ++i)
            pList->AddRow(new NumberedRow(i, 20.0f));
        pList->Relayout();
        m_pGui->UpdateGeometryRecursive();
        return pList;
    }
    qev::AnimationChainModifier* NewChain(const char* pcName)
    {
        auto* pFrameworkChain = new CGUIAnimationChain(CGUIAnimationChain::TIMELINE_ANIMATION, false);
        // The modifier refers to the framework chain by ID and also gets the pointer. The name
        // comes last, because the ID manager can rename only an ID it already holds; it must not
        // be the name of another chain, or the rename is refused.
        auto* pChain = new qev::AnimationChainModifier(pFrameworkChain->GetChainID());
        pChain->SetAnimationChain(pFrameworkChain);
        Animations().AddAnimationChain(pChain, Qo_String());
        EXPECT_TRUE(Animations().RenameID(pFrameworkChain->GetChainID(), Utf8Text(pcName)));
        return pChain;
    }
    qev::AnimationIDManager& Animations() { return *Workspace().GetAnimationIDM(); }
    void Send(CGUIEvent* pEvent)
    {
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(pEvent);
        // Takes over the event, so callers pass a new one and must not touch it afterwards.
        delete pEvent;
    }
    void Press(int iX, int iY)
    {
        // Puts the press long after the one before, so that two presses in a row are not taken for
        // a double click, which would start a rename.
        m_pEditor->Clock().Advance(2000);
        m_pGui->UpdateGeometryRecursive();
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, iX, iY, true, false));
    }
    void MoveTo(int iX, int iY) { Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, iX, iY, true, false)); }
    void Release(int iX, int iY) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, iX, iY, false, false)); }
    static std::string Text(const CGUIBaseTextField* pField) { return ToUtf8(pField->GetLabel()->GetText()); }
};

TEST_F(AnimationListViewTest, RowsStackAtLeastTheMinimumHighAndADragStartsBeyondFivePixels)
{
    qev::AnimationListView* pList = ListOfThree();
    pList->AddRow(new NumberedRow(3, 2.0f));
    pList->Relayout();
    EXPECT_FLOAT_EQ(pList->GetRows()[3]->GetYPos(), 60.0f);
    // The minimum row height of the animation lists is 5.
    EXPECT_FLOAT_EQ(pList->GetRows()[3]->GetHeight(), 5.0f);
    // Three rows of 20 and one of 5 make 65.
    EXPECT_FLOAT_EQ(pList->GetRowsContainer()->GetHeight(), 65.0f);

    // A press at y 30 falls on row 1, which spans 20 to 40. The moves of the two DoDrag calls add
    // up, 5 and then 0.1, and just the sum beyond 5 lifts the row into the drag layer.
    pList->DoButtonDown(10.0f, 30.0f);
    pList->DoDrag(0.0f, 5.0f, 10.0f, 30.0f);
    EXPECT_TRUE(pList->GetDraggedRows().empty()) << "exactly 5 pixels";
    pList->DoDrag(0.0f, 0.1f, 10.0f, 30.0f);
    ASSERT_EQ(pList->GetDraggedRows().size(), 1u) << "5.1 pixels";
    EXPECT_EQ(pList->GetAnchorRow(), pList->GetRows()[1]);
    EXPECT_EQ(pList->GetAnchorRow()->GetParent(), pList->GetDragLayer());
    // The row's centre has moved from 30 to 35.1, which is nearest to the gap at 40. That is the
    // row's own lower gap, so it returns to the container as row 1.
    pList->DoDragEnd(10.0f, 30.0f);
    EXPECT_EQ(pList->GetAnchorRow(), nullptr);
    EXPECT_EQ(pList->GetRows()[1]->GetParent(), pList->GetRowsContainer());
}

TEST_F(AnimationListViewTest, TheDropGapIsTheNearestToTheAnchorsCentreATieGoingToTheEarlierGap)
{
    qev::AnimationListView* pList = ListOfThree();
    pList->BeginDrag(0, {0});
    struct Case
    {
        float fCentre;
        unsigned uiGap;
        float fMarkerHeight;
    };
    // Gap 2 lies at 40, gap 1 at 20; a marker at the anchor's own gaps is
    // as high as the anchor.
    for (const Case& c : {Case{31.0f, 2, 2.0f}, Case{30.0f, 1, 20.0f}, Case{4.0f, 0, 20.0f}, Case{58.0f, 3, 2.0f}})
    {
        // The list expects the top of the dragged row, which is 20 high, so 10 is taken off the
        // centre. A centre of 31 is 11 from the gap at 20 and 9 from the one at 40, giving gap 2;
        // a centre of 30 is 10 from both, and the earlier gap 1 wins.
        pList->MoveDraggedRows(c.fCentre - 10.0f);
        EXPECT_EQ(pList->DropGap(), c.uiGap) << c.fCentre;
        pList->ShowDropMarker(pList->DropGap());
        EXPECT_EQ(pList->GetDropMarker()->GetAlpha(), 255) << c.fCentre;
        EXPECT_FLOAT_EQ(pList->GetDropMarker()->GetHeight(), c.fMarkerHeight) << c.fCentre;
    }
    // The last case left the row at gap 3, behind all the others, so the drop puts row 0 at the
    // end. Another last case would change the expected order.
    pList->EndDrag();
    EXPECT_EQ(Order(*pList), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(pList->GetDropMarker()->GetAlpha(), 0);
}

TEST_F(AnimationListViewTest, DraggingARowWithThePointerMovesItOrAllSelectedRowsToTheGap)
{
    struct Case
    {
        const char* pcName;
        std::vector<int> selected;
        int iPressY;
        int iDropY;
        std::vector<int> expected;
    };
    // In the first case row 2 is pressed while row 0 is selected, so row 2 moves alone: its centre
    // goes from 50 to 3, nearest to gap 0. In the second, the pressed row 0 is one of the selected
    // rows and takes row 2 along; its centre goes from 10 to 62, nearest to gap 3. In the third
    // the pointer moves just 2 pixels, too few to start a drag.
    const Case cases[] = {
        {"unselected row to the top", {0}, 50, 3, {2, 0, 1}},
        {"selected rows move together", {0, 2}, 10, 62, {1, 0, 2}},
        {"onto its own gap", {}, 30, 32, {0, 1, 2}},
    };
    for (const Case& c : cases)
    {
        qev::AnimationListView* pList = ListOfThree();
        for (int i : c.selected)
            pList->GetRows()[static_cast<unsigned>(i)]->SetSelected(true);
        Press(100, c.iPressY);
        // Moves pixel by pixel, as a hand would, and stops one short of the target; the move after
        // the loop reaches it before the button is let go.
        for (int y = c.iPressY; y != c.iDropY; y += (c.iDropY > c.iPressY ? 1 : -1))
            MoveTo(100, y);
        MoveTo(100, c.iDropY);
        Release(100, c.iDropY);
        EXPECT_EQ(Order(*pList), c.expected) << c.pcName;
        EXPECT_TRUE(pList->GetDraggedRows().empty()) << c.pcName;
        // The next case puts its list in the same place, so this one has to go first.
        delete pList;
    }
}

TEST_F(AnimationListViewTest, AChainRowClickedSelectsItAloneAndEmptySpaceInTheControlPaneReportsNothing)
{
    auto* pChains = new qev::AnimationChainControlPane(m_pArea, 0.0f, 0.0f, 300.0f, 200.0f, 0);
    PaneLog log;
    pChains->AddObserver(static_cast<qev::AnimationChainControlPaneObserver*>(&log));
    for (const char* pcName : {"ANI_A", "ANI_B"})
        pChains->AddRow(new qev::AnimationChainControl(nullptr, NewChain(pcName), nullptr, 0.0f, 0.0f, 300.0f, 50.0f, 0));
    pChains->Relayout();
    // Chain rows are 28 high; the container leaves room for the scroll bar.
    EXPECT_FLOAT_EQ(pChains->GetRows()[1]->GetYPos(), 28.0f);
    // The pane is 300 wide, of which 18 are left free.
    EXPECT_FLOAT_EQ(pChains->GetRowsContainer()->GetWidth(), 282.0f);
    pChains->GetRows()[0]->SetSelected(true);
    // Row 1 spans 28 to 56, so y 40 hits it, and the selection set by hand on row 0 has to give
    // way.
    Click(100, 40);
    EXPECT_FALSE(pChains->GetRows()[0]->IsSelected());
    EXPECT_TRUE(pChains->GetRows()[1]->IsSelected());
    EXPECT_EQ(log.clicked, (std::vector<qev::AnimationListViewRow*>{pChains->GetRows()[1]}));
    auto* pRow = static_cast<qev::AnimationChainControl*>(pChains->GetRows()[1]);
    EXPECT_EQ(pRow->GetRepeatIcon()->GetImage(), ControlHelpers::RegisteredImage(749));
    pRow->Deselect();
    EXPECT_EQ(pRow->GetRepeatIcon()->GetImage(), ControlHelpers::RegisteredImage(747));
    EXPECT_EQ(pChains->IndexOfRowFor(pRow->GetChainModifier()), 1u);
    // The play icon marks the active chain and does not depend on the selection: the row has just
    // been deselected and still shows it.
    pChains->MarkActiveChain(pRow->GetChainModifier());
    EXPECT_FALSE(pRow->GetPlayIcon()->IsInvisible());
    EXPECT_TRUE(static_cast<qev::AnimationChainControl*>(pChains->GetRows()[0])->GetPlayIcon()->IsInvisible());
    // Frees the corner at 0/0 for the second pane, and does so while the observer still exists.
    delete pChains;

    auto* pControls = new qev::AnimationControlPane(m_pArea, 0.0f, 0.0f, 300.0f, 200.0f, 0);
    PaneLog paneLog;
    pControls->AddObserver(static_cast<qev::AnimationControlPaneObserver*>(&paneLog));
    qev::AnimationModifier modifier(nullptr);
    pControls->AddRow(new qev::AnimationControl(&modifier, nullptr, 0.0f, 0.0f, 300.0f, 50.0f, 0));
    pControls->Relayout();
    Click(100, 150);
    EXPECT_TRUE(paneLog.clicked.empty());
    // The row has no linked timeline row and so asks for no height; the list still gives it the
    // minimum of 5. A click at y 2 therefore hits it, while the one at 150 fell below it.
    Click(100, 2);
    EXPECT_EQ(paneLog.clicked.size(), 1u);
    // The row refers to the modifier on the stack, so the pane is deleted before the modifier goes
    // out of scope.
    delete pControls;
}

TEST_F(AnimationListViewTest, AChainRowShowsARenameOnlyWhenTheAnimationIDManagerReportsIt)
{
    qev::AnimationChainModifier* pChain = NewChain("ANI_INTRO");
    qev::AnimationChainControl row(nullptr, pChain, m_pArea, 0.0f, 0.0f, 300.0f, 28.0f, 0);
    EXPECT_EQ(Text(row.GetNameField()), "ANI_INTRO");
    struct Case
    {
        qev::IDManagerKind_t kind;
        qev::IDManagerChange_t change;
        std::string expected;
    };
    for (const Case& c : {Case{qev::KIND_ANIMATION, qev::CHANGE_ID_REMOVED, "STALE"},
                          Case{qev::KIND_OBJECT, qev::CHANGE_ID_MODIFIED, "STALE"},
                          Case{qev::KIND_ANIMATION, qev::CHANGE_ID_MODIFIED, "ANI_INTRO"}})
    {
        // Written straight into the label, so the text stays STALE unless the row reads the name
        // again. The cases have a wrong change, then a wrong kind, then both right, and just the
        // last refreshes the row.
        row.GetNameField()->GetLabel()->SetText(Qo_String("STALE"));
        row.OnIDManagerChanged(c.kind, c.change);
        EXPECT_EQ(Text(row.GetNameField()), c.expected) << c.kind << "/" << c.change;
    }
    // The repeat icon follows the chain's flag.
    EXPECT_TRUE(row.GetRepeatIcon()->IsInvisible());
    pChain->GetAnimationChain()->SetCyclic(true);
    // The flag sits in the framework chain, so the modifier has to announce the change before the
    // row's icon follows it.
    pChain->NotifyChainChanged();
    EXPECT_FALSE(row.GetRepeatIcon()->IsInvisible());
    pChain->GetAnimationChain()->SetCyclic(false);
    pChain->NotifyChainChanged();
    EXPECT_TRUE(row.GetRepeatIcon()->IsInvisible());
}

TEST_F(AnimationListViewTest, ADoubleClickRenamesAChainInPlaceThroughTheQueuedCommand)
{
    // Exists so that its name is taken when the other chain tries to use it.
    NewChain("ANI_OTHER");
    qev::AnimationChainModifier* pChain = NewChain("ANI_INTRO");
    // The editor's animation view carries the rename out.
    auto* pView = dynamic_cast<qev::AnimationView*>(Find(qev::AnimationView::VIEW_ID));
    ASSERT_NE(pView, nullptr);
    auto* pRow = new qev::AnimationChainControl(pView, pChain, m_pArea, 0.0f, 0.0f, 300.0f, 28.0f, 0);
    m_pGui->UpdateGeometryRecursive();
    // A button-down on a row that is not editing counts as handled.
    EXPECT_TRUE(pRow->DoButtonDown(100.0f, 10.0f));
    struct Case
    {
        const char* pcTyped;
        std::string expected;
    };
    // An empty or unchanged text makes no command; the name of another
    // chain is refused by the ID manager.
    for (const Case& c : {Case{"", "ANI_INTRO"}, Case{"ANI_INTRO", "ANI_INTRO"}, Case{"ANI_OTHER", "ANI_INTRO"},
                          Case{"ANI_OUTRO", "ANI_OUTRO"}})
    {
        pRow->DoDoubleClick(100.0f, 10.0f);
        ASSERT_TRUE(pRow->IsEditing()) << c.pcTyped;
        EXPECT_EQ(ToUtf8(pRow->GetNameInput()->GetText()), ToUtf8(pRow->GetNameField()->GetLabel()->GetText()));
        // The typed text reaches a chain row as the value of the notification. Either way the edit
        // ends here, so each case opens it again by a double click.
        pRow->OnNotification(CGUIValue(c.pcTyped), pRow->GetNameInput(), 0, 0);
        EXPECT_FALSE(pRow->IsEditing()) << c.pcTyped;
        // Ending the edit only queues the rename. The row's label can be checked once the queue
        // has run, the view has renamed the ID and the manager has reported it.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
        EXPECT_EQ(Text(pRow->GetNameField()), c.expected) << c.pcTyped;
    }
    delete pRow;
}

TEST_F(AnimationListViewTest, AnAnimationRowIsAsWideAsItsWiderTextAndRenamesInPlace)
{
    // The object the animation animates has a name of 100 pixels.
    Workspace().GetObjectIDM()->AddID(5, Utf8Text(std::string(50, 'O')), true);
    auto* pMove = new CGUIAnimationMove(nullptr, 1, 0, 0.0f, 0.0f, 10.0f, 0.0f, 100, false, 10);
    pMove->SetAnimatedObjectID(5);
    struct Case
    {
        std::size_t uiNameLength;
        float fWidth;
    };
    // Fifty letters take 100 pixels, so each takes 2. A name of 150 letters needs 300, and the row
    // becomes 308 wide. A name of 75 letters would need just 158 by the same sum, and the row
    // stays at 190.
    for (const Case& c : {Case{75, 190.0f}, Case{150, 308.0f}})
    {
        qev::AnimationModifier modifier(nullptr);
        modifier.SetAnimationID(pMove->GetAnimationID());
        modifier.SetName(Utf8Text(std::string(c.uiNameLength, 'n')));
        // Declared after the modifier it points to, so it is destroyed first.
        qev::AnimationControl row(&modifier, m_pArea, 0.0f, 0.0f, 200.0f, 50.0f, 0);
        EXPECT_FLOAT_EQ(row.GetWidth(), c.fWidth) << c.uiNameLength;
        EXPECT_EQ(Text(row.GetObjectText()), std::string(50, 'O'));
    }

    qev::AnimationModifier modifier(nullptr);
    modifier.SetName(Qo_String("Move"));
    auto* pRow = new qev::AnimationControl(&modifier, m_pArea, 0.0f, 0.0f, 200.0f, 50.0f, 0);
    // Without a linked row it keeps its place and asks for no height.
    pRow->SetYPos(30.0f);
    EXPECT_FLOAT_EQ(pRow->GetYPos(), 0.0f);
    EXPECT_FLOAT_EQ(pRow->GetPreferredHeight(), 0.0f);
    m_pGui->UpdateGeometryRecursive();
    pRow->DoDoubleClick(20.0f, 10.0f);
    ASSERT_TRUE(pRow->IsEditing());
    EXPECT_FLOAT_EQ(pRow->GetNameInput()->GetXPos(), 4.0f);
    EXPECT_FLOAT_EQ(pRow->GetNameInput()->GetWidth(), 190.0f);
    for (const char* pcTyped : {"", "Move"})
    {
        pRow->OnNotification(CGUIValue(""), pRow->GetNameInput(), 0, 0);
        pRow->GetNameInput()->SetText(Utf8Text(pcTyped));
        pRow->OnNotification(CGUIValue(""), pRow->GetNameInput(), 0, 0);
        EXPECT_EQ(ToUtf8(modifier.GetName()), "Move") << pcTyped;
    }
    pRow->DoDoubleClick(20.0f, 10.0f);
    // Unlike a chain row, this row takes the new name from the input's text and not from the
    // notification's value. The modifier is renamed at once, without running the command queue.
    pRow->GetNameInput()->SetText(Utf8Text(std::string(120, 'r')));
    pRow->OnNotification(CGUIValue(""), pRow->GetNameInput(), 0, 0);
    EXPECT_FALSE(pRow->IsEditing());
    EXPECT_EQ(modifier.GetName(), Utf8Text(std::string(120, 'r')));
    // The rename also fits the width to the new name: 120 letters of 2 pixels and 8 more make 248.
    EXPECT_FLOAT_EQ(pRow->GetWidth(), 248.0f);
    // The marks of a selected canvas object and of the selection.
    pRow->MarkAnimatedObjectSelected();
    EXPECT_FALSE(pRow->IsSelected());
    pRow->SetSelected(true);
    EXPECT_TRUE(pRow->IsSelected());
    pRow->Deselect();
    EXPECT_FALSE(pRow->IsSelected());
    delete pRow;
}

} // namespace animation_list_view_test
