/*
 * Copies, masks, tints and two-colour blits at one-to-one scale onto 32-bit pixels with alpha.
 * Each method packs its geometry into a rectangle and lets Prepare test it against this bitmap and
 * the source; a false result ends the call before a kernel runs. The shared kernels then do the
 * pixel work with this family's blend rules.
 */
#include "families/argb32/Pexl_BitmapARGB32.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_ColoredBlits.h"
#include "blit/Pexl_CopyBlits.h"
#include "blit/Pexl_MaskedBlits.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_TwoColorKernel.h"
#include "core/Pexl_DrawFlags.h"
#include "families/argb32/Pexl_ARGB32BlitRules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"

namespace {

using ARGB32BlitRules = Pexl_ARGB32BlitRules;
// An ARGB32 source is read as words with its alpha; an RGB32 source's top byte is no alpha when copied.
using ARGB32CopyBlits =
    Pexl_CopyBlits<ARGB32BlitRules, Pexl_RGB32Rules, Pexl_ARGB32FromRGB32Rules, Pexl_ARGB32RunLengthRules>;

} // namespace

void Pexl_BitmapARGB32::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    // Must stay after Prepare, which is given the flags with this bit still set; the copy kernels
    // see only the remaining bits.
    flags &= ~Pexl_DrawFlags::Preclipped;
    ARGB32CopyBlits::Draw(*this, *source, rect, flags, alpha, key);
}

void Pexl_BitmapARGB32::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    // The mask stays a pointer because a null mask is a valid call. Prepare is given only the
    // source, so the mask plays no part in that test.
    Pexl_MaskedBlits<ARGB32BlitRules>::Draw(*this, *source, mask, rect, flags, alpha);
}

void Pexl_BitmapARGB32::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    // The flags end at Prepare: the kernel gets the colour and the alpha but no drawing flags.
    Pexl_ColoredBlits<ARGB32BlitRules, false>::Unscaled(*this, *source, rect, color, alpha);
}

void Pexl_BitmapARGB32::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    // The order matters: the source is dereferenced only once Prepare has returned true. The
    // kernel reads bytes whatever the source's type, hence the second test.
    if (!rect.Prepare(*this, source, flags) || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    Pexl_TwoColorKernel<ARGB32BlitRules>::Run(*this, *source, rect, color1, color2, alpha);
}
