/*
 * Serves a block of memory as a file without copying it. Read and Seek both keep the position
 * between 0 and the size, and each relies on that.
 */
#include "decoders/Pexl_MemoryFile.h"

#include <algorithm>
#include <cstring>

// Null data forces the size to 0, so reads return 0 and never touch the pointer.
Pexl_MemoryFile::Pexl_MemoryFile(const void* data, size_t size)
    : m_data(static_cast<const uint8_t*>(data))
    , m_size(data != nullptr ? size : 0)
{
}

Pexl_MemoryFile::~Pexl_MemoryFile() = default;

size_t Pexl_MemoryFile::Read(void* buffer, size_t count)
{
    // The position never exceeds the size, so the subtraction cannot wrap around.
    const size_t taken = std::min(count, m_size - m_position);
    if (taken > 0) {
        std::memcpy(buffer, m_data + m_position, taken);
        m_position += taken;
    }
    return taken;
}

bool Pexl_MemoryFile::Seek(int64_t offset, Origin origin)
{
    int64_t base = 0;
    if (origin == FromCurrent) {
        base = static_cast<int64_t>(m_position);
    } else if (origin == FromEnd) {
        base = static_cast<int64_t>(m_size);
    }
    // Both terms are far inside the 64-bit range: no sum can overflow.
    if (offset < -base || offset > static_cast<int64_t>(m_size) - base) {
        return false;
    }
    // The range check above makes the sum lie within 0..size; the end itself is allowed.
    m_position = static_cast<size_t>(base + offset);
    return true;
}

uint64_t Pexl_MemoryFile::GetPosition() const
{
    return m_position;
}

uint64_t Pexl_MemoryFile::GetSize() const
{
    return m_size;
}

const uint8_t* Pexl_MemoryFile::GetData() const
{
    return m_data;
}
