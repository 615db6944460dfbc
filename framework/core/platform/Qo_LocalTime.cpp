#include "Qo_LocalTime.h"

#include <ctime>

bool Qo_GetLocalTime(Qo_LocalTime_t& time)
{
    time = Qo_LocalTime_t{0, 0, 0, 0, 0, 0};
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // The reentrant form: other threads may ask for the time as well.
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &parts) == nullptr)
        return false;
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec;
    return true;
}
