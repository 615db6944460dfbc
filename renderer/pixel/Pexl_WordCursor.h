#pragma once

#include "core/Pexl_Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The position of one pixel in a family whose pixels are whole words of type TPixel (32, 16 or 8 bits).
// The row walks move it; a family with sub-byte pixels brings a cursor of the same shape.
template <class TPixel>
class Pexl_WordCursor {
public:
    using Pixel = TPixel;

    // Pixel (x, y). A negative coordinate, which only misuse can bring this far, gives the first pixel.
    static Pexl_WordCursor At(const Pexl_Bitmap& bitmap, int32_t x, int32_t y)
    {
        uint8_t* address = bitmap.GetPixels();
        if (x >= 0 && y >= 0) {
            address += static_cast<size_t>(y) * bitmap.GetStride() + static_cast<size_t>(x) * sizeof(TPixel);
        }
        return Pexl_WordCursor(reinterpret_cast<TPixel*>(address));
    }

    TPixel Load() const { return *m_pixel; }
    // The pixel's address, for the vector kernels that draw whole rows from it.
    TPixel* Address() const { return m_pixel; }
    void Store(TPixel value) const { *m_pixel = value; }
    void Next() { ++m_pixel; }
    // The pixel `count` places to the right.
    Pexl_WordCursor Right(int32_t count) const { return Pexl_WordCursor(m_pixel + count); }
    // The pixel one row below.
    Pexl_WordCursor Down(uint32_t stride) const
    {
        return Pexl_WordCursor(reinterpret_cast<TPixel*>(reinterpret_cast<uint8_t*>(m_pixel) + stride));
    }

    // Stores the value into `count` pixels from here on. Whole blocks are copied from a filled block, which
    // the compiler turns into wide stores.
    void Fill(int32_t count, TPixel value) const
    {
        TPixel block[kBlock];
        for (TPixel& pixel : block) {
            pixel = value;
        }
        int32_t i = 0;
        for (; i + kBlock <= count; i += kBlock) {
            std::memcpy(m_pixel + i, block, sizeof block);
        }
        for (; i < count; ++i) {
            m_pixel[i] = value;
        }
    }

    // Copies `count` pixels from the source position on into the pixels from here on, as bytes.
    void CopyFrom(const Pexl_WordCursor& source, size_t count) const
    {
        std::memcpy(m_pixel, source.m_pixel, count * sizeof(TPixel));
    }

    // Replaces each of `count` pixels from here on by transform(pixel). Pixels pass through a local
    // block, so a transform without branches is computed on several pixels at once.
    template <class TTransform>
    void Apply(int32_t count, TTransform transform) const
    {
        int32_t i = 0;
        for (; i + kBlock <= count; i += kBlock) {
            TPixel block[kBlock];
            std::memcpy(block, m_pixel + i, sizeof block);
            for (TPixel& pixel : block) {
                pixel = transform(pixel);
            }
            std::memcpy(m_pixel + i, block, sizeof block);
        }
        for (; i < count; ++i) {
            m_pixel[i] = transform(m_pixel[i]);
        }
    }

private:
    static constexpr int32_t kBlock = static_cast<int32_t>(32 / sizeof(TPixel));

    explicit Pexl_WordCursor(TPixel* pixel)
        : m_pixel(pixel)
    {
    }

    TPixel* m_pixel;
};
