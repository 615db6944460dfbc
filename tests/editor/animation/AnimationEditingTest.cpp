// The animation editor in the editor's windows: an animation edited by hand
// in the attribute window, every edit a step of the undo history that Edit >
// Undo and Control+Z take back, the design values of the animated objects
// kept over a preview.

#include "AnimationEditingTestSupport.h"
#include "TimelineRuler.h"

#include <gtest/gtest.h>

namespace animation_editing_test
{

TEST_F(AnimationEditingTest, AnAnimationSelectedAloneIsEditedInTheAttributeWindowAndTheTimelineShowsIt)
{
    CGUIObject* pImage = PlaceImage();
    // A new chain is the current one: an animation can be added at once.
    Press(qev::AnimationView::NEW_CHAIN_ID);
    ASSERT_EQ(Animations().GetNumberOfChains(), 1u);
    EXPECT_EQ(View().GetCurrentChain(), Chain(0));
    ASSERT_FALSE(Button(qev::AnimationView::APPEND_ANIMATION_ID)->IsGrayedOut());
    Press(qev::AnimationView::APPEND_ANIMATION_ID);
    ASSERT_EQ(Chain(0)->GetNumberOfModifiers(), 1u);
    qev::AnimationModifier* pMove = Chain(0)->GetModifier(0);

    // Its row clicked: the attribute window shows the animation.
    ClickControlRow(0);
    ASSERT_EQ(Attributes().GetObject(), pMove);
    EXPECT_EQ(Value("TargetAttribute"), "None");
    EXPECT_EQ(Overlays(0), (std::vector<std::string>{"0.000000 None EASE_NONE 0.000000"}));

    struct Case
    {
        const char* tag;
        const char* typed;
        const char* shown;
    };
    const Case edits[] = {
        {"AnimatedObject", IMAGE_NAME, IMAGE_NAME},
        {"Duration", "1000", "1000"},
        {"TargetAttribute", "X-Position", "X-Position"},
        {"EasingType", "EASE_LINEAR", "EASE_LINEAR"},
        {"StartValue", "100", "100.000000"},
        {"TargetValue", "300", "300.000000"},
    };
    for (const Case& c : edits)
    {
        Type(c.tag, c.typed);
        EXPECT_EQ(Value(c.tag), c.shown) << c.tag;
        EXPECT_EQ(Attributes().GetObject(), pMove) << c.tag;
    }
    // The animation, its bar and its overlay show the edits.
    CGUIAnimation* pAnimation = pMove->GetAnimation();
    ASSERT_NE(pAnimation, nullptr);
    EXPECT_EQ(pAnimation->GetDuration(), 1000u);
    EXPECT_EQ(pAnimation->GetAnimatedObjectID(), IMAGE_ID);
    EXPECT_EQ(Span(pMove), "0-1000");
    EXPECT_EQ(Overlays(0), (std::vector<std::string>{"100.000000 X-Position EASE_LINEAR 300.000000"}));
    // A play shows them on the canvas; its stop gives the image its place back.
    PlayFor(500);
    EXPECT_NEAR(pImage->GetXPos(), 200.0f, 2.0f);
    Press(qev::AnimationView::STOP_ID);
    EXPECT_FLOAT_EQ(pImage->GetXPos(), 10.0f);

    // Another type: the new animation keeps timing and object.
    Type("AnimationClassID", "ANIMATION_MOVE");
    ASSERT_NE(pMove->GetAnimation(), nullptr);
    EXPECT_EQ(pMove->GetAnimation()->GetTagName(), Qo_String("GUIAnimationMove"));
    EXPECT_EQ(pMove->GetAnimation()->GetDuration(), 1000u);
    EXPECT_EQ(Span(pMove), "0-1000");

    // Two selected: nothing shown; the canvas's object shown again.
    Press(qev::AnimationView::APPEND_ANIMATION_ID);
    ClickControlRow(0);
    ClickControlRow(1, CGUIEvent::MOD_CONTROL);
    EXPECT_EQ(View().GetAnimationSelection().Count(), 2u);
    EXPECT_EQ(Attributes().GetObject(), nullptr);
    SelectOnCanvas(pImage);
    EXPECT_EQ(Attributes().GetObject(), pImage);
    ClickControlRow(1);
    EXPECT_EQ(Attributes().GetObject(), Chain(0)->GetModifier(1));
}

TEST_F(AnimationEditingTest, EveryEditIsOneStepThatEditUndoAndControlZTakeBackAndRedoGivesAgain)
{
    PlaceImage();
    ChainWithAnimations("ANI_INTRO", {{500, 1000}, {0, 200}});
    ChainWithAnimations("ANI_OUTRO", {{0, 50}});
    ClickChainRow(0);
    // Bars dragged snap to the ruler's ticks.
    Press(qev::AnimationView::SNAPPING_ID);
    // The project as it is now is where the history starts.
    Undo().ClearUndoList(true);
    Workspace().Save(Qo_String(), Qo_String());
    qev::MessageBoxCmd::SetPresenter([](const qev::MessageBoxCmd&) { return 1; });
    const auto chainRow = [this](unsigned uiIndex) {
        return dynamic_cast<qev::AnimationChainControl*>(View().GetChainControlPane()->GetRows().at(uiIndex));
    };
    // The row of the animation the user renames in place, as a double click
    // on its name opens it.
    const auto renameRow = [this](unsigned uiIndex, const char* pcName) {
        auto* pRow = dynamic_cast<qev::AnimationControl*>(View().GetAnimationControlPane()->GetRows().at(uiIndex));
        ASSERT_NE(pRow, nullptr);
        pRow->DoDoubleClick(20.0f, 10.0f);
        ASSERT_TRUE(pRow->IsEditing());
        pRow->GetNameInput()->SetText(Utf8Text(pcName));
        pRow->OnNotification(CGUIValue(""), pRow->GetNameInput(), 0, 0);
        RunCommands();
    };
    struct Case
    {
        const char* name;
        // The choices of chain and animations the edit needs, then the edit.
        std::function<void()> choose;
        std::function<void()> act;
        // Its row in the history.
        const char* row;
        // What the bar shows after the edit, where the case is about a bar.
        const char* span;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"a bar moved", none, [&] { DragBar(0, 3000); }, "Move 'New Animation' to 3000-3500 ms", "3000-3500"},
        {"a bar resized", none, [&] { DragBar(0, 4000, true); }, "Resize 'New Animation' to 3000-4000 ms",
         "3000-4000"},
        {"an animation renamed", none, [&] { renameRow(0, "Slide"); }, "Rename 'New Animation' to 'Slide'",
         nullptr},
        {"an attribute changed", [&] { ClickControlRow(1); }, [&] { Type("Duration", "800"); },
         "Edit 'New Animation': Duration", nullptr},
        {"the animated attribute changed", none, [&] { Type("TargetAttribute", "X-Position"); },
         "Edit 'New Animation': TargetAttribute", nullptr},
        {"an animation added", none, [&] { Press(qev::AnimationView::APPEND_ANIMATION_ID); },
         "Add Animation 'New Animation' to 'ANI_INTRO'", nullptr},
        {"a chain added", none, [&] { Press(qev::AnimationView::NEW_CHAIN_ID); }, "Add Animation Chain 'ANI_3'",
         nullptr},
        {"an animation deleted",
         [&] {
             ClickChainRow(0);
             ClickControlRow(2);
         },
         [&] { Press(qev::AnimationView::DELETE_ANIMATION_ID); }, "Delete Animation 'New Animation' from 'ANI_INTRO'",
         nullptr},
        {"two animations pasted",
         [&] {
             ClickControlRow(0);
             ClickControlRow(1, CGUIEvent::MOD_CONTROL);
         },
         [&] {
             Key(16, CGUIEvent::MOD_CONTROL);
             Key(17, CGUIEvent::MOD_CONTROL);
         },
         "Add 2 Animations to 'ANI_INTRO'", nullptr},
        {"a chain renamed", none,
         [&] {
             qev::AnimationChainControl* pRow = chainRow(1);
             pRow->OnNotification(CGUIValue(Qo_String("ANI_FINALE"), CGUIValue::STRING), pRow->GetNameInput(), 0, 0);
             RunCommands();
         },
         "Rename 'ANI_OUTRO' to 'ANI_FINALE'", nullptr},
        {"an animation connected",
         [&] {
             ClickChainRow(0);
             ClickControlRow(1);
         },
         [&] {
             CGUIComboBox* pCombo = View().GetObjectComboBox();
             pCombo->SetSelection(pCombo->GetItemIndex(Qo_String(IMAGE_NAME)));
         },
         "Connect 'New Animation' to 'IMAGE_LOGO'", nullptr},
        {"start values taken from the object", [&] { ClickControlRow(1); },
         [&] { Press(qev::AnimationView::APPLY_START_ID); }, "Take Start Values of 'New Animation'", nullptr},
        {"an animation disconnected", none, [&] { Press(qev::AnimationView::DISCONNECT_ID); },
         "Disconnect 'New Animation'", nullptr},
        {"a chain's repeat switched", none, [&] { Press(qev::AnimationView::REPEAT_ID); }, "Repeat 'ANI_INTRO'",
         nullptr},
        {"a chain deleted", [&] { ClickChainRow(2); }, [&] { Press(qev::AnimationView::DELETE_CHAIN_ID); },
         "Delete Animation Chain 'ANI_3'", nullptr},
    };
    bool bMenu = true;
    for (const Case& c : cases)
    {
        c.choose();
        const Qo_UInt32 uiSteps = Undo().GetStackSize();
        // Undone, the edit shows again the chain that was shown before it.
        const std::string before = State();
        c.act();
        ASSERT_FALSE(HasFatalFailure()) << c.name;
        const std::string after = State();
        ASSERT_NE(after, before) << c.name;
        ASSERT_EQ(Undo().GetStackSize(), uiSteps + 1) << c.name;
        EXPECT_EQ(UndoRow(uiSteps), c.row) << c.name;
        EXPECT_TRUE(Workspace().GetStateManager()->IsModified()) << c.name;
        if (c.span != nullptr)
        {
            EXPECT_EQ(Span(Chain(0)->GetModifier(0)), c.span) << c.name;
        }
        // Back through the menu and forward by the keys, then the other way.
        if (bMenu)
            ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID)) << c.name;
        else
            ControlKey(GK_Z);
        EXPECT_EQ(State(), before) << c.name << " undone";
        if (c.span != nullptr && std::string(c.span) == "3000-3500")
        {
            EXPECT_EQ(Span(Chain(0)->GetModifier(0)), "500-1000") << c.name << " undone";
        }
        if (bMenu)
            ControlKey(GK_Y);
        else
            ASSERT_TRUE(ChooseEditEntry(REDO_ENTRY_ID)) << c.name;
        EXPECT_EQ(State(), after) << c.name << " redone";
        EXPECT_EQ(Undo().GetStackSize(), uiSteps + 1) << c.name;
        bMenu = !bMenu;
    }
    // Back to the saved project step by step: unmodified again.
    while (Undo().GetUndoIndex() != 0)
        ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID));
    EXPECT_FALSE(Workspace().GetStateManager()->IsModified());
}

TEST_F(AnimationEditingTest, EachRenameOfAnAnimationIsAStepAndUndoOrRedoKeepsTheOtherNames)
{
    PlaceImage();
    ChainWithAnimations("ANI_INTRO", {{0, 500}, {0, 200}, {100, 300}});
    ClickChainRow(0);
    Press(qev::AnimationView::SNAPPING_ID);
    Undo().ClearUndoList(true);
    const auto names = [this] {
        std::string text;
        for (const qev::AnimationModifier* pAnimation : Chain(0)->GetModifiers())
            text += ToUtf8(pAnimation->GetName()) + "; ";
        for (const qev::AnimationListViewRow* pRow : View().GetAnimationControlPane()->GetRows())
        {
            if (const auto* pControl = dynamic_cast<const qev::AnimationControl*>(pRow))
                text += ToUtf8(pControl->GetNameText()->GetLabel()->GetText()) + "; ";
        }
        return text;
    };
    const auto rename = [this](unsigned uiIndex, const char* pcName) {
        auto* pRow = dynamic_cast<qev::AnimationControl*>(View().GetAnimationControlPane()->GetRows().at(uiIndex));
        ASSERT_NE(pRow, nullptr);
        pRow->DoDoubleClick(20.0f, 10.0f);
        pRow->GetNameInput()->SetText(Utf8Text(pcName));
        pRow->OnNotification(CGUIValue(""), pRow->GetNameInput(), 0, 0);
        RunCommands();
    };
    const std::string none = "New Animation; New Animation; New Animation; "
                             "New Animation; New Animation; New Animation; ";
    const std::string slide = "New Animation; Slide; New Animation; New Animation; Slide; New Animation; ";
    const std::string both = "New Animation; Slide; Fade; New Animation; Slide; Fade; ";
    DragBar(0, 1000);
    rename(1, "Slide");
    rename(2, "Fade");
    ASSERT_EQ(Undo().GetStackSize(), 3u);
    EXPECT_EQ(names(), both);
    EXPECT_EQ(UndoRow(2), "Rename 'New Animation' to 'Fade'");
    struct Case
    {
        const char* step;
        ObjectHandle_t entry;
        std::string names;
        const char* span;
    };
    const Case steps[] = {
        {"the second rename undone", UNDO_ENTRY_ID, slide, "1000-1500"},
        {"the first rename undone", UNDO_ENTRY_ID, none, "1000-1500"},
        {"the drag undone", UNDO_ENTRY_ID, none, "0-500"},
        {"the drag redone", REDO_ENTRY_ID, none, "1000-1500"},
        {"the first rename redone", REDO_ENTRY_ID, slide, "1000-1500"},
        {"the second rename redone", REDO_ENTRY_ID, both, "1000-1500"},
    };
    for (const Case& c : steps)
    {
        ASSERT_TRUE(ChooseEditEntry(c.entry)) << c.step;
        EXPECT_EQ(names(), c.names) << c.step;
        EXPECT_EQ(Span(Chain(0)->GetModifier(0)), c.span) << c.step;
    }
}

TEST_F(AnimationEditingTest, WithSnappingOnADraggedBarStartsOnTheRulersGridInOneStep)
{
    PlaceImage();
    // An animation off the grid, as a drag without snapping leaves it.
    ChainWithAnimations("ANI_INTRO", {{972, 1472}});
    ClickChainRow(0);
    Press(qev::AnimationView::SNAPPING_ID);
    const unsigned uiGrid = View().GetTimelineRange().GetSnapInterval();
    ASSERT_EQ(uiGrid, View().GetNavigation()->GetRuler()->GetTickStep());
    ASSERT_GT(uiGrid, 1u);
    Undo().ClearUndoList(true);
    qev::AnimationModifier* pAnimation = Chain(0)->GetModifier(0);
    struct Case
    {
        const char* name;
        unsigned uiTo;
        const char* span;
    };
    // Dragged right, it goes to the next point of the grid, never back to
    // the one before; then on from one point to another.
    const unsigned uiNext = (972 / uiGrid + 1) * uiGrid;
    const std::string next = std::to_string(uiNext) + "-" + std::to_string(uiNext + 500);
    const std::string later = std::to_string(uiNext + 4 * uiGrid) + "-" + std::to_string(uiNext + 4 * uiGrid + 500);
    const Case cases[] = {
        {"off the grid to the next point", uiNext, next.c_str()},
        {"four points on", uiNext + 4 * uiGrid, later.c_str()},
    };
    for (const Case& c : cases)
    {
        const Qo_UInt32 uiSteps = Undo().GetStackSize();
        const std::string before = Span(pAnimation);
        const unsigned uiFrom = pAnimation->GetStartTime();
        unsigned uiLowest = uiFrom;
        DragBar(0, c.uiTo, false, &uiLowest);
        ASSERT_FALSE(HasFatalFailure()) << c.name;
        EXPECT_EQ(uiLowest, uiFrom) << c.name << ": dragged right, the bar never went left";
        EXPECT_EQ(Span(pAnimation), c.span) << c.name;
        EXPECT_EQ(pAnimation->GetStartTime() % uiGrid, 0u) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), uiSteps + 1) << c.name;
        EXPECT_EQ(UndoRow(uiSteps), "Move 'New Animation' to " + std::string(c.span) + " ms") << c.name;
        ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID)) << c.name;
        pAnimation = Chain(0)->GetModifier(0);
        EXPECT_EQ(Span(pAnimation), before) << c.name;
        ASSERT_TRUE(ChooseEditEntry(REDO_ENTRY_ID)) << c.name;
        pAnimation = Chain(0)->GetModifier(0);
    }
}

TEST_F(AnimationEditingTest, AfterARecordingAPlayAPauseOrAStopTheObjectShowsAndKeepsItsDesignValues)
{
    MoveImageInANewChain();
    // The canvas's x of the image, the attribute window's and the dialog's
    // as the project keeps it.
    const auto designed = [&](const char* pcX) {
        SelectOnCanvas(Image());
        std::string stored;
        for (const qev::AttributeRecord& record : Undo().GetDialogState())
        {
            if (record.tag == Qo_String("XPos"))
                stored = ToUtf8(record.value);
        }
        const std::string x = std::string(pcX) + ".000000";
        return std::to_string(static_cast<int>(Image()->GetXPos())) + " " + Value("XPos") + " " + stored ==
               std::string(pcX) + " " + x + " " + x;
    };
    ASSERT_TRUE(designed("10")) << Image()->GetXPos() << " " << Value("XPos");

    struct Case
    {
        const char* name;
        std::function<void()> preview;
        // The button that ends it; none: the play runs out at the chain's
        // end.
        ObjectHandle_t end;
        // The steps it leaves in the history: the recorded animations.
        Qo_UInt32 uiSteps;
    };
    const Case cases[] = {
        {"a play paused", [&] { PlayFor(500); }, qev::AnimationView::PAUSE_ID, 0},
        {"a play stopped", [&] { PlayFor(500); }, qev::AnimationView::STOP_ID, 0},
        {"a play to its end", [&] { PlayFor(500); }, 0, 0},
        {"a recording paused",
         [&] {
             SelectOnCanvas(Image());
             Press(qev::AnimationView::RECORD_ID);
             ASSERT_TRUE(View().GetRecorder().IsRecording());
             // Over more than one segment of the recording.
             MoveByKeysWhileTimeRuns(120);
             View().DoAnimate(1.0f);
         },
         qev::AnimationView::PAUSE_ID, 1},
    };
    for (const Case& c : cases)
    {
        const Qo_UInt32 uiDone = Undo().GetUndoIndex();
        c.preview();
        ASSERT_FALSE(HasFatalFailure()) << c.name;
        EXPECT_NE(Image()->GetXPos(), 10.0f) << c.name << ": the preview shows the image elsewhere";
        if (c.end != 0)
            Press(c.end);
        for (int i = 0; i < 100 && View().IsPlaying(); ++i)
            View().DoAnimate(1.0f);
        RunCommands();
        EXPECT_FALSE(View().IsPlaying()) << c.name;
        EXPECT_TRUE(designed("10")) << c.name << ": " << Image()->GetXPos() << " " << Value("XPos");
        EXPECT_EQ(Undo().GetUndoIndex(), uiDone + c.uiSteps) << c.name;
        // The recording's step counts what it made: 1.2 s in 500 ms segments.
        if (c.uiSteps != 0)
        {
            EXPECT_EQ(UndoRow(uiDone), "Record 3 Animations") << c.name;
        }
        // An edit of the image now keeps its design place.
        Type("Width", "50");
        EXPECT_FLOAT_EQ(Image()->GetWidth(), 50.0f) << c.name;
        EXPECT_TRUE(designed("10")) << c.name << " after an edit: " << Image()->GetXPos() << " " << Value("XPos");
        ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID)) << c.name;
        EXPECT_FLOAT_EQ(Image()->GetWidth(), 30.0f) << c.name;
    }
    // The recording made its animations of the moves, in one step.
    ASSERT_EQ(View().GetCurrentChain()->GetNumberOfModifiers(), 4u);
    const CGUIAnimation* pLast = View().GetCurrentChain()->GetModifier(3)->GetAnimation();
    ASSERT_NE(pLast, nullptr);
    EXPECT_GT(const_cast<CGUIAnimation*>(pLast)->GetAnimatedAttribute(0).GetTargetValue(), 100.0f);
}

TEST_F(AnimationEditingTest, AnAnimationEditedWhileTheTimelineShowsItsObjectMovedIsNoEditOfTheDialog)
{
    MoveImageInANewChain();
    // The time stepped into the animation by the arrow key: the canvas shows
    // the image moved.
    for (int i = 0; i < 30; ++i)
        Key(GK_RIGHT);
    ASSERT_EQ(Time(), 300u);
    ASSERT_NE(Image()->GetXPos(), 10.0f);
    const Qo_UInt32 uiSteps = Undo().GetStackSize();
    Type("Duration", "800");
    EXPECT_EQ(Undo().GetStackSize(), uiSteps + 1);
    EXPECT_EQ(UndoRow(uiSteps), "Edit 'New Animation': Duration");
    // The dialog as the project keeps it has the image where it was designed.
    for (const qev::AttributeRecord& record : Undo().GetDialogState())
    {
        if (record.tag == Qo_String("XPos") && record.value != Qo_String("0.000000"))
        {
            EXPECT_EQ(ToUtf8(record.value), "10.000000");
        }
    }
    ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID));
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetAnimation()->GetDuration(), 1000u);
    EXPECT_FLOAT_EQ(Image()->GetXPos(), 10.0f);
}

TEST_F(AnimationEditingTest, AnEditTakenBackWhileTheTimelinePlaysOrRecordsEndsThatFirst)
{
    PlaceImage();
    Press(qev::AnimationView::NEW_CHAIN_ID);
    Press(qev::AnimationView::APPEND_ANIMATION_ID);
    ClickControlRow(0);
    Type("Duration", "2000");
    const std::string edited = State();
    Press(qev::AnimationView::APPEND_ANIMATION_ID);
    const Qo_UInt32 uiDone = Undo().GetUndoIndex();
    struct Case
    {
        const char* name;
        ObjectHandle_t start;
    };
    for (const Case& c : {Case{"playing", qev::AnimationView::PLAY_ID}, Case{"recording", qev::AnimationView::RECORD_ID}})
    {
        SelectOnCanvas(Image());
        Press(c.start);
        ASSERT_TRUE(View().IsPlaying()) << c.name;
        for (int i = 0; i < 60; ++i)
            View().DoAnimate(1.0f);
        ControlKey(GK_Z);
        EXPECT_FALSE(View().IsPlaying()) << c.name;
        EXPECT_FALSE(View().GetRecorder().IsRecording()) << c.name;
        // No recorded segment comes after it.
        RunCommands();
        EXPECT_EQ(State(), edited) << c.name;
        EXPECT_EQ(Undo().GetUndoIndex(), uiDone - 1) << c.name;
        EXPECT_EQ(Undo().GetStackSize(), uiDone) << c.name;
        EXPECT_FLOAT_EQ(Image()->GetXPos(), 10.0f) << c.name;
        ControlKey(GK_Y);
        ASSERT_EQ(Undo().GetUndoIndex(), uiDone) << c.name;
    }
}

TEST_F(AnimationEditingTest, AChainDeletedAndTakenBackKeepsItsIDsSoThatWhatStartsItFindsItAgain)
{
    ChainWithAnimations("ANI_INTRO", {{0, 100}});
    ChainWithAnimations("ANI_MIDDLE", {{0, 200}, {100, 300}});
    ChainWithAnimations("ANI_OUTRO", {{0, 50}});
    qev::MessageBoxCmd::SetPresenter([](const qev::MessageBoxCmd&) { return 1; });
    const int iID = Animations().GetID(Qo_String("ANI_MIDDLE"), true);
    const int iAnimationID = Chain(1)->GetModifier(1)->GetAnimationID();
    ClickChainRow(1);
    Press(qev::AnimationView::DELETE_CHAIN_ID);
    ASSERT_EQ(Animations().GetNumberOfChains(), 2u);
    ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID));
    ASSERT_EQ(Animations().GetNumberOfChains(), 3u);
    // The chain is back in its place under its ID, with its framework chain
    // and animations under theirs, and shown.
    EXPECT_EQ(Animations().GetID(Qo_String("ANI_MIDDLE"), true), iID);
    ASSERT_NE(Chain(1)->GetAnimationChain(), nullptr);
    EXPECT_EQ(Chain(1)->GetAnimationChain()->GetChainID(), iID);
    ASSERT_EQ(Chain(1)->GetNumberOfModifiers(), 2u);
    EXPECT_EQ(Chain(1)->GetModifier(1)->GetAnimationID(), iAnimationID);
    EXPECT_EQ(View().GetCurrentChain(), Chain(1));
    EXPECT_EQ(View().GetChainControlPane()->GetRows().size(), 3u);
    EXPECT_EQ(View().GetAnimationControlPane()->GetRows().size(), 2u);
    // What a dialog's command starts is that chain.
    EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetAnimationHandler()->GetAnimationChain(iID),
              Chain(1)->GetAnimationChain());
}

} // namespace animation_editing_test
