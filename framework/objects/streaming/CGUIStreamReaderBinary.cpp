/*
 * Decodes binary values by position: the header word fixes byte order and alignment, and every
 * later read depends on both. Fixed-size values pass through ReadPadded, which takes them directly
 * from a memory file where it can and otherwise falls back to the file's own reads. Strings and
 * byte blocks have their own paths, with padding behind the data instead of in front. The header
 * must be read first, since until then the settings are those of the constructor. Failures are
 * logged before they are thrown, and a failed read may leave the file part of the way through the
 * item.
 */
#include "CGUIStreamReaderBinary.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CGUIException.h"
#include "CGUIStreamBinaryPadding.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamingException.h"
#include "Qo_File.h"
#include "Qo_MemoryFile.h"

namespace
{
// One value in the file's byte order; the bytes moved.
unsigned ReadOne(Qo_File& file, Qo_UByte& value)
{
    return file.Read(&value, 1);
}
unsigned ReadOne(Qo_File& file, Qo_UInt16& value)
{
    return file.Read16(&value, 1);
}
unsigned ReadOne(Qo_File& file, Qo_UInt32& value)
{
    return file.Read32(&value, 1);
}
} // namespace

// The common case, a memory file with more bytes left than the value and its
// padding, costs a few loads and compares; everything else goes through the
// file's own reads.
template <typename T>
inline T CGUIStreamReaderBinary::ReadPadded(const char* operation)
{
    // A memory file taken in place is always the streaming file, so it
    // passes the file check.
    if (Qo_MemoryFile* pFile = GetInPlaceMemoryFile())
    {
        unsigned uiAvailable = 0;
        const Qo_UByte* pBytes = pFile->PeekInPlace(uiAvailable);
        // With alignment code 2 a 16-bit value has 2 padding bytes, so uiUsed is 4 and the value
        // starts at offset 2. The fast path then needs at least 5 bytes left, because exactly 4
        // would reach the end.
        const unsigned uiUsed = m_ValuePadding[sizeof(T)] + sizeof(T);
        if (pBytes != nullptr && uiAvailable > uiUsed)
        {
            T value;
            // Copied rather than read through a cast pointer, since nothing aligns the position in
            // memory for T.
            std::memcpy(&value, pBytes + uiUsed - sizeof(T), sizeof(T));
            if constexpr (sizeof(T) > 1)
            {
                // The file's mode decides here, as it does in Read16 and Read32, so both paths
                // must see the byte order that the header set.
                if (pFile->IsByteSwapping())
                    value = Qo_File::Swapped(value);
            }
            pFile->SkipInPlace(uiUsed);
            return value;
        }
    }
    return ReadPaddedFromFile<T>(operation);
}

template <typename T>
T CGUIStreamReaderBinary::ReadPaddedFromFile(const char* operation)
{
    // This has to come before SkipPadding, which uses the file pointer without a check.
    RequireFile(operation);
    T value = 0;
    SkipPadding(sizeof(T), operation);
    if (ReadOne(*m_pStreamingFile, value) != sizeof(T))
        FailEndOfData(operation);
    return value;
}

// Alignment code 0 agrees with the zeros that m_ValuePadding starts with, so reads before any
// header expect no padding.
CGUIStreamReaderBinary::CGUIStreamReaderBinary() : CGUIStreamReader(1, 0, 0)
{
}

CGUIStreamReaderBinary::~CGUIStreamReaderBinary() = default;

CGUIStreamReader* CGUIStreamReaderBinary::CreateInstance()
{
    return new CGUIStreamReaderBinary();
}

Qo_String CGUIStreamReaderBinary::GetFileSuffix()
{
    return Qo_String(".bin");
}

Qo_UByte CGUIStreamReaderBinary::ReadUByte(const char*)
{
    return ReadPadded<Qo_UByte>("ReadUByte");
}

int8_t CGUIStreamReaderBinary::ReadByte(const char*)
{
    // The byte is read unsigned and reinterpreted, so 0xFF becomes -1.
    return static_cast<int8_t>(ReadPadded<Qo_UByte>("ReadByte"));
}

uint32_t CGUIStreamReaderBinary::ReadUInt(const char*)
{
    return ReadPadded<Qo_UInt32>("ReadUInt");
}

int32_t CGUIStreamReaderBinary::ReadInt(const char*)
{
    return static_cast<int32_t>(ReadPadded<Qo_UInt32>("ReadInt"));
}

uint32_t CGUIStreamReaderBinary::ReadHex(const char*)
{
    return ReadPadded<Qo_UInt32>("ReadUInt");
}

ColorOrProperty_t CGUIStreamReaderBinary::ReadColor(const char*)
{
    ColorOrProperty_t color;
    color.kind = ReadPadded<Qo_UInt32>("ReadInt");
    // Both kinds read the same 32 bits; the kind only selects the operation named in an error
    // message.
    color.value = ReadPadded<Qo_UInt32>(color.kind != 0 ? "ReadInt" : "ReadUInt");
    return color;
}

float CGUIStreamReaderBinary::ReadFloat(const char*)
{
    const uint32_t bits = ReadPadded<Qo_UInt32>("ReadFloat");
    float value;
    static_assert(sizeof(value) == sizeof(bits));
    // Copies the bit pattern; a numeric conversion would turn 0x3F800000 into 1065353216 instead
    // of 1.0.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

Qo_String CGUIStreamReaderBinary::ReadString(const char*)
{
    // From a memory file the text is decoded where it stands, up to its
    // 0 byte; a string whose padding reaches the end of the data is left to
    // the file's reads, which mark that end.
    if (Qo_MemoryFile* pFile = GetInPlaceMemoryFile())
    {
        unsigned uiAvailable = 0;
        const Qo_UByte* pBytes = pFile->PeekInPlace(uiAvailable);
        // The terminator is sought no further than the longest value allowed.
        const unsigned uiSought = std::min<unsigned>(uiAvailable, MaxValueSize);
        const void* pEnd = pBytes != nullptr ? std::memchr(pBytes, 0, uiSought) : nullptr;
        // Refused only if bytes remain beyond the searched range. When the whole rest was searched
        // without finding a 0, the loop below reads to the end and reports the missing terminator.
        if (pBytes != nullptr && pEnd == nullptr && uiSought < uiAvailable)
            RefuseLongValue();
        if (pEnd != nullptr)
        {
            // The length includes the 0 byte, and the padding is based on it: "abc" counts 4
            // bytes, which under alignment code 3 take 4 more, so uiUsed is 8.
            const unsigned uiLength = static_cast<unsigned>(static_cast<const Qo_UByte*>(pEnd) - pBytes) + 1;
            const unsigned uiUsed = uiLength + GetBinaryStreamPadding(m_Alignment, uiLength);
            if (uiUsed < uiAvailable)
            {
                Qo_String text(reinterpret_cast<const char*>(pBytes), 0, Qo_String::ENCODING_UTF8);
                pFile->SkipInPlace(uiUsed);
                return text;
            }
        }
    }
    RequireFile("ReadString");
    ResetValueBuffer();
    // The buffer grows only with bytes really read, so a missing terminator
    // costs no more than the data itself.
    for (;;)
    {
        char c = 0;
        if (m_pStreamingFile->Read(&c, 1) != 1)
            FailMalformed(Qo_String("CGUIStreamReaderBinary::ReadString: The data ends inside a string (no 0 byte "
                                    "after its ") +
                          Qo_String(GetValueBufferLength()) + " bytes).\n");
        // The 0 byte is stored before the loop ends, because it both terminates the text for the
        // conversion and counts towards the padding.
        AppendToValueBuffer(c);
        if (c == '\0')
            break;
    }
    SkipPadding(GetValueBufferLength(), "ReadString");
    return Qo_String(GetValueBufferData(), 0, Qo_String::ENCODING_UTF8);
}

uint16_t CGUIStreamReaderBinary::ReadUShort(const char*)
{
    return ReadPadded<Qo_UInt16>("ReadUShort");
}

int16_t CGUIStreamReaderBinary::ReadShort(const char*)
{
    return static_cast<int16_t>(ReadPadded<Qo_UInt16>("ReadShort"));
}

bool CGUIStreamReaderBinary::ReadBool(const char*)
{
    // A stored 2 therefore reads as false and a 3 as true.
    return (ReadPadded<Qo_UInt32>("ReadBool") & 1) != 0;
}

void CGUIStreamReaderBinary::ReadBinary(Qo_TArray<Qo_UByte>& data, const char*)
{
    const uint32_t count = ReadPadded<Qo_UInt32>("ReadBinary");
    // The file pointer can be used here because ReadPadded has already thrown if no file is set.
    const unsigned left = m_pStreamingFile->GetBytesLeft();
    if (count > left)
        FailMalformed(Qo_String("CGUIStreamReaderBinary::ReadBinary: The byte count ") + Qo_String(count) +
                      " exceeds the " + Qo_String(left) + " bytes left in the data.\n");
    if (count > MaxValueSize)
        RefuseLongValue();
    // Read aside first, so that a failure leaves the caller's array whole.
    std::vector<Qo_UByte> bytes(count);
    ReadExactly(bytes.data(), count, "ReadBinary");
    SkipPadding(count, "ReadBinary");
    // The target is touched only after the bytes and their padding have been read, so missing
    // padding also leaves it unchanged.
    data.SetSize(count, false);
    for (uint32_t i = 0; i < count; ++i)
        data[i] = bytes[i];
}

void CGUIStreamReaderBinary::DeleteCommentTag(const Qo_String&)
{
}

void CGUIStreamReaderBinary::DeleteCommentTag(const char*)
{
}

int32_t CGUIStreamReaderBinary::ReadStreamingFileHeader()
{
    RequireFile("ReadStreamingFileHeader");
    // The header word is big-endian and unpadded whatever follows it.
    m_pStreamingFile->SetByteOrder(Qo_File::MODE_SWAP);
    m_Endianness = 0;
    // Resets the table as well as the code; otherwise an alignment left by an earlier header would
    // make ReadInt skip padding in front of this word.
    TakeAlignment(0);
    const uint32_t word = static_cast<uint32_t>(ReadInt(""));

    // The word 0x01020005 gives byte order 1 (little-endian), alignment code 2 (32-bit units) and
    // file version 5.
    const uint32_t endianness = word >> 24;
    if (endianness >= 2)
    {
        LogStreamError(Qo_String("Streaming header could not be loaded, unknown file endianess\n"));
        return -1;
    }
    const uint32_t alignment = (word >> 16) & 0xFF;
    if (alignment >= 4)
    {
        LogStreamError(Qo_String("Streaming header could not be loaded, unknown file alignment\n"));
        return -1;
    }
    m_pStreamingFile->SetByteOrder(endianness == 0 ? Qo_File::MODE_SWAP : Qo_File::MODE_NATIVE);
    m_Endianness = static_cast<int>(endianness);
    TakeAlignment(static_cast<int>(alignment));
    // The version has only 16 bits, so a valid one lies between 0 and 65535 and cannot be confused
    // with -1.
    return static_cast<int32_t>(word & 0xFFFF);
}

void CGUIStreamReaderBinary::TakeAlignment(int alignment)
{
    m_Alignment = alignment;
    // Alignment code 3 gives 7, 6 and 4 for these sizes. SkipPadding works from m_Alignment and
    // ReadPadded's fast path from this table, so the two must change together.
    for (unsigned size : {1u, 2u, 4u})
        m_ValuePadding[size] = GetBinaryStreamPadding(alignment, size);
}

void CGUIStreamReaderBinary::SkipPadding(unsigned itemSize, const char* operation)
{
    const unsigned padding = GetBinaryStreamPadding(m_Alignment, itemSize);
    if (padding == 0)
        return;
    // Padding is at most 7 bytes, one less than the largest unit, so the array holds it.
    Qo_UByte dropped[8];
    ReadExactly(dropped, padding, operation);
}

void CGUIStreamReaderBinary::RequireFile(const char* operation)
{
    if (m_pStreamingFile != nullptr)
        return;
    LogStreamError(Qo_String("CGUIStreamReaderBinary::") + operation + ": No valid input file.\n");
    throw CGUIException();
}

void CGUIStreamReaderBinary::ReadExactly(void* pBuffer, unsigned count, const char* operation)
{
    // A count of 0 succeeds without calling the file, which matters for an empty block whose
    // buffer pointer may be null.
    if (count != 0 && m_pStreamingFile->Read(pBuffer, count) != count)
        FailEndOfData(operation);
}

void CGUIStreamReaderBinary::FailEndOfData(const char* operation)
{
    FailMalformed(Qo_String("CGUIStreamReaderBinary::") + operation +
                  ": Unexpected end of the data. Qo_File error code: " +
                  Qo_String(static_cast<unsigned>(m_pStreamingFile->GetErrorCode())) + "\n");
}

void CGUIStreamReaderBinary::FailMalformed(const Qo_String& message)
{
    LogStreamError(message);
    // Nothing in this class advances the line count, so the exception carries the value left by
    // SetStreamingFile, which is 1.
    throw CGUIStreamingException(Qo_String(""), static_cast<int>(m_LineNumber), Qo_String(""), Qo_String(""));
}
