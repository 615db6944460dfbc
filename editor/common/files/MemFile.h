#ifndef MEMFILE_H
#define MEMFILE_H

#include "Qo_File.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <string>
#include <vector>

namespace qev
{

// A named, growing file in memory: every project file of the open project is
// read into one, written by the stream writers and then written back to disk
// (CommonHelpers::WriteToDisk) only when its bytes changed. The name is the
// disk path the content belongs to. It is always open for reading and
// writing; its size and position are 32-bit, so it holds less than 4 GiB.
//
// A write at a position inside the content first discards all of it and
// writes at 0: a stream writer that rewinds the file replaces its content and
// leaves no stale tail. A write past the end fills the gap with zero bytes.
class MemFile : public Qo_File
{
public:
    explicit MemFile(const Qo_String& name);
    ~MemFile() override;

    unsigned Read(void* pBuffer, unsigned count) override;
    unsigned Read16(Qo_UInt16* pValues, unsigned count) override;
    unsigned Read32(Qo_UInt32* pValues, unsigned count) override;
    unsigned Write(const void* pBuffer, unsigned count) override;
    unsigned Write16(const Qo_UInt16* pValues, unsigned count) override;
    unsigned Write32(const Qo_UInt32* pValues, unsigned count) override;
    // Origin 0 from the start, 1 from the position (the offset read as a
    // signed number), 2 to the end (the offset is not used); any other origin
    // keeps the position. Places past the end are allowed; a place before the
    // start or beyond 32 bits is refused (error state 5, position kept).
    // Otherwise the error state is cleared.
    bool Seek(unsigned offset, unsigned origin) override;
    unsigned GetFileSize() override;
    unsigned GetCurrentPos() override;
    // The content in place, valid until the next write.
    const void* GetDataPtr() override;

    // Room for that many bytes without reallocating; the content stays.
    void Reserve(unsigned uiBytes) { m_Content.reserve(uiBytes); }

    void SetName(const Qo_String& name);
    Qo_String GetName() const;
    // True when the last ReadFromDisk found its file.
    bool IsLoaded() const;

    // The largest project file ReadFromDisk takes in (256 MiB): a project's
    // files are read whole and then parsed, so a larger one (far beyond any
    // real dialog or ID list) is refused before it is read.
    static constexpr Qo_UInt32 MaxDiskFileSize = 256u * 1024u * 1024u;

    // The disk file's bytes replace the content (position 0) and the path
    // becomes the name. False, with the content as it was, when the file
    // cannot be opened or holds more than MaxDiskFileSize bytes.
    bool ReadFromDisk(const Qo_String& path);

    // What the disk holds under the name now (a file or none, its size and
    // time) becomes the state the content belongs to, with the digest of the
    // content, which is the file's: ReadFromDisk notes it, a save after it
    // wrote. A save asks before it writes over a file that another program
    // or editor changed since.
    void NoteDiskState();
    // The file under the name holds something else than was noted: it came,
    // or its bytes changed (a file whose time alone changed holds them still;
    // one that is gone holds nothing a write could lose). False when nothing
    // was noted for this name.
    bool HasDiskChanged() const;

private:
    struct DiskState_t
    {
        bool bNoted = false;
        bool bExists = false;
        Qo_UInt64 size = 0;
        Qo_UInt64 time = 0; // 100 ns units
        std::string digest;
    };
    DiskState_t CurrentDiskState() const;

    template <typename TValue>
    unsigned ReadValues(TValue* pValues, unsigned count);
    template <typename TValue>
    unsigned WriteValues(const TValue* pValues, unsigned count);

    Qo_String m_Name;
    bool m_bLoaded;
    // Its size is the file's size.
    std::vector<Qo_UByte> m_Content;
    unsigned m_uiPosition;
    DiskState_t m_DiskState;
};

} // namespace qev

#endif
