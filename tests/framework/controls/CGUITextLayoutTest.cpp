/*
 * Checks how a text is laid out, placed, clipped, coloured and streamed. The tests give a text to
 * an owner of known size, draw it and compare the recorded strings, where "10,20 abc" means that
 * "abc" was drawn at x 10 and y 20. With 10 px per character and 20 px per line the expected
 * breaks and positions can be worked out by hand. Layout works on a prepared form of the text,
 * while the text's own string keeps its soft hyphen markers for streaming and copying.
 */
#include <gtest/gtest.h>

#include "CGUILocalisationHandler.h"
#include "CGUITextTestSupport.h"

#include <string>
#include <vector>

// The test font draws 10 pixels per character and 20 per line.

namespace
{

using Lines = std::vector<std::string>;

// A text exactly as wide as its room still fits. "Hello World" needs 110 px; in 80 px the 30 px
// ellipsis leaves 50 px, which is "Hello". Without permission for the ellipsis the text is drawn
// at full length and does not count as cut.
TEST_F(TextTest, ASingleLineIsShortenedWithAnEllipsisOnlyWhenItDoesNotFit)
{
    struct Case
    {
        const char* name;
        const char* text;
        float width;
        bool ellipsisAllowed;
        const char* drawn;
        bool cut;
    };
    const Case cases[] = {
        {"fits", "Hello", 100, true, "10,20 Hello", false},
        {"fits exactly", "0123456789", 100, true, "10,20 0123456789", false},
        // The ellipsis (30 px) and the five characters that fit beside it.
        {"too wide", "Hello World", 80, true, "10,20 Hello...", true},
        {"too wide, no ellipsis", "Hello World", 80, false, "10,20 Hello World", false},
    };
    for (const Case& c : cases)
    {
        CGUIText text(Owner(10, 20, c.width, 50), Text(c.text), 0, 0, true);
        text.SetEllipsisAllowed(c.ellipsisAllowed);
        EXPECT_EQ(DrawnBy(text), Lines{c.drawn}) << c.name;
        EXPECT_EQ(text.IsCut(), c.cut) << c.name;
    }
}

// The marker is a backslash followed by a minus. A single line has no break to offer, so the
// marker is neither drawn nor replaced by a hyphen.
TEST_F(TextTest, SoftHyphensLeaveASingleLineAndComeBackInTheStream)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* drawn;
    };
    const Case cases[] = {
        {"between two words", "two\\-words", "twowords"},
        {"at the start", "\\-lead", "lead"},
        {"at the end", "end\\-", "end"},
        {"two of them", "a\\-b\\-c", "abc"},
        // A backslash before the marker escapes it: every character stays.
        {"escaped", "a\\\\-b", "a\\\\-b"},
    };
    for (const Case& c : cases)
    {
        CGUIText text(Owner(0, 0, 200, 20), Text(c.text), 0, 0, true);
        EXPECT_EQ(DrawnBy(text), Lines{std::string("0,0 ") + c.drawn}) << c.name;
        // Streaming follows the drawing on purpose: by then the markers have been taken out for
        // display and have to appear again at their old places.
        EXPECT_EQ(StreamedText(text), c.text) << c.name;
    }
}

TEST_F(TextTest, ANewTextForgetsWhereTheMarkersOfTheOldOneWere)
{
    CGUIText text(Owner(0, 0, 200, 20), Text("two\\-words"), 0, 0, true);
    // Drawing prepares the text and so finds the markers. Without this step there would be no old
    // marker positions that could wrongly end up in "plain".
    DrawnBy(text);
    text.SetText(Text("plain"));
    EXPECT_EQ(StreamedText(text), "plain");
    EXPECT_EQ(DrawnBy(text), Lines{"0,0 plain"});
}

// Each line has room for ten characters. A break at a blank leaves the blank at the end of the
// upper line, as in "aaaa bbbb ". A break at a soft hyphen shows a hyphen that must fit too:
// "Donaudampf-" would need eleven characters, so the line ends at "Donau-". Where no break point
// fits, the word is split after ten characters.
TEST_F(TextTest, MultiLineTextsBreakAtBlanksAndSoftHyphensAndKeepEmptyParagraphs)
{
    struct Case
    {
        const char* name;
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"words", "aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
        {"a word longer than the line", "abcdefghijklmno", {"abcdefghij", "klmno"}},
        // A blank at the start of what fits is no place to break.
        {"leading blank", " abcdefghijkl", {" abcdefghi", "jkl"}},
        {"soft hyphens", "Donau\\-dampf\\-schiff", {"Donau-", "dampf-", "schiff"}},
        // With its hyphen the part before the marker is 110 px wide.
        {"a hyphen that does not fit", "abcdefghij\\-klmno", {"abcdefghij", "klmno"}},
        {"paragraphs", "ab\n\ncd", {"ab", "", "cd"}},
    };
    for (const Case& c : cases)
    {
        CGUIText text(Owner(0, 0, 100, 200), Text(c.text), 0, 0, false);
        EXPECT_EQ(LineTexts(text), c.lines) << c.name;
        EXPECT_FALSE(text.IsCut()) << c.name;
        // The lines are drawn one line distance apart.
        const Lines drawn = DrawnBy(text);
        // Must stop the test on a mismatch, because the loop below uses the index for both lists.
        ASSERT_EQ(drawn.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_EQ(drawn[i], "0," + std::to_string(20 * i) + " " + c.lines[i]) << c.name << ", line " << i;
        // The own string keeps its markers.
        EXPECT_EQ(StreamedText(text), c.text) << c.name;
    }
}

// The number of lines is the height divided by the line distance, rounded down: 50 / 20 gives two.
// The last line takes the rest of its paragraph and is shortened, so "cccc dddd eeee" becomes
// seven characters and the ellipsis. If a further paragraph is left over, the ellipsis follows
// even a line that fits, as in "cc...". With room for one line "abc" stays as it is, but the text
// still counts as cut.
TEST_F(TextTest, TheLinesThatFitAreKeptAndTheLastShowsAnEllipsisWhenTextIsLeftOver)
{
    struct Case
    {
        const char* name;
        float height;
        const char* text;
        bool ellipsisAllowed;
        Lines lines;
        bool cut;
    };
    const Case cases[] = {
        // 50 px are 2.5 line distances.
        {"two and a half lines", 50, "aaaa bbbb cccc dddd eeee", true, {"aaaa bbbb ", "cccc dd..."}, true},
        {"two lines, nothing left", 50, "aaaa bbbb cccc", true, {"aaaa bbbb ", "cccc"}, false},
        {"another paragraph follows", 50, "aaaa bbbb cc\ndd", true, {"aaaa bbbb ", "cc..."}, true},
        {"without the ellipsis", 50, "aaaa bbbb cccc dddd eeee", false, {"aaaa bbbb ", "cccc dddd eeee"}, false},
        // Below two line distances only the first paragraph is shown.
        {"one line, too wide", 30, "aaaa bbbb cccc", true, {"aaaa bb..."}, true},
        {"one line, more paragraphs", 30, "abc\ndef", true, {"abc"}, true},
        {"one line that fits", 30, "abc", true, {"abc"}, false},
    };
    for (const Case& c : cases)
    {
        CGUIText text(Owner(10, 20, 100, c.height), Text(c.text), 0, 0, false);
        text.SetEllipsisAllowed(c.ellipsisAllowed);
        EXPECT_EQ(LineTexts(text), c.lines) << c.name;
        EXPECT_EQ(text.IsCut(), c.cut) << c.name;
    }

    CGUIText text(Owner(10, 20, 100, 50), Text("aaaa bbbb cccc dddd eeee"), 0, 0, false);
    EXPECT_EQ(DrawnBy(text), (Lines{"10,20 aaaa bbbb ", "10,40 cccc dd..."}));
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    // The size is that of the lines kept, not of the whole text: both are ten characters wide, and
    // two lines are 40 px high.
    text.GetTextSize(fWidth, fHeight);
    EXPECT_FLOAT_EQ(fWidth, 100.0f);
    EXPECT_FLOAT_EQ(fHeight, 40.0f);
}

TEST_F(TextTest, TheLineSpacingScalesTheLineDistance)
{
    CGUIText text(Owner(0, 0, 100, 200), Text("a\nb\nc"), 0, 0, false);
    // The setter returns the previous spacing. The new one turns the distance of 20 into 30.
    EXPECT_FLOAT_EQ(text.SetLineSpacing(1.5f), 1.0f);
    EXPECT_EQ(DrawnBy(text), (Lines{"0,0 a", "0,30 b", "0,60 c"}));
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    text.GetTextSize(fWidth, fHeight);
    EXPECT_FLOAT_EQ(fHeight, 80.0f); // two line distances and one line
}

// Alignment works on the box the text covers on the screen, 40 x 20 at rotations 0 and 2 and 20 x
// 40 at 1 and 3. The drawing origin is the corner where the rotated text starts: top left, top
// right, bottom right and bottom left for rotations 0 to 3. Centred at rotation 1, x is 10 + (100
// - 20) / 2 + 20 = 70. A line gap of 4 shifts the vertically centred origin by 2, from 35 to 33 at
// rotation 0 and from 55 to 57 at rotation 2.
TEST_F(TextTest, TheTextIsPlacedByAlignmentAndRotation)
{
    struct Case
    {
        int horizontal;
        int vertical;
        int rotation;
        int lineGap;
        const char* drawn;
    };
    // "abcd" is 40 x 20 in the text rectangle (10, 20, 100 x 50).
    const Case cases[] = {
        {0, 0, 0, 0, "10,20"}, {1, 1, 0, 0, "40,35"},  {2, 2, 0, 0, "70,50"},   {2, 0, 0, 0, "70,20"},
        {0, 1, 1, 0, "30,25"}, {1, 0, 1, 0, "70,20"},  {2, 2, 1, 0, "110,30"},  {0, 0, 2, 0, "50,40"},
        {1, 1, 2, 0, "80,55"}, {2, 2, 2, 0, "110,70"}, {0, 0, 3, 0, "10,60"},   {1, 1, 3, 0, "50,65"},
        {2, 2, 3, 0, "90,70"},
        // Centred at rotations 0 and 2 the glyphs are centred without the
        // font's line gap.
        {0, 1, 0, 4, "10,33"}, {0, 1, 2, 4, "50,57"},
        // Other alignments give 0.
        {5, 0, 0, 0, "0,20"},
    };
    for (const Case& c : cases)
    {
        m_Fonts.lineGap = c.lineGap;
        CGUIText text(Owner(10, 20, 100, 50), Text("abcd"), 0, 0, true);
        // The vertical alignment is the first argument, the reverse of the order in the table.
        text.SetAlignment(c.vertical, c.horizontal);
        text.SetRotation(c.rotation);
        const Lines drawn = DrawnBy(text);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0], std::string(c.drawn) + " abcd")
            << "horizontal " << c.horizontal << ", vertical " << c.vertical << ", rotation " << c.rotation
            << ", line gap " << c.lineGap;
        EXPECT_EQ(m_Fonts.drawn[0].iRotation, c.rotation);
        // Drawing leaves the back end unrotated.
        EXPECT_EQ(m_Fonts.m_iTextRotation, 0);
    }
}

TEST_F(TextTest, PositionsAreRoundedUp)
{
    CGUIText text(Owner(0.25f, 0, 101, 50), Text("abc"), 0, 0, true);
    text.SetHorizontalAlignment(CGUIText::H_CENTERED);
    // 0.25 + (101 - 30) / 2 = 35.75
    EXPECT_EQ(DrawnBy(text), Lines{"36,0 abc"});
}

// The second line lies 20 px further in the direction the rotation gives: down, left, up or right
// for 0 to 3. At rotation 1 the block is 40 px wide and its first line starts at the right edge,
// 100 + 40 = 140; the next one starts at 120.
TEST_F(TextTest, RotatedLinesFollowEachOtherAcrossTheTextDirection)
{
    struct Case
    {
        int rotation;
        Lines drawn;
    };
    // Two lines of 20 x 20 in the text rectangle (100, 50, 100 x 100).
    const Case cases[] = {
        {0, {"100,50 ab", "100,70 cd"}},
        {1, {"140,50 ab", "120,50 cd"}},
        {2, {"120,90 ab", "120,70 cd"}},
        {3, {"100,70 ab", "120,70 cd"}},
    };
    for (const Case& c : cases)
    {
        CGUIText text(Owner(100, 50, 100, 100), Text("ab\ncd"), 0, 0, false);
        text.SetRotation(c.rotation);
        EXPECT_EQ(DrawnBy(text), c.drawn) << "rotation " << c.rotation;
    }
}

// The x values come from 40 px of text in 100 px of room starting at 10: centred 10 + 30 = 40,
// right 10 + 60 = 70. Right-to-left text turns left into right but does not turn right into left,
// so both end at 70.
TEST_F(TextTest, TheAlignmentPropertyAndRightToLeftTextChooseTheAlignment)
{
    struct Case
    {
        const char* name;
        int alignment;
        int property;
        bool rightToLeft;
        int x;
    };
    const Case cases[] = {
        {"property centres", CGUIText::H_PROPERTY, 1, false, 40},
        {"property right", CGUIText::H_PROPERTY, 2, false, 70},
        {"right to left, left", CGUIText::H_LEFT, 0, true, 70},
        {"right to left, centred", CGUIText::H_CENTERED, 0, true, 40},
        {"right to left, right", CGUIText::H_RIGHT, 0, true, 70},
    };
    for (const Case& c : cases)
    {
        // Set in every pass, since the value in the registry outlasts the text of the pass before.
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_ALIGNMENT, CGUIValue(c.property));
        CTestText text(Owner(10, 20, 100, 50), Text("abcd"), 0, 0, true);
        text.SetHorizontalAlignment(c.alignment);
        text.SetRightToLeftFlag(c.rightToLeft);
        EXPECT_EQ(DrawnBy(text), Lines{std::to_string(c.x) + ",20 abcd"}) << c.name;
    }
}

TEST_F(TextTest, AChangeOfTheAlignmentPropertyRepaintsTheOwner)
{
    CGUIObject* pOwner = Owner(10, 20, 100, 50);
    CGUIText text(pOwner, Text("abcd"), 0, 0, true);
    text.SetHorizontalAlignment(CGUIText::H_PROPERTY);
    Refresh();
    // Drops the areas collected so far, so that what is recorded next comes from the property
    // change alone.
    m_Gfx.ClearInvalidatedAreas();
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_ALIGNMENT, CGUIValue(2));
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,110,70"});
    EXPECT_EQ(DrawnBy(text), Lines{"70,20 abcd"});

    // Another alignment stops the observation.
    text.SetHorizontalAlignment(CGUIText::H_LEFT);
    m_Gfx.ClearInvalidatedAreas();
    // The value differs from the 2 set before, so it is a real change and a text that still
    // observed the property would repaint.
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_ALIGNMENT, CGUIValue(1));
    EXPECT_TRUE(m_Gfx.Areas().empty());
}

// A line is drawn when any part of it touches the clip. "c" covers 40 to 60 and "e" covers 80 to
// 100, so both are drawn in full calls though the clip cuts them; "b" ends at 40 and is left out.
// An empty clip rectangle on the text means that it has none.
TEST_F(TextTest, LinesOutsideTheClipAreNotDrawn)
{
    struct Case
    {
        const char* name;
        CGUIRect backEndClip;
        CGUIRect textClip;
    };
    // Five lines at y 0, 20, 40, 60 and 80; the clip keeps 45 to 85.
    const Case cases[] = {
        {"the back end's clip", CGUIRect(0, 45, 320, 85), CGUIRect()},
        {"the text's clip rectangle", Screen(), CGUIRect(0, 45, 100, 85)},
    };
    for (const Case& c : cases)
    {
        CTestText text(Owner(0, 0, 100, 200), Text("a\nb\nc\nd\ne"), 0, 0, false);
        text.SetClipRect(c.textClip);
        m_Gfx.SetCliprect(c.backEndClip);
        EXPECT_EQ(DrawnBy(text), (Lines{"0,40 c", "0,60 d", "0,80 e"})) << c.name;
        // The previous clip is back.
        CGUIRect clip;
        m_Gfx.GetCliprect(clip);
        EXPECT_EQ(clip.y1, c.backEndClip.y1) << c.name;
        EXPECT_EQ(clip.y2, c.backEndClip.y2) << c.name;
    }
}

// The extra pixel is added on both sides across the lines. At rotations 0 and 2 that widens y from
// 20..50 to 19..51, at 1 and 3 x from 10..110 to 9..111. The clip already set in the back end
// still limits the result, which is why a bottom of 50 there stays 50.
TEST_F(TextTest, TheClipReachesAPixelPastTheRoomAcrossTheLinesForWhatGlyphsDrawBelowTheirDescent)
{
    struct Case
    {
        const char* name;
        int rotation;
        CGUIRect backEndClip; // the owner's own clip, as its painting sets it
        CGUIRect textClip;    // the text's own clip rectangle, or none
        CGUIRect expected;    // the clip while the lines draw
        bool bDraws;
    };
    // The room is (10, 20) to (110, 50) in an owner at (0, 0), 200 x 100.
    const CGUIRect owner(0, 0, 200, 100);
    const Case cases[] = {
        {"lines down the screen", 0, owner, CGUIRect(), CGUIRect(10, 19, 110, 51), true},
        {"upside down", 2, owner, CGUIRect(), CGUIRect(10, 19, 110, 51), true},
        {"a quarter turn", 1, owner, CGUIRect(), CGUIRect(9, 20, 111, 50), true},
        {"three quarter turns", 3, owner, CGUIRect(), CGUIRect(9, 20, 111, 50), true},
        // The room's bottom is the owner's: nothing is drawn outside it.
        {"at the owner's edge", 0, CGUIRect(0, 0, 200, 50), CGUIRect(), CGUIRect(10, 19, 110, 50), true},
        // A clip of the text's own is kept as it is.
        {"the text's own clip", 0, owner, CGUIRect(10, 25, 110, 45), CGUIRect(10, 25, 110, 45), true},
        // A room of no height shows nothing, not a strip around it.
        {"an empty room", 0, owner, CGUIRect(), CGUIRect(), false},
    };
    for (const Case& c : cases)
    {
        CTestText text(Owner(0, 0, 200, 100), Text("a_g"), 10, 20, false);
        text.SetTextWidth(100);
        text.SetTextHeight(c.bDraws ? 30 : 0);
        text.SetRotation(c.rotation);
        text.SetClipRect(c.textClip);
        Refresh();
        m_Gfx.SetCliprect(c.backEndClip);
        // Applying the clip leaves it set in the back end, where it is read below. The return
        // value false means there is nothing to draw, and then no clip is compared.
        ASSERT_EQ(text.ApplyClipRect(), c.bDraws) << c.name;
        if (!c.bDraws)
            continue;
        CGUIRect clip;
        m_Gfx.GetCliprect(clip);
        EXPECT_EQ(clip.x1, c.expected.x1) << c.name;
        EXPECT_EQ(clip.y1, c.expected.y1) << c.name;
        EXPECT_EQ(clip.x2, c.expected.x2) << c.name;
        EXPECT_EQ(clip.y2, c.expected.y2) << c.name;
    }
}

TEST_F(TextTest, NothingIsDrawnWithoutOwnerForTheDummyTextOrOutsideTheClip)
{
    CGUIText ownerless(nullptr, Text("abc"), 0, 0, true);
    EXPECT_TRUE(DrawnBy(ownerless).empty());

    // The 0 after the owner is a text ID, that of the dummy text, and not a string.
    CGUIText dummy(Owner(0, 0, 100, 20), 0, 0, 0, true);
    EXPECT_TRUE(DrawnBy(dummy).empty());

    CGUIText outside(Owner(0, 0, 100, 20), Text("abc"), 0, 0, true);
    m_Gfx.SetCliprect(CGUIRect(0, 100, 320, 200));
    EXPECT_TRUE(DrawnBy(outside).empty());
    // The text covers y 0 to 20 and the clip begins at 100. The empty intersection is reported as
    // false, which lets a caller skip drawing.
    EXPECT_FALSE(outside.ApplyClipRect());
}

// The setter takes the colours in the order standard, highlighted, grayed out, pressed. There is
// none for the focussed state, which shares the highlighted colour.
TEST_F(TextTest, TheColourOfTheOwnersStateIsDrawnWithTheCurrentAlpha)
{
    struct Case
    {
        const char* name;
        InputState state;
        Qo_UInt32 color;
    };
    const Case cases[] = {
        {"normal", STATE_NORMAL, 0xFF000001u},           {"pressed", STATE_PRESSED, 0xFF000004u},
        {"highlighted", STATE_HIGHLIGHTED, 0xFF000002u}, {"focussed", STATE_FOCUSSED, 0xFF000002u},
        {"grayed out", STATE_GRAYED_OUT, 0xFF000003u},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pOwner = Owner(0, 0, 100, 20);
        CGUIText text(pOwner, Text("abc"), 0, 0, true);
        text.SetTextColors(0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u);
        EnterStates(*pOwner, {c.state});
        DrawnBy(text);
        ASSERT_EQ(m_Fonts.drawn.size(), 1u) << c.name;
        EXPECT_EQ(m_Fonts.drawn[0].uiColor, c.color) << c.name;
        delete pOwner;
    }

    CGUIText text(Owner(0, 0, 100, 20), Text("abc"), 0, 0, true);
    text.SetTextColorStandard(0xFF112233u);
    // The factor scales the alpha byte and leaves red, green and blue alone: 255 * 0.5 = 127.5 is
    // cut to 127, which is 7F.
    m_Gfx.m_fCurrentAlphaFactor = 0.5f;
    DrawnBy(text);
    ASSERT_EQ(m_Fonts.drawn.size(), 1u);
    EXPECT_EQ(m_Fonts.drawn[0].uiColor, 0x7F112233u);
}

TEST_F(TextTest, BoundTextColoursFollowTheirProperties)
{
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF0000AAu)));
    CGUIText text(Owner(0, 0, 100, 20), Text("abc"), 0, 0, true);
    // New texts start with the default text colour, fixed.
    Qo_UInt32 colors[4] = {};
    // The constructor copies the value of the property into the four colours. Kind 0 marks a fixed
    // colour, so later changes of the property would not reach this text until it is bound below.
    text.GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    for (Qo_UInt32 color : colors)
        EXPECT_EQ(color, 0xFF0000AAu);
    EXPECT_EQ(text.GetColorOrProperty(0).kind, 0u);

    text.SetTextColorsProperty(GUI_PROP_DEFAULT_TEXT_COLOR, GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR,
                               GUI_PROP_DEFAULT_TEXT_COLOR, GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR);
    Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(static_cast<int>(0xFF0000BBu)));
    text.GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    EXPECT_EQ(colors[0], 0xFF0000BBu);
    EXPECT_EQ(colors[2], 0xFF0000BBu);
    // The highlighted colour is bound to a property that this test does not set, and it resolves
    // to 0 here.
    EXPECT_EQ(colors[1], 0u);
    EXPECT_EQ(DrawnBy(text).size(), 1u);
    EXPECT_EQ(m_Fonts.drawn[0].uiColor, 0xFF0000BBu);
}

// A text made from an ID looks its string up in the table, so a new entry for ID 10 shows at the
// next drawing without any call on the text itself.
TEST_F(TextTest, TextIDsResolveThroughTheLocalisationTableAndFollowTheLanguage)
{
    CGUILocalisationHandler* pLocalisation = Registry()->GetLocalisationHandler();
    pLocalisation->SetText(10, Text("Hallo"), false);

    CGUIText localised(Owner(0, 0, 100, 20), 10, 0, 0, true);
    CGUIText literal(Owner(0, 20, 100, 20), Text("fixed"), 0, 0, true);
    EXPECT_TRUE(localised.UsesTextID());
    EXPECT_FALSE(literal.UsesTextID());
    EXPECT_EQ(DrawnBy(localised), Lines{"0,0 Hallo"});

    pLocalisation->SetText(10, Text("Hello"), true);
    EXPECT_EQ(DrawnBy(localised), Lines{"0,0 Hello"});
    EXPECT_EQ(DrawnBy(literal), Lines{"0,20 fixed"});

    // A literal text no longer follows the table.
    localised.SetText(Text("own"));
    pLocalisation->SetText(10, Text("Hi"), true);
    EXPECT_EQ(DrawnBy(localised), Lines{"0,0 own"});
    EXPECT_EQ(localised.GetTextID(), CGUIText::LITERAL_TEXT_ID);
}

// The setter and the constructor treat an unknown ID differently. The setter keeps 5000, shows an
// empty text and logs nothing, so the ID can still be used later; the constructor replaces it with
// 0 and logs an error.
TEST_F(TextTest, SetTextIDKeepsUnknownIDsAndMakesMinusOneTheDummyText)
{
    struct Case
    {
        int id;
        int stored;
        std::string text;
    };
    const Case cases[] = {
        {-1, 0, ""},
        {5000, 5000, ""}, // the table's fallback text
        {10, 10, "ten"},
    };
    Registry()->GetLocalisationHandler()->SetText(10, Text("ten"), false);
    for (const Case& c : cases)
    {
        CGUIText text(Owner(0, 0, 100, 20), Text("literal"), 0, 0, true);
        text.SetTextID(c.id);
        EXPECT_EQ(text.GetTextID(), c.stored) << c.id;
        EXPECT_EQ(ToUtf8(text.GetText()), c.text) << c.id;
    }
    EXPECT_TRUE(m_Log.lines.empty());

    CGUIText outOfRange(Owner(0, 0, 100, 20), 5000, 0, 0, true);
    EXPECT_EQ(outOfRange.GetTextID(), 0);
    EXPECT_TRUE(Logged("ERROR: CGUIText::CGUIText: The text ID 5000 is out of range. Using DUMMY_TEXT instead.\n"));
}

// A new text gets the room from its offset to the owner's far edges: 100 - 10 = 90 and 50 - 5 =
// 45. Without auto size a width set by hand stays. With it, setting a width or height has no
// lasting effect, and PrepareText picks up a change of the owner's size: 200 - 10 = 190.
TEST_F(TextTest, WithAutoSizeTheTextRectangleFollowsTheOwner)
{
    CGUIObject* pOwner = Owner(0, 0, 100, 50);
    CGUIText text(pOwner, Text("abc"), 10, 5, true);
    EXPECT_FLOAT_EQ(text.GetTextWidth(), 90.0f);
    EXPECT_FLOAT_EQ(text.GetTextHeight(), 45.0f);
    text.SetTextWidth(100);
    EXPECT_FLOAT_EQ(text.GetTextWidth(), 100.0f);

    text.SetAutoSize(true);
    text.SetTextWidth(100);
    text.SetTextHeight(100);
    EXPECT_FLOAT_EQ(text.GetTextWidth(), 90.0f);
    EXPECT_FLOAT_EQ(text.GetTextHeight(), 45.0f);
    pOwner->SetWidth(200);
    text.PrepareText();
    EXPECT_FLOAT_EQ(text.GetTextWidth(), 190.0f);
}

TEST_F(TextTest, HeightQueriesLayTheTextOutForAWidthWithoutKeepingIt)
{
    CGUIText text(Owner(0, 0, 100, 50), Text("aaaa bbbb cccc dddd"), 0, 0, false);
    // A width of 0 stands for the text's current width of 100 px.
    EXPECT_FLOAT_EQ(text.GetTextHeightForWidth(0), 40.0f);  // two lines of 100 px
    EXPECT_FLOAT_EQ(text.GetTextHeightForWidth(50), 80.0f); // four lines of 50 px
    EXPECT_FLOAT_EQ(text.GetTextWidth(), 100.0f);
    EXPECT_FLOAT_EQ(text.GetTextHeight(), 50.0f);
    EXPECT_EQ(LineTexts(text).size(), 2u);

    CGUIText single(Owner(0, 0, 50, 20), Text("aaaa bbbb cccc"), 0, 0, true);
    // Fitting the height turns a single line into a multi-line text, because it grows downwards at
    // a fixed width: three words at 50 px need three lines, 60 px.
    single.FitHeightToText();
    EXPECT_FALSE(single.IsSingleLine());
    EXPECT_FLOAT_EQ(single.GetTextHeight(), 60.0f);

    float fWidth = 0.0f;
    float fHeight = 0.0f;
    CGUIText hyphens(Owner(0, 0, 50, 50), Text("ab\\-cd\nef"), 0, 0, false);
    hyphens.GetSingleLineSize(fWidth, fHeight);
    EXPECT_FLOAT_EQ(fWidth, 70.0f); // "abcd", the line feed and "ef"
    EXPECT_FLOAT_EQ(fHeight, 20.0f);
}

// The text covers 10,20 to 50,40. The right and bottom edges get a margin of 4, while the left and
// top ones stay at the owner's edge because the area may not leave it.
TEST_F(TextTest, InvalidateAreaMarksTheTextWithAMarginInsideTheOwner)
{
    CGUIText text(Owner(10, 20, 100, 50), Text("abcd"), 0, 0, true);
    Refresh();
    m_Gfx.ClearInvalidatedAreas();
    text.InvalidateArea();
    EXPECT_EQ(m_Gfx.Areas(), std::vector<std::string>{"10,20,54,44"});

    text.GetOwner()->SetInvisible(true);
    m_Gfx.ClearInvalidatedAreas();
    text.InvalidateArea();
    EXPECT_TRUE(m_Gfx.Areas().empty());
}

// The unknown ID stays stored and is replaced by DUMMY_FONT just for drawing, so the back end is
// never asked to select font 12 while it has no such slot. The second drawing must not log the
// error again.
TEST_F(TextTest, AFontIDWithoutSlotDrawsWithTheDummyFontAndIsLoggedOnce)
{
    const std::string line = "ERROR: CGUIText::PrepareText: The font ID 12 is out of range. Using DUMMY_FONT instead.\n";
    CGUIText text(Owner(0, 0, 100, 20), Text("abc"), 0, 0, true);
    text.SetFont(12);
    // Forgets the selections made so far, so that the counts below concern the two drawings.
    m_Fonts.selectedFonts.clear();
    EXPECT_NO_THROW(DrawnBy(text));
    EXPECT_NO_THROW(DrawnBy(text));
    EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(), line), 1);
    EXPECT_EQ(std::count(m_Fonts.selectedFonts.begin(), m_Fonts.selectedFonts.end(), 12), 0);
    EXPECT_EQ(m_Fonts.selectedFonts.back(), DUMMY_FONT);
    EXPECT_EQ(text.GetFont(), 12);

    // Once the font table has grown the font is used.
    m_Fonts.SetFontCount(20);
    text.SetFontSpacing(1.0f);
    EXPECT_EQ(DrawnBy(text), Lines{"0,0 abc"});
    EXPECT_EQ(m_Fonts.drawn[0].font, 12);
}

// Requests are counted per font. Changing the font frees the old request and takes one for the new
// font, and a copy adds its own. Both texts give theirs back at the end of the block, which brings
// the count for font 3 to 0.
TEST_F(TextTest, ATextHoldsOneRequestForItsFontWhileItHasOne)
{
    CGUIResourceManager* pResources = Resources();
    {
        CGUIText text(Owner(0, 0, 100, 20), Text("abc"), 0, 0, true);
        EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 1);
        text.SetFont(3);
        EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 0);
        EXPECT_EQ(pResources->GetFontRequestCount(3), 1);

        // A copy takes a request of its own.
        CGUIText copy(text);
        EXPECT_EQ(pResources->GetFontRequestCount(3), 2);
    }
    EXPECT_EQ(pResources->GetFontRequestCount(3), 0);

    // Without an owner nothing is requested, and so nothing freed.
    CGUIText held(Owner(0, 0, 100, 20), Text("abc"), 0, 0, true);
    {
        // This text uses the same font as the one above. If its destructor freed a request that it
        // never took, the count would fall to 0 and the other text would lose its font.
        CGUIText ownerless(nullptr, Text("abc"), 0, 0, true);
        EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 1);
    }
    EXPECT_EQ(pResources->GetFontRequestCount(TEST_FONT), 1);
}

TEST_F(TextTest, ACopyTakesTheAttributesButNeitherOwnerNorLines)
{
    const int iProperty = Properties()->AddDynamicProperty(CGUIValue(static_cast<int>(0xFF00FF00u)));
    CGUIText source(Owner(10, 20, 100, 50), Text("aaaa bbbb cccc"), 5, 6, false);
    source.SetTextColorHighlightedProperty(iProperty);
    source.SetAlignment(CGUIText::V_BOTTOM, CGUIText::H_RIGHT);
    source.SetRotation(2);
    source.SetFontSpacing(2.0f);
    // Gives the source its lines, so that the empty line list of the copy shows that they were not
    // taken over.
    source.PrepareText();

    std::unique_ptr<CGUIText> pCopy(source.Clone());
    EXPECT_EQ(pCopy->GetOwner(), nullptr);
    EXPECT_TRUE(pCopy->GetLines().empty());
    // Equal streams show that offsets, alignment, rotation, spacing and the colour binding were
    // all copied.
    EXPECT_EQ(WritePart(*pCopy, true), WritePart(source, true));

    // The binding is the copy's own.
    Properties()->SetGlobalProperty(iProperty, CGUIValue(static_cast<int>(0xFF0000FFu)));
    Qo_UInt32 colors[4] = {};
    pCopy->GetTextColors(colors[0], colors[1], colors[2], colors[3]);
    EXPECT_EQ(colors[1], 0xFF0000FFu);

    // Laid out again once it has an owner.
    pCopy->SetOwner(source.GetOwner());
    EXPECT_EQ(LineTexts(*pCopy), LineTexts(source));
}

TEST_F(TextTest, ACopyOfALaidOutTextKeepsItsSoftHyphens)
{
    CGUIText source(Owner(0, 0, 200, 20), Text("two\\-words"), 0, 0, true);
    // Drawing takes the markers out of the displayed text before the copy is made. The copy
    // therefore has to take over where they were, or it would stream "twowords".
    DrawnBy(source);
    CGUIText copy(source);
    EXPECT_EQ(StreamedText(copy), "two\\-words");
}

} // namespace
