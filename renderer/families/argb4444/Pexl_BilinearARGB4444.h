#pragma once

#include <cstdint>

// Bilinear interpolation of four ARGB4444 pixels (top left, top right, bottom left, bottom right) with the
// 8-bit weights fx and fy, each halved to 7 bits. Channels are widened to 8 bits; between the horizontal
// and the vertical mix red and blue are cut back to 4 bits and widened again, while alpha and green keep
// their 8 bits. Every mix rounds towards minus infinity.
uint16_t Pexl_BilinearARGB4444(uint16_t topLeft, uint16_t topRight, uint16_t bottomLeft, uint16_t bottomRight,
    uint32_t fx, uint32_t fy);
