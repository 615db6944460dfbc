#ifndef RUNESETFILEBUILDER_H
#define RUNESETFILEBUILDER_H

// RuneSet font files built from glyph records, laid out as the export writes
// them: the 84-byte header, the code ranges, the family name, the glyph
// pixels (A8 a byte a pixel, A4 two pixels a byte, the first in the low
// nibble, each row on a byte), then the bit-packed glyph table. Where each
// part begins is noted, so that a test can damage one field at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RuneSetGlyphRecord
{
    std::uint32_t code;
    std::uint32_t width;
    std::uint32_t rows;
    std::int32_t left;
    std::int32_t top;
    // 26.6 fixed point.
    std::int32_t advance;
    // width x rows coverage bytes, 0 to 255.
    std::vector<std::uint8_t> coverage;
};

struct RuneSetFileBuilder
{
    bool a4 = false;
    // 26.6 fixed point, as FreeType's size metrics give them.
    std::int32_t ascender = 17 * 64;
    std::int32_t descender = -5 * 64;
    std::int32_t lineHeight = 21 * 64;
    std::int32_t maxAdvance = 31 * 64;
    std::uint32_t xPixelsPerEM = 17;
    std::uint32_t yPixelsPerEM = 18;
    std::uint32_t emHeight = 18;
    std::string family = "Test Sans";
    std::vector<RuneSetGlyphRecord> glyphs;
    // When given, the pixel offsets the table names instead of those laid
    // out (a damaged table).
    std::vector<std::uint32_t> tableOffsets;

    // Where the parts of the last file built begin.
    std::size_t namesAt = 0;
    std::size_t pixelsAt = 0;
    std::size_t tableAt = 0;
    // Each glyph's pixel offset, in the table's order.
    std::vector<std::uint32_t> offsets;

    static std::uint32_t Bits(std::uint32_t value)
    {
        std::uint32_t bits = 0;
        for (; value != 0; value >>= 1)
            ++bits;
        return bits;
    }
    static std::uint32_t Magnitude(std::int32_t value)
    {
        return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    }

    std::string Build()
    {
        std::string bytes(84, '\0');
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
        for (const RuneSetGlyphRecord& glyph : glyphs)
        {
            if (!ranges.empty() && ranges.back().first + ranges.back().second == glyph.code)
                ++ranges.back().second;
            else
                ranges.emplace_back(glyph.code, 1);
        }
        Put16(bytes, static_cast<std::uint32_t>(ranges.size()));
        for (const auto& range : ranges)
        {
            Put16(bytes, range.first);
            Put16(bytes, range.second);
        }
        namesAt = bytes.size();
        bytes += family;
        bytes += '\0';
        pixelsAt = bytes.size();
        offsets.clear();
        std::uint32_t maxima[6] = {};
        for (const RuneSetGlyphRecord& glyph : glyphs)
        {
            offsets.push_back(static_cast<std::uint32_t>(bytes.size()));
            for (std::uint32_t y = 0; y < glyph.rows; ++y)
            {
                for (std::uint32_t x = 0; x < glyph.width; x += a4 ? 2 : 1)
                {
                    const std::uint8_t first = glyph.coverage[y * glyph.width + x];
                    if (!a4)
                    {
                        bytes += static_cast<char>(first);
                        continue;
                    }
                    const std::uint8_t second = x + 1 < glyph.width ? glyph.coverage[y * glyph.width + x + 1] : 0;
                    bytes += static_cast<char>((first >> 4) | (second & 0xF0));
                }
            }
            const std::uint32_t values[6] = {glyph.width, glyph.rows, Magnitude(glyph.left), Magnitude(glyph.top),
                                             static_cast<std::uint32_t>(glyph.advance), offsets.back()};
            for (int i = 0; i < 6; ++i)
                maxima[i] = std::max(maxima[i], values[i]);
        }
        tableAt = bytes.size();
        const std::vector<std::uint32_t>& named = tableOffsets.empty() ? offsets : tableOffsets;
        for (std::uint32_t offset : named)
            maxima[5] = std::max(maxima[5], offset);
        std::uint32_t widths[6] = {};
        for (int i = 0; i < 6; ++i)
            widths[i] = Bits(maxima[i]) + (i == 2 || i == 3 ? 1 : 0);
        std::vector<std::uint8_t> table;
        std::size_t used = 0;
        const auto put = [&](std::uint32_t value, std::uint32_t bits) {
            for (std::uint32_t i = 0; i < bits; ++i, ++used)
            {
                if (used % 8 == 0)
                    table.push_back(0);
                if ((value >> i) & 1u)
                    table.back() = static_cast<std::uint8_t>(table.back() | (1u << (used % 8)));
            }
        };
        for (std::size_t g = 0; g < glyphs.size(); ++g)
        {
            const RuneSetGlyphRecord& glyph = glyphs[g];
            put(glyph.width, widths[0]);
            put(glyph.rows, widths[1]);
            put(Magnitude(glyph.left), widths[2] - 1);
            put(glyph.left < 0 ? 1 : 0, 1);
            put(Magnitude(glyph.top), widths[3] - 1);
            put(glyph.top < 0 ? 1 : 0, 1);
            put(static_cast<std::uint32_t>(glyph.advance), widths[4]);
            put(named[g], widths[5]);
        }
        bytes.append(table.begin(), table.end());
        const std::uint32_t header[21] = {6,
                                          static_cast<std::uint32_t>(glyphs.size()),
                                          static_cast<std::uint32_t>(ascender),
                                          static_cast<std::uint32_t>(descender),
                                          static_cast<std::uint32_t>(lineHeight),
                                          static_cast<std::uint32_t>(maxAdvance),
                                          xPixelsPerEM,
                                          yPixelsPerEM,
                                          emHeight,
                                          static_cast<std::uint32_t>(tableAt),
                                          widths[0],
                                          widths[1],
                                          widths[2],
                                          widths[3],
                                          widths[4],
                                          widths[5],
                                          static_cast<std::uint32_t>(namesAt),
                                          0xFFFFFFFFu,
                                          0,
                                          0,
                                          a4 ? 1u : 0u};
        for (int i = 0; i < 21; ++i)
            Set32(bytes, static_cast<std::size_t>(4 * i), header[i]);
        return bytes;
    }

    static void Set32(std::string& bytes, std::size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
    static void Put16(std::string& bytes, std::uint32_t value)
    {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>((value >> 8) & 0xFF);
    }
};

// A space without pixels, 'A' and 'B' with a left bearing of each sign and
// a top bearing above the baseline (B of odd width, for A4's lone last
// nibble), and U+00E9 in a range of its own, hanging below the baseline.
inline RuneSetFileBuilder RuneSetLetterFont(bool a4)
{
    RuneSetFileBuilder font;
    font.a4 = a4;
    font.glyphs = {
        {32, 0, 0, 0, 0, 5 * 64, {}},
        {65, 3, 2, 1, 12, 10 * 64, {255, 128, 17, 0, 64, 255}},
        {66, 3, 2, -2, 3, 8 * 64 + 32, {16, 32, 48, 64, 80, 96}},
        {233, 1, 1, 0, -1, 6 * 64, {200}},
    };
    return font;
}

#endif
