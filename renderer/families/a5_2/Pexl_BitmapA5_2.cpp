#include "families/a5_2/Pexl_BitmapA5_2.h"

#include "pixel/Pexl_BilinearA8.h"

Pexl_BitmapA5_2::Pexl_BitmapA5_2(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA5_2::~Pexl_BitmapA5_2() = default;

uint32_t Pexl_BitmapA5_2::SampleBilinear(const Pexl_Bitmap& bitmap, const uint8_t* block, uint32_t fx, uint32_t fy)
{
    const uint8_t* below = block + bitmap.GetStride();
    return Pexl_BilinearA8(Rules::Coverage(block[0]), Rules::Coverage(block[1]), Rules::Coverage(below[0]),
        Rules::Coverage(below[1]), fx, fy);
}
