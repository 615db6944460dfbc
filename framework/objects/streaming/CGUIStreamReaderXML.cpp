#include "CGUIStreamReaderXML.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "CGUIBase64.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamTextHelpers.h"
#include "CGUIStreamingException.h"
#include "Qo_File.h"
#include "Qo_Format.h"
#include "Qo_MemoryFile.h"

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

// Nearly every number of a saved file is plain decimal: an optional "-" and
// digits. Such a text is read here as the framework's scanner reads it with
// any of the integer formats the reader uses (digits accumulated with 64-bit
// wrap-around, the number ending at the first other character, the low 32
// bits kept), without going through the format; any other text (leading
// white space, a hexadecimal prefix, an empty text) is left to the scanner.
bool ScanPlainDecimal(const char* text, int& value)
{
    const bool bNegative = *text == '-';
    const char* pDigit = bNegative ? text + 1 : text;
    if (*pDigit < '0' || *pDigit > '9' || (pDigit[0] == '0' && (pDigit[1] == 'x' || pDigit[1] == 'X')))
        return false;
    uint64_t accumulated = 0;
    for (; *pDigit >= '0' && *pDigit <= '9'; ++pDigit)
    {
        const auto digit = static_cast<uint64_t>(*pDigit - '0');
        accumulated = bNegative ? accumulated * 10 - digit : accumulated * 10 + digit;
    }
    value = static_cast<int>(accumulated);
    return true;
}

bool IsAscii(const char* text)
{
    for (; *text != '\0'; ++text)
    {
        if ((static_cast<unsigned char>(*text) & 0x80) != 0)
            return false;
    }
    return true;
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
    const OperationScope operation(*this);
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
    const OperationScope operation(*this);
    ReadValueText(tag);
    if (!ScannerTakesInput(GetValueBufferData(), true))
        FailConversion("Float");
    float value = 0.0f;
    Qo_Sscanf(GetValueBufferData(), "%f", &value);
    return value;
}

Qo_String CGUIStreamReaderXML::ReadString(const char* tag)
{
    const OperationScope operation(*this);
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
    const OperationScope operation(*this);
    ReadValueText(tag);
    // As 8-bit texts the two are equal exactly when their bytes are.
    return std::strcmp(GetValueBufferData(), "true") == 0;
}

void CGUIStreamReaderXML::ReadBinary(Qo_TArray<Qo_UByte>& data, const char* tag)
{
    const OperationScope operation(*this);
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
    const OperationScope operation(*this);
    ResetValueBuffer();
    if (m_pStreamingFile == nullptr)
    {
        LogStreamError(Qo_String("CGUIStreamReaderXML::DeleteCommentTag: No streaming file.\n"));
        ThrowStreamingException(Qo_String(""), Qo_String(""));
    }
    ConsumeThrough('<', false);
    ConsumeThrough('>', true);
    // The tag's bytes, without the terminator added next.
    const size_t tagLength = GetValueBufferLength();
    AppendToValueBuffer('\0');
    SetLastTagBytes(GetValueBufferData(), tagLength);

    if (tag != nullptr && tag[0] != '\0')
    {
        // The tag read is UTF-8 and the expected one 8-bit text; where both
        // are ASCII, the texts are equal exactly when the bytes are.
        // Equal bytes and an ASCII expected tag mean an ASCII read tag too.
        const bool bSameBytes = std::strcmp(GetValueBufferData(), tag) == 0;
        if (IsAscii(tag) && (bSameBytes || IsAscii(GetValueBufferData())))
        {
            if (!bSameBytes)
                ThrowStreamingException(Qo_String(tag), GetLastTag());
            return;
        }
        const Qo_String expected(tag);
        if (GetLastTag() != expected)
            ThrowStreamingException(expected, GetLastTag());
    }
}

int32_t CGUIStreamReaderXML::ReadStreamingFileHeader()
{
    return ReadInt("FileVersion");
}

inline char CGUIStreamReaderXML::ReadNextByte()
{
    const char c = m_uiWindowPos < m_uiWindowEnd ? m_pWindow[m_uiWindowPos++] : ReadByteFromFile();
    if (c == '\n')
        ++m_LineNumber;
    return c;
}

char CGUIStreamReaderXML::ReadByteFromFile()
{
    // Past the window's end the file itself reads on, from where the window
    // stands, and reports the end of the data as a read byte by byte would.
    CloseWindow();
    char c = 0;
    if (m_pStreamingFile->Read(&c, 1) != 1)
    {
        LogStreamError(Qo_String("Error while reading file. Qo_File error code: ") +
                       Qo_String(static_cast<unsigned>(m_pStreamingFile->GetErrorCode())) + "\n");
        ThrowStreamingException(Qo_String(""), Qo_String(""));
    }
    return c;
}

void CGUIStreamReaderXML::ConsumeThrough(char stop, bool collect)
{
    if (m_uiWindowPos < m_uiWindowEnd)
    {
        // Tags and values are short: one pass finds the stop and counts the
        // lines on the way.
        const char* pFrom = m_pWindow + m_uiWindowPos;
        const char* pEnd = m_pWindow + m_uiWindowEnd;
        const void* pStop = std::memchr(pFrom, stop, static_cast<size_t>(pEnd - pFrom));
        const char* pTo = pStop != nullptr ? static_cast<const char*>(pStop) : pEnd;
        // Most stretches hold no line end or one: the search skips the rest.
        for (const char* pLine = pFrom;;)
        {
            const void* pFound = std::memchr(pLine, '\n', static_cast<size_t>(pTo - pLine));
            if (pFound == nullptr)
                break;
            ++m_LineNumber;
            pLine = static_cast<const char*>(pFound) + 1;
        }
        if (collect)
            AppendToValueBuffer(pFrom, static_cast<size_t>(pTo - pFrom));
        m_uiWindowPos += static_cast<unsigned>(pTo - pFrom);
        if (pTo != pEnd)
        {
            ++m_uiWindowPos;
            return;
        }
    }
    for (char c = ReadNextByte(); c != stop; c = ReadNextByte())
    {
        if (collect)
            AppendToValueBuffer(c);
    }
}

CGUIStreamReaderXML::FileKind_t CGUIStreamReaderXML::KindOfFile()
{
    if (GetInPlaceMemoryFile() != nullptr)
        return FILE_MEMORY;
    return m_pStreamingFile->GetDataPtr() != nullptr ? FILE_DATA_IN_PLACE : FILE_BYTE_BY_BYTE;
}

void CGUIStreamReaderXML::OpenWindow()
{
    m_pWindow = nullptr;
    m_uiWindowStart = m_uiWindowPos = m_uiWindowEnd = 0;
    if (m_pStreamingFile == nullptr)
        return;
    m_FileKind = KindOfFile();
    switch (m_FileKind)
    {
    case FILE_MEMORY:
    {
        unsigned uiAvailable = 0;
        m_pWindow = reinterpret_cast<const char*>(GetInPlaceMemoryFile()->PeekInPlace(uiAvailable));
        m_uiWindowEnd = m_pWindow != nullptr ? uiAvailable : 0;
        break;
    }
    case FILE_DATA_IN_PLACE:
    {
        // This file is moved by a seek at the end, which would clear an
        // error state that reading bytes from it keeps.
        if (m_pStreamingFile->GetErrorCode() != Qo_File::ERROR_NONE)
            return;
        const unsigned uiSize = m_pStreamingFile->GetFileSize();
        const unsigned uiPosition = m_pStreamingFile->GetCurrentPos();
        if (uiPosition >= uiSize)
            return;
        m_pWindow = static_cast<const char*>(m_pStreamingFile->GetDataPtr());
        m_uiWindowStart = m_uiWindowPos = uiPosition;
        m_uiWindowEnd = uiSize;
        break;
    }
    default:
        break;
    }
}

void CGUIStreamReaderXML::CloseWindow()
{
    if (m_pWindow == nullptr)
        return;
    const unsigned uiUsed = m_uiWindowPos - m_uiWindowStart;
    const bool bAtEnd = m_uiWindowPos == m_uiWindowEnd;
    const unsigned uiPosition = m_uiWindowPos;
    m_pWindow = nullptr;
    m_uiWindowStart = m_uiWindowPos = m_uiWindowEnd = 0;
    if (uiUsed == 0)
        return;
    // Reading the last byte leaves a file at the end of its data in that
    // state; the last byte is read by the file to get there the same way.
    const unsigned uiBeforeLast = bAtEnd ? uiUsed - 1 : uiUsed;
    if (m_FileKind == FILE_MEMORY)
        GetInPlaceMemoryFile()->SkipInPlace(uiBeforeLast);
    else
        m_pStreamingFile->Seek(bAtEnd ? uiPosition - 1 : uiPosition, Qo_File::SEEK_FROM_BEGIN);
    if (bAtEnd)
    {
        char last = 0;
        m_pStreamingFile->Read(&last, 1);
    }
}

CGUIStreamReaderXML::OperationScope::OperationScope(CGUIStreamReaderXML& reader) : m_Reader(reader)
{
    if (m_Reader.m_uiOperationDepth++ == 0)
        m_Reader.OpenWindow();
}

CGUIStreamReaderXML::OperationScope::~OperationScope()
{
    if (--m_Reader.m_uiOperationDepth == 0)
        m_Reader.CloseWindow();
}

void CGUIStreamReaderXML::ReadValueText(const char* tag)
{
    const OperationScope operation(*this);
    ResetValueBuffer();
    // Through the virtual slot, so that subclasses see every opening tag.
    DeleteCommentTag(tag);
    ResetValueBuffer();
    ConsumeThrough('<', true);
    AppendToValueBuffer('\0');
    ConsumeThrough('>', false);
}

int CGUIStreamReaderXML::ReadInteger(const char* tag, const char* format, const char* kind)
{
    const OperationScope operation(*this);
    ReadValueText(tag);
    return ScanInteger(format, kind);
}

int CGUIStreamReaderXML::ScanInteger(const char* format, const char* kind)
{
    const char* text = GetValueBufferData();
    if (!ScannerTakesInput(text, false))
        FailConversion(kind);
    int value = 0;
    if (!ScanPlainDecimal(text, value))
        Qo_Sscanf(text, format, &value);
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
