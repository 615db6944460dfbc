#pragma once

#include <cstdint>

// The process-wide tables the drawing code of every pixel family reads: the gamma curve of antialiased
// dots, the Gaussian falloff of antialiased line edges and the ramp that turns counts of covered
// sub-samples into alpha. The library object builds them when it is created and frees them with its last
// release; the accessors give null while no library object exists.
class Pexl_LookupTables {
public:
    static constexpr uint32_t kGammaSize = 256;
    static constexpr uint32_t kFalloffSize = 65;
    // Samples per pixel of the polygon coverage masks, plus one.
    static constexpr uint32_t kCoverageRampSize = 31;

    // Builds the falloff, then the gamma table for the exponent, then the coverage ramp.
    static void Build(float gammaExponent);
    static void Free();

    // entry i = trunc((i / 255) ^ (1 / exponent) * 255 + 0.5), limited to 0..255.
    static const uint8_t* Gamma();
    // entry i = trunc(255 / e^((i / 32)^2)); the index is a distance from the line centre in 1/32 pixel.
    static const uint8_t* Falloff();
    // entry n = n * 255 / 30 in integers: n covered samples of 30 as an alpha.
    static const uint8_t* CoverageRamp();
};
