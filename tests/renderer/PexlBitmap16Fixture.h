#pragma once

#include "PexlScreenFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

// Bitmaps of any pixel type filled with given values, the 16-bit pixels of a destination and the set of
// pixels a drawing changed, for the tests of the 16-bit families.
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

    // The (x, y) of every pixel that no longer holds the background value.
    static std::set<std::pair<int32_t, int32_t>> Touched(const Pexl_Bitmap* bitmap, uint16_t background = 0)
    {
        std::set<std::pair<int32_t, int32_t>> touched;
        for (int32_t y = 0; y < static_cast<int32_t>(bitmap->GetHeight()); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(bitmap->GetWidth()); ++x) {
                if (Pixel16(bitmap, x, y) != background) {
                    touched.insert({x, y});
                }
            }
        }
        return touched;
    }

    // Every (x, y) of the rectangle from (x1, y1) to (x2, y2), both corners included.
    static std::set<std::pair<int32_t, int32_t>> Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        std::set<std::pair<int32_t, int32_t>> box;
        for (int32_t y = y1; y <= y2; ++y) {
            for (int32_t x = x1; x <= x2; ++x) {
                box.insert({x, y});
            }
        }
        return box;
    }
};
