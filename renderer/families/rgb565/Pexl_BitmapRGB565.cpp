/*
 * Draws into 16-bit 5-6-5 bitmaps by matching the source's pixel type to a kernel built at compile
 * time for that pair of formats. Plain and stretched blits look the type up in case tables, masked
 * blits switch on it, and fills, circles and glyphs go to shared templates that take the RGB565
 * rules as a parameter. A source type without a case leaves the destination as it was. Masked
 * blits first settle which bitmap supplies the alpha, the plane, and test that its rows hold
 * pixels of the size the kernel will read; the kernel runs after that. Stretched run-length
 * sources branch off before the tables and switches, because they are drawn by whole zoom factors
 * instead of by sampling.
 */
#include "families/rgb565/Pexl_BitmapRGB565.h"

#include "blit/Pexl_BlitOperations.h"
#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_CopyCases.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_MaskedKernel.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_RunLengthZoom.h"
#include "blit/Pexl_ScaledMaskedKernel.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceCases.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchFilters.h"
#include "blit/Pexl_StretchKernel.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "pixel/Pexl_BilinearRGB565.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_RowFiller.h"

#include <cstring>

// Checks the rules against the fill concept at compile time, so a member that is removed or
// changes its signature is reported here instead of deep inside a filler template.
static_assert(Pexl_FillRules<Pexl_RGB565Rules>);

namespace {

using RGB565Rules = Pexl_RGB565Rules;

// The source rules and the filter have to describe the same stored format. A8 and A5_2 share the
// byte filter because both store one byte a pixel, and RGB32 and ARGB32 share a single case.
template <class TSource, class TFilter>
using StretchIntoRGB565 = Pexl_StretchKernel<RGB565Rules, TSource, TFilter, false>;

// The sources of StretchBlit; RGB555 and A1 sources have no loop here.
using RGB565StretchSources = Pexl_SourceCases<
    Pexl_SourceCase<StretchIntoRGB565<Pexl_RGB32Rules, Pexl_FilterRGB32>, Pexl_PixelType::RGB32,
        Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<StretchIntoRGB565<Pexl_A8Rules, Pexl_FilterBytes>, Pexl_PixelType::A8>,
    Pexl_SourceCase<StretchIntoRGB565<RGB565Rules, Pexl_FilterRGB565>, Pexl_PixelType::RGB565>,
    Pexl_SourceCase<StretchIntoRGB565<Pexl_A5_2CoverageRules, Pexl_FilterBytes>, Pexl_PixelType::A5_2>,
    Pexl_SourceCase<StretchIntoRGB565<Pexl_ARGB4444Rules, Pexl_FilterARGB4444>, Pexl_PixelType::ARGB4444>>;

// Below global alpha 255 an RGB565 colour source takes the alpha in by the rounded product, the others by
// the truncated one.
template <class TSampler, class TMaskSampler, bool kRounded = false>
using MaskedIntoRGB565 = Pexl_ScaledMaskedKernel<RGB565Rules, TSampler, TMaskSampler, kRounded>;


// Scaled run-length sources: every source pixel a block of the whole zoom factors (destination size over
// source size, kept to 16 bits); the colour table's alpha weighs each colour by TOpaque at alpha 255.
template <class TOpaque>
void ZoomRunLength(Pexl_Bitmap& dest, Pexl_Bitmap& source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint8_t alpha)
{
    // The source sizes are the divisors below, so zero has to be turned away before the zoom
    // factors are worked out.
    if (sourceWidth == 0 || sourceHeight == 0 || dest.GetPixels() == nullptr) {
        return;
    }
    // Unsigned division drops the remainder: a source 30 wide drawn to 100 gives a factor of 3, so
    // its blocks span 90 columns, not 100. A destination smaller than the source gives 0, and so
    // does a quotient of 65536, since the cast keeps the low 16 bits.
    const auto zoomX = static_cast<uint16_t>(static_cast<uint32_t>(destWidth) / static_cast<uint32_t>(sourceWidth));
    const auto zoomY =
        static_cast<uint16_t>(static_cast<uint32_t>(destHeight) / static_cast<uint32_t>(sourceHeight));
    // The rectangle carries the source size, not the destination size; the drawn extent follows
    // from it and the two zoom factors.
    const Pexl_BlitRect rect{sourceWidth, sourceHeight, sourceX, sourceY, destX, destY};
    Pexl_RunLengthBlit<RGB565Rules, TOpaque>::DrawScaled(dest, source, rect, alpha, zoomX, zoomY);
}

// The sources of Blit; RGB555 and A1 sources have no loop here. The key is compared with an RGB565
// source's whole word.
using RGB565CopySources = Pexl_SourceCases<
    Pexl_SourceCase<Pexl_CopyKernel<RGB565Rules, Pexl_RGB32Rules>, Pexl_PixelType::RGB32, Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<Pexl_RunLengthCopy<RGB565Rules, Pexl_RunLengthWeight::Opaque>, Pexl_PixelType::RGB32RLE8,
        Pexl_PixelType::RGB32RLE16>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB565Rules, Pexl_A8Rules>, Pexl_PixelType::A8>,
    Pexl_SourceCase<Pexl_OwnFormatCopy<RGB565Rules, 0xFFFF>, Pexl_PixelType::RGB565>,
    Pexl_SourceCase<Pexl_EmptyKeyedCopy<RGB565Rules, Pexl_A5_2Rules>, Pexl_PixelType::A5_2>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB565Rules, Pexl_ARGB4444Rules>, Pexl_PixelType::ARGB4444>>;

// BlitMasked through its plane, the rectangle prepared.
void RGB565MaskedByPlane(
    Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& plane, const Pexl_BlitRect& rect, uint8_t alpha)
{
    // Byte masks are read one byte a pixel whatever their type, so their rows must hold whole bytes.
    switch (source.GetPixelType()) {
    // This case enters its kernel through Blend, while the other source types use Copy. As in
    // every case here, a plane whose rows are too short for the mask format means that nothing is
    // drawn.
    case Pexl_PixelType::RGB565:
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<RGB565Rules, RGB565Rules, Pexl_A8Rules>::Blend(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::RGB32:
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<RGB565Rules, Pexl_RGB32Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    // The colours are read by the same rules as RGB32. The mask format is what differs, so the two
    // types need separate cases here although they share one in the copy table.
    case Pexl_PixelType::ARGB32:
        // The mask is read as 32-bit words and weighs by their alpha byte.
        if (Pexl_HoldsPixelsOf(plane, 4)) {
            Pexl_MaskedKernel<RGB565Rules, Pexl_RGB32Rules, Pexl_ARGB32Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    // The A8 rules appear twice with different roles: first they read the source's bytes as
    // pixels, then the plane's bytes as weights.
    case Pexl_PixelType::A8:
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<RGB565Rules, Pexl_A8Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::A5_2:
        if (Pexl_HoldsBytePixels(plane)) {
            Pexl_MaskedKernel<RGB565Rules, Pexl_A5_2Rules, Pexl_A8Rules>::Copy(dest, source, plane, rect, alpha);
        }
        break;
    case Pexl_PixelType::ARGB4444:
        // The mask is read as ARGB4444 words and weighs by their alpha nibble.
        if (Pexl_HoldsPixelsOf(plane, 2)) {
            Pexl_MaskedKernel<RGB565Rules, Pexl_ARGB4444Rules, Pexl_ARGB4444Rules>::Copy(
                dest, source, plane, rect, alpha);
        }
        break;
    default:
        break;
    }
}

} // namespace

Pexl_BitmapRGB565::Pexl_BitmapRGB565(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapRGB565::~Pexl_BitmapRGB565() = default;

// The source's type is matched against the copy table, run-length types included, so a new source
// format is added there and not in this method.
void Pexl_BitmapRGB565::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitBySource<RGB565CopySources>(
        *this, source, width, height, sourceX, sourceY, destX, destY, flags, alpha, key);
}

void Pexl_BitmapRGB565::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    // The shared routine does the work common to all families and then calls RGB565MaskedByPlane
    // with the chosen plane and a prepared rectangle, so that function does no clipping of its
    // own.
    Pexl_BlitMaskedByPlane<RGB565Rules>(
        *this, source, mask, width, height, sourceX, sourceY, destX, destY, flags, alpha, RGB565MaskedByPlane);
}

void Pexl_BitmapRGB565::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitColored<RGB565Rules, true>(
        *this, source, width, height, sourceX, sourceY, destX, destY, color, flags, alpha);
}

void Pexl_BitmapRGB565::BlitGlyphs(
    const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitGlyphRun<RGB565Rules>(*this, glyphs, count, color, flags, alpha);
}

void Pexl_BitmapRGB565::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    // The bytes are read as ramp codes whatever the source's type, so its rows must hold whole bytes.
    Pexl_BlitTwoColor<RGB565Rules>(
        *this, source, width, height, sourceX, sourceY, destX, destY, color1, color2, flags, alpha);
}

void Pexl_BitmapRGB565::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t flags, uint8_t alpha, uint32_t key)
{
    // The type is read on the next step, before the shared stretch code receives the pointer, so
    // null has to be stopped here.
    if (source == nullptr) {
        return;
    }
    // This test must come before the table lookup, because the stretch table has no run-length
    // entry. Neither the flags nor the key is passed on, so filtering and colour keying have no
    // effect on these sources.
    if (Pexl_IsRunLengthType(source->GetPixelType())) {
        ZoomRunLength<Pexl_RunLengthWeight::Opaque>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    Pexl_StretchBlitBySource<RGB565StretchSources>(*this, source, sourceWidth, sourceHeight, sourceX, sourceY,
        destWidth, destHeight, destX, destY, flags, alpha, key);
}

void Pexl_BitmapRGB565::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    // The mask is not looked at on this path, so a run-length source is drawn even when the mask
    // is null. The weight type is Direct here, where the unmasked stretch uses Opaque.
    if (Pexl_IsRunLengthType(type)) {
        ZoomRunLength<Pexl_RunLengthWeight::Direct>(
            *this, *source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY, alpha);
        return;
    }
    // ARGB32 and ARGB4444 sources use the alpha of a mask of their own type, or their own without a mask;
    // every other mask, and the mask of every other source, is read one byte a pixel.
    const bool ownAlpha = (type == Pexl_PixelType::ARGB32 || type == Pexl_PixelType::ARGB4444) &&
        (mask == nullptr || mask->GetPixelType() == type);
    // A given mask is the plane even when its type differs from the source's. An ARGB32 source
    // without a mask becomes its own plane; an ARGB4444 source with an A8 mask uses that mask as
    // bytes; an RGB565 source without a mask gets null and is not drawn.
    const Pexl_Bitmap* plane = mask != nullptr ? mask : (ownAlpha ? source : nullptr);
    Pexl_StretchSetup setup;
    // The order matters: the null test guards the dereference after it, and the preparation comes
    // last because it fills the setup that the kernels use, which may be read only once it has
    // returned true. The byte test is skipped for own alpha, where the plane has the source's own
    // pixel type.
    if (plane == nullptr || (!ownAlpha && !Pexl_HoldsBytePixels(*plane)) ||
        !Pexl_PrepareScaledBlit(*this, source, plane, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (type) {
    case Pexl_PixelType::RGB32:
        MaskedIntoRGB565<Pexl_SamplerRGB32, Pexl_SamplerA8>::Run(*this, *source, *plane, setup, alpha);
        break;
    case Pexl_PixelType::ARGB32:
        // The mask sampler must follow the choice made for the plane. With own alpha the plane
        // holds four-byte words, and reading it through the A8 sampler would take single bytes of
        // those words as whole weights.
        if (ownAlpha) {
            MaskedIntoRGB565<Pexl_SamplerARGB32, Pexl_SamplerARGB32>::Run(*this, *source, *plane, setup, alpha);
        } else {
            MaskedIntoRGB565<Pexl_SamplerARGB32, Pexl_SamplerA8>::Run(*this, *source, *plane, setup, alpha);
        }
        break;
    case Pexl_PixelType::A8:
        MaskedIntoRGB565<Pexl_SamplerA8, Pexl_SamplerA8>::Run(*this, *source, *plane, setup, alpha);
        break;
    case Pexl_PixelType::RGB565:
        MaskedIntoRGB565<Pexl_SamplerRGB565, Pexl_SamplerA8, true>::Run(*this, *source, *plane, setup, alpha);
        break;
    case Pexl_PixelType::A5_2:
        MaskedIntoRGB565<Pexl_SamplerA5_2, Pexl_SamplerA8>::Run(*this, *source, *plane, setup, alpha);
        break;
    case Pexl_PixelType::ARGB4444:
        // The same choice as for ARGB32, with two-byte words in the plane when the alpha is its
        // own.
        if (ownAlpha) {
            MaskedIntoRGB565<Pexl_SamplerARGB4444, Pexl_SamplerARGB4444>::Run(*this, *source, *plane, setup, alpha);
        } else {
            MaskedIntoRGB565<Pexl_SamplerARGB4444, Pexl_SamplerA8>::Run(*this, *source, *plane, setup, alpha);
        }
        break;
    default:
        break;
    }
}

// The colour is an RGB565 word here, whereas BlitColored takes 0xAARRGGBB: pure red is 0xF800 for
// this method and 0xFFFF0000 for that one.
void Pexl_BitmapRGB565::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchBlitColored<RGB565Rules, true>(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
        destHeight, destX, destY, color, flags, alpha);
}

void Pexl_BitmapRGB565::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    // The predicate limits the source to the two byte formats, while BlitTwoColor reads the bytes
    // of a source of any type. The colours differ too: RGB565 words here, 0xAARRGGBB there.
    Pexl_StretchBlitTwoColor<RGB565Rules, Pexl_FilterRGB565>(*this, source, sourceWidth, sourceHeight, sourceX,
        sourceY, destWidth, destHeight, destX, destY, color1, color2, flags, alpha, [](const Pexl_Bitmap& bytes) {
            return bytes.GetPixelType() == Pexl_PixelType::A8 || bytes.GetPixelType() == Pexl_PixelType::A5_2;
        });
}

void Pexl_BitmapRGB565::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    // A bitmap made with the external-memory flag and no pixels has no block to draw into, so the
    // filler is not entered.
    if (m_pixels != nullptr) {
        Pexl_CircleFiller<RGB565Rules>::Fill(*this, centreX, centreY, radius, color, flags);
    }
}

// The colour is a stored word, unlike the one FillRect takes: white is 0xFFFF here and 0xFFFFFFFF
// there.
void Pexl_BitmapRGB565::Clear(uint32_t color)
{
    Pexl_RowFiller<RGB565Rules>::Clear(*this, color);
}

void Pexl_BitmapRGB565::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
    uint32_t flags)
{
    Pexl_RowFiller<RGB565Rules>::FillRect(*this, width, height, x, y, color, flags);
}

uint32_t Pexl_BitmapRGB565::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return RGB565Rules::FromRGB(red, green, blue);
}

// A 5-6-5 word has no bits for alpha, so the result equals that of ColorFromRGB for the same three
// channels.
uint32_t Pexl_BitmapRGB565::ColorFromARGB(uint8_t, uint8_t red, uint8_t green, uint8_t blue) const
{
    return RGB565Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapRGB565::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    RGB565Rules::ToRGB(color, red, green, blue);
    // The conversion has no failing case, so the result is true for every input.
    return true;
}

int32_t Pexl_BitmapRGB565::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<RGB565Rules>::Draw(*this, character, x, y, color);
}

// Nothing is clamped here: the caller must make sure that a column to the right and a row below
// exist, and that the source stores 16-bit pixels. With a stride of 200 the reads start at byte
// offsets 0, 2, 200 and 202 from the given address.
uint16_t Pexl_BitmapRGB565::SampleBilinear(const Pexl_Bitmap& source, const uint8_t* pixel, uint32_t fx, uint32_t fy)
{
    const auto at = [](const uint8_t* address) {
        uint16_t value = 0;
        // Copying the two bytes avoids reading a uint16_t through a byte pointer, which would rest
        // on the address being aligned and on the aliasing rules.
        std::memcpy(&value, address, sizeof value);
        return value;
    };
    const uint8_t* below = pixel + source.GetStride();
    return Pexl_BilinearRGB565(at(pixel), at(pixel + 2), at(below), at(below + 2), fx, fy);
}
