#pragma once

#include "vector/Pexl_SpanBlit.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstdint>

// The pixels of a line along an axis (a grid line, a frame's edge), each blended with one colour by its
// own weight of 0 to 255 as the family's CoverageBlend does, through the family's vector rows: a row's
// pixels weighed where they lie, a column's read into a block, weighed and written back. A weight of 0 gives its pixel back as it was. Only families with vector
// weighing (Pexl_WeighSpans) have it, and only while the vector paths run; the walks fall back to their
// per-pixel code otherwise, which the tests compare this with. Include from renderer sources only.
template <class R>
class Pexl_LineWeigh {
public:
    using Pixel = typename R::Pixel;
    using Cursor = typename R::Cursor;

    static bool Available()
    {
        if constexpr (Pexl_WeighSpans<R>::kWeigh) {
            return Pexl_VectorPaths::Enabled();
        } else {
            return false;
        }
    }

    static constexpr int32_t kBlock = 64;

    // The colour in every place of a block of values, as WeighBlock takes it.
    struct Values {
        explicit Values(Pixel color)
        {
            for (Pixel& value : values) {
                value = color;
            }
        }
        Pixel values[kBlock];
    };

    // `count` pixels from the cursor on, each the next one to the right or, `down`, one stride below;
    // weight(k) gives the k-th pixel's weight.
    template <class TWeight>
    static void Weigh(Cursor cursor, int32_t count, bool down, uint32_t stride, Pixel color, TWeight weight)
    {
        if constexpr (Pexl_WeighSpans<R>::kWeigh) {
            const Values values(color);
            uint16_t weights[kBlock];
            for (int32_t first = 0; first < count; first += kBlock) {
                const int32_t block = count - first < kBlock ? count - first : kBlock;
                for (int32_t k = 0; k < block; ++k) {
                    weights[k] = static_cast<uint16_t>(weight(first + k));
                }
                WeighBlock(cursor, block, down, stride, values, weights);
                for (int32_t k = 0; k < block; ++k) {
                    cursor = down ? cursor.Down(stride) : cursor.Right(1);
                }
            }
        }
    }

    // At most kBlock pixels from the cursor on, as Weigh walks them, each by its weight of `weights`. The
    // pixels of a row are weighed where they are; those down a column through a block.
    static void WeighBlock(
        Cursor cursor, int32_t count, bool down, uint32_t stride, const Values& values, const uint16_t* weights)
    {
        if constexpr (Pexl_WeighSpans<R>::kWeigh) {
            const Pixel color = values.values[0];
            if (!down) {
                Pixel* pixels = cursor.Address();
                for (int32_t k = Pexl_WeighSpans<R>::Weigh(pixels, values.values, weights, count); k < count; ++k) {
                    if (weights[k] != 0) {
                        pixels[k] = R::CoverageBlend(pixels[k], color, weights[k]);
                    }
                }
                return;
            }
            Pixel pixels[kBlock];
            Cursor at = cursor;
            for (int32_t k = 0; k < count; ++k) {
                pixels[k] = at.Load();
                at = at.Down(stride);
            }
            for (int32_t k = Pexl_WeighSpans<R>::Weigh(pixels, values.values, weights, count); k < count; ++k) {
                if (weights[k] != 0) {
                    pixels[k] = R::CoverageBlend(pixels[k], color, weights[k]);
                }
            }
            for (int32_t k = 0; k < count; ++k) {
                cursor.Store(pixels[k]);
                cursor = cursor.Down(stride);
            }
        }
    }
};
