/*
 * Handles construction, the alpha scan, solid fills, colour conversion and glyphs for pixels with
 * 4-bit channels. Fills and glyphs go through shared templates with the family's shape rules,
 * while conversion uses the pixel rules directly. The alpha flag is a cached answer that Unlock
 * recomputes.
 */
#include "families/argb4444/Pexl_BitmapARGB4444.h"

#include "families/argb4444/Pexl_ARGB4444ShapeRules.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_RowFiller.h"

Pexl_BitmapARGB4444::Pexl_BitmapARGB4444(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapARGB4444::~Pexl_BitmapARGB4444() = default;

void Pexl_BitmapARGB4444::Unlock(uint32_t, uint32_t, uint32_t, uint32_t)
{
    m_locked = 0;
    // Set before the null test, so a bitmap without pixels reports no alpha.
    m_hasAlpha = false;
    if (m_pixels == nullptr) {
        return;
    }
    // The flag is tested here too, because the break below leaves only the current row.
    for (uint32_t y = 0; y < m_height && !m_hasAlpha; ++y) {
        Rules::Cursor pixel = Rules::Cursor::At(*this, 0, static_cast<int32_t>(y));
        for (uint32_t x = 0; x < m_width; ++x, pixel.Next()) {
            // 0xEFFF counts as having alpha, 0xF000 does not.
            if ((pixel.Load() & 0xF000u) != 0xF000u) {
                m_hasAlpha = true;
                break;
            }
        }
    }
}

bool Pexl_BitmapARGB4444::HasAlpha() const
{
    return m_hasAlpha;
}

void Pexl_BitmapARGB4444::Clear(uint32_t color)
{
    Pexl_RowFiller<Pexl_ARGB4444ShapeRules>::Clear(*this, color);
}

void Pexl_BitmapARGB4444::FillRect(int32_t width, int32_t height, int32_t x, int32_t y, uint32_t color,
    uint32_t flags)
{
    Pexl_RowFiller<Pexl_ARGB4444ShapeRules>::FillRect(*this, width, height, x, y, color, flags);
}

uint32_t Pexl_BitmapARGB4444::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return ColorFromARGB(0xFF, red, green, blue);
}

uint32_t Pexl_BitmapARGB4444::ColorFromARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const
{
    // Low nibbles are dropped: 255, 200, 100, 50 pack to 0xFC63.
    return Rules::Pack((static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red) << 16) |
        (static_cast<uint32_t>(green) << 8) | blue);
}

bool Pexl_BitmapARGB4444::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    // 0xFC63 gives 204, 102, 51, so a colour may not survive the round trip exactly.
    const uint32_t rgb = Rules::WidenRgb(color & 0x0FFFu);
    red = static_cast<uint8_t>(rgb >> 16);
    green = static_cast<uint8_t>(rgb >> 8);
    blue = static_cast<uint8_t>(rgb);
    return true;
}

int32_t Pexl_BitmapARGB4444::DrawGlyph(uint8_t character, int32_t x, int32_t y, uint32_t color)
{
    return Pexl_GlyphWriter<Pexl_ARGB4444ShapeRules>::Draw(*this, character, x, y, color);
}
