#pragma once

#include "Qo_Types.h"

class Qo_String;

// The framework's one file type: raw bytes and arrays of 16- and 32-bit
// values with an optional byte swap, seeking, size and position. Nothing
// throws or logs: failures give 0 or false and a sticky error state that only
// construction and a successful seek set back to 0. Callers test IsOpen right
// after construction.
class Qo_File
{
public:
    // Mode bits. An open file carries SWAP or NATIVE.
    enum Mode_t
    {
        MODE_READ = 1,
        MODE_WRITE = 2,
        MODE_SWAP = 4,   // 16- and 32-bit values are byte-swapped (big-endian data here)
        MODE_NATIVE = 8
    };

    enum Error_t
    {
        ERROR_NONE = 0,
        ERROR_NOT_OPEN = 1,
        ERROR_NOT_OPEN_FOR_WRITING = 2,
        ERROR_NOT_OPEN_FOR_READING = 3,
        ERROR_END_OF_DATA = 4,
        ERROR_WRITE_OR_SEEK_FAILED = 5,
        ERROR_UNKNOWN_SEEK_ORIGIN = 7
    };

    enum SeekOrigin_t
    {
        SEEK_FROM_BEGIN = 0,
        SEEK_FROM_CURRENT = 1,
        SEEK_FROM_END = 2
    };

    Qo_File(const Qo_File&) = delete;
    Qo_File& operator=(const Qo_File&) = delete;
    virtual ~Qo_File();

    // Each returns the number of bytes moved, not of values.
    virtual unsigned Read(void* pBuffer, unsigned count) = 0;
    virtual unsigned Read16(Qo_UInt16* pValues, unsigned count) = 0;
    virtual unsigned Read32(Qo_UInt32* pValues, unsigned count) = 0;
    virtual unsigned Write(const void* pBuffer, unsigned count) = 0;
    virtual unsigned Write16(const Qo_UInt16* pValues, unsigned count) = 0;
    virtual unsigned Write32(const Qo_UInt32* pValues, unsigned count) = 0;
    virtual bool Seek(unsigned offset, unsigned origin) = 0;
    virtual bool Rewind();
    virtual unsigned GetFileSize() = 0;
    virtual unsigned GetBytesLeft();
    virtual unsigned GetCurrentPos() = 0;
    // The contents in place, for the file types that have them (built-in
    // data); null otherwise, and callers then read GetFileSize bytes.
    virtual const void* GetDataPtr();

    // Reads one line of 8-bit text into the buffer (size includes the
    // terminating 0) and returns the characters stored plus 1, or 0 for size
    // 0. CR LF, LF CR, LF LF and CR CR end a single line. A result of 1 is an
    // empty line or the end of the data: IsAtEndOfLines tells them apart.
    unsigned ReadLine(char* pBuffer, unsigned size);
    // True when the last ReadLine found no byte left to read, so that its
    // result 1 means "no more lines" rather than an empty line.
    bool IsAtEndOfLines() const { return m_bEndOfLines; }

    // MODE_SWAP or MODE_NATIVE; returns the order now in force (0 on a file
    // that is not open, which stays closed).
    unsigned SetByteOrder(unsigned order);
    // The text byte by byte, then one 0 byte when terminate is set.
    void WriteString(const char* pText, const bool& terminate);
    // The text's UTF-8 bytes, without a terminator.
    void WriteString(const Qo_String& text);

    bool IsOpen() const { return m_uiMode != 0; }
    unsigned GetErrorCode() const { return m_uiErrorCode; }
    // Whether 16- and 32-bit values are byte-swapped as they are read and
    // written (MODE_SWAP).
    bool IsByteSwapping() const { return m_bSwap; }
    // A value in the other byte order. Defined here, since the stream
    // readers swap every value they take from a file in place.
    static Qo_UInt16 Swapped(Qo_UInt16 value) { return static_cast<Qo_UInt16>((value >> 8) | (value << 8)); }
    static Qo_UInt32 Swapped(Qo_UInt32 value)
    {
        return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
    }

protected:
    Qo_File();

    // Stores the read/write bits of the requested mode with SWAP or NATIVE
    // (NATIVE unless SWAP was asked for) and sets the swap flag.
    void SetOpenMode(unsigned mode);
    void SetClosed();

    // Check the mode before an operation and set the error state on failure.
    bool CheckOpen();
    bool CheckReadable();
    bool CheckWritable();

    // Where a seek held to contents of the given size lands: false, with the
    // error state set, for a target outside them or an unknown origin.
    // Relative offsets wrap in 32 bits, so the largest one steps back a byte.
    bool FindSeekTarget(unsigned offset, unsigned origin, unsigned size, unsigned position, unsigned& target);

    // count values of unitSize bytes, saturated so that a huge count can never
    // wrap to a small byte count.
    static unsigned ByteCount(unsigned count, unsigned unitSize);
    static void SwapValues(Qo_UInt16* pValues, unsigned count);
    static void SwapValues(Qo_UInt32* pValues, unsigned count);
    // Swaps the whole values of valueSize bytes (2 or 4) among the bytes a
    // file holds, which may lie at any byte offset.
    static void SwapStoredValues(Qo_UByte* pBytes, unsigned byteCount, unsigned valueSize);

    unsigned m_uiMode;
    bool m_bSwap;
    unsigned m_uiErrorCode;

private:
    bool m_bEndOfLines;
};
