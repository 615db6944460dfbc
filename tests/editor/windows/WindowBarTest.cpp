/*
 * Checks the bar at the top of a window: where its controls go, what survives when they are
 * rebuilt, which images the maximise button shows and when a drag moves the window. Layout is
 * tested on bars that stand alone, with positions turned into text for comparison. The other tests
 * create a whole window under the root object and change its state through the window, then look
 * at the result in the bar.
 */
#include "ControlTestSupport.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "Window.h"
#include "WindowBar.h"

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
        AddImage(487, 12, 12);
    }
    static std::string Place(const CGUIObject* pObject)
    {
        // A missing control becomes the text "none", so one string comparison covers both whether
        // a control exists and where it is.
        if (pObject == nullptr)
            return "none";
        return RecordingGfxWrap::Join({pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth(), pObject->GetHeight()});
    }
    static ImageResource_t Normal(const CGUIButton* pButton)
    {
        ImageResource_t normal = 0, pressed = 0, highlighted = 0, grayedOut = 0, focused = 0;
        // The five ids can only be read together; the tests need just the first.
        pButton->GetImages(normal, pressed, highlighted, grayedOut, focused);
        return normal;
    }
};

TEST_F(WindowBarTest, TheFlagsPlaceTheControlsFromTheRightEdge)
{
    struct Case
    {
        const char* name;
        // 0x10 adds the close button, 0x20 minimise, 0x40 maximise and 0x80 the lock box, while
        // 0x800 cuts the margin from 8 to 5. So 0x830 has close at 200 - 5 - 16 = 179 and, with no
        // maximise button between them, minimise at 179 - 5 - 16 = 158.
        Qo_UInt32 flags;
        const char* close;
        const char* maximize;
        const char* minimize;
        const char* lock;
        // Two margins plus a width and a margin for each button: 2 * 8 + 3 * (16 + 8) = 88 with
        // all of them. The lock box adds nothing to it.
        float minimumWidth;
        float titleX;
    };
    // A 200 x 25 bar; buttons 16 x 14 at y (25 - 14) / 2 = 5.5 -> 5, the lock
    // box 12 x 12 at 6; each at margin distance left of the next.
    const Case cases[] = {
        {"no controls", 0x0, "none", "none", "none", "none", 16, 8},
        {"close and maximise", 0x50, "176,5,16,14", "152,5,16,14", "none", "none", 64, 8},
        {"all of them", 0xF0, "176,5,16,14", "152,5,16,14", "128,5,16,14", "108,6,12,12", 88, 8},
        {"narrow margin", 0x830, "179,5,16,14", "none", "158,5,16,14", "none", 52, 5},
        {"minimise only", 0x20, "none", "none", "176,5,16,14", "none", 40, 8},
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
        // The title spans the bar between its two margins whatever controls are present, for
        // example 200 - 2 * 8 = 184.
        EXPECT_EQ(bar.GetTitleField()->GetWidth(), 200 - 2 * c.titleX) << c.name;
        EXPECT_EQ(bar.GetBackgroundImage(), 497) << c.name;
    }
}

TEST_F(WindowBarTest, ARebuildKeepsTheTitleAndShowsTheLockState)
{
    qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String("Tools"), 0x90, 0);
    qev::WindowBar* pBar = pWindow->GetWindowBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetWindow(), pWindow);
    CGUIBaseTextField* pTitle = pBar->GetTitleField();
    ASSERT_NE(pBar->GetLockBox(), nullptr);
    EXPECT_FALSE(pBar->GetLockBox()->IsSelected());

    pWindow->SetLocked(true);
    EXPECT_EQ(pBar->GetTitleField(), pTitle);
    // Asked for again after the state change, because the box may be a new object; only the title
    // field is expected to keep its address.
    ASSERT_NE(pBar->GetLockBox(), nullptr);
    EXPECT_TRUE(pBar->GetLockBox()->IsSelected());

    // Drops 0x80 and keeps 0x10, so the lock box must vanish while the close button stays.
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
    CGUIButton* pMaximize = pWindow->GetWindowBar()->GetMaximizeButton();
    ASSERT_NE(pMaximize, nullptr);
    EXPECT_EQ(Normal(pMaximize), 477);
    // Maximize toggles: the first call maximises and the second restores. The same button pointer
    // is used throughout, so the button must outlive these changes.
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
        // The expected result of DoDrag: true only if the window takes the movement.
        bool consumed;
        const char* position;
    };
    const Case cases[] = {
        {"movable", 0x200, false, true, "15,17"},
        {"not movable", 0x0, false, false, "10,20"},
        {"maximised", 0x200, true, false, "-2,-2"},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String(), c.flags, 0);
        if (c.maximised)
            pWindow->Maximize();
        EXPECT_EQ(pWindow->GetWindowBar()->DoDrag(5.5f, -2.5f, 100, 30), c.consumed) << c.name;
        // The movable window goes from 10,20 to 15.5,17.5, compared as whole numbers. The
        // maximised one must stay at -2,-2, where maximising put it.
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetXPos(), pWindow->GetYPos()}), c.position) << c.name;
        delete pWindow;
    }
    // A bar without window stays where it is.
    qev::WindowBar bar(200, 25, Qo_String(), 0x200, 0);
    // The movable flag 0x200 is set here too, so the refusal comes from the missing window and not
    // from the flags.
    EXPECT_FALSE(bar.DoDrag(5, 5, 10, 10));
    EXPECT_FALSE(bar.DoButtonDown(10, 10));
}

} // namespace
