#pragma once

#include <cstdint>

// A colour as the streams carry it: either a fixed ARGB value (kind 0) or a
// binding to a global property (kind non-zero, readers produce 1), whose
// property ID then stands in the value.
struct ColorOrProperty_t
{
    uint32_t kind = 0;
    uint32_t value = 0;
};
