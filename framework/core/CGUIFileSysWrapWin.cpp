/*
 * Implements the path and file operations through the Qo_ system calls for a system with the
 * single root "/"; a backslash in a path handed in is read as a separator too. Paths given to
 * those calls are first brought to platform form and then to UTF-8. Existence, kind, time and size
 * all come from QueryStatus, and copying and moving share TransferFile. SetCurrentPath and
 * GetCurrentWorkingDir keep the stored current path that relative paths are read against, so a
 * working directory changed elsewhere goes unnoticed until one of them runs.
 */
#include "CGUIFileSysWrapWin.h"

#include "CGUIDirInfoWin.h"
#include "CGUIDirectoryWin.h"
#include "Qo_FileSystem.h"

#include <memory>

namespace
{
const char16_t Separator = u'/';
const char16_t* const SeparatorText = u"/";
// The separator of paths written on other systems, read as a separator here.
const char16_t ForeignSeparator = u'\\';
const char16_t* const ForeignSeparatorText = u"\\";
const char16_t* const DefaultDrive = u"/";
}

CGUIFileSysWrapWin* CGUIFileSysWrapWin::GetInstance()
{
    static CGUIFileSysWrapWin instance;
    return &instance;
}

CGUIFileSysWrapWin::CGUIFileSysWrapWin()
{
    // Relative paths depend on the current path, so it is read before the object can be used.
    GetCurrentWorkingDir();
}

CGUIFileSysWrapWin::~CGUIFileSysWrapWin() = default;

Qo_String CGUIFileSysWrapWin::GetExecutablePath() const
{
    std::string name;
    Qo_String file;
    if (!Qo_GetModuleFileName(name) || !FromSystemText(name, file))
    {
        LogError(Qo_String("CGUIFileSysWrapWin::GetExecutablePath: Could not get the executable directory.\n"));
        file = Qo_String();
    }
    // Joining the empty name adds the trailing separator: "/opt/app/prog" gives "/opt/app/". After
    // a failure the empty file has an empty directory part, and the result is "/".
    return JoinPath(GetDirectoryPart(MakePlatformPath(file)), Qo_String());
}

Qo_TListDoubleLinked<CGUIDirInfo*>& CGUIFileSysWrapWin::GetDrives()
{
    ClearDrives();
    // The pointer keeps ownership until AddAtEnd has succeeded, so an exception there leaks
    // nothing; after the release ClearDrives deletes the entry.
    std::unique_ptr<CGUIDirInfo> pRoot(new CGUIDirInfoWin(Qo_String(DefaultDrive), m_CurrentPath));
    m_Drives.AddAtEnd(pRoot.get());
    pRoot.release();
    return m_Drives;
}

Qo_String CGUIFileSysWrapWin::GetHomeDirectory() const
{
    const Qo_String home = GetEnvStr(Qo_String("HOME"));
    // An unset, empty or undecodable HOME arrives here as empty text and leads to the root.
    return home.IsEmpty() ? GetDefaultDrive() : home;
}

Qo_String CGUIFileSysWrapWin::GetDefaultDrive() const
{
    return Qo_String(DefaultDrive);
}

Qo_String CGUIFileSysWrapWin::GetPathSeparator() const
{
    return Qo_String(SeparatorText);
}

bool CGUIFileSysWrapWin::SetCurrentPath(const Qo_String& path)
{
    const Qo_String platformPath = MakePlatformPath(path);
    // A relative path is refused because MakeAbsolutePath joins onto the stored path and needs it
    // absolute.
    if (!IsAbsolutePath(platformPath))
    {
        LogError("CGUIFileSysWrapWin::SetCurrentPath: Unexpected non-absolute path '" + path + "'.\n");
        return false;
    }
    if (!Qo_SetCurrentDirectory(ToSystemText(platformPath).c_str()))
    {
        LogError("CGUIFileSysWrapWin::SetCurrentPath: Could not set the current working directory to the path '" + path +
                 "'.\n");
        return false;
    }
    // Stored after the system has accepted the change, so a failure leaves the old path in place.
    m_CurrentPath = platformPath;
    return true;
}

CGUIDirectory* CGUIFileSysWrapWin::NewDirectory(const Qo_String& path, const Qo_TListDoubleLinked<Qo_String>& filters,
                                                int listingOptions, int sortKey, Qo_UByte flag)
{
    return new CGUIDirectoryWin(path, filters, listingOptions, sortKey, flag);
}

CGUIDirectory* CGUIFileSysWrapWin::NewDirectory(const Qo_String& path, const Qo_String& filter)
{
    return new CGUIDirectoryWin(path, filter);
}

Qo_String CGUIFileSysWrapWin::MakePlatformPath(const Qo_String& path) const
{
    const Qo_String separator(SeparatorText);
    const Qo_String foreignSeparator(ForeignSeparatorText);
    if (path.IsEmpty())
        return Qo_String();
    // The root is settled first; the removal of a final separator below would leave it empty.
    if (path == separator || path == foreignSeparator)
        return separator;

    Qo_String text = path;
    if (text.GetBuffer()[text.GetLength() - 1] == Separator)
        text = text.GetSubString(0, text.GetLength() - 1);

    if (text.Find(foreignSeparator) == 0xFFFFFFFFu)
        return text;
    // Each foreign separator becomes one of ours; a final one disappears.
    Qo_String result;
    Qo_String rest = text;
    // Each round cuts off one piece and its separator, so the loop ends: "a\b\" yields "a", then
    // "b" with nothing after it, hence "a/b"; "\a" yields an empty piece first, hence "/a".
    for (;;)
    {
        Qo_String piece;
        Qo_String after;
        SeparateString(rest, piece, after, foreignSeparator, true);
        result += piece;
        if (after.IsEmpty())
            break;
        result += separator;
        rest = after;
    }
    return result;
}

bool CGUIFileSysWrapWin::IsAbsolutePath(const Qo_String& path) const
{
    // Both separators count since callers may pass a path not yet in platform form; "C:\a" is
    // relative here.
    return !path.IsEmpty() && (path.GetBuffer()[0] == Separator || path.GetBuffer()[0] == ForeignSeparator);
}

bool CGUIFileSysWrapWin::IsDrive(const Qo_String& path) const
{
    return MakePlatformPath(path) == Qo_String(DefaultDrive);
}

bool CGUIFileSysWrapWin::CpFile(const Qo_String& source, const Qo_String& destination, bool overwrite,
                                bool force) const
{
    return TransferFile(source, destination, overwrite, force, false);
}

bool CGUIFileSysWrapWin::MoveFileOver(const Qo_String& source, const Qo_String& destination, bool force) const
{
    return TransferFile(source, destination, true, force, true);
}

bool CGUIFileSysWrapWin::TransferFile(const Qo_String& source, const Qo_String& destination, bool overwrite,
                                      bool force, bool move) const
{
    if (source.IsEmpty())
    {
        LogError(Qo_String("CGUIFileSysWrapWin::CpFile: The source file must not be empty.\n"));
        return false;
    }
    if (destination.IsEmpty())
    {
        LogError(Qo_String("CGUIFileSysWrapWin::CpFile: The destination must not be empty.\n"));
        return false;
    }
    Qo_String from;
    Qo_String to;
    MakeAbsolutePath(source, from);
    MakeAbsolutePath(destination, to);
    // MakeAbsolutePath passes an absolute path through unconverted, so both are brought to
    // platform form before the text comparison below.
    from = MakePlatformPath(from);
    to = MakePlatformPath(to);
    const Qo_String target = IsDirectory(to) ? JoinPath(to, GetFileName(from)) : to;

    // Tested after a directory destination has gained the file name, so copying "/a/f" to the
    // directory "/a" is caught too.
    if (from == target)
    {
        LogError(Qo_String("CGUIFileSysWrapWin::CpFile: The source file and the destination file must not be the same\n"));
        return false;
    }

    if (!force)
    {
        const Qo_Int64 sourceTime = GetModificationTime(from);
        const Qo_Int64 targetTime = GetModificationTime(target);
        const Qo_UInt32 sourceSize = GetFileSize(from);
        const Qo_UInt32 targetSize = GetFileSize(target);
        // Equal time and size are taken as equal content and the target is left alone, even with
        // overwrite off. An unknown value on either side, such as that of a missing target, rules
        // this shortcut out.
        if (sourceTime != -1 && targetTime != -1 && sourceSize != 0xFFFFFFFFu && targetSize != 0xFFFFFFFFu &&
            sourceTime == targetTime && sourceSize == targetSize)
            return true;
    }

    // A rename carries the bytes, the permission bits and the modification
    // time as a copy does; across file systems it cannot, and the copy
    // serves.
    if (move && Qo_RenameFileOver(ToSystemText(from).c_str(), ToSystemText(target).c_str()))
        return true;
    if (!Qo_CopyFile(ToSystemText(from).c_str(), ToSystemText(target).c_str(), !overwrite))
    {
        // A pipe or a device is never read: the copy is refused at once.
        Qo_FindData_t entry;
        if (Qo_FindEntry(ToSystemText(from).c_str(), entry) && (entry.attributes & QO_FILE_ATTRIBUTE_SYSTEM) != 0)
            LogError("CGUIFileSysWrapWin::CpFile: '" + from + "' is not a regular file (a device, a pipe or a socket).\n");
        LogError("CGUIFileSysWrapWin::CpFile: Error while copying file from \"" + from + "\" to \"" + target +
                 "\".\n");
        return false;
    }
    return true;
}

Qo_File* CGUIFileSysWrapWin::OpenPlatformFile(const Qo_String& path, unsigned mode) const
{
    // The base turns the path into UTF-8 as it stands, so the separators have to be converted
    // first.
    return CGUIFileSysWrap::OpenPlatformFile(MakePlatformPath(path), mode);
}

Qo_File* CGUIFileSysWrapWin::OpenReplacingFile(const Qo_String& path) const
{
    return CGUIFileSysWrap::OpenReplacingFile(MakePlatformPath(path));
}

bool CGUIFileSysWrapWin::QueryStatus(const Qo_String& path, Qo_FileStatus_t& status) const
{
    return Qo_QueryFileStatus(ToSystemText(MakePlatformPath(path)).c_str(), status);
}

bool CGUIFileSysWrapWin::QueryAttributes(const Qo_String& path, Qo_UInt32& attributes) const
{
    Qo_FileStatus_t status;
    const bool found = QueryStatus(path, status);
    attributes = found ? status.attributes : 0;
    return found;
}

bool CGUIFileSysWrapWin::Exists(const Qo_String& path) const
{
    Qo_UInt32 attributes = 0;
    return QueryAttributes(path, attributes);
}

bool CGUIFileSysWrapWin::IsFile(const Qo_String& path) const
{
    Qo_UInt32 attributes = 0;
    // The result must be tested before the bits: a missing path has attributes 0 and would pass
    // for a file.
    return QueryAttributes(path, attributes) && (attributes & QO_FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool CGUIFileSysWrapWin::IsDirectory(const Qo_String& path) const
{
    Qo_UInt32 attributes = 0;
    return QueryAttributes(path, attributes) && (attributes & QO_FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Qo_Int64 CGUIFileSysWrapWin::GetModificationTime(const Qo_String& path) const
{
    Qo_FileStatus_t status;
    return QueryStatus(path, status) ? status.modificationTime : -1;
}

Qo_UInt32 CGUIFileSysWrapWin::GetFileSize(const Qo_String& path) const
{
    Qo_FileStatus_t status;
    // A size of 4294967296 bytes or more is reported as unknown; cutting it to 32 bits would turn
    // 4294967296 into 0.
    if (!QueryStatus(path, status) || status.size > 0xFFFFFFFFu)
        return 0xFFFFFFFFu;
    return static_cast<Qo_UInt32>(status.size);
}

bool CGUIFileSysWrapWin::RemoveFile(const Qo_String& path) const
{
    // Missing paths and directories are turned away with false and no log line.
    if (!IsFile(path))
        return false;
    return Qo_DeleteFile(ToSystemText(MakePlatformPath(path)).c_str());
}

bool CGUIFileSysWrapWin::IsSymbolicLink(const Qo_String& path) const
{
    return Qo_IsSymbolicLink(ToSystemText(MakePlatformPath(path)).c_str());
}

Qo_String CGUIFileSysWrapWin::GetCurrentWorkingDir()
{
    std::string directory;
    Qo_String text;
    if (!Qo_GetCurrentDirectory(directory) || !FromSystemText(directory, text))
    {
        LogError(Qo_String("CGUIFileSysWrapWin::GetCurrentWorkingDir: Could not get the current working directory.\n"));
        // A failed read empties the stored path instead of keeping an outdated one.
        m_CurrentPath = Qo_String();
        return m_CurrentPath;
    }
    m_CurrentPath = MakePlatformPath(text);
    return m_CurrentPath;
}

Qo_String CGUIFileSysWrapWin::GetEnvStr(const Qo_String& name) const
{
    std::string value;
    // An unset variable gives empty text silently; a value that is not UTF-8 gives the same text
    // but logs a line.
    if (!Qo_GetEnvironmentVariable(ToSystemText(name).c_str(), value))
        return Qo_String();
    Qo_String text;
    if (!FromSystemText(value, text))
    {
        LogError("CGUIFileSysWrapWin::GetEnvStr: Error while finding the environment variable " + name + ".\n");
        return Qo_String();
    }
    return text;
}
