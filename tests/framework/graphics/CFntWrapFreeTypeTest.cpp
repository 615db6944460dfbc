/*
 * Exercises CFntWrapFreeType by comparing its metrics, widths, glyph positions and pixels with
 * what FreeTypeReference gets from FreeType for the same file and size. Each test registers fonts
 * by ID, selects one, then measures or draws text; drawn glyphs arrive in a GlyphCollector and
 * trace messages in a LogCapture. The registry comes from GetInstance and outlives a test, so the
 * fixture installs the font wrapper, takes it down again and detaches its log. Several tests also
 * read the wrapper's kept glyphs, lines and byte counts, to show that kept data stays within its
 * limits and goes with the face.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "CFntWrapFreeType.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageData.h"
#include "CGUIResourceManager.h"
#include "CGUITrace.h"
#include "FreeTypeReference.h"
#include "GlyphCollector.h"
#include "LogCapture.h"
#include "Qo_String.h"
#include "RecordingGfxWrap.h"
#include "TempResourceFolder.h"

namespace
{

// The largest float, so no real text width passes it and the whole text is measured.
const float NO_LIMIT = std::numeric_limits<float>::max();

// The bytes of glyph copies its fonts hold, which the tests watch.
class KeptGlyphsFont : public CFntWrapFreeType
{
public:
    using CFntWrapFreeType::CFntWrapFreeType;
    // A running total across the wrapper, not per font: it must not exceed GLYPH_COPY_BYTES while
    // glyphs are drawn and must return to 0 once the only face is unloaded.
    std::size_t HeldBytes() const { return m_uiGlyphBytes; }
};

class FntWrapFreeTypeTest : public ::testing::Test
{
protected:
    // The log is attached before the font wrapper is created, so messages from its construction
    // are captured too. The wrapper is handed to the registry, and m_pFont stays as a plain
    // pointer for the tests to call.
    FntWrapFreeTypeTest()
    {
        m_pRegistry->GetTrace()->AddObserver(&m_Log);
        m_pFont = new KeptGlyphsFont(16384, 10, 10);
        m_pRegistry->SetFntWrap(m_pFont);
    }
    // The log is a member of this fixture while the trace belongs to the longer-lived registry, so
    // the observer has to be removed before the members are destroyed. It goes last so that
    // messages from the two deletions still find a live observer. The wrapper is taken down
    // through the registry; m_pFont must not be deleted here as well.
    ~FntWrapFreeTypeTest() override
    {
        m_pRegistry->DeleteResourceManager();
        m_pRegistry->DeleteFntWrap();
        m_pRegistry->GetTrace()->RemoveObserver(&m_Log);
    }

    // Only announces the file, size and style under an ID. The face is opened later, by LoadFont
    // or by SetFont, which is why a file that is missing or broken can still be registered.
    void Register(FontResource_t id, const std::string& path, int size, int style = 0)
    {
        m_pRegistry->GetResourceManager()->RegisterFont(Qo_String(path.c_str()), id, size, style, false);
    }
    // Matches a part of a line, so a caller may give just the start of a message. Lines gather
    // over the whole test; clear m_Log.lines first when an earlier message could satisfy the
    // check.
    bool Logged(const std::string& text) const
    {
        return std::any_of(m_Log.lines.begin(), m_Log.lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Goes through RenderText because it takes a width limit and reports how many characters fit,
    // which GetTextSize does not. Width, height and fit are results; callers preset them to
    // impossible values where they need to prove that they were written.
    void Measure(const char* text, float& width, float& height, float maxWidth, unsigned& fit)
    {
        m_pFont->RenderText(Qo_String(text), 1, 0.0f, 0.0f, width, height, maxWidth, fit);
    }

    CGUIComponentRegistry* m_pRegistry = CGUIComponentRegistry::GetInstance();
    LogCapture m_Log;
    // Text adds its glyphs to the end of this list, so a test that looks at a glyph by index
    // clears the list before drawing.
    GlyphCollector m_Gfx;
    KeptGlyphsFont* m_pFont;
};

// Font 2 has the file and style of font 1, which is loaded first, so it refers to font 1 for its
// face while keeping its own size of 20. Fonts 3 and 4 differ in style or file and refer to
// themselves.
TEST_F(FntWrapFreeTypeTest, FontsOfOneFileAndStyleShareAFaceAtTheirOwnSizes)
{
    Register(1, DEJAVU_SANS, 12);
    Register(2, DEJAVU_SANS, 20);
    Register(3, DEJAVU_SANS, 20, 4);
    Register(4, DEJAVU_SERIF, 20);
    for (FontResource_t id = 1; id <= 4; ++id)
        m_pFont->LoadFont(id);

    struct Case
    {
        FontResource_t id;
        FontResource_t referenced;
        int size;
    };
    // A different style or file is not shared.
    const Case cases[] = {{1, 1, 12}, {2, 1, 20}, {3, 3, 20}, {4, 4, 20}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_pFont->GetReferencedFontID(c.id), c.referenced) << "font " << c.id;
        m_pFont->SetFont(c.id);
        // Font 3 is compared with the same plain reference as font 2: its style of 4 keeps it from
        // sharing a face but leaves these metrics unchanged.
        const FreeTypeReference reference(c.id == 4 ? DEJAVU_SERIF : DEJAVU_SANS, c.size);
        EXPECT_EQ(m_pFont->GetFontAscent(), reference.Ascent()) << "font " << c.id;
        EXPECT_EQ(m_pFont->GetFontDescent(), reference.Descent()) << "font " << c.id;
        // The descent is negative, so ascent minus descent is the full line height, and the gap is
        // what that height has beyond the em size. With an ascent of 19, a descent of -5 and an em
        // of 20, the gap would be 4.
        EXPECT_EQ(m_pFont->GetFontLineGap(), reference.Ascent() - reference.Descent() - reference.Em())
            << "font " << c.id;
        float width = 0, height = 0;
        m_pFont->GetTextSize(Qo_String("W"), width, height);
        EXPECT_EQ(width, float(reference.Glyph(u'W').advance)) << "font " << c.id;
        EXPECT_EQ(height, float(reference.Ascent() - reference.Descent())) << "font " << c.id;
    }
}

// Font 2 borrows the face of font 1, so unloading font 1 must reset both references and drop the
// current font, or font 2 would go on using a face that is gone. Selecting font 2 again opens a
// face of its own, and it then refers to itself.
TEST_F(FntWrapFreeTypeTest, UnloadingAFaceOwnerClearsItsPartnersUntilTheyAreSelectedAgain)
{
    Register(1, DEJAVU_SANS, 12);
    Register(2, DEJAVU_SANS, 20);
    m_pFont->LoadFont(1);
    m_pFont->LoadFont(2);
    m_pFont->SetFont(2);
    ASSERT_EQ(m_pFont->GetReferencedFontID(2), 1);

    m_pFont->UnloadFont(1);
    EXPECT_EQ(m_pFont->GetReferencedFontID(1), 0);
    EXPECT_EQ(m_pFont->GetReferencedFontID(2), 0);
    // The current font used the face that went.
    EXPECT_EQ(m_pFont->GetFont(), DUMMY_FONT);
    EXPECT_EQ(m_pFont->GetFontAscent(), 0);

    m_pFont->SetFont(2);
    // Font 1 is no longer loaded, so there is no face to share and font 2 becomes the owner.
    EXPECT_EQ(m_pFont->GetReferencedFontID(2), 2);
    float width = 0, height = 0;
    m_pFont->GetTextSize(Qo_String("W"), width, height);
    EXPECT_EQ(width, float(FreeTypeReference(DEJAVU_SANS, 20).Glyph(u'W').advance));
}

TEST_F(FntWrapFreeTypeTest, WidthsAddKerningAndTheSpacingAfterEveryCharacter)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    m_pFont->SetFontSpacing(2.0f);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    const int a = reference.Glyph(u'A').advance;
    const int v = reference.Glyph(u'V').advance;
    const int kerning = reference.Kerning(u'A', u'V');
    // With a kerning of 0 the widths below would be right even if kerning were ignored.
    ASSERT_NE(kerning, 0) << "the pair must be kerned for this test";
    const float lineHeight = float(reference.Ascent() - reference.Descent());

    struct Case
    {
        const char* name;
        const char* text;
        float maxWidth;
        float width;
        float height;
        unsigned fit;
    };
    // With a spacing of 2, two characters add 4. In the cut case the limit is a + 1: the A ends at
    // a and is counted, although its spacing takes the pen to a + 2. The V then passes the limit,
    // so measuring stops at a + 2 + kerning + v, without the spacing after the V.
    const Case cases[] = {
        {"two kerned glyphs", "AV", NO_LIMIT, float(a + kerning + v + 4), lineHeight, 2},
        // The first character that passes the limit keeps its advance in the
        // width but is not counted.
        {"cut after the first", "AV", float(a + 1), float(a + 2 + kerning + v), lineHeight, 1},
        {"empty text", "", NO_LIMIT, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        // The presets are values no measurement gives, so the empty text shows that zeros are
        // really written and not just left alone.
        float width = -1, height = -1;
        unsigned fit = 99;
        Measure(c.text, width, height, c.maxWidth, fit);
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
        EXPECT_EQ(fit, c.fit) << c.name;
    }

    // Without a font nothing is measured and every metric is 0.
    m_pFont->SetFont(DUMMY_FONT);
    float width = -1, height = -1;
    unsigned fit = 99;
    Measure("AV", width, height, NO_LIMIT, fit);
    EXPECT_EQ(width, 0.0f);
    EXPECT_EQ(height, 0.0f);
    EXPECT_EQ(fit, 0u);
    EXPECT_EQ(m_pFont->GetFontAscent(), 0);
    EXPECT_EQ(m_pFont->GetFontDescent(), 0);
}

TEST_F(FntWrapFreeTypeTest, GlyphsAndKerningsKeptForAFontFollowItsFace)
{
    // "AVA" measured again takes its glyphs and kernings from what the font
    // kept; the same font ID on another file and size, after its face went,
    // measures by the new face.
    const auto expected = [](const FreeTypeReference& r) {
        return float(r.Glyph(u'A').advance + r.Kerning(u'A', u'V') + r.Glyph(u'V').advance +
                     r.Kerning(u'V', u'A') + r.Glyph(u'A').advance);
    };
    const FreeTypeReference sans(DEJAVU_SANS, 20);
    const FreeTypeReference serif(DEJAVU_SERIF, 12);
    // If both fonts gave the same width, glyphs left over from the old face would go unnoticed in
    // the last check.
    ASSERT_NE(expected(sans), expected(serif));
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    // The first pass fills what the font keeps and the second reads it back; both must give the
    // same width.
    for (const char* pass : {"first", "second"})
    {
        float width = 0, height = 0;
        unsigned fit = 0;
        Measure("AVA", width, height, NO_LIMIT, fit);
        EXPECT_EQ(width, expected(sans)) << pass << " measure";
    }
    // Unloading comes before the ID is registered for another file, so the glyphs and kernings of
    // the old face are dropped with it.
    m_pFont->UnloadFont(1);
    Register(1, DEJAVU_SERIF, 12);
    m_pFont->LoadFont(1);
    m_pFont->SetFont(1);
    float width = 0, height = 0;
    unsigned fit = 0;
    Measure("AVA", width, height, NO_LIMIT, fit);
    EXPECT_EQ(width, expected(serif));
}

TEST_F(FntWrapFreeTypeTest, GlyphsAreDrawnFromTheFontsOwnCopiesWithinTheirBytesUntilItsFaceGoes)
{
    // Glyphs far larger than FreeType's cache of 16 KB, which drops each
    // bitmap at a later look-up: every glyph of two passes over the letters
    // is the one FreeType renders, the second pass from the font's copies as
    // far as their bytes reach and from FreeType's cache beyond them.
    const FreeTypeReference reference(DEJAVU_SANS, 115);
    Register(1, DEJAVU_SANS, 115);
    m_pFont->SetFont(1);
    const char* const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::size_t allBytes = 0;
    for (const char* p = letters; *p != 0; ++p)
    {
        const ReferenceGlyph glyph = reference.Glyph(char16_t(*p));
        allBytes += std::size_t(glyph.width) * glyph.height;
    }
    // Makes sure the letters need more than the byte limit, at one byte per pixel; otherwise the
    // limit would never be reached and the second pass would not use both sources.
    ASSERT_GT(allBytes, CFntWrapFreeType::GLYPH_COPY_BYTES);
    for (const char* pass : {"first", "second"})
    {
        for (const char* p = letters; *p != 0; ++p)
        {
            m_Gfx.glyphs.clear();
            m_pFont->Text(0, 0, Qo_String(std::string(1, *p).c_str()));
            const ReferenceGlyph glyph = reference.Glyph(char16_t(*p));
            ASSERT_EQ(m_Gfx.glyphs.size(), 1u) << pass << " " << *p;
            const GlyphCollector::Drawn& drawn = m_Gfx.glyphs[0];
            ASSERT_EQ(drawn.width, unsigned(glyph.width)) << pass << " " << *p;
            ASSERT_EQ(drawn.height, unsigned(glyph.height)) << pass << " " << *p;
            // Differences are counted and checked once per glyph, so a bad bitmap gives one
            // failure instead of one for each pixel.
            int wrong = 0;
            for (int j = 0; j < glyph.height; ++j)
                for (int k = 0; k < glyph.width; ++k)
                    wrong += drawn.pixels[std::size_t(j) * glyph.width + k] != glyph.At(j, k);
            EXPECT_EQ(wrong, 0) << pass << " " << *p;
        }
        EXPECT_LE(m_pFont->HeldBytes(), CFntWrapFreeType::GLYPH_COPY_BYTES) << pass;
    }
    // The argument is not the font ID: the font registered as 1 is read through entry 3 here.
    // Copies are made in drawing order until the bytes run out, so A, the first letter, is kept
    // and 9, the last, is not. The reference must not be used after the unload below.
    const auto& kept = m_pFont->GetFontEntry(3).pGlyphs->glyphs;
    EXPECT_TRUE(kept['A'].bKnown);
    EXPECT_EQ(kept['A'].pixels.size(), std::size_t(reference.Glyph(u'A').width) * reference.Glyph(u'A').height);
    EXPECT_FALSE(kept['9'].bKnown);
    // Guards against a wrapper that stays within the limit merely by keeping next to nothing.
    EXPECT_GT(m_pFont->HeldBytes(), CFntWrapFreeType::GLYPH_COPY_BYTES / 2);
    m_pFont->UnloadFont(1);
    EXPECT_EQ(m_pFont->HeldBytes(), 0u);
}

TEST_F(FntWrapFreeTypeTest, ALineDrawnAgainIsPlacedAndMeasuredAsWhenItWasLaidOut)
{
    // A line is laid out once and kept by its text and spacing; drawn again
    // at another place, or measured, it gives what a fresh layout gives: the
    // same glyphs at the same positions (fractional ones too), the same
    // width. The fresh layout is the one after the face went, which takes
    // the kept lines with it.
    struct Case
    {
        const char* name;
        const char16_t* text;
        float spacing;
        float x;
        float y;
    };
    const Case cases[] = {
        {"kerned pairs", u"AVATAR WAVE", 0.0f, 10.0f, 20.0f},
        {"at fractional places", u"AVATAR WAVE", 0.0f, 10.37f, 5.81f},
        {"in another spacing", u"AVATAR WAVE", 1.5f, 3.0f, 4.0f},
        {"spaces and digits", u"Text  number 12", 0.0f, 0.25f, 0.0f},
        {"a character beyond the kept ones", u"Caf\u00e9 au lait", 0.0f, 7.0f, 9.0f},
        {"one character", u"g", 0.0f, -4.5f, -2.0f},
    };
    Register(1, DEJAVU_SANS, 20);
    // Draws and then measures one case, returning the glyphs and the width. It selects the font
    // each time because the unload between draws leaves no current font, and it sets the spacing
    // because kept lines are told apart by it.
    const auto draw = [&](const Case& c, float x, float y, std::vector<GlyphCollector::Drawn>& drawn, float& width) {
        m_pFont->SetFont(1);
        m_pFont->SetFontSpacing(c.spacing);
        m_Gfx.glyphs.clear();
        m_pFont->Text(x, y, Qo_String(c.text));
        drawn = m_Gfx.glyphs;
        float height = 0.0f;
        m_pFont->GetTextSize(Qo_String(c.text), width, height);
    };
    for (const Case& c : cases)
    {
        std::vector<GlyphCollector::Drawn> laidOut;
        std::vector<GlyphCollector::Drawn> again;
        std::vector<GlyphCollector::Drawn> fresh;
        float laidOutWidth = 0.0f;
        float againWidth = 0.0f;
        float freshWidth = 0.0f;
        // The same text in another spacing is kept apart.
        Case unspaced = c;
        unspaced.spacing = c.spacing + 3.0f;
        // Its results are overwritten by the next call; it is there to leave a line with the same
        // text in another spacing. For the case spaced 1.5 this one is spaced 4.5, and if lines
        // were kept by text alone, the next draw would pick up the wrong positions.
        draw(unspaced, 100.0f, 50.0f, laidOut, laidOutWidth);
        // Lays the line out at a place no case uses, so the draw after it has to move the kept
        // line and cannot just repeat stored coordinates.
        draw(c, 100.0f, 50.0f, laidOut, laidOutWidth);
        draw(c, c.x, c.y, again, againWidth);
        // Drops the kept lines with the face, so the draw that follows has to lay the text out
        // anew and can serve as the yardstick.
        m_pFont->UnloadFont(1);
        Register(1, DEJAVU_SANS, 20);
        draw(c, c.x, c.y, fresh, freshWidth);
        ASSERT_EQ(again.size(), fresh.size()) << c.name;
        // Two empty lists would match, and the loop below would then check nothing.
        ASSERT_FALSE(fresh.empty()) << c.name;
        for (std::size_t i = 0; i < fresh.size(); ++i)
        {
            EXPECT_EQ(again[i].x, fresh[i].x) << c.name << ", glyph " << i;
            EXPECT_EQ(again[i].y, fresh[i].y) << c.name << ", glyph " << i;
            EXPECT_EQ(again[i].pixels, fresh[i].pixels) << c.name << ", glyph " << i;
        }
        EXPECT_EQ(againWidth, freshWidth) << c.name;
        EXPECT_EQ(laidOutWidth, freshWidth) << c.name;
    }
    m_pFont->SetFontSpacing(0.0f);
}

TEST_F(FntWrapFreeTypeTest, KeptLinesStayWithinTheirBytes)
{
    Register(1, DEJAVU_SANS, 12);
    m_pFont->SetFont(1);
    std::size_t most = 0;
    // Each number makes a new text, so no line is found among the kept ones and the store has to
    // make room again and again.
    for (int i = 0; i < 5000; ++i)
    {
        m_pFont->Text(0.0f, 0.0f, Qo_String(("Line number " + std::to_string(i)).c_str()));
        // The highest value is tracked after every draw because the store may shrink when it makes
        // room; the value at the end alone could hide an overrun.
        most = std::max(most, m_pFont->GetFontEntry(3).pGlyphs->uiLineBytes);
    }
    EXPECT_LE(most, CFntWrapFreeType::GlyphMemo_t::LINE_BYTES);
    // Shows that the store really fills up, so the upper limit was put to the test.
    EXPECT_GT(most, CFntWrapFreeType::GlyphMemo_t::LINE_BYTES / 2);
    EXPECT_FALSE(m_pFont->GetFontEntry(3).pGlyphs->lines.empty());
}

TEST_F(FntWrapFreeTypeTest, TheSpaceAdvanceIsCachedPerFontAndCharacterMetricsAreTheGlyphImage)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    // The value -1 means not yet known: selecting the font does not fetch the advance, the first
    // measured space does.
    EXPECT_EQ(m_pFont->GetFontEntry(3).iSpaceAdvance, -1);
    float width = 0, height = 0;
    m_pFont->GetTextSize(Qo_String("  "), width, height);
    EXPECT_EQ(width, float(2 * reference.Glyph(u' ').advance));
    EXPECT_EQ(m_pFont->GetFontEntry(3).iSpaceAdvance, reference.Glyph(u' ').advance);

    float size[2] = {-1, -1};
    m_pFont->GetCharMetrics('g', size);
    const ReferenceGlyph g = reference.Glyph(u'g');
    // These are the width and height of the bitmap, not the advance or the line height that
    // GetTextSize reports.
    EXPECT_EQ(size[0], float(g.width));
    EXPECT_EQ(size[1], float(g.height));
}

// Checks the F of "LF", since the second glyph's place depends on the advance of the L, the
// kerning and the rotation together. The F has no symmetry, so a wrong turn or a mirrored image
// shows in its pixels.
TEST_F(FntWrapFreeTypeTest, GlyphsAreDrawnAtTheirBearingsAndTurnedWithTheRotation)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    const ReferenceGlyph l = reference.Glyph(u'L');
    const ReferenceGlyph f = reference.Glyph(u'F');
    const int A = reference.Ascent();
    const float pen = float(l.advance + reference.Kerning(u'L', u'F'));
    // The drop d runs from the top of the line to the top of the image: the ascent less the height
    // of the image above the baseline.
    const float w = float(f.width), h = float(f.height), d = float(A - f.top), left = float(f.left);
    const float x = 100, y = 50;

    struct Case
    {
        int rotation;
        float x;
        float y;
        unsigned width;
        unsigned height;
        // Where source row j, column k of the glyph lands.
        int (*target)(int j, int k, int w, int h);
    };
    // Rotations 1 and 3 swap width and height. For an image 2 wide and 3 high, the top left pixel
    // goes to index 2 for rotation 1 (end of the first row), 5 for rotation 2 (last pixel) and 3
    // for rotation 3 (start of the last row). The pen moves right, down, left and up for 0 to 3.
    const Case cases[] = {
        {0, x + pen + left, y + d, unsigned(f.width), unsigned(f.height),
         [](int j, int k, int w, int) { return j * w + k; }},
        {1, x - d - h, y + pen, unsigned(f.height), unsigned(f.width),
         [](int j, int k, int, int h) { return k * h + (h - 1 - j); }},
        {2, x - pen - (left + w), y - h - d, unsigned(f.width), unsigned(f.height),
         [](int j, int k, int w, int h) { return (h - 1 - j) * w + (w - 1 - k); }},
        {3, x + d, y - pen - w, unsigned(f.height), unsigned(f.width),
         [](int j, int k, int w, int h) { return (w - 1 - k) * h + j; }},
    };
    for (const Case& c : cases)
    {
        m_Gfx.glyphs.clear();
        // The rotation is a plain member that applies to later draws too, so it is set back
        // straight after the call.
        m_pFont->m_iTextRotation = c.rotation;
        m_pFont->Text(x, y, Qo_String("LF"));
        m_pFont->m_iTextRotation = 0;
        ASSERT_EQ(m_Gfx.glyphs.size(), 2u) << "rotation " << c.rotation;
        const GlyphCollector::Drawn& drawn = m_Gfx.glyphs[1];
        EXPECT_EQ(drawn.x, c.x) << "rotation " << c.rotation;
        EXPECT_EQ(drawn.y, c.y) << "rotation " << c.rotation;
        EXPECT_EQ(drawn.format, unsigned(COLOR_FORMAT_A8)) << "rotation " << c.rotation;
        ASSERT_EQ(drawn.width, c.width) << "rotation " << c.rotation;
        ASSERT_EQ(drawn.height, c.height) << "rotation " << c.rotation;
        int wrong = 0;
        // Walks the unturned reference and asks the case where each pixel should have landed, so
        // one loop serves all four rotations.
        for (int j = 0; j < f.height; ++j)
            for (int k = 0; k < f.width; ++k)
                wrong += drawn.pixels[c.target(j, k, f.width, f.height)] != f.At(j, k);
        EXPECT_EQ(wrong, 0) << "rotation " << c.rotation;
    }
}

TEST_F(FntWrapFreeTypeTest, ALineLongerThanARunOfGlyphsIsDrawnWholeInOrder)
{
    // Glyphs reach the back end a run at a time; a line of several runs
    // loses, repeats and reorders none of them.
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    const ReferenceGlyph l = reference.Glyph(u'L');
    const ReferenceGlyph f = reference.Glyph(u'F');
    std::string text;
    // Makes 150 characters. Two different letters in turn reveal a lost, repeated or swapped glyph
    // by its shape.
    for (int i = 0; i < 75; ++i)
        text += "LF";
    m_Gfx.glyphs.clear();
    m_pFont->Text(10.0f, 20.0f, Qo_String(text.c_str()));
    ASSERT_EQ(m_Gfx.glyphs.size(), text.size());
    int wrong = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const ReferenceGlyph& glyph = text[i] == 'L' ? l : f;
        const GlyphCollector::Drawn& drawn = m_Gfx.glyphs[i];
        wrong += drawn.width != unsigned(glyph.width) || drawn.height != unsigned(glyph.height);
        // Each glyph must lie strictly to the right of the one before; an equal position counts as
        // wrong too.
        if (i != 0)
            wrong += !(drawn.x > m_Gfx.glyphs[i - 1].x);
        // Pixels are compared only when the widths agree, because the index uses the reference
        // width as the row length.
        for (int j = 0; j < glyph.height && drawn.width == unsigned(glyph.width); ++j)
            for (int k = 0; k < glyph.width; ++k)
                wrong += drawn.pixels[std::size_t(j * glyph.width + k)] != glyph.At(j, k);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FntWrapFreeTypeTest, ACharacterTheFontLacksIsDrawnAsGlyphZero)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    // FreeType returns index 0 for a character the font does not map, so this confirms that the
    // chosen one is really lacking.
    ASSERT_EQ(FT_Get_Char_Index(reference.Face(), 0xE000), 0u);
    FT_Load_Glyph(reference.Face(), 0, FT_LOAD_NO_BITMAP);
    // FreeType gives advances in 1/64 pixel, and the shift leaves whole pixels: 768 becomes 12.
    const int notdef = int(reference.Face()->glyph->advance.x >> 6);
    const char16_t units[] = {0xE000, u'i', 0};
    m_pFont->Text(0, 0, Qo_String(units));
    EXPECT_EQ(m_Gfx.glyphs.size(), 2u);
    float width = 0, height = 0;
    m_pFont->GetTextSize(Qo_String(units), width, height);
    EXPECT_EQ(width, float(notdef + reference.Glyph(u'i').advance));
}

// A bad ID given to GetReferencedFontID is logged and answered with 0, while SetFont throws as
// well. The throw must come before the current font is changed, so font 1 and its metrics remain
// in use.
TEST_F(FntWrapFreeTypeTest, InvalidIdsAreLoggedAndTheCurrentFontStays)
{
    Register(1, DEJAVU_SANS, 20);
    m_pFont->SetFont(1);
    EXPECT_EQ(m_pFont->GetReferencedFontID(-3), 0);
    EXPECT_TRUE(Logged("ERROR: CFntWrapFreeType::GetReferencedFontID: The font id -3 is invalid. Returning "
                       "DUMMY_FONT. \n"));
    m_Log.lines.clear();
    EXPECT_THROW(m_pFont->SetFont(8), CGUIException);
    EXPECT_TRUE(Logged("CFntWrapFreeType::GetReferencedFontID: The font id 8 is invalid."));
    EXPECT_TRUE(Logged("CFntWrap::SetFont: Invalid font ID 8.\n"));
    EXPECT_EQ(m_pFont->GetFont(), 1);
    EXPECT_GT(m_pFont->GetFontAscent(), 0);
}

// Unlike an invalid ID, a font that cannot be opened does not make SetFont throw. The reason is
// logged, and later measuring gives 0 and drawing gives no glyphs.
TEST_F(FntWrapFreeTypeTest, FontsThatCannotBeReadDrawNothingAndSayWhy)
{
    TempResourceFolder folder;
    folder.Write("broken.ttf", std::string(600, 'x'));
    Register(1, "broken.ttf", 20);
    Register(2, "missing.ttf", 20);

    struct Case
    {
        const char* name;
        FontResource_t id;
        std::vector<std::string> lines;
    };
    // FreeType's code 2 stands for an unknown file format and 1 for a file that cannot be opened.
    // ID 5 was never registered but still counts as valid, so it is logged here without an
    // exception, whereas 8 throws in the test above.
    const Case cases[] = {
        {"not a font", 1,
         {"ERROR: CFreeTypeEnv::LoadRequestedFont: FreeType returned error code 2. Could not load font with id 1\n",
          "ERROR: CFntWrapFreeType::LookupFont: Unknown format for font-file. Maybe bitmap-font?\n"}},
        {"no file", 2,
         {"ERROR: CFntWrapFreeType::LookupFont: Could not look up font with ID 2 in freetype cache. Freetype error "
          "1.\n"}},
        {"not registered", 5, {"ERROR: CFntWrapFreeType::FindFontIDWithSameFont: The font for ID 5 was not registered. \n"}},
    };
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        m_pFont->SetFont(c.id);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Logged(line)) << c.name << ": " << line;
        float width = -1, height = -1;
        m_pFont->GetTextSize(Qo_String("Text"), width, height);
        EXPECT_EQ(width, 0.0f) << c.name;
        EXPECT_EQ(height, 0.0f) << c.name;
        m_pFont->Text(0, 0, Qo_String("Text"));
        EXPECT_TRUE(m_Gfx.glyphs.empty()) << c.name;
    }
}

TEST_F(FntWrapFreeTypeTest, FontsComeThroughTheResourceFileHandlerFromPackedResources)
{
    const std::string bytes = ReadFileBytes(DEJAVU_SANS);
    CGUIResourceFileHandler* pFiles = m_pRegistry->GetResourceFileHandler();
    CGUIResourceFileHandler::ResourceEntry_t entry;
    // The font is registered under this same name, which is how the handler finds the packed data.
    // The one entry covers the whole block.
    entry.Name = Qo_String("fonts/Packed.ttf");
    entry.uiSize = static_cast<Qo_UInt32>(bytes.size());
    ASSERT_TRUE(pFiles->AddResourceData(bytes.data(), entry.uiSize, {entry}));
    Register(1, "fonts/Packed.ttf", 20);
    m_pFont->LoadFont(1);
    m_pFont->SetFont(1);
    float width = 0, height = 0;
    m_pFont->GetTextSize(Qo_String("AV"), width, height);
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    EXPECT_EQ(width, float(reference.Glyph(u'A').advance + reference.Kerning(u'A', u'V') +
                           reference.Glyph(u'V').advance));
    // The face goes before the block it reads.
    m_pFont->UnloadFont(1);
    pFiles->ReleaseAll();
}

TEST_F(FntWrapFreeTypeTest, AGlyphFreeTypeCannotLoadIsLeftOutAndTheLineGoesOn)
{
    const FreeTypeReference reference(DEJAVU_SANS, 20);
    // With no kerning between H and I, the expected width is the plain sum of their advances,
    // whether or not the pair is kerned across the missing B.
    ASSERT_EQ(reference.Kerning(u'H', u'I'), 0);
    TempResourceFolder folder;
    folder.Write("Broken.ttf", WithBrokenGlyph(ReadFileBytes(DEJAVU_SANS), FT_Get_Char_Index(reference.Face(), u'B')));
    Register(1, "Broken.ttf", 20);
    m_pFont->SetFont(1);
    float width = 0, height = 0;
    unsigned fit = 0;
    Measure("HBI", width, height, NO_LIMIT, fit);
    EXPECT_EQ(width, float(reference.Glyph(u'H').advance + reference.Glyph(u'I').advance));
    // The B adds no width and no glyph but still counts as a character that fits, so the count
    // keeps in step with the text.
    EXPECT_EQ(fit, 3u);
    m_pFont->Text(10, 10, Qo_String("HBI"));
    ASSERT_EQ(m_Gfx.glyphs.size(), 2u);
    EXPECT_EQ(m_Gfx.glyphs[1].x, float(10 + reference.Glyph(u'H').advance + reference.Glyph(u'I').left));
}

} // namespace
