#pragma once

#include "core/Pexl_Bitmap.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The position of one pixel of a one-bit-a-pixel bitmap: a byte and the bit of it, pixel x of a row being
// bit 7 - (x & 7) of byte x >> 3. It has the shape of Pexl_WordCursor, so the shared row walks, fillers and
// kernels run over it; a pixel's value is 1 (set) or 0 (clear).
class Pexl_A1Cursor {
public:
    using Pixel = uint8_t;

    // Pixel (x, y). A negative coordinate, which only misuse can bring this far, gives the first pixel.
    static Pexl_A1Cursor At(const Pexl_Bitmap& bitmap, int32_t x, int32_t y)
    {
        uint8_t* address = bitmap.GetPixels();
        if (x >= 0 && y >= 0) {
            address += static_cast<size_t>(y) * bitmap.GetStride() + (static_cast<uint32_t>(x) >> 3);
            return Pexl_A1Cursor(address, static_cast<uint8_t>(0x80u >> (static_cast<uint32_t>(x) & 7)));
        }
        return Pexl_A1Cursor(address, 0x80);
    }

    Pixel Load() const { return (*m_byte & m_mask) != 0 ? 1 : 0; }

    void Store(Pixel value) const
    {
        if (value != 0) {
            *m_byte = static_cast<uint8_t>(*m_byte | m_mask);
        } else {
            *m_byte = static_cast<uint8_t>(*m_byte & ~m_mask);
        }
    }

    // The mask moves one bit down; after bit 0 it starts again at the top bit of the next byte.
    void Next()
    {
        m_mask = static_cast<uint8_t>(m_mask >> 1);
        if (m_mask == 0) {
            m_mask = 0x80;
            ++m_byte;
        }
    }

    // The pixel `count` places to the right.
    Pexl_A1Cursor Right(int32_t count) const
    {
        const int64_t bit = static_cast<int64_t>(Bit()) + count;
        // Arithmetic shift and mask: a move to the left lands on the right byte too.
        return Pexl_A1Cursor(m_byte + (bit >> 3), static_cast<uint8_t>(0x80u >> static_cast<uint32_t>(bit & 7)));
    }

    // The pixel one row below.
    Pexl_A1Cursor Down(uint32_t stride) const { return Pexl_A1Cursor(m_byte + stride, m_mask); }

    // Stores the value into `count` pixels from here on: the bits of a partial first and last byte one by
    // one, the whole bytes between them at once.
    void Fill(int32_t count, Pixel value) const
    {
        if (count <= 0) {
            return;
        }
        Pexl_A1Cursor at = *this;
        while (count > 0 && at.m_mask != 0x80) {
            at.Store(value);
            at.Next();
            --count;
        }
        const auto bytes = static_cast<size_t>(count) >> 3;
        std::memset(at.m_byte, value != 0 ? 0xFF : 0x00, bytes);
        at.m_byte += bytes;
        for (int32_t i = 0; i < (count & 7); ++i) {
            at.Store(value);
            at.Next();
        }
    }

    // Replaces each of `count` pixels from here on by transform(pixel).
    template <class TTransform>
    void Apply(int32_t count, TTransform transform) const
    {
        Pexl_A1Cursor at = *this;
        for (int32_t i = 0; i < count; ++i) {
            at.Store(transform(at.Load()));
            at.Next();
        }
    }

private:
    Pexl_A1Cursor(uint8_t* byte, uint8_t mask)
        : m_byte(byte)
        , m_mask(mask)
    {
    }

    // 0 for the top bit (the byte's first pixel) to 7 for bit 0.
    uint32_t Bit() const { return static_cast<uint32_t>(std::countl_zero(m_mask)); }

    uint8_t* m_byte;
    uint8_t m_mask;
};
