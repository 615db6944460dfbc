/*
 * Draws, hits and drags selection frames over the pane of the shared fixture and compares the
 * outcome with recorded drawing calls, cursors and rectangles. Some tests place a bare frame with
 * FrameAt and read its calls through Drawn. Others hand the frame an object, whose rectangle it
 * then takes over and, through its handles, changes. Drawing and hit tests use absolute positions,
 * while the rectangles of frames and objects are compared in pane coordinates, so the fixture's
 * offset has to be added or taken away between the two.
 */
#include "../../app/shell/SelectionPaneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Frames over the canvas of the selection pane's fixture, whose pane lies
// at (20, 10); a frame at (x, y) in the pane is at (x + 20, y + 10).
class SelectionFrameTest : public SelectionPaneTest
{
protected:
    // A frame of the size at an absolute position.
    qev::SelectionFrame* FrameAt(float fX, float fY, float fWidth, float fHeight, bool bWithHandles)
    {
        // The constructor takes pane coordinates, so the pane's offset is subtracted: FrameAt(200,
        // 100, ...) passes 180 and 90.
        auto* pFrame = new qev::SelectionFrame(m_pPane, fX - VIEW_X, fY - VIEW_Y, fWidth, fHeight, bWithHandles,
                                               nullptr, 0);
        // Done before the frame is handed out, so that a test can draw or hit it at absolute
        // positions without an update of its own.
        m_pGui->UpdateGeometryRecursive();
        return pFrame;
    }
    // Clears the recorder first, so the result holds the calls of this one drawing, in the order
    // they were made. Tests that ignore the result draw only for the foreground colour the frame
    // leaves set.
    std::vector<std::string> Drawn(qev::SelectionFrame& frame, const std::string& prefix)
    {
        RecordingGfxWrap& gfx = m_pEditor->Gfx();
        gfx.calls.clear();
        EXPECT_TRUE(frame.DoDraw());
        return gfx.CallsOf(prefix);
    }
};

TEST_F(SelectionFrameTest, EdgesAreSolidLinesWithDashesOfSixPixels)
{
    qev::SelectionFrame& frame = *FrameAt(200, 100, 100, 40, false);
    std::vector<std::string> expected;
    // Appends what one edge draws: the solid line from fA to fB, then iDashes dashes 6 long at a
    // pitch of 12, the first one fPhase after fA. fC is the coordinate that stays fixed along the
    // edge.
    const auto edge = [&](float fA, float fB, float fC, bool bHorizontal, float fPhase, int iDashes) {
        const auto line = [&](float fFrom, float fTo) {
            expected.push_back("Line " + (bHorizontal ? RecordingGfxWrap::Join({fFrom, fC, fTo, fC})
                                                      : RecordingGfxWrap::Join({fC, fFrom, fC, fTo})));
        };
        // The solid line has to come first, because the whole lists are compared in order and the
        // dashes are drawn over it.
        line(fA, fB);
        for (int i = 0; i < iDashes; ++i)
            line(fA + fPhase + 12.0f * static_cast<float>(i), fA + fPhase + 12.0f * static_cast<float>(i) + 6.0f);
    };
    // 100 / 6 = 16 dash places, every second one drawn; 40 / 6 = 6.
    edge(200, 300, 100, true, 0, 8);
    // The far edges lie on the last pixel row and column inside the frame, 100 + 40 - 1 = 139 and
    // 200 + 100 - 1 = 299. The bottom and left edges start their dashes 12 later than the top and
    // right ones.
    edge(200, 300, 139, true, 12, 8);
    edge(100, 140, 299, false, 0, 3);
    edge(100, 140, 200, false, 12, 3);
    EXPECT_EQ(Drawn(frame, "Line"), expected);
    // Literal texts check the helper's own arithmetic. A horizontal edge adds 1 + 8 = 9 entries,
    // so index 8 is the last dash of the top edge: 200 + 12 * 7 = 284, ending at 290.
    EXPECT_EQ(expected[8], "Line 284,100,290,100");
    // Index 17 is the last dash of the bottom edge, 200 + 12 + 84 = 296 to 302. The phase carries
    // it past the edge's end at 300, and it is not cut off.
    EXPECT_EQ(expected[17], "Line 296,139,302,139");
    // The dashes are drawn last, so their colour is the one still set after the drawing.
    EXPECT_EQ(m_pEditor->Gfx().GetForegroundColor(), qev::SelectionFrame::DEFAULT_COLOR_B);
    // A plain frame draws no handles.
    EXPECT_TRUE(Drawn(frame, "Blit").empty());
    // The second of the two colours is the one that remains set, as DEFAULT_COLOR_B did above.
    frame.SetDashColors(0x80000000u, 0x80FFFFFFu);
    Drawn(frame, "Line");
    EXPECT_EQ(m_pEditor->Gfx().GetForegroundColor(), 0x80FFFFFFu);
}

TEST_F(SelectionFrameTest, HandlesAreFoundAtTheCornersAndEdgeMiddles)
{
    // At absolute (0, 0) the points below can be read as offsets into a frame of 100 by 40.
    qev::SelectionFrame& frame = *FrameAt(0, 0, 100, 40, true);
    using F = qev::SelectionFrame;
    struct Case
    {
        float x;
        float y;
        Qo_Int32 handle;
        bool border;
    };
    // The far sides are exclusive: x = 100 and y = 40 miss, while y = 39 still hits. Each handle
    // hit is on the border too, but (30, 2) shows that the border also runs between the handles.
    const Case cases[] = {
        {50, 1, F::HANDLE_TOP, true},          {96, 20, F::HANDLE_RIGHT, true},
        {0, 39, F::HANDLE_BOTTOM_LEFT, true},  {50, 20, F::HANDLE_NONE, false},
        {2, 2, F::HANDLE_TOP_LEFT, true},      {97, 2, F::HANDLE_TOP_RIGHT, true},
        {97, 37, F::HANDLE_BOTTOM_RIGHT, true}, {50, 37, F::HANDLE_BOTTOM, true},
        {2, 20, F::HANDLE_LEFT, true},         {30, 2, F::HANDLE_NONE, true},
        {100, 20, F::HANDLE_NONE, false},      {50, 40, F::HANDLE_NONE, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(frame.HitHandle(c.x, c.y), c.handle) << c.x << "," << c.y;
        EXPECT_EQ(frame.IsOnBorder(c.x, c.y), c.border) << c.x << "," << c.y;
    }
    // A frame without area is never hit.
    qev::SelectionFrame& flat = *FrameAt(0, 100, 100, 0, true);
    // The point is at the frame's own top-left corner, where a frame with some height would report
    // a handle.
    EXPECT_EQ(flat.HitHandle(2, 100), F::HANDLE_NONE);
    EXPECT_FALSE(flat.IsOnBorder(2, 100));
}

TEST_F(SelectionFrameTest, EachHandleHasItsCursor)
{
    using C = qev::QEVMouseCursorManager;
    // Indexed by the handle's number, so the table has to change along with the numbering of the
    // handles. Both ends, 0 and 9, give the plain arrow.
    const Qo_Int32 expected[] = {C::CURSOR_ARROW,     C::CURSOR_SIZE_NS,   C::CURSOR_SIZE_NS,
                                 C::CURSOR_SIZE_WE,   C::CURSOR_SIZE_WE,   C::CURSOR_SIZE_NWSE,
                                 C::CURSOR_SIZE_NESW, C::CURSOR_SIZE_NESW, C::CURSOR_SIZE_NWSE,
                                 C::CURSOR_ARROW};
    for (Qo_Int32 iHandle = 0; iHandle < 10; ++iHandle)
        EXPECT_EQ(qev::SelectionFrame::CursorOfHandle(iHandle), expected[iHandle]) << iHandle;
}

TEST_F(SelectionFrameTest, AHandleResizesTheObjectAndRefusesNegativeSizes)
{
    CGUIObject* pObject = Add(Dialog(), 20.0f, 5.0f, 100.0f, 40.0f);
    // Made without a size of its own; Refresh in the loop puts it around the object before each
    // case.
    auto* pFrame = new qev::SelectionFrame(m_pPane, 0, 0, 0, 0, true, pObject, 0);
    struct Case
    {
        const char* name;
        // A point of the handle, relative to the object's top-left corner.
        float x;
        float y;
        float dx;
        float dy;
        bool result;
        const char* expected;
    };
    // The expected texts are left, top, right, bottom. A side handle uses one axis only: "right"
    // moves 120 by -30 to 90 and drops the dy of 4. Moving left by 120 would put it at 140, beyond
    // the right side at 120, and is refused, whereas a bottom moved from 45 to 5 meets the top and
    // is allowed.
    const Case cases[] = {
        {"left by +10", 2, 20, 10, 0, true, "30,5,120,45"},
        {"left by +120 is refused", 2, 20, 120, 0, false, "20,5,120,45"},
        {"right", 97, 20, -30, 4, true, "20,5,90,45"},
        {"top", 50, 2, 3, -5, true, "20,0,120,45"},
        {"bottom to zero height is allowed", 50, 37, 0, -40, true, "20,5,120,5"},
        {"top-left", 2, 2, 5, 5, true, "25,10,120,45"},
        {"top-right", 97, 2, 5, 5, true, "20,10,125,45"},
        {"bottom-left", 2, 37, 5, 5, true, "25,5,120,50"},
        {"bottom-right", 97, 37, 5, 5, true, "20,5,125,50"},
        {"off the handles", 50, 20, 5, 5, false, "20,5,120,45"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from the same rectangle. The frame must be refreshed after it, or its
        // handles would still lie where the previous case left them.
        pObject->SetRect(CGUIRect(20, 5, 120, 45));
        pFrame->Refresh();
        const float fX = AtX(20) + c.x;
        const float fY = AtY(5) + c.y;
        // A refused resize still begins, since the point is on a handle; only ResizeBy fails. That
        // case is recognised by the word "refused" in its name, so the name matters to the test.
        EXPECT_EQ(pFrame->BeginResize(fX, fY), c.result || std::string(c.name).find("refused") != std::string::npos)
            << c.name;
        EXPECT_EQ(pFrame->ResizeBy(c.dx, c.dy), c.result) << c.name;
        EXPECT_EQ(PaneRectText(pObject->GetRect()), c.expected) << c.name;
        EXPECT_EQ(PaneRectText(pFrame->GetRect()), c.expected) << c.name << ": the frame follows";
        // Also called where no resize began; the handle and the cursor must be back to their
        // resting state either way.
        pFrame->EndResize();
        EXPECT_EQ(pFrame->GetActiveHandle(), qev::SelectionFrame::HANDLE_NONE) << c.name;
        EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW) << c.name;
    }
}

TEST_F(SelectionFrameTest, APointerOverAHandleHighlightsTheDashes)
{
    qev::SelectionFrame& frame = *FrameAt(100, 100, 100, 40, true);
    // The top handle is hit, 50 to the right of the frame's left side. The move returns false
    // although it changes the hover state and the cursor.
    EXPECT_FALSE(frame.OnPointerMove(150, 101));
    EXPECT_TRUE(frame.IsHovered());
    EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_SIZE_NS);
    Drawn(frame, "Line");
    EXPECT_EQ(m_pEditor->Gfx().GetForegroundColor(), qev::SelectionFrame::HOVER_COLOR);
    // Still on the border band but off the handle: the cursor stays.
    frame.OnPointerMove(130, 101);
    EXPECT_FALSE(frame.IsHovered());
    EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_SIZE_NS);
    // The colour is set while drawing, so the change of hover state shows only after another draw.
    Drawn(frame, "Line");
    EXPECT_EQ(m_pEditor->Gfx().GetForegroundColor(), qev::SelectionFrame::DEFAULT_COLOR_B);
    // The last pixel inside the frame, offset (99, 39), belongs to the bottom-right handle.
    // Leaving from there resets the cursor, which moving off a handle within the border did not.
    frame.OnPointerMove(199, 139);
    EXPECT_TRUE(frame.IsHovered());
    EXPECT_FALSE(frame.OnPointerLeave());
    EXPECT_FALSE(frame.IsHovered());
    EXPECT_EQ(Cursor(), qev::QEVMouseCursorManager::CURSOR_ARROW);
}

TEST_F(SelectionFrameTest, AFrameWithHandlesDrawsThemAndTheCoordinatesWhenAsked)
{
    CGUIObject* pObject = Add(Dialog(), 30.0f, 20.0f, 100.0f, 40.0f);
    // The zero rectangle is replaced by the object's: the handles are expected around the object
    // without a call to Refresh.
    auto* pFrame = new qev::SelectionFrame(m_pPane, 0, 0, 0, 0, true, pObject, 0);
    m_pGui->UpdateGeometryRecursive();
    const float fX = AtX(30);
    const float fY = AtY(20);
    const auto blit = [](ImageResource_t id, float fX, float fY) {
        return "Blit " + RecordingGfxWrap::Join({float(id), 0, 0, 8, 8, fX, fY, 8, 8, 255, 0, 0.5f, 0.5f});
    };
    // Handles are 8 by 8 and lie inside the frame: 100 - 8 = 92 and 40 - 8 = 32 at the far sides,
    // (100 - 8) / 2 = 46 and (40 - 8) / 2 = 16 in the middles. Each corner has its own image,
    // while opposite edges share one.
    const std::vector<std::string> expected = {
        blit(467, fX, fY),          blit(468, fX + 92, fY),      blit(469, fX, fY + 32),
        blit(470, fX + 92, fY + 32), blit(471, fX + 46, fY),      blit(471, fX + 46, fY + 32),
        blit(472, fX, fY + 16),     blit(472, fX + 92, fY + 16),
    };
    EXPECT_EQ(Drawn(*pFrame, "Blit"), expected);
    EXPECT_TRUE(Drawn(*pFrame, "FilledRect").empty());
    Settings().SetShowCoordinates(true);
    const std::vector<std::string> boxes = Drawn(*pFrame, "FilledRect");
    ASSERT_EQ(boxes.size(), 1u);
    // Only the box's top-left corner is compared; 11 is the length of "FilledRect " with its
    // space.
    EXPECT_EQ(boxes[0].substr(0, 11 + RecordingGfxWrap::Join({fX, fY}).size()),
              "FilledRect " + RecordingGfxWrap::Join({fX, fY}));
    Settings().SetShowCoordinates(false);
}

TEST_F(SelectionFrameTest, SetObjectFollowsAnObjectOrHides)
{
    CGUIObject* pInner = Add(Dialog(), 0, 0, 1, 1);
    auto* pBox = Add<CGUICompositeObject>(Dialog(), 40.0f, 30.0f, 100.0f, 80.0f);
    pInner->SetParent(pBox);
    // Relative to the box at (40, 30), so the frame has to add both: 40 + 5 = 45 and 30 + 6 = 36.
    pInner->SetRect(CGUIRect(5, 6, 25, 16));
    qev::SelectionFrame& frame = *FrameAt(0, 0, 0, 0, false);
    frame.SetObject(pInner);
    EXPECT_FALSE(frame.IsInvisible());
    // In pane coordinates: the sums up to the dialog parent.
    EXPECT_EQ(PaneRectText(frame.GetRect()), "45,36,65,46");
    frame.SetObject(nullptr);
    EXPECT_TRUE(frame.IsInvisible());
    EXPECT_EQ(frame.GetObject(), nullptr);

    // A deleted object leaves the frame with nothing to outline.
    frame.SetObject(pBox);
    // The frame's pointer must be null right after the delete, before any refresh. That the frame
    // hides is checked once Refresh has run.
    delete pBox;
    EXPECT_EQ(frame.GetObject(), nullptr);
    frame.Refresh();
    EXPECT_TRUE(frame.IsInvisible());
}

} // namespace
