/*
 * Pins down the framework's own printf and scanf family, whose results differ from the C library
 * in several places. The formatting tests collect pairs of actual and expected text and compare
 * them in one helper; the formatter behind them also checks the returned length. The scanning
 * tests check the returned count together with the targets, including what a failed scan leaves in
 * them. One test joins both directions by reading back large numbers that were written before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Qo_Format.h"

namespace
{

// Not marked as printf-like: the cases include the framework's own forms that
// a C library checker would question.
std::string Format(const char* format, ...)
{
    // Each case has to fit 255 characters: the formatter returns the full length even when it cuts
    // the text, and the length check below would then fail.
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = Qo_Vsnprintf(buffer, sizeof(buffer), format, arguments);
    va_end(arguments);
    // Compares the returned length with the text up to its terminator, so a case must not produce
    // a zero character.
    EXPECT_EQ(static_cast<size_t>(length), std::string(buffer).size()) << format;
    return buffer;
}

// The actual text is already formatted when a case is built, so the cases of one list are all
// formatted before the first comparison.
struct FormatCase
{
    const char* name;
    std::string actual;
    const char* expected;
};

void ExpectCases(std::initializer_list<FormatCase> cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(Qo_Snprintf, CutsTheOutputButReturnsItsFullLength)
{
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(Qo_Snprintf(buffer, 4, "12345"), 5);
    EXPECT_STREQ(buffer, "123");

    // Size 0 with a null buffer is the way to measure a text before making room for it.
    EXPECT_EQ(Qo_Snprintf(nullptr, 0, "%d", 12345), 5);
    char untouched[2] = "x";
    // With size 0 not even a terminator is written, so the old text stays.
    EXPECT_EQ(Qo_Snprintf(untouched, 0, "abc"), 3);
    EXPECT_STREQ(untouched, "x");
    // Size 1 leaves room for the terminator alone.
    EXPECT_EQ(Qo_Snprintf(buffer, 1, "abc"), 3);
    EXPECT_STREQ(buffer, "");

    char wide[16];
    EXPECT_EQ(Qo_Sprintf(wide, "%s=%d", "a", 7), 3);
    EXPECT_STREQ(wide, "a=7");
}

TEST(Qo_Snprintf, IntegerWidthFlagsAndPrecision)
{
    // Narrowing keeps the low bits: 300 - 256 gives 44 for hh, and 70000 - 65536 gives 4464 for h.
    // A negative star precision counts as 0 here, so the value 0 prints nothing, whereas the C
    // library would treat the precision as not given and print "0".
    ExpectCases({
        {"width", Format("%5d", 42), "   42"},
        {"left alignment", Format("%-5d|", 42), "42   |"},
        {"zero padding keeps room for the sign", Format("%05d", -42), "-0042"},
        {"zero padding of a positive value", Format("%05d", 42), "00042"},
        {"plus flag", Format("%+d", 7), "+7"},
        {"space flag", Format("% d", 7), " 7"},
        {"plus flag with zero padding", Format("%+04d", 7), "+007"},
        {"plus and space are ignored for unsigned", Format("%+ u", 7u), "7"},
        {"precision pads with zeros", Format("%.3d", 7), "007"},
        {"precision 0 of 0 writes nothing", Format("[%.0d]", 0), "[]"},
        {"bare point is precision 0", Format("[%.d]", 0), "[]"},
        {"precision 0 of a non-zero value", Format("%.0d", 5), "5"},
        {"precision turns zero padding off", Format("%06.3d", 7), "   007"},
        {"star width", Format("%*d", 4, 7), "   7"},
        {"negative star width aligns left", Format("%*d|", -4, 7), "7   |"},
        {"star precision", Format("%.*d", 3, 7), "007"},
        {"negative star precision counts as 0", Format("[%.*d]", -2, 0), "[]"},
        {"minimum int", Format("%d", INT32_MIN), "-2147483648"},
        {"unsigned of -1", Format("%u", static_cast<unsigned>(-1)), "4294967295"},
        {"hh narrows to char", Format("%hhd", 300), "44"},
        {"h narrows to short", Format("%hd", 70000), "4464"},
        {"hhu", Format("%hhu", 511u), "255"},
        {"ll", Format("%lld", -1234567890123LL), "-1234567890123"},
        {"llu", Format("%llu", 18446744073709551615ULL), "18446744073709551615"},
        {"l is long", Format("%ld", -5L), "-5"},
        {"i is d", Format("%i", -3), "-3"},
    });
}

TEST(Qo_Snprintf, BasesAndAlternateForm)
{
    // The prefix takes the place of padding zeros: 31 padded to eight digits is "0000001f", and
    // two zeros give way to "0x", which keeps the width at 8. Zeros asked for by a precision stay,
    // so "%#.4x" grows to "0x001f". In "%#2x" both digits are significant, so the result is wider
    // than the width. Pointers are written as 16 upper-case digits without a prefix.
    ExpectCases({
        {"hex", Format("%x", 255u), "ff"},
        {"upper hex", Format("%X", 255u), "FF"},
        {"alternate hex", Format("%#x", 31u), "0x1f"},
        {"alternate upper hex", Format("%#X", 31u), "0X1F"},
        {"alternate octal", Format("%#o", 15u), "017"},
        {"octal", Format("%o", 15u), "17"},
        {"alternate binary", Format("%#b", 5u), "0b101"},
        {"binary", Format("%b", 5u), "101"},
        {"alternate form ignored for 0", Format("%#x", 0u), "0"},
        {"alternate form ignored for decimal", Format("%#d", 5), "5"},
        {"alternate hex with precision", Format("%#.4x", 31u), "0x001f"},
        {"zero-padded alternate hex gives up padding for the prefix", Format("%#08x", 31u), "0x00001f"},
        {"zero-padded alternate octal gives up one zero", Format("%#05o", 15u), "00017"},
        {"significant digits are never given up", Format("%#2x", 31u), "0x1f"},
        {"alternate hex with space padding", Format("%#6x", 31u), "  0x1f"},
        {"pointer", Format("%p", reinterpret_cast<void*>(255)), "00000000000000FF"},
        {"null pointer", Format("%p", static_cast<void*>(nullptr)), "0000000000000000"},
    });
}

TEST(Qo_Snprintf, CharactersTextsAndOthers)
{
    // An unknown conversion loses its percent sign and keeps its letter, and a percent sign at the
    // end of the format vanishes. Both stay visible in the output instead of failing the call.
    ExpectCases({
        {"character", Format("%c", 'A'), "A"},
        {"padded character", Format("%3c", 'A'), "  A"},
        {"text", Format("%s", "abc"), "abc"},
        {"padded text", Format("%5s", "ab"), "   ab"},
        {"left text", Format("%-5s|", "ab"), "ab   |"},
        {"precision limits text", Format("%.1s", "ab"), "a"},
        {"percent", Format("100%%"), "100%"},
        {"unknown conversion writes itself", Format("%q"), "q"},
        {"lone percent at the end", Format("ab%"), "ab"},
    });
}

TEST(Qo_Snprintf, FixedNotation)
{
    // Exact halves go to the even digit: 2.5 gives 2, 3.5 gives 4 and 0.25 gives 0.2. Rounding may
    // lengthen the whole part, as 9.96 becomes 10.0. Zero padding goes between sign and digits,
    // and the sign counts towards the width, so -1.5 at width 8 is "-001.500". Infinity is lower
    // case even for %F, where the C library writes capitals.
    ExpectCases({
        {"default precision", Format("%f", 1.5), "1.500000"},
        {"precision 2 of 2.5", Format("%.2f", 2.5), "2.50"},
        {"precision 0 of 2.5 rounds to even", Format("%.0f", 2.5), "2"},
        {"precision 0 of 3.5 rounds to even", Format("%.0f", 3.5), "4"},
        {"precision 0 of 2.7", Format("%.0f", 2.7), "3"},
        {"precision 0 of 2.2", Format("%.0f", 2.2), "2"},
        {"exact half of an even last digit stays", Format("%.1f", 0.25), "0.2"},
        {"exact half of an odd last digit rounds up", Format("%.1f", 0.75), "0.8"},
        {"exact half of a zero last digit rounds up", Format("%.1f", 0.05), "0.1"},
        {"rounding carries into the whole part", Format("%.1f", 9.96), "10.0"},
        {"negative", Format("%.2f", -1.25), "-1.25"},
        {"zero padding", Format("%08.3f", -1.5), "-001.500"},
        {"space padding", Format("%8.2f", 1.5), "    1.50"},
        {"left alignment", Format("%-6.1f|", 1.5), "1.5   |"},
        {"plus flag", Format("%+.1f", 1.5), "+1.5"},
        {"F is f", Format("%.1F", 1.5), "1.5"},
        {"beyond nine digits come zeros", Format("%.12f", 0.5), "0.500000000000"},
        {"nine digits", Format("%.9f", 0.125), "0.125000000"},
        {"1e9 itself", Format("%.0f", 1e9), "1000000000"},
        {"nan", Format("%f", NaN), "nan"},
        {"nan with width", Format("%5f", NaN), "  nan"},
        {"infinity", Format("%f", Infinity), "inf"},
        {"infinity with plus", Format("%+f", Infinity), "+inf"},
        {"minus infinity", Format("%F", -Infinity), "-inf"},
    });
}

// The C library never gives %f an exponent; here the form changes at 1e17, and 99999999999999984
// is the last double below it. With two decimals the mantissa of 9.999e20 rounds to 10.00, so it
// becomes 1.00 and the exponent rises to 21. The exponent counts towards the width: the sign and
// "2.50e20" take 8 of 14 places, which leaves six zeros.
TEST(Qo_Snprintf, LargeNumbersKeepTheirDigits)
{
    // Whole parts of up to 17 digits are written in full, larger ones as a
    // mantissa and an exponent without "+".
    ExpectCases({
        {"above 1e9", Format("[%.2f]", 2e9), "[2000000000.00]"},
        {"below -1e9", Format("[%f]", -2.5e9), "[-2500000000.000000]"},
        {"fraction beside a large whole part", Format("%.1f", 1234567890.25), "1234567890.2"},
        {"-3e12", Format("%f", -3e12), "-3000000000000.000000"},
        {"17 digits", Format("%.0f", 99999999999999984.0), "99999999999999984"},
        {"1e17 takes the exponent", Format("%f", 1e17), "1.000000e17"},
        {"1e30", Format("%f", 1e30), "1.000000e30"},
        {"mantissa rounded", Format("%.2f", 1.23456e20), "1.23e20"},
        {"rounding carries into the exponent", Format("%.2f", 9.999e20), "1.00e21"},
        {"precision 0", Format("%.0f", -4e25), "-4e25"},
        {"largest double", Format("%.3f", 1.7976931348623157e308), "1.798e308"},
        {"width and zero padding", Format("%014.2f", -2.5e20), "-0000002.50e20"},
        {"left alignment", Format("%-10.1f|", 3e18), "3.0e18    |"},
        {"plus flag", Format("%+.0f", 5e9), "+5000000000"},
        {"zeros beyond the ninth digit give way to the exponent", Format("%.40f", 1e30),
         "1.000000000000000000000000000e30"},
    });
}

TEST(Qo_Sscanf, LargeNumbersReadBackAsWritten)
{
    // The values lie on both sides of the change to an exponent, so the scanner must accept both
    // forms, including an exponent without a plus sign. 1e17f itself is slightly below 1e17 as a
    // float and is still written in full.
    const float values[] = {2.5e9f, -3e12f, 1e30f, -1e30f, 1e17f, 3.4e38f, 123456789012.0f};
    for (float value : values)
    {
        char text[64];
        Qo_Snprintf(text, sizeof(text), "%f", static_cast<double>(value));
        float read = 0.0f;
        EXPECT_EQ(Qo_Sscanf(text, "%f", &read), 1) << text;
        // Compared exactly and not within a tolerance: writing and reading back must return the
        // same float.
        EXPECT_EQ(read, value) << text;
    }
}

TEST(Qo_Sscanf, Integers)
{
    int value = -1;
    // %d accepts a hexadecimal prefix, unlike the C library, which would stop after the 0.
    EXPECT_EQ(Qo_Sscanf("0x1A", "%d", &value), 1);
    EXPECT_EQ(value, 26);
    // A leading plus sign is not accepted. The conversion does not count, yet it still stores 0 in
    // the target, so a caller must look at the count before using the value.
    EXPECT_EQ(Qo_Sscanf("+5", "%d", &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Qo_Sscanf("  -42", "%d", &value), 1);
    EXPECT_EQ(value, -42);
    // The digits alone, 2147483648, do not fit a signed int; the value is valid only together with
    // its sign.
    EXPECT_EQ(Qo_Sscanf("-2147483648", "%i", &value), 1);
    EXPECT_EQ(value, INT32_MIN);

    unsigned u = 0;
    EXPECT_EQ(Qo_Sscanf("4294967295", "%u", &u), 1);
    EXPECT_EQ(u, 4294967295u);
    // For %x the prefix is optional, and its letter and the digits may be of either case.
    EXPECT_EQ(Qo_Sscanf("ff", "%x", &u), 1);
    EXPECT_EQ(u, 255u);
    EXPECT_EQ(Qo_Sscanf("0XfF", "%X", &u), 1);
    EXPECT_EQ(u, 255u);
    EXPECT_EQ(Qo_Sscanf("17", "%o", &u), 1);
    EXPECT_EQ(u, 15u);
    EXPECT_EQ(Qo_Sscanf("101", "%b", &u), 1);
    EXPECT_EQ(u, 5u);

    signed char c = 0;
    // The length modifier decides how many bytes are stored, so it must match the target type here
    // and in the two scans below.
    EXPECT_EQ(Qo_Sscanf("-5", "%hhd", &c), 1);
    EXPECT_EQ(c, -5);
    short s = 0;
    EXPECT_EQ(Qo_Sscanf("1234", "%hd", &s), 1);
    EXPECT_EQ(s, 1234);
    long long ll = 0;
    EXPECT_EQ(Qo_Sscanf("-1234567890123", "%lld", &ll), 1);
    EXPECT_EQ(ll, -1234567890123LL);

    int a = 0;
    int b = 0;
    EXPECT_EQ(Qo_Sscanf("1234", "%2d%2d", &a, &b), 2) << "width limits the digits";
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 34);
    EXPECT_EQ(Qo_Sscanf("3,4", "%d,%d", &a, &b), 2);
    EXPECT_EQ(b, 4);
    // Preset to a value that is not in the text, to show that a conversion the scan does not reach
    // leaves its target alone.
    b = 99;
    EXPECT_EQ(Qo_Sscanf("3;4", "%d,%d", &a, &b), 1) << "a literal that does not match ends the scan";
    EXPECT_EQ(b, 99);
    EXPECT_EQ(Qo_Sscanf("12a", "%d", &a), 1);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(Qo_Sscanf("   ", "%d", &a), 1) << "skipped white space counts as consumed";
    // The count is 1 although no digit was read, so a blank text looks like a valid 0 to the
    // caller. The C library would report the end of input here.
    EXPECT_EQ(a, 0);
}

TEST(Qo_Sscanf, RefusesMissingOrEmptyText)
{
    int value = 0;
    // An empty text gives -1 and not 0, which keeps it apart from a text that does not match.
    EXPECT_EQ(Qo_Sscanf("", "%d", &value), -1);
    EXPECT_EQ(Qo_Sscanf(nullptr, "%d", &value), -1);
    EXPECT_EQ(Qo_Sscanf("1", nullptr), -1);
}

TEST(Qo_Sscanf, ReadsUUIDs)
{
    unsigned data1 = 0;
    unsigned short data2 = 0, data3 = 0, data4 = 0;
    unsigned char bytes[6] = {};
    // The widths do the splitting: the last group of twelve digits has no separators and is read
    // as six pairs. The dashes in the format must match those in the text, and lower-case digits
    // are accepted by %X.
    const int count = Qo_Sscanf("12345678-9ABC-def0-1234-56789ABCDEF0",
                                "%08X-%04hX-%04hX-%04hX-%02hhX%02hhX%02hhX%02hhX%02hhX%02hhX", &data1, &data2,
                                &data3, &data4, &bytes[0], &bytes[1], &bytes[2], &bytes[3], &bytes[4], &bytes[5]);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(data1, 0x12345678u);
    EXPECT_EQ(data2, 0x9ABC);
    EXPECT_EQ(data3, 0xDEF0);
    EXPECT_EQ(data4, 0x1234);
    const unsigned char expected[6] = {0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
}

TEST(Qo_Sscanf, Floats)
{
    // In "2E0x2" the exponent is read as a hexadecimal integer, 0x2, so the value is 2 * 10^2 =
    // 200. A letter that cannot belong to the number ends it, as in "12.5x".
    struct Case
    {
        const char* text;
        float expected;
    } cases[] = {
        {"1.5e2", 150.0f}, {"-2.25", -2.25f}, {"5e-1", 0.5f}, {"  3", 3.0f},
        {".5", 0.5f},      {"2E0x2", 200.0f}, {"0.1", 0.1f},  {"1234567.125", 1234567.125f},
        {"1e-30", 1e-30f}, {"12.5x", 12.5f},
    };
    for (const Case& c : cases)
    {
        // Preset to a value that is not among the expected ones, so a target left unwritten fails.
        float value = -1.0f;
        EXPECT_EQ(Qo_Sscanf(c.text, "%f", &value), 1) << c.text;
        EXPECT_FLOAT_EQ(value, c.expected) << c.text;
    }

    double d = 0.0;
    EXPECT_EQ(Qo_Sscanf("3.125", "%lf", &d), 1);
    EXPECT_DOUBLE_EQ(d, 3.125);
    EXPECT_EQ(Qo_Sscanf("0.000000000001", "%lf", &d), 1) << "more than nine fraction digits";
    EXPECT_DOUBLE_EQ(d, 1e-12);
    // An exponent beyond the range of double still counts as read and gives infinity.
    EXPECT_EQ(Qo_Sscanf("1e400", "%lf", &d), 1);
    EXPECT_TRUE(std::isinf(d));
    // This exponent does not even fit 32 bits. It must not wrap to some other exponent but give 0.
    EXPECT_EQ(Qo_Sscanf("1e-99999999999", "%lf", &d), 1);
    EXPECT_EQ(d, 0.0);

    float first = 0.0f;
    int after = 7;
    // The whole number is refused and does not count, while the C library would take "1.2" and
    // leave the rest.
    EXPECT_EQ(Qo_Sscanf("1.2.3 4", "%f %d", &first, &after), 0) << "a second point makes the number invalid";
    EXPECT_EQ(after, 7) << "the scan ends at the invalid number";
}

TEST(Qo_Sscanf, CharactersAndTexts)
{
    char c = 0;
    EXPECT_EQ(Qo_Sscanf(" x", "%c", &c), 1);
    EXPECT_EQ(c, ' ') << "%c skips no white space";

    // Filled to the end, so the terminator after "abc" must come from the scan.
    char word[8] = "zzzzzzz";
    char second[8] = "";
    EXPECT_EQ(Qo_Sscanf("  abc def", "%s %s", word, second), 2);
    EXPECT_STREQ(word, "abc");
    EXPECT_STREQ(second, "def");
    // Three characters are copied and a terminator follows, so a target needs one more place than
    // the width.
    EXPECT_EQ(Qo_Sscanf("abcdef", "%3s", word), 1) << "a width limits the characters copied";
    EXPECT_STREQ(word, "abc");

    int value = 0;
    EXPECT_EQ(Qo_Sscanf("v=5", "v=%d", &value), 1);
    EXPECT_EQ(value, 5);
    // The text is used up when the semicolon is due, so %c is not reached and just the number
    // counts.
    EXPECT_EQ(Qo_Sscanf("5", "%d;%c", &value, &c), 1) << "the end of the text ends the scan";
}
