#pragma once

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_SampleQuad.h"
#include "blit/Pexl_SamplerSwitch.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_TransformPlacement.h"
#include "blit/Pexl_TransformSetup.h"
#include "blit/Pexl_TransformWalk.h"
#include "blit/Pexl_TwoColorMixOp.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"
#include "pixel/Pexl_PixelMath.h"

#include <cstdint>

// The rotated and scaled blits of a family with an alpha channel that draws them in ARGB32 form: every
// sample, level, interpolation and two-colour mix is computed as a 32-bit 0xAARRGGBB value, and only the
// final write goes into the destination's own pixel (the ARGB32 family's writes, Pexl_ARGB32Writes, keep
// the value as it is). TDest supplies
//   using Pixel; using Cursor;
//   static Pixel Narrow(uint32_t argb);                            the value as a pixel, for a store
//   static Pixel Over(Pixel, uint32_t argb, uint32_t weight);      the plain blend, the value's alpha unused
//   static Pixel OverColorAlpha(Pixel, uint32_t argb, uint32_t a); the value's own alpha times a
// The geometry is the shared set-up (Pexl_PrepareTransformedBlit) and row walk (Pexl_TransformWalk); a
// source rectangle is cut to the source and the alpha plane, so nothing outside them is read. Include from
// renderer sources only.
template <class TDest>
class Pexl_RotatedARGB {
public:
    using Pixel = typename TDest::Pixel;
    using Cursor = typename TDest::Cursor;

    using Placement = Pexl_TransformPlacement;

    // RGB32 (keyed or not), ARGB32, A8 and A5_2 sources; samples are stored with their own alpha at global
    // alpha 255 and laid over by the colour-alpha blend below it. Only an RGB32 source is keyed.
    static void Blit(Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Placement& p, uint8_t alpha, uint32_t key)
    {
        const Rotated rotated(dest, source, nullptr, p, alpha);
        if (!rotated.Ready()) {
            return;
        }
        switch (source->GetPixelType()) {
        case Pexl_PixelType::RGB32:
            if ((p.flags & Pexl_DrawFlags::ColorKey) != 0) {
                rotated.Keyed(key);
            } else {
                rotated.template Plain<FromWord<Pexl_SamplerRGB32>>();
            }
            break;
        case Pexl_PixelType::ARGB32:
            rotated.template Plain<FromWord<Pexl_SamplerARGB32>>();
            break;
        case Pexl_PixelType::A8:
            rotated.template Plain<FromGrey<Pexl_SamplerA8>>();
            break;
        case Pexl_PixelType::A5_2:
            rotated.template Plain<FromGrey<Pexl_SamplerA5_2>>();
            break;
        default:
            break;
        }
    }

    // A colour source (RGB32, ARGB32, A8, A5_2, RGB565) through an alpha plane of type ARGB32, A8 or A5_2;
    // without a mask the source is its own plane, so RGB32 and RGB565 sources then draw nothing.
    static void BlitMasked(Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Pexl_Bitmap* mask,
        const Placement& p, uint8_t alpha)
    {
        if (source == nullptr) {
            return;
        }
        const Pexl_Bitmap* plane = mask != nullptr ? mask : source;
        const Rotated rotated(dest, source, plane, p, alpha);
        if (!rotated.Ready()) {
            return;
        }
        switch (source->GetPixelType()) {
        case Pexl_PixelType::RGB32:
        case Pexl_PixelType::ARGB32:
            // The colour's alpha byte is not used; filtered, red, green and blue are interpolated.
            rotated.template Masked<Pexl_SamplerRGB32>(*plane);
            break;
        case Pexl_PixelType::A8:
            rotated.template Masked<Pexl_SamplerA8>(*plane);
            break;
        case Pexl_PixelType::A5_2:
            rotated.template Masked<Pexl_SamplerA5_2>(*plane);
            break;
        case Pexl_PixelType::RGB565:
            rotated.template Masked<Pexl_SamplerRGB565>(*plane);
            break;
        default:
            break;
        }
    }

    // One 32-bit colour through the coverage of an ARGB32 (its alpha byte), A8 or A5_2 source.
    static void BlitColored(Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Placement& p, uint32_t color,
        uint8_t alpha)
    {
        const Rotated rotated(dest, source, nullptr, p, alpha);
        if (!rotated.Ready()) {
            return;
        }
        Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>::For(
            source->GetPixelType(), [&]<class TSource>() { rotated.template Colored<TSource>(color); });
    }

    // Two 32-bit colours chosen by the ramp codes of the source's bytes, read as A5_2 whatever its type.
    static void BlitTwoColor(Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Placement& p, uint32_t color1,
        uint32_t color2, uint8_t alpha)
    {
        if (source == nullptr || !Pexl_HoldsBytePixels(*source)) {
            return;
        }
        const Rotated rotated(dest, source, nullptr, p, alpha);
        if (rotated.Ready()) {
            rotated.TwoColor(color1, color2);
        }
    }

private:
    struct Writes {
        template <bool kOpaque>
        static void Put(const Cursor& d, uint32_t argb, uint32_t alpha)
        {
            if constexpr (kOpaque) {
                d.Store(TDest::Narrow(argb));
            } else {
                d.Store(TDest::OverColorAlpha(d.Load(), argb, alpha));
            }
        }

        static void Over(const Cursor& d, uint32_t argb, uint32_t weight)
        {
            d.Store(TDest::Over(d.Load(), argb, weight));
        }

        // A coverage at global alpha 255, or its rounded product with the alpha below it.
        template <bool kOpaque>
        static uint32_t Weight(uint32_t coverage, uint32_t alpha)
        {
            return kOpaque ? coverage : Pexl_PixelMath::Product255(coverage, alpha);
        }
    };

    // What a plain blit writes of each source: every sample as it is at global alpha 255, its own alpha
    // included (an RGB32 word's top byte, a grey's level).
    template <class TSampler>
    struct FromWord {
        using Sampler = TSampler;
        static uint32_t Nearest(uint32_t pixel) { return pixel; }
        static uint32_t Filtered(const typename Sampler::Quad& q) { return Sampler::Color(q); }
    };

    template <class TSampler>
    struct FromGrey {
        using Sampler = TSampler;
        static uint32_t Nearest(typename Sampler::Rules::Pixel pixel) { return Sampler::Alpha(pixel) * 0x01010101u; }
        static uint32_t Filtered(const typename Sampler::Quad& q) { return Sampler::Alpha(q) * 0x01010101u; }
    };

    // A sample of a source description (FromWord, FromGrey) stored or laid over.
    template <class TFrom, bool kOpaque>
    struct PlainOp {
        using SourcePixel = typename TFrom::Sampler::Rules::Pixel;

        uint32_t alpha;

        void Nearest(const Cursor& d, SourcePixel pixel) const
        {
            Writes::template Put<kOpaque>(d, TFrom::Nearest(pixel), alpha);
        }
        void Filtered(const Cursor& d, const Pexl_SampleQuad<SourcePixel>& q) const
        {
            Writes::template Put<kOpaque>(d, TFrom::Filtered(q), alpha);
        }
    };

    // An RGB32 sample (filtered: the interpolated colour) cut to its low 24 bits is compared with the whole
    // key, so a key with bits above bit 23 never matches; the cut value, alpha 0, is what is written.
    template <bool kOpaque>
    struct KeyedOp {
        uint32_t alpha;
        uint32_t key;

        void Nearest(const Cursor& d, uint32_t pixel) const { Write(d, pixel & Pexl_PixelMath::kRgb); }
        void Filtered(const Cursor& d, const Pexl_SamplerRGB32::Quad& q) const
        {
            Write(d, Pexl_SamplerRGB32::Color(q) & Pexl_PixelMath::kRgb);
        }
        void Write(const Cursor& d, uint32_t color) const
        {
            if (color != key) {
                Writes::template Put<kOpaque>(d, color, alpha);
            }
        }
    };

    // The source's colour through the plane's level at the same coordinates; every pixel is written.
    template <class TSource, class TMask, bool kOpaque>
    struct MaskedOp {
        using SourcePixel = typename TSource::Rules::Pixel;
        using MaskPixel = typename TMask::Rules::Pixel;

        uint32_t alpha;

        void Nearest(const Cursor& d, SourcePixel pixel, MaskPixel mask) const
        {
            Writes::Over(d, TSource::Color(pixel), Writes::template Weight<kOpaque>(TMask::Alpha(mask), alpha));
        }
        void Filtered(
            const Cursor& d, const Pexl_SampleQuad<SourcePixel>& q, const Pexl_SampleQuad<MaskPixel>& mask) const
        {
            Writes::Over(d, TSource::Color(q), Writes::template Weight<kOpaque>(TMask::Alpha(mask), alpha));
        }
    };

    // One colour through the source's coverage; a weight of 0 leaves the pixel.
    template <class TSource, bool kOpaque>
    struct ColoredOp {
        using SourcePixel = typename TSource::Rules::Pixel;

        uint32_t color;
        uint32_t alpha;

        void Nearest(const Cursor& d, SourcePixel pixel) const { Paint(d, TSource::Alpha(pixel)); }
        void Filtered(const Cursor& d, const Pexl_SampleQuad<SourcePixel>& q) const { Paint(d, TSource::Alpha(q)); }
        void Paint(const Cursor& d, uint32_t coverage) const
        {
            const uint32_t weight = Writes::template Weight<kOpaque>(coverage, alpha);
            if (weight != 0) {
                Writes::Over(d, color, weight);
            }
        }
    };

    // One call's set-up with its sample bounds. Nothing is drawn without a source or pixel memory, for an
    // empty source rectangle (refused before the set-up divides by its size), when the set-up refuses the
    // geometry, or when the rectangle lies outside the source and the plane.
    class Rotated {
    public:
        Rotated(Pexl_Bitmap& dest, const Pexl_Bitmap* source, const Pexl_Bitmap* plane, const Placement& p,
            uint8_t alpha)
            : m_dest(dest)
            , m_source(source)
            , m_alpha(alpha)
        {
            m_ready = source != nullptr && p.Prepare(dest, *source, plane, m_setup, m_bounds);
        }

        bool Ready() const { return m_ready; }

        template <class TFrom> void Plain() const
        {
            Pexl_WithOpacity(m_alpha, [this]<bool kOpaque>() {
                Draw<typename TFrom::Sampler::Rules>(PlainOp<TFrom, kOpaque>{m_alpha});
            });
        }

        void Keyed(uint32_t key) const
        {
            Pexl_WithOpacity(m_alpha, [this, key]<bool kOpaque>() {
                Draw<Pexl_SamplerRGB32::Rules>(KeyedOp<kOpaque>{m_alpha, key});
            });
        }

        // Planes of type ARGB32 (the alpha byte), A8 and A5_2; other planes draw nothing.
        template <class TSource> void Masked(const Pexl_Bitmap& plane) const
        {
            Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>::For(plane.GetPixelType(),
                [this, &plane]<class TMask>() { this->template MaskedBy<TSource, TMask>(plane); });
        }

        template <class TSource> void Colored(uint32_t color) const
        {
            Pexl_WithOpacity(m_alpha, [this, color]<bool kOpaque>() {
                Draw<typename TSource::Rules>(ColoredOp<TSource, kOpaque>{color, m_alpha});
            });
        }

        void TwoColor(uint32_t color1, uint32_t color2) const
        {
            Pexl_WithOpacity(m_alpha, [this, color1, color2]<bool kOpaque>() {
                Draw<Pexl_A5_2Rules>(Pexl_TwoColorMixOp<MixWrites, kOpaque>{color1, color2, m_alpha});
            });
        }

    private:
        using Walk = Pexl_TransformWalk<TDest>;

        // The two-colour mix lays its 32-bit colour over by the destination's plain blend.
        struct MixWrites {
            using Cursor = typename TDest::Cursor;
            static constexpr uint32_t FromARGB32(uint32_t argb) { return argb; }
            static Pixel CoverageBlend(Pixel pixel, uint32_t argb, uint32_t weight)
            {
                return TDest::Over(pixel, argb, weight);
            }
        };

        template <class TSource, class TMask> void MaskedBy(const Pexl_Bitmap& plane) const
        {
            Pexl_WithOpacity(m_alpha, [this, &plane]<bool kOpaque>() {
                Walk::template DrawMasked<typename TSource::Rules, typename TMask::Rules>(m_dest, *m_source, plane,
                    m_setup, m_bounds, MaskedOp<TSource, TMask, kOpaque>{m_alpha});
            });
        }

        template <class TSourceRules, class TOp> void Draw(const TOp& op) const
        {
            Walk::template Draw<TSourceRules>(m_dest, *m_source, m_setup, m_bounds, op);
        }

        Pexl_Bitmap& m_dest;
        const Pexl_Bitmap* m_source;
        uint8_t m_alpha;
        Pexl_TransformSetup m_setup = {};
        Pexl_SampleBounds m_bounds = {};
        bool m_ready = false;
    };
};
