#pragma once

#include "blit/Pexl_SourceSamplers.h"

#include <cstdint>

// An RGB565 source read as its own, opaque, alpha plane: the masked blits into A8 bitmaps weigh an RGB565
// source by 255 (and by the global alpha below it) whatever mask the caller passes.
struct Pexl_OpaqueSamplerRGB565 : Pexl_SamplerRGB565 {
    static uint32_t Alpha(uint16_t) { return 255; }
    static uint32_t Alpha(const Quad&) { return 255; }
};
