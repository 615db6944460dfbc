/*
 * Opens, reads, writes and queries files through stdio streams, with the open split into two steps
 * so that a named pipe does not hold the program. A wide path and mode become UTF-8 and go to the
 * 8-bit open, which turns the mode into system flags, gets a checked descriptor and wraps it in a
 * stream. Opening for filling skips that check. The calls that take a stream answer a null one
 * with a failure value before it reaches the C library.
 */
#include "Qo_Stdio.h"

#include "Qo_String.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// File names cross into the operating system as UTF-8.
std::unique_ptr<char[]> ToUTF8(const char16_t* text)
{
    return std::unique_ptr<char[]>(Qo_String(text).ToUTF8Copy());
}
}

namespace
{
Qo_FileKind_t KindOf(const struct stat& status)
{
    // A negative size does not count as regular, so whoever keeps a regular file can rely on a
    // size of zero or more.
    if (S_ISREG(status.st_mode) && status.st_size >= 0)
        return QO_FILE_KIND_REGULAR;
    return S_ISDIR(status.st_mode) ? QO_FILE_KIND_DIRECTORY : QO_FILE_KIND_OTHER;
}
} // namespace

int Qo_OpenFileWithoutWaiting(const char* path, int flags, Qo_FileKind_t& kind)
{
    kind = QO_FILE_KIND_MISSING;
    if (path == nullptr)
    {
        errno = EINVAL;
        return -1;
    }
    struct stat status;
    // O_NONBLOCK makes the open of a pipe return at once. A file created here gets mode 0666 less
    // the process's umask.
    const int descriptor = open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
    {
        // A pipe without a reader refuses a writer at once (ENXIO), as a
        // socket refuses every open: what it was is still worth saying.
        const int error = errno;
        // Only a kind other than regular is reported: a regular file that may not be opened stays
        // QO_FILE_KIND_MISSING. The stat may change errno, so the open's own error is put back
        // afterwards.
        if (stat(path, &status) == 0 && KindOf(status) != QO_FILE_KIND_REGULAR)
            kind = KindOf(status);
        errno = error;
        return -1;
    }
    const bool writesOnly = (flags & O_ACCMODE) == O_WRONLY;
    if (fstat(descriptor, &status) != 0)
        kind = QO_FILE_KIND_OTHER;
    else
        kind = KindOf(status);
    // A character device passes only when the flags just write: /dev/null is kept with O_WRONLY
    // but refused with EINVAL for O_RDWR.
    const bool kept = kind == QO_FILE_KIND_REGULAR || (writesOnly && S_ISCHR(status.st_mode));
    // Clearing just O_NONBLOCK keeps O_APPEND and the other flags. Left set, it could make a later
    // write to a device fail with EAGAIN.
    const int statusFlags = kept ? fcntl(descriptor, F_GETFL) : -1;
    if (!kept || statusFlags < 0 || fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) != 0)
    {
        close(descriptor);
        errno = kept ? errno : (kind == QO_FILE_KIND_DIRECTORY ? EISDIR : EINVAL);
        return -1;
    }
    return descriptor;
}

FILE* Qo_FileOpen(const char* path, const char* mode, Qo_FileKind_t* pKind)
{
    Qo_FileKind_t kind = QO_FILE_KIND_MISSING;
    // Set first, so that the early returns below leave a defined kind.
    if (pKind != nullptr)
        *pKind = kind;
    if (path == nullptr || mode == nullptr)
        return nullptr;
    int flags = 0;
    const bool update = std::strchr(mode, '+') != nullptr;
    // The first letter and a plus decide the flags: "rb" gives O_RDONLY, "w+b" gives O_RDWR |
    // O_CREAT | O_TRUNC. The b is left to fdopen, which gets the whole mode.
    switch (mode[0])
    {
    case 'r':
        flags = update ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        errno = EINVAL;
        return nullptr;
    }
    const int descriptor = Qo_OpenFileWithoutWaiting(path, flags, kind);
    if (pKind != nullptr)
        *pKind = kind;
    if (descriptor < 0)
        return nullptr;
    FILE* stream = fdopen(descriptor, mode);
    // Without a stream nothing owns the descriptor, so it is closed here; the kind may still say
    // regular.
    if (stream == nullptr)
        close(descriptor);
    return stream;
}

FILE* Qo_FileOpenForFilling(const char* path)
{
    if (path == nullptr)
        return nullptr;
    // Without O_CREAT a missing file fails, and without O_TRUNC old bytes stay: 4 bytes written
    // over a file of 10 leave the last 6. This open can wait on a pipe, so the path must be known
    // to be a file.
    const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    // fdopen's "w" does not cut the file.
    FILE* stream = fdopen(descriptor, "wb");
    if (stream == nullptr)
        close(descriptor);
    return stream;
}

FILE* Qo_FileOpenWide(const char16_t* path, const char16_t* mode, Qo_FileKind_t* pKind)
{
    if (pKind != nullptr)
        *pKind = QO_FILE_KIND_MISSING;
    if (path == nullptr || mode == nullptr)
        return nullptr;
    // Both copies must live until the call below returns, as it works on plain pointers into them.
    const std::unique_ptr<char[]> path8 = ToUTF8(path);
    const std::unique_ptr<char[]> mode8 = ToUTF8(mode);
    if (!path8 || !mode8)
        return nullptr;
    // POSIX files are always open to other processes: no sharing mode is needed.
    return Qo_FileOpen(path8.get(), mode8.get(), pKind);
}

int Qo_FileClose(FILE* stream)
{
    if (stream == nullptr)
        return EOF;
    return std::fclose(stream);
}

size_t Qo_FileRead(void* buffer, size_t count, FILE* stream)
{
    if (stream == nullptr)
        return 0;
    return std::fread(buffer, 1, count, stream);
}

size_t Qo_FileWrite(const void* buffer, size_t count, FILE* stream)
{
    if (stream == nullptr)
        return 0;
#if defined(__GLIBC__)
    return fwrite_unlocked(buffer, 1, count, stream);
#else
    return std::fwrite(buffer, 1, count, stream);
#endif
}

bool Qo_FileSetBuffer(FILE* stream, char* buffer, size_t size)
{
    return stream != nullptr && buffer != nullptr && std::setvbuf(stream, buffer, _IOFBF, size) == 0;
}

bool Qo_FileSeek(FILE* stream, long offset, int origin)
{
    if (stream == nullptr)
        return false;
    return std::fseek(stream, offset, origin) == 0;
}

long Qo_FileTell(FILE* stream)
{
    if (stream == nullptr)
        return -1;
    return std::ftell(stream);
}

Qo_FileKind_t Qo_FileKindOf(FILE* stream, unsigned long long& size)
{
    size = 0;
    // A stream without a descriptor, such as one in memory, gives -1 and is reported as
    // QO_FILE_KIND_OTHER.
    const int descriptor = stream != nullptr ? fileno(stream) : -1;
    struct stat status;
    if (descriptor < 0 || fstat(descriptor, &status) != 0)
        return QO_FILE_KIND_OTHER;
    if (S_ISDIR(status.st_mode))
        return QO_FILE_KIND_DIRECTORY;
    if (!S_ISREG(status.st_mode) || status.st_size < 0)
        return QO_FILE_KIND_OTHER;
    size = static_cast<unsigned long long>(status.st_size);
    return QO_FILE_KIND_REGULAR;
}

bool Qo_FileFlush(FILE* stream)
{
    return stream != nullptr && std::fflush(stream) == 0;
}

void Qo_Print(const char* text)
{
    if (text != nullptr)
        std::fputs(text, stdout);
}

void Qo_PrintError(const char* text)
{
    if (text != nullptr)
        std::fputs(text, stderr);
}
