/*
 * Lists and changes one directory through the Qo_ file calls, with names converted between
 * Qo_String and UTF-8 on the way. Creating, deleting and renaming act on the system at once and
 * then set m_Refresh; the held entries stay as they were until UpdateEntries reads the directory
 * again, which it skips while m_Refresh is 0. Recursive removal lists the subdirectory through a
 * directory object of its own and calls that object's removal methods.
 */
#include "CGUIDirectoryWin.h"

#include "CGUIComponentRegistry.h"
#include "CGUIDirInfoWin.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_FileSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// The unique_ptr frees the array from ToUTF8Copy with delete[]. A null copy gives an empty string,
// so callers can use c_str() without a test.
std::string ToSystem(const Qo_String& text)
{
    const std::unique_ptr<char[]> bytes(text.ToUTF8Copy());
    return bytes != nullptr ? std::string(bytes.get()) : std::string();
}

// False for system bytes that are no UTF-8 text: such a name could not be
// handed back to the system unchanged.
bool FromSystem(const std::string& bytes, Qo_String& text)
{
    // The text is converted back and compared, as the conversion reports no failure here. On
    // false, text must not be used.
    text.AssignUTF8(bytes.c_str());
    return ToSystem(text) == bytes;
}

Qo_TListDoubleLinked<Qo_String> OneFilter(const Qo_String& filter)
{
    Qo_TListDoubleLinked<Qo_String> filters;
    if (!filter.IsEmpty())
        filters.AddAtEnd(filter);
    return filters;
}

}

CGUIDirectoryWin::CGUIDirectoryWin(const Qo_String& path, const Qo_String& filter)
    : CGUIDirectory(path, OneFilter(filter), LISTING_NO_FILTER, SORT_BY_NAME, 1)
{
}

CGUIDirectoryWin::CGUIDirectoryWin(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters,
                                   int listingOptions, int sortKey, Qo_UByte flag)
    : CGUIDirectory(path, filters, listingOptions, sortKey, flag)
{
}

CGUIDirectoryWin::~CGUIDirectoryWin() = default;

bool CGUIDirectoryWin::Exists() const
{
    const Qo_String path = GetAbsolutePath();
    if (FileSysWrap()->IsDrive(path))
        return true;
    Qo_FindData_t data;
    return Qo_FindEntry(ToSystem(path).c_str(), data);
}

bool CGUIDirectoryWin::IsReadable() const
{
    return Exists();
}

bool CGUIDirectoryWin::IsDriveRoot() const
{
    return IsAbsolute() && FileSysWrap()->IsDrive(m_Path);
}

bool CGUIDirectoryWin::CreateSubDir(const Qo_String& name)
{
    const Qo_String prefix = "CGUIDirectoryWin::CreateSubDir: Could not create the directory " + name;
    switch (Qo_CreateDirectory(ToSystem(PathOf(name)).c_str()))
    {
    case QO_DIRECTORY_CREATED:
        m_Refresh = 1;
        return true;
    case QO_DIRECTORY_ALREADY_EXISTS:
        LogError(prefix + ". The directory already exists.\n");
        break;
    case QO_DIRECTORY_PATH_NOT_FOUND:
        LogError(prefix + ". The path can not be found.\n");
        break;
    case QO_DIRECTORY_ACCESS_DENIED:
        LogError(prefix + ". Access denied. Please try again.\n");
        break;
    case QO_DIRECTORY_OTHER_ERROR:
        break;
    }
    return false;
}

bool CGUIDirectoryWin::RemoveFile(const Qo_String& name)
{
    if (!Qo_DeleteFile(ToSystem(PathOf(name)).c_str()))
        return false;
    m_Refresh = 1;
    return true;
}

bool CGUIDirectoryWin::Rename(const Qo_String& oldName, const Qo_String& newName)
{
    if (!Qo_MoveFile(ToSystem(PathOf(oldName)).c_str(), ToSystem(PathOf(newName)).c_str()))
        return false;
    m_Refresh = 1;
    return true;
}

// The plain removal comes first and settles an empty directory without listing it. Otherwise the
// entries go one by one and the removal is tried again. The first entry that cannot be removed
// ends the walk with false; what went before it stays removed.
bool CGUIDirectoryWin::RemoveSubDir(const Qo_String& name, bool recursive)
{
    const Qo_String path = PathOf(name);
    const std::string path8 = ToSystem(path);
    if (Qo_RemoveDirectory(path8.c_str()))
    {
        m_Refresh = 1;
        return true;
    }
    if (!recursive)
        return false;
    // A link is removed itself and never followed out of the tree, also when
    // its name ends in a separator (which would name its target).
    if (Qo_IsSymbolicLink(path8.c_str()))
    {
        std::string link = path8;
        while (link.size() > 1 && link.back() == '/')
            link.pop_back();
        if (!Qo_DeleteFile(link.c_str()))
            return false;
        m_Refresh = 1;
        return true;
    }

    // The link test has to come before this: listing a link would list its target, and the loop
    // would delete files outside the tree.
    const std::unique_ptr<CGUIDirectory> pDirectory(FileSysWrap()->NewDirectory(path, Qo_String()));
    if (pDirectory == nullptr)
        return false;
    pDirectory->UpdateEntries();
    for (auto* pNode = pDirectory->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const CGUIDirInfo* pEntry = pNode->m_Element;
        if (!pEntry->Exists())
            continue;
        // A link to a directory lists as a directory; the call above removes
        // only the link.
        const Qo_String entryName = pEntry->GetName();
        const bool removed = pEntry->IsDir() ? pDirectory->RemoveSubDir(entryName, true)
                                             : pDirectory->RemoveFile(entryName);
        if (!removed)
            return false;
    }
    if (!Qo_RemoveDirectory(path8.c_str()))
        return false;
    m_Refresh = 1;
    return true;
}

// m_Refresh goes to 0 only after a complete listing. When the directory is absent the list is
// emptied and the next call tries again.
void CGUIDirectoryWin::UpdateEntries()
{
    if (m_Refresh == 0)
        return;
    ClearEntries();
    if (!Exists() || !IsReadable())
        return;
    if (m_Filters.GetCount() == 0)
        m_Filters.AddAtEnd(Qo_String("*.*"));

    const Qo_String directory = GetAbsolutePath();
    std::vector<Qo_FindData_t> found;
    for (auto* pFilter = m_Filters.GetFirstNode(); pFilter != nullptr; pFilter = pFilter->m_pNext)
    {
        if (pFilter->m_Element.IsEmpty())
            continue;
        Qo_FindEntries(ToSystem(PathOf(pFilter->m_Element)).c_str(), found);
        for (const Qo_FindData_t& data : found)
        {
            // RemoveSubDir walks these entries, so "." and ".." must stay out, or it would turn on
            // the directory itself and its parent.
            Qo_String name;
            if (data.name == "." || data.name == ".." || !FromSystem(data.name, name))
                continue;
            std::unique_ptr<CGUIDirInfo> pEntry(new CGUIDirInfoWin(PathOf(name), m_BasePath));
            AddEntry(pEntry.get(), (data.attributes & QO_FILE_ATTRIBUTE_DIRECTORY) != 0);
            // Given up only after AddEntry has returned, so an exception thrown before that still
            // frees the entry.
            pEntry.release();
        }
    }
    FilterEntries();
    SortEntries();
    m_Refresh = 0;
}
