#ifndef FREETYPEREFERENCE_H
#define FREETYPEREFERENCE_H

// Expected font values for the font back-end tests, taken straight from
// FreeType with a face of its own (not through the back ends' caches), and
// the test fonts on disk.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

const char* const DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const DEJAVU_SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const DEJAVU_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// One rendered glyph: bearings, size, whole-pixel advance and coverage rows of
// width bytes.
struct ReferenceGlyph
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;

    unsigned char At(int row, int column) const { return coverage[static_cast<size_t>(row) * width + column]; }
};

class FreeTypeReference
{
public:
    FreeTypeReference(const std::string& path, int pixels)
    {
        if (FT_Init_FreeType(&m_Library) != 0 || FT_New_Face(m_Library, path.c_str(), 0, &m_Face) != 0)
            throw std::runtime_error("cannot open " + path);
        FT_Set_Char_Size(m_Face, pixels * 64, pixels * 64, 72, 72);
    }
    ~FreeTypeReference()
    {
        FT_Done_Face(m_Face);
        FT_Done_FreeType(m_Library);
    }
    FreeTypeReference(const FreeTypeReference&) = delete;
    FreeTypeReference& operator=(const FreeTypeReference&) = delete;

    // The metrics in whole pixels, rounded up from the design values at the
    // size's vertical scale.
    int Ascent() const { return Ceil(FT_MulFix(m_Face->ascender, Scale())); }
    int Descent() const { return Ceil(FT_MulFix(m_Face->descender, Scale())); }
    int Em() const { return Ceil(FT_MulFix(m_Face->units_per_EM, Scale())); }
    int BoxWidth() const { return Ceil(FT_MulFix(m_Face->bbox.xMax - m_Face->bbox.xMin, Scale())); }
    int BoxHeight() const { return Ceil(FT_MulFix(m_Face->bbox.yMax - m_Face->bbox.yMin, Scale())); }

    int Kerning(char16_t first, char16_t second) const
    {
        FT_Vector delta = {};
        FT_Get_Kerning(m_Face, FT_Get_Char_Index(m_Face, first), FT_Get_Char_Index(m_Face, second),
                       FT_KERNING_DEFAULT, &delta);
        return Ceil(delta.x);
    }

    ReferenceGlyph Glyph(char16_t character) const
    {
        ReferenceGlyph glyph;
        if (FT_Load_Char(m_Face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0)
            throw std::runtime_error("cannot render a glyph");
        const FT_GlyphSlot slot = m_Face->glyph;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.advance = static_cast<int>(slot->advance.x >> 6);
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column)
                glyph.coverage.push_back(slot->bitmap.buffer[row * slot->bitmap.pitch + column]);
        return glyph;
    }

    FT_Face Face() const { return m_Face; }

private:
    FT_Fixed Scale() const { return m_Face->size->metrics.y_scale; }
    static int Ceil(FT_Long value) { return static_cast<int>((value + 63) >> 6); }

    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
};

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The offset and length of a table of a TrueType font; throws when missing.
inline void FindTable(const std::string& font, const char* tag, size_t& offset, size_t& length)
{
    auto read16 = [&](size_t at) { return unsigned((unsigned char)font[at]) << 8 | (unsigned char)font[at + 1]; };
    auto read32 = [&](size_t at) { return read16(at) << 16 | read16(at + 2); };
    const unsigned tables = read16(4);
    for (unsigned i = 0; i < tables; ++i)
    {
        const size_t record = 12 + 16 * static_cast<size_t>(i);
        if (font.compare(record, 4, tag) == 0)
        {
            offset = read32(record + 8);
            length = read32(record + 12);
            return;
        }
    }
    throw std::runtime_error(std::string("no table ") + tag);
}

// A copy of a TrueType font whose head table states another bounding box (in
// font units), so that a test can have a face of a chosen box.
inline std::string WithBoundingBox(std::string font, int xMin, int yMin, int xMax, int yMax)
{
    size_t head = 0, length = 0;
    FindTable(font, "head", head, length);
    const int values[4] = {xMin, yMin, xMax, yMax};
    for (int i = 0; i < 4; ++i)
    {
        font[head + 36 + 2 * i] = static_cast<char>((values[i] >> 8) & 0xFF);
        font[head + 37 + 2 * i] = static_cast<char>(values[i] & 0xFF);
    }
    return font;
}

// A copy of a TrueType font in which one glyph claims more contours than its
// data holds, so FreeType refuses to load it.
inline std::string WithBrokenGlyph(std::string font, unsigned glyph)
{
    auto read16 = [&](size_t at) { return unsigned((unsigned char)font[at]) << 8 | (unsigned char)font[at + 1]; };
    size_t head = 0, loca = 0, glyf = 0, length = 0;
    FindTable(font, "head", head, length);
    FindTable(font, "loca", loca, length);
    FindTable(font, "glyf", glyf, length);
    const bool longOffsets = read16(head + 50) != 0;
    const size_t offset = longOffsets ? (size_t(read16(loca + 4 * glyph)) << 16 | read16(loca + 4 * glyph + 2))
                                      : 2 * size_t(read16(loca + 2 * glyph));
    font[glyf + offset] = 0x7F;
    font[glyf + offset + 1] = 0x00;
    return font;
}

#endif
