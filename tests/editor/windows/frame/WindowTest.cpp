/*
 * Checks the window itself: its frame and client area, the limits on its size, the three size
 * states, the lock, resizing at the borders, and the settings it writes and reads. The expected
 * numbers follow from the flags: the frame layer, its borders and the 25 high bar are subtracted
 * from the outer size to give the client area. The size state changes the visible geometry, while
 * the normal geometry is remembered for the way back and for the settings. Most tests run a table,
 * with a new window in the shared root for each row that is deleted again at its end.
 */
#include "ControlTestSupport.h"

#include "CGUIStreamReaderXML.h"
#include "ContentCompositeObject.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "MemoryStreamFiles.h"
#include "Window.h"
#include "WindowBar.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Root 320 x 240; the windows sit at (10, 20), 300 x 200.
class WindowTest : public ControlTest
{
protected:
    // The root is the parent. The refresh follows creation so that absolute positions are up to
    // date before a test relies on them.
    qev::Window* MakeWindow(Qo_UInt32 uiFlags)
    {
        auto* pWindow = new qev::Window(Root(), 10, 20, 300, 200, Qo_String("Title"), uiFlags, 0);
        Refresh();
        return pWindow;
    }
    // The position is relative to the parent, and as the root is at the origin it can be compared
    // with pointer positions.
    static std::string Geometry(const CGUIObject& object)
    {
        return RecordingGfxWrap::Join({object.GetXPos(), object.GetYPos(), object.GetWidth(), object.GetHeight()});
    }
    static std::string Settings(qev::Window& window)
    {
        COutputFile output;
        CGUIStreamWriterXML writer;
        // The window is not handed the writer, so the writer has to exist and have its file before
        // the settings are written; the reader below is set up in the same way.
        writer.SetStreamingFile(output.Get());
        window.WriteSettings(32, false);
        return output.Text();
    }
    static void ReadSettings(qev::Window& window, const std::string& text)
    {
        CInputFile input(text);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        window.ReadSettings(32);
    }
    // The order of the tags is the order in the stream. The numbers are passed as text, so a test
    // can give the six decimals the writer produces as well as a value such as "12.9".
    static std::string Block(const char* x, const char* y, const char* width, const char* height, bool invisible,
                             int sizeState, bool locked)
    {
        return std::string("<ClassVersion>2</ClassVersion>\n<XPos>") + x + "</XPos>\n<YPos>" + y +
               "</YPos>\n<Width>" + width + "</Width>\n<Height>" + height + "</Height>\n<Invisible>" +
               (invisible ? "true" : "false") + "</Invisible>\n<SizeState>" + std::to_string(sizeState) +
               "</SizeState>\n<Locked>" + (locked ? "true" : "false") + "</Locked>\n";
    }
};

TEST_F(WindowTest, TheFlagsChooseTheFrameAndTheClientAreaLiesBelowTheBar)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        ImageResource_t frameImage;
        // The zone at the bottom is 7 for a resizable frame although the inner layer is inset by
        // only 5 there, so borders and client area have to be checked separately.
        const char* borders; // left, right, top, bottom zones
        const char* ninePatch;
        const char* clientAbsolute;
    };
    // The frame layer is inset 1; a resizable inner layer 5 left, top and
    // bottom and 7 right within it; the bar is 25 high.
    const Case cases[] = {
        {"plain", 0x0, 495, "2,2,2,2", "2,2,2,2", "11,46,309,219"},
        {"resizable", 0x100, 496, "5,7,5,7", "5,7,5,7", "16,51,302,214"},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(c.flags);
        EXPECT_EQ(pWindow->GetFrameImage(), c.frameImage) << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetBorderLeft(), pWindow->GetBorderRight(),
                                          pWindow->GetBorderTop(), pWindow->GetBorderBottom()}),
                  c.borders)
            << c.name;
        const CGUINinePatch& patch = pWindow->GetFrameNinePatch();
        EXPECT_EQ(RecordingGfxWrap::Join({float(patch.left), float(patch.right), float(patch.top), float(patch.bottom)}),
                  c.ninePatch)
            << c.name;
        ASSERT_NE(pWindow->GetClientArea(), nullptr);
        // Worked through for the resizable window: the frame layer is 11..309 x 21..219. The left
        // is 11 + 5 = 16, the top 21 + 5 + 25 = 51, the right 309 - 7 = 302 and the bottom 219 - 5
        // = 214.
        EXPECT_EQ(RectOf(pWindow->GetClientArea()->GetAbsRect()), c.clientAbsolute) << c.name;
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetInitialWidth(), pWindow->GetInitialHeight()}), "300,200");
        // The bar spans the client area's width on top of it.
        ASSERT_NE(pWindow->GetWindowBar(), nullptr);
        EXPECT_EQ(pWindow->GetWindowBar()->GetWidth(), pWindow->GetClientWidth()) << c.name;
        EXPECT_EQ(pWindow->GetWindowBar()->GetHeight(), 25.0f) << c.name;
        delete pWindow;
    }
}

TEST_F(WindowTest, ChangingTheFlagsSwapsTheFrameAndResizingTheWindowResizesTheClientArea)
{
    qev::Window* pWindow = MakeWindow(0x0);
    // The plain frame takes 2 from the width, and 2 plus the bar's 25 from the height.
    EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetClientWidth(), pWindow->GetClientHeight()}), "298,173");
    pWindow->SetFlags(0x100);
    EXPECT_EQ(pWindow->GetFrameImage(), 496);
    EXPECT_EQ(pWindow->GetFlags(), 0x100u);
    // The outer size is unchanged by the flags; the resizable frame takes 14 from the width and 37
    // from the height, and the client area pays for it.
    EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetClientWidth(), pWindow->GetClientHeight()}), "286,163");
    pWindow->SetWidth(250);
    pWindow->SetHeight(150);
    EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetClientWidth(), pWindow->GetClientHeight()}), "236,113");
    // The client area asks its window for another size.
    auto* pContent = dynamic_cast<qev::ContentCompositeObject*>(pWindow->GetClientArea());
    ASSERT_NE(pContent, nullptr);
    // The request goes the other way, from the content to the window: 123 plus the 37 for frame
    // and bar makes the window 160 high.
    pContent->SetContentHeight(123);
    EXPECT_EQ(pWindow->GetHeight(), 160.0f);
}

TEST_F(WindowTest, WidthAndHeightKeepToTheBarAndTheMinimums)
{
    // Close and maximise buttons 16 wide: the bar needs 2 x 8 + 16 + 8 + 16
    // = 56 from the maximise button to its right edge, the window 10 more.
    AddImage(473, 16, 16);
    AddImage(477, 16, 16);
    struct Case
    {
        const char* name;
        float minWidth;
        float minClientHeight;
        float width;
        float height;
        const char* expected; // width, height
    };
    // The larger limit wins. The width cannot go below the bar's 64 plus 10 = 74, so a minimum of
    // 70 has no effect while 100 does. The height cannot go below the bar's 25, and a minimum
    // client height of 100 means 125 for the window.
    const Case cases[] = {
        {"the bar's need", 0, 0, 50, 10, "74,25"},
        {"a larger minimum width", 100, 0, 50, 10, "100,25"},
        {"a smaller minimum width", 70, 0, 60, 10, "74,25"},
        {"wide enough", 0, 0, 80, 30, "80,30"},
        {"the minimum height counts the bar", 0, 100, 80, 50, "80,125"},
        {"above the minimums", 100, 100, 250, 180, "250,180"},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(0x150);
        ASSERT_EQ(pWindow->GetWindowBar()->GetMinimumWidth(), 64.0f) << c.name;
        // The limits are applied when a size is set, not when a limit is set, so the window keeps
        // 300 x 200 until the calls further down.
        pWindow->SetMinWidth(c.minWidth);
        pWindow->SetMinHeight(c.minClientHeight);
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetWidth(), pWindow->GetHeight()}), "300,200")
            << c.name << ": the minimums leave the size alone";
        pWindow->SetWidth(c.width);
        pWindow->SetHeight(c.height);
        EXPECT_EQ(RecordingGfxWrap::Join({pWindow->GetWidth(), pWindow->GetHeight()}), c.expected) << c.name;
        delete pWindow;
    }
}

TEST_F(WindowTest, MinimiseAndMaximiseMoveBetweenTheThreeSizeStates)
{
    struct Step
    {
        char action; // 'n' minimise, 'x' maximise
        // 0 is normal, 1 minimised and 2 maximised.
        int state;
        const char* geometry;
    };
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        // The steps run on one window, so each expected geometry also depends on those before it.
        // Repeating an action leads back to normal, while the other action switches directly. The
        // normal geometry must survive that switch: after minimise and maximise the window returns
        // to a height of 200, not to 37.
        std::vector<Step> steps;
    };
    // Resizable: the client area is 200 - 2 - 10 - 25 = 163 high, so only 37
    // remain when minimised; maximised the frame's borders (5, 7, 5, 7) lie
    // outside the 320 x 240 parent, x at minus the right zone.
    const Case cases[] = {
        {"minimise and back", 0x100, {{'n', 1, "10,20,300,37"}, {'n', 0, "10,20,300,200"}}},
        {"maximise and back", 0x100, {{'x', 2, "-7,-5,332,252"}, {'x', 0, "10,20,300,200"}}},
        {"minimise, maximise, maximise",
         0x100,
         {{'n', 1, "10,20,300,37"}, {'x', 2, "-7,-5,332,252"}, {'x', 0, "10,20,300,200"}}},
        {"maximise, minimise, minimise",
         0x100,
         {{'x', 2, "-7,-5,332,252"}, {'n', 1, "10,20,300,37"}, {'n', 0, "10,20,300,200"}}},
        {"plain frame", 0x0, {{'n', 1, "10,20,300,27"}, {'x', 2, "-2,-2,324,244"}, {'x', 0, "10,20,300,200"}}},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(c.flags);
        int index = 0;
        for (const Step& step : c.steps)
        {
            if (step.action == 'n')
                pWindow->Minimize();
            else
                pWindow->Maximize();
            // A maximised window covers the parent plus its borders: 320 + 5 + 7 = 332 wide and
            // 240 + 5 + 7 = 252 high, or 324 x 244 with the plain frame's 2 on every side.
            EXPECT_EQ(pWindow->GetSizeState(), step.state) << c.name << ", step " << index;
            EXPECT_EQ(Geometry(*pWindow), step.geometry) << c.name << ", step " << index;
            ++index;
        }
        delete pWindow;
    }
}

TEST_F(WindowTest, MaximisingAWindowWithoutParentDoesNothing)
{
    // There is no parent whose size could be filled, so the state has to stay normal as well; a
    // changed state with the old geometry would break the next toggle.
    qev::Window window(nullptr, 10, 20, 300, 200, Qo_String(), 0x100, 0);
    window.Maximize();
    EXPECT_EQ(window.GetSizeState(), qev::Window::SIZE_NORMAL);
    EXPECT_EQ(Geometry(window), "10,20,300,200");
}

TEST_F(WindowTest, ALockedWindowCannotBeMovedResizedMinimisedOrMaximised)
{
    // All four bar controls and the resizable frame, but not the flag 0x200. That flag matters to
    // a drag on the bar; MoveBy itself looks at the lock, as the move after unlocking shows.
    qev::Window* pWindow = MakeWindow(0x1F0);
    pWindow->SetLocked(true);
    EXPECT_TRUE(pWindow->IsLocked());
    pWindow->Minimize();
    pWindow->Maximize();
    pWindow->MoveBy(5, 5, 0, 0);
    // The point lies in the bottom-right corner zone, where an unlocked window would start to
    // resize.
    EXPECT_FALSE(pWindow->DoDrag(5, 5, 308, 218)) << "the border drag passes on";
    EXPECT_EQ(pWindow->GetSizeState(), qev::Window::SIZE_NORMAL);
    EXPECT_EQ(Geometry(*pWindow), "10,20,300,200");

    pWindow->SetLocked(false);
    pWindow->MoveBy(2.7f, -3.2f, 0, 0);
    // 10 + 2.7 = 12.7 becomes 12 and 20 - 3.2 = 16.8 becomes 16.
    EXPECT_EQ(Geometry(*pWindow), "12,16,300,200") << "moves are rounded down";
}

TEST_F(WindowTest, BorderZonesAreTestedCornersFirst)
{
    // The frame layer of the window at (10, 20) covers 11..309 x 21..219;
    // zones 5 left, 7 right, 5 top, 7 bottom wide.
    struct Case
    {
        float x;
        float y;
        // 1 to 4 are left, right, top and bottom; 5 to 8 are top-left, top-right, bottom-left and
        // bottom-right; 0 is no zone. A point in a corner also lies in two edge zones, so the
        // corners have to be tested before the edges.
        int zone;
        // Opposite zones share a cursor: 5 and 8 have 1, left and right 2, top and bottom 3, 6 and
        // 7 have 4.
        int cursor;
    };
    // The last rows probe the limits, which belong to the zone: at the left 11 + 5 = 16 is still
    // inside and 17 is not, at the right 309 - 7 = 302 is inside and 301 is not, at the bottom 219
    // - 7 = 212 is inside and 211 is not.
    const Case cases[] = {
        {308, 218, 8, 1}, {12, 22, 5, 1},    {305, 22, 6, 4},   {12, 215, 7, 4}, {305, 100, 2, 2},
        {150, 215, 4, 3}, {12, 100, 1, 2},   {150, 22, 3, 3},   {150, 100, 0, 0}, {302, 100, 2, 2},
        {301, 100, 0, 0}, {16, 100, 1, 2},   {17, 100, 0, 0},   {150, 212, 4, 3}, {150, 211, 0, 0},
    };
    qev::Window* pWindow = MakeWindow(0x100);
    for (const Case& c : cases)
    {
        const int zone = pWindow->GetZoneAt(c.x, c.y);
        EXPECT_EQ(zone, c.zone) << c.x << "," << c.y;
        EXPECT_EQ(qev::Window::GetCursorOfZone(zone), c.cursor) << c.x << "," << c.y;
    }
    // No point above gives zone 9, so its cursor is asked for directly.
    EXPECT_EQ(qev::Window::GetCursorOfZone(9), 5);
}

TEST_F(WindowTest, ABorderDragMovesTheEdgesOfTheZoneItStartedIn)
{
    struct Case
    {
        const char* name;
        float minWidth;
        float startX, startY; // first drag event
        float endX, endY;     // second drag event
        const char* geometry;
    };
    // The edge goes to the pointer and the opposite edge stays. Dragging the right edge to 300
    // gives a width of 300 - 10 = 290, not 300 - 8. The left edge at 40 leaves 310 - 40 = 270;
    // with a minimum of 250 it stops at 310 - 250 = 60. At the right 320 - 2 - 10 = 308 is the
    // limit. In the last row the bar without buttons needs 16 + 10 = 26.
    const Case cases[] = {
        {"bottom right", 0, 308, 218, 300, 210, "10,20,290,190"},
        {"left edge", 0, 12, 100, 40, 30, "40,20,270,200"},
        {"left edge held at the minimum width", 250, 12, 100, 100, 100, "60,20,250,200"},
        {"top edge above the screen stops at minus the top zone", 0, 150, 22, 150, -50, "10,-5,300,225"},
        {"right edge beyond the screen stops 2 pixels short", 0, 305, 100, 400, 100, "10,20,308,200"},
        {"inside the body nothing moves", 0, 150, 100, 308, 218, "10,20,300,200"},
        {"the first zone stays for the gesture, the bar keeps its width", 0, 305, 100, 12, 100, "10,20,26,200"},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(0x100);
        pWindow->SetMinWidth(c.minWidth);
        // The first event fixes the zone for the whole gesture. Starting in the body fixes "no
        // zone", so passing over the corner later does not start a resize, though the drag is
        // still consumed.
        EXPECT_TRUE(pWindow->DoDrag(0, 0, c.startX, c.startY)) << c.name;
        EXPECT_TRUE(pWindow->DoDrag(c.endX - c.startX, c.endY - c.startY, c.endX, c.endY)) << c.name;
        Refresh();
        EXPECT_EQ(Geometry(*pWindow), c.geometry) << c.name;
        // Read before the gesture ends, because DoDragEnd sets the mode back.
        const bool bZone = pWindow->GetResizeMode() != qev::Window::ZONE_NONE;
        EXPECT_EQ(pWindow->DoDragEnd(c.endX, c.endY), bZone) << c.name << ": only a resize consumes its end";
        EXPECT_EQ(pWindow->GetResizeMode(), qev::Window::ZONE_NONE) << c.name;
        delete pWindow;
    }
}

TEST_F(WindowTest, AWindowWithoutResizableFrameLetsBorderDragsPass)
{
    qev::Window* pWindow = MakeWindow(0x0);
    // The point would be in a corner zone of a resizable window. Here the drag is not even
    // consumed, unlike a drag in the body of a resizable one.
    EXPECT_FALSE(pWindow->DoDrag(0, 0, 308, 218));
    EXPECT_FALSE(pWindow->DoDrag(-8, -8, 300, 210));
    EXPECT_EQ(Geometry(*pWindow), "10,20,300,200");
    EXPECT_EQ(pWindow->GetResizeMode(), qev::Window::ZONE_NONE);
}

TEST_F(WindowTest, APressBringsTheWindowToTheFrontWithoutTakingIt)
{
    // Both windows have the same place, so the one created last covers the first until the press.
    qev::Window* pBack = MakeWindow(0x0);
    qev::Window* pFront = MakeWindow(0x0);
    // The press must be passed on, or whatever lies under the pointer in the window would not
    // receive it.
    EXPECT_FALSE(pBack->DoButtonDown(50, 50));
    Refresh();
    // The point is below the bar, which ends at y = 46, so the front window is recognised by its
    // client area.
    EXPECT_EQ(Root()->GetObjectAt(50, 100), pBack->GetClientArea());
    (void)pFront;
}

TEST_F(WindowTest, TheFrameIsDrawnAsANinePatchOverTheWindow)
{
    AddImage(495, 8, 8);
    AddImage(496, 16, 16);
    // A resizable window's frame lies 1 around its layers: the edge beyond,
    // which takes the pointer for resizing, shows what lies behind.
    struct Case
    {
        const char* name;
        Qo_UInt32 flags;
        const char* drawn;
    };
    // The plain frame fills the window's rectangle, 10..310 x 20..220. The inner layers of a
    // resizable one cover 16..302 x 26..214, and 1 more on each side gives 15,25,303,215. The four
    // numbers after the rectangle are the patch borders left, right, top and bottom.
    const Case cases[] = {{"plain", 0x0, "NinePatch 495,10,20,310,220,2,2,2,2,255"},
                          {"resizable", 0x100, "NinePatch 496,15,25,303,215,5,7,5,7,255"}};
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(c.flags);
        Draw(*pWindow);
        const std::vector<std::string> drawing = m_Gfx.Drawing();
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(drawing.empty()) << c.name;
        // The frame has to be the first thing drawn, or it would cover the bar and the content.
        EXPECT_EQ(drawing.front(), c.drawn) << c.name;
        delete pWindow;
    }
}

TEST_F(WindowTest, SettingsStoreTheGeometryTheWindowReturnsTo)
{
    struct Case
    {
        const char* name;
        // Carried out from left to right. A lock has to come after any change of the size state,
        // as it would block that change.
        const char* actions; // 'n' minimise, 'x' maximise, 'l' lock, 'i' invisible
        std::string expected;
    };
    // The size state is stored beside the normal geometry, so a minimised window is written with
    // 200, not with the 37 it shows, and a maximised one with its old position.
    const Case cases[] = {
        {"normal", "", Block("10.000000", "20.000000", "300.000000", "200.000000", false, 0, false)},
        {"minimised keeps the full height", "n",
         Block("10.000000", "20.000000", "300.000000", "200.000000", false, 1, false)},
        {"maximised keeps the geometry before", "x",
         Block("10.000000", "20.000000", "300.000000", "200.000000", false, 2, false)},
        {"hidden and locked", "il", Block("10.000000", "20.000000", "300.000000", "200.000000", true, 0, true)},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(0x100);
        for (const char* p = c.actions; *p != '\0'; ++p)
        {
            if (*p == 'n')
                pWindow->Minimize();
            else if (*p == 'x')
                pWindow->Maximize();
            else if (*p == 'l')
                pWindow->SetLocked(true);
            else
                pWindow->SetInvisible(true);
        }
        EXPECT_EQ(Settings(*pWindow), c.expected) << c.name;
        delete pWindow;
    }
}

TEST_F(WindowTest, ReadingSettingsTruncatesTheSizesAndAppliesTheState)
{
    struct Case
    {
        const char* name;
        std::string block;
        const char* geometry;
        int state;
        bool invisible;
        bool locked;
    };
    // Fractions are cut toward zero, so -3.7 becomes -3 and not -4. A stored state is applied to
    // the stored geometry: minimised, 250 x 150 shows as 250 x 37. Sizes of 3 and 4 are raised to
    // the bar's 16 + 10 = 26 and its height of 25.
    const Case cases[] = {
        {"truncated toward zero", Block("12.9", "-3.7", "250.99", "150.5", false, 0, false), "12,-3,250,150", 0,
         false, false},
        {"minimised again", Block("12", "30", "250", "150", true, 1, false), "12,30,250,37", 1, true, false},
        {"maximised again", Block("12", "30", "250", "150", false, 2, false), "-7,-5,332,252", 2, false, false},
        {"locked last", Block("12", "30", "250", "150", false, 1, true), "12,30,250,37", 1, false, true},
        {"sizes below the bar's need are raised", Block("0", "0", "3", "4", false, 0, false), "0,0,26,25", 0,
         false, false},
    };
    for (const Case& c : cases)
    {
        qev::Window* pWindow = MakeWindow(0x100);
        ReadSettings(*pWindow, c.block);
        EXPECT_EQ(Geometry(*pWindow), c.geometry) << c.name;
        EXPECT_EQ(pWindow->GetSizeState(), c.state) << c.name;
        EXPECT_EQ(pWindow->IsInvisible(), c.invisible) << c.name;
        EXPECT_EQ(pWindow->IsLocked(), c.locked) << c.name;
        // Back from the stored state, the window has the stored size.
        if (c.state == 1)
        {
            // Unlocked first, as one row is locked and Minimize would do nothing there.
            pWindow->SetLocked(false);
            pWindow->Minimize();
            // The full height has to come from the block: 150, not the 200 the window was created
            // with.
            EXPECT_EQ(pWindow->GetHeight(), 150.0f) << c.name;
        }
        delete pWindow;
    }
}

TEST_F(WindowTest, AnOldBlockWithoutLockFlagIsReadAndABrokenOneIsThrownOn)
{
    qev::Window* pWindow = MakeWindow(0x100);
    std::string old = Block("1", "2", "250", "150", false, 0, false);
    // The tag with its digit is 15 characters long, so exactly the version number changes.
    old.replace(old.find("<ClassVersion>2"), 15, "<ClassVersion>1");
    // The lock is the last entry of the block, so cutting from its tag to the end leaves the rest
    // complete.
    old.erase(old.find("<Locked>"));
    ReadSettings(*pWindow, old);
    EXPECT_EQ(Geometry(*pWindow), "1,2,250,150");

    // A block that ends early: the reader throws.
    EXPECT_THROW(ReadSettings(*pWindow, "<ClassVersion>2</ClassVersion>\n<XPos>5</XPos>\n"), CGUIStreamingException);
    EXPECT_THROW(ReadSettings(*pWindow, "<ClassVersion>9</ClassVersion>\n"), CGUIStreamingException);
}

} // namespace
