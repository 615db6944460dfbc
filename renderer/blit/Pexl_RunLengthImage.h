#pragma once

#include <cstdint>

// The header fields of a run-length-coded image block (what a run-length bitmap's Lock returns) that the
// blits read; all little-endian 32-bit words: width at byte 16, height at 20, the number of colour-table
// entries at 24, the byte offset of the run codes at 36, the colour table of 0xAARRGGBB entries from 40.
class Pexl_RunLengthImage {
public:
    explicit Pexl_RunLengthImage(const uint8_t* block)
        : m_block(block)
    {
    }

    uint32_t Width() const { return Word(16); }
    uint32_t Height() const { return Word(20); }
    uint32_t ColorCount() const { return Word(24); }
    const uint8_t* Stream() const { return m_block + Word(36); }
    // Entry index of the colour table; the caller has checked it against ColorCount.
    uint32_t Color(uint32_t index) const { return Word(40 + static_cast<uint64_t>(index) * 4); }

private:
    uint32_t Word(uint64_t offset) const
    {
        const uint8_t* bytes = m_block + offset;
        return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
            (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    }

    const uint8_t* m_block;
};
