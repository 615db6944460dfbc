#ifndef QO_COUNTINGALLOCATOR_H
#define QO_COUNTINGALLOCATOR_H

// An allocator that keeps figures of its blocks: bytes in use, the maximum of
// that, the largest block and the number of live blocks. Each block carries its
// size in a small header in front of it, so the figures are exact (the C
// library's usable size of a block may be larger than what was asked for).
// The figures are updated with atomic operations; when several threads allocate
// at once the maximum may lag by one update.

#include "Qo_Types.h"

#include <atomic>
#include <cstddef>

class Qo_CountingAllocator
{
public:
    Qo_CountingAllocator() = default;
    Qo_CountingAllocator(const Qo_CountingAllocator&) = delete;
    Qo_CountingAllocator& operator=(const Qo_CountingAllocator&) = delete;

    // Null when the size cannot be satisfied; the figures are then unchanged.
    void* Allocate(size_t size);
    // Null is ignored. The block must come from Allocate of this allocator.
    void Free(void* block);

    Qo_UInt64 GetBytesInUse() const;
    Qo_UInt64 GetMaxBytesInUse() const;
    Qo_UInt64 GetLargestBlock() const;
    Qo_UInt64 GetBlockCount() const;

private:
    static void RaiseTo(std::atomic<Qo_UInt64>& figure, Qo_UInt64 value);

    std::atomic<Qo_UInt64> m_bytesInUse{0};
    std::atomic<Qo_UInt64> m_maxBytesInUse{0};
    std::atomic<Qo_UInt64> m_largestBlock{0};
    std::atomic<Qo_UInt64> m_blockCount{0};
};

#endif
