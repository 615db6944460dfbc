#include "families/argb32/Pexl_BitmapARGB32.h"

Pexl_BitmapARGB32::Pexl_BitmapARGB32(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapARGB32::~Pexl_BitmapARGB32() = default;

bool Pexl_BitmapARGB32::HasAlpha() const
{
    return m_hasAlpha;
}
