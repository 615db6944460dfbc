#ifndef UTF16UNITS_H
#define UTF16UNITS_H

#include "Qo_String.h"

#include <cstdio>
#include <string>

// The code units of a framework string.
inline std::u16string Units(const Qo_String& text)
{
    return std::u16string(text.GetBuffer(), text.GetLength());
}

// Code units as four-digit hexadecimal numbers ("05D0 0020"), so that a
// failing comparison of right-to-left or shaped text shows what it holds.
inline std::string Hex(const std::u16string& units)
{
    std::string result;
    for (char16_t unit : units)
    {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(unit));
        if (!result.empty())
            result += ' ';
        result += digits;
    }
    return result;
}

#endif
