/*
 * Checks a container that divides its area between two child panes with a movable bar: layout,
 * pointer input, painting and streaming. The tests place a container at (10, 20), set the bar,
 * mostly add panes, and compare geometry, bar corners or recorded drawing calls with expected
 * strings. Pane and bar geometry is relative to the container, while pointer positions and drawing
 * calls are in screen coordinates, 10 further right and 20 further down. With orientation 0 the
 * bar's position runs along the height, with 1 along the width. The bar size is 5 unless a test
 * sets another.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUISplitContainer.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Gives left, top, right and bottom, whereas GeometryOf gives a pane's position followed by its
// width and height. So "0,47,200,52" is a bar 5 high, but "0,52,200,48" is a pane that starts at
// 52 and ends at 100.
std::string CornersOf(const CGUIRect& rect)
{
    return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2, rect.y2});
}

class SplitContainerTest : public ButtonTest
{
protected:
    // At (10, 20) under the root.
    std::unique_ptr<CGUISplitContainer> Split(Qo_Int32 iOrientation, float fWidth, float fHeight)
    {
        // The orientation is set after construction, so the bar still has the position that the
        // constructor derived from the height. Tests that need another position set it themselves.
        auto pSplit = std::make_unique<CGUISplitContainer>(Root(), 10, 20, fWidth, fHeight, 0);
        pSplit->SetOrientation(iOrientation);
        return pSplit;
    }
    // The settings that only a stream sets: enlargement and images.
    static void Configure(CGUISplitContainer& split, int iEnlarge, ImageResource_t image, ImageResource_t imageH)
    {
        // Writes the container's own block, replaces three elements in it and reads it back into
        // the same object. The other settings go through the stream unchanged, so callers can use
        // this before or after the setters.
        std::string block = WritePart(split, false);
        block = WithElement(block, "SplitterEnlarge", std::to_string(iEnlarge));
        block = WithElement(block, "SplitterImage", std::to_string(image));
        block = WithElement(block, "SplitterImageH", std::to_string(imageH));
        ReadPart(split, block);
    }
    // Two plain panes.
    static void AddPanes(CGUISplitContainer& split)
    {
        // The parent passed to the constructor takes the object as its child and owns it, so the
        // pointer is not kept. The geometry 1,2,3,4 is one that no layout here produces: if it is
        // still there, the container has not placed the pane.
        new CGUIObject(&split, 1, 2, 3, 4, 0);
        new CGUIObject(&split, 1, 2, 3, 4, 0);
    }
};

// The bar spans half its size on either side of the position, rounded down to whole pixels. At 50
// with size 5 it would start at 47.5, so it runs from 47 to 52; the first pane is 47 high and the
// second gets 100 - 52 = 48. At 50.3 the start is 47.8 and the result is the same. An orientation
// other than 0 or 1 leaves the panes and the bar's rectangle untouched.
TEST_F(SplitContainerTest, ThePanesLieOnEitherSideOfTheBarWholePixelsApart)
{
    struct Case
    {
        const char* name;
        Qo_Int32 orientation;
        float width;
        float height;
        float position;
        float size;
        int panes;
        const char* first;
        const char* second;
        const char* bar;
    };
    const Case cases[] = {
        {"horizontal", 0, 200, 100, 50, 5, 2, "0,0,200,47", "0,52,200,48", "0,47,200,52"},
        {"horizontal, fraction", 0, 200, 100, 50.3f, 5, 2, "0,0,200,47", "0,52,200,48", "0,47,200,52"},
        {"vertical", 1, 300, 100, 150, 6, 2, "0,0,147,100", "153,0,147,100", "147,0,153,100"},
        {"one pane", 0, 200, 100, 50, 5, 1, "0,0,200,47", "none", "0,47,200,52"},
        {"no orientation", 2, 200, 100, 50, 5, 2, "1,2,3,4", "1,2,3,4", "0,0,0,0"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUISplitContainer> pSplit(Split(c.orientation, c.width, c.height));
        // The size comes before the position because a position is limited with the bar size in
        // force at the time it is set.
        pSplit->SetSplitterSize(c.size);
        pSplit->SetSplitterPosition(c.position);
        // The panes arrive after the bar has been placed, so adding a child must lay it out by
        // itself; no later setter does it.
        for (int i = 0; i < c.panes; ++i)
            new CGUIObject(pSplit.get(), 1, 2, 3, 4, 0);
        EXPECT_EQ(GeometryOf(pSplit->GetFirstPane()), c.first) << c.name;
        EXPECT_EQ(GeometryOf(pSplit->GetSecondPane()), c.second) << c.name;
        EXPECT_EQ(CornersOf(pSplit->GetSplitterRect()), c.bar) << c.name;
    }
}

// The allowed range goes from half the bar size to the extent minus half the bar size, here 2.5 to
// 97.5 for a height of 100. When the container is thinner than the bar the upper limit wins: a
// height of 4 gives 4 - 2.5 = 1.5, although the lower limit is 2.5.
TEST_F(SplitContainerTest, ThePositionStaysHalfTheBarFromEitherEdge)
{
    struct Case
    {
        const char* name;
        Qo_Int32 orientation;
        float width;
        float height;
        float position;
        float expected;
    };
    // Bar size 5.
    const Case cases[] = {
        {"inside", 0, 200, 100, 50, 50},
        {"near the top", 0, 200, 100, 1, 2.5f},
        {"above", 0, 200, 100, -20, 2.5f},
        {"beyond the height", 0, 200, 100, 1000, 97.5f},
        {"beyond the width", 1, 300, 100, 1000, 297.5f},
        {"thinner than the bar", 0, 200, 4, 3, 1.5f},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUISplitContainer> pSplit(Split(c.orientation, c.width, c.height));
        pSplit->SetSplitterPosition(c.position);
        EXPECT_EQ(pSplit->GetSplitterPosition(), c.expected) << c.name;
    }

    // A new bar size leaves the position where it is.
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    // With size 5 the position 1 becomes 2.5. Size 20 would demand at least 10, but the position
    // is not limited again, so the bar starts at 2.5 - 10 = -7.5. Rounding down makes that -8,
    // above the container's own top edge.
    pSplit->SetSplitterPosition(1);
    pSplit->SetSplitterSize(20);
    EXPECT_EQ(pSplit->GetSplitterPosition(), 2.5f);
    EXPECT_EQ(CornersOf(pSplit->GetSplitterRect()), "0,-8,200,12");

    // The constructor puts the bar in the middle of the height, streaming at 0.
    EXPECT_EQ(Split(1, 300, 80)->GetSplitterPosition(), 40.0f);
    EXPECT_EQ(CGUISplitContainer().GetSplitterPosition(), 0.0f);
}

// A resize along the axis of the position keeps the bar's share of the extent: 50 of 100 becomes
// 100 of 200, and 10.5 of 21. A resize along the other axis leaves the position alone. A height of
// 20 and a width of 10 are refused without any change, while a height of 21 is taken.
TEST_F(SplitContainerTest, ResizingAcrossTheBarScalesThePositionAndSmallSizesAreRefused)
{
    struct Case
    {
        const char* name;
        Qo_Int32 orientation;
        bool width;
        float value;
        const char* size;
        float position;
    };
    // 200 x 100 with the bar at 50.
    const Case cases[] = {
        {"height 20", 0, false, 20, "200,100", 50},
        {"width 10", 0, true, 10, "200,100", 50},
        {"same height", 0, false, 100, "200,100", 50},
        {"double height", 0, false, 200, "200,200", 100},
        {"height 21", 0, false, 21, "200,21", 10.5f},
        {"double width", 0, true, 400, "400,100", 50},
        {"vertical, double width", 1, true, 400, "400,100", 100},
        {"vertical, double height", 1, false, 200, "200,200", 50},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUISplitContainer> pSplit(Split(c.orientation, 200, 100));
        pSplit->SetSplitterPosition(50);
        AddPanes(*pSplit);
        if (c.width)
            pSplit->SetWidth(c.value);
        else
            pSplit->SetHeight(c.value);
        EXPECT_EQ(RecordingGfxWrap::Join({pSplit->GetWidth(), pSplit->GetHeight()}), c.size) << c.name;
        EXPECT_EQ(pSplit->GetSplitterPosition(), c.position) << c.name;
    }

    // The panes follow.
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    pSplit->SetSplitterPosition(50);
    AddPanes(*pSplit);
    // The position doubles to 100, so the bar runs from 97 to 102 and the second pane keeps 200 -
    // 102 = 98.
    pSplit->SetHeight(200);
    EXPECT_EQ(GeometryOf(pSplit->GetFirstPane()), "0,0,200,97");
    EXPECT_EQ(GeometryOf(pSplit->GetSecondPane()), "0,102,200,98");
}

TEST_F(SplitContainerTest, AtMostTwoChildrenAreTakenAndTheSecondPaneMovesUpWhenTheFirstGoes)
{
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    pSplit->SetSplitterPosition(50);
    auto* pFirst = new CGUIObject(pSplit.get(), 1, 2, 3, 4, 0);
    auto* pSecond = new CGUIObject(pSplit.get(), 1, 2, 3, 4, 0);
    // Created without a parent, because AddObject is to be called directly for its return value. A
    // refused object keeps its null parent and stays the property of the caller, here the
    // unique_ptr.
    std::unique_ptr<CGUIObject> pThird(new CGUIObject(nullptr, 1, 2, 3, 4, 0));
    EXPECT_FALSE(pSplit->AddObject(pThird.get()));
    EXPECT_EQ(pSplit->GetChildCount(), 2u);
    EXPECT_EQ(pThird->GetParent(), nullptr);

    // RemoveObject detaches the child without deleting it, so the test has to take it over. The
    // former second pane is then laid out as the first, ending at the bar and not filling the
    // container.
    EXPECT_TRUE(pSplit->RemoveObject(pFirst));
    std::unique_ptr<CGUIObject> pRemoved(pFirst);
    EXPECT_EQ(pSplit->GetFirstPane(), pSecond);
    EXPECT_EQ(pSplit->GetSecondPane(), nullptr);
    EXPECT_EQ(GeometryOf(pSecond), "0,0,200,47");

    // A pane that is deleted leaves no reference behind.
    EXPECT_TRUE(pSplit->AddObject(pThird.get()));
    EXPECT_EQ(pSplit->GetSecondPane(), pThird.get());
    EXPECT_EQ(GeometryOf(pThird.get()), "0,52,200,48");
    // Deletes the object while it is still a child. The container must drop its pane pointer at
    // that moment, or GetSecondPane would return a dangling one.
    pThird.reset();
    EXPECT_EQ(pSplit->GetSecondPane(), nullptr);
    // An object that is no longer a child is refused, and the remaining pane keeps its place.
    EXPECT_FALSE(pSplit->RemoveObject(pRemoved.get()));
    EXPECT_EQ(pSplit->GetFirstPane(), pSecond);
}

// Index 0 works while there is room for another pane and pushes an existing one to second place.
// Index 1 needs a first pane to follow, so it fails in an empty container. Two present panes or an
// index above 1 are refused as well.
TEST_F(SplitContainerTest, InsertPanePutsTheNewChildFirstOrSecond)
{
    struct Case
    {
        const char* name;
        int present;
        Qo_UInt32 index;
        bool inserted;
        int newPane; // 1 first, 2 second, 0 not a pane
    };
    const Case cases[] = {
        {"first into none", 0, 0, true, 1},   {"before one", 1, 0, true, 1}, {"second into none", 0, 1, false, 0},
        {"after one", 1, 1, true, 2},         {"into two", 2, 0, false, 0},  {"second into two", 2, 1, false, 0},
        {"unknown index", 1, 2, false, 0},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
        std::vector<CGUIObject*> present;
        for (int i = 0; i < c.present; ++i)
            present.push_back(new CGUIObject(pSplit.get(), 0, 0, 10, 10, 0));
        std::unique_ptr<CGUIObject> pNew(new CGUIObject(nullptr, 0, 0, 10, 10, 0));
        EXPECT_EQ(pSplit->InsertPane(pNew.get(), c.index), c.inserted) << c.name;
        CGUIObject* pPane = c.newPane == 1 ? pSplit->GetFirstPane() : pSplit->GetSecondPane();
        if (c.newPane != 0)
        {
            EXPECT_EQ(pPane, pNew.get()) << c.name;
            // After a successful insertion the container owns the pane, so the unique_ptr gives it
            // up. After a refusal it keeps the object and deletes it at the end of the pass.
            pNew.release();
        }
        else
        {
            EXPECT_EQ(pNew->GetParent(), nullptr) << c.name;
        }
        if (c.present == 1 && c.newPane == 1)
        {
            EXPECT_EQ(pSplit->GetSecondPane(), present[0]) << c.name;
            // The child list has to follow the pane order, since a container read from a stream
            // takes its first pane from child 0 and its second from child 1.
            EXPECT_EQ(pSplit->GetChild(0), pSplit->GetFirstPane()) << c.name;
        }
    }
    EXPECT_FALSE(Split(0, 200, 100)->InsertPane(nullptr, 0));
}

// The points are screen coordinates. For the horizontal bar the relative range 43 to 56 becomes y
// 63 to 76, and for the vertical one x 53 to 66. The near edge belongs to the area and the far
// edge does not, and the same holds along the bar: x 10 hits, x 210 misses.
TEST_F(SplitContainerTest, TheBarTakesThePointerOverItsWidenedAreaWithTheFarEdgesOpen)
{
    struct Case
    {
        const char* name;
        Qo_Int32 orientation;
        float x;
        float y;
        bool over;
    };
    // At (10, 20), 200 x 100, the bar's middle at 50, size 5, enlarged by 4:
    // across the container from 47 - 4 to 52 + 4 (relative).
    const Case cases[] = {
        {"upper edge", 0, 100, 63, true},        {"above", 0, 100, 62.9f, false},
        {"lower edge, inside", 0, 100, 75.9f, true}, {"lower edge", 0, 100, 76, false},
        {"left end", 0, 10, 70, true},           {"right end", 0, 210, 70, false},
        {"vertical, left edge", 1, 53, 50, true}, {"vertical, before", 1, 52.9f, 50, false},
        {"vertical, right edge, inside", 1, 65.9f, 50, true}, {"vertical, right edge", 1, 66, 50, false},
        {"vertical, bottom end", 1, 60, 120, false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUISplitContainer> pSplit(Split(c.orientation, 200, 100));
        Configure(*pSplit, 4, 0, 0);
        EXPECT_EQ(pSplit->GetSplitterEnlarge(), 4u) << c.name;
        pSplit->SetSplitterPosition(50);
        EXPECT_EQ(pSplit->IsOverSplitter(c.x, c.y), c.over) << c.name;
    }
}

TEST_F(SplitContainerTest, DraggingTheBarMovesItUnderThePointerWithinItsLimits)
{
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    pSplit->SetSplitterPosition(50);
    AddPanes(*pSplit);
    Refresh();
    // The bar lies from 67 to 72 on the screen.
    Press(100, 69);
    EXPECT_TRUE(pSplit->IsSplitterActive());
    MoveTo(100, 90);
    EXPECT_EQ(pSplit->GetSplitterPosition(), 70.0f);
    EXPECT_EQ(GeometryOf(pSplit->GetFirstPane()), "0,0,200,67");
    EXPECT_EQ(GeometryOf(pSplit->GetSecondPane()), "0,72,200,28");
    // 230 - 20 = 210 lies beyond the container and is limited to 97.5. The drag goes on although
    // the pointer has left the container, and ends with the release.
    MoveTo(100, 230);
    EXPECT_EQ(pSplit->GetSplitterPosition(), 97.5f);
    Release(100, 230);
    EXPECT_FALSE(pSplit->IsSplitterActive());

    // A press on a pane drags nothing.
    pSplit->SetSplitterPosition(50);
    Refresh();
    Press(100, 40);
    EXPECT_FALSE(pSplit->IsSplitterActive());
    MoveTo(100, 100);
    EXPECT_EQ(pSplit->GetSplitterPosition(), 50.0f);
    Release(100, 100);
}

// Active means either dragged or hovered. A button pressed elsewhere and moved onto the bar
// belongs to another action, so the bar stays inactive and the mouse handlers return false until
// the release.
TEST_F(SplitContainerTest, HoveringHighlightsTheBarOnlyWhileNoButtonIsHeld)
{
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    pSplit->SetSplitterPosition(50);
    AddPanes(*pSplit);
    Refresh();
    MoveTo(100, 69);
    EXPECT_TRUE(pSplit->IsSplitterActive());
    MoveTo(100, 40);
    EXPECT_FALSE(pSplit->IsSplitterActive());

    Press(100, 40);
    MoveTo(100, 69);
    EXPECT_FALSE(pSplit->IsSplitterActive());
    EXPECT_FALSE(pSplit->DoMouseMove(100, 69));
    EXPECT_FALSE(pSplit->DoMouseLeave(100, 69));
    Release(100, 69);
    EXPECT_TRUE(pSplit->DoMouseEnter(100, 69));
    EXPECT_TRUE(pSplit->IsSplitterActive());
    // Leaving returns false even though it clears the highlight, so the return value does not tell
    // whether the state changed.
    EXPECT_FALSE(pSplit->DoMouseLeave(100, 69));
    EXPECT_FALSE(pSplit->IsSplitterActive());
}

// Two press and release pairs at one spot make the double click. The first pair hits the second
// pane and changes nothing. The second hits the bar and puts it at 300 / 2 = 150, which makes the
// first pane 147 wide.
TEST_F(SplitContainerTest, ADoubleClickOnTheBarCentresIt)
{
    std::unique_ptr<CGUISplitContainer> pSplit(Split(1, 300, 100));
    pSplit->SetSplitterPosition(50);
    AddPanes(*pSplit);
    Refresh();
    // Beside the bar nothing happens.
    for (int i = 0; i < 2; ++i)
    {
        Press(100, 50);
        Release(100, 50);
    }
    EXPECT_EQ(pSplit->GetSplitterPosition(), 50.0f);
    // The bar lies from x 57 to 62 on the screen.
    for (int i = 0; i < 2; ++i)
    {
        Press(59, 50);
        Release(59, 50);
    }
    EXPECT_EQ(pSplit->GetSplitterPosition(), 150.0f);
    EXPECT_EQ(GeometryOf(pSplit->GetFirstPane()), "0,0,147,100");
}

// The image is stretched over the whole bar: its 10 x 5 pixels go to 200 x 5 at (10, 67). Without
// an image for the current state the colour of that state is used, so an active bar with just the
// normal image 7 is filled with the highlighted colour. No panes are added, which leaves the bar's
// own calls in the record.
TEST_F(SplitContainerTest, TheBarIsPaintedOverThePanesWithTheImageOrColourOfItsState)
{
    AddImage(7, 10, 5);
    AddImage(8, 10, 5);
    struct Case
    {
        const char* name;
        ImageResource_t image;
        ImageResource_t imageH;
        bool active;
        Calls calls;
    };
    // At (10, 20), the bar from 67 to 72 on the screen.
    const Case cases[] = {
        {"colour", 0, 0, false, {"Color ff0000aa", "FilledRect 10,67,210,72"}},
        {"highlighted colour", 0, 0, true, {"Color ff0000bb", "FilledRect 10,67,210,72"}},
        {"image", 7, 8, false, {"Blit 7,0,0,10,5,10,67,200,5,255,0,0.5,0.5"}},
        {"highlighted image", 7, 8, true, {"Blit 8,0,0,10,5,10,67,200,5,255,0,0.5,0.5"}},
        {"no highlighted image", 7, 0, true, {"Color ff0000bb", "FilledRect 10,67,210,72"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
        Configure(*pSplit, 0, c.image, c.imageH);
        pSplit->SetSplitterColors(0xFF0000AAu, 0xFF0000BBu);
        pSplit->SetSplitterPosition(50);
        if (c.active)
            pSplit->DoMouseEnter(100, 69);
        Draw(*pSplit);
        EXPECT_EQ(m_Gfx.Drawing(), c.calls) << c.name;
        EXPECT_TRUE(pSplit->DoPostDraw()) << c.name;
    }
}

TEST_F(SplitContainerTest, AWrittenContainerReadsBackWithItsPanesAndOneRequestPerImage)
{
    AddImage(7, 10, 5);
    AddImage(8, 10, 5);
    std::unique_ptr<CGUISplitContainer> pSplit(Split(1, 300, 100));
    Configure(*pSplit, 3, 7, 8);
    pSplit->SetSplitterSize(8);
    pSplit->SetSplitterPosition(120);
    pSplit->SetSplitterColors(0xFF0000AAu, 0xFF0000BBu);
    // Binds the highlighted colour to a property in place of the fixed value just set. The kind 1
    // checked after reading shows that the binding itself was streamed.
    pSplit->SetColorProperty(CGUISplitContainer::SPLITTER_COLOR_HIGHLIGHTED, GUI_PROP_DEFAULT_COLOR);
    AddPanes(*pSplit);
    EXPECT_EQ(Requests(7), 1);
    EXPECT_EQ(Requests(8), 1);

    const std::string xml = WritePart(*pSplit, true);
    EXPECT_EQ(ElementOf(xml, "ControlClassID"), "-52");
    const size_t own = xml.find("<GUISplitContainer>\n<Orientation>1</Orientation>\n<SplitterPosition>120.000000"
                                "</SplitterPosition>\n<SplitterSize>8.000000</SplitterSize>\n<SplitterEnlarge>3"
                                "</SplitterEnlarge>\n<SplitterImage>7</SplitterImage>\n<SplitterImageH>8"
                                "</SplitterImageH>\n<SplitterColor>0xff0000aa</SplitterColor>\n<SplitterColorH>");
    ASSERT_NE(own, std::string::npos) << xml;
    // The children stand before the container's own settings in the stream, so the panes already
    // exist when orientation and position are read.
    EXPECT_LT(xml.find("</Children>"), own);

    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pSplit, pRead), xml);
    auto* pReadSplit = dynamic_cast<CGUISplitContainer*>(pRead.get());
    ASSERT_NE(pReadSplit, nullptr);
    EXPECT_EQ(pReadSplit->GetChildCount(), 2u);
    EXPECT_EQ(pReadSplit->GetFirstPane(), pReadSplit->GetChild(0));
    EXPECT_EQ(pReadSplit->GetSecondPane(), pReadSplit->GetChild(1));
    // Size 8 at position 120 puts the bar from 116 to 124, leaving 300 - 124 = 176 for the second
    // pane.
    EXPECT_EQ(GeometryOf(pReadSplit->GetSecondPane()), "124,0,176,100");
    EXPECT_EQ(pReadSplit->GetColorOrProperty(CGUISplitContainer::SPLITTER_COLOR_HIGHLIGHTED).kind, 1u);
    // The original and the read container hold one request each. Destroying the read one later
    // brings the counts back to 1.
    EXPECT_EQ(Requests(7), 2);
    EXPECT_EQ(Requests(8), 2);

    // Reading again keeps one request each; the read position is clamped.
    ReadPart(*pReadSplit, WithElement(WritePart(*pSplit, false), "SplitterPosition", "1000"));
    EXPECT_EQ(Requests(7), 2);
    // The limit uses the size that was read: 300 - 8 / 2 = 296.
    EXPECT_EQ(pReadSplit->GetSplitterPosition(), 296.0f);
    pRead.reset();
    EXPECT_EQ(Requests(7), 1);
    EXPECT_EQ(Requests(8), 1);
}

TEST_F(SplitContainerTest, OlderBlocksKeepTheEnlargementAndNewerOnesAreRefused)
{
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    Configure(*pSplit, 6, 0, 0);
    const std::string block = WritePart(*pSplit, false);
    for (int iVersion : {0, 1})
    {
        // Versions 0 and 1 are read without the enlargement element. The reading container
        // therefore keeps its own 0 and does not get the 6 of the container that was written.
        const std::string old = WithClassVersion(WithoutElement(block, "SplitterEnlarge"), iVersion);
        CGUISplitContainer read(Root(), 0, 0, 100, 100, 0);
        ReadPart(read, old);
        EXPECT_EQ(read.GetSplitterEnlarge(), 0u) << iVersion;
        EXPECT_EQ(read.GetSplitterPosition(), 50.0f) << iVersion;
    }

    EXPECT_THROW(ReadPart(*pSplit, WithClassVersion(block, 3)), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUISplitContainer::ReadFromStream: Incompatible class version! Current version is 2, "
                       "read version is 3.\n"));
    EXPECT_EQ(pSplit->GetSplitterEnlarge(), 6u);
}

// The stream announces three children and contains three. The first two become panes and the third
// finds no place, so reading must go on without failing and must not leak the surplus object.
TEST_F(SplitContainerTest, AStreamWithAThirdChildKeepsTwoPanesAndFreesTheThird)
{
    std::unique_ptr<CGUISplitContainer> pSplit(Split(0, 200, 100));
    AddPanes(*pSplit);
    std::string block = WritePart(*pSplit, false);
    CGUIObject extra(nullptr, 0, 0, 5, 5, 0);
    // Written with its enclosing tag and class ID, because a child is created from them; the
    // container's own block above is written without, as ReadPart expects it.
    const std::string child = WritePart(extra, true);
    block = WithElement(block, "ChildCount", "3");
    block.insert(block.find("</Children>"), child);
    CGUISplitContainer read(Root(), 0, 0, 200, 100, 0);
    ReadPart(read, block);
    EXPECT_EQ(read.GetChildCount(), 2u);
    EXPECT_EQ(read.GetSecondPane(), read.GetChild(1));
}

} // namespace
