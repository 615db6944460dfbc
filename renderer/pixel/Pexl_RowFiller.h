#pragma once

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "pixel/Pexl_WordCursor.h"
#include "vector/Pexl_SpanFill.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Whole-bitmap clears and rectangle fills, one walk for every pixel family. TRules supply
//   using Pixel; using Cursor;                     the stored value and its position (Pexl_WordCursor shape)
//   static Pixel FromNative(uint32_t color);       a colour packed by the family's ColorFromRGB/ARGB
//   static Pixel FromARGB32(uint32_t color);       a 32-bit 0xAARRGGBB colour stored opaque
//   static Pixel FillBlend(Pixel, uint32_t color, uint32_t alpha);
//                                                  a 0xAARRGGBB colour laid over a pixel by its alpha
// Include from renderer sources only, so that every instance is compiled with the renderer's
// floating-point settings.
template <class TRules>
class Pexl_RowFiller {
public:
    using Pixel = typename TRules::Pixel;
    using Cursor = typename TRules::Cursor;

    // Every pixel of every row takes the colour; the clip rectangle does not apply.
    static void Clear(Pexl_Bitmap& bitmap, uint32_t color)
    {
        FillRows(bitmap, 0, 0, static_cast<int32_t>(bitmap.GetWidth()), static_cast<int32_t>(bitmap.GetHeight()),
            TRules::FromNative(color));
    }

    // Fills the rectangle with a 32-bit colour: opaque when its alpha is 255, or 0 with the opaque-fill
    // flag; otherwise every pixel blends the colour in by that alpha.
    static void FillRect(Pexl_Bitmap& bitmap, int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
        uint32_t flags)
    {
        if ((flags & Pexl_DrawFlags::Preclipped) == 0 && !bitmap.ClipRect(width, height, x, y)) {
            return;
        }
        if (width <= 0 || height <= 0) {
            return;
        }
        const uint32_t alpha = color >> 24;
        if (alpha == 255 || (alpha == 0 && (flags & Pexl_DrawFlags::OpaqueFill) != 0)) {
            FillRows(bitmap, x, y, width, height, TRules::FromARGB32(color));
            return;
        }
        const auto blend = [color, alpha](Pixel pixel) { return TRules::FillBlend(pixel, color, alpha); };
        const bool vector = Pexl_FillSpans<TRules>::kBlend && Pexl_VectorPaths::Enabled();
        Cursor row = Cursor::At(bitmap, x, y);
        for (int32_t j = 0; j < height; ++j) {
            // The vector row draws its leading pixels, the blend the rest.
            int32_t done = 0;
            if constexpr (Pexl_FillSpans<TRules>::kBlend) {
                if (vector) {
                    done = Pexl_FillSpans<TRules>::Blend(row.Address(), width, color, alpha);
                }
            }
            row.Right(done).Apply(width - done, blend);
            row = row.Down(bitmap.GetStride());
        }
    }

    // Stores the value into a rectangle, row by row, without clipping.
    static void FillRows(Pexl_Bitmap& bitmap, int32_t x, int32_t y, int32_t width, int32_t height, Pixel value)
    {
        Cursor row = Cursor::At(bitmap, x, y);
        if constexpr (kWordStores) {
            if (Pexl_VectorPaths::Enabled()) {
                StoreRows(bitmap, row, x, width, height, value);
                return;
            }
        }
        for (int32_t j = 0; j < height; ++j) {
            row.Fill(width, value);
            row = row.Down(bitmap.GetStride());
        }
    }

private:
    // Families of whole 32-bit or 16-bit words have vector stores (Pexl_SpanFill).
    static constexpr bool kWordStores =
        std::is_same_v<Cursor, Pexl_WordCursor<Pixel>> && (sizeof(Pixel) == 4 || sizeof(Pixel) == 2);

    // The rows stored by Pexl_SpanFill; rows that span the bitmap follow each other without a gap, so they
    // are stored as one run.
    static void StoreRows(const Pexl_Bitmap& bitmap, Cursor row, int32_t x, int32_t width, int32_t height, Pixel value)
    {
        const auto store = [value](Pixel* pixels, size_t count) {
            if constexpr (sizeof(Pixel) == 4) {
                Pexl_SpanFill::Store32(pixels, count, value);
            } else {
                Pexl_SpanFill::Store16(pixels, count, value);
            }
        };
        const auto rowPixels = static_cast<size_t>(width);
        if (x == 0 && bitmap.GetWidth() == rowPixels && bitmap.GetStride() == rowPixels * sizeof(Pixel)) {
            store(row.Address(), rowPixels * static_cast<size_t>(height));
            return;
        }
        for (int32_t j = 0; j < height; ++j) {
            store(row.Address(), rowPixels);
            row = row.Down(bitmap.GetStride());
        }
    }
};
