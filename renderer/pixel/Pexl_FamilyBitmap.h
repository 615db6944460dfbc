#pragma once

#include "core/Pexl_Bitmap.h"

#include <cstdint>

class Pexl_Screen;

// The part every pixel family shares: construction over given pixels or library memory, release of owned
// memory, and the lock mark. TRules are the family's pixel rules; this layer reads from them
//   static constexpr uint32_t kPixelType;                 the number every bitmap of the family carries
//   static constexpr uint32_t Stride(uint32_t width);     bytes from one row to the next
//   static constexpr uint32_t AllocationWidth(uint32_t);  the width the library allocates the block for
template <class TRules>
class Pexl_FamilyBitmap : public Pexl_Bitmap {
public:
    using Rules = TRules;

    uint8_t* Lock() override
    {
        m_locked = 1;
        return m_pixels;
    }

    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override { m_locked = 0; }

    ~Pexl_FamilyBitmap() override { ReleasePixels(); }

protected:
    // With external memory 0 the bitmap owns its block: the given one, or one the screen's library object
    // allocates. With a non-zero flag it never allocates or frees.
    Pexl_FamilyBitmap(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory, void* pixels)
        : Pexl_Bitmap(width, height, externalMemory)
    {
        AttachPixels(screen, TRules::kPixelType, pixels, TRules::AllocationWidth(width), TRules::Stride(width));
    }
};
