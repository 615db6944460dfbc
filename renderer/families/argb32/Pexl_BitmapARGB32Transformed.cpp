#include "families/argb32/Pexl_BitmapARGB32.h"

#include "blit/Pexl_RotatedARGB.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"

// The rotated and scaled blits of the ARGB32 family: the kernels that compute in ARGB32 form, writing
// their values as they are. Samples are stored with their own alpha at global alpha 255; coverages and
// alpha planes lay their colour over by the plain blend.

namespace {

using RotatedARGB32 = Pexl_RotatedARGB<Pexl_ARGB32Writes>;

} // namespace

void Pexl_BitmapARGB32::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key)
{
    RotatedARGB32::Blit(*this, source,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, key);
}

void Pexl_BitmapARGB32::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedARGB32::BlitMasked(*this, source, mask,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha);
}

void Pexl_BitmapARGB32::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedARGB32::BlitColored(*this, source,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        color, alpha);
}

void Pexl_BitmapARGB32::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedARGB32::BlitTwoColor(*this, source,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        color1, color2, alpha);
}
