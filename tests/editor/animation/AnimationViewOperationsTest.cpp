/*
 * Drives the animation view as a user would, by pressing its buttons and clicking its rows, and
 * then compares the chains of the project with what the view shows. Rows have to be clicked first,
 * because the buttons act on the chain and animation chosen there. Playing and recording advance
 * only through explicit DoAnimate calls, which makes the times exact. Two tests cover when the
 * list of object names is filled, and the last one saves and reopens the project to see which
 * edits were kept.
 */
#include "AnimationChainControl.h"
#include "AnimationViewTestSupport.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "ObjectIDManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace animation_view_operations_test
{

class AnimationViewOperationsTest : public AnimationViewEditorTest
{
protected:
    // The name is looked up by the chain's ID at each call, so a rename shows without fetching the
    // chain again.
    std::string NameOf(const qev::AnimationChainModifier* pChain)
    {
        return ToUtf8(Animations().GetIDName(pChain->GetAnimationChain()->GetChainID()));
    }
    // Returns the five images in the order GetImages delivers them, so a test can compare the
    // whole look of a button at once.
    std::vector<ImageResource_t> ImagesOf(ObjectHandle_t id)
    {
        ImageResource_t images[5] = {};
        Button(id)->GetImages(images[0], images[1], images[2], images[3], images[4]);
        std::vector<ImageResource_t> result;
        for (ImageResource_t image : images)
            result.push_back(image);
        return result;
    }
    // The label reports four colours; the first stands for the text here, and the other three are
    // not checked.
    Qo_UInt32 TimeTextColor()
    {
        Qo_UInt32 colors[4] = {};
        View().GetTimeText()->GetLabel()->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
        return colors[0];
    }
    qev::TimelineCursor& Cursor() { return *View().GetNavigation()->GetCursor(); }
    unsigned Time() { return View().GetNavigation()->GetTime(); }
    // An object on the canvas of a new dialog, selected there alone.
    CGUIObject* SelectCanvasObject()
    {
        // The dialog has to be shown before the object is created, since the object takes the
        // pane's dialog parent as its own parent.
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Qo_String("Main"));
        auto* pObject = new CGUIObject(Pane()->GetDialogParent(), 10.0f, 10.0f, 20.0f, 20.0f, 42);
        Pane()->SetSingleSelection(pObject);
        // The selection is set first, so observers told here already find the new object in it.
        Pane()->NotifyObservers();
        return pObject;
    }
};

// A new chain is called "ANI_" plus its ID; a copy takes the full name of its source plus "_" and
// the copy's own ID.
TEST_F(AnimationViewOperationsTest, ANewChainIsNamedByItsIDAndACopyOfAChainByItsNameAndTheCopysID)
{
    Press(qev::AnimationView::NEW_CHAIN_ID);
    ASSERT_EQ(Animations().GetNumberOfChains(), 1u);
    qev::AnimationChainModifier* pChain = Animations().GetSortedChains()[0];
    EXPECT_EQ(NameOf(pChain), "ANI_" + std::to_string(pChain->GetAnimationChain()->GetChainID()));
    // The new chain is the one shown, ready for its animations.
    EXPECT_EQ(View().GetCurrentChain(), pChain);
    ASSERT_EQ(View().GetChainControlPane()->GetRows().size(), 1u);

    // The new name looks like a generated one on purpose: a copy must extend it to "ANI_3_" plus
    // an ID and not treat the 3 as an ID to replace.
    ASSERT_TRUE(Animations().RenameID(pChain->GetAnimationChain()->GetChainID(), Qo_String("ANI_3")));
    ClickChainRow(0);
    Press(qev::AnimationView::APPEND_ANIMATION_ID);
    ASSERT_EQ(pChain->GetNumberOfModifiers(), 1u);
    EXPECT_EQ(ToUtf8(pChain->GetModifier(0)->GetName()), "New Animation");
    EXPECT_EQ(View().GetAnimationControlPane()->GetRows().size(), 1u);
    // Both presses copy the original, so neither copy has a name built from the other, which would
    // carry two added IDs.
    for (int i = 0; i < 2; ++i)
        Press(qev::AnimationView::COPY_CHAIN_ID);
    ASSERT_EQ(Animations().GetNumberOfChains(), 3u);
    EXPECT_EQ(View().GetChainControlPane()->GetRows().size(), 3u);
    EXPECT_EQ(View().GetChainCopyCount(), 0u);
    for (unsigned i : {1u, 2u})
    {
        const qev::AnimationChainModifier* pCopy = Animations().GetSortedChains()[i];
        EXPECT_EQ(NameOf(pCopy), "ANI_3_" + std::to_string(pCopy->GetAnimationChain()->GetChainID())) << i;
        ASSERT_EQ(pCopy->GetNumberOfModifiers(), 1u) << i;
        // The copy must have an animation of its own; with a shared ID, editing the copy would
        // change the original chain too.
        EXPECT_NE(pCopy->GetModifier(0)->GetAnimationID(), pChain->GetModifier(0)->GetAnimationID()) << i;
    }
}

// The chain lasts 100 ms and each step advances the time a little, so the end is noticed only on
// the first step beyond it.
TEST_F(AnimationViewOperationsTest, PlayingPausesJustPastTheEndOrStartsAgainForARepeatingChain)
{
    qev::AnimationChainModifier* pChain = ChainWithAnimations("ANI_INTRO", {{0, 100}});
    ClickChainRow(0);
    struct Case
    {
        bool bRepeat;
        const char* pcName;
    };
    // The order matters for the last check of the test: the repeating case runs second and ends
    // with the stop button, which leaves the time at 0, whereas the first case leaves it just past
    // 100.
    for (const Case& c : {Case{false, "once"}, Case{true, "repeating"}})
    {
        pChain->GetAnimationChain()->SetCyclic(c.bRepeat);
        Press(qev::AnimationView::PLAY_ID);
        ASSERT_TRUE(View().IsPlaying()) << c.pcName;
        EXPECT_EQ(Cursor().GetHeadImage(), 709) << c.pcName;
        EXPECT_FALSE(Button(qev::AnimationView::PAUSE_ID)->IsInvisible()) << c.pcName;
        EXPECT_TRUE(Button(qev::AnimationView::PLAY_ID)->IsInvisible()) << c.pcName;
        EXPECT_EQ(Pane()->GetMode(), 1) << c.pcName;
        unsigned uiLast = 0;
        bool bRestarted = false;
        // The limit of 30 steps keeps a chain that neither pauses nor restarts from looping
        // forever. A restart is recognised by the time falling below its value before the step
        // while playing goes on.
        for (int i = 0; i < 30 && View().IsPlaying() && !bRestarted; ++i)
        {
            uiLast = Time();
            View().DoAnimate(1.0f);
            bRestarted = View().IsPlaying() && Time() < uiLast;
        }
        if (c.bRepeat)
        {
            EXPECT_TRUE(bRestarted) << c.pcName;
            EXPECT_EQ(Time(), 0u) << c.pcName;
            // The last time before the restart lies beyond 100, so the chain was played to its end
            // and not cut short.
            EXPECT_GT(uiLast, 100u) << c.pcName;
            Press(qev::AnimationView::STOP_ID);
        }
        else
        {
            EXPECT_FALSE(View().IsPlaying()) << c.pcName;
            // Five steps of the same size make 50 ms in the recording test, so one step is 10 ms
            // and the pause may come at 110 at the latest.
            EXPECT_GT(Time(), 100u) << c.pcName;
            EXPECT_LE(Time(), 110u) << c.pcName;
            EXPECT_EQ(Cursor().GetHeadImage(), 705) << c.pcName;
            EXPECT_EQ(Pane()->GetMode(), 0) << c.pcName;
        }
        EXPECT_FALSE(View().IsPlaying()) << c.pcName;
    }
    EXPECT_EQ(Time(), 0u);
}

TEST_F(AnimationViewOperationsTest, RecordingMarksTheCursorAndThePauseRestoresTheEditingLook)
{
    ChainWithAnimations("ANI_INTRO", {{0, 100}});
    ClickChainRow(0);
    SelectCanvasObject();
    // Recording needs a shown chain and a selected canvas object; the check stops the test here if
    // the button cannot be pressed at all.
    ASSERT_FALSE(Button(qev::AnimationView::RECORD_ID)->IsGrayedOut());
    Press(qev::AnimationView::RECORD_ID);
    ASSERT_TRUE(View().IsPlaying());
    EXPECT_TRUE(View().GetRecorder().IsRecording());
    EXPECT_EQ(Cursor().GetHeadImage(), 708);
    EXPECT_EQ(Cursor().GetLine()->GetFillColor(), 0x66FF3D3Du);
    EXPECT_EQ(TimeTextColor(), 0xFFFF3D3Du);
    // While recording, all five images are the same, so the button looks alike in every state.
    // After the pause the separate images are back, with the first and last equal.
    EXPECT_EQ(ImagesOf(qev::AnimationView::RECORD_ID), std::vector<ImageResource_t>(5, 723));
    EXPECT_EQ(Pane()->GetMode(), 2);
    for (int i = 0; i < 5; ++i)
        View().DoAnimate(1.0f);
    // Kept to compare after the pause, which must restore the look but leave the time where it
    // was, unlike the stop button.
    const unsigned uiTime = Time();
    EXPECT_EQ(uiTime, 50u);
    Press(qev::AnimationView::PAUSE_ID);
    EXPECT_FALSE(View().IsPlaying());
    EXPECT_FALSE(View().GetRecorder().IsRecording());
    EXPECT_EQ(Cursor().GetHeadImage(), 705);
    EXPECT_EQ(Cursor().GetLine()->GetFillColor(), 0x66FFFFFFu);
    EXPECT_EQ(TimeTextColor(), 0xFFFFFFFFu);
    EXPECT_EQ(ImagesOf(qev::AnimationView::RECORD_ID), (std::vector<ImageResource_t>{722, 724, 725, 726, 722}));
    EXPECT_EQ(Time(), uiTime);
    EXPECT_EQ(Pane()->GetMode(), 0);
}

TEST_F(AnimationViewOperationsTest, DeletingRunsOnlyAfterTheSecondButtonOfTheQuestion)
{
    qev::AnimationChainModifier* pChain = ChainWithAnimations("ANI_INTRO", {{0, 100}, {100, 200}});
    ChainWithAnimations("ANI_OUTRO", {{0, 50}});
    int iAnswer = 0;
    // The answer is captured by reference, so assigning iAnswer later changes what the next
    // question returns without setting a new presenter.
    qev::MessageBoxCmd::SetPresenter([&iAnswer](const qev::MessageBoxCmd&) { return iAnswer; });
    ClickChainRow(0);
    ClickControlRow(1);
    Press(qev::AnimationView::DELETE_ANIMATION_ID);
    EXPECT_EQ(pChain->GetNumberOfModifiers(), 2u) << "first button";
    iAnswer = 1;
    // The refused question left the row selected, so the button works again without another click.
    Press(qev::AnimationView::DELETE_ANIMATION_ID);
    ASSERT_EQ(pChain->GetNumberOfModifiers(), 1u);
    // The remaining animation finishes at 100, which proves that the clicked second one, 100 to
    // 200, was deleted.
    EXPECT_EQ(pChain->GetModifier(0)->GetFinishTime(), 100u);
    EXPECT_EQ(View().GetAnimationControlPane()->GetRows().size(), 1u);
    EXPECT_EQ(View().GetTimelineList()->GetRows().size(), 1u);

    // The answer is still 1, so the chain goes at once. No other chain takes its place as the
    // current one, and therefore the animation rows and the timeline are empty although ANI_OUTRO
    // remains.
    Press(qev::AnimationView::DELETE_CHAIN_ID);
    ASSERT_EQ(Animations().GetNumberOfChains(), 1u);
    EXPECT_EQ(NameOf(Animations().GetSortedChains()[0]), "ANI_OUTRO");
    EXPECT_EQ(View().GetCurrentChain(), nullptr);
    EXPECT_EQ(View().GetChainControlPane()->GetRows().size(), 1u);
    EXPECT_TRUE(View().GetAnimationControlPane()->GetRows().empty());
    EXPECT_TRUE(View().GetTimelineList()->GetRows().empty());
}

TEST_F(AnimationViewOperationsTest, IDsAddedOneByOneFillTheObjectListOnceWhenItIsOpenedOrRead)
{
    // The first ID fills the empty list at once.
    Workspace().GetObjectIDM()->AddObjectID(Qo_String("AID_FIRST"), true);
    // GetObjectComboBox itself brings the list up to date, so the pointer is kept and used
    // directly below; asking the view again would hide whether the list had waited.
    CGUIComboBox* pCombo = View().GetObjectComboBox();
    const Qo_UInt32 uiBefore = pCombo->GetNumberOfItems();
    ASSERT_GT(uiBefore, 1u);
    EXPECT_GE(pCombo->GetItemIndex(Qo_String("AID_FIRST")), 0);
    const Qo_String first = pCombo->GetItem(0)->GetLabel()->GetText();
    // Moves the selection away from the first item, so that the fall back to item 0 after the next
    // added ID can be seen.
    pCombo->SetSelection(1);
    struct Case
    {
        const char* pName;
        void (*open)(qev::AnimationView&, CGUIComboBox&);
    };
    // The first row opens the list through the kept pointer, the second only asks the view for it;
    // either has to be enough to fill it.
    const Case cases[] = {
        {"opened", [](qev::AnimationView&, CGUIComboBox& combo) { combo.Open(); }},
        {"read", [](qev::AnimationView& view, CGUIComboBox&) { view.GetObjectComboBox(); }},
    };
    Qo_UInt32 uiExpected = uiBefore;
    // Counts on across both cases so that no name repeats: the first adds 0 to 2, the second 3 to
    // 5.
    int iNext = 0;
    for (const Case& c : cases)
    {
        // An import or a paste adds its IDs one by one; the list, which lists every ID of the project, is not
        // filled again for each.
        for (int i = 0; i < 3; ++i, ++iNext)
            Workspace().GetObjectIDM()->AddObjectID(Qo_String(("AID_ADDED_" + std::to_string(iNext)).c_str()), true);
        uiExpected += 3;
        // Three IDs are known to the project but missing from the list, so it still has the count
        // from before this round. After the filling it has all three.
        EXPECT_EQ(pCombo->GetNumberOfItems(), uiExpected - 3) << c.pName;
        // The header shows at once what a filling leaves in it, the first item.
        EXPECT_EQ(pCombo->GetSelection(), 0) << c.pName;
        EXPECT_EQ(pCombo->GetHeaderString(), first) << c.pName;
        c.open(View(), *pCombo);
        EXPECT_EQ(pCombo->GetNumberOfItems(), uiExpected) << c.pName;
        EXPECT_GE(pCombo->GetItemIndex(Qo_String(("AID_ADDED_" + std::to_string(iNext - 1)).c_str())), 0)
            << c.pName;
        EXPECT_EQ(pCombo->GetHeaderString(), first) << c.pName;
    }
}

TEST_F(AnimationViewOperationsTest, TheFirstIDAfterAProjectClosedFillsTheObjectListAtOnce)
{
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    ids.AddObjectID(Qo_String("AID_OLD"), true);
    CGUIComboBox* pCombo = View().GetObjectComboBox();
    ASSERT_GE(pCombo->GetItemIndex(Qo_String("AID_OLD")), 0);
    // The old ID is removed before the project is closed, so the list still shows it until the
    // next filling replaces the items.
    ids.RemoveObjectID(Qo_String("AID_OLD"));
    View().OnProjectClosed();
    ids.AddObjectID(Qo_String("AID_NEW"), true);
    // Read without the view: the list holds the IDs of the project at once.
    std::vector<Qo_String> names;
    ids.GetIDNamesByID(names);
    EXPECT_EQ(pCombo->GetNumberOfItems(), names.size());
    EXPECT_LT(pCombo->GetItemIndex(Qo_String("AID_OLD")), 0);
    EXPECT_GE(pCombo->GetItemIndex(Qo_String("AID_NEW")), 0);
    ids.AddObjectID(Qo_String("AID_LATER"), true);
    // names was read before AID_LATER was added, so an equal count means that the list does not
    // contain that one yet.
    EXPECT_EQ(pCombo->GetNumberOfItems(), names.size()) << "the next one waits for a read again";
}

TEST_F(AnimationViewOperationsTest, TheChosenObjectIsConnectedAndTheProjectKeepsTheEditsOverASave)
{
    Workspace().GetObjectIDM()->AddID(42, Qo_String("BUTTON_OK"), true);
    qev::AnimationChainModifier* pChain = ChainWithAnimations("ANI_INTRO", {{0, 100}, {20, 300}});
    ClickChainRow(0);
    ClickControlRow(1);
    CGUIComboBox* pCombo = View().GetObjectComboBox();
    const int iItem = pCombo->GetItemIndex(Qo_String("BUTTON_OK"));
    // A missing name gives a negative index, which must not be passed on as a selection.
    ASSERT_GE(iItem, 0);
    // Choosing the object connects the selected animation to it.
    pCombo->SetSelection(iItem);
    ASSERT_NE(pChain->GetModifier(1)->GetAnimation(), nullptr);
    EXPECT_EQ(pChain->GetModifier(1)->GetAnimation()->GetAnimatedObjectID(), 42u);
    EXPECT_TRUE(Button(qev::AnimationView::CONNECT_ID)->IsGrayedOut());
    EXPECT_FALSE(Button(qev::AnimationView::DISCONNECT_ID)->IsGrayedOut());
    // A new object refills the list, which rebinds nothing.
    Workspace().GetObjectIDM()->AddID(43, Qo_String("LABEL"), true);
    // Filling the list changes its selected item in code, and that must not be taken for a choice
    // by the user; the animation stays with object 42.
    EXPECT_EQ(pChain->GetModifier(1)->GetAnimation()->GetAnimatedObjectID(), 42u);
    // Snapping on and off again shows the normal image.
    Press(qev::AnimationView::SNAPPING_ID);
    Press(qev::AnimationView::SNAPPING_ID);
    EXPECT_EQ(ImagesOf(qev::AnimationView::SNAPPING_ID)[0], 717);
    Press(qev::AnimationView::REPEAT_ID);
    EXPECT_TRUE(pChain->GetAnimationChain()->IsCyclic());

    Reopen();
    ASSERT_EQ(Animations().GetNumberOfChains(), 1u);
    // The chain is fetched again after reopening; pChain belongs to the project as it was before
    // and is not used from here on.
    const qev::AnimationChainModifier* pRead = Animations().GetSortedChains()[0];
    EXPECT_EQ(NameOf(pRead), "ANI_INTRO");
    ASSERT_EQ(pRead->GetNumberOfModifiers(), 2u);
    EXPECT_EQ(pRead->GetModifier(1)->GetStartTime(), 20u);
    EXPECT_EQ(pRead->GetModifier(1)->GetFinishTime(), 300u);
    EXPECT_TRUE(pRead->GetAnimationChain()->IsCyclic());
    ASSERT_EQ(View().GetChainControlPane()->GetRows().size(), 1u);
}

} // namespace animation_view_operations_test
