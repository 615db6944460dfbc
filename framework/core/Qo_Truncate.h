#ifndef QO_TRUNCATE_H
#define QO_TRUNCATE_H

#include <cstdint>

// Float to int, truncating toward zero as the processor's own conversion
// does: NaN and values outside the 32-bit range give -2147483648. A plain
// cast would be undefined for those, and values computed from streams,
// pointer positions or empty ranges can be any of them.
int32_t Qo_TruncateToInt(float fValue);

#endif // QO_TRUNCATE_H
