#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_BlitWalk.h"
#include "core/Pexl_Bitmap.h"
#include "pixel/Pexl_PixelMath.h"
#include "vector/Pexl_SpanBlit.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstdint>

// The unscaled blit of one colour through the coverage of a source: the coverage (times the global alpha
// by the product rule below 255) of 255 stores the colour, anything less blends it in over 256, so every
// pixel of the rectangle is written. TSource supplies Coverage (Pexl_CoverageRules); TDest supplies
//   static Pixel FromARGB32(uint32_t color);
//   static Pixel FillBlend(Pixel, uint32_t color, uint32_t weight);   over 256
// Include from renderer sources only.
template <class TDest, class TSource>
    requires Pexl_CoverageRules<TSource>
class Pexl_ColoredKernel {
public:
    using Walk = Pexl_BlitWalk<TDest, TSource>;
    using DestPixel = typename TDest::Pixel;
    using SourcePixel = typename TSource::Pixel;

    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t color,
        uint8_t alpha)
    {
        const DestPixel full = TDest::FromARGB32(color);
        const auto paint = [full, color](DestPixel pixel, uint32_t coverage) {
            return coverage == 255 ? full : TDest::FillBlend(pixel, color, coverage);
        };
        if (alpha == 255) {
            const auto opaque = [paint](DestPixel pixel, SourcePixel value) {
                return paint(pixel, TSource::Coverage(value));
            };
            // Where the pair has vector rows they draw each row's leading pixels and the paint the rest.
            if constexpr (Pexl_ColoredSpans<TDest, TSource>::kOpaque) {
                if (Pexl_VectorPaths::Enabled()) {
                    if constexpr (Pexl_ColoredSpans<TDest, TSource>::kRect) {
                        const bool drawn = Walk::WholeRect(dest, source, rect,
                            [color](DestPixel* d, uint32_t destStride, const SourcePixel* s, uint32_t sourceStride,
                                int32_t width, int32_t height) {
                                return Pexl_ColoredSpans<TDest, TSource>::Rect(
                                    d, destStride, s, sourceStride, width, height, color);
                            });
                        if (drawn) {
                            return;
                        }
                    }
                    Walk::MapByRows(dest, source, rect,
                        [color](DestPixel* d, const SourcePixel* s, int32_t width) {
                            return Pexl_ColoredSpans<TDest, TSource>::Opaque(d, s, width, color);
                        },
                        opaque);
                    return;
                }
            }
            Walk::Map(dest, source, rect, opaque);
            return;
        }
        const uint32_t global = alpha;
        Walk::Map(dest, source, rect, [paint, global](DestPixel pixel, SourcePixel value) {
            return paint(pixel, Pexl_PixelMath::Product255(TSource::Coverage(value), global));
        });
    }
};
