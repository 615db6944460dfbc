#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_BlitWalk.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "vector/Pexl_SpanBlit.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstdint>

// The plain and the colour-keyed unscaled blit of one source family into one destination family: every
// source pixel is turned into its sample and stored (global alpha 255) or blended in (below 255); the keyed
// form leaves the destination wherever the source's key value equals the key. TSource supplies Sample and
// KeyValue (Pexl_BlitSourceRules); TDest supplies, overloaded on the sample records,
//   static Pixel BlitOpaque(sample);                          what alpha 255 stores
//   static Pixel BlitBlend(Pixel, sample, uint32_t alpha);    what a lower alpha makes of the pixel
// Include from renderer sources only.
template <class TDest, class TSource>
    requires Pexl_BlitSourceRules<TSource>
class Pexl_CopyKernel {
public:
    using Walk = Pexl_BlitWalk<TDest, TSource>;
    using DestCursor = typename TDest::Cursor;
    using SourcePixel = typename TSource::Pixel;

    // The keyed form when the flags ask for a colour key, else the plain one.
    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t flags,
        uint8_t alpha, uint32_t key)
    {
        if ((flags & Pexl_DrawFlags::ColorKey) != 0) {
            Keyed(dest, source, rect, alpha, key);
        } else {
            Plain(dest, source, rect, alpha);
        }
    }

    static void Plain(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint8_t alpha)
    {
        if (alpha == 255) {
            Walk::Map(dest, source, rect,
                [](typename TDest::Pixel, SourcePixel pixel) { return TDest::BlitOpaque(TSource::Sample(pixel)); });
            return;
        }
        const uint32_t weight = alpha;
        const auto blend = [weight](typename TDest::Pixel destPixel, SourcePixel pixel) {
            return TDest::BlitBlend(destPixel, TSource::Sample(pixel), weight);
        };
        // Where the pair has vector rows they draw each row's leading pixels and the blend the rest.
        if constexpr (Pexl_CopySpans<TDest, TSource>::kMix) {
            if (Pexl_VectorPaths::Enabled()) {
                Walk::MapByRows(dest, source, rect,
                    [weight](auto* d, const auto* s, int32_t width) {
                        return Pexl_CopySpans<TDest, TSource>::Mix(d, s, width, weight);
                    },
                    blend);
                return;
            }
        }
        Walk::Map(dest, source, rect, blend);
    }

    static void Keyed(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint8_t alpha,
        uint32_t key)
    {
        if (alpha == 255) {
            Walk::Pixels(dest, source, rect, [key](const DestCursor& d, SourcePixel pixel) {
                if (TSource::KeyValue(pixel) != key) {
                    d.Store(TDest::BlitOpaque(TSource::Sample(pixel)));
                }
            });
            return;
        }
        const uint32_t weight = alpha;
        Walk::Pixels(dest, source, rect, [key, weight](const DestCursor& d, SourcePixel pixel) {
            if (TSource::KeyValue(pixel) != key) {
                d.Store(TDest::BlitBlend(d.Load(), TSource::Sample(pixel), weight));
            }
        });
    }
};
