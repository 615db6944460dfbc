#pragma once

#include "core/Pexl.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Holds the library object and one RGB32 screen for a test; both are gone after it.
class PexlScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        library = Pexl_Acquire();
        screen = library->CreateScreen(0, 1, 32, 24, 1, 0);
        ASSERT_NE(screen, nullptr);
    }

    void TearDown() override
    {
        for (Pexl_Bitmap* bitmap : bitmaps) {
            bitmap->Release();
        }
        if (screen != nullptr) {
            screen->Release();
        }
        Pexl_Release();
    }

    // A bitmap of the screen, released after the test.
    Pexl_Bitmap* MakeBitmap(uint32_t type, uint32_t width, uint32_t height)
    {
        Pexl_Bitmap* bitmap = screen->CreateBitmap(type, width, height, 0, nullptr);
        bitmaps.push_back(bitmap);
        return bitmap;
    }

    // A 32-bit bitmap of the type with every pixel set to the value.
    Pexl_Bitmap* MakeFilled32(uint32_t type, uint32_t width, uint32_t height, uint32_t value)
    {
        Pexl_Bitmap* bitmap = MakeBitmap(type, width, height);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                SetPixel32(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y), value);
            }
        }
        return bitmap;
    }

    // A bitmap of the type whose pixels are the given values, row by row.
    template <class TPixel>
    Pexl_Bitmap* MakeSource(uint32_t type, uint32_t width, const std::vector<TPixel>& pixels)
    {
        const auto height = static_cast<uint32_t>(pixels.size() / width);
        Pexl_Bitmap* bitmap = MakeBitmap(type, width, height);
        for (uint32_t y = 0; y < height; ++y) {
            std::memcpy(bitmap->GetPixels() + y * bitmap->GetStride(), &pixels[y * width], width * sizeof(TPixel));
        }
        return bitmap;
    }

    // A bitmap of the type with every pixel the value, cut to the type's pixel size (4, 2 or 1 bytes).
    Pexl_Bitmap* MakeUniform(uint32_t type, uint32_t width, uint32_t height, uint32_t value)
    {
        const size_t count = static_cast<size_t>(width) * height;
        switch (Pexl_PixelType::BytesPerPixel(type)) {
        case 4:
            return MakeSource(type, width, std::vector<uint32_t>(count, value));
        case 2:
            return MakeSource(type, width, std::vector<uint16_t>(count, static_cast<uint16_t>(value)));
        default:
            return MakeSource(type, width, std::vector<uint8_t>(count, static_cast<uint8_t>(value)));
        }
    }

    static uint32_t Pixel32(const Pexl_Bitmap* bitmap, int32_t x, int32_t y)
    {
        return reinterpret_cast<const uint32_t*>(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride())[x];
    }

    static void SetPixel32(Pexl_Bitmap* bitmap, int32_t x, int32_t y, uint32_t value)
    {
        reinterpret_cast<uint32_t*>(bitmap->GetPixels() + static_cast<size_t>(y) * bitmap->GetStride())[x] = value;
    }

    static std::vector<uint32_t> Pixels32(const Pexl_Bitmap* bitmap)
    {
        std::vector<uint32_t> pixels;
        for (uint32_t y = 0; y < bitmap->GetHeight(); ++y) {
            for (uint32_t x = 0; x < bitmap->GetWidth(); ++x) {
                pixels.push_back(Pixel32(bitmap, static_cast<int32_t>(x), static_cast<int32_t>(y)));
            }
        }
        return pixels;
    }

    Pexl* library = nullptr;
    Pexl_Screen* screen = nullptr;
    std::vector<Pexl_Bitmap*> bitmaps;
};
