#ifndef CGUIGENERALRESOURCEMANAGER_H
#define CGUIGENERALRESOURCEMANAGER_H

#include "NSmartPtrCGUIRefCntPtr.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

#include <memory>
#include <vector>

class CGUIGeneralResourceInterpreter;
class CGUIGeneralResourceObserver;
class Qo_File;
class Qo_String;

// Keeps general resources (files of any content: keyboard layouts, videos,
// source templates) in memory as raw bytes under their IDs, with the
// observers that want to hear when an ID's bytes were loaded. The resource
// manager decides when an ID is loaded and unloaded; everybody else reads
// the content through an interpreter. The entry of an ID is at ID + 4.
class CGUIGeneralResourceManager
{
public:
    static constexpr Qo_Int32 RESOURCE_ID_OFFSET = 4;
    // The standard general resources (-4 to -1), 0 and the build's own IDs.
#ifdef VELTRA_PLAYER_BUILD
    static constexpr Qo_UInt32 BUILTIN_RESOURCE_COUNT = 5;
#else
    static constexpr Qo_UInt32 BUILTIN_RESOURCE_COUNT = 18;
#endif

    // The loaded bytes of one ID, shared between the entry and any
    // interpretation still running over them.
    class CGUIGeneralResourceData
    {
    public:
        // Reads the file through the resource-file handler. A file that
        // cannot be opened leaves the object empty (after a log line); a
        // short read logs and throws CGUIException.
        explicit CGUIGeneralResourceData(const Qo_String& path);
        ~CGUIGeneralResourceData();
        CGUIGeneralResourceData(const CGUIGeneralResourceData&) = delete;
        CGUIGeneralResourceData& operator=(const CGUIGeneralResourceData&) = delete;

        // A new read-only memory file over the bytes; holds no file when
        // there are none. The bytes must outlive the file.
        NSmartPtr::CGUIRefCntPtr<Qo_File> CreateFile() const;

        const Qo_UByte* GetData() const { return m_pData; }
        Qo_UInt32 GetSize() const { return m_uiSize; }

    private:
        const Qo_UByte* m_pData = nullptr;
        Qo_UInt32 m_uiSize = 0;
        // Set when the bytes were copied into memory of our own; empty when
        // they are read in place from the resource-file handler's built-in
        // data.
        std::unique_ptr<Qo_UByte[]> m_pOwnedData;
    };

    // Creates the registry's manager with the build's entry count unless
    // one is registered.
    static void CreateInstance();
    // Deletes the registry's manager; a later request creates a fresh one.
    static void DeleteInstance();
    virtual ~CGUIGeneralResourceManager();
    CGUIGeneralResourceManager(const CGUIGeneralResourceManager&) = delete;
    CGUIGeneralResourceManager& operator=(const CGUIGeneralResourceManager&) = delete;

    // Every operation below logs and throws CGUIException for an ID whose
    // entry lies outside the table.

    // Replaces the ID's bytes by the file's and then tells the ID's
    // observers in the order they were added. A failed read or a failing
    // observer logs and throws; a failed read keeps the previous bytes.
    void LoadResource(const Qo_String& path, Qo_Int32 id);
    // Drops the entry's reference to its bytes; observers are not told.
    void UnloadResource(Qo_Int32 id);
    // Runs the interpreter over a read-only file of the ID's bytes; throws
    // when the ID holds none. The interpreter's exceptions pass through.
    void ApplyInterpreter(Qo_Int32 id, CGUIGeneralResourceInterpreter* pInterpreter);
    // An observer is in an entry's list at most once; not owned.
    void AddObserver(const Qo_Int32& id, CGUIGeneralResourceObserver* pObserver);
    void RemoveObserver(const Qo_Int32& id, CGUIGeneralResourceObserver* pObserver);

    // The resource manager keeps this equal to its own table. 0 changes
    // nothing; otherwise the first entries keep their bytes and observers.
    bool SetResourceCount(Qo_UInt32 uiCount);
    Qo_UInt32 GetResourceCount() const { return static_cast<Qo_UInt32>(m_Entries.size()); }

private:
    struct Entry_t
    {
        NSmartPtr::CGUIRefCntPtr<CGUIGeneralResourceData> Data;
        Qo_TListDoubleLinked<CGUIGeneralResourceObserver*> Observers;
    };

    explicit CGUIGeneralResourceManager(Qo_UInt32 uiCount);

    // The entry of an in-range ID; otherwise logs the operation's line and
    // throws.
    Entry_t& EntryOf(Qo_Int32 id, const char* pOperation);

    // Entries hold lists, which cannot be moved, so each lives on its own.
    std::vector<std::unique_ptr<Entry_t>> m_Entries;
};

#endif
