#include "paint/Pexl_Pattern.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Trunc.h"

namespace {

// The weight of the following colour over a step between two colours, in 16.16 at 64 points of the step:
// flat at both ends, so each colour holds for a while before the ramp moves on.
constexpr int32_t kWeights[64] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 5, 10, 17,
    29, 46, 71, 106, 156, 223, 313, 431, 584, 779, 1023, 1325, 1695, 2144, 2679, 3312,
    4053, 4913, 5900, 7023, 8291, 9707, 11278, 13004, 14887, 16924, 19109, 21436, 23893, 26463, 29137, 31890,
    34703, 37548, 40399, 43232, 46019, 48726, 51324, 53786, 56076, 58169, 60047, 61673, 63041, 64120, 64904, 65375,
};

// Channel `shift` of a moved towards b with the 16.16 weight; the weight stays below one, so the sum is
// never negative.
uint8_t MixChannel(uint32_t a, uint32_t b, int32_t weight, uint32_t shift)
{
    const int32_t from = static_cast<int32_t>((a >> shift) & 0xFF);
    const int32_t to = static_cast<int32_t>((b >> shift) & 0xFF);
    return static_cast<uint8_t>(((from << 16) + (to - from) * weight) >> 16);
}

} // namespace

Pexl_Pattern::Pexl_Pattern(const uint32_t* colors, uint32_t count, const Pexl_Bitmap& packer)
{
    if (colors == nullptr || count == 0 || count >= kEntries) {
        return;
    }
    const float step = static_cast<float>(count) / static_cast<float>(kEntries);
    float position = 0.0f;
    for (uint32_t k = 0; k < kEntries; ++k) {
        const uint32_t index = static_cast<uint32_t>(Pexl_Trunc(position));
        const uint32_t a = colors[index];
        const uint32_t b = colors[(index + 1) % count];
        const int32_t weight = kWeights[(Pexl_Trunc(position * 65536.0f) >> 10) & 63];
        m_ramp[k] = packer.ColorFromARGB(MixChannel(a, b, weight, 24), MixChannel(a, b, weight, 16),
            MixChannel(a, b, weight, 8), MixChannel(a, b, weight, 0));
        position += step;
    }
    for (uint32_t k = 0; k < kEntries; ++k) {
        m_ramp[kEntries + (kEntries - 1 - k)] = m_ramp[k];
    }
}

Pexl_Pattern::~Pexl_Pattern() = default;
