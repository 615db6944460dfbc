/*
 * The part of the file type that needs no knowledge of the storage: line reading, text output,
 * mode checks, seek arithmetic and byte swapping, all built on the virtual Read, Write, Seek and
 * position calls of a derived class. A derived class calls SetOpenMode or SetClosed first.
 * m_uiMode then serves as the open state, with 0 for closed, and the Check methods test it and
 * leave the reason for a refusal in m_uiErrorCode.
 */
#include "Qo_File.h"

#include "Qo_String.h"

#include <memory>

Qo_File::Qo_File() : m_uiMode(0), m_bSwap(false), m_uiErrorCode(ERROR_NONE), m_bEndOfLines(false) {}

Qo_File::~Qo_File() = default;

bool Qo_File::Rewind()
{
    return Seek(0, SEEK_FROM_BEGIN);
}

unsigned Qo_File::GetBytesLeft()
{
    const unsigned size = GetFileSize();
    const unsigned position = GetCurrentPos();
    // A position beyond the size gives 0 instead of wrapping to a huge count.
    return size > position ? size - position : 0;
}

const void* Qo_File::GetDataPtr()
{
    CheckOpen();
    return nullptr;
}

unsigned Qo_File::ReadLine(char* pBuffer, unsigned size)
{
    m_bEndOfLines = false;
    if (size == 0)
        return 0;

    unsigned stored = 0;
    bool anyByteRead = false;
    // One place stays free for the terminating 0. With size 1 nothing is read, so the result 1
    // does not count as the end of the lines.
    while (stored < size - 1)
    {
        char byte = 0;
        if (Read(&byte, 1) == 0)
            break;
        anyByteRead = true;
        // A 0 byte ends the line too; it is consumed but not stored.
        if (byte == 0)
            break;
        if (byte == '\n' || byte == '\r')
        {
            // A second CR or LF belongs to the same line end; any other byte
            // starts the next line and is given back.
            char following = 0;
            if (Read(&following, 1) != 0 && following != '\n' && following != '\r')
                Seek(GetCurrentPos() - 1, SEEK_FROM_BEGIN);
            break;
        }
        pBuffer[stored++] = byte;
        // A memory file reports the end as soon as its last byte was read.
        // Only the end stops the line: an older error (a refused write or
        // seek) must not cut every line after one character.
        if (m_uiErrorCode == ERROR_END_OF_DATA)
            break;
    }
    pBuffer[stored] = 0;
    m_bEndOfLines = !anyByteRead && size > 1;
    return stored + 1;
}

unsigned Qo_File::SetByteOrder(unsigned order)
{
    if (!CheckOpen())
        return 0;
    // Both order bits are cleared first, so exactly one is set afterwards: mode 9 (read, native)
    // becomes 5 with MODE_SWAP. If the order has both bits, MODE_SWAP wins.
    m_uiMode &= ~static_cast<unsigned>(MODE_SWAP | MODE_NATIVE);
    if ((order & MODE_SWAP) != 0)
    {
        m_uiMode |= MODE_SWAP;
        m_bSwap = true;
        return MODE_SWAP;
    }
    // The flag follows the mode, so a file never says native and swaps.
    m_uiMode |= MODE_NATIVE;
    m_bSwap = false;
    return MODE_NATIVE;
}

void Qo_File::WriteString(const char* pText, const bool& terminate)
{
    if (pText != nullptr)
    {
        for (const char* p = pText; *p != 0; ++p)
            Write(p, 1);
    }
    if (terminate)
    {
        const char zero = 0;
        Write(&zero, 1);
    }
}

void Qo_File::WriteString(const Qo_String& text)
{
    // The call without a buffer only yields the byte count. The buffer has one byte more than
    // that, which is not written to the file.
    const unsigned uiCount = text.ToUTF8(nullptr);
    const std::unique_ptr<char[]> pBytes(new char[uiCount + 1]);
    text.ToUTF8(pBytes.get());
    Write(pBytes.get(), uiCount);
}

void Qo_File::SetOpenMode(unsigned mode)
{
    m_bSwap = (mode & MODE_SWAP) != 0;
    // One order bit is set in either case, so the mode is never 0 and the file counts as open.
    m_uiMode = (mode & (MODE_READ | MODE_WRITE)) | (m_bSwap ? MODE_SWAP : MODE_NATIVE);
    m_uiErrorCode = ERROR_NONE;
}

void Qo_File::SetClosed()
{
    m_uiMode = 0;
    m_bSwap = false;
    m_uiErrorCode = ERROR_NOT_OPEN;
}

bool Qo_File::CheckOpen()
{
    if (m_uiMode != 0)
        return true;
    m_uiErrorCode = ERROR_NOT_OPEN;
    return false;
}

bool Qo_File::CheckReadable()
{
    if (!CheckOpen())
        return false;
    if ((m_uiMode & MODE_READ) != 0)
        return true;
    m_uiErrorCode = ERROR_NOT_OPEN_FOR_READING;
    return false;
}

bool Qo_File::CheckWritable()
{
    if (!CheckOpen())
        return false;
    if ((m_uiMode & MODE_WRITE) != 0)
        return true;
    m_uiErrorCode = ERROR_NOT_OPEN_FOR_WRITING;
    return false;
}

bool Qo_File::FindSeekTarget(unsigned offset, unsigned origin, unsigned size, unsigned position, unsigned& target)
{
    bool allowed = false;
    switch (origin)
    {
    case SEEK_FROM_BEGIN:
        target = offset;
        allowed = offset <= size;
        break;
    case SEEK_FROM_CURRENT:
        // The sum may wrap: position 10 plus 0xFFFFFFFF gives 9.
        target = position + offset;
        allowed = target <= size;
        break;
    case SEEK_FROM_END:
        target = size;
        allowed = offset == 0;
        break;
    default:
        m_uiErrorCode = ERROR_UNKNOWN_SEEK_ORIGIN;
        return false;
    }
    if (!allowed)
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
    return allowed;
}

unsigned Qo_File::ByteCount(unsigned count, unsigned unitSize)
{
    // For 4-byte units the largest count is 0x3FFFFFFF, so a count of 0x80000000 gives 0xFFFFFFFC
    // bytes rather than 0.
    const unsigned largest = 0xFFFFFFFFu / unitSize;
    return (count > largest ? largest : count) * unitSize;
}

void Qo_File::SwapValues(Qo_UInt16* pValues, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        pValues[i] = Swapped(pValues[i]);
}

void Qo_File::SwapValues(Qo_UInt32* pValues, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        pValues[i] = Swapped(pValues[i]);
}

void Qo_File::SwapStoredValues(Qo_UByte* pBytes, unsigned byteCount, unsigned valueSize)
{
    // An incomplete value at the end stays as it is: of 7 bytes with valueSize 4 only the first 4
    // are reversed.
    for (unsigned offset = 0; offset + valueSize <= byteCount; offset += valueSize)
    {
        for (unsigned low = offset, high = offset + valueSize - 1; low < high; ++low, --high)
        {
            const Qo_UByte byte = pBytes[low];
            pBytes[low] = pBytes[high];
            pBytes[high] = byte;
        }
    }
}
