/*
 * Writes values as a plain byte sequence without names, so a reader must ask for the same types in
 * the same order. Numbers pass through one template that pads first and then writes in the file's
 * byte order, while strings and binary blocks are padded behind their bytes. A missing file or a
 * short write is logged and ends in CGUIException. The code is left out when the player build
 * macro is defined.
 */
#include "CGUIStreamWriterBinary.h"

#ifndef VELTRA_PLAYER_BUILD

#include <cstring>
#include <memory>

#include "CGUIException.h"
#include "CGUIStreamBinaryPadding.h"
#include "CGUIStreamLog.h"
#include "Qo_File.h"

namespace
{
// One value in the file's byte order; the bytes moved.
unsigned WriteOne(Qo_File& file, const Qo_UByte& value)
{
    return file.Write(&value, 1);
}
unsigned WriteOne(Qo_File& file, const Qo_UInt16& value)
{
    return file.Write16(&value, 1);
}
unsigned WriteOne(Qo_File& file, const Qo_UInt32& value)
{
    return file.Write32(&value, 1);
}
} // namespace

// T picks the WriteOne overload and, through sizeof, both the padding and the byte count expected
// back: a 16-bit value must report 2, not 1. The file is checked here first so that the log names
// the calling operation instead of WritePadding.
template <typename T>
void CGUIStreamWriterBinary::WritePadded(T value, const char* operation)
{
    RequireFile(operation);
    WritePadding(sizeof(T));
    CheckWritten(WriteOne(*m_pStreamingFile, value), sizeof(T), operation);
}

CGUIStreamWriterBinary::CGUIStreamWriterBinary() : CGUIStreamWriter(1, 0, 0)
{
}

CGUIStreamWriterBinary::~CGUIStreamWriterBinary() = default;

Qo_String CGUIStreamWriterBinary::GetFileSuffix()
{
    return Qo_String(".bin");
}

void CGUIStreamWriterBinary::WriteUByte(Qo_UByte value, const char*)
{
    WritePadded<Qo_UByte>(value, "WriteUByte");
}

void CGUIStreamWriterBinary::WriteByte(int8_t value, const char*)
{
    WritePadded<Qo_UByte>(static_cast<Qo_UByte>(value), "WriteByte");
}

void CGUIStreamWriterBinary::WriteUInt(uint32_t value, const char*)
{
    WritePadded<Qo_UInt32>(value, "WriteUInt");
}

void CGUIStreamWriterBinary::WriteUShort(uint16_t value, const char*)
{
    WritePadded<Qo_UInt16>(value, "WriteUShort");
}

void CGUIStreamWriterBinary::WriteInt(int32_t value, const char*)
{
    WritePadded<Qo_UInt32>(static_cast<uint32_t>(value), "WriteInt");
}

void CGUIStreamWriterBinary::WriteHex(uint32_t value, const char* tag)
{
    WriteUInt(value, tag);
}

// The kind goes first because it tells how to take the word after it. Both branches write the same
// 32 bits; they differ in the operation named when a write fails.
void CGUIStreamWriterBinary::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    WriteInt(static_cast<int32_t>(value.kind), tag);
    if (value.kind != 0)
        WriteInt(static_cast<int32_t>(value.value), tag);
    else
        WriteUInt(value.value, tag);
}

void CGUIStreamWriterBinary::WriteFloat(float value, const char*)
{
    uint32_t bits;
    static_assert(sizeof(bits) == sizeof(value));
    // The bit pattern is copied into an integer so that the file's byte order applies to it as to
    // other 32-bit values; 1.0f becomes 0x3F800000.
    std::memcpy(&bits, &value, sizeof(bits));
    WritePadded<Qo_UInt32>(bits, "WriteFloat");
}

void CGUIStreamWriterBinary::WriteString(const Qo_String& value, const char*)
{
    RequireFile("WriteString");
    // The call with null just measures the UTF-8 length without the terminator, hence the extra
    // byte: "abc" gives 3 and writes 4 bytes. No length is stored, so the 0 byte marks the end.
    const unsigned length = value.ToUTF8(nullptr);
    std::unique_ptr<char[]> bytes(new char[length + 1]);
    value.ToUTF8(bytes.get());
    // The terminator that ToUTF8 adds is the string's 0 byte.
    CheckWritten(m_pStreamingFile->Write(bytes.get(), length + 1), length + 1, "WriteString");
    WritePadding(length + 1);
}

void CGUIStreamWriterBinary::WriteShort(int16_t value, const char*)
{
    WritePadded<Qo_UInt16>(static_cast<uint16_t>(value), "WriteShort");
}

void CGUIStreamWriterBinary::WriteBool(bool value, const char*)
{
    WritePadded<Qo_UInt32>(value ? 1 : 0, "WriteBool");
}

void CGUIStreamWriterBinary::WriteBinary(const Qo_TArray<Qo_UByte>& data, const char*)
{
    const unsigned count = data.GetSize();
    WritePadded<Qo_UInt32>(count, "WriteBinary");
    // An empty array has no element 0 to take the address of; its count word 0 is still written.
    if (count != 0)
        CheckWritten(m_pStreamingFile->Write(&data[0], count), count, "WriteBinary");
    WritePadding(count);
}

void CGUIStreamWriterBinary::WriteCommentTag(const Qo_String&)
{
}

void CGUIStreamWriterBinary::WriteCommentTag(const char*)
{
}

// Packs endianness into the top byte, alignment into the next and the version into the low 16
// bits: endianness 1, alignment 2 and version 5 give 0x01020005. Higher version bits are cut off.
void CGUIStreamWriterBinary::WriteStreamingFileHeader(int32_t version)
{
    const int endianness = m_Endianness;
    const int alignment = m_Alignment;
    const uint32_t word = (static_cast<uint32_t>(endianness) << 24) | ((static_cast<uint32_t>(alignment) & 0xFF) << 16) |
                          (static_cast<uint32_t>(version) & 0xFFFF);
    // The settings come back also when the write fails.
    struct SettingsRestorer
    {
        CGUIStreamWriterBinary& writer;
        int endianness;
        int alignment;
        ~SettingsRestorer()
        {
            writer.SetEndianness(endianness);
            writer.SetAlignment(alignment);
        }
    } restorer{*this, endianness, alignment};
    // The header itself goes out with fixed settings, endianness and alignment 0, so that it can
    // be read before the stream's own settings are known. The word above was built from the saved
    // values, before this change.
    SetEndianness(0);
    SetAlignment(0);
    WriteInt(static_cast<int32_t>(word), "");
}

bool CGUIStreamWriterBinary::SetEndianness(int endianness)
{
    if (endianness != 0 && endianness != 1)
        return false;
    // An open file switches at once, so the next value already has the new order; without a file
    // the stored value takes effect in SetStreamingFile.
    if (m_pStreamingFile != nullptr)
        m_pStreamingFile->SetByteOrder(endianness == 0 ? Qo_File::MODE_SWAP : Qo_File::MODE_NATIVE);
    m_Endianness = endianness;
    return true;
}

bool CGUIStreamWriterBinary::SetAlignment(int alignment)
{
    if (alignment == 255)
        return false;
    m_Alignment = alignment;
    return true;
}

void CGUIStreamWriterBinary::WritePadding(unsigned itemSize)
{
    RequireFile("WritePadding");
    const unsigned padding = GetBinaryStreamPadding(m_Alignment, itemSize);
    if (padding == 0)
        return;
    // The zeros bound one padding to eight bytes; a larger result of GetBinaryStreamPadding would
    // need a larger array.
    const Qo_UByte zeros[8] = {};
    CheckWritten(m_pStreamingFile->Write(zeros, padding), padding, "WritePadding");
}

void CGUIStreamWriterBinary::RequireFile(const char* operation)
{
    if (m_pStreamingFile != nullptr)
        return;
    LogStreamError(Qo_String("CGUIStreamWriterBinary::") + operation + ": No streaming file set.\n");
    throw CGUIException();
}

// Needs a file that is set, since it reads the error code from it. Bytes that went out before a
// short write stay in the file.
void CGUIStreamWriterBinary::CheckWritten(unsigned written, unsigned expected, const char* operation)
{
    if (written == expected)
        return;
    LogStreamError(Qo_String("CGUIStreamWriterBinary::") + operation +
                   ": Could not write to the streaming file. Qo_File error code: " +
                   Qo_String(static_cast<unsigned>(m_pStreamingFile->GetErrorCode())) + "\n");
    throw CGUIException();
}

#endif // VELTRA_PLAYER_BUILD
