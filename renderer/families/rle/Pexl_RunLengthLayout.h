#pragma once

#include <cstddef>
#include <cstdint>

// Where the fields of a run-length-coded image block lie: the Pexl RLE file as the export writes it,
// little-endian. The block starts with this header, the colour table of 0xAARRGGBB words follows it and
// the run codes start at the run offset.
struct Pexl_RunLengthLayout {
    static constexpr size_t kMagic = 0;
    static constexpr size_t kMagicSize = 8;
    // 8 or 16: the width of one run-code element in bits.
    static constexpr size_t kCodeWidth = 8;
    // Non-zero when the colour table holds colours that are not opaque.
    static constexpr size_t kAlphaFlag = 10;
    // Four bytes, the bits of each channel.
    static constexpr size_t kChannelWidths = 12;
    static constexpr size_t kWidth = 16;
    static constexpr size_t kHeight = 20;
    static constexpr size_t kColorCount = 24;
    static constexpr size_t kRunOffset = 36;
    static constexpr size_t kColorTable = 40;
    static constexpr size_t kHeaderSize = 40;
};
