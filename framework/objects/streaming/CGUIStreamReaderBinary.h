#pragma once

#include "CGUIStreamReader.h"

// Reads the packed binary form: a 4-byte header word, then the plain values
// in the order the writer wrote them, each in a fixed encoding in the
// stream's byte order, with the padding of the stream's alignment code.
// The stream carries no tags: tag names are ignored, group tags and UUIDs
// are neither read nor checked, so a reader must make exactly the writer's
// calls.
//
// The data is outside input: a value that the data ends before, a string
// without its terminating 0 byte and a byte count larger than the bytes
// left are logged and thrown as CGUIStreamingException before anything is
// allocated for them.
class CGUIStreamReaderBinary : public CGUIStreamReader
{
public:
    CGUIStreamReaderBinary();
    ~CGUIStreamReaderBinary() override;

    CGUIStreamReader* CreateInstance() override;
    Qo_String GetFileSuffix() override;

    Qo_UByte ReadUByte(const char* tag) override;
    int8_t ReadByte(const char* tag) override;
    uint32_t ReadUInt(const char* tag) override;
    int32_t ReadInt(const char* tag) override;
    // ReadUInt.
    uint32_t ReadHex(const char* tag) override;
    // The kind as read; a property ID as ReadInt, a colour as ReadUInt.
    ColorOrProperty_t ReadColor(const char* tag) override;
    float ReadFloat(const char* tag) override;
    // UTF-8 bytes up to a 0 byte, then the padding of all of them.
    Qo_String ReadString(const char* tag) override;
    uint16_t ReadUShort(const char* tag) override;
    int16_t ReadShort(const char* tag) override;
    // 32 bits of which only the lowest counts.
    bool ReadBool(const char* tag) override;
    // A 32-bit byte count, the bytes and their padding. On a failure the
    // target keeps what it held.
    void ReadBinary(Qo_TArray<Qo_UByte>& data, const char* tag) override;

    // A binary stream has no group tags: nothing is consumed.
    void DeleteCommentTag(const Qo_String& tag) override;
    void DeleteCommentTag(const char* tag) override;

    // Reads the big-endian, unpadded header word and takes the stream's byte
    // order and alignment from it. Returns the file version, or -1 (logged)
    // for an unknown byte order or alignment, leaving both settings at 0.
    int32_t ReadStreamingFileHeader() override;

protected:
    // Reads and drops the padding of an item of itemSize bytes.
    void SkipPadding(unsigned itemSize, const char* operation);

private:
    // Logs and throws CGUIException when no file is set.
    void RequireFile(const char* operation);
    // Exactly count bytes, or a logged CGUIStreamingException.
    void ReadExactly(void* pBuffer, unsigned count, const char* operation);
    // A fixed-size value (Qo_UByte, Qo_UInt16 or Qo_UInt32) after its
    // padding, in the stream's byte order. From a memory file it is taken in
    // place and the file moved past it as its own reads would move it; a
    // value that reaches the end of the data, which the file's own reads
    // mark, and every other file go through ReadPaddedFromFile.
    template <typename T>
    T ReadPadded(const char* operation);
    // The same through the file's reads; requires a file first.
    template <typename T>
    T ReadPaddedFromFile(const char* operation);
    // Sets the alignment code and the padding of the fixed-size values.
    void TakeAlignment(int alignment);
    // "Unexpected end of the data" for the operation, logged and thrown.
    [[noreturn]] void FailEndOfData(const char* operation);
    [[noreturn]] void FailMalformed(const Qo_String& message);

    // The padding in front of a value of 1, 2 and 4 bytes, indexed by the
    // size, for the alignment code in force.
    unsigned m_ValuePadding[5] = {0, 0, 0, 0, 0};
};
