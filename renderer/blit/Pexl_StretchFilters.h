#pragma once

#include "families/argb4444/Pexl_BilinearARGB4444.h"
#include "pixel/Pexl_BilinearA8.h"
#include "pixel/Pexl_BilinearRGB32.h"
#include "pixel/Pexl_BilinearRGB555.h"
#include "pixel/Pexl_BilinearRGB565.h"

#include <cstdint>

// The filters of the scaled blit kernels (the TFilter of Pexl_StretchKernel): each interpolates a 2 x 2
// neighbourhood of source pixels into one pixel of the same format.

// RGB32 and ARGB32 sources whose alpha byte is not used.
struct Pexl_FilterRGB32 {
    static uint32_t Mix(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy)
    {
        return Pexl_BilinearRGB32(p00, p10, p01, p11, fx, fy);
    }
};

struct Pexl_FilterRGB565 {
    static uint16_t Mix(uint16_t p00, uint16_t p10, uint16_t p01, uint16_t p11, uint32_t fx, uint32_t fy)
    {
        return Pexl_BilinearRGB565(p00, p10, p01, p11, fx, fy);
    }
};

// Sources of one 8-bit value a pixel.
struct Pexl_FilterBytes {
    static uint8_t Mix(uint8_t p00, uint8_t p10, uint8_t p01, uint8_t p11, uint32_t fx, uint32_t fy)
    {
        return static_cast<uint8_t>(Pexl_BilinearA8(p00, p10, p01, p11, fx, fy));
    }
};

struct Pexl_FilterRGB555 {
    static uint16_t Mix(uint16_t p00, uint16_t p10, uint16_t p01, uint16_t p11, uint32_t fx, uint32_t fy)
    {
        return Pexl_BilinearRGB555(p00, p10, p01, p11, fx, fy);
    }
};

struct Pexl_FilterARGB4444 {
    static uint16_t Mix(uint16_t p00, uint16_t p10, uint16_t p01, uint16_t p11, uint32_t fx, uint32_t fy)
    {
        return Pexl_BilinearARGB4444(p00, p10, p01, p11, fx, fy);
    }
};
