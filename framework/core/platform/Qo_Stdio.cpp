#include "Qo_Stdio.h"

#include "Qo_String.h"

#include <memory>

#include <sys/stat.h>

namespace
{
// File names cross into the operating system as UTF-8.
std::unique_ptr<char[]> ToUTF8(const char16_t* text)
{
    return std::unique_ptr<char[]>(Qo_String(text).ToUTF8Copy());
}
}

FILE* Qo_FileOpen(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr)
        return nullptr;
    return std::fopen(path, mode);
}

FILE* Qo_FileOpenWide(const char16_t* path, const char16_t* mode)
{
    if (path == nullptr || mode == nullptr)
        return nullptr;
    const std::unique_ptr<char[]> path8 = ToUTF8(path);
    const std::unique_ptr<char[]> mode8 = ToUTF8(mode);
    if (!path8 || !mode8)
        return nullptr;
    // POSIX files are always open to other processes: no sharing mode is needed.
    return std::fopen(path8.get(), mode8.get());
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
    return std::fwrite(buffer, 1, count, stream);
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

long Qo_FileStoredSize(FILE* stream)
{
    if (stream == nullptr)
        return -1;
    const int descriptor = fileno(stream);
    struct stat status;
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return static_cast<long>(status.st_size);
}

void Qo_Print(const char* text)
{
    if (text != nullptr)
        std::fputs(text, stdout);
}
