// The animation editor in the editor's windows: an animation edited by hand
// in the attribute window, every edit a step of the undo history that Edit >
// Undo and Control+Z take back, the design values of the animated objects
// kept over a preview.

#include "AnimationChainControl.h"
#include "AnimationTimelineRow.h"
#include "AnimationViewTestSupport.h"
#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUIAnimation.h"
#include "CGUIBaseTextField.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationHandler.h"
#include "CGUIComboBox.h"
#include "CGUIGeometryObject.h"
#include "CGUIInputField.h"
#include "CGUIModelItem.h"
#include "CGUITreeModel.h"
#include "CGUIText.h"
#include "CGUIViewIndex.h"
#include "ObjectIDManager.h"
#include "QEVMenuItem.h"
#include "TimelineBar.h"
#include "TimelineBarAttributeOverlay.h"
#include "UndoAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace animation_editing_test
{

constexpr ObjectHandle_t ATTRIBUTE_VIEW_ID = 60;
constexpr ObjectHandle_t UNDO_ENTRY_ID = 154;
constexpr ObjectHandle_t REDO_ENTRY_ID = 155;
constexpr ObjectHandle_t IMAGE_ID = 42;
constexpr const char* IMAGE_NAME = "IMAGE_LOGO";

class AnimationEditingTest : public AnimationViewEditorTest
{
protected:
    void TearDown() override
    {
        if (m_pGui != nullptr)
            Attributes().SelectObject(nullptr);
        AnimationViewEditorTest::TearDown();
    }

    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    qev::AttributeView& AttributeWindow() { return *dynamic_cast<qev::AttributeView*>(Find(ATTRIBUTE_VIEW_ID)); }
    qev::AnimationChainModifier* Chain(unsigned uiIndex) { return Animations().GetSortedChains().at(uiIndex); }
    qev::AnimationModifier* Selected()
    {
        const auto& selected = View().GetAnimationSelection().GetSelectedModifiers();
        return selected.size() == 1 ? selected.front() : nullptr;
    }

    // The object the animations move, alone on the canvas of a new dialog.
    CGUIObject* PlaceImage()
    {
        Workspace().GetObjectIDM()->AddID(IMAGE_ID, Qo_String(IMAGE_NAME), true);
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Qo_String("Main"));
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        EXPECT_NE(pDialog, nullptr);
        auto* pImage = new CGUIObject(pDialog, 10.0f, 20.0f, 30.0f, 40.0f, IMAGE_ID);
        Undo().StoreDialogState();
        return pImage;
    }
    // The image as the dialog holds it now: a dialog's edit taken back
    // makes its objects anew.
    CGUIObject* Image()
    {
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        return pDialog != nullptr ? pDialog->GetObjectByID(IMAGE_ID, true) : nullptr;
    }
    // The image on the canvas of a new dialog, and a new chain with one
    // animation, made in the attribute window, that moves it linearly from
    // x 100 to 300 in a second.
    void MoveImageInANewChain()
    {
        PlaceImage();
        Press(qev::AnimationView::NEW_CHAIN_ID);
        Press(qev::AnimationView::APPEND_ANIMATION_ID);
        ClickControlRow(0);
        for (const auto& [tag, typed] :
             {std::pair{"AnimatedObject", IMAGE_NAME}, std::pair{"Duration", "1000"},
              std::pair{"TargetAttribute", "X-Position"}, std::pair{"EasingType", "EASE_LINEAR"},
              std::pair{"StartValue", "100"}, std::pair{"TargetValue", "300"}})
            Type(tag, typed);
    }
    // A click on the object on the canvas.
    void SelectOnCanvas(CGUIObject* pObject)
    {
        // Nothing selected first: the selection of objects that an undone
        // edit made anew is not this test's concern.
        Pane()->ClearSelection(true);
        Pane()->Reset();
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = pObject->GetAbsRect();
        const int iX = static_cast<int>((rect.x1 + rect.x2) / 2.0f);
        const int iY = static_cast<int>((rect.y1 + rect.y2) / 2.0f);
        m_pEditor->Clock().Advance(2000);
        for (CGUIEvent::EventType_t type : {CGUIEvent::LBUTTON_DOWN, CGUIEvent::LBUTTON_UP})
        {
            CGUIMouseEvent event(type, 0, iX, iY, type == CGUIEvent::LBUTTON_DOWN, false);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        }
        RunCommands();
    }

    // The attribute window's row of the tag; -1 without one.
    int RowOf(const char* pcTag)
    {
        for (const qev::AttributeRecord& record : Attributes().GetAttributes())
        {
            if (record.tag == Qo_String(pcTag) && record.index >= 0)
                return record.index;
        }
        return -1;
    }
    // What the attribute window shows as the value of the tag.
    std::string Value(const char* pcTag)
    {
        const int iRow = RowOf(pcTag);
        if (iRow < 0)
            return "<no row>";
        const CGUITreeModel* pModel = Attributes().GetModel();
        if (static_cast<unsigned>(iRow) >= pModel->GetRowCount() || pModel->GetColumnCount() <= 2)
            return "<none>";
        const CGUIModelItem* pItem = pModel->GetRow(static_cast<unsigned>(iRow))->GetItem(2);
        return pItem != nullptr ? ToUtf8(pItem->GetValue().ToString()) : "<none>";
    }
    // The text typed into the value cell of the tag, as the cell hands it
    // over when the user ends the edit; then the click that follows.
    void Type(const char* pcTag, const std::string& text)
    {
        const int iRow = RowOf(pcTag);
        ASSERT_GE(iRow, 0) << pcTag;
        AttributeWindow().ItemEdited(CGUIViewIndex(2, static_cast<Qo_UInt32>(iRow)),
                                     CGUIValue(Utf8Text(text), CGUIValue::STRING));
        RunCommands();
        if (Attributes().IsRefreshNeeded())
            Attributes().RefreshAttributes();
    }

    // An entry of the Edit menu chosen: its command runs when it is enabled.
    bool ChooseEditEntry(ObjectHandle_t entry)
    {
        auto* pItem = dynamic_cast<qev::QEVMenuItem*>(Find(entry));
        if (pItem == nullptr || pItem->IsGrayedOut() || pItem->GetCommand() == nullptr)
            return false;
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
            NSmartPtr::SharedPtr<CGUICommand>(pItem->GetCommand()));
        RunCommands();
        return true;
    }
    // Control and the key pressed and let go while the animation view has
    // the focus.
    void ControlKey(int iKey)
    {
        View().SetFocussable(true);
        View().RequestFocus();
        for (CGUIEvent::EventType_t type : {CGUIEvent::KEY_DOWN, CGUIEvent::KEY_UP})
        {
            CGUIKeyboardEvent event(type, CGUIEvent::MOD_CONTROL, 0, iKey);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        }
        RunCommands();
    }
    std::string UndoRow(Qo_UInt32 uiPosition)
    {
        const qev::UndoAction* pAction = Undo().GetAction(uiPosition);
        return pAction != nullptr ? ToUtf8(pAction->GetDescription()) : "<none>";
    }

    // The texts of the overlay lines of the unfolded bar of the row.
    std::vector<std::string> Overlays(unsigned uiRow)
    {
        auto* pRow = dynamic_cast<qev::AnimationTimelineRow*>(View().GetTimelineList()->GetRows().at(uiRow));
        qev::TimelineBar* pBar = pRow != nullptr ? pRow->GetBar() : nullptr;
        std::vector<std::string> texts;
        if (pBar == nullptr)
            return texts;
        if (!pBar->IsUnfolded())
        {
            ClickCentreOf(pBar->GetAttributeToggle());
            pBar = pRow->GetBar();
        }
        for (const CGUICompositeObject* pLine : pBar->GetAttributeLines())
        {
            const auto* pOverlay = dynamic_cast<qev::TimelineBarAttributeOverlay*>(pLine->GetChildrenInOrder().back());
            if (pOverlay == nullptr)
                continue;
            const auto text = [](const CGUIBaseTextField* pField) { return ToUtf8(pField->GetLabel()->GetText()); };
            texts.push_back(text(pOverlay->GetStartValueText()) + " " + text(pOverlay->GetAttributeText()) + " " +
                            text(pOverlay->GetEasingText()) + " " + text(pOverlay->GetTargetValueText()));
        }
        return texts;
    }
    static std::string Span(const qev::AnimationModifier* pAnimation)
    {
        return std::to_string(pAnimation->GetStartTime()) + "-" + std::to_string(pAnimation->GetFinishTime());
    }
    unsigned Time() { return View().GetNavigation()->GetTime(); }

    // The chains as the project holds them and the rows the window shows:
    // each chain's name (with "*" while it repeats) and its animations'
    // names, spans, objects and first entries.
    std::string State()
    {
        std::string text;
        for (const qev::AnimationChainModifier* pChain : Animations().GetSortedChains())
        {
            const CGUIAnimationChain* pFramework = pChain->GetAnimationChain();
            text += Animations().GetIDName(pFramework != nullptr ? pFramework->GetChainID() : 0).IsEmpty()
                        ? std::string("?")
                        : ToUtf8(Animations().GetIDName(pFramework->GetChainID()));
            text += pFramework != nullptr && pFramework->IsCyclic() ? "*[" : "[";
            for (const qev::AnimationModifier* pAnimation : pChain->GetModifiers())
            {
                text += ToUtf8(pAnimation->GetName()) + " " + Span(pAnimation);
                if (const CGUIAnimation* pFrameworkAnimation = pAnimation->GetAnimation())
                {
                    text += " #" + std::to_string(pFrameworkAnimation->GetAnimatedObjectID()) + " d" +
                            std::to_string(pFrameworkAnimation->GetDuration());
                    if (pFrameworkAnimation->GetNofAnimatedAttributes() != 0)
                    {
                        const CGUIAnimatedAttribute& entry =
                            const_cast<CGUIAnimation*>(pFrameworkAnimation)->GetAnimatedAttribute(0);
                        text += " " + std::to_string(entry.GetTargetAttribute()) + ":" +
                                std::to_string(static_cast<int>(entry.GetStartValue())) + ">" +
                                std::to_string(static_cast<int>(entry.GetTargetValue()));
                    }
                }
                text += "; ";
            }
            text += "] ";
        }
        const qev::AnimationChainModifier* pCurrent = View().GetCurrentChain();
        text += "shown " + std::to_string(View().GetChainControlPane()->GetRows().size()) + " chains, " +
                std::to_string(View().GetAnimationControlPane()->GetRows().size()) + "/" +
                std::to_string(View().GetTimelineList()->GetRows().size()) + " animations of " +
                (pCurrent != nullptr && pCurrent->GetAnimationChain() != nullptr
                     ? ToUtf8(Animations().GetIDName(pCurrent->GetAnimationChain()->GetChainID()))
                     : std::string("none"));
        return text;
    }

    // The bar of the row's animation dragged by the pointer, a pixel at a
    // time, until the animation's start (or, by its finish handle, its
    // finish) is the time.
    void DragBar(unsigned uiRow, unsigned uiTime, bool bFinishHandle = false)
    {
        auto* pRow = dynamic_cast<qev::AnimationTimelineRow*>(View().GetTimelineList()->GetRows().at(uiRow));
        ASSERT_NE(pRow, nullptr);
        ASSERT_NE(pRow->GetBar(), nullptr);
        m_pGui->UpdateGeometryRecursive();
        const CGUIObject* pGrip = bFinishHandle ? static_cast<const CGUIObject*>(pRow->GetBar()->GetFinishHandle())
                                                : static_cast<const CGUIObject*>(pRow->GetBar()->GetBody());
        const CGUIRect rect = pGrip->GetAbsRect();
        int iX = static_cast<int>((rect.x1 + rect.x2) / 2.0f);
        const int iY = static_cast<int>((rect.y1 + rect.y2) / 2.0f);
        const auto send = [](CGUIEvent::EventType_t type, int x, int y, bool bHeld) {
            CGUIMouseEvent event(type, 0, x, y, bHeld, false);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        };
        m_pEditor->Clock().Advance(2000);
        send(CGUIEvent::LBUTTON_DOWN, iX, iY, true);
        qev::AnimationModifier* pAnimation = pRow->GetModifier();
        const auto reached = [&] {
            return (bFinishHandle ? pAnimation->GetFinishTime() : pAnimation->GetStartTime()) >= uiTime;
        };
        for (int i = 0; i < 2000 && !reached(); ++i)
            send(CGUIEvent::MOUSE_MOVE, ++iX, iY, true);
        send(CGUIEvent::LBUTTON_UP, iX, iY, false);
        RunCommands();
        ASSERT_EQ(bFinishHandle ? pAnimation->GetFinishTime() : pAnimation->GetStartTime(), uiTime);
    }
    void PlayFor(unsigned uiMilliseconds)
    {
        Press(qev::AnimationView::PLAY_ID);
        for (unsigned i = 0; i < uiMilliseconds / qev::AnimationView::TIMER_INTERVAL; ++i)
            View().DoAnimate(1.0f);
    }
};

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
    struct Case
    {
        const char* name;
        // The choices of chain and animations the edit needs, then the edit.
        std::function<void()> choose;
        std::function<void()> act;
        // What the bar shows after the edit, where the case is about a bar.
        const char* span;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"a bar moved", none, [&] { DragBar(0, 3000); }, "3000-3500"},
        {"a bar resized", none, [&] { DragBar(0, 4000, true); }, "3000-4000"},
        {"an attribute changed", [&] { ClickControlRow(1); }, [&] { Type("Duration", "800"); }, nullptr},
        {"the animated attribute changed", none, [&] { Type("TargetAttribute", "X-Position"); }, nullptr},
        {"an animation added", none, [&] { Press(qev::AnimationView::APPEND_ANIMATION_ID); }, nullptr},
        {"a chain added", none, [&] { Press(qev::AnimationView::NEW_CHAIN_ID); }, nullptr},
        {"an animation deleted",
         [&] {
             ClickChainRow(0);
             ClickControlRow(2);
         },
         [&] { Press(qev::AnimationView::DELETE_ANIMATION_ID); }, nullptr},
        {"an animation pasted", [&] { ClickControlRow(0); },
         [&] {
             Key(16, CGUIEvent::MOD_CONTROL);
             Key(17, CGUIEvent::MOD_CONTROL);
         },
         nullptr},
        {"a chain renamed", none,
         [&] {
             qev::AnimationChainControl* pRow = chainRow(1);
             pRow->OnNotification(CGUIValue(Qo_String("ANI_FINALE"), CGUIValue::STRING), pRow->GetNameInput(), 0, 0);
             RunCommands();
         },
         nullptr},
        {"an animation connected",
         [&] {
             ClickChainRow(0);
             ClickControlRow(1);
         },
         [&] {
             CGUIComboBox* pCombo = View().GetObjectComboBox();
             pCombo->SetSelection(pCombo->GetItemIndex(Qo_String(IMAGE_NAME)));
         },
         nullptr},
        {"start values taken from the object", [&] { ClickControlRow(1); },
         [&] { Press(qev::AnimationView::APPLY_START_ID); }, nullptr},
        {"an animation disconnected", none, [&] { Press(qev::AnimationView::DISCONNECT_ID); }, nullptr},
        {"a chain's repeat switched", none, [&] { Press(qev::AnimationView::REPEAT_ID); }, nullptr},
        {"a chain deleted", [&] { ClickChainRow(2); }, [&] { Press(qev::AnimationView::DELETE_CHAIN_ID); }, nullptr},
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
        EXPECT_EQ(UndoRow(uiSteps).rfind("Modify Animation Chain", 0), 0u) << c.name << ": " << UndoRow(uiSteps);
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
             // The user moves the image on the canvas by its arrow keys while
             // the time runs, over more than one segment of the recording.
             Pane()->SetFocussable(true);
             Pane()->RequestFocus();
             for (int i = 0; i < 120; ++i)
             {
                 for (CGUIEvent::EventType_t type : {CGUIEvent::KEY_DOWN, CGUIEvent::KEY_UP})
                 {
                     CGUIKeyboardEvent event(type, 0, 0, GK_RIGHT);
                     CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
                 }
                 View().DoAnimate(1.0f);
             }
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
    EXPECT_EQ(UndoRow(uiSteps).rfind("Modify Animation Chain", 0), 0u) << UndoRow(uiSteps);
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
