/*
 * Draws into 16-bit RGB555 bitmaps by fixing that format as the destination of the shared blit,
 * stretch, fill and glyph templates. The plain blits find their kernel through the case lists
 * below, keyed by the source's pixel type; the two masked blits use a switch instead, after
 * checking the alpha plane. Control then passes to the chosen template with this bitmap as target,
 * and no method here keeps state of its own. Colours are handed on unconverted, so whether a
 * method takes 0xAARRGGBB or a native 16-bit value depends on the template behind it.
 */
#include "families/rgb555/Pexl_BitmapRGB555.h"

#include "blit/Pexl_BlitOperations.h"
#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_CopyCases.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_MaskedKernel.h"
#include "blit/Pexl_RampQuad.h"
#include "blit/Pexl_ScaledMaskedKernel.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceCases.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchFilters.h"
#include "blit/Pexl_StretchKernel.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb555/Pexl_SamplerRGB555.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_RowFiller.h"

namespace {

using RGB555Rules = Pexl_RGB555Rules;

// Plain and keyed scaled blits; only a keyed filtered RGB555 sample is blended at global alpha 255.
template <class TSource, class TFilter, bool kKeyedFilterBlends = false>
using StretchIntoRGB555 = Pexl_StretchKernel<RGB555Rules, TSource, TFilter, kKeyedFilterBlends>;

// The sources of StretchBlit.
using RGB555StretchSources = Pexl_SourceCases<
    Pexl_SourceCase<StretchIntoRGB555<RGB555Rules, Pexl_FilterRGB555, true>, Pexl_PixelType::RGB555>,
    Pexl_SourceCase<StretchIntoRGB555<Pexl_RGB32Rules, Pexl_FilterRGB32>, Pexl_PixelType::RGB32,
        Pexl_PixelType::ARGB32>,
    Pexl_SourceCase<StretchIntoRGB555<Pexl_A8Rules, Pexl_FilterBytes>, Pexl_PixelType::A8>,
    Pexl_SourceCase<StretchIntoRGB555<Pexl_A5_2CoverageRules, Pexl_FilterBytes>, Pexl_PixelType::A5_2>>;

// Through an A8 alpha plane: the RGB555 colour source takes the global alpha in by the rounded product,
// the others by the truncated one.
template <class TSampler, bool kRounded = false>
using MaskedIntoRGB555 = Pexl_ScaledMaskedKernel<RGB555Rules, TSampler, Pexl_SamplerA8, kRounded>;

// Only an A5_2 source has the one byte a pixel the ramp codes of the two-colour blits are read from.
bool IsA5_2(const Pexl_Bitmap& source)
{
    return source.GetPixelType() == Pexl_PixelType::A5_2;
}

// The sources of Blit. The key is compared with an RGB555 source's whole word.
using RGB555CopySources = Pexl_SourceCases<
    Pexl_SourceCase<Pexl_CopyKernel<RGB555Rules, Pexl_RGB32Rules>, Pexl_PixelType::RGB32>,
    Pexl_SourceCase<Pexl_CopyKernel<RGB555Rules, Pexl_A8Rules>, Pexl_PixelType::A8>,
    Pexl_SourceCase<Pexl_OwnFormatCopy<RGB555Rules, 0xFFFF>, Pexl_PixelType::RGB555>,
    Pexl_SourceCase<Pexl_EmptyKeyedCopy<RGB555Rules, Pexl_A5_2Rules>, Pexl_PixelType::A5_2>>;

} // namespace

// The class adds no fields, so the family base takes all five arguments and nothing is left to set
// up here.
Pexl_BitmapRGB555::Pexl_BitmapRGB555(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapRGB555::~Pexl_BitmapRGB555() = default;

// ARGB32 is not among the types listed for this blit, though StretchBlit lists it beside RGB32; a
// type is added by extending RGB555CopySources, not this method.
void Pexl_BitmapRGB555::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitBySource<RGB555CopySources>(
        *this, source, width, height, sourceX, sourceY, destX, destY, flags, alpha, key);
}

// Checks the plane and the rectangle first, then picks a kernel by the colour source's type. The
// alpha plane is read with the A8 rules in every case, whatever byte-sized type it has.
void Pexl_BitmapRGB555::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    // The order of the tests matters: the null test guards the later uses of the mask, and
    // FitsInside must see the rectangle as Prepare leaves it. For example, 20 pixels from sourceX
    // 10 need a plane at least 30 wide. The source is dereferenced only once Prepare has accepted
    // it.
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    // The plane is read one byte a pixel at the source's coordinates, so it must hold the whole rectangle.
    if (mask == nullptr || !rect.Prepare(*this, source, flags) || !Pexl_HoldsBytePixels(*mask) ||
        !rect.FitsInside(*mask)) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB555:
        // A source already in the destination's format is the one case that runs the kernel's
        // Blend; the other three run Copy, so a change to masked drawing has both entry points to
        // cover.
        Pexl_MaskedKernel<RGB555Rules, RGB555Rules, Pexl_A8Rules>::Blend(*this, *source, *mask, rect, alpha);
        break;
    // ARGB32 has no case here and falls to the default, which draws nothing; StretchBlitMasked
    // does accept it.
    case Pexl_PixelType::RGB32:
        Pexl_MaskedKernel<RGB555Rules, Pexl_RGB32Rules, Pexl_A8Rules>::Copy(*this, *source, *mask, rect, alpha);
        break;
    case Pexl_PixelType::A8:
        Pexl_MaskedKernel<RGB555Rules, Pexl_A8Rules, Pexl_A8Rules>::Copy(*this, *source, *mask, rect, alpha);
        break;
    case Pexl_PixelType::A5_2:
        Pexl_MaskedKernel<RGB555Rules, Pexl_A5_2Rules, Pexl_A8Rules>::Copy(*this, *source, *mask, rect, alpha);
        break;
    default:
        break;
    }
}

void Pexl_BitmapRGB555::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitColored<RGB555Rules, false>(
        *this, source, width, height, sourceX, sourceY, destX, destY, color, flags, alpha);
}

// IsA5_2 is passed along as the test of which sources may be drawn, because the template itself is
// not tied to one source type.
void Pexl_BitmapRGB555::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitTwoColor<RGB555Rules>(*this, source, width, height, sourceX, sourceY, destX, destY, color1, color2, flags,
        alpha, IsA5_2);
}

void Pexl_BitmapRGB555::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_StretchBlitBySource<RGB555StretchSources>(*this, source, sourceWidth, sourceHeight, sourceX, sourceY,
        destWidth, destHeight, destX, destY, flags, alpha, key);
}

// Stricter about the plane than BlitMasked: its type must be exactly A8, where the unscaled blit
// takes any plane that holds byte pixels.
void Pexl_BitmapRGB555::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    // Filled in by Pexl_PrepareScaledBlit and passed to the kernels only when that call returns
    // true. The mask's null and type tests come first, so preparation never sees an unusable
    // plane.
    Pexl_StretchSetup setup;
    if (mask == nullptr || mask->GetPixelType() != Pexl_PixelType::A8 ||
        !Pexl_PrepareScaledBlit(*this, source, mask, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB555:
        // The only case with the rounded alpha product; dropping the true would silently switch
        // this source to the truncated one.
        MaskedIntoRGB555<Pexl_SamplerRGB555, true>::Run(*this, *source, *mask, setup, alpha);
        break;
    case Pexl_PixelType::RGB32:
    // Both 32-bit types share the RGB32 sampler, so the top byte of an ARGB32 source does not
    // select a different path here.
    case Pexl_PixelType::ARGB32:
        MaskedIntoRGB555<Pexl_SamplerRGB32>::Run(*this, *source, *mask, setup, alpha);
        break;
    case Pexl_PixelType::A8:
        MaskedIntoRGB555<Pexl_SamplerA8>::Run(*this, *source, *mask, setup, alpha);
        break;
    case Pexl_PixelType::A5_2:
        MaskedIntoRGB555<Pexl_SamplerA5_2>::Run(*this, *source, *mask, setup, alpha);
        break;
    default:
        break;
    }
}

void Pexl_BitmapRGB555::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchBlitColored<RGB555Rules, false>(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
        destHeight, destX, destY, color, flags, alpha);
}

// Takes the same source test as BlitTwoColor but also needs the RGB555 filter, since neighbouring
// samples may be mixed when scaling. The two colours are RGB555 values here and 0xAARRGGBB in
// BlitTwoColor, so they cannot be passed from one to the other unchanged.
void Pexl_BitmapRGB555::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchBlitTwoColor<RGB555Rules, Pexl_FilterRGB555>(*this, source, sourceWidth, sourceHeight, sourceX,
        sourceY, destWidth, destHeight, destX, destY, color1, color2, flags, alpha, IsA5_2);
}

// Takes a native value where FillRect takes 0xAARRGGBB: white is 0x7FFF here and 0xFFFFFFFF there.
void Pexl_BitmapRGB555::Clear(uint32_t color)
{
    Pexl_RowFiller<RGB555Rules>::Clear(*this, color);
}

void Pexl_BitmapRGB555::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
    uint32_t flags)
{
    Pexl_RowFiller<RGB555Rules>::FillRect(*this, width, height, x, y, color, flags);
}

// Five bits a channel leave 32 levels for 256 inputs, so different colours can give the same value
// and ColorToRGB cannot always return the exact input.
uint32_t Pexl_BitmapRGB555::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return RGB555Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapRGB555::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    RGB555Rules::ToRGB(color, red, green, blue);
    // Every value can be split into channels, so there is no failing case to report.
    return true;
}

int32_t Pexl_BitmapRGB555::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<RGB555Rules>::Draw(*this, character, x, y, color);
}

// Works in two steps through a local copy: the four bytes are gathered from two rows, then decoded
// together. With a stride of 64 the block covers offsets 0, 1, 64 and 65, so the caller must have
// a pixel to the right and a row below.
void Pexl_BitmapRGB555::ExpandTwoColorQuad(uint8_t* weights, uint16_t* colors, uint8_t* bytes,
    const uint8_t* block, const Pexl_Bitmap& source, uint16_t color1, uint16_t color2, uint32_t& status)
{
    uint8_t read[4];
    Pexl_ReadRampBlock(block, source, read);
    // The RGB555 blend is passed in as a function, which lets the shared decoder mix the two
    // colours in this format; its result is the status given to the caller.
    status = Pexl_DecodeRampBytes(read, color1, color2, RGB555Rules::CoverageBlend, weights, colors, bytes);
}
