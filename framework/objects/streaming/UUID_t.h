#pragma once

#include <cstdint>

// The 16-byte identity of an object: a 32-bit value, three 16-bit values and
// six bytes, in this order. The all-zero value means "no identity".
struct UUID_t
{
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint16_t data4 = 0;
    uint8_t data5[6] = {0, 0, 0, 0, 0, 0};
};

bool operator==(const UUID_t& a, const UUID_t& b);
bool operator!=(const UUID_t& a, const UUID_t& b);

// A new identity from the pseudo-random generator mixed with the
// high-resolution counter, so that objects created in one run differ.
UUID_t CreateUUID();
