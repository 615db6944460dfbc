/*
 * Tests the font base class CFntWrap without a renderer, through a subclass with invented
 * character widths, so that expected positions can be worked out by hand. The fixture attaches a
 * log capture to the registry's trace while a test runs, which lets error messages be compared
 * exactly. The tests cover the starting state, the range of font IDs, the search for a character
 * at an x position and its cost, and deletion through the registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "Qo_String.h"

namespace
{

// A font in which each character is as wide as its table entry says; 'w' is
// 10 px, 'i' 2 px, ' ' 0 px, everything else 5 px.
class FixedWidthFont : public CFntWrap
{
public:
    void Text(const float&, const float&, const Qo_String&) override {}
    void GetTextSize(const Qo_String& text, float& fWidth, float& fHeight) override
    {
        ++measurements;
        fWidth = 0.0f;
        for (unsigned i = 0; i < text.GetLength(); ++i)
        {
            const char16_t unit = text.GetBuffer()[i];
            // The widths are small whole numbers, so their sums are exact in float and a test may
            // put x right on a boundary such as 40.
            fWidth += unit == u'w' ? 10.0f : unit == u'i' ? 2.0f : unit == u' ' ? 0.0f : 5.0f;
        }
        fHeight = 12.0f;
    }

    unsigned measurements = 0;
};

class FntWrapTest : public ::testing::Test
{
protected:
    FntWrapTest() { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log); }
    // This body runs before m_Log is destroyed, so the trace is not left with a dead observer.
    ~FntWrapTest() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log); }

    FixedWidthFont m_Font;
    LogCapture m_Log;
};

TEST_F(FntWrapTest, ANewBackEndHasNoFontNoSpacingNoRotationAndTenSlots)
{
    EXPECT_EQ(m_Font.GetFont(), DUMMY_FONT);
    EXPECT_EQ(m_Font.GetFontSpacing(), 0.0f);
    EXPECT_EQ(m_Font.m_iTextRotation, 0);
    EXPECT_EQ(m_Font.GetFontCount(), 10u);
    EXPECT_EQ(m_Font.GetFontAscent(), 0);
    EXPECT_EQ(m_Font.GetFontDescent(), 0);
    EXPECT_EQ(m_Font.GetFontLineGap(), 0);
    EXPECT_EQ(m_Font.GetAlignmentOffsetX(2), 0.0f);
    EXPECT_EQ(m_Font.GetAlignmentOffsetY(2), 0.0f);
    // The base has no tables to enlarge.
    EXPECT_FALSE(m_Font.SetFontCount(20));
    EXPECT_EQ(m_Font.GetFontCount(), 10u);
    m_Font.SetFontSpacing(1.5f);
    EXPECT_EQ(m_Font.GetFontSpacing(), 1.5f);
}

TEST_F(FntWrapTest, SetFontTakesTheIdsOfTheSlotsAndThrowsForOthers)
{
    struct Case
    {
        FontResource_t id;
        bool valid;
    };
    // Ten slots starting at -2 give the IDs -2 to 7. The two int limits check the range test where
    // adding an offset could overflow.
    const Case cases[] = {{-2, true}, {7, true}, {0, true}, {-3, false}, {8, false}, {-2147483647 - 1, false},
                          {2147483647, false}};
    for (const Case& c : cases)
    {
        // Starts from a known font and an empty log, so a refused ID must leave font 3 in place
        // and add exactly one message.
        m_Font.SetFont(3);
        m_Log.lines.clear();
        if (c.valid)
        {
            EXPECT_NO_THROW(m_Font.SetFont(c.id)) << c.id;
            EXPECT_EQ(m_Font.GetFont(), c.id) << c.id;
            EXPECT_TRUE(m_Log.lines.empty()) << c.id;
        }
        else
        {
            EXPECT_THROW(m_Font.SetFont(c.id), CGUIException) << c.id;
            EXPECT_EQ(m_Font.GetFont(), 3) << c.id;
            EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CFntWrap::SetFont: Invalid font ID " +
                                                             std::to_string(c.id) + ".\n"})
                << c.id;
        }
    }
}

TEST_F(FntWrapTest, CharIndexAtXCountsTheCharactersThatFit)
{
    // From the left, expected is the number of leading characters whose summed width is at most x.
    // From the right, it is the smallest start position whose remaining text is at most x wide:
    // for wiiwxx and x = 21, position 3 leaves 10 + 5 + 5 = 20, which fits, while position 2
    // leaves 22, which does not.
    struct Case
    {
        const char* text;
        float x;
        bool fromRight;
        unsigned expected;
    };
    const Case cases[] = {
        // Five characters of 10 px: every x from 40 to 49 holds four.
        {"wwwww", 40.0f, false, 4},
        {"wwwww", 45.0f, false, 4},
        {"wwwww", 49.9f, false, 4},
        {"wwwww", 39.9f, false, 3},
        {"wwwww", 9.9f, false, 0},
        {"wwwww", 10.0f, false, 1},
        {"wwwww", 0.0f, false, 0},
        {"wwwww", 50.0f, false, 5},
        {"wwwww", 80.0f, false, 5},
        // From the right: the position from which the rest fits.
        {"wwwww", 45.0f, true, 1},
        {"wwwww", 25.0f, true, 3},
        {"wwwww", 10.0f, true, 4},
        {"wwwww", 0.0f, true, 5},
        {"wwwww", 50.0f, true, 0},
        // Unequal widths: 10, 2, 2, 10, 5, 5 (sums 10, 12, 14, 24, 29, 34).
        {"wiiwxx", 13.0f, false, 2},
        {"wiiwxx", 24.0f, false, 4},
        {"wiiwxx", 28.9f, false, 4},
        // Suffix widths from position 1: 24, 22, 20, 10, 5.
        {"wiiwxx", 21.0f, true, 3},
        {"wiiwxx", 9.0f, true, 5},
        {"wiiwxx", 23.9f, true, 2},
        // A single character and the empty text.
        {"w", 5.0f, false, 0},
        {"w", 5.0f, true, 1},
        {"", 5.0f, false, 0},
        {"", 5.0f, true, 0},
        // A text of zero width fits into x = 0 as a whole.
        {"   ", 0.0f, false, 3},
        {"   ", 0.0f, true, 0},
    };
    for (const Case& c : cases)
    {
        // No case expects this value, so a call that leaves index unwritten fails even where 0 is
        // expected.
        unsigned index = 12345;
        m_Font.GetCharIndexAtX(Qo_String(c.text), c.x, index, c.fromRight);
        EXPECT_EQ(index, c.expected) << '"' << c.text << "\" x " << c.x << (c.fromRight ? " from the right" : "");
    }
}

TEST_F(FntWrapTest, CharIndexAtXMeasuresLogarithmicallyOften)
{
    const std::string text(1024, 'w');
    unsigned index = 0;
    // 5005 / 10 is 500.5, so 500 whole characters fit. A scan from the start would need about 500
    // measurements.
    m_Font.GetCharIndexAtX(Qo_String(text.c_str()), 5005.0f, index, false);
    EXPECT_EQ(index, 500u);
    // The whole text, then one measurement per halving of 1024.
    EXPECT_LE(m_Font.measurements, 11u);
}

TEST_F(FntWrapTest, DeleteInstanceDeletesTheRegisteredBackEnd)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // GetFntWrap throws when nothing is registered, so HasFntWrap has to be asked first.
    CFntWrap* pPrevious = pRegistry->HasFntWrap() ? pRegistry->GetFntWrap() : nullptr;
    pRegistry->SetFntWrap(new FixedWidthFont());
    EXPECT_NE(pRegistry->GetFntWrap(), nullptr);
    CFntWrap::DeleteInstance();
    EXPECT_FALSE(pRegistry->HasFntWrap());
    EXPECT_THROW(pRegistry->GetFntWrap(), CGUIException);
    // Restores the earlier back end, or null if there was none, for tests that run later in the
    // same process.
    pRegistry->SetFntWrap(pPrevious);
}

} // namespace
