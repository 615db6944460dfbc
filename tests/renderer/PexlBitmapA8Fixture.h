#pragma once

#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>
#include <cstring>

// A8 canvases filled with one byte and the bytes of a bitmap, for the tests of the A8 family.
class PexlBitmapA8Fixture : public PexlScreenFixture {
protected:
    Pexl_Bitmap* MakeA8(uint32_t width, uint32_t height, uint8_t fill)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::A8, width, height);
        std::memset(bitmap->GetPixels(), fill, static_cast<size_t>(bitmap->GetStride()) * height);
        return bitmap;
    }

    static uint8_t Byte(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        return bitmap->GetPixels()[static_cast<size_t>(y) * bitmap->GetStride() + x];
    }

    static void SetByte(Pexl_Bitmap* bitmap, int32_t x, int32_t y, uint8_t value)
    {
        bitmap->GetPixels()[static_cast<size_t>(y) * bitmap->GetStride() + x] = value;
    }
};
