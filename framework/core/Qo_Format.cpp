/*
 * Formats and scans text in the manner of printf and scanf without calling the C library's
 * versions. Qo_Vsnprintf walks the format, collects flags, width, precision and length of a
 * conversion, takes its argument and passes it to FormatInteger, FormatFloat or WriteField; all
 * characters end up in an Output, which goes on counting when the buffer is full. Number text is
 * built in small fixed buffers first, which limits zero padding to 32 characters. Qo_Sscanf walks
 * its format with the same ReadNumber and ReadLength helpers and stores through the pointers it is
 * given. The helpers that take arguments get the va_list by reference, so that the caller's list
 * moves on with them.
 */
#include "Qo_Format.h"

#include "Qo_Types.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace
{
// Bits collected while a conversion is parsed. FLAG_PRECISION records that a "." was present,
// since a precision of 0 alone could not tell "%.0d" from "%d".
enum FormatFlag_t
{
    FLAG_ZERO = 1,
    FLAG_LEFT = 2,
    FLAG_PLUS = 4,
    FLAG_SPACE = 8,
    FLAG_ALTERNATE = 16,
    FLAG_PRECISION = 1024
};

// The size of an integer argument, from "hh", "h", "l" or "ll" before the conversion letter.
enum Length_t
{
    LENGTH_DEFAULT,
    LENGTH_CHAR,
    LENGTH_SHORT,
    LENGTH_LONG,
    LENGTH_LONGLONG
};

// Numbers are built in a buffer of this size; characters beyond it are dropped.
constexpr int NUMBER_TEXT_SIZE = 32;

// Widths and precisions beyond this are taken as this; the output length
// stays countable in an int.
constexpr int MAX_FIELD = 0x7FFFFFF;

const char LOWER_DIGITS[] = "0123456789abcdef";
const char UPPER_DIGITS[] = "0123456789ABCDEF";

// The output step: every character counts, but only those inside the buffer
// are stored.
class Output
{
public:
    Output(char* buffer, unsigned size) : m_buffer(buffer), m_size(size) {}

    void Put(char character)
    {
        // The last place is kept for the terminator. With size 4 and the text "hello", "hel" is
        // stored and the length still becomes 5. The 64-bit length keeps the addition from
        // wrapping.
        if (m_buffer != nullptr && m_length + 1 < m_size)
            m_buffer[m_length] = character;
        ++m_length;
    }

    // A count of 0 or less writes nothing, so callers can pass a padding that came out negative.
    void PutRepeated(char character, long long count)
    {
        for (; count > 0; --count)
            Put(character);
    }

    void Terminate()
    {
        // The terminator goes behind the text or, for text that was cut, into the last place:
        // index 3 for "hello" in 4 characters. A buffer of size 0 is not touched.
        if (m_buffer != nullptr && m_size > 0)
            m_buffer[m_length < m_size - 1 ? m_length : m_size - 1] = '\0';
    }

    int GetLength() const { return m_length > INT_MAX ? INT_MAX : static_cast<int>(m_length); }

private:
    char* m_buffer;
    Qo_UInt64 m_size;
    Qo_UInt64 m_length = 0;
};

// A number's text in reading order, at most NUMBER_TEXT_SIZE characters.
class NumberText
{
public:
    void Add(char character)
    {
        if (m_length < NUMBER_TEXT_SIZE)
            m_text[m_length++] = character;
    }
    const char* GetText() const { return m_text; }
    int GetLength() const { return m_length; }

private:
    char m_text[NUMBER_TEXT_SIZE] = {};
    int m_length = 0;
};

int TextLength(const char* text)
{
    int length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

// Writes sign, prefix and body, padded with spaces to the width: in front, or
// behind with left alignment.
void WriteField(Output& output, char sign, const char* prefix, const char* body, int bodyLength, int flags, int width)
{
    const int prefixLength = TextLength(prefix);
    // Negative when the content is wider than the field, which then grows instead of cutting the
    // content. A width of 8 with a sign and 3 digits leaves 4 spaces.
    const long long padding = static_cast<long long>(width) - (sign != 0 ? 1 : 0) - prefixLength - bodyLength;
    if ((flags & FLAG_LEFT) == 0)
        output.PutRepeated(' ', padding);
    if (sign != 0)
        output.Put(sign);
    for (int i = 0; i < prefixLength; ++i)
        output.Put(prefix[i]);
    for (int i = 0; i < bodyLength; ++i)
        output.Put(body[i]);
    if ((flags & FLAG_LEFT) != 0)
        output.PutRepeated(' ', padding);
}

// Minus goes before plus and plus before space. The result 0 stands for no sign, and WriteField
// then leaves the place out.
char SignOf(bool negative, int flags)
{
    if (negative)
        return '-';
    if ((flags & FLAG_PLUS) != 0)
        return '+';
    if ((flags & FLAG_SPACE) != 0)
        return ' ';
    return 0;
}

// Collects the digits lowest first, so that precision and width zeros can simply be appended, and
// turns them round at the end. The caller passes the magnitude and the sign separately; for
// unsigned conversions isSigned is false, so "+" and space have no effect.
void FormatInteger(Output& output, Qo_UInt64 magnitude, bool negative, bool isSigned, unsigned base, bool upper,
                   int flags, int width, int precision)
{
    const char* digitSet = upper ? UPPER_DIGITS : LOWER_DIGITS;
    // Digits from the lowest upwards.
    char reversed[NUMBER_TEXT_SIZE];
    int count = 0;
    // Zero with an explicit precision of 0 has no digits at all: "%.0d" writes an empty field.
    const bool noDigits = magnitude == 0 && (flags & FLAG_PRECISION) != 0 && precision == 0;
    if (!noDigits)
    {
        Qo_UInt64 rest = magnitude;
        do
        {
            // A 64-bit value in base 2 can have 64 digits; the lowest 32 are kept, while the
            // division goes on so that the loop ends.
            if (count < NUMBER_TEXT_SIZE)
                reversed[count++] = digitSet[rest % base];
            rest /= base;
        } while (rest != 0);
    }
    // Marks where the value's own digits end and padding zeros begin; the prefix step below relies
    // on it.
    const int significant = count;

    // An explicit precision switches zero padding off, so "%08.3d" with 5 gives five spaces and
    // "005".
    if ((flags & FLAG_PRECISION) != 0)
        flags &= ~FLAG_ZERO;
    const char sign = isSigned ? SignOf(negative, flags) : 0;
    if ((flags & FLAG_LEFT) == 0)
    {
        // The sign takes one place of the zero-padded field: "%06d" with -42 pads to 5 digits, and
        // the result is "-00042".
        if ((flags & FLAG_ZERO) != 0 && sign != 0)
            --width;
        while (count < precision && count < NUMBER_TEXT_SIZE)
            reversed[count++] = '0';
        if ((flags & FLAG_ZERO) != 0)
            while (count < width && count < NUMBER_TEXT_SIZE)
                reversed[count++] = '0';
    }

    const char* prefix = "";
    // Zero gets no prefix, so "%#x" with 0 writes just "0".
    if ((flags & FLAG_ALTERNATE) != 0 && magnitude != 0 && base != 10)
    {
        // A field filled exactly by zero padding gives up padding zeros for the
        // prefix; significant digits are never given up.
        if ((flags & FLAG_PRECISION) == 0 && count == width)
        {
            // "%#06x" with 0x2a arrives here as "00002a". One zero goes here and a second one
            // below for base 16, which leaves "002a" and makes "0x002a" with the prefix.
            if (count > significant)
                --count;
            if (base == 16 && count > 1 && count > significant)
                --count;
        }
        if (base == 16)
            prefix = upper ? "0X" : "0x";
        else if (base == 2)
            prefix = "0b";
        else
            prefix = "0";
    }

    char body[NUMBER_TEXT_SIZE];
    for (int i = 0; i < count; ++i)
        body[i] = reversed[count - 1 - i];
    WriteField(output, sign, prefix, body, count, flags, width);
}

// Writes the value in decimal, with leading zeros up to minimumDigits: 5 with a minimum of 3 gives
// "005". Fraction digits need these zeros, since 0.005 is held as the integer 5. The local buffer
// has room for the 20 digits of the largest 64-bit value.
void AddDigits(NumberText& text, Qo_UInt64 value, int minimumDigits)
{
    char reversed[24];
    int count = 0;
    do
    {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < minimumDigits; ++i)
        text.Add('0');
    while (count > 0)
        text.Add(reversed[--count]);
}

// Whole parts below this are written with all their digits (at most 17);
// larger ones as a mantissa and an exponent.
constexpr double MAX_FULL_INTEGER = 1e17;

// The digits of a finite magnitude below MAX_FULL_INTEGER: the whole part,
// then "." and the fraction rounded to the precision, then the zeros beyond
// the ninth fraction digit.
void AddFixed(NumberText& text, double magnitude, int precision, int trailingZeros)
{
    // The conversion is defined because the caller sends only magnitudes below 1e17 here.
    Qo_UInt64 whole = static_cast<Qo_UInt64>(magnitude);
    const double fraction = magnitude - static_cast<double>(whole);
    Qo_UInt64 fractionDigits = 0;
    if (precision == 0)
    {
        // Exact halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
        if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0))
            ++whole;
    }
    else
    {
        // FormatFloat limits the precision to 9, so the scale is at most 1e9 and the scaled
        // fraction fits easily.
        Qo_UInt64 scale = 1;
        for (int i = 0; i < precision; ++i)
            scale *= 10;
        const double scaled = fraction * static_cast<double>(scale);
        fractionDigits = static_cast<Qo_UInt64>(scaled);
        const double rest = scaled - static_cast<double>(fractionDigits);
        // Halves go to the even digit here too, except that a fraction of 0 goes up. With
        // precision 1, 0.25 gives "0.2", 0.75 gives "0.8" and 0.05 gives "0.1".
        if (rest > 0.5 || (rest == 0.5 && (fractionDigits == 0 || (fractionDigits & 1) != 0)))
        {
            ++fractionDigits;
            // Rounding can carry into the whole part: 1.999 with precision 2 rounds 99.9 to 100,
            // which becomes fraction 0 and whole part 2, so "2.00".
            if (fractionDigits >= scale)
            {
                fractionDigits = 0;
                ++whole;
            }
        }
    }

    AddDigits(text, whole, 1);
    if (precision > 0)
    {
        text.Add('.');
        AddDigits(text, fractionDigits, precision);
        for (int i = 0; i < trailingZeros; ++i)
            text.Add('0');
    }
}

// A finite magnitude of at least MAX_FULL_INTEGER as d.ddd (the precision's
// fraction digits, rounded), then "e" and the exponent. The scanner takes no
// "+" before an exponent, so none is written.
void AddScientific(NumberText& text, double magnitude, int precision, int trailingZeros)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // Precision + 1 significant digits as one integer; log10 may be one off
    // near a power of ten, which the scale below puts right.
    Qo_UInt64 scale = 1;
    for (int i = 0; i < precision; ++i)
        scale *= 10;
    const double lowest = static_cast<double>(scale);
    const double highest = lowest * 10.0;
    // Brings the number into the range from lowest to highest, where its whole part has precision
    // + 1 digits. 1.5e20 with precision 2 gives 1.5e20 / 1e18 = 150, later written as "1.50e20".
    double scaled = magnitude / std::pow(10.0, exponent - precision);
    if (scaled >= highest)
    {
        ++exponent;
        scaled = magnitude / std::pow(10.0, exponent - precision);
    }
    else if (scaled < lowest)
    {
        --exponent;
        scaled = magnitude / std::pow(10.0, exponent - precision);
    }
    Qo_UInt64 significant = static_cast<Qo_UInt64>(scaled);
    const double rest = scaled - static_cast<double>(significant);
    if (rest > 0.5 || (rest == 0.5 && (significant & 1) != 0))
        ++significant;
    // Rounding up may add a digit: 9.999e20 with precision 2 gives 999.9, then 1000. Dividing by
    // 10 and raising the exponent turns this into "1.00e21".
    if (static_cast<double>(significant) >= highest)
    {
        significant /= 10;
        ++exponent;
    }

    // The exponent text is made before anything is added to the result, because its length decides
    // how many trailing zeros still fit.
    NumberText mantissa;
    AddDigits(mantissa, significant, precision + 1);
    NumberText exponentText;
    exponentText.Add('e');
    if (exponent < 0)
        exponentText.Add('-');
    AddDigits(exponentText, static_cast<Qo_UInt64>(exponent < 0 ? -exponent : exponent), 1);

    text.Add(mantissa.GetText()[0]);
    if (precision > 0)
    {
        text.Add('.');
        for (int i = 1; i < mantissa.GetLength(); ++i)
            text.Add(mantissa.GetText()[i]);
    }
    // The exponent always fits: zeros beyond the ninth digit give way to it.
    for (int i = 0; i < trailingZeros && text.GetLength() + exponentText.GetLength() < NUMBER_TEXT_SIZE; ++i)
        text.Add('0');
    for (int i = 0; i < exponentText.GetLength(); ++i)
        text.Add(exponentText.GetText()[i]);
}

void FormatFloat(Output& output, double value, int flags, int width, int precision)
{
    // NaN and the infinities must be handled before the digit code, which converts the value to an
    // integer. Their fields are padded with spaces even when the zero flag is set.
    if (std::isnan(value))
    {
        WriteField(output, 0, "", "nan", 3, flags, width);
        return;
    }
    // Only negative infinity lies below -DBL_MAX, and only positive infinity above DBL_MAX.
    if (value < -DBL_MAX)
    {
        WriteField(output, 0, "", "-inf", 4, flags, width);
        return;
    }
    if (value > DBL_MAX)
    {
        if ((flags & FLAG_PLUS) != 0)
            WriteField(output, 0, "", "+inf", 4, flags, width);
        else
            WriteField(output, 0, "", "inf", 3, flags, width);
        return;
    }
    if ((flags & FLAG_PRECISION) == 0)
        precision = 6;
    // At most nine fraction digits are computed; the rest are zeros.
    int trailingZeros = 0;
    // "%.12f" computes 9 digits and appends 3 zeros. More computed digits would make the integer
    // scale in AddFixed and AddScientific grow beyond what 64 bits can hold.
    while (precision > 9)
    {
        ++trailingZeros;
        --precision;
    }

    // Negative zero compares equal to 0 and gets no minus, while a small negative value keeps its
    // sign after rounding: -0.001 with "%.1f" gives "-0.0".
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const char sign = SignOf(negative, flags);
    NumberText digits;
    if (magnitude >= MAX_FULL_INTEGER)
        AddScientific(digits, magnitude, precision, trailingZeros);
    else
        AddFixed(digits, magnitude, precision, trailingZeros);

    NumberText padded;
    // Left alignment overrides the zero flag. "%08.2f" with -3.5 has the digits "3.50" and a field
    // of 7 behind the sign, so three zeros go in front: "-0003.50".
    if ((flags & (FLAG_ZERO | FLAG_LEFT)) == FLAG_ZERO)
    {
        const int fieldWidth = width - (sign != 0 ? 1 : 0);
        for (int i = digits.GetLength(); i < fieldWidth && i < NUMBER_TEXT_SIZE; ++i)
            padded.Add('0');
    }
    for (int i = 0; i < digits.GetLength(); ++i)
        padded.Add(digits.GetText()[i]);
    WriteField(output, sign, "", padded.GetText(), padded.GetLength(), flags, width);
}

// Reads a decimal number and moves the format pointer behind it; without digits the result is 0.
// Once the limit is reached further digits are passed over but not added, and the check before the
// multiplication keeps the value inside an int.
int ReadNumber(const char*& format)
{
    int value = 0;
    while (*format >= '0' && *format <= '9')
    {
        if (value < MAX_FIELD)
            value = value * 10 + (*format - '0');
        ++format;
    }
    return value < MAX_FIELD ? value : MAX_FIELD;
}

// Reads flags, width, precision and length after a "%".
struct Conversion_t
{
    // Defaults describe a plain "%d". The precision has a meaning only when FLAG_PRECISION is
    // among the flags.
    int flags = 0;
    int width = 0;
    bool hasWidth = false;
    int precision = 0;
    Length_t length = LENGTH_DEFAULT;
};

bool IsFlag(char character)
{
    return character == '-' || character == '+' || character == ' ' || character == '#' || character == '0';
}

// The default case stands for "0", so the character must have passed IsFlag first.
int FlagOf(char character)
{
    switch (character)
    {
    case '-': return FLAG_LEFT;
    case '+': return FLAG_PLUS;
    case ' ': return FLAG_SPACE;
    case '#': return FLAG_ALTERNATE;
    default: return FLAG_ZERO;
    }
}

// Moves the format pointer past the length letters. Other length letters are not known: in "%zu"
// the "z" is then taken as the conversion itself, and the output is "zu".
Length_t ReadLength(const char*& format)
{
    if (format[0] == 'h')
    {
        if (format[1] == 'h')
        {
            format += 2;
            return LENGTH_CHAR;
        }
        ++format;
        return LENGTH_SHORT;
    }
    if (format[0] == 'l')
    {
        if (format[1] == 'l')
        {
            format += 2;
            return LENGTH_LONGLONG;
        }
        ++format;
        return LENGTH_LONG;
    }
    return LENGTH_DEFAULT;
}

// Limits only the upper end, so callers pass values that are not negative.
int Clamp(long long value)
{
    return value > MAX_FIELD ? MAX_FIELD : static_cast<int>(value);
}

// Arguments narrower than int arrive promoted to int in a variable argument list. They have to be
// taken as int and narrowed afterwards; naming char or short in va_arg would be undefined.
Qo_Int64 ReadSigned(va_list& arguments, Length_t length)
{
    switch (length)
    {
    case LENGTH_CHAR: return static_cast<signed char>(va_arg(arguments, int));
    case LENGTH_SHORT: return static_cast<short>(va_arg(arguments, int));
    case LENGTH_LONG: return va_arg(arguments, long);
    case LENGTH_LONGLONG: return va_arg(arguments, long long);
    default: return va_arg(arguments, int);
    }
}

// Narrowing after the read drops the bits of the promotion: "%hhx" with -1 writes "ff".
Qo_UInt64 ReadUnsigned(va_list& arguments, Length_t length)
{
    switch (length)
    {
    case LENGTH_CHAR: return static_cast<unsigned char>(va_arg(arguments, unsigned));
    case LENGTH_SHORT: return static_cast<unsigned short>(va_arg(arguments, unsigned));
    case LENGTH_LONG: return va_arg(arguments, unsigned long);
    case LENGTH_LONGLONG: return va_arg(arguments, unsigned long long);
    default: return va_arg(arguments, unsigned);
    }
}

bool IsSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// Tells whether any space was passed, because Qo_Sscanf counts a number or string field that had
// space in front even if the field itself is empty.
bool SkipSpace(const char*& text)
{
    const char* start = text;
    while (IsSpace(*text))
        ++text;
    return text != start;
}

// The digit's value, or -1 for a character that ends the number. Letters count only in base 16.
int DigitValue(char character, unsigned base)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (base == 16 && character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (base == 16 && character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// An integer text: optional "-", a "0x" or "0X" prefix that switches to base 16,
// then digits (other bases take any decimal digit). Returns whether a digit
// (or the prefix) was read. The value wraps at 64 bits.
bool ScanInteger(const char*& text, unsigned base, int maxDigits, Qo_UInt64& value)
{
    value = 0;
    bool negative = false;
    if (*text == '-')
    {
        negative = true;
        ++text;
    }
    bool found = false;
    // The prefix is taken in every base, so "%d" reads "0x1F" as 31. Its two characters do not
    // count towards maxDigits.
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        base = 16;
        text += 2;
        found = true;
    }
    int digits = 0;
    // A negative maxDigits means no limit.
    while (maxDigits < 0 || digits < maxDigits)
    {
        const int digit = DigitValue(*text, base);
        if (digit < 0)
            break;
        // A negative number is built by subtracting: "-12" goes from -1 to -10 - 2 = -12, held as
        // the wrapped unsigned value, which the casts in StoreInteger turn back into a signed one.
        value = negative ? value * base - static_cast<Qo_UInt64>(digit) : value * base + static_cast<Qo_UInt64>(digit);
        ++text;
        ++digits;
        found = true;
    }
    return found;
}

// 10^n for n up to 22 is exact in double precision.
double PowerOfTen(int exponent)
{
    double power = 1.0;
    for (int i = 0; i < exponent; ++i)
        power *= 10.0;
    return power;
}

// Multiplies the value by 10^exponent in steps of at most 10^22, so that each power used is exact.
// For 5 and exponent 30 the steps are 1e22 and 1e8. Negative exponents divide, since 0.1 and its
// powers have no exact double.
double Scale(double value, long long exponent)
{
    constexpr int EXACT = 22;
    if (value == 0.0)
        return value;
    // Ends early once the value is infinite; the loop below does the same at 0. The last step
    // leaves such a value unchanged.
    while (exponent > EXACT && std::isfinite(value))
    {
        value *= PowerOfTen(EXACT);
        exponent -= EXACT;
    }
    while (exponent < -EXACT && value != 0.0)
    {
        value /= PowerOfTen(EXACT);
        exponent += EXACT;
    }
    if (exponent >= 0)
        return value * PowerOfTen(static_cast<int>(exponent));
    return value / PowerOfTen(static_cast<int>(-exponent));
}

// A float text: optional "-", digits with at most one ".", an optional exponent
// after "e" or "E" written like an integer. False for a second ".", after the
// whole malformed number was passed over.
bool ScanFloat(const char*& text, double& value, bool& found)
{
    value = 0.0;
    found = false;
    bool negative = false;
    if (*text == '-')
    {
        negative = true;
        ++text;
    }
    long long fractionDigits = 0;
    bool point = false;
    bool valid = true;
    for (;; ++text)
    {
        const char character = *text;
        if (character >= '0' && character <= '9')
        {
            const double digit = character - '0';
            // Digits before and behind the point form one number, and fractionDigits remembers how
            // many to shift back.
            value = negative ? value * 10.0 - digit : value * 10.0 + digit;
            if (point)
                ++fractionDigits;
            found = true;
        }
        else if (character == '.')
        {
            // The loop runs on after a second point, so that all of "1.2.3" is passed before the
            // number is refused.
            if (point)
                valid = false;
            point = true;
        }
        else
            break;
    }
    long long exponent = 0;
    if (*text == 'e' || *text == 'E')
    {
        ++text;
        Qo_UInt64 raw = 0;
        ScanInteger(text, 10, -1, raw);
        // Exponents this large give 0 or infinity anyway.
        const Qo_Int64 signedExponent = static_cast<Qo_Int64>(raw);
        exponent = signedExponent > 100000 ? 100000 : (signedExponent < -100000 ? -100000 : signedExponent);
    }
    if (!valid)
    {
        value = 0.0;
        return false;
    }
    // For "12.5e3" the value is 125 with one fraction digit, so it is scaled by 10^(3 - 1) to
    // 12500.
    value = Scale(value, exponent - fractionDigits);
    return true;
}

// The length selects the pointer type taken from the list, so the caller's variable must have
// exactly that size: "%hd" needs a short and "%lld" a long long. Narrower types keep the low bits
// of the value.
void StoreInteger(va_list& arguments, Length_t length, Qo_UInt64 value)
{
    switch (length)
    {
    case LENGTH_CHAR: *va_arg(arguments, signed char*) = static_cast<signed char>(value); break;
    case LENGTH_SHORT: *va_arg(arguments, short*) = static_cast<short>(value); break;
    case LENGTH_LONG: *va_arg(arguments, long*) = static_cast<long>(value); break;
    case LENGTH_LONGLONG: *va_arg(arguments, long long*) = static_cast<long long>(value); break;
    default: *va_arg(arguments, int*) = static_cast<int>(value); break;
    }
}
}

// Returns the length of the complete text without its terminator, even when the buffer was too
// small, so a result of size or more means the text was cut. A null buffer only measures. A null
// format gives an empty text and 0.
int Qo_Vsnprintf(char* buffer, unsigned size, const char* format, va_list arguments)
{
    Output output(buffer, size);
    if (format == nullptr)
    {
        output.Terminate();
        return 0;
    }
    va_list args;
    // Works on a copy, so the caller's list is not advanced. The copy is also a true va_list
    // object that the helpers can take by reference; where va_list is an array type, the parameter
    // itself is only a pointer.
    va_copy(args, arguments);
    const char* p = format;
    while (*p != '\0')
    {
        if (*p != '%')
        {
            output.Put(*p++);
            continue;
        }
        ++p;
        Conversion_t conversion;
        while (IsFlag(*p))
            conversion.flags |= FlagOf(*p++);
        if (*p == '*')
        {
            ++p;
            // Held in 64 bits so that the smallest int can be negated. A width argument of -5
            // means left alignment in 5 places.
            const long long width = va_arg(args, int);
            if (width < 0)
                conversion.flags |= FLAG_LEFT;
            conversion.width = Clamp(width < 0 ? -width : width);
        }
        else
            conversion.width = ReadNumber(p);
        if (*p == '.')
        {
            ++p;
            conversion.flags |= FLAG_PRECISION;
            if (*p == '*')
            {
                ++p;
                const int precision = va_arg(args, int);
                // A negative precision argument acts as 0 and still counts as given.
                conversion.precision = precision < 0 ? 0 : Clamp(precision);
            }
            else
                conversion.precision = ReadNumber(p);
        }
        conversion.length = ReadLength(p);
        const char type = *p;
        // A format that ends inside a conversion drops that conversion: "50%" writes "50".
        if (type == '\0')
            break;
        ++p;
        const int flags = conversion.flags;
        const int width = conversion.width;
        const int precision = conversion.precision;
        switch (type)
        {
        case 'd':
        case 'i':
        {
            const Qo_Int64 value = ReadSigned(args, conversion.length);
            // The negation is done in unsigned arithmetic, because the smallest 64-bit value has
            // no positive counterpart in the signed type.
            const Qo_UInt64 magnitude = value < 0 ? 0 - static_cast<Qo_UInt64>(value) : static_cast<Qo_UInt64>(value);
            FormatInteger(output, magnitude, value < 0, true, 10, false, flags, width, precision);
            break;
        }
        case 'u':
            FormatInteger(output, ReadUnsigned(args, conversion.length), false, false, 10, false,
                          flags & ~FLAG_ALTERNATE, width, precision);
            break;
        case 'o':
            FormatInteger(output, ReadUnsigned(args, conversion.length), false, false, 8, false, flags, width, precision);
            break;
        case 'x':
        case 'X':
            FormatInteger(output, ReadUnsigned(args, conversion.length), false, false, 16, type == 'X', flags, width,
                          precision);
            break;
        case 'b':
            FormatInteger(output, ReadUnsigned(args, conversion.length), false, false, 2, false, flags, width, precision);
            break;
        case 'c':
        {
            const char character = static_cast<char>(va_arg(args, int));
            WriteField(output, 0, "", &character, 1, flags, width);
            break;
        }
        case 's':
        {
            // A null text is written as an empty one. A precision limits the length, so "%.3s"
            // with "hello" writes "hel".
            const char* text = va_arg(args, const char*);
            if (text == nullptr)
                text = "";
            int length = 0;
            while (text[length] != '\0' && ((flags & FLAG_PRECISION) == 0 || length < precision))
                ++length;
            WriteField(output, 0, "", text, length, flags, width);
            break;
        }
        case 'p':
        {
            const Qo_UInt64 value = reinterpret_cast<Qo_UInt64>(va_arg(args, void*));
            char digits[16];
            // Takes four bits at a time from the top, so a pointer has 16 upper-case digits with
            // leading zeros and no prefix.
            for (int i = 0; i < 16; ++i)
                digits[i] = UPPER_DIGITS[(value >> (60 - 4 * i)) & 0xF];
            WriteField(output, 0, "", digits, 16, flags, width);
            break;
        }
        case 'f':
        case 'F':
            FormatFloat(output, va_arg(args, double), flags, width, precision);
            break;
        // No argument is taken here: "%%" writes "%" and "%e" writes "e".
        default:
            // "%%" and unknown conversions write the character itself.
            output.Put(type);
            break;
        }
    }
    va_end(args);
    output.Terminate();
    return output.GetLength();
}

int Qo_Snprintf(char* buffer, unsigned size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = Qo_Vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

// The size passed on is only a formal upper limit, so the caller's buffer must have room for the
// whole text and its terminator.
int Qo_Sprintf(char* buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = Qo_Vsnprintf(buffer, 0x7FFFFFFF, format, arguments);
    va_end(arguments);
    return length;
}

// Returns the number of fields counted, or -1 for a null argument or an empty text. The scan ends
// at the first literal character that differs, at a malformed float or at a "%c" without text
// left; fields stored before that keep their values.
int Qo_Sscanf(const char* text, const char* format, ...)
{
    if (text == nullptr || format == nullptr || *text == '\0')
        return -1;
    va_list args;
    va_start(args, format);
    int count = 0;
    const char* t = text;
    const char* p = format;
    while (*p != '\0')
    {
        if (*p != '%')
        {
            // White space in the format stands for any white space in the text.
            if (IsSpace(*p))
            {
                SkipSpace(t);
                ++p;
                continue;
            }
            if (*t != *p)
                break;
            ++t;
            ++p;
            continue;
        }
        ++p;
        // Flags, "*" and a precision are accepted so that one format can serve both directions,
        // but they have no effect. In particular "*" takes no argument and "%*d" stores its value
        // like "%d".
        while (IsFlag(*p))
            ++p;
        int maxDigits = -1;
        if (*p == '*')
            ++p;
        else if (*p >= '0' && *p <= '9')
            maxDigits = ReadNumber(p);
        if (*p == '.')
        {
            ++p;
            if (*p == '*')
                ++p;
            else
                ReadNumber(p);
        }
        const Length_t length = ReadLength(p);
        const char type = *p;
        if (type == '\0')
            break;
        ++p;
        bool stop = false;
        switch (type)
        {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        case 'b':
        {
            const bool skipped = SkipSpace(t);
            const unsigned base = (type == 'x' || type == 'X') ? 16 : type == 'o' ? 8 : type == 'b' ? 2 : 10;
            Qo_UInt64 value = 0;
            const bool found = ScanInteger(t, base, maxDigits, value);
            // The value is stored even if no digit was found, as 0, and the scan goes on. "%d%d"
            // on "12 abc" stores 12 and 0 and counts both, the second because a space was passed.
            StoreInteger(args, length, value);
            if (found || skipped)
                ++count;
            break;
        }
        case 'f':
        case 'F':
        {
            const bool skipped = SkipSpace(t);
            double value = 0.0;
            bool found = false;
            const bool valid = ScanFloat(t, value, found);
            // Scanning, unlike printing, must tell the two sizes apart: "%f" stores a float and
            // "%lf" a double.
            if (length == LENGTH_LONG || length == LENGTH_LONGLONG)
                *va_arg(args, double*) = value;
            else
                *va_arg(args, float*) = static_cast<float>(value);
            if (!valid)
                stop = true;   // a malformed number ends the scan uncounted
            else if (found || skipped)
                ++count;
            break;
        }
        // Takes the next character as it is, white space included, and writes no terminator.
        case 'c':
            if (*t != '\0')
            {
                *va_arg(args, char*) = *t++;
                ++count;
            }
            else
                stop = true;
            break;
        case 's':
        {
            const bool skipped = SkipSpace(t);
            char* out = va_arg(args, char*);
            int copied = 0;
            // Stops at white space or after maxDigits characters. The terminator comes on top, so
            // "%5s" needs room for 6; without a width the target must hold the longest word that
            // can occur.
            while (*t != '\0' && !IsSpace(*t) && (maxDigits < 0 || copied < maxDigits))
            {
                out[copied++] = *t++;
            }
            out[copied] = '\0';
            if (copied > 0 || skipped)
                ++count;
            break;
        }
        default:
            break;
        }
        // The break inside the switch leaves only the switch, so this flag is needed to end the
        // loop.
        if (stop)
            break;
    }
    va_end(args);
    return count;
}
