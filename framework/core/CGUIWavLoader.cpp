/*
 * Loads a RIFF/WAVE file into a WavSound_t. Load opens the file and checks its header, then
 * ChunkReader walks the chunks to the end of the file and picks out the format and the samples.
 * The samples either point into the memory of the file or sit in a buffer from Qo_Malloc;
 * bOwnsData records which, and Free goes by it. When loading fails after the file was opened, Load
 * calls Free, so no sample data is left in the sound.
 */
#include "CGUIWavLoader.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

#include <cstring>

namespace
{
Qo_UInt16 WavLittle16(const Qo_UByte* p)
{
    // Built from single bytes, so neither host byte order nor alignment matters: 0x44, 0xAC gives
    // 0xAC44, which is 44100.
    return static_cast<Qo_UInt16>(p[0] | (p[1] << 8));
}

Qo_UInt32 WavLittle32(const Qo_UByte* p)
{
    // Each byte is widened before its shift; as a signed int, a top byte of 0x80 or more would not
    // fit after shifting by 24.
    return static_cast<Qo_UInt32>(p[0]) | (static_cast<Qo_UInt32>(p[1]) << 8) | (static_cast<Qo_UInt32>(p[2]) << 16) |
           (static_cast<Qo_UInt32>(p[3]) << 24);
}

// Reads the chunks of an open file that stands behind its RIFF/WAVE header.
class ChunkReader
{
public:
    ChunkReader(Qo_File& file, const Qo_String& fileName) : m_File(file), m_FileName(fileName) {}

    bool Read(WavSound_t& sound)
    {
        bool bFormat = false;
        bool bData = false;
        Qo_UByte header[8];
        // Fewer than 8 bytes cannot hold a chunk header, so a short tail ends the walk without an
        // error.
        while (m_File.Read(header, 8) == 8)
        {
            const Qo_UInt32 size = WavLittle32(header + 4);
            const unsigned left = m_File.GetBytesLeft();
            // Checked before any chunk is handled, so a corrupt size can neither cause a huge
            // allocation nor let in-place samples reach past the end of the file.
            if (size > left)
            {
                LogError(Qo_String("CGUIWavLoader::Load: Chunk '") + ChunkName(header) + "' of " + Qo_String(size) +
                         " bytes is larger than the " + Qo_String(left) + " bytes left in '" + m_FileName + "'.\n");
                return false;
            }
            if (std::memcmp(header, "fmt ", 4) == 0)
            {
                if (!ReadFormat(size, sound.format))
                    return false;
                bFormat = true;
            }
            else if (std::memcmp(header, "data", 4) == 0)
            {
                if (!ReadData(size, sound))
                    return false;
                bData = true;
            }
            else if (!m_File.Seek(size, Qo_File::SEEK_FROM_CURRENT))
            {
                return false;
            }
            // RIFF keeps chunks at even offsets; a pad byte that the file's
            // end cuts off is not missed.
            if ((size & 1) != 0 && m_File.GetBytesLeft() > 0)
                m_File.Seek(1, Qo_File::SEEK_FROM_CURRENT);
        }
        // The two chunks may come in either order, but both must have been seen.
        return bFormat && bData;
    }

private:
    static Qo_String ChunkName(const Qo_UByte* pID)
    {
        // The fifth byte stays zero and ends the text.
        char name[5] = {};
        for (int i = 0; i < 4; ++i)
            name[i] = (pID[i] >= 0x20 && pID[i] < 0x7F) ? static_cast<char>(pID[i]) : '?';
        return Qo_String(name);
    }

    bool ReadFormat(Qo_UInt32 size, Qo_WaveFormat_t& format)
    {
        Qo_UByte bytes[16];
        if (size < 16)
        {
            LogError(Qo_String("CGUIWavLoader::Load: Format chunk of ") + Qo_String(size) + " bytes in '" + m_FileName +
                     "' is shorter than 16 bytes.\n");
            return false;
        }
        if (m_File.Read(bytes, 16) != 16)
            return false;
        format.formatTag = WavLittle16(bytes);
        format.channels = WavLittle16(bytes + 2);
        format.samplesPerSec = WavLittle32(bytes + 4);
        format.avgBytesPerSec = WavLittle32(bytes + 8);
        format.blockAlign = WavLittle16(bytes + 12);
        format.bitsPerSample = WavLittle16(bytes + 14);
        // Longer format chunks are accepted and their extra bytes skipped: a size of 18 seeks 2
        // further, to the end of the chunk.
        return size == 16 || m_File.Seek(size - 16, Qo_File::SEEK_FROM_CURRENT);
    }

    bool ReadData(Qo_UInt32 size, WavSound_t& sound)
    {
        // The last "data" chunk wins; an earlier one is let go.
        CGUIWavLoader::Free(sound);
        // Taken before the seek below, while the file still stands at the first sample byte.
        const unsigned position = m_File.GetCurrentPos();
        if (const void* pInPlace = m_File.GetDataPtr())
        {
            sound.pData = static_cast<const Qo_UByte*>(pInPlace) + position;
            sound.length = size;
            sound.bOwnsData = false;
            return m_File.Seek(size, Qo_File::SEEK_FROM_CURRENT);
        }
        Qo_UByte* pBuffer = size > 0 ? static_cast<Qo_UByte*>(Qo_Malloc(size)) : nullptr;
        if (size > 0 && pBuffer == nullptr)
        {
            LogError(Qo_String("CGUIWavLoader::Load: Could not allocate ") + Qo_String(size) + " bytes for '" +
                     m_FileName + "'.\n");
            return false;
        }
        // Stored before reading, so that after a short read the Free call in Load finds the buffer
        // and releases it.
        sound.pData = pBuffer;
        sound.length = size;
        sound.bOwnsData = pBuffer != nullptr;
        // An empty chunk counts as read, with null data and length 0.
        return size == 0 || m_File.Read(pBuffer, size) == size;
    }

    Qo_File& m_File;
    const Qo_String& m_FileName;
};
} // namespace

bool CGUIWavLoader::Load(const Qo_String& fileName, WavSound_t& sound)
{
    // Overwrites the sound without releasing it, so a caller that reuses one must call Free first.
    sound = WavSound_t();
    CGUIResourceFileHandler* pFileHandler = CGUIComponentRegistry::GetInstance()->GetResourceFileHandler();
    Qo_File* pFile = pFileHandler->Open(fileName, 2);
    if (pFile == nullptr)
        return false;

    Qo_UByte header[12];
    // The size in bytes 4 to 7 is not looked at; chunks are bounded by the bytes really left in
    // the file.
    bool bRead = pFile->Read(header, 12) == 12 && std::memcmp(header, "RIFF", 4) == 0 &&
                 std::memcmp(header + 8, "WAVE", 4) == 0;
    if (bRead)
        bRead = ChunkReader(*pFile, fileName).Read(sound);
    pFileHandler->Close(pFile);
    if (!bRead)
        Free(sound);
    return bRead;
}

void CGUIWavLoader::Free(WavSound_t& sound)
{
    // Clearing the flag below makes a second call harmless. The format is left as it was.
    if (sound.bOwnsData)
        Qo_Free(const_cast<Qo_UByte*>(sound.pData));
    sound.pData = nullptr;
    sound.length = 0;
    sound.bOwnsData = false;
}
