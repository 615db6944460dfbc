/*
 * Manages one directory path and the listing read from it. Changes to the path, the options or the
 * filters only set m_Refresh; the requests for entries call UpdateEntries first, which a derived
 * class supplies. AddEntry, FilterEntries and SortEntries are the steps for building a listing, in
 * that order. Three lists share the same entry objects: m_Entries owns them, while the directory
 * and file lists divide them by kind, so any removal has to keep all three in step.
 */
#include "CGUIDirectory.h"

#include "CGUIDirInfo.h"
#include "CGUIFileSysWrapWin.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The entries of the list with their keys, sorted ascending by key, put back
// into the list in that order.
template <typename Key, typename KeyOf>
void SortByKey(Qo_TListDoubleLinked<CGUIDirInfo*>& list, KeyOf keyOf)
{
    // Each key is computed once per entry, because getting a time or size can mean a file-system
    // search. Comparing while sorting then costs no further searches.
    std::vector<std::pair<Key, CGUIDirInfo*>> keyed;
    keyed.reserve(list.GetCount());
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        keyed.emplace_back(keyOf(*pNode->m_Element), pNode->m_Element);
    // Entries with equal keys may end up in any order, since std::sort is not stable.
    std::sort(keyed.begin(), keyed.end(),
              [](const std::pair<Key, CGUIDirInfo*>& a, const std::pair<Key, CGUIDirInfo*>& b) {
                  return a.first < b.first;
              });
    // The nodes stay in place and only their elements are rewritten. The vector holds one pair per
    // node, so pNode cannot run out before the loop ends.
    auto* pNode = list.GetFirstNode();
    for (const auto& entry : keyed)
    {
        pNode->m_Element = entry.second;
        pNode = pNode->m_pNext;
    }
}

Qo_UInt64 LastWriteKey(const CGUIDirInfo& entry)
{
    FileDate_t date;
    entry.GetLastWriteTime(date);
    // Joining the halves makes a plain comparison chronological: high 1 and low 5 give 4294967301,
    // above any value with high 0. An entry without a time yields 0xFFFFFFFF and so sorts ahead of
    // recent ones.
    return (static_cast<Qo_UInt64>(date.fileTimeHigh) << 32) | date.fileTimeLow;
}
}

// The refresh mark starts at 1, so the directory is not read here but on the first request for its
// entries.
CGUIDirectory::CGUIDirectory(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters,
                             int listingOptions, int sortKey, Qo_UByte flag)
    : m_Filters(filters), m_ListingOptions(listingOptions), m_SortKey(sortKey), m_Flag(flag), m_Refresh(1)
{
    m_Path = path.IsEmpty() ? FileSysWrap()->GetCurrentPath() : FileSysWrap()->MakePlatformPath(path);
    // The base path is fixed at this moment; a later change of the wrapper's current path does not
    // move a relative directory.
    m_BasePath = FileSysWrap()->GetCurrentPath();
}

CGUIDirectory::~CGUIDirectory()
{
    ClearEntries();
}

bool CGUIDirectory::IsAbsolute() const
{
    return FileSysWrap()->IsAbsolutePath(m_Path);
}

Qo_String CGUIDirectory::GetAbsolutePath() const
{
    const Qo_String joined = IsAbsolute() ? m_Path : FileSysWrap()->AddTrailingSeparator(m_BasePath) + m_Path;
    Qo_String normalised;
    return FileSysWrap()->NormalizePath(joined, normalised) ? normalised : joined;
}

Qo_String CGUIDirectory::PathOf(const Qo_String& name) const
{
    return FileSysWrap()->AddTrailingSeparator(GetAbsolutePath()) + name;
}

void CGUIDirectory::MakePathAbsolute()
{
    if (!IsAbsolute())
        m_Path = FileSysWrap()->AddTrailingSeparator(m_BasePath) + m_Path;
}

bool CGUIDirectory::ChangeDir(const Qo_String& path)
{
    const Qo_String oldPath = m_Path;
    // The new path is stored before the tests because Exists and IsReadable take no argument and
    // judge the directory's own path. On failure the old path returns and m_Refresh is untouched,
    // so the present listing stays valid.
    m_Path = FileSysWrap()->MakePlatformPath(path);
    if (Exists() && IsReadable())
    {
        m_Refresh = 1;
        return true;
    }
    m_Path = oldPath;
    return false;
}

bool CGUIDirectory::ChangeToParentDir()
{
    if (IsDriveRoot())
        return false;
    const Qo_String separator = FileSysWrap()->GetPathSeparator();
    Qo_String parent;
    Qo_String name;
    CGUIFileSysWrap::SeparateString(m_Path, parent, name, separator, false);
    // Find reports 0xFFFFFFFF when the separator does not occur.
    const bool hasSeparator = m_Path.Find(separator) != 0xFFFFFFFFu;
    if (IsAbsolute())
    {
        // An absolute path directly below the root, such as "/a", leaves an empty parent, which
        // stands for the default drive.
        if (parent.IsEmpty())
            parent = FileSysWrap()->GetDefaultDrive();
    }
    else if (!hasSeparator)
    {
        // A single relative name such as "sub" has no parent in its own text, so the base path it
        // is read against is used. A longer one such as "a/b" simply goes to "a".
        parent = m_BasePath;
    }
    // The move can still be refused here, in which case the path stays as it was.
    return ChangeDir(parent);
}

CGUIDirInfo* CGUIDirectory::FindEntry(const Qo_String& name)
{
    UpdateEntries();
    // The match compares whole path texts exactly. An absolute name is not normalised first, so it
    // must be spelled as the entry stores it.
    const Qo_String sought = FileSysWrap()->IsAbsolutePath(name) ? name : PathOf(name);
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_Element->GetPath() == sought)
            return pNode->m_Element;
    return nullptr;
}

Qo_TListDoubleLinked<Qo_String> CGUIDirectory::GetEntryNames()
{
    UpdateEntries();
    Qo_TListDoubleLinked<Qo_String> names;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        names.AddAtEnd(pNode->m_Element->GetName());
    return names;
}

Qo_TListDoubleLinked<Qo_String> CGUIDirectory::GetEntryPaths()
{
    UpdateEntries();
    Qo_TListDoubleLinked<Qo_String> paths;
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        paths.AddAtEnd(pNode->m_Element->GetPath());
    return paths;
}

void CGUIDirectory::Refresh()
{
    m_Refresh = 1;
    // Reads at once, unlike the setters, which leave the reading to the next request. Entry
    // pointers obtained earlier must not be used afterwards.
    UpdateEntries();
}

void CGUIDirectory::SetListingOption(int options)
{
    // Setting the same options again keeps the listing and the entry objects already handed out.
    if (options == m_ListingOptions)
        return;
    m_ListingOptions = options;
    m_Refresh = 1;
}

void CGUIDirectory::SetFileFilters(const Qo_TListDoubleLinked<Qo_String>& filters)
{
    // Copied first: the given list may be this directory's own.
    Qo_TListDoubleLinked<Qo_String> copy(filters);
    m_Filters.RemoveAll();
    for (auto* pNode = copy.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        m_Filters.AddAtEnd(pNode->m_Element);
    m_Refresh = 1;
}

void CGUIDirectory::SetFileFilter(const Qo_String& filter)
{
    m_Filters.RemoveAll();
    if (!filter.IsEmpty())
        m_Filters.AddAtEnd(filter);
    m_Refresh = 1;
}

void CGUIDirectory::AddEntry(CGUIDirInfo* pEntry, bool directory)
{
    // The entries list owns; it takes the entry first so that nothing leaks
    // when the second list cannot grow.
    m_Entries.AddAtEnd(pEntry);
    (directory ? m_DirectoryEntries : m_FileEntries).AddAtEnd(pEntry);
}

void CGUIDirectory::ClearEntries()
{
    // Objects are deleted through the owning list only. The other two hold the same pointers, so
    // deleting through them as well would free each entry twice; they are just emptied.
    for (auto* pNode = m_Entries.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        delete pNode->m_Element;
    m_Entries.RemoveAll();
    m_DirectoryEntries.RemoveAll();
    m_FileEntries.RemoveAll();
}

void CGUIDirectory::FilterList(Qo_TListDoubleLinked<CGUIDirInfo*>& list, bool fileList)
{
    const int options = m_ListingOptions;
    auto* pNode = list.GetFirstNode();
    while (pNode != nullptr)
    {
        // The next node is fetched first because RemoveNode may take the current one out of the
        // list.
        auto* pNext = pNode->m_pNext;
        CGUIDirInfo* pEntry = pNode->m_Element;
        // The criteria are joined by "or", so each further bit can only keep more entries. With
        // LISTING_NO_LINKS and LISTING_WRITABLE, for example, a writable link stays. With no
        // criterion set, every entry of the list is dropped.
        const bool keep = (fileList && (options & LISTING_PLAIN_FILES) != 0 && pEntry->IsFile()) ||
                          ((options & LISTING_NO_LINKS) != 0 && !pEntry->IsLink()) ||
                          ((options & LISTING_READABLE) != 0 && pEntry->IsReadable()) ||
                          ((options & LISTING_WRITABLE) != 0 && pEntry->IsWritable()) ||
                          ((options & LISTING_EXECUTABLE) != 0 && pEntry->IsExecutable()) ||
                          ((options & LISTING_HIDDEN) != 0 && pEntry->IsHidden()) ||
                          ((options & LISTING_SYSTEM) != 0 && pEntry->IsSystem()) ||
                          ((options & LISTING_LINKS) != 0 && pEntry->IsLink());
        if (!keep)
        {
            list.RemoveNode(pNode);
            // The entry leaves both lists before it is deleted, so neither is left with a dangling
            // pointer.
            m_Entries.Remove(pEntry);
            delete pEntry;
        }
        pNode = pNext;
    }
}

// Works from the option bits alone; m_Filters is not consulted here.
void CGUIDirectory::FilterEntries()
{
    if ((m_ListingOptions & LISTING_NO_FILTER) != 0)
        return;
    if ((m_ListingOptions & LISTING_ALL_DIRECTORIES) == 0)
        FilterList(m_DirectoryEntries, false);
    // A file entry is either a link or a plain file, so with both bits set (0x102) nothing could
    // be dropped and the pass, with its searches, is skipped.
    const int keepAllFiles = LISTING_PLAIN_FILES | LISTING_LINKS;
    if ((m_ListingOptions & keepAllFiles) != keepAllFiles)
        FilterList(m_FileEntries, true);
}

void CGUIDirectory::SortEntries()
{
    SortList(m_DirectoryEntries);
    SortList(m_FileEntries);
    // The entries list keeps owning the same objects, now in listing order.
    auto* pTarget = m_Entries.GetFirstNode();
    // Directories are written first, then files. This needs m_Entries to have exactly as many
    // nodes as the two lists together, which AddEntry and FilterList maintain; with fewer, pTarget
    // would become null inside the loop.
    for (auto* pList : {&m_DirectoryEntries, &m_FileEntries})
        for (auto* pNode = pList->GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            pTarget->m_Element = pNode->m_Element;
            pTarget = pTarget->m_pNext;
        }
}

void CGUIDirectory::SortList(Qo_TListDoubleLinked<CGUIDirInfo*>& list) const
{
    // The key values are not contiguous: 3, for example, matches no case and leaves the list in
    // the order in which its entries were added.
    switch (m_SortKey)
    {
    case SORT_BY_NAME:
        SortByKey<Qo_String>(list, [](const CGUIDirInfo& entry) { return entry.GetName(); });
        break;
    case SORT_BY_LAST_WRITE_TIME:
        SortByKey<Qo_UInt64>(list, LastWriteKey);
        break;
    case SORT_BY_SIZE:
        SortByKey<Qo_UInt64>(list, [](const CGUIDirInfo& entry) { return entry.GetSize(); });
        break;
    case SORT_BY_EXTENSION:
        SortByKey<Qo_String>(list, [](const CGUIDirInfo& entry) { return entry.GetExtension(); });
        break;
    default:
        break;
    }
}
