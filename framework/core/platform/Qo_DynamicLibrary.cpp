#include "Qo_DynamicLibrary.h"

#include "Qo_Stdio.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dlfcn.h>
#include <unistd.h>

namespace
{
namespace DynamicLibraryPlatform
{
// A path without '/' would send the loader through its search path, so a
// relative one is made absolute against the working directory.
std::string AbsolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof(buffer)) == nullptr)
        return "./" + path;
    std::string absolute(buffer);
    if (absolute.empty() || absolute.back() != '/')
        absolute += '/';
    return absolute + path;
}

// Whether the file begins with the four bytes of an ELF object.
bool HasElfMagic(const std::string& path)
{
    struct FileCloser
    {
        void operator()(FILE* pFile) const { std::fclose(pFile); }
    };
    // A pipe or a device named as a library is not waited on.
    const std::unique_ptr<FILE, FileCloser> pFile(Qo_FileOpen(path.c_str(), "rb"));
    if (pFile == nullptr)
        return false;
    unsigned char magic[4] = {};
    if (std::fread(magic, 1, sizeof(magic), pFile.get()) != sizeof(magic))
        return false;
    static const unsigned char ELF_MAGIC[4] = {0x7F, 'E', 'L', 'F'};
    return std::memcmp(magic, ELF_MAGIC, sizeof(magic)) == 0;
}
} // namespace DynamicLibraryPlatform
} // namespace

Qo_DynamicLibrary::~Qo_DynamicLibrary()
{
    Close();
}

bool Qo_DynamicLibrary::Open(const std::string& path, std::string& reason)
{
    Close();
    reason.clear();
    const std::string absolute = DynamicLibraryPlatform::AbsolutePath(path);
    // dlopen would wait on a pipe named as a library, for ever.
    Qo_FileKind_t kind = QO_FILE_KIND_MISSING;
    if (FILE* pProbe = Qo_FileOpen(absolute.c_str(), "rb", &kind))
        std::fclose(pProbe);
    else if (kind == QO_FILE_KIND_OTHER || kind == QO_FILE_KIND_DIRECTORY)
    {
        reason = "not a regular file";
        return false;
    }
    // Clears a message an earlier failure left behind.
    dlerror();
    m_pHandle = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_pHandle != nullptr)
        return true;
    const char* pMessage = dlerror();
    if (!DynamicLibraryPlatform::HasElfMagic(absolute))
        reason = "invalid library format";
    else if (pMessage != nullptr)
        reason = pMessage;
    return false;
}

void Qo_DynamicLibrary::Close()
{
    if (m_pHandle == nullptr)
        return;
    dlclose(m_pHandle);
    m_pHandle = nullptr;
}

void* Qo_DynamicLibrary::FindSymbol(const char* name) const
{
    if (m_pHandle == nullptr || name == nullptr)
        return nullptr;
    return dlsym(m_pHandle, name);
}
