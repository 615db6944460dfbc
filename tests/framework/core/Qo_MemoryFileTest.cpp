/*
 * Checks Qo_MemoryFile and Qo_ROMFile over arrays of a few bytes, comparing after the calls the
 * returned count, the error code, the position and the bytes themselves. The position and the
 * error code live in the file object and carry over from call to call, so the order of calls
 * inside a test matters, and table cases mostly build a fresh file each. The values expected in
 * native order hold on a little-endian machine.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Qo_MemoryFile.h"
#include "Qo_ROMFile.h"

namespace
{

// googletest builds a new fixture object for each test, so position 0 and a clear error code are
// the start every time. m_Bytes stands before m_File because members are initialised in that order
// and the file is constructed on the array.
class FourByteFile : public ::testing::Test
{
protected:
    unsigned char m_Bytes[4] = {1, 2, 3, 4};
    Qo_MemoryFile m_File{m_Bytes, 4, Qo_File::MODE_READ | Qo_File::MODE_WRITE};
};

} // namespace

TEST_F(FourByteFile, ReadPastTheEndIsShortenedAndReportsTheEnd)
{
    unsigned char out[10] = {};
    EXPECT_EQ(m_File.Read(out, 10), 4u);
    // This 4 is an error code, the one that reports the end, and not the count of the line above,
    // which happens to be the same number.
    EXPECT_EQ(m_File.GetErrorCode(), 4u);
    EXPECT_EQ(std::memcmp(out, m_Bytes, 4), 0);
    EXPECT_EQ(m_File.Read(out, 1), 0u);
    EXPECT_EQ(m_File.GetErrorCode(), 4u);
}

// The end is reported as soon as the position reaches it, even by a read that got all it asked
// for: 3 of 4 bytes leave code 0, the fourth sets code 4.
TEST_F(FourByteFile, ReadThatEndsExactlyAtTheEndReportsIt)
{
    unsigned char out[4] = {};
    EXPECT_EQ(m_File.Read(out, 3), 3u);
    EXPECT_EQ(m_File.GetErrorCode(), 0u);
    EXPECT_EQ(m_File.Read(out, 1), 1u);
    EXPECT_EQ(m_File.GetErrorCode(), 4u);
    EXPECT_EQ(m_File.GetBytesLeft(), 0u);
}

// A write is done whole or not at all: unlike a read it is not shortened. Three bytes at 2 would
// need a size of 5, so none is stored and the position stays at 2.
TEST(Qo_MemoryFile, WriteNeverPassesTheEnd)
{
    struct Case
    {
        const char* name;
        unsigned position;
        unsigned count;
        unsigned written;
        unsigned error;
        unsigned char contents[4];
    };
    // In the huge case 1 + 0xFFFFFFFF wraps to 0 in 32 bits, so a bounds check that adds position
    // and count would let it pass. A write that starts at the end gives code 4, not 5.
    const Case cases[] = {
        {"3 bytes at 2 would pass the end", 2, 3, 0, 5, {0, 0, 0, 0}},
        {"2 bytes at 2 reach the end", 2, 2, 2, 4, {0, 0, 'a', 'b'}},
        {"1 byte at 0", 0, 1, 1, 0, {'a', 0, 0, 0}},
        {"at the end", 4, 1, 0, 4, {0, 0, 0, 0}},
        {"huge count", 1, 0xFFFFFFFFu, 0, 5, {0, 0, 0, 0}},
    };
    const unsigned char source[4] = {'a', 'b', 'c', 'd'};
    for (const Case& c : cases)
    {
        unsigned char bytes[4] = {};
        Qo_MemoryFile file(bytes, 4, Qo_File::MODE_WRITE);
        ASSERT_TRUE(file.Seek(c.position, Qo_File::SEEK_FROM_BEGIN)) << c.name;
        EXPECT_EQ(file.Write(source, c.count), c.written) << c.name;
        EXPECT_EQ(file.GetErrorCode(), c.error) << c.name;
        EXPECT_EQ(std::memcmp(bytes, c.contents, 4), 0) << c.name;
        EXPECT_EQ(file.GetCurrentPos(), c.position + c.written) << c.name;
    }
}

// A seek may land on the size itself but not beyond it, and a refused one leaves the position
// where it was.
TEST(Qo_MemoryFile, SeekStaysInsideTheBuffer)
{
    struct Case
    {
        const char* name;
        unsigned start;
        unsigned offset;
        unsigned origin;
        bool ok;
        unsigned error;
        unsigned position;
    };
    // Offsets are unsigned and are added to the origin, from the end too, so 1 from the end means
    // 5 and is refused. A step back relies on wrapping: 2 + 0xFFFFFFFF gives 1.
    const Case cases[] = {
        {"to 4 from the beginning", 0, 4, 0, true, 0, 4},
        {"to 5 from the beginning", 0, 5, 0, false, 5, 0},
        {"0 from the end", 1, 0, 2, true, 0, 4},
        {"1 from the end", 1, 1, 2, false, 5, 1},
        {"origin 3", 1, 0, 3, false, 7, 1},
        {"2 on from 2", 2, 2, 1, true, 0, 4},
        {"3 on from 2", 2, 3, 1, false, 5, 2},
        {"largest offset steps back one", 2, 0xFFFFFFFFu, 1, true, 0, 1},
    };
    for (const Case& c : cases)
    {
        unsigned char bytes[4] = {};
        Qo_MemoryFile file(bytes, 4, Qo_File::MODE_READ);
        ASSERT_TRUE(file.Seek(c.start, Qo_File::SEEK_FROM_BEGIN)) << c.name;
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.ok) << c.name;
        EXPECT_EQ(file.GetErrorCode(), c.error) << c.name;
        EXPECT_EQ(file.GetCurrentPos(), c.position) << c.name;
    }
}

TEST_F(FourByteFile, ErrorStateIsStickyUntilASuccessfulSeek)
{
    unsigned char out[4] = {};
    EXPECT_EQ(m_File.Write(out, 5), 0u);
    EXPECT_EQ(m_File.GetErrorCode(), 5u);
    // An earlier error does not block later calls: the byte is delivered, yet code 5 stays.
    // Callers must go by the returned count here, not by the code.
    EXPECT_EQ(m_File.Read(out, 1), 1u);
    EXPECT_EQ(m_File.GetErrorCode(), 5u);
    EXPECT_FALSE(m_File.Seek(9, Qo_File::SEEK_FROM_BEGIN));
    EXPECT_EQ(m_File.GetErrorCode(), 5u);
    EXPECT_TRUE(m_File.Rewind());
    EXPECT_EQ(m_File.GetErrorCode(), 0u);
    EXPECT_EQ(m_File.GetCurrentPos(), 0u);
}

// With the swap bit the bytes 12 34 are read as 0x1234, most significant first; without it a
// little-endian machine sees 0x3412.
TEST(Qo_MemoryFile, ValuesAreSwappedOnlyInSwapOrder)
{
    struct Case
    {
        const char* name;
        unsigned mode;
        Qo_UInt16 value16;
        Qo_UInt32 value32;
    };
    const Case cases[] = {
        {"swap", Qo_File::MODE_READ | Qo_File::MODE_SWAP, 0x1234, 0x12345678u},
        {"native", Qo_File::MODE_READ, 0x3412, 0x78563412u},
    };
    for (const Case& c : cases)
    {
        unsigned char bytes[6] = {0x12, 0x34, 0x12, 0x34, 0x56, 0x78};
        Qo_MemoryFile file(bytes, 6, c.mode);
        Qo_UInt16 value16 = 0;
        Qo_UInt32 value32 = 0;
        // The argument counts values, the result counts bytes: one 16-bit value gives 2.
        EXPECT_EQ(file.Read16(&value16, 1), 2u) << c.name;
        EXPECT_EQ(file.Read32(&value32, 1), 4u) << c.name;
        EXPECT_EQ(value16, c.value16) << c.name;
        EXPECT_EQ(value32, c.value32) << c.name;
        EXPECT_EQ(file.Read16(&value16, 1), 0u) << c.name;
        EXPECT_EQ(file.GetErrorCode(), 4u) << c.name;
    }
}

TEST(Qo_MemoryFile, SwappedWritesStoreTheMostSignificantByteFirstAndKeepTheCallersValues)
{
    // Byte 0 is skipped and must stay 0; the 16-bit value takes bytes 1 and 2, the 32-bit one
    // bytes 3 to 6, which ends exactly at the size.
    unsigned char bytes[7] = {};
    Qo_MemoryFile file(bytes, 7, Qo_File::MODE_WRITE | Qo_File::MODE_SWAP);
    const Qo_UInt32 value32 = 0x11223344u;
    const Qo_UInt16 value16 = 0xA1B2;
    // A 16-bit value first leaves the 32-bit one at an odd offset.
    EXPECT_TRUE(file.Seek(1, Qo_File::SEEK_FROM_BEGIN));
    EXPECT_EQ(file.Write16(&value16, 1), 2u);
    EXPECT_EQ(file.Write32(&value32, 1), 4u);
    const unsigned char expected[7] = {0, 0xA1, 0xB2, 0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(std::memcmp(bytes, expected, 7), 0);
    EXPECT_EQ(value32, 0x11223344u);
    EXPECT_EQ(value16, 0xA1B2);
    EXPECT_EQ(file.GetErrorCode(), 4u);

    // A refused write swaps nothing.
    EXPECT_TRUE(file.Seek(4, Qo_File::SEEK_FROM_BEGIN));
    // From 4 only three of the seven bytes are left, one too few.
    EXPECT_EQ(file.Write32(&value32, 1), 0u);
    EXPECT_EQ(std::memcmp(bytes, expected, 7), 0);
}

TEST(Qo_MemoryFile, ClosedOrWrongDirectionFilesRefuseEveryOperation)
{
    unsigned char bytes[4] = {};
    struct Case
    {
        const char* name;
        void* buffer;
        unsigned size;
        unsigned mode;
    };
    const Case closedCases[] = {
        {"mode 0", bytes, 4, 0},
        {"swap alone", bytes, 4, Qo_File::MODE_SWAP},
        {"size 0", bytes, 0, Qo_File::MODE_READ},
        {"no buffer", nullptr, 4, Qo_File::MODE_READ},
    };
    for (const Case& c : closedCases)
    {
        Qo_MemoryFile file(c.buffer, c.size, c.mode);
        EXPECT_FALSE(file.IsOpen()) << c.name;
        EXPECT_EQ(file.GetErrorCode(), 1u) << c.name;
        EXPECT_EQ(file.Read(bytes, 1), 0u) << c.name;
        EXPECT_EQ(file.Write(bytes, 1), 0u) << c.name;
        EXPECT_FALSE(file.Seek(0, Qo_File::SEEK_FROM_BEGIN)) << c.name;
        EXPECT_EQ(file.GetErrorCode(), 1u) << c.name;
        EXPECT_EQ(file.GetFileSize(), 0u) << c.name;
        // On a closed file the result is 0, which sets it apart from the 4 or 8 an open file
        // returns.
        EXPECT_EQ(file.SetByteOrder(Qo_File::MODE_NATIVE), 0u) << c.name;
        EXPECT_FALSE(file.IsOpen()) << c.name;
    }

    // A separate file for each direction keeps the code of one refusal from mixing with the other.
    Qo_MemoryFile readOnly(bytes, 4, Qo_File::MODE_READ);
    Qo_UInt16 value = 0;
    EXPECT_EQ(readOnly.Write16(&value, 1), 0u);
    EXPECT_EQ(readOnly.GetErrorCode(), 2u);
    Qo_MemoryFile writeOnly(bytes, 4, Qo_File::MODE_WRITE);
    EXPECT_EQ(writeOnly.Read16(&value, 1), 0u);
    EXPECT_EQ(writeOnly.GetErrorCode(), 3u);
}

TEST(Qo_MemoryFile, ByteOrderCanBeChangedAfterOpening)
{
    const unsigned char bytes[2] = {0x12, 0x34};
    Qo_ROMFile file(bytes, 2);
    struct Case
    {
        const char* name;
        unsigned order;
        unsigned result;
        Qo_UInt16 value;
    };
    // When both bits are given, swap wins.
    const Case cases[] = {
        {"swap", Qo_File::MODE_SWAP, 4, 0x1234},
        {"native", Qo_File::MODE_NATIVE, 8, 0x3412},
        {"swap again", Qo_File::MODE_SWAP | Qo_File::MODE_NATIVE, 4, 0x1234},
        {"neither bit means native", 0, 8, 0x3412},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(file.SetByteOrder(c.order), c.result) << c.name;
        Qo_UInt16 value = 0;
        // The two bytes are used up by each Read16, so the next case must start over.
        ASSERT_TRUE(file.Rewind());
        EXPECT_EQ(file.Read16(&value, 1), 2u) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST(Qo_ROMFile, HandsOutItsDataInPlaceAndIsReadOnly)
{
    static const unsigned char data[3] = {'x', 'y', 'z'};
    Qo_ROMFile file(data, 3);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetDataPtr(), data);
    EXPECT_EQ(file.GetFileSize(), 3u);
    EXPECT_EQ(file.Write(data, 1), 0u);
    EXPECT_EQ(file.GetErrorCode(), 2u);
    char out[3] = {};
    // The refused write moved nothing, so all three bytes can still be read from the start.
    EXPECT_EQ(file.Read(out, 3), 3u);
    EXPECT_EQ(std::memcmp(out, data, 3), 0);

    unsigned char bytes[3] = {};
    Qo_MemoryFile plain(bytes, 3, Qo_File::MODE_READ);
    // Only the ROM file gives its data away here; a plain memory file answers null, so callers
    // need Read as the other way.
    EXPECT_EQ(plain.GetDataPtr(), nullptr);
}
