#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_Bitmap.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The scaled blit of one colour (a destination pixel value) through the alpha or coverage of a source,
// nearest or filtered as the set-up says: every destination pixel is blended towards the colour by that
// alpha, times the global alpha by the rounded product below 255; weights 0 and 255 go through the blend
// as well. TSampler reads the source's alpha (Pexl_SourceSamplers.h shape); TDest supplies
//   static Pixel CoverageBlend(Pixel, Pixel value, uint32_t weight);
// Include from renderer sources only.
template <class TDest, class TSampler>
class Pexl_ScaledColoredKernel {
public:
    using Walk = Pexl_StretchWalk<TDest>;
    using DestCursor = typename TDest::Cursor;
    using DestPixel = typename TDest::Pixel;
    using SourcePixel = typename TSampler::Rules::Pixel;

    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, DestPixel color,
        uint8_t alpha)
    {
        using Rules = typename TSampler::Rules;
        if (alpha == 255) {
            Walk::template Draw<Rules>(dest, source, setup, Op<true>{color, alpha});
        } else {
            Walk::template Draw<Rules>(dest, source, setup, Op<false>{color, alpha});
        }
    }

private:
    template <bool kOpaque>
    struct Op {
        DestPixel color;
        uint32_t global;

        template <class TSample>
        void Put(const DestCursor& d, const TSample& sample) const
        {
            uint32_t weight = TSampler::Alpha(sample);
            if constexpr (!kOpaque) {
                weight = Pexl_PixelMath::Product255(weight, global);
            }
            d.Store(TDest::CoverageBlend(d.Load(), color, weight));
        }

        void Nearest(const DestCursor& d, SourcePixel pixel) const { Put(d, pixel); }
        void Filtered(const DestCursor& d, const Pexl_SampleQuad<SourcePixel>& quad) const { Put(d, quad); }
    };
};
