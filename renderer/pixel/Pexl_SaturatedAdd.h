#pragma once

#include <cstdint>

// Red, green and blue of two 0x??RRGGBB colours added, each sum limited to 255; the top byte is 0. A
// family whose channels widen to 8 bits adds its texels through this and packs the result again.
constexpr uint32_t Pexl_AddSaturatedRgb8(uint32_t a, uint32_t b)
{
    uint32_t result = 0;
    for (uint32_t shift = 0; shift < 24; shift += 8) {
        const uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF);
        result |= (sum > 255 ? 255 : sum) << shift;
    }
    return result;
}
