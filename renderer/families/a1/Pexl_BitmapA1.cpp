#include "families/a1/Pexl_BitmapA1.h"

Pexl_BitmapA1::Pexl_BitmapA1(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA1::~Pexl_BitmapA1() = default;
