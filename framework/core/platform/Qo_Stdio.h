#ifndef QO_STDIO_H
#define QO_STDIO_H

// Thin wrappers of the C run time's stdio, the one way the framework reaches
// files and standard output. Each passes its arguments through.

#include <cstddef>
#include <cstdio>

// What a path or a stream is open on, as the file system says.
enum Qo_FileKind_t
{
    QO_FILE_KIND_REGULAR,
    QO_FILE_KIND_DIRECTORY,
    // A device, a pipe, a socket, or a stream the system cannot tell.
    QO_FILE_KIND_OTHER,
    // Nothing could be opened there (missing, no permission).
    QO_FILE_KIND_MISSING
};

// Opens a file that a user may have named, with the system's open flags (O_RDONLY, O_RDWR, or O_WRONLY with
// O_CREAT and O_TRUNC), and never waits on it: a named pipe would hold an open for reading until a writer
// came, and one for writing until a reader did; a device may hold either. The descriptor (close-on-exec, in
// blocking mode) is kept only for a regular file, and when the flags only write also for a character device
// (a write to /dev/null is what it says); anything else is closed again at once. The descriptor or -1; kind
// says what the path was, QO_FILE_KIND_MISSING when the open itself failed (errno says why).
int Qo_OpenFileWithoutWaiting(const char* path, int flags, Qo_FileKind_t& kind);

// fopen with an 8-bit (UTF-8) path, opened as Qo_OpenFileWithoutWaiting opens it; the stream or null, and
// what the path was in *pKind when it is given.
FILE* Qo_FileOpen(const char* path, const char* mode, Qo_FileKind_t* pKind = nullptr);
// The same with a UTF-16 path and mode; the path reaches the file system as UTF-8.
// Other processes may open the file at the same time.
FILE* Qo_FileOpenWide(const char16_t* path, const char16_t* mode, Qo_FileKind_t* pKind = nullptr);
// An existing file opened for writing from its start, as "wb" would but not
// cut: for a file just made empty, which a cut would only have ext4 hand to
// the disk when it is closed. The stream or null.
FILE* Qo_FileOpenForFilling(const char* path);
// fclose; the C result. Null gives EOF.
int Qo_FileClose(FILE* stream);
// fread of count one-byte items; the items read.
size_t Qo_FileRead(void* buffer, size_t count, FILE* stream);
// fwrite of count one-byte items; the items written. The stream must be used by one thread at a time, as
// every stream of the framework is (each belongs to one file object): stdio's lock per call is left out,
// which for the many short writes of a stream writer costs as much as the copy itself.
size_t Qo_FileWrite(const void* buffer, size_t count, FILE* stream);
// setvbuf: the stream buffers fully in the caller's block of that size, which must outlive the stream;
// called before the first read or write. True when it succeeded.
bool Qo_FileSetBuffer(FILE* stream, char* buffer, size_t size);
// fseek with offset and origin (SEEK_SET, SEEK_CUR, SEEK_END); true when it succeeded.
bool Qo_FileSeek(FILE* stream, long offset, int origin);
// fflush: hands what the stream buffers to the system; true when it succeeded.
bool Qo_FileFlush(FILE* stream);
// ftell: the position, -1 on failure.
long Qo_FileTell(FILE* stream);
// The kind of the stream's file and, for a regular file, the size the file system stores (else 0).
// Bytes written to the stream and still in its buffer are not counted: meant for streams that only
// read.
Qo_FileKind_t Qo_FileKindOf(FILE* stream, unsigned long long& size);
// Writes the text to standard output unchanged (never read as a format).
void Qo_Print(const char* text);
// The same on standard error.
void Qo_PrintError(const char* text);

#endif
