#pragma once

#include "core/Pexl_PixelType.h"

#include <cstdint>

// What construction needs of the two run-length pixel types; they differ only in their number (and in
// the width of the run codes, which only the blits read). The block is never addressed by rows: the
// stride is nominal, and the library allocates no block for these types.
template <uint32_t TPixelType>
struct Pexl_RunLengthRules {
    static constexpr uint32_t kPixelType = TPixelType;

    static constexpr uint32_t Stride(uint32_t width) { return width * 4; }
    static constexpr uint32_t AllocationWidth(uint32_t width) { return width; }
};

using Pexl_RLE8Rules = Pexl_RunLengthRules<Pexl_PixelType::RGB32RLE8>;
using Pexl_RLE16Rules = Pexl_RunLengthRules<Pexl_PixelType::RGB32RLE16>;
