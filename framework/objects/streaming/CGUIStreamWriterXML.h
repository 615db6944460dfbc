#pragma once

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
    // "<" tag ">" value "</" tag ">" and a line feed; value is UTF-16 text.
    void WriteElement(const char* operation, const char* tag, const Qo_String& value);
    // The UTF-8 bytes of text, in one write.
    void WriteText(const char* operation, const Qo_String& text);

    static constexpr unsigned FormatBufferSize = 1024;
    char m_FormatBuffer[FormatBufferSize];
};
