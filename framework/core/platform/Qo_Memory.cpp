#include "Qo_Memory.h"

#include "Qo_CountingAllocator.h"

#include <cstring>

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
