/*
 * Turns bytes into Base64 text and back. Encoding packs three bytes into a 24-bit group and cuts
 * it into four 6-bit indexes; decoding shifts 6-bit values into an accumulator and takes a byte
 * out whenever eight bits are there. Alphabet and SextetOf must describe the same mapping, one for
 * each direction.
 */
#include "CGUIBase64.h"

#include <vector>

namespace
{
const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, -1 for any other byte.
int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

std::string Base64Encode(const Qo_TArray<Qo_UByte>& data)
{
    const unsigned size = data.GetSize();
    std::string text;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((static_cast<size_t>(size) + 2) / 3 * 4);
    for (unsigned i = 0; i < size; i += 3)
    {
        const unsigned left = size - i;
        // Missing bytes count as zero bits. A lone byte 0x4D gives the group 0x4D0000, whose first
        // two indexes are 19 and 16, so the text is "TQ==".
        const uint32_t group = (static_cast<uint32_t>(data[i]) << 16) |
                               (left > 1 ? static_cast<uint32_t>(data[i + 1]) << 8 : 0u) |
                               (left > 2 ? static_cast<uint32_t>(data[i + 2]) : 0u);
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += left > 1 ? Alphabet[(group >> 6) & 0x3F] : '=';
        text += left > 2 ? Alphabet[group & 0x3F] : '=';
    }
    return text;
}

bool Base64Decode(const char* text, size_t length, Qo_TArray<Qo_UByte>& data)
{
    // Decoded into a scratch buffer first, so that a bad text leaves the
    // target untouched and its size never comes from a failed decode.
    std::vector<Qo_UByte> bytes;
    bytes.reserve(length / 4 * 3 + 3);
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t i = 0; i < length && text[i] != '='; ++i)
    {
        const int sextet = SextetOf(text[i]);
        if (sextet < 0)
            return false;
        // Used bits are not cleared; they move up and out, and the 0xFF mask below hides them.
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        bitCount += 6;
        // For "TQ" the count goes to 6, then 12; the byte is 1232 >> 4 = 77 = 0x4D, and the four
        // bits left over are dropped.
        if (bitCount >= 8)
        {
            bitCount -= 8;
            bytes.push_back(static_cast<Qo_UByte>((bits >> bitCount) & 0xFF));
        }
    }
    data.SetSize(static_cast<unsigned>(bytes.size()), false);
    for (size_t i = 0; i < bytes.size(); ++i)
        data[static_cast<unsigned>(i)] = bytes[i];
    return true;
}
