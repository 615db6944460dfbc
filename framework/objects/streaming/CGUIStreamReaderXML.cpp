#include "CGUIStreamReaderXML.h"

#include <memory>

#include "CGUIBase64.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamTextHelpers.h"
#include "CGUIStreamingException.h"
#include "Qo_File.h"
#include "Qo_Format.h"

namespace
{
// Whether the scanner takes at least one character of the value text: it
// does unless the text starts with something that cannot begin a number.
// A lone "-" counts as taken, so it reads as 0 like a lone "0x" does. An
// empty text reads as 0 without error.
bool ScannerTakesInput(const char* text, bool isFloat)
{
    const char c = text[0];
    if (c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '-' || (c >= '0' && c <= '9'))
        return true;
    return isFloat && (c == '.' || c == 'e' || c == 'E');
}
} // namespace

CGUIStreamReaderXML::CGUIStreamReaderXML() : CGUIStreamReader(0, 255, 255)
{
}

CGUIStreamReaderXML::~CGUIStreamReaderXML() = default;

CGUIStreamReader* CGUIStreamReaderXML::CreateInstance()
{
    return new CGUIStreamReaderXML();
}

Qo_String CGUIStreamReaderXML::GetFileSuffix()
{
    return Qo_String(".xml");
}

Qo_UByte CGUIStreamReaderXML::ReadUByte(const char* tag)
{
    return static_cast<Qo_UByte>(ReadInteger(tag, "%u", "UByte"));
}

int8_t CGUIStreamReaderXML::ReadByte(const char* tag)
{
    return static_cast<int8_t>(ReadInteger(tag, "%d", "Byte"));
}

uint32_t CGUIStreamReaderXML::ReadUInt(const char* tag)
{
    return static_cast<uint32_t>(ReadInteger(tag, "%u", "UInt"));
}

int32_t CGUIStreamReaderXML::ReadInt(const char* tag)
{
    return ReadInteger(tag, "%d", "Int");
}

uint32_t CGUIStreamReaderXML::ReadHex(const char* tag)
{
    return static_cast<uint32_t>(ReadInteger(tag, "%i", "Hex"));
}

ColorOrProperty_t CGUIStreamReaderXML::ReadColor(const char* tag)
{
    ReadValueText(tag);
    const char* text = GetValueBufferData();
    ColorOrProperty_t color;
    // A hexadecimal text is a fixed colour, anything else a property ID.
    color.kind = (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) ? 0 : 1;
    color.value = static_cast<uint32_t>(ScanInteger("%i", "Hex"));
    return color;
}

float CGUIStreamReaderXML::ReadFloat(const char* tag)
{
    ReadValueText(tag);
    if (!ScannerTakesInput(GetValueBufferData(), true))
        FailConversion("Float");
    float value = 0.0f;
    Qo_Sscanf(GetValueBufferData(), "%f", &value);
    return value;
}

Qo_String CGUIStreamReaderXML::ReadString(const char* tag)
{
    ReadValueText(tag);
    Qo_String value(GetValueBufferData(), 0, Qo_String::ENCODING_UTF8);
    UnescapeFromXML(value);
    return value;
}

uint16_t CGUIStreamReaderXML::ReadUShort(const char* tag)
{
    return static_cast<uint16_t>(ReadInteger(tag, "%u", "UShort"));
}

int16_t CGUIStreamReaderXML::ReadShort(const char* tag)
{
    return static_cast<int16_t>(ReadInteger(tag, "%d", "Short"));
}

bool CGUIStreamReaderXML::ReadBool(const char* tag)
{
    ReadValueText(tag);
    return Qo_String(GetValueBufferData()) == Qo_String("true");
}

void CGUIStreamReaderXML::ReadBinary(Qo_TArray<Qo_UByte>& data, const char* tag)
{
    ReadValueText(tag);
    // The value buffer ends in the terminator that ReadValueText added.
    if (!Base64Decode(GetValueBufferData(), GetValueBufferLength() - 1, data))
        FailConversion("Binary");
}

void CGUIStreamReaderXML::DeleteCommentTag(const Qo_String& tag)
{
    // Characters above 255 have no 8-bit form and are left out.
    std::unique_ptr<char[]> latin1(tag.ToLatin1Copy());
    DeleteCommentTag(latin1 ? latin1.get() : "");
}

void CGUIStreamReaderXML::DeleteCommentTag(const char* tag)
{
    ResetValueBuffer();
    if (m_pStreamingFile == nullptr)
    {
        LogStreamError(Qo_String("CGUIStreamReaderXML::DeleteCommentTag: No streaming file.\n"));
        ThrowStreamingException(Qo_String(""), Qo_String(""));
    }
    while (ReadNextByte() != '<')
    {
    }
    for (char c = ReadNextByte(); c != '>'; c = ReadNextByte())
        AppendToValueBuffer(c);
    AppendToValueBuffer('\0');
    m_LastTag = Qo_String(GetValueBufferData(), 0, Qo_String::ENCODING_UTF8);

    if (tag != nullptr && tag[0] != '\0')
    {
        const Qo_String expected(tag);
        if (m_LastTag != expected)
            ThrowStreamingException(expected, m_LastTag);
    }
}

int32_t CGUIStreamReaderXML::ReadStreamingFileHeader()
{
    return ReadInt("FileVersion");
}

char CGUIStreamReaderXML::ReadNextByte()
{
    char c = 0;
    if (m_pStreamingFile->Read(&c, 1) != 1)
    {
        LogStreamError(Qo_String("Error while reading file. Qo_File error code: ") +
                       Qo_String(static_cast<unsigned>(m_pStreamingFile->GetErrorCode())) + "\n");
        ThrowStreamingException(Qo_String(""), Qo_String(""));
    }
    if (c == '\n')
        ++m_LineNumber;
    return c;
}

void CGUIStreamReaderXML::ReadValueText(const char* tag)
{
    ResetValueBuffer();
    // Through the virtual slot, so that subclasses see every opening tag.
    DeleteCommentTag(tag);
    ResetValueBuffer();
    for (char c = ReadNextByte(); c != '<'; c = ReadNextByte())
        AppendToValueBuffer(c);
    AppendToValueBuffer('\0');
    while (ReadNextByte() != '>')
    {
    }
}

int CGUIStreamReaderXML::ReadInteger(const char* tag, const char* format, const char* kind)
{
    ReadValueText(tag);
    return ScanInteger(format, kind);
}

int CGUIStreamReaderXML::ScanInteger(const char* format, const char* kind)
{
    if (!ScannerTakesInput(GetValueBufferData(), false))
        FailConversion(kind);
    int value = 0;
    Qo_Sscanf(GetValueBufferData(), format, &value);
    return value;
}

void CGUIStreamReaderXML::FailConversion(const char* kind)
{
    LogStreamError(Qo_String("CGUIStreamReaderXML::Read") + kind + ": Could not convert input (" +
                   Qo_String(GetValueBufferData()) + ").\n");
    ThrowStreamingException(Qo_String(""), Qo_String(""));
}

void CGUIStreamReaderXML::ThrowStreamingException(const Qo_String& expectedTag, const Qo_String& readTag)
{
    throw CGUIStreamingException(Qo_String(""), static_cast<int>(m_LineNumber), expectedTag, readTag);
}
