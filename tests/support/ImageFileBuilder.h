/*
 * Builds file bytes in memory through chained calls that append in call order; 16-bit and 32-bit
 * fields are split low byte first and go through U8 into the one shared vector.
 */
#ifndef IMAGEFILEBUILDER_H
#define IMAGEFILEBUILDER_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The bytes of an image file, little-endian fields appended one by one.
class ImageFileBuilder
{
public:
    ImageFileBuilder& Text(const std::string& text)
    {
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        return *this;
    }
    ImageFileBuilder& U8(std::initializer_list<unsigned> values)
    {
        for (unsigned value : values)
        {
            m_Bytes.push_back(static_cast<std::uint8_t>(value));
        }
        return *this;
    }
    ImageFileBuilder& U16(std::initializer_list<unsigned> values)
    {
        for (unsigned value : values)
        {
            // 0x1234 becomes 0x34, 0x12; bits above the low sixteen are dropped.
            U8({value & 0xFF, (value >> 8) & 0xFF});
        }
        return *this;
    }
    ImageFileBuilder& U32(std::initializer_list<std::uint32_t> values)
    {
        for (std::uint32_t value : values)
        {
            U8({value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24});
        }
        return *this;
    }

    // A mutable reference, so bytes already appended can be patched or cut; it must not outlive
    // the builder.
    std::vector<std::uint8_t>& Bytes() { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

#endif
