#ifndef QO_DYNAMIC_LIBRARY_H
#define QO_DYNAMIC_LIBRARY_H

// A shared library loaded at run time (the editor's plug-ins). Every symbol
// the library needs is bound when it is opened, so a library that lacks one
// is refused there rather than failing later inside a call; its symbols stay
// out of the search scope of libraries opened afterwards. Closed with the
// object.

#include <string>

class Qo_DynamicLibrary
{
public:
    Qo_DynamicLibrary() = default;
    ~Qo_DynamicLibrary();
    Qo_DynamicLibrary(const Qo_DynamicLibrary&) = delete;
    Qo_DynamicLibrary& operator=(const Qo_DynamicLibrary&) = delete;

    // Opens the library by its UTF-8 path; a relative path is read against
    // the working directory, never looked up in the library search path. A
    // library opened before is closed first. On failure false, with the
    // reason: "invalid library format" for a file that is no ELF object,
    // else the loader's message.
    bool Open(const std::string& path, std::string& reason);
    void Close();
    bool IsOpen() const { return m_pHandle != nullptr; }

    // The address of the exported symbol; null when the library lacks it or
    // none is open.
    void* FindSymbol(const char* name) const;
    // The same as a function of the given type.
    template <typename TFunction>
    TFunction FindFunction(const char* name) const
    {
        return reinterpret_cast<TFunction>(FindSymbol(name));
    }

private:
    void* m_pHandle = nullptr;
};

#endif
