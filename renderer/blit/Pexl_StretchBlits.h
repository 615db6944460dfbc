#pragma once

#include "blit/Pexl_RunLengthKernel.h"
#include "blit/Pexl_RunLengthZoom.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "blit/Pexl_TwoColorMixOp.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"

#include <cstdint>
#include <type_traits>

// The scaled blits of a family with an alpha channel that samples and mixes in 32-bit form (ARGB32, and
// ARGB4444 on widened pixels): the shared prologue, walk and dispatch by source and plane type, with what
// differs between the families given by TFamily:
//   using Rules;                        the destination's blit rules (FromARGB32, Cursor)
//   using RunLengthRules;               the rules a run-length image is drawn by at global alpha 255
//   using FromRGB32, FromARGB32, FromA8, FromA5_2, FromRGB565, FromARGB4444;
//                                       the source descriptions of the plain and keyed blit (void: no loop)
//   template <class TFrom, bool kOpaque, bool kKeyed> using IntoOp;     built as {alpha, key}
//   template <class TSampler, bool kOpaque> using ColoredOp;            built as {Rules::FromARGB32(colour), alpha}
//   template <class TSampler, class TMaskSampler, bool kRounded>
//   static void Masked(dest, source, mask, setup, alpha);               kRounded: the rounded product below 255
// Two colours are drawn by Pexl_TwoColorMixOp over Rules.
// Include from renderer sources only.
template <class TFamily>
class Pexl_StretchBlits {
public:
    using Rules = typename TFamily::Rules;
    using Walk = Pexl_StretchWalk<Rules>;

    static void Plain(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t flags, uint8_t alpha, uint32_t key)
    {
        if (source == nullptr) {
            return;
        }
        const uint32_t type = source->GetPixelType();
        if (Pexl_IsRunLengthType(type)) {
            Pexl_ZoomRunLength<Rules, typename TFamily::RunLengthRules, Pexl_RunLengthWeight::Opaque>(dest, *source,
                sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
            return;
        }
        Pexl_StretchSetup setup;
        if (!Pexl_PrepareScaledBlit(dest, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
                destHeight, destX, destY, flags, setup)) {
            return;
        }
        switch (type) {
        case Pexl_PixelType::ARGB4444:
            FromSource<typename TFamily::FromARGB4444>(dest, *source, setup, flags, alpha, key);
            break;
        case Pexl_PixelType::RGB32:
            FromSource<typename TFamily::FromRGB32>(dest, *source, setup, flags, alpha, key);
            break;
        case Pexl_PixelType::ARGB32:
            FromSource<typename TFamily::FromARGB32>(dest, *source, setup, flags, alpha, key);
            break;
        case Pexl_PixelType::A8:
            FromSource<typename TFamily::FromA8>(dest, *source, setup, flags, alpha, key);
            break;
        case Pexl_PixelType::A5_2:
            FromSource<typename TFamily::FromA5_2>(dest, *source, setup, flags, alpha, key);
            break;
        case Pexl_PixelType::RGB565:
            FromSource<typename TFamily::FromRGB565>(dest, *source, setup, flags, alpha, key);
            break;
        default:
            // RGB555 and A1 sources have no scaled loop here.
            break;
        }
    }

    static void Masked(Pexl_Bitmap& dest, Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
        int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight,
        int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
    {
        if (source == nullptr) {
            return;
        }
        const uint32_t type = source->GetPixelType();
        if (Pexl_IsRunLengthType(type)) {
            // The image's colour table carries its alpha; the mask is not read.
            Pexl_ZoomRunLength<Rules, Rules, Pexl_RunLengthWeight::Direct>(dest, *source, sourceWidth, sourceHeight,
                sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
            return;
        }
        // Without a mask the source is its own alpha plane (an RGB32 source then draws nothing).
        const Pexl_Bitmap* plane = mask != nullptr ? mask : source;
        Pexl_StretchSetup setup;
        if (!Pexl_PrepareScaledBlit(dest, source, plane, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
                destHeight, destX, destY, flags, setup)) {
            return;
        }
        // Below global alpha 255 an ARGB32 colour source takes the alpha in by the rounded product, the
        // others by the truncated one.
        switch (type) {
        case Pexl_PixelType::RGB32:
            MaskedByPlane<Pexl_SamplerRGB32, false>(dest, *source, *plane, setup, alpha, true);
            break;
        case Pexl_PixelType::ARGB32:
            MaskedByPlane<Pexl_SamplerARGB32, true>(dest, *source, *plane, setup, alpha, true);
            break;
        case Pexl_PixelType::A8:
            MaskedByPlane<Pexl_SamplerA8, false>(dest, *source, *plane, setup, alpha, true);
            break;
        case Pexl_PixelType::A5_2:
            MaskedByPlane<Pexl_SamplerA5_2, false>(dest, *source, *plane, setup, alpha, false);
            break;
        default:
            break;
        }
    }

    static void Colored(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t color, uint32_t flags, uint8_t alpha)
    {
        Pexl_StretchSetup setup;
        if (source == nullptr ||
            !Pexl_PrepareScaledBlit(dest, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
                destHeight, destX, destY, flags, setup)) {
            return;
        }
        // The colour becomes a pixel of the family once.
        const auto pixel = Rules::FromARGB32(color);
        switch (source->GetPixelType()) {
        case Pexl_PixelType::ARGB32:
            ColoredBy<Pexl_SamplerARGB32>(dest, *source, setup, pixel, alpha);
            break;
        case Pexl_PixelType::A8:
            ColoredBy<Pexl_SamplerA8>(dest, *source, setup, pixel, alpha);
            break;
        case Pexl_PixelType::A5_2:
            ColoredBy<Pexl_SamplerA5_2>(dest, *source, setup, pixel, alpha);
            break;
        default:
            break;
        }
    }

    // The source's bytes are read as A5_2 whatever its type.
    static void TwoColor(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
        int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
        uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
    {
        Pexl_StretchSetup setup;
        if (source == nullptr || !Pexl_HoldsBytePixels(*source) ||
            !Pexl_PrepareScaledBlit(dest, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
                destHeight, destX, destY, flags, setup)) {
            return;
        }
        Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
            Walk::template Draw<Pexl_A5_2Rules>(
                dest, *source, setup, Pexl_TwoColorMixOp<Rules, kOpaque>{color1, color2, alpha});
        });
    }

private:
    // The plain or keyed scaled blit of one source format; a family without a loop for it names void.
    template <class TFrom>
    static void FromSource(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup,
        uint32_t flags, uint8_t alpha, uint32_t key)
    {
        if constexpr (!std::is_void_v<TFrom>) {
            using Source = typename TFrom::Sampler::Rules;
            const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
            Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
                if (keyed) {
                    Walk::template Draw<Source>(dest, source, setup,
                        typename TFamily::template IntoOp<TFrom, kOpaque, true>{alpha, key});
                } else {
                    Walk::template Draw<Source>(dest, source, setup,
                        typename TFamily::template IntoOp<TFrom, kOpaque, false>{alpha, key});
                }
            });
        }
    }

    // A colour source through a plane of type ARGB32 (unless the source is A5_2), A8 or A5_2; other planes
    // draw nothing.
    template <class TSampler, bool kRounded>
    static void MaskedByPlane(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_StretchSetup& setup, uint8_t alpha, bool planeOfWords)
    {
        switch (mask.GetPixelType()) {
        case Pexl_PixelType::ARGB32:
            if (planeOfWords) {
                TFamily::template Masked<TSampler, Pexl_SamplerARGB32, kRounded>(dest, source, mask, setup, alpha);
            }
            break;
        case Pexl_PixelType::A8:
            TFamily::template Masked<TSampler, Pexl_SamplerA8, kRounded>(dest, source, mask, setup, alpha);
            break;
        case Pexl_PixelType::A5_2:
            TFamily::template Masked<TSampler, Pexl_SamplerA5_2, kRounded>(dest, source, mask, setup, alpha);
            break;
        default:
            break;
        }
    }

    template <class TSampler, class TPixel>
    static void ColoredBy(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, TPixel color,
        uint8_t alpha)
    {
        Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
            Walk::template Draw<typename TSampler::Rules>(
                dest, source, setup, typename TFamily::template ColoredOp<TSampler, kOpaque>{color, alpha});
        });
    }
};
