#include "Qo_Truncate.h"

int32_t Qo_TruncateToInt(float fValue)
{
    // Written so that NaN fails the test as well.
    if (fValue >= -2147483648.0f && fValue < 2147483648.0f)
        return static_cast<int32_t>(fValue);
    return INT32_MIN;
}
