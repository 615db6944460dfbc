#pragma once

#include "PexlScreenFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Bitmaps of any pixel type filled with given values, and the 16-bit pixels of a destination, for the
// tests of the 16-bit families.
class PexlBitmap16Fixture : public PexlScreenFixture {
protected:
    // A bitmap of the type with every pixel (of TPixel) set to the value.
    template <class TPixel>
    Pexl_Bitmap* MakeFilled(uint32_t type, uint32_t width, uint32_t height, TPixel value)
    {
        return MakeSource(type, width, std::vector<TPixel>(static_cast<size_t>(width) * height, value));
    }

    static uint16_t Pixel16(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        uint16_t value = 0;
        std::memcpy(&value, bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride() + 2 * x, 2);
        return value;
    }

    static void SetPixel16(Pexl_Bitmap* bitmap, int32_t x, int32_t y, uint16_t value)
    {
        std::memcpy(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride() + 2 * x, &value, 2);
    }

    // All pixels, row by row.
    static std::vector<uint16_t> Pixels16(const Pexl_Bitmap* bitmap)
    {
        std::vector<uint16_t> pixels;
        for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
            for (uint32_t x = 0; x < bitmap->GetWidth(); ++x) {
                pixels.push_back(Pixel16(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y)));
            }
        }
        return pixels;
    }
};
