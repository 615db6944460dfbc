/*
 * Tracks whether an ARGB32 bitmap holds any non-opaque pixel, and passes clears, rectangles and
 * glyphs to shared templates under the ARGB32 shape rules. Unlock scans the pixels and stores the
 * answer; HasAlpha returns that stored flag without looking at the pixels. Colours are packed and
 * unpacked by the RGB32 rules, with the alpha byte added on top.
 */
#include "families/argb32/Pexl_BitmapARGB32.h"

#include "families/argb32/Pexl_ARGB32ShapeRules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_RowFiller.h"

Pexl_BitmapARGB32::Pexl_BitmapARGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapARGB32::~Pexl_BitmapARGB32() = default;

// The rectangle arguments are ignored: the whole bitmap is scanned, up to the first non-opaque
// pixel.
void Pexl_BitmapARGB32::Unlock(uint32_t, uint32_t, uint32_t, uint32_t)
{
    m_locked = 0;
    // Reset before the null test, so a bitmap without pixels ends up reporting no alpha.
    m_hasAlpha = false;
    if (m_pixels == nullptr) {
        return;
    }
    // The break below leaves only the inner loop; testing the flag here ends the row loop too.
    for (uint32_t y = 0; y < m_height && !m_hasAlpha; ++y) {
        Rules::Cursor pixel = Rules::Cursor::At(*this, 0, static_cast<int32_t>(y));
        for (uint32_t x = 0; x < m_width; ++x, pixel.Next()) {
            // Alpha is the top byte, so one unsigned compare tests it: 0xFEFFFFFF is below the
            // limit, 0xFF000000 is not.
            if (pixel.Load() < 0xFF000000u) {
                m_hasAlpha = true;
                break;
            }
        }
    }
}

bool Pexl_BitmapARGB32::HasAlpha() const
{
    return m_hasAlpha;
}

void Pexl_BitmapARGB32::Clear(uint32_t color)
{
    Pexl_RowFiller<Pexl_ARGB32ShapeRules>::Clear(*this, color);
}

void Pexl_BitmapARGB32::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
    uint32_t flags)
{
    Pexl_RowFiller<Pexl_ARGB32ShapeRules>::FillRect(*this, width, height, x, y, color, flags);
}

uint32_t Pexl_BitmapARGB32::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return 0xFF000000u | Pexl_RGB32Rules::FromRGB(red, green, blue);
}

uint32_t Pexl_BitmapARGB32::ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const
{
    return (static_cast<uint32_t>(alpha) << 24) | Pexl_RGB32Rules::FromRGB(red, green, blue);
}

bool Pexl_BitmapARGB32::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    Pexl_RGB32Rules::ToRGB(color, red, green, blue);
    return true;
}

int32_t Pexl_BitmapARGB32::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<Pexl_ARGB32ShapeRules>::Draw(*this, character, x, y, color);
}
