/*
 * Drives the editor's animation view with simulated clicks, keys and cursor drags, and checks what
 * the user then sees: usable buttons, the sharing out of the width, the effect of copy, paste and
 * delete, and the canvas pane's mode while the time cursor is dragged. A test usually fills a
 * chain through ChainWithAnimations, makes it current with ClickChainRow so that its animations
 * get rows, then selects rows and sends keys. Key() only delivers the event, so a test that waits
 * for a message box must call RunCommands() afterwards. View(), Button() and Pane() look their
 * object up at each call and so find the current one after Reopen().
 */
#include "AnimationChainControl.h"
#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "AnimationListView.h"
#include "AnimationModifier.h"
#include "AnimationView.h"
#include "AnimationViewTestSupport.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIKeyboardEvent.h"
#include "EditorTexts.h"
#include "SelectionPane.h"
#include "ToolTip.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace animation_view_test
{

using AnimationViewTest = AnimationViewEditorTest;


TEST_F(AnimationViewTest, AtStartTheViewOffersANewChainOnlyAndHidesPause)
{
    qev::AnimationView& view = View();
    EXPECT_TRUE(Button(768)->IsInvisible());
    // Shown does not mean usable: 766 is visible here, yet the loop below expects it grayed out as
    // well.
    EXPECT_FALSE(Button(766)->IsInvisible());
    EXPECT_FALSE(Button(784)->IsGrayedOut());
    for (ObjectHandle_t id : {783, 785, 787, 776, 777, 786, 773, 774, 766, 767, 790, 791, 770, 769})
        EXPECT_TRUE(Button(id)->IsGrayedOut()) << id;
    EXPECT_FALSE(Button(775)->IsGrayedOut());
    EXPECT_TRUE(view.GetObjectComboBox()->IsGrayedOut());
    // The button bars read from the left: new, delete, copy, repeat; and
    // append, delete, copy, apply start, apply target, the combo box,
    // disconnect, connect, snapping.
    EXPECT_LT(Button(784)->GetXPos(), Button(783)->GetXPos());
    EXPECT_LT(Button(783)->GetXPos(), Button(785)->GetXPos());
    EXPECT_LT(Button(774)->GetXPos(), view.GetObjectComboBox()->GetXPos());
    // The combo box may end exactly where 771 begins; the half pixel keeps float rounding from
    // failing the check.
    EXPECT_LE(view.GetObjectComboBox()->GetXPos() + view.GetObjectComboBox()->GetWidth(), Button(771)->GetXPos() + 0.5f);
    EXPECT_LT(Button(771)->GetXPos(), Button(772)->GetXPos());
    EXPECT_LT(Button(772)->GetXPos(), Button(775)->GetXPos());
}

TEST_F(AnimationViewTest, TheSnappingAndZoomButtonsExplainThemselvesInTheirToolTips)
{
    View();
    struct Case
    {
        ObjectHandle_t button;
        qev::EditorTextID tip;
    };
    const Case cases[] = {
        {qev::AnimationView::SNAPPING_ID, qev::EditorTextID::ANIMATION_SNAPPING_TIP},
        {qev::AnimationView::ZOOM_IN_ID, qev::EditorTextID::ANIMATION_ZOOM_IN_TIP},
        {qev::AnimationView::ZOOM_OUT_ID, qev::EditorTextID::ANIMATION_ZOOM_OUT_TIP},
    };
    for (const Case& c : cases)
    {
        // Tips are registered under the button's ID, so the text can be read without hovering over
        // the button.
        const std::string tip = ToUtf8(qev::ToolTip::GetRegisteredToolTipText(c.button));
        // Checked apart from the comparison below, which would also pass if the registered tip and
        // the editor text were both empty.
        EXPECT_FALSE(tip.empty()) << c.button;
        EXPECT_EQ(tip, ToUtf8(qev::EditorText(c.tip))) << c.button;
    }
}

TEST_F(AnimationViewTest, ResizingKeepsTheChainSideAndTheControlColumnWide)
{
    qev::AnimationView& view = View();
    for (float fWidth : {1200.0f, 900.0f})
    {
        view.SetWidth(fWidth);
        m_pGui->UpdateGeometryRecursive();
        EXPECT_FLOAT_EQ(view.GetChainControlPane()->GetParent()->GetWidth(), 300.0f) << fWidth;
        EXPECT_FLOAT_EQ(view.GetAnimationControlPane()->GetWidth(), 200.0f) << fWidth;
        // The two side columns keep 300 and 200 pixels, and the timeline takes the rest: 700 at a
        // width of 1200, 400 at 900.
        EXPECT_FLOAT_EQ(view.GetTimelineList()->GetWidth(), fWidth - 500.0f) << fWidth;
        // The combo box stays between apply target values and disconnect.
        const CGUIComboBox* pCombo = view.GetObjectComboBox();
        EXPECT_LE(pCombo->GetXPos() + pCombo->GetWidth(), Button(771)->GetXPos() + 0.5f) << fWidth;
    }
}

TEST_F(AnimationViewTest, CopyThenPasteTwiceAppendsTwoCopiesOfEachCopiedAnimation)
{
    qev::AnimationChainModifier* pChain = ChainWithAnimations("ANI_INTRO", {{0, 100}, {100, 300}});
    qev::AnimationView& view = View();
    // The rows of the animations belong to the current chain, so the chain must be clicked before
    // ClickControlRow can find one.
    ClickChainRow(0);
    ASSERT_EQ(view.GetCurrentChain(), pChain);
    EXPECT_EQ(view.GetAnimationControlPane()->GetRows().size(), 2u);
    EXPECT_EQ(view.GetTimelineList()->GetRows().size(), 2u);
    ClickControlRow(1);
    ASSERT_EQ(view.GetAnimationSelection().Count(), 1u);
    Key(GK_COPY);
    Key(GK_PASTE);
    Key(GK_PASTE);
    // Two animations plus one copy for each of the two pastes; the second paste shows that pasting
    // does not empty the clipboard.
    ASSERT_EQ(pChain->GetNumberOfModifiers(), 4u);
    for (unsigned i : {2u, 3u})
    {
        EXPECT_EQ(pChain->GetModifier(i)->GetStartTime(), 100u) << i;
        EXPECT_EQ(pChain->GetModifier(i)->GetFinishTime(), 300u) << i;
        // A modifier refers to its framework animation by ID, as NewAnimation shows, so a copy
        // that kept the ID would share the original's animation.
        EXPECT_NE(pChain->GetModifier(i)->GetAnimationID(), pChain->GetModifier(1)->GetAnimationID()) << i;
    }
    EXPECT_EQ(view.GetAnimationControlPane()->GetRows().size(), 4u);
    EXPECT_EQ(view.GetTimelineList()->GetRows().size(), 4u);
    EXPECT_TRUE(Workspace().GetStateManager()->IsModified());
}

TEST_F(AnimationViewTest, DeleteAsksForTheAnimationsOrElseTheSelectedChainsAndOtherwiseNothing)
{
    qev::AnimationChainModifier* pChain =
        ChainWithAnimations("ANI_INTRO", {{0, 100}, {100, 200}, {200, 300}, {300, 400}, {400, 500}, {500, 600}, {600, 700}});
    std::vector<std::string> asked;
    // Takes the place of the dialog: it records the question and returns 0, which deletes nothing,
    // so one chain serves all the cases.
    qev::MessageBoxCmd::SetPresenter([&asked](const qev::MessageBoxCmd& box) {
        asked.push_back(ToUtf8(box.GetMessage()));
        return 0;
    });
    // The chain is listed by now but nothing is selected, so the key must not raise a question.
    Key(GK_DELETE);
    RunCommands();
    EXPECT_TRUE(asked.empty());
    // Reads the name when called, so the expected question is built from the chain as it is at
    // that moment.
    const auto name = [&](unsigned i) { return "'" + ToUtf8(pChain->GetModifier(i)->GetName()) + "'"; };
    // The question names what the answer deletes.
    struct Case
    {
        const char* what;
        std::function<void()> select;
        std::function<std::string()> question;
    };
    // The order matters: the first case makes the chain current, and the later ones need the
    // animation rows this brings.
    const Case cases[] = {
        {"the chain's row",
         [&] { ClickChainRow(0); },
         [&] { return std::string("Do you really want to delete the animation chain 'ANI_INTRO' with its animations?"); }},
        {"one animation",
         [&] { ClickControlRow(0); },
         [&] { return "Do you really want to delete the animation " + name(0) + " from 'ANI_INTRO'?"; }},
        {"two animations",
         [&] {
             // A plain click starts the selection afresh, and the click with control then adds to
             // it, which leaves rows 0 and 2.
             ClickControlRow(0);
             ClickControlRow(2, CGUIEvent::MOD_CONTROL);
         },
         [&] {
             return "Do you really want to delete these 2 animations from 'ANI_INTRO': " + name(0) + ", " + name(2) +
                    "?";
         }},
        {"all seven animations",
         [&] {
             ClickControlRow(0);
             for (unsigned i = 1; i < 5; ++i)
                 ClickControlRow(i, CGUIEvent::MOD_CONTROL);
             // The last rows lie below the test's small screen.
             for (unsigned i = 5; i < 7; ++i)
                 View().GetAnimationSelection().Add(pChain->GetModifier(i));
         },
         [&] {
             // At most five names are spelled out here and the rest are counted: 7 - 5 = 2.
             return "Do you really want to delete these 7 animations from 'ANI_INTRO': " + name(0) + ", " + name(1) +
                    ", " + name(2) + ", " + name(3) + ", " + name(4) + " and 2 more?";
         }},
    };
    for (const Case& c : cases)
    {
        asked.clear();
        c.select();
        Key(GK_DELETE);
        RunCommands();
        EXPECT_EQ(asked, std::vector<std::string>{c.question()}) << c.what;
    }
    // Nothing was answered with the delete button.
    EXPECT_EQ(pChain->GetNumberOfModifiers(), 7u);
    // The presenter holds a reference to the local list, so it is taken out before the list goes
    // out of scope.
    qev::MessageBoxCmd::ResetPresenter();
}

TEST_F(AnimationViewTest, AReopenedProjectShowsItsChainsOnceAndCursorDragsReachTheView)
{
    ChainWithAnimations("ANI_INTRO", {{0, 100}});
    ASSERT_EQ(View().GetChainControlPane()->GetRows().size(), 1u);
    Reopen();
    // Fetched only after Reopen(), so that the checks look at the view as the reopened project
    // left it.
    qev::AnimationView& view = View();
    ASSERT_EQ(view.GetChainControlPane()->GetRows().size(), 1u);
    auto* pRow = static_cast<qev::AnimationChainControl*>(view.GetChainControlPane()->GetRows()[0]);
    EXPECT_EQ(ToUtf8(pRow->GetNameField()->GetLabel()->GetText()), "ANI_INTRO");
    ASSERT_NE(Pane(), nullptr);
    // Called on the view directly: the start of a drag puts the pane in mode 1 and the end puts it
    // back to 0.
    view.OnCursorDragStarted();
    EXPECT_EQ(Pane()->GetMode(), 1);
    view.OnCursorDragFinished();
    EXPECT_EQ(Pane()->GetMode(), 0);
    // Through the navigation, as a drag of the cursor's head reports it.
    view.GetNavigation()->DoDecrease();
    EXPECT_EQ(Pane()->GetMode(), 0);

    // The view outlives the project: closing must empty its rows and drop the current chain, and
    // its navigation must still accept calls.
    Workspace().Close(false);
    EXPECT_TRUE(view.GetChainControlPane()->GetRows().empty());
    EXPECT_EQ(view.GetCurrentChain(), nullptr);
    Pane()->SetMode(0);
    view.GetNavigation()->DoIncrease();
    EXPECT_EQ(Pane()->GetMode(), 0);
}

TEST_F(AnimationViewTest, ADraggedCursorHeadSetsTheCanvasPaneModeWhileAProjectIsOpen)
{
    struct Case
    {
        const char* pcName;
        bool bReopen;
        bool bClose;
        std::vector<int> expected;
    };
    // Each case inherits the project from the one before, so the case that closes it has to come
    // last.
    for (const Case& c : {Case{"open", false, false, {1, 0}}, Case{"reopened", true, false, {1, 0}},
                          Case{"no project", false, true, {7, 7}}})
    {
        if (c.bReopen)
            Reopen();
        if (c.bClose)
            Workspace().Close(false);
        // 7 is a mark that the drag itself does not set. With a project open it gives way to 1 and
        // then 0; without one it is still there both times.
        Pane()->SetMode(7);
        std::vector<int> modes;
        // The callback runs between the drag and the release, so the first entry is the mode
        // during the drag and the second the mode after it.
        DragCursorHead([this, &modes] { modes.push_back(Pane()->GetMode()); });
        modes.push_back(Pane()->GetMode());
        EXPECT_EQ(modes, c.expected) << c.pcName;
    }
}

} // namespace animation_view_test
