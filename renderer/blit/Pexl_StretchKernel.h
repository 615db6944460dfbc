#pragma once

#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_StretchFilters.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "vector/Pexl_SpanBilinear.h"

#include <cstdint>
#include <type_traits>

// The plain and the colour-keyed scaled blit of one source family into one destination family, nearest or
// filtered as the set-up says. Every sample (the nearest pixel, or TFilter::Mix of its 2 x 2 neighbourhood
// with the weights, in the source's own pixel format) is turned into the source's sample record and stored
// (global alpha 255) or blended in. The keyed form leaves a destination pixel alone when its nearest pixel,
// or any pixel of its neighbourhood, has the key as its key value; with kKeyedFilterBlends a keyed filtered
// sample is always blended, with the weight 255 at global alpha 255. TSource supplies Sample and KeyValue
// (Pexl_BlitSourceRules); TDest, overloaded on the sample records,
//   static Pixel BlitOpaque(sample);
//   static Pixel BlitBlend(Pixel, sample, uint32_t alpha);
// TFilter: static TSource::Pixel Mix(topLeft, topRight, bottomLeft, bottomRight, uint32_t fx, uint32_t fy).
// Include from renderer sources only.
template <class TDest, class TSource, class TFilter, bool kKeyedFilterBlends>
    requires Pexl_BlitSourceRules<TSource>
class Pexl_StretchKernel {
public:
    using Walk = Pexl_StretchWalk<TDest>;
    using DestCursor = typename TDest::Cursor;
    using SourcePixel = typename TSource::Pixel;

    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t flags,
        uint8_t alpha, uint32_t key)
    {
        // The opaque loops are chosen once a call.
        if (alpha == 255) {
            Choose<true>(dest, source, setup, flags, alpha, key);
        } else {
            Choose<false>(dest, source, setup, flags, alpha, key);
        }
    }

private:
    // The pixel operation of the walk.
    template <bool kOpaque, bool kKeyed>
    struct Op {
        uint32_t weight;
        uint32_t key;

        template <class TSample>
        void Put(const DestCursor& d, TSample sample) const
        {
            if constexpr (kOpaque) {
                d.Store(TDest::BlitOpaque(sample));
            } else {
                d.Store(TDest::BlitBlend(d.Load(), sample, weight));
            }
        }

        void Nearest(const DestCursor& d, SourcePixel pixel) const
        {
            if constexpr (kKeyed) {
                if (TSource::KeyValue(pixel) == key) {
                    return;
                }
            }
            Put(d, TSource::Sample(pixel));
        }

        void Filtered(const DestCursor& d, const Pexl_SampleQuad<SourcePixel>& q) const
        {
            if constexpr (kKeyed) {
                if (TSource::KeyValue(q.topLeft) == key || TSource::KeyValue(q.topRight) == key ||
                    TSource::KeyValue(q.bottomLeft) == key || TSource::KeyValue(q.bottomRight) == key) {
                    return;
                }
            }
            Put(d, TSource::Sample(TFilter::Mix(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy)));
        }

        // Unkeyed at global alpha 255, an RGB565 source filtered into RGB565 stores the interpolated word, a
        // span at a time (Pexl_FilteredSpanOp).
        int32_t FilteredSpan(const DestCursor& d, const Pexl_Bitmap& source, int32_t u, int32_t v, int32_t du,
            int32_t dv, int32_t count) const
            requires(kOpaque && !kKeyed && std::is_same_v<TDest, Pexl_RGB565Rules> &&
                std::is_same_v<TSource, Pexl_RGB565Rules> && std::is_same_v<TFilter, Pexl_FilterRGB565>)
        {
            return Pexl_SpanBilinear::RGB565(
                d.Address(), source.GetPixels(), source.GetStride(), u, v, du, dv, count);
        }
    };

    template <bool kOpaque>
    static void Choose(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t flags,
        uint32_t weight, uint32_t key)
    {
        const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
        if (setup.filtered && keyed) {
            Walk::template Draw<TSource>(dest, source, setup, Op<kOpaque && !kKeyedFilterBlends, true>{weight, key});
        } else if (keyed) {
            Walk::template Draw<TSource>(dest, source, setup, Op<kOpaque, true>{weight, key});
        } else {
            Walk::template Draw<TSource>(dest, source, setup, Op<kOpaque, false>{weight, key});
        }
    }
};
