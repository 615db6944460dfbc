#pragma once

#include "Qo_File.h"

// A file over a caller's buffer of fixed size. The buffer stays the caller's:
// it is never freed here. A write that would pass the end writes nothing; a
// read that would pass it is shortened to the bytes left.
class Qo_MemoryFile : public Qo_File
{
public:
    // Open only with MODE_READ or MODE_WRITE, a size above 0 and a buffer.
    Qo_MemoryFile(void* pBuffer, unsigned size, unsigned mode);
    ~Qo_MemoryFile() override;

    unsigned Read(void* pBuffer, unsigned count) override;
    unsigned Read16(Qo_UInt16* pValues, unsigned count) override;
    unsigned Read32(Qo_UInt32* pValues, unsigned count) override;
    unsigned Write(const void* pBuffer, unsigned count) override;
    unsigned Write16(const Qo_UInt16* pValues, unsigned count) override;
    unsigned Write32(const Qo_UInt32* pValues, unsigned count) override;
    bool Seek(unsigned offset, unsigned origin) override;
    unsigned GetFileSize() override;
    unsigned GetCurrentPos() override;

    // For the stream readers, which take bytes in place: the bytes from the
    // position on and how many they are (null and 0 when the file is not open
    // for reading or at its end). SkipInPlace then moves the position over
    // fewer bytes than were offered; the last byte is left to Read, which
    // marks the end of the data as a read that reaches it does. Neither
    // touches the error state, as a read short of the end does not.
    const Qo_UByte* PeekInPlace(unsigned& available) const
    {
        if ((m_uiMode & MODE_READ) == 0 || m_uiPosition >= m_uiSize)
        {
            available = 0;
            return nullptr;
        }
        available = m_uiSize - m_uiPosition;
        return m_pBuffer + m_uiPosition;
    }
    void SkipInPlace(unsigned count)
    {
        if (m_uiPosition < m_uiSize && count < m_uiSize - m_uiPosition)
            m_uiPosition += count;
    }

protected:
    const Qo_UByte* GetBuffer() const { return m_pBuffer; }

private:
    template <typename TValue>
    unsigned ReadValues(TValue* pValues, unsigned count);
    template <typename TValue>
    unsigned WriteValues(const TValue* pValues, unsigned count);

    unsigned m_uiSize;
    Qo_UByte* m_pBuffer;
    unsigned m_uiPosition;
};
