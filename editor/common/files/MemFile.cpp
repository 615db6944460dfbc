#include "MemFile.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"

#include <cstring>
#include <memory>

namespace qev
{

namespace
{
constexpr Qo_UInt64 LARGEST_POSITION = 0xFFFFFFFFu;
// What the file-system wrapper gives for a size it does not know or that
// does not fit into 32 bits.
constexpr Qo_UInt32 UNKNOWN_SIZE = 0xFFFFFFFFu;
} // namespace

MemFile::MemFile(const Qo_String& name) : m_Name(name), m_bLoaded(false), m_uiPosition(0)
{
    SetOpenMode(MODE_READ | MODE_WRITE);
}

MemFile::~MemFile() = default;

unsigned MemFile::Read(void* pBuffer, unsigned count)
{
    const unsigned size = GetFileSize();
    const unsigned left = m_uiPosition < size ? size - m_uiPosition : 0;
    const unsigned taken = count < left ? count : left;
    if (taken > 0)
        std::memcpy(pBuffer, m_Content.data() + m_uiPosition, taken);
    m_uiPosition += taken;
    if (m_uiPosition >= size)
        m_uiErrorCode = ERROR_END_OF_DATA;
    return taken;
}

// The byte order is applied to the caller's array, once anything was read.
template <typename TValue>
unsigned MemFile::ReadValues(TValue* pValues, unsigned count)
{
    const unsigned bytes = Read(pValues, ByteCount(count, sizeof(TValue)));
    if (m_bSwap && bytes != 0)
        SwapValues(pValues, count);
    return bytes;
}

unsigned MemFile::Read16(Qo_UInt16* pValues, unsigned count)
{
    return ReadValues(pValues, count);
}

unsigned MemFile::Read32(Qo_UInt32* pValues, unsigned count)
{
    return ReadValues(pValues, count);
}

unsigned MemFile::Write(const void* pBuffer, unsigned count)
{
    if (count == 0)
        return 0;
    const bool bInside = m_uiPosition < GetFileSize();
    const Qo_UInt64 start = bInside ? 0 : m_uiPosition;
    // Checked before anything is discarded: a refused write keeps the content.
    if (start + count > LARGEST_POSITION)
    {
        m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
        return 0;
    }
    if (bInside)
        m_Content.clear();
    const Qo_UInt64 end = start + count;
    const Qo_UByte* pBytes = static_cast<const Qo_UByte*>(pBuffer);
    // Most writes append: the bytes go in at once, with no filling first.
    if (start == m_Content.size())
        m_Content.insert(m_Content.end(), pBytes, pBytes + count);
    else
    {
        if (end > m_Content.size())
            m_Content.resize(end, 0);
        std::memcpy(m_Content.data() + start, pBuffer, count);
    }
    m_uiPosition = static_cast<unsigned>(end);
    if (m_uiPosition == GetFileSize())
        m_uiErrorCode = ERROR_END_OF_DATA;
    return count;
}

// Only the copy in the file is swapped; the caller's values stay as they are.
template <typename TValue>
unsigned MemFile::WriteValues(const TValue* pValues, unsigned count)
{
    const unsigned written = Write(pValues, ByteCount(count, sizeof(TValue)));
    if (m_bSwap && written != 0)
        SwapStoredValues(m_Content.data() + (m_uiPosition - written), written, sizeof(TValue));
    return written;
}

unsigned MemFile::Write16(const Qo_UInt16* pValues, unsigned count)
{
    return WriteValues(pValues, count);
}

unsigned MemFile::Write32(const Qo_UInt32* pValues, unsigned count)
{
    return WriteValues(pValues, count);
}

bool MemFile::Seek(unsigned offset, unsigned origin)
{
    switch (origin)
    {
    case SEEK_FROM_BEGIN:
        m_uiPosition = offset;
        break;
    case SEEK_FROM_CURRENT:
    {
        // Backwards is a negative offset; the place must stay a 32-bit position.
        const Qo_Int64 target = static_cast<Qo_Int64>(m_uiPosition) + static_cast<Qo_Int32>(offset);
        if (target < 0 || target > static_cast<Qo_Int64>(LARGEST_POSITION))
        {
            m_uiErrorCode = ERROR_WRITE_OR_SEEK_FAILED;
            return false;
        }
        m_uiPosition = static_cast<unsigned>(target);
        break;
    }
    case SEEK_FROM_END:
        m_uiPosition = GetFileSize();
        break;
    default:
        break;
    }
    m_uiErrorCode = ERROR_NONE;
    return true;
}

unsigned MemFile::GetFileSize()
{
    return static_cast<unsigned>(m_Content.size());
}

unsigned MemFile::GetCurrentPos()
{
    return m_uiPosition;
}

const void* MemFile::GetDataPtr()
{
    return m_Content.data();
}

void MemFile::SetName(const Qo_String& name)
{
    m_Name = name;
}

Qo_String MemFile::GetName() const
{
    return m_Name;
}

bool MemFile::IsLoaded() const
{
    return m_bLoaded;
}

bool MemFile::ReadFromDisk(const Qo_String& path)
{
    m_Name = path;
    m_bLoaded = false;
    CGUIFileSysWrapWin* pFileSystem = CGUIFileSysWrapWin::GetInstance();
    // A folder opens as a stream here but holds no bytes, as on systems where
    // it cannot be opened at all.
    if (pFileSystem->IsDirectory(path))
        return false;
    const std::unique_ptr<Qo_File> pFile(pFileSystem->OpenPlatformFile(path, MODE_READ));
    if (pFile == nullptr || !pFile->IsOpen())
        return false;
    const Qo_UInt32 uiSize = pFileSystem->GetFileSize(path);
    if (uiSize == UNKNOWN_SIZE || uiSize > MaxDiskFileSize)
    {
        const Qo_String none;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "),
            Qo_String("MemFile::ReadFromDisk: File ") + path + " is too large (more than " +
                Qo_String(static_cast<unsigned>(MaxDiskFileSize)) + " bytes).\n",
            none, none);
        return false;
    }
    std::vector<Qo_UByte> bytes(uiSize);
    // A file that shrank meanwhile gives the bytes that were really there.
    const unsigned uiRead = uiSize == 0 ? 0 : pFile->Read(bytes.data(), uiSize);
    bytes.resize(uiRead);
    m_Content.swap(bytes);
    m_uiPosition = 0;
    m_uiErrorCode = ERROR_NONE;
    m_bLoaded = true;
    return true;
}

} // namespace qev
