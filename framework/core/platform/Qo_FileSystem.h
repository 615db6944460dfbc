#ifndef QO_FILESYSTEM_H
#define QO_FILESYSTEM_H

// Files and process locations for the framework's file-system wrapper, in the
// terms it uses (attribute bits, a copy that may refuse an existing target,
// the module file name). Paths and texts cross as UTF-8; the system itself
// knows only '/' as a separator, so callers hand over converted paths.

#include "Qo_Types.h"

#include <cstddef>
#include <string>
#include <vector>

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
// itself or a directory is refused. A regular file there that holds the
// source's bytes and permission bits already is kept and takes only the
// source's time.
bool Qo_CopyFile(const char* source, const char* destination, bool failIfExists);

// Gives the file the bytes as its whole content so that it is either the old
// or the whole new file at every moment: the bytes go into a new file beside
// it (its name starts with "."), which is flushed to the disk, given the old
// file's permission bits and renamed onto it. The file is created when it is
// missing; a symbolic link keeps pointing at the file it names. False, with
// the file as it was and no new file left, when the file is write-protected
// (also against a privileged process), is no regular file, or any step fails.
bool Qo_ReplaceFile(const char* path, const void* pBytes, size_t count);

// A new file with the bytes as its content; false, with nothing changed,
// when an entry of that name exists already (the test and the making are
// one step, so two processes never both make it) or the write fails, when
// the half-written file is removed again.
bool Qo_WriteNewFile(const char* path, const void* pBytes, size_t count);

// The first half of a replacement that is put in place later, together with
// others: the bytes go into a new file beside the path, named by the prefix
// (which starts with ".") and a number no file there has, with the old
// file's permission bits, flushed to the disk; its path in temporary. The
// path itself is the file to replace (a symbolic link is not followed).
// False, with no file made, when the file is write-protected or no regular
// file, or any step fails.
bool Qo_WriteFileBeside(const char* path, const char* prefix, const void* pBytes, size_t count,
                        std::string& temporary);

// An empty new file beside the file the path names (a symbolic link is
// followed), named as by Qo_WriteFileBeside, for a replacement to be written
// into; its path in temporary, the file it is to replace in destination.
// False, with nothing made, under the refusals of Qo_ReplaceFile.
bool Qo_CreateFileBeside(const char* path, const char* prefix, std::string& temporary, std::string& destination);

// Puts a written replacement in place of its destination in one step, with
// the permission bits of the file it replaces, flushed to the disk first.
// A destination that holds the replacement's bytes already is kept, its time
// made the present, and the replacement removed.
// False, with both files as they were, when the destination may not be
// replaced or any step fails.
bool Qo_PutFileInPlace(const char* temporary, const char* destination);

// Hands a folder's entries (files made, renamed or removed in it) to the
// disk; an empty path is the working directory. Below a folder whose flush
// is deferred (Qo_DeferFlush) this waits for the deferral's end instead.
bool Qo_SyncFolder(const char* path);

// Puts off the flush of files written under a folder (the folder itself or
// below it, as the system resolves the paths) until Qo_EndDeferredFlush: a
// folder of new files, such as an export, is then handed to the disk in one
// pass instead of one flush per file, which made every write wait for the
// disk. Meanwhile Qo_ReplaceFile, Qo_WriteFileBeside and Qo_PutFileInPlace
// for files there still write the whole replacement beside the file and
// rename it in one step, but do not wait for the disk. With bWriteBehind
// each of those files starts on its way to the disk as it is put in place
// (for files that are kept: the end's flush then has less to wait for).
// Deferrals of one folder nest; the first one decides. False when the
// folder cannot be resolved.
bool Qo_DeferFlush(const char* folder, bool bWriteBehind = false);
// Ends one deferral of the folder. With flush, everything written to the
// folder's file system is handed to the disk first (one syncfs, which also
// reports a write-back that failed since); false when that fails or the
// folder was not deferred.
bool Qo_EndDeferredFlush(const char* folder, bool flush);

// The process's working directory, of any length.
bool Qo_GetCurrentDirectory(std::string& path);
bool Qo_SetCurrentDirectory(const char* path);

// The full name of the running program file (through /proc/self/exe).
bool Qo_GetModuleFileName(std::string& path);

// The value of an environment variable; false when it is not set.
bool Qo_GetEnvironmentVariable(const char* name, std::string& value);

// Attribute bits that only directory searches report.
enum Qo_FindAttribute_t : Qo_UInt32
{
    // Devices, sockets and pipes: entries that are neither files nor folders.
    QO_FILE_ATTRIBUTE_SYSTEM = 0x04
};

// What a directory search reports of one entry. Times are in file-time units
// (100 ns since 1601-01-01 00:00 UTC), 0 for a time before then.
struct Qo_FindData_t
{
    std::string name;              // the entry's own name, no folder
    Qo_UInt32 attributes;          // Qo_FileAttribute_t and Qo_FindAttribute_t bits
    Qo_UInt64 size;                // bytes
    Qo_UInt64 creationTime;        // the last status change where the system keeps no birth time
    Qo_UInt64 lastWriteTime;
    Qo_UInt64 lastAccessTime;
    bool symbolicLink;             // the entry itself is a symbolic link
};

// The entry the path names, as a search for exactly that name reports it:
// a symbolic link is described by its target, a dangling one by itself.
// False when there is no such entry.
bool Qo_FindEntry(const char* path, Qo_FindData_t& data);

// The entries of the folder before the pattern's last '/' whose names match
// the pattern after it (wildcards '*' and '?', letters in any case; "*.*"
// also matches names without a dot), "." and ".." included, sorted by name.
// False when the folder cannot be read; found is then empty.
bool Qo_FindEntries(const char* pattern, std::vector<Qo_FindData_t>& found);

// Why a folder could not be made.
enum Qo_DirectoryError_t
{
    QO_DIRECTORY_CREATED,
    QO_DIRECTORY_ALREADY_EXISTS,
    QO_DIRECTORY_PATH_NOT_FOUND,
    QO_DIRECTORY_ACCESS_DENIED,
    QO_DIRECTORY_OTHER_ERROR
};

Qo_DirectoryError_t Qo_CreateDirectory(const char* path);

// Removes an empty folder; a symbolic link is refused.
bool Qo_RemoveDirectory(const char* path);

// Moves a file or folder; an existing destination is refused and stays.
bool Qo_MoveFile(const char* source, const char* destination);

// Renames a file onto the destination in one step: a file there is replaced,
// and at every moment the destination is either the old or the whole new
// file. A folder on either side is refused and nothing changes. A regular
// file there that holds the source's bytes and permission bits already is
// kept, takes the source's time, and the source is removed.
bool Qo_RenameFileOver(const char* source, const char* destination);

// A folder (or a link to one) in which this process may make entries: false
// also for a privileged process on a file system mounted read-only.
bool Qo_IsWritableDirectory(const char* path);
// The bytes an unprivileged process may still write on the file system that
// holds the path; false when the system cannot tell.
bool Qo_GetAvailableDiskSpace(const char* path, Qo_UInt64& bytes);
// A new, empty folder of this process's own in the system's temporary folder
// ($TMPDIR, else /tmp), named by the prefix and six random characters and
// open to its owner only; its path in path. False when none can be made.
bool Qo_CreateTemporaryDirectory(const char* prefix, std::string& path);
// Writes that fail because the disk has no room left are counted, so that a
// long run of writes (an export) can stop at the first one and say why.
// Each write of this layer (the copies, replacements, files beside others,
// folders) reports its own failures; other writers report theirs through
// Qo_NoteWriteFailure.
struct Qo_DiskFullFailures_t
{
    Qo_UInt32 count;        // since the process started
    int lastError;          // the system's error number of the last one
    std::string lastPath;   // the file or folder it was to write
};
Qo_DiskFullFailures_t Qo_GetDiskFullFailures();
// A failed write of the path with the system's error number; counted when
// the error says the disk is full.
void Qo_NoteWriteFailure(const char* path, int error);
// No room on the disk: ENOSPC, EDQUOT (the user's quota) or EFBIG (a file
// larger than the system lets it grow).
bool Qo_IsDiskFullError(int error);
// The error number's symbolic name ("ENOSPC"), or "error <n>".
std::string Qo_ErrorName(int error);
// A regular file (or a link to one) that this process may run.
bool Qo_IsExecutableFile(const char* path);

// The entry itself is a symbolic link (dangling or not), also when the path
// ends in a separator.
bool Qo_IsSymbolicLink(const char* path);

#endif
