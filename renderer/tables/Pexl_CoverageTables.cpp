#include "tables/Pexl_CoverageTables.h"

#include <cmath>

namespace {

struct Tables {
    uint32_t masks[Pexl_CoverageTables::kEntries];
    uint8_t bytes[Pexl_CoverageTables::kEntries];
};

// The edge's normal scaled by 16: its components are whole numbers for the axis-parallel and a few other
// slope steps, so every product below is exact where an exact tie with the edge line can occur at all.
// Class bit 0: the x component is the larger; bit 1: the y component is positive. x is never positive.
void Normal16(uint32_t slopeClass, uint32_t slopeStep, double& nx, double& ny)
{
    const double minor = static_cast<double>(slopeStep);
    const double major = std::sqrt(400.0 - minor * minor);
    const double ax = (slopeClass & 1) != 0 ? major : minor;
    const double ay = (slopeClass & 1) != 0 ? minor : major;
    nx = -ax;
    ny = (slopeClass & 2) != 0 ? ay : -ay;
}

Tables MakeTables()
{
    Tables tables{};
    for (uint32_t slopeClass = 0; slopeClass < 4; ++slopeClass) {
        for (uint32_t slopeStep = 0; slopeStep < 16; ++slopeStep) {
            double nx = 0.0;
            double ny = 0.0;
            Normal16(slopeClass, slopeStep, nx, ny);
            for (uint32_t o = 0; o < 32; ++o) {
                const uint32_t index = (slopeClass * 16 + slopeStep) * 32 + o;
                const double distance = static_cast<double>(o) - 16.0; // (o / 16 - 1) x 16
                // Samples: (x - 0.5, y - 0.5) = ((10j - 2i - 25) / 60, (12i + 2j - 29) / 60); everything
                // is taken x 960.
                uint32_t mask = 0;
                for (int32_t j = 0; j < 6; ++j) {
                    for (int32_t i = 0; i < 5; ++i) {
                        const double value = 60.0 * distance + nx * (10 * j - 2 * i - 25) + ny * (12 * i + 2 * j - 29);
                        if (value < 0.0) {
                            mask |= 1u << (5 * j + i);
                        }
                    }
                }
                // Grid points: (x - 0.5, y - 0.5) = ((k - 8) / 16, (l - 8) / 16); everything x 256.
                uint32_t count = 0;
                for (int32_t k = 0; k < 16; ++k) {
                    for (int32_t l = 0; l < 16; ++l) {
                        const double value = 16.0 * distance + nx * (k - 8) + ny * (l - 8);
                        if (value < 0.0) {
                            ++count;
                        }
                    }
                }
                tables.masks[index] = mask;
                tables.bytes[index] = static_cast<uint8_t>(count > 0 ? count - 1 : 0);
            }
        }
    }
    return tables;
}

const Tables& Generated()
{
    static const Tables tables = MakeTables();
    return tables;
}

} // namespace

const uint32_t* Pexl_CoverageTables::Masks()
{
    return Generated().masks;
}

const uint8_t* Pexl_CoverageTables::Bytes()
{
    return Generated().bytes;
}
