#pragma once

#include <cstdio>
#include <memory>

#include "Qo_File.h"

// A file on disk over a C run-time stdio stream, which it owns. The read and
// write bits choose the open mode: both "r+b" (the file must exist), write
// "wb" (created or truncated), read "rb".
//
// No open waits on what the path names (Qo_OpenFileWithoutWaiting). A file
// opened with the read bit is read as a file of 32-bit size: one that is not
// a regular file (a directory, a device, a pipe, a socket) or is larger than
// 4 GiB is refused at construction and stays closed, and the refusal says
// why, for the caller's message. A file opened only for writing may also be
// a character device; a pipe or a socket is refused the same way (a folder
// in its place fails the open, as it always did).
class Qo_PlatformFile : public Qo_File
{
public:
    enum Refusal_t
    {
        REFUSAL_NONE = 0,
        REFUSAL_DIRECTORY,
        REFUSAL_NOT_REGULAR,
        REFUSAL_TOO_LARGE
    };

    // Path as UTF-8 text.
    Qo_PlatformFile(const char* pPath, unsigned mode);
    // UTF-16 path; it reaches the file system as UTF-8.
    Qo_PlatformFile(const char16_t* pPath, unsigned mode);
    ~Qo_PlatformFile() override;

    unsigned Read(void* pBuffer, unsigned count) override;
    unsigned Read16(Qo_UInt16* pValues, unsigned count) override;
    unsigned Read32(Qo_UInt32* pValues, unsigned count) override;
    unsigned Write(const void* pBuffer, unsigned count) override;
    unsigned Write16(const Qo_UInt16* pValues, unsigned count) override;
    unsigned Write32(const Qo_UInt32* pValues, unsigned count) override;
    bool Seek(unsigned offset, unsigned origin) override;
    // 0, with error ERROR_WRITE_OR_SEEK_FAILED, for a size beyond 32 bits, or
    // for a file open only for reading that is no longer a regular file.
    unsigned GetFileSize() override;
    unsigned GetCurrentPos() override;

    // Hands what is written so far to the system, so that it survives the
    // end of the process at any later moment; false when that failed.
    bool Flush();

    // Why the construction left the file closed; REFUSAL_NONE when it is
    // open or when the open itself failed.
    Refusal_t GetRefusal() const { return m_Refusal; }

protected:
    // Takes a stream its maker opened (null: the file is closed).
    struct OpenedStream_t
    {
    };
    Qo_PlatformFile(OpenedStream_t, std::FILE* pStream, unsigned mode);

private:
    // The stdio open mode for the read and write bits; null for neither.
    static const char* OpenModeFor(unsigned mode);
    void TakeStream(std::FILE* pStream, unsigned mode);

    // stdio needs a seek between a write and a following read (and the
    // reverse) on a stream open for both; these put it in before a switch.
    void PrepareFor(bool reading);
    unsigned ReadBytes(void* pBuffer, unsigned count);
    template <typename TValue>
    unsigned ReadValues(TValue* pValues, unsigned count);
    template <typename TValue>
    unsigned WriteValues(const TValue* pValues, unsigned count);

    // The buffer of a stream that only writes, larger than stdio's own: a file is written in lines of a few
    // bytes, and each filled buffer is one call into the system. Freed after the stream is closed.
    std::unique_ptr<char[]> m_pWriteBuffer;
    std::FILE* m_pStream;
    Refusal_t m_Refusal;
    enum LastAccess_t
    {
        ACCESS_NONE,
        ACCESS_READ,
        ACCESS_WRITE
    } m_LastAccess;
};
