/*
 * Turns file times into calendar dates and answers the path questions that need no search of the
 * file system. The constructor fixes a stored path and a base path in platform form, and the later
 * queries derive names and absolute paths from those two through the file-system wrapper. The date
 * conversion is integer arithmetic on its own and uses none of that state.
 */
#include "CGUIDirInfo.h"

#include "CGUIFileSysWrapWin.h"

namespace
{
const Qo_UInt64 UnitsPerSecond = 10000000u;
const Qo_Int64 SecondsPerDay = 86400;
}

FileDate_t FileDate_t::NoTime()
{
    // Read as one 64-bit value this is 0xFFFFFFFF, about 429 seconds into 1601, so it orders
    // before present-day times.
    return FileDate_t{0, 0xFFFFFFFFu, -1, -1, -1, -1, -1, -1, -1};
}

FileDate_t FileDate_t::FromFileTime(Qo_UInt64 fileTime)
{
    const Qo_Int64 seconds = static_cast<Qo_Int64>(fileTime / UnitsPerSecond);
    const Qo_Int64 daysSince1601 = seconds / SecondsPerDay;
    const Qo_Int64 secondOfDay = seconds % SecondsPerDay;

    // Civil date of a day count, in eras of 400 years starting on 1 March,
    // counted from 1 March of the year 0.
    const Qo_Int64 daysFrom0000To1601 = 584694;   // 0000-03-01 to 1601-01-01
    // For 1 January 1970, daysSince1601 is 134774, so z is 719468, era 4 and dayOfEra 135080.
    const Qo_Int64 z = daysSince1601 + daysFrom0000To1601;
    const Qo_Int64 era = z / 146097;
    const Qo_Int64 dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term keeps the final day of an era,
    // 146096, in year 399 instead of 400. Day 135080 gives year 369.
    const Qo_Int64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const Qo_Int64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from 0 for March to 11 for February, which puts the leap day at the end of the
    // year. In the 1970 example dayOfYear is 306, which gives month 10 and day 1.
    const Qo_Int64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const Qo_Int64 day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const Qo_Int64 month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February belong to the March-based year that began before them, hence the extra
    // 1: 369 + 1600 + 1 = 1970.
    const Qo_Int64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    FileDate_t date;
    date.fileTimeHigh = static_cast<Qo_UInt32>(fileTime >> 32);
    date.fileTimeLow = static_cast<Qo_UInt32>(fileTime & 0xFFFFFFFFu);
    date.year = static_cast<Qo_Int32>(year);
    date.month = static_cast<Qo_Int32>(month);
    date.day = static_cast<Qo_Int32>(day);
    date.hour = static_cast<Qo_Int32>(secondOfDay / 3600);
    date.minute = static_cast<Qo_Int32>(secondOfDay / 60 % 60);
    date.second = static_cast<Qo_Int32>(secondOfDay % 60);
    // 1 January 1601 was a Monday.
    date.dayOfWeek = static_cast<Qo_Int32>((daysSince1601 + 1) % 7);
    return date;
}

CGUIDirInfo::CGUIDirInfo(const Qo_String& path, const Qo_String& basePath)
{
    CGUIFileSysWrapWin* pWrap = CGUIFileSysWrapWin::GetInstance();
    m_Path = pWrap->MakePlatformPath(path);
    m_BasePath = basePath.IsEmpty() ? pWrap->GetCurrentPath() : pWrap->MakePlatformPath(basePath);
}

CGUIDirInfo::~CGUIDirInfo() = default;

bool CGUIDirInfo::IsAbsolute() const
{
    return CGUIFileSysWrapWin::GetInstance()->IsAbsolutePath(m_Path);
}

Qo_String CGUIDirInfo::GetName() const
{
    return CGUIFileSysWrapWin::GetInstance()->GetFileName(m_Path);
}

Qo_String CGUIDirInfo::GetExtension() const
{
    return CGUIFileSysWrapWin::GetInstance()->GetFileExtension(m_Path);
}

Qo_String CGUIDirInfo::Absolute(const Qo_String& part, bool absolute) const
{
    const CGUIFileSysWrapWin* pWrap = CGUIFileSysWrapWin::GetInstance();
    const Qo_String joined = absolute ? part : pWrap->AddTrailingSeparator(m_BasePath) + part;
    Qo_String normalised;
    // A path that cannot be normalised is still returned, in its joined form.
    return pWrap->NormalizePath(joined, normalised) ? normalised : joined;
}

Qo_String CGUIDirInfo::GetAbsolutePath() const
{
    return Absolute(m_Path, IsAbsolute());
}

Qo_String CGUIDirInfo::GetDirectoryPath() const
{
    // Whether to join the base path is decided from the whole stored path, not from the directory
    // part cut out of it.
    return Absolute(CGUIFileSysWrapWin::GetInstance()->GetDirectoryPart(m_Path), IsAbsolute());
}
