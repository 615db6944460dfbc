#include "families/a8/Pexl_BitmapA8.h"

Pexl_BitmapA8::Pexl_BitmapA8(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA8::~Pexl_BitmapA8() = default;
