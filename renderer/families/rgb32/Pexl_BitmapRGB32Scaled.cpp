/*
 * Scales a source bitmap into this 32-bit bitmap in four ways: plain or colour-keyed, through a
 * mask, as one colour, and as two colours. Each entry point rejects a null source, has the shared
 * set-up fill one Pexl_StretchSetup, and then switches on the source's pixel type. The chosen case
 * instantiates a helper that settles global alpha 255 or below once and gives the walk a matching
 * pixel operation. The plain and masked entry points send run-length sources to a separate zoom
 * before any set-up. A pixel type without a case leaves the destination as it was.
 */
#include "families/rgb32/Pexl_BitmapRGB32.h"

#include "blit/Pexl_BlitOperations.h"
#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "blit/Pexl_RunLengthZoom.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"

// The scaled blits of the RGB32 family: one set-up (Pexl_PrepareStretchBlit), one walk (Pexl_StretchWalk)
// and per source format the pixel operations of Pexl_RGB32ScaledOps.h.

namespace {

using RGB32Rules = Pexl_RGB32Rules;
using RGB32StretchWalk = Pexl_StretchWalk<RGB32Rules>;

// The plain or keyed scaled blit of one source format.
template <class TFrom>
void Into32(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t flags, uint8_t alpha,
    uint32_t key)
{
    using Source = typename TFrom::Sampler::Rules;
    // The key flag is known only at run time but is a template argument of the operation, hence
    // the two instantiations below. The unkeyed one still receives the key but never reads it.
    const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
    // Below 255 the formats that mix use the alpha halved to 7 bits: alpha 128 gives weight 64, so
    // a channel of 0 under a source channel of 200 becomes 0 + 200 x 64 / 128 = 100.
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        if (keyed) {
            RGB32StretchWalk::Draw<Source>(dest, source, setup, Pexl_Into32Op<TFrom, kOpaque, true>{alpha, key});
        } else {
            RGB32StretchWalk::Draw<Source>(dest, source, setup, Pexl_Into32Op<TFrom, kOpaque, false>{alpha, key});
        }
    });
}

// TSource supplies the colour, TMask the coverage and TPaint the arithmetic joining them. Nothing
// here compares the samplers with the bitmaps' real pixel types, so the caller must have matched
// them first; a sampler of another pixel width would misread the rows.
template <class TSource, class TMask, class TPaint>
void Masked(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask, const Pexl_StretchSetup& setup,
    uint8_t alpha)
{
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        RGB32StretchWalk::DrawMasked<typename TSource::Rules, typename TMask::Rules>(
            dest, source, mask, setup, Pexl_Masked32Op<TSource, TMask, TPaint, kOpaque>{alpha});
    });
}

// A 32-bit source through a mask of type ARGB32, A8 or A5_2; other masks draw nothing.
template <class TSource, class TPaint>
void MaskedBy32BitRow(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
    const Pexl_StretchSetup& setup, uint8_t alpha)
{
    switch (mask.GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        Masked<TSource, Pexl_SamplerARGB32, TPaint>(dest, source, mask, setup, alpha);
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

// Only the source's coverage is used; the colour written comes from the argument. The operation
// takes color before alpha, and as both end up in uint32_t fields, swapped values would still
// compile.
template <class TSource, class TPaint>
void Colored(
    Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup, uint32_t color, uint8_t alpha)
{
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        RGB32StretchWalk::Draw<typename TSource::Rules>(
            dest, source, setup, Pexl_Colored32Op<TSource, TPaint, kOpaque>{color, alpha});
    });
}

} // namespace

void Pexl_BitmapRGB32::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha,
    uint32_t key)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    // This test comes before the set-up because the zoom takes the unprepared rectangles and does
    // its own placement. Neither flags nor key is passed on, so a colour key has no effect on a
    // run-length source.
    if (Pexl_IsRunLengthType(type)) {
        Pexl_ZoomRunLength<RGB32Rules, RGB32Rules, Pexl_RunLengthWeight::Opaque>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    Pexl_StretchSetup setup;
    // The null argument stands for "no mask". A false result means there is nothing to draw, and
    // setup must not be used then.
    if (!Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    // The cases differ in the top byte they leave. At alpha 255 a nearest ARGB32 pixel 0x80102030
    // is stored as 0x00102030 and an RGB32 word is stored whole, while RGB565 and ARGB4444 pixels
    // are stored with top byte 0xFF.
    switch (type) {
    case Pexl_PixelType::RGB32:
        Into32<Pexl_Into32FromRGB32>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::ARGB32:
        Into32<Pexl_Into32FromARGB32>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A8:
        Into32<Pexl_Into32FromGrey<Pexl_SamplerA8>>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A5_2:
        Into32<Pexl_Into32FromGrey<Pexl_SamplerA5_2>>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB565:
        Into32<Pexl_Into32FromRGB565>(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::ARGB4444:
        Into32<Pexl_Into32FromARGB4444>(*this, *source, setup, flags, alpha, key);
        break;
    default:
        // RGB555 and A1 sources have no scaled loop here.
        break;
    }
}

void Pexl_BitmapRGB32::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    if (Pexl_IsRunLengthType(type)) {
        // The image's colour table carries its alpha; the mask is not read.
        Pexl_ZoomRunLength<RGB32Rules, RGB32Rules, Pexl_RunLengthWeight::Direct>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    // Sources with an alpha of their own stand in for a missing mask; the others draw nothing without one.
    const Pexl_Bitmap* plane = Pexl_MaskOrOwnAlpha(*source, mask);
    Pexl_StretchSetup setup;
    // The null test has to come first: the set-up accepts a null mask as "no mask", as StretchBlit
    // shows, and *plane is dereferenced further down.
    if (plane == nullptr ||
        !Pexl_PrepareScaledBlit(*this, source, plane, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    const uint32_t planeType = plane->GetPixelType();
    switch (type) {
    case Pexl_PixelType::RGB32:
        // Below 255 this painter and the plain one used for the other sources round differently.
        // Coverage 255 at alpha 128 gives 128 >> 1 = 64 by the product rule, but (255 x 128) >> 9
        // = 63 by the truncated one, so exchanging them changes pixels.
        MaskedBy32BitRow<Pexl_SamplerRGB32, Pexl_PaintProduct>(*this, *source, *plane, setup, alpha);
        break;
    case Pexl_PixelType::ARGB32:
        MaskedBy32BitRow<Pexl_SamplerARGB32, Pexl_PaintPlain>(*this, *source, *plane, setup, alpha);
        break;
    case Pexl_PixelType::A8:
        // The mask's bytes are its alpha, whatever its type.
        if (Pexl_HoldsBytePixels(*plane)) {
            Masked<Pexl_SamplerA8, Pexl_SamplerA8, Pexl_PaintPlain>(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::A5_2:
        // An A5_2 mask is read as A8 here, its whole byte being the coverage, whereas
        // MaskedBy32BitRow reads such a mask through the A5_2 sampler.
        if (Pexl_HoldsBytePixels(*plane)) {
            Masked<Pexl_SamplerA5_2, Pexl_SamplerA8, Pexl_PaintPlain>(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::RGB565:
        // Only a true A8 mask is accepted; an A5_2 mask, which the two byte sources above can use,
        // draws nothing with RGB565.
        if (planeType == Pexl_PixelType::A8) {
            Masked<Pexl_SamplerRGB565, Pexl_SamplerA8, Pexl_PaintPlain>(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::ARGB4444:
        // The mask's type selects its sampler: ARGB4444 words give their alpha, byte pixels their
        // value. Any other mask draws nothing.
        if (planeType == Pexl_PixelType::ARGB4444) {
            Masked<Pexl_SamplerARGB4444, Pexl_SamplerARGB4444, Pexl_PaintPlain>(*this, *source, *plane, setup, alpha);
        } else if (Pexl_HoldsBytePixels(*plane)) {
            Masked<Pexl_SamplerARGB4444, Pexl_SamplerA8, Pexl_PaintPlain>(*this, *source, *plane, setup, alpha);
        }
        break;
    default:
        break;
    }
}

void Pexl_BitmapRGB32::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchSetup setup;
    // The null test must stay ahead of the set-up and of the type query below. There is no
    // run-length branch in this method.
    if (source == nullptr ||
        !Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        // At alpha 255 a coverage of 200 becomes weight 100, so a channel of 0 under a colour
        // channel of 255 becomes 255 x 100 / 128 = 199.
        Colored<Pexl_SamplerARGB32, Pexl_PaintProduct>(*this, *source, setup, color, alpha);
        break;
    case Pexl_PixelType::A8:
        Colored<Pexl_SamplerA8, Pexl_PaintProduct>(*this, *source, setup, color, alpha);
        break;
    case Pexl_PixelType::A5_2:
        Colored<Pexl_SamplerA5_2, Pexl_PaintProduct>(*this, *source, setup, color, alpha);
        break;
    case Pexl_PixelType::ARGB4444:
        // This painter accumulates over the destination's alpha byte, while the three cases above
        // leave the top byte 0.
        Colored<Pexl_SamplerARGB4444, Pexl_PaintOverColorAlpha>(*this, *source, setup, color, alpha);
        break;
    default:
        break;
    }
}

void Pexl_BitmapRGB32::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    // The source's bytes are read as A5_2 whatever its type.
    Pexl_StretchSetup setup;
    // The byte test is a precondition of the walk below, which steps through the source one byte
    // per pixel.
    if (source == nullptr || !Pexl_HoldsBytePixels(*source) ||
        !Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
        // The full weight is 127 of 128, so at alpha 255 a tag 11 pixel whose colour 2 channel is
        // 255 turns a destination channel of 0 into 253.
        RGB32StretchWalk::Draw<Pexl_A5_2Rules>(
            *this, *source, setup, Pexl_TwoColor32Op<kOpaque>{color1, color2, alpha});
    });
}
