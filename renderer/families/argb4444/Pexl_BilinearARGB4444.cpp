/*
 * Mixes four 16-bit pixels one channel at a time, first across the top and bottom pairs, then
 * between the two results.
 */
#include "families/argb4444/Pexl_BilinearARGB4444.h"

#include "families/argb4444/Pexl_ARGB4444Rules.h"
#include "pixel/Pexl_PixelMath.h"

namespace {

// Bit position of each channel's nibble in a pixel, alpha first.
constexpr uint32_t kShifts[4] = {12, 8, 4, 0};
// Red and blue lose their low nibble between the two passes.
constexpr bool kRenarrowed[4] = {false, true, false, true};

uint32_t ARGB4444Channel(uint16_t pixel, uint32_t shift)
{
    return Pexl_ARGB4444Rules::Widen((static_cast<uint32_t>(pixel) >> shift) & 0xF);
}

} // namespace

uint16_t Pexl_BilinearARGB4444(uint16_t topLeft, uint16_t topRight, uint16_t bottomLeft, uint16_t bottomRight,
    uint32_t fx, uint32_t fy)
{
    // The mask comes first, so a weight of 256 wraps to 0. Halving leaves 0 to 127, one short of
    // the full 128.
    const uint32_t wx = (fx & 0xFF) >> 1;
    const uint32_t wy = (fy & 0xFF) >> 1;
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t shift = kShifts[i];
        uint32_t top =
            Pexl_PixelMath::MixChannel<7>(ARGB4444Channel(topLeft, shift), ARGB4444Channel(topRight, shift), wx);
        uint32_t bottom =
            Pexl_PixelMath::MixChannel<7>(ARGB4444Channel(bottomLeft, shift), ARGB4444Channel(bottomRight, shift), wx);
        // An intermediate value of 100 narrows to 6 and widens to 102 before the vertical mix.
        if (kRenarrowed[i]) {
            top = Pexl_ARGB4444Rules::Widen(Pexl_ARGB4444Rules::Narrow(top));
            bottom = Pexl_ARGB4444Rules::Widen(Pexl_ARGB4444Rules::Narrow(bottom));
        }
        const uint32_t mixed = Pexl_PixelMath::MixChannel<7>(top, bottom, wy);
        // A narrowed channel is at most 15, so the four nibbles never overlap.
        result |= Pexl_ARGB4444Rules::Narrow(mixed) << shift;
    }
    return static_cast<uint16_t>(result);
}
