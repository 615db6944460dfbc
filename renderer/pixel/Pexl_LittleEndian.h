#pragma once

#include <cstdint>

// Values stored little-endian in files and coded image blocks, read byte by byte so that neither the
// host's byte order nor the alignment of the address matters.
struct Pexl_LittleEndian {
    static constexpr uint16_t Read16(const uint8_t* bytes)
    {
        return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
    }

    static constexpr uint32_t Read32(const uint8_t* bytes)
    {
        return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
            (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    }
};
