#pragma once

#include <cstddef>
#include <cstdint>

// The file an image is read from. The renderer depends on no framework: the host hands its files in
// through this interface (the player wraps its own file objects), and Pexl_MemoryFile serves data that
// lies in memory. Multi-byte values are little-endian.
class Pexl_File {
public:
    enum Origin : uint32_t { FromStart = 0, FromCurrent = 1, FromEnd = 2 };

    Pexl_File() = default;
    Pexl_File(const Pexl_File&) = delete;
    Pexl_File& operator=(const Pexl_File&) = delete;
    virtual ~Pexl_File();

    // Up to count bytes from the current position; the number read (0 at the end).
    virtual size_t Read(void* buffer, size_t count) = 0;
    // False, leaving the position unchanged, for a target before the start or beyond the end.
    virtual bool Seek(int64_t offset, Origin origin) = 0;
    virtual uint64_t GetPosition() const = 0;
    virtual uint64_t GetSize() const = 0;
    // The whole contents when the file lies in memory, else null.
    virtual const uint8_t* GetData() const = 0;

    bool Rewind() { return Seek(0, FromStart); }
    // False when fewer than count bytes were left.
    bool ReadExactly(void* buffer, size_t count);
    // False, with the value 0, when the file ends first.
    bool Read16(uint16_t& value);
    bool Read32(uint32_t& value);
};
