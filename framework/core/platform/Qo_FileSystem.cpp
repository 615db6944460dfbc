#include "Qo_FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool CopyOntoFile(int source, const struct stat& sourceStatus, const char* destination)
{
    std::string temporary = FolderOf(destination) + ".qo_copy_XXXXXX";
    FileDescriptor target(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!target.IsValid())
        return false;
    if (CopyContents(source, sourceStatus, target.Get()) && target.Close() &&
        ::rename(temporary.c_str(), destination) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}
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

bool Qo_CopyFile(const char* source, const char* destination, bool failIfExists)
{
    if (source == nullptr || destination == nullptr)
        return false;
    FileDescriptor input(::open(source, O_RDONLY | O_CLOEXEC));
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
    return CopyToNewFile(input.Get(), sourceStatus, destination);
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
