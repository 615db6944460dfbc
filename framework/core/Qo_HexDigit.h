#ifndef QO_HEXDIGIT_H
#define QO_HEXDIGIT_H

// The value of one hexadecimal digit in either case; -1 for any other
// character.
inline int Qo_HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

#endif
