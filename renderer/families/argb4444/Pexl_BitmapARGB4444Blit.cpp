#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_ColoredBlits.h"
#include "blit/Pexl_CopyBlits.h"
#include "blit/Pexl_MaskedBlits.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_TwoColorKernel.h"
#include "core/Pexl_DrawFlags.h"
#include "families/argb4444/Pexl_ARGB4444BlitRules.h"
#include "families/argb4444/Pexl_ARGB4444Rules.h"

// The unscaled blits of the ARGB4444 family: the shared kernels over the family's blit rules, which work
// on widened pixels and narrow the results.

namespace {

using ARGB4444BlitRules = Pexl_ARGB4444BlitRules;
// An ARGB4444 source is keyed by its 12 colour bits, so a key matches the colour whatever the pixel's
// alpha; RGB32 and ARGB32 sources are stored by the same rules.
using ARGB4444CopyBlits =
    Pexl_CopyBlits<ARGB4444BlitRules, Pexl_ARGB4444Rules, ARGB4444BlitRules, Pexl_ARGB4444RunLengthRules>;

} // namespace

void Pexl_BitmapARGB4444::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    flags &= ~Pexl_DrawFlags::Preclipped;
    ARGB4444CopyBlits::Draw(*this, *source, rect, flags, alpha, key);
}

void Pexl_BitmapARGB4444::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    Pexl_MaskedBlits<ARGB4444BlitRules>::Draw(*this, *source, mask, rect, flags, alpha);
}

void Pexl_BitmapARGB4444::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    Pexl_ColoredBlits<ARGB4444BlitRules, false>::Unscaled(*this, *source, rect, color, alpha);
}

void Pexl_BitmapARGB4444::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags) || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    Pexl_TwoColorKernel<ARGB4444BlitRules>::Run(*this, *source, rect, color1, color2, alpha);
}
