#ifndef RUNESETTESTFILE_H
#define RUNESETTESTFILE_H

// The RuneSet file read back by its layout: the header, the ranges, the
// family name, the glyph pixels and the bit-packed glyph table.

#include "ImageConverterTestSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One glyph table record as the file holds it.
struct RuneSetTestRecord
{
    std::uint32_t width;
    std::uint32_t rows;
    std::int32_t left;
    std::int32_t top;
    std::uint32_t advance;
    std::uint32_t offset;
};

struct RuneSetTestFile
{
    std::vector<std::uint32_t> header; // the 21 words at 0 to 80
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    std::string family;
    std::vector<RuneSetTestRecord> records;
    std::size_t tableBytes = 0;
};

// Bits least significant first, from each byte's least significant bit.
class RuneSetTestBits
{
public:
    RuneSetTestBits(const std::vector<std::uint8_t>& bytes, std::size_t offset) : m_Bytes(bytes), m_Bit(offset * 8) {}
    std::uint32_t Take(std::uint32_t count)
    {
        std::uint32_t value = 0;
        for (std::uint32_t i = 0; i < count; ++i, ++m_Bit)
        {
            const std::size_t byte = m_Bit / 8;
            if (byte < m_Bytes.size() && ((m_Bytes[byte] >> (m_Bit % 8)) & 1) != 0)
                value |= 1u << i;
        }
        return value;
    }
    std::int32_t TakeSigned(std::uint32_t count)
    {
        const std::int32_t magnitude = static_cast<std::int32_t>(Take(count - 1));
        return Take(1) != 0 ? -magnitude : magnitude;
    }

private:
    const std::vector<std::uint8_t>& m_Bytes;
    std::size_t m_Bit;
};

inline RuneSetTestFile ReadRuneSet(const std::vector<std::uint8_t>& bytes)
{
    RuneSetTestFile file;
    FileFields fields(bytes, 0);
    file.header = fields.U32s(21);
    const std::uint32_t rangeCount = fields.U16();
    for (std::uint32_t i = 0; i < rangeCount; ++i)
    {
        const std::uint32_t first = fields.U16();
        file.ranges.emplace_back(first, fields.U16());
    }
    if (file.header.size() < 21)
        return file;
    FileFields name(bytes, file.header[16]);
    for (std::uint32_t c = name.U8(); c != 0 && name.Offset() <= bytes.size(); c = name.U8())
        file.family.push_back(static_cast<char>(c));
    RuneSetTestBits bits(bytes, file.header[9]);
    for (std::uint32_t i = 0; i < file.header[1]; ++i)
    {
        RuneSetTestRecord record;
        record.width = bits.Take(file.header[10]);
        record.rows = bits.Take(file.header[11]);
        record.left = bits.TakeSigned(file.header[12]);
        record.top = bits.TakeSigned(file.header[13]);
        record.advance = bits.Take(file.header[14]);
        record.offset = bits.Take(file.header[15]);
        file.records.push_back(record);
    }
    file.tableBytes = bytes.size() - file.header[9];
    return file;
}

// Bytes one glyph row takes.
inline std::uint32_t RowBytes(std::uint32_t width, bool bA4)
{
    return bA4 ? (width + 1) / 2 : width;
}

// The index of the glyph of a character code through the ranges; -1 when
// the file has none.
inline long RuneSetGlyphIndex(const RuneSetTestFile& file, std::uint32_t code)
{
    long before = 0;
    for (const auto& range : file.ranges)
    {
        if (code >= range.first && code < range.first + range.second)
            return before + static_cast<long>(code - range.first);
        before += static_cast<long>(range.second);
    }
    return -1;
}

// A glyph's coverage, one byte 0 to 255 a pixel, row by row: A8 as stored,
// A4's nibbles (the first pixel low) widened by 17.
inline std::vector<std::uint8_t> RuneSetCoverage(const std::vector<std::uint8_t>& bytes,
                                                 const RuneSetTestRecord& record, bool bA4)
{
    std::vector<std::uint8_t> coverage;
    for (std::uint32_t y = 0; y < record.rows; ++y)
    {
        const std::size_t row = record.offset + static_cast<std::size_t>(y) * RowBytes(record.width, bA4);
        for (std::uint32_t x = 0; x < record.width; ++x)
        {
            const std::uint8_t value = bytes.at(row + (bA4 ? x / 2 : x));
            coverage.push_back(bA4 ? static_cast<std::uint8_t>(((x % 2 == 0) ? value & 0x0F : value >> 4) * 17)
                                   : value);
        }
    }
    return coverage;
}

#endif
