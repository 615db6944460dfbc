#include "families/rgb555/Pexl_BitmapRGB555.h"

Pexl_BitmapRGB555::Pexl_BitmapRGB555(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapRGB555::~Pexl_BitmapRGB555() = default;
