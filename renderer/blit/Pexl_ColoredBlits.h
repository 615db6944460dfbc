#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_ColoredKernel.h"
#include "blit/Pexl_ScaledColoredKernel.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/argb4444/Pexl_ARGB4444Rules.h"

#include <cstdint>

// The one-colour blits of a family whose colour sources are chosen alike: ARGB32 by its alpha byte, A8 by
// its byte, A5_2 by its coverage and, with kWithARGB4444, ARGB4444 by its alpha nibble; any other source
// draws nothing. The unscaled form takes a 0xAARRGGBB colour, the scaled one a destination pixel value; the
// unscaled form draws an ARGB4444 source by the destination rules TARGB4444Dest (by default TDest).
// Include from renderer sources only.
template <class TDest, bool kWithARGB4444, class TARGB4444Dest = TDest>
struct Pexl_ColoredBlits {
    static void Unscaled(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t color,
        uint8_t alpha)
    {
        switch (source.GetPixelType()) {
        case Pexl_PixelType::ARGB32:
            Pexl_ColoredKernel<TDest, Pexl_ARGB32Rules>::Run(dest, source, rect, color, alpha);
            break;
        case Pexl_PixelType::A8:
            Pexl_ColoredKernel<TDest, Pexl_A8Rules>::Run(dest, source, rect, color, alpha);
            break;
        case Pexl_PixelType::A5_2:
            Pexl_ColoredKernel<TDest, Pexl_A5_2Rules>::Run(dest, source, rect, color, alpha);
            break;
        case Pexl_PixelType::ARGB4444:
            if constexpr (kWithARGB4444) {
                Pexl_ColoredKernel<TARGB4444Dest, Pexl_ARGB4444Rules>::Run(dest, source, rect, color, alpha);
            }
            break;
        default:
            break;
        }
    }

    static void Scaled(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_StretchSetup& setup,
        typename TDest::Pixel color, uint8_t alpha)
    {
        switch (source.GetPixelType()) {
        case Pexl_PixelType::ARGB32:
            Pexl_ScaledColoredKernel<TDest, Pexl_SamplerARGB32>::Run(dest, source, setup, color, alpha);
            break;
        case Pexl_PixelType::A8:
            Pexl_ScaledColoredKernel<TDest, Pexl_SamplerA8>::Run(dest, source, setup, color, alpha);
            break;
        case Pexl_PixelType::A5_2:
            Pexl_ScaledColoredKernel<TDest, Pexl_SamplerA5_2>::Run(dest, source, setup, color, alpha);
            break;
        case Pexl_PixelType::ARGB4444:
            if constexpr (kWithARGB4444) {
                Pexl_ScaledColoredKernel<TDest, Pexl_SamplerARGB4444>::Run(dest, source, setup, color, alpha);
            }
            break;
        default:
            break;
        }
    }
};
