#ifndef VELTRA_PLAYER_BUILD

#include "CGUIStreamWriterJSON.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <memory>

#include "CGUIException.h"
#include "CGUIStreamLog.h"
#include "Qo_File.h"
#include "Qo_Format.h"

namespace
{
const char* const CHILDREN_TAG = "Children";
const char* const CHILD_COUNT_TAG = "ChildCount";

// The text as UTF-8, in place of what the string held.
void AssignUtf8(const Qo_String& text, std::string& rBytes)
{
    // The conversion writes its terminating zero behind the text.
    rBytes.resize(text.ToUTF8(nullptr) + 1);
    rBytes.resize(text.ToUTF8(rBytes.data()));
}

// The UTF-8 text escaped for JSON, appended to the output. The characters
// JSON escapes are all below 0x80, where UTF-8 holds each character in one
// byte of its own: the bytes are escaped one by one, and the runs between
// them, nearly always the whole text, are appended as they are.
void EscapeUtf8(const char* pText, size_t length, std::string& rOutput)
{
    size_t run = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(pText[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        rOutput.append(pText + run, i - run);
        run = i + 1;
        switch (byte)
        {
        case '"':
            rOutput += "\\\"";
            break;
        case '\\':
            rOutput += "\\\\";
            break;
        case '\n':
            rOutput += "\\n";
            break;
        case '\r':
            rOutput += "\\r";
            break;
        case '\t':
            rOutput += "\\t";
            break;
        case '\b':
            rOutput += "\\b";
            break;
        case '\f':
            rOutput += "\\f";
            break;
        default:
        {
            char escape[8];
            Qo_Snprintf(escape, sizeof(escape), "\\u%04x", unsigned(byte));
            rOutput += escape;
            break;
        }
        }
    }
    rOutput.append(pText + run, length - run);
}
} // namespace

CGUIStreamWriterJSON::CGUIStreamWriterJSON() : CGUIStreamWriter(2, 1, 0)
{
}

CGUIStreamWriterJSON::~CGUIStreamWriterJSON() = default;

void CGUIStreamWriterJSON::WriteUByte(Qo_UByte value, const char* tag) { WriteNumber(tag, "%d", int(value)); }
void CGUIStreamWriterJSON::WriteByte(int8_t value, const char* tag) { WriteNumber(tag, "%d", int(value)); }
void CGUIStreamWriterJSON::WriteUInt(uint32_t value, const char* tag) { WriteNumber(tag, "%u", unsigned(value)); }
void CGUIStreamWriterJSON::WriteUShort(uint16_t value, const char* tag) { WriteNumber(tag, "%d", int(value)); }
void CGUIStreamWriterJSON::WriteInt(int32_t value, const char* tag) { WriteNumber(tag, "%d", int(value)); }
void CGUIStreamWriterJSON::WriteHex(uint32_t value, const char* tag) { WriteNumber(tag, "%u", unsigned(value)); }
void CGUIStreamWriterJSON::WriteShort(int16_t value, const char* tag) { WriteNumber(tag, "%d", int(value)); }

void CGUIStreamWriterJSON::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    WriteNumber(tag, "%u", unsigned(value.value));
}

void CGUIStreamWriterJSON::WriteFloat(float value, const char* tag)
{
    if (!BeginMember(tag))
        return;
    // Nearly every float has the framework's form, which needs no text of
    // its own on the way.
    if (std::isfinite(value) && !(value > 3.402e38 || value < -3.402e38))
    {
        char buffer[64];
        const int iLength = Qo_Snprintf(buffer, sizeof(buffer), "%.6f", static_cast<double>(value));
        m_Member.append(buffer, static_cast<size_t>(iLength));
    }
    else
        AppendUtf8(FormatFloat(value));
    WriteMemberText();
}

void CGUIStreamWriterJSON::WriteString(const Qo_String& value, const char* tag)
{
    if (!BeginMember(tag))
        return;
    m_Member += '"';
    AppendEscaped(value);
    m_Member += '"';
    WriteMemberText();
}

void CGUIStreamWriterJSON::WriteBool(bool value, const char* tag)
{
    if (!BeginMember(tag))
        return;
    m_Member += value ? "true" : "false";
    WriteMemberText();
}

void CGUIStreamWriterJSON::WriteBinary(const Qo_TArray<Qo_UByte>&, const char*)
{
}

void CGUIStreamWriterJSON::WriteStreamingFileHeader(int32_t)
{
}

bool CGUIStreamWriterJSON::SetEndianness(int endianness)
{
    m_Endianness = endianness;
    return true;
}

bool CGUIStreamWriterJSON::SetAlignment(int alignment)
{
    m_Alignment = alignment;
    return true;
}

Qo_String CGUIStreamWriterJSON::FormatFloat(float value)
{
    if (!std::isfinite(value))
        return Qo_String("null");
    const Qo_String text(value, 6);
    // The framework's float text is a boundary message near the end of the
    // float range; JSON needs a number, so those values take the shortest
    // exact form instead.
    const char16_t* pUnits = text.GetBuffer();
    const bool bNumeric = text.GetLength() != 0 && (pUnits[0] == u'-' || (pUnits[0] >= u'0' && pUnits[0] <= u'9'));
    if (bNumeric)
        return text;
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    *result.ptr = '\0';
    return Qo_String(buffer);
}

Qo_String CGUIStreamWriterJSON::QuoteString(const Qo_String& value)
{
    std::string bytes;
    AssignUtf8(value, bytes);
    std::string quoted("\"");
    EscapeUtf8(bytes.data(), bytes.size(), quoted);
    quoted += '"';
    return Qo_String(quoted.c_str(), 0, Qo_String::ENCODING_UTF8);
}

void CGUIStreamWriterJSON::WriteNumber(const char* tag, const char* format, ...)
{
    if (!BeginMember(tag))
        return;
    char buffer[32];
    va_list arguments;
    va_start(arguments, format);
    const int iLength = Qo_Vsnprintf(buffer, sizeof(buffer), format, arguments);
    va_end(arguments);
    m_Member.append(buffer, static_cast<size_t>(std::clamp(iLength, 0, static_cast<int>(sizeof(buffer)) - 1)));
    WriteMemberText();
}

bool CGUIStreamWriterJSON::BeginMember(const char* tag)
{
    // Arrays carry their elements, so the child count is dropped.
    if (tag == nullptr || tag[0] == '\0' || std::strcmp(tag, CHILD_COUNT_TAG) == 0)
        return false;
    m_Member.clear();
    BeginEntry();
    AppendIndentation();
    AppendKey(tag, std::strlen(tag));
    return true;
}

void CGUIStreamWriterJSON::BeginEntry()
{
    // Without an open container there is nothing to separate or count (the
    // callers open the object's class tag first).
    if (m_Tokens.GetCount() == 0)
        return;
    TokenEntry_t& top = m_Tokens.GetLast();
    if (top.count != 0)
        m_Member += ",\n";
    ++top.count;
}

void CGUIStreamWriterJSON::AppendIndentation()
{
    m_Member.append(static_cast<size_t>(m_Tokens.GetCount()) * 2, ' ');
}

void CGUIStreamWriterJSON::AppendKey(const char* pTag, size_t length)
{
    m_Member += '"';
    AppendEscaped(pTag, length);
    m_Member += "\": ";
}

void CGUIStreamWriterJSON::AppendUtf8(const Qo_String& text)
{
    AssignUtf8(text, m_Converted);
    m_Member += m_Converted;
}

void CGUIStreamWriterJSON::AppendEscaped(const Qo_String& text)
{
    AssignUtf8(text, m_Converted);
    AppendEscaped(m_Converted.data(), m_Converted.size());
}

void CGUIStreamWriterJSON::AppendEscaped(const char* pText, size_t length)
{
    EscapeUtf8(pText, length, m_Member);
}

void CGUIStreamWriterJSON::WriteCommentTag(const char* tag)
{
    if (tag == nullptr || tag[0] == '\0' || std::strcmp(tag, "ClassVersion") == 0)
        return;
    if (std::strcmp(tag, CHILDREN_TAG) == 0)
    {
        OpenContainer(tag, std::strlen(tag), KIND_ARRAY);
        return;
    }
    if (std::strcmp(tag, "/Children") == 0)
    {
        CloseContainer(KIND_ARRAY);
        return;
    }
    if (tag[0] == '/')
    {
        CloseContainer(KIND_OBJECT);
        return;
    }
    OpenContainer(tag, std::strlen(tag), KIND_OBJECT);
}

void CGUIStreamWriterJSON::WriteCommentTag(const Qo_String& tag)
{
    std::string bytes;
    AssignUtf8(tag, bytes);
    WriteCommentTag(bytes.c_str());
}

void CGUIStreamWriterJSON::OpenContainer(const char* pTag, size_t length, Kind_t kind)
{
    const bool bInArray = m_Tokens.GetCount() != 0 && m_Tokens.GetLast().kind == KIND_ARRAY;
    m_Member.clear();
    BeginEntry();
    AppendIndentation();
    // An array's elements have no keys.
    if (!bInArray)
        AppendKey(pTag, length);
    m_Member += kind == KIND_ARRAY ? "[\n" : "{\n";
    WriteMemberText();
    m_Tokens.AddAtEnd(TokenEntry_t{kind, 0});
}

void CGUIStreamWriterJSON::CloseContainer(Kind_t kind)
{
    // A closing tag of the other kind would make the text invalid; it is
    // dropped.
    if (m_Tokens.GetCount() == 0 || m_Tokens.GetLast().kind != kind)
        return;
    m_Tokens.RemoveNode(m_Tokens.GetLastNode());
    m_Member.assign(1, '\n');
    AppendIndentation();
    m_Member += kind == KIND_ARRAY ? ']' : '}';
    WriteMemberText();
}

void CGUIStreamWriterJSON::WriteMemberText()
{
    if (m_pStreamingFile == nullptr)
    {
        LogStreamError(Qo_String("CGUIStreamWriterJSON: No streaming file set.\n"));
        throw CGUIException();
    }
    const unsigned length = static_cast<unsigned>(m_Member.size());
    if (m_pStreamingFile->Write(m_Member.data(), length) != length)
    {
        LogStreamError(Qo_String("CGUIStreamWriterJSON: Could not write to the streaming file.\n"));
        throw CGUIException();
    }
}

#endif // VELTRA_PLAYER_BUILD
