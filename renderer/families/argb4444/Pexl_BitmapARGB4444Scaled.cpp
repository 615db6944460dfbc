#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_ScaledMaskedKernel.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchBlits.h"
#include "blit/Pexl_StretchSetup.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "families/argb4444/Pexl_ARGB4444BlitRules.h"
#include "pixel/Pexl_PixelMath.h"

// The scaled blits of the ARGB4444 family: the shared set-up, walk and dispatch (Pexl_StretchBlits), the
// ARGB32 family's sampling and arithmetic on 32-bit samples, and the family's own blends on widened pixels.
// Every sample is narrowed into a pixel before it is stored or mixed in.

namespace {

using ARGB4444BlitRules = Pexl_ARGB4444BlitRules;
using Pixel = ARGB4444BlitRules::Pixel;
using ARGB4444Cursor = ARGB4444BlitRules::Cursor;

Pixel PlainBlend(Pixel pixel, Pixel color, uint32_t alpha)
{
    return ARGB4444BlitRules::CoverageBlend(pixel, color, alpha);
}

Pixel ColorAlphaBlend(Pixel pixel, Pixel color, uint32_t alpha)
{
    return ARGB4444BlitRules::ColorAlphaBlend(pixel, color, alpha);
}

// ---- What each source format stores and how it blends ---------------------------------------------------
// Nearest and Filtered give the 32-bit sample (0xAARRGGBB) that is narrowed and stored at global alpha 255;
// Blend lays the narrowed sample over the pixel below 255 (and where kKeyedFilterBlends asks for it, at
// 255 as well). kFilterKeyMask cuts the key for the comparison of a filtered neighbourhood.

// An ARGB4444 source is copied with its alpha and laid over by the colour-alpha blend; a keyed filtered
// sample is laid over even at 255.
struct FromARGB4444 {
    using Sampler = Pexl_SamplerARGB4444;
    static constexpr bool kKeyedFilterBlends = true;
    static constexpr uint32_t kFilterKeyMask = 0xFFFF;
    static uint32_t Nearest(uint16_t pixel) { return Sampler::Word(pixel); }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Word(q); }
    template <bool kFiltered, bool kKeyed>
    static Pixel Blend(Pixel pixel, Pixel color, uint32_t alpha)
    {
        return ColorAlphaBlend(pixel, color, alpha);
    }
};

// An ARGB32 source is opaque when nearest; a filtered sample keeps its interpolated alpha, which the
// plain blit multiplies into the global alpha and the keyed one does not.
struct FromARGB32 {
    using Sampler = Pexl_SamplerARGB32;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr uint32_t kFilterKeyMask = 0xFFFFFFFF;
    static uint32_t Nearest(uint32_t pixel) { return 0xFF000000u | pixel; }
    static uint32_t Filtered(const Sampler::Quad& q) { return Sampler::Color(q); }
    template <bool kFiltered, bool kKeyed>
    static Pixel Blend(Pixel pixel, Pixel color, uint32_t alpha)
    {
        if constexpr (kFiltered && !kKeyed) {
            return ColorAlphaBlend(pixel, color, alpha);
        } else {
            return PlainBlend(pixel, color, alpha);
        }
    }
};

// Sources without alpha (RGB32, whose top byte is no alpha, and RGB565): opaque, laid over by the plain
// blend.
struct OpaqueBlend {
    template <bool kFiltered, bool kKeyed>
    static Pixel Blend(Pixel pixel, Pixel color, uint32_t alpha)
    {
        return PlainBlend(pixel, color, alpha);
    }
};

struct FromRGB32 : OpaqueBlend {
    using Sampler = Pexl_SamplerRGB32;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr uint32_t kFilterKeyMask = 0xFFFFFFFF;
    static uint32_t Nearest(uint32_t pixel) { return 0xFF000000u | pixel; }
    static uint32_t Filtered(const Sampler::Quad& q) { return 0xFF000000u | Sampler::Color(q); }
};

struct FromRGB565 : OpaqueBlend {
    using Sampler = Pexl_SamplerRGB565;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr uint32_t kFilterKeyMask = 0xFFFF;
    static uint32_t Nearest(uint16_t pixel) { return 0xFF000000u | Sampler::Color(pixel); }
    static uint32_t Filtered(const Sampler::Quad& q) { return 0xFF000000u | Sampler::Color(q); }
};

// A8 and A5_2 sources: the nearest grey is opaque, the filtered one carries its level as alpha, which the
// plain blit multiplies in below 255 and the keyed one does not.
template <class TSampler>
struct FromGrey {
    using Sampler = TSampler;
    static constexpr bool kKeyedFilterBlends = false;
    static constexpr uint32_t kFilterKeyMask = 0xFF;
    static uint32_t Nearest(typename Sampler::Rules::Pixel pixel) { return 0xFF000000u | Sampler::Color(pixel); }
    static uint32_t Filtered(const typename Sampler::Quad& q) { return Sampler::Alpha(q) * 0x01010101u; }
    template <bool kFiltered, bool kKeyed>
    static Pixel Blend(Pixel pixel, Pixel color, uint32_t alpha)
    {
        return FromARGB32::Blend<kFiltered, kKeyed>(pixel, color, alpha);
    }
};

// The plain or keyed scaled blit of one source format (TFrom above) at global alpha 255 (kOpaque) or
// below. Keyed, a pixel is left alone when its nearest source pixel has the key value, or filtered when
// any of the four pixels of its neighbourhood has the key's low bits (kFilterKeyMask).
template <class TFrom, bool kOpaque, bool kKeyed>
struct IntoOp {
    using Sampler = typename TFrom::Sampler;
    using SourcePixel = typename Sampler::Rules::Pixel;
    using Quad = Pexl_SampleQuad<SourcePixel>;

    uint32_t alpha;
    uint32_t key;

    void Nearest(const ARGB4444Cursor& d, SourcePixel pixel) const
    {
        if constexpr (kKeyed) {
            if (Sampler::Key(pixel) == key) {
                return;
            }
        }
        Write<false, kOpaque>(d, TFrom::Nearest(pixel));
    }

    void Filtered(const ARGB4444Cursor& d, const Quad& q) const
    {
        if constexpr (kKeyed) {
            const uint32_t cut = key & TFrom::kFilterKeyMask;
            if (Sampler::Key(q.topLeft) == cut || Sampler::Key(q.topRight) == cut ||
                Sampler::Key(q.bottomLeft) == cut || Sampler::Key(q.bottomRight) == cut) {
                return;
            }
            Write<true, kOpaque && !TFrom::kKeyedFilterBlends>(d, TFrom::Filtered(q));
        } else {
            Write<true, kOpaque>(d, TFrom::Filtered(q));
        }
    }

    template <bool kFiltered, bool kStore>
    void Write(const ARGB4444Cursor& d, uint32_t word) const
    {
        if constexpr (kStore) {
            d.Store(ARGB4444BlitRules::Pack(word));
        } else {
            d.Store(TFrom::template Blend<kFiltered, kKeyed>(d.Load(), ARGB4444BlitRules::Pack(word), alpha));
        }
    }
};

// ---- One colour through a coverage ----------------------------------------------------------------------

// The narrowed colour laid over by the plain blend with the coverage (below 255 times the global alpha by
// the rounded product), except that a filtered sample at 255 uses the colour-alpha blend, so the
// colour's own alpha scales the coverage.
template <class TSampler, bool kOpaque>
struct ColoredOp {
    using SourcePixel = typename TSampler::Rules::Pixel;

    Pixel color;
    uint32_t alpha;

    void Nearest(const ARGB4444Cursor& d, SourcePixel pixel) const { Paint<false>(d, TSampler::Alpha(pixel)); }
    void Filtered(const ARGB4444Cursor& d, const Pexl_SampleQuad<SourcePixel>& q) const
    {
        Paint<true>(d, TSampler::Alpha(q));
    }

    template <bool kFiltered>
    void Paint(const ARGB4444Cursor& d, uint32_t coverage) const
    {
        if constexpr (kOpaque && kFiltered) {
            d.Store(ColorAlphaBlend(d.Load(), color, coverage));
        } else {
            const uint32_t weight = kOpaque ? coverage : Pexl_PixelMath::Product255(coverage, alpha);
            d.Store(PlainBlend(d.Load(), color, weight));
        }
    }
};

// ---- The family's part of the shared scaled blits ------------------------------------------------------------

struct ARGB4444Family {
    using Rules = ARGB4444BlitRules;
    using RunLengthRules = Pexl_ARGB4444RunLengthRules;

    using FromRGB32 = ::FromRGB32;
    using FromARGB32 = ::FromARGB32;
    using FromA8 = FromGrey<Pexl_SamplerA8>;
    using FromA5_2 = FromGrey<Pexl_SamplerA5_2>;
    using FromRGB565 = ::FromRGB565;
    using FromARGB4444 = ::FromARGB4444;

    template <class TFrom, bool kOpaque, bool kKeyed>
    using IntoOp = ::IntoOp<TFrom, kOpaque, kKeyed>;

    template <class TSampler, bool kOpaque>
    using ColoredOp = ::ColoredOp<TSampler, kOpaque>;

    template <class TSampler, class TMaskSampler, bool kRounded>
    static void Masked(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_StretchSetup& setup, uint8_t alpha)
    {
        Pexl_ScaledMaskedKernel<ARGB4444BlitRules, TSampler, TMaskSampler, kRounded>::Run(
            dest, source, mask, setup, alpha);
    }
};

using ARGB4444Blits = Pexl_StretchBlits<ARGB4444Family>;

} // namespace

void Pexl_BitmapARGB4444::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t flags, uint8_t alpha, uint32_t key)
{
    ARGB4444Blits::Plain(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX,
        destY, flags, alpha, key);
}

void Pexl_BitmapARGB4444::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    ARGB4444Blits::Masked(*this, source, mask, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight,
        destX, destY, flags, alpha);
}

void Pexl_BitmapARGB4444::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    ARGB4444Blits::Colored(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX,
        destY, color, flags, alpha);
}

void Pexl_BitmapARGB4444::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    ARGB4444Blits::TwoColor(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX,
        destY, color1, color2, flags, alpha);
}
