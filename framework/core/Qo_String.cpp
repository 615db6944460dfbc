/*
 * Keeps text as UTF-16 units in a heap buffer that ends in a zero unit, and converts it from and
 * to Latin-1, UTF-8, raw UTF-16 and numbers. Incoming text goes through one of the Assign
 * functions, which measure it, get room from NewBuffer, fill that room and hand it to Adopt, where
 * the old buffer is freed and pointer, size and capacity are set together. Because filling comes
 * before freeing, a source inside the string's own buffer can still be read. The queries rest on
 * m_byteSize, which is 0 without a buffer and 2 for the bare terminator. When memory runs out
 * nothing is thrown: the string ends up empty.
 */
#include "Qo_String.h"

#include "Qo_Format.h"
#include "Qo_Memory.h"
#include "Qo_Stdio.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <new>

namespace
{
// Shared text that GetBuffer lends to strings without a buffer, so it must not be freed. It also
// serves as the source when a string is to hold the terminator alone.
const char16_t EMPTY_TEXT[1] = {0};
// Cannot clash with a real index, since no text is longer than MAX_UNITS, which is below half of
// this value.
constexpr unsigned NOT_FOUND = 0xFFFFFFFFu;
// Longest text whose byte size (2 per unit and the terminator) fits 32 bits.
constexpr unsigned MAX_UNITS = (0xFFFFFFFFu - 2u) / 2u;

const char SURROGATE_MESSAGE[] = "Surrogate detected and skipped!\n";

bool IsSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Bytes the unit takes in UTF-8 when it stands alone. A surrogate counts 0, and ToUTF8 relies on
// that in both its passes: what is not counted must not be written either.
unsigned UTF8Size(char16_t unit)
{
    if (unit < 0x80)
        return 1;
    if (unit < 0x800)
        return 2;
    return IsSurrogate(unit) ? 0 : 3;
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character above U+FFFF that a four-byte sequence holds, or 0 when the
// sequence is malformed (a lead above F4, a byte that is no continuation byte,
// an overlong form or a value beyond U+10FFFF): those stay skipped.
char32_t DecodeSupplementary(const unsigned char* bytes, unsigned size)
{
    if (size != 4 || bytes[0] > 0xF4)
        return 0;
    // Example: F0 9F 98 80 starts with 0 from the lead, then grows to 1F, 7D8 and 1F600 as each
    // continuation byte adds its six low bits.
    char32_t character = bytes[0] & 0x07;
    for (unsigned i = 1; i < 4; ++i)
    {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (bytes[i] & 0x3F);
    }
    // The lower bound turns away overlong forms: F0 80 80 80 decodes to 0, which needs no four
    // bytes. As 0 is never a valid result here, it can stand for failure.
    return character >= 0x10000 && character <= 0x10FFFF ? character : 0;
}

// Units that a UTF-8 sequence of the given size becomes: one for up to three
// bytes, a surrogate pair for a well-formed four-byte character, none else.
unsigned UTF16Size(const unsigned char* bytes, unsigned size)
{
    // Must agree with what the second pass of AssignUTF8Text writes for the same sequence, because
    // the buffer is sized from the sum of these results.
    if (size <= 3)
        return 1;
    return DecodeSupplementary(bytes, size) != 0 ? 2 : 0;
}

// Decodes a UTF-8 sequence of one to three bytes; longer ones give no unit.
char16_t DecodeUTF8(const unsigned char* bytes, unsigned size)
{
    switch (size)
    {
    case 1: return bytes[0];
    // The mask removes the lead's marker bits after the shift. C3 A9 gives 30C0, masked to 0C0,
    // and with 29 from the second byte the unit is 00E9.
    case 2: return static_cast<char16_t>(((bytes[0] << 6) & 0x7FF) | (bytes[1] & 0x3F));
    // The lead's marker bits need no mask here, as the shift by 12 moves them beyond 16 bits and
    // the cast drops them: E2 82 AC gives E20AC, which becomes 20AC.
    case 3: return static_cast<char16_t>(((bytes[1] << 6) & 0xFFF) | (bytes[2] & 0x3F) | (bytes[0] << 12));
    default: return 0;
    }
}

// Whether the size bytes of a sequence are all before the terminating zero.
bool IsComplete(const unsigned char* bytes, unsigned size)
{
    // Starts at 1 because the size was derived from the lead byte. The scan stops at the first
    // zero, so it does not read past the terminator even when the lead promises more bytes.
    for (unsigned i = 1; i < size; ++i)
        if (bytes[i] == 0)
            return false;
    return true;
}

bool IsBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

bool IsDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

// The common start of the number parsers: leading spaces and tabs, then an
// optional sign among the allowed ones. Returns the index after them.
unsigned SkipBlanksAndSign(const char16_t* units, unsigned length, bool allowMinus, bool& negative)
{
    // Line breaks are not blanks here, so a number after one fails to parse. A minus that is not
    // allowed stays unread, and the caller meets it at the returned index.
    unsigned i = 0;
    while (i < length && IsBlank(units[i]))
        ++i;
    negative = false;
    if (i < length && (units[i] == u'+' || (allowMinus && units[i] == u'-')))
        negative = units[i++] == u'-';
    return i;
}

// Order of two units as their little-endian bytes: low byte first.
int CompareAsBytes(char16_t left, char16_t right)
{
    // The low byte decides first, so this is not the order of the unit values: 0100 sorts before
    // 0041, because its low byte 00 is below 41.
    const unsigned leftLow = left & 0xFFu;
    const unsigned rightLow = right & 0xFFu;
    if (leftLow != rightLow)
        return leftLow < rightLow ? -1 : 1;
    const unsigned leftHigh = left >> 8;
    const unsigned rightHigh = right >> 8;
    if (leftHigh != rightHigh)
        return leftHigh < rightHigh ? -1 : 1;
    return 0;
}

int Compare(const Qo_String& left, const Qo_String& right)
{
    const unsigned leftLength = left.GetLength();
    const unsigned rightLength = right.GetLength();
    const unsigned common = leftLength < rightLength ? leftLength : rightLength;
    // GetBuffer rather than m_buffer, so that a string without a buffer can be compared like an
    // empty one.
    const char16_t* a = left.GetBuffer();
    const char16_t* b = right.GetBuffer();
    // Equal units need no look at their bytes.
    for (unsigned i = 0; i < common; ++i)
        if (a[i] != b[i])
            return CompareAsBytes(a[i], b[i]);
    if (leftLength == rightLength)
        return 0;
    return leftLength < rightLength ? -1 : 1;
}
}

// The pointer has to be null before any Assign function runs, since Adopt frees whatever m_buffer
// holds. With ENCODING_UTF16 the count means 16-bit units, not bytes, although the text comes as a
// char pointer.
Qo_String::Qo_String(const char* text, unsigned count, int encoding)
    : m_byteSize(0), m_buffer(nullptr)
{
    if (text == nullptr)
        return;
    switch (encoding)
    {
    case ENCODING_UTF8: AssignUTF8Text(text, count); break;
    case ENCODING_UTF16: AssignUTF16Text(reinterpret_cast<const char16_t*>(text), count); break;
    default: Assign8Bit(text, count); break;
    }
}

Qo_String::Qo_String(const char16_t* text, unsigned count)
    : m_byteSize(0), m_buffer(nullptr)
{
    if (text != nullptr)
        AssignUTF16Text(text, count);
}

// Copies the text but not the spare room, so the copy of a string grown by appends is exactly as
// large as its text. A source without a buffer gives a copy without one.
Qo_String::Qo_String(const Qo_String& other)
    : m_byteSize(0), m_buffer(nullptr)
{
    if (other.m_buffer != nullptr)
        AssignUnits(other.m_buffer, other.GetLength());
}

Qo_String::Qo_String(Qo_String&& other) noexcept
    : m_byteSize(other.m_byteSize), m_capacity(other.m_capacity), m_buffer(other.m_buffer)
{
    // The source becomes the same as a default string. Without this both destructors would free
    // one buffer.
    other.m_byteSize = 0;
    other.m_capacity = 0;
    other.m_buffer = nullptr;
}

Qo_String::Qo_String(char character, unsigned count)
    : m_byteSize(0), m_buffer(nullptr)
{
    // A count of 0 still makes a buffer holding the terminator. When there is no memory, the
    // string stays without a buffer.
    char16_t* buffer = NewBuffer(count);
    if (buffer == nullptr)
        return;
    // The character's value as a signed char, sign-extended.
    const char16_t unit = static_cast<char16_t>(static_cast<signed char>(character));
    for (unsigned i = 0; i < count; ++i)
        buffer[i] = unit;
    Adopt(buffer, count);
}

namespace
{
// The decimal digits of the magnitude, with a minus sign before them when
// asked, written backwards from the end; the text's start. Numbers become
// texts by the thousand whenever the editor lists an object's attributes or
// takes a snapshot of a dialog: the formatter's parse of its pattern cost
// more than the digits.
char* DecimalText(char* pEnd, uint32_t magnitude, bool bNegative)
{
    // The test comes after the first digit, so that 0 becomes "0" and not an empty text. The
    // caller provides the room before pEnd and the terminator at it.
    do
    {
        *--pEnd = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0u);
    if (bNegative)
        *--pEnd = '-';
    return pEnd;
}
} // namespace

Qo_String::Qo_String(int value)
    : m_byteSize(0), m_buffer(nullptr)
{
    char text[16];
    text[sizeof(text) - 1] = '\0';
    // Negating in unsigned arithmetic also works for the smallest int, whose magnitude 2147483648
    // does not fit an int. The longest result, a sign and ten digits, fits the 16 bytes with its
    // terminator.
    const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    Assign8Bit(DecimalText(text + sizeof(text) - 1, magnitude, value < 0), 0);
}

Qo_String::Qo_String(unsigned value)
    : m_byteSize(0), m_buffer(nullptr)
{
    char text[16];
    text[sizeof(text) - 1] = '\0';
    Assign8Bit(DecimalText(text + sizeof(text) - 1, value, false), 0);
}

Qo_String::Qo_String(float value, unsigned char decimals)
    : m_byteSize(0), m_buffer(nullptr)
{
    // The infinities and the largest floats, just above 3.402e38, also end here. NaN fails both
    // comparisons, and the whole-number test below too, so it reaches the pattern.
    if (value > 3.402e38 || value < -3.402e38)
    {
        Assign8Bit("Number not within boundary ]-3.402E38,3.402E38[", 0);
        return;
    }
    // The limit also bounds the text: a sign, 39 digits, a point, 6 decimals and the terminator
    // make 48 bytes, within the 64 of the buffer.
    const int iDecimals = decimals > 6 ? 6 : static_cast<int>(decimals);
    char text[64];
    // A whole number that a float holds exactly (nearly every coordinate and
    // size): its digits and the zeros of the decimals, as the pattern gives
    // them. A negative zero keeps its sign through the pattern.
    constexpr float EXACT_LIMIT = 16777216.0f;
    // Below 2 to the 24th the value converts to uint32_t without loss. The sign test matters
    // because -0.0 equals 0.0, and the digits alone would lose its minus.
    if (std::fabs(value) < EXACT_LIMIT && value == std::trunc(value) && !(value == 0.0f && std::signbit(value)))
    {
        // A point inside the buffer leaves room on both sides: digits and sign are written before
        // it, the decimal point and zeros after it. With 2 decimals, 12.0 gives "12" before and
        // ".00" behind.
        char* pEnd = text + 32;
        char* pStart = DecimalText(pEnd, static_cast<uint32_t>(std::fabs(value)), value < 0.0f);
        if (iDecimals > 0)
        {
            *pEnd++ = '.';
            for (int i = 0; i < iDecimals; ++i)
                *pEnd++ = '0';
        }
        *pEnd = '\0';
        Assign8Bit(pStart, 0);
        return;
    }
    Qo_Snprintf(text, sizeof(text), "%.*f", iDecimals, static_cast<double>(value));
    Assign8Bit(text, 0);
}

Qo_String::Qo_String(const void* pointer)
    : m_byteSize(0), m_buffer(nullptr)
{
    char text[20];
    Qo_Snprintf(text, sizeof(text), "%p", pointer);
    Assign8Bit(text, 0);
}

Qo_String::~Qo_String()
{
    delete[] m_buffer;
}

Qo_String& Qo_String::operator=(const Qo_String& other)
{
    // A source without a buffer leaves this string without one too. The difference shows in the
    // number parsers and in Split, which return early when there is no buffer.
    if (other.m_buffer == nullptr)
        Clear();
    else
        AssignUnits(other.m_buffer, other.GetLength());
    return *this;
}

Qo_String& Qo_String::operator=(Qo_String&& other) noexcept
{
    // Moving a string onto itself must do nothing, since the delete below would free the very
    // buffer that is then taken over.
    if (this != &other)
    {
        delete[] m_buffer;
        m_byteSize = other.m_byteSize;
        m_capacity = other.m_capacity;
        m_buffer = other.m_buffer;
        other.m_byteSize = 0;
        other.m_capacity = 0;
        other.m_buffer = nullptr;
    }
    return *this;
}

unsigned Qo_String::operator=(const char* text)
{
    if (text == nullptr)
        Clear();
    else
        Assign8Bit(text, 0);
    // Two bytes per unit, so "abc" returns 6. When there was no memory the string is empty and the
    // result is 0.
    return GetByteLength();
}

Qo_String& Qo_String::operator=(const char16_t* text)
{
    if (text == nullptr)
        Clear();
    else
        AssignUTF16Text(text, 0);
    return *this;
}

Qo_String& Qo_String::AssignUTF8(const char* text)
{
    if (text == nullptr)
        Clear();
    else
        AssignUTF8Text(text, 0);
    return *this;
}

void Qo_String::Clear()
{
    delete[] m_buffer;
    m_buffer = nullptr;
    m_byteSize = 0;
    m_capacity = 0;
}

Qo_String Qo_String::operator+(const Qo_String& right) const
{
    // With one side empty the result is a copy of the other, so the copying below meets no null
    // buffer.
    if (IsEmpty())
        return right;
    if (right.IsEmpty())
        return *this;
    // Made once at its size: a sum is seldom appended to again.
    const unsigned length = GetLength();
    const unsigned count = right.GetLength();
    Qo_String result;
    // Written as a subtraction because length + count could wrap around 32 bits. A sum that is too
    // long, or that finds no memory, comes back empty instead of cut.
    if (count > MAX_UNITS - length)
        return result;
    char16_t* buffer = NewBuffer(length + count);
    if (buffer == nullptr)
        return result;
    Qo_MemCopy(buffer, m_buffer, length * sizeof(char16_t));
    Qo_MemCopy(buffer + length, right.m_buffer, count * sizeof(char16_t));
    result.Adopt(buffer, length + count);
    return result;
}

Qo_String Qo_String::operator+(const char* right) const
{
    // The char text is read as Latin-1 by the default encoding, not as UTF-8. A null pointer adds
    // nothing.
    return *this + Qo_String(right);
}

Qo_String operator+(const char* left, const Qo_String& right)
{
    return Qo_String(left) + right;
}

Qo_String& Qo_String::operator+=(const Qo_String& right)
{
    if (!right.IsEmpty())
        Append(right.m_buffer, right.GetLength());
    return *this;
}

Qo_String& Qo_String::operator+=(const char* right)
{
    return *this += Qo_String(right);
}

Qo_String& Qo_String::operator+=(char16_t unit)
{
    // A zero unit is appended like any other and counts in the length, whereas the constructors
    // and assignments from raw text stop at the first zero.
    Append(&unit, 1);
    return *this;
}

bool Qo_String::operator==(const Qo_String& other) const
{
    const unsigned length = GetLength();
    if (length != other.GetLength())
        return false;
    // Strings without a buffer have length 0, so the loop does not run and their null pointers are
    // not read.
    for (unsigned i = 0; i < length; ++i)
        if (m_buffer[i] != other.m_buffer[i])
            return false;
    return true;
}

bool Qo_String::operator!=(const Qo_String& other) const
{
    return !(*this == other);
}

bool Qo_String::operator<(const Qo_String& other) const
{
    return Compare(*this, other) < 0;
}

bool Qo_String::operator>(const Qo_String& other) const
{
    return Compare(*this, other) > 0;
}

unsigned Qo_String::GetLength() const
{
    // The terminator's two bytes are taken off first: "abc" has a byte size of 8 and thus length
    // 3. Both 0 and 2 give length 0.
    return m_byteSize < 2 ? 0 : (m_byteSize - 2) / 2;
}

unsigned Qo_String::GetByteLength() const
{
    return m_byteSize < 2 ? 0 : m_byteSize - 2;
}

bool Qo_String::IsEmpty() const
{
    return m_byteSize < 3;
}

const char16_t* Qo_String::GetBuffer() const
{
    return m_buffer != nullptr ? m_buffer : EMPTY_TEXT;
}

Qo_String Qo_String::GetCharAt(unsigned index) const
{
    return GetSubString(index, 1);
}

Qo_String Qo_String::GetSubString(unsigned start, unsigned count, char16_t stop) const
{
    Qo_String result;
    const unsigned length = GetLength();
    if (start >= length)
        return result;
    // Comparing with length - start keeps start + count from wrapping for a huge count. The
    // subtraction itself is sound because start is below length here.
    unsigned end = (count == 0 || count > length - start) ? length : start + count;
    if (stop != 0)
    {
        // The scan includes the unit at start, so a stop unit right there gives an empty result.
        for (unsigned i = start; i < end; ++i)
        {
            if (m_buffer[i] == stop)
            {
                end = i;
                break;
            }
        }
    }
    result.AssignUnits(m_buffer + start, end - start);
    return result;
}

unsigned Qo_String::Find(const Qo_String& sought, unsigned start, bool backwards) const
{
    const unsigned length = GetLength();
    const unsigned soughtLength = sought.GetLength();
    if (soughtLength == 0 || soughtLength > length || start >= length)
        return NOT_FOUND;
    const auto matchesAt = [&](unsigned position) {
        // Needed for the backward search, which may begin too near the end: with 5 units and 2
        // sought, a start of 4 is refused and 3 is the first position compared.
        if (position + soughtLength > length)
            return false;
        for (unsigned i = 0; i < soughtLength; ++i)
            if (m_buffer[position + i] != sought.m_buffer[i])
                return false;
        return true;
    };
    if (backwards)
    {
        // Begins one above start and decrements in the test, so that positions start down to 0 are
        // all tried without an unsigned index dropping below zero. The early return keeps start
        // below length, so start + 1 cannot wrap.
        for (unsigned position = start + 1; position-- > 0;)
            if (matchesAt(position))
                return position;
    }
    else
    {
        for (unsigned position = start; position + soughtLength <= length; ++position)
            if (matchesAt(position))
                return position;
    }
    return NOT_FOUND;
}

unsigned Qo_String::Split(unsigned position, Qo_String* left, Qo_String* right, char16_t separator)
{
    // Neither output is touched in this case: both keep what they held.
    if (m_buffer == nullptr)
        return 0;
    const unsigned length = GetLength();
    const unsigned limit = position < length ? position : length;
    unsigned point = limit;
    if (separator != 0)
    {
        // Keeps the last separator found, which then stays at the end of the left part. Splitting
        // "a/b/c" at 5 with '/' ends at point 4: left "a/b/", right "c", and a result of 8 bytes.
        point = 0;
        for (unsigned i = 0; i < limit; ++i)
            if (m_buffer[i] == separator)
                point = i + 1;
    }
    // Both parts are taken before either output is written: an output may be
    // this string.
    Qo_String leftPart;
    Qo_String rightPart;
    leftPart.AssignUnits(m_buffer, point);
    rightPart.AssignUnits(m_buffer + point, length - point);
    if (left != nullptr)
        *left = static_cast<Qo_String&&>(leftPart);
    if (right != nullptr)
        *right = static_cast<Qo_String&&>(rightPart);
    return point * 2;
}

char* Qo_String::ToLatin1Copy() const
{
    const unsigned length = GetLength();
    // Counted first so that the copy is exactly as large as the units that survive. Both loops
    // must use the same test, or the second would overrun the copy.
    unsigned count = 0;
    for (unsigned i = 0; i < length; ++i)
        if (m_buffer[i] < 256)
            ++count;
    char* copy = new (std::nothrow) char[count + 1];
    if (copy == nullptr)
        return nullptr;
    unsigned written = 0;
    for (unsigned i = 0; i < length; ++i)
        if (m_buffer[i] < 256)
            copy[written++] = static_cast<char>(m_buffer[i]);
    copy[written] = '\0';
    return copy;
}

unsigned Qo_String::ToUTF8(char* buffer) const
{
    const unsigned length = GetLength();
    unsigned count = 0;
    for (unsigned i = 0; i < length; ++i)
    {
        // A high surrogate followed by a low one is one character above U+FFFF.
        if (IsHighSurrogate(m_buffer[i]) && i + 1 < length && IsLowSurrogate(m_buffer[i + 1]))
        {
            count += 4;
            ++i;
        }
        else
        {
            count += UTF8Size(m_buffer[i]);
        }
    }
    // The sizing call ends here, so the message about skipped surrogates appears only when the
    // text is really written.
    if (buffer == nullptr)
        return count;
    unsigned char* out = reinterpret_cast<unsigned char*>(buffer);
    out[count] = 0;
    // Written from the end towards the front, last byte of each character first. As both passes
    // give every unit the same size, position arrives at 0 with the first character.
    unsigned position = count;
    for (unsigned i = length; i-- > 0;)
    {
        const char16_t unit = m_buffer[i];
        // A low surrogate can pair only with the unit before it, so walking
        // backwards finds the same pairs as the count above.
        if (IsLowSurrogate(unit) && i > 0 && IsHighSurrogate(m_buffer[i - 1]))
        {
            // Example: D83D DE00 gives 10000 + F400 + 200 = 1F600, written out as F0 9F 98 80.
            const char32_t character =
                0x10000 + ((static_cast<char32_t>(m_buffer[i - 1]) - 0xD800) << 10) + (unit - 0xDC00);
            out[--position] = static_cast<unsigned char>(0x80 | (character & 0x3F));
            out[--position] = static_cast<unsigned char>(0x80 | ((character >> 6) & 0x3F));
            out[--position] = static_cast<unsigned char>(0x80 | ((character >> 12) & 0x3F));
            out[--position] = static_cast<unsigned char>(0xF0 | (character >> 18));
            // Steps over the high surrogate, which is already part of this character.
            --i;
            continue;
        }
        switch (UTF8Size(unit))
        {
        case 0:
            Qo_Print(SURROGATE_MESSAGE);
            break;
        case 1:
            out[--position] = static_cast<unsigned char>(unit);
            break;
        case 2:
            out[--position] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
            out[--position] = static_cast<unsigned char>(0xC0 | (unit >> 6));
            break;
        default:
            out[--position] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
            out[--position] = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
            out[--position] = static_cast<unsigned char>(0xE0 | (unit >> 12));
            break;
        }
    }
    return count;
}

char* Qo_String::ToUTF8Copy() const
{
    // The caller frees the copy with delete[]. The text is walked twice, once for its size and
    // once to write it.
    char* copy = new (std::nothrow) char[ToUTF8(nullptr) + 1];
    if (copy != nullptr)
        ToUTF8(copy);
    return copy;
}

char16_t* Qo_String::ToUTF16Copy() const
{
    char16_t* copy = new (std::nothrow) char16_t[GetLength() + 1];
    if (copy != nullptr)
        ToUTF16Copy(copy);
    return copy;
}

unsigned Qo_String::ToUTF16Copy(char16_t* buffer) const
{
    const unsigned length = GetLength();
    // GetBuffer supplies a terminator even when the string has no buffer, so one unit at least is
    // copied. The destination needs room for GetLength() + 1 units.
    Qo_MemCopy(buffer, GetBuffer(), (length + 1) * sizeof(char16_t));
    return length * sizeof(char16_t);
}

bool Qo_String::ToInt(int& value) const
{
    value = 0;
    if (m_buffer == nullptr)
        return false;
    const unsigned length = GetLength();
    bool negative = false;
    unsigned i = SkipBlanksAndSign(m_buffer, length, true, negative);
    long long accumulated = 0;
    for (; i < length && IsDigit(m_buffer[i]); ++i)
    {
        const int digit = m_buffer[i] - u'0';
        // Digits are subtracted for a negative number, so that -2147483648 is reached without
        // passing through 2147483648, which would count as an overflow.
        accumulated = accumulated * 10 + (negative ? -digit : digit);
        // The value wraps to 32 bits at the digit that overflows.
        value = static_cast<int>(static_cast<unsigned>(accumulated));
        // Leaving at the first value out of range keeps the 64-bit sum far from its own limit. For
        // "2147483648" the output holds the wrapped -2147483648 and the result is false.
        if (accumulated > INT_MAX || accumulated < INT_MIN)
            return false;
    }
    return i == length;
}

bool Qo_String::ToUInt(unsigned& value) const
{
    value = 0;
    if (m_buffer == nullptr)
        return false;
    const unsigned length = GetLength();
    bool negative = false;
    unsigned i = SkipBlanksAndSign(m_buffer, length, false, negative);
    if (i < length && m_buffer[i] == u'-')
        return false;
    unsigned long long accumulated = 0;
    for (; i < length && IsDigit(m_buffer[i]); ++i)
    {
        accumulated = accumulated * 10 + static_cast<unsigned>(m_buffer[i] - u'0');
        value = static_cast<unsigned>(accumulated);
        // "4294967296" fails at its last digit and leaves 0, the wrapped value, in the output.
        if (accumulated > UINT_MAX)
            return false;
    }
    return i == length;
}

bool Qo_String::ToFloat(float& value) const
{
    value = 0.0f;
    if (m_buffer == nullptr)
        return false;
    const unsigned length = GetLength();
    bool negative = false;
    unsigned i = SkipBlanksAndSign(m_buffer, length, true, negative);
    float accumulated = 0.0f;
    // Digits are summed without the sign, which is applied at the end.
    for (; i < length && IsDigit(m_buffer[i]); ++i)
        accumulated = accumulated * 10.0f + static_cast<float>(m_buffer[i] - u'0');
    if (i < length && (m_buffer[i] == u'.' || m_buffer[i] == u','))
    {
        ++i;
        // The weight of the next decimal, a tenth of the one before: "1,5" adds 5 times 0.1 to 1.
        // Weights are rounded to single precision, so long fractions gather small errors.
        float weight = 0.1f;
        for (; i < length && IsDigit(m_buffer[i]); ++i)
        {
            accumulated += static_cast<float>(m_buffer[i] - u'0') * weight;
            weight *= 0.1f;
        }
    }
    if (i != length)
    {
        value = accumulated;
        return false;
    }
    value = negative ? -accumulated : accumulated;
    return true;
}

// Judges the lead byte alone; the bytes after it are the caller's to check. Sizes 5 and 6 let
// AssignUTF8Text step over such a sequence whole, whereas a size of 0 makes it give up the text.
unsigned Qo_String::GetUTF8CharSize(char lead)
{
    const unsigned char byte = static_cast<unsigned char>(lead);
    if (byte < 0x80)
        return 1;
    if (byte < 0xC0)
        return 0;   // a continuation byte
    if (byte < 0xE0)
        return 2;
    if (byte < 0xF0)
        return 3;
    if (byte < 0xF8)
        return 4;
    if (byte < 0xFC)
        return 5;
    if (byte < 0xFE)
        return 6;
    return 0;
}

char16_t Qo_String::DecodeChar(const char* text, int encoding)
{
    if (text == nullptr)
        return 0;
    switch (encoding)
    {
    case ENCODING_UTF16:
    {
        char16_t unit;
        // Copied by bytes because a char pointer need not be aligned for a 16-bit read.
        Qo_MemCopy(&unit, text, sizeof(unit));
        return unit;
    }
    case ENCODING_UTF8:
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
        const unsigned size = GetUTF8CharSize(text[0]);
        if (size == 0 || size > 3 || !IsComplete(bytes, size))
            return 0;
        return DecodeUTF8(bytes, size);
    }
    default:
        // Differs from Assign8Bit for bytes of 80 and above: E9 gives FFE9 here but 00E9 there.
        return static_cast<char16_t>(static_cast<signed char>(text[0]));
    }
}

char16_t* Qo_String::NewBuffer(unsigned units)
{
    // At the limit, 2147483646 units take 4294967294 bytes with the terminator, which still fits
    // m_byteSize. The units asked for leave out the terminator, which is added below.
    if (units > MAX_UNITS)
        return nullptr;
    return new (std::nothrow) char16_t[units + 1];
}

void Qo_String::Adopt(char16_t* buffer, unsigned units, unsigned capacity)
{
    // Whatever is needed from the old buffer must be copied before this call. The new one must
    // come from new[] and have room for capacity + 1 units; from here on the string owns it.
    delete[] m_buffer;
    buffer[units] = 0;
    m_buffer = buffer;
    m_byteSize = units * 2 + 2;
    m_capacity = capacity;
}

void Qo_String::AssignUnits(const char16_t* units, unsigned count)
{
    // The terminator is already in place when the size is unchanged, so only the units are copied.
    // Spare room from earlier appends is kept on this path, while a new buffer below has none.
    if (m_buffer != nullptr && m_byteSize == count * 2 + 2)
    {
        // Nothing to copy may come without a source: the copy must not see
        // its null pointer.
        if (count > 0)
            Qo_MemCopy(m_buffer, units, count * sizeof(char16_t));
        return;
    }
    char16_t* buffer = NewBuffer(count);
    if (buffer == nullptr)
    {
        Clear();
        return;
    }
    if (count > 0)
        Qo_MemCopy(buffer, units, count * sizeof(char16_t));
    Adopt(buffer, count);
}

void Qo_String::Append(const char16_t* units, unsigned count)
{
    const unsigned length = GetLength();
    // Tested before any sum of the two lengths, so that the additions below cannot wrap. A text
    // that would be too long empties the string.
    if (count > MAX_UNITS - length)
    {
        Clear();
        return;
    }
    if (m_buffer != nullptr && length + count <= m_capacity)
    {
        // The units may lie in this buffer, but only before its end: the
        // room they go to is apart from them.
        Qo_MemCopy(m_buffer + length, units, count * sizeof(char16_t));
        m_buffer[length + count] = 0;
        m_byteSize = (length + count) * 2 + 2;
        return;
    }
    // Room doubles with each growth, so that n appends copy O(n) units.
    unsigned capacity = length + count;
    // The bound keeps length * 2 + count within MAX_UNITS. Appending one unit to a full buffer of
    // 10 makes room for 21, so the next ten single units need no allocation.
    if (length <= (MAX_UNITS - count) / 2)
        capacity = length * 2 + count;
    else
        capacity = MAX_UNITS;
    char16_t* buffer = NewBuffer(capacity);
    if (buffer == nullptr)
    {
        // The doubled room may be refused where the exact size still fits, so that is tried before
        // the text is given up.
        capacity = length + count;
        buffer = NewBuffer(capacity);
    }
    if (buffer == nullptr)
    {
        Clear();
        return;
    }
    if (length > 0)
        Qo_MemCopy(buffer, m_buffer, length * sizeof(char16_t));
    // The units may lie in the old buffer, which is freed only afterwards.
    Qo_MemCopy(buffer + length, units, count * sizeof(char16_t));
    Adopt(buffer, length + count, capacity);
}

void Qo_String::Assign8Bit(const char* text, unsigned count)
{
    unsigned length = 0;
    // The count is tested before the byte is read, so a text without a terminator is fine as long
    // as count does not exceed its bytes. With a count of 0 the terminator is required.
    while ((count == 0 || length < count) && length < MAX_UNITS && text[length] != '\0')
        ++length;
    char16_t* buffer = NewBuffer(length);
    if (buffer == nullptr)
    {
        Clear();
        return;
    }
    // Latin-1: each byte is the code point of its unit.
    for (unsigned i = 0; i < length; ++i)
        buffer[i] = static_cast<unsigned char>(text[i]);
    Adopt(buffer, length);
}

void Qo_String::AssignUTF8Text(const char* text, unsigned count)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    // First pass: the extent of the text in bytes and in units.
    size_t end = 0;
    unsigned characters = 0;
    unsigned units = 0;
    while ((count == 0 || characters < count) && units < MAX_UNITS && bytes[end] != 0)
    {
        const unsigned size = GetUTF8CharSize(static_cast<char>(bytes[end]));
        if (size == 0)
        {
            // A byte that cannot start a character spoils the whole text.
            AssignUnits(EMPTY_TEXT, 0);
            return;
        }
        if (!IsComplete(bytes + end, size))
            break;   // cut short by the terminator: the text ends here
        const unsigned produced = UTF16Size(bytes + end, size);
        // A surrogate pair may find only one unit left below the limit; the text then ends before
        // the character rather than in the middle of it.
        if (produced > MAX_UNITS - units)
            break;
        units += produced;
        end += size;
        // Sequences that yield no unit count too, so count follows the characters of the source
        // and not the units made from them.
        ++characters;
    }
    char16_t* buffer = NewBuffer(units);
    if (buffer == nullptr)
    {
        Clear();
        return;
    }
    unsigned written = 0;
    // Repeats the steps of the first pass up to end. Each size is at least 1, since the first pass
    // has already turned away bytes that cannot start a character, so the loop moves on every
    // time.
    for (size_t position = 0; position < end;)
    {
        const unsigned size = GetUTF8CharSize(static_cast<char>(bytes[position]));
        if (size <= 3)
        {
            buffer[written++] = DecodeUTF8(bytes + position, size);
        }
        else if (const char32_t character = DecodeSupplementary(bytes + position, size); character != 0)
        {
            // Takes the 20 bits above 10000 in two halves: for 1F600 the rest is F600, whose upper
            // ten bits 3D give D83D and whose lower ten bits 200 give DE00.
            buffer[written++] = static_cast<char16_t>(0xD800 | ((character - 0x10000) >> 10));
            buffer[written++] = static_cast<char16_t>(0xDC00 | ((character - 0x10000) & 0x3FF));
        }
        position += size;
    }
    Adopt(buffer, units);
}

void Qo_String::AssignUTF16Text(const char16_t* text, unsigned count)
{
    unsigned length = 0;
    // As in Assign8Bit, the count is tested before the unit is read. Surrogates pass through as
    // they are, so a count may cut a pair in two.
    while ((count == 0 || length < count) && length < MAX_UNITS && text[length] != 0)
        ++length;
    AssignUnits(text, length);
}
