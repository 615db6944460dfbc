#include "Qo_FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "Qo_Stdio.h"

namespace
{
// A file descriptor that is closed when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor = -1) : m_Descriptor(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_Descriptor; }
    bool IsValid() const { return m_Descriptor >= 0; }
    // Closes now; false when the system reports a failure (a write that was
    // only buffered may fail here).
    bool Close()
    {
        if (m_Descriptor < 0)
            return true;
        const int result = ::close(m_Descriptor);
        m_Descriptor = -1;
        return result == 0;
    }

private:
    int m_Descriptor;
};

// An existing file opened as every file a user may name is: never waiting
// on a pipe or a device, kept only when it is a regular file.
int OpenExistingFile(const char* path, int flags)
{
    Qo_FileKind_t kind = QO_FILE_KIND_MISSING;
    return Qo_OpenFileWithoutWaiting(path, flags, kind);
}

bool WriteAll(int descriptor, const char* pData, size_t count)
{
    while (count > 0)
    {
        const ssize_t written = ::write(descriptor, pData, count);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        pData += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Copies the bytes, the permission bits and the modification time of the
// open source onto the open destination.
bool CopyContents(int source, const struct stat& sourceStatus, int destination)
{
    std::vector<char> buffer(64 * 1024);
    for (;;)
    {
        const ssize_t read = ::read(source, buffer.data(), buffer.size());
        if (read < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (read == 0)
            break;
        if (!WriteAll(destination, buffer.data(), static_cast<size_t>(read)))
            return false;
    }
    if (::fchmod(destination, sourceStatus.st_mode & 07777) != 0)
        return false;
    const struct timespec times[2] = {{0, UTIME_OMIT}, sourceStatus.st_mtim};
    return ::futimens(destination, times) == 0;
}

// Whether the regular file at path (itself, not a link) holds exactly the
// bytes of the open file of that status, with its permission bits when
// bSameMode. A new export mostly writes what the last one wrote; leaving such
// a file as it is spares the disk a rewrite, and the file system the freeing
// of the old file's blocks, which cost more than reading both.
bool HoldsSameBytes(const char* path, int descriptor, const struct stat& status, bool bSameMode)
{
    struct stat other;
    if (::lstat(path, &other) != 0 || !S_ISREG(other.st_mode) || other.st_size != status.st_size ||
        (bSameMode && (other.st_mode & 07777) != (status.st_mode & 07777)) ||
        (other.st_dev == status.st_dev && other.st_ino == status.st_ino))
        return false;
    FileDescriptor held(OpenExistingFile(path, O_RDONLY | O_NOFOLLOW));
    if (!held.IsValid())
        return false;
    constexpr size_t kBlock = 64 * 1024;
    std::vector<char> mine(kBlock);
    std::vector<char> theirs(kBlock);
    for (off_t offset = 0; offset < status.st_size;)
    {
        const size_t wanted = static_cast<size_t>(std::min<off_t>(status.st_size - offset, kBlock));
        const ssize_t read = ::pread(descriptor, mine.data(), wanted, offset);
        if (read <= 0 || ::pread(held.Get(), theirs.data(), static_cast<size_t>(read), offset) != read ||
            std::memcmp(mine.data(), theirs.data(), static_cast<size_t>(read)) != 0)
            return false;
        offset += read;
    }
    // Nothing may follow: a file that grew meanwhile is not the same.
    char extra = 0;
    return ::pread(held.Get(), &extra, 1, status.st_size) == 0;
}

// Whether the file at path holds the bytes and permission bits of the open
// file of that status already; it then takes that file's time, as a copy or
// a rename would have given it.
bool KeptWithTimeOf(const char* path, int descriptor, const struct stat& status)
{
    if (!HoldsSameBytes(path, descriptor, status, true))
        return false;
    const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
    return ::utimensat(AT_FDCWD, path, times, AT_SYMLINK_NOFOLLOW) == 0;
}

// The folder part of a path with its trailing '/', or empty for a bare name.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool CopyToNewFile(int source, const struct stat& sourceStatus, const char* destination)
{
    FileDescriptor target(::open(destination, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, sourceStatus.st_mode & 0777));
    if (!target.IsValid())
        return false;
    if (CopyContents(source, sourceStatus, target.Get()) && target.Close())
        return true;
    ::unlink(destination);
    return false;
}

// A new file beside the destination, its name the prefix (which starts with
// ".") and a number, made with the permissions of any new file (the process's
// mask applies). -1 when none can be made.
int CreateFileBeside(const std::string& destination, std::string& temporary, const char* prefix = ".qo_write_")
{
    static std::atomic<unsigned> s_Counter{0};
    const std::string stem = FolderOf(destination) + prefix + std::to_string(::getpid()) + "_";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = stem + std::to_string(s_Counter++);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Fills a new file beside the destination and renames it onto the
// destination, which is so at every moment either the old or the whole new
// file. The new file is removed when any step fails.
template <typename TFill>
bool ReplaceThroughFileBeside(const std::string& destination, TFill fill)
{
    std::string temporary;
    FileDescriptor target(CreateFileBeside(destination, temporary));
    if (!target.IsValid())
        return false;
    if (fill(target.Get()) && target.Close() && ::rename(temporary.c_str(), destination.c_str()) == 0)
        return true;
    target.Close();
    ::unlink(temporary.c_str());
    return false;
}

bool CopyOntoFile(int source, const struct stat& sourceStatus, const char* destination)
{
    // A copy that is there already only takes the source's time, as a copy
    // does.
    if (KeptWithTimeOf(destination, source, sourceStatus))
        return true;
    return ReplaceThroughFileBeside(destination, [&](int target) { return CopyContents(source, sourceStatus, target); });
}

// Seconds and nanoseconds since 1970 on the file-time scale; a time before
// 1601 is 0.
Qo_UInt64 ToFileTime(Qo_Int64 seconds, long nanoseconds)
{
    const Qo_Int64 secondsFrom1601To1970 = 11644473600LL;
    if (seconds < -secondsFrom1601To1970)
        return 0;
    return static_cast<Qo_UInt64>(seconds + secondsFrom1601To1970) * 10000000u +
           static_cast<Qo_UInt64>(nanoseconds / 100);
}

// The name after the path's last '/'.
const char* NameOf(const char* path)
{
    const char* pName = std::strrchr(path, '/');
    return pName != nullptr ? pName + 1 : path;
}

bool IsHiddenName(const char* name)
{
    return name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

// Fills the search record of the entry at path from the system's status;
// links are followed, a dangling one is described itself.
bool DescribeEntry(const char* path, const char* name, Qo_FindData_t& data)
{
    struct stat own;
    if (::lstat(path, &own) != 0)
        return false;
    data.name = name;
    data.symbolicLink = S_ISLNK(own.st_mode);
    struct stat entry = own;
    if (data.symbolicLink && ::stat(path, &entry) != 0)
        entry = own;
    data.attributes = 0;
    if (S_ISDIR(entry.st_mode))
        data.attributes |= QO_FILE_ATTRIBUTE_DIRECTORY;
    else if (!S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
        data.attributes |= QO_FILE_ATTRIBUTE_SYSTEM;
    if ((entry.st_mode & S_IWUSR) == 0)
        data.attributes |= QO_FILE_ATTRIBUTE_READONLY;
    if (IsHiddenName(name))
        data.attributes |= QO_FILE_ATTRIBUTE_HIDDEN;
    data.size = S_ISDIR(entry.st_mode) ? 0 : static_cast<Qo_UInt64>(entry.st_size);
    data.lastWriteTime = ToFileTime(entry.st_mtim.tv_sec, entry.st_mtim.tv_nsec);
    data.lastAccessTime = ToFileTime(entry.st_atim.tv_sec, entry.st_atim.tv_nsec);
    data.creationTime = ToFileTime(entry.st_ctim.tv_sec, entry.st_ctim.tv_nsec);
    struct statx birth;
    if (::statx(AT_FDCWD, path, 0, STATX_BTIME, &birth) == 0 && (birth.stx_mask & STATX_BTIME) != 0)
        data.creationTime = ToFileTime(birth.stx_btime.tv_sec, birth.stx_btime.tv_nsec);
    return true;
}

// A directory stream that is closed when it goes out of scope.
class DirectoryStream
{
public:
    explicit DirectoryStream(const char* path) : m_pStream(::opendir(path)) {}
    ~DirectoryStream()
    {
        if (m_pStream != nullptr)
            ::closedir(m_pStream);
    }
    DirectoryStream(const DirectoryStream&) = delete;
    DirectoryStream& operator=(const DirectoryStream&) = delete;

    DIR* Get() const { return m_pStream; }

private:
    DIR* m_pStream;
};
}

bool Qo_QueryFileStatus(const char* path, Qo_FileStatus_t& status)
{
    status = Qo_FileStatus_t{0, 0, 0};
    struct stat entry;
    if (path == nullptr || ::stat(path, &entry) != 0)
        return false;
    if (S_ISDIR(entry.st_mode))
        status.attributes |= QO_FILE_ATTRIBUTE_DIRECTORY;
    if ((entry.st_mode & S_IWUSR) == 0)
        status.attributes |= QO_FILE_ATTRIBUTE_READONLY;
    const char* pName = std::strrchr(path, '/');
    pName = pName != nullptr ? pName + 1 : path;
    if (pName[0] == '.' && std::strcmp(pName, ".") != 0 && std::strcmp(pName, "..") != 0)
        status.attributes |= QO_FILE_ATTRIBUTE_HIDDEN;
    status.size = static_cast<Qo_UInt64>(entry.st_size);
    status.modificationTime = static_cast<Qo_Int64>(entry.st_mtim.tv_sec);
    return true;
}

bool Qo_DeleteFile(const char* path)
{
    struct stat entry;
    if (path == nullptr || ::lstat(path, &entry) != 0 || S_ISDIR(entry.st_mode))
        return false;
    return ::unlink(path) == 0;
}

static bool Qo_CopyFileUnreported(const char* source, const char* destination, bool failIfExists)
{
    if (source == nullptr || destination == nullptr)
        return false;
    FileDescriptor input(OpenExistingFile(source, O_RDONLY));
    struct stat sourceStatus;
    if (!input.IsValid() || ::fstat(input.Get(), &sourceStatus) != 0 || !S_ISREG(sourceStatus.st_mode))
        return false;
    struct stat targetStatus;
    if (::stat(destination, &targetStatus) == 0)
    {
        if (failIfExists || S_ISDIR(targetStatus.st_mode))
            return false;
        if (targetStatus.st_dev == sourceStatus.st_dev && targetStatus.st_ino == sourceStatus.st_ino)
            return false;
        return CopyOntoFile(input.Get(), sourceStatus, destination);
    }
    // A new file may not take an existing one's place: made under its name at once, and removed again when the
    // copy fails. Otherwise the copy is written beside its place too, so that no cut copy ever stands there.
    return failIfExists ? CopyToNewFile(input.Get(), sourceStatus, destination)
                        : CopyOntoFile(input.Get(), sourceStatus, destination);
}

namespace
{
// A privileged process may write any file, and the rename needs only the
// folder: the owner's write bit is the protection, as the read-only
// attribute is elsewhere. False for an existing file that may not be
// replaced; exists tells whether there is one, old then holds its status.
bool MayReplace(const std::string& destination, bool& exists, struct stat& old)
{
    exists = ::stat(destination.c_str(), &old) == 0;
    return !exists ||
           (S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) != 0 && ::access(destination.c_str(), W_OK) == 0);
}

// The file a path names when it is a symbolic link, else the path: a rename
// onto a link would replace the link, not the file it names.
std::string ResolvedDestination(const char* path)
{
    std::string destination(path);
    if (char* pResolved = ::realpath(path, nullptr))
    {
        destination = pResolved;
        std::free(pResolved);
    }
    return destination;
}

// The folders whose files' flush is put off, each as it was given and as
// the system resolves it (both with a trailing '/'), with its number of
// deferrals.
struct DeferredFolder_t
{
    std::string given;
    std::string resolved;
    int count;
    // Its files start on their way to the disk as each one is written.
    bool bWriteBehind;
};
std::mutex s_DeferredMutex;
std::vector<DeferredFolder_t> s_DeferredFolders;

// The folder resolved by the system with a trailing '/'; empty when it
// cannot be.
std::string ResolvedFolder(const std::string& folder)
{
    char* pResolved = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (pResolved == nullptr)
        return std::string();
    std::string resolved(pResolved);
    std::free(pResolved);
    if (resolved.empty() || resolved.back() != '/')
        resolved += '/';
    return resolved;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Whether the file's flush waits for the end of a deferral of a folder
// above it. The paths the replacements name are compared as they come
// (resolved, or as the caller wrote the folder): asking the system to
// resolve each one cost more than the flush saved. A path named any other
// way is flushed at once.
const DeferredFolder_t* FindDeferral(const std::string& path)
{
    // A ".." could lead out of the folder.
    if (path.find("/..") != std::string::npos)
        return nullptr;
    for (const DeferredFolder_t& deferred : s_DeferredFolders)
        if (StartsWith(path, deferred.resolved) || StartsWith(path, deferred.given))
            return &deferred;
    return nullptr;
}

bool IsFlushDeferred(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(s_DeferredMutex);
    return FindDeferral(path) != nullptr;
}

// The file's bytes to the disk, unless a deferral hands them over later. A
// deferral that writes behind has the disk start on them at once, without
// waiting, so that its end finds little left to wait for.
bool FlushUnlessDeferred(int descriptor, const std::string& path)
{
    bool bWriteBehind = false;
    {
        const std::lock_guard<std::mutex> lock(s_DeferredMutex);
        const DeferredFolder_t* pDeferred = FindDeferral(path);
        if (pDeferred == nullptr)
            return ::fsync(descriptor) == 0;
        bWriteBehind = pDeferred->bWriteBehind;
    }
    // Only a start: a failure shows at the deferral's end.
    if (bWriteBehind)
        ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

// Writes the bytes, takes the permission bits of the file it is to replace
// and hands everything to the disk (unless a deferral of the destination's
// folder does that later).
bool FillReplacement(int target, const void* pBytes, size_t count, bool exists, const struct stat& old,
                     const std::string& destination)
{
    return WriteAll(target, static_cast<const char*>(pBytes), count) &&
           (!exists || ::fchmod(target, old.st_mode & 07777) == 0) && FlushUnlessDeferred(target, destination);
}
// A new file beside a destination that may be replaced, named by the prefix
// (which starts with "." and names no folder); -1, with nothing made, when
// the destination may not be replaced or no file can be made. exists and
// old as for MayReplace.
int OpenReplacementBeside(const std::string& destination, const char* prefix, std::string& made, bool& exists,
                          struct stat& old)
{
    if (destination.empty() || prefix == nullptr || prefix[0] != '.' || std::strchr(prefix, '/') != nullptr ||
        !MayReplace(destination, exists, old))
        return -1;
    return CreateFileBeside(destination, made, prefix);
}
} // namespace

static bool Qo_ReplaceFileUnreported(const char* path, const void* pBytes, size_t count)
{
    if (path == nullptr || path[0] == '\0' || (pBytes == nullptr && count != 0))
        return false;
    const std::string destination = ResolvedDestination(path);
    bool exists = false;
    struct stat old;
    if (!MayReplace(destination, exists, old))
        return false;
    return ReplaceThroughFileBeside(
        destination, [&](int target) { return FillReplacement(target, pBytes, count, exists, old, destination); });
}

static bool Qo_WriteFileBesideUnreported(const char* path, const char* prefix, const void* pBytes, size_t count,
                                         std::string& temporary)
{
    temporary.clear();
    if (path == nullptr || (pBytes == nullptr && count != 0))
        return false;
    bool exists = false;
    struct stat old;
    std::string made;
    FileDescriptor target(OpenReplacementBeside(path, prefix, made, exists, old));
    if (!target.IsValid())
        return false;
    if (FillReplacement(target.Get(), pBytes, count, exists, old, path) && target.Close())
    {
        temporary = made;
        return true;
    }
    target.Close();
    ::unlink(made.c_str());
    return false;
}

static bool Qo_CreateFileBesideUnreported(const char* path, const char* prefix, std::string& temporary,
                                          std::string& destination)
{
    temporary.clear();
    destination.clear();
    if (path == nullptr || path[0] == '\0')
        return false;
    const std::string resolved = ResolvedDestination(path);
    bool exists = false;
    struct stat old;
    std::string made;
    FileDescriptor target(OpenReplacementBeside(resolved, prefix, made, exists, old));
    if (!target.IsValid())
        return false;
    if (!target.Close())
    {
        ::unlink(made.c_str());
        return false;
    }
    temporary = made;
    destination = resolved;
    return true;
}

static bool Qo_PutFileInPlaceUnreported(const char* temporary, const char* destination)
{
    if (temporary == nullptr || destination == nullptr)
        return false;
    bool exists = false;
    struct stat old;
    if (!MayReplace(destination, exists, old))
        return false;
    FileDescriptor written(::open(temporary, O_RDONLY | O_CLOEXEC));
    struct stat status;
    if (!written.IsValid() || ::fstat(written.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (exists && ::fchmod(written.Get(), old.st_mode & 07777) != 0)
        return false;
    // A replacement that brings the bytes there already leaves the file as
    // it is, written now; the disk gets the file that stays, not the copy.
    if (exists && HoldsSameBytes(destination, written.Get(), status, false))
    {
        FileDescriptor kept(OpenExistingFile(destination, O_RDONLY | O_NOFOLLOW));
        if (kept.IsValid() && ::futimens(kept.Get(), nullptr) == 0 && FlushUnlessDeferred(kept.Get(), destination) &&
            ::unlink(temporary) == 0)
            return true;
    }
    if (!FlushUnlessDeferred(written.Get(), destination))
        return false;
    return ::rename(temporary, destination) == 0;
}

bool Qo_WriteNewFile(const char* path, const void* pBytes, size_t count)
{
    if (path == nullptr || (pBytes == nullptr && count > 0))
        return false;
    FileDescriptor target(::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!target.IsValid())
        return false;
    if (WriteAll(target.Get(), static_cast<const char*>(pBytes), count) && target.Close())
        return true;
    ::unlink(path);
    return false;
}

bool Qo_SyncFolder(const char* path)
{
    if (path == nullptr)
        return false;
    std::string named(path);
    if (!named.empty() && named.back() != '/')
        named += '/';
    // The deferral's end hands the whole file system's entries over at once.
    if (!named.empty() && IsFlushDeferred(named))
        return true;
    FileDescriptor folder(::open(path[0] == '\0' ? "." : path, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.IsValid() && ::fsync(folder.Get()) == 0;
}

bool Qo_DeferFlush(const char* folder, bool bWriteBehind)
{
    if (folder == nullptr || folder[0] == '\0')
        return false;
    const std::string resolved = ResolvedFolder(folder);
    if (resolved.empty())
        return false;
    std::string given(folder);
    if (given.back() != '/')
        given += '/';
    const std::lock_guard<std::mutex> lock(s_DeferredMutex);
    for (DeferredFolder_t& deferred : s_DeferredFolders)
        if (deferred.resolved == resolved && deferred.given == given)
        {
            ++deferred.count;
            return true;
        }
    s_DeferredFolders.push_back(DeferredFolder_t{given, resolved, 1, bWriteBehind});
    return true;
}

bool Qo_EndDeferredFlush(const char* folder, bool flush)
{
    if (folder == nullptr || folder[0] == '\0')
        return false;
    std::string given(folder);
    if (given.back() != '/')
        given += '/';
    std::string resolved;
    {
        const std::lock_guard<std::mutex> lock(s_DeferredMutex);
        for (auto it = s_DeferredFolders.begin(); it != s_DeferredFolders.end(); ++it)
            if (it->given == given)
            {
                resolved = it->resolved;
                if (--it->count == 0)
                    s_DeferredFolders.erase(it);
                break;
            }
    }
    if (resolved.empty())
        return false;
    if (!flush)
        return true;
    // One pass for the whole file system: the files, their folders' entries
    // and the renames, in one go.
    FileDescriptor handle(::open(resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.IsValid() && ::syncfs(handle.Get()) == 0;
}

bool Qo_GetCurrentDirectory(std::string& path)
{
    std::vector<char> buffer(260);
    for (;;)
    {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr)
        {
            path.assign(buffer.data());
            return true;
        }
        if (errno != ERANGE)
            return false;
        buffer.resize(buffer.size() * 2);
    }
}

bool Qo_SetCurrentDirectory(const char* path)
{
    return path != nullptr && ::chdir(path) == 0;
}

bool Qo_GetModuleFileName(std::string& path)
{
    std::vector<char> buffer(260);
    for (;;)
    {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return false;
        // A name that fills the buffer may have been cut: ask again with more room.
        if (static_cast<size_t>(length) < buffer.size())
        {
            path.assign(buffer.data(), static_cast<size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool Qo_GetEnvironmentVariable(const char* name, std::string& value)
{
    const char* pValue = name != nullptr ? std::getenv(name) : nullptr;
    if (pValue == nullptr)
        return false;
    value.assign(pValue);
    return true;
}

bool Qo_FindEntry(const char* path, Qo_FindData_t& data)
{
    return path != nullptr && path[0] != '\0' && DescribeEntry(path, NameOf(path), data);
}

bool Qo_FindEntries(const char* pattern, std::vector<Qo_FindData_t>& found)
{
    found.clear();
    if (pattern == nullptr)
        return false;
    const char* pName = NameOf(pattern);
    std::string folder(pattern, static_cast<size_t>(pName - pattern));
    if (folder.empty())
        folder = "./";
    // Every name matches "*.*", also one without a dot.
    const std::string namePattern = std::strcmp(pName, "*.*") == 0 ? std::string("*") : std::string(pName);

    DirectoryStream stream(folder.c_str());
    if (stream.Get() == nullptr)
        return false;
    std::vector<std::string> names;
    while (const struct dirent* pEntry = ::readdir(stream.Get()))
        if (::fnmatch(namePattern.c_str(), pEntry->d_name, FNM_NOESCAPE | FNM_CASEFOLD) == 0)
            names.emplace_back(pEntry->d_name);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        Qo_FindData_t data;
        // An entry removed since the folder was read is left out.
        if (DescribeEntry((folder + name).c_str(), name.c_str(), data))
            found.push_back(std::move(data));
    }
    return true;
}

static Qo_DirectoryError_t Qo_CreateDirectoryUnreported(const char* path)
{
    if (path == nullptr)
        return QO_DIRECTORY_OTHER_ERROR;
    if (::mkdir(path, 0777) == 0)
        return QO_DIRECTORY_CREATED;
    switch (errno)
    {
    case EEXIST:
        return QO_DIRECTORY_ALREADY_EXISTS;
    case ENOENT:
    case ENOTDIR:
        return QO_DIRECTORY_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return QO_DIRECTORY_ACCESS_DENIED;
    default:
        return QO_DIRECTORY_OTHER_ERROR;
    }
}

bool Qo_RemoveDirectory(const char* path)
{
    // rmdir refuses a link to a folder itself (ENOTDIR).
    return path != nullptr && ::rmdir(path) == 0;
}

bool Qo_MoveFile(const char* source, const char* destination)
{
    if (source == nullptr || destination == nullptr)
        return false;
    if (::renameat2(AT_FDCWD, source, AT_FDCWD, destination, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exclusive rename: test first.
    struct stat target;
    if (::lstat(destination, &target) == 0)
        return false;
    return ::rename(source, destination) == 0;
}

bool Qo_RenameFileOver(const char* source, const char* destination)
{
    if (source == nullptr || destination == nullptr)
        return false;
    struct stat entry;
    if (::lstat(source, &entry) != 0 || S_ISDIR(entry.st_mode))
        return false;
    if (::stat(destination, &entry) == 0 && S_ISDIR(entry.st_mode))
        return false;
    // A destination that holds the source's bytes already takes only its
    // time, as the rename would have given it, and the source goes.
    FileDescriptor moved(OpenExistingFile(source, O_RDONLY | O_NOFOLLOW));
    struct stat status;
    if (moved.IsValid() && ::fstat(moved.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
        KeptWithTimeOf(destination, moved.Get(), status) && ::unlink(source) == 0)
        return true;
    return ::rename(source, destination) == 0;
}

bool Qo_IsWritableDirectory(const char* path)
{
    struct stat entry;
    return path != nullptr && ::stat(path, &entry) == 0 && S_ISDIR(entry.st_mode) &&
           ::access(path, W_OK | X_OK) == 0;
}

bool Qo_GetAvailableDiskSpace(const char* path, Qo_UInt64& bytes)
{
    struct statvfs system;
    if (path == nullptr || ::statvfs(path[0] == '\0' ? "." : path, &system) != 0)
        return false;
    bytes = static_cast<Qo_UInt64>(system.f_bavail) * static_cast<Qo_UInt64>(system.f_frsize);
    return true;
}

bool Qo_CreateTemporaryDirectory(const char* prefix, std::string& path)
{
    std::string base;
    const char* pTemporary = std::getenv("TMPDIR");
    base = pTemporary != nullptr && pTemporary[0] == '/' ? pTemporary : "/tmp";
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::string name = base + "/" + (prefix != nullptr ? prefix : "") + "XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        return false;
    path = buffer.data();
    return true;
}

bool Qo_IsExecutableFile(const char* path)
{
    struct stat entry;
    return path != nullptr && ::stat(path, &entry) == 0 && S_ISREG(entry.st_mode) && ::access(path, X_OK) == 0;
}

bool Qo_IsSymbolicLink(const char* path)
{
    if (path == nullptr)
        return false;
    // "link/" would name the folder the link points to: the trailing
    // separators go, so that a walk handed a folder path with one still sees
    // the link itself.
    std::string own(path);
    while (own.size() > 1 && own.back() == '/')
        own.pop_back();
    struct stat entry;
    return ::lstat(own.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

// --- failures of writes ----------------------------------------------------

namespace
{
std::mutex s_FailureMutex;
Qo_DiskFullFailures_t s_DiskFull{0, 0, std::string()};

// Called where a write of this layer returns false, with the error number
// the failing call left.
bool Reported(bool bDone, const char* path, int error)
{
    if (!bDone)
        Qo_NoteWriteFailure(path, error);
    return bDone;
}
} // namespace

bool Qo_IsDiskFullError(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

std::string Qo_ErrorName(int error)
{
    switch (error)
    {
    case ENOSPC:
        return "ENOSPC";
    case EDQUOT:
        return "EDQUOT";
    case EFBIG:
        return "EFBIG";
    case EROFS:
        return "EROFS";
    case EACCES:
        return "EACCES";
    case EPERM:
        return "EPERM";
    case EIO:
        return "EIO";
    default:
        return "error " + std::to_string(error);
    }
}

void Qo_NoteWriteFailure(const char* path, int error)
{
    if (!Qo_IsDiskFullError(error))
        return;
    const std::lock_guard<std::mutex> lock(s_FailureMutex);
    ++s_DiskFull.count;
    s_DiskFull.lastError = error;
    s_DiskFull.lastPath = path != nullptr ? path : "";
}

Qo_DiskFullFailures_t Qo_GetDiskFullFailures()
{
    const std::lock_guard<std::mutex> lock(s_FailureMutex);
    return s_DiskFull;
}

bool Qo_CopyFile(const char* source, const char* destination, bool failIfExists)
{
    errno = 0;
    const bool bDone = Qo_CopyFileUnreported(source, destination, failIfExists);
    return Reported(bDone, destination, errno);
}

bool Qo_ReplaceFile(const char* path, const void* pBytes, size_t count)
{
    errno = 0;
    const bool bDone = Qo_ReplaceFileUnreported(path, pBytes, count);
    return Reported(bDone, path, errno);
}

bool Qo_WriteFileBeside(const char* path, const char* prefix, const void* pBytes, size_t count,
                        std::string& temporary)
{
    errno = 0;
    const bool bDone = Qo_WriteFileBesideUnreported(path, prefix, pBytes, count, temporary);
    return Reported(bDone, path, errno);
}

bool Qo_CreateFileBeside(const char* path, const char* prefix, std::string& temporary, std::string& destination)
{
    errno = 0;
    const bool bDone = Qo_CreateFileBesideUnreported(path, prefix, temporary, destination);
    return Reported(bDone, path, errno);
}

bool Qo_PutFileInPlace(const char* temporary, const char* destination)
{
    errno = 0;
    const bool bDone = Qo_PutFileInPlaceUnreported(temporary, destination);
    return Reported(bDone, destination, errno);
}

Qo_DirectoryError_t Qo_CreateDirectory(const char* path)
{
    errno = 0;
    const Qo_DirectoryError_t result = Qo_CreateDirectoryUnreported(path);
    Reported(result == QO_DIRECTORY_CREATED || result == QO_DIRECTORY_ALREADY_EXISTS, path, errno);
    return result;
}
