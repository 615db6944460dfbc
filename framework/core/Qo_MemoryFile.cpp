/*
 * Serves reads and writes from a caller's memory block through one position that every transfer
 * moves. The bytes move in Read and Write; the 16 and 32 bit variants pass through these two and
 * reverse the byte order of the copy when m_bSwap is set. A transfer that ends exactly at the size
 * succeeds and still sets ERROR_END_OF_DATA, which a successful Seek clears.
 */
#include "Qo_MemoryFile.h"

#include "Qo_Memory.h"

Qo_MemoryFile::Qo_MemoryFile(void* pBuffer, unsigned size, unsigned mode)
    : m_uiSize(size), m_pBuffer(static_cast<Qo_UByte*>(pBuffer)), m_uiPosition(0)
{
    if ((mode & (MODE_READ | MODE_WRITE)) != 0 && size != 0 && pBuffer != nullptr)
        SetOpenMode(mode);
    else
        SetClosed();
}

Qo_MemoryFile::~Qo_MemoryFile()
{
    m_uiMode = 0;
}

unsigned Qo_MemoryFile::Read(void* pBuffer, unsigned count)
{
    if (!CheckReadable())
        return 0;
    if (m_uiPosition >= m_uiSize)
    {
        m_uiErrorCode = ERROR_END_OF_DATA;
        return 0;
    }
    // The position is below the size here, so the subtraction can't wrap. With size 10 and
    // position 6, a request for 8 bytes copies 4, moves the position to 10 and sets the
    // end-of-data error.
    const unsigned left = m_uiSize - m_uiPosition;
    const unsigned taken = count < left ? count : left;
    Qo_MemCopy(pBuffer, m_pBuffer + m_uiPosition, taken);
    m_uiPosition += taken;
    if (m_uiPosition == m_uiSize)
        m_uiErrorCode = ERROR_END_OF_DATA;
    return taken;
}

// The byte order is applied to the caller's array, once anything was read.
template <typename TValue>
unsigned Qo_MemoryFile::ReadValues(TValue* pValues, unsigned count)
{
    if (!CheckReadable())
        return 0;
    if (m_uiPosition >= m_uiSize)
    {
        m_uiErrorCode = ERROR_END_OF_DATA;
        return 0;
    }
    const unsigned bytes = Read(pValues, ByteCount(count, sizeof(TValue)));
    if (m_bSwap && bytes != 0)
        SwapValues(pValues, count);
    return bytes;
}

unsigned Qo_MemoryFile::Read16(Qo_UInt16* pValues, unsigned count)
{
    return ReadValues(pValues, count);
}

unsigned Qo_MemoryFile::Read32(Qo_UInt32* pValues, unsigned count)
{
    return ReadValues(pValues, count);
}

unsigned Qo_MemoryFile::Write(const void* pBuffer, unsigned count)
{
    if (!CheckWritable())
        return 0;
    if (m_uiPosition >= m_uiSize)
    {
        m_uiErrorCode = ERROR_END_OF_DATA;
        return 0;
    }
    // Comparing with the bytes left avoids position + count, which could wrap for a large count.
    // With size 10 and position 6, 5 bytes are refused and the position stays at 6.
    if (count > m_uiSize - m_uiPosition)
    {
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
        return 0;
    }
    Qo_MemCopy(m_pBuffer + m_uiPosition, pBuffer, count);
    m_uiPosition += count;
    if (m_uiPosition == m_uiSize)
        m_uiErrorCode = ERROR_END_OF_DATA;
    return count;
}

// Only the copy in the file is swapped; the caller's values stay as they are.
template <typename TValue>
unsigned Qo_MemoryFile::WriteValues(const TValue* pValues, unsigned count)
{
    // Write moves the position, so the start is kept to find the stored copy again for swapping.
    const unsigned start = m_uiPosition;
    const unsigned written = Write(pValues, ByteCount(count, sizeof(TValue)));
    if (m_bSwap && written != 0)
        SwapStoredValues(m_pBuffer + start, written, sizeof(TValue));
    return written;
}

unsigned Qo_MemoryFile::Write16(const Qo_UInt16* pValues, unsigned count)
{
    return WriteValues(pValues, count);
}

unsigned Qo_MemoryFile::Write32(const Qo_UInt32* pValues, unsigned count)
{
    return WriteValues(pValues, count);
}

bool Qo_MemoryFile::Seek(unsigned offset, unsigned origin)
{
    unsigned target = 0;
    // The target is computed apart from the position, so a failed seek leaves the position
    // unchanged.
    if (!CheckOpen() || !FindSeekTarget(offset, origin, m_uiSize, m_uiPosition, target))
        return false;
    m_uiPosition = target;
    m_uiErrorCode = ERROR_NONE;
    return true;
}

unsigned Qo_MemoryFile::GetFileSize()
{
    return CheckOpen() ? m_uiSize : 0;
}

unsigned Qo_MemoryFile::GetCurrentPos()
{
    return CheckOpen() ? m_uiPosition : 0;
}
