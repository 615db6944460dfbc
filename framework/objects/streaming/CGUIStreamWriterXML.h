#pragma once

#include <string>

#include "CGUIStreamWriter.h"

// The framework's XML text form: a flat sequence of elements, one per line,
// in the order the streamed classes write them. No declaration, attributes,
// comments or indentation; every line ends in a single line feed. Text is
// UTF-8: tag names and numbers are taken as Latin-1, strings are escaped.
class CGUIStreamWriterXML : public CGUIStreamWriter
{
public:
    CGUIStreamWriterXML();
    ~CGUIStreamWriterXML() override;

    Qo_String GetFileSuffix() override;

    void WriteUByte(Qo_UByte value, const char* tag) override;
    void WriteByte(int8_t value, const char* tag) override;
    void WriteUInt(uint32_t value, const char* tag) override;
    void WriteUShort(uint16_t value, const char* tag) override;
    void WriteInt(int32_t value, const char* tag) override;
    void WriteHex(uint32_t value, const char* tag) override;
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
    void WriteFloat(float value, const char* tag) override;
    void WriteString(const Qo_String& value, const char* tag) override;
    void WriteShort(int16_t value, const char* tag) override;
    void WriteBool(bool value, const char* tag) override;
    void WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag) override;

    void WriteCommentTag(const Qo_String& tag) override;
    void WriteCommentTag(const char* tag) override;

    // The Int element "FileVersion".
    void WriteStreamingFileHeader(int32_t version) override;

    // The XML form has no byte order and no alignment: only 255 ("none") is
    // accepted, and nothing changes.
    bool SetEndianness(int endianness) override;
    bool SetAlignment(int alignment) override;

private:
    // Formats a number into the format buffer and writes it as the element.
    void WriteNumber(const char* operation, const char* tag, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // "<" tag ">" value "</" tag ">" and a line feed, in one write; value is UTF-16 text or Latin-1 bytes.
    // Each line is put together in m_Line, whose capacity stays from line to line: a dialog's save makes
    // one line per value, and a string built and converted per line cost more than the rest of the save.
    void WriteElement(const char* operation, const char* tag, const Qo_String& value);
    void WriteDecimal(const char* operation, const char* tag, int64_t value);
    void WriteElement(const char* operation, const char* tag, const char* value);
    void BeginElement(const char* tag);
    void EndElement(const char* operation, const char* tag);
    // The Latin-1 text as UTF-8, appended to m_Line.
    void AppendLatin1(const char* text);
    // m_Line to the streaming file.
    void WriteLine(const char* operation);

    std::string m_Line;

    static constexpr unsigned FormatBufferSize = 1024;
    char m_FormatBuffer[FormatBufferSize];
};
