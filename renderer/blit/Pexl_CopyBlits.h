#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"

#include <cstdint>

// The plain and keyed unscaled blit of a family with an alpha channel that draws in 32-bit form (ARGB32,
// and ARGB4444 on widened pixels), dispatched by the source's type over the family's blit rules TRules:
// a source of the family's own type is read by TOwnSource and copied as rows at global alpha 255 without
// flags; an RGB32 source is copied by TFromRGB32Rules, an ARGB32 one by TRules (both read as words, keyed
// by their low 24 bits); a run-length image is drawn by TRunLengthRules at 255 (the key is not used);
// RGB555 and A1 sources have no loop here. Include from renderer sources only.
template <class TRules, class TOwnSource, class TFromRGB32Rules, class TRunLengthRules>
class Pexl_CopyBlits {
public:
    // The rectangle is prepared (clipped) already and the flags hold no Preclipped bit.
    static void Draw(Pexl_Bitmap& dest, Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t flags,
        uint8_t alpha, uint32_t key)
    {
        const uint32_t type = source.GetPixelType();
        if (type == TRules::kPixelType) {
            if (alpha == 255 && flags == 0) {
                Pexl_BlitWalk<TRules, TOwnSource>::CopyRows(dest, source, rect);
            } else {
                Pexl_CopyKernel<TRules, TOwnSource>::Run(dest, source, rect, flags, alpha, key);
            }
            return;
        }
        switch (type) {
        case Pexl_PixelType::RGB32:
            Pexl_CopyKernel<TFromRGB32Rules, WordSource>::Run(dest, source, rect, flags, alpha, key);
            break;
        case Pexl_PixelType::ARGB32:
            Pexl_CopyKernel<TRules, WordSource>::Run(dest, source, rect, flags, alpha, key);
            break;
        case Pexl_PixelType::RGB32RLE8:
        case Pexl_PixelType::RGB32RLE16:
            // At 255 a translucent entry is laid over by the colour-alpha blend.
            if (alpha == 255) {
                Pexl_RunLengthBlit<TRunLengthRules, Pexl_RunLengthWeight::Opaque>::Draw(dest, source, rect, alpha);
            } else {
                Pexl_RunLengthBlit<TRules, Pexl_RunLengthWeight::Opaque>::Draw(dest, source, rect, alpha);
            }
            break;
        case Pexl_PixelType::A8:
            Pexl_CopyKernel<TRules, Pexl_A8Rules>::Run(dest, source, rect, flags, alpha, key);
            break;
        case Pexl_PixelType::A5_2:
            Pexl_CopyKernel<TRules, Pexl_A5_2Rules>::Run(dest, source, rect, flags, alpha, key);
            break;
        case Pexl_PixelType::RGB565:
            Pexl_CopyKernel<TRules, Pexl_RGB565Rules>::Run(dest, source, rect, flags, alpha, key);
            break;
        default:
            break;
        }
    }

private:
    using WordSource = Pexl_RGB32Rules;
};
