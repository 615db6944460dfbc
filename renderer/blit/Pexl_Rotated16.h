#pragma once

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_SamplerSwitch.h"
#include "blit/Pexl_ScaledTwoColorKernel.h"
#include "blit/Pexl_TransformPlacement.h"
#include "blit/Pexl_TransformSetup.h"
#include "blit/Pexl_TransformWalk.h"
#include "core/Pexl_Bitmap.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_PixelMath.h"
#include "vector/Pexl_SpanBilinear.h"

#include <cstdint>
#include <type_traits>

// The rotated and scaled blits into the two 16-bit families (RGB565 and RGB555), over the shared set-up
// (Pexl_PrepareTransformedBlit) and row walk (Pexl_TransformWalk). TDest is the family's pixel rules:
//   Pixel, Cursor, kPixelType, FromARGB32(0x??RRGGBB) and Blend(pixel, colour, 8-bit weight);
// TFilter::Mix(four destination pixels, fx, fy) interpolates colours of the family for the two-colour blit.
// A sample of a source (a Pexl_SourceSamplers.h sampler) becomes a pixel by packing its colour; a source
// of the destination's own format gives its nearest pixel unchanged. Include from renderer sources only.
template <class TDest, class TFilter>
class Pexl_Rotated16 {
public:
    using Pixel = typename TDest::Pixel;
    using DestCursor = typename TDest::Cursor;
    using Walk = Pexl_TransformWalk<TDest>;

    using Placement = Pexl_TransformPlacement;

    // Nothing is drawn without pixel memory, for an empty source rectangle (refused before the set-up
    // divides by its size), when the set-up refuses the geometry, or when the rectangle lies outside the
    // source and the plane; every read is then kept inside the rectangle cut to both.
    Pexl_Rotated16(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap* plane, const Placement& p,
        uint8_t alpha)
        : m_dest(dest)
        , m_source(source)
        , m_alpha(alpha)
        , m_ready(p.Prepare(dest, source, plane, m_setup, m_bounds))
    {
    }

    bool Ready() const { return m_ready; }

    // Runs body(rotated) when there is a source and something to draw.
    template <class TBody>
    static void With(Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Pexl_Bitmap* plane, const Placement& p,
        uint8_t alpha, const TBody& body)
    {
        if (source == nullptr) {
            return;
        }
        const Pexl_Rotated16 rotated(dest, *source, plane, p, alpha);
        if (rotated.Ready()) {
            body(rotated);
        }
    }

    // Each sample stored at global alpha 255 and blended by it below; keyed, a sample (filtered: the
    // interpolated pixel) equal to the key leaves the destination, so a key above 16 bits never matches.
    template <class TSampler> void Plain(bool keyed, uint32_t key) const
    {
        ChooseOpacity([&]<bool kOpaque>() {
            if (keyed) {
                Draw<TSampler>(PlainOp<TSampler, kOpaque, true>{m_alpha, key});
            } else {
                Draw<TSampler>(PlainOp<TSampler, kOpaque, false>{m_alpha, key});
            }
        });
    }

    // The plain blit of a source by its type (Pexl_SamplerSwitch lists): TKeyed sources honour a key,
    // TKeyless ones draw as unkeyed and TUnkeyed ones only when no key is asked for; other types draw
    // nothing.
    template <class TKeyed, class TKeyless, class TUnkeyed> void PlainOf(uint32_t type, bool keyed, uint32_t key) const
    {
        const auto honoured = [&]<class TSampler>() { Plain<TSampler>(keyed, key); };
        const auto unkeyed = [&]<class TSampler>() { Plain<TSampler>(false, 0); };
        if (!TKeyed::For(type, honoured) && !TKeyless::For(type, unkeyed) && !keyed) {
            TUnkeyed::For(type, unkeyed);
        }
    }

    // The sample blended by the plane's alpha (below global alpha 255 times the alpha, rounded), 0 and
    // 255 included.
    template <class TSampler, class TPlaneSampler> void Masked(const Pexl_Bitmap& plane) const
    {
        ChooseOpacity([&]<bool kOpaque>() {
            Walk::template DrawMasked<typename TSampler::Rules, typename TPlaneSampler::Rules>(m_dest, m_source,
                plane, m_setup, m_bounds, MaskedOp<TSampler, TPlaneSampler, kOpaque>{m_alpha});
        });
    }

    // One colour (a destination pixel) through the source's coverage (below global alpha 255 times the
    // alpha, rounded); a weight of 0 leaves the pixel.
    template <class TSampler> void Colored(Pixel color) const
    {
        ChooseOpacity([&]<bool kOpaque>() { Draw<TSampler>(ColoredOp<TSampler, kOpaque>{color, m_alpha}); });
    }

    // Two colours chosen by the ramp codes of the source's bytes, as the scaled two-colour blit chooses them.
    void TwoColor(Pixel color1, Pixel color2) const
    {
        ChooseOpacity([&]<bool kOpaque>() {
            Walk::template Draw<Pexl_A5_2Rules>(m_dest, m_source, m_setup, m_bounds,
                typename Pexl_ScaledTwoColorKernel<TDest, TFilter>::template Op<kOpaque>{color1, color2, m_alpha});
        });
    }

private:
    // The opaque loops are chosen once a call.
    template <class TBody> void ChooseOpacity(const TBody& body) const
    {
        if (m_alpha == 255) {
            body.template operator()<true>();
        } else {
            body.template operator()<false>();
        }
    }

    template <class TSampler, class TOp> void Draw(const TOp& op) const
    {
        Walk::template Draw<typename TSampler::Rules>(m_dest, m_source, m_setup, m_bounds, op);
    }

    template <class TSampler>
    static Pixel ToPixel(typename TSampler::Rules::Pixel pixel)
    {
        if constexpr (std::is_same_v<typename TSampler::Rules, TDest>) {
            return pixel;
        } else {
            return TDest::FromARGB32(TSampler::Color(pixel));
        }
    }

    template <class TSampler>
    static Pixel ToPixel(const Pexl_SampleQuad<typename TSampler::Rules::Pixel>& quad)
    {
        return TDest::FromARGB32(TSampler::Color(quad));
    }

    template <bool kOpaque>
    static uint32_t Scaled(uint32_t weight, uint32_t alpha)
    {
        if constexpr (kOpaque) {
            return weight;
        } else {
            return Pexl_PixelMath::Product255(weight, alpha);
        }
    }

    template <class TSampler, bool kOpaque, bool kKeyed>
    struct PlainOp {
        uint32_t alpha;
        uint32_t key;

        void Put(const DestCursor& d, Pixel color) const
        {
            if (kKeyed && color == key) {
                return;
            }
            d.Store(kOpaque ? color : TDest::Blend(d.Load(), color, alpha));
        }
        void Nearest(const DestCursor& d, typename TSampler::Rules::Pixel pixel) const
        {
            Put(d, ToPixel<TSampler>(pixel));
        }
        void Filtered(const DestCursor& d, const Pexl_SampleQuad<typename TSampler::Rules::Pixel>& quad) const
        {
            Put(d, ToPixel<TSampler>(quad));
        }

        // Unkeyed at global alpha 255, an RGB565 source's filtered sample is stored into RGB565 as it is
        // interpolated, a span at a time (Pexl_FilteredSpanOp).
        int32_t FilteredSpan(const DestCursor& d, const Pexl_Bitmap& source, int32_t u, int32_t v, int32_t du,
            int32_t dv, int32_t count) const
            requires(kOpaque && !kKeyed && std::is_same_v<TDest, Pexl_RGB565Rules> &&
                std::is_same_v<typename TSampler::Rules, Pexl_RGB565Rules>)
        {
            return Pexl_SpanBilinear::RGB565(
                d.Address(), source.GetPixels(), source.GetStride(), u, v, du, dv, count);
        }
    };

    template <class TSampler, class TPlaneSampler, bool kOpaque>
    struct MaskedOp {
        uint32_t alpha;

        template <class TSample, class TPlane>
        void Put(const DestCursor& d, const TSample& sample, const TPlane& plane) const
        {
            const uint32_t weight = Scaled<kOpaque>(TPlaneSampler::Alpha(plane), alpha);
            d.Store(TDest::Blend(d.Load(), ToPixel<TSampler>(sample), weight));
        }
        void Nearest(const DestCursor& d, typename TSampler::Rules::Pixel pixel,
            typename TPlaneSampler::Rules::Pixel plane) const
        {
            Put(d, pixel, plane);
        }
        void Filtered(const DestCursor& d, const Pexl_SampleQuad<typename TSampler::Rules::Pixel>& quad,
            const Pexl_SampleQuad<typename TPlaneSampler::Rules::Pixel>& plane) const
        {
            Put(d, quad, plane);
        }
    };

    template <class TSampler, bool kOpaque>
    struct ColoredOp {
        Pixel color;
        uint32_t alpha;

        void Put(const DestCursor& d, uint32_t coverage) const
        {
            const uint32_t weight = Scaled<kOpaque>(coverage, alpha);
            if (weight != 0) {
                d.Store(TDest::Blend(d.Load(), color, weight));
            }
        }
        void Nearest(const DestCursor& d, typename TSampler::Rules::Pixel pixel) const
        {
            Put(d, TSampler::Alpha(pixel));
        }
        void Filtered(const DestCursor& d, const Pexl_SampleQuad<typename TSampler::Rules::Pixel>& quad) const
        {
            Put(d, TSampler::Alpha(quad));
        }
    };

    Pexl_Bitmap& m_dest;
    const Pexl_Bitmap& m_source;
    uint8_t m_alpha;
    Pexl_TransformSetup m_setup = {};
    Pexl_SampleBounds m_bounds = {};
    bool m_ready;
};
