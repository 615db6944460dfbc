#include "families/a8/Pexl_BitmapA8.h"

#include "blit/Pexl_BlitOperations.h"
#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "blit/Pexl_ColoredKernel.h"
#include "blit/Pexl_CopyCases.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_MaskedKernel.h"
#include "blit/Pexl_ScaledColoredKernel.h"
#include "blit/Pexl_ScaledMaskedKernel.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceCases.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchFilters.h"
#include "blit/Pexl_StretchKernel.h"
#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_PixelType.h"
#include "families/a8/Pexl_OpaqueSamplerRGB565.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_RowFiller.h"

static_assert(Pexl_FillRules<Pexl_A8Rules>);

namespace {

using A8Rules = Pexl_A8Rules;

// A keyed filtered sample is blended even at global alpha 255.
template <class TSource, class TFilter>
using StretchIntoA8 = Pexl_StretchKernel<A8Rules, TSource, TFilter, true>;

// The sources of StretchBlit.
using A8StretchSources = Pexl_SourceCases<
    Pexl_SourceCase<StretchIntoA8<Pexl_RGB32Rules, Pexl_FilterRGB32>, Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<StretchIntoA8<Pexl_A8Rules, Pexl_FilterBytes>, Pexl_PixelType::A8>,
    Pexl_SourceCase<StretchIntoA8<Pexl_RGB565Rules, Pexl_FilterRGB565>, Pexl_PixelType::RGB565>>;

// Below global alpha 255 an A8 source takes the alpha in by the rounded product, the others by the
// truncated one.
template <class TSampler, class TMaskSampler, bool kRounded = false>
using MaskedIntoA8 = Pexl_ScaledMaskedKernel<A8Rules, TSampler, TMaskSampler, kRounded>;

// RGB565 sources through BlitMasked: the mask is not read. At alpha 255 the grey-snapped colour's level
// is stored; above 1 the plain level is blended in by (alpha x 255) >> 8; alpha 0 and 1 draw nothing.
void BlitMaskedRGB565(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint8_t alpha)
{
    using Walk = Pexl_BlitWalk<A8Rules, Pexl_RGB565Rules>;
    if (alpha == 255) {
        Walk::Map(dest, source, rect, [](uint8_t, uint16_t pixel) {
            return static_cast<uint8_t>(A8Rules::Luminance(Pexl_RGB565Rules::SnapGrey(Pexl_RGB565Rules::Widen(pixel))));
        });
        return;
    }
    if (alpha <= 1) {
        return;
    }
    const uint32_t weight = (static_cast<uint32_t>(alpha) * 255) >> 8;
    Walk::Map(dest, source, rect, [weight](uint8_t pixel, uint16_t value) {
        return A8Rules::Blend(pixel, A8Rules::Luminance(Pexl_RGB565Rules::Widen(value)), weight);
    });
}

// The sources of Blit. An A8 byte is compared with the key's low byte.
using A8CopySources = Pexl_SourceCases<
    Pexl_SourceCase<Pexl_CopyKernel<A8Rules, Pexl_RGB32Rules>, Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<Pexl_OwnFormatCopy<A8Rules, 0xFF>, Pexl_PixelType::A8>,
    Pexl_SourceCase<Pexl_CopyKernel<A8Rules, Pexl_RGB565Rules>, Pexl_PixelType::RGB565>>;

} // namespace

Pexl_BitmapA8::Pexl_BitmapA8(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA8::~Pexl_BitmapA8() = default;

void Pexl_BitmapA8::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitBySource<A8CopySources>(*this, source, width, height, sourceX, sourceY, destX, destY, flags, alpha, key);
}

void Pexl_BitmapA8::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
    uint8_t alpha, uint32_t key)
{
    Pexl_StretchBlitBySource<A8StretchSources>(*this, source, sourceWidth, sourceHeight, sourceX, sourceY,
        destWidth, destHeight, destX, destY, flags, alpha, key);
}

void Pexl_BitmapA8::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    // A missing mask is the source itself, for every source type.
    const Pexl_Bitmap* plane = mask != nullptr ? mask : source;
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareScaledBlit(*this, source, plane, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    // RGB32 and ARGB32 sources read their mask as 32-bit words, A8 sources as bytes; other masks are refused.
    const bool wordPlane = Pexl_PixelType::BytesPerPixel(plane->GetPixelType()) == 4;
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32:
        if (wordPlane) {
            MaskedIntoA8<Pexl_SamplerRGB32, Pexl_SamplerARGB32>::Run(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::ARGB32:
        if (wordPlane) {
            MaskedIntoA8<Pexl_SamplerARGB32, Pexl_SamplerARGB32>::Run(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        if (Pexl_HoldsBytePixels(*plane)) {
            MaskedIntoA8<Pexl_SamplerA8, Pexl_SamplerA8, true>::Run(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::RGB565:
        // The mask takes part in the size test only.
        MaskedIntoA8<Pexl_OpaqueSamplerRGB565, Pexl_OpaqueSamplerRGB565>::Run(*this, *source, *source, setup, alpha);
        break;
    default:
        break;
    }
}

void Pexl_BitmapA8::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    // The bytes are read as coverage whatever the source's type, so its rows must hold whole bytes.
    Pexl_StretchSetup setup;
    if (source == nullptr || !Pexl_HoldsBytePixels(*source) ||
        !Pexl_PrepareScaledBlit(*this, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    Pexl_ScaledColoredKernel<A8Rules, Pexl_SamplerA8>::Run(*this, *source, setup, A8Rules::FromNative(color), alpha);
}

void Pexl_BitmapA8::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    // The bytes are read as ramp codes whatever the source's type.
    Pexl_StretchBlitTwoColor<A8Rules, Pexl_FilterBytes>(*this, source, sourceWidth, sourceHeight, sourceX, sourceY,
        destWidth, destHeight, destX, destY, color1, color2, flags, alpha);
}

void Pexl_BitmapA8::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    if (type == Pexl_PixelType::RGB565) {
        BlitMaskedRGB565(*this, *source, rect, alpha);
        return;
    }
    // The mask is read at the source's coordinates, so it must hold the whole rectangle.
    const Pexl_Bitmap* plane = mask != nullptr ? mask : source;
    if (!rect.FitsInside(*plane)) {
        return;
    }
    switch (type) {
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        // The mask is read as 32-bit words and weighs by their alpha byte.
        if (Pexl_PixelType::BytesPerPixel(plane->GetPixelType()) == 4) {
            Pexl_MaskedKernel<A8Rules, Pexl_RGB32Rules, Pexl_ARGB32Rules>::Copy(*this, *source, *plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        if (Pexl_HoldsBytePixels(*plane)) {
            Pexl_MaskedKernel<A8Rules, A8Rules, A8Rules>::Blend(*this, *source, *plane, rect, alpha);
        }
        break;
    default:
        break;
    }
}

void Pexl_BitmapA8::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    // The bytes are read as coverage whatever the source's type, so its rows must hold whole bytes.
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags) || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    Pexl_ColoredKernel<A8Rules, A8Rules>::Run(*this, *source, rect, color, alpha);
}

void Pexl_BitmapA8::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    // The bytes are read as ramp codes whatever the source's type, so its rows must hold whole bytes.
    Pexl_BlitTwoColor<A8Rules>(
        *this, source, width, height, sourceX, sourceY, destX, destY, color1, color2, flags, alpha);
}

void Pexl_BitmapA8::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    if (m_pixels != nullptr) {
        Pexl_CircleFiller<A8Rules>::Fill(*this, centreX, centreY, radius, color, flags);
    }
}

void Pexl_BitmapA8::Clear(uint32_t color)
{
    Pexl_RowFiller<A8Rules>::Clear(*this, color);
}

void Pexl_BitmapA8::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags)
{
    Pexl_RowFiller<A8Rules>::FillRect(*this, width, height, x, y, color, flags);
}

uint32_t Pexl_BitmapA8::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return A8Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapA8::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    red = green = blue = static_cast<uint8_t>(color);
    return true;
}

int32_t Pexl_BitmapA8::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<A8Rules>::Draw(*this, character, x, y, color);
}
