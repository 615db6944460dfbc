#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz target of a replay program: its reader's name and its entry point, which has the signature
// of LLVMFuzzerTestOneInput under a name of its own. The build generates the table, ended by an entry
// with a null name.
struct FuzzReplayEntry_t
{
    const char* pName;
    int (*pRun)(const uint8_t* data, size_t size);
};

extern const FuzzReplayEntry_t FUZZ_REPLAY_ENTRIES[];
