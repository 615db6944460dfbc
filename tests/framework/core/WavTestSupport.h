#ifndef WAVTESTSUPPORT_H
#define WAVTESTSUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

// Builders of RIFF/WAVE file bytes for the sound tests.
namespace wav
{
inline std::string Le16(uint16_t v)
{
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

inline std::string Le32(uint32_t v)
{
    return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16));
}

// One chunk with its header; an odd-sized body gets its pad byte.
inline std::string Chunk(const std::string& id, const std::string& body, bool pad = true)
{
    std::string bytes = id + Le32(static_cast<uint32_t>(body.size())) + body;
    if (pad && body.size() % 2 != 0)
        bytes += '\0';
    return bytes;
}

// A "fmt " body: the 16 bytes of the format, then extra bytes.
inline std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& extra = "")
{
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits) + extra;
}

inline std::string File(const std::string& chunks)
{
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// 8-bit mono PCM at 8000 Hz with the given number of samples.
inline std::string Pcm8(unsigned samples, const std::string& before = "")
{
    return File(Chunk("fmt ", Format(1, 1, 8000, 8)) + before + Chunk("data", std::string(samples, '\x80')));
}
} // namespace wav

#endif
