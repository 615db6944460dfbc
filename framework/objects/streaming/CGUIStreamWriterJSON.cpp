#ifndef VELTRA_PLAYER_BUILD

#include "CGUIStreamWriterJSON.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <memory>

#include "CGUIException.h"
#include "CGUIStreamLog.h"
#include "Qo_File.h"
#include "Qo_Format.h"

namespace
{
const char* const CHILDREN_TAG = "Children";
const char* const CHILD_COUNT_TAG = "ChildCount";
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
    WriteMember(tag, FormatFloat(value));
}

void CGUIStreamWriterJSON::WriteString(const Qo_String& value, const char* tag)
{
    WriteMember(tag, QuoteString(value));
}

void CGUIStreamWriterJSON::WriteBool(bool value, const char* tag)
{
    WriteMember(tag, Qo_String(value ? "true" : "false"));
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
    Qo_String quoted("\"");
    const char16_t* pUnits = value.GetBuffer();
    for (unsigned i = 0; i < value.GetLength(); ++i)
    {
        const char16_t unit = pUnits[i];
        switch (unit)
        {
        case u'"':
            quoted += "\\\"";
            break;
        case u'\\':
            quoted += "\\\\";
            break;
        case u'\n':
            quoted += "\\n";
            break;
        case u'\r':
            quoted += "\\r";
            break;
        case u'\t':
            quoted += "\\t";
            break;
        case u'\b':
            quoted += "\\b";
            break;
        case u'\f':
            quoted += "\\f";
            break;
        default:
            if (unit < 0x20)
            {
                char escape[8];
                Qo_Snprintf(escape, sizeof(escape), "\\u%04x", unsigned(unit));
                quoted += escape;
            }
            else
            {
                quoted += unit;
            }
            break;
        }
    }
    quoted += "\"";
    return quoted;
}

void CGUIStreamWriterJSON::WriteNumber(const char* tag, const char* format, ...)
{
    char buffer[32];
    va_list arguments;
    va_start(arguments, format);
    Qo_Vsnprintf(buffer, sizeof(buffer), format, arguments);
    va_end(arguments);
    WriteMember(tag, Qo_String(buffer));
}

void CGUIStreamWriterJSON::WriteMember(const char* tag, const Qo_String& value)
{
    const Qo_String name(tag);
    // Arrays carry their elements, so the child count is dropped.
    if (name.GetLength() == 0 || name == Qo_String(CHILD_COUNT_TAG))
        return;
    BeginEntry();
    WriteIndentation();
    WriteKey(name);
    WriteText(value);
}

void CGUIStreamWriterJSON::BeginEntry()
{
    // Without an open container there is nothing to separate or count (the
    // callers open the object's class tag first).
    if (m_Tokens.GetCount() == 0)
        return;
    TokenEntry_t& top = m_Tokens.GetLast();
    if (top.count != 0)
        WriteText(Qo_String(",\n"));
    ++top.count;
}

void CGUIStreamWriterJSON::WriteIndentation()
{
    const unsigned uiDepth = m_Tokens.GetCount();
    if (uiDepth != 0)
        WriteText(Qo_String(' ', uiDepth * 2));
}

void CGUIStreamWriterJSON::WriteKey(const Qo_String& tag)
{
    WriteText(QuoteString(tag) + ": ");
}

void CGUIStreamWriterJSON::WriteCommentTag(const char* tag)
{
    WriteCommentTag(Qo_String(tag));
}

void CGUIStreamWriterJSON::WriteCommentTag(const Qo_String& tag)
{
    if (tag.GetLength() == 0 || tag == Qo_String("ClassVersion"))
        return;
    if (tag == Qo_String(CHILDREN_TAG))
    {
        OpenContainer(tag, KIND_ARRAY);
        return;
    }
    if (tag == Qo_String("/Children"))
    {
        CloseContainer(KIND_ARRAY);
        return;
    }
    if (tag.GetBuffer()[0] == u'/')
    {
        CloseContainer(KIND_OBJECT);
        return;
    }
    OpenContainer(tag, KIND_OBJECT);
}

void CGUIStreamWriterJSON::OpenContainer(const Qo_String& tag, Kind_t kind)
{
    const bool bInArray = m_Tokens.GetCount() != 0 && m_Tokens.GetLast().kind == KIND_ARRAY;
    BeginEntry();
    WriteIndentation();
    // An array's elements have no keys.
    if (!bInArray)
        WriteKey(tag);
    WriteText(Qo_String(kind == KIND_ARRAY ? "[\n" : "{\n"));
    m_Tokens.AddAtEnd(TokenEntry_t{kind, 0});
}

void CGUIStreamWriterJSON::CloseContainer(Kind_t kind)
{
    // A closing tag of the other kind would make the text invalid; it is
    // dropped.
    if (m_Tokens.GetCount() == 0 || m_Tokens.GetLast().kind != kind)
        return;
    m_Tokens.RemoveNode(m_Tokens.GetLastNode());
    WriteText(Qo_String("\n"));
    WriteIndentation();
    WriteText(Qo_String(kind == KIND_ARRAY ? "]" : "}"));
}

void CGUIStreamWriterJSON::WriteText(const Qo_String& text)
{
    if (m_pStreamingFile == nullptr)
    {
        LogStreamError(Qo_String("CGUIStreamWriterJSON: No streaming file set.\n"));
        throw CGUIException();
    }
    const unsigned length = text.ToUTF8(nullptr);
    std::unique_ptr<char[]> bytes(new char[length + 1]);
    text.ToUTF8(bytes.get());
    if (m_pStreamingFile->Write(bytes.get(), length) != length)
    {
        LogStreamError(Qo_String("CGUIStreamWriterJSON: Could not write to the streaming file.\n"));
        throw CGUIException();
    }
}

#endif // VELTRA_PLAYER_BUILD
