#pragma once

#include "decoders/Rdec_PixelWriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Pexl_File;

// Reads the rows of an uncompressed image one at a time: row i lies at start + i x row length. A row the
// file holds only in part (or not at all) comes back with the bytes that are there, so a truncated file
// still yields the rows it has.
class Rdec_RowReader {
public:
    Rdec_RowReader(Pexl_File& file, uint64_t start, size_t rowLength);

    // The bytes of row i; `available` tells how many of the row length are real.
    const uint8_t* Read(uint64_t row, size_t& available);

    // Reads height rows of width pixels of bytesPerPixel bytes into the writer, the first row at the
    // bottom or the top. convert(bytes, color) packs one pixel and returns false for a pixel that makes
    // the file bad, which ends the walk with false. Pixels the file lacks are black.
    template <class TConvert>
    bool Walk(const Rdec_PixelWriter& writer, uint32_t width, uint32_t height, uint32_t bytesPerPixel,
        bool bottomUp, TConvert convert)
    {
        const uint32_t black = writer.Color(0, 0, 0);
        for (uint32_t i = 0; i < height; ++i) {
            size_t available = 0;
            const uint8_t* row = Read(i, available);
            const uint32_t y = bottomUp ? height - 1 - i : i;
            for (uint32_t x = 0; x < width; ++x) {
                uint32_t color = black;
                const size_t end = (static_cast<size_t>(x) + 1) * bytesPerPixel;
                if (end <= available && !convert(row + end - bytesPerPixel, color)) {
                    return false;
                }
                writer.Put(x, y, color);
            }
        }
        return true;
    }

private:
    Pexl_File& m_file;
    uint64_t m_start;
    std::vector<uint8_t> m_row;
};

// A 5-bit channel widened to 8 bits by repeating its top bits.
constexpr uint8_t Rdec_Widen5(uint32_t value)
{
    return static_cast<uint8_t>(((value & 0x1F) << 3) | ((value & 0x1F) >> 2));
}
