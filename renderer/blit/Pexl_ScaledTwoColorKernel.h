#pragma once

#include "blit/Pexl_RampQuad.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_Bitmap.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "pixel/Pexl_BilinearA8.h"

#include <cstdint>

// The scaled two-colour blit of a source read one A5_2 byte a pixel, with two colours (destination pixel
// values). Nearest, per byte of level v: tag 01 blends the destination towards the edge colour
// CoverageBlend(colour 1, colour 2, v) by k, tag 10 towards colour 1 by v, tag 11 towards colour 2 by k,
// tag 00 leaves it; k is 255 and below global alpha 255 becomes (255 x alpha) >> 8, as v becomes
// (v x alpha) >> 8. Filtered, the 2 x 2 block is decoded (Pexl_DecodeRampBytes); a block with nothing to
// draw leaves the destination, otherwise it is blended towards TFilter::Mix of the four colours by the
// byte interpolation of the four alphas (times alpha >> 8 below 255). TDest supplies
//   static Pixel CoverageBlend(Pixel, Pixel value, uint32_t weight);
// TFilter: static Pixel Mix(topLeft, topRight, bottomLeft, bottomRight, uint32_t fx, uint32_t fy) of
// destination pixels. Include from renderer sources only.
template <class TDest, class TFilter>
class Pexl_ScaledTwoColorKernel {
public:
    using Source = Pexl_A5_2Rules;
    using Walk = Pexl_StretchWalk<TDest>;
    using DestCursor = typename TDest::Cursor;
    using DestPixel = typename TDest::Pixel;

    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, DestPixel color1,
        DestPixel color2, uint8_t alpha)
    {
        if (alpha == 255) {
            Walk::template Draw<Source>(dest, source, setup, Op<true>{color1, color2, alpha});
        } else {
            Walk::template Draw<Source>(dest, source, setup, Op<false>{color1, color2, alpha});
        }
    }

    // The operation on each destination pixel; the rotated blits of the same families walk it too.
    template <bool kOpaque>
    struct Op {
        DestPixel color1;
        DestPixel color2;
        uint32_t global;

        uint32_t Scale(uint32_t weight) const
        {
            if constexpr (kOpaque) {
                return weight;
            } else {
                return (weight * global) >> 8;
            }
        }

        void Nearest(const DestCursor& d, uint8_t byte) const
        {
            const uint32_t level = Source::Level(byte);
            switch (byte & Source::kTagMask) {
            case Source::kTag01:
                d.Store(TDest::CoverageBlend(d.Load(), TDest::CoverageBlend(color1, color2, level), Scale(255)));
                break;
            case Source::kTag10:
                d.Store(TDest::CoverageBlend(d.Load(), color1, Scale(level)));
                break;
            case Source::kTag11:
                d.Store(TDest::CoverageBlend(d.Load(), color2, Scale(255)));
                break;
            default:
                break;
            }
        }

        void Filtered(const DestCursor& d, const Pexl_SampleQuad<uint8_t>& q) const
        {
            const uint8_t block[4] = {q.topLeft, q.topRight, q.bottomLeft, q.bottomRight};
            uint8_t alphas[4];
            DestPixel colors[4];
            uint8_t bytes[4];
            if (Pexl_DecodeRampBytes(block, color1, color2, TDest::CoverageBlend, alphas, colors, bytes) == 0) {
                return;
            }
            const DestPixel color = TFilter::Mix(colors[0], colors[1], colors[2], colors[3], q.fx, q.fy);
            const uint32_t weight = Pexl_BilinearA8(alphas[0], alphas[1], alphas[2], alphas[3], q.fx, q.fy);
            d.Store(TDest::CoverageBlend(d.Load(), color, Scale(weight)));
        }
    };
};
