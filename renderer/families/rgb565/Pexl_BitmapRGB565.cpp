#include "families/rgb565/Pexl_BitmapRGB565.h"

Pexl_BitmapRGB565::Pexl_BitmapRGB565(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapRGB565::~Pexl_BitmapRGB565() = default;
