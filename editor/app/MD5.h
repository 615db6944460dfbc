#ifndef MD5_H
#define MD5_H

#include "Qo_String.h"
#include "Qo_Types.h"

// The MD5 message digest of RFC 1321. The editor compares file contents by
// their digest texts, so that it neither rewrites nor overwrites a file whose
// bytes are the same.
class MD5
{
public:
    MD5() = delete;

    // The digest of count bytes as 32 lower-case hexadecimal digits, the
    // digest's 16 bytes in order.
    static Qo_String GetDigestText(const void* pBytes, Qo_UInt32 count);

private:
    // Registers A, B, C and D after the 64 rounds over one 64-byte block.
    static void Transform(Qo_UInt32 state[4], const Qo_UByte block[64]);
};

#endif
