#include "families/rgb32/Pexl_BitmapRGB32.h"

#include "pixel/Pexl_CircleFiller.h"
#include "pixel/Pexl_GlyphWriter.h"
#include "pixel/Pexl_PixelRules.h"
#include "pixel/Pexl_RowFiller.h"

static_assert(Pexl_FillRules<Pexl_RGB32Rules>);

Pexl_BitmapRGB32::Pexl_BitmapRGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapRGB32::~Pexl_BitmapRGB32() = default;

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
