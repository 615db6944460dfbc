/*
 * Pins down the binary format from the reading side, with streams spelled out as hexadecimal bytes
 * instead of taken from the writer. Most tests pass through ReaderOver, which puts the bytes in a
 * file for the shared reader; a header, where there is one, must be read first because it sets
 * byte order and padding for what follows. The tests cover the decoding of each kind of value,
 * headers that are refused, data that ends too soon and reading without a file. The captured log
 * is checked beside the exceptions, since failures are reported in both ways.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BinaryStreamTestSupport.h"
#include "CGUIException.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamingException.h"
#include "StreamTestSupport.h"

namespace
{

class CGUIStreamReaderBinaryTest : public ::testing::Test
{
protected:
    // A reader over the bytes that the hexadecimal pairs name; it starts,
    // like a fresh reader, big-endian without padding.
    CGUIStreamReaderBinary& ReaderOver(const std::string& hex)
    {
        // Assigning a new file destroys the previous one, so the reader and Left() always refer to
        // the latest bytes only.
        m_pInput = std::make_unique<CInputFile>(BytesFromHex(hex));
        m_Reader.SetStreamingFile(m_pInput->Get());
        return m_Reader;
    }

    // The bytes not read yet.
    unsigned Left() { return m_pInput->Get()->GetBytesLeft(); }

    CLogCapture m_Log;
    // Declared before the reader, so that it is destroyed after it and the reader never outlives
    // its file.
    std::unique_ptr<CInputFile> m_pInput;
    CGUIStreamReaderBinary m_Reader;
};

using Read = std::function<void(CGUIStreamReaderBinary&)>;

TEST_F(CGUIStreamReaderBinaryTest, TheHeaderSetsByteOrderAndAlignment)
{
    // The header 01 02 00 01 means little-endian, four-byte alignment and version 1; the version
    // has its high byte first even here. EB FF FF FF is -21. The byte FF has three padding bytes
    // in front, while "AB" has its 0 byte and one padding byte behind it.
    CGUIStreamReaderBinary& reader = ReaderOver("01 02 00 01  EB FF FF FF  00 00 00 FF  41 42 00 00  01 00 00 00");
    EXPECT_EQ(reader.ReadStreamingFileHeader(), 1);
    EXPECT_EQ(reader.ReadInt("ControlClassID"), -21);
    EXPECT_EQ(reader.ReadUByte("Alpha"), 255);
    EXPECT_EQ(reader.ReadString("Text"), Qo_String("AB"));
    EXPECT_TRUE(reader.ReadBool("Visible"));
    EXPECT_EQ(Left(), 0u);
    EXPECT_TRUE(m_Log.Lines().empty());
}

// A header with an unknown setting is reported by -1 and one log line, not by an exception, and
// the reader stays usable.
TEST_F(CGUIStreamReaderBinaryTest, UnusableHeadersGiveMinusOneAndLeaveTheSettingsAtZero)
{
    struct Case
    {
        const char* bytes;
        const char* message;
    };
    // The first two cases have a byte order other than 0 or 1, the last two an alignment above 3.
    // Each header is followed by the int 5 in big-endian form.
    const Case cases[] = {
        {"02 00 00 01  00 00 00 05", "ERROR: Streaming header could not be loaded, unknown file endianess\n"},
        {"FF 02 00 01  00 00 00 05", "ERROR: Streaming header could not be loaded, unknown file endianess\n"},
        {"00 04 00 01  00 00 00 05", "ERROR: Streaming header could not be loaded, unknown file alignment\n"},
        {"01 05 00 01  00 00 00 05", "ERROR: Streaming header could not be loaded, unknown file alignment\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        // A good little-endian, padded header first, so that the failed one
        // has settings to take back.
        CGUIStreamReaderBinary& reader = ReaderOver(std::string("01 03 00 01  ") + c.bytes);
        // This header sets little-endian order and eight-byte padding. Had these survived the
        // refused header, the final ReadInt would want four padding bytes before the number and
        // run out of data. Reading 5 also shows that the refused header was consumed whole.
        ASSERT_EQ(reader.ReadStreamingFileHeader(), 1) << c.bytes;
        EXPECT_EQ(reader.ReadStreamingFileHeader(), -1) << c.bytes;
        EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{c.message}) << c.bytes;
        // Big-endian, no padding.
        EXPECT_EQ(reader.ReadInt("I"), 5) << c.bytes;
    }
}

TEST_F(CGUIStreamReaderBinaryTest, EveryValueIsDecodedFromItsFixedEncoding)
{
    struct Case
    {
        const char* name;
        const char* bytes; // after a header
        std::function<bool(CGUIStreamReaderBinary&)> check;
    };
    // Each stream starts with its own four-byte header, of version 0. Examples: FF FE is the short
    // -2, and 00 00 C0 3F read low byte first is 3FC00000, the float 1.5. For a bool, 2 gives
    // false and 3 gives true, so a nonzero number is not enough. With alignment 3 the int 7 takes
    // eight bytes, four of them padding in front.
    const Case cases[] = {
        {"ubyte", "00 00 00 00  AB", [](auto& r) { return r.ReadUByte("B") == 0xAB; }},
        {"byte", "00 00 00 00  FE", [](auto& r) { return r.ReadByte("B") == -2; }},
        {"ushort", "00 00 00 00  12 34", [](auto& r) { return r.ReadUShort("S") == 0x1234; }},
        {"short", "00 00 00 00  FF FE", [](auto& r) { return r.ReadShort("S") == -2; }},
        {"uint", "00 00 00 00  FF FF FF FF", [](auto& r) { return r.ReadUInt("U") == 0xFFFFFFFFu; }},
        {"hex", "00 00 00 00  FF 00 00 00", [](auto& r) { return r.ReadHex("H") == 0xFF000000u; }},
        {"float", "00 00 00 00  3F C0 00 00", [](auto& r) { return r.ReadFloat("F") == 1.5f; }},
        {"little-endian float", "01 00 00 00  00 00 C0 3F", [](auto& r) { return r.ReadFloat("F") == 1.5f; }},
        {"little-endian short", "01 01 00 00  FE FF", [](auto& r) { return r.ReadShort("S") == -2; }},
        {"a stored 2 is false", "00 00 00 00  00 00 00 02", [](auto& r) { return !r.ReadBool("V"); }},
        {"a stored 3 is true", "00 00 00 00  00 00 00 03", [](auto& r) { return r.ReadBool("V"); }},
        {"colour", "00 00 00 00  00 00 00 00 FF 00 00 00",
         [](auto& r) {
             // A colour is two four-byte numbers, the kind and then the value.
             const ColorOrProperty_t c = r.ReadColor("C");
             return c.kind == 0 && c.value == 0xFF000000u;
         }},
        {"the property kind as read", "00 00 00 00  00 00 00 07 FF FF FF FE",
         [](auto& r) {
             // The reader hands on a kind other than 0 or 1 unchanged, so judging it is left to
             // the caller.
             const ColorOrProperty_t c = r.ReadColor("C");
             return c.kind == 7 && c.value == 0xFFFFFFFEu;
         }},
        {"utf-8 string", "00 00 00 00  C3 A9 00", [](auto& r) { return r.ReadString("T") == Qo_String(u"\u00e9"); }},
        {"padded empty string", "00 03 00 00  00 00 00 00 00 00 00 00",
         [](auto& r) { return r.ReadString("T").IsEmpty(); }},
        {"padded int", "00 03 00 00  00 00 00 00 00 00 00 07", [](auto& r) { return r.ReadInt("I") == 7; }},
        {"two-byte padding", "00 01 00 00  00 FF", [](auto& r) { return r.ReadUByte("B") == 0xFF; }},
        {"object id", "00 00 00 00  00 00 00 09", [](auto& r) { return r.ReadObjectID("ObjectID") == 9; }},
        {"animation chain id", "00 00 00 00  FF FF FF FF",
         [](auto& r) { return r.ReadAnimationChainID("A") == -1; }},
    };
    for (const Case& c : cases)
    {
        CGUIStreamReaderBinary& reader = ReaderOver(c.bytes);
        // 0 is the version in these headers and counts as success; an unusable header would give
        // -1.
        ASSERT_EQ(reader.ReadStreamingFileHeader(), 0) << c.name;
        EXPECT_TRUE(c.check(reader)) << c.name;
        EXPECT_EQ(Left(), 0u) << c.name;
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(CGUIStreamReaderBinaryTest, ByteArraysAreSizedToTheirCount)
{
    Qo_TArray<Qo_UByte> data;
    // After the header for four-byte alignment come the count 3, the bytes 07 08 09 and one
    // padding byte, then a count of 0 with nothing behind it.
    CGUIStreamReaderBinary& reader = ReaderOver("00 02 00 00  00 00 00 03 07 08 09 00  00 00 00 00");
    ASSERT_EQ(reader.ReadStreamingFileHeader(), 0);
    reader.ReadBinary(data, "D");
    ASSERT_EQ(data.GetSize(), 3u);
    EXPECT_EQ(data[0], 7);
    EXPECT_EQ(data[2], 9);
    // The same array is used again, to show that an empty one in the stream shrinks it from 3 to 0
    // instead of leaving the old bytes.
    reader.ReadBinary(data, "D");
    EXPECT_EQ(data.GetSize(), 0u);
    EXPECT_EQ(Left(), 0u);
}

TEST_F(CGUIStreamReaderBinaryTest, TagsGroupTagsAndUUIDsConsumeNothing)
{
    // There is no header here; these four bytes are the int 5 itself, which must still be whole
    // after the tags and the UUID.
    CGUIStreamReaderBinary& reader = ReaderOver("00 00 00 05");
    reader.DeleteCommentTag("GUIObject");
    reader.DeleteCommentTag(Qo_String("/GUIObject"));
    EXPECT_EQ(reader.ReadUUID("UUID"), UUID_t());
    EXPECT_EQ(Left(), 4u);
    EXPECT_EQ(reader.ReadInt("whatever the tag"), 5);
}

TEST_F(CGUIStreamReaderBinaryTest, DataThatEndsTooSoonIsAStreamingError)
{
    struct Case
    {
        const char* name;
        const char* bytes; // after a header
        Read read;
        // The operation named in the log, or null where the text is not compared.
        const char* message;
    };
    const char* const END = ": Unexpected end of the data. Qo_File error code: 4\n";
    // The name in the log is that of the operation that touches the data: ReadHex and the value of
    // a colour both report ReadUInt. Missing padding counts as missing data: under four-byte
    // alignment, 41 00 is a complete string "A" that still lacks two bytes.
    const Case cases[] = {
        {"int", "00 00 00 00  01 02 03", [](auto& r) { r.ReadInt("I"); }, "ReadInt"},
        {"uint at the end", "00 00 00 00", [](auto& r) { r.ReadUInt("U"); }, "ReadUInt"},
        {"hex", "00 00 00 00  01", [](auto& r) { r.ReadHex("H"); }, "ReadUInt"},
        {"float", "00 00 00 00  01 02", [](auto& r) { r.ReadFloat("F"); }, "ReadFloat"},
        {"bool", "00 00 00 00  01", [](auto& r) { r.ReadBool("V"); }, "ReadBool"},
        {"ubyte", "00 00 00 00", [](auto& r) { r.ReadUByte("B"); }, "ReadUByte"},
        {"byte", "00 00 00 00", [](auto& r) { r.ReadByte("B"); }, "ReadByte"},
        {"ushort", "00 00 00 00  01", [](auto& r) { r.ReadUShort("S"); }, "ReadUShort"},
        {"short", "00 00 00 00  01", [](auto& r) { r.ReadShort("S"); }, "ReadShort"},
        {"padding", "00 03 00 00  00 00", [](auto& r) { r.ReadInt("I"); }, "ReadInt"},
        {"padding behind a string", "00 02 00 00  41 00", [](auto& r) { r.ReadString("T"); }, "ReadString"},
        {"colour value", "00 00 00 00  00 00 00 00", [](auto& r) { r.ReadColor("C"); }, "ReadUInt"},
        {"byte array bytes", "00 00 00 00  00 00 00 02 01", [](auto& r) {
             // The count 2 exceeds the single byte left, so the check of the count reports this
             // with a message of its own, and the common ending does not apply.
             Qo_TArray<Qo_UByte> data;
             r.ReadBinary(data, "D");
         }, nullptr},
    };
    for (const Case& c : cases)
    {
        CGUIStreamReaderBinary& reader = ReaderOver(c.bytes);
        ASSERT_EQ(reader.ReadStreamingFileHeader(), 0) << c.name;
        m_Log.Clear();
        EXPECT_THROW(c.read(reader), CGUIStreamingException) << c.name;
        // Exactly one line per failure; the check is fatal because the next one reads the first
        // line.
        ASSERT_EQ(m_Log.Lines().size(), 1u) << c.name;
        if (c.message != nullptr)
        {
            EXPECT_EQ(m_Log.Lines()[0], std::string("ERROR: CGUIStreamReaderBinary::") + c.message + END) << c.name;
        }
    }
}

TEST_F(CGUIStreamReaderBinaryTest, AStringWithoutItsZeroByteIsAStreamingError)
{
    // Without a 0 byte the reader must stop at the end of the data, and it reports how many bytes
    // it looked through.
    CGUIStreamReaderBinary& reader = ReaderOver("41 42 43");
    EXPECT_THROW(reader.ReadString("T"), CGUIStreamingException);
    EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{"ERROR: CGUIStreamReaderBinary::ReadString: The data ends "
                                                      "inside a string (no 0 byte after its 3 bytes).\n"});
}

TEST_F(CGUIStreamReaderBinaryTest, AByteCountBeyondTheDataIsRefusedBeforeAnythingIsAllocated)
{
    struct Case
    {
        const char* bytes;
        const char* message;
    };
    // The count is unsigned, so FF FF FF FF is 4294967295 and not -1. The second case is too large
    // by just one, and the third has no bytes at all behind its count.
    const Case cases[] = {
        {"FF FF FF FF 01 02",
         "ERROR: CGUIStreamReaderBinary::ReadBinary: The byte count 4294967295 exceeds the 2 bytes left in the data.\n"},
        {"00 00 00 03 01 02",
         "ERROR: CGUIStreamReaderBinary::ReadBinary: The byte count 3 exceeds the 2 bytes left in the data.\n"},
        {"7F FF FF FF",
         "ERROR: CGUIStreamReaderBinary::ReadBinary: The byte count 2147483647 exceeds the 0 bytes left in the data.\n"},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        Qo_TArray<Qo_UByte> data;
        // A known content to compare with afterwards, since a refused count must leave the array
        // alone.
        data.SetSize(1, false);
        data[0] = 42;
        CGUIStreamReaderBinary& reader = ReaderOver(c.bytes);
        EXPECT_THROW(reader.ReadBinary(data, "D"), CGUIStreamingException) << c.bytes;
        EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{c.message});
        // The caller's array is as it was.
        ASSERT_EQ(data.GetSize(), 1u) << c.bytes;
        EXPECT_EQ(data[0], 42) << c.bytes;
    }
}

TEST_F(CGUIStreamReaderBinaryTest, AShortHeaderIsAStreamingError)
{
    // Two of the four header bytes are missing. Unlike a complete header with unknown settings,
    // which gives -1, this throws.
    CGUIStreamReaderBinary& reader = ReaderOver("01 02");
    EXPECT_THROW(reader.ReadStreamingFileHeader(), CGUIStreamingException);
    EXPECT_EQ(m_Log.Lines().size(), 1u);
}

TEST_F(CGUIStreamReaderBinaryTest, ReadingWithoutAFileLogsTheOperationAndThrows)
{
    // A local reader that never gets a file, used in place of the fixture's own.
    CGUIStreamReaderBinary reader;
    Qo_TArray<Qo_UByte> data;
    struct Case
    {
        Read read;
        const char* operation;
    };
    // As above, the log names the inner operation: ReadHex reports ReadUInt, and ReadColor fails
    // at its first number, the kind, which it reads with ReadInt.
    const Case cases[] = {
        {[](auto& r) { r.ReadUByte("B"); }, "ReadUByte"},
        {[](auto& r) { r.ReadByte("B"); }, "ReadByte"},
        {[](auto& r) { r.ReadUShort("S"); }, "ReadUShort"},
        {[](auto& r) { r.ReadShort("S"); }, "ReadShort"},
        {[](auto& r) { r.ReadUInt("U"); }, "ReadUInt"},
        {[](auto& r) { r.ReadInt("I"); }, "ReadInt"},
        {[](auto& r) { r.ReadHex("H"); }, "ReadUInt"},
        {[](auto& r) { r.ReadColor("C"); }, "ReadInt"},
        {[](auto& r) { r.ReadFloat("F"); }, "ReadFloat"},
        {[](auto& r) { r.ReadString("T"); }, "ReadString"},
        {[](auto& r) { r.ReadBool("V"); }, "ReadBool"},
        {[&data](auto& r) { r.ReadBinary(data, "D"); }, "ReadBinary"},
        {[](auto& r) { r.ReadStreamingFileHeader(); }, "ReadStreamingFileHeader"},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        EXPECT_THROW(c.read(reader), CGUIException) << c.operation;
        EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{std::string("ERROR: CGUIStreamReaderBinary::") + c.operation +
                                                          ": No valid input file.\n"})
            << c.operation;
    }
}

TEST_F(CGUIStreamReaderBinaryTest, ANewInstanceIsABinaryReaderThatBecomesCurrent)
{
    // The caller owns the new reader, and the pointer deletes it.
    std::unique_ptr<CGUIStreamReader> pCreated(m_Reader.CreateInstance());
    EXPECT_NE(dynamic_cast<CGUIStreamReaderBinary*>(pCreated.get()), nullptr);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), pCreated.get());
    EXPECT_EQ(pCreated->GetFileSuffix(), Qo_String(".bin"));
    // Deleting the current reader makes the earlier one current again, so a short-lived reader
    // does not disturb the one that was in use before it.
    pCreated.reset();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &m_Reader);
}

} // namespace
