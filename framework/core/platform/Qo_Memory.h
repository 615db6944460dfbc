#ifndef QO_MEMORY_H
#define QO_MEMORY_H

// The framework's own allocation function and its process-wide statistics
// (shown by the profiler), plus the memory wrappers of the C run time.

#include "Qo_Types.h"

#include <cstddef>

// Allocates size bytes; null when the size cannot be satisfied (never throws).
// Counts the block in the process-wide statistics.
void* Qo_Malloc(size_t size);
// Frees a block of Qo_Malloc; null is ignored.
void Qo_Free(void* block);

// Asks the system to back the pages of a large block (from Qo_Malloc) with
// large pages where it can, for a block that is filled and read through once:
// a whole file read into memory then costs far fewer page faults. Contents and
// ownership stay as they are; blocks too small to hold a large page and
// systems without the feature are left alone.
void Qo_AdviseLargePages(void* block, size_t size);

// Blocks up to that many bytes come from the program's heap, and that much
// freed memory stays with it for its next allocations, instead of each large
// block being mapped afresh and given back when freed: for a run that makes
// and frees many large blocks in turn (images, files read whole), whose every
// fresh page costs a fault. 0 leaves the system's own rule.
void Qo_KeepFreedMemory(size_t bytes);

Qo_UInt64 Qo_GetMemoryInUse();
Qo_UInt64 Qo_GetMaxMemoryInUse();
Qo_UInt64 Qo_GetLargestMemoryBlock();
Qo_UInt64 Qo_GetMemoryBlockCount();
// No code of this platform layer knows the heap's total size: always 0.
Qo_UInt64 Qo_GetTotalHeapSize();

// Copies count bytes; the ranges may overlap (also used for moves inside one buffer).
void* Qo_MemCopy(void* destination, const void* source, size_t count);
// Fills count bytes with the low byte of value.
void* Qo_MemSet(void* destination, int value, size_t count);

#endif
