#pragma once

#include "PexlScreenFixture.h"
#include "core/Pexl_PixelType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

// A1 canvases filled with one byte, and their pixels read and written as bits: pixel x of a row is bit
// 7 - (x & 7) of byte x >> 3.
class PexlBitmapA1Fixture : public PexlScreenFixture {
protected:
    Pexl_Bitmap* MakeA1(uint32_t width, uint32_t height, uint8_t fill)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(Pexl_PixelType::A1, width, height);
        std::memset(bitmap->GetPixels(), fill, static_cast<size_t>(bitmap->GetStride()) * height);
        return bitmap;
    }

    // A checkerboard of bits, so that every write that sets or clears shows against its neighbours.
    static bool Checker(int32_t x, int32_t y) { return ((x + y) & 1) != 0; }

    Pexl_Bitmap* MakeCheckered(uint32_t width, uint32_t height)
    {
        Pexl_Bitmap* bitmap = MakeA1(width, height, 0);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                SetBit(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y),
                    Checker(static_cast<int32_t>(x), static_cast<int32_t>(y)));
            }
        }
        return bitmap;
    }

    static int Bit(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        const uint8_t byte = bitmap->GetPixels()[static_cast<size_t>(y) * bitmap->GetStride() + (x >> 3)];
        return (byte >> (7 - (x & 7))) & 1;
    }

    static void SetBit(Pexl_Bitmap* bitmap, int32_t x, int32_t y, int value)
    {
        uint8_t& byte = bitmap->GetPixels()[static_cast<size_t>(y) * bitmap->GetStride() + (x >> 3)];
        const auto mask = static_cast<uint8_t>(0x80 >> (x & 7));
        byte = static_cast<uint8_t>(value != 0 ? byte | mask : byte & ~mask);
    }

    // Every pixel of the canvas must hold expected(x, y).
    template <class TExpected>
    static void ExpectBits(const Pexl_Bitmap* canvas, TExpected expected, const std::string& name)
    {
        int failures = 0;
        for (int32_t y = 0; y < static_cast<int32_t>(canvas->GetHeight()); ++y) {
            for (int32_t x = 0; x < static_cast<int32_t>(canvas->GetWidth()); ++x) {
                const int want = expected(x, y) ? 1 : 0;
                if (Bit(canvas, x, y) != want && ++failures <= 10) {
                    ADD_FAILURE() << name << ": bit at " << x << ", " << y << " is " << Bit(canvas, x, y)
                                  << ", expected " << want;
                }
            }
        }
        EXPECT_EQ(failures, 0) << name;
    }
};
