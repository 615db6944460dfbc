#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "blit/Pexl_ColoredBlits.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_MaskedBlits.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_TwoColorKernel.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/argb4444/Pexl_ARGB4444BlitRules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"

// The unscaled blits of the ARGB4444 family: the shared kernels over the family's blit rules, which work
// on widened pixels and narrow the results.

namespace {

using BlitRules = Pexl_ARGB4444BlitRules;
// RGB32 and ARGB32 sources are read alike: the word, keyed by its low 24 bits.
using WordSource = Pexl_RGB32Rules;

} // namespace

void Pexl_BitmapARGB4444::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    flags &= ~Pexl_DrawFlags::Preclipped;
    switch (source->GetPixelType()) {
    case Pexl_PixelType::ARGB4444:
        if (alpha == 255 && flags == 0) {
            Pexl_BlitWalk<BlitRules, Pexl_ARGB4444Rules>::CopyRows(*this, *source, rect);
        } else {
            // Keyed by the 12 colour bits, so a key matches the colour whatever the pixel's alpha.
            Pexl_CopyKernel<BlitRules, Pexl_ARGB4444Rules>::Run(*this, *source, rect, flags, alpha, key);
        }
        break;
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        Pexl_CopyKernel<BlitRules, WordSource>::Run(*this, *source, rect, flags, alpha, key);
        break;
    case Pexl_PixelType::A8:
        Pexl_CopyKernel<BlitRules, Pexl_A8Rules>::Run(*this, *source, rect, flags, alpha, key);
        break;
    case Pexl_PixelType::A5_2:
        Pexl_CopyKernel<BlitRules, Pexl_A5_2Rules>::Run(*this, *source, rect, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB565:
        Pexl_CopyKernel<BlitRules, Pexl_RGB565Rules>::Run(*this, *source, rect, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB32RLE8:
    case Pexl_PixelType::RGB32RLE16:
        // The key is not used; at 255 a translucent entry is laid over by the colour-alpha blend.
        if (alpha == 255) {
            Pexl_RunLengthBlit<Pexl_ARGB4444RunLengthRules, Pexl_RunLengthWeight::Opaque>::Draw(
                *this, *source, rect, alpha);
        } else {
            Pexl_RunLengthBlit<BlitRules, Pexl_RunLengthWeight::Opaque>::Draw(*this, *source, rect, alpha);
        }
        break;
    default:
        // RGB555 and A1 sources have no loop here.
        break;
    }
}

void Pexl_BitmapARGB4444::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    Pexl_MaskedBlits<BlitRules>::Draw(*this, *source, mask, rect, flags, alpha);
}

void Pexl_BitmapARGB4444::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    Pexl_ColoredBlits<BlitRules, false>::Unscaled(*this, *source, rect, color, alpha);
}

void Pexl_BitmapARGB4444::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags) || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    Pexl_TwoColorKernel<BlitRules>::Run(*this, *source, rect, color1, color2, alpha);
}
