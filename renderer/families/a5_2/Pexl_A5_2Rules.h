#pragma once

#include "blit/Pexl_BlitRules.h"
#include "core/Pexl_PixelType.h"
#include "pixel/Pexl_WordCursor.h"

#include <cstdint>

// Pixel rules of the A5_2 family: one byte a pixel: a 5-bit value and a 2-bit tag.
// A5_2 bitmaps are never drawn into; they are sources of coverage and of two-colour ramps.
struct Pexl_A5_2Rules {
    static constexpr uint32_t kPixelType = Pexl_PixelType::A5_2;
    using Pixel = uint8_t;
    using Cursor = Pexl_WordCursor<uint8_t>;

    // The tag of a byte (byte & kTagMask).
    static constexpr uint32_t kTagMask = 6;
    static constexpr uint32_t kTag00 = 0;
    static constexpr uint32_t kTag01 = 2;
    static constexpr uint32_t kTag10 = 4;
    static constexpr uint32_t kTag11 = 6;

    static constexpr uint32_t Stride(uint32_t width) { return width; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }

    // A value is stored as its low byte, whatever its tag.
    static constexpr Pixel FromNative(uint32_t value) { return static_cast<Pixel>(value); }

    // The coverage of a byte: tag 01 (byte & 6 = 2) gives the value widened to 8 bits, tag 11 gives
    // 255, tags 00 and 10 give 0.
    static constexpr uint32_t Coverage(uint8_t byte)
    {
        switch (byte & 6) {
        case 2:
            return (byte | (byte >> 5)) & 0xFF;
        case 6:
            return 255;
        default:
            return 0;
        }
    }

    // The 5-bit value widened to 8 bits, whatever the tag.
    static constexpr uint32_t Level(uint8_t byte) { return (byte | (byte >> 5)) & 0xFF; }

    // As a blit source: the coverage is the grey level and the value a colour key is compared with.
    static constexpr Pexl_GreySample Sample(Pixel pixel) { return {Coverage(pixel)}; }
    static constexpr uint32_t KeyValue(Pixel pixel) { return Coverage(pixel); }
};

// A5_2 bytes read through their coverage: the source rules of the scaled blits, whose filters interpolate
// the coverages of a 2 x 2 block (and whose nearest samples and colour keys use the coverage as well).
struct Pexl_A5_2CoverageRules {
    using Pixel = uint8_t;

    // Walks the bytes like a byte cursor and loads each as its coverage.
    class Cursor {
    public:
        static Cursor At(const Pexl_Bitmap& bitmap, int32_t x, int32_t y)
        {
            return Cursor(Pexl_WordCursor<uint8_t>::At(bitmap, x, y));
        }

        Pixel Load() const { return static_cast<Pixel>(Pexl_A5_2Rules::Coverage(m_byte.Load())); }
        void Next() { m_byte.Next(); }
        Cursor Right(int32_t count) const { return Cursor(m_byte.Right(count)); }
        Cursor Down(uint32_t stride) const { return Cursor(m_byte.Down(stride)); }

    private:
        explicit Cursor(Pexl_WordCursor<uint8_t> byte)
            : m_byte(byte)
        {
        }

        Pexl_WordCursor<uint8_t> m_byte;
    };

    static constexpr Pexl_GreySample Sample(Pixel coverage) { return {coverage}; }
    static constexpr uint32_t KeyValue(Pixel coverage) { return coverage; }
    static constexpr uint32_t Coverage(Pixel coverage) { return coverage; }
};
