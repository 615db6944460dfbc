/*
 * Checks what CGUIStreamReaderXML makes of XML text: the values it reads, the sloppy input it
 * tolerates, and what it logs and throws when it refuses. Most tests run a table of short texts
 * through the fixture's one reader. ReaderOver puts a text in a memory file and sets it on the
 * reader, a typed Read call consumes the next element, and Failure catches the exception of a read
 * that must fail. The captured log is checked beside the result, because some errors log a line
 * and others only throw. Elements are consumed strictly in stream order, so the reads must follow
 * the order of the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "Qo_Format.h"
#include "StreamTestSupport.h"

namespace
{

// A reader over the given text, with the log captured.
class CGUIStreamReaderXMLTest : public ::testing::Test
{
protected:
    // The result is m_Reader itself, so a reference kept from an earlier call reads the new text
    // after the next one. Tables of cases therefore also show that a reader works again after a
    // read that failed.
    CGUIStreamReaderXML& ReaderOver(const std::string& text)
    {
        // The reader gets a bare pointer to the file, so the fixture keeps the input alive until
        // the next text replaces it.
        m_pInput = std::make_unique<CInputFile>(text);
        m_Reader.SetStreamingFile(m_pInput->Get());
        return m_Reader;
    }

    // The exception of a read that must fail.
    CGUIStreamingException Failure(const std::function<void()>& read)
    {
        try
        {
            read();
        }
        catch (const CGUIStreamingException& e)
        {
            return e;
        }
        // ADD_FAILURE marks the test as failed but lets it run on, so an empty exception is still
        // returned for the checks that follow.
        ADD_FAILURE() << "no CGUIStreamingException";
        return CGUIStreamingException(Qo_String(), 0, Qo_String(), Qo_String());
    }

    // Members end in reverse order: the reader goes first, while its input and the log capture
    // still exist.
    CLogCapture m_Log;
    std::unique_ptr<CInputFile> m_pInput;
    CGUIStreamReaderXML m_Reader;
};

TEST_F(CGUIStreamReaderXMLTest, IntegersAreScannedLeniently)
{
    struct Case
    {
        const char* text;
        int32_t expected;
    };
    // Reading stops at the first character that does not fit, so 12abc gives 12, and a 0x prefix
    // switches to hexadecimal: 0x1F is 16 + 15 = 31. An empty value, a lone minus and a prefix
    // without digits all give 0. The lowest integer is spelled as a subtraction because 2147483648
    // does not fit in an int.
    const Case cases[] = {
        {"<V>-21</V>", -21}, {"<V>12abc</V>", 12}, {"<V></V>", 0},      {"<V>0x1F</V>", 31},
        {"<V> abc</V>", 0},  {"<V>-</V>", 0},      {"<V>0x</V>", 0},    {"<V>\n 7</V>", 7},
        {"<V>2147483647</V>", 2147483647},         {"<V>-2147483648</V>", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReaderOver(c.text).ReadInt("V"), c.expected) << c.text;
    EXPECT_TRUE(m_Log.Lines().empty());
}

// Plain decimal texts take a shorter way than the others; every integer
// read must still give what the framework's scanner gives for its format.
TEST_F(CGUIStreamReaderXMLTest, IntegerReadsAgreeWithTheScanner)
{
    // The long numbers lie around the 32-bit and 64-bit borders: 4294967296 is 2 to the power 32,
    // and -18446744073709551617 is one beyond 2 to the power 64. There a shorter way could easily
    // overflow differently from the scanner.
    const char* const texts[] = {
        "0", "7", "-7", "-0", "007", "12abc", "1-2", "2147483647", "-2147483648", "2147483648", "4294967295",
        "4294967296", "-4294967297", "99999999999999999999999", "-18446744073709551617", "0x1F", "-0x10", "0X", " 5",
        "\t-3", "-",
    };
    struct Read
    {
        const char* format;
        std::function<int(CGUIStreamReaderXML&)> read;
    };
    // The unsigned results are cast to int so that one comparison serves all three formats; the 32
    // bits stay the same.
    const Read reads[] = {
        {"%d", [](CGUIStreamReaderXML& r) { return r.ReadInt("V"); }},
        {"%u", [](CGUIStreamReaderXML& r) { return static_cast<int>(r.ReadUInt("V")); }},
        {"%i", [](CGUIStreamReaderXML& r) { return static_cast<int>(r.ReadHex("V")); }},
    };
    for (const char* text : texts)
    {
        for (const Read& read : reads)
        {
            // Starts at 0 because the scanner may store nothing for a text without digits, and 0
            // is then what the reader has to give.
            int expected = 0;
            Qo_Sscanf(text, read.format, &expected);
            EXPECT_EQ(read.read(ReaderOver(std::string("<V>") + text + "</V>")), expected)
                << "'" << text << "' with " << read.format;
        }
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(CGUIStreamReaderXMLTest, NarrowTypesKeepTheLowBits)
{
    // Values too large for the type wrap instead of being clamped or refused: 300 - 256 = 44, 200
    // - 256 = -56, 70000 - 65536 = 4464 and -32769 + 65536 = 32767.
    EXPECT_EQ(ReaderOver("<V>300</V>").ReadUByte("V"), 44);
    EXPECT_EQ(ReaderOver("<V>200</V>").ReadByte("V"), -56);
    EXPECT_EQ(ReaderOver("<V>70000</V>").ReadUShort("V"), 4464);
    EXPECT_EQ(ReaderOver("<V>-32769</V>").ReadShort("V"), 32767);
    EXPECT_EQ(ReaderOver("<V>4294967295</V>").ReadUInt("V"), 4294967295u);
    EXPECT_EQ(ReaderOver("<V>0xFF000000</V>").ReadHex("V"), 0xFF000000u);
    EXPECT_FLOAT_EQ(ReaderOver("<V>1.5e2</V>").ReadFloat("V"), 150.0f);
    EXPECT_FLOAT_EQ(ReaderOver("<V>-2.25</V>").ReadFloat("V"), -2.25f);
    EXPECT_FLOAT_EQ(ReaderOver("<V>.5</V>").ReadFloat("V"), 0.5f);
    // A lone minus is 0 for floats too, without a log line.
    EXPECT_FLOAT_EQ(ReaderOver("<V>-</V>").ReadFloat("V"), 0.0f);
    EXPECT_TRUE(m_Log.Lines().empty());
}

// How the text begins decides between an error and a lenient 0: "abc" throws here, while " abc"
// with a leading blank and a lone minus read as 0 in the integer test.
TEST_F(CGUIStreamReaderXMLTest, TextWhereANumberIsExpectedLogsAndThrows)
{
    struct Case
    {
        const char* text;
        std::function<void(CGUIStreamReaderXML&)> read;
        const char* message;
    };
    // A plus sign is refused although a minus is accepted. The failed colour is logged under
    // ReadHex, which shows that ReadColor leaves the conversion to it.
    const Case cases[] = {
        {"<V>abc</V>", [](auto& r) { r.ReadInt("V"); }, "CGUIStreamReaderXML::ReadInt: Could not convert input (abc).\n"},
        {"<V>+5</V>", [](auto& r) { r.ReadInt("V"); }, "CGUIStreamReaderXML::ReadInt: Could not convert input (+5).\n"},
        {"<V>x</V>", [](auto& r) { r.ReadUInt("V"); }, "CGUIStreamReaderXML::ReadUInt: Could not convert input (x).\n"},
        {"<V>x</V>", [](auto& r) { r.ReadUByte("V"); }, "CGUIStreamReaderXML::ReadUByte: Could not convert input (x).\n"},
        {"<V>x</V>", [](auto& r) { r.ReadByte("V"); }, "CGUIStreamReaderXML::ReadByte: Could not convert input (x).\n"},
        {"<V>x</V>", [](auto& r) { r.ReadUShort("V"); }, "CGUIStreamReaderXML::ReadUShort: Could not convert input (x).\n"},
        {"<V>x</V>", [](auto& r) { r.ReadShort("V"); }, "CGUIStreamReaderXML::ReadShort: Could not convert input (x).\n"},
        {"<V>x</V>", [](auto& r) { r.ReadHex("V"); }, "CGUIStreamReaderXML::ReadHex: Could not convert input (x).\n"},
        {"<V>red</V>", [](auto& r) { r.ReadColor("V"); }, "CGUIStreamReaderXML::ReadHex: Could not convert input (red).\n"},
        {"<V>nan</V>", [](auto& r) { r.ReadFloat("V"); }, "CGUIStreamReaderXML::ReadFloat: Could not convert input (nan).\n"},
    };
    for (const Case& c : cases)
    {
        // Each case expects exactly one line, so the line of the case before has to go.
        m_Log.Clear();
        CGUIStreamReaderXML& reader = ReaderOver(c.text);
        const CGUIStreamingException e = Failure([&] { c.read(reader); });
        // Both tags stay empty because the element was the right one and only its text was bad.
        // That tells this exception from the one for a wrong tag, which carries both.
        EXPECT_TRUE(e.GetExpectedTag().IsEmpty()) << c.message;
        EXPECT_TRUE(e.GetReadTag().IsEmpty()) << c.message;
        ASSERT_EQ(m_Log.Lines().size(), 1u) << c.message;
        EXPECT_EQ(m_Log.Lines()[0], std::string("ERROR: ") + c.message);
    }
}

TEST_F(CGUIStreamReaderXMLTest, ColoursAreFixedWhenHexadecimalElsePropertyBindings)
{
    struct Case
    {
        const char* text;
        uint32_t kind;
        uint32_t value;
    };
    // The prefix alone decides the kind: 0X10 is the fixed colour 16 (kind 0), whereas 12 without
    // a prefix is kind 1 with the decimal value 12.
    const Case cases[] = {
        {"<C>0xff000000</C>", 0, 0xFF000000u},
        {"<C>0X10</C>", 0, 16},
        {"<C>0x0</C>", 0, 0},
        {"<C>12</C>", 1, 12},
    };
    for (const Case& c : cases)
    {
        const ColorOrProperty_t color = ReaderOver(c.text).ReadColor("C");
        EXPECT_EQ(color.kind, c.kind) << c.text;
        EXPECT_EQ(color.value, c.value) << c.text;
    }
}

TEST_F(CGUIStreamReaderXMLTest, OnlyTheExactTextTrueIsTrue)
{
    struct Case
    {
        const char* text;
        bool expected;
    };
    const Case cases[] = {{"<B>true</B>", true}, {"<B>True</B>", false}, {"<B>1</B>", false}, {"<B></B>", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ReaderOver(c.text).ReadBool("B"), c.expected) << c.text;
    // A word other than "true" is no error: it reads as false in silence, unlike text where a
    // number is expected.
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(CGUIStreamReaderXMLTest, StringsAreUnescapedUtf8)
{
    const char16_t euro[] = {0x20AC, 0};
    struct Case
    {
        const char* text;
        Qo_String expected;
    };
    // The escape for character 10 becomes a backslash and an n, not a line break. The escaped
    // ampersand followed by #10; ends the same way, because the ampersand is restored first and
    // then completes a new escape. Real line breaks and outer blanks are kept. The byte 0x80
    // cannot follow an "a" in UTF-8, and the whole string comes back empty, not just the bad byte.
    const Case cases[] = {
        {"<S>A&amp;B&lt;C&gt;</S>", Qo_String("A&B<C>")},
        {"<S>&quot;&apos;</S>", Qo_String("\"'")},
        {"<S>&amp;#10;</S>", Qo_String("\\n")},
        {"<S>a&#10;b</S>", Qo_String("a\\nb")},
        {"<S>a\r\nb</S>", Qo_String("a\r\nb")},
        {"<S> padded </S>", Qo_String(" padded ")},
        {"<S>\xE2\x82\xAC</S>", Qo_String(euro)},
        {"<S>a\x80</S>", Qo_String("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(ReaderOver(c.text).ReadString("S")), Utf8(c.expected)) << c.text;
}

TEST_F(CGUIStreamReaderXMLTest, WhatTheWriterWritesReadsBack)
{
    COutputFile output;
    {
        // The inner block ends the writer before the text is read back; the output file is
        // declared outside it and survives.
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(output.Get());
        writer.WriteStreamingFileHeader(1);
        writer.WriteCommentTag("Block");
        // Holds both a typed backslash with n and a real line break, which must come back as
        // different things.
        writer.WriteString(Qo_String("x & y < z > \"q\" 'a' \\n\nline"), "Text");
        writer.WriteInt(-7, "Int");
        writer.WriteUInt(4000000000u, "UInt");
        writer.WriteUByte(200, "UByte");
        writer.WriteByte(-100, "Byte");
        writer.WriteShort(-1000, "Short");
        writer.WriteUShort(60000, "UShort");
        writer.WriteHex(0xDEADBEEFu, "Hex");
        writer.WriteColor({0, 0x80FF0000u}, "Colour");
        writer.WriteColor({1, 42}, "Bound");
        writer.WriteFloat(-3.25f, "Float");
        writer.WriteFloat(2.5e9f, "Large");
        writer.WriteFloat(-3e12f, "Larger");
        writer.WriteFloat(1e30f, "Huge");
        writer.WriteBool(true, "Bool");
        Qo_TArray<Qo_UByte> bytes;
        // Every byte value occurs once, in falling order. As 256 = 85 * 3 + 1, the Base64 text
        // also ends in an incomplete group.
        bytes.SetSize(256, false);
        for (unsigned i = 0; i < 256; ++i)
            bytes[i] = static_cast<Qo_UByte>(255 - i);
        writer.WriteBinary(bytes, "Data");
        writer.WriteCommentTag("/Block");
    }

    // The reads below repeat the order of the writes, since a tag other than the expected one
    // throws.
    CGUIStreamReaderXML& reader = ReaderOver(output.Text());
    EXPECT_EQ(reader.ReadStreamingFileHeader(), 1);
    reader.DeleteCommentTag("Block");
    EXPECT_EQ(Utf8(reader.ReadString("Text")), "x & y < z > \"q\" 'a' \\n\nline");
    EXPECT_EQ(reader.ReadInt("Int"), -7);
    EXPECT_EQ(reader.ReadUInt("UInt"), 4000000000u);
    EXPECT_EQ(reader.ReadUByte("UByte"), 200);
    EXPECT_EQ(reader.ReadByte("Byte"), -100);
    EXPECT_EQ(reader.ReadShort("Short"), -1000);
    EXPECT_EQ(reader.ReadUShort("UShort"), 60000);
    EXPECT_EQ(reader.ReadHex("Hex"), 0xDEADBEEFu);
    const ColorOrProperty_t colour = reader.ReadColor("Colour");
    EXPECT_EQ(colour.kind, 0u);
    EXPECT_EQ(colour.value, 0x80FF0000u);
    const ColorOrProperty_t bound = reader.ReadColor("Bound");
    EXPECT_EQ(bound.kind, 1u);
    EXPECT_EQ(bound.value, 42u);
    EXPECT_FLOAT_EQ(reader.ReadFloat("Float"), -3.25f);
    // Beyond 1e9 the digits are written too; they read back as the same float.
    EXPECT_EQ(reader.ReadFloat("Large"), 2.5e9f);
    EXPECT_EQ(reader.ReadFloat("Larger"), -3e12f);
    EXPECT_EQ(reader.ReadFloat("Huge"), 1e30f);
    EXPECT_TRUE(reader.ReadBool("Bool"));
    Qo_TArray<Qo_UByte> data;
    reader.ReadBinary(data, "Data");
    ASSERT_EQ(data.GetSize(), 256u);
    for (unsigned i = 0; i < 256; ++i)
        ASSERT_EQ(data[i], 255 - i) << i;
    // The lines add up as header 1, opening group 1, text 2, the other values 15 and this closing
    // group 1, which makes 20.
    reader.DeleteCommentTag(Qo_String("/Block"));
    // The closing group stands on line 20: the string took two lines.
    EXPECT_EQ(reader.GetLineNumber(), 20u);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(CGUIStreamReaderXMLTest, CarriageReturnsBetweenElementsAreSkipped)
{
    const std::string lf = "<Dialog>\n<FileVersion>1</FileVersion>\n<A>5</A>\n</Dialog>\n";
    const std::string crlf = "<Dialog>\r\n<FileVersion>1</FileVersion>\r\n<A>5</A>\r\n</Dialog>\r\n";
    for (const std::string& text : {lf, crlf})
    {
        CGUIStreamReaderXML& reader = ReaderOver(text);
        reader.DeleteCommentTag("Dialog");
        EXPECT_EQ(reader.ReadStreamingFileHeader(), 1);
        EXPECT_EQ(reader.ReadInt("A"), 5);
        reader.DeleteCommentTag("/Dialog");
        EXPECT_EQ(reader.GetLineNumber(), 4u);
    }
}

TEST_F(CGUIStreamReaderXMLTest, AWrongTagThrowsWithBothTagsAndLogsNothing)
{
    struct Case
    {
        const char* text;
        const char* expected;
        const char* read;
        int line;
    };
    // The whole text between the angle brackets is compared, so a tag with an attribute is not the
    // plain tag. An XML comment counts as a tag as well and fails where an element is expected.
    const Case cases[] = {
        {"<A>1</A>\n<B>2</B>", "C", "B", 2},
        {"<A>1</A>\n<B x=\"1\">2</B>", "B", "B x=\"1\"", 2},
        {"<A>1</A>\n<!-- note -->\n<B>2</B>", "B", "!-- note --", 2},
    };
    for (const Case& c : cases)
    {
        CGUIStreamReaderXML& reader = ReaderOver(c.text);
        reader.ReadInt("A");
        const CGUIStreamingException e = Failure([&] { reader.ReadInt(c.expected); });
        EXPECT_EQ(Utf8(e.GetExpectedTag()), c.expected) << c.text;
        EXPECT_EQ(Utf8(e.GetReadTag()), c.read) << c.text;
        EXPECT_EQ(e.GetLineNumber(), c.line) << c.text;
        EXPECT_TRUE(e.GetFileName().IsEmpty()) << c.text;
        // The tag that was found stays available from the reader after the failure.
        EXPECT_EQ(Utf8(reader.GetLastTag()), c.read) << c.text;
    }
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(CGUIStreamReaderXMLTest, ClosingValueTagsAndTextBetweenElementsAreNotChecked)
{
    // Element A is closed by Z, and loose words stand around the elements. The reader takes any
    // closing tag as the end of the value and then skips ahead to the next opening bracket.
    CGUIStreamReaderXML& reader = ReaderOver("junk <A>1</Z>  \t more <B>2</B>");
    EXPECT_EQ(reader.ReadInt("A"), 1);
    EXPECT_EQ(reader.ReadInt("B"), 2);
    CGUIStreamReaderXML& any = ReaderOver("<Whatever>\n</Closing>");
    // An empty or null name accepts whatever tag comes next, and GetLastTag tells which one it
    // was.
    any.DeleteCommentTag("");
    EXPECT_EQ(Utf8(any.GetLastTag()), "Whatever");
    any.DeleteCommentTag(static_cast<const char*>(nullptr));
    EXPECT_EQ(Utf8(any.GetLastTag()), "/Closing");
}

TEST_F(CGUIStreamReaderXMLTest, CutOffInputEndsInAStreamingException)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The cuts fall before the tag, inside it, inside the value and inside the closing tag. The 12
    // without a closing tag is an error too: a value counts only once its end has been seen.
    const Case cases[] = {
        {"no element at all", "   \n"},
        {"unclosed opening tag", "<Valu"},
        {"no closing tag", "<Value>12"},
        {"unfinished closing tag", "<Value>12</Val"},
        {"huge value cut off", "<Value>" + std::string(100000, '7')},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        CGUIStreamReaderXML& reader = ReaderOver(c.text);
        const CGUIStreamingException e = Failure([&] { reader.ReadInt("Value"); });
        EXPECT_TRUE(e.GetExpectedTag().IsEmpty()) << c.name;
        ASSERT_EQ(m_Log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(m_Log.Lines()[0], "ERROR: Error while reading file. Qo_File error code: 4\n") << c.name;
    }
}

TEST_F(CGUIStreamReaderXMLTest, ReadingWithoutFileLogsAndThrows)
{
    // Uses m_Reader directly, because ReaderOver would set a file.
    const CGUIStreamingException e = Failure([&] { m_Reader.ReadInt("A"); });
    EXPECT_EQ(e.GetLineNumber(), 1);
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    // The message names DeleteCommentTag because ReadInt takes the opening tag through it, and
    // that step fails first.
    EXPECT_EQ(m_Log.Lines()[0], "ERROR: CGUIStreamReaderXML::DeleteCommentTag: No streaming file.\n");
}

TEST_F(CGUIStreamReaderXMLTest, ClearingTheFileRestartsTheLineCount)
{
    CGUIStreamReaderXML& reader = ReaderOver("\n\n<A>1</A>");
    reader.ReadInt("A");
    EXPECT_EQ(reader.GetLineNumber(), 3u);
    reader.ClearStreamingFile();
    EXPECT_EQ(reader.GetLineNumber(), 1u);
    // The reader is now without a file, so the read fails although the input object still exists.
    EXPECT_THROW(reader.ReadInt("A"), CGUIStreamingException);
}

TEST_F(CGUIStreamReaderXMLTest, LongValuesAreReadWhole)
{
    const std::string value(10000, 'x');
    EXPECT_EQ(Utf8(ReaderOver("<S>" + value + "</S>").ReadString("S")), value);
}

TEST_F(CGUIStreamReaderXMLTest, BadBase64IsRefusedAndTheArrayKept)
{
    Qo_TArray<Qo_UByte> data;
    // Two known bytes go in first, so that a refused read that emptied or filled the array would
    // show.
    data.SetSize(2, false);
    data[0] = 1;
    data[1] = 2;
    // A blank, a line break and an asterisk inside the data are each refused; white space is not
    // skipped.
    const char* texts[] = {"<D>TW Fu</D>", "<D>TWF\nu</D>", "<D>T*Fu</D>"};
    for (const char* text : texts)
    {
        CGUIStreamReaderXML& reader = ReaderOver(text);
        Failure([&] { reader.ReadBinary(data, "D"); });
        EXPECT_EQ(data.GetSize(), 2u) << text;
    }
    // The padding sign ends the data, and the text behind it is not looked at. TWE= stands for the
    // two bytes M and a; the size was 2 before as well, so the bytes themselves are checked.
    ReaderOver("<D>TWE=ignored</D>").ReadBinary(data, "D");
    ASSERT_EQ(data.GetSize(), 2u);
    EXPECT_EQ(data[0], 'M');
    EXPECT_EQ(data[1], 'a');
    // An empty element is valid data of length zero and does empty the array, unlike a refused
    // one.
    ReaderOver("<D></D>").ReadBinary(data, "D");
    EXPECT_EQ(data.GetSize(), 0u);
}

TEST_F(CGUIStreamReaderXMLTest, AFreshInstanceIsAnXMLReaderAndBecomesCurrent)
{
    // CreateInstance hands over ownership. Constructing the new reader already puts it above
    // m_Reader on the reader stack.
    std::unique_ptr<CGUIStreamReader> pFresh(m_Reader.CreateInstance());
    EXPECT_NE(dynamic_cast<CGUIStreamReaderXML*>(pFresh.get()), nullptr);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), pFresh.get());
    EXPECT_EQ(Utf8(pFresh->GetFileSuffix()), ".xml");
    pFresh.reset();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), &m_Reader);
    // No file is set, yet this does not throw: the XML reader takes nothing from the stream for a
    // UUID and gives the default one.
    EXPECT_EQ(UUID_t(), m_Reader.ReadUUID("UUID"));
}

} // namespace
