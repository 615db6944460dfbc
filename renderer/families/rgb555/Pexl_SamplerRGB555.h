#pragma once

#include "blit/Pexl_SampleQuad.h"
#include "families/rgb555/Pexl_RGB555Rules.h"
#include "pixel/Pexl_BilinearRGB555.h"

#include <cstdint>

// RGB555 words as the scaled blits read them (the Pexl_SourceSamplers.h shape): the colour widened with
// zero low bits (filtered: the interpolated pixel widened), top byte 0; the key is the whole word.
struct Pexl_SamplerRGB555 {
    using Rules = Pexl_RGB555Rules;
    using Quad = Pexl_SampleQuad<uint16_t>;

    static uint32_t Color(uint16_t pixel) { return Rules::Widen(pixel); }
    static uint32_t Color(const Quad& q)
    {
        return Rules::Widen(Pexl_BilinearRGB555(q.topLeft, q.topRight, q.bottomLeft, q.bottomRight, q.fx, q.fy));
    }
    static uint32_t Key(uint16_t pixel) { return pixel; }
};
