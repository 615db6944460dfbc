#pragma once

#include <cstdint>

// The largest image any decoder takes. Sizes come from file headers that nothing vouches for, and a
// bitmap is allocated from them before the pixels are read: without a cap a few bytes could ask for
// gigabytes.
struct Rdec_Limits {
    static constexpr uint64_t kMaxSide = 32768;
    static constexpr uint64_t kMaxPixels = uint64_t{1} << 24;

    static constexpr bool Accepts(uint64_t width, uint64_t height)
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }
};
