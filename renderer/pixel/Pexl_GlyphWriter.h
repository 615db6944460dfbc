#pragma once

#include "core/Pexl_Bitmap.h"
#include "tables/Pexl_BuiltinFont.h"

#include <cstdint>

// Draws a glyph of the built-in font, one walk for every pixel family. TRules supply
//   using Pixel; using Cursor;  static Pixel FromNative(uint32_t color);
// Include from renderer sources only.
template <class TRules>
class Pexl_GlyphWriter {
public:
    using Cursor = typename TRules::Cursor;

    // The glyph is drawn only when it lies wholly inside the clip rectangle (a glyph whose last column is
    // the right bound counts as outside); its set pixels take the colour. Returns the glyph's width,
    // drawn or not, and 0 for a character without a glyph.
    static int32_t Draw(Pexl_Bitmap& bitmap, uint8_t character, int32_t x, int32_t y, uint32_t color)
    {
        const uint8_t* mask = nullptr;
        uint32_t width = 0;
        uint32_t height = 0;
        if (!Pexl_GetBuiltinGlyph(character, &mask, &width, &height)) {
            return 0;
        }
        const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
        // Signed comparisons in wide arithmetic: a glyph at a negative position is never drawn.
        const bool inside = x >= clip.x1 && y >= clip.y1 && static_cast<int64_t>(x) + width <= clip.x2 &&
            static_cast<int64_t>(y) + height <= clip.y2;
        if (inside) {
            const auto value = TRules::FromNative(color);
            Cursor row = Cursor::At(bitmap, x, y);
            for (uint32_t j = 0; j < height; ++j) {
                Cursor pixel = row;
                for (uint32_t i = 0; i < width; ++i) {
                    if (mask[j * width + i] != 0) {
                        pixel.Store(value);
                    }
                    pixel.Next();
                }
                row = row.Down(bitmap.GetStride());
            }
        }
        return static_cast<int32_t>(width);
    }
};
