#pragma once

#include <cstdint>

// Float to 32-bit integer, truncating toward zero. Values that do not fit and NaN give -2147483648,
// which is what the drawing code's fixed-point set-ups expect; the range test keeps the C++ conversion
// away from its undefined cases.
inline int32_t Pexl_Trunc(float value)
{
    if (value >= -2147483648.0f && value < 2147483648.0f) {
        return static_cast<int32_t>(value);
    }
    return INT32_MIN;
}
