/*
 * Implements the unscaled blits, fills, circles, glyphs and colour conversions of the RGB32
 * bitmap, nearly all by instantiating shared templates with Pexl_RGB32Rules. Copies and masked
 * blits first choose a kernel by the source's pixel type, and masked ones then by the type of the
 * plane that supplies the coverage. A pairing without a case draws nothing and reports no error.
 * Adding a source format therefore means adding a case to the copy list and, separately, to the
 * masked switch.
 */
#include "families/rgb32/Pexl_BitmapRGB32.h"

#include "blit/Pexl_BlitOperations.h"
#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_CopyCases.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_MaskedKernel.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceCases.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_RowFiller.h"

// Checks the rules at compile time, so a missing member is reported here and not deep inside a
// fill template.
static_assert(Pexl_FillRules<Pexl_RGB32Rules>);

namespace {

using RGB32Rules = Pexl_RGB32Rules;

// The sources of Blit; RGB555 and A1 sources have no loop here.
using RGB32CopySources = Pexl_SourceCases<
    Pexl_SourceCase<Pexl_OwnFormatCopy<RGB32Rules, 0xFFFFFFFF>, Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<Pexl_RunLengthCopy<RGB32Rules, Pexl_RunLengthWeight::Opaque>, Pexl_PixelType::RGB32RLE8,
        Pexl_PixelType::RGB32RLE16>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB32Rules, Pexl_A8Rules>, Pexl_PixelType::A8>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB32Rules, Pexl_RGB565Rules>, Pexl_PixelType::RGB565>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB32Rules, Pexl_A5_2Rules>, Pexl_PixelType::A5_2>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB32Rules, Pexl_ARGB4444Rules>, Pexl_PixelType::ARGB4444>>;

// BlitMasked through its plane, the rectangle prepared.
void RGB32MaskedByPlane(
    Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& plane, const Pexl_BlitRect& rect, uint8_t alpha)
{
    // The plane's type is read once, but it only matters together with the source's type: each
    // source case below accepts its own set of planes.
    const uint32_t planeType = plane.GetPixelType();
    switch (source.GetPixelType()) {
    // Both 32-bit formats are read through the RGB32 rules, so an ARGB32 source's alpha counts
    // only when that bitmap is also the plane. These pairs use the kernel's Blend, while the other
    // sources use Copy.
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        // An ARGB32 plane gives its coverage through the ARGB32 rules. An RGB32 plane matches none
        // of these branches and draws nothing.
        if (planeType == Pexl_PixelType::ARGB32) {
            Pexl_MaskedKernel<RGB32Rules, RGB32Rules, Pexl_ARGB32Rules>::Blend(dest, source, plane, rect, alpha);
        } else if (planeType == Pexl_PixelType::A8) {
            Pexl_MaskedKernel<RGB32Rules, RGB32Rules, Pexl_A8Rules>::Blend(dest, source, plane, rect, alpha);
        } else if (planeType == Pexl_PixelType::A5_2) {
            Pexl_MaskedKernel<RGB32Rules, RGB32Rules, Pexl_A5_2Rules>::Blend(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        // The mask's bytes are its coverage, whatever its type.
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<RGB32Rules, Pexl_A8Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    // Source and plane are decoded differently here: the source bytes by the A5_2 rules, the plane
    // bytes as plain A8 coverage, even when the plane is itself A5_2. A 32-bit source with an A5_2
    // plane, by contrast, reads that plane by the A5_2 rules.
    case Pexl_PixelType::A5_2:
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<RGB32Rules, Pexl_A5_2Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    // Only an A8 plane is accepted; an A5_2 one is ignored, unlike for the grey and 32-bit
    // sources.
    case Pexl_PixelType::RGB565:
        if (planeType == Pexl_PixelType::A8) {
            Pexl_MaskedKernel<RGB32Rules, Pexl_RGB565Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::ARGB4444:
        // The coverage is the mask's alpha nibble, which only an ARGB4444 mask has.
        if (planeType == Pexl_PixelType::ARGB4444) {
            Pexl_MaskedKernel<RGB32Rules, Pexl_ARGB4444Rules, Pexl_ARGB4444Rules>::Copy(
                dest, source, plane, rect, alpha);
        }
        break;
    // Source types without a case, run-length images among them, leave the destination untouched.
    default:
        break;
    }
}

} // namespace

Pexl_BitmapRGB32::Pexl_BitmapRGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapRGB32::~Pexl_BitmapRGB32() = default;

void Pexl_BitmapRGB32::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    // RGB32CopySources is the list of accepted source types; the source's pixel type selects the
    // kernel from it, and this method adds no handling of its own.
    Pexl_BlitBySource<RGB32CopySources>(
        *this, source, width, height, sourceX, sourceY, destX, destY, flags, alpha, key);
}

void Pexl_BitmapRGB32::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    // RGB32MaskedByPlane is passed as the last step. It takes the plane by reference and a
    // rectangle already prepared, so it must not be called directly with a null mask or an
    // unclipped rectangle.
    Pexl_BlitMaskedByPlane<RGB32Rules>(
        *this, source, mask, width, height, sourceX, sourceY, destX, destY, flags, alpha, RGB32MaskedByPlane);
}

void Pexl_BitmapRGB32::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    // An ARGB4444 source's coverage accumulates over the pixel's own top byte.
    Pexl_BlitColored<RGB32Rules, true, Pexl_RGB32OverOwnAlphaRules>(
        *this, source, width, height, sourceX, sourceY, destX, destY, color, flags, alpha);
}

void Pexl_BitmapRGB32::BlitGlyphs(
    const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitGlyphRun<RGB32Rules>(*this, glyphs, count, color, flags, alpha);
}

void Pexl_BitmapRGB32::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitTwoColor<RGB32Rules>(*this, source, width, height, sourceX, sourceY, destX, destY, color1, color2, flags,
        alpha);
}

void Pexl_BitmapRGB32::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    Pexl_CircleFiller<RGB32Rules>::Fill(*this, centreX, centreY, radius, color, flags);
}

void Pexl_BitmapRGB32::Clear(uint32_t color)
{
    Pexl_RowFiller<RGB32Rules>::Clear(*this, color);
}

void Pexl_BitmapRGB32::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
    uint32_t flags)
{
    Pexl_RowFiller<RGB32Rules>::FillRect(*this, width, height, x, y, color, flags);
}

uint32_t Pexl_BitmapRGB32::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return RGB32Rules::FromRGB(red, green, blue);
}

// The alpha parameter is left unnamed because it is ignored; the result equals ColorFromRGB for
// the same red, green and blue.
uint32_t Pexl_BitmapRGB32::ColorFromARGB(uint8_t, uint8_t red, uint8_t green, uint8_t blue) const
{
    return RGB32Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapRGB32::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    // All three outputs are written for any colour, so the result is true whatever the input.
    RGB32Rules::ToRGB(color, red, green, blue);
    return true;
}

bool Pexl_BitmapRGB32::HasAlpha() const
{
    // The top byte of a pixel is not reported as alpha, even though some blits, such as
    // BlitColored with an ARGB4444 source, do accumulate coverage in it.
    return false;
}

int32_t Pexl_BitmapRGB32::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<RGB32Rules>::Draw(*this, character, x, y, color);
}
