/*
 * Fixes the exact bytes that CGUIStreamWriterBinary produces for each kind of value. The fixture
 * joins one writer to a memory file, and Written makes a single call and gives the added bytes as
 * hexadecimal text to compare with a table. Byte order and alignment are settings of the writer
 * that stay in force from call to call; the file header ignores them while it is written and
 * leaves them as they were. The last tests cover writing without a file and into a full one, which
 * both log and throw.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BinaryStreamTestSupport.h"
#include "CGUIException.h"
#include "CGUIStreamWriterBinary.h"
#include "StreamTestSupport.h"
#include "UUID_t.h"

namespace
{

// Each test gets a new writer, which starts big-endian and without padding. Inside a test the
// settings and the output carry over from one case to the next.
class CGUIStreamWriterBinaryTest : public ::testing::Test
{
protected:
    CGUIStreamWriterBinaryTest() { m_Writer.SetStreamingFile(m_Output.Get()); }

    // The bytes one call on the writer adds, as hexadecimal pairs.
    std::string Written(const std::function<void(CGUIStreamWriterBinary&)>& call)
    {
        // Only what lies behind this mark is returned, so the output of earlier cases does not
        // matter.
        const size_t before = m_Output.Text().size();
        call(m_Writer);
        return HexBytes(m_Output.Text().substr(before));
    }

    // Declared before the writer, so the file is still there when the writer is destroyed.
    COutputFile m_Output;
    CGUIStreamWriterBinary m_Writer;
};

using Call = std::function<void(CGUIStreamWriterBinary&)>;

TEST_F(CGUIStreamWriterBinaryTest, TheLittleEndianWordAlignedExample)
{
    ASSERT_TRUE(m_Writer.SetEndianness(1));
    // The setting is a code, not a size: 1 aligns to 2 bytes, 2 to 4 and 3 to 8.
    ASSERT_TRUE(m_Writer.SetAlignment(2));
    // One byte for the byte order, one for the alignment code, then the version in two bytes, high
    // byte first even though the writer is set to little-endian.
    EXPECT_EQ(Written([](auto& w) { w.WriteStreamingFileHeader(1); }), "01 02 00 01");
    EXPECT_EQ(Written([](auto& w) { w.WriteInt(-21, "ControlClassID"); }), "EB FF FF FF");
    // A number is padded in front, so its own byte comes last.
    EXPECT_EQ(Written([](auto& w) { w.WriteUByte(255, "Alpha"); }), "00 00 00 FF");
    // A string is padded behind: two letters and the closing zero make three bytes, and one more
    // zero fills the four.
    EXPECT_EQ(Written([](auto& w) { w.WriteString(Qo_String("AB"), "Text"); }), "41 42 00 00");
    EXPECT_EQ(Written([](auto& w) { w.WriteBool(true, "Visible"); }), "01 00 00 00");
}

TEST_F(CGUIStreamWriterBinaryTest, EveryValueHasItsFixedBigEndianEncoding)
{
    Qo_TArray<Qo_UByte> three;
    three.SetSize(3, false);
    three[0] = 1;
    three[1] = 2;
    three[2] = 3;
    Qo_TArray<Qo_UByte> none;
    struct Case
    {
        const char* name;
        Call call;
        const char* expected;
    };
    // A bool takes four bytes, a colour is its kind followed by its value, and binary data is
    // preceded by its length in four bytes. A string ends with a zero byte, so an empty one is
    // still one byte long. UUIDs and group tags leave nothing in the stream, and the names passed
    // with the values are not written either.
    const Case cases[] = {
        {"ubyte", [](auto& w) { w.WriteUByte(0xAB, "B"); }, "AB"},
        {"byte", [](auto& w) { w.WriteByte(-2, "B"); }, "FE"},
        {"ushort", [](auto& w) { w.WriteUShort(0x1234, "S"); }, "12 34"},
        {"short", [](auto& w) { w.WriteShort(-2, "S"); }, "FF FE"},
        {"uint", [](auto& w) { w.WriteUInt(0x01020304u, "U"); }, "01 02 03 04"},
        {"int", [](auto& w) { w.WriteInt(-21, "I"); }, "FF FF FF EB"},
        {"hex", [](auto& w) { w.WriteHex(0xFF000000u, "H"); }, "FF 00 00 00"},
        {"float", [](auto& w) { w.WriteFloat(1.5f, "F"); }, "3F C0 00 00"},
        {"false", [](auto& w) { w.WriteBool(false, "V"); }, "00 00 00 00"},
        {"colour", [](auto& w) { w.WriteColor({0, 0xFF000000u}, "C"); }, "00 00 00 00 FF 00 00 00"},
        {"property", [](auto& w) { w.WriteColor({1, 5}, "C"); }, "00 00 00 01 00 00 00 05"},
        {"utf-8 string", [](auto& w) { w.WriteString(Qo_String(u"\u00e9"), "T"); }, "C3 A9 00"},
        {"empty string", [](auto& w) { w.WriteString(Qo_String(""), "T"); }, "00"},
        {"bytes", [&three](auto& w) { w.WriteBinary(three, "D"); }, "00 00 00 03 01 02 03"},
        {"no bytes", [&none](auto& w) { w.WriteBinary(none, "D"); }, "00 00 00 00"},
        {"object id", [](auto& w) { w.WriteObjectID(7, "ObjectID"); }, "00 00 00 07"},
        {"property id", [](auto& w) { w.WritePropertyID(-2, "P"); }, "FF FF FF FE"},
        {"uuid", [](auto& w) { w.WriteUUID(CreateUUID(), "UUID"); }, ""},
        {"group tag", [](auto& w) { w.WriteCommentTag("GUIObject"); }, ""},
        {"closing group tag", [](auto& w) { w.WriteCommentTag(Qo_String("/GUIObject")); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.call), c.expected) << c.name;
}

TEST_F(CGUIStreamWriterBinaryTest, PaddingDependsOnTheItemSizeOnly)
{
    Qo_TArray<Qo_UByte> three;
    three.SetSize(3, false);
    three[0] = three[1] = three[2] = 9;
    struct Case
    {
        int alignment;
        const char* name;
        Call call;
        const char* expected;
    };
    // Each item is filled up to the next multiple of the unit. A colour counts as two items, so
    // with 8-byte units it takes 16 bytes. For binary data the length and the bytes are padded
    // separately, 4 + 0 and 3 + 1, with the zeros behind the bytes as for a string.
    const Case cases[] = {
        {1, "ubyte", [](auto& w) { w.WriteUByte(0xFF, "B"); }, "00 FF"},
        {1, "ushort", [](auto& w) { w.WriteUShort(1, "S"); }, "00 01"},
        {1, "string of three bytes", [](auto& w) { w.WriteString(Qo_String("AB"), "T"); }, "41 42 00 00"},
        {1, "string of two bytes", [](auto& w) { w.WriteString(Qo_String("A"), "T"); }, "41 00"},
        {2, "ushort", [](auto& w) { w.WriteUShort(1, "S"); }, "00 00 00 01"},
        {2, "bytes", [&three](auto& w) { w.WriteBinary(three, "D"); }, "00 00 00 03 09 09 09 00"},
        {3, "int", [](auto& w) { w.WriteInt(7, "I"); }, "00 00 00 00 00 00 00 07"},
        {3, "short", [](auto& w) { w.WriteShort(2, "S"); }, "00 00 00 00 00 00 00 02"},
        {3, "empty string", [](auto& w) { w.WriteString(Qo_String(""), "T"); }, "00 00 00 00 00 00 00 00"},
        {3, "colour", [](auto& w) { w.WriteColor({0, 1}, "C"); },
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01"},
        {5, "unknown code pads nothing", [](auto& w) { w.WriteInt(7, "I"); }, "00 00 00 07"},
    };
    for (const Case& c : cases)
    {
        // The position in the file plays no part. The four cases with code 1 write 2 + 2 + 4 + 2 =
        // 10 bytes; the next ushort would end at 12, a multiple of 4, and still gets its two
        // zeros.
        ASSERT_TRUE(m_Writer.SetAlignment(c.alignment));
        EXPECT_EQ(Written(c.call), c.expected) << "alignment " << c.alignment << ", " << c.name;
    }
}

TEST_F(CGUIStreamWriterBinaryTest, TheHeaderIsBigEndianAndUnpaddedAndLeavesTheSettings)
{
    struct Case
    {
        int endianness;
        int alignment;
        int32_t version;
        const char* header;
        const char* intAfterwards; // WriteInt(1) with the settings restored
    };
    // Only the low 16 bits of the version fit, so 0x12345 is written as 23 45. The integer written
    // afterwards shows the settings back in force: with byte order 1 and alignment 3 it is
    // little-endian behind four zeros.
    const Case cases[] = {
        {1, 3, 1, "01 03 00 01", "00 00 00 00 01 00 00 00"},
        {0, 0, 2, "00 00 00 02", "00 00 00 01"},
        {1, 2, 0x12345, "01 02 23 45", "01 00 00 00"},
        // Accepted by the writer, but every reader refuses the header.
        {0, 5, 1, "00 05 00 01", "00 00 00 01"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_Writer.SetEndianness(c.endianness));
        ASSERT_TRUE(m_Writer.SetAlignment(c.alignment));
        EXPECT_EQ(Written([&](auto& w) { w.WriteStreamingFileHeader(c.version); }), c.header) << c.header;
        EXPECT_EQ(Written([](auto& w) { w.WriteInt(1, "I"); }), c.intAfterwards) << c.header;
    }
}

TEST_F(CGUIStreamWriterBinaryTest, SettingsOutsideTheirRangeAreRefused)
{
    // A refused setting returns false and keeps the old value, which the bytes written below
    // confirm.
    EXPECT_FALSE(m_Writer.SetEndianness(2));
    EXPECT_FALSE(m_Writer.SetEndianness(255));
    EXPECT_FALSE(m_Writer.SetAlignment(255));
    // Still big-endian without padding.
    EXPECT_EQ(Written([](auto& w) { w.WriteStreamingFileHeader(1); }), "00 00 00 01");
    EXPECT_EQ(Written([](auto& w) { w.WriteShort(1, "S"); }), "00 01");
    EXPECT_EQ(m_Writer.GetFileSuffix(), Qo_String(".bin"));
}

TEST_F(CGUIStreamWriterBinaryTest, TheFileFollowsTheEndiannessAlsoWhenSetLater)
{
    COutputFile output;
    CGUIStreamWriterBinary writer;
    // Set before there is a file, so SetStreamingFile has to pass the order on; the later change
    // has to reach the file already set. The same number therefore appears first as 34 12 and then
    // as 12 34.
    ASSERT_TRUE(writer.SetEndianness(1));
    writer.SetStreamingFile(output.Get());
    writer.WriteUShort(0x1234, "S");
    ASSERT_TRUE(writer.SetEndianness(0));
    writer.WriteUShort(0x1234, "S");
    EXPECT_EQ(HexBytes(output.Text()), "34 12 12 34");
}

TEST_F(CGUIStreamWriterBinaryTest, WritingWithoutAFileLogsTheOperationAndThrows)
{
    CGUIStreamWriterBinary writer;
    Qo_TArray<Qo_UByte> none;
    struct Case
    {
        Call call;
        const char* operation;
    };
    // The logged name is that of the method that meets the missing file, which is not always the
    // one called: WriteHex ends in WriteUInt, while WriteColor and the header end in WriteInt.
    // Empty binary data fails as well, since its length would still have to be written.
    const Case cases[] = {
        {[](auto& w) { w.WriteUByte(1, "B"); }, "WriteUByte"},
        {[](auto& w) { w.WriteByte(1, "B"); }, "WriteByte"},
        {[](auto& w) { w.WriteUShort(1, "S"); }, "WriteUShort"},
        {[](auto& w) { w.WriteShort(1, "S"); }, "WriteShort"},
        {[](auto& w) { w.WriteUInt(1, "U"); }, "WriteUInt"},
        {[](auto& w) { w.WriteInt(1, "I"); }, "WriteInt"},
        {[](auto& w) { w.WriteHex(1, "H"); }, "WriteUInt"},
        {[](auto& w) { w.WriteColor({0, 1}, "C"); }, "WriteInt"},
        {[](auto& w) { w.WriteFloat(1, "F"); }, "WriteFloat"},
        {[](auto& w) { w.WriteString(Qo_String("x"), "T"); }, "WriteString"},
        {[](auto& w) { w.WriteBool(true, "V"); }, "WriteBool"},
        {[&none](auto& w) { w.WriteBinary(none, "D"); }, "WriteBinary"},
        {[](auto& w) { w.WritePadding(1); }, "WritePadding"},
        {[](auto& w) { w.WriteStreamingFileHeader(1); }, "WriteInt"},
    };
    // Both settings differ from the defaults, so that a header that failed halfway and left its
    // own would be noticed at the end.
    ASSERT_TRUE(writer.SetEndianness(1));
    ASSERT_TRUE(writer.SetAlignment(3));
    for (const Case& c : cases)
    {
        // A new capture for each case, so that exactly one line is expected every time.
        CLogCapture log;
        EXPECT_THROW(c.call(writer), CGUIException) << c.operation;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{std::string("ERROR: CGUIStreamWriterBinary::") + c.operation +
                                                        ": No streaming file set.\n"})
            << c.operation;
    }
    // The failed header gave both settings back.
    COutputFile output;
    writer.SetStreamingFile(output.Get());
    writer.WriteInt(1, "I");
    EXPECT_EQ(HexBytes(output.Text()), "00 00 00 00 01 00 00 00");
}

TEST_F(CGUIStreamWriterBinaryTest, AFullFileIsAnErrorNotAShortStream)
{
    // Room for six bytes: the first integer takes four, and the second finds only two left.
    COutputFile output(6);
    CGUIStreamWriterBinary writer;
    writer.SetStreamingFile(output.Get());
    writer.WriteInt(1, "I");
    CLogCapture log;
    EXPECT_THROW(writer.WriteInt(2, "I"), CGUIException);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the line and leaves the rest open.
    EXPECT_EQ(log.Lines()[0].rfind("ERROR: CGUIStreamWriterBinary::WriteInt: Could not write to the streaming file.", 0),
              0u)
        << log.Lines()[0];
    // The text needs four bytes with its closing zero and cannot fit either, so strings report a
    // full file too.
    EXPECT_THROW(writer.WriteString(Qo_String("abc"), "T"), CGUIException);
}

} // namespace
