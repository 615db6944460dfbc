#include "Qo_ROMFile.h"

// The file is opened for reading only, so the data is never written through
// the non-const pointer the memory file keeps.
Qo_ROMFile::Qo_ROMFile(const void* pData, unsigned size)
    : Qo_MemoryFile(const_cast<void*>(pData), size, MODE_READ | MODE_NATIVE)
{
}

Qo_ROMFile::~Qo_ROMFile() = default;

const void* Qo_ROMFile::GetDataPtr()
{
    return CheckOpen() ? GetBuffer() : nullptr;
}
