#pragma once

#include <string>

#include "Qo_PlatformFile.h"

// A file written in place of another only once it is complete: the bytes go
// into a new file beside the destination (its name starts with ".qo_write_"),
// which is put in the destination's place in one step when the file ends.
// A reader, a crash or a stopped program sees the old file or the whole new
// one, never a cut one. A symbolic link keeps pointing at the file it names.
//
// The file ends through Commit, or through its destructor, which commits
// unless a write failed or an exception is passing (the writer gave up half
// way): then the new file goes and the old one stays. A destination that is
// write-protected or no regular file leaves the file closed.
class Qo_ReplacingFile : public Qo_PlatformFile
{
public:
    // Path as UTF-8 text; the file is open for writing only.
    explicit Qo_ReplacingFile(const char* pPath);
    ~Qo_ReplacingFile() override;

    // Puts the written file in the destination's place; false, with the old
    // file kept and the new one gone, when a write or any step failed. The
    // file is closed afterwards.
    bool Commit();
    // Drops what was written; the old file stays.
    void Discard();

    // A seek hands the buffered bytes to the system first: when that fails,
    // the file is spoilt as by a failed write.
    bool Seek(unsigned offset, unsigned origin) override;
    unsigned Write(const void* pBuffer, unsigned count) override;
    unsigned Write16(const Qo_UInt16* pValues, unsigned count) override;
    unsigned Write32(const Qo_UInt32* pValues, unsigned count) override;

private:
    struct Reserved_t
    {
        std::string temporary;
        std::string destination;
    };
    static Reserved_t Reserve(const char* pPath);
    explicit Qo_ReplacingFile(Reserved_t reserved);
    // A write that moved fewer bytes than asked spoils the file for good (a
    // later seek clears the error code, not this).
    unsigned Checked(unsigned written, unsigned asked);

    Reserved_t m_Reserved;
    int m_iExceptionsAtOpen;
    bool m_bWriteFailed;
    // The system's error number of the first write that failed.
    int m_iWriteError;
};
