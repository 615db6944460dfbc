/*
 * Checks the exact bytes the XML writer produces for each kind of value, and how it fails without
 * a file or with a full one. Most tests run a table of calls through Written(), which returns just
 * the text that one call added, so the cases can share one writer and one growing output. The two
 * failure tests build their own writer and capture the log, because an error has to show up both
 * as an exception and as one logged line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "CGUIException.h"
#include "CGUIStreamWriterXML.h"
#include "StreamTestSupport.h"

namespace
{

class CGUIStreamWriterXMLTest : public ::testing::Test
{
protected:
    CGUIStreamWriterXMLTest() { m_Writer.SetStreamingFile(m_Output.Get()); }

    // What one call on the writer produces.
    std::string Written(const std::function<void(CGUIStreamWriterXML&)>& call)
    {
        // The old size marks where this call's text begins. If the call writes nothing, substr
        // starts exactly at the end and yields an empty string, which the uuid case relies on.
        const size_t before = m_Output.Text().size();
        call(m_Writer);
        return m_Output.Text().substr(before);
    }

    COutputFile m_Output;
    CGUIStreamWriterXML m_Writer;
};

TEST_F(CGUIStreamWriterXMLTest, EachValueIsOneLineInItsTextForm)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::function<void(CGUIStreamWriterXML&)> call;
        const char* expected;
    };
    // The integer cases sit at the limits of their types, where a wrong sign would show:
    // 4294967295 formatted as signed would read -1. WriteHex pads to eight upper-case digits, so
    // 0x1F gives 0x0000001F, while a colour of kind 0 is lower-case and unpadded, and one of kind
    // 1 is a decimal number. Negative zero loses its sign, but -0.0000001 keeps it after rounding
    // to zero. The closing GUIText tag is written although none was opened, so nesting is left to
    // the caller.
    const Case cases[] = {
        {"int", [](auto& w) { w.WriteInt(-21, "ControlClassID"); }, "<ControlClassID>-21</ControlClassID>\n"},
        {"uint max", [](auto& w) { w.WriteUInt(4294967295u, "U"); }, "<U>4294967295</U>\n"},
        {"ubyte", [](auto& w) { w.WriteUByte(255, "B"); }, "<B>255</B>\n"},
        {"byte", [](auto& w) { w.WriteByte(-128, "B"); }, "<B>-128</B>\n"},
        {"ushort", [](auto& w) { w.WriteUShort(65535, "S"); }, "<S>65535</S>\n"},
        {"short", [](auto& w) { w.WriteShort(-32768, "S"); }, "<S>-32768</S>\n"},
        {"hex", [](auto& w) { w.WriteHex(0xFF000000u, "H"); }, "<H>0xFF000000</H>\n"},
        {"hex small", [](auto& w) { w.WriteHex(0x1Fu, "H"); }, "<H>0x0000001F</H>\n"},
        {"colour", [](auto& w) { w.WriteColor({0, 0xFF000000u}, "C"); }, "<C>0xff000000</C>\n"},
        {"colour zero", [](auto& w) { w.WriteColor({0, 0}, "C"); }, "<C>0x0</C>\n"},
        {"colour property", [](auto& w) { w.WriteColor({1, 5}, "C"); }, "<C>5</C>\n"},
        {"float", [](auto& w) { w.WriteFloat(1.5f, "F"); }, "<F>1.500000</F>\n"},
        {"float beyond 1e9", [](auto& w) { w.WriteFloat(2e9f, "F"); }, "<F>2000000000.000000</F>\n"},
        {"float beyond 17 digits", [](auto& w) { w.WriteFloat(-1e30f, "F"); }, "<F>-1.000000e30</F>\n"},
        {"negative zero", [](auto& w) { w.WriteFloat(-0.0f, "F"); }, "<F>0.000000</F>\n"},
        {"tiny negative", [](auto& w) { w.WriteFloat(-0.0000001f, "F"); }, "<F>-0.000000</F>\n"},
        {"nan", [nan](auto& w) { w.WriteFloat(nan, "F"); }, "<F>nan</F>\n"},
        {"true", [](auto& w) { w.WriteBool(true, "Visible"); }, "<Visible>true</Visible>\n"},
        {"false", [](auto& w) { w.WriteBool(false, "Visible"); }, "<Visible>false</Visible>\n"},
        {"object id", [](auto& w) { w.WriteObjectID(904, "ObjectID"); }, "<ObjectID>904</ObjectID>\n"},
        {"uuid", [](auto& w) { w.WriteUUID(CreateUUID(), "UUID"); }, ""},
        {"group", [](auto& w) { w.WriteCommentTag("GUIObject"); }, "<GUIObject>\n"},
        {"closing group", [](auto& w) { w.WriteCommentTag("/GUIObject"); }, "</GUIObject>\n"},
        {"group from string", [](auto& w) { w.WriteCommentTag(Qo_String("/GUIText")); }, "</GUIText>\n"},
        {"header", [](auto& w) { w.WriteStreamingFileHeader(1); }, "<FileVersion>1</FileVersion>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.call), c.expected) << c.name;
}

TEST_F(CGUIStreamWriterXMLTest, StringsAreEscapedAndWrittenAsUtf8)
{
    struct Case
    {
        const char* name;
        Qo_String value;
        const char* expected;
    };
    const char16_t euro[] = {0x20AC, 0};
    // The two middle units form one surrogate pair: 0x3D * 0x400 + 0x200 + 0x10000 = 0x1F600. It
    // must become a single four-byte sequence, not two sequences of three bytes.
    const char16_t surrogates[] = {u'a', 0xD83D, 0xDE00, u'b', 0};
    // A backslash followed by n is written as &#10;, whereas a real line feed stays as it is.
    // Escaping the ampersand keeps a text that already reads &#10; distinct from that. The last
    // bytes of the surrogate case are split into two literals because the b would otherwise be
    // read as another hex digit.
    const Case cases[] = {
        {"markup", Qo_String("A&B<C>"), "<T>A&amp;B&lt;C&gt;</T>\n"},
        {"quotes", Qo_String("\"'"), "<T>&quot;&apos;</T>\n"},
        {"backslash n", Qo_String("a\\nb"), "<T>a&#10;b</T>\n"},
        {"entity text", Qo_String("&#10;"), "<T>&amp;#10;</T>\n"},
        {"real line feed", Qo_String("a\nb"), "<T>a\nb</T>\n"},
        {"latin-1", Qo_String("\xE9"), "<T>\xC3\xA9</T>\n"},
        {"euro", Qo_String(euro), "<T>\xE2\x82\xAC</T>\n"},
        {"outside 16 bits", Qo_String(surrogates), "<T>a\xF0\x9F\x98\x80" "b</T>\n"},
        {"empty", Qo_String(""), "<T></T>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written([&](auto& w) { w.WriteString(c.value, "T"); }), c.expected) << c.name;
}

TEST_F(CGUIStreamWriterXMLTest, TagsAreLatin1AndTheStringFormDropsWhatHasNoByte)
{
    // The single byte E4 becomes the two bytes C3 A4, in the opening and the closing tag alike.
    EXPECT_EQ(Written([](auto& w) { w.WriteInt(1, "N\xE4me"); }), "<N\xC3\xA4me>1</N\xC3\xA4me>\n");
    // 0x0100 is the first code beyond Latin-1; it is left out, and A and B close up.
    const char16_t tag[] = {u'A', 0x0100, u'B', 0};
    EXPECT_EQ(Written([&](auto& w) { w.WriteCommentTag(Qo_String(tag)); }), "<AB>\n");
}

TEST_F(CGUIStreamWriterXMLTest, BinaryValuesAreBase64)
{
    struct Case
    {
        const char* bytes;
        unsigned size;
        const char* expected;
    };
    // One leftover byte needs two padding signs, two need one, and three need none. The bytes FB
    // FF split into the six-bit values 62, 63 and 60, which covers both special characters, plus
    // and slash, and input bytes above 127.
    const Case cases[] = {
        {"", 0, "<D></D>\n"},
        {"M", 1, "<D>TQ==</D>\n"},
        {"Ma", 2, "<D>TWE=</D>\n"},
        {"Man", 3, "<D>TWFu</D>\n"},
        {"\xFB\xFF", 2, "<D>+/8=</D>\n"},
    };
    for (const Case& c : cases)
    {
        Qo_TArray<Qo_UByte> data;
        data.SetSize(c.size, false);
        for (unsigned i = 0; i < c.size; ++i)
            data[i] = static_cast<Qo_UByte>(c.bytes[i]);
        EXPECT_EQ(Written([&](auto& w) { w.WriteBinary(data, "D"); }), c.expected) << c.expected;
    }
}

TEST_F(CGUIStreamWriterXMLTest, HasNoByteOrderOrAlignment)
{
    // For both settings 255 is accepted, and the other value tried is refused through the return
    // value, without an exception.
    EXPECT_TRUE(m_Writer.SetEndianness(255));
    EXPECT_FALSE(m_Writer.SetEndianness(1));
    EXPECT_TRUE(m_Writer.SetAlignment(255));
    EXPECT_FALSE(m_Writer.SetAlignment(0));
    EXPECT_EQ(Utf8(m_Writer.GetFileSuffix()), ".xml");
}

TEST(CGUIStreamWriterXML, WithoutFileLogsAndThrows)
{
    // The capture collects only while it is attached, so it has to exist before the failing call.
    CLogCapture log;
    CGUIStreamWriterXML writer;
    EXPECT_THROW(writer.WriteInt(1, "A"), CGUIException);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "ERROR: CGUIStreamWriterXML::WriteInt: No streaming file set.\n");
}

TEST(CGUIStreamWriterXML, AFullFileIsReportedNotCutSilently)
{
    CLogCapture log;
    // The line for this value takes 21 bytes including the line feed, far more than the 8 given
    // here.
    COutputFile output(8);
    CGUIStreamWriterXML writer;
    writer.SetStreamingFile(output.Get());
    EXPECT_THROW(writer.WriteInt(12345, "Value"), CGUIException);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "ERROR: CGUIStreamWriterXML::WriteInt: Could not write to the streaming file. Qo_File error code: 5\n");
}

} // namespace
