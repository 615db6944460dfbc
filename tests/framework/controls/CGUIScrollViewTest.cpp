/*
 * Exercises a scroll view and checks what can be observed from outside: which bars show, where
 * bars and clipping container lie, how far each bar scrolls, and what a written block holds. Every
 * test starts with an empty 200 x 100 view under the test root. Content added to it decides which
 * bars show, the bars reduce the clipping container, and the remaining size fixes each bar's
 * maximum. Further tests scroll to objects with and without inertia, turn the wheel, take bars
 * away, and stream the view in current and older block versions. Geometry is compared as
 * "x,y,width,height" text relative to the parent.
 */
#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUISlider.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterJSON.h"
#include "CGUIStreamingException.h"
#include "NestedStreamText.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Fixture with one view at (10, 10). The expected numbers follow from bars 20 pixels thick: a
// vertical bar beside the content leaves 200 - 20 = 180 of the width, a horizontal one 100 - 20 =
// 80 of the height.
class ScrollViewTest : public BarTest
{
protected:
    ScrollViewTest()
    {
        // Comes before the view, whose constructor already creates both scroll bars.
        AddScrollBarImages();
        m_pView = new CGUIScrollView(Root(), 10, 10, 200, 100, 0);
    }
    // Content put into the view (it lands in the scrolled container).
    CGUIObject* AddContent(float x, float y, float w, float h)
    {
        // Created without a parent; AddObject gives it the scrolled container as parent. A test
        // that takes the object out again with RemoveObject has to delete it itself.
        auto* pObject = new CGUIObject(nullptr, x, y, w, h, 0);
        m_pView->AddObject(pObject);
        return pObject;
    }
    // ValueOf and MaxOf read the bar's range, which is kept up to date even while the bar is
    // hidden.
    static int ValueOf(CGUIScrollBar* pBar) { return pBar->GetRange().GetValue(); }
    static int MaxOf(CGUIScrollBar* pBar) { return pBar->GetRange().GetMaxValue(); }
    // Looked up on each call rather than stored, because a test may remove the bar or put another
    // in its place; null when the view has none.
    CGUIScrollBar* VBar() { return m_pView->GetVerticalScrollBar(); }
    CGUIScrollBar* HBar() { return m_pView->GetHorizontalScrollBar(); }
    // A view read back from a view of 300 pixels of content in 100 with
    // only its vertical bar shown.
    static void CheckReadView(CGUIObject* pRead, bool bArranged, const std::string& clipping, const std::string& bar,
                              const std::string& what)
    {
        // A null pRead fails here too, since dynamic_cast of null yields null. An ASSERT returns
        // from this helper only, so the calling test carries on with its next case.
        auto* pView = dynamic_cast<CGUIScrollView*>(pRead);
        ASSERT_NE(pView, nullptr) << what;
        EXPECT_EQ(pView->GetArrangeScrollbars(), bArranged) << what;
        EXPECT_EQ(GeometryOf(pView->GetClippingContainer()), clipping) << what;
        ASSERT_NE(pView->GetVerticalScrollBar(), nullptr) << what;
        EXPECT_FALSE(pView->GetVerticalScrollBar()->IsInvisible()) << what;
        EXPECT_EQ(GeometryOf(pView->GetVerticalScrollBar()), bar) << what;
        EXPECT_TRUE(pView->GetHorizontalScrollBar()->IsInvisible()) << what;
        // 300 pixels of content less 100 of viewport. The vertical bar's place beside or over the
        // content changes the width only, so the maximum is the same for both.
        EXPECT_EQ(MaxOf(pView->GetVerticalScrollBar()), 200) << what;
    }

    // Has Root() as its parent; the fixture holds a plain pointer and does not delete it.
    CGUIScrollView* m_pView;
};

// Fixes the child order that other code can rely on: clipping container, horizontal bar, vertical
// bar. The scrolled container is a grandchild, below the clipping container, and both bars scroll
// that one object.
TEST_F(ScrollViewTest, TheViewIsBuiltOfClippingContainerAndTwoBars)
{
    ASSERT_EQ(m_pView->GetChildCount(), 3u);
    CGUICompositeObject* pClipping = m_pView->GetClippingContainer();
    CGUICompositeObject* pScrolled = m_pView->GetScrolledContainer();
    ASSERT_NE(pClipping, nullptr);
    ASSERT_NE(pScrolled, nullptr);
    EXPECT_EQ(m_pView->GetChild(0), pClipping);
    EXPECT_EQ(m_pView->GetChild(1), HBar());
    EXPECT_EQ(m_pView->GetChild(2), VBar());
    EXPECT_EQ(pScrolled->GetParent(), pClipping);
    EXPECT_TRUE(pClipping->IsClickThrough());
    EXPECT_TRUE(pScrolled->IsClickThrough());
    EXPECT_EQ(m_pView->GetTagName(), Qo_String("GUIScrollView"));
    EXPECT_EQ(pClipping->GetTagName(), Qo_String("GUIClippingContainer"));
    EXPECT_EQ(pScrolled->GetTagName(), Qo_String("GUIScrolledContainer"));
    EXPECT_EQ(HBar()->GetTagName(), Qo_String("GUIHorizontalScrollBar"));
    EXPECT_EQ(VBar()->GetTagName(), Qo_String("GUIVerticalScrollBar"));
    EXPECT_EQ(HBar()->GetScrolledObject(), pScrolled);
    EXPECT_EQ(VBar()->GetScrolledObject(), pScrolled);
    EXPECT_FALSE(HBar()->IsFocussable());
    // -1 stands for no saved position; 0 would be a real one.
    EXPECT_EQ(m_pView->GetSavedHorizontalPosition(), -1);
    EXPECT_EQ(m_pView->GetSavedVerticalPosition(), -1);
    // Nothing to scroll: both automatic bars hide.
    EXPECT_TRUE(HBar()->IsInvisible());
    EXPECT_TRUE(VBar()->IsInvisible());
    EXPECT_EQ(GeometryOf(pClipping), "0,0,200,100");

    // AddObject and RemoveObject on the view pass content on to the scrolled container, so the
    // view keeps its three children throughout.
    CGUIObject* pContent = AddContent(0, 0, 50, 50);
    EXPECT_EQ(m_pView->GetChildCount(), 3u);
    EXPECT_EQ(pContent->GetParent(), pScrolled);
    m_pView->RemoveObject(pContent);
    EXPECT_EQ(pContent->GetParent(), nullptr);
    EXPECT_EQ(pScrolled->GetChildCount(), 0u);
    // After RemoveObject nothing else owns the content, as its null parent shows.
    delete pContent;

    // The default constructor builds no parts; reading a block supplies them. Until then the part
    // getters return null, and the vertical policy differs from the automatic one that the other
    // constructor sets.
    CGUIScrollView streamed;
    EXPECT_EQ(streamed.GetChildCount(), 0u);
    EXPECT_EQ(streamed.GetVerticalScrollbarPolicy(), CGUIScrollView::ALWAYS_VISIBLE);
    EXPECT_EQ(streamed.GetScrolledContainer(), nullptr);
}

// The two bars depend on each other: one that appears takes room from the other direction. Content
// of 190 x 101 is one pixel too high, so the vertical bar shows; that leaves a width of 180, less
// than 190, so the horizontal bar shows too. The viewport is then 180 x 80, and the maxima are 101
// - 80 = 21 and 190 - 180 = 10.
TEST_F(ScrollViewTest, AutomaticBarsShowExactlyWhenTheContentDoesNotFit)
{
    struct Case
    {
        const char* name;
        float width;
        float height;
        bool vertical;
        bool horizontal;
        // Bar geometry is given only for a bar that shows; the empty strings are not compared.
        const char* clipping;
        const char* verticalBar;
        const char* horizontalBar;
        int verticalMax;
        int horizontalMax;
    };
    const Case cases[] = {
        {"exactly as high", 150, 100, false, false, "0,0,200,100", "", "", 0, 0},
        {"one pixel higher", 150, 101, true, false, "0,0,180,100", "180,0,20,100", "", 1, 0},
        {"higher, and too wide once the bar takes its room", 190, 101, true, true, "0,0,180,80", "180,0,20,80",
         "0,80,180,20", 21, 10},
        {"wider only", 201, 50, false, true, "0,0,200,80", "", "0,80,200,20", 0, 1},
    };
    for (const Case& c : cases)
    {
        // Adding the content is enough to rearrange the view; no AdjustScrollBars call is needed.
        CGUIObject* pContent = AddContent(0, 0, c.width, c.height);
        EXPECT_EQ(!VBar()->IsInvisible(), c.vertical) << c.name;
        EXPECT_EQ(!HBar()->IsInvisible(), c.horizontal) << c.name;
        EXPECT_EQ(GeometryOf(m_pView->GetClippingContainer()), c.clipping) << c.name;
        if (c.vertical)
        {
            EXPECT_EQ(GeometryOf(VBar()), c.verticalBar) << c.name;
        }
        if (c.horizontal)
        {
            EXPECT_EQ(GeometryOf(HBar()), c.horizontalBar) << c.name;
        }
        // Checked for hidden bars as well: content that fits has to bring the maximum back to 0
        // after an earlier case raised it.
        EXPECT_EQ(MaxOf(VBar()), c.verticalMax) << c.name;
        EXPECT_EQ(MaxOf(HBar()), c.horizontalMax) << c.name;
        // Leaves the view empty, so that the next case is measured by its own content alone.
        m_pView->RemoveObject(pContent);
        delete pContent;
    }
}

TEST_F(ScrollViewTest, PoliciesAndBarSidesPlaceBarsAndClippingContainer)
{
    AddContent(0, 0, 150, 300);
    // A hidden bar still gets its range, so saved positions scroll.
    m_pView->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    m_pView->AdjustScrollBars();
    EXPECT_TRUE(VBar()->IsInvisible());
    EXPECT_EQ(MaxOf(VBar()), 200);
    // Moves to 50, saves, goes back to 0 and restores. The scrolled container ends at -50 because
    // scrolling down moves the content up by the bar's value.
    VBar()->SetValue(CGUIValue(50));
    m_pView->SaveScrollPositions();
    EXPECT_EQ(m_pView->GetSavedVerticalPosition(), 50);
    VBar()->SetValue(CGUIValue(0));
    m_pView->RestoreScrollPositions();
    EXPECT_EQ(ValueOf(VBar()), 50);
    EXPECT_FLOAT_EQ(m_pView->GetScrolledContainer()->GetYPos(), -50.0f);

    m_pView->SetVerticalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    // After a change of policy the tests call AdjustScrollBars before looking at the geometry; the
    // calls that change a bar's side, below, rearrange at once.
    m_pView->AdjustScrollBars();
    EXPECT_EQ(GeometryOf(m_pView->GetClippingContainer()), "0,0,180,100");
    m_pView->SetVerticalScrollbarOnRight(false);
    EXPECT_EQ(GeometryOf(VBar()), "0,0,20,100");
    // With the bar on the left the clipping container keeps its width of 180 but starts at 20,
    // behind the bar.
    EXPECT_EQ(GeometryOf(m_pView->GetClippingContainer()), "20,0,180,100");
    m_pView->SetVerticalScrollbarOnRight(true);
    EXPECT_EQ(GeometryOf(m_pView->GetClippingContainer()), "0,0,180,100");

    m_pView->SetHorizontalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    m_pView->SetHorizontalScrollbarAtBottom(false);
    // With both bars shown neither covers the corner: the horizontal bar is 180 wide, and the
    // vertical one starts below it at 20 and is 80 high.
    EXPECT_EQ(GeometryOf(HBar()), "0,0,180,20");
    EXPECT_EQ(GeometryOf(VBar()), "180,20,20,80");
    EXPECT_EQ(GeometryOf(m_pView->GetClippingContainer()), "0,20,180,80");

    // A negative border is raised to 0, and an inertia below 1 to 1.
    m_pView->SetViewportBorders(-1, 5);
    EXPECT_FLOAT_EQ(m_pView->GetViewportXBorder(), 0.0f);
    EXPECT_FLOAT_EQ(m_pView->GetViewportYBorder(), 5.0f);
    m_pView->SetScrollingInertia(0.5f);
    EXPECT_FLOAT_EQ(m_pView->GetScrollingInertia(), 1.0f);
}

TEST_F(ScrollViewTest, ScrollToObjectBringsItIntoViewAtOnce)
{
    // Larger than the view both ways, so both bars show and leave 180 x 80. The two targets are
    // separate objects lying on the same scrolled container.
    AddContent(0, 0, 400, 400);
    CGUIObject* pBelow = AddContent(10, 200, 50, 10);
    CGUIObject* pWide = AddContent(100, 20, 300, 10);
    Refresh();
    // Clipping container at (10, 10), 180 x 80.
    m_pView->ScrollToObject(pBelow);
    // Its bottom edge (220) comes to the viewport's bottom edge (90).
    EXPECT_EQ(ValueOf(VBar()), 130);
    EXPECT_EQ(ValueOf(HBar()), 0);
    // The object is already in view, so a second call must not move anything.
    m_pView->ScrollToObject(pBelow);
    EXPECT_EQ(ValueOf(VBar()), 130);

    // Wider than the viewport: its left edge goes to the viewport's left
    // edge, plus the border.
    m_pView->SetViewportBorders(5, 0);
    m_pView->ScrollToObject(pWide);
    EXPECT_EQ(ValueOf(HBar()), 100 - 5);
    // The target's top edge at 20 lies above the part shown from 130 on, so the bar goes back to
    // 20, with no vertical border to add.
    EXPECT_EQ(ValueOf(VBar()), 20);
    // Without inertia set, the whole way is covered inside the call and no timer is left running.
    EXPECT_FALSE(Timer()->HasCallback(m_pView));
}

TEST_F(ScrollViewTest, WithInertiaTheContentGlidesTowardsTheFocussedObject)
{
    AddContent(0, 0, 100, 300);
    CGUIObject* pTarget = AddContent(0, 190, 50, 10);
    // Each step covers the remaining distance divided by the inertia, rounded down. Set before the
    // focus changes, as that change already makes the first step.
    m_pView->SetScrollingInertia(4.0f);
    // Distance 100 below the viewport's bottom; gaining the focus scrolls.
    EventHandler()->SetFocus(pTarget);
    // The first entry is the step made by SetFocus itself; each later entry is the difference made
    // by one tick.
    std::vector<int> moves{ValueOf(VBar())};
    EXPECT_TRUE(Timer()->HasCallback(m_pView));
    // Ends when the view gives up its timer callback. The limit of 30 keeps a glide that never
    // arrives from hanging the test; 16 ticks are expected.
    for (int i = 0; i < 30 && Timer()->HasCallback(m_pView); ++i)
    {
        const int before = ValueOf(VBar());
        Tick(25);
        moves.push_back(ValueOf(VBar()) - before);
    }
    // A quarter of what remains, at least a pixel; done at one pixel.
    const std::vector<int> expected{25, 18, 14, 10, 8, 6, 4, 3, 3, 2, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(ValueOf(VBar()), 100);
    EXPECT_FALSE(Timer()->HasCallback(m_pView));
}

TEST_F(ScrollViewTest, TheWheelStepsTheBarOfItsDirection)
{
    AddContent(0, 0, 400, 400);
    VBar()->SetStep(15);
    HBar()->SetStep(7);
    struct Case
    {
        float delta;
        bool horizontal;
        int vertical;
        int horizontalValue;
    };
    // The cases build on each other, as the bars are not reset between them. A positive delta
    // moves forward by one step of the bar, a negative one back, and the last case must leave the
    // vertical value at 15.
    const Case cases[] = {{120, false, 15, 0}, {120, false, 30, 0}, {-120, false, 15, 0}, {120, true, 15, 7}};
    for (const Case& c : cases)
    {
        EXPECT_TRUE(m_pView->DoMouseWheel(0, 0, c.delta, c.horizontal));
        EXPECT_EQ(ValueOf(VBar()), c.vertical) << c.delta << " " << c.horizontal;
        EXPECT_EQ(ValueOf(HBar()), c.horizontalValue) << c.delta << " " << c.horizontal;
    }
}

// Covers two incomplete states in turn: no vertical bar at all, then a bar that has no slider.
// Wheel, scrolling and saving have to get through both without a crash or an exception.
TEST_F(ScrollViewTest, BarsWithoutSliderOrMissingBarsAreLeftAlone)
{
    AddContent(0, 0, 400, 400);
    CGUIObject* pTarget = AddContent(0, 300, 10, 10);
    CGUIScrollBar* pOld = VBar();
    m_pView->RemoveObject(pOld);
    delete pOld;
    EXPECT_EQ(VBar(), nullptr);
    // The wheel counts as handled even when there is no bar to move.
    EXPECT_TRUE(m_pView->DoMouseWheel(0, 0, 120, false));
    EXPECT_FALSE(m_pView->IsVerticalScrollbarOnRight());

    // A bar read without its slider takes the vertical bar's place.
    auto* pBare = new CGUIScrollBar();
    // AddObject treats a scroll bar differently from content: with the vertical place free, the
    // bar becomes the view's vertical bar.
    ASSERT_TRUE(m_pView->AddObject(pBare));
    EXPECT_EQ(VBar(), pBare);
    EXPECT_NO_THROW(m_pView->DoMouseWheel(0, 0, 120, false));
    EXPECT_NO_THROW(m_pView->ScrollToObject(pTarget));
    EXPECT_NO_THROW(m_pView->SaveScrollPositions());
    // A bar without a slider has no position to save, so the saved value keeps its initial -1.
    EXPECT_EQ(m_pView->GetSavedVerticalPosition(), -1);
    EXPECT_EQ(ValueOf(HBar()), 0);
}

TEST_F(ScrollViewTest, TheBlockCarriesPartsAndSettingsAndFindsThePartsAgain)
{
    AddContent(0, 0, 400, 50);
    m_pView->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    m_pView->SetScrollingInertia(2.5f);
    // The border of 3.7 is written as 3; the fraction is lost in the block.
    m_pView->SetViewportBorders(3.7f, 4);
    const std::string xml = WritePart(*m_pView, true);
    EXPECT_EQ(xml.find("<GUIScrollView>\n<ControlClassID>-29</ControlClassID>\n<ClassVersion>4</ClassVersion>\n"), 0u);
    // The tag GUIScrollView occurs twice, around the whole control and again around its own
    // settings. Only the inner one is followed directly by the policy.
    EXPECT_NE(xml.find("<GUIScrollView>\n<VerticalScrollbarPolicy>2</VerticalScrollbarPolicy>\n"
                       "<HorizontalScrollbarPolicy>0</HorizontalScrollbarPolicy>\n"
                       "<ScrollingInertia>2.500000</ScrollingInertia>\n<ViewportXBorder>3</ViewportXBorder>\n"
                       "<ViewportYBorder>4</ViewportYBorder>\n<ArrangeScrollbars>true</ArrangeScrollbars>\n"
                       "</GUIScrollView>\n"),
              std::string::npos);
    // The bars' anchor layouters keep distances of their own history, so
    // the first read is compared by its settings and parts; from then on
    // the block stays the same.
    std::unique_ptr<CGUIObject> pRead;
    const std::string again = RoundTrip(*m_pView, pRead);
    // rfind picks the inner settings block, the last one with this tag, and so leaves out the
    // differing layouter distances before it.
    EXPECT_EQ(again.substr(again.rfind("<GUIScrollView>\n")), xml.substr(xml.rfind("<GUIScrollView>\n")));
    std::unique_ptr<CGUIObject> pReadAgain;
    EXPECT_EQ(RoundTrip(*pRead, pReadAgain), again);
    auto* pView = dynamic_cast<CGUIScrollView*>(pRead.get());
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetScrolledContainer(), nullptr);
    EXPECT_EQ(pView->GetScrolledContainer()->GetChildCount(), 1u);
    EXPECT_EQ(pView->GetVerticalScrollBar()->GetScrolledObject(), pView->GetScrolledContainer());
    EXPECT_EQ(pView->GetHorizontalScrollBar()->GetScrolledObject(), pView->GetScrolledContainer());
    EXPECT_TRUE(pView->GetScrolledContainer()->IsClickThrough());
    // Content 400 wide in a view 200 wide; the vertical bar is hidden by its policy and takes no
    // room.
    EXPECT_EQ(pView->GetHorizontalScrollBar()->GetRange().GetMaxValue(), 200);
    EXPECT_TRUE(m_Log.lines.empty()) << (m_Log.lines.empty() ? "" : m_Log.lines[0]);

    // Version 2 puts the settings first; an inertia below 1 becomes 1.
    const std::string own = WritePart(*m_pView, false);
    const size_t start = own.find('\n') + 1;
    // Takes the part between the first line and the settings at the end, so that the parts can be
    // put behind the settings as version 2 has them.
    const std::string composite = own.substr(start, own.rfind("<GUIScrollView>") - start);
    const std::string settings = Value("VerticalScrollbarPolicy", "1") + Value("HorizontalScrollbarPolicy", "2") +
                                 Value("ScrollingInertia", "0.5") + Value("ViewportXBorder", "6") +
                                 Value("ViewportYBorder", "7");
    std::unique_ptr<CGUIObject> pOld(LoadControl(Block("GUIScrollView", -29, 2, settings + composite)));
    auto* pOldView = dynamic_cast<CGUIScrollView*>(pOld.get());
    ASSERT_NE(pOldView, nullptr);
    EXPECT_FLOAT_EQ(pOldView->GetScrollingInertia(), 1.0f);
    EXPECT_EQ(pOldView->GetHorizontalScrollbarPolicy(), 2);
    EXPECT_FLOAT_EQ(pOldView->GetViewportYBorder(), 7.0f);
    EXPECT_NE(pOldView->GetScrolledContainer(), nullptr);

    // Without children every part is missing, each logged.
    CGUICompositeObject empty(nullptr, 0, 0, 10, 10, 0);
    const std::string emptyBlock = WritePart(empty, false);
    CGUIScrollView bare;
    // Cleared so that the list below holds nothing but the messages of the next read.
    m_Log.lines.clear();
    ReadPart(bare, Value("ClassVersion", "2") + settings + emptyBlock);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{
                               "ERROR: CGUIScrollView::ReadFromStream(): Could not find Clipper. \n",
                               "ERROR: CGUIScrollView::ReadFromStream(): Could not find Container. \n",
                               "ERROR: CGUIScrollView::ReadFromStream(): Could not find horizontal ScrollBar. \n",
                               "ERROR: CGUIScrollView::ReadFromStream(): Could not find vertical ScrollBar. \n"}));
    EXPECT_TRUE(bare.DoMouseWheel(0, 0, 1, false));
    // Versions 2, 3 and 4 are read in these tests; one below and one above that range are refused.
    for (const char* version : {"1", "5"})
        EXPECT_THROW(ReadPart(bare, Value("ClassVersion", version)), CGUIStreamingException) << version;
}

// A view that leaves its bars over the content keeps that, and the whole
// view for its content, through its block; one written before the block
// held the setting arranges its bars beside the content.
TEST_F(ScrollViewTest, BarsOverTheContentStayThereThroughTheBlock)
{
    AddContent(0, 0, 200, 300);
    m_pView->SetHorizontalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    // From here on the view no longer makes room for its bars, so the clipping container keeps
    // whatever size it has. The earlier arranging had already reduced it, which is why it is set
    // back to 200 x 100 by hand.
    m_pView->SetArrangeScrollbars(false);
    m_pView->GetClippingContainer()->SetWidth(200);
    m_pView->GetClippingContainer()->SetHeight(100);
    m_pView->AdjustScrollBars();
    // ASSERT, because the cases below mean nothing unless the bar really lies over full-size
    // content.
    ASSERT_FALSE(VBar()->IsInvisible());
    ASSERT_EQ(GeometryOf(m_pView->GetClippingContainer()), "0,0,200,100");
    const std::string bar = GeometryOf(VBar());
    const std::string xml = WritePart(*m_pView, true);
    EXPECT_NE(xml.find("<ArrangeScrollbars>false</ArrangeScrollbars>\n</GUIScrollView>\n"), std::string::npos);

    struct Case
    {
        const char* name;
        std::string block;
        bool arranged;
        const char* clipping;
    };
    std::string older = xml;
    // The first match is the view's own version, since the block opens with it; the parts further
    // in carry versions of their own. 30 is the length of the replaced text.
    older.replace(older.find("<ClassVersion>4</ClassVersion>"), 30, "<ClassVersion>3</ClassVersion>");
    older.erase(older.find("<ArrangeScrollbars>"), std::string("<ArrangeScrollbars>false</ArrangeScrollbars>\n").size());
    const Case cases[] = {
        {"written now", xml, false, "0,0,200,100"},
        {"written before the setting", older, true, "0,0,180,100"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pRead(LoadControl(c.block));
        // An arranged view places its bar afresh at 180; otherwise the bar must be where it was
        // when written.
        CheckReadView(pRead.get(), c.arranged, c.clipping, c.arranged ? "180,0,20,100" : bar, c.name);
    }
    // The binary stream carries it as well, the JSON form names it.
    {
        CInputFile input(WrittenBlock<CGUIStreamWriterBinary>(*m_pView));
        CGUIStreamReaderBinary reader;
        // The load call below is not handed a reader, so this one has to exist and hold the file
        // before it. The file is taken away again before the input goes out of scope.
        reader.SetStreamingFile(input.Get());
        std::unique_ptr<CGUIObject> pRead(CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromStream());
        reader.ClearStreamingFile();
        CheckReadView(pRead.get(), false, "0,0,200,100", bar, "binary");
        // Nothing left over shows that the reader consumed exactly what the writer put out.
        EXPECT_EQ(input.Get()->GetBytesLeft(), 0u);
    }
    EXPECT_NE(WrittenBlock<CGUIStreamWriterJSON>(*m_pView).find("\"ArrangeScrollbars\": false"), std::string::npos);

    // A block of this version without the setting is refused.
    std::string bad = WritePart(*m_pView, false);
    bad.erase(bad.find("<ArrangeScrollbars>"), std::string("<ArrangeScrollbars>false</ArrangeScrollbars>\n").size());
    CGUIScrollView streamed;
    EXPECT_THROW(ReadPart(streamed, bad), CGUIStreamingException);
}

} // namespace
