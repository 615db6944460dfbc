#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_Bitmap.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The scaled blit of a source through an alpha plane read at the same source positions, nearest or
// filtered as the set-up says: every destination pixel is blended towards the source's colour by the
// plane's alpha, also where that is 0 or 255. Below global alpha 255 the alpha a becomes a x alpha / 255
// rounded (kRounded) or (a x alpha) >> 8. TSampler and TMaskSampler read the source's colour and the
// plane's alpha (Pexl_SourceSamplers.h shape: Rules, Color or Alpha of a pixel and of a Pexl_SampleQuad);
// TDest supplies
//   static Pixel FromARGB32(uint32_t color);                           a colour in the low 24 bits, packed
//   static Pixel CoverageBlend(Pixel, Pixel value, uint32_t weight);
// Include from renderer sources only.
template <class TDest, class TSampler, class TMaskSampler, bool kRounded>
class Pexl_ScaledMaskedKernel {
public:
    using Walk = Pexl_StretchWalk<TDest>;
    using DestCursor = typename TDest::Cursor;
    using SourcePixel = typename TSampler::Rules::Pixel;
    using MaskPixel = typename TMaskSampler::Rules::Pixel;

    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_StretchSetup& setup, uint8_t alpha)
    {
        if (alpha == 255) {
            Draw(dest, source, mask, setup, Op<true>{alpha});
        } else {
            Draw(dest, source, mask, setup, Op<false>{alpha});
        }
    }

private:
    template <bool kOpaque>
    struct Op {
        uint32_t global;

        uint32_t Weight(uint32_t coverage) const
        {
            if constexpr (kOpaque) {
                return coverage;
            } else if constexpr (kRounded) {
                return Pexl_PixelMath::Product255(coverage, global);
            } else {
                return (coverage * global) >> 8;
            }
        }

        template <class TSample, class TPlane>
        void Put(const DestCursor& d, const TSample& sample, const TPlane& plane) const
        {
            const auto color = TDest::FromARGB32(TSampler::Color(sample));
            d.Store(TDest::CoverageBlend(d.Load(), color, Weight(TMaskSampler::Alpha(plane))));
        }

        void Nearest(const DestCursor& d, SourcePixel pixel, MaskPixel plane) const { Put(d, pixel, plane); }
        void Filtered(const DestCursor& d, const Pexl_SampleQuad<SourcePixel>& quad,
            const Pexl_SampleQuad<MaskPixel>& plane) const
        {
            Put(d, quad, plane);
        }
    };

    template <class TOp>
    static void Draw(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_StretchSetup& setup, const TOp& op)
    {
        using SourceRules = typename TSampler::Rules;
        using MaskRules = typename TMaskSampler::Rules;
        Walk::template DrawMasked<SourceRules, MaskRules>(dest, source, mask, setup, op);
    }
};
