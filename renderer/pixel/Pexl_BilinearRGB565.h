#pragma once

#include <cstdint>

// Bilinear interpolation of four RGB565 pixels (top left, top right, bottom left, bottom right): the
// channels are widened to 8 bits, each 8-bit weight is rounded up to an even value (0 to 256, so 255 reaches
// the right-hand pixels), the pairs and then the rows are mixed over 256 rounding towards minus infinity,
// and the result is narrowed back to 5-6-5.
uint16_t Pexl_BilinearRGB565(uint16_t topLeft, uint16_t topRight, uint16_t bottomLeft, uint16_t bottomRight,
    uint32_t fx, uint32_t fy);
