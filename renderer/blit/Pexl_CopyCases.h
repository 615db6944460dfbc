#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "core/Pexl_Bitmap.h"

#include <cstdint>

// The entries of an unscaled blit's dispatch (Pexl_SourceCases) besides a plain Pexl_CopyKernel; each is
// run as Run(dest, source, rect, flags, alpha, key), the flags holding no Preclipped bit. Include from
// renderer sources only.

// A source of the destination's own format: copied as rows at global alpha 255 without flags, otherwise
// by the family's own kernel with the key cut to the bits of a pixel (kKeyMask).
template <class TRules, uint32_t kKeyMask>
struct Pexl_OwnFormatCopy {
    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t flags,
        uint8_t alpha, uint32_t key)
    {
        if (alpha == 255 && flags == 0) {
            Pexl_BlitWalk<TRules, TRules>::CopyRows(dest, source, rect);
        } else {
            Pexl_CopyKernel<TRules, TRules>::Run(dest, source, rect, flags, alpha, key & kKeyMask);
        }
    }
};

// A source whose key is its empty value: keyed, it leaves the destination wherever its coverage is 0,
// whatever key is given.
template <class TDest, class TSource>
struct Pexl_EmptyKeyedCopy {
    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t flags,
        uint8_t alpha, uint32_t)
    {
        Pexl_CopyKernel<TDest, TSource>::Run(dest, source, rect, flags, alpha, 0);
    }
};

// A run-length image, weighed by its colour table's alpha as TOpaque says at global alpha 255; it is never
// keyed.
template <class TDest, class TOpaque>
struct Pexl_RunLengthCopy {
    static void Run(Pexl_Bitmap& dest, Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t, uint8_t alpha,
        uint32_t)
    {
        Pexl_RunLengthBlit<TDest, TOpaque>::Draw(dest, source, rect, alpha);
    }
};
