#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_BlitWalk.h"
#include "core/Pexl_Bitmap.h"
#include "pixel/Pexl_PixelMath.h"
#include "vector/Pexl_SpanBlit.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstdint>

// The unscaled blits of a source through an alpha plane read at the source's coordinates, in their two
// forms. TSource supplies Sample (Pexl_BlitSourceRules), TMask Coverage (Pexl_CoverageRules); TDest
// supplies
//   static Pixel FromARGB32(uint32_t color);
//   static Pixel FillBlend(Pixel, uint32_t color, uint32_t weight);      over 256
//   static Pixel CoverageBlend(Pixel, Pixel value, uint32_t coverage);
// Include from renderer sources only.
template <class TDest, class TSource, class TMask>
    requires Pexl_BlitSourceRules<TSource> && Pexl_CoverageRules<TMask>
class Pexl_MaskedKernel {
public:
    using Walk = Pexl_BlitWalk<TDest, TSource>;
    using DestCursor = typename TDest::Cursor;
    using SourcePixel = typename TSource::Pixel;
    using MaskPixel = typename TMask::Pixel;
    using Spans = Pexl_MaskedSpans<TDest, TSource, TMask>;

    // Blends every pixel: the plane's coverage (times the global alpha by the product rule below 255)
    // weighs the source colour into the destination, also where it is 0 or 255.
    static void Blend(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, uint8_t alpha)
    {
        using DestPixel = typename TDest::Pixel;
        const auto blend = [](DestPixel destPixel, SourcePixel pixel, uint32_t coverage) {
            const uint32_t color = Pexl_SampleColor(TSource::Sample(pixel));
            return TDest::CoverageBlend(destPixel, TDest::FromARGB32(color), coverage);
        };
        if (alpha == 255) {
            Blending(dest, source, mask, rect, alpha, [blend](DestPixel destPixel, SourcePixel pixel, MaskPixel plane) {
                return blend(destPixel, pixel, TMask::Coverage(plane));
            });
            return;
        }
        const uint32_t global = alpha;
        Blending(dest, source, mask, rect, alpha,
            [blend, global](DestPixel destPixel, SourcePixel pixel, MaskPixel plane) {
                return blend(destPixel, pixel, Pexl_PixelMath::Product255(TMask::Coverage(plane), global));
            });
    }

    // Copies where the plane is full and leaves the destination where it is empty. With global alpha 255
    // a coverage k of 0 skips the pixel, 255 stores the source colour opaque and anything between blends
    // it in with k over 256 (a source whose rules have SnapGrey snaps its colour first); below 255
    // p = k x alpha, p < 256 skips and otherwise the colour is blended with the coverage p >> 8. Skipped
    // pixels keep their value: the per-pixel code never reads them, vector rows write them back unchanged.
    static void Copy(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, uint8_t alpha)
    {
        if (alpha == 255) {
            Copying(dest, source, mask, rect, alpha, [](const DestCursor& d, SourcePixel pixel, MaskPixel plane) {
                const uint32_t coverage = TMask::Coverage(plane);
                if (coverage == 0) {
                    return;
                }
                uint32_t color = Pexl_SampleColor(TSource::Sample(pixel));
                if constexpr (requires { TSource::SnapGrey(color); }) {
                    color = TSource::SnapGrey(color);
                }
                if (coverage == 255) {
                    d.Store(TDest::FromARGB32(0xFF000000u | color));
                } else {
                    d.Store(TDest::FillBlend(d.Load(), color, coverage));
                }
            });
            return;
        }
        const uint32_t global = alpha;
        Copying(dest, source, mask, rect, alpha, [global](const DestCursor& d, SourcePixel pixel, MaskPixel plane) {
            const uint32_t product = TMask::Coverage(plane) * global;
            if (product < 256) {
                return;
            }
            const uint32_t color = Pexl_SampleColor(TSource::Sample(pixel));
            d.Store(TDest::CoverageBlend(d.Load(), TDest::FromARGB32(color), product >> 8));
        });
    }

private:
    // The triple's vector rows, as Pexl_BlitWalk::MaskedPixelsByRows calls them; only the triples with
    // such rows call them.
    struct BlendRows {
        uint32_t alpha;
        template <class TD, class TS, class TM>
        int32_t operator()(TD* d, const TS* s, const TM* m, int32_t width) const
        {
            return Spans::Blend(d, s, m, width, alpha);
        }
    };

    struct CopyRows {
        uint32_t alpha;
        template <class TD, class TS, class TM>
        int32_t operator()(TD* d, const TS* s, const TM* m, int32_t width) const
        {
            return Spans::Copy(d, s, m, width, alpha);
        }
    };

    // Every pixel becomes transform(destination pixel, source pixel, plane pixel); where the triple has
    // vector rows they draw each row's leading pixels and the transform the rest.
    template <class TTransform>
    static void Blending(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, uint8_t alpha, TTransform transform)
    {
        ByRowsOr<Spans::kBlend>(dest, source, mask, rect, BlendRows{alpha}, Walk::Storing(transform),
            [&] { Walk::template MaskedMap<TMask>(dest, source, mask, rect, transform); });
    }

    // visit(destination cursor, source pixel, plane pixel) for every pixel, likewise.
    template <class TVisit>
    static void Copying(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, uint8_t alpha, TVisit visit)
    {
        ByRowsOr<Spans::kCopy>(dest, source, mask, rect, CopyRows{alpha}, visit,
            [&] { Walk::template MaskedPixels<TMask>(dest, source, mask, rect, visit); });
    }

    // With vector rows (kRows) switched on, the rows draw each row's leading pixels and the visit the rest;
    // otherwise the plain walk runs.
    template <bool kRows, class TRows, class TVisit, class TPlain>
    static void ByRowsOr(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_BlitRect& rect, TRows rows, TVisit visit, TPlain plain)
    {
        if constexpr (kRows) {
            if (Pexl_VectorPaths::Enabled()) {
                Walk::template MaskedPixelsByRows<TMask>(dest, source, mask, rect, rows, visit);
                return;
            }
        }
        plain();
    }
};
