/*
 * Clears a coverage bitmap, converts its colours and samples it bilinearly, with grey conversion
 * and interpolation borrowed from the A8 code.
 */
#include "families/a5_2/Pexl_BitmapA5_2.h"

#include "families/a8/Pexl_A8Rules.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_RowFiller.h"

Pexl_BitmapA5_2::Pexl_BitmapA5_2(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA5_2::~Pexl_BitmapA5_2() = default;

void Pexl_BitmapA5_2::Clear(uint32_t color)
{
    Pexl_RowFiller<Rules>::Clear(*this, color);
}

uint32_t Pexl_BitmapA5_2::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    // The result is a plain 8-bit grey with no tag put in: pure red gives 255 >> 2 = 63.
    return Pexl_A8Rules::Luminance((static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue);
}

bool Pexl_BitmapA5_2::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    red = green = blue = static_cast<uint8_t>(color);
    return true;
}

uint32_t Pexl_BitmapA5_2::SampleBilinear(const Pexl_Bitmap& bitmap, const uint8_t* block, uint32_t fx, uint32_t fy)
{
    const uint8_t* below = block + bitmap.GetStride();
    // Bytes are decoded before mixing, since interpolating raw bytes would mix tags: 0x82 counts
    // as 134, 0x86 as 255. All four are read whatever the weights, so the block needs a right and
    // a lower neighbour.
    return Pexl_BilinearA8(Rules::Coverage(block[0]), Rules::Coverage(block[1]), Rules::Coverage(below[0]),
        Rules::Coverage(below[1]), fx, fy);
}
