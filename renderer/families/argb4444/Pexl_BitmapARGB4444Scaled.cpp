#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "blit/Pexl_RunLengthZoom.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_ScaledMaskedKernel.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "families/argb4444/Pexl_ARGB4444BlitRules.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearARGB32.h"
#include "pixel/Pexl_PixelMath.h"

// The scaled blits of the ARGB4444 family: the shared set-up and walk, the ARGB32 family's sampling and
// arithmetic on 32-bit samples, and the family's own blends on widened pixels. Every sample is narrowed
// into a pixel before it is stored or mixed in.

namespace {

using BlitRules = Pexl_ARGB4444BlitRules;
using Pixel = BlitRules::Pixel;
using Cursor = BlitRules::Cursor;
using Walk = Pexl_StretchWalk<BlitRules>;

Pixel PlainBlend(Pixel pixel, Pixel color, uint32_t alpha)
{
    return BlitRules::CoverageBlend(pixel, color, alpha);
}

Pixel ColorAlphaBlend(Pixel pixel, Pixel color, uint32_t alpha)
{
    return BlitRules::ColorAlphaBlend(pixel, color, alpha);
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

    void Nearest(const Cursor& d, SourcePixel pixel) const
    {
        if constexpr (kKeyed) {
            if (Sampler::Key(pixel) == key) {
                return;
            }
        }
        Write<false, kOpaque>(d, TFrom::Nearest(pixel));
    }

    void Filtered(const Cursor& d, const Quad& q) const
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
    void Write(const Cursor& d, uint32_t word) const
    {
        if constexpr (kStore) {
            d.Store(BlitRules::Pack(word));
        } else {
            d.Store(TFrom::template Blend<kFiltered, kKeyed>(d.Load(), BlitRules::Pack(word), alpha));
        }
    }
};

template <class TFrom>
void FromSource(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t flags,
    uint8_t alpha, uint32_t key)
{
    using Source = typename TFrom::Sampler::Rules;
    const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        if (keyed) {
            Walk::Draw<Source>(dest, source, setup, IntoOp<TFrom, kOpaque, true>{alpha, key});
        } else {
            Walk::Draw<Source>(dest, source, setup, IntoOp<TFrom, kOpaque, false>{alpha, key});
        }
    });
}

// ---- Through an alpha plane ---------------------------------------------------------------------------------

// A colour source through a plane of type ARGB32 (unless the source is A5_2), A8 or A5_2; other planes
// draw nothing. Below global alpha 255 an ARGB32 colour source takes the alpha in by the rounded
// product, the others by the truncated one.
template <class TSampler, bool kRounded>
void MaskedByPlane(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
    const Pexl_StretchSetup& setup, uint8_t alpha, bool planeOfWords)
{
    switch (mask.GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        if (planeOfWords) {
            Pexl_ScaledMaskedKernel<BlitRules, TSampler, Pexl_SamplerARGB32, kRounded>::Run(
                dest, source, mask, setup, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        Pexl_ScaledMaskedKernel<BlitRules, TSampler, Pexl_SamplerA8, kRounded>::Run(dest, source, mask, setup, alpha);
        break;
    case Pexl_PixelType::A5_2:
        Pexl_ScaledMaskedKernel<BlitRules, TSampler, Pexl_SamplerA5_2, kRounded>::Run(
            dest, source, mask, setup, alpha);
        break;
    default:
        break;
    }
}

// ---- One colour through a coverage ----------------------------------------------------------------------

// The narrowed colour laid over by the plain blend with the coverage (below 255 times the global alpha by
// the rounded product), except that a filtered sample at 255 uses the colour-alpha blend, so the
// colour's own alpha scales the coverage.
template <class TSampler, bool kOpaque>
struct ColoredOp {
    using SourcePixel = typename TSampler::Rules::Pixel;

    Pixel color;
    uint32_t alpha;

    void Nearest(const Cursor& d, SourcePixel pixel) const { Paint<false>(d, TSampler::Alpha(pixel)); }
    void Filtered(const Cursor& d, const Pexl_SampleQuad<SourcePixel>& q) const
    {
        Paint<true>(d, TSampler::Alpha(q));
    }

    template <bool kFiltered>
    void Paint(const Cursor& d, uint32_t coverage) const
    {
        if constexpr (kOpaque && kFiltered) {
            d.Store(ColorAlphaBlend(d.Load(), color, coverage));
        } else {
            const uint32_t weight = kOpaque ? coverage : Pexl_PixelMath::Product255(coverage, alpha);
            d.Store(PlainBlend(d.Load(), color, weight));
        }
    }
};

template <class TSampler>
void Colored(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, Pixel color,
    uint8_t alpha)
{
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        Walk::Draw<typename TSampler::Rules>(dest, source, setup, ColoredOp<TSampler, kOpaque>{color, alpha});
    });
}

// ---- Two colours chosen by the tags of an A5_2 source --------------------------------------------------------

// The 32-bit two-colour draw with the plain blend of this family: tag 11 colour 2 and tag 01 colour 1
// moved towards colour 2 by the byte's level, both at alpha A' (255, or (A x 255) >> 8 below it); tag 10
// colour 1 at the level (below 255 (level x A) >> 8); bytes below 2 and tag 00 leave the pixel. Filtered,
// the decoded neighbourhood's colours and coverages are interpolated apart.
template <bool kOpaque>
struct TwoColorOp {
    using Source = Pexl_A5_2Rules;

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
        d.Store(PlainBlend(d.Load(), BlitRules::Pack(color), weight));
    }
};

} // namespace

void Pexl_BitmapARGB4444::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t flags, uint8_t alpha, uint32_t key)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    if (Pexl_IsRunLengthType(type)) {
        Pexl_ZoomRunLength<BlitRules, Pexl_ARGB4444RunLengthRules, Pexl_RunLengthWeight::Opaque>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (type) {
    case Pexl_PixelType::ARGB4444:
        FromSource<FromARGB4444>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB32:
        FromSource<FromRGB32>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::ARGB32:
        FromSource<FromARGB32>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A8:
        FromSource<FromGrey<Pexl_SamplerA8>>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A5_2:
        FromSource<FromGrey<Pexl_SamplerA5_2>>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB565:
        FromSource<FromRGB565>(*this, *source, setup, flags, alpha, key);
        break;
    default:
        // RGB555 and A1 sources have no scaled loop here.
        break;
    }
}

void Pexl_BitmapARGB4444::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    if (Pexl_IsRunLengthType(type)) {
        // The image's colour table carries its alpha; the mask is not read.
        Pexl_ZoomRunLength<BlitRules, BlitRules, Pexl_RunLengthWeight::Direct>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    // Without a mask the source is its own alpha plane (an RGB32 source then draws nothing).
    const Pexl_Bitmap* plane = mask != nullptr ? mask : source;
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareScaledBlit(*this, source, plane, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (type) {
    case Pexl_PixelType::RGB32:
        MaskedByPlane<Pexl_SamplerRGB32, false>(*this, *source, *plane, setup, alpha, true);
        break;
    case Pexl_PixelType::ARGB32:
        MaskedByPlane<Pexl_SamplerARGB32, true>(*this, *source, *plane, setup, alpha, true);
        break;
    case Pexl_PixelType::A8:
        MaskedByPlane<Pexl_SamplerA8, false>(*this, *source, *plane, setup, alpha, true);
        break;
    case Pexl_PixelType::A5_2:
        MaskedByPlane<Pexl_SamplerA5_2, false>(*this, *source, *plane, setup, alpha, false);
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB4444::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchSetup setup;
    if (source == nullptr ||
        !Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    // The colour is narrowed once.
    const Pixel packed = BlitRules::Pack(color);
    switch (source->GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        Colored<Pexl_SamplerARGB32>(*this, *source, setup, packed, alpha);
        break;
    case Pexl_PixelType::A8:
        Colored<Pexl_SamplerA8>(*this, *source, setup, packed, alpha);
        break;
    case Pexl_PixelType::A5_2:
        Colored<Pexl_SamplerA5_2>(*this, *source, setup, packed, alpha);
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB4444::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    // The source's bytes are read as A5_2 whatever its type.
    Pexl_StretchSetup setup;
    if (source == nullptr || !Pexl_HoldsBytePixels(*source) ||
        !Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        Walk::Draw<Pexl_A5_2Rules>(*this, *source, setup, TwoColorOp<kOpaque>{color1, color2, alpha});
    });
}
