/*
 * Stores one value as raw bytes in a word, or as a text, and picks the C++ type to read it with
 * from the current kind. The To... methods switch on that kind. ConvertTo, the equality test and
 * Compare are built on them, bringing the right operand to the left one's kind first. Assignment
 * and stream reading replace only the bytes the new kind uses, while constructors and ConvertTo
 * clear the word first. The stream methods write the kind before the number, because the reader
 * needs it to choose how to read what follows.
 */
#include "CGUIValue.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "Qo_Format.h"
#include "Qo_Truncate.h"

namespace
{
constexpr uint32_t CLASS_VERSION = 2;
constexpr uint32_t OLDEST_CLASS_VERSION = 0;

// Shifting as unsigned keeps negative numbers well defined.
int ShiftedBy16(int value)
{
    // The upper 16 bits drop out: 3 becomes 196608 and -1 becomes -65536, but 32768 lands on the
    // sign bit and comes out as the most negative int.
    return static_cast<int>(static_cast<uint32_t>(value) << 16);
}

int ParseInt(const Qo_String& text)
{
    int value = 0;
    // A failed parse gives 0 whatever ToInt may have left in value.
    return text.ToInt(value) ? value : 0;
}

float ParseFloat(const Qo_String& text)
{
    float value = 0.0f;
    return text.ToFloat(value) ? value : 0.0f;
}

// "%#x", with the zero written out in full: the plain form prints 0 without
// a prefix.
Qo_String HexText(uint32_t value)
{
    if (value == 0)
        return Qo_String("0x00000000");
    // The longest result is "0x" with eight digits and the terminator, 11 characters.
    char text[16];
    Qo_Snprintf(text, sizeof(text), "%#x", static_cast<unsigned>(value));
    return Qo_String(text);
}

bool IsKnownType(CGUIValue::ValueType_t eType)
{
    // A range test, so it depends on INT staying the first and POINTER the last code of the enum.
    return eType >= CGUIValue::INT && eType <= CGUIValue::POINTER;
}

// -1, 0 or 1 as left is less than, equal to or greater than right.
template <typename T>
int Order(T left, T right)
{
    // Only operator< is needed of T. A NaN is neither below nor above anything, so it yields 0
    // here and both < and > are false for it.
    return left < right ? -1 : (right < left ? 1 : 0);
}
} // namespace

template <typename T>
T CGUIValue::Load() const
{
    static_assert(sizeof(T) <= WORD_SIZE);
    T value;
    // Copying the bytes instead of casting the pointer keeps the access valid for every T,
    // whatever type was stored last.
    std::memcpy(&value, m_Word, sizeof(T));
    return value;
}

template <typename T>
void CGUIValue::Store(T value)
{
    static_assert(sizeof(T) <= WORD_SIZE);
    // Bytes beyond sizeof(T) keep their old content; use StoreAlone where they must be zero.
    std::memcpy(m_Word, &value, sizeof(T));
}

template <typename T>
void CGUIValue::StoreAlone(T value)
{
    // WriteToStream reads 4 bytes even for a one-byte kind, so leftovers of a wider value would
    // show up there without this clearing.
    std::memset(m_Word, 0, WORD_SIZE);
    Store(value);
}

CGUIValue::CGUIValue() : CGUIValue(0)
{
}

// A plain char or an unsigned short also lands here by integer promotion, so CGUIValue('5') is the
// INT 53 and not a CHAR.
CGUIValue::CGUIValue(int iValue) : m_eType(INT)
{
    StoreAlone<int32_t>(iValue);
}

CGUIValue::CGUIValue(unsigned int uiValue) : m_eType(UINT)
{
    StoreAlone<uint32_t>(uiValue);
}

// Float arguments arrive here too, by promotion to double, and go back to float without loss.
CGUIValue::CGUIValue(double dValue) : m_eType(FLOAT)
{
    StoreAlone<float>(static_cast<float>(dValue));
}

CGUIValue::CGUIValue(bool bValue) : m_eType(BOOL)
{
    StoreAlone<uint8_t>(bValue ? 1 : 0);
}

CGUIValue::CGUIValue(const char* pText) : m_eType(STRING), m_Text(pText)
{
    // A STRING does not use the word, but the copy constructor copies all 8 bytes, so they must be
    // set.
    StoreAlone<int32_t>(0);
}

CGUIValue::CGUIValue(void* pPointer) : m_eType(POINTER)
{
    StoreAlone<void*>(pPointer);
}

CGUIValue::CGUIValue(signed char cValue) : m_eType(BYTE)
{
    StoreAlone<int8_t>(cValue);
}

CGUIValue::CGUIValue(unsigned char ucValue) : m_eType(UBYTE)
{
    StoreAlone<uint8_t>(ucValue);
}

CGUIValue::CGUIValue(short sValue) : m_eType(SHORT)
{
    StoreAlone<int16_t>(sValue);
}

CGUIValue::CGUIValue(char16_t wcValue) : m_eType(WCHAR)
{
    StoreAlone<char16_t>(wcValue);
}

CGUIValue::CGUIValue(const Qo_String& text, ValueType_t eType) : m_eType(eType), m_Text(text)
{
    uint32_t number = 0;
    if (eType == HEX)
    {
        // The scanner turns to base 16 at a "0x" prefix for every integer
        // conversion, so both forms read hexadecimal digits.
        std::unique_ptr<char[]> latin1(text.ToLatin1Copy());
        if (latin1)
        {
            const char* p = latin1.get();
            // The && stops at the terminator of an empty text, so p[1] is read only when p[0] is a
            // '0'.
            const bool prefixed = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
            Qo_Sscanf(p, prefixed ? "%u" : "%x", &number);
        }
    }
    StoreAlone<uint32_t>(number);
}

CGUIValue::CGUIValue(const CGUIValue& other)
    : CGUIStreamableObject(other), m_eType(other.m_eType), m_Text(other.m_Text)
{
    // The whole word is copied, unlike in operator=, so bytes outside the kind come along as well.
    std::memcpy(m_Word, other.m_Word, WORD_SIZE);
}

CGUIValue::~CGUIValue() = default;

CGUIValue& CGUIValue::operator=(const CGUIValue& other)
{
    if (this == &other)
        return *this;
    m_eType = other.m_eType;
    // A value that stops being a STRING must not hold on to its old text.
    if (m_eType != STRING && !m_Text.IsEmpty())
        m_Text.Clear();
    switch (m_eType)
    {
    case STRING:
        m_Text = other.m_Text;
        break;
    case BOOL:
    case BYTE:
    case UBYTE:
    case CHAR:
        // Only the first byte changes. On a little-endian machine, an INT 258 (0x0102) that is
        // assigned a BOOL true holds 0x0101 in its low bytes afterwards.
        Store(other.Load<uint8_t>());
        break;
    case WCHAR:
    case SHORT:
    case USHORT:
        Store(other.Load<uint16_t>());
        break;
    case POINTER:
        Store(other.Load<void*>());
        break;
    case INT:
    case FLOAT:
    case HEX:
    case UINT:
    case VALUE:
    case FIXED:
        // Moved as plain bits, so a FLOAT arrives unchanged, even a NaN.
        Store(other.Load<uint32_t>());
        break;
    default:
        break;
    }
    return *this;
}

int CGUIValue::ParseCharacterAsInt() const
{
    // A CHAR '7' gives 7 and a CHAR 'A' gives 0. ToString handles both character kinds without
    // calling ToInt, so this does not recurse.
    return ParseInt(ToString());
}

float CGUIValue::ParseCharacterAsFloat() const
{
    return ParseFloat(ToString());
}

int CGUIValue::ToInt() const
{
    switch (m_eType)
    {
    case INT:
    case HEX:
    case UINT:
        // A UINT or HEX above 2147483647 comes out negative, 4294967295 as -1. Compare casts it
        // back to unsigned for that reason.
        return Load<int32_t>();
    case FLOAT:
    case VALUE:
        return Qo_TruncateToInt(Load<float>());
    case STRING:
        return ParseInt(m_Text);
    case BOOL:
        return Load<uint8_t>() != 0 ? 1 : 0;
    case BYTE:
        return Load<int8_t>();
    case UBYTE:
        return Load<uint8_t>();
    case CHAR:
    case WCHAR:
        return ParseCharacterAsInt();
    case SHORT:
        return Load<int16_t>();
    case USHORT:
        return Load<uint16_t>();
    case FIXED:
        // The shift rounds down where a FLOAT is truncated: -1.5 is stored as -98304 and gives -2,
        // while the FLOAT -1.5 gives -1.
        return Load<int32_t>() >> 16;
    default:
        return 0;
    }
}

float CGUIValue::ToFloat() const
{
    switch (m_eType)
    {
    case INT:
        return static_cast<float>(Load<int32_t>());
    case HEX:
    case UINT:
        // Read as unsigned, so large numbers stay positive here although ToInt turns them
        // negative.
        return static_cast<float>(Load<uint32_t>());
    case FLOAT:
    case VALUE:
        return Load<float>();
    case STRING:
        return ParseFloat(m_Text);
    case CHAR:
    case WCHAR:
        return ParseCharacterAsFloat();
    case FIXED:
        // 65536 stands for 1.0, so a stored 98304 gives 1.5.
        return static_cast<float>(Load<int32_t>()) / 65536.0f;
    case BOOL:
    case BYTE:
    case UBYTE:
    case SHORT:
    case USHORT:
        return static_cast<float>(ToInt());
    default:
        return 0.0f;
    }
}

int CGUIValue::ToFixed() const
{
    switch (m_eType)
    {
    case FLOAT:
    case VALUE:
        return Qo_TruncateToInt(Load<float>() * 65536.0f);
    case STRING:
        return Qo_TruncateToInt(ParseFloat(m_Text) * 65536.0f);
    case FIXED:
        return Load<int32_t>();
    case INT:
    case HEX:
    case UINT:
    case BOOL:
    case BYTE:
    case UBYTE:
    case CHAR:
    case WCHAR:
    case SHORT:
    case USHORT:
        // Whole numbers only reach from -32768 to 32767 in this form; higher bits are lost in the
        // shift.
        return ShiftedBy16(ToInt());
    default:
        return 0;
    }
}

bool CGUIValue::ToBool() const
{
    switch (m_eType)
    {
    case INT:
    case HEX:
    case UINT:
    case FIXED:
        // Tests all bits, so a FIXED 0.5 (32768) is true although its ToInt is 0.
        return Load<uint32_t>() != 0;
    case FLOAT:
    case VALUE:
        return !(Load<float>() == 0.0f); // a NaN counts as true
    case STRING:
        // Only this word counts; the text "1" is false.
        return m_Text == Qo_String("true");
    case BOOL:
    case BYTE:
    case UBYTE:
    case CHAR:
        // It is the character code that counts: a CHAR '0' has code 48 and is true.
        return Load<uint8_t>() != 0;
    case WCHAR:
    case SHORT:
    case USHORT:
        return Load<uint16_t>() != 0;
    default:
        return false;
    }
}

// ToInt already gives the whole number of every kind (the integer part of a
// FIXED, the truncated float, the parsed text); the narrow conversions keep
// its low bits.
Qo_UByte CGUIValue::ToUByte() const
{
    // An INT 300 gives 44, for example.
    return static_cast<Qo_UByte>(ToInt());
}

short CGUIValue::ToShort() const
{
    return static_cast<short>(ToInt());
}

char CGUIValue::ToChar() const
{
    // Other kinds give the first character of their text, not the character with that code: an INT
    // 65 gives '6', not 'A'.
    if (m_eType == CHAR)
        return static_cast<char>(Load<uint8_t>());
    // Units above 255 have no 8-bit form and are left out of the copy.
    std::unique_ptr<char[]> latin1(ToString().ToLatin1Copy());
    return latin1 ? latin1[0] : '\0';
}

char16_t CGUIValue::ToWChar() const
{
    if (m_eType == WCHAR)
        return Load<char16_t>();
    return ToString().GetBuffer()[0];
}

void* CGUIValue::ToPointer() const
{
    return m_eType == POINTER ? Load<void*>() : nullptr;
}

Qo_String CGUIValue::ToString() const
{
    switch (m_eType)
    {
    case INT:
    case BYTE:
    case UBYTE:
    case SHORT:
    case USHORT:
    case FIXED:
        // A FIXED shows only its whole part here, so 1.5 becomes "1".
        return Qo_String(ToInt());
    case BOOL:
        return Qo_String(Load<uint8_t>() != 0 ? "true" : "false");
    case UINT:
        return Qo_String(static_cast<unsigned>(Load<uint32_t>()));
    case FLOAT:
    case VALUE:
        return Qo_String(Load<float>(), 6);
    case STRING:
        return m_Text;
    case HEX:
        return HexText(Load<uint32_t>());
    case CHAR:
        return Qo_String(static_cast<char>(Load<uint8_t>()), 1);
    case WCHAR:
    {
        // The one-unit text; the unit 0 ends it at once and gives the empty text.
        const char16_t unit[2] = {Load<char16_t>(), 0};
        return Qo_String(unit, 1);
    }
    case POINTER:
        // Only the low 32 bits of the address are shown, so on a 64-bit platform different
        // pointers can give the same text.
        return HexText(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(Load<void*>())));
    default:
        return Qo_String();
    }
}

// The conversions read the old kind, word and text, so those must stay intact until the result is
// computed. That is why the text is cleared and m_eType set only at the end.
bool CGUIValue::ConvertTo(ValueType_t eType)
{
    switch (eType)
    {
    case INT:
    case HEX:
    case UINT:
        StoreAlone<int32_t>(ToInt());
        break;
    case FLOAT:
    case VALUE:
        StoreAlone<float>(ToFloat());
        break;
    case STRING:
    {
        Qo_String text = ToString();
        m_Text = text;
        StoreAlone<int32_t>(0);
        break;
    }
    case BOOL:
        StoreAlone<uint8_t>(ToBool() ? 1 : 0);
        break;
    case BYTE:
    case UBYTE:
        StoreAlone<uint8_t>(ToUByte());
        break;
    case CHAR:
        StoreAlone<char>(ToChar());
        break;
    case WCHAR:
        StoreAlone<char16_t>(ToWChar());
        break;
    case SHORT:
    case USHORT:
        // Signed and unsigned share the bit pattern: 40000 passes through as -25536 and reads back
        // as 40000 in a USHORT.
        StoreAlone<int16_t>(ToShort());
        break;
    case FIXED:
        StoreAlone<int32_t>(ToFixed());
        break;
    default:
        return false;
    }
    // Only a STRING carries a text.
    if (eType != STRING)
        m_Text.Clear();
    m_eType = eType;
    return true;
}

// Not symmetric: INT 1 equals FLOAT 1.5, which is truncated to 1, but FLOAT 1.5 does not equal INT
// 1.
bool CGUIValue::operator==(const CGUIValue& other) const
{
    switch (m_eType)
    {
    case INT:
    case HEX:
    case UINT:
        return Load<int32_t>() == other.ToInt();
    case FLOAT:
    case VALUE:
        return Load<float>() == other.ToFloat(); // a NaN is never equal
    case STRING:
        return m_Text == other.ToString();
    case BOOL:
        return ToBool() == other.ToBool();
    case BYTE:
    case UBYTE:
        // Compared as raw bytes, so a BYTE -1 equals an INT 255.
        return Load<uint8_t>() == other.ToUByte();
    case CHAR:
        return static_cast<char>(Load<uint8_t>()) == other.ToChar();
    case WCHAR:
        return Load<char16_t>() == other.ToWChar();
    case SHORT:
    case USHORT:
        return Load<int16_t>() == other.ToShort();
    case FIXED:
        return Load<int32_t>() == other.ToFixed();
    case POINTER:
        if (other.m_eType == POINTER)
            return Load<void*>() == other.Load<void*>();
        // Any other kind counts as the null pointer, whatever its value.
        return Load<void*>() == nullptr;
    default:
        return false;
    }
}

bool CGUIValue::operator!=(const CGUIValue& other) const
{
    return !(*this == other);
}

bool CGUIValue::operator<(const CGUIValue& other) const
{
    // Nothing lies below the null pointer that the other kind stands for. This also keeps Compare
    // from reading a number as an address.
    if (m_eType == POINTER && other.m_eType != POINTER)
        return false;
    return IsKnownType(m_eType) && Compare(other) < 0;
}

bool CGUIValue::operator>(const CGUIValue& other) const
{
    if (m_eType == POINTER && other.m_eType != POINTER)
        return Load<void*>() != nullptr;
    return IsKnownType(m_eType) && Compare(other) > 0;
}

int CGUIValue::Compare(const CGUIValue& other) const
{
    switch (m_eType)
    {
    case INT:
        return Order(Load<int32_t>(), static_cast<int32_t>(other.ToInt()));
    case HEX:
    case UINT:
        // The cast undoes the sign that ToInt gives large numbers, so 4000000000 sorts above 1.
        return Order(Load<uint32_t>(), static_cast<uint32_t>(other.ToInt()));
    case FLOAT:
    case VALUE:
        return Order(Load<float>(), other.ToFloat());
    case STRING:
        return Order(m_Text, other.ToString());
    case BOOL:
        return Order(static_cast<int8_t>(ToUByte()), static_cast<int8_t>(other.ToUByte()));
    case BYTE:
        return Order(Load<int8_t>(), static_cast<int8_t>(other.ToUByte()));
    case UBYTE:
        return Order(Load<uint8_t>(), other.ToUByte());
    case CHAR:
        return Order(Load<int8_t>(), static_cast<int8_t>(other.ToChar()));
    case WCHAR:
        return Order(Load<char16_t>(), other.ToWChar());
    case SHORT:
        return Order(Load<int16_t>(), other.ToShort());
    case USHORT:
        return Order(Load<uint16_t>(), static_cast<uint16_t>(other.ToShort()));
    case FIXED:
        return Order(Load<int32_t>(), static_cast<int32_t>(other.ToFixed()));
    case POINTER:
        // Both operands are POINTERs here, since operator< and operator> deal with mixed kinds
        // before calling.
        return Order(reinterpret_cast<uintptr_t>(Load<void*>()), reinterpret_cast<uintptr_t>(other.Load<void*>()));
    default:
        return 0;
    }
}

void CGUIValue::WriteToStream(const bool&)
{
    WriteClassHeader(false, "", 0, CLASS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteInt(m_eType, "PropertyType");
    switch (m_eType)
    {
    case FLOAT:
        pWriter->WriteFloat(Load<float>(), "PropertyValue");
        break;
    case STRING:
        pWriter->WriteString(m_Text, "PropertyValue");
        break;
    case HEX:
        pWriter->WriteHex(Load<uint32_t>(), "PropertyValue");
        break;
    case FIXED:
        // Written as a readable number: 98304 goes out as 1.5, and ReadFromStream multiplies it by
        // 65536 again.
        pWriter->WriteFloat(static_cast<float>(Load<int32_t>()) / 65536.0f, "PropertyValue");
        break;
    default:
        // VALUE too: its float goes out as the integer bit pattern.
        pWriter->WriteInt(Load<int32_t>(), "PropertyValue");
        break;
    }
    WriteClassFooter(false);
}

void CGUIValue::ReadFromStream()
{
    const uint32_t version = ReadAndCheckClassVersion(CLASS_VERSION, OLDEST_CLASS_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The tag of the kind was called "Type" up to version 1.
    const ValueType_t eType = static_cast<ValueType_t>(pReader->ReadInt(version <= 1 ? "Type" : "PropertyType"));
    switch (eType)
    {
    case FLOAT:
        Store(pReader->ReadFloat("PropertyValue"));
        break;
    case STRING:
        m_Text = pReader->ReadString("PropertyValue");
        break;
    case HEX:
        Store(pReader->ReadHex("PropertyValue"));
        break;
    case FIXED:
        Store<int32_t>(Qo_TruncateToInt(pReader->ReadFloat("PropertyValue") * 65536.0f));
        break;
    case POINTER:
        // An address from a file means nothing in this process: the number
        // is consumed, but the value becomes the null pointer rather than one
        // that points wherever the file says.
        pReader->ReadInt("PropertyValue");
        StoreAlone<void*>(nullptr);
        break;
    // A code above 14 also consumes its number, so that the next block is read from the right
    // place.
    default:
        Store(pReader->ReadInt("PropertyValue"));
        break;
    }
    // Set last: if a read throws, the value keeps its old kind and content.
    m_eType = eType;
}
