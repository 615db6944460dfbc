/*
 * Draws rotated and scaled sources into an ARGB4444 bitmap. Each of the four public methods
 * bundles its geometry into one braced argument and passes it to Pexl_RotatedARGB, which is given
 * Into4444 as its way of writing pixels. Into4444 turns a 32-bit result into a 16-bit pixel,
 * either by narrowing it alone or by blending it over the pixel already there.
 */
#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "blit/Pexl_RotatedARGB.h"
#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "families/argb4444/Pexl_BlendARGB4444.h"

// The rotated and scaled blits of the ARGB4444 family: the ARGB32 family's kernels, whose 32-bit results
// are narrowed to their high nibbles as they are written. A blended value is narrowed before the blend,
// which widens it again, so a blend sees the colour the pixel can hold.

namespace {

struct Into4444 {
    using Pixel = Pexl_ARGB4444Rules::Pixel;
    using Cursor = Pexl_ARGB4444Rules::Cursor;

    // Keeps the high nibble of each channel: 0x80FF4020 becomes 0x8F42.
    static Pixel Narrow(uint32_t argb) { return Pexl_ARGB4444Rules::Pack(argb); }

    // The colour's own alpha takes no part in this blend, so whatever coverage it should have must
    // already be in weight.
    static Pixel Over(Pixel pixel, uint32_t argb, uint32_t weight)
    {
        // The cast keeps only the low 8 bits, so weight must lie in 0 to 255; 256 would act as 0.
        // The blend writes through the pointer into the by-value parameter, and the caller has to
        // store the returned pixel.
        Pexl_BlendARGB4444(&pixel, Narrow(argb), static_cast<uint8_t>(weight));
        return pixel;
    }

    static Pixel OverColorAlpha(Pixel pixel, uint32_t argb, uint32_t alpha)
    {
        // Here the colour's alpha nibble does count, scaled by alpha, so alpha should be passed
        // without the colour's own alpha multiplied in.
        return Pexl_BlendARGB4444ColorAlpha(pixel, Narrow(argb), static_cast<uint8_t>(alpha));
    }
};

using RotatedARGB4444 = Pexl_RotatedARGB<Into4444>;

} // namespace

void Pexl_BitmapARGB4444::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key)
{
    // The braces fill the geometry by position. Neighbouring values share a type, so two swapped
    // ones would still compile and draw in the wrong place.
    RotatedARGB4444::Blit(*this, source,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha, key);
}

void Pexl_BitmapARGB4444::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedARGB4444::BlitMasked(*this, source, mask,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        alpha);
}

void Pexl_BitmapARGB4444::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedARGB4444::BlitColored(*this, source,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        color, alpha);
}

void Pexl_BitmapARGB4444::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    RotatedARGB4444::BlitTwoColor(*this, source,
        {sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY},
        color1, color2, alpha);
}
