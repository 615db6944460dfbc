/*
 * Computes an MD5 digest over a message that may arrive in pieces. Update gathers the bytes into
 * 64-byte blocks and hands each full one to Transform, which folds it into the four registers;
 * Final pads the rest, turns the registers into bytes and hex text, and wipes the working state.
 * After Final the object therefore needs Init before it takes a new message, which the Digest
 * functions see to themselves.
 */
#include "MD5Digest.h"

#include "Qo_Format.h"
#include "Qo_PlatformFile.h"
#include "Qo_Stdio.h"

#include <cstring>
#include <string>

namespace
{
// floor(abs(sin(i + 1)) x 2^32) for i from 0 to 63.
const Qo_UInt32 SINE_TABLE[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee,
    0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
    0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa,
    0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
    0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
    0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05,
    0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039,
    0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
    0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The left rotations of each round, four per group.
const unsigned SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The count must lie between 1 and 31, because shifting a 32-bit value by 32 is undefined; SHIFTS
// holds 4 to 23.
Qo_UInt32 RotateLeft(Qo_UInt32 value, unsigned count)
{
    return (value << count) | (value >> (32 - count));
}

// Builds the value by shifts, so the host's byte order does not matter: the bytes 01 02 00 00 give
// 0x0201.
Qo_UInt32 ReadLittleEndian(const Qo_UByte* pBytes)
{
    return static_cast<Qo_UInt32>(pBytes[0]) | static_cast<Qo_UInt32>(pBytes[1]) << 8 |
           static_cast<Qo_UInt32>(pBytes[2]) << 16 | static_cast<Qo_UInt32>(pBytes[3]) << 24;
}

void WriteLittleEndian(Qo_UInt32 value, Qo_UByte* pBytes)
{
    for (int i = 0; i < 4; ++i)
        pBytes[i] = static_cast<Qo_UByte>(value >> (8 * i));
}
} // namespace

void MD5Digest::Transform(Qo_UInt32 state[4], const Qo_UByte block[64])
{
    Qo_UInt32 words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = ReadLittleEndian(block + 4 * i);
    Qo_UInt32 a = state[0];
    Qo_UInt32 b = state[1];
    Qo_UInt32 c = state[2];
    Qo_UInt32 d = state[3];
    for (unsigned i = 0; i < 64; ++i)
    {
        const unsigned group = i / 16;
        Qo_UInt32 mixed = 0;
        unsigned word = 0;
        switch (group)
        {
        case 0:
            mixed = (b & c) | (~b & d);
            word = i;
            break;
        case 1:
            mixed = (b & d) | (c & ~d);
            // Each round reads all 16 words once in an order of its own: step 17 takes word (5 *
            // 17 + 1) % 16 = 6.
            word = (5 * i + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * i) % 16;
            break;
        }
        // Computed before the registers move on, since it needs the old a and b; the sums wrap
        // modulo 2^32, as MD5 requires.
        const Qo_UInt32 rotated = b + RotateLeft(a + mixed + SINE_TABLE[i] + words[word], SHIFTS[group][i % 4]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    // Adding to the registers instead of replacing them chains this block to the ones before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

MD5Digest::MD5Digest()
{
    Init();
}

void MD5Digest::Init()
{
    m_State[0] = 0x67452301;
    m_State[1] = 0xefcdab89;
    m_State[2] = 0x98badcfe;
    m_State[3] = 0x10325476;
    m_BitCount[0] = 0;
    m_BitCount[1] = 0;
    std::memset(m_Buffer, 0, sizeof(m_Buffer));
    std::memset(m_DigestText, 0, sizeof(m_DigestText));
    std::memset(m_Digest, 0, sizeof(m_Digest));
}

void MD5Digest::Update(const void* pBytes, Qo_UInt32 count)
{
    if (pBytes == nullptr || count == 0)
        return;
    const Qo_UByte* pInput = static_cast<const Qo_UByte*>(pBytes);
    // Bytes waiting in the buffer: after 70 bytes the count is 560 bits, and 560 / 8 = 70 leaves 6
    // modulo 64.
    Qo_UInt32 used = (m_BitCount[0] >> 3) & 0x3F;
    const Qo_UInt32 addedBits = count << 3;
    m_BitCount[0] += addedBits;
    // A sum smaller than what was added has wrapped, so a bit carries into the high word.
    if (m_BitCount[0] < addedBits)
        ++m_BitCount[1];
    // The three bits that count << 3 pushed out: 2^29 bytes add 0 to the low word and 1 here.
    m_BitCount[1] += count >> 29;

    Qo_UInt32 taken = 0;
    const Qo_UInt32 space = 64 - used;
    if (count >= space)
    {
        std::memcpy(m_Buffer + used, pInput, space);
        Transform(m_State, m_Buffer);
        // Full blocks are read straight from the input. With 6 bytes waiting and 130 new ones, 58
        // fill the buffer, 64 are transformed here and 8 stay for the buffer.
        for (taken = space; count - taken >= 64; taken += 64)
            Transform(m_State, pInput + taken);
        used = 0;
    }
    if (count > taken)
        std::memcpy(m_Buffer + used, pInput + taken, count - taken);
}

void MD5Digest::Final()
{
    // The padding: a 1 bit, zeros up to 56 bytes modulo 64, then the message
    // length in bits as a 64-bit little-endian number.
    Qo_UByte length[8];
    // The length is saved before the padding, because Update counts the padding bytes too.
    WriteLittleEndian(m_BitCount[0], length);
    WriteLittleEndian(m_BitCount[1], length + 4);
    const Qo_UInt32 used = (m_BitCount[0] >> 3) & 0x3F;
    Qo_UByte padding[64] = {0x80};
    // With 3 bytes waiting it adds 53 to reach 56; with 56 waiting it adds 64, the whole array, so
    // that the length's 8 bytes end a block exactly.
    Update(padding, used < 56 ? 56 - used : 120 - used);
    Update(length, 8);

    for (int i = 0; i < 4; ++i)
        WriteLittleEndian(m_State[i], m_Digest + 4 * i);
    std::memset(m_State, 0, sizeof(m_State));
    std::memset(m_BitCount, 0, sizeof(m_BitCount));
    std::memset(m_Buffer, 0, sizeof(m_Buffer));
    // Each call writes two digits and a terminator, which the next call overwrites; the last one
    // lands in m_DigestText[32].
    for (int i = 0; i < 16; ++i)
        Qo_Snprintf(m_DigestText + 2 * i, 3, "%02x", m_Digest[i]);
}

const char* MD5Digest::DigestMemory(const void* pBytes, Qo_UInt32 count)
{
    Init();
    Update(pBytes, count);
    Final();
    return m_DigestText;
}

const char* MD5Digest::DigestString(const char* pText)
{
    // Null passes a count of 0, so the result is the digest of an empty message, not an empty
    // text.
    return DigestMemory(pText, pText != nullptr ? static_cast<Qo_UInt32>(std::strlen(pText)) : 0);
}

const char* MD5Digest::DigestFile(const char* pPath)
{
    // Done before the file is opened, so that a failure returns the empty text and not an earlier
    // digest.
    Init();
    Qo_PlatformFile file(pPath, Qo_File::MODE_READ);
    if (!file.IsOpen())
    {
        Qo_Print((std::string(pPath != nullptr ? pPath : "") + " can't be opened\n").c_str());
        return m_DigestText;
    }
    Qo_UByte block[1024];
    for (unsigned read = file.Read(block, sizeof(block)); read > 0; read = file.Read(block, sizeof(block)))
        Update(block, read);
    Final();
    return m_DigestText;
}
