/*
 * Turns each typed write of an object, raw blocks aside, into one record of tag, text and kind,
 * and hands it to the receiver at once. Small integers and IDs go through RecordDecimal, other
 * values through one of the two Record overloads, and comment tags straight to the receiver.
 * Nothing is buffered here, so the order of the writes is the order of the records. Kinds and text
 * forms must match what EditorStreamReader expects, as it finds values by position and kind alone.
 */
#include "EditorStreamWriter.h"

#include "AttributeReceiver.h"
#include "AttributeRecord.h"
#include "CommonHelpers.h"

#include <utility>

namespace
{

// The only format setting the records know.
constexpr int WriterNoFormat = 255;

} // namespace

// The receiver is kept as a plain pointer and not deleted here, so it must stay valid for as long
// as writes are made.
qev::EditorStreamWriter::EditorStreamWriter(AttributeReceiver* pReceiver)
    : CGUIStreamWriter(0, WriterNoFormat, WriterNoFormat), m_pReceiver(pReceiver)
{
}

qev::EditorStreamWriter::~EditorStreamWriter() = default;

// Chosen for a value that belongs to the caller, as in WriteString, so the text must not be moved
// from.
void qev::EditorStreamWriter::Record(const char* tag, const Qo_String& value, int type)
{
    m_pReceiver->SetAttribute(Qo_String(tag), value, type);
}

// Chosen for texts built within the call. The value is a named parameter here, so without
// std::move it would no longer count as a temporary.
void qev::EditorStreamWriter::Record(const char* tag, Qo_String&& value, int type)
{
    m_pReceiver->TakeAttribute(Qo_String(tag), std::move(value), type);
}

// An int32_t holds the whole range of the 8-bit and 16-bit kinds, signed or not, so they can share
// this path.
void qev::EditorStreamWriter::RecordDecimal(const char* tag, int32_t value, int type)
{
    Record(tag, Qo_String(static_cast<int>(value)), type);
}

void qev::EditorStreamWriter::WriteUByte(Qo_UByte value, const char* tag)
{
    RecordDecimal(tag, value, ATTRIBUTE_UBYTE);
}

void qev::EditorStreamWriter::WriteByte(int8_t value, const char* tag)
{
    RecordDecimal(tag, value, ATTRIBUTE_BYTE);
}

void qev::EditorStreamWriter::WriteUInt(uint32_t value, const char* tag)
{
    // This bypasses RecordDecimal, whose signed parameter would turn 4294967295 into -1.
    Record(tag, Qo_String(static_cast<unsigned>(value)), ATTRIBUTE_UINT);
}

void qev::EditorStreamWriter::WriteUShort(uint16_t value, const char* tag)
{
    RecordDecimal(tag, value, ATTRIBUTE_USHORT);
}

void qev::EditorStreamWriter::WriteInt(int32_t value, const char* tag)
{
    RecordDecimal(tag, value, ATTRIBUTE_INT);
}

void qev::EditorStreamWriter::WriteHex(uint32_t value, const char* tag)
{
    Record(tag, CommonHelpers::ToHexString(value), ATTRIBUTE_HEX);
}

void qev::EditorStreamWriter::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    // The record's kind is the same in both branches, so only the text tells them apart. The
    // reader takes a leading "0x" for a plain colour and anything else for a property number; a
    // property must therefore stay decimal.
    if (value.kind != 0)
        RecordDecimal(tag, static_cast<int32_t>(value.value), ATTRIBUTE_COLOR);
    else
        Record(tag, CommonHelpers::ToHexString(value.value), ATTRIBUTE_COLOR);
}

void qev::EditorStreamWriter::WriteFloat(float value, const char* tag)
{
    // Only this text is kept, so reading back gives the value it spells, not necessarily the exact
    // float written.
    Record(tag, Qo_String(value, 6), ATTRIBUTE_FLOAT);
}

void qev::EditorStreamWriter::WriteString(const Qo_String& value, const char* tag)
{
    Record(tag, value, ATTRIBUTE_STRING);
}

void qev::EditorStreamWriter::WriteShort(int16_t value, const char* tag)
{
    RecordDecimal(tag, value, ATTRIBUTE_SHORT);
}

void qev::EditorStreamWriter::WriteBool(bool value, const char* tag)
{
    // The reader compares with "true", so that spelling must stay the same on both sides.
    Record(tag, Qo_String(value ? "true" : "false"), ATTRIBUTE_BOOL);
}

void qev::EditorStreamWriter::WriteBinary(const Qo_TArray<Qo_UByte>&, const char*)
{
    // A raw block has no text form in the attribute list.
}

void qev::EditorStreamWriter::WriteObjectID(int32_t id, const char* tag)
{
    // The ID writes differ only in kind, which is what lets the reader reject an ID of the wrong
    // sort. Negative IDs keep their sign in the text.
    RecordDecimal(tag, id, ATTRIBUTE_OBJECT_ID);
}

void qev::EditorStreamWriter::WriteImageID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_IMAGE_ID);
}

void qev::EditorStreamWriter::WriteTextID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_TEXT_ID);
}

void qev::EditorStreamWriter::WriteFontID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_FONT_ID);
}

void qev::EditorStreamWriter::WriteSoundID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_SOUND_ID);
}

void qev::EditorStreamWriter::WriteAnimationChainID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_ANIMATION_CHAIN_ID);
}

void qev::EditorStreamWriter::WriteGeneralResourceID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_GENERAL_RESOURCE_ID);
}

void qev::EditorStreamWriter::WriteDatapoolID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_DATAPOOL_ID);
}

void qev::EditorStreamWriter::WritePropertyID(int32_t id, const char* tag)
{
    RecordDecimal(tag, id, ATTRIBUTE_PROPERTY_ID);
}

void qev::EditorStreamWriter::WriteUUID(const UUID_t& uuid, const char* tag)
{
    // Stored under the string kind, which ReadUUID asks for before it converts the text back.
    Record(tag, CommonHelpers::UUIDToString(uuid), ATTRIBUTE_STRING);
}

void qev::EditorStreamWriter::WriteCommentTag(const Qo_String& tag)
{
    // The comment travels in the tag and the value stays empty. The record is still needed,
    // because DeleteCommentTag consumes one when the object is read back.
    m_pReceiver->SetAttribute(tag, Qo_String(), ATTRIBUTE_COMMENT_TAG);
}

void qev::EditorStreamWriter::WriteCommentTag(const char* tag)
{
    WriteCommentTag(Qo_String(tag));
}

void qev::EditorStreamWriter::WriteStreamingFileHeader(int32_t version)
{
    // Makes an ordinary integer record, the counterpart of ReadStreamingFileHeader.
    WriteInt(version, "FileVersion");
}

bool qev::EditorStreamWriter::SetEndianness(int endianness)
{
    // Nothing is stored: the answer only says whether the request equals the setting given to the
    // base class at construction.
    return endianness == WriterNoFormat;
}

bool qev::EditorStreamWriter::SetAlignment(int alignment)
{
    // Answers in the same way as SetEndianness, without changing anything.
    return alignment == WriterNoFormat;
}
