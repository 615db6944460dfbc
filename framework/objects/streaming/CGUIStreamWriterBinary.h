#pragma once

// The player reads binary streams but never writes them.
#ifndef VELTRA_PLAYER_BUILD

#include "CGUIStreamWriter.h"

// Writes the packed binary form for the target: a 4-byte header word, then
// the plain values in call order, each in a fixed encoding in the chosen
// byte order, with zero padding by the chosen alignment code. Tag names are
// ignored; group tags and UUIDs write nothing.
class CGUIStreamWriterBinary : public CGUIStreamWriter
{
public:
    // Big-endian, no padding.
    CGUIStreamWriterBinary();
    ~CGUIStreamWriterBinary() override;

    Qo_String GetFileSuffix() override;

    void WriteUByte(Qo_UByte value, const char* tag) override;
    void WriteByte(int8_t value, const char* tag) override;
    void WriteUInt(uint32_t value, const char* tag) override;
    void WriteUShort(uint16_t value, const char* tag) override;
    void WriteInt(int32_t value, const char* tag) override;
    // WriteUInt.
    void WriteHex(uint32_t value, const char* tag) override;
    // The kind as WriteInt, then a property ID as WriteInt or a colour as
    // WriteUInt.
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
    void WriteFloat(float value, const char* tag) override;
    // The UTF-8 bytes and a 0 byte, then their padding; no length field.
    void WriteString(const Qo_String& value, const char* tag) override;
    void WriteShort(int16_t value, const char* tag) override;
    // 32 bits, 1 or 0.
    void WriteBool(bool value, const char* tag) override;
    // A 32-bit byte count, the bytes, then their padding.
    void WriteBinary(const Qo_TArray<Qo_UByte>& data, const char* tag) override;

    void WriteCommentTag(const Qo_String& tag) override;
    void WriteCommentTag(const char* tag) override;

    // The word (endianness << 24) | (alignment << 16) | version, always
    // big-endian and unpadded; the settings are the same afterwards.
    void WriteStreamingFileHeader(int32_t version) override;

    // 0 big-endian, 1 little-endian; the file follows at once.
    bool SetEndianness(int endianness) override;
    // Every code but 255 is taken; codes other than 0 to 3 pad nothing (and
    // give a header that readers refuse).
    bool SetAlignment(int alignment) override;

    // The zero bytes in front of or behind an item of itemSize bytes.
    void WritePadding(unsigned itemSize);

private:
    // Logs and throws CGUIException when no file is set.
    void RequireFile(const char* operation);
    // A short write (a full disk, the end of a memory file) would cut the
    // stream silently: it is logged and thrown instead.
    void CheckWritten(unsigned written, unsigned expected, const char* operation);
    // A fixed-size value (Qo_UByte, Qo_UInt16 or Qo_UInt32) after its
    // padding, in the file's byte order; requires a file first.
    template <typename T>
    void WritePadded(T value, const char* operation);
};

#endif // VELTRA_PLAYER_BUILD
