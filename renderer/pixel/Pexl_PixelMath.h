#pragma once

#include <cstdint>

// The integer channel arithmetic that every pixel family mixes with. All of it works on unsigned 32-bit
// words, so wrap-around is defined; the masked forms handle two channels of one word at once and give
// exactly the per-channel results. The mixes are forced inline: the pixel walks call them once a pixel.
struct Pexl_PixelMath {
    static constexpr uint32_t kRedBlue = 0x00FF00FF;
    static constexpr uint32_t kGreen = 0x0000FF00;
    static constexpr uint32_t kRgb = 0x00FFFFFF;

    // For every 8-bit channel that the mask selects: d + floor((c - d) * w / 2^kShift). The selected
    // channels must lie in bits 0-23 with at least 8 clear bits between two of them, and w must not
    // exceed 2^kShift; the borrow of a negative difference then stays inside the cleared bits.
    template <unsigned kShift>
    [[gnu::always_inline]] static constexpr uint32_t MixMasked(uint32_t d, uint32_t c, uint32_t w, uint32_t mask)
    {
        const uint32_t dm = d & mask;
        return (dm + ((((c & mask) - dm) * w) >> kShift)) & mask;
    }

    // Red, green and blue of d moved towards c with a 7-bit weight over 128; the top byte is 0.
    [[gnu::always_inline]] static constexpr uint32_t MixRgb7(uint32_t d, uint32_t c, uint32_t w)
    {
        return MixMasked<7>(d, c, w, kRedBlue) | MixMasked<7>(d, c, w, kGreen);
    }

    // Red, green and blue of d moved towards c with an 8-bit weight over 256; the top byte is 0.
    [[gnu::always_inline]] static constexpr uint32_t MixRgb8(uint32_t d, uint32_t c, uint32_t w)
    {
        return MixMasked<8>(d, c, w, kRedBlue) | MixMasked<8>(d, c, w, kGreen);
    }

    // One 8-bit value: d + floor((c - d) * w / 2^kShift).
    template <unsigned kShift>
    static constexpr uint32_t MixChannel(uint32_t d, uint32_t c, uint32_t w)
    {
        return MixMasked<kShift>(d, c, w, 0xFF);
    }

    // A product p of two 8-bit values divided by 255, rounded: exact for every multiple of 255.
    static constexpr uint32_t Div255(uint32_t p)
    {
        return (p + (p >> 8) + 1) >> 8;
    }

    static constexpr uint32_t Product255(uint32_t x, uint32_t y)
    {
        return Div255(x * y);
    }

    // The alpha of a pixel with alpha d after an alpha a is laid over it, kept to 8 bits. d = 255 gives 255.
    static constexpr uint32_t AccumulateAlpha(uint32_t a, uint32_t d)
    {
        return (a + Div255((255 - a) * d)) & 0xFF;
    }
};
