#ifndef MD5DIGEST_H
#define MD5DIGEST_H

#include "Qo_Types.h"

// The MD5 message digest of RFC 1321 over bytes, a text or a file. The editor
// compares file contents by their digest texts, so that it neither rewrites
// nor overwrites a file whose bytes are the same. The digest text lives in
// the object: callers copy it before the object goes away or digests again.
class MD5Digest
{
public:
    // Ready for Update, as after Init.
    MD5Digest();

    // The initial registers, no message bits yet, an empty digest text.
    void Init();
    // Adds count bytes to the message.
    void Update(const void* pBytes, Qo_UInt32 count);
    // Pads the message, keeps the digest and its text, and wipes the
    // registers, the bit count and the block buffer.
    void Final();

    // Init, Update over the input and Final; each returns the digest text.
    const char* DigestMemory(const void* pBytes, Qo_UInt32 count);
    // A zero-terminated text without its terminator; null digests nothing.
    const char* DigestString(const char* pText);
    // The bytes of the file at the 8-bit (UTF-8) path, read in blocks of 1024
    // bytes. A file that cannot be opened prints "<path> can't be opened\n"
    // to standard output and gives the empty text.
    const char* DigestFile(const char* pPath);

    // 32 lower-case hexadecimal digits, the digest's bytes in order; empty
    // before the first Final.
    const char* GetDigestText() const { return m_DigestText; }
    // The 16 bytes of the digest (the registers A, B, C, D, little-endian).
    const Qo_UByte* GetDigest() const { return m_Digest; }

private:
    // Registers A, B, C and D after the 64 rounds over one 64-byte block.
    static void Transform(Qo_UInt32 state[4], const Qo_UByte block[64]);

    Qo_UInt32 m_State[4];
    // The message length in bits, low word first.
    Qo_UInt32 m_BitCount[2];
    // Bytes of an incomplete block.
    Qo_UByte m_Buffer[64];
    char m_DigestText[33];
    Qo_UByte m_Digest[16];
};

#endif
