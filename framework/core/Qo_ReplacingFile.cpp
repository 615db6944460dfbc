/*
 * Collects the output in a temporary file beside the destination and puts it in the destination's
 * place only after every write, seek and the final flush succeeded. The write and seek overrides
 * remember the first failure, which makes Commit discard the temporary file. The destructor
 * commits whatever is still pending. An empty temporary name means there is nothing left to commit
 * or delete.
 */
#include "Qo_ReplacingFile.h"

#include <cerrno>
#include <exception>
#include <utility>

#include "Qo_FileSystem.h"
#include "Qo_Stdio.h"

namespace
{
const char* const REPLACEMENT_PREFIX = ".qo_write_";
} // namespace

Qo_ReplacingFile::Reserved_t Qo_ReplacingFile::Reserve(const char* pPath)
{
    Reserved_t reserved;
    if (pPath != nullptr)
        Qo_CreateFileBeside(pPath, REPLACEMENT_PREFIX, reserved.temporary, reserved.destination);
    return reserved;
}

Qo_ReplacingFile::Qo_ReplacingFile(const char* pPath) : Qo_ReplacingFile(Reserve(pPath)) {}

// The base is built before the members, so it opens the temporary name before std::move takes the
// names away.
Qo_ReplacingFile::Qo_ReplacingFile(Reserved_t reserved)
    : Qo_PlatformFile(OpenedStream_t(),
                      reserved.temporary.empty() ? nullptr : Qo_FileOpenForFilling(reserved.temporary.c_str()),
                      MODE_WRITE),
      m_Reserved(std::move(reserved)), m_iExceptionsAtOpen(std::uncaught_exceptions()), m_bWriteFailed(false),
      m_iWriteError(0)
{
    // The reserved file could not be opened: it goes again.
    if (!IsOpen())
        Discard();
}

// The count is compared with the one at construction, not with zero: a file made and finished
// while another exception unwinds (1 and 1) is still committed.
Qo_ReplacingFile::~Qo_ReplacingFile()
{
    if (m_Reserved.temporary.empty())
        return;
    // A writer that stopped half way unwinds through here: its file is cut.
    if (std::uncaught_exceptions() > m_iExceptionsAtOpen)
        Discard();
    else
        Commit();
}

unsigned Qo_ReplacingFile::Checked(unsigned written, unsigned asked)
{
    // Only the first failure's errno is kept, as later ones may just follow from it.
    if (written < asked && !m_bWriteFailed)
    {
        m_bWriteFailed = true;
        m_iWriteError = errno;
    }
    return written;
}

bool Qo_ReplacingFile::Seek(unsigned offset, unsigned origin)
{
    errno = 0;
    const bool bMoved = Qo_PlatformFile::Seek(offset, origin);
    if (!bMoved && IsOpen() && !m_bWriteFailed)
    {
        m_bWriteFailed = true;
        m_iWriteError = errno;
    }
    return bMoved;
}

unsigned Qo_ReplacingFile::Write(const void* pBuffer, unsigned count)
{
    return Checked(Qo_PlatformFile::Write(pBuffer, count), IsOpen() ? count : 0);
}

unsigned Qo_ReplacingFile::Write16(const Qo_UInt16* pValues, unsigned count)
{
    // Write16 returns bytes, so 3 values ask for 6; a closed file asks for 0 and records no
    // failure.
    return Checked(Qo_PlatformFile::Write16(pValues, count), IsOpen() ? count * 2 : 0);
}

unsigned Qo_ReplacingFile::Write32(const Qo_UInt32* pValues, unsigned count)
{
    return Checked(Qo_PlatformFile::Write32(pValues, count), IsOpen() ? count * 4 : 0);
}

bool Qo_ReplacingFile::Commit()
{
    if (m_Reserved.temporary.empty())
        return false;
    if (m_bWriteFailed)
        Qo_NoteWriteFailure(m_Reserved.destination.c_str(), m_iWriteError);
    bool bFlushed = false;
    if (!m_bWriteFailed && IsOpen())
    {
        // The buffered bytes meet a full disk here at the latest.
        errno = 0;
        // Bytes still in the stream's buffer must reach the temporary file before it takes the
        // destination's place.
        bFlushed = Flush();
        if (!bFlushed)
            Qo_NoteWriteFailure(m_Reserved.destination.c_str(), errno);
    }
    if (!bFlushed || !Qo_PutFileInPlace(m_Reserved.temporary.c_str(), m_Reserved.destination.c_str()))
    {
        Discard();
        return false;
    }
    // Clearing the names keeps the destructor from committing again; the stream itself is closed
    // by the base destructor.
    m_Reserved = Reserved_t();
    SetClosed();
    return true;
}

void Qo_ReplacingFile::Discard()
{
    if (!m_Reserved.temporary.empty())
        Qo_DeleteFile(m_Reserved.temporary.c_str());
    m_Reserved = Reserved_t();
    SetClosed();
}
