/*
 * Turns each typed write into one line of UTF-8 text, an element with the tag on both sides of the
 * value, and sends it to the streaming file. Plain integers go through WriteDecimal, formatted
 * numbers through WriteNumber and the format buffer, and text straight to WriteElement. These
 * paths all meet in BeginElement, which restarts the shared m_Line, and EndElement, which hands it
 * to WriteLine. Comment tags fill m_Line themselves and join at WriteLine. A missing file or a
 * short write shows up only there, as a log line followed by CGUIException.
 */
#include "CGUIStreamWriterXML.h"

#include <charconv>
#include <cstdarg>
#include <cstring>
#include <memory>

#include "CGUIBase64.h"
#include "CGUIException.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamTextHelpers.h"
#include "Qo_File.h"
#include "Qo_Format.h"

CGUIStreamWriterXML::CGUIStreamWriterXML() : CGUIStreamWriter(0, 255, 255)
{
    std::memset(m_FormatBuffer, 0, sizeof(m_FormatBuffer));
}

CGUIStreamWriterXML::~CGUIStreamWriterXML() = default;

Qo_String CGUIStreamWriterXML::GetFileSuffix()
{
    return Qo_String(".xml");
}

void CGUIStreamWriterXML::WriteUByte(Qo_UByte value, const char* tag)
{
    WriteDecimal("WriteUByte", tag, static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteByte(int8_t value, const char* tag)
{
    WriteDecimal("WriteByte", tag, static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteUInt(uint32_t value, const char* tag)
{
    WriteDecimal("WriteUInt", tag, value);
}

void CGUIStreamWriterXML::WriteUShort(uint16_t value, const char* tag)
{
    WriteDecimal("WriteUShort", tag, value);
}

void CGUIStreamWriterXML::WriteInt(int32_t value, const char* tag)
{
    WriteDecimal("WriteInt", tag, value);
}

void CGUIStreamWriterXML::WriteHex(uint32_t value, const char* tag)
{
    // Padded to eight digits, so 255 becomes 0x000000FF, whereas WriteColor writes the same number
    // as 0xff.
    WriteNumber("WriteHex", tag, "0x%08X", static_cast<unsigned>(value));
}

void CGUIStreamWriterXML::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    // The kind itself is not written; only the form of the number tells the two apart: signed
    // decimal for a non-zero kind, a 0x prefix for kind 0.
    if (value.kind != 0)
        WriteNumber("WriteColor", tag, "%i", static_cast<int>(value.value));
    else if (value.value == 0)
        WriteNumber("WriteColor", tag, "%s", "0x0"); // "%#x" gives no prefix for 0
    else
        WriteNumber("WriteColor", tag, "%#x", static_cast<unsigned>(value.value));
}

void CGUIStreamWriterXML::WriteFloat(float value, const char* tag)
{
    WriteNumber("WriteFloat", tag, "%f", static_cast<double>(value));
}

void CGUIStreamWriterXML::WriteString(const Qo_String& value, const char* tag)
{
    // EscapeForXML works in place, so it gets a copy and the caller's string stays as it was.
    Qo_String escaped = value;
    EscapeForXML(escaped);
    WriteElement("WriteString", tag, escaped);
}

void CGUIStreamWriterXML::WriteShort(int16_t value, const char* tag)
{
    WriteDecimal("WriteShort", tag, value);
}

void CGUIStreamWriterXML::WriteBool(bool value, const char* tag)
{
    WriteElement("WriteBool", tag, value ? "true" : "false");
}

void CGUIStreamWriterXML::WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag)
{
    WriteElement("WriteBinary", tag, Base64Encode(data).c_str());
}

void CGUIStreamWriterXML::WriteCommentTag(const Qo_String& tag)
{
    // Characters above 255 have no 8-bit form and are left out.
    std::unique_ptr<char[]> latin1(tag.ToLatin1Copy());
    // The tag goes out unescaped, so a leading "/" is what makes a closing tag: "/GUIObject" gives
    // "</GUIObject>". A null copy is written as "<>".
    WriteCommentTag(latin1 ? latin1.get() : "");
}

void CGUIStreamWriterXML::WriteCommentTag(const char* tag)
{
    m_Line.clear();
    m_Line += '<';
    AppendLatin1(tag);
    m_Line += ">\n";
    WriteLine("WriteCommentTag");
}

void CGUIStreamWriterXML::WriteStreamingFileHeader(int32_t version)
{
    WriteInt(version, "FileVersion");
}

bool CGUIStreamWriterXML::SetEndianness(int endianness)
{
    return endianness == 255;
}

bool CGUIStreamWriterXML::SetAlignment(int alignment)
{
    return alignment == 255;
}

void CGUIStreamWriterXML::WriteNumber(const char* operation, const char* tag, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Qo_Vsnprintf(m_FormatBuffer, FormatBufferSize, format, arguments);
    va_end(arguments);
    WriteElement(operation, tag, m_FormatBuffer);
}

// Decimal integers are what a dialog holds most; std::to_chars gives the same digits as "%d" without parsing a
// format for each.
void CGUIStreamWriterXML::WriteDecimal(const char* operation, const char* tag, int64_t value)
{
    // The int64_t parameter holds both the int32_t and the uint32_t range, so 4294967295 stays
    // positive.
    BeginElement(tag);
    // The longest int64_t text has 20 characters, so the conversion cannot run out of room.
    // std::to_chars writes no terminating zero; the end comes from result.ptr.
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), value);
    m_Line.append(digits, result.ptr);
    EndElement(operation, tag);
}

void CGUIStreamWriterXML::WriteElement(const char* operation, const char* tag, const char* value)
{
    BeginElement(tag);
    AppendLatin1(value);
    EndElement(operation, tag);
}

void CGUIStreamWriterXML::WriteElement(const char* operation, const char* tag, const Qo_String& value)
{
    BeginElement(tag);
    const unsigned length = value.ToUTF8(nullptr);
    const std::size_t start = m_Line.size();
    // One byte more than the text, because the conversion also writes a terminating zero; the
    // second resize drops it again. With tag "A" and the value "é", start is 3 and length 2: the
    // line grows to 6 bytes and ends at 5.
    m_Line.resize(start + length + 1);
    value.ToUTF8(m_Line.data() + start);
    m_Line.resize(start + length);
    EndElement(operation, tag);
}

void CGUIStreamWriterXML::BeginElement(const char* tag)
{
    m_Line.clear();
    m_Line += '<';
    AppendLatin1(tag);
    m_Line += '>';
}

void CGUIStreamWriterXML::EndElement(const char* operation, const char* tag)
{
    m_Line += "</";
    AppendLatin1(tag);
    m_Line += ">\n";
    WriteLine(operation);
}

void CGUIStreamWriterXML::AppendLatin1(const char* text)
{
    // Tags and numbers are ASCII: taken whole, without a look at each byte's form.
    const char* pEnd = text;
    // One comparison covers both ends of the range: 0 minus 1 wraps to the largest unsigned value
    // and stops the loop, 0x7F gives 0x7E and passes, 0x80 gives 0x7F and stops.
    while (static_cast<unsigned char>(*pEnd) - 1u < 0x7Fu)
        ++pEnd;
    m_Line.append(text, pEnd);
    if (*pEnd == 0)
        return;
    for (const unsigned char* pByte = reinterpret_cast<const unsigned char*>(pEnd); *pByte != 0; ++pByte)
    {
        if (*pByte < 0x80)
        {
            m_Line += static_cast<char>(*pByte);
        }
        else
        {
            // Latin-1 codes from 0x80 up need exactly two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
            m_Line += static_cast<char>(0xC0 | (*pByte >> 6));
            m_Line += static_cast<char>(0x80 | (*pByte & 0x3F));
        }
    }
}

void CGUIStreamWriterXML::WriteLine(const char* operation)
{
    // m_Line is left filled on every way out of here; the next BeginElement or WriteCommentTag
    // clears it, so a line that failed does not leak into a later one.
    if (m_pStreamingFile == nullptr)
    {
        LogStreamError(Qo_String("CGUIStreamWriterXML::") + operation + ": No streaming file set.\n");
        throw CGUIException();
    }
    const unsigned length = static_cast<unsigned>(m_Line.size());
    // A short write (a full disk, the end of a memory file) would silently
    // cut the stream; the caller learns of it instead of saving half a file.
    if (m_pStreamingFile->Write(m_Line.data(), length) != length)
    {
        LogStreamError(Qo_String("CGUIStreamWriterXML::") + operation +
                       ": Could not write to the streaming file. Qo_File error code: " +
                       Qo_String(static_cast<unsigned>(m_pStreamingFile->GetErrorCode())) + "\n");
        throw CGUIException();
    }
}
