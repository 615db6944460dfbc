#include "families/argb4444/Pexl_BitmapARGB4444.h"

Pexl_BitmapARGB4444::Pexl_BitmapARGB4444(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapARGB4444::~Pexl_BitmapARGB4444() = default;

bool Pexl_BitmapARGB4444::HasAlpha() const
{
    return m_hasAlpha;
}
