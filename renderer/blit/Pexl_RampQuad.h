#pragma once

#include "core/Pexl_Bitmap.h"
#include "families/a5_2/Pexl_A5_2Rules.h"

#include <cstdint>

// The four bytes of the block whose top-left byte is at `block`, the lower row one stride of the source
// further.
inline void Pexl_ReadRampBlock(const uint8_t* block, const Pexl_Bitmap& source, uint8_t (&bytes)[4])
{
    const uint8_t* below = block + source.GetStride();
    bytes[0] = block[0];
    bytes[1] = block[1];
    bytes[2] = below[0];
    bytes[3] = below[1];
}

// The decoding of a 2 x 2 block of ramp codes (A5_2 bytes: top left, top right, bottom left, bottom right)
// into a value and an alpha per byte, for the filtered two-colour blits, which then interpolate both. With
// H = the byte's level (byte | byte >> 5): tag 01 gives mix(value1, value2, H) at alpha 255, tag 10 value1
// at alpha H, tag 11 value2 at alpha 255, tag 00 the value 0 at alpha 0. The bytes are copied out in any
// case; when they OR to at most 1 the block has nothing to draw, the result is 0 and the values and alphas
// are not written; otherwise the result is 2. TMix(value1, value2, H) gives the family's mix.
template <class TValue, class TMix>
uint32_t Pexl_DecodeRampBytes(const uint8_t (&block)[4], TValue value1, TValue value2, TMix mix, uint8_t* alphas,
    TValue* values, uint8_t* bytes)
{
    using Tags = Pexl_A5_2Rules;
    for (int i = 0; i < 4; ++i) {
        bytes[i] = block[i];
    }
    if ((block[0] | block[1] | block[2] | block[3]) <= 1) {
        return 0;
    }
    for (int i = 0; i < 4; ++i) {
        const uint8_t byte = block[i];
        const uint32_t level = Tags::Level(byte);
        switch (byte & Tags::kTagMask) {
        case Tags::kTag01:
            values[i] = mix(value1, value2, level);
            alphas[i] = 255;
            break;
        case Tags::kTag10:
            values[i] = value1;
            alphas[i] = static_cast<uint8_t>(level);
            break;
        case Tags::kTag11:
            values[i] = value2;
            alphas[i] = 255;
            break;
        default:
            values[i] = 0;
            alphas[i] = 0;
            break;
        }
    }
    return 2;
}

// The block whose top-left byte is at `block`, the lower row one stride of the source further, with two
// RGB565 colours mixed by Pexl_BlendRGB565.
void Pexl_DecodeRampQuad(uint8_t* alphas, uint16_t* colors, uint8_t* bytes, const uint8_t* block,
    const Pexl_Bitmap& source, uint16_t color1, uint16_t color2, uint32_t& result);

// The same with two A8 values (their low bytes), mixed as value1 + floor((value2 - value1) x H / 256).
void Pexl_DecodeRampQuadA8(uint8_t* coverages, uint8_t* values, uint8_t* bytes, const uint8_t* block,
    const Pexl_Bitmap& source, uint32_t value1, uint32_t value2, uint32_t& result);
