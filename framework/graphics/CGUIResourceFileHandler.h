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
    };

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
    // Registers a packed resource file given to the player. The file is
    // looked for below the resource path; one that cannot be opened is
    // logged and false. The pack's table is not read yet, so nothing is
    // registered and the result is false.
    bool SetResourceFile(const Qo_String& name, bool bLoadIntoMemory);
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
