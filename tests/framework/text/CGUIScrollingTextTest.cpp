/*
 * Checks when a scrolling text starts and stops, how it moves, and how its settings are copied and
 * streamed. Two things drive it: a drawing, at which a text that scrolls only when cut decides
 * whether to start, and the timer, which Tick() runs after moving the test clock. While it
 * scrolls, the text has two sets of measures. Its own getters give the visible area, and the
 * CGUIText getters, called by their qualified names, give the full-sized text on its way through
 * that area.
 */
#include <gtest/gtest.h>

#include "CGUILocalisationHandler.h"
#include "CGUIFactoryManager.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingException.h"
#include "CGUIScrollingText.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "ControlTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Supplies an owner of 60 by 30 px, a localised string under ID 10, and helpers for the two events
// that matter, drawing and passing time. Tests that count pixels make their own owner at x 0 with
// a width of 100 instead.
class ScrollingTextTest : public ControlTest
{
protected:
    ScrollingTextTest()
    {
        Registry()->GetLocalisationHandler()->SetText(10, Qo_String("ten"), false);
        m_pOwner = new CGUIObject(Root(), 10, 20, 60, 30, 0);
    }
    // What the text draws as the owner paints it.
    std::vector<std::string> Drawn(CGUIText& text)
    {
        // The recording is emptied after the refresh, so only what DoDraw() itself puts out is
        // returned. Several tests call this just for its effect, since a cut text starts to scroll
        // when drawn.
        Refresh();
        m_Fonts.drawn.clear();
        text.DoDraw();
        return m_Fonts.Drawn();
    }

    // The test clock moves on and the timer calls whoever is due.
    void Tick(unsigned uiMilliseconds)
    {
        // Moving the clock calls nobody by itself; the steps happen in Process(), which must
        // therefore come second.
        m_Clock.Advance(uiMilliseconds);
        Registry()->GetTimer()->Process();
    }

    CGUIObject* m_pOwner;
};

TEST_F(ScrollingTextTest, ANewScrollingTextScrollsOnlyWhenToldAndIsNeverRotated)
{
    // Has a rotation and four different colours, so that the copy made from it shows which
    // settings are taken over and which are not.
    CGUIText rotated(m_pOwner, Qo_String("plain"), 2, 3, false);
    rotated.SetRotation(1);
    rotated.SetTextColors(0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u);
    struct Case
    {
        const char* name;
        std::unique_ptr<CGUIScrollingText> text;
        const char* string;
        bool singleLine;
    };
    // Covers the three ways to construct the text. The third takes its string and its multi-line
    // mode from the plain text.
    Case cases[] = {
        {"string", std::make_unique<CGUIScrollingText>(m_pOwner, Qo_String("abc"), 1, 2, true), "abc", true},
        {"text ID", std::make_unique<CGUIScrollingText>(m_pOwner, 10, 1, 2, false), "ten", false},
        {"from a text", std::make_unique<CGUIScrollingText>(rotated), "plain", false},
    };
    for (Case& c : cases)
    {
        EXPECT_EQ(c.text->GetScrollingCondition(), CGUIScrollingText::SCROLL_MANUALLY) << c.name;
        EXPECT_EQ(c.text->GetAnimationStepSize(), 1) << c.name;
        // Matters above all for the third case, whose source has rotation 1.
        EXPECT_EQ(c.text->GetRotation(), 0) << c.name;
        EXPECT_EQ(ToUtf8(c.text->GetText()), c.string) << c.name;
        EXPECT_EQ(c.text->IsSingleLine(), c.singleLine) << c.name;
        EXPECT_EQ(ToUtf8(c.text->GetTagName()), "GUIScrollingText") << c.name;
    }
    // The copy keeps the text's settings but has no owner yet.
    Qo_UInt32 colors[4] = {};
    cases[2].text->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    EXPECT_EQ(colors[3], 0xFF000004u);
    EXPECT_FLOAT_EQ(cases[2].text->GetTextXPos(), 2.0f);
    EXPECT_EQ(cases[2].text->GetOwner(), nullptr);
}

TEST_F(ScrollingTextTest, TheSettingsAreKeptAndCloned)
{
    CGUIScrollingText text(m_pOwner, Qo_String("abc"), 0, 0, true);
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_CUT_TEXT_FOCUSED);
    text.SetAnimationStepSize(-2);
    // Checked as a number because the condition is also streamed as one, so renumbering the
    // constants would change the meaning of stored texts.
    EXPECT_EQ(text.GetScrollingCondition(), 3);
    EXPECT_EQ(text.GetAnimationStepSize(), -2);
    std::unique_ptr<CGUIText> pClone(text.Clone());
    auto* pScrolling = dynamic_cast<CGUIScrollingText*>(pClone.get());
    ASSERT_NE(pScrolling, nullptr);
    EXPECT_EQ(pScrolling->GetScrollingCondition(), 3);
    EXPECT_EQ(pScrolling->GetAnimationStepSize(), -2);
    EXPECT_EQ(ToUtf8(pScrolling->GetText()), "abc");
}

TEST_F(ScrollingTextTest, ItDrawsAsAPlainTextWithoutMovingUntilTold)
{
    // Longer than its area: a plain text cuts it in the same way.
    const Qo_String string("a rather long line");
    CGUIText plain(m_pOwner, string, 5, 0, true);
    CGUIScrollingText scrolling(m_pOwner, string, 5, 0, true);
    const std::vector<std::string> expected = Drawn(plain);
    // Without this, two texts that draw nothing would pass as equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Drawn(scrolling), expected);
    // Far longer than the 30 ms between two steps, so a running scroll would have moved the text.
    Tick(1000);
    EXPECT_EQ(Drawn(scrolling), expected);
    EXPECT_FALSE(scrolling.IsScrolling());
}

TEST_F(ScrollingTextTest, ACutTextScrollsFromItsPlaceToOneWidthPastItAndEntersFromTheRight)
{
    // 100 px of area at x 0, 25 characters of 10 px.
    CGUIObject* pOwner = new CGUIObject(Root(), 0, 50, 100, 30, 0);
    CGUIScrollingText text(pOwner, Qo_String("abcdefghijklmnopqrstuvwxy"), 0, 0, true);
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS);
    // Setting this condition does not start the scroll yet: whether the text is cut is decided at
    // the drawing that follows.
    EXPECT_FALSE(text.IsScrolling());
    Drawn(text);
    ASSERT_TRUE(text.IsScrolling());
    // The full text takes 25 times 10 px, while the visible area stays at the owner's 100.
    EXPECT_EQ(text.CGUIText::GetTextWidth(), 250.0f);
    EXPECT_EQ(text.GetTextWidth(), 100.0f);
    EXPECT_EQ(text.GetTextXPos(), 0.0f);
    // Drawn clipped to the visible area.
    const std::vector<std::string> clips = m_Gfx.CallsOf("Clip 0,50,100,80");
    EXPECT_FALSE(clips.empty());

    // Every 30 ms one pixel to the left, down to one width past the start,
    // then in again from one width to the right.
    Tick(29);
    EXPECT_EQ(text.CGUIText::GetTextXPos(), 0.0f);
    std::vector<float> positions;
    // Entry i holds the position after i + 1 steps. The text goes on at exactly -100 and is put
    // back only by the step after -101, so entry 101 is 100 and entry 102 is 99. The distance is
    // the visible width, not the 250 px of the text.
    for (int i = 0; i < 103; ++i)
    {
        Tick(30);
        positions.push_back(text.CGUIText::GetTextXPos());
    }
    EXPECT_EQ(positions[0], -1.0f);
    EXPECT_EQ(positions[99], -100.0f);
    EXPECT_EQ(positions[100], -101.0f);
    EXPECT_EQ(positions[101], 100.0f);
    EXPECT_EQ(positions[102], 99.0f);

    // Writing stops the scroll and writes the visible area.
    const std::string written = WritePart(text, true);
    EXPECT_FALSE(text.IsScrolling());
    EXPECT_EQ(ElementOf(written, "TextWidth"), "100.000000");
    EXPECT_EQ(ElementOf(written, "TextXPos"), "0.000000");
    EXPECT_EQ(text.CGUIText::GetTextWidth(), 100.0f);
}

TEST_F(ScrollingTextTest, TheConditionDecidesWhenTheTextScrolls)
{
    struct Case
    {
        const char* name;
        Qo_Int32 iCondition;
        const char* string;
        bool bFocussed;
        bool bExpectedScrolling;
    };
    // With 100 px of area, "abc" takes 30 and fits, while the twelve letters take 120 and are cut.
    // The value 9 belongs to none of the conditions and must not start a scroll even when both cut
    // and focus are given.
    const Case cases[] = {
        {"always, fitting", CGUIScrollingText::SCROLL_ALWAYS, "abc", false, true},
        {"focussed, without focus", CGUIScrollingText::SCROLL_FOCUSED, "abc", false, false},
        {"focussed, with focus", CGUIScrollingText::SCROLL_FOCUSED, "abc", true, true},
        {"cut, fitting", CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS, "abc", true, false},
        {"cut and focussed, cut without focus", CGUIScrollingText::SCROLL_CUT_TEXT_FOCUSED, "abcdefghijkl", false,
         false},
        {"cut and focussed, cut with focus", CGUIScrollingText::SCROLL_CUT_TEXT_FOCUSED, "abcdefghijkl", true, true},
        {"manually, cut", CGUIScrollingText::SCROLL_MANUALLY, "abcdefghijkl", true, false},
        {"unknown, cut", 9, "abcdefghijkl", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGUIObject* pOwner = new CGUIObject(Root(), 0, 50, 100, 30, 0);
        pOwner->SetFocussable(true);
        CGUIScrollingText text(pOwner, Qo_String(c.string), 0, 0, true);
        // Comes before the condition, since setting a focus condition on a text whose owner has
        // the focus can start the scroll at once. A null pointer takes the focus from the previous
        // case's owner.
        EventHandler()->SetFocus(c.bFocussed ? pOwner : nullptr);
        text.SetScrollingCondition(c.iCondition);
        Drawn(text);
        EXPECT_EQ(text.IsScrolling(), c.bExpectedScrolling);
        text.SetScrollingActive(false);
    }
}

TEST_F(ScrollingTextTest, ALongerStringMakesAFittingTextScrollAtTheNextDrawing)
{
    CGUIObject* pOwner = new CGUIObject(Root(), 0, 50, 100, 30, 0);
    CGUIScrollingText text(pOwner, Qo_String("short"), 0, 0, true);
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS);
    Drawn(text);
    // Time alone does not start a scroll for a text of 50 px in an area of 100.
    Tick(300);
    EXPECT_FALSE(text.IsScrolling());
    EXPECT_EQ(text.CGUIText::GetTextXPos(), 0.0f);
    text.SetText(Qo_String("a string of twenty-two"));
    // Needed for the start: the new string is found to be too long when it is drawn, with 22
    // characters making 220 px.
    Drawn(text);
    EXPECT_TRUE(text.IsScrolling());
    EXPECT_EQ(text.CGUIText::GetTextWidth(), 220.0f);
}

TEST_F(ScrollingTextTest, ANegativeStepMovesRightAndRestartsOneWidthToTheLeft)
{
    CGUIObject* pOwner = new CGUIObject(Root(), 0, 50, 100, 30, 0);
    CGUIScrollingText text(pOwner, Qo_String("abcdefghijklmnopqrstuvwxy"), 0, 0, true);
    text.SetAnimationStepSize(-1);
    // This condition needs no drawing, so the ticks below move the text right away.
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_ALWAYS);
    std::vector<float> positions;
    for (int i = 0; i < 102; ++i)
    {
        Tick(30);
        positions.push_back(text.CGUIText::GetTextXPos());
    }
    // The mirror image of the scroll to the left: step 101 reaches 101, just past the visible
    // width, and the next one puts the text at -100.
    EXPECT_EQ(positions[0], 1.0f);
    EXPECT_EQ(positions[100], 101.0f);
    EXPECT_EQ(positions[101], -100.0f);
}

TEST_F(ScrollingTextTest, FocusScrollingStopsAtTheFirstStepAfterTheFocusLeft)
{
    CGUIObject* pOwner = new CGUIObject(Root(), 0, 50, 100, 30, 0);
    pOwner->SetFocussable(true);
    EventHandler()->SetFocus(pOwner);
    CGUIScrollingText text(pOwner, Qo_String("abcdefghijklmnopqrstuvwxy"), 10, 0, true);
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_FOCUSED);
    ASSERT_TRUE(text.IsScrolling());
    for (int i = 0; i < 3; ++i)
        Tick(30);
    // Three steps of one pixel from the start at 10.
    EXPECT_EQ(text.CGUIText::GetTextXPos(), 7.0f);
    // The area can be changed while scrolling: it is the visible one.
    text.SetTextWidth(80);
    EXPECT_EQ(text.GetTextWidth(), 80.0f);
    EXPECT_EQ(text.CGUIText::GetTextWidth(), 250.0f);
    EventHandler()->SetFocus(nullptr);
    // Losing the focus stops nothing by itself; the condition is looked at again at the next step.
    EXPECT_TRUE(text.IsScrolling());
    Tick(30);
    EXPECT_FALSE(text.IsScrolling());
    // Stopping restores the start position, and the width set during the scroll is now the text's
    // real one.
    EXPECT_EQ(text.CGUIText::GetTextXPos(), 10.0f);
    EXPECT_EQ(text.CGUIText::GetTextWidth(), 80.0f);
}

TEST_F(ScrollingTextTest, AVerticalScrollMovesTheLaidOutTextUpThroughItsHeight)
{
    // Four lines of 20 px in an area 30 px high.
    CGUIObject* pOwner = new CGUIObject(Root(), 0, 50, 100, 30, 0);
    CGUIScrollingText text(pOwner, Qo_String("one two three four five six seven"), 0, 0, false);
    text.SetScrollVertical(true);
    // Measured from the text before it scrolls, so the check further down compares with the height
    // the layout really needs and not with a fixed number.
    const float fNeeded = text.GetTextHeightForWidth(0);
    ASSERT_GT(fNeeded, 30.0f);
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_CUT_TEXT_ALWAYS);
    Drawn(text);
    ASSERT_TRUE(text.IsScrolling());
    EXPECT_EQ(text.GetTextHeight(), 30.0f);
    EXPECT_EQ(text.CGUIText::GetTextHeight(), fNeeded);
    EXPECT_EQ(text.GetTextWidth(), 100.0f);
    Tick(30);
    Tick(30);
    // A vertical scroll moves only y, two steps up by one pixel each. The visible position stays
    // at 0, just as the width stays at 100.
    EXPECT_EQ(text.CGUIText::GetTextYPos(), -2.0f);
    EXPECT_EQ(text.GetTextYPos(), 0.0f);
    text.SetScrollingActive(false);
    EXPECT_EQ(text.CGUIText::GetTextHeight(), 30.0f);
    EXPECT_EQ(text.CGUIText::GetTextYPos(), 0.0f);
}

TEST_F(ScrollingTextTest, TheScrollSettingsStreamWithTheTextInEveryVersion)
{
    CGUIScrollingText text(m_pOwner, Qo_String("abc"), 0, 0, true);
    // The condition, interval and step differ from those of a new text, so a value that is not
    // read back shows up.
    text.SetScrollingCondition(CGUIScrollingText::SCROLL_FOCUSED);
    text.SetScrollVertical(true);
    text.SetAnimationInterval(45);
    text.SetAnimationStepSize(3);
    const std::string written = WritePart(text, true);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    ASSERT_EQ(written.rfind("<GUIScrollingText>\n<TextTypeID>-3</TextTypeID>\n<ClassVersion>2</ClassVersion>\n", 0),
              0u)
        << written;
    // The text block first, then the own group.
    const std::string group = "<GUIScrollingText>\n<ScrollingCondition>1</ScrollingCondition>\n"
                              "<ScrollVertical>true</ScrollVertical>\n<AnimationInterval>45</AnimationInterval>\n"
                              "<AnimationStepSize>3</AnimationStepSize>\n</GUIScrollingText>\n";
    // The outer element has the same name as the group. The search finds the inner one because the
    // condition follows its opening tag directly, where the outer one has the type ID.
    const size_t groupAt = written.find(group);
    ASSERT_NE(groupAt, std::string::npos) << written;
    const std::string body = written.substr(written.find("<ClassVersion>"));
    // Takes what lies between the version line and the group. The extra 1 in the length accounts
    // for the line feed that the start skips.
    const std::string textBlock = body.substr(body.find('\n') + 1, body.find(group) - body.find('\n') - 1);
    // Older versions carry the values first, without the group.
    const size_t valuesAt = group.find('\n') + 1;
    // Drops the group's first and last line, which leaves the four bare values.
    const std::string values = group.substr(valuesAt, group.rfind("</GUIScrollingText>") - valuesAt);
    struct Case
    {
        const char* name;
        std::string block;
    };
    // Version 2 loses just the outer closing tag, as the search from the end finds that one first.
    // Version 1 gets a rotation of 1 in its text block, which must not survive the reading.
    const Case cases[] = {
        {"version 2", body.substr(0, body.rfind("</GUIScrollingText>"))},
        {"version 1", "<ClassVersion>1</ClassVersion>\n" + values + WithElement(textBlock, "Rotation", "1")},
        {"version 0", "<ClassVersion>0</ClassVersion>\n" + values + textBlock},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made empty and with default settings, so everything checked below has to come from the
        // block.
        CGUIScrollingText copy(m_pOwner, Qo_String(), 0, 0, true);
        ReadPart(copy, c.block);
        EXPECT_EQ(copy.GetScrollingCondition(), 1);
        EXPECT_TRUE(copy.IsScrollVertical());
        EXPECT_EQ(copy.GetAnimationInterval(), 45);
        EXPECT_EQ(copy.GetAnimationStepSize(), 3);
        EXPECT_EQ(copy.GetRotation(), 0);
        EXPECT_EQ(ToUtf8(copy.GetText()), "abc");
    }
    CGUIScrollingText newer(m_pOwner, Qo_String(), 0, 0, true);
    // Otherwise the same block, only with a version above the 2 that is written, and it is
    // refused.
    EXPECT_THROW(ReadPart(newer, WithClassVersion(body, 3)), CGUIStreamingException);

    // The standard factory makes a scrolling text of its text type.
    std::unique_ptr<CGUIText> pRead(ReadXml(written, [](CGUIStreamReader&) {
        return Registry()->GetFactoryManager()->LoadTextFromStream();
    }));
    auto* pScrolling = dynamic_cast<CGUIScrollingText*>(pRead.get());
    ASSERT_NE(pScrolling, nullptr);
    EXPECT_EQ(pScrolling->GetAnimationInterval(), 45);
}

} // namespace
