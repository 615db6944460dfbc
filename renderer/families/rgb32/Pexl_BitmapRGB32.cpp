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

static_assert(Pexl_FillRules<Pexl_RGB32Rules>);

namespace {

using Rules = Pexl_RGB32Rules;

// The sources of Blit; RGB555 and A1 sources have no loop here.
using CopySources = Pexl_SourceCases<
    Pexl_SourceCase<Pexl_OwnFormatCopy<Rules, 0xFFFFFFFF>, Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<Pexl_RunLengthCopy<Rules, Pexl_RunLengthWeight::Opaque>, Pexl_PixelType::RGB32RLE8,
        Pexl_PixelType::RGB32RLE16>,
    Pexl_SourceCase<Pexl_CopyKernel<Rules, Pexl_A8Rules>, Pexl_PixelType::A8>,
    Pexl_SourceCase<Pexl_CopyKernel<Rules, Pexl_RGB565Rules>, Pexl_PixelType::RGB565>,
    Pexl_SourceCase<Pexl_CopyKernel<Rules, Pexl_A5_2Rules>, Pexl_PixelType::A5_2>,
    Pexl_SourceCase<Pexl_CopyKernel<Rules, Pexl_ARGB4444Rules>, Pexl_PixelType::ARGB4444>>;

// BlitMasked through its plane, the rectangle prepared.
void MaskedByPlane(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& plane, const Pexl_BlitRect& rect,
    uint8_t alpha)
{
    const uint32_t planeType = plane.GetPixelType();
    switch (source.GetPixelType()) {
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        if (planeType == Pexl_PixelType::ARGB32) {
            Pexl_MaskedKernel<Rules, Rules, Pexl_ARGB32Rules>::Blend(dest, source, plane, rect, alpha);
        } else if (planeType == Pexl_PixelType::A8) {
            Pexl_MaskedKernel<Rules, Rules, Pexl_A8Rules>::Blend(dest, source, plane, rect, alpha);
        } else if (planeType == Pexl_PixelType::A5_2) {
            Pexl_MaskedKernel<Rules, Rules, Pexl_A5_2Rules>::Blend(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        // The mask's bytes are its coverage, whatever its type.
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<Rules, Pexl_A8Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::A5_2:
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<Rules, Pexl_A5_2Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::RGB565:
        if (planeType == Pexl_PixelType::A8) {
            Pexl_MaskedKernel<Rules, Pexl_RGB565Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::ARGB4444:
        // The coverage is the mask's alpha nibble, which only an ARGB4444 mask has.
        if (planeType == Pexl_PixelType::ARGB4444) {
            Pexl_MaskedKernel<Rules, Pexl_ARGB4444Rules, Pexl_ARGB4444Rules>::Copy(
                dest, source, plane, rect, alpha);
        }
        break;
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
    Pexl_BlitBySource<CopySources>(*this, source, width, height, sourceX, sourceY, destX, destY, flags, alpha, key);
}

void Pexl_BitmapRGB32::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitMaskedByPlane<Rules>(
        *this, source, mask, width, height, sourceX, sourceY, destX, destY, flags, alpha, MaskedByPlane);
}

void Pexl_BitmapRGB32::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    // An ARGB4444 source's coverage accumulates over the pixel's own top byte.
    Pexl_BlitColored<Rules, true, Pexl_RGB32OverOwnAlphaRules>(
        *this, source, width, height, sourceX, sourceY, destX, destY, color, flags, alpha);
}

void Pexl_BitmapRGB32::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitTwoColor<Rules>(*this, source, width, height, sourceX, sourceY, destX, destY, color1, color2, flags,
        alpha);
}

void Pexl_BitmapRGB32::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    Pexl_CircleFiller<Rules>::Fill(*this, centreX, centreY, radius, color, flags);
}

void Pexl_BitmapRGB32::Clear(uint32_t color)
{
    Pexl_RowFiller<Rules>::Clear(*this, color);
}

void Pexl_BitmapRGB32::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
    uint32_t flags)
{
    Pexl_RowFiller<Rules>::FillRect(*this, width, height, x, y, color, flags);
}

uint32_t Pexl_BitmapRGB32::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return Rules::FromRGB(red, green, blue);
}

uint32_t Pexl_BitmapRGB32::ColorFromARGB(uint8_t, uint8_t red, uint8_t green, uint8_t blue) const
{
    return Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapRGB32::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    Rules::ToRGB(color, red, green, blue);
    return true;
}

bool Pexl_BitmapRGB32::HasAlpha() const
{
    return false;
}

int32_t Pexl_BitmapRGB32::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<Rules>::Draw(*this, character, x, y, color);
}
