#include "CFntWrapRuneSet.h"
#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUITrace.h"
#include "CRuneSetFont.h"
#include "GlyphCollector.h"
#include "LogCapture.h"
#include "Qo_String.h"
#include "RuneSetFileBuilder.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace
{

const char* const DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const float NO_LIMIT = std::numeric_limits<float>::max();

// The player's font back end over a graphics back end that keeps the glyphs
// it is handed, with the fonts' files in a folder of the test's own.
class CFntWrapRuneSetTest : public ::testing::Test
{
protected:
    CFntWrapRuneSetTest()
    {
        m_pRegistry->GetTrace()->AddObserver(&m_Log);
        m_pFont = new CFntWrapRuneSet(16384, 10, 10);
        m_pRegistry->SetFntWrap(m_pFont);
        // The player's build knows only the standard fonts: a list without
        // paths makes room for the test's, as an export's list does.
        std::string list = "<Fonts>\n<FileVersion>1</FileVersion>\n<IDofFirstFont>1</IDofFirstFont>\n"
                           "<FontCount>4</FontCount>\n";
        for (int i = 0; i < 4; ++i)
            list += "<Font>\n<FontPath></FontPath>\n<FontSize>0</FontSize>\n<FontStyle>0</FontStyle>\n"
                    "<Permanent>false</Permanent>\n<Comment></Comment>\n</Font>\n";
        m_Folder.Write("fonts.xml", list + "</Fonts>\n");
        // Lists are read through the reader on top of the readers' stack.
        CGUIStreamReaderXML reader;
        EXPECT_TRUE(m_pRegistry->GetResourceManager()->RegisterFontResourcesFromFile(Qo_String("fonts.xml")));
    }
    ~CFntWrapRuneSetTest() override
    {
        m_pRegistry->DeleteResourceManager();
        m_pRegistry->DeleteFntWrap();
        m_pRegistry->GetTrace()->RemoveObserver(&m_Log);
    }

    void Register(FontResource_t id, const std::string& path, int size = 18)
    {
        m_pRegistry->GetResourceManager()->RegisterFont(Qo_String(path.c_str()), id, size, 0, false);
    }
    void Measure(const char* text, float& width, float& height, float maxWidth, unsigned& fit)
    {
        m_pFont->RenderText(Qo_String(text), 1, 0.0f, 0.0f, width, height, maxWidth, fit);
    }

    CGUIComponentRegistry* m_pRegistry = CGUIComponentRegistry::GetInstance();
    LogCapture m_Log;
    GlyphCollector m_Gfx;
    TempResourceFolder m_Folder;
    CFntWrapRuneSet* m_pFont;
};

TEST_F(CFntWrapRuneSetTest, EachGlyphLandsAtThePenPlusItsLeftBearingAndTheBaselineLessItsTop)
{
    for (bool bA4 : {false, true})
    {
        SCOPED_TRACE(bA4 ? "A4" : "A8");
        RuneSetFileBuilder builder = RuneSetLetterFont(bA4);
        const std::string file = bA4 ? "Letters_18.bm4" : "Letters_18.bm8";
        m_Folder.Write(file, builder.Build());
        Register(1, file);
        m_pFont->LoadFont(1);
        m_pFont->SetFont(1);
        ASSERT_NE(m_pFont->GetRuneSetFont(1), nullptr);
        EXPECT_EQ(m_pFont->GetFontAscent(), 17);
        EXPECT_EQ(m_pFont->GetFontDescent(), -5);
        EXPECT_EQ(m_pFont->GetFontLineGap(), 4);

        // Baseline at 20 + 17; 'A' from pen 0, ' ' moves the pen by 5, 'B'
        // from pen 15 and 'A' again from 23.5.
        m_Gfx.glyphs.clear();
        m_pFont->Text(10.0f, 20.0f, Qo_String("A BA\xE9"));
        struct Expected
        {
            float x;
            float y;
            unsigned width;
            unsigned height;
            const RuneSetGlyphRecord& record;
        };
        const Expected expected[] = {
            {10.0f + 0.0f + 1.0f, 20.0f + 17.0f - 12.0f, 3, 2, builder.glyphs[1]},
            {10.0f + 15.0f - 2.0f, 20.0f + 17.0f - 3.0f, 3, 2, builder.glyphs[2]},
            {10.0f + 23.5f + 1.0f, 20.0f + 17.0f - 12.0f, 3, 2, builder.glyphs[1]},
            {10.0f + 33.5f + 0.0f, 20.0f + 17.0f + 1.0f, 1, 1, builder.glyphs[3]},
        };
        ASSERT_EQ(m_Gfx.glyphs.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i)
        {
            const GlyphCollector::Drawn& drawn = m_Gfx.glyphs[i];
            EXPECT_EQ(drawn.x, expected[i].x) << i;
            EXPECT_EQ(drawn.y, expected[i].y) << i;
            EXPECT_EQ(drawn.format, unsigned(COLOR_FORMAT_A8)) << i;
            ASSERT_EQ(drawn.width, expected[i].width) << i;
            ASSERT_EQ(drawn.height, expected[i].height) << i;
            std::vector<unsigned char> coverage = expected[i].record.coverage;
            if (bA4)
                for (unsigned char& value : coverage)
                    value = static_cast<unsigned char>((value >> 4) * 17);
            EXPECT_EQ(drawn.pixels, coverage) << i;
        }

        // The width is the pen after the last advance; the spacing follows
        // every character; the height is ascent less descent.
        float width = 0, height = 0;
        unsigned fit = 0;
        Measure("A BA", width, height, NO_LIMIT, fit);
        EXPECT_EQ(width, 33.5f);
        EXPECT_EQ(height, 22.0f);
        EXPECT_EQ(fit, 4u);
        m_pFont->SetFontSpacing(2.0f);
        Measure("A BA", width, height, NO_LIMIT, fit);
        EXPECT_EQ(width, 33.5f + 4 * 2.0f);
        m_pFont->SetFontSpacing(0.0f);
        // The character that takes the pen beyond the width is not counted.
        Measure("A BA", width, height, 20.0f, fit);
        EXPECT_EQ(fit, 2u);
        EXPECT_EQ(width, 23.5f);
        float size[2] = {0, 0};
        m_pFont->GetCharMetrics('B', size);
        EXPECT_EQ(size[0], 3.0f);
        EXPECT_EQ(size[1], 2.0f);
        m_pFont->UnloadFont(1);
        EXPECT_EQ(m_pFont->GetRuneSetFont(1), nullptr);
    }
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
}

// A character the font has no glyph for (code 255 is left out of an
// export's fonts, so is every code beyond its ranges) is left out, and the
// rest of the line goes on.
TEST_F(CFntWrapRuneSetTest, ACharacterWithoutGlyphIsLeftOut)
{
    m_Folder.Write("Letters_18.bm8", RuneSetLetterFont(false).Build());
    Register(1, "Letters_18.bm8");
    m_pFont->SetFont(1);
    m_Gfx.glyphs.clear();
    m_pFont->Text(0.0f, 0.0f, Qo_String(u"A\u00FFZ\u4E2DA"));
    ASSERT_EQ(m_Gfx.glyphs.size(), 2u);
    EXPECT_EQ(m_Gfx.glyphs[1].x, 10.0f + 1.0f);
    float width = 0, height = 0;
    unsigned fit = 0;
    Measure("A\xFF" "A", width, height, NO_LIMIT, fit);
    EXPECT_EQ(width, 20.0f);
    EXPECT_EQ(fit, 3u);
}

TEST_F(CFntWrapRuneSetTest, RotatedTextTurnsEachGlyphAboutTheLinesStart)
{
    m_Folder.Write("Letters_18.bm8", RuneSetLetterFont(false).Build());
    Register(1, "Letters_18.bm8");
    m_pFont->SetFont(1);
    // 'B' after 'A': pen 10, left -2, drop 17 - 3 = 14, 3 x 2 pixels.
    struct Case
    {
        int rotation;
        float x;
        float y;
        unsigned width;
        unsigned height;
        std::vector<unsigned char> pixels;
    };
    const Case cases[] = {
        {0, 100.0f + 10.0f - 2.0f, 50.0f + 14.0f, 3, 2, {16, 32, 48, 64, 80, 96}},
        {1, 100.0f - 14.0f - 2.0f, 50.0f + 10.0f, 2, 3, {64, 16, 80, 32, 96, 48}},
        {2, 100.0f - 10.0f - (-2.0f + 3.0f), 50.0f - 2.0f - 14.0f, 3, 2, {96, 80, 64, 48, 32, 16}},
        {3, 100.0f + 14.0f, 50.0f - 10.0f - 3.0f, 2, 3, {48, 96, 32, 80, 16, 64}},
    };
    for (const Case& c : cases)
    {
        m_Gfx.glyphs.clear();
        m_pFont->m_iTextRotation = c.rotation;
        m_pFont->Text(100.0f, 50.0f, Qo_String("AB"));
        m_pFont->m_iTextRotation = 0;
        ASSERT_EQ(m_Gfx.glyphs.size(), 2u) << c.rotation;
        const GlyphCollector::Drawn& drawn = m_Gfx.glyphs[1];
        EXPECT_EQ(drawn.x, c.x) << c.rotation;
        EXPECT_EQ(drawn.y, c.y) << c.rotation;
        EXPECT_EQ(drawn.width, c.width) << c.rotation;
        EXPECT_EQ(drawn.height, c.height) << c.rotation;
        EXPECT_EQ(drawn.pixels, c.pixels) << c.rotation;
    }
}

// The file's extension chooses the reader, whatever the export's font back
// end: RuneSet files beside FreeType's fonts, one after the other in one
// dialog, each with its own metrics; fonts of one RuneSet file share its
// read.
TEST_F(CFntWrapRuneSetTest, TheExtensionChoosesTheReaderFontByFont)
{
    m_Folder.Write("Letters_18.BM8", RuneSetLetterFont(false).Build());
    m_Folder.Write("Letters_18.bm4", RuneSetLetterFont(true).Build());
    Register(1, "Letters_18.BM8");
    {
        std::ifstream in(DEJAVU_SANS, std::ios::binary);
        m_Folder.Write("DejaVuSans.ttf", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    Register(2, "DejaVuSans.ttf", 20);
    Register(3, "Letters_18.bm4");
    Register(4, "Letters_18.BM8", 30);
    for (FontResource_t id = 1; id <= 4; ++id)
        m_pFont->LoadFont(id);
    EXPECT_NE(m_pFont->GetRuneSetFont(1), nullptr);
    EXPECT_EQ(m_pFont->GetRuneSetFont(2), nullptr);
    EXPECT_TRUE(m_pFont->GetRuneSetFont(3)->IsA4());
    EXPECT_EQ(m_pFont->GetRuneSetFont(4), m_pFont->GetRuneSetFont(1));

    float width = 0, height = 0;
    for (int round = 0; round < 2; ++round)
    {
        for (FontResource_t id : {1, 2, 3})
        {
            SCOPED_TRACE(id);
            m_pFont->SetFont(id);
            m_Gfx.glyphs.clear();
            m_pFont->Text(0.0f, 0.0f, Qo_String("AB"));
            EXPECT_EQ(m_Gfx.glyphs.size(), 2u);
            m_pFont->GetTextSize(Qo_String("AB"), width, height);
            if (id == 2)
            {
                // FreeType's DejaVu Sans at 20 pixels.
                EXPECT_GT(m_pFont->GetFontAscent(), 17);
                EXPECT_NE(width, 18.5f);
            }
            else
            {
                EXPECT_EQ(m_pFont->GetFontAscent(), 17);
                EXPECT_EQ(width, 18.5f);
            }
        }
    }
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();
    EXPECT_TRUE(CFntWrapRuneSet::IsRuneSetFile(Qo_String("fonts/Standard/DejaVuSans_18.bm4")));
    EXPECT_TRUE(CFntWrapRuneSet::IsRuneSetFile(Qo_String("X.Bm8")));
    for (const char* path : {"DejaVuSans.ttf", "bm4", "font.bm", "font.bm5", "font.bm48", "font.xbm4"})
        EXPECT_FALSE(CFntWrapRuneSet::IsRuneSetFile(Qo_String(path))) << path;
}

// A file that is cut, damaged or missing is refused with one line naming
// it: its texts draw nothing and measure nothing, and FreeType never sees
// it; a good file loaded in its place then draws.
TEST_F(CFntWrapRuneSetTest, ACutOrDamagedFileIsRefusedWithALineNamingItAndDrawsNothing)
{
    const std::string good = RuneSetLetterFont(false).Build();
    std::string versionFive = good;
    versionFive[0] = 5;
    m_Folder.Write("cut_18.bm8", good.substr(0, good.size() - 1));
    m_Folder.Write("old_18.bm8", versionFive);
    m_Folder.Write("short_18.bm8", good.substr(0, 40));
    m_Folder.Write("empty_18.bm8", "");
    struct Case
    {
        const char* file;
        std::string line;
    };
    const Case cases[] = {
        {"cut_18.bm8",
         "ERROR: CFntWrapRuneSet::LoadFont: The RuneSet font file 'cut_18.bm8' is refused: it ends within its glyph "
         "table.\n"},
        {"old_18.bm8",
         "ERROR: CFntWrapRuneSet::LoadFont: The RuneSet font file 'old_18.bm8' is refused: its format version is 5, "
         "not 6.\n"},
        {"short_18.bm8",
         "ERROR: CFntWrapRuneSet::LoadFont: The RuneSet font file 'short_18.bm8' is refused: it ends within its "
         "header.\n"},
        // The resource-file handler names the files it cannot open.
        {"empty_18.bm8", "empty_18.bm8"},
        {"missing_18.bm8", "missing_18.bm8"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        m_Log.lines.clear();
        Register(1, c.file);
        // Selected before it is loaded, as a text may.
        m_pFont->SetFont(1);
        m_pFont->LoadFont(1);
        m_pFont->SetFont(1);
        // Read at the selection and again at the load, each time with the
        // same lines.
        ASSERT_FALSE(m_Log.lines.empty());
        ASSERT_EQ(m_Log.lines.size() % 2, 0u);
        const std::size_t half = m_Log.lines.size() / 2;
        EXPECT_EQ(std::vector<std::string>(m_Log.lines.begin(), m_Log.lines.begin() + half),
                  std::vector<std::string>(m_Log.lines.begin() + half, m_Log.lines.end()));
        for (const std::string& line : m_Log.lines)
        {
            EXPECT_NE(line.find(c.line), std::string::npos) << line;
            EXPECT_EQ(line.find("FreeType"), std::string::npos) << line;
        }
        m_Gfx.glyphs.clear();
        m_pFont->Text(0.0f, 0.0f, Qo_String("AB"));
        EXPECT_TRUE(m_Gfx.glyphs.empty());
        float width = -1, height = -1;
        m_pFont->GetTextSize(Qo_String("AB"), width, height);
        EXPECT_EQ(width, 0.0f);
        EXPECT_EQ(height, 0.0f);
        EXPECT_EQ(m_pFont->GetFontAscent(), 0);
        EXPECT_EQ(m_pFont->GetFontDescent(), 0);
    }
    m_Log.lines.clear();
    m_Folder.Write("cut_18.bm8", good);
    Register(1, "cut_18.bm8");
    m_pFont->LoadFont(1);
    m_pFont->SetFont(1);
    m_Gfx.glyphs.clear();
    m_pFont->Text(0.0f, 0.0f, Qo_String("AB"));
    EXPECT_EQ(m_Gfx.glyphs.size(), 2u);
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
