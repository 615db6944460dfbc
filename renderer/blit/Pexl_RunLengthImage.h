#pragma once

#include "families/rle/Pexl_RunLengthLayout.h"
#include "pixel/Pexl_LittleEndian.h"

#include <cstdint>

// The header fields of a run-length-coded image block (what a run-length bitmap's Lock returns, laid out
// as Pexl_RunLengthLayout says) that the blits read.
class Pexl_RunLengthImage {
public:
    explicit Pexl_RunLengthImage(const uint8_t* block)
        : m_block(block)
    {
    }

    uint32_t Width() const { return Word(Pexl_RunLengthLayout::kWidth); }
    uint32_t Height() const { return Word(Pexl_RunLengthLayout::kHeight); }
    uint32_t ColorCount() const { return Word(Pexl_RunLengthLayout::kColorCount); }
    const uint8_t* Stream() const { return m_block + Word(Pexl_RunLengthLayout::kRunOffset); }
    // Entry index of the colour table; the caller has checked it against ColorCount.
    uint32_t Color(uint32_t index) const
    {
        return Word(Pexl_RunLengthLayout::kColorTable + static_cast<uint64_t>(index) * 4);
    }

private:
    uint32_t Word(uint64_t offset) const { return Pexl_LittleEndian::Read32(m_block + offset); }

    const uint8_t* m_block;
};
