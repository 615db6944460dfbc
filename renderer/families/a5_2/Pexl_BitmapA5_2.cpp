#include "families/a5_2/Pexl_BitmapA5_2.h"

Pexl_BitmapA5_2::Pexl_BitmapA5_2(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA5_2::~Pexl_BitmapA5_2() = default;

uint32_t Pexl_BitmapA5_2::SampleBilinear(const Pexl_Bitmap& bitmap, const uint8_t* block, uint32_t fx, uint32_t fy)
{
    const uint8_t* below = block + bitmap.GetStride();
    const int32_t topLeft = static_cast<int32_t>(Rules::Coverage(block[0]));
    const int32_t topRight = static_cast<int32_t>(Rules::Coverage(block[1]));
    const int32_t bottomLeft = static_cast<int32_t>(Rules::Coverage(below[0]));
    const int32_t bottomRight = static_cast<int32_t>(Rules::Coverage(below[1]));
    const int32_t wx = static_cast<int32_t>(fx & 0xFF);
    const int32_t wy = static_cast<int32_t>(fy & 0xFF);
    // Arithmetic shifts of signed differences: every step rounds towards minus infinity.
    const int32_t top = topLeft + (((topRight - topLeft) * wx) >> 8);
    const int32_t bottom = bottomLeft + (((bottomRight - bottomLeft) * wx) >> 8);
    return static_cast<uint32_t>(top + (((bottom - top) * wy) >> 8)) & 0xFF;
}
