#pragma once

#include "blit/Pexl_BlitRules.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"

#include <cstdint>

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
    using Walk = Pexl_StretchWalk<TDest, TSource>;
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
    template <bool kOpaque>
    static void Choose(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t flags,
        uint32_t weight, uint32_t key)
    {
        const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
        if (setup.filtered) {
            if (keyed) {
                Filtered<kOpaque && !kKeyedFilterBlends, true>(dest, source, setup, weight, key);
            } else {
                Filtered<kOpaque, false>(dest, source, setup, weight, key);
            }
        } else if (keyed) {
            Nearest<kOpaque, true>(dest, source, setup, weight, key);
        } else {
            Nearest<kOpaque, false>(dest, source, setup, weight, key);
        }
    }

    template <bool kOpaque, class TSample>
    static void Put(const DestCursor& d, TSample sample, uint32_t weight)
    {
        if constexpr (kOpaque) {
            d.Store(TDest::BlitOpaque(sample));
        } else {
            d.Store(TDest::BlitBlend(d.Load(), sample, weight));
        }
    }

    template <bool kOpaque, bool kKeyed>
    static void Nearest(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t weight,
        uint32_t key)
    {
        Walk::Nearest(dest, source, setup, [weight, key](const DestCursor& d, SourcePixel pixel) {
            if constexpr (kKeyed) {
                if (TSource::KeyValue(pixel) == key) {
                    return;
                }
            }
            Put<kOpaque>(d, TSource::Sample(pixel), weight);
        });
    }

    template <bool kOpaque, bool kKeyed>
    static void Filtered(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup,
        uint32_t weight, uint32_t key)
    {
        Walk::Filtered(dest, source, setup,
            [weight, key](const DestCursor& d, SourcePixel p00, SourcePixel p10, SourcePixel p01, SourcePixel p11,
                uint32_t fx, uint32_t fy) {
                if constexpr (kKeyed) {
                    if (TSource::KeyValue(p00) == key || TSource::KeyValue(p10) == key ||
                        TSource::KeyValue(p01) == key || TSource::KeyValue(p11) == key) {
                        return;
                    }
                }
                Put<kOpaque>(d, TSource::Sample(TFilter::Mix(p00, p10, p01, p11, fx, fy)), weight);
            });
    }
};
