#ifndef QO_STRING_H
#define QO_STRING_H

// The framework's text type: UTF-16 code units with a terminating zero unit.
// A string that is made, copied or assigned holds a buffer exactly as large as
// its text; appending with += gives it spare room that grows with the text, so
// that a string built by many appends costs time in proportion to its length
// (not its square). The default string has no buffer at all, while a string
// built from "" holds only the terminator. Both forms are empty for every query. Units are stored as
// given: surrogate pairs are neither combined nor checked.
//
// Buffers handed out by the To...Copy operations come from new[] and are freed
// by the caller with delete[]; they are null when memory runs out.

#include "Qo_Types.h"

class Qo_String
{
public:
    // Encodings of the main constructor.
    enum Encoding_t
    {
        ENCODING_8BIT = 0,   // Latin-1: each byte one unit
        ENCODING_UTF8 = 1,
        ENCODING_UTF16 = 2   // the pointer addresses 16-bit units
    };

    // Takes count characters of the text (0 = all up to the terminator; a count
    // beyond the end takes the whole text). A null text gives the string without
    // buffer. For UTF-8 the characters are counted by their lead bytes; a byte
    // that cannot start a character makes the whole result empty. A well-formed
    // four-byte character becomes its surrogate pair; other sequences of four
    // to six bytes are skipped.
    Qo_String(const char* text = nullptr, unsigned count = 0, int encoding = ENCODING_8BIT);
    // The same with encoding UTF-16.
    Qo_String(const char16_t* text, unsigned count = 0);
    Qo_String(const Qo_String& other);
    Qo_String(Qo_String&& other) noexcept;
    // count copies of the character, each sign-extended to 16 bits.
    Qo_String(char character, unsigned count);
    // Decimal text ("%d", "%u").
    explicit Qo_String(int value);
    explicit Qo_String(unsigned value);
    // "%.*f" with at most 6 decimals; outside ]-3.402E38,3.402E38[ a message text.
    Qo_String(float value, unsigned char decimals);
    // "%p": 16 upper-case hexadecimal digits.
    explicit Qo_String(const void* pointer);
    ~Qo_String();

    Qo_String& operator=(const Qo_String& other);
    Qo_String& operator=(Qo_String&& other) noexcept;
    // 8-bit text; null empties the string. Returns the byte length written
    // without the terminator.
    unsigned operator=(const char* text);
    // UTF-16 text; null empties the string.
    Qo_String& operator=(const char16_t* text);
    // UTF-8 text; null empties the string.
    Qo_String& AssignUTF8(const char* text);
    // Frees the buffer.
    void Clear();

    Qo_String operator+(const Qo_String& right) const;
    Qo_String operator+(const char* right) const;
    Qo_String& operator+=(const Qo_String& right);
    Qo_String& operator+=(const char* right);
    // Appends exactly this one unit.
    Qo_String& operator+=(char16_t unit);

    // Same length and same units; both empty forms are equal.
    bool operator==(const Qo_String& other) const;
    bool operator!=(const Qo_String& other) const;
    // Order of the UTF-16 buffers compared as bytes (little-endian units) over
    // the shorter length, then the shorter string first.
    bool operator<(const Qo_String& other) const;
    bool operator>(const Qo_String& other) const;

    // Length in units.
    unsigned GetLength() const;
    // Length in bytes without the terminator.
    unsigned GetByteLength() const;
    bool IsEmpty() const;
    // The units; a static empty text when there is no buffer (never null).
    const char16_t* GetBuffer() const;

    // The one unit at the index; empty when the index is not below the length.
    Qo_String GetCharAt(unsigned index) const;
    // count units from start (0 or beyond the end: to the end), ending before
    // the first later unit equal to stop when stop is not 0.
    Qo_String GetSubString(unsigned start, unsigned count, char16_t stop = 0) const;
    // Unit index of the first occurrence at or after start (backwards: at or
    // before start); 0xFFFFFFFF when there is none or sought is empty.
    unsigned Find(const Qo_String& sought, unsigned start = 0, bool backwards = false) const;
    // Splits at min(position, length), or with a separator one past its last
    // occurrence among those first units (0 when none). Either output may be
    // null or this string. Returns the split point in bytes.
    unsigned Split(unsigned position, Qo_String* left, Qo_String* right, char16_t separator = 0);

    // Zero-terminated 8-bit copy; units of 256 and above are left out.
    char* ToLatin1Copy() const;
    // Writes the UTF-8 form and a terminator into buffer (which must be large
    // enough: ask first with a null buffer); returns its byte count without the
    // terminator. A high surrogate followed by a low one becomes the four bytes
    // of its character; every other surrogate unit is skipped, each with a line
    // on standard output.
    unsigned ToUTF8(char* buffer) const;
    char* ToUTF8Copy() const;
    // Zero-terminated copy of the units (a single zero unit without buffer).
    char16_t* ToUTF16Copy() const;
    // Copies the units and the terminator into buffer; returns the byte length
    // without the terminator.
    unsigned ToUTF16Copy(char16_t* buffer) const;

    // Leading spaces and tabs, an optional sign, decimal digits and nothing
    // after. The output is 0 first and holds the value read up to a failure;
    // false without buffer, on overflow or at another character.
    bool ToInt(int& value) const;
    bool ToUInt(unsigned& value) const;
    // Also a fraction after "." or ","; computed in single precision.
    bool ToFloat(float& value) const;

    // Bytes of the UTF-8 character whose lead byte is given (1 to 6); 0 for a
    // byte that cannot start one.
    static unsigned GetUTF8CharSize(char lead);
    // The character at text in the encoding: a UTF-16 unit as is, an 8-bit byte
    // sign-extended, a UTF-8 character of up to three bytes decoded; 0 for longer
    // or invalid UTF-8 characters.
    static char16_t DecodeChar(const char* text, int encoding);

private:
    // A buffer for units units and the terminator; null when memory runs out.
    static char16_t* NewBuffer(unsigned units);
    // Frees the old buffer and takes buffer with units units (terminated here)
    // and room for capacity units (at least units) before its terminator.
    void Adopt(char16_t* buffer, unsigned units, unsigned capacity);
    void Adopt(char16_t* buffer, unsigned units) { Adopt(buffer, units, units); }
    // The string becomes these units (which may lie in this string's buffer);
    // the buffer is reused when the size stays the same.
    void AssignUnits(const char16_t* units, unsigned count);
    void Append(const char16_t* units, unsigned count);
    void Assign8Bit(const char* text, unsigned count);
    void AssignUTF8Text(const char* text, unsigned count);
    void AssignUTF16Text(const char16_t* text, unsigned count);

    Qo_UInt32 m_byteSize;   // text size in bytes with the terminator; 0 = no buffer
    Qo_UInt32 m_capacity = 0; // units the buffer holds before its terminator; 0 without one
    char16_t* m_buffer;   // null exactly when m_byteSize is 0
};

Qo_String operator+(const char* left, const Qo_String& right);

#endif
