#include "RemoteCommand.h"

#include "Qo_HexDigit.h"

#include <cstdint>
#include <cstring>

namespace remote_command
{

// The commands in the order they are tried. A pattern is the command's
// literal prefix followed by its numbers, separated by commas.
struct Pattern
{
    const char* prefix;
    const char* name;
    qev::RemoteCommand::Kind_t kind;
    unsigned numbers;
};

const Pattern PATTERNS[] = {
    {"clear", "clear", qev::RemoteCommand::KIND_CLEAR, 0},
    {"click:", "click", qev::RemoteCommand::KIND_CLICK, 2},
    {"lbd:", "lbd", qev::RemoteCommand::KIND_BUTTON_DOWN, 2},
    {"lbu:", "lbu", qev::RemoteCommand::KIND_BUTTON_UP, 2},
    {"mm:", "mm", qev::RemoteCommand::KIND_MOUSE_MOVE, 4},
    {"key:", "key", qev::RemoteCommand::KIND_KEY, 2},
    {"keyd:", "keyd", qev::RemoteCommand::KIND_KEY_DOWN, 2},
    {"keyu:", "keyu", qev::RemoteCommand::KIND_KEY_UP, 2},
    {"char:", "char", qev::RemoteCommand::KIND_CHARACTER, 2},
    {"string:", "string", qev::RemoteCommand::KIND_STRING, 0},
    {"json:", "json", qev::RemoteCommand::KIND_JSON, 1},
    {"quit", "quit", qev::RemoteCommand::KIND_QUIT, 0},
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A digit's value, or one above every base for any other character, so that
// one comparison with the base tells whether the character is a digit of it.
int DigitValue(char c)
{
    const int iValue = Qo_HexDigitValue(c);
    return iValue < 0 ? 99 : iValue;
}

// Reads one number as scanf's "%i" does (white space first, an optional
// sign, then hexadecimal after "0x", octal after a leading 0, else decimal)
// from rPos on. False when no digit follows or the value leaves the 32-bit
// range, which "%i" could not store.
bool ReadNumber(const char* pData, unsigned uiLength, unsigned& rPos, Qo_Int32& rValue)
{
    unsigned pos = rPos;
    while (pos < uiLength && IsSpace(pData[pos]))
        ++pos;
    bool bNegative = false;
    if (pos < uiLength && (pData[pos] == '+' || pData[pos] == '-'))
    {
        bNegative = pData[pos] == '-';
        ++pos;
    }
    if (pos >= uiLength || DigitValue(pData[pos]) > 9)
        return false;
    int iBase = 10;
    if (pData[pos] == '0')
    {
        iBase = 8;
        // "0x" counts as the prefix only when a hexadecimal digit follows;
        // otherwise the number is the 0 alone.
        if (pos + 2 < uiLength && (pData[pos + 1] == 'x' || pData[pos + 1] == 'X') &&
            DigitValue(pData[pos + 2]) < 16)
        {
            iBase = 16;
            pos += 2;
        }
    }
    const int64_t iLimit = bNegative ? INT64_C(2147483648) : INT64_C(2147483647);
    int64_t iMagnitude = 0;
    bool bTooLarge = false;
    while (pos < uiLength && DigitValue(pData[pos]) < iBase)
    {
        // Once past the limit the digits are only consumed.
        if (!bTooLarge)
        {
            iMagnitude = iMagnitude * iBase + DigitValue(pData[pos]);
            bTooLarge = iMagnitude > iLimit;
        }
        ++pos;
    }
    if (bTooLarge)
        return false;
    rValue = static_cast<Qo_Int32>(bNegative ? -iMagnitude : iMagnitude);
    rPos = pos;
    return true;
}

bool BeginsWith(const char* pData, unsigned uiLength, const char* pPrefix)
{
    const size_t prefixLength = std::strlen(pPrefix);
    return uiLength >= prefixLength && std::memcmp(pData, pPrefix, prefixLength) == 0;
}

} // namespace remote_command

qev::RemoteCommand qev::RemoteCommand::Parse(const char* pData, unsigned uiLength)
{
    RemoteCommand command;
    if (pData == nullptr)
        return command;
    for (const remote_command::Pattern& pattern : remote_command::PATTERNS)
    {
        if (!remote_command::BeginsWith(pData, uiLength, pattern.prefix))
            continue;
        // No prefix begins another, so the first that matches decides.
        command.m_pName = pattern.name;
        unsigned pos = static_cast<unsigned>(std::strlen(pattern.prefix));
        for (unsigned i = 0; i < pattern.numbers; ++i)
        {
            if (i > 0)
            {
                if (pos >= uiLength || pData[pos] != ',')
                    return command.Malformed();
                ++pos;
            }
            if (!remote_command::ReadNumber(pData, uiLength, pos, command.m_Values[i]))
                return command.Malformed();
        }
        command.m_uiValueCount = pattern.numbers;
        command.m_Kind = pattern.kind;
        if (pattern.kind == KIND_STRING)
        {
            command.m_pText = pData + pos;
            command.m_uiTextLength = uiLength - pos;
        }
        return command;
    }
    return command;
}

qev::RemoteCommand& qev::RemoteCommand::Malformed()
{
    m_Kind = KIND_MALFORMED;
    m_uiValueCount = 0;
    for (Qo_Int32& rValue : m_Values)
        rValue = 0;
    return *this;
}
