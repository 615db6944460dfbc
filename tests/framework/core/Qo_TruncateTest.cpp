/*
 * Checks a conversion from float to int that drops the fraction and answers INT32_MIN for NaN and
 * anything out of range.
 */
#include <gtest/gtest.h>

#include "Qo_Truncate.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

TEST(TruncateToIntTest, TruncatesTowardZeroAndGivesTheLowestIntOutsideTheRange)
{
    struct Case
    {
        const char* name;
        float input;
        int32_t expected;
    };
    // Floats lie 128 apart just below 2^31 and 256 apart just above, so 2147483520 and -2147483904
    // are the closest neighbours of the limits.
    const Case cases[] = {
        {"positive fraction", 2.9f, 2},
        {"negative fraction", -2.9f, -2},
        {"below one", 0.999f, 0},
        {"negative zero", -0.0f, 0},
        {"lowest int", -2147483648.0f, INT32_MIN},
        {"largest float below 2^31", 2147483520.0f, 2147483520},
        {"2^31", 2147483648.0f, INT32_MIN},
        {"below the lowest int", -2147483904.0f, INT32_MIN},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), INT32_MIN},
        {"infinity", std::numeric_limits<float>::infinity(), INT32_MIN},
        {"minus infinity", -std::numeric_limits<float>::infinity(), INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Qo_TruncateToInt(c.input), c.expected) << c.name;
}

} // namespace
