/*
 * Computes three byte tables into process-wide owning pointers and lends them out as raw pointers.
 * Build fills all three, the accessors return them without copying, and Free empties them. A
 * borrowed pointer lasts only until the next Build or Free.
 */
#include "tables/Pexl_LookupTables.h"

#include "core/Pexl_Trunc.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

std::unique_ptr<uint8_t[]> g_gamma;
std::unique_ptr<uint8_t[]> g_falloff;
std::unique_ptr<uint8_t[]> g_coverageRamp;

// Single precision throughout; the exponential is taken in double precision and rounded to single.
std::unique_ptr<uint8_t[]> MakeFalloff()
{
    auto table = std::make_unique<uint8_t[]>(Pexl_LookupTables::kFalloffSize);
    for (uint32_t i = 0; i < Pexl_LookupTables::kFalloffSize; ++i) {
        const float distance = static_cast<float>(i) / 32.0f;
        const float square = distance * distance;
        const float exponential = static_cast<float>(std::exp(static_cast<double>(square)));
        // Entry 32 is distance 1: 255 / e = 93.8, stored as 93. The last entry, 64, is 255 / e^4 =
        // 4.67, stored as 4, so the table ends above zero.
        table[i] = static_cast<uint8_t>(Pexl_Trunc(255.0f / exponential));
    }
    return table;
}

// Single precision, except that the power is taken in double precision on the single-precision quotient.
std::unique_ptr<uint8_t[]> MakeGamma(float exponent)
{
    auto table = std::make_unique<uint8_t[]>(Pexl_LookupTables::kGammaSize);
    // An exponent above 1 raises the middle values: with 2, entry 64 becomes 128.
    const float inverse = 1.0f / exponent;
    for (uint32_t i = 0; i < Pexl_LookupTables::kGammaSize; ++i) {
        const float quotient = static_cast<float>(i) / 255.0f;
        const float power = static_cast<float>(std::pow(static_cast<double>(quotient), static_cast<double>(inverse)));
        const int32_t value = Pexl_Trunc(power * 255.0f + 0.5f);
        // Limited before narrowing, since the cast alone would wrap 256 to 0.
        table[i] = static_cast<uint8_t>(std::clamp(value, 0, 255));
    }
    return table;
}

std::unique_ptr<uint8_t[]> MakeCoverageRamp()
{
    auto table = std::make_unique<uint8_t[]>(Pexl_LookupTables::kCoverageRampSize);
    const uint32_t samples = Pexl_LookupTables::kCoverageRampSize - 1;
    for (uint32_t n = 0; n <= samples; ++n) {
        // Multiplying first keeps the precision: 15 gives 3825 / 30 = 127, whereas 15 / 30 would
        // already be 0.
        table[n] = static_cast<uint8_t>(n * 255 / samples);
    }
    return table;
}

} // namespace

void Pexl_LookupTables::Build(float gammaExponent)
{
    // Each assignment frees the table of an earlier Build.
    g_falloff = MakeFalloff();
    g_gamma = MakeGamma(gammaExponent);
    g_coverageRamp = MakeCoverageRamp();
}

void Pexl_LookupTables::Free()
{
    g_falloff.reset();
    g_gamma.reset();
    g_coverageRamp.reset();
}

const uint8_t* Pexl_LookupTables::Gamma()
{
    return g_gamma.get();
}

const uint8_t* Pexl_LookupTables::Falloff()
{
    return g_falloff.get();
}

const uint8_t* Pexl_LookupTables::CoverageRamp()
{
    return g_coverageRamp.get();
}
