#include "Qo_CountingAllocator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
// The header in front of every block holds its size; it is as large as the
// strictest fundamental alignment so that the block behind it stays aligned.
constexpr size_t ALLOCATION_HEADER_SIZE = alignof(std::max_align_t);
static_assert(ALLOCATION_HEADER_SIZE >= sizeof(size_t), "block header too small for the size");

// No object can be larger than PTRDIFF_MAX bytes; larger requests cannot be
// satisfied and never reach malloc.
constexpr size_t MAX_BLOCK_SIZE = static_cast<size_t>(PTRDIFF_MAX) - ALLOCATION_HEADER_SIZE;
}

void* Qo_CountingAllocator::Allocate(size_t size)
{
    if (size > MAX_BLOCK_SIZE)
        return nullptr;
    unsigned char* raw = static_cast<unsigned char*>(std::malloc(size + ALLOCATION_HEADER_SIZE));
    if (raw == nullptr)
        return nullptr;
    std::memcpy(raw, &size, sizeof(size));

    const Qo_UInt64 inUse = m_bytesInUse.fetch_add(size, std::memory_order_relaxed) + size;
    m_blockCount.fetch_add(1, std::memory_order_relaxed);
    RaiseTo(m_maxBytesInUse, inUse);
    RaiseTo(m_largestBlock, size);
    return raw + ALLOCATION_HEADER_SIZE;
}

void Qo_CountingAllocator::Free(void* block)
{
    if (block == nullptr)
        return;
    unsigned char* raw = static_cast<unsigned char*>(block) - ALLOCATION_HEADER_SIZE;
    size_t size = 0;
    std::memcpy(&size, raw, sizeof(size));
    m_bytesInUse.fetch_sub(size, std::memory_order_relaxed);
    m_blockCount.fetch_sub(1, std::memory_order_relaxed);
    std::free(raw);
}

Qo_UInt64 Qo_CountingAllocator::GetBytesInUse() const
{
    return m_bytesInUse.load(std::memory_order_relaxed);
}

Qo_UInt64 Qo_CountingAllocator::GetMaxBytesInUse() const
{
    return m_maxBytesInUse.load(std::memory_order_relaxed);
}

Qo_UInt64 Qo_CountingAllocator::GetLargestBlock() const
{
    return m_largestBlock.load(std::memory_order_relaxed);
}

Qo_UInt64 Qo_CountingAllocator::GetBlockCount() const
{
    return m_blockCount.load(std::memory_order_relaxed);
}

void Qo_CountingAllocator::RaiseTo(std::atomic<Qo_UInt64>& figure, Qo_UInt64 value)
{
    Qo_UInt64 current = figure.load(std::memory_order_relaxed);
    while (current < value && !figure.compare_exchange_weak(current, value, std::memory_order_relaxed))
    {
    }
}
