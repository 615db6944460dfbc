/*
 * Interpolates each colour channel on its own at 8 bits: first along the upper and lower pair,
 * then between the two results.
 */
#include "pixel/Pexl_BilinearRGB565.h"

#include "families/rgb565/Pexl_RGB565Rules.h"

namespace {

// d + floor((c - d) * w / 256) for one 8-bit channel and a weight of at most 256.
int32_t Mix(int32_t d, int32_t c, int32_t w)
{
    // The shift floors a negative product: d = 255, c = 0, w = 2 gives -510 >> 8 = -2, so 253.
    return d + (((c - d) * w) >> 8);
}

int32_t RGB565Channel(uint32_t rgb, uint32_t shift)
{
    return static_cast<int32_t>((rgb >> shift) & 0xFF);
}

} // namespace

uint16_t Pexl_BilinearRGB565(uint16_t topLeft, uint16_t topRight, uint16_t bottomLeft, uint16_t bottomRight,
    uint32_t fx, uint32_t fy)
{
    const uint32_t p00 = Pexl_RGB565Rules::Widen(topLeft);
    const uint32_t p10 = Pexl_RGB565Rules::Widen(topRight);
    const uint32_t p01 = Pexl_RGB565Rules::Widen(bottomLeft);
    const uint32_t p11 = Pexl_RGB565Rules::Widen(bottomRight);
    // An odd weight gains one: 255 becomes 256, which yields the right-hand value exactly, while
    // 254 stays as it is.
    const int32_t wx = static_cast<int32_t>((fx & 0xFF) + (fx & 1));
    const int32_t wy = static_cast<int32_t>((fy & 0xFF) + (fy & 1));
    // Narrowing keeps each channel's top bits: 5 for red and blue, 6 for green.
    constexpr uint32_t kShifts[3] = {16, 8, 0};
    constexpr uint32_t kDrop[3] = {3, 2, 3};
    constexpr uint32_t kPlace[3] = {11, 5, 0};
    uint32_t result = 0;
    for (int i = 0; i < 3; ++i) {
        const uint32_t s = kShifts[i];
        const int32_t top = Mix(RGB565Channel(p00, s), RGB565Channel(p10, s), wx);
        const int32_t bottom = Mix(RGB565Channel(p01, s), RGB565Channel(p11, s), wx);
        // Each mix stays between its two inputs, so value is 0 to 255 and cannot spill into a
        // neighbouring field.
        const auto value = static_cast<uint32_t>(Mix(top, bottom, wy));
        result |= (value >> kDrop[i]) << kPlace[i];
    }
    return static_cast<uint16_t>(result);
}
