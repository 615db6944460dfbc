#include "Qo_PlatformFile.h"

#include "Qo_Stdio.h"

namespace
{
// Bytes a stream that only writes collects before it hands them to the system.
constexpr size_t WRITE_BUFFER_BYTES = 64 * 1024;

// The largest size the file's operations can give.
const unsigned long long LARGEST_SIZE = 0xFFFFFFFFull;

Qo_PlatformFile::Refusal_t RefusalFor(Qo_FileKind_t kind, unsigned long long size)
{
    switch (kind)
    {
    case QO_FILE_KIND_DIRECTORY:
        return Qo_PlatformFile::REFUSAL_DIRECTORY;
    case QO_FILE_KIND_REGULAR:
        return size > LARGEST_SIZE ? Qo_PlatformFile::REFUSAL_TOO_LARGE : Qo_PlatformFile::REFUSAL_NONE;
    case QO_FILE_KIND_MISSING:
        return Qo_PlatformFile::REFUSAL_NONE;
    default:
        return Qo_PlatformFile::REFUSAL_NOT_REGULAR;
    }
}
// Why an open left the file closed. A device kept for writing is no
// refusal; nor is a folder in the way of a write, which its writer names.
Qo_PlatformFile::Refusal_t OpenRefusalFor(const std::FILE* pStream, Qo_FileKind_t kind, unsigned mode)
{
    if (pStream != nullptr)
        return Qo_PlatformFile::REFUSAL_NONE;
    if ((mode & Qo_File::MODE_READ) == 0 && kind == QO_FILE_KIND_DIRECTORY)
        return Qo_PlatformFile::REFUSAL_NONE;
    return RefusalFor(kind, 0);
}
} // namespace

Qo_PlatformFile::Qo_PlatformFile(const char* pPath, unsigned mode)
    : m_pStream(nullptr), m_Refusal(REFUSAL_NONE), m_LastAccess(ACCESS_NONE)
{
    const char* pOpenMode = OpenModeFor(mode);
    Qo_FileKind_t kind = QO_FILE_KIND_MISSING;
    std::FILE* pStream = pOpenMode != nullptr && pPath != nullptr ? Qo_FileOpen(pPath, pOpenMode, &kind) : nullptr;
    m_Refusal = OpenRefusalFor(pStream, kind, mode);
    TakeStream(pStream, mode);
}

Qo_PlatformFile::Qo_PlatformFile(const char16_t* pPath, unsigned mode)
    : m_pStream(nullptr), m_Refusal(REFUSAL_NONE), m_LastAccess(ACCESS_NONE)
{
    const char* pOpenMode = OpenModeFor(mode);
    std::FILE* pStream = nullptr;
    if (pOpenMode != nullptr && pPath != nullptr)
    {
        char16_t wideMode[4] = {};
        for (unsigned i = 0; pOpenMode[i] != 0; ++i)
            wideMode[i] = static_cast<char16_t>(pOpenMode[i]);
        Qo_FileKind_t kind = QO_FILE_KIND_MISSING;
        pStream = Qo_FileOpenWide(pPath, wideMode, &kind);
        m_Refusal = OpenRefusalFor(pStream, kind, mode);
    }
    TakeStream(pStream, mode);
}

Qo_PlatformFile::Qo_PlatformFile(OpenedStream_t, std::FILE* pStream, unsigned mode)
    : m_pStream(nullptr), m_Refusal(REFUSAL_NONE), m_LastAccess(ACCESS_NONE)
{
    TakeStream(pStream, mode);
}

Qo_PlatformFile::~Qo_PlatformFile()
{
    if (m_pStream != nullptr)
        Qo_FileClose(m_pStream);
    m_pStream = nullptr;
    m_uiMode = 0;
}

const char* Qo_PlatformFile::OpenModeFor(unsigned mode)
{
    switch (mode & (MODE_READ | MODE_WRITE))
    {
    case MODE_READ | MODE_WRITE:
        return "r+b";
    case MODE_WRITE:
        return "wb";
    case MODE_READ:
        return "rb";
    default:
        return nullptr;
    }
}


void Qo_PlatformFile::TakeStream(std::FILE* pStream, unsigned mode)
{
    // Readers size their buffers by the file: only a regular file has a
    // size to go by (a directory would give the largest one there is).
    if (pStream != nullptr && (mode & MODE_READ) != 0)
    {
        unsigned long long size = 0;
        const Qo_FileKind_t kind = Qo_FileKindOf(pStream, size);
        m_Refusal = RefusalFor(kind, size);
        if (m_Refusal != REFUSAL_NONE)
        {
            Qo_FileClose(pStream);
            pStream = nullptr;
        }
    }
    if (pStream != nullptr && (mode & (MODE_READ | MODE_WRITE)) == MODE_WRITE)
    {
        m_pWriteBuffer.reset(new char[WRITE_BUFFER_BYTES]);
        // Without it the stream keeps stdio's buffer.
        if (!Qo_FileSetBuffer(pStream, m_pWriteBuffer.get(), WRITE_BUFFER_BYTES))
            m_pWriteBuffer.reset();
    }
    m_pStream = pStream;
    if (pStream != nullptr)
        SetOpenMode(mode);
    else
        SetClosed();
}

void Qo_PlatformFile::PrepareFor(bool reading)
{
    const LastAccess_t wanted = reading ? ACCESS_READ : ACCESS_WRITE;
    if (m_LastAccess != ACCESS_NONE && m_LastAccess != wanted)
        Qo_FileSeek(m_pStream, 0, SEEK_CUR);
    m_LastAccess = wanted;
}

unsigned Qo_PlatformFile::ReadBytes(void* pBuffer, unsigned count)
{
    PrepareFor(true);
    const unsigned read = static_cast<unsigned>(Qo_FileRead(pBuffer, count, m_pStream));
    if (read < count)
        m_uiErrorCode = ERROR_END_OF_DATA;
    return read;
}

unsigned Qo_PlatformFile::Read(void* pBuffer, unsigned count)
{
    return CheckReadable() ? ReadBytes(pBuffer, count) : 0;
}

template <typename TValue>
unsigned Qo_PlatformFile::ReadValues(TValue* pValues, unsigned count)
{
    if (!CheckReadable())
        return 0;
    const unsigned bytes = ReadBytes(pValues, ByteCount(count, sizeof(TValue)));
    if (m_bSwap)
        SwapValues(pValues, count);
    return bytes;
}

unsigned Qo_PlatformFile::Read16(Qo_UInt16* pValues, unsigned count)
{
    return ReadValues(pValues, count);
}

unsigned Qo_PlatformFile::Read32(Qo_UInt32* pValues, unsigned count)
{
    return ReadValues(pValues, count);
}

unsigned Qo_PlatformFile::Write(const void* pBuffer, unsigned count)
{
    if (!CheckWritable())
        return 0;
    PrepareFor(false);
    const unsigned written = static_cast<unsigned>(Qo_FileWrite(pBuffer, count, m_pStream));
    if (written < count)
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
    return written;
}

// With swap each value goes through a swapped temporary, so the caller's
// array is never changed.
template <typename TValue>
unsigned Qo_PlatformFile::WriteValues(const TValue* pValues, unsigned count)
{
    if (!CheckWritable())
        return 0;
    const unsigned expected = ByteCount(count, sizeof(TValue));
    PrepareFor(false);
    unsigned written = 0;
    if (!m_bSwap)
    {
        written = static_cast<unsigned>(Qo_FileWrite(pValues, expected, m_pStream));
    }
    else
    {
        for (unsigned i = 0; i < expected / sizeof(TValue); ++i)
        {
            const TValue value = Swapped(pValues[i]);
            written += static_cast<unsigned>(Qo_FileWrite(&value, sizeof(TValue), m_pStream));
        }
    }
    if (written < expected)
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
    return written;
}

unsigned Qo_PlatformFile::Write16(const Qo_UInt16* pValues, unsigned count)
{
    return WriteValues(pValues, count);
}

unsigned Qo_PlatformFile::Write32(const Qo_UInt32* pValues, unsigned count)
{
    return WriteValues(pValues, count);
}

bool Qo_PlatformFile::Seek(unsigned offset, unsigned origin)
{
    if (!CheckOpen())
        return false;
    long stdioOffset = 0;
    int stdioOrigin = SEEK_SET;
    if ((m_uiMode & (MODE_READ | MODE_WRITE)) == MODE_READ)
    {
        // A file open for reading alone is held to its contents, as a memory
        // file is; the checked target is then reached from the beginning.
        unsigned target = 0;
        if (!FindSeekTarget(offset, origin, GetFileSize(), GetCurrentPos(), target))
            return false;
        stdioOffset = static_cast<long>(target);
    }
    else
    {
        // Relative offsets are 32-bit two's complement, so the largest offset
        // steps back one byte here as well; stdio refuses an unknown origin.
        switch (origin)
        {
        case SEEK_FROM_BEGIN:
            stdioOffset = static_cast<long>(offset);
            stdioOrigin = SEEK_SET;
            break;
        case SEEK_FROM_CURRENT:
            stdioOffset = static_cast<Qo_Int32>(offset);
            stdioOrigin = SEEK_CUR;
            break;
        case SEEK_FROM_END:
            stdioOffset = static_cast<Qo_Int32>(offset);
            stdioOrigin = SEEK_END;
            break;
        default:
            stdioOffset = static_cast<long>(offset);
            stdioOrigin = static_cast<int>(origin);
            break;
        }
    }
    if (!Qo_FileSeek(m_pStream, stdioOffset, stdioOrigin))
    {
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
        return false;
    }
    m_LastAccess = ACCESS_NONE;
    m_uiErrorCode = ERROR_NONE;
    return true;
}

unsigned Qo_PlatformFile::GetFileSize()
{
    if (!CheckOpen())
        return 0;
    unsigned long long size = 0;
    if ((m_uiMode & (MODE_READ | MODE_WRITE)) == MODE_READ)
    {
        // A file that is only read has the size the file system stores;
        // asking for it does not make the stream allocate its buffer or
        // seek twice.
        if (RefusalFor(Qo_FileKindOf(m_pStream, size), size) != REFUSAL_NONE)
            size = LARGEST_SIZE + 1;
    }
    else
    {
        const long position = Qo_FileTell(m_pStream);
        Qo_FileSeek(m_pStream, 0, SEEK_END);
        const long end = Qo_FileTell(m_pStream);
        Qo_FileSeek(m_pStream, position < 0 ? 0 : position, SEEK_SET);
        m_LastAccess = ACCESS_NONE;
        size = end < 0 ? 0 : static_cast<unsigned long long>(end);
    }
    if (size > LARGEST_SIZE)
    {
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
        return 0;
    }
    return static_cast<unsigned>(size);
}

unsigned Qo_PlatformFile::GetCurrentPos()
{
    if (!CheckOpen())
        return 0;
    const long position = Qo_FileTell(m_pStream);
    return position < 0 ? 0 : static_cast<unsigned>(position);
}

bool Qo_PlatformFile::Flush()
{
    return m_pStream != nullptr && Qo_FileFlush(m_pStream);
}
