#include "families/argb32/Pexl_BitmapARGB32.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/argb32/Pexl_ARGB32BlitRules.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"

// The scaled blits of the ARGB32 family: the shared set-up (Pexl_PrepareStretchBlit), walk
// (Pexl_StretchWalk) and 32-bit pixel operations, with the ARGB32 source descriptions and blends of
// Pexl_ARGB32ScaledOps.h.

namespace {

using BlitRules = Pexl_ARGB32BlitRules;
using Walk = Pexl_StretchWalk<BlitRules>;

bool IsRunLength(uint32_t type)
{
    return type == Pexl_PixelType::RGB32RLE8 || type == Pexl_PixelType::RGB32RLE16;
}

// A run-length source is scaled by whole factors, destination size over source size; it is never filtered
// or keyed. Sizes of 0 or below, and factors beyond 16 bits, draw nothing. At global alpha 255 the table
// entries are weighed by TOpaque with the destination rules TOpaqueRules, below it by their alpha times the
// global alpha with the plain blend.
template <class TOpaqueRules, class TOpaque>
void RunLength(Pexl_Bitmap& dest, Pexl_Bitmap& source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint8_t alpha)
{
    if (dest.GetPixels() == nullptr || sourceWidth <= 0 || sourceHeight <= 0 || destWidth <= 0 || destHeight <= 0) {
        return;
    }
    const int32_t hf = destWidth / sourceWidth;
    const int32_t vf = destHeight / sourceHeight;
    if (hf > 0xFFFF || vf > 0xFFFF) {
        return;
    }
    const Pexl_BlitRect rect{sourceWidth, sourceHeight, sourceX, sourceY, destX, destY};
    const auto h = static_cast<uint16_t>(hf);
    const auto v = static_cast<uint16_t>(vf);
    if (alpha == 255) {
        Pexl_RunLengthBlit<TOpaqueRules, TOpaque>::DrawScaled(dest, source, rect, alpha, h, v);
    } else {
        Pexl_RunLengthBlit<BlitRules, TOpaque>::DrawScaled(dest, source, rect, alpha, h, v);
    }
}

// The plain or keyed scaled blit of one source format.
template <class TFrom>
void FromSource(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t flags,
    uint8_t alpha, uint32_t key)
{
    using Source = typename TFrom::Sampler::Rules;
    const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        if (keyed) {
            Walk::Draw<Source>(dest, source, setup, Pexl_Into32Op<TFrom, kOpaque, true>{alpha, key});
        } else {
            Walk::Draw<Source>(dest, source, setup, Pexl_Into32Op<TFrom, kOpaque, false>{alpha, key});
        }
    });
}

template <class TSource, class TMask, class TPaint>
void Masked(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask, const Pexl_StretchSetup& setup,
    uint8_t alpha)
{
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        Walk::DrawMasked<typename TSource::Rules, typename TMask::Rules>(
            dest, source, mask, setup, Pexl_Masked32Op<TSource, TMask, TPaint, kOpaque>{alpha});
    });
}

// A colour source through a plane of type ARGB32 (unless the source is A5_2), A8 or A5_2; other planes
// draw nothing.
template <class TSource, class TPaint>
void MaskedByPlane(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
    const Pexl_StretchSetup& setup, uint8_t alpha, bool planeOfWords)
{
    switch (mask.GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        if (planeOfWords) {
            Masked<TSource, Pexl_SamplerARGB32, TPaint>(dest, source, mask, setup, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        Masked<TSource, Pexl_SamplerA8, TPaint>(dest, source, mask, setup, alpha);
        break;
    case Pexl_PixelType::A5_2:
        Masked<TSource, Pexl_SamplerA5_2, TPaint>(dest, source, mask, setup, alpha);
        break;
    default:
        break;
    }
}

template <class TSource>
void Colored(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t color,
    uint8_t alpha)
{
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        Walk::Draw<typename TSource::Rules>(
            dest, source, setup, Pexl_Colored32Op<TSource, Pexl_PaintOverColorAlpha, kOpaque>{color, alpha});
    });
}

} // namespace

void Pexl_BitmapARGB32::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha,
    uint32_t key)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    if (IsRunLength(type)) {
        RunLength<Pexl_ARGB32RunLengthRules, Pexl_RunLengthWeight::Opaque>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (type) {
    case Pexl_PixelType::RGB32:
        FromSource<Pexl_ARGB32FromRGB32>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::ARGB32:
        FromSource<Pexl_ARGB32FromARGB32>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A8:
        FromSource<Pexl_ARGB32FromGrey<Pexl_SamplerA8>>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A5_2:
        FromSource<Pexl_ARGB32FromGrey<Pexl_SamplerA5_2>>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB565:
        // The RGB32 family's kernel: opaque widened colours, the keyed filter reading three neighbours.
        FromSource<Pexl_Into32FromRGB565>(*this, *source, setup, flags, alpha, key);
        break;
    default:
        // RGB555, A1 and ARGB4444 sources have no scaled loop here.
        break;
    }
}

void Pexl_BitmapARGB32::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    if (IsRunLength(type)) {
        // The image's colour table carries its alpha; the mask is not read.
        RunLength<BlitRules, Pexl_RunLengthWeight::Direct>(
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
        MaskedByPlane<Pexl_SamplerRGB32, Pexl_PaintOverTruncated>(*this, *source, *plane, setup, alpha, true);
        break;
    case Pexl_PixelType::ARGB32:
        MaskedByPlane<Pexl_SamplerARGB32, Pexl_PaintOver>(*this, *source, *plane, setup, alpha, true);
        break;
    case Pexl_PixelType::A8:
        MaskedByPlane<Pexl_SamplerA8, Pexl_PaintOverTruncated>(*this, *source, *plane, setup, alpha, true);
        break;
    case Pexl_PixelType::A5_2:
        MaskedByPlane<Pexl_SamplerA5_2, Pexl_PaintOverTruncated>(*this, *source, *plane, setup, alpha, false);
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB32::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchSetup setup;
    if (source == nullptr ||
        !Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        Colored<Pexl_SamplerARGB32>(*this, *source, setup, color, alpha);
        break;
    case Pexl_PixelType::A8:
        Colored<Pexl_SamplerA8>(*this, *source, setup, color, alpha);
        break;
    case Pexl_PixelType::A5_2:
        Colored<Pexl_SamplerA5_2>(*this, *source, setup, color, alpha);
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB32::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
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
        Walk::Draw<Pexl_A5_2Rules>(*this, *source, setup, Pexl_ARGB32TwoColorOp<kOpaque>{color1, color2, alpha});
    });
}
