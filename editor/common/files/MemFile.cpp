#include "MemFile.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "MD5Digest.h"
#include "Qo_FileSystem.h"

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
    // A state noted for another path says nothing of this one.
    if (name != m_Name)
        m_DiskState = DiskState_t();
    m_Name = name;
}

MemFile::DiskState_t MemFile::CurrentDiskState() const
{
    DiskState_t state;
    state.bNoted = true;
    const std::unique_ptr<char[]> pPath(
        CGUIFileSysWrapWin::GetInstance()->MakePlatformPath(m_Name).ToUTF8Copy());
    Qo_FindData_t entry;
    // Only a file holds bytes a write could lose: a folder or a pipe in its
    // place fails the write on its own.
    if (pPath && Qo_FindEntry(pPath.get(), entry) &&
        (entry.attributes & (static_cast<Qo_UInt32>(QO_FILE_ATTRIBUTE_DIRECTORY) | QO_FILE_ATTRIBUTE_SYSTEM)) == 0)
    {
        state.bExists = true;
        state.size = entry.size;
        state.time = entry.lastWriteTime;
    }
    return state;
}

void MemFile::NoteDiskState()
{
    m_DiskState = CurrentDiskState();
    if (m_DiskState.bExists)
    {
        MD5Digest digest;
        m_DiskState.digest = digest.DigestMemory(m_Content.data(), static_cast<Qo_UInt32>(m_Content.size()));
    }
}

bool MemFile::HasDiskChanged() const
{
    if (!m_DiskState.bNoted)
        return false;
    const DiskState_t now = CurrentDiskState();
    // A file that is gone holds nothing a write could lose.
    if (!now.bExists)
        return false;
    if (!m_DiskState.bExists || now.size != m_DiskState.size)
        return true;
    if (now.time == m_DiskState.time)
        return false;
    // A new time alone (a copy, a tool that touches files) changes nothing.
    const std::unique_ptr<char[]> pPath(CGUIFileSysWrapWin::GetInstance()->MakePlatformPath(m_Name).ToUTF8Copy());
    MD5Digest digest;
    return !pPath || m_DiskState.digest != digest.DigestFile(pPath.get());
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
    // Its state before the read: a change while it reads is one after it
    // too. The digest is that of the bytes read.
    const DiskState_t before = CurrentDiskState();
    m_DiskState = before;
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
    NoteDiskState();
    // The state from before the read, with the digest of what was read.
    const std::string digest = m_DiskState.digest;
    m_DiskState = before;
    m_DiskState.digest = digest;
    return true;
}

} // namespace qev
