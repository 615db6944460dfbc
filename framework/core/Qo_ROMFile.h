#pragma once

#include "Qo_MemoryFile.h"

// A memory file over data built into the program, opened for reading in
// native byte order. It is the one file type that hands out its contents in
// place.
class Qo_ROMFile : public Qo_MemoryFile
{
public:
    Qo_ROMFile(const void* pData, unsigned size);
    ~Qo_ROMFile() override;

    const void* GetDataPtr() override;
};
