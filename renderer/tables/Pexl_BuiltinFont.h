#pragma once

#include <cstddef>
#include <cstdint>

// One character of the built-in font: the glyph's width in pixels (0: no glyph) and where its
// width x 8 bytes start in the glyph data.
struct Pexl_GlyphEntry {
    uint32_t width;
    uint32_t offset;
};

// The small 8-pixel bitmap font behind the bitmaps' text operations. A glyph is width x 8 bytes, row by
// row, a non-zero byte a set pixel. The player ships no font data, so the font starts empty and every
// lookup finds no glyph; a host that has glyphs loads them. The last release of the library object
// frees them.
class Pexl_BuiltinFont {
public:
    static constexpr uint32_t kCharacters = 256;
    static constexpr uint32_t kHeight = 8;

    // Copies the index and the glyph data. False, keeping the font as it was, when a glyph reaches
    // beyond the data.
    static bool Load(const Pexl_GlyphEntry (&index)[kCharacters], const uint8_t* data, size_t size);
    static void Release();

    // True with the glyph's bytes, width and height when the font has a glyph of non-zero width for the
    // code. Without a loaded font nothing is written; for a zero width the bytes are set to null.
    static bool GetGlyph(uint32_t code, const uint8_t** bytes, uint32_t* width, uint32_t* height);
};

bool Pexl_GetBuiltinGlyph(uint32_t code, const uint8_t** bytes, uint32_t* width, uint32_t* height);
uint32_t Pexl_GetBuiltinFontHeight();
