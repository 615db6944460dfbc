/*
 * Checks the bar at the top of a window: where its flags place the buttons, lock box and title,
 * and how clicks, double clicks and drags on them act on the window. Some bars stand alone, to
 * test the layout and the case of no window; the others are reached through a window under the
 * root. A change of flags or lock state rebuilds the controls but keeps the title, so tests fetch
 * the lock box again after such a change. The tests call the handlers directly or click at a
 * control's centre.
 */
#include "ControlTestSupport.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUICommandHandler.h"
#include "CSafeGUIObjectPtr.h"
#include "Window.h"
#include "WindowBar.h"
#include "WindowButtonBHVR.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class WindowBarTest : public ControlTest
{
protected:
    WindowBarTest()
    {
        // The buttons are as large as their normal images.
        for (ImageResource_t id : {473, 477, 480, 483})
            AddImage(id, 16, 14);
        // The lock box has a size of its own, which is why it sits at a different height from the
        // buttons.
        AddImage(487, 12, 12);
    }
    // A missing control yields "none", so presence and position are compared in one step and a
    // null pointer is not followed.
    static std::string Place(const CGUIObject* pObject)
    {
        if (pObject == nullptr)
            return "none";
        return RecordingGfxWrap::Join({pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth(), pObject->GetHeight()});
    }
    // GetImages fills all five states at once; the normal image is enough to tell the maximise set
    // from the restore set.
    static ImageResource_t Normal(const CGUIButton* pButton)
    {
        ImageResource_t normal = 0, pressed = 0, highlighted = 0, grayedOut = 0, focused = 0;
        pButton->GetImages(normal, pressed, highlighted, grayedOut, focused);
        return normal;
    }
};

TEST_F(WindowBarTest, TheFlagsPlaceTheControlsFromTheRightEdge)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        const char* close;
        const char* maximize;
        const char* minimize;
        const char* lock;
        // The distance from the leftmost button to the right edge plus two margins: for close and
        // maximise 200 - 152 = 48, plus 16, gives 64. The lock box does not count: with all
        // controls it is 200 - 128 = 72, plus 16, so 88.
        float minimumWidth;
        float titleX;
        // From the title's left margin to half a margin before the leftmost control. With all
        // controls that is 108 - 4 - 8 = 96; with the narrow margin of 5 it is 158 - 2.5 - 5 =
        // 150.5, cut to 150. Without controls a full margin stays free at the right: 200 - 8 - 8 =
        // 184.
        float titleWidth;
    };
    // A 200 x 25 bar; buttons 16 x 14 at y (25 - 14) / 2 = 5.5 -> 5, the lock
    // box 12 x 12 at 6; each at margin distance left of the next. The title
    // ends half a margin before the leftmost control, so that a long one is
    // shortened rather than drawn under the buttons.
    const Case cases[] = {
        {"no controls", 0x0, "none", "none", "none", "none", 16, 8, 184},
        {"close and maximise", 0x50, "176,5,16,14", "152,5,16,14", "none", "none", 64, 8, 140},
        {"all of them", 0xF0, "176,5,16,14", "152,5,16,14", "128,5,16,14", "108,6,12,12", 88, 8, 96},
        {"narrow margin", 0x830, "179,5,16,14", "none", "158,5,16,14", "none", 52, 5, 150},
        {"minimise only", 0x20, "none", "none", "176,5,16,14", "none", 40, 8, 164},
    };
    for (const Case& c : cases)
    {
        qev::WindowBar bar(200, 25, Qo_String("Title"), c.flags, 0);
        EXPECT_EQ(Place(bar.GetCloseButton()), c.close) << c.name;
        EXPECT_EQ(Place(bar.GetMaximizeButton()), c.maximize) << c.name;
        EXPECT_EQ(Place(bar.GetMinimizeButton()), c.minimize) << c.name;
        EXPECT_EQ(Place(bar.GetLockBox()), c.lock) << c.name;
        EXPECT_EQ(bar.GetMinimumWidth(), c.minimumWidth) << c.name;
        ASSERT_NE(bar.GetTitleField(), nullptr) << c.name;
        EXPECT_EQ(bar.GetTitleField()->GetXPos(), c.titleX) << c.name;
        EXPECT_EQ(bar.GetTitleField()->GetWidth(), c.titleWidth) << c.name;
        EXPECT_EQ(bar.GetBackgroundImage(), 497) << c.name;
        // The title keeps its distance from the buttons as the bar grows.
        bar.SetWidth(300);
        EXPECT_EQ(bar.GetTitleField()->GetWidth(), c.titleWidth + 100) << c.name;
    }
}

TEST_F(WindowBarTest, ARebuildKeepsTheTitleAndShowsTheLockState)
{
    qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String("Tools"), 0x90, 0);
    qev::WindowBar* pBar = pWindow->GetWindowBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetWindow(), pWindow);
    // Kept to compare the address later: the title has to be the same object after each rebuild,
    // not an equal one.
    CGUIBaseTextField* pTitle = pBar->GetTitleField();
    ASSERT_NE(pBar->GetLockBox(), nullptr);
    EXPECT_FALSE(pBar->GetLockBox()->IsSelected());

    pWindow->SetLocked(true);
    EXPECT_EQ(pBar->GetTitleField(), pTitle);
    // Fetched again, because locking replaces the box; a pointer from before the lock must not be
    // used here.
    ASSERT_NE(pBar->GetLockBox(), nullptr);
    EXPECT_TRUE(pBar->GetLockBox()->IsSelected());

    // 0x10 stands for the close button alone, so the lock box goes while the close button stays.
    pWindow->SetFlags(0x10);
    EXPECT_EQ(pBar->GetLockBox(), nullptr);
    EXPECT_NE(pBar->GetCloseButton(), nullptr);
    EXPECT_EQ(pBar->GetTitleField(), pTitle);
    pWindow->SetTitle(Qo_String("Renamed"));
    EXPECT_EQ(ToUtf8(pWindow->GetTitle()), "Renamed");
}

TEST_F(WindowBarTest, TheMaximiseButtonShowsTheRestoreImagesWhileMaximised)
{
    qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), 0x160, 0);
    // This pointer stays valid over the calls below, as a change of the size state swaps the
    // images of the button and does not rebuild it.
    CGUIButton* pMaximize = pWindow->GetWindowBar()->GetMaximizeButton();
    ASSERT_NE(pMaximize, nullptr);
    EXPECT_EQ(Normal(pMaximize), 477);
    pWindow->Maximize();
    EXPECT_EQ(Normal(pMaximize), 483);
    pWindow->Maximize();
    EXPECT_EQ(Normal(pMaximize), 477);
    // Minimising leaves the images as they are.
    pWindow->Maximize();
    pWindow->Minimize();
    EXPECT_EQ(Normal(pMaximize), 483);
}

TEST_F(WindowBarTest, DraggingTheBarMovesAMovableWindowThatIsNotMaximised)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        bool maximised;
        bool locked;
        bool consumed;
        const char* position;
    };
    // The bar takes the drag when the window has the flag 0x200 and is not maximised. The movable
    // window goes to 10 + 5.5 = 15.5 and 20 - 2.5 = 17.5, both rounded down.
    const Case cases[] = {
        {"movable", 0x200, false, false, true, "15,17"},
        {"not movable", 0x0, false, false, false, "10,20"},
        {"maximised", 0x200, true, false, false, "-2,-2"},
        // The window refuses the move; the bar still takes the drag.
        {"locked", 0x200, false, true, true, "10,20"},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), c.flags, 0);
        if (c.maximised)
            pWindow->Maximize();
        // Comes after Maximize, which a locked window would refuse.
        pWindow->SetLocked(c.locked);
        EXPECT_EQ(pWindow->GetWindowBar()->DoDrag(5.5f, -2.5f, 100, 30), c.consumed) << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetXPos(), pWindow->GetYPos()}), c.position) << c.name;
        delete pWindow;
    }
    // A bar without window stays where it is.
    qev::WindowBar bar(200, 25, Qo_String(), 0x200, 0);
    EXPECT_FALSE(bar.DoDrag(5, 5, 10, 10));
    EXPECT_FALSE(bar.DoButtonDown(10, 10));
}

TEST_F(WindowBarTest, ReleasingADragPullsAWindowLeftAlmostOutsideBackIn)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        bool locked;
        // The window is created where a drag would have left it; the release alone does the
        // pulling.
        float x;
        float y;
        // At the left 30 - 100 = -70 leaves 30 pixels visible, at the right 320 - 30 = 290 and at
        // the bottom 240 - 30 = 210. At the top a window 10 below the edge is put flush to 0. Both
        // axes are corrected independently, and a locked or unmovable window stays even when it is
        // wholly outside.
        const char* expected;
    };
    // A 100 x 80 window in the 320 x 240 root: 30 pixels of it stay inside.
    const Case cases[] = {
        {"wholly left of the parent", 0x200, false, -200, 100, "-70,100"},
        {"right edge", 0x200, false, 300, 100, "290,100"},
        {"close to the top", 0x200, false, 100, 10, "100,0"},
        {"near the bottom", 0x200, false, 100, 230, "100,210"},
        {"left and bottom at once", 0x200, false, -200, 230, "-70,210"},
        {"well inside", 0x200, false, 100, 100, "100,100"},
        {"locked", 0x200, true, -200, 100, "-200,100"},
        {"not movable", 0x0, false, -200, 100, "-200,100"},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = new qev::Window(Root(), c.x, c.y, 100, 80, Qo_String(), c.flags, 0);
        pWindow->SetLocked(c.locked);
        // The release is passed on whether or not the window was pulled back.
        EXPECT_FALSE(pWindow->GetWindowBar()->DoDragEnd(0, 0)) << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetXPos(), pWindow->GetYPos()}), c.expected) << c.name;
        delete pWindow;
    }
    // A bar of no window has nothing to pull.
    qev::WindowBar bar(200, 25, Qo_String(), 0x200, 0);
    EXPECT_FALSE(bar.DoDragEnd(0, 0));
}

TEST_F(WindowBarTest, TheButtonsActOnTheirWindow)
{
    struct Case
    {
        const char* name;
        // Picks the control from the bar of the window made for each run. The getters return
        // different types, so the lambdas name the common base as their result.
        CGUIObject* (*control)(qev::WindowBar&);
        Qo_Int32 sizeState;
        bool locked;
        bool consumed;
    };
    const Case cases[] = {
        {"minimise", [](qev::WindowBar& b) -> CGUIObject* { return b.GetMinimizeButton(); }, 1, false, true},
        {"maximise", [](qev::WindowBar& b) -> CGUIObject* { return b.GetMaximizeButton(); }, 2, false, true},
        // The lock lets the box go on with the click.
        {"lock", [](qev::WindowBar& b) -> CGUIObject* { return b.GetLockBox(); }, 0, true, false},
    };
    for (const Case& c : cases)
    {
        // Each run has a fresh window, and the double click comes without a click before it: alone
        // it has to have the same effect as one click.
        for (bool bDouble : {false, true})
        {
            qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), 0xF0, 0);
            CGUIObject* pControl = c.control(*pWindow->GetWindowBar());
            ASSERT_NE(pControl, nullptr) << c.name;
            // The click goes to the behaviour directly, so the return value can be checked; for
            // the lock it must be false, or the box would not change its own mark.
            auto* pBehaviour = dynamic_cast<qev::WindowButtonBHVR*>(pControl->GetBehaviour());
            ASSERT_NE(pBehaviour, nullptr) << c.name;
            EXPECT_EQ(pBehaviour->GetWindow(), pWindow) << c.name;
            // Dragging on a button never moves the window.
            EXPECT_TRUE(pBehaviour->DoDrag(5, 5, 10, 10)) << c.name;
            EXPECT_TRUE(pBehaviour->DoDragEnd(10, 10)) << c.name;
            const bool bConsumed = bDouble ? pBehaviour->DoDoubleClick(-1, -1) : pBehaviour->DoClick(-1, -1);
            EXPECT_EQ(bConsumed, c.consumed) << c.name << (bDouble ? " (double)" : "");
            EXPECT_EQ(pWindow->GetSizeState(), c.sizeState) << c.name << (bDouble ? " (double)" : "");
            EXPECT_EQ(pWindow->IsLocked(), c.locked) << c.name << (bDouble ? " (double)" : "");
            delete pWindow;
        }
    }
}

TEST_F(WindowBarTest, AClickOnTheLockBoxLocksAndTheRebuiltBoxShowsIt)
{
    qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), 0x80, 0);
    // The box is asked for anew before each click and check, since every change of the lock puts a
    // new one in its place. The second click shows that the box itself still works in a locked
    // window.
    ClickCentre(*pWindow->GetWindowBar()->GetLockBox());
    EXPECT_TRUE(pWindow->IsLocked());
    ASSERT_NE(pWindow->GetWindowBar()->GetLockBox(), nullptr);
    EXPECT_TRUE(pWindow->GetWindowBar()->GetLockBox()->IsSelected());
    ClickCentre(*pWindow->GetWindowBar()->GetLockBox());
    EXPECT_FALSE(pWindow->IsLocked());
    EXPECT_FALSE(pWindow->GetWindowBar()->GetLockBox()->IsSelected());
}

TEST_F(WindowBarTest, TheCloseButtonOfAnUnregisteredWindowDeletesItAfterTheClick)
{
    qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), 0x10, 0);
    // Turns null when the window is deleted, which a plain pointer could not show.
    CSafeGUIObjectPtr window(pWindow);
    ClickCentre(*pWindow->GetWindowBar()->GetCloseButton());
    // Still there while the click's callbacks run; gone in the same turn's
    // command processing.
    ASSERT_NE(window.Get(), nullptr);
    Registry()->GetCommandHandler()->Process();
    EXPECT_EQ(window.Get(), nullptr);
}

TEST_F(WindowBarTest, ADoubleClickOnTheBarTogglesMaximise)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        bool consumed;
        Qo_Int32 sizeState;
    };
    // The flag of the maximise button, 0x40, decides, not the presence of other buttons: 0x30 has
    // close and minimise and still passes the double click on.
    const Case cases[] = {
        {"with maximise button", 0x40, true, 2},
        {"without", 0x30, false, 0},
        {"no buttons at all", 0x0, false, 0},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), c.flags, 0);
        EXPECT_EQ(pWindow->GetWindowBar()->DoDoubleClick(50, 30), c.consumed) << c.name;
        EXPECT_EQ(pWindow->GetSizeState(), c.sizeState) << c.name;
        delete pWindow;
    }
}

TEST_F(WindowBarTest, TheTitleLetsPointerEventsThroughToTheBar)
{
    qev::WindowBar bar(200, 25, Qo_String("Title"), 0x0, 0);
    ASSERT_NE(bar.GetTitleField(), nullptr);
    // In a bar of 200 without controls the title covers 184. If it took the pointer, there would
    // be hardly any place left to drag the window or double click.
    EXPECT_TRUE(bar.GetTitleField()->IsClickThrough());
}

} // namespace
