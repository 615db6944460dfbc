/*
 * Streams CGUIValue objects out to XML text and back in, and compares the text and the resulting
 * value. Expected text comes from Block, which spells the version 2 layout of kind number and
 * value; Written and ReadValue pass the work to the shared part stream helpers. Besides the
 * current layout, the tests cover the two older ones, a kind number without a meaning, and reads
 * that must throw without touching the value.
 */
#include <gtest/gtest.h>

#include <string>

#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUIStreamingException.h"
#include "CGUIValue.h"
#include "PartStreamTestSupport.h"
#include "streaming/StreamTestSupport.h"

namespace
{

CGUIValue As(CGUIValue value, CGUIValue::ValueType_t eType)
{
    EXPECT_TRUE(value.ConvertTo(eType));
    return value;
}

std::string Written(CGUIValue& value, bool writeClassID = false)
{
    return WritePart(value, writeClassID);
}

// Inserts the value as given, so a caller must pass text that is already escaped for XML.
std::string Block(const char* type, const char* value)
{
    return std::string("<ClassVersion>2</ClassVersion>\n<PropertyType>") + type +
           "</PropertyType>\n<PropertyValue>" + value + "</PropertyValue>\n";
}

void ReadValue(CGUIValue& value, const std::string& text)
{
    ReadPart(value, text);
}

TEST(CGUIValueStreamTest, TheBlockCarriesTheKindAndTheValueInItsStreamForm)
{
    // The float 1.0 has the IEEE 754 bits 0x3F800000, which is 1065353216 in decimal.
    CGUIValue bitsOfOne = As(CGUIValue(1.0), CGUIValue::VALUE);
    struct Case
    {
        const char* name;
        CGUIValue value;
        std::string expected;
    };
    const Case cases[] = {
        {"int", CGUIValue(-5), Block("0", "-5")},
        {"float", CGUIValue(1.5), Block("1", "1.500000")},
        {"string", CGUIValue("a<b"), Block("2", "a&lt;b")},
        {"hex", CGUIValue(Qo_String("ff"), CGUIValue::HEX), Block("3", "0x000000FF")},
        {"bool", CGUIValue(true), Block("4", "1")},
        {"wchar", CGUIValue(u'A'), Block("8", "65")},
        // The float's bit pattern as an integer.
        {"value", bitsOfOne, Block("12", "1065353216")},
        {"fixed", As(CGUIValue(1.5), CGUIValue::FIXED), Block("13", "1.500000")},
        {"pointer", CGUIValue(static_cast<void*>(nullptr)), Block("14", "0")},
    };
    // Each case is copied because Written takes a non-const reference while the table is const.
    for (Case c : cases)
        EXPECT_EQ(Written(c.value), c.expected) << c.name;

    // Never with a class ID.
    CGUIValue value(1);
    // Neither the tag name nor the request for a class ID may change the block.
    value.SetTagName(Qo_String("Tagged"));
    EXPECT_EQ(Written(value, true), Block("0", "1"));
}

TEST(CGUIValueStreamTest, AssignmentLeavesTheRestOfTheWordAsTheBlockShows)
{
    // 258 is 0x102. Assigning a bool replaces only the low byte with 1, which leaves 0x101, so the
    // stream shows 257 while ToInt looks at the bool alone and gives 1.
    CGUIValue value(258);
    value = CGUIValue(true);
    EXPECT_EQ(value.ToInt(), 1);
    EXPECT_EQ(Written(value), Block("4", "257"));
}

TEST(CGUIValueStreamTest, EveryVersionIsReadWithItsTypeTag)
{
    struct Case
    {
        const char* name;
        std::string text;
        CGUIValue::ValueType_t type;
        const char* asText;
    };
    // Version 2 names the kind in PropertyType, versions 0 and 1 in Type. The fixed case reads
    // 1.5, but its text form shows just the integer part 1.
    const Case cases[] = {
        {"version 2", Block("0", "-5"), CGUIValue::INT, "-5"},
        {"version 1", "<ClassVersion>1</ClassVersion><Type>3</Type><PropertyValue>0xFF</PropertyValue>",
         CGUIValue::HEX, "0xff"},
        {"version 0", "<ClassVersion>0</ClassVersion><Type>1</Type><PropertyValue>2.5</PropertyValue>",
         CGUIValue::FLOAT, "2.500000"},
        {"string", Block("2", "a&amp;b"), CGUIValue::STRING, "a&b"},
        {"fixed", Block("13", "1.5"), CGUIValue::FIXED, "1"},
        {"value", Block("12", "1065353216"), CGUIValue::VALUE, "1.000000"},
        {"bool", Block("4", "1"), CGUIValue::BOOL, "true"},
        {"ushort", Block("10", "65535"), CGUIValue::USHORT, "65535"},
    };
    for (const Case& c : cases)
    {
        CGUIValue value("old");
        ReadValue(value, c.text);
        EXPECT_EQ(value.GetType(), c.type) << c.name;
        EXPECT_EQ(Utf8(value.ToString()), c.asText) << c.name;
    }
}

TEST(CGUIValueStreamTest, APointerFromAStreamIsNull)
{
    // Starts with a non-null address, so the null afterwards must come from the read, which drops
    // the 4660 in the block.
    CGUIValue value(static_cast<void*>(&value));
    ReadValue(value, Block("14", "4660"));
    EXPECT_EQ(value.GetType(), CGUIValue::POINTER);
    EXPECT_EQ(value.ToPointer(), nullptr);
}

TEST(CGUIValueStreamTest, AnUnknownKindIsReadAndWrittenLikeAnIntButMeansNothing)
{
    CGUIValue value;
    // The number 7 is kept and written back, yet the conversions see nothing of it: ToInt gives 0.
    // Comparisons fail in both directions, so such a value is neither equal to, below nor above an
    // int.
    ReadValue(value, Block("15", "7"));
    EXPECT_EQ(static_cast<int>(value.GetType()), 15);
    EXPECT_TRUE(value.ToString().IsEmpty());
    EXPECT_EQ(value.ToInt(), 0);
    EXPECT_FALSE(value.ToBool());
    EXPECT_FALSE(value == CGUIValue(0));
    EXPECT_TRUE(value != CGUIValue(0));
    EXPECT_FALSE(value < CGUIValue(100));
    EXPECT_FALSE(value > CGUIValue(-100));
    EXPECT_EQ(Written(value), Block("15", "7"));
}

TEST(CGUIValueStreamTest, AFailedReadLeavesTheValueAsItWas)
{
    struct Case
    {
        const char* name;
        std::string text;
        const char* message; // nullptr: no log line
    };
    const Case cases[] = {
        {"newer version", "<ClassVersion>3</ClassVersion>" + Block("0", "1"),
         "ERROR: ::ReadFromStream: Incompatible class version! Current version is 2, read version is 3.\n"},
        {"version 2 with the old tag", "<ClassVersion>2</ClassVersion><Type>0</Type><PropertyValue>1</PropertyValue>",
         nullptr},
        {"value missing", "<ClassVersion>2</ClassVersion><PropertyType>0</PropertyType>",
         "ERROR: Error while reading file. Qo_File error code: 4\n"},
    };
    for (const Case& c : cases)
    {
        // The streams below name an int, so a partly applied read would show as a changed kind or
        // text.
        CGUIValue value("keep");
        CLogCapture log;
        EXPECT_THROW(ReadValue(value, c.text), CGUIStreamingException) << c.name;
        const std::vector<std::string> expected =
            c.message != nullptr ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(log.Lines(), expected) << c.name;
        EXPECT_EQ(value.GetType(), CGUIValue::STRING) << c.name;
        EXPECT_EQ(value.ToString(), Qo_String("keep")) << c.name;
    }
}

} // namespace
