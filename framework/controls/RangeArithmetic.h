#ifndef RANGEARITHMETIC_H
#define RANGEARITHMETIC_H

#include <cmath>
#include <cstdint>
#include <limits>

// Integer values of bar-like controls come from float geometry and from
// sums and differences of arbitrary ints. These helpers compute them so
// that no overflow and no out-of-range float conversion can happen.

// Truncated toward zero and held inside the int range; NaN gives 0.
inline int SaturateToInt(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    if (dValue <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (dValue >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(dValue);
}

// A 64-bit intermediate held inside the int range.
inline int SaturateToInt(int64_t iValue)
{
    if (iValue < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (iValue > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(iValue);
}

#endif // RANGEARITHMETIC_H
