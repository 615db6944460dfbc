#ifndef QO_LOCALTIME_H
#define QO_LOCALTIME_H

// The wall-clock time in the user's time zone, for names and stamps that a
// person reads (never for measuring: that is the counter's job).

struct Qo_LocalTime_t
{
    int year;     // four digits
    int month;    // 1 to 12
    int day;      // 1 to 31
    int hour;     // 0 to 23
    int minute;
    int second;
};

// False, with every field 0, when the system cannot tell.
bool Qo_GetLocalTime(Qo_LocalTime_t& time);

#endif
