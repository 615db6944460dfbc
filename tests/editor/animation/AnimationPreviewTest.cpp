// What the designer set is what the project keeps: every way in which the
// animation editor or the canvas's own objects show the objects otherwise (a
// time of the timeline, a play, a recording, a chain that an object starts)
// only shows, and the saved files, the attribute window and the history
// hold the design values; every way out of a preview shows them again.

#include "AnimationEditingTestSupport.h"
#include "ArrangeWindowsCmd.h"
#include "CGUIButton.h"
#include "CGUICommand.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUITimer.h"
#include "DialogManager.h"
#include "QEVController.h"
#include "WorkspaceController.h"
#include "TimelineRuler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace animation_editing_test
{

// BuildProject registers these handles under the names CARD, GLASS and PANEL. An object that a
// test adds itself needs another number, as the DEEPEST group below takes 46.
constexpr ObjectHandle_t CARD_ID = 43;
constexpr ObjectHandle_t GLASS_ID = 44;
constexpr ObjectHandle_t PANEL_ID = 45;
constexpr Qo_Int32 ANIMATION_WINDOW_ID = 764;

// Builds one project and lets the tests compare three views of it: Shown() reads the live objects
// of the canvas, SavedBlockOf() the file on disk and Value() the attribute window. The tests call
// BuildProject() first and then ask HasFatalFailure(), because a failed ASSERT inside it leaves
// only BuildProject() and not the test.
class AnimationPreviewTest : public AnimationEditingTest
{
protected:
    // The dialog "Main" with the card that ANI_1 moves right (from x 50 on,
    // while its design x is 0), the glass that it fades out, the image that
    // starts ANI_1 when it is made (and that ANI_1 moves from its design x 10
    // to 160), and a panel for the edits that have nothing to do with them;
    // the dialog too starts ANI_1 when it is made.
    // The animations have no step time of their own (0).
    void BuildProject()
    {
        PlaceImage();
        // The names matter later: the animations are given their objects by these names, and
        // SavedBlockOf() finds an object in the file by its name.
        Workspace().GetObjectIDM()->AddID(CARD_ID, Qo_String("CARD"), true);
        Workspace().GetObjectIDM()->AddID(GLASS_ID, Qo_String("GLASS"), true);
        Workspace().GetObjectIDM()->AddID(PANEL_ID, Qo_String("PANEL"), true);
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        ASSERT_NE(pDialog, nullptr);
        new CGUIObject(pDialog, 0.0f, 150.0f, 100.0f, 40.0f, CARD_ID);
        new CGUIObject(pDialog, 50.0f, 60.0f, 40.0f, 40.0f, GLASS_ID);
        new CGUIObject(pDialog, 300.0f, 20.0f, 50.0f, 50.0f, PANEL_ID);
        // The three objects were made directly and not by an editor command, so the state is
        // stored by hand here.
        Undo().StoreDialogState();
        Press(qev::AnimationView::NEW_CHAIN_ID);
        ASSERT_NE(View().GetCurrentChain(), nullptr);
        struct Animation_t
        {
            const char* object;
            const char* attribute;
            const char* start;
            const char* target;
        };
        // The card's start value 50 differs from its design x 0, so even time 0 of the timeline
        // differs from the design. The glass and the image start at their design values, 255 and
        // 10.
        const Animation_t animations[] = {{"CARD", "X-Position", "50", "400"},
                                          {"GLASS", "Alpha", "255", "0"},
                                          {IMAGE_NAME, "X-Position", "10", "160"}};
        for (unsigned i = 0; i < 3; ++i)
        {
            Press(qev::AnimationView::APPEND_ANIMATION_ID);
            // Row i is the animation just appended, and the values typed next go to it.
            ClickControlRow(i);
            for (const auto& [tag, typed] :
                 {std::pair<const char*, const char*>{"AnimatedObject", animations[i].object},
                  std::pair<const char*, const char*>{"Duration", "2000"},
                  std::pair<const char*, const char*>{"TargetAttribute", animations[i].attribute},
                  std::pair<const char*, const char*>{"EasingType", "EASE_LINEAR"},
                  std::pair<const char*, const char*>{"StartValue", animations[i].start},
                  std::pair<const char*, const char*>{"TargetValue", animations[i].target}})
                Type(tag, typed);
        }
        // The image starts the chain when it is made, typed in the attribute
        // window as a user does.
        const Qo_String chain =
            Animations().GetIDName(View().GetCurrentChain()->GetAnimationChain()->GetChainID());
        // Types into whatever the attribute window shows at the moment, so the caller has to
        // select the object first. It serves the image and then the dialog.
        const auto startTheChainWhenMade = [&] {
            for (const auto& [tag, typed] :
                 {std::pair<const char*, std::string>{"BehaviourClassID", "BEHAVIOUR_SINGLE_CMD"},
                  std::pair<const char*, std::string>{"BehaviourType", "BT_ONCREATE"},
                  std::pair<const char*, std::string>{"CommandClassID", "CMD_START_ANIMATIONCHAIN"},
                  std::pair<const char*, std::string>{"AnimationChainID", ToUtf8(chain)}})
                Type(tag, typed);
        };
        SelectOnCanvas(Image());
        startTheChainWhenMade();
        // Without this behaviour nothing could start the chain, and the later checks that the
        // canvas runs no command would pass without proving anything.
        ASSERT_NE(dynamic_cast<CGUISingleCmdBehaviour*>(Image()->GetBehaviour()), nullptr);
        // So does the dialog, chosen by a click on its empty canvas.
        m_pGui->UpdateGeometryRecursive();
        // The point at x 5, y 290 of the dialog lies below the card, whose lower edge at 150 + 40
        // = 190 is the lowest of the three objects made above.
        ClickAt(static_cast<int>(pDialog->GetAbsXPos()) + 5, static_cast<int>(pDialog->GetAbsYPos()) + 290);
        ASSERT_EQ(Attributes().GetObject(), Dialogs().GetCurrentDialog());
        startTheChainWhenMade();
        ASSERT_NE(dynamic_cast<CGUISingleCmdBehaviour*>(Dialogs().GetCurrentDialog()->GetBehaviour()), nullptr);
        // The first save gives the tests a file to compare with: the first case reads it before it
        // does anything.
        Workspace().Save(Qo_String(), Qo_String());
    }

    // Looks the object up anew in the current dialog on each call. Edits, undos and reopening can
    // replace the objects, so tests should call this again rather than keep a pointer across such
    // a step. Null when there is no current dialog of the composite kind.
    CGUIObject* Object(ObjectHandle_t id)
    {
        auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        return pDialog != nullptr ? pDialog->GetObjectByID(id, true) : nullptr;
    }
    // What the canvas shows of the animated objects.
    std::string Shown()
    {
        // Drops the fraction of the position, and gives "-" for an object that is not there, so
        // that a lost object fails the comparison with the design instead of crashing the test.
        const auto x = [](const CGUIObject* pObject) {
            return pObject != nullptr ? std::to_string(static_cast<int>(pObject->GetXPos())) : std::string("-");
        };
        const CGUIObject* pGlass = Object(GLASS_ID);
        return "CARD x " + x(Object(CARD_ID)) + ", GLASS alpha " +
               (pGlass != nullptr ? std::to_string(pGlass->GetAlpha()) : std::string("-")) + ", IMAGE x " +
               x(Object(IMAGE_ID));
    }
    // The framework's own time passes on the canvas: its timer runs what
    // is started there.
    void LetTimePass(unsigned uiMilliseconds)
    {
        // Goes in steps of 20 ms and drops the rest: 1000 gives 50 steps, 50 gives two. The clock
        // moves before the timer runs, so each step is processed at its new time, and the queued
        // commands run before the next one.
        for (unsigned i = 0; i < uiMilliseconds / 20; ++i)
        {
            m_pEditor->Clock().Advance(20);
            CGUIComponentRegistry::GetInstance()->GetTimer()->Process();
            RunCommands();
        }
    }
    // What the saved dialog's file holds of the object's place, alpha and
    // visibility.
    static std::string SavedBlockOf(const std::string& file, const char* pcName)
    {
        // The name is only the anchor: the block reaches back to the nearest <UUID> before it and
        // on to the next <OverriddenNeighbors>. This relies on the order in which the file writes
        // these tags for an object.
        const size_t at = file.find(std::string("<ObjectID>") + pcName + "</ObjectID>");
        if (at == std::string::npos)
            return std::string("no ") + pcName;
        const size_t begin = file.rfind("<UUID>", at);
        const size_t end = file.find("<OverriddenNeighbors>", at);
        const std::string block = file.substr(begin, end - begin);
        std::string values;
        for (const char* pcTag : {"XPos", "YPos", "Alpha", "Invisible"})
        {
            const std::string open = std::string("<") + pcTag + ">";
            const size_t from = block.find(open);
            // Keeps the tag with its value up to the end of the line, such as
            // "<XPos>21.000000</XPos>". A missing tag becomes "<XPos>?", so a value that vanishes
            // from the file shows as a difference too.
            values += from == std::string::npos ? open + "?"
                                                : block.substr(from, block.find('\n', from) - from) + " ";
        }
        return values;
    }
    // Reads the file as the last save left it, so a test has to save before it can see a change
    // here.
    std::string SavedDialog() { return ReadFile("list/List/Main.xml"); }
    std::string SavedAnimations() { return ReadFile("list/List/AnimationProperties.xml"); }
    static unsigned Count(const std::string& text, const std::string& needle)
    {
        unsigned uiCount = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++uiCount;
        return uiCount;
    }

    // A click on the ruler where it shows the time.
    void ClickRulerAt(unsigned uiTime)
    {
        qev::TimelineNavigation* pNavigation = View().GetNavigation();
        m_pGui->UpdateGeometryRecursive();
        const qev::TimelineRange& range = View().GetTimelineRange();
        const float fLeft = pNavigation->GetAbsXPos();
        const float fWidth = pNavigation->GetWidth();
        int iX = static_cast<int>(fLeft) + 1;
        // Looks for the first pixel whose time is not before the wanted one. With a width of 512
        // pixels for 4096 visible ms a pixel is 8 ms, and 1000 ms is found at pixel 125. Between
        // two pixels the later one is taken, so the time clicked can be slightly more than asked
        // for. The time has to lie in the visible range, or the click lands beyond the right edge.
        while (std::trunc((static_cast<float>(iX) - fLeft) / fWidth * static_cast<float>(range.GetVisibleLength())) +
                   static_cast<float>(range.GetVisibleStart()) <
               static_cast<float>(uiTime))
            ++iX;
        const CGUIRect ruler = pNavigation->GetRuler()->GetAbsRect();
        ClickAt(iX, static_cast<int>((ruler.y1 + ruler.y2) / 2.0f));
    }
    // The pointer pressed at the point of the canvas, moved a few pixels at
    // a time to the other one and let go; the time runs meanwhile.
    void DragOnCanvas(float fFromX, float fFromY, float fToX, float fToY)
    {
        m_pGui->UpdateGeometryRecursive();
        const auto send = [](CGUIEvent::EventType_t type, float fX, float fY, bool bHeld) {
            CGUIMouseEvent event(type, 0, static_cast<int>(fX), static_cast<int>(fY), bHeld, false);
            CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&event);
        };
        // Two seconds pass before the press, which sets it apart in time from any click before it.
        m_pEditor->Clock().Advance(2000);
        send(CGUIEvent::LBUTTON_DOWN, fFromX, fFromY, true);
        constexpr int STEPS = 40;
        for (int i = 1; i <= STEPS; ++i)
        {
            // The last step has a share of 1, so the pointer is at the end point before the button
            // is let go. From the panel's centre at 325, 45 to 160, 110 each step moves it by
            // -4.125 and 1.625.
            const float fShare = static_cast<float>(i) / STEPS;
            send(CGUIEvent::MOUSE_MOVE, fFromX + (fToX - fFromX) * fShare, fFromY + (fToY - fFromY) * fShare, true);
            // Only a running play or recording moves on during the drag; otherwise the time of the
            // timeline is left alone.
            if (View().IsPlaying())
                View().DoAnimate(1.0f);
        }
        send(CGUIEvent::LBUTTON_UP, fToX, fToY, false);
        RunCommands();
    }
    CGUIPoint CentreOf(const CGUIObject* pObject)
    {
        // The absolute rectangle follows from the layout, so the geometry is brought up to date
        // before it is read.
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect rect = pObject->GetAbsRect();
        return CGUIPoint((rect.x1 + rect.x2) / 2.0f, (rect.y1 + rect.y2) / 2.0f);
    }
};

// Pairs each way in with one way out, and runs all pairs on the same project one after the other.
// A case therefore starts from what the one before it left, and has to end with the design shown.
// The design text can stay the same throughout because the edits touch only widths, which Shown()
// does not report.
TEST_F(AnimationPreviewTest, EveryWayInShowsOnlyAndEveryWayOutShowsTheDesignWhichTheFilesHold)
{
    BuildProject();
    ASSERT_FALSE(HasFatalFailure());
    const std::string design = "CARD x 0, GLASS alpha 255, IMAGE x 10";
    ASSERT_EQ(Shown(), design);
    // The canvas shows none of what the image's behaviour would start.
    LetTimePass(1000);
    ASSERT_EQ(Shown(), design);

    // The ways out. The edit is one of the panel that the attribute window
    // shows since before the preview.
    int iPanelWidth = 50;
    const auto editPanel = [&] {
        // Selects the panel only if it is not shown already: the click on the canvas is itself a
        // way out of a preview, and would end it before the edit could.
        if (Attributes().GetObject() != Object(PANEL_ID))
            SelectOnCanvas(Object(PANEL_ID));
        // Switches between 50 and 60, so that each edit really changes the width.
        iPanelWidth = iPanelWidth == 50 ? 60 : 50;
        Type("Width", std::to_string(iPanelWidth));
    };
    struct WayOut_t
    {
        const char* name;
        std::function<void()> leave;
    };
    const WayOut_t anEdit{"an attribute edit", editPanel};
    const WayOut_t aClick{"a click on the canvas", [&] { SelectOnCanvas(Object(PANEL_ID)); }};
    const WayOut_t aSave{"a save", [&] { Workspace().Save(Qo_String(), Qo_String()); }};
    const WayOut_t anArrangement{"a window arrangement", [&] {
                                     CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(
                                         NSmartPtr::SharedPtr<CGUICommand>(new qev::ArrangeWindowsCmd(
                                             qev::ArrangeWindowsCmd::MODE_UNDOCK_ONLY)));
                                     RunCommands();
                                 }};
    const WayOut_t aClose{"the animation window closed", [&] {
                              m_pGui->GetDialogManager()->HideDialog(ANIMATION_WINDOW_ID);
                              m_pGui->GetDialogManager()->ShowDialog(ANIMATION_WINDOW_ID, 0, 0, 0);
                              // Showing the window again is not enough for the cases that follow,
                              // which click in it. Each object from the view upwards is made
                              // visible and brought to the front of its parent, up to the root,
                              // which has no parent and is left as it is.
                              for (CGUIObject* pObject = &View(); pObject->GetParent() != nullptr;
                                   pObject = pObject->GetParent())
                              {
                                  pObject->SetInvisible(false);
                                  pObject->GetParent()->BringToFront(pObject);
                              }
                          }};
    const WayOut_t anUndo{"an undo", [&] {
                              editPanel();
                              ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID));
                              // The undo took the typed width back, so the remembered one has to
                              // follow: 50 became 60 by the edit and is 50 again. Otherwise the
                              // next edit would type the width that the panel already has.
                              iPanelWidth = iPanelWidth == 50 ? 60 : 50;
                          }};

    struct Case
    {
        const char* name;
        std::function<void()> wayIn;
        // The preview shows the objects otherwise; false for what the
        // canvas must not run at all.
        bool bShows;
        WayOut_t out;
    };
    // The expected difference is large at the times used. At 1520 of 2000 ms, a share of 0.76, the
    // card is at 50 + 350 * 0.76 = 316 and the image at 10 + 150 * 0.76 = 124, while the glass has
    // faded to an alpha of about 61.
    const Case cases[] = {
        {"a click on the ruler at 1520 ms", [&] { ClickRulerAt(1520); }, true, anEdit},
        {"the time cursor dragged", [&] { DragCursorHead([] {}); }, true, aSave},
        {"the time stepped by the arrow keys", [&] {
             for (int i = 0; i < 150; ++i)
                 Key(GK_RIGHT);
         },
         true, anArrangement},
        {"a jump to the start", [&] {
             ClickRulerAt(1000);
             // At time 0 it is the card alone that gives the preview away: it stands at its start
             // value 50 instead of its design x 0.
             Press(qev::AnimationView::JUMP_TO_START_ID);
         },
         true, aClose},
        {"a play running", [&] { PlayFor(1000); }, true, anUndo},
        {"a play stopped", [&] {
             PlayFor(700);
             Press(qev::AnimationView::STOP_ID);
             // Chooses a time of its own after the stop, so that the case does not depend on what
             // the stop leaves on the canvas.
             ClickRulerAt(1200);
         },
         true, anArrangement},
        {"a play paused", [&] {
             PlayFor(700);
             Press(qev::AnimationView::PAUSE_ID);
             ClickRulerAt(700);
         },
         true, aClick},
        {"a recording running", [&] {
             // The panel is the object recorded, and none of the animations moves it. What Shown()
             // reports as different comes from the other objects, shown at the time of the
             // recording.
             SelectOnCanvas(Object(PANEL_ID));
             Press(qev::AnimationView::RECORD_ID);
             MoveByKeysWhileTimeRuns(60);
         },
         true, aSave},
        {"a recording paused", [&] {
             SelectOnCanvas(Object(PANEL_ID));
             Press(qev::AnimationView::RECORD_ID);
             MoveByKeysWhileTimeRuns(60);
             Press(qev::AnimationView::PAUSE_ID);
             ClickRulerAt(900);
         },
         true, anEdit},
        {"the image made anew by an edit of it", [&] {
             SelectOnCanvas(Image());
             // Only the width changes, which is not among the values that SavedBlockOf() reads, so
             // the image's saved block still has to equal the one from before the edit.
             Type("Width", "31");
             // Gives a chain that had been started time to show itself: after 1000 ms the image
             // would be at x 85 and the card at 225.
             LetTimePass(1000);
         },
         false, aSave},
        {"the image made anew by an undo", [&] {
             SelectOnCanvas(Image());
             Type("Width", "32");
             ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID));
             LetTimePass(1000);
         },
         false, anEdit},
        {"the dialog shown again", [&] {
             AddDialogs({"Other"});
             // Main comes last, since Object() and Shown() look in the current dialog.
             for (const char* pcName : {"Other", "Main"})
             {
                 Dialogs().CloseCurrentDialog();
                 Dialogs().ShowDialog(Qo_String(pcName));
             }
             LetTimePass(1000);
         },
         false, aClick},
        {"the project opened again", [&] {
             Reopen();
             Dialogs().ShowDialog(Qo_String("Main"));
             LetTimePass(1000);
         },
         false, anEdit},
    };
    for (const Case& c : cases)
    {
        // Read before the way in, so it is the file from the save that ended the last case, or
        // from BuildProject() for the first one.
        const std::string before = SavedDialog();
        c.wayIn();
        ASSERT_FALSE(HasFatalFailure()) << c.name;
        if (c.bShows)
        {
            EXPECT_NE(Shown(), design) << c.name << " shows the objects as the timeline has them";
        }
        else
        {
            EXPECT_EQ(Shown(), design) << c.name << ": the canvas runs no command of its objects";
        }
        // Taken after the way in, so that the loop below looks only at steps that the way out
        // added. When it added none, or an undo took its step back, the loop has nothing to check.
        const Qo_UInt32 uiSteps = Undo().GetUndoIndex();
        c.out.leave();
        ASSERT_FALSE(HasFatalFailure()) << c.name << ", " << c.out.name;
        RunCommands();
        EXPECT_FALSE(View().IsPlaying()) << c.name << ", " << c.out.name;
        EXPECT_EQ(Shown(), design) << c.name << ", then " << c.out.name << " shows the design again";
        // The edit's step names the panel alone.
        for (Qo_UInt32 i = uiSteps; i < Undo().GetUndoIndex(); ++i)
        {
            EXPECT_EQ(UndoRow(i).find("CARD"), std::string::npos) << c.name << ": " << UndoRow(i);
            EXPECT_EQ(UndoRow(i).find("GLASS"), std::string::npos) << c.name << ": " << UndoRow(i);
        }
        // Saves once more whatever the way out was: a preview value still left in an object would
        // be written now and show up in the comparison.
        Workspace().Save(Qo_String(), Qo_String());
        const std::string saved = SavedDialog();
        for (const char* pcName : {"CARD", "GLASS", IMAGE_NAME})
        {
            EXPECT_EQ(SavedBlockOf(saved, pcName), SavedBlockOf(before, pcName))
                << c.name << ", " << c.out.name << ": " << pcName;
        }
        // A step time of 0 is no step: what a start of an animation makes of
        // it is no design.
        const std::string animations = SavedAnimations();
        // Equal counts mean that no step time other than 0 was written. If one of three became 20,
        // it would be 2 against 3.
        EXPECT_EQ(Count(animations, "<StepTime>0</StepTime>"), Count(animations, "<StepTime>"))
            << c.name << ", " << c.out.name;
        // The attribute window shows the design of what it shows.
        if (Attributes().GetObject() == Object(PANEL_ID))
        {
            // This holds after the recordings too, although the panel is the object they record.
            EXPECT_EQ(Value("XPos"), "300.000000") << c.name;
        }
    }
}

// Both values typed belong to an image whose behaviour starts ANI_1 when it is made, and ANI_1
// moves that very image. A chain that ran would replace the typed x 21 by values between 10 and
// 160.
TEST_F(AnimationPreviewTest, WhatTheUserTypesForAnObjectThatStartsAChainIsWhatTheFileHolds)
{
    BuildProject();
    ASSERT_FALSE(HasFatalFailure());
    CGUIAnimationChain* pChain = View().GetCurrentChain()->GetAnimationChain();
    for (const auto& [tag, typed, stored] : {std::tuple{"XPos", "21", "<XPos>21.000000</XPos>"},
                                             std::tuple{"Alpha", "254", "<Alpha>254</Alpha>"}})
    {
        SelectOnCanvas(Image());
        Type(tag, typed);
        // Longer than the 2000 ms of the animations, so a chain that had been started would have
        // reached its target values by now.
        LetTimePass(3000);
        EXPECT_FALSE(pChain->IsAnimating()) << tag;
        // The attribute window shows a position with six decimals and the alpha as a whole number.
        EXPECT_EQ(Value(tag), std::string(typed) + (std::string(tag) == "XPos" ? ".000000" : "")) << tag;
        Workspace().Save(Qo_String(), Qo_String());
        EXPECT_NE(SavedBlockOf(SavedDialog(), IMAGE_NAME).find(stored), std::string::npos)
            << tag << ": " << SavedBlockOf(SavedDialog(), IMAGE_NAME);
    }
    // Checked after both rounds: the edit of the alpha must not have cost the x typed before it.
    EXPECT_FLOAT_EQ(Image()->GetXPos(), 21.0f);
    EXPECT_EQ(Image()->GetAlpha(), 254);
}

TEST_F(AnimationPreviewTest, ADragWhileRecordingDropsByTheDesignPlacesAndOneUndoPutsTheObjectBack)
{
    BuildProject();
    ASSERT_FALSE(HasFatalFailure());
    // A small group that ANI_1 moves right, from its design place at the
    // left edge.
    constexpr ObjectHandle_t DEEPEST_ID = 46;
    Workspace().GetObjectIDM()->AddID(DEEPEST_ID, Qo_String("DEEPEST"), true);
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
    // A composite object, so that the panel can be dropped into it and become its child.
    new CGUICompositeObject(pDialog, 0.0f, 100.0f, 20.0f, 20.0f, DEEPEST_ID);
    Undo().StoreDialogState();
    Press(qev::AnimationView::APPEND_ANIMATION_ID);
    // The fourth row, after the three animations from BuildProject().
    ClickControlRow(3);
    for (const auto& [tag, typed] : {std::pair<const char*, const char*>{"AnimatedObject", "DEEPEST"},
                                     std::pair<const char*, const char*>{"Duration", "2000"},
                                     std::pair<const char*, const char*>{"TargetAttribute", "X-Position"},
                                     std::pair<const char*, const char*>{"EasingType", "EASE_LINEAR"},
                                     std::pair<const char*, const char*>{"StartValue", "0"},
                                     std::pair<const char*, const char*>{"TargetValue", "300"}})
        Type(tag, typed);
    // The cases give places within the dialog while mouse events need absolute ones, so this
    // corner is added to them. It is a copy and stays usable when an undo replaces the dialog
    // object.
    const CGUIPoint dialog(pDialog->GetAbsXPos(), pDialog->GetAbsYPos());
    const auto parentOfPanel = [&] {
        const CGUIObject* pPanel = Object(PANEL_ID);
        return pPanel != nullptr && pPanel->GetParent() != nullptr ? pPanel->GetParent()->GetObjectID() : -1;
    };
    // Fetches the dialog anew instead of using pDialog, as the undos in between may have replaced
    // it.
    const auto indexOfPanel = [&] {
        auto* pMain = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
        return pMain != nullptr ? static_cast<int>(pMain->GetChildIndex(Object(PANEL_ID))) : -1;
    };
    // The undo has to restore the panel's place in the order of the children too, not only its
    // parent and position.
    const int iIndex = indexOfPanel();
    const ObjectHandle_t mainID = Dialogs().GetCurrentDialog()->GetObjectID();

    // By design the group covers x 0 to 20 and y 100 to 120. Halfway through its way from 0 to 300
    // it is shown at x 150 to 170. So 160, 110 is the middle of the shown place and 10, 110 the
    // middle of the design place.
    struct Case
    {
        const char* name;
        bool bRecording;
        // Where the drag ends, in the dialog.
        float fX;
        float fY;
        // The parent it drops the panel into.
        ObjectHandle_t parent;
    };
    // At 1000 ms the group shows at x 150: the drop goes by its design
    // place, at x 0.
    const Case cases[] = {
        {"onto the group's shown place, recording", true, 160.0f, 110.0f, mainID},
        {"onto the group's shown place, not recording", false, 160.0f, 110.0f, mainID},
        {"onto the group's design place, recording", true, 10.0f, 110.0f, DEEPEST_ID},
        {"onto the group's design place, not recording", false, 10.0f, 110.0f, DEEPEST_ID},
    };
    for (const Case& c : cases)
    {
        // Needed in each round, because the end of the round before leaves the preview.
        ClickRulerAt(1000);
        if (c.bRecording)
        {
            // The recorded object is the one selected on the canvas; the
            // recording shows the others at its time again.
            SelectOnCanvas(Object(PANEL_ID));
            Press(qev::AnimationView::RECORD_ID);
            ASSERT_TRUE(View().GetRecorder().IsRecording()) << c.name;
        }
        // Makes sure that the group is shown away from its design place; otherwise the two places
        // would be the same and the cases would prove nothing.
        ASSERT_NE(Object(DEEPEST_ID)->GetXPos(), 0.0f) << c.name;
        const Qo_UInt32 uiDone = Undo().GetUndoIndex();
        const CGUIPoint from = CentreOf(Object(PANEL_ID));
        DragOnCanvas(from.x, from.y, dialog.x + c.fX, dialog.y + c.fY);
        EXPECT_EQ(parentOfPanel(), c.parent) << c.name;
        // One undo takes the drop back, while recording too.
        if (c.parent != mainID || !c.bRecording)
        {
            // Taken by all cases but the first. A drop into the group is a step of its own even
            // while recording, and undoing it brings the history back to where it was before the
            // drag.
            ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID)) << c.name;
            EXPECT_EQ(Undo().GetUndoIndex(), uiDone) << c.name;
        }
        else
        {
            // A drag that stays in the dialog while recording belongs to the recording. That is
            // stopped first, and the one undo then takes back the recording as a whole.
            Press(qev::AnimationView::STOP_ID);
            RunCommands();
            ASSERT_TRUE(ChooseEditEntry(UNDO_ENTRY_ID)) << c.name << ": the recording";
        }
        // In the recorded drop into the group nothing pressed stop, so the drop or its undo must
        // have ended the recording.
        EXPECT_FALSE(View().GetRecorder().IsRecording()) << c.name;
        EXPECT_EQ(parentOfPanel(), mainID) << c.name;
        EXPECT_EQ(indexOfPanel(), iIndex) << c.name;
        ASSERT_NE(Object(PANEL_ID), nullptr) << c.name;
        EXPECT_FLOAT_EQ(Object(PANEL_ID)->GetXPos(), 300.0f) << c.name;
        EXPECT_FLOAT_EQ(Object(PANEL_ID)->GetYPos(), 20.0f) << c.name;
    }
}

// A command that tells whether it ran.
class NoteCmd : public CGUICommand
{
public:
    // Keeps a reference to the list and the bare pointer to the name, so both have to outlive the
    // command. The tests pass a local list and string literals.
    explicit NoteCmd(std::vector<std::string>& ran, const char* pcName)
        : CGUICommand(0, 0, true), m_Ran(ran), m_pcName(pcName)
    {
    }
    void Do() override
    {
        m_Ran.push_back(m_pcName);
        // Reports the command as done once its name is noted, as it has nothing to wait for.
        SetFinished(true);
    }

private:
    std::vector<std::string>& m_Ran;
    const char* m_pcName;
};

// Each case gives its object a command that notes the name of the case, and the list is then
// compared with what should have run. The last case is the counterpart: it shows that such a
// command does run in a window of the editor, so an empty list in the others means that the canvas
// held it back.
TEST_F(AnimationPreviewTest, TheCanvasRunsNoCommandOfItsObjectsAndTheEditorsWindowsRunTheirs)
{
    PlaceImage();
    auto* pDialog = dynamic_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
    ASSERT_NE(pDialog, nullptr);
    std::vector<std::string> ran;
    const auto command = [&ran](const char* pcName) {
        return NSmartPtr::SharedPtr<CGUICommand>(new NoteCmd(ran, pcName));
    };
    const auto behaviour = [&](const char* pcName, BehaviourType_t type) {
        auto* pBehaviour = new CGUISingleCmdBehaviour();
        pBehaviour->SetCommand(command(pcName), type);
        return pBehaviour;
    };
    const auto clickAt = [this](const CGUIObject* pObject) {
        const CGUIPoint centre = CentreOf(pObject);
        ClickAt(static_cast<int>(centre.x), static_cast<int>(centre.y));
    };
    struct Case
    {
        const char* name;
        std::function<void()> act;
        bool bRuns;
    };
    const Case cases[] = {
        {"a button of the dialog clicked through the canvas",
         [&] {
             auto* pButton = new CGUIButton(pDialog, 200.0f, 10.0f, 80.0f, 30.0f, Qo_String("Go"),
                                            command("a button of the dialog clicked through the canvas"), 0);
             // A switch and not a setting, so it is used in pairs: on for this click, and back
             // afterwards to leave the following cases as they were.
             m_pGui->GetQEVController()->GetWorkspaceController()->TogglePassThrough();
             clickAt(pButton);
             m_pGui->GetQEVController()->GetWorkspaceController()->TogglePassThrough();
         },
         false},
        {"an object of the dialog shown",
         [&] {
             auto* pObject = new CGUIObject(pDialog, 200.0f, 100.0f, 20.0f, 20.0f, 0);
             pObject->SetBehaviour(behaviour("an object of the dialog shown", BT_ONSHOW));
             // Hidden first, so that the next line is a real change from hidden to shown.
             pObject->SetInvisible(true);
             pObject->SetInvisible(false);
             RunCommands();
         },
         false},
        {"an object made but not yet placed",
         [&] {
             CGUIObject object(nullptr, 0.0f, 0.0f, 20.0f, 20.0f, 0);
             object.SetBehaviour(behaviour("an object made but not yet placed", BT_ONCREATE));
             // The object has no parent and lies in no dialog, so its creation is reported by
             // hand. The commands run while it still exists, as it ends with this function.
             object.GetBehaviour()->OnCreate();
             RunCommands();
         },
         false},
        {"a button of the animation window",
         [&] {
             auto* pButton = new CGUIButton(&View(), 10.0f, 10.0f, 40.0f, 20.0f, Qo_String("Go"),
                                            command("a button of the animation window"), 0);
             ClickCentreOf(pButton);
             RunCommands();
             // Removed only after the commands ran, so that the view does not keep a button of the
             // test.
             delete pButton;
         },
         true},
    };
    for (const Case& c : cases)
    {
        ran.clear();
        c.act();
        // Compares the whole list, so a command that ran twice or one left over from another case
        // fails as well.
        EXPECT_EQ(ran, c.bRuns ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << c.name;
    }
}

} // namespace animation_editing_test
