#include "CGUIStreamWriterXML.h"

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
    WriteNumber("WriteUByte", tag, "%d", static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteByte(int8_t value, const char* tag)
{
    WriteNumber("WriteByte", tag, "%d", static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteUInt(uint32_t value, const char* tag)
{
    WriteNumber("WriteUInt", tag, "%u", static_cast<unsigned>(value));
}

void CGUIStreamWriterXML::WriteUShort(uint16_t value, const char* tag)
{
    WriteNumber("WriteUShort", tag, "%d", static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteInt(int32_t value, const char* tag)
{
    WriteNumber("WriteInt", tag, "%i", static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteHex(uint32_t value, const char* tag)
{
    WriteNumber("WriteHex", tag, "0x%08X", static_cast<unsigned>(value));
}

void CGUIStreamWriterXML::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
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
    Qo_String escaped = value;
    EscapeForXML(escaped);
    WriteElement("WriteString", tag, escaped);
}

void CGUIStreamWriterXML::WriteShort(int16_t value, const char* tag)
{
    WriteNumber("WriteShort", tag, "%d", static_cast<int>(value));
}

void CGUIStreamWriterXML::WriteBool(bool value, const char* tag)
{
    WriteElement("WriteBool", tag, Qo_String(value ? "true" : "false"));
}

void CGUIStreamWriterXML::WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag)
{
    WriteElement("WriteBinary", tag, Qo_String(Base64Encode(data).c_str()));
}

void CGUIStreamWriterXML::WriteCommentTag(const Qo_String& tag)
{
    // Characters above 255 have no 8-bit form and are left out.
    std::unique_ptr<char[]> latin1(tag.ToLatin1Copy());
    WriteText("WriteCommentTag", Qo_String("<") + Qo_String(latin1 ? latin1.get() : "") + ">\n");
}

void CGUIStreamWriterXML::WriteCommentTag(const char* tag)
{
    WriteText("WriteCommentTag", Qo_String("<") + Qo_String(tag) + ">\n");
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
    WriteElement(operation, tag, Qo_String(m_FormatBuffer));
}

void CGUIStreamWriterXML::WriteElement(const char* operation, const char* tag, const Qo_String& value)
{
    const Qo_String name(tag);
    WriteText(operation, Qo_String("<") + name + ">" + value + "</" + name + ">\n");
}

void CGUIStreamWriterXML::WriteText(const char* operation, const Qo_String& text)
{
    if (m_pStreamingFile == nullptr)
    {
        LogStreamError(Qo_String("CGUIStreamWriterXML::") + operation + ": No streaming file set.\n");
        throw CGUIException();
    }
    const unsigned length = text.ToUTF8(nullptr);
    std::unique_ptr<char[]> bytes(new char[length + 1]);
    text.ToUTF8(bytes.get());
    // A short write (a full disk, the end of a memory file) would silently
    // cut the stream; the caller learns of it instead of saving half a file.
    if (m_pStreamingFile->Write(bytes.get(), length) != length)
    {
        LogStreamError(Qo_String("CGUIStreamWriterXML::") + operation +
                       ": Could not write to the streaming file. Qo_File error code: " +
                       Qo_String(static_cast<unsigned>(m_pStreamingFile->GetErrorCode())) + "\n");
        throw CGUIException();
    }
}
