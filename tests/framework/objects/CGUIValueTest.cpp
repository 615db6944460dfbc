/*
 * Pins down how CGUIValue holds a value of one kind and turns it into others. Small helpers build
 * values of kinds that have no constructor, and most tests walk a table of cases, naming the case
 * on failure. They go from construction and text form over the numeric and narrow conversions to
 * ConvertTo, comparison and assignment. Two rules explain many of the numbers: a fixed value has
 * 16 integer and 16 fraction bits, and a string such as 1.5 or 0x10 gives 0 as an integer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "CGUIValue.h"
#include "streaming/StreamTestSupport.h"

namespace
{

// A value of a kind that has no constructor of its own.
CGUIValue ConvertedTo(CGUIValue value, CGUIValue::ValueType_t eType)
{
    EXPECT_TRUE(value.ConvertTo(eType));
    return value;
}

CGUIValue Hex(const char* text)
{
    return CGUIValue(Qo_String(text), CGUIValue::HEX);
}

CGUIValue Text(const char16_t* text)
{
    return CGUIValue(Qo_String(text), CGUIValue::STRING);
}

// Two cells of one array, because C++ guarantees the order of their addresses: POINTER_A is below
// POINTER_B, which the pointer order case relies on.
int g_Cells[2];
void* const POINTER_A = &g_Cells[0];
void* const POINTER_B = &g_Cells[1];

TEST(CGUIValueTest, ConstructorsChooseTheKind)
{
    struct Case
    {
        const char* name;
        CGUIValue value;
        CGUIValue::ValueType_t type;
    };
    const Case cases[] = {
        {"default", CGUIValue(), CGUIValue::INT},
        {"int", CGUIValue(-3), CGUIValue::INT},
        {"unsigned", CGUIValue(3u), CGUIValue::UINT},
        {"double", CGUIValue(0.1), CGUIValue::FLOAT},
        {"bool", CGUIValue(true), CGUIValue::BOOL},
        {"text", CGUIValue("abc"), CGUIValue::STRING},
        {"pointer", CGUIValue(POINTER_A), CGUIValue::POINTER},
        {"signed char", CGUIValue(static_cast<signed char>(-1)), CGUIValue::BYTE},
        {"unsigned char", CGUIValue(static_cast<unsigned char>(1)), CGUIValue::UBYTE},
        {"short", CGUIValue(static_cast<short>(1)), CGUIValue::SHORT},
        {"16-bit character", CGUIValue(u'x'), CGUIValue::WCHAR},
        {"text and kind", CGUIValue(Qo_String("1F"), CGUIValue::HEX), CGUIValue::HEX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.GetType(), c.type) << c.name;
    // The double is narrowed to float on construction; 0.1 as a double would not equal 0.1f.
    EXPECT_EQ(CGUIValue(0.1).ToFloat(), 0.1f);
    EXPECT_EQ(CGUIValue().ToInt(), 0);
}

TEST(CGUIValueTest, EveryKindHasItsTextForm)
{
    struct Case
    {
        const char* name;
        CGUIValue value;
        std::u16string expected;
    };
    // Hex and pointer text is padded to eight digits just for zero; 0xff and 0x1234 stay short. As
    // a fixed number -1.5 is -98304 or 0xFFFE8000, whose upper half 0xFFFE reads as -2.
    const Case cases[] = {
        {"int", CGUIValue(-5), u"-5"},
        {"float", CGUIValue(1.5), u"1.500000"},
        {"string", CGUIValue("abc"), u"abc"},
        {"hex zero", Hex(""), u"0x00000000"},
        {"hex", Hex("ff"), u"0xff"},
        {"true", CGUIValue(true), u"true"},
        {"false", CGUIValue(false), u"false"},
        {"byte", CGUIValue(static_cast<signed char>(-3)), u"-3"},
        {"ubyte", CGUIValue(static_cast<unsigned char>(200)), u"200"},
        {"char", ConvertedTo(CGUIValue("A"), CGUIValue::CHAR), u"A"},
        // The byte is sign-extended into the one unit.
        {"char above 127", ConvertedTo(Text(u"\u00e9"), CGUIValue::CHAR), u"\uffe9"},
        {"wchar", CGUIValue(u'\u0416'), u"\u0416"},
        {"wchar zero", CGUIValue(u'\0'), u""},
        {"short", CGUIValue(static_cast<short>(-2)), u"-2"},
        {"ushort", ConvertedTo(CGUIValue(65535), CGUIValue::USHORT), u"65535"},
        {"uint", CGUIValue(4294967295u), u"4294967295"},
        {"value", ConvertedTo(CGUIValue(2.25), CGUIValue::VALUE), u"2.250000"},
        {"fixed 0x00018000", ConvertedTo(CGUIValue(1.5), CGUIValue::FIXED), u"1"},
        // The integer part is the upper half, so it rounds down.
        {"negative fixed", ConvertedTo(CGUIValue(-1.5), CGUIValue::FIXED), u"-2"},
        {"null pointer", CGUIValue(static_cast<void*>(nullptr)), u"0x00000000"},
        {"pointer", CGUIValue(reinterpret_cast<void*>(0x1234)), u"0x1234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(c.value.ToString()), Utf8(Qo_String(c.expected.c_str()))) << c.name;
}

TEST(CGUIValueTest, HexadecimalTextIsReadWithOrWithoutPrefix)
{
    struct Case
    {
        const char* text;
        uint32_t expected;
    };
    // 31 without a prefix is still hexadecimal, 3 * 16 + 1 = 49. Empty text and text that starts
    // with no hex digit give 0.
    const Case cases[] = {
        {"0x1F", 31}, {"1F", 31}, {"0X1f", 31}, {"31", 49}, {"", 0}, {"zz", 0}, {"0xff00ff", 0xFF00FF},
        {"ffffffff", 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(Hex(c.text).ToInt()), c.expected) << c.text;
    // The text form reads back to the same number.
    EXPECT_EQ(CGUIValue(Hex("0xff00ff").ToString(), CGUIValue::HEX).ToInt(), 0xFF00FF);
}

// Strings are parsed anew for each target: 1.5 gives 0 as an int but 98304 as fixed, which is its
// float value times 65536. A digit character gives its digit, whereas the letter a gives 0 yet is
// still true. A pointer gives 0 and false even when it is not null.
TEST(CGUIValueTest, NumericConversionsFollowTheSourceKind)
{
    struct Case
    {
        const char* name;
        CGUIValue value;
        int toInt;
        float toFloat;
        int toFixed;
        bool toBool;
    };
    // ToFixed scales by 65536, so -7 becomes -458752 and -2.75 becomes -180224. Integers too large
    // for the 16 integer bits wrap: 65535 * 65536 leaves 0xFFFF0000, which is -65536. A float has
    // 24 significant bits, so 4294967295 rounds up to 4294967296.
    const Case cases[] = {
        {"int", CGUIValue(-7), -7, -7.0f, -458752, true},
        {"hex counts as unsigned", Hex("ffffffff"), -1, 4294967296.0f, -65536, true},
        {"uint", CGUIValue(3u), 3, 3.0f, 196608, true},
        {"float is truncated", CGUIValue(-2.75), -2, -2.75f, -180224, true},
        {"float zero", CGUIValue(0.0), 0, 0.0f, 0, false},
        {"value", ConvertedTo(CGUIValue(0.5), CGUIValue::VALUE), 0, 0.5f, 32768, true},
        {"decimal string", CGUIValue("12"), 12, 12.0f, 786432, false},
        {"fraction string", CGUIValue("1.5"), 0, 1.5f, 98304, false},
        {"prefixed string", CGUIValue("0x10"), 0, 0.0f, 0, false},
        {"string true", CGUIValue("true"), 0, 0.0f, 0, true},
        {"bool", CGUIValue(true), 1, 1.0f, 65536, true},
        {"byte", CGUIValue(static_cast<signed char>(-3)), -3, -3.0f, -196608, true},
        {"ubyte", CGUIValue(static_cast<unsigned char>(200)), 200, 200.0f, 13107200, true},
        {"digit char", ConvertedTo(CGUIValue("7"), CGUIValue::CHAR), 7, 7.0f, 458752, true},
        {"letter wchar", CGUIValue(u'a'), 0, 0.0f, 0, true},
        {"short", CGUIValue(static_cast<short>(-2)), -2, -2.0f, -131072, true},
        {"ushort", ConvertedTo(CGUIValue(65535), CGUIValue::USHORT), 65535, 65535.0f, -65536, true},
        {"fixed", ConvertedTo(CGUIValue(1.5), CGUIValue::FIXED), 1, 1.5f, 98304, true},
        {"pointer", CGUIValue(POINTER_A), 0, 0.0f, 0, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.value.ToInt(), c.toInt) << c.name;
        EXPECT_EQ(c.value.ToFloat(), c.toFloat) << c.name;
        EXPECT_EQ(c.value.ToFixed(), c.toFixed) << c.name;
        EXPECT_EQ(c.value.ToBool(), c.toBool) << c.name;
    }
}

TEST(CGUIValueTest, FloatsThatDoNotFitAnIntegerGiveTheSmallestOne)
{
    // C++ leaves a float-to-int cast undefined when the number does not fit, so these cases pin
    // one fixed result. 1e10 is above 2147483647, and 40000 fits an int but not the fixed form,
    // since 40000 * 65536 is 2621440000.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CGUIValue(1e10).ToInt(), INT32_MIN);
    EXPECT_EQ(CGUIValue(static_cast<double>(nan)).ToInt(), INT32_MIN);
    EXPECT_EQ(CGUIValue(40000.0).ToFixed(), INT32_MIN);
    // A NaN is not zero.
    EXPECT_TRUE(CGUIValue(static_cast<double>(nan)).ToBool());
}

// With the text U+0100 followed by b, ToChar drops the first unit and returns b, while ToWChar
// returns U+0100 itself.
TEST(CGUIValueTest, NarrowConversionsKeepTheLowBitsOrTheFirstCharacter)
{
    struct Case
    {
        const char* name;
        CGUIValue value;
        Qo_UByte toUByte;
        short toShort;
        char toChar;
        char16_t toWChar;
    };
    // Integers are cut to their low bits: 70000 is 0x11170, so the byte is 0x70 or 112 and the
    // short 0x1170 or 4464. A float or fixed number becomes an integer first, so 300.7 gives 300
    // and then 0x2C or 44. Characters come from the text form instead: 258 gives the character 2,
    // and true gives t.
    const Case cases[] = {
        {"int", CGUIValue(258), 2, 258, '2', u'2'},
        {"wide int", CGUIValue(70000), 112, 4464, '7', u'7'},
        {"float", CGUIValue(300.7), 44, 300, '3', u'3'},
        {"byte", CGUIValue(static_cast<signed char>(-1)), 255, -1, '-', u'-'},
        {"ubyte", CGUIValue(static_cast<unsigned char>(255)), 255, 255, '2', u'2'},
        {"fixed", ConvertedTo(CGUIValue(-1.5), CGUIValue::FIXED), 254, -2, '-', u'-'},
        {"bool", CGUIValue(true), 1, 1, 't', u't'},
        // Units above 255 have no 8-bit form.
        {"wide text", Text(u"\u0100b"), 0, 0, 'b', u'\u0100'},
        {"empty text", CGUIValue(""), 0, 0, '\0', u'\0'},
        {"char", ConvertedTo(CGUIValue("x"), CGUIValue::CHAR), 0, 0, 'x', u'x'},
        {"wchar", CGUIValue(u'\u0416'), 0, 0, '\0', u'\u0416'},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.value.ToUByte(), c.toUByte) << c.name;
        EXPECT_EQ(c.value.ToShort(), c.toShort) << c.name;
        EXPECT_EQ(c.value.ToChar(), c.toChar) << c.name;
        EXPECT_EQ(c.value.ToWChar(), c.toWChar) << c.name;
    }
    EXPECT_EQ(CGUIValue(POINTER_A).ToPointer(), POINTER_A);
    // An int gives a null pointer; its number is not taken as an address.
    EXPECT_EQ(CGUIValue(5).ToPointer(), nullptr);
}

TEST(CGUIValueTest, OnlyTheExactTextTrueIsTrue)
{
    // The whole text is compared with its case, so a trailing space is enough to make it false.
    // Even the text 1 is false, although a non-zero int is true.
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {{"true", true}, {"TRUE", false}, {"1", false}, {"", false}, {"true ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CGUIValue(c.text).ToBool(), c.expected) << c.text;
}

TEST(CGUIValueTest, ConvertToReplacesTheValueByItsConversion)
{
    struct Case
    {
        const char* name;
        CGUIValue value;
        CGUIValue::ValueType_t target;
        std::u16string expected;
    };
    // A string becomes hex through its decimal integer, so 0xff gives 0 and 255 gives 0xff, unlike
    // the constructor that takes text and the HEX kind. Likewise the int 42 becomes the character
    // 4, the first of its text, and not character number 42. A comma is accepted as the decimal
    // point, as 2,5 shows.
    const Case cases[] = {
        {"prefixed text to hex", CGUIValue("0xff"), CGUIValue::HEX, u"0x00000000"},
        {"decimal text to hex", CGUIValue("255"), CGUIValue::HEX, u"0xff"},
        {"int to string", CGUIValue(5), CGUIValue::STRING, u"5"},
        {"float to string", CGUIValue(1.5), CGUIValue::STRING, u"1.500000"},
        {"text to float", CGUIValue("2,5"), CGUIValue::FLOAT, u"2.500000"},
        {"int to bool", CGUIValue(258), CGUIValue::BOOL, u"true"},
        {"int to byte", CGUIValue(255), CGUIValue::BYTE, u"-1"},
        {"negative to ushort", CGUIValue(-1), CGUIValue::USHORT, u"65535"},
        {"negative to uint", CGUIValue(-1), CGUIValue::UINT, u"4294967295"},
        {"int to wchar", CGUIValue(42), CGUIValue::WCHAR, u"4"},
        {"fixed to float", ConvertedTo(CGUIValue(-0.25), CGUIValue::FIXED), CGUIValue::FLOAT, u"-0.250000"},
        {"string to string", CGUIValue("same"), CGUIValue::STRING, u"same"},
    };
    for (const Case& c : cases)
    {
        CGUIValue value = c.value;
        EXPECT_TRUE(value.ConvertTo(c.target)) << c.name;
        EXPECT_EQ(value.GetType(), c.target) << c.name;
        EXPECT_EQ(Utf8(value.ToString()), Utf8(Qo_String(c.expected.c_str()))) << c.name;
    }
}

TEST(CGUIValueTest, ConvertToAPointerOrAnUnknownKindChangesNothing)
{
    // Both targets are refused with false. The value must stay an int of 7, so a caller can go on
    // using it after a refusal.
    for (const CGUIValue::ValueType_t target : {CGUIValue::POINTER, static_cast<CGUIValue::ValueType_t>(15)})
    {
        CGUIValue value(7);
        EXPECT_FALSE(value.ConvertTo(target)) << target;
        EXPECT_EQ(value.GetType(), CGUIValue::INT) << target;
        EXPECT_EQ(value.ToInt(), 7) << target;
    }
}

// Because the left kind decides, swapping the sides can change the result. The int 0 equals a
// non-null pointer, whose int form is 0, while the same pointer on the left is greater than the
// int 0, whose pointer form is null.
TEST(CGUIValueTest, ComparisonsConvertTheRightSideToTheLeftKind)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        CGUIValue left;
        CGUIValue right;
        bool equal;
        bool less;
        bool greater;
    };
    // The width and sign of the left kind apply to both sides: 65534 as a short is -2, and -1 as
    // an unsigned int is 4294967295, so 1 is less. A fixed 1.5 is 98304 and the int 1 becomes
    // 65536, so the fixed value is greater. The text 5.0 gives the int 0, which makes 5 greater.
    const Case cases[] = {
        {"int and string", CGUIValue(5), CGUIValue("5"), true, false, false},
        {"string and int", CGUIValue("5"), CGUIValue(5), true, false, false},
        {"int and unparsable string", CGUIValue(5), CGUIValue("5.0"), false, false, true},
        {"float and string", CGUIValue(1.5), CGUIValue("1.5"), true, false, false},
        // The text 1.5 against the text 1.500000: a shorter prefix comes first.
        {"string and float", CGUIValue("1.5"), CGUIValue(1.5), false, true, false},
        {"nan", CGUIValue(static_cast<double>(nan)), CGUIValue(static_cast<double>(nan)), false, false, false},
        {"signed ints", CGUIValue(-1), CGUIValue(1), false, true, false},
        {"hex is unsigned", Hex("ffffffff"), CGUIValue(1), false, false, true},
        {"hex equals its int", Hex("ffffffff"), CGUIValue(-1), true, false, false},
        {"uint is unsigned", CGUIValue(1u), CGUIValue(-1), false, true, false},
        {"signed bytes", CGUIValue(static_cast<signed char>(-1)), CGUIValue(static_cast<signed char>(1)), false, true,
         false},
        {"unsigned bytes", CGUIValue(static_cast<unsigned char>(255)), CGUIValue(static_cast<unsigned char>(1)), false,
         false, true},
        {"byte and ubyte", CGUIValue(static_cast<signed char>(-1)), CGUIValue(static_cast<unsigned char>(255)), true,
         false, false},
        // Equal as truth values, ordered as the bytes 1 and 7.
        {"bool and int", CGUIValue(true), CGUIValue(7), true, true, false},
        {"char and string", ConvertedTo(CGUIValue("a"), CGUIValue::CHAR), CGUIValue("a"), true, false, false},
        {"wchars", CGUIValue(u'b'), CGUIValue(u'a'), false, false, true},
        {"short and wide int", CGUIValue(static_cast<short>(-2)), CGUIValue(65534), true, false, false},
        {"ushort is unsigned", ConvertedTo(CGUIValue(65535), CGUIValue::USHORT), CGUIValue(static_cast<short>(1)),
         false, false, true},
        {"fixed and float", ConvertedTo(CGUIValue(1.5), CGUIValue::FIXED), CGUIValue(1.5), true, false, false},
        {"fixed and int", ConvertedTo(CGUIValue(1.5), CGUIValue::FIXED), CGUIValue(1), false, false, true},
        {"null pointer and int", CGUIValue(static_cast<void*>(nullptr)), CGUIValue(5), true, false, false},
        {"pointer and int", CGUIValue(POINTER_A), CGUIValue(0), false, false, true},
        {"same pointers", CGUIValue(POINTER_A), CGUIValue(POINTER_A), true, false, false},
        {"pointer order", CGUIValue(POINTER_A), CGUIValue(POINTER_B), false, true, false},
        {"int and pointer", CGUIValue(0), CGUIValue(POINTER_A), true, false, false},
    };
    for (const Case& c : cases)
    {
        // Inequality must be the exact opposite of equality, also for NaN, where equal, less and
        // greater are false together. Less and greater have their own columns, since a bool can be
        // equal and less at once.
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        EXPECT_EQ(c.left != c.right, !c.equal) << c.name;
        EXPECT_EQ(c.left < c.right, c.less) << c.name;
        EXPECT_EQ(c.left > c.right, c.greater) << c.name;
    }
}

TEST(CGUIValueTest, AssignmentTakesTheKindAndItsBytesButNotTheTagName)
{
    // The tag name belongs to the object and survives assignment, whereas copy construction
    // further down takes it over. 258 has a second non-zero byte, which ToInt of a bool must
    // ignore.
    CGUIValue value(258);
    value.SetTagName(Qo_String("Mine"));
    CGUIValue other(true);
    other.SetTagName(Qo_String("Other"));
    value = other;
    EXPECT_EQ(value.GetType(), CGUIValue::BOOL);
    EXPECT_EQ(value.ToInt(), 1);
    EXPECT_EQ(value.GetTagName(), Qo_String("Mine"));

    // Goes from bool to string to int, so the text must be taken on and then give way to the
    // number.
    value = CGUIValue("text");
    EXPECT_EQ(value.ToString(), Qo_String("text"));
    value = CGUIValue(3);
    EXPECT_EQ(value.ToString(), Qo_String("3"));
    // An assignment that cleared its target first would lose the 3 here.
    value = value;
    EXPECT_EQ(value.ToInt(), 3);

    const CGUIValue copy(other);
    EXPECT_EQ(copy.GetTagName(), Qo_String("Other"));
    EXPECT_TRUE(copy.ToBool());
}

} // namespace
