/*
 * Compares object identities field by field and makes new ones from a counter reading and the
 * pseudo-random generator.
 */
#include "UUID_t.h"

#include "Qo_Clock.h"
#include "Qo_Random.h"

bool operator==(const UUID_t& a, const UUID_t& b)
{
    if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3 || a.data4 != b.data4)
        return false;
    for (int i = 0; i < 6; ++i)
    {
        if (a.data5[i] != b.data5[i])
            return false;
    }
    return true;
}

bool operator!=(const UUID_t& a, const UUID_t& b)
{
    return !(a == b);
}

UUID_t CreateUUID()
{
    Qo_HighResCounter_t counter;
    Qo_QueryCounter(counter);

    UUID_t uuid;
    uuid.data1 = counter.high;
    // The counter's low half is split over two fields: with low 0x12345678, data2 is mixed with
    // 0x1234 and data3 with 0x5678.
    uuid.data2 = static_cast<uint16_t>((Qo_Rand() & 0xFFFF) ^ (counter.low >> 16));
    uuid.data3 = static_cast<uint16_t>((Qo_Rand() & 0xFFFF) ^ (counter.low & 0xFFFF));
    uuid.data4 = static_cast<uint16_t>(Qo_Rand() & 0xFFFF);
    for (int i = 0; i < 6; ++i)
        uuid.data5[i] = static_cast<uint8_t>(Qo_Rand() & 0xFF);
    return uuid;
}
