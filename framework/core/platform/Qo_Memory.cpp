#include "Qo_Memory.h"

#include "Qo_CountingAllocator.h"

#include <cstdint>
#include <cstring>

#include <malloc.h>
#include <sys/mman.h>

namespace
{
// Constant-initialised and trivially destructible, so it serves allocations made
// while other static objects are constructed or destroyed.
constinit Qo_CountingAllocator g_processAllocator;

Qo_CountingAllocator& ProcessAllocator()
{
    return g_processAllocator;
}
}

void* Qo_Malloc(size_t size)
{
    return ProcessAllocator().Allocate(size);
}

void Qo_Free(void* block)
{
    ProcessAllocator().Free(block);
}

void Qo_KeepFreedMemory(size_t bytes)
{
    if (bytes == 0 || bytes > static_cast<size_t>(INT32_MAX))
        return;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
}

void Qo_AdviseLargePages(void* block, size_t size)
{
#ifdef MADV_HUGEPAGE
    // Only whole large pages inside the block can be backed so; the advice
    // is a hint, and its failure changes nothing.
    constexpr uintptr_t LargePage = uintptr_t{2} << 20;
    if (block == nullptr || size < 2 * LargePage)
        return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + LargePage - 1) & ~(LargePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + size) & ~(LargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)size;
#endif
}

Qo_UInt64 Qo_GetMemoryInUse()
{
    return ProcessAllocator().GetBytesInUse();
}

Qo_UInt64 Qo_GetMaxMemoryInUse()
{
    return ProcessAllocator().GetMaxBytesInUse();
}

Qo_UInt64 Qo_GetLargestMemoryBlock()
{
    return ProcessAllocator().GetLargestBlock();
}

Qo_UInt64 Qo_GetMemoryBlockCount()
{
    return ProcessAllocator().GetBlockCount();
}

Qo_UInt64 Qo_GetTotalHeapSize()
{
    return 0;
}

void* Qo_MemCopy(void* destination, const void* source, size_t count)
{
    return std::memmove(destination, source, count);
}

void* Qo_MemSet(void* destination, int value, size_t count)
{
    return std::memset(destination, value, count);
}
