#ifndef CGUIRESOURCEFILEHANDLER_H
#define CGUIRESOURCEFILEHANDLER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class Qo_File;

// The one place through which the framework opens the files it reads as
// resources: a caller asks by name, reads the file it gets and gives it back
// to Close. Behind the name the handler looks on disk (below the resource
// path) and in the packed table, the entries of the resource files and
// resource data blocks that were added to it. The handler owns every file it
// hands out until it is closed.
class CGUIResourceFileHandler
{
public:
    // Values of the search order.
    enum SearchOrder_t
    {
        SEARCH_PACKED_FIRST = 0,
        SEARCH_DISK_FIRST = 1
    };

    // One successful Open.
    struct FileHandleEntry_t
    {
        // Several handles hold the same file when one packed entry is open
        // more than once.
        Qo_File* pFile;
        // The memory that holds a buffered file's bytes; null otherwise.
        void* pBuffer;
        // The packed entry the file came from, -1 (and 255) for others.
        Qo_Int32 iEntryIndex;
        Qo_UByte ubResourceFileIndex;
    };

    // One file inside the packed resources.
    struct ResourceEntry_t
    {
        // The file's path inside the packed resources, '/' as separator.
        Qo_String Name;
        Qo_UInt32 uiSize = 0;
        // Where the bytes begin inside the resource file or data block.
        Qo_UInt32 uiOffset = 0;
        Qo_UByte ubResourceFileIndex = 0;
    };

    // One resource file on disk or resource data block in memory.
    struct ResourceFileInfo_t
    {
        // The open resource file; null for a data block, and after a failed
        // read closed it.
        std::unique_ptr<Qo_File> pFile;
        // For messages; null for a data block.
        std::unique_ptr<Qo_String> pName;
        // The data block (not owned) and its size; null for a file.
        const Qo_UByte* pData = nullptr;
        Qo_UInt32 uiDataSize = 0;
        Qo_UByte ubIndex = 0;
#ifdef VELTRA_PLAYER_BUILD
        // A pack the handler read into memory itself: the block behind
        // pData, freed with the record.
        std::unique_ptr<Qo_UByte[]> pOwnedData;
#endif
    };

#ifdef VELTRA_PLAYER_BUILD
    // The header of a packed resource file: the first 16 bytes (version 0
    // and 1) or 32 bytes (version 2), big-endian words.
    struct ResourceFileHeader_t
    {
        Qo_UInt32 uiVersion = 0;
        // Where the data begins: header and name table lie before it.
        Qo_UInt32 uiDataOffset = 0;
        Qo_UInt32 uiEntryCount = 0;
        Qo_UInt32 uiTotalSize = 0;
        // Of the names in the table; 4 before version 2.
        Qo_UInt32 uiAlignment = 0;
    };
#endif

    static void CreateInstance();
    ~CGUIResourceFileHandler();

    // Stored in the platform form with a trailing separator; names are
    // appended to it. Empty: names are used as they are.
    void SetResourcePath(const Qo_String& path);
    const Qo_String& GetResourcePath() const { return m_ResourcePath; }

    // Opens a resource for reading, positioned at its start; null when it
    // cannot be found (after a log line). Mode 0 never buffers, 1 always, 2
    // as the handler's settings say (disk files yes, packed entries no): a
    // buffered disk file is read whole into memory and closed at once.
    Qo_File* Open(const Qo_String& name, int mode);
    // Closes and frees a file from Open; false for any other file.
    bool Close(Qo_File* pFile);

    // The packed resources. Each adds a record with the next resource-file
    // index and merges its entries into the name-sorted table. The file is
    // the handler's from the call on, also when it is refused; a data block
    // stays the caller's and must outlive the table. Refused (with a log
    // line, nothing added) when an entry lies outside the file or block, the
    // file is not open, or 255 files are in the table already.
    bool AddResourceFile(Qo_File* pFile, const Qo_String& name, const std::vector<ResourceEntry_t>& entries);
    bool AddResourceData(const void* pData, Qo_UInt32 size, const std::vector<ResourceEntry_t>& entries);
    // The table index of the entry; the name may use '\' as separator.
    bool FindResourceEntry(const Qo_String& name, unsigned& index) const;
    unsigned GetResourceEntryCount() const { return static_cast<unsigned>(m_ResourceEntries.size()); }
    unsigned GetResourceFileCount() const { return static_cast<unsigned>(m_ResourceFiles.size()); }

#ifdef VELTRA_PLAYER_BUILD
    // The packs the editor's resource compiler writes. Both read the pack's
    // header and name table and register its entries under the next
    // resource-file index. A pack whose header or table does not fit the
    // bytes that are there is refused with one log line; a header of an
    // unknown version or one that cannot be read throws CGUIException
    // (after its line). Refused packs register nothing.
    //
    // By file: below the resource path, kept open; one that cannot be
    // opened is logged. Into memory: the name as it is, read whole into a
    // block the handler keeps; a file that cannot be opened or is empty is
    // false without a line.
    bool SetResourceFile(const Qo_String& name, bool bLoadIntoMemory);
    // A pack in the caller's memory, which must hold the whole pack (its
    // header's total size) and outlive the table.
    bool SetResourceData(const void* pData);
    // Reads the header from the file's start and rewinds it; the file is put
    // into its big-endian mode. All zero for no file.
    ResourceFileHeader_t ReadResourceHeader(Qo_File* pFile);
    // Reads the header's name table into entries (names in '/' form, file
    // index not yet set); false, after a log line, when an entry passes the
    // data offset, its name has no end within 254 bytes or its data lies
    // beyond the total size.
    bool ReadResourceTable(Qo_File& file, const ResourceFileHeader_t& header, std::vector<ResourceEntry_t>& entries);
#endif

    // Closes every open file, then forgets the packed table and closes the
    // resource files.
    void CloseResourceFiles();
    void ReleaseAll();

    // SEARCH_DISK_FIRST after construction; the player writes
    // SEARCH_PACKED_FIRST here once it was given a resource file.
    int m_iSearchOrder = SEARCH_DISK_FIRST;

private:
    // The result of one lookup step.
    struct OpenResult_t
    {
        Qo_File* pFile = nullptr;
        void* pBuffer = nullptr;
        Qo_Int32 iEntryIndex = -1;
        Qo_UByte ubResourceFileIndex = 255;
    };

    CGUIResourceFileHandler() = default;
    CGUIResourceFileHandler(const CGUIResourceFileHandler&) = delete;
    CGUIResourceFileHandler& operator=(const CGUIResourceFileHandler&) = delete;

    bool OpenFromDisk(const Qo_String& name, int mode, OpenResult_t& result);
    bool OpenFromPackedResources(const Qo_String& name, int mode, OpenResult_t& result);
    bool OpenFromResourceFile(const Qo_String& name, const ResourceEntry_t& entry, ResourceFileInfo_t& record,
                              OpenResult_t& result);
    // A memory file over the block, which becomes the result's buffer; on
    // failure the block is freed and the line logged.
    bool MakeBufferedFile(void* pBlock, const ResourceEntry_t& entry, const Qo_String& sourceName,
                          OpenResult_t& result);
    // The block for an entry's copy; null after the two lines of a failure.
    void* AllocateEntryBuffer(const Qo_String& name, const ResourceEntry_t& entry);
    bool AddResources(ResourceFileInfo_t record, Qo_UInt64 sourceSize, const std::vector<ResourceEntry_t>& entries,
                      const char* pOperation);
#ifdef VELTRA_PLAYER_BUILD
    // What every pack's header must say of the bytes that are there: the
    // data offset within the total size, the total size within the real
    // size, room for the table's entries between header and data. False
    // after the log line of the operation.
    static bool CheckResourceHeader(const ResourceFileHeader_t& header, Qo_UInt64 realSize, const char* pOperation);
    // Registers a pack in memory of which realSize bytes are there, its
    // header read already; the owned block, when given, is the one behind
    // pData.
    bool RegisterResourceData(const Qo_UByte* pData, const ResourceFileHeader_t& header, Qo_UInt64 realSize,
                              std::unique_ptr<Qo_UByte[]> pOwnedData, const char* pOperation);
#endif
    const FileHandleEntry_t* FindHandleOfEntry(Qo_Int32 iEntryIndex) const;
    bool HoldsFile(const Qo_File* pFile) const;

    std::vector<ResourceFileInfo_t> m_ResourceFiles;
    // Sorted by name in ascending order.
    std::vector<ResourceEntry_t> m_ResourceEntries;
    Qo_String m_ResourcePath;
    // The newest first.
    Qo_TListDoubleLinked<FileHandleEntry_t> m_OpenHandles;
    // The index the next resource file gets.
    Qo_UByte m_ubResourceFileCounter = 0;
    bool m_bBufferDiskFiles = true;
    bool m_bBufferPackedEntries = false;
};

#endif
