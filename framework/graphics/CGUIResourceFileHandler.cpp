/*
 * Opens named files from the disk below the resource path or from packed resources, and remembers
 * each successful open until it is closed. Packs arrive as a path, a memory block or a ready list
 * of entries; every way ends in AddResources, which merges the entries into one table sorted by
 * name. Open asks disk and table in the configured order and adds a handle, and Close takes one
 * handle away and frees the file with its last one. Handles name packed entries by their table
 * position, so AddResources must rewrite them whenever the table changes. Nothing here locks the
 * shared table and handle list.
 */
#include "CGUIResourceFileHandler.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_Memory.h"
#include "Qo_MemoryFile.h"
#include "Qo_ROMFile.h"

#include <algorithm>
#include <new>
#include <numeric>

namespace
{
// Packed names use '/'; callers may write '\'.
Qo_String WithForwardSlashes(const Qo_String& name)
{
    // Names read from a pack's table and names searched for both pass through here, so that they
    // compare equal: 'img\a.png' becomes 'img/a.png' on either side.
    Qo_String result;
    for (unsigned i = 0; i < name.GetLength(); ++i)
    {
        const char16_t unit = name.GetBuffer()[i];
        result += unit == u'\\' ? u'/' : unit;
    }
    return result;
}
} // namespace

// A further call leaves the registered handler as it is, together with its table and open files.
void CGUIResourceFileHandler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasResourceFileHandler())
    {
        return;
    }
    pRegistry->SetResourceFileHandler(new (std::nothrow) CGUIResourceFileHandler());
}

CGUIResourceFileHandler::~CGUIResourceFileHandler()
{
    ReleaseAll();
}

// OpenFromDisk and SetResourceFile put a name directly behind this path, so the separator has to
// be part of it. Packs added earlier keep the path they were opened with.
void CGUIResourceFileHandler::SetResourcePath(const Qo_String& path)
{
    const CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    // The platform form has no trailing separator, except the root itself,
    // which must not get a second one.
    m_ResourcePath = pFileSys->AddTrailingSeparator(pFileSys->MakePlatformPath(path));
}

// Mode 1 asks for a copy in memory, mode 2 does so only if the buffering flag for that kind of
// source is set, and other values ask for none.
Qo_File* CGUIResourceFileHandler::Open(const Qo_String& name, int mode)
{
    if (name.IsEmpty())
    {
        LogError("CGUIResourceFileHandler::Open: Could not open file. Uninitialized path.\n");
        return nullptr;
    }
    OpenResult_t result;
    // The second source is asked only if the first one fails. With the packed resources first,
    // their 'Could not find file' line is therefore logged even when the disk then delivers the
    // file.
    const bool bFound = m_iSearchOrder == SEARCH_PACKED_FIRST
                            ? OpenFromPackedResources(name, mode, result) || OpenFromDisk(name, mode, result)
                            : OpenFromDisk(name, mode, result) || OpenFromPackedResources(name, mode, result);
    // A packed entry whose resource file was closed after a failed read is
    // found but has no file.
    if (!bFound || result.pFile == nullptr)
    {
        return nullptr;
    }
    // New handles go to the front, where Close starts its search. Opens of one shared entry are
    // thus closed newest first, and the oldest, which holds the buffer, is the last to go.
    m_OpenHandles.AddAtBegin(
        FileHandleEntry_t{result.pFile, result.pBuffer, result.iEntryIndex, result.ubResourceFileIndex});
    return result.pFile;
}

bool CGUIResourceFileHandler::OpenFromDisk(const Qo_String& name, int mode, OpenResult_t& result)
{
    const Qo_String path = m_ResourcePath + name;
    // The file is opened for reading whatever the mode is; the mode only decides on the buffering
    // below. The name keeps its own slashes here, unlike in the packed search.
    Qo_File* pDiskFile = CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(path, Qo_File::MODE_READ);
    if (pDiskFile == nullptr || !pDiskFile->IsOpen() || pDiskFile->GetErrorCode() != 0)
    {
        // Deleting null does nothing, so this branch serves a missing object as well as one that
        // failed to open.
        delete pDiskFile;
        return false;
    }

    result.pFile = pDiskFile;
    const bool bBuffer = mode == 1 || (mode == 2 && m_bBufferDiskFiles);
    if (bBuffer)
    {
        const unsigned uiSize = pDiskFile->GetFileSize();
        void* pBuffer = Qo_Malloc(uiSize);
        // Without the memory the disk file is served as it is.
        if (pBuffer != nullptr)
        {
            Qo_AdviseLargePages(pBuffer, uiSize);
            const unsigned uiRead = pDiskFile->Read(pBuffer, uiSize);
            // The error code is fetched now because the log line below needs it after the disk
            // file is gone.
            const unsigned uiDiskError = pDiskFile->GetErrorCode();
            delete pDiskFile;
            result.pBuffer = pBuffer;
            result.pFile = new Qo_MemoryFile(pBuffer, uiSize, Qo_File::MODE_READ);
            // A short read would hand out a file with missing bytes.
            if (uiRead != uiSize)
            {
                LogError(Qo_String("CGUIResourceFileHandler::Open: Could not create Memoryfile '") + path +
                         "' from disk. Reason: " + Qo_String(uiDiskError) + ".\n");
                delete result.pFile;
                Qo_Free(result.pBuffer);
                // Open hands the same record on to the packed resources when the disk comes first,
                // so the freed pointers must not stay in it.
                result = OpenResult_t();
                return false;
            }
        }
    }

    if (result.pFile->GetErrorCode() != 0)
    {
        LogError(Qo_String("CGUIResourceFileHandler::Open: Could not create Memoryfile '") + path +
                 "' from disk. Reason: " + Qo_String(result.pFile->GetErrorCode()) + ".\n");
        delete result.pFile;
        Qo_Free(result.pBuffer);
        result = OpenResult_t();
        return false;
    }
    return true;
}

#ifdef VELTRA_PLAYER_BUILD
namespace
{
// Header sizes: version 2 adds the alignment and three reserved words.
constexpr Qo_UInt32 HEADER_SIZE_V1 = 16;
constexpr Qo_UInt32 HEADER_SIZE_V2 = 32;
// The newest pack version this handler reads.
constexpr Qo_UInt32 HANDLER_VERSION = 2;
// A name is read into a buffer of this size, its end included.
constexpr unsigned NAME_BUFFER_SIZE = 255;
// The least a table entry takes: the end of an empty name, size and offset.
constexpr Qo_UInt64 MIN_ENTRY_BYTES = 9;

// The four words of version 1 take 16 bytes; version 2 adds four more, which makes 32. The name
// table follows directly.
Qo_UInt32 TableStart(const CGUIResourceFileHandler::ResourceFileHeader_t& header)
{
    return header.uiVersion > 1 ? HEADER_SIZE_V2 : HEADER_SIZE_V1;
}

// Counted by the bytes moved: a memory file reports its end already when
// its last byte was read.
bool ReadWord(Qo_File& file, Qo_UInt32& uiValue)
{
    return file.Read32(&uiValue, 1) == sizeof(uiValue);
}

Qo_String Decimal(Qo_UInt64 value)
{
    return Qo_String(static_cast<unsigned>(value));
}
} // namespace

// An unreadable or too new header ends in an exception, not in a false result as with a bad table.
// It passes through SetResourceFile and SetResourceData to their caller, so whoever adds a pack
// has to expect both.
CGUIResourceFileHandler::ResourceFileHeader_t CGUIResourceFileHandler::ReadResourceHeader(Qo_File* pFile)
{
    ResourceFileHeader_t header;
    if (pFile == nullptr)
        return header;
    // The order is set on this file object only. SetResourceFile goes on reading the table through
    // the same object, while RegisterResourceData creates another one and has to set it again.
    pFile->SetByteOrder(Qo_File::MODE_SWAP);
    const bool bVersionRead = ReadWord(*pFile, header.uiVersion);
    // This is tested before any other word is read, since a newer version may arrange the rest
    // differently.
    if (header.uiVersion > HANDLER_VERSION)
    {
        LogError(Qo_String("CGUIResourceFileHandler::ReadResourceHeader: HandlerVersion (") +
                 Decimal(HANDLER_VERSION) + ") < ResourceFileVersion (" + Decimal(header.uiVersion) + ").\n");
        throw CGUIException();
    }
    bool bComplete = bVersionRead && ReadWord(*pFile, header.uiDataOffset) &&
                     ReadWord(*pFile, header.uiEntryCount) && ReadWord(*pFile, header.uiTotalSize);
    // Version 1 stores no alignment and its tables are read with 4; the word in a version 2 header
    // replaces this value.
    header.uiAlignment = 4;
    if (header.uiVersion >= 2)
        bComplete = bComplete && ReadWord(*pFile, header.uiAlignment);
    if (!bComplete)
    {
        LogError("CGUIResourceFileHandler::ReadResourceHeader: Resource file read error.\n");
        throw CGUIException();
    }
    pFile->Rewind();
    return header;
}

bool CGUIResourceFileHandler::CheckResourceHeader(const ResourceFileHeader_t& header, Qo_UInt64 realSize,
                                                  const char* pOperation)
{
    const Qo_String operation = Qo_String("CGUIResourceFileHandler::") + pOperation + ": ";
    // The checks build on each other: the data offset must not pass the total size, nor the total
    // size the bytes that exist. Once both hold, a table that ends before the data offset also
    // lies within the source.
    if (header.uiDataOffset > header.uiTotalSize)
    {
        LogError(operation + "The data offset " + Decimal(header.uiDataOffset) + " lies beyond the total size " +
                 Decimal(header.uiTotalSize) + ".\n");
        return false;
    }
    if (header.uiTotalSize > realSize)
    {
        LogError(operation + "The total size " + Decimal(header.uiTotalSize) + " exceeds the " + Decimal(realSize) +
                 " bytes of the resource file.\n");
        return false;
    }
    const Qo_UInt32 uiTableStart = TableStart(header);
    // The room is 0 when the offset lies inside the header, as the unsigned subtraction would wrap
    // to a huge number. With version 2 and a data offset of 100 the room is 68 bytes: 7 entries
    // need at least 63 and pass, 8 need 72 and are refused.
    const Qo_UInt64 tableRoom = header.uiDataOffset >= uiTableStart ? header.uiDataOffset - uiTableStart : 0;
    if (header.uiDataOffset < uiTableStart || header.uiEntryCount * MIN_ENTRY_BYTES > tableRoom)
    {
        LogError(operation + Decimal(header.uiEntryCount) + " entries do not fit before the data offset " +
                 Decimal(header.uiDataOffset) + ".\n");
        return false;
    }
    return true;
}

bool CGUIResourceFileHandler::ReadResourceTable(Qo_File& file, const ResourceFileHeader_t& header,
                                                std::vector<ResourceEntry_t>& entries)
{
    const Qo_String operation("CGUIResourceFileHandler::ReadResourceTable: ");
    // Nothing is reserved by the count: each entry read takes 9 bytes at
    // least, so the bytes that are there bound the table.
    entries.clear();
    // ReadResourceHeader leaves the file at its start, and it never reads the reserved words of
    // version 2, so the table is reached by position and not by reading on.
    if (!file.Seek(TableStart(header), Qo_File::SEEK_FROM_BEGIN))
    {
        LogError(operation + "The name table cannot be reached.\n");
        return false;
    }
    for (Qo_UInt32 i = 0; i < header.uiEntryCount; ++i)
    {
        char name[NAME_BUFFER_SIZE];
        // The count includes the name's end, so one less is the length of the name itself, which
        // the padding below is computed from.
        const unsigned uiStored = file.ReadLine(name, NAME_BUFFER_SIZE) - 1;
        // A full buffer stopped before the name's end: that end must come
        // next, or the rest of the name would be taken for numbers.
        if (uiStored == NAME_BUFFER_SIZE - 1)
        {
            char end = 1;
            if (file.Read(&end, 1) != 1 || (end != 0 && end != '\n' && end != '\r'))
            {
                LogError(operation + "Entry " + Decimal(i) + " has no name end within " +
                         Decimal(NAME_BUFFER_SIZE - 1) + " bytes.\n");
                return false;
            }
        }
        // Name, its end and the padding take a multiple of the alignment.
        if (header.uiAlignment > 1)
        {
            // With an alignment of 4, a name of 5 bytes gives 4 - 1 - 1 = 2 bytes of padding, and
            // 5 + 1 + 2 = 8. A name of 3 bytes gives 0, because its end already fills the group of
            // four.
            const Qo_UInt32 uiPadding = header.uiAlignment - (uiStored % header.uiAlignment) - 1;
            // The sum is formed in 64 bits so that a huge alignment cannot wrap to a small
            // position. The comparison with the data offset comes before the cast, which therefore
            // loses nothing.
            const Qo_UInt64 target = static_cast<Qo_UInt64>(file.GetCurrentPos()) + uiPadding;
            if (target > header.uiDataOffset ||
                !file.Seek(static_cast<unsigned>(target), Qo_File::SEEK_FROM_BEGIN))
            {
                LogError(operation + "Entry " + Decimal(i) + " passes the data offset " +
                         Decimal(header.uiDataOffset) + ".\n");
                return false;
            }
        }
        ResourceEntry_t entry;
        entry.Name = WithForwardSlashes(Qo_String(name, 0, Qo_String::ENCODING_UTF8));
        const bool bRead = ReadWord(file, entry.uiSize) && ReadWord(file, entry.uiOffset);
        // When the table is read from a whole resource file, the reads would succeed beyond the
        // data offset too; only the position shows that the entry ran into the data.
        if (!bRead || file.GetCurrentPos() > header.uiDataOffset)
        {
            LogError(operation + "Entry " + Decimal(i) + " passes the data offset " + Decimal(header.uiDataOffset) +
                     ".\n");
            return false;
        }
        // In 32 bits the offset 0xFFFFFFF0 and the size 0x20 would add up to 0x10 and pass. Ending
        // exactly at the total size is allowed.
        if (static_cast<Qo_UInt64>(entry.uiOffset) + entry.uiSize > header.uiTotalSize)
        {
            LogError(operation + "Entry '" + entry.Name + "' lies beyond the total size " +
                     Decimal(header.uiTotalSize) + ".\n");
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}

// Loading into memory reads the whole pack once and lets the file go; otherwise the file stays
// open and each entry is read from it when it is opened. Only the second way puts the resource
// path in front of the name.
bool CGUIResourceFileHandler::SetResourceFile(const Qo_String& name, bool bLoadIntoMemory)
{
    CGUIFileSysWrapWin* pFileSys = CGUIFileSysWrapWin::GetInstance();
    if (bLoadIntoMemory)
    {
        std::unique_ptr<Qo_File> pFile(pFileSys->OpenPlatformFile(name, Qo_File::MODE_READ));
        if (pFile == nullptr || !pFile->IsOpen() || pFile->GetErrorCode() != 0 || pFile->GetFileSize() == 0)
            return false;
        const unsigned uiSize = pFile->GetFileSize();
        std::unique_ptr<Qo_UByte[]> pBlock(new (std::nothrow) Qo_UByte[uiSize]);
        if (pBlock == nullptr || pFile->Read(pBlock.get(), uiSize) != uiSize)
            return false;
        pFile.reset();
        // A version 1 pack can be shorter than the 32 bytes of the longer header, so the view ends
        // where the block ends.
        Qo_ROMFile headerFile(pBlock.get(), uiSize < HEADER_SIZE_V2 ? uiSize : HEADER_SIZE_V2);
        const ResourceFileHeader_t header = ReadResourceHeader(&headerFile);
        // The address is taken before the block is moved away, since the order in which call
        // arguments are evaluated is not fixed. Moving the owner leaves the bytes where they are,
        // so the pointer stays good.
        const Qo_UByte* pData = pBlock.get();
        return RegisterResourceData(pData, header, uiSize, std::move(pBlock), "SetResourceFile");
    }

    const Qo_String path = m_ResourcePath + name;
    std::unique_ptr<Qo_File> pFile(pFileSys->OpenPlatformFile(path, Qo_File::MODE_READ));
    if (pFile == nullptr || !pFile->IsOpen() || pFile->GetErrorCode() != 0)
    {
        LogError("CGUIResourceFileHandler::SetResourceFile: Could not open Resource file.\n");
        return false;
    }
    const ResourceFileHeader_t header = ReadResourceHeader(pFile.get());
    std::vector<ResourceEntry_t> entries;
    if (!CheckResourceHeader(header, pFile->GetFileSize(), "SetResourceFile") ||
        !ReadResourceTable(*pFile, header, entries))
        return false;
    // AddResourceFile owns the file from here on, also when it refuses the entries.
    return AddResourceFile(pFile.release(), path, entries);
}

// The block is neither copied nor owned, so it has to stay in place as long as the pack is
// registered.
bool CGUIResourceFileHandler::SetResourceData(const void* pData)
{
    if (pData == nullptr)
        return false;
    // Only the header is read before its total size says how much is there.
    Qo_ROMFile headerFile(pData, HEADER_SIZE_V2);
    if (!headerFile.IsOpen())
    {
        LogError("CGUIResourceFileHandler::SetResourceData: Could not open Resource data.\n");
        return false;
    }
    const ResourceFileHeader_t header = ReadResourceHeader(&headerFile);
    // The header's own total size serves as the real size, as no other is known here. The caller
    // must provide at least that many bytes.
    return RegisterResourceData(static_cast<const Qo_UByte*>(pData), header, header.uiTotalSize, nullptr,
                                "SetResourceData");
}

bool CGUIResourceFileHandler::RegisterResourceData(const Qo_UByte* pData, const ResourceFileHeader_t& header,
                                                   Qo_UInt64 realSize, std::unique_ptr<Qo_UByte[]> pOwnedData,
                                                   const char* pOperation)
{
    if (!CheckResourceHeader(header, realSize, pOperation))
        return false;
    // The table is read from header and table only: no read reaches the data.
    Qo_ROMFile tableFile(pData, header.uiDataOffset);
    // This is a new file object, so the byte order that ReadResourceHeader set on its own file
    // does not apply to it.
    tableFile.SetByteOrder(Qo_File::MODE_SWAP);
    std::vector<ResourceEntry_t> entries;
    if (!ReadResourceTable(tableFile, header, entries))
        return false;
    ResourceFileInfo_t record;
    record.pData = pData;
    record.uiDataSize = header.uiTotalSize;
    record.pOwnedData = std::move(pOwnedData);
    return AddResources(std::move(record), header.uiTotalSize, entries, pOperation);
}
#endif

// A binary search, which relies on AddResources keeping the table sorted by name. Entries handed
// to AddResourceFile or AddResourceData directly must already use '/', because the key never
// contains a '\'. On false the index is left alone.
bool CGUIResourceFileHandler::FindResourceEntry(const Qo_String& name, unsigned& index) const
{
    if (m_ResourceEntries.empty())
    {
        return false;
    }
    const Qo_String key = WithForwardSlashes(name);
    // Signed bounds, so that high can fall below the first entry.
    Qo_Int64 low = 0;
    Qo_Int64 high = static_cast<Qo_Int64>(m_ResourceEntries.size()) - 1;
    while (low <= high)
    {
        const Qo_Int64 middle = (low + high) / 2;
        const Qo_String& entryName = m_ResourceEntries[static_cast<size_t>(middle)].Name;
        if (entryName < key)
        {
            low = middle + 1;
        }
        else if (entryName == key)
        {
            // The first match met is taken, which among equal names need not be the one added
            // first: in a table of three equal names it is the middle one.
            index = static_cast<unsigned>(middle);
            return true;
        }
        else
        {
            high = middle - 1;
        }
    }
    return false;
}

// The pointer leads into the handle list and is good only until that handle is removed.
const CGUIResourceFileHandler::FileHandleEntry_t* CGUIResourceFileHandler::FindHandleOfEntry(Qo_Int32 iEntryIndex) const
{
    for (auto* pNode = m_OpenHandles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.iEntryIndex == iEntryIndex)
        {
            return &pNode->m_Element;
        }
    }
    return nullptr;
}

void* CGUIResourceFileHandler::AllocateEntryBuffer(const Qo_String& name, const ResourceEntry_t& entry)
{
    void* pBlock = Qo_Malloc(entry.uiSize);
    if (pBlock == nullptr)
    {
        LogError(Qo_String("Could not buffer file ") + name + " into memory. Memory allocation (" +
                 Qo_String(static_cast<unsigned>(entry.uiSize)) + " Byte) failed. \n");
        LogError("Aborting load operation. \n");
    }
    return pBlock;
}

// Takes over the block in either case: on failure it is freed here, on success the result carries
// it to the handle that Close frees. Callers must not free it themselves.
bool CGUIResourceFileHandler::MakeBufferedFile(void* pBlock, const ResourceEntry_t& entry,
                                               const Qo_String& sourceName, OpenResult_t& result)
{
    Qo_MemoryFile* pFile = new Qo_MemoryFile(pBlock, entry.uiSize, Qo_File::MODE_READ);
    if (pFile->GetErrorCode() != 0)
    {
        LogError(Qo_String("CGUIResourceFileHandler::Open: Could not create memory file '") + sourceName +
                 "'. Reason: " + Qo_String(pFile->GetErrorCode()) + ".\n");
        delete pFile;
        Qo_Free(pBlock);
        return false;
    }
    result.pFile = pFile;
    result.pBuffer = pBlock;
    return true;
}

bool CGUIResourceFileHandler::OpenFromPackedResources(const Qo_String& name, int mode, OpenResult_t& result)
{
    unsigned uiIndex = 0;
    if (!FindResourceEntry(name, uiIndex))
    {
        LogError(Qo_String("CGUIResourceFileHandler::Open: Could not find file '") + name + "'.\n");
        return false;
    }

    // Opens of one entry share one file object and its read position.
    const Qo_Int32 iEntryIndex = static_cast<Qo_Int32>(uiIndex);
    // The mode of a later open plays no part: it gets the file as the first open made it, copied
    // or not. The buffer is left out of the result so that it has a single holder.
    if (const FileHandleEntry_t* pOpen = FindHandleOfEntry(iEntryIndex))
    {
        result.pFile = pOpen->pFile;
        result.iEntryIndex = iEntryIndex;
        result.ubResourceFileIndex = pOpen->ubResourceFileIndex;
        return true;
    }

    const ResourceEntry_t& entry = m_ResourceEntries[uiIndex];
    // The index stored in an entry is the position of its pack in this list, which AddResources
    // ensures by raising the counter with each record it appends.
    ResourceFileInfo_t& record = m_ResourceFiles[entry.ubResourceFileIndex];
    const bool bBuffer = mode == 1 || (mode == 2 && m_bBufferPackedEntries);
    result.iEntryIndex = iEntryIndex;
    result.ubResourceFileIndex = entry.ubResourceFileIndex;

    if (record.pData == nullptr)
    {
        return OpenFromResourceFile(name, entry, record, result);
    }
    // Offsets count from the start of the pack, not from its data offset. AddResources has checked
    // that the entry ends within the pack.
    const Qo_UByte* pBytes = record.pData + entry.uiOffset;
    if (bBuffer)
    {
        void* pBlock = AllocateEntryBuffer(name, entry);
        if (pBlock == nullptr)
        {
            return false;
        }
        Qo_MemCopy(pBlock, pBytes, entry.uiSize);
        return MakeBufferedFile(pBlock, entry, name, result);
    }
    // Served in place, without a copy.
    Qo_File* pFile = new Qo_ROMFile(pBytes, entry.uiSize);
    if (pFile->GetErrorCode() != 0)
    {
        delete pFile;
        return false;
    }
    result.pFile = pFile;
    return true;
}

bool CGUIResourceFileHandler::OpenFromResourceFile(const Qo_String& name, const ResourceEntry_t& entry,
                                                   ResourceFileInfo_t& record, OpenResult_t& result)
{
    if (record.pFile == nullptr)
    {
        // An earlier failure closed this resource file. Reporting the entry as found ends the
        // search, so Open returns null without trying a source that would come next.
        return true;
    }
    const Qo_String& fileName = *record.pName;
    if (record.pFile->GetErrorCode() != 0)
    {
        LogError(Qo_String("CGUIResourceFileHandler::Open: Could not open resource file '") + fileName +
                 "' from disk. Reason: " + Qo_String(record.pFile->GetErrorCode()) + ".\n");
        // With the file dropped, later opens of its entries take the early return above and do not
        // log the same error again.
        record.pFile.reset();
        return false;
    }

    // Entries of a resource file on disk are always read into memory.
    void* pBlock = AllocateEntryBuffer(name, entry);
    if (pBlock == nullptr)
    {
        return false;
    }
    Qo_File& source = *record.pFile;
    const bool bSeek = source.Seek(entry.uiOffset, Qo_File::SEEK_FROM_BEGIN);
    // The seek result is tested on its own below, because for an entry of size 0 a failed seek
    // would give 0 bytes read and look complete.
    const unsigned uiRead = bSeek ? source.Read(pBlock, entry.uiSize) : 0;
    // A short read is a failure too: the file changed since it was added.
    if (!bSeek || uiRead != entry.uiSize || source.GetErrorCode() != 0)
    {
        LogError(Qo_String("CGUIResourceFileHandler::Open: Could not read from resource file '") + fileName + ".\n");
        Qo_Free(pBlock);
        // Entries of this file that are open already live in memory, so they stay usable, and
        // further opens of them share that copy.
        record.pFile.reset();
        return false;
    }
    return MakeBufferedFile(pBlock, entry, fileName, result);
}

bool CGUIResourceFileHandler::AddResourceFile(Qo_File* pFile, const Qo_String& name,
                                              const std::vector<ResourceEntry_t>& entries)
{
    ResourceFileInfo_t record;
    // The record takes the file before the tests, so that a refused file is closed when the record
    // goes away.
    record.pFile.reset(pFile);
    record.pName.reset(new Qo_String(name));
    if (pFile == nullptr || !pFile->IsOpen())
    {
        LogError(Qo_String("CGUIResourceFileHandler::AddResourceFile: Resource file '") + name + "' is not open.\n");
        return false;
    }
    const Qo_UInt64 size = pFile->GetFileSize();
    return AddResources(std::move(record), size, entries, "AddResourceFile");
}

bool CGUIResourceFileHandler::AddResourceData(const void* pData, Qo_UInt32 size,
                                              const std::vector<ResourceEntry_t>& entries)
{
    ResourceFileInfo_t record;
    // Only the address is stored: the caller keeps the block and must not free it while entries
    // can be opened from it.
    record.pData = static_cast<const Qo_UByte*>(pData);
    record.uiDataSize = size;
    if (pData == nullptr)
    {
        LogError("CGUIResourceFileHandler::AddResourceData: No resource data.\n");
        return false;
    }
    return AddResources(std::move(record), size, entries, "AddResourceData");
}

// Tests everything before it touches a member, so a refused pack leaves table, handles and counter
// as they were; the record then frees whatever it owns.
bool CGUIResourceFileHandler::AddResources(ResourceFileInfo_t record, Qo_UInt64 sourceSize,
                                           const std::vector<ResourceEntry_t>& entries, const char* pOperation)
{
    const Qo_String operation = Qo_String("CGUIResourceFileHandler::") + pOperation + ": ";
    // 255 stands for "no resource file" in the open handles.
    if (m_ubResourceFileCounter == 255)
    {
        LogError(operation + "Too many resource files.\n");
        return false;
    }
    for (const ResourceEntry_t& entry : entries)
    {
        if (static_cast<Qo_UInt64>(entry.uiOffset) + entry.uiSize > sourceSize)
        {
            LogError(operation + "Entry '" + entry.Name + "' lies outside the resource data.\n");
            return false;
        }
    }

    record.ubIndex = m_ubResourceFileCounter;
    // Merge, then sort by name; the order of equal names stays as it was.
    // Open handles keep their entry through the new positions.
    std::vector<ResourceEntry_t> merged = m_ResourceEntries;
    for (ResourceEntry_t entry : entries)
    {
        // The index is written into a copy, as the caller's list is constant and whatever index it
        // carries means nothing here.
        entry.ubResourceFileIndex = record.ubIndex;
        merged.push_back(entry);
    }
    // Positions are sorted instead of the entries, because the way from old to new position is
    // needed for the handles. Adding 'b' to 'a', 'c' merges to a, c, b and gives the order 0, 2,
    // 1; a handle on 'c' then moves from 1 to 2.
    std::vector<unsigned> order(merged.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&merged](unsigned a, unsigned b) { return merged[a].Name < merged[b].Name; });
    std::vector<ResourceEntry_t> sorted;
    sorted.reserve(merged.size());
    std::vector<Qo_Int32> newPosition(merged.size());
    for (unsigned i = 0; i < order.size(); ++i)
    {
        sorted.push_back(merged[order[i]]);
        newPosition[order[i]] = static_cast<Qo_Int32>(i);
    }
    for (auto* pNode = m_OpenHandles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        Qo_Int32& iEntryIndex = pNode->m_Element.iEntryIndex;
        // A negative index marks a handle without a packed entry, which has no position to follow.
        if (iEntryIndex >= 0)
        {
            iEntryIndex = newPosition[static_cast<size_t>(iEntryIndex)];
        }
    }
    m_ResourceEntries = std::move(sorted);
    m_ResourceFiles.push_back(std::move(record));
    // The counter rises together with the list, so the next pack again gets its own list position
    // as index; the highest one given out is 254.
    ++m_ubResourceFileCounter;
    return true;
}

bool CGUIResourceFileHandler::HoldsFile(const Qo_File* pFile) const
{
    for (auto* pNode = m_OpenHandles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pFile == pFile)
        {
            return true;
        }
    }
    return false;
}

// Takes back one open, not the file as such: a file opened twice needs two calls. False means null
// or a pointer that is not in the handle list, and nothing is freed then.
bool CGUIResourceFileHandler::Close(Qo_File* pFile)
{
    if (pFile == nullptr)
    {
        return false;
    }
    for (auto* pNode = m_OpenHandles.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element.pFile != pFile)
        {
            continue;
        }
        // The buffer's address is saved first, since the node must not be read once it is removed.
        // The removal has to come before HoldsFile, which would otherwise find this very handle.
        void* pBuffer = pNode->m_Element.pBuffer;
        m_OpenHandles.RemoveNode(pNode);
        // Opens of one packed entry share the file; the last close frees it,
        // and only the first open of the entry holds the buffer.
        if (!HoldsFile(pFile))
        {
            // The file goes before the buffer, as a memory file works on those bytes.
            delete pFile;
            Qo_Free(pBuffer);
        }
        return true;
    }
    return false;
}

void CGUIResourceFileHandler::CloseResourceFiles()
{
    // Each call removes one handle, so the loop ends. It must run before the lists are cleared,
    // because files served in place read from memory that a record may own. Pointers still held by
    // callers are no longer valid afterwards.
    while (m_OpenHandles.GetCount() != 0)
    {
        Close(m_OpenHandles.GetFirst().pFile);
    }
    m_ResourceEntries.clear();
    m_ResourceFiles.clear();
    // Indexes start at 0 again to match the emptied list. The resource path stays, so new packs
    // can be added at once.
    m_ubResourceFileCounter = 0;
}

void CGUIResourceFileHandler::ReleaseAll()
{
    CloseResourceFiles();
}
