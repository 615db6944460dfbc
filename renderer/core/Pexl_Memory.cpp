/*
 * Routes pixel memory requests through a pair of function pointers that start out on malloc and
 * free and are replaced together.
 */
#include "core/Pexl_Memory.h"

#include <cstdlib>
#include <new>

namespace {

void* HeapAllocate(size_t size)
{
    return std::malloc(size);
}

void HeapFree(void* block)
{
    std::free(block);
}

Pexl_Memory::AllocateFunction g_allocate = HeapAllocate;
Pexl_Memory::FreeFunction g_free = HeapFree;

} // namespace

void Pexl_Memory::SetHooks(AllocateFunction allocate, FreeFunction free)
{
    if (allocate == nullptr || free == nullptr) {
        g_allocate = HeapAllocate;
        g_free = HeapFree;
        return;
    }
    g_allocate = allocate;
    g_free = free;
}

void* Pexl_Memory::Allocate(size_t size)
{
    void* block = g_allocate(size);
    // A null result for size zero is passed on, because malloc may return null there without
    // having failed.
    if (block == nullptr && size != 0) {
        throw std::bad_alloc();
    }
    return block;
}

void Pexl_Memory::Free(void* block)
{
    if (block != nullptr) {
        g_free(block);
    }
}
