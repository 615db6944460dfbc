#pragma once

#include "blit/Pexl_BlitRules.h"

#include <cstdint>

// The blit below global alpha 255 of a family with an alpha channel: the source as a 0xAARRGGBB colour
// with its own alpha (a word's top byte, a grey's level, a widened colour's alpha), made a pixel of the
// family (TRules::FromARGB32) and laid over by the family's colour-alpha blend (TRules::ColorAlphaBlend).
// A family's blit rules derive from this with themselves as TRules; the pixel type is deduced, since the
// rules are not complete where they name this base.
template <class TRules>
struct Pexl_ColorAlphaBlitBlend {
    template <class TPixel>
    static TPixel BlitBlend(TPixel pixel, Pexl_WordSample sample, uint32_t alpha)
    {
        return TRules::ColorAlphaBlend(pixel, TRules::FromARGB32(sample.word), alpha);
    }
    template <class TPixel>
    static TPixel BlitBlend(TPixel pixel, Pexl_GreySample sample, uint32_t alpha)
    {
        return TRules::ColorAlphaBlend(pixel, TRules::FromARGB32(sample.level * 0x01010101u), alpha);
    }
    template <class TPixel>
    static TPixel BlitBlend(TPixel pixel, Pexl_ColorSample sample, uint32_t alpha)
    {
        return TRules::ColorAlphaBlend(pixel, TRules::FromARGB32((sample.alpha << 24) | sample.rgb), alpha);
    }
};
