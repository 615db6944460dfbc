#pragma once

#include <cstdio>
#include <sstream>
#include <string>

// Bytes as blank-separated upper-case hexadecimal pairs ("01 02 00 01"), so
// that a failing comparison shows the stream as the byte tables give it.
inline std::string HexBytes(const std::string& bytes)
{
    std::string text;
    char pair[4];
    for (unsigned char byte : bytes)
    {
        std::snprintf(pair, sizeof(pair), "%02X", byte);
        text += (text.empty() ? "" : " ") + std::string(pair);
    }
    return text;
}

// The bytes that "01 02 00 01" names.
inline std::string BytesFromHex(const std::string& hex)
{
    std::istringstream in(hex);
    std::string bytes;
    unsigned value = 0;
    while (in >> std::hex >> value)
        bytes += static_cast<char>(value);
    return bytes;
}
