/*
 * Drives a page container through presses, drags, clicks, values and streams, and reads back
 * offsets, child positions and drawing calls. A drag moves the stored offset and picks page,
 * target and easing at once; the release starts the animation, whose timer steps move the
 * children. The stored offset and the published value follow when an eased animation ends. Tests
 * therefore step the shared timer by hand, and settle the pages before they take a new starting
 * point. With pages of 200, page n is in view at offset -200 x n.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIEasing.h"
#include "CGUIPageContainer.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Page containers at (0, 0) with three plain pages (IDs 100 to 102); a
// horizontal one is 200 x 100, a vertical one 100 x 200, so the page size is
// 200 either way.
class PageContainerTest : public BarTest
{
protected:
    // The pages register with the container through their parent argument, so no pointer to them
    // is kept here. Their 10 x 10 size is a placeholder that the container replaces with its own.
    // No LayoutPages call follows: adding a page to a container with its orientation set has to be
    // enough to place it.
    std::unique_ptr<CGUIPageContainer> NewPages(unsigned uiOrientation, unsigned uiPages = 3)
    {
        const bool bVertical = uiOrientation == CGUIPageContainer::VERTICAL;
        auto pPages = std::make_unique<CGUIPageContainer>(Root(), 0.0f, 0.0f, bVertical ? 100.0f : 200.0f,
                                                          bVertical ? 200.0f : 100.0f, 0);
        pPages->SetOrientation(uiOrientation);
        for (unsigned i = 0; i < uiPages; ++i)
            new CGUIObject(pPages.get(), 0.0f, 0.0f, 10.0f, 10.0f, static_cast<ObjectHandle_t>(100 + i));
        return pPages;
    }
    // Timer steps of 20 ms until the animation ends; the count.
    int TicksToRest(CGUIPageContainer& pages)
    {
        int iTicks = 0;
        // The cap of 10000 steps, 200 s of timer time, turns an animation that does not end into a
        // failed check instead of a hang.
        while (pages.IsAnimating() && iTicks < 10000)
        {
            Tick(20);
            ++iTicks;
        }
        return iTicks;
    }
    // The pages as "x,y" positions, in painting order.
    static std::string PositionsOf(const CGUIPageContainer& pages)
    {
        // A space goes in only before the second and later positions, so a container without pages
        // gives an empty string.
        std::string text;
        for (auto* pNode = pages.GetZOrderList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += (text.empty() ? "" : " ") +
                    RecordingGfxWrap::Join({pNode->m_Element->GetXPos(), pNode->m_Element->GetYPos()});
        return text;
    }
    // A press at the middle of the container and one move by (dx, dy).
    static bool Swipe(CGUIPageContainer& pages, float fDx, float fDy)
    {
        const float fX = pages.GetWidth() / 2;
        const float fY = pages.GetHeight() / 2;
        pages.DoButtonDown(fX, fY);
        // There is no release here: the pages are still held on return, and a caller that wants
        // them to animate calls DoDragEnd itself. The result is that of the move, not of the
        // press.
        return pages.DoDrag(fDx, fDy, fX + fDx, fY + fDy);
    }
    // A blit as "Blit id,source x,y,w,h,destination x,y,w,h,alpha".
    static std::string Blit(const std::string& call)
    {
        // The id, two rectangles of four numbers and the alpha are ten fields, so the text is cut
        // at the tenth comma. A call with fewer commas ends the loop with npos and is returned
        // whole.
        size_t position = 0;
        for (int i = 0; i < 10 && position != std::string::npos; ++i)
            position = call.find(',', position + 1);
        return call.substr(0, position);
    }
};

TEST_F(PageContainerTest, PagesStandSideBySideAtTheContainersSize)
{
    struct Case
    {
        const char* name;
        unsigned orientation;
        const char* positions;
        float length;
    };
    const Case cases[] = {
        {"horizontal", CGUIPageContainer::HORIZONTAL, "0,0 200,0 400,0", 600},
        {"vertical", CGUIPageContainer::VERTICAL, "0,0 0,200 0,400", 600},
        // Any other orientation moves no page.
        {"other", 2, "0,0 0,0 0,0", 0},
    };
    for (const Case& c : cases)
    {
        auto pPages = NewPages(c.orientation);
        EXPECT_EQ(PositionsOf(*pPages), c.positions) << c.name;
        EXPECT_EQ(pPages->GetContentLength(), c.length) << c.name;
        // The page takes the container's size in every case. Orientation 2 expects 200 x 100
        // because NewPages gives the upright shape to VERTICAL alone.
        EXPECT_EQ(RecordingGfxWrap::Join({pPages->GetChild(2)->GetWidth(), pPages->GetChild(2)->GetHeight()}),
                  c.orientation == CGUIPageContainer::VERTICAL ? "100,200" : "200,100")
            << c.name;
        EXPECT_EQ(pPages->GetCurrentPage(), pPages->GetChild(0)) << c.name;
    }
    // Pages go by painting order: the page brought to the front is the last.
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    pPages->BringToFront(pPages->GetChild(0));
    pPages->LayoutPages();
    // The painting order is now child 1, 2, 0, so child 0 stands at 2 x 200 = 400 and index 0
    // means child 1. GetChild still counts in the old order.
    EXPECT_EQ(pPages->GetChild(0)->GetXPos(), 400.0f);
    EXPECT_EQ(pPages->GetCurrentPage(), pPages->GetChild(1));
}

TEST_F(PageContainerTest, ASwipeOfTheSwipeDistanceReachesTheNeighbouringPage)
{
    struct Case
    {
        const char* name;
        unsigned orientation;
        unsigned from;
        // Signed distance along the container's axis; a negative one goes towards later pages.
        float move;
        unsigned page;
    };
    // Page size 200, swipe distance 60: towards later pages a boundary is
    // crossed at 60, towards earlier ones beyond 60.
    const Case cases[] = {
        {"left by 59 from page 0", CGUIPageContainer::HORIZONTAL, 0, -59, 0},
        {"left by 60 from page 0", CGUIPageContainer::HORIZONTAL, 0, -60, 1},
        {"right by 60 from page 1", CGUIPageContainer::HORIZONTAL, 1, 60, 1},
        {"right by 61 from page 1", CGUIPageContainer::HORIZONTAL, 1, 61, 0},
        {"longer than a page", CGUIPageContainer::HORIZONTAL, 0, -260, 2},
        {"up by 60 from page 0", CGUIPageContainer::VERTICAL, 0, -60, 1},
        {"down by 61 from page 2", CGUIPageContainer::VERTICAL, 2, 61, 1},
    };
    // The boundaries repeat at each page: from page 0 the first lies at -60 and the second at -200
    // - 60 = -260, so one move of -260 reaches page 2.
    for (const Case& c : cases)
    {
        auto pPages = NewPages(c.orientation);
        CValueRecorder published;
        published.Watch(*pPages);
        pPages->SetCurrentPage(c.from);
        TicksToRest(*pPages);
        // Settling on the start page publishes a value as well. It is dropped here so that the
        // list ends up with the swipe's value alone.
        published.values.clear();
        // The resting offset of the start page, for example -400 for page 2; the drag is added to
        // it.
        const float fStart = -200.0f * static_cast<float>(c.from);
        const bool bVertical = c.orientation == CGUIPageContainer::VERTICAL;
        EXPECT_TRUE(Swipe(*pPages, bVertical ? 0 : c.move, bVertical ? c.move : 0)) << c.name;
        // The pages follow the finger; the page is chosen already.
        EXPECT_EQ(pPages->GetCurrentOffset(), fStart + c.move) << c.name;
        EXPECT_EQ(pPages->GetChild(0)->GetXPos(), bVertical ? 0.0f : fStart + c.move) << c.name;
        EXPECT_EQ(pPages->GetCurrentIndex(), c.page) << c.name;
        EXPECT_EQ(pPages->GetTargetOffset(), -200.0f * static_cast<float>(c.page)) << c.name;
        EXPECT_EQ(pPages->GetEasingInUse().uiType, unsigned(CGUIEasing::EASE_OUT_EXPO)) << c.name;
        // Index, target and easing are set while the finger is down, but nothing moves by itself
        // before DoDragEnd.
        EXPECT_FALSE(pPages->IsAnimating()) << c.name;
        // 75 steps of 20 ms make exactly 1500 ms and leave the animation running; the 76th, at
        // 1520 ms, ends it.
        EXPECT_TRUE(pPages->DoDragEnd(0, 0)) << c.name;
        // 1500 ms of easing, ended by the first step past it.
        EXPECT_EQ(TicksToRest(*pPages), 76) << c.name;
        EXPECT_EQ(pPages->GetCurrentOffset(), -200.0f * static_cast<float>(c.page)) << c.name;
        EXPECT_EQ(pPages->GetCurrentPage(), pPages->GetChild(c.page)) << c.name;
        // The index is published once on arrival, even where the swipe was too short and the pages
        // go back to the page they came from.
        EXPECT_EQ(published.values, std::vector<int>{int(c.page)}) << c.name;
    }
}

TEST_F(PageContainerTest, ReleasedPagesEaseFromWhereTheFingerLeftThem)
{
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    pPages->SetNormalEasing({CGUIEasing::EASE_LINEAR, 100.0f});
    // A move of -60 just reaches the boundary of page 1, which makes -200 the target of the
    // release.
    Swipe(*pPages, -60, 0);
    pPages->DoDragEnd(0, 0);
    // Linear from -60 by -140 over 100 ms: -88 after 20 ms.
    Tick(20);
    EXPECT_EQ(pPages->GetChild(0)->GetXPos(), -88.0f);
    // The pages move as one row: page 1 stays 200 behind page 0, at -88 + 200 = 112.
    EXPECT_EQ(pPages->GetChild(1)->GetXPos(), 112.0f);
    // The stored offset changes only at the end.
    EXPECT_EQ(pPages->GetCurrentOffset(), -60.0f);
    // A press ends the animation at its target at once.
    EXPECT_TRUE(pPages->DoButtonDown(100, 50));
    EXPECT_FALSE(pPages->IsAnimating());
    EXPECT_EQ(pPages->GetCurrentOffset(), -200.0f);
    EXPECT_EQ(PositionsOf(*pPages), "-200,0 0,0 200,0");
    // A new drag starts from there.
    EXPECT_TRUE(pPages->DoDrag(-10, 0, 90, 50));
    // The drag adds to the target that the press jumped to, -200 - 10. Had the press frozen the
    // pages at -88, this would be -98.
    EXPECT_EQ(pPages->GetCurrentOffset(), -210.0f);
}

TEST_F(PageContainerTest, PagesPulledPastAnEndStopAtTheOvershootAndBounceBack)
{
    struct Case
    {
        const char* name;
        unsigned from;
        float move;
        // Offset at which the held pages stop, one overshoot beyond the resting offset of the end
        // page.
        float stop;
        float rest;
        unsigned page;
    };
    // Three pages of 200, overshoot 100.
    const Case cases[] = {
        {"past the last page", 2, -150, -500, -400, 2},
        {"before the first page", 0, 150, 100, 0, 0},
    };
    // The last page rests at -400, so a pull of -150 stops at -500 instead of -550. The first page
    // rests at 0, so a pull of 150 stops at 100.
    for (const Case& c : cases)
    {
        auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
        pPages->SetBounceEasing({CGUIEasing::EASE_LINEAR, 100.0f});
        pPages->SetCurrentPage(c.from);
        TicksToRest(*pPages);
        CValueRecorder published;
        published.Watch(*pPages);
        Swipe(*pPages, c.move, 0);
        EXPECT_EQ(pPages->GetCurrentOffset(), c.stop) << c.name;
        EXPECT_EQ(pPages->GetTargetOffset(), c.rest) << c.name;
        EXPECT_EQ(pPages->GetCurrentIndex(), c.page) << c.name;
        // Only the bounce easing was made linear; the normal one keeps its default type. The type
        // therefore tells which of the two the container picked.
        EXPECT_EQ(pPages->GetEasingInUse().uiType, unsigned(CGUIEasing::EASE_LINEAR)) << c.name;
        pPages->DoDragEnd(0, 0);
        // Going back from -500 to -400, the pages stand at -480 after this step; from 100 to 0
        // they stand at 80.
        Tick(20);
        // A fifth of the way back after 20 of 100 ms.
        EXPECT_EQ(pPages->GetChild(0)->GetXPos(), c.stop + (c.rest - c.stop) * 0.2f) << c.name;
        // Nothing goes out during the bounce. The index is published once at rest, although it is
        // the same as before the pull.
        EXPECT_TRUE(published.values.empty()) << c.name;
        TicksToRest(*pPages);
        EXPECT_EQ(pPages->GetChild(0)->GetXPos(), c.rest) << c.name;
        EXPECT_EQ(published.values, std::vector<int>{int(c.page)}) << c.name;
    }
}

TEST_F(PageContainerTest, ShortOrRefusedDragsGoOnToTheParent)
{
    struct Case
    {
        const char* name;
        bool dragActive;
        unsigned orientation;
        float dragDistance;
        float move;
        bool handled;
    };
    const Case cases[] = {
        {"shorter than the drag distance", true, CGUIPageContainer::HORIZONTAL, 30, -29, false},
        {"the drag distance", true, CGUIPageContainer::HORIZONTAL, 30, -30, true},
        {"drag off", false, CGUIPageContainer::HORIZONTAL, 0, -100, false},
        {"an orientation that moves no page", true, 2, 0, -100, false},
    };
    // A move of 29 stays below the distance of 30 and is refused. A move of 30 reaches it and is
    // applied in full, so the offset becomes -30 and not the part beyond the threshold.
    for (const Case& c : cases)
    {
        auto pPages = NewPages(c.orientation);
        pPages->SetDragActive(c.dragActive);
        pPages->SetDragDistance(c.dragDistance);
        // Press and release are answered by the drag flag alone. With an orientation that moves no
        // page the container still takes both, and passes on just the move between them.
        EXPECT_EQ(pPages->DoButtonDown(100, 50), c.dragActive) << c.name;
        EXPECT_EQ(pPages->DoDrag(c.move, 0, 100 + c.move, 50), c.handled) << c.name;
        EXPECT_EQ(pPages->GetCurrentOffset(), c.handled ? c.move : 0.0f) << c.name;
        EXPECT_EQ(pPages->DoDragEnd(0, 0), c.dragActive) << c.name;
    }
}

TEST_F(PageContainerTest, PagesWithoutSizeOrWithoutPagesStayDefined)
{
    // A page size of 0 has no page boundaries: the last page is chosen and
    // the pages stay at 0.
    auto pFlat = NewPages(CGUIPageContainer::HORIZONTAL);
    // The width is taken away after the pages are in place, so the resize path has to cope with a
    // page size of 0 as well.
    pFlat->SetWidth(0.0f);
    EXPECT_TRUE(Swipe(*pFlat, -10, 0));
    EXPECT_EQ(pFlat->GetCurrentIndex(), 2u);
    // Page 2 at a size of 0 has the target 2 x 0 = 0.
    EXPECT_EQ(pFlat->GetTargetOffset(), 0.0f);
    // Pulling the other way does not lower the index either.
    EXPECT_TRUE(Swipe(*pFlat, 10, 0));
    EXPECT_EQ(pFlat->GetCurrentIndex(), 2u);
    // Without pages the index stays 0, also when pulled past the end.
    auto pEmpty = NewPages(CGUIPageContainer::HORIZONTAL, 0);
    CValueRecorder published;
    published.Watch(*pEmpty);
    EXPECT_TRUE(Swipe(*pEmpty, -150, 0));
    EXPECT_EQ(pEmpty->GetCurrentIndex(), 0u);
    EXPECT_EQ(pEmpty->GetCurrentOffset(), 100.0f);
    pEmpty->DoDragEnd(0, 0);
    TicksToRest(*pEmpty);
    // Coming to rest publishes the index even when no page stands behind it.
    EXPECT_EQ(published.values, std::vector<int>{0});
}

TEST_F(PageContainerTest, PagesAndValuesMoveThePagesByCode)
{
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    pPages->SetNormalEasing({CGUIEasing::EASE_LINEAR, 100.0f});
    CValueRecorder published;
    published.Watch(*pPages);
    // At once: the pages arrive with the next step.
    pPages->SetCurrentPage(2);
    // The stored offset jumps with the call to 2 x -200; the children's positions wait for the
    // timer.
    EXPECT_EQ(pPages->GetCurrentOffset(), -400.0f);
    Tick(20);
    EXPECT_EQ(pPages->GetChild(0)->GetXPos(), -400.0f);
    TicksToRest(*pPages);
    // Eased from where the pages are.
    EXPECT_TRUE(pPages->SetValue(CGUIValue(1)));
    // The index names the new page as soon as the value is set, while the pages are still on their
    // way.
    EXPECT_EQ(pPages->GetCurrentIndex(), 1u);
    Tick(20);
    // A fifth of the way from -400 to -200 after 20 of 100 ms.
    EXPECT_EQ(pPages->GetChild(0)->GetXPos(), -360.0f);
    TicksToRest(*pPages);
    EXPECT_EQ(pPages->GetChild(0)->GetXPos(), -200.0f);
    // Each arrival publishes once, whether the page was set directly or through a value. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(published.values, (std::vector<int>{2, 1}));
    // Indices past the last page are ignored.
    pPages->ScrollToPage(3);
    pPages->SetCurrentPage(3);
    // A value that names no page is still answered with true. The unchanged index and the missing
    // animation are what show that it was ignored.
    EXPECT_TRUE(pPages->SetValue(CGUIValue(-1)));
    EXPECT_EQ(pPages->GetCurrentIndex(), 1u);
    EXPECT_FALSE(pPages->IsAnimating());
}

TEST_F(PageContainerTest, AValueDoesNotMovePagesTheFingerHolds)
{
    // Pages that take no input leave the press, and so the drag, to the
    // container.
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    for (Qo_UInt32 i = 0; i < 3; ++i)
        pPages->GetChild(i)->SetDisabled(true);
    Refresh();
    // Press, move and release go through the event handler here, unlike in Swipe, so that the
    // handler records the container as the object being dragged.
    Press(100, 50);
    // From x 100 to 40 is a move of -60, just enough to choose page 1.
    MoveTo(40, 50);
    ASSERT_EQ(EventHandler()->GetDragObject(), pPages.get());
    EXPECT_EQ(pPages->GetCurrentIndex(), 1u);
    // True again, though the value is dropped: index and target stay with page 1 for as long as
    // the drag lasts.
    EXPECT_TRUE(pPages->SetValue(CGUIValue(2)));
    EXPECT_EQ(pPages->GetCurrentIndex(), 1u);
    EXPECT_EQ(pPages->GetTargetOffset(), -200.0f);
    Release(40, 50);
    EXPECT_TRUE(pPages->IsAnimating());
    // The same value counts once the finger is up, even in the middle of the animation: it turns
    // the target from -200 to -400.
    EXPECT_TRUE(pPages->SetValue(CGUIValue(2)));
    EXPECT_EQ(pPages->GetTargetOffset(), -400.0f);
    TicksToRest(*pPages);
    EXPECT_EQ(pPages->GetChild(2)->GetXPos(), 0.0f);
}

TEST_F(PageContainerTest, IndicatorsLineUpByAlignment)
{
    struct Case
    {
        const char* name;
        int alignment;
        std::vector<std::string> rects;
    };
    // Indicators of 10 x 8 for three pages of a 200 x 100 container at
    // (10, 20).
    const Case cases[] = {
        {"top", CGUIPageContainer::ALIGN_TOP, {"95,20,105,28", "105,20,115,28", "115,20,125,28"}},
        {"bottom", CGUIPageContainer::ALIGN_BOTTOM, {"95,112,105,120", "105,112,115,120", "115,112,125,120"}},
        {"left", CGUIPageContainer::ALIGN_LEFT, {"10,58,20,66", "10,66,20,74", "10,74,20,82"}},
        {"right", CGUIPageContainer::ALIGN_RIGHT, {"200,58,210,66", "200,66,210,74", "200,74,210,82"}},
        {"other", 4, {"10,20,20,28", "10,20,20,28", "10,20,20,28"}},
    };
    // Image 1 is the active one and image 2 the inactive one; SetIndicatorImages takes the
    // inactive image first. All indicators use the active image's 10 x 8, so the 6 x 6 of the
    // other must not show in a rectangle.
    AddImage(1, 10, 8);
    AddImage(2, 6, 6);
    // The top row is 3 x 10 = 30 wide about the middle at 10 + 100 = 110, so it starts at 95. The
    // left column is 3 x 8 = 24 high about 20 + 50 = 70, so it starts at 58. Bottom and right sit
    // against the far edges, at 120 - 8 = 112 and 210 - 10 = 200. An unknown alignment leaves all
    // three at the container's corner.
    for (const Case& c : cases)
    {
        CGUIPageContainer pages(Root(), 10.0f, 20.0f, 200.0f, 100.0f, 0);
        pages.SetOrientation(CGUIPageContainer::HORIZONTAL);
        for (int i = 0; i < 3; ++i)
            new CGUIObject(&pages, 0.0f, 0.0f, 10.0f, 10.0f, 0);
        pages.SetIndicatorImages(2, 1);
        pages.SetIndicatorAlignment(c.alignment);
        std::vector<std::string> rects;
        for (const CGUIRect& rect : pages.GetIndicatorRects())
            rects.push_back(RectOf(rect));
        EXPECT_EQ(rects, c.rects) << c.name;
    }
    // A set size wins over the active image's; without either the
    // indicators have no size.
    CGUIPageContainer pages(Root(), 0.0f, 0.0f, 200.0f, 100.0f, 0);
    new CGUIObject(&pages, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    pages.SetIndicatorImages(2, 1);
    pages.SetIndicatorSize(20.0f, 12.0f);
    // One indicator of 20 x 12, centred on x 100 and set against the bottom at 100 - 12 = 88,
    // since bottom is the default alignment.
    EXPECT_EQ(RectOf(pages.GetIndicatorRects()[0]), "90,88,110,100");
    pages.SetIndicatorImages(2, 0);
    pages.SetIndicatorSize(0.0f, 0.0f);
    // What is left is a point at the middle of the bottom edge. It is not a valid rectangle, so a
    // click exactly there hits nothing.
    EXPECT_EQ(RectOf(pages.GetIndicatorRects()[0]), "100,100,100,100");
    EXPECT_FALSE(pages.GetIndicatorRects()[0].valid);
    EXPECT_FALSE(pages.DoClick(100, 100));
}

TEST_F(PageContainerTest, AClickOnAnIndicatorEasesToItsPage)
{
    struct Case
    {
        const char* name;
        bool navigation;
        float x;
        bool handled;
        unsigned page;
    };
    // Bottom indicators of 10 x 8 at x 85, 95 and 105, y 92.
    const Case cases[] = {
        {"third indicator", true, 105, true, 2},
        {"right edge of the second", true, 104.5f, true, 1},
        {"beside the indicators", true, 115, false, 0},
        {"navigation off", false, 105, false, 0},
    };
    AddImage(1, 10, 8);
    // A row of 30 about x 100 starts at 85. 104.5 is still in the second indicator, 105 already
    // belongs to the third, and 115 lies past the row: a left edge counts as inside, a right edge
    // does not.
    for (const Case& c : cases)
    {
        auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
        pPages->SetIndicatorImages(1, 1);
        pPages->SetIndicatorNavigation(c.navigation);
        EXPECT_EQ(pPages->DoClick(c.x, 95), c.handled) << c.name;
        EXPECT_EQ(pPages->GetCurrentIndex(), c.page) << c.name;
        // A click that hits an indicator starts the easing at once, without a release; one that
        // misses starts nothing.
        EXPECT_EQ(pPages->IsAnimating(), c.handled) << c.name;
        TicksToRest(*pPages);
        EXPECT_EQ(pPages->GetCurrentOffset(), -200.0f * static_cast<float>(c.page)) << c.name;
    }
}

TEST_F(PageContainerTest, TheBackgroundIsDrawnBehindAndTheIndicatorsOverThePages)
{
    AddImage(1, 10, 8);
    AddImage(2, 6, 6);
    AddImage(3, 30, 30);
    CGUIPageContainer pages(Root(), 10.0f, 20.0f, 200.0f, 100.0f, 0);
    pages.SetOrientation(CGUIPageContainer::HORIZONTAL);
    for (int i = 0; i < 3; ++i)
        new CGUIObject(&pages, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    pages.SetBackgroundImage(3, CGUINinePatch(1, 2, 3, 4));
    pages.SetIndicatorImages(2, 1);
    // The second page is made current and settled, so that the active image has to appear in the
    // middle of the row.
    pages.SetCurrentPage(1);
    TicksToRest(pages);
    Draw(pages);
    std::vector<std::string> drawn;
    // Blits are cut down to the fields under test; other calls are compared whole. The order of
    // the list is the order of painting.
    for (const std::string& call : m_Gfx.Drawing())
        drawn.push_back(call.compare(0, 5, "Blit ") == 0 ? Blit(call) : call);
    // The background over the container; the indicators stretched to 10 x
    // 8 at full alpha, the active one for the current page.
    const std::vector<std::string> expected = {
        "NinePatch 3,10,20,210,120,1,2,3,4,255",
        "Blit 2,0,0,6,6,95,112,10,8,255",
        "Blit 1,0,0,10,8,105,112,10,8,255",
        "Blit 2,0,0,6,6,115,112,10,8,255",
    };
    EXPECT_EQ(drawn, expected);
    // The background takes the container's own alpha from painting, which
    // makes it the back end's current alpha: the blit itself gives 255, so
    // that the alpha counts once.
    pages.SetAlpha(128);
    // Forgets the first drawing, so that the list holds what the direct DoDraw call adds.
    m_Gfx.calls.clear();
    // DoDraw gives the background alone; the indicators come from a later step of painting, after
    // the pages.
    EXPECT_FALSE(pages.DoDraw());
    EXPECT_EQ(m_Gfx.Drawing(), std::vector<std::string>{"NinePatch 3,10,20,210,120,1,2,3,4,255"});
}

TEST_F(PageContainerTest, ResizingLaysThePagesOutFromTheStart)
{
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    pPages->SetCurrentPage(1);
    TicksToRest(*pPages);
    pPages->SetWidth(300.0f);
    // The new layout puts page 0 at 0 whatever page is current, while the index stays at 1.
    // Position and index agree again only after the index is set anew.
    EXPECT_EQ(PositionsOf(*pPages), "0,0 300,0 600,0");
    EXPECT_EQ(pPages->GetChild(1)->GetWidth(), 300.0f);
    EXPECT_EQ(pPages->GetContentLength(), 900.0f);
    EXPECT_EQ(pPages->GetCurrentIndex(), 1u);
    // The next index change places them again.
    pPages->SetCurrentPage(1);
    // Setting the index it already has is not skipped: the offset is worked out again from the new
    // page size, 1 x -300.
    Tick(20);
    EXPECT_EQ(PositionsOf(*pPages), "-300,0 0,0 300,0");
    pPages->SetHeight(50.0f);
    EXPECT_EQ(pPages->GetChild(2)->GetHeight(), 50.0f);
}

TEST_F(PageContainerTest, PagesLeaveWithTheirIndicators)
{
    AddImage(1, 10, 8);
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    pPages->SetIndicatorImages(1, 1);
    pPages->SetCurrentPage(2);
    TicksToRest(*pPages);
    // RemoveObject gives the page back without deleting it, so the smart pointer owns it from here
    // until AddObject takes it over again.
    std::unique_ptr<CGUIObject> pLast(pPages->GetChild(2));
    EXPECT_TRUE(pPages->RemoveObject(pLast.get()));
    EXPECT_EQ(pPages->GetIndicatorRects().size(), 2u);
    // Two indicators make a row of 20 about x 100, which starts at 90.
    EXPECT_EQ(RectOf(pPages->GetIndicatorRects()[0]), "90,92,100,100");
    // The index is kept when its page leaves, and names no page for that time. Adding the page
    // again makes it valid without another call.
    EXPECT_EQ(pPages->GetCurrentPage(), nullptr);
    EXPECT_EQ(pPages->GetCurrentIndex(), 2u);
    // An object that is no longer a child is refused.
    EXPECT_FALSE(pPages->RemoveObject(pLast.get()));
    EXPECT_TRUE(pPages->AddObject(pLast.release()));
    EXPECT_EQ(pPages->GetIndicatorRects().size(), 3u);
    EXPECT_EQ(pPages->GetCurrentPage(), pPages->GetChild(2));
}

class PageContainerStreamTest : public PageContainerTest
{
protected:
    // The own group of a written container.
    static std::string OwnGroup(const std::string& xml)
    {
        // The outer element has the same tag and begins at position 0, so the search starts at 1
        // to find the inner one. The 20 characters are the closing tag's 19 and its line break.
        const size_t start = xml.find("<GUIPageContainer>", 1);
        return xml.substr(start, xml.find("</GUIPageContainer>", start) + 20 - start);
    }
    static std::string EasingGroup(const char* tag, int type, int duration)
    {
        return std::string("<") + tag + ">\n" + Value("EasingType", std::to_string(type)) +
               Value("EasingDuration", std::to_string(duration)) + "</" + tag + ">\n";
    }
};

TEST_F(PageContainerStreamTest, AWrittenContainerKeepsItsPagesAndSettings)
{
    AddImage(1, 10, 8);
    AddImage(2, 6, 6);
    AddImage(3, 30, 30);
    auto pPages = NewPages(CGUIPageContainer::HORIZONTAL);
    // The values set from here on differ from those of a default-constructed container, so a
    // setting that is not read back would show in the round trip.
    pPages->SetDragDistance(5.0f);
    pPages->SetSwipeDistance(40.0f);
    pPages->SetOvershoot(50.0f);
    pPages->SetBackgroundImage(3, CGUINinePatch(1, 2, 3, 4));
    pPages->SetIndicatorImages(2, 1);
    pPages->SetIndicatorAlignment(CGUIPageContainer::ALIGN_LEFT);
    pPages->SetIndicatorSize(12.0f, 9.0f);
    pPages->SetIndicatorNavigation(false);
    // The fraction is cut off, not rounded: 250.9 is written as 250, and the copy holds 250.0.
    pPages->SetNormalEasing({CGUIEasing::EASE_LINEAR, 250.9f});
    pPages->SetBounceEasing({CGUIEasing::EASE_OUT_BOUNCE, 800.0f});
    pPages->SetCurrentPage(2);
    TicksToRest(*pPages);
    const std::string xml = WritePart(*pPages, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")),
              "<GUIPageContainer>\n<ControlClassID>-63</ControlClassID>\n");
    EXPECT_EQ(ElementOf(xml, "ClassVersion"), "2");
    // The durations are written as whole milliseconds.
    EXPECT_EQ(OwnGroup(xml),
              "<GUIPageContainer>\n" + Value("Orientation", "0") + Value("DragActive", "true") +
                  Value("DragDistance", "5.000000") + Value("SwipeDistance", "40.000000") +
                  Value("Overshoot", "50.000000") + Value("CurrentIndex", "2") + Value("BackgroundImageID", "3") +
                  Borders(1, 2, 3, 4) + "<Indicators>\n" + Value("Alignment", "2") + Value("IndicatorActive", "1") +
                  Value("IndicatorInactive", "2") + Value("IndicatorWidth", "12.000000") +
                  Value("IndicatorHeight", "9.000000") + Value("IndicatorNavigation", "false") + "</Indicators>\n" +
                  EasingGroup("NormalEasing", 1, 250) + EasingGroup("BounceEasing", 39, 800) +
                  "</GUIPageContainer>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pPages, pRead), xml);
    auto* pReadPages = static_cast<CGUIPageContainer*>(pRead.get());
    ASSERT_EQ(pReadPages->GetChildCount(), 3u);
    // The current page stands in view at once.
    EXPECT_FALSE(pReadPages->IsAnimating());
    EXPECT_EQ(PositionsOf(*pReadPages), "-400,0 -200,0 0,0");
    EXPECT_EQ(pReadPages->GetCurrentPage(), pReadPages->GetChild(2));
    EXPECT_EQ(pReadPages->GetNormalEasing().fDuration, 250.0f);
    // Read twice, every image still has one request per holder.
    ReadPart(*pReadPages, WritePart(*pPages, false));
    // The original and the copy each hold one request. A second read that requested the image
    // again without giving back the first would make it three.
    EXPECT_EQ(Requests(3), 2);
    EXPECT_EQ(Requests(1), 2);
    // Deleting the copy gives back its request and leaves the original's.
    pRead.reset();
    EXPECT_EQ(Requests(3), 1);
}

TEST_F(PageContainerStreamTest, DefaultsOfBothConstructors)
{
    // The constructors differ in one setting, the swipe distance of 60 or 0. The expected text is
    // split around that element so that the rest is shared.
    CGUIPageContainer code(Root(), 0.0f, 0.0f, 100.0f, 100.0f, 0);
    CGUIPageContainer streamed;
    const std::string defaults = Value("Orientation", "1") + Value("DragActive", "true") +
                                 Value("DragDistance", "0.000000");
    const std::string indicators = "<Indicators>\n" + Value("Alignment", "1") + Value("IndicatorActive", "0") +
                                   Value("IndicatorInactive", "0") + Value("IndicatorWidth", "0.000000") +
                                   Value("IndicatorHeight", "0.000000") + Value("IndicatorNavigation", "true") +
                                   "</Indicators>\n" + EasingGroup("NormalEasing", 19, 1500) +
                                   EasingGroup("BounceEasing", 19, 1500) + "</GUIPageContainer>\n";
    const std::string rest = Value("Overshoot", "100.000000") + Value("CurrentIndex", "0") +
                             Value("BackgroundImageID", "0") + Borders(0, 0, 0, 0) + indicators;
    EXPECT_EQ(OwnGroup(WritePart(code, false)),
              "<GUIPageContainer>\n" + defaults + Value("SwipeDistance", "60.000000") + rest);
    EXPECT_EQ(OwnGroup(WritePart(streamed, false)),
              "<GUIPageContainer>\n" + defaults + Value("SwipeDistance", "0.000000") + rest);
}

TEST_F(PageContainerStreamTest, OldAndBadStreams)
{
    auto pSource = NewPages(CGUIPageContainer::HORIZONTAL, 2);
    pSource->SetIndicatorNavigation(false);
    const std::string current = WritePart(*pSource, false);
    // Version 1 carries the auto-resize flag and no navigation flag.
    std::string old = WithClassVersion(WithoutElement(current, "IndicatorNavigation"), 1);
    // The flag goes in just before the index, since the expected place of an element in the stream
    // is part of the old format.
    old.insert(old.find("<CurrentIndex>"), Value("AutoResize", "true"));
    {
        CGUIPageContainer pages;
        ReadPart(pages, old);
        EXPECT_EQ(pages.GetChildCount(), 2u);
        // The source had navigation switched off, but version 1 cannot say so, and the reader
        // falls back to true.
        EXPECT_TRUE(pages.GetIndicatorNavigation());
        // Written again, the group has the current form: the auto-resize flag was read past and is
        // gone.
        EXPECT_EQ(OwnGroup(WritePart(pages, false)), OwnGroup(WithElement(current, "IndicatorNavigation", "true")));
    }
    // A negative duration ends the animation at the first step.
    {
        CGUIPageContainer pages;
        ReadPart(pages, WithElement(current, "EasingDuration", "-5"));
        EXPECT_EQ(pages.GetNormalEasing().fDuration, -5.0f);
        pages.ScrollToPage(1);
        Tick(20);
        // One step is enough, and it still lands on the target instead of leaving the pages where
        // they were.
        EXPECT_FALSE(pages.IsAnimating());
        EXPECT_EQ(pages.GetCurrentOffset(), -200.0f);
    }
    struct Case
    {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"newer version", WithClassVersion(current, 3)},
        {"missing overshoot", WithoutElement(current, "Overshoot")},
        {"unreadable index", WithElement(current, "CurrentIndex", "first")},
        {"missing easing group", WithoutElement(current, "BounceEasing")},
    };
    for (const Case& c : cases)
    {
        CGUIPageContainer pages(Root(), 0.0f, 0.0f, 200.0f, 100.0f, 0);
        // 70 and 33 differ both from the defaults and from the 100 and 60 in the stream, so a
        // value taken over from a refused block would show.
        pages.SetOvershoot(70.0f);
        pages.SetSwipeDistance(33.0f);
        // Any exception will do here; its type is pinned down for the newer version alone, after
        // the loop.
        EXPECT_ANY_THROW(ReadPart(pages, c.text)) << c.name;
        // The values of a refused block are not taken over.
        EXPECT_EQ(pages.GetOvershoot(), 70.0f) << c.name;
        EXPECT_EQ(pages.GetSwipeDistance(), 33.0f) << c.name;
        EXPECT_FALSE(pages.IsAnimating()) << c.name;
    }
    CGUIPageContainer pages;
    EXPECT_THROW(ReadPart(pages, WithClassVersion(current, 3)), CGUIStreamingException);
}

} // namespace
