#ifndef CGUIDIRECTORY_H
#define CGUIDIRECTORY_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class CGUIDirInfo;

// Bits of the listing options: which entries a listing keeps. With
// LISTING_NO_FILTER nothing is dropped; otherwise an entry of a filtered
// list stays when it meets at least one of the enabled criteria.
enum ListingOption_t
{
    LISTING_ALL_DIRECTORIES = 0x001,   // the directories are not filtered
    LISTING_PLAIN_FILES = 0x002,
    LISTING_NO_LINKS = 0x004,
    LISTING_READABLE = 0x008,
    LISTING_WRITABLE = 0x010,
    LISTING_EXECUTABLE = 0x020,
    LISTING_HIDDEN = 0x040,
    LISTING_SYSTEM = 0x080,
    LISTING_LINKS = 0x100,
    LISTING_NO_FILTER = 0x200
};

// The keys a listing can be sorted by; any other key keeps search order.
enum SortKey_t
{
    SORT_BY_NAME = 0,
    SORT_BY_LAST_WRITE_TIME = 1,
    SORT_BY_SIZE = 2,
    SORT_BY_EXTENSION = 4
};

// One directory with a filtered, sorted listing of its entries (directories
// first, then files) and operations that create, delete and rename inside it.
// The listing is read again on the next request after any change, which
// deletes the entry objects handed out before.
class CGUIDirectory
{
public:
    CGUIDirectory(const CGUIDirectory&) = delete;
    CGUIDirectory& operator=(const CGUIDirectory&) = delete;
    // Deletes all entries.
    virtual ~CGUIDirectory();

    virtual bool Exists() const = 0;
    virtual bool IsAbsolute() const;
    virtual bool IsReadable() const = 0;
    virtual bool IsDriveRoot() const = 0;
    virtual bool CreateSubDir(const Qo_String& name) = 0;
    virtual bool RemoveFile(const Qo_String& name) = 0;
    virtual bool Rename(const Qo_String& oldName, const Qo_String& newName) = 0;
    virtual bool RemoveSubDir(const Qo_String& name, bool recursive) = 0;
    // Reads the listing when a change asked for it.
    virtual void UpdateEntries() = 0;

    // Keeps the old path (and returns false) unless the new one is a
    // readable directory.
    bool ChangeDir(const Qo_String& path);
    bool ChangeToParentDir();
    // The path read against the base path, normalised when possible.
    Qo_String GetAbsolutePath() const;
    // The entry whose stored path is the name (a relative one read inside
    // this directory), or null.
    CGUIDirInfo* FindEntry(const Qo_String& name);
    Qo_TListDoubleLinked<Qo_String> GetEntryNames();
    Qo_TListDoubleLinked<Qo_String> GetEntryPaths();
    // A relative path becomes the base path joined with it (not normalised).
    void MakePathAbsolute();
    void Refresh();
    void SetListingOption(int options);
    void SetFileFilters(const Qo_TListDoubleLinked<Qo_String>& filters);
    // One filter, or none for an empty text.
    void SetFileFilter(const Qo_String& filter);
    // Owned by the directory; valid until the next listing.
    const Qo_TListDoubleLinked<CGUIDirInfo*>& GetEntries() const { return m_Entries; }
    Qo_String GetPath() const { return m_Path; }

protected:
    // An empty path takes the wrapper's current path, another is brought into
    // platform form; the base path is the wrapper's current path.
    CGUIDirectory(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters, int listingOptions,
                  int sortKey, Qo_UByte flag);

    // The name inside this directory, as an absolute path.
    Qo_String PathOf(const Qo_String& name) const;
    // Takes a new entry into the listing, by its kind.
    void AddEntry(CGUIDirInfo* pEntry, bool directory);
    void ClearEntries();
    void FilterEntries();
    void SortEntries();
    void SortList(Qo_TListDoubleLinked<CGUIDirInfo*>& list) const;

    Qo_String m_Path;
    Qo_TListDoubleLinked<Qo_String> m_Filters;
    int m_ListingOptions;
    int m_SortKey;
    Qo_UByte m_Flag;
    Qo_TListDoubleLinked<CGUIDirInfo*> m_Entries;
    Qo_TListDoubleLinked<CGUIDirInfo*> m_DirectoryEntries;
    Qo_TListDoubleLinked<CGUIDirInfo*> m_FileEntries;
    Qo_UByte m_Refresh;
    Qo_String m_BasePath;

private:
    // Drops from the list (and deletes) every entry that meets none of the
    // enabled criteria.
    void FilterList(Qo_TListDoubleLinked<CGUIDirInfo*>& list, bool fileList);
};

#endif
