#ifndef QO_FILESYSTEM_H
#define QO_FILESYSTEM_H

// Files and process locations for the framework's file-system wrapper, in the
// terms it uses (attribute bits, a copy that may refuse an existing target,
// the module file name). Paths and texts cross as UTF-8; the system itself
// knows only '/' as a separator, so callers hand over converted paths.

#include "Qo_Types.h"

#include <string>

// Attribute bits of an entry, with the values the framework's attribute
// queries test.
enum Qo_FileAttribute_t : Qo_UInt32
{
    QO_FILE_ATTRIBUTE_READONLY = 0x01,   // the owner may not write it
    QO_FILE_ATTRIBUTE_HIDDEN = 0x02,     // its name starts with a dot
    QO_FILE_ATTRIBUTE_DIRECTORY = 0x10
};

// What the system knows of one entry; symbolic links are followed.
struct Qo_FileStatus_t
{
    Qo_UInt32 attributes;
    Qo_UInt64 size;                // bytes
    Qo_Int64 modificationTime;     // seconds since 1970-01-01 00:00 UTC
};

// False when the entry cannot be reached (missing, a dangling link, no
// permission on the way).
bool Qo_QueryFileStatus(const char* path, Qo_FileStatus_t& status);

// Deletes a file; a directory is refused.
bool Qo_DeleteFile(const char* path);

// Copies a regular file with its permission bits and its modification time
// (callers decide "unchanged" by time and size). With failIfExists an existing
// destination is refused and stays as it was. Otherwise the copy is written
// beside the destination and then renamed onto it, so a failing copy never
// leaves a half-written file in its place. A destination that is the source
// itself or a directory is refused.
bool Qo_CopyFile(const char* source, const char* destination, bool failIfExists);

// The process's working directory, of any length.
bool Qo_GetCurrentDirectory(std::string& path);
bool Qo_SetCurrentDirectory(const char* path);

// The full name of the running program file (through /proc/self/exe).
bool Qo_GetModuleFileName(std::string& path);

// The value of an environment variable; false when it is not set.
bool Qo_GetEnvironmentVariable(const char* name, std::string& value);

#endif
