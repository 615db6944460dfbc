/*
 * Answers the entry queries by asking the file system anew on each call. Most queries build the
 * absolute path, settle drives and the parent marker by rule, and only then run Find and read the
 * attributes, size or times it filled in. The three time getters all go through GetEntryTime,
 * which alone decides what a drive, a marker or a missing entry reports.
 */
#include "CGUIDirInfoWin.h"

#include "CGUIComponentRegistry.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUITrace.h"
#include "Qo_FileSystem.h"

#include <memory>

namespace
{
// These numbers are the kinds that callers pass to GetEntryTime, so changing a value changes the
// meaning of their calls.
enum EntryTime_t
{
    CREATION_TIME = 0,
    LAST_WRITE_TIME = 1,
    LAST_ACCESS_TIME = 2
};
}

CGUIDirInfoWin::CGUIDirInfoWin(const Qo_String& path, const Qo_String& basePath) : CGUIDirInfo(path, basePath)
{
}

CGUIDirInfoWin::~CGUIDirInfoWin() = default;

bool CGUIDirInfoWin::Find(const Qo_String& path, Qo_FindData_t& data)
{
    // The UTF-8 copy is owned here and released on return. A null copy counts as nothing found.
    const std::unique_ptr<char[]> path8(path.ToUTF8Copy());
    return path8 != nullptr && Qo_FindEntry(path8.get(), data);
}

bool CGUIDirInfoWin::IsParentMarker() const
{
    return GetName() == Qo_String("..");
}

FileDate_t& CGUIDirInfoWin::GetCreationTime(FileDate_t& date) const
{
    return GetEntryTime(date, CREATION_TIME);
}

FileDate_t& CGUIDirInfoWin::GetLastWriteTime(FileDate_t& date) const
{
    return GetEntryTime(date, LAST_WRITE_TIME);
}

FileDate_t& CGUIDirInfoWin::GetLastAccessTime(FileDate_t& date) const
{
    return GetEntryTime(date, LAST_ACCESS_TIME);
}

bool CGUIDirInfoWin::Exists() const
{
    const Qo_String path = GetAbsolutePath();
    // A drive and ".." exist by definition here, so neither is searched for.
    if (FileSysWrap()->IsDrive(path) || IsParentMarker())
        return true;
    Qo_FindData_t data;
    return Find(path, data);
}

bool CGUIDirInfoWin::IsDir() const
{
    const Qo_String path = GetAbsolutePath();
    if (FileSysWrap()->IsDrive(path) || IsParentMarker())
        return true;
    Qo_FindData_t data;
    if (!Find(path, data))
    {
        const Qo_String none;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "), "CGUIDirInfoWin::IsDir: The given file " + m_Path + " may not exist.\n", none, none);
        return false;
    }
    return (data.attributes & QO_FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CGUIDirInfoWin::IsFile() const
{
    // The link test runs first, so an entry with the extension lnk is settled without a search and
    // without the log line IsDir may write.
    return !IsLink() && !IsDir();
}

bool CGUIDirInfoWin::IsLink() const
{
    return GetExtension() == Qo_String("lnk");
}

bool CGUIDirInfoWin::IsHidden() const
{
    const Qo_String path = GetAbsolutePath();
    if (FileSysWrap()->IsDrive(path))
        return false;
    // The parent marker counts as hidden, although IsSystem answers false for it.
    if (IsParentMarker())
        return true;
    Qo_FindData_t data;
    // The search must come first: data holds a result only after Find has succeeded. A missing
    // entry is therefore not hidden.
    return Find(path, data) && (data.attributes & QO_FILE_ATTRIBUTE_HIDDEN) != 0;
}

bool CGUIDirInfoWin::IsSystem() const
{
    const Qo_String path = GetAbsolutePath();
    if (FileSysWrap()->IsDrive(path) || IsParentMarker())
        return false;
    Qo_FindData_t data;
    return Find(path, data) && (data.attributes & QO_FILE_ATTRIBUTE_SYSTEM) != 0;
}

bool CGUIDirInfoWin::IsExecutable() const
{
    const std::unique_ptr<char[]> path8(GetAbsolutePath().ToUTF8Copy());
    return path8 != nullptr && Qo_IsExecutableFile(path8.get());
}

bool CGUIDirInfoWin::IsReadable() const
{
    // Readable means that the entry exists, so drives and the parent marker qualify without a
    // search.
    return Exists();
}

bool CGUIDirInfoWin::IsWritable() const
{
    Qo_UInt32 attributes = 0;
    // When the attributes cannot be queried the answer is false, so a missing entry is not
    // writable.
    return FileSysWrap()->QueryAttributes(GetAbsolutePath(), attributes) &&
           (attributes & QO_FILE_ATTRIBUTE_READONLY) == 0;
}

Qo_UInt64 CGUIDirInfoWin::GetSize() const
{
    const Qo_String path = GetAbsolutePath();
    if (FileSysWrap()->IsDrive(path) || IsParentMarker())
        return 0;
    Qo_FindData_t data;
    return Find(path, data) ? data.size : 0;
}

bool CGUIDirInfoWin::IsDriveRoot() const
{
    // Tests the stored path, not the absolute one, so a relative path is never a drive root
    // whatever it resolves to.
    return IsAbsolute() && FileSysWrap()->IsDrive(m_Path);
}

FileDate_t& CGUIDirInfoWin::GetEntryTime(FileDate_t& date, int kind) const
{
    Qo_String target = GetAbsolutePath();
    if (IsParentMarker())
    {
        // The parent of the directory that holds the marker.
        target = GetDirectoryPath();
        // For "/a/b/.." the directory path is "/a/b" and its directory part is "/a", whose times
        // are reported. A holder that is itself a drive has no parent and stays the target.
        if (!FileSysWrap()->IsDrive(target))
        {
            target = FileSysWrap()->GetDirectoryPart(target);
            if (target.IsEmpty())
                target = FileSysWrap()->GetDefaultDrive();
        }
    }
    Qo_FindData_t data;
    // Drives are not searched, so they get the no-time record just as missing entries do. Testing
    // the drive first also means data is read below only after a successful Find.
    if (FileSysWrap()->IsDrive(target) || !Find(target, data))
    {
        date = FileDate_t::NoTime();
        return date;
    }
    switch (kind)
    {
    case CREATION_TIME:
        date = FileDate_t::FromFileTime(data.creationTime);
        break;
    case LAST_WRITE_TIME:
        date = FileDate_t::FromFileTime(data.lastWriteTime);
        break;
    case LAST_ACCESS_TIME:
        date = FileDate_t::FromFileTime(data.lastAccessTime);
        break;
    default:
        date = FileDate_t::FromFileTime(0);
        break;
    }
    return date;
}
