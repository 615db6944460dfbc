/*
 * Checks a wheel of text entries that are built from a numeric range or added by code, with one
 * focussed entry in the middle. The wheel's place is an index plus an offset within the entry, and
 * both can be turned into one running position, which drags shift and run-outs animate. A drag, a
 * click, a data-pool value or a setter changes that place; timer ticks complete the animated ones,
 * and observers learn of each new focussed text. The later tests cover drawing and the stream
 * layouts from version 1 to the current 7, including refused reads.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIEasing.h"
#include "CGUIMouseEvent.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "CGUIWheel.h"
#include "ControlClassID.h"
#include "ValueRecorder.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Wheels at (0, 0) with the default entry box of 100 x 20: a horizontal one
// is 300 x 40 (three whole entries), a vertical one 100 x 60.
class WheelTest : public BarTest
{
protected:
    // The width counts for horizontal wheels only; a vertical one is 100 x 60 in any case. A wheel
    // straight from the constructor has no entries, but after these setters it holds the default
    // range, eleven entries from 10 down to -10 with 0 at index 5, which many tests rely on.
    std::unique_ptr<CGUIWheel> NewWheel(bool bCyclic = true, Qo_UInt32 uiOrientation = CGUIWheel::HORIZONTAL,
                                        float fWidth = 300.0f)
    {
        const bool bVertical = uiOrientation == CGUIWheel::VERTICAL;
        auto pWheel = std::make_unique<CGUIWheel>(Root(), 0.0f, 0.0f, bVertical ? 100.0f : fWidth,
                                                  bVertical ? 60.0f : 40.0f, 0);
        pWheel->SetCyclic(bCyclic);
        pWheel->SetOrientation(uiOrientation);
        return pWheel;
    }
    // A wheel over a range (no formatting), its stored value focussed.
    std::unique_ptr<CGUIWheel> RangeWheel(int iMin, int iMax, int iStep, bool bCyclic = true)
    {
        // SetRange only stores the three numbers; UpdateWheel then builds the entries from them,
        // so the order of the two calls matters.
        auto pWheel = NewWheel(bCyclic);
        pWheel->SetRange(iMin, iMax, iStep);
        pWheel->UpdateWheel();
        return pWheel;
    }
    // The entry texts from the head, separated by blanks.
    static std::string EntriesOf(const CGUIWheel& wheel)
    {
        // The head of the list is index 0 and, for a plain range, the largest number. Every index
        // in these tests counts from there.
        std::string text;
        for (auto* pNode = wheel.GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += (text.empty() ? "" : " ") + ToUtf8(pNode->m_Element.text);
        return text;
    }
    static CGUIText* TextAt(const CGUIWheel& wheel, unsigned uiIndex)
    {
        // Returns null for an index past the tail, so callers that use a doubtful index should
        // check the result before they use it.
        auto* pNode = wheel.GetEntries().GetFirstNode();
        for (unsigned i = 0; i < uiIndex && pNode != nullptr; ++i)
            pNode = pNode->m_pNext;
        return pNode != nullptr ? pNode->m_Element.pText : nullptr;
    }
    // Timer steps of 50 ms until the animation ends; the count.
    int RunToRest(CGUIWheel& wheel)
    {
        // The limit of 1000 steps ends the loop for an animation that never stops; the checks on
        // the resting place then fail instead of the test hanging.
        int iTicks = 0;
        while (wheel.IsAnimating() && iTicks < 1000)
        {
            Tick(50);
            ++iTicks;
        }
        return iTicks;
    }
    // A press, one drag step by delta after 20 ms, and the release after
    // another uiReleaseDelay ms at the pointer's new place.
    void Fling(CGUIWheel& wheel, float fDelta, unsigned uiReleaseDelay)
    {
        // The speed of the release is the drag distance over the whole time since the press: 40 px
        // with a delay of 20 ms is 40 px in 40 ms. Both clock advances are therefore part of the
        // expected result.
        wheel.DoButtonDown(150.0f, 10.0f);
        m_Clock.Advance(20);
        wheel.DoDrag(fDelta, 0.0f, 150.0f + fDelta, 10.0f);
        m_Clock.Advance(uiReleaseDelay);
        wheel.DoDragEnd(150.0f + fDelta, 10.0f);
    }
    // A plain object's block: the body of a version-0 wheel.
    std::string ObjectBlock()
    {
        // The object has the size of the default wheel, 300 x 40, so a wheel read from this block
        // has three whole entries in view.
        CGUIObject plain(nullptr, 0.0f, 0.0f, 300.0f, 40.0f, 0);
        return WritePart(plain, false);
    }
};

// The sign of the step chooses where the counting starts: 3 gives 0, 3, 6, 9 from the minimum and
// -3 gives 10, 7, 4, 1 from the maximum. Either way the list is in descending order. A range
// without usable values leaves one placeholder entry instead of an empty list.
TEST_F(WheelTest, ARangeBecomesEntriesInDescendingOrder)
{
    struct Case
    {
        const char* name;
        int min;
        int max;
        int step;
        const char* entries;
        int minAfter;
    };
    const Case cases[] = {
        {"defaults", -10, 10, 2, "10 8 6 4 2 0 -2 -4 -6 -8 -10", -10},
        {"negative step from the maximum", 0, 10, -3, "10 7 4 1", 0},
        {"positive step from the minimum", 0, 10, 3, "9 6 3 0", 0},
        {"no step", 0, 10, 0, "Empty Range", 0},
        {"maximum below minimum", 5, 2, 1, "2", 2},
        // The span of the whole 32-bit range is counted without overflow.
        {"whole int range", INT_MIN, INT_MAX, 1 << 30, "1073741824 0 -1073741824 -2147483648", INT_MIN},
        {"more values than a wheel takes", 0, 65536, 1, "Empty Range", 0},
    };
    for (const Case& c : cases)
    {
        // Each case needs an empty log, since the check below also demands that the message is
        // absent in all cases but one.
        m_Log.lines.clear();
        auto pWheel = RangeWheel(c.min, c.max, c.step);
        EXPECT_EQ(EntriesOf(*pWheel), c.entries) << c.name;
        // The minimum is looked at because a maximum below it pulls it down: 5 to 2 becomes the
        // single value 2.
        EXPECT_EQ(pWheel->GetMinValue(), c.minAfter) << c.name;
        // Compares two truth values: the error has to be logged for 65537 values and for nothing
        // else, so a step of 0 gives the placeholder without a message.
        EXPECT_EQ(Logged("ERROR: CGUIWheel::CreateRangeEntries: Range too large.\n"),
                  std::string(c.name) == "more values than a wheel takes")
            << c.name;
    }
}

// Prefix and postfix go only to texts that had to be filled up: with two digits 5 becomes "a05b",
// while 15 is long enough and stays bare. If the fill-up makes the text too long, its last
// characters count: "xy5" is cut to "y5" and framed as "ay5b".
TEST_F(WheelTest, ShortRangeTextsArePaddedAndFramed)
{
    struct Case
    {
        const char* name;
        int digits;
        const char* fillUp;
        const char* entries;
        const char* lookedUp;
        int index;
    };
    // Range 5 to 15 in steps of 10, prefix "a", postfix "b".
    const Case cases[] = {
        // Padded texts are no numbers: they come first.
        {"padded to two", 2, "0", "a05b 15", "5", 0},
        {"long fill-up cut to the last digits", 2, "xy", "ay5b 15", "5", 0},
        {"no fill-up", 2, "", "15 5", "5", 1},
        {"no minimum", 0, "0", "15 5", "15", 0},
        {"unknown value", 2, "0", "a05b 15", "7", -1},
    };
    for (const Case& c : cases)
    {
        auto pWheel = NewWheel();
        pWheel->SetRange(5, 15, 10);
        pWheel->SetRangeFormat(c.digits, Qo_String(c.fillUp), Qo_String("a"), Qo_String("b"));
        // The format has to be set before the entries are built, because it decides their texts
        // and through them their order.
        pWheel->UpdateWheel();
        EXPECT_EQ(EntriesOf(*pWheel), c.entries) << c.name;
        // The lookup takes the plain number and finds its padded entry: "5" leads to "a05b" at
        // index 0. A number outside the range gives -1.
        EXPECT_EQ(pWheel->GetIndexOfValue(Qo_String(c.lookedUp)), c.index) << c.name;
    }
}

// A version-0 block is nothing more than the base object, so the range, the focus and the
// orientation all come from the wheel's defaults. The load has to leave it finished: entries
// built, 0 focussed and centred, and no animation under way.
TEST_F(WheelTest, AStreamedDefaultWheelCentresItsZero)
{
    std::unique_ptr<CGUIObject> pRead(LoadControl(Block("GUIWheel", GUI_WHEEL, 0, ObjectBlock())));
    auto* pWheel = dynamic_cast<CGUIWheel*>(pRead.get());
    ASSERT_NE(pWheel, nullptr);
    EXPECT_EQ(EntriesOf(*pWheel), "10 8 6 4 2 0 -2 -4 -6 -8 -10");
    EXPECT_EQ(pWheel->GetFocussedIndex(), 5u);
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "0");
    // Half the entry width of 100, which is the offset at which an entry stands exactly in the
    // middle.
    EXPECT_EQ(pWheel->GetOffset(), 50.0f);
    EXPECT_FALSE(pWheel->IsAnimating());
}

// Entries follow one another at the entry size. A cyclic wheel starts its row a little before the
// visible part and places the entries beyond the tail through the head again: with five visible,
// index 2 is at -100, 10 at 700, and 0 follows at 800.
TEST_F(WheelTest, EntriesAreLaidOutAroundTheFocussedOne)
{
    struct Case
    {
        const char* name;
        bool cyclic;
        Qo_UInt32 orientation;
        float width;
        // Entry index and the text position along the wheel.
        std::vector<std::pair<unsigned, float>> positions;
    };
    // Eleven entries, "0" (index 5) focussed at rest with offset 50 (10 for
    // the vertical wheel, whose entries are 20 high).
    const Case cases[] = {
        // 5 visible: two entries before the focus plus one for the offset,
        // from x = 250 - 100 - 300; the focussed box starts at 250 - 100 + 50.
        {"cyclic, 5 visible", true, CGUIWheel::HORIZONTAL, 500.0f, {{2, -100}, {5, 200}, {10, 700}, {0, 800}, {1, 900}}},
        // 3 visible: one before the focus plus one.
        {"cyclic, 3 visible", true, CGUIWheel::HORIZONTAL, 300.0f, {{3, -100}, {5, 100}, {2, 900}}},
        // From the head at 250 - 100 - 5 * 100.
        {"with ends", false, CGUIWheel::HORIZONTAL, 500.0f, {{0, -300}, {5, 200}, {10, 700}}},
        // Height 60: 3 visible, y0 = 30 - 20 - 2 * 20.
        {"cyclic vertical", true, CGUIWheel::VERTICAL, 0.0f, {{3, -20}, {5, 20}, {2, 180}}},
    };
    for (const Case& c : cases)
    {
        auto pWheel = NewWheel(c.cyclic, c.orientation, c.width);
        // The width in the vertical case is 0 because NewWheel does not use it.
        const bool bVertical = c.orientation == CGUIWheel::VERTICAL;
        for (const auto& [uiIndex, fPosition] : c.positions)
        {
            const CGUIText* pText = TextAt(*pWheel, uiIndex);
            ASSERT_NE(pText, nullptr) << c.name;
            EXPECT_EQ(bVertical ? pText->GetTextYPos() : pText->GetTextXPos(), fPosition)
                << c.name << ", entry " << uiIndex;
            // Across the wheel every text starts at 0.
            EXPECT_EQ(bVertical ? pText->GetTextXPos() : pText->GetTextYPos(), 0.0f) << c.name;
        }
    }
}

// The focussed entry, index 5, differs from the others in both font and colour. Index 4 next to it
// and the head show that the special look reaches no other entry.
TEST_F(WheelTest, TheFocussedEntryTakesItsOwnFontAndColour)
{
    auto pWheel = NewWheel();
    pWheel->SetColor(CGUIWheel::ENTRIES_FONT_COLOR, 0xFF102030);
    pWheel->SetColor(CGUIWheel::FOCUSSED_ENTRY_FONT_COLOR, 0xFFA0B0C0);
    pWheel->SetFocussedEntryFont(TEST_FONT);
    struct Case
    {
        unsigned index;
        FontResource_t font;
        Qo_UInt32 color;
    };
    const Case cases[] = {{5, TEST_FONT, 0xFFA0B0C0}, {4, 0, 0xFF102030}, {0, 0, 0xFF102030}};
    for (const Case& c : cases)
    {
        CGUIText* pText = TextAt(*pWheel, c.index);
        EXPECT_EQ(pText->GetFont(), c.font) << "entry " << c.index;
        Qo_UInt32 colors[4] = {};
        // A text has four colours, and an entry has to get the same one in all of them. The array
        // starts at 0, so a colour that was never filled in cannot pass.
        pText->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
        for (Qo_UInt32 color : colors)
            EXPECT_EQ(color, c.color) << "entry " << c.index;
    }
}

// Take the first case: index 5 at rest is P = 550, and 60 more gives 610, which is index 10 - 6 =
// 4 with offset 10. From the head, 1050 + 60 = 1110 passes the turn of 1100 and becomes index 10
// with offset 10, while a wheel with ends stays centred on the head.
TEST_F(WheelTest, DraggingMovesTheEntriesAndStopsAtTheEnds)
{
    struct Case
    {
        const char* name;
        bool cyclic;
        unsigned from;
        float delta;
        unsigned index;
        float offset;
    };
    // At rest P = 100 (10 - i) + 50; one turn is 1100.
    const Case cases[] = {
        {"towards +x focusses a lower index", true, 5, 60, 4, 10},
        {"towards -x a higher one", true, 5, -60, 6, 90},
        {"within the entry", true, 5, 20, 5, 70},
        {"over the wrap at the head", true, 0, 60, 10, 10},
        {"over the wrap at the tail", true, 10, -60, 0, 90},
        {"stops at the head", false, 0, 60, 0, 50},
        {"stops at the tail", false, 10, -60, 10, 50},
        {"within a wheel with ends", false, 5, 60, 4, 10},
    };
    for (const Case& c : cases)
    {
        auto pWheel = NewWheel(c.cyclic);
        pWheel->SetFocussedIndex(c.from);
        EXPECT_TRUE(pWheel->DoButtonDown(150.0f, 10.0f)) << c.name;
        EXPECT_TRUE(pWheel->DoDrag(c.delta, 0.0f, 150.0f + c.delta, 10.0f)) << c.name;
        EXPECT_EQ(pWheel->GetCurrentIndex(), c.index) << c.name;
        EXPECT_FLOAT_EQ(pWheel->GetOffset(), c.offset) << c.name;
    }
    // A vertical wheel follows dy.
    auto pWheel = NewWheel(true, CGUIWheel::VERTICAL);
    // Only dy counts here. The entries are 20 high with a resting offset of 10, so 10 + 15 = 25
    // passes one entry and leaves 5. The dx of 100 would show at once if it were used.
    pWheel->DoDrag(100.0f, 15.0f, 0.0f, 0.0f);
    EXPECT_EQ(pWheel->GetCurrentIndex(), 4u);
    EXPECT_FLOAT_EQ(pWheel->GetOffset(), 5.0f);
}

// The position grows towards the head, so index 10 begins at 0 and index 0 at 1000. Negative
// positions belong to the turn before: -10 is 1090 in turn -1, which gives index 0 and offset 90.
TEST_F(WheelTest, PositionsMapToEntriesTurnsAndOffsets)
{
    struct Case
    {
        float position;
        unsigned index;
        int turns;
        float offset;
    };
    // Eleven entries of 100: one turn is 1100.
    const Case cases[] = {
        {550, 5, 0, 50}, {0, 10, 0, 0}, {1100, 10, 1, 0}, {-1100, 10, -1, 0},
        {-10, 0, -1, 90}, {1150, 10, 1, 50}, {1099.5f, 0, 0, 99.5f},
    };
    auto pWheel = NewWheel();
    for (const Case& c : cases)
    {
        // The outputs start with values that no case expects, so one that is left unwritten is
        // noticed.
        Qo_UInt32 uiIndex = 99;
        int iTurns = 99;
        float fOffset = -1.0f;
        pWheel->PositionToEntry(c.position, uiIndex, iTurns, fOffset);
        EXPECT_EQ(uiIndex, c.index) << c.position;
        EXPECT_EQ(iTurns, c.turns) << c.position;
        EXPECT_FLOAT_EQ(fOffset, c.offset) << c.position;
        // The way back has to give the same position, including the negative ones and those a
        // whole turn away.
        EXPECT_FLOAT_EQ(pWheel->EntryToPosition(uiIndex, iTurns, fOffset), c.position) << c.position;
    }
}

// The run-out is added to the place of the drag and then rounded to the middle of an entry. In the
// first case 550 - 40 - 281.25 = 228.75 falls into index 10 - 2 = 8. A release 100 ms after the
// last step counts as standing still, 99 ms does not.
TEST_F(WheelTest, AFlingRunsOutAndSnapsToAnEntry)
{
    struct Case
    {
        const char* name;
        bool cyclic;
        unsigned from;
        float delta;
        unsigned releaseDelay;
        unsigned target;
        int easing;
        float duration;
    };
    // After the drag step P = 550 + delta; the run-out adds 0.28125 of the
    // speed (delta / (20 + delay) ms).
    const Case cases[] = {
        // -40 px in 40 ms: -1000 px/s, run-out -281.25: P 228.75.
        {"quick fling", true, 5, -40, 20, 8, CGUIEasing::EASE_OUT_EXPO, 1500},
        // -40 px in 119 ms: run-out -94.54: P 415.46.
        {"slow release", true, 5, -40, 99, 6, CGUIEasing::EASE_OUT_EXPO, 1500},
        // 100 ms after the last step: no speed, P 510 snaps to index 5.
        {"late release", true, 5, -40, 100, 5, CGUIEasing::EASE_OUT_EXPO, 1500},
        // +40 px in 40 ms: run-out 281.25 from P 1090, beyond the turn of 1100.
        {"past the head", false, 0, 40, 20, 0, CGUIEasing::EASE_OUT_EXPO, 750},
        {"past the tail", false, 10, -40, 20, 10, CGUIEasing::EASE_OUT_EXPO, 750},
    };
    for (const Case& c : cases)
    {
        auto pWheel = NewWheel(c.cyclic);
        // The easing is set to linear so that it can be told apart from the one the wheel picks by
        // itself at an end, where it also uses 750 ms, half of the 1500 set here.
        pWheel->SetEasing(CGUIEasing::EASE_LINEAR, 1500.0f);
        pWheel->SetFocussedIndex(c.from);
        Fling(*pWheel, c.delta, c.releaseDelay);
        EXPECT_TRUE(pWheel->IsAnimating()) << c.name;
        EXPECT_EQ(pWheel->GetTargetIndex(), c.target) << c.name;
        EXPECT_EQ(pWheel->GetTargetTurns(), 0) << c.name;
        EXPECT_EQ(pWheel->GetTargetOffset(), 50.0f) << c.name;
        // The easing in the table is compared only for the two cases at an end, which are known by
        // their duration; the others have to keep the linear one set above.
        const bool bEdge = c.duration == 750;
        EXPECT_EQ(pWheel->GetRunningEasingType(), bEdge ? c.easing : int(CGUIEasing::EASE_LINEAR)) << c.name;
        EXPECT_EQ(pWheel->GetRunningEasingDuration(), c.duration) << c.name;
        RunToRest(*pWheel);
        EXPECT_EQ(pWheel->GetCurrentIndex(), c.target) << c.name;
        EXPECT_FLOAT_EQ(pWheel->GetOffset(), 50.0f) << c.name;
        // At an end the wheel may be shifted past its last entry for a while, and this shift must
        // be gone once it is at rest.
        EXPECT_EQ(pWheel->GetEdgeShift(), 0.0f) << c.name;
    }
}

// The clock stands still from press to release, so there is no time to divide the distance by. The
// speed counts as 0, and P = 510 snaps back to the middle of index 5.
TEST_F(WheelTest, AReleaseInThePresssMillisecondHasNoSpeed)
{
    auto pWheel = NewWheel();
    pWheel->DoButtonDown(150.0f, 10.0f);
    pWheel->DoDrag(-40.0f, 0.0f, 110.0f, 10.0f);
    pWheel->DoDragEnd(110.0f, 10.0f);
    EXPECT_EQ(pWheel->GetTargetIndex(), 5u);
    EXPECT_EQ(pWheel->GetTargetTurns(), 0);
}

// With ten entries index 0 rests at 950 and index 9 at 50, or at 1050 one turn on. The cyclic
// wheel takes the second, 100 away instead of 900, hence the turn 1. With ends only the long way
// remains.
TEST_F(WheelTest, AnimatedFocusTakesTheShorterWay)
{
    struct Case
    {
        const char* name;
        bool cyclic;
        int turns;
        std::vector<std::string> published;
    };
    // Entries 9 to 0; from index 0 ("9") to index 9 ("0").
    const Case cases[] = {
        {"cyclic: one entry back over the wrap", true, 1, {"0"}},
        {"with ends: nine entries", false, 0, {"8", "7", "6", "5", "4", "3", "2", "1", "0"}},
    };
    for (const Case& c : cases)
    {
        auto pWheel = RangeWheel(0, 9, 1, c.cyclic);
        // Linear over 500 ms in ticks of 50 ms gives ten steps, for the long way of 90 px each.
        // That is less than an entry's 100, so no entry is jumped over and each one passed is
        // published.
        pWheel->SetEasing(CGUIEasing::EASE_LINEAR, 500.0f);
        pWheel->SetFocussedIndex(0);
        ValueRecorder published;
        pWheel->GetDataPoolConnector()->AddObserver(&published);
        pWheel->SetFocussedIndexAnimated(9);
        EXPECT_EQ(pWheel->GetTargetIndex(), 9u) << c.name;
        EXPECT_EQ(pWheel->GetTargetTurns(), c.turns) << c.name;
        RunToRest(*pWheel);
        EXPECT_EQ(pWheel->GetCurrentIndex(), 9u) << c.name;
        EXPECT_FLOAT_EQ(pWheel->GetOffset(), 50.0f) << c.name;
        // Unlike a jump, the animation publishes each entry that comes into focus on the way, not
        // just the last.
        EXPECT_EQ(published.Texts(), c.published) << c.name;
        // The recorder lives only within this pass of the loop and is destroyed before the wheel,
        // so it has to be unregistered first.
        pWheel->GetDataPoolConnector()->RemoveObserver(&published);
    }
}

// The setters treat bad input differently: an unknown text only centres the focussed entry again,
// an index of 11 with eleven entries does nothing, and the animated setter runs to the head.
TEST_F(WheelTest, FocusSettersFindEntriesByTextAndIndex)
{
    auto pWheel = NewWheel();
    ValueRecorder published;
    pWheel->GetDataPoolConnector()->AddObserver(&published);

    pWheel->SetFocussedValue(Qo_String("4"));
    EXPECT_EQ(pWheel->GetFocussedIndex(), 3u);
    // An unknown text keeps the focus but centres it again.
    pWheel->DoDrag(20.0f, 0.0f, 0.0f, 0.0f);
    pWheel->SetFocussedValue(Qo_String("5"));
    EXPECT_EQ(pWheel->GetFocussedIndex(), 3u);
    // The drag had moved the offset to 70 within the same entry, and the failed lookup puts it
    // back to 50.
    EXPECT_EQ(pWheel->GetOffset(), 50.0f);
    // An index beyond the entries changes nothing.
    pWheel->SetFocussedIndex(11);
    EXPECT_EQ(pWheel->GetFocussedIndex(), 3u);
    pWheel->SetFocussedIndex(10);
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "-10");
    // Animated to an unknown text: the head.
    pWheel->SetFocussedValueAnimated(Qo_String("x"));
    EXPECT_EQ(pWheel->GetTargetIndex(), 0u);
    // A button-down stops the animation.
    pWheel->DoButtonDown(0.0f, 0.0f);
    // No tick has passed since the animation began, so the wheel is still on the last entry when
    // it is stopped.
    EXPECT_FALSE(pWheel->IsAnimating());
    // Only real changes of the focussed text are published: the drag within an entry, the centring
    // and the index out of range leave no trace.
    EXPECT_EQ(published.Texts(), (std::vector<std::string>{"4", "-10"}));
    pWheel->GetDataPoolConnector()->RemoveObserver(&published);
}

// The entry is found by the box under the pointer: 250 lies in the box from 200 to 300, the one
// after the focus, and 199 still belongs to the middle one.
TEST_F(WheelTest, AClickBringsTheEntryUnderThePointerToTheMiddle)
{
    struct Case
    {
        float x;
        unsigned target;
    };
    // The focussed box covers 100 to 200; its neighbours lie either side.
    const Case cases[] = {{150, 5}, {250, 6}, {50, 4}, {199, 5}};
    for (const Case& c : cases)
    {
        auto pWheel = NewWheel();
        pWheel->SetFocussedIndex(5);
        EXPECT_TRUE(pWheel->DoClick(c.x, 10.0f)) << c.x;
        if (c.target == 5)
        {
            EXPECT_EQ(pWheel->GetTargetIndex(), 5u) << c.x;
            continue;
        }
        RunToRest(*pWheel);
        EXPECT_EQ(pWheel->GetCurrentIndex(), c.target) << c.x;
    }
}

// The value is matched by its text, so the number -4 finds the entry "-4" just as the string "6"
// finds its own. By default the wheel jumps there; with animated updates on it runs.
TEST_F(WheelTest, DataPoolValuesFocusUnlessTheWheelIsDragged)
{
    auto pWheel = NewWheel();
    EXPECT_TRUE(pWheel->SetValue(CGUIValue(Qo_String("6"), CGUIValue::STRING)));
    EXPECT_EQ(pWheel->GetFocussedIndex(), 2u);
    EXPECT_FALSE(pWheel->IsAnimating());
    pWheel->SetAnimatedUpdate(true);
    pWheel->SetValue(CGUIValue(-4));
    EXPECT_TRUE(pWheel->IsAnimating());
    EXPECT_EQ(pWheel->GetTargetIndex(), 7u);
    RunToRest(*pWheel);
    EXPECT_EQ(pWheel->GetFocussedIndex(), 7u);

    // A press on the wheel and a move beyond the drag threshold.
    Refresh();
    Press(150, 20);
    MoveTo(100, 20);
    ASSERT_EQ(EventHandler()->GetDragObject(), pWheel.get());
    // The drag has moved the wheel already, so the index is taken now and compared after SetValue:
    // the value for the head must neither start an animation nor change the focus.
    const unsigned uiDragged = pWheel->GetFocussedIndex();
    pWheel->SetValue(CGUIValue(10));
    EXPECT_FALSE(pWheel->IsAnimating());
    EXPECT_EQ(pWheel->GetFocussedIndex(), uiDragged);
    // Ends the drag while the wheel still exists.
    Release(100, 20);
}

// Texts added with false go to the head, which is why a, b, c come out in reverse. Numbers added
// with true are sorted in descending order behind them, so 10 lands before 3. The focus stays with
// the text "a" while its index grows from 0 to 2.
TEST_F(WheelTest, EntriesAddedByCodeKeepTheFocussedText)
{
    auto pWheel = NewWheel();
    // The range is switched off before the entries are removed, so the wheel from here on holds
    // only what the test adds.
    pWheel->SetUseRange(false);
    pWheel->RemoveAllEntries();
    pWheel->AddEntry(Qo_String("a"), false);
    pWheel->AddEntry(Qo_String("b"), false);
    pWheel->AddEntry(Qo_String("c"), false);
    EXPECT_EQ(EntriesOf(*pWheel), "c b a");
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "a");
    EXPECT_EQ(pWheel->GetFocussedIndex(), 2u);

    pWheel->AddEntry(Qo_String("3"), true);
    pWheel->AddEntry(Qo_String("10"), true);
    EXPECT_EQ(EntriesOf(*pWheel), "c b a 10 3");
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "a");

    // Removing the focussed entry focusses the head.
    pWheel->RemoveEntry(Qo_String("a"));
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "c");
    pWheel->RemoveEntry(Qo_String("10"));
    // The entry removed here did not have the focus, so the focussed text stays as it was.
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "c");
    for (const char* text : {"c", "b", "3"})
        pWheel->RemoveEntry(Qo_String(text));
    // The last removal does not leave an empty list but the same placeholder that an unusable
    // range gives, and it takes the focus.
    EXPECT_EQ(EntriesOf(*pWheel), "Empty Range");
    EXPECT_EQ(ToUtf8(pWheel->GetFocussedValue()), "Empty Range");
}

// The wheel comes straight from its constructor, without the setters of NewWheel, and so has no
// entries. Every kind of pointer input then has to leave it at index 0 and offset 0, and the
// mapping of positions must not divide by the number of entries.
TEST_F(WheelTest, AWheelWithoutEntriesStaysStill)
{
    CGUIWheel wheel(Root(), 0.0f, 0.0f, 300.0f, 40.0f, 0);
    Qo_UInt32 uiIndex = 9;
    int iTurns = 9;
    float fOffset = -1.0f;
    // All three outputs are set to 0 even though there is nothing to map to, replacing the odd
    // values they were given above.
    wheel.PositionToEntry(500.0f, uiIndex, iTurns, fOffset);
    EXPECT_EQ(uiIndex, 0u);
    EXPECT_EQ(iTurns, 0);
    EXPECT_EQ(fOffset, 0.0f);
    wheel.DoButtonDown(150.0f, 10.0f);
    wheel.DoDrag(-40.0f, 0.0f, 110.0f, 10.0f);
    EXPECT_TRUE(Logged("ERROR: CGUIWheel::AdjustNodesRelativePositionsCyclic() No valid current entry!\n"));
    wheel.DoDragEnd(110.0f, 10.0f);
    RunToRest(wheel);
    wheel.DoClick(10.0f, 10.0f);
    EXPECT_EQ(wheel.GetCurrentIndex(), 0u);
    EXPECT_EQ(wheel.GetOffset(), 0.0f);
    EXPECT_EQ(ToUtf8(wheel.GetFocussedValue()), "");
}

// The texts show the layout on the screen: the focussed box starts at 10 + 100 = 110, and one
// character of 10 px centred in 100 begins at 110 + 45 = 155. "-2" has two characters and so
// begins at 210 + 40 = 250.
TEST_F(WheelTest, DrawsTheBackgroundAndEveryEntry)
{
    AddImage(7, 30, 30);
    auto pWheel = std::make_unique<CGUIWheel>(Root(), 10.0f, 20.0f, 300.0f, 40.0f, 0);
    pWheel->SetEntriesFont(TEST_FONT);
    pWheel->SetFocussedEntryFont(TEST_FONT);
    pWheel->SetBackgroundImage(7);
    pWheel->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    pWheel->SetAlpha(200);
    EXPECT_EQ(Requests(7), 1);
    Refresh();
    // Both records are emptied after Refresh, which may have drawn the wheel already; the single
    // blit expected below has to come from DoDraw alone.
    m_Gfx.calls.clear();
    m_Fonts.drawn.clear();
    EXPECT_FALSE(pWheel->DoDraw());
    const std::vector<std::string> blits = m_Gfx.CallsOf("NinePatch");
    ASSERT_EQ(blits.size(), 1u);
    // The wheel's alpha 200 is the back end's current alpha while it paints;
    // given to the blit as well, it would count twice.
    EXPECT_EQ(blits[0], "NinePatch 7,10,20,310,60,1,2,3,4,255");
    // Centred in their 100 x 20 boxes of ten-pixel characters.
    const std::vector<std::string> drawn = m_Fonts.Drawn();
    for (const char* text : {"55,20 2", "155,20 0", "250,20 -2"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;
}

// --- streams ---------------------------------------------------------------------------

class WheelStreamTest : public WheelTest
{
protected:
    // A wheel with every field away from its default.
    std::unique_ptr<CGUIWheel> Configured()
    {
        // The image has to be known before the wheel asks for it. The request made here is the one
        // that the later tests count.
        AddImage(7, 30, 30);
        auto pWheel = NewWheel(false, CGUIWheel::VERTICAL);
        pWheel->SetBackgroundImage(7);
        pWheel->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        // The half millisecond checks the writing: the duration goes into the stream as 900.
        pWheel->SetEasing(CGUIEasing::EASE_LINEAR, 900.5f);
        pWheel->SetAnimatedUpdate(true);
        pWheel->SetEntriesFont(TEST_FONT);
        pWheel->SetColor(CGUIWheel::ENTRIES_FONT_COLOR, 0xFF112233);
        pWheel->SetColor(CGUIWheel::FOCUSSED_ENTRY_FONT_COLOR, 0xFF445566);
        pWheel->SetEntrySize(80.0f, 30.0f);
        // The stored text is set before UpdateWheel, which builds the entries and then focusses
        // the one that has this text.
        pWheel->SetStoredFocussedValue(Qo_String("a05b"));
        pWheel->SetRange(0, 20, 5);
        // With two digits 0 and 5 become "a00b" and "a05b", the other three values stay bare. The
        // padded texts go to the head one after the other, so "a05b" ends up first.
        pWheel->SetRangeFormat(2, Qo_String("0"), Qo_String("a"), Qo_String("b"));
        pWheel->UpdateWheel();
        return pWheel;
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        // Replaces the first match only and returns the text unchanged if there is none.
        const size_t position = text.find(from);
        return position == std::string::npos ? text : text.replace(position, from.size(), to);
    }
    // The written block in the layout of an older version.
    static std::string AsVersion(std::string block, int iVersion)
    {
        // The steps add up from the newest version down: a version-1 block goes through all of
        // them, a version-6 block only loses the animated update.
        block = WithClassVersion(block, iVersion);
        if (iVersion < 7)
            block = WithoutElement(block, "AnimatedUpdate");
        if (iVersion < 5)
        {
            // Removes the whole element with its children and its line end. The block has to
            // contain it, as each written wheel's does: erasing from a position that was not found
            // would throw.
            const size_t begin = block.find("<NinePatchBorders>");
            const std::string close = "</NinePatchBorders>\n";
            block.erase(begin, block.find(close) + close.size() - begin);
        }
        // Before version 4 the same value had another tag, so only the name changes and the
        // content stays.
        if (iVersion < 4)
            block = Replaced(Replaced(block, "<Orientation>", "<WheelDirection>"), "</Orientation>",
                             "</WheelDirection>");
        // Before version 3 the wheel's values had no enclosing tag of their own, so the two lines
        // go and what they enclose stays in place.
        if (iVersion < 3)
            block = Replaced(Replaced(block, "<GUIWheel>\n", ""), "</GUIWheel>\n", "");
        if (iVersion < 2)
            for (const char* tag :
                 {"MinimalNumberOfDigits", "FillUpString", "PrefixString", "PostfixString", "FillUpFromBeginOfText"})
                block = WithoutElement(block, tag);
        return block;
    }
};

// Writing the wheel that was read must give the same text again, so a field lost on either side
// shows up. The entries themselves are compared too, because they are built again from the range,
// the format and the stored text.
TEST_F(WheelStreamTest, AWheelRoundTripsThroughAStream)
{
    auto pWheel = Configured();
    std::unique_ptr<CGUIObject> pRead;
    const std::string written = WritePart(*pWheel, true);
    EXPECT_EQ(RoundTrip(*pWheel, pRead), written);
    EXPECT_EQ(ElementOf(written, "EasingDuration"), "900");
    EXPECT_EQ(ElementOf(written, "Orientation"), "1");
    auto* pWheelRead = dynamic_cast<CGUIWheel*>(pRead.get());
    ASSERT_NE(pWheelRead, nullptr);
    EXPECT_EQ(EntriesOf(*pWheelRead), "a05b a00b 20 15 10");
    EXPECT_EQ(ToUtf8(pWheelRead->GetFocussedValue()), "a05b");
    // Both wheels exist at this point, and each holds its own request for the image.
    EXPECT_EQ(Requests(7), 2);
}

// Two differences show the missing fields: below version 5 the top border stays at its default and
// not 1, and version 1 knows no digits or frame, so the same range gives the bare numbers 20 to 0.
TEST_F(WheelStreamTest, OlderVersionsReadTheirOwnLayout)
{
    struct Case
    {
        int version;
        const char* entries;
        unsigned top;
    };
    // Fields a version lacks keep the values of the wheel that reads.
    const Case cases[] = {
        {7, "a05b a00b 20 15 10", 1}, {6, "a05b a00b 20 15 10", 1}, {5, "a05b a00b 20 15 10", 1},
        {4, "a05b a00b 20 15 10", 0}, {3, "a05b a00b 20 15 10", 0}, {2, "a05b a00b 20 15 10", 0},
        {1, "20 15 10 5 0", 0},
    };
    auto pSource = Configured();
    const std::string block = WritePart(*pSource, false);
    for (const Case& c : cases)
    {
        // A fresh wheel for each version, so that a field missing from one block cannot be covered
        // by a value read from the block before.
        CGUIWheel wheel;
        ReadPart(wheel, AsVersion(block, c.version));
        EXPECT_EQ(EntriesOf(wheel), c.entries) << "version " << c.version;
        EXPECT_EQ(wheel.GetOrientation(), Qo_UInt32(CGUIWheel::VERTICAL)) << "version " << c.version;
        EXPECT_FALSE(wheel.IsCyclic()) << "version " << c.version;
        EXPECT_EQ(wheel.GetEntryWidth(), 80.0f) << "version " << c.version;
        EXPECT_EQ(wheel.GetBackgroundImage(), 7) << "version " << c.version;
        EXPECT_EQ(wheel.GetEntriesFont(), TEST_FONT) << "version " << c.version;
        EXPECT_EQ(wheel.GetColor(CGUIWheel::FOCUSSED_ENTRY_FONT_COLOR), 0xFF445566u) << "version " << c.version;
        // Compares two truth values: the top border of 1 has to be in the text for versions 5 to 7
        // and must be absent from the text of the older ones.
        EXPECT_EQ(WritePart(wheel, false).find("<Top>1</Top>") != std::string::npos, c.top == 1)
            << "version " << c.version;
        // The wheel writes the current layout again.
        EXPECT_EQ(ElementOf(WritePart(wheel, false), "ClassVersion"), "7") << "version " << c.version;
    }
    // The wheels that were read are gone by now and have given their requests back, so only the
    // source's is left.
    EXPECT_EQ(Requests(7), 1);
}

// Each side is corrected by itself: 0 x 20 becomes 1 x 20, and 50 x -3 becomes 50 x 1. Such a
// stream is accepted, not refused.
TEST_F(WheelStreamTest, ZeroOrNegativeEntrySizesBecomeOne)
{
    struct Case
    {
        const char* width;
        const char* height;
        float expectedWidth;
        float expectedHeight;
    };
    const Case cases[] = {{"0.000000", "20.000000", 1.0f, 20.0f}, {"50.000000", "-3.000000", 50.0f, 1.0f}};
    auto pSource = NewWheel();
    const std::string block = WritePart(*pSource, false);
    for (const Case& c : cases)
    {
        CGUIWheel wheel;
        ReadPart(wheel, WithElement(WithElement(block, "EntryWidth", c.width), "EntryHeight", c.height));
        EXPECT_EQ(wheel.GetEntryWidth(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(wheel.GetEntryHeight(), c.expectedHeight) << c.width << " x " << c.height;
    }
}

// The wheel that wrote the block also reads the damaged versions of it. It has values off their
// defaults in all the checked places, so a read that cleared or half replaced them before it
// failed would be seen.
TEST_F(WheelStreamTest, ABadStreamIsRefusedAndLosesNothing)
{
    auto pWheel = Configured();
    const std::string block = WritePart(*pWheel, false);
    struct Case
    {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The cases fail at different points: at the version before any field, at a field that is not
    // there, and at a number that cannot be parsed. Only the first has a message to check.
    const Case cases[] = {
        {"newer version", WithClassVersion(block, 8),
         "ERROR: GUIWheel::ReadFromStream: Incompatible class version! Current version is 7, read version is 8.\n"},
        {"missing field", WithoutElement(WithClassVersion(block, 7), "MinValue"), nullptr},
        {"unreadable number", WithElement(block, "StepSize", "many"), nullptr},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_THROW(ReadPart(*pWheel, c.text), CGUIStreamingException) << c.name;
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        // The count stays at 1 after each failure: the wheel keeps its own request, and none made
        // during the failed read is left over.
        EXPECT_EQ(Requests(7), 1) << c.name;
        EXPECT_EQ(pWheel->GetBackgroundImage(), 7) << c.name;
        EXPECT_EQ(pWheel->GetEntriesFont(), TEST_FONT) << c.name;
        EXPECT_EQ(EntriesOf(*pWheel), "a05b a00b 20 15 10") << c.name;
        EXPECT_EQ(pWheel->GetStepSize(), 5) << c.name;
    }
}

} // namespace
