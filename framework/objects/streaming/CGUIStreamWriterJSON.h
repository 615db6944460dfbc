#pragma once

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIStreamWriter.h"
#include "Qo_TListDoubleLinked.h"

#include <string>

// Turns the calls of a streamed object into JSON members: group tags become
// objects, the "Children" group an array of the children's objects, values
// keyed members. Write-only; the caller writes the enclosing "{" and line
// feed before the object and a line feed and "}" after it. The output is
// valid JSON: strings are escaped, numbers that JSON cannot carry are null,
// and a closing tag only closes a container of its own kind.
class CGUIStreamWriterJSON : public CGUIStreamWriter
{
public:
    // One open container.
    struct TokenEntry_t
    {
        int kind;  // 0 object, 1 array
        int count; // members written into it so far
    };

    CGUIStreamWriterJSON();
    ~CGUIStreamWriterJSON() override;

    void WriteUByte(Qo_UByte value, const char* tag) override;
    void WriteByte(int8_t value, const char* tag) override;
    void WriteUInt(uint32_t value, const char* tag) override;
    void WriteUShort(uint16_t value, const char* tag) override;
    void WriteInt(int32_t value, const char* tag) override;
    void WriteHex(uint32_t value, const char* tag) override;
    // The value of the pair (colour or property ID); the kind is not written.
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
    void WriteFloat(float value, const char* tag) override;
    void WriteString(const Qo_String& value, const char* tag) override;
    void WriteShort(int16_t value, const char* tag) override;
    void WriteBool(bool value, const char* tag) override;
    // Nothing: binary data has no JSON form here.
    void WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag) override;

    // Opens or closes a container.
    void WriteCommentTag(const Qo_String& tag) override;
    void WriteCommentTag(const char* tag) override;

    void WriteStreamingFileHeader(int32_t version) override;
    // Any value is stored and accepted; the output does not depend on it.
    bool SetEndianness(int endianness) override;
    bool SetAlignment(int alignment) override;

    // The JSON text of a float: six decimals, null for NaN and infinities.
    static Qo_String FormatFloat(float value);
    // The text between double quotes, escaped for JSON.
    static Qo_String QuoteString(const Qo_String& value);

private:
    enum Kind_t
    {
        KIND_OBJECT = 0,
        KIND_ARRAY = 1
    };

    // Each member, and each opening and closing of a container, is put
    // together as UTF-8 text in m_Member and written to the file in one go:
    // a large object writes thousands of them.
    // Starts a keyed member with its separator, indentation and key; false
    // (nothing started) for an empty tag or "ChildCount".
    bool BeginMember(const char* tag);
    void WriteNumber(const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // ",\n" when the open container has members already; counts the new one.
    void BeginEntry();
    void AppendIndentation();
    void AppendKey(const char* pTag, size_t length);
    void AppendUtf8(const Qo_String& text);
    // The text escaped for JSON, without the quotes.
    void AppendEscaped(const Qo_String& text);
    void AppendEscaped(const char* pText, size_t length);
    void OpenContainer(const char* pTag, size_t length, Kind_t kind);
    void CloseContainer(Kind_t kind);
    // Writes m_Member to the file; throws (after a log line) when it cannot.
    void WriteMemberText();

    Qo_TListDoubleLinked<TokenEntry_t> m_Tokens;
    std::string m_Member;
    // A string value converted to UTF-8 before it is escaped.
    std::string m_Converted;
};

#endif // VELTRA_PLAYER_BUILD
