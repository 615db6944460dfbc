#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearARGB32.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The scaled two-colour draw of an A5_2 source for a family that mixes the two colours as 32-bit values:
// tag 11 colour 2 and tag 01 colour 1 moved towards colour 2 by the byte's level t, both at alpha A' (255,
// or (A x 255) >> 8 below it); tag 10 colour 1 at t (below 255 (t x A) >> 8); bytes below 2 and tag 00
// leave the pixel. Filtered, the decoded neighbourhood's colours and coverages are interpolated apart. The
// 32-bit colour becomes a pixel of the family (TRules::FromARGB32) and is laid over by its plain blend
// (TRules::CoverageBlend). Include from renderer sources only.
template <class TRules, bool kOpaque>
struct Pexl_TwoColorMixOp {
    using Source = Pexl_A5_2Rules;
    using Cursor = typename TRules::Cursor;

    uint32_t color1;
    uint32_t color2;
    uint32_t alpha;

    void Nearest(const Cursor& d, uint8_t byte) const
    {
        if (byte < 2) {
            return;
        }
        const uint32_t t = Source::Level(byte);
        const uint32_t full = kOpaque ? 255 : (alpha * 255) >> 8;
        switch (byte & Source::kTagMask) {
        case Source::kTag11:
            Lay(d, color2, full);
            break;
        case Source::kTag10:
            Lay(d, color1, kOpaque ? t : (t * alpha) >> 8);
            break;
        case Source::kTag01:
            Lay(d, Pexl_PixelMath::MixRgb7(color1, color2, t >> 1), full);
            break;
        default:
            break;
        }
    }

    void Filtered(const Cursor& d, const Pexl_SampleQuad<uint8_t>& q) const
    {
        Pexl_TwoColorQuad quad;
        if (!Pexl_ExpandTwoColorQuad(q, color1, color2, quad)) {
            return;
        }
        const uint32_t color =
            Pexl_BilinearARGB32(quad.colors[0], quad.colors[1], quad.colors[2], quad.colors[3], q.fx, q.fy);
        const uint32_t coverage = Pexl_BilinearA8(
            quad.coverages[0], quad.coverages[1], quad.coverages[2], quad.coverages[3], q.fx, q.fy);
        Lay(d, color, kOpaque ? coverage : (coverage * alpha) >> 8);
    }

    static void Lay(const Cursor& d, uint32_t color, uint32_t weight)
    {
        d.Store(TRules::CoverageBlend(d.Load(), TRules::FromARGB32(color), weight));
    }
};
