#pragma once

#include <cstddef>

// Where the renderer's pixel memory comes from. The renderer depends on no framework, so the host program
// hands in its own allocator (the player passes the framework's); until then the C heap is used.
// Install the hooks before the first block is allocated: a block must go back to the allocator it came from.
class Pexl_Memory {
public:
    using AllocateFunction = void* (*)(size_t size);
    using FreeFunction = void (*)(void* block);

    // Null for either restores the C heap for both.
    static void SetHooks(AllocateFunction allocate, FreeFunction free);

    // Throws std::bad_alloc when the allocator has no memory for a block of non-zero size.
    static void* Allocate(size_t size);
    static void Free(void* block);
};
