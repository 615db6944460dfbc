#pragma once

#include <cstddef>
#include <cstdint>

// The one entry point of a fuzz target. libFuzzer calls it with every input it makes; the replay
// program (FuzzReplayMain.cpp) with every file of a corpus. An input ends in the reader's result or
// its refusal; a crash, a hang, undefined behaviour or a leak is a finding. The result is always 0.
// The replay build renames it per target (FuzzReplayEntries.h), so that one program holds several.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
