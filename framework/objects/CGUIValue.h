#ifndef CGUIVALUE_H
#define CGUIVALUE_H

#include <cstdint>

#include "CGUIStreamableObject.h"
#include "Qo_String.h"

// The framework's typed variant: one value of one of fifteen kinds, with
// conversions between all kinds, comparisons and its own stream block.
// Data-pool cells, object values and observer notifications carry it.
//
// A number lives in an 8-byte word: 32-bit kinds in its low 4 bytes, the
// byte, bool and character kinds in its first byte, the 16-bit kinds in its
// first 16 bits, a pointer in the whole word. Constructors leave the bytes a
// kind does not use at zero; assignment and reading replace only the bytes of
// the new kind, which is what the stream block shows.
class CGUIValue : public CGUIStreamableObject
{
public:
    // The kinds, with the codes that streams carry; a code above 14 (only a
    // stream can bring one) converts to an empty text and to 0 or false.
    enum ValueType_t : int32_t
    {
        INT = 0,
        FLOAT = 1,
        STRING = 2,
        HEX = 3,     // unsigned 32-bit: colours and bit masks
        BOOL = 4,
        BYTE = 5,
        UBYTE = 6,
        CHAR = 7,
        WCHAR = 8,
        SHORT = 9,
        USHORT = 10,
        UINT = 11,
        VALUE = 12,  // a second float kind
        FIXED = 13,  // signed 16.16 fixed point
        POINTER = 14
    };

    CGUIValue();
    CGUIValue(int iValue);
    CGUIValue(unsigned int uiValue);
    // Rounded to single precision.
    CGUIValue(double dValue);
    CGUIValue(bool bValue);
    // A STRING of the 8-bit text.
    CGUIValue(const char* pText);
    CGUIValue(void* pPointer);
    CGUIValue(signed char cValue);
    CGUIValue(unsigned char ucValue);
    CGUIValue(short sValue);
    CGUIValue(char16_t wcValue);
    // Keeps the text; a HEX also reads it as hexadecimal digits, with or
    // without "0x". Other kinds get the number 0.
    CGUIValue(const Qo_String& text, ValueType_t eType);
    CGUIValue(const CGUIValue& other);
    ~CGUIValue() override;

    // Takes the kind and the bytes of that kind; the tag name stays, and the
    // rest of the word keeps what it held.
    CGUIValue& operator=(const CGUIValue& other);

    // The left operand's kind decides: the right one is converted to it.
    // Across kinds these are therefore not symmetric.
    bool operator==(const CGUIValue& other) const;
    bool operator!=(const CGUIValue& other) const;
    bool operator<(const CGUIValue& other) const;
    bool operator>(const CGUIValue& other) const;

    ValueType_t GetType() const { return m_eType; }

    // Each works on every kind; texts are parsed as signed decimal numbers
    // (0 when they are not one).
    int ToInt() const;
    float ToFloat() const;
    bool ToBool() const;
    Qo_UByte ToUByte() const;
    char ToChar() const;
    char16_t ToWChar() const;
    short ToShort() const;
    // 16.16 fixed point.
    int ToFixed() const;
    // Null unless the value is a POINTER.
    void* ToPointer() const;
    Qo_String ToString() const;

    // Converts the value in place; false (and no change) for POINTER and
    // codes above 14.
    bool ConvertTo(ValueType_t eType);

    // "ClassVersion" 2, "PropertyType", "PropertyValue"; never with a class
    // ID, whatever the flag says.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

private:
    static constexpr unsigned WORD_SIZE = 8;

    // The first sizeof(T) bytes of the word.
    template <typename T>
    T Load() const;
    template <typename T>
    void Store(T value);

    // The word cleared, then value in its first bytes.
    template <typename T>
    void StoreAlone(T value);

    // -1, 0 or 1: the order of this value and other, other converted to
    // this value's kind.
    int Compare(const CGUIValue& other) const;

    // The number in a CHAR or WCHAR's one-character text.
    int ParseCharacterAsInt() const;
    float ParseCharacterAsFloat() const;

    ValueType_t m_eType;
    Qo_String m_Text;
    alignas(8) unsigned char m_Word[WORD_SIZE];
};

#endif // CGUIVALUE_H
