/*
 * Checks where a time cursor draws its head and line, whom it tells about a new time, and how a
 * span marker drives two such cursors as a pair. Each cursor maps time linearly to x over its
 * window, with x = (time - start) * width / (end - start), and centres head and line on that x.
 * Setting a time places the cursor and informs observers, while setting a window only takes effect
 * on screen with the UpdatePosition call that follows. The expected pixel numbers all come from
 * this mapping on a width of 600.
 */
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUILayouterAnchor.h"
#include "TimelineCursor.h"
#include "TimelineRangeCursor.h"
#include "TimelineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace timeline_cursor_test
{

Qo_UByte AnchorsOf(const CGUIObject& object)
{
    // An object with no layouter, or with one of another kind, gives 0, so a comparison with
    // expected non-zero anchors fails instead of crashing.
    const auto* pAnchor = dynamic_cast<const CGUILayouterAnchor*>(object.GetLayouter());
    return pAnchor != nullptr ? pAnchor->GetAnchors() : 0;
}

// Cursors 600 x 400 at 100/0 over the window 0 to 10000 ms, 60 ms a pixel.
class TimelineCursorTest : public TimelineTest
{
protected:
    qev::TimelineCursor* Cursor(int iHeadImage = 705)
    {
        auto* pCursor = new qev::TimelineCursor(Root(), 100.0f, 0.0f, 600.0f, 400.0f, iHeadImage, 0);
        // The order matters: SetRange moves nothing by itself, so without UpdatePosition the
        // cursor would not yet be placed for this window.
        pCursor->SetRange(0, 10000);
        pCursor->UpdatePosition();
        return pCursor;
    }
};

TEST_F(TimelineCursorTest, ALineHangsFromAHeadImageThreeQuartersOfItsWidthDown)
{
    qev::TimelineCursor* pCursor = Cursor();
    ASSERT_EQ(pCursor->GetChildCount(), 2u);
    // The head above the line.
    EXPECT_EQ(pCursor->GetChild(0), pCursor->GetLine());
    EXPECT_EQ(pCursor->GetChild(1), pCursor->GetHead());
    EXPECT_EQ(pCursor->GetHead()->GetImage(), 705);
    EXPECT_EQ(pCursor->GetHeadImage(), 705);
    // At time 0: both centred on x 0.
    EXPECT_EQ(GeometryOf(pCursor->GetHead()), "-12,18,24,24");
    EXPECT_EQ(GeometryOf(pCursor->GetLine()), "-1,42,2,358");
    EXPECT_EQ(pCursor->GetLine()->GetFillColor(), 0x66FFFFFFu);
    EXPECT_EQ(AnchorsOf(*pCursor->GetLine()), CGUILayouterAnchor::ANCHOR_TOP | CGUILayouterAnchor::ANCHOR_BOTTOM);
    // The line follows the cursor's height.
    pCursor->SetHeight(300.0f);
    EXPECT_FLOAT_EQ(pCursor->GetLine()->GetHeight(), 258.0f);

    // One vertical line, from the head's foot down.
    DrawWhole(*pCursor);
    const std::vector<std::string> lines = m_Gfx.CallsOf("Line ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(",42,"), std::string::npos) << lines[0];
}

TEST_F(TimelineCursorTest, TheTimeMovesTheCursorAndReachesEveryTickObserverInOrder)
{
    qev::TimelineCursor* pCursor = Cursor();
    std::vector<std::string> log;
    TickLog first(log, "first");
    TickLog second(log, "second");
    pCursor->AddTickObserver(&first);
    pCursor->AddTickObserver(&second);
    // 2500 of 10000 ms on 600 pixels is x 150, less half the line's width (1) and half the head's
    // (12).
    pCursor->SetTime(2500);
    EXPECT_EQ(pCursor->GetTime(), 2500u);
    EXPECT_EQ(log, (std::vector<std::string>{"first 2500", "second 2500"}));
    EXPECT_FLOAT_EQ(pCursor->GetLine()->GetXPos(), 149.0f);
    EXPECT_FLOAT_EQ(pCursor->GetHead()->GetXPos(), 138.0f);

    // A new window stores nothing but the window; placing follows.
    log.clear();
    pCursor->SetRange(2000, 7000);
    EXPECT_FLOAT_EQ(pCursor->GetHead()->GetXPos(), 138.0f);
    pCursor->UpdatePosition();
    // (2500 - 2000) * 600 / 5000 = 60. The time itself is unchanged, so placing the cursor anew
    // tells the observers nothing.
    EXPECT_FLOAT_EQ(pCursor->GetHead()->GetXPos(), 60.0f - 12.0f);
    EXPECT_TRUE(log.empty());

    pCursor->RemoveTickObserver(&first);
    // The window's end still has a place, at the full width of 600, with half the head beyond the
    // edge.
    pCursor->SetTime(7000);
    EXPECT_EQ(log, (std::vector<std::string>{"second 7000"}));
    EXPECT_FLOAT_EQ(pCursor->GetHead()->GetXPos(), 600.0f - 12.0f);

    // An empty window has no place for the cursor: it stays.
    pCursor->SetRange(3000, 3000);
    pCursor->UpdatePosition();
    EXPECT_FLOAT_EQ(pCursor->GetHead()->GetXPos(), 600.0f - 12.0f);
}

TEST_F(TimelineCursorTest, ANewHeadReplacesTheOldAndTheLineHangsFromItAgain)
{
    qev::TimelineCursor* pCursor = Cursor();
    pCursor->SetTime(5000);
    AddImage(709, 16, 30);
    // No UpdatePosition follows, so the call itself must place the new head and the line at the
    // current time, x 300. The top is now 16 * 3/4 = 12 and the foot 12 + 30 = 42, the same as
    // with the old head, which is why the line is 358 high again.
    pCursor->SetHeadImage(709);
    ASSERT_EQ(pCursor->GetChildCount(), 2u);
    EXPECT_EQ(pCursor->GetHead()->GetImage(), 709);
    EXPECT_EQ(pCursor->GetChild(1), pCursor->GetHead());
    EXPECT_EQ(pCursor->GetHeadImage(), 709);
    EXPECT_EQ(GeometryOf(pCursor->GetHead()), "292,12,16,30");
    EXPECT_EQ(GeometryOf(pCursor->GetLine()), "299,42,2,358");

    pCursor->SetLineColor(0xFFFF0000);
    EXPECT_EQ(pCursor->GetLine()->GetFillColor(), 0xFFFF0000u);
}

TEST_F(TimelineCursorTest, TheSpanMarkerMovesItsTwoCursorsTogether)
{
    auto* pSpan = new qev::TimelineRangeCursor(Root(), 100.0f, 0.0f, 600.0f, 400.0f, 0);
    ASSERT_EQ(pSpan->GetChildCount(), 2u);
    EXPECT_EQ(pSpan->GetStartCursor()->GetHeadImage(), 706);
    EXPECT_EQ(pSpan->GetEndCursor()->GetHeadImage(), 707);
    for (qev::TimelineCursor* pCursor : {pSpan->GetStartCursor(), pSpan->GetEndCursor()})
    {
        EXPECT_EQ(GeometryOf(pCursor), "0,0,600,400");
        EXPECT_EQ(AnchorsOf(*pCursor), 15);
    }
    std::vector<std::string> log;
    TickLog start(log, "start");
    TickLog end(log, "end");
    pSpan->GetStartCursor()->AddTickObserver(&start);
    pSpan->GetEndCursor()->AddTickObserver(&end);
    pSpan->SetRange(0, 10000);
    pSpan->SetTimes(1000, 4000);
    // Both times shift by the same amount, so the span keeps its 3000 ms. Both logs share one
    // vector, which shows that the start reports before the end.
    pSpan->MoveBy(-600);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1000", "end 4000", "start 400", "end 3400"}));
    EXPECT_EQ(pSpan->GetStartTime(), 400u);
    EXPECT_EQ(pSpan->GetEndTime(), 3400u);
    EXPECT_FLOAT_EQ(pSpan->GetStartCursor()->GetHead()->GetXPos(), 24.0f - 12.0f);
    pSpan->SetRange(400, 3400);
    // The window now equals the span, so the two heads are centred on the marker's left and right
    // edges, 0 and 600.
    pSpan->UpdatePosition();
    EXPECT_FLOAT_EQ(pSpan->GetStartCursor()->GetHead()->GetXPos(), -12.0f);
    EXPECT_FLOAT_EQ(pSpan->GetEndCursor()->GetHead()->GetXPos(), 600.0f - 12.0f);
}

} // namespace timeline_cursor_test
