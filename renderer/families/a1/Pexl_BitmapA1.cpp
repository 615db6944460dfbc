#include "families/a1/Pexl_BitmapA1.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_PixelMath.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_RowFiller.h"

#include <cstring>

static_assert(Pexl_FillRules<Pexl_A1Rules>);

namespace {

using A1Rules = Pexl_A1Rules;
using A1Cursor = Pexl_A1Cursor;

// Whether a bitmap can be read as rows of bits: an A1 bitmap, or any type stored in rows of whole pixels
// (its rows hold at least as many bytes as bits of its width). Run-length images hold codes, not rows.
bool HoldsRows(const Pexl_Bitmap& bitmap)
{
    return bitmap.GetPixelType() == Pexl_PixelType::A1 || Pexl_PixelType::BytesPerPixel(bitmap.GetPixelType()) != 0;
}

} // namespace

Pexl_BitmapA1::Pexl_BitmapA1(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA1::~Pexl_BitmapA1() = default;

void Pexl_BitmapA1::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    // A bit has no partial weight to blend a source in by.
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (alpha != 255 || !rect.Prepare(*this, source, flags)) {
        return;
    }
    const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32: {
        using Walk = Pexl_BlitWalk<A1Rules, Pexl_RGB32Rules>;
        if (keyed) {
            Walk::Pixels(*this, *source, rect, [key](const A1Cursor& d, uint32_t pixel) {
                if ((pixel & Pexl_PixelMath::kRgb) != key) {
                    d.Store(A1Rules::IsBright(pixel) ? 1 : 0);
                }
            });
        } else {
            Walk::Map(*this, *source, rect,
                [](uint8_t, uint32_t pixel) -> uint8_t { return A1Rules::IsBright(pixel) ? 1 : 0; });
        }
        break;
    }
    case Pexl_PixelType::A1: {
        using Walk = Pexl_BlitWalk<A1Rules, A1Rules>;
        if (keyed) {
            // The key is a value of the source's own format: any non-zero key is a set bit, and source
            // bits equal to it are transparent.
            const uint8_t transparent = A1Rules::FromNative(key);
            Walk::Pixels(*this, *source, rect, [transparent](const A1Cursor& d, uint8_t bit) {
                if (bit != transparent) {
                    d.Store(bit);
                }
            });
        } else {
            Walk::Map(*this, *source, rect, [](uint8_t, uint8_t bit) { return bit; });
        }
        break;
    }
    default:
        break;
    }
}

void Pexl_BitmapA1::BlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (alpha != 255 || mask == nullptr || !rect.Prepare(*this, source, flags) ||
        source->GetPixelType() != Pexl_PixelType::RGB32) {
        return;
    }
    // The mask is read at the source's coordinates, so it must hold the whole rectangle.
    if (!HoldsRows(*mask) || !rect.FitsInside(*mask)) {
        return;
    }
    Pexl_BlitWalk<A1Rules, A1Rules>::Pixels(*this, *mask, rect, [](const A1Cursor& d, uint8_t bit) {
        if (bit != 0) {
            d.Store(1);
        }
    });
}

void Pexl_BitmapA1::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags) || !HoldsRows(*source)) {
        return;
    }
    // A set source bit is coverage 255, a clear one 0; the weight is the coverage times the alpha. The
    // two possible results are formed once.
    const uint8_t onSet = A1Rules::BitBlend(color, Pexl_PixelMath::Product255(255, alpha));
    const uint8_t onClear = A1Rules::BitBlend(color, Pexl_PixelMath::Product255(0, alpha));
    Pexl_BlitWalk<A1Rules, A1Rules>::Map(*this, *source, rect,
        [onSet, onClear](uint8_t, uint8_t bit) { return bit != 0 ? onSet : onClear; });
}

void Pexl_BitmapA1::FillCircle(float centreX, float centreY, float radius, uint32_t color, uint32_t flags)
{
    if (m_pixels != nullptr) {
        Pexl_CircleFiller<A1Rules>::Fill(*this, centreX, centreY, radius, color, flags);
    }
}

void Pexl_BitmapA1::Clear(uint32_t color)
{
    // Whole bytes, the bits past the width included.
    if (m_pixels != nullptr) {
        std::memset(m_pixels, color != 0 ? 0xFF : 0x00, static_cast<size_t>(m_stride) * m_height);
    }
}

void Pexl_BitmapA1::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color, uint32_t flags)
{
    if (m_pixels != nullptr) {
        Pexl_RowFiller<A1Rules>::FillRect(*this, width, height, x, y, color, flags);
    }
}

uint32_t Pexl_BitmapA1::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return A1Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapA1::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    red = green = blue = color != 0 ? 0xFF : 0x00;
    return true;
}

int32_t Pexl_BitmapA1::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<A1Rules>::Draw(*this, character, x, y, color);
}
