/*
 * Turns an object's typed reads into requests for the provider's next record and parses the text
 * that comes back. Most numeric reads pass through ScanNext and narrow its 32-bit result; colours,
 * floats, strings, booleans and UUIDs fetch their text directly. Since tags are ignored, an object
 * must read in exactly the order in which it wrote. Exceptions from the provider pass through to
 * the object.
 */
#include "EditorStreamReader.h"

#include "AttributeProvider.h"
#include "AttributeRecord.h"
#include "CommonHelpers.h"
#include "Qo_Format.h"

#include <memory>

namespace
{

constexpr int ReaderNoFormat = 255;

// The value as 8-bit text for the framework's scan; units of 256 and above
// are dropped, so they never stop a number that follows them.
std::unique_ptr<char[]> Latin1(const Qo_String& text)
{
    // The char[] form makes the pointer release the copy with delete[]. The callers allow for a
    // null result.
    return std::unique_ptr<char[]>(text.ToLatin1Copy());
}

} // namespace

qev::EditorStreamReader::EditorStreamReader(AttributeProvider* pProvider)
    : CGUIStreamReader(0, ReaderNoFormat, ReaderNoFormat), m_pProvider(pProvider)
{
    // The provider is used at once, so it must not be null. The cursor lives in the provider, so a
    // second reader on it would send the first one back to the start as well.
    m_pProvider->Reset();
}

qev::EditorStreamReader::~EditorStreamReader() = default;

CGUIStreamReader* qev::EditorStreamReader::CreateInstance()
{
    return nullptr;
}

// One unsigned target serves signed and unsigned formats: "-1" under "%d" leaves 0xFFFFFFFF, which
// the caller's cast turns back into -1. A format passed here must therefore store a 32-bit
// integer.
uint32_t qev::EditorStreamReader::ScanNext(int type, const char* format)
{
    const std::unique_ptr<char[]> pText = Latin1(m_pProvider->GetNextValue(type));
    // The scan leaves its target alone for an empty text.
    uint32_t value = 0;
    if (pText != nullptr)
        Qo_Sscanf(pText.get(), format, &value);
    return value;
}

Qo_UByte qev::EditorStreamReader::ReadUByte(const char*)
{
    // The cast keeps the low eight bits, so a text of "300" reads as 44.
    return static_cast<Qo_UByte>(ScanNext(ATTRIBUTE_UBYTE, "%u"));
}

int8_t qev::EditorStreamReader::ReadByte(const char*)
{
    return static_cast<int8_t>(ScanNext(ATTRIBUTE_BYTE, "%d"));
}

uint32_t qev::EditorStreamReader::ReadUInt(const char*)
{
    return ScanNext(ATTRIBUTE_UINT, "%u");
}

int32_t qev::EditorStreamReader::ReadInt(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_INT, "%d"));
}

uint32_t qev::EditorStreamReader::ReadHex(const char*)
{
    return ScanNext(ATTRIBUTE_HEX, "%x");
}

ColorOrProperty_t qev::EditorStreamReader::ReadColor(const char*)
{
    const std::unique_ptr<char[]> pText = Latin1(m_pProvider->GetNextValue(ATTRIBUTE_COLOR));
    ColorOrProperty_t colour;
    // A null copy becomes an empty text, which counts as a property. The second character is
    // looked at only after a '0', so the test stays inside the text.
    const char* pChars = pText != nullptr ? pText.get() : "";
    const bool bPlain = pChars[0] == '0' && (pChars[1] == 'x' || pChars[1] == 'X');
    // "0x10" gives kind 0 with value 16, while "16" gives kind 1 with property number 16.
    colour.kind = bPlain ? 0 : 1;
    Qo_Sscanf(pChars, bPlain ? "%x" : "%d", &colour.value);
    return colour;
}

float qev::EditorStreamReader::ReadFloat(const char*)
{
    const std::unique_ptr<char[]> pText = Latin1(m_pProvider->GetNextValue(ATTRIBUTE_FLOAT));
    float value = 0.0f;
    if (pText != nullptr)
        Qo_Sscanf(pText.get(), "%f", &value);
    return value;
}

Qo_String qev::EditorStreamReader::ReadString(const char*)
{
    return m_pProvider->GetNextValue(ATTRIBUTE_STRING);
}

uint16_t qev::EditorStreamReader::ReadUShort(const char*)
{
    return static_cast<uint16_t>(ScanNext(ATTRIBUTE_USHORT, "%u"));
}

int16_t qev::EditorStreamReader::ReadShort(const char*)
{
    return static_cast<int16_t>(ScanNext(ATTRIBUTE_SHORT, "%i"));
}

bool qev::EditorStreamReader::ReadBool(const char*)
{
    return m_pProvider->GetNextValue(ATTRIBUTE_BOOL) == Qo_String("true");
}

// The writer makes no record for a raw block either, so leaving the cursor alone keeps the
// following reads in step. The array stays as the caller passed it.
void qev::EditorStreamReader::ReadBinary(Qo_TArray<Qo_UByte>&, const char*)
{
}

int32_t qev::EditorStreamReader::ReadObjectID(const char*)
{
    // Each ID read names its own kind, so a record of another ID kind throws instead of passing as
    // a plain number.
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_OBJECT_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadImageID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_IMAGE_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadTextID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_TEXT_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadFontID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_FONT_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadSoundID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_SOUND_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadGeneralResourceID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_GENERAL_RESOURCE_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadDatapoolID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_DATAPOOL_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadPropertyID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_PROPERTY_ID, "%d"));
}

int32_t qev::EditorStreamReader::ReadAnimationChainID(const char*)
{
    return static_cast<int32_t>(ScanNext(ATTRIBUTE_ANIMATION_CHAIN_ID, "%d"));
}

UUID_t qev::EditorStreamReader::ReadUUID(const char*)
{
    // UUIDs share the string kind, so the kind check cannot tell one from an ordinary string.
    return CommonHelpers::StringToUUID(m_pProvider->GetNextValue(ATTRIBUTE_STRING));
}

void qev::EditorStreamReader::DeleteCommentTag(const Qo_String&)
{
    // The call matters for moving the cursor, and its result is dropped. If the next record is no
    // comment tag, the provider throws and the cursor stays on it.
    m_pProvider->GetNextValue(ATTRIBUTE_COMMENT_TAG);
}

void qev::EditorStreamReader::DeleteCommentTag(const char*)
{
    m_pProvider->GetNextValue(ATTRIBUTE_COMMENT_TAG);
}

int32_t qev::EditorStreamReader::ReadStreamingFileHeader()
{
    // The version takes up an ordinary integer record, so it has to be read at the place where it
    // was written.
    return ReadInt("FileVersion");
}
