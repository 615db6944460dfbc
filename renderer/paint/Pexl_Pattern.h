#pragma once

#include <cstdint>

class Pexl_Bitmap;

// A colour ramp of 256 entries, interpolated between a list of colours with a smooth weighting curve and
// wrapping from the last colour back to the first; patterned lines take their colours from it. The
// forward ramp is directly followed by the same entries in reverse order. Made by a screen
// (CreatePattern), which refuses an empty colour list.
class Pexl_Pattern {
public:
    static constexpr uint32_t kEntries = 256;

    // colors are 0xAARRGGBB; each entry is packed by the packer's ColorFromARGB. The ramp is filled only
    // for fewer than 256 colours (at least one); otherwise every entry is 0.
    Pexl_Pattern(const uint32_t* colors, uint32_t count, const Pexl_Bitmap& packer);
    Pexl_Pattern(const Pexl_Pattern&) = delete;
    Pexl_Pattern& operator=(const Pexl_Pattern&) = delete;
    virtual ~Pexl_Pattern();

    const uint32_t* Forward() const { return m_ramp; }
    const uint32_t* Backward() const { return m_ramp + kEntries; }

private:
    uint32_t m_ramp[2 * kEntries] = {};
};
