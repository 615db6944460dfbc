/*
 * Builds and reads ARGB4444 bitmaps for renderer tests. Make4444 fills a bitmap through Set, and
 * All copies one out through Get, so a test can compare a whole image as a vector. Source makes a
 * bitmap of a chosen type instead, taking 32-bit test values and passing them to MakeSource in the
 * element width of that type.
 */
#pragma once

#include "PexlScreenFixture.h"

#include "core/Pexl_PixelType.h"

#include <cstdint>
#include <cstring>
#include <vector>

// ARGB4444 bitmaps of the fixture's screen, read and written one 16-bit pixel at a time.
class PexlARGB4444Fixture : public PexlScreenFixture {
protected:
    Pexl_Bitmap* Make4444(uint32_t width, uint32_t height, uint16_t fill)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::ARGB4444, width, height);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                Set(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y), fill);
            }
        }
        return bitmap;
    }

    static uint16_t Get(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        uint16_t value = 0;
        // Rows are found by the stride in bytes, not by the width: with a stride of 16, pixel (3,
        // 2) starts at byte 2 * 16 + 3 * 2 = 38. The coordinates are not checked, so they must lie
        // inside the bitmap.
        std::memcpy(&value, bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride() + x * 2, 2);
        return value;
    }

    static void Set(Pexl_Bitmap* bitmap, int32_t x, int32_t y, uint16_t value)
    {
        std::memcpy(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride() + x * 2, &value, 2);
    }

    // Every pixel, row by row.
    static std::vector<uint16_t> All(const Pexl_Bitmap* bitmap)
    {
        std::vector<uint16_t> pixels;
        for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
            for (uint32_t x = 0; x < bitmap->GetWidth(); ++x) {
                pixels.push_back(Get(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y)));
            }
        }
        return pixels;
    }

    // A source of the type filled row by row with the values in its own pixel width.
    Pexl_Bitmap* Source(uint32_t type, uint32_t width, const std::vector<uint32_t>& values)
    {
        switch (type) {
        case Pexl_PixelType::A8:
        case Pexl_PixelType::A5_2:
        case Pexl_PixelType::A1:
            return MakeSource<uint8_t>(type, width, Narrowed<uint8_t>(values));
        case Pexl_PixelType::RGB565:
        case Pexl_PixelType::RGB555:
        case Pexl_PixelType::ARGB4444:
            return MakeSource<uint16_t>(type, width, Narrowed<uint16_t>(values));
        // Any type without a case above is passed on as 32-bit pixels, so a narrower type needs a
        // case of its own.
        default:
            return MakeSource<uint32_t>(type, width, values);
        }
    }

private:
    template <class TPixel>
    static std::vector<TPixel> Narrowed(const std::vector<uint32_t>& values)
    {
        std::vector<TPixel> pixels;
        for (uint32_t value : values) {
            // The cast keeps the low bits: 0x12345 becomes 0x2345 as uint16_t.
            pixels.push_back(static_cast<TPixel>(value));
        }
        return pixels;
    }
};
